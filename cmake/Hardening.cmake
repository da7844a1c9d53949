# Hardening as Debian builds its own packages: every program and library of an optimised build
# gets fortified string and memory functions, stack protection, stack clash protection, control
# flow protection, position independent code and read-only relocations bound at start.
#
# Sanitizer and fuzzer builds keep their own instrumentation instead: fortified functions hide
# faults from AddressSanitizer. Debug builds get everything but _FORTIFY_SOURCE, which needs
# optimisation to work (and warns without it).
include_guard(GLOBAL)
include(CheckPIESupported)

if(ZENITOR_SANITIZE OR ZENITOR_BUILD_FUZZERS)
    return()
endif()

check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

set(optimised_build "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
add_compile_options(
    "$<${optimised_build}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>"
    -fstack-protector-strong
    -fstack-clash-protection)
# Control flow protection (Intel CET) exists on x86 only.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i.86)$")
    add_compile_options(-fcf-protection)
endif()
add_link_options(-Wl,-z,relro -Wl,-z,now)
unset(optimised_build)
