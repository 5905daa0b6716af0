# Installs the program as a desktop program: the binary, its .desktop entry,
# its icon in the hicolor sizes, its AppStream metainfo and the licence in
# Debian's copyright file; and packages that
# as a .deb (cpack -G DEB) depending on Debian's Qt runtime packages.
include(GNUInstallDirs)

set(COMPANION_APP_ID "com.torvan.esc_companion")
set(COMPANION_ICON_NAME "torvanesc-companion")
set(COMPANION_PACKAGE_NAME "torvanesc-companion")

install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/${COMPANION_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(${PROJECT_SOURCE_DIR}/resources/desktop/${COMPANION_APP_ID}.metainfo.xml
               ${PROJECT_BINARY_DIR}/${COMPANION_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${COMPANION_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The licence, as Debian's machine-readable copyright file of the package.
install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${COMPANION_PACKAGE_NAME})

foreach(size 16 32 48 64 128)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/app/${size}x${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${COMPANION_ICON_NAME}.png)
endforeach()
# The large rendering is 256 pixels square.
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/app/torvanesc-companion.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME ${COMPANION_ICON_NAME}.png)

set(COMPANION_PACKAGE_MAINTAINER "TorvanESC Companion developers <companion@torvan.invalid>"
    CACHE STRING "Maintainer named in the .deb")

set(CPACK_PACKAGE_NAME ${COMPANION_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "Torvan")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Configure, calibrate and test the TorvanESC Dual motor controller")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop companion for the TorvanESC Dual, the two-channel motor controller
that drives the wheels of a small robot, reached over a serial port: it shows
and writes the ESC's settings, runs its calibrations, drives the robot with
the arrow keys and walks a first-time user through a setup wizard.")
set(CPACK_PACKAGE_CONTACT ${COMPANION_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "electronics")
# dpkg-shlibdeps derives the libraries' packages (libqt6core6, libqt6gui6,
# libqt6widgets6, libqt6serialport6, libc6, libstdc++6, ...); the platform
# plugins and Qt's own catalogues (qtbase_*.qm) are loaded at run time, so no
# library names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
# Chinese, Japanese and Korean need a font with their glyphs; the smallest
# that covers all three, or the desktop's usual one.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-wqy-microhei | fonts-noto-cjk")
include(CPack)
