# What `cmake --install` puts on the system, and the Debian package CPack makes of it
# (`cpack -G DEB` in the build folder, or scripts/package.sh).
include(GNUInstallDirs)
# Installing (and packaging) takes what is built: scripts/package.sh builds the app first, so the
# install step does not build every test and tool.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(ORVANTI_APP_ID "org.orvanti.Orvanti")
set(ORVANTI_PROJECT_LICENSE "LicenseRef-proprietary" CACHE STRING "SPDX licence of the program, for the AppStream data")

configure_file(packaging/${ORVANTI_APP_ID}.metainfo.xml.in
    "${CMAKE_CURRENT_BINARY_DIR}/packaging/${ORVANTI_APP_ID}.metainfo.xml" @ONLY)

install(TARGETS orvanti RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" BUNDLE DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES packaging/${ORVANTI_APP_ID}.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES packaging/${ORVANTI_APP_ID}.svg DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/packaging/${ORVANTI_APP_ID}.metainfo.xml"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
# The session bus: the interface's description for scripts, and the activation file that starts
# `orvanti --dbus-service` when the name is called. Its Exec line needs the absolute path, which is
# known only when installing (CPack installs under its own prefix).
install(FILES packaging/dbus/${ORVANTI_APP_ID}.xml DESTINATION "${CMAKE_INSTALL_DATADIR}/dbus-1/interfaces")
install(CODE "
    set(ORVANTI_SERVICE_BINARY \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/orvanti\")
    configure_file(\"${CMAKE_CURRENT_SOURCE_DIR}/packaging/dbus/${ORVANTI_APP_ID}.service.in\"
        \"${CMAKE_CURRENT_BINARY_DIR}/packaging/${ORVANTI_APP_ID}.service\" @ONLY)")
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/packaging/${ORVANTI_APP_ID}.service"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/dbus-1/services")
# The desktop's search: the shell's search provider and the runner, both answered by that service.
install(FILES packaging/${ORVANTI_APP_ID}.search-provider.ini
    DESTINATION "${CMAKE_INSTALL_DATADIR}/gnome-shell/search-providers")
install(FILES packaging/${ORVANTI_APP_ID}.krunner.desktop
    DESTINATION "${CMAKE_INSTALL_DATADIR}/krunner/dbusplugins" RENAME "${ORVANTI_APP_ID}.desktop")

set(CPACK_PACKAGE_NAME "orvanti")
set(CPACK_PACKAGE_VENDOR "The Orvanti developers")
set(CPACK_PACKAGE_CONTACT "The Orvanti developers <packages@orvanti.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Organize your tasks and goals into spaces")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop organiser: spaces for the parts of your life, each holding tasks with subtasks, lists\n\
and goals that log into trackers. Everything stays in one local SQLite file.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${ORVANTI_WEBSITE}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "orvanti")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# Shared libraries come from dpkg-shlibdeps; the QML modules, the platform plugins and the fonts are
# loaded at run time, so no linker sees them and they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtqml, qml6-module-qtqml-models, qml6-module-qtqml-workerscript, \
qml6-module-qtquick, qml6-module-qtquick-window, qml6-module-qtquick-controls, \
qml6-module-qtquick-templates, qml6-module-qtquick-layouts, qml6-module-qtquick-dialogs, \
qml6-module-qtquick-shapes, qml6-module-qt-labs-folderlistmodel, qml6-module-qt-labs-qmlmodels, \
qt6-qpa-plugins, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-color-emoji, qt6-wayland, xdg-desktop-portal")
set(CPACK_GENERATOR "DEB")
include(CPack)
