# Run at the end of an installation with stripping (cpack, or cmake --install --strip): strips
# every installed ELF file as Debian's dh_strip does, also removing the .comment and .note
# sections that a bare "strip" keeps. ZENITOR_STRIP names the strip program.
if(NOT CMAKE_INSTALL_DO_STRIP)
    return()
endif()
foreach(installed IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    set(file "$ENV{DESTDIR}${installed}")
    if(IS_SYMLINK "${file}" OR NOT EXISTS "${file}" OR IS_DIRECTORY "${file}")
        continue()
    endif()
    file(READ "${file}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
        execute_process(
            COMMAND "${ZENITOR_STRIP}" --remove-section=.comment --remove-section=.note
                    --strip-unneeded "${file}"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
