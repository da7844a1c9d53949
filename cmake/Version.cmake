# The program's version is the one of project(); it reaches the program through the generated
# header zenitor_version.h (target zenitor_version). The newest entry of packaging/changelog must
# name that version: its date is the release date (ZENITOR_RELEASE_DATE, as YYYY-MM-DD) of the
# metainfo and the manual pages, and its signer the package's maintainer (ZENITOR_MAINTAINER).
include_guard(GLOBAL)

function(zenitor_read_newest_changelog_entry changelog)
    file(STRINGS ${changelog} lines)
    list(GET lines 0 heading)
    if(NOT heading MATCHES "^zenitor \\(([^)]+)\\) ")
        message(FATAL_ERROR "${changelog} does not begin with an entry \"zenitor (VERSION) ...\"")
    endif()
    if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
        message(FATAL_ERROR "The newest entry of ${changelog} is for version ${CMAKE_MATCH_1}, "
                            "project() says ${PROJECT_VERSION}: add an entry for the new version.")
    endif()

    # Its trailer line: " -- Name <mail>  Wed, 16 Dec 2026 12:00:00 +0100".
    set(date_pattern "[A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    foreach(line IN LISTS lines)
        if(line MATCHES "^ -- (.+ <[^>]+>)  ${date_pattern}")
            set(maintainer "${CMAKE_MATCH_1}")
            set(day "0${CMAKE_MATCH_2}")
            set(year "${CMAKE_MATCH_4}")
            list(FIND months "${CMAKE_MATCH_3}" month_index)
            if(month_index LESS 0)
                message(FATAL_ERROR "${changelog}: unknown month in \"${line}\"")
            endif()
            math(EXPR month "${month_index} + 1")
            set(month "0${month}")
            # Two digits each, as ISO 8601 wants them.
            string(REGEX MATCH "..$" day "${day}")
            string(REGEX MATCH "..$" month "${month}")
            set(ZENITOR_RELEASE_DATE "${year}-${month}-${day}" PARENT_SCOPE)
            set(ZENITOR_MAINTAINER "${maintainer}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "${changelog}: the newest entry has no trailer \" -- Name <mail>  DATE\"")
endfunction()

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/packaging/changelog)
zenitor_read_newest_changelog_entry(${PROJECT_SOURCE_DIR}/packaging/changelog)

configure_file(${PROJECT_SOURCE_DIR}/src/app/zenitor_version.h.in
               ${PROJECT_BINARY_DIR}/generated/zenitor_version.h @ONLY)
add_library(zenitor_version INTERFACE)
target_include_directories(zenitor_version INTERFACE ${PROJECT_BINARY_DIR}/generated)
