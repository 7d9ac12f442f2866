# The Debian package, made by `cpack -G DEB` in a build folder. Its library dependencies are
# found by dpkg-shlibdeps from the executables; Qt's window-system plugin is loaded at run time,
# so no linked library names it and it is declared here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrune)
set(CPACK_PACKAGE_VENDOR Kestrune)
set(CPACK_PACKAGE_CONTACT "Kestrune developers <kestrune@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Animations of Conway's Game of Life and of two sorts")
set(CPACK_PACKAGE_DESCRIPTION
    "Kestrune is a multiple-document desktop program that animates Conway's Game
of Life on a bounded 50 x 50 grid and the bubble and quick sorts of 30 values
drawn as bars. Users draw cells with the mouse, start, stop, speed up and slow
down the animations, and save and reopen their documents. kestrune-cli
converts, runs and pictures the documents from the command line.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The lock keys on Wayland use an interface private to Qt, which keeps it only within one release:
# the package asks for the Qt it was built with.
if(TARGET Qt6::GuiPrivate)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-base-abi (= ${Qt6_VERSION})")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
endif()
# Qt's Wayland plugin, which Qt picks by itself in a Wayland session (XWayland serves without it).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme, qt6-wayland")
include(CPack)
