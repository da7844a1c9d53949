# The Debian package: cpack -G DEB in a build folder configured with CMAKE_INSTALL_PREFIX=/usr
# makes zenitor_<version>_<architecture>.deb of everything the install rules put in place,
# every ELF file stripped and its library dependencies found by dpkg-shlibdeps.
include_guard(GLOBAL)
include(GNUInstallDirs)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zenitor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${ZENITOR_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${ZENITOR_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "astronomy for school: calendar, star database and star calculator")
file(READ ${PROJECT_SOURCE_DIR}/packaging/description.txt CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZENITOR_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Libraries of the program's own are found by dpkg-shlibdeps in the package being made (it runs
# in the package's root folder).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS
    .${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/zenitor)
# Loaded by Qt at run time, so dpkg-shlibdeps cannot see them: the platform plugins that show
# the windows, and Qt's own German texts. The sky reads the system's zone files (tzdata); ERFA's
# library (liberfa1) dpkg-shlibdeps finds.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, tzdata")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Last of all install rules, as they run in the order they are declared.
install(CODE "set(ZENITOR_STRIP \"${CMAKE_STRIP}\")
include(\"${CMAKE_CURRENT_LIST_DIR}/StripInstalled.cmake\")")

include(CPack)
