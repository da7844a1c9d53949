# The program's version is the one of project(); its release date is the date of the newest
# entry in packaging/changelog, which must name that version. Both reach the program through the
# generated header zenitor_version.h (target zenitor_version), and the package, its metainfo and
# its manual pages through ZENITOR_RELEASE_DATE and ZENITOR_MAINTAINER.
include_guard(GLOBAL)

set(changelog ${PROJECT_SOURCE_DIR}/packaging/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} changelog_lines)
list(GET changelog_lines 0 newest_entry)
if(NOT newest_entry MATCHES "^zenitor \\(([^)]+)\\) ")
    message(FATAL_ERROR "${changelog} does not begin with an entry \"zenitor (VERSION) ...\"")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "The newest entry of ${changelog} is for version ${CMAKE_MATCH_1}, "
                        "project() says ${PROJECT_VERSION}: add an entry for the new version.")
endif()

# The trailer line of the newest entry: " -- Name <mail>  Wed, 16 Dec 2026 12:00:00 +0100".
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
foreach(line IN LISTS changelog_lines)
    if(line MATCHES "^ -- (.+ <[^>]+>)  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        set(ZENITOR_MAINTAINER "${CMAKE_MATCH_1}")
        set(day "${CMAKE_MATCH_2}")
        set(year "${CMAKE_MATCH_4}")
        list(FIND months "${CMAKE_MATCH_3}" month_index)
        if(month_index LESS 0)
            message(FATAL_ERROR "${changelog}: unknown month in \"${line}\"")
        endif()
        math(EXPR month "${month_index} + 1")
        # Two digits each, as ISO 8601 wants them.
        string(PREPEND day "0")
        string(PREPEND month "0")
        string(REGEX MATCH "..$" day "${day}")
        string(REGEX MATCH "..$" month "${month}")
        set(ZENITOR_RELEASE_DATE "${year}-${month}-${day}")
        break()
    endif()
endforeach()
if(NOT ZENITOR_RELEASE_DATE)
    message(FATAL_ERROR "${changelog}: the newest entry has no trailer line \" -- Name <mail>  DATE\"")
endif()
unset(changelog_lines)

configure_file(${PROJECT_SOURCE_DIR}/src/app/zenitor_version.h.in
               ${PROJECT_BINARY_DIR}/generated/zenitor_version.h @ONLY)
add_library(zenitor_version INTERFACE)
target_include_directories(zenitor_version INTERFACE ${PROJECT_BINARY_DIR}/generated)
