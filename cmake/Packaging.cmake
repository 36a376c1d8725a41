# What `cmake --install` puts beside the program and how `cpack -G DEB` wraps
# it. The executable's own install rule sits with its target in app/.

# The pictures and texts of resources/Resources and the default catalogues
# the build made from the fixture library ship: the program copies them into
# the user's own folder when missing there.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/Resources DESTINATION ${TVX_SHARE_DIR})
if(TARGET default_catalogues)
  install(FILES ${TVX_DEFAULT_DATA_DIR}/DataFixture.dbd ${TVX_DEFAULT_DATA_DIR}/DataManufacturer.dbd
    DESTINATION ${TVX_SHARE_DIR}/Data)
endif()

# The desktop menu entry, its icon in every size and the software-centre metadata.
set(TVX_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/resources/desktop)
install(FILES ${TVX_DESKTOP_DIR}/${TVX_DESKTOP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${TVX_DESKTOP_DIR}/icons/hicolor
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${TVX_DESKTOP_DIR}/${TVX_DESKTOP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian package.
set(CPACK_PACKAGE_NAME trovanex-voze)
set(CPACK_PACKAGE_VENDOR Trovanex)
set(CPACK_PACKAGE_CONTACT "Trovanex Voze <support@trovanex.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "toolbox for lighting designers and production technicians")
set(CPACK_PACKAGE_DESCRIPTION
  "A small toolbar that opens independent calculator windows for theatre, concert and event crews:\n"
  "photometrics, Ohm's law, phase load, electrical load lists with phase balancing, cable voltage\n"
  "drop, resistor colour code, bridle rigging, weight and truck load lists, a unit converter and a\n"
  "DMX address calculator, fed by fixture, manufacturer and road-case catalogues.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL https://www.trovanex.example/voze)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
# Shared-library dependencies are read from the binary by dpkg-shlibdeps when
# it is there (dpkg-dev); without it the Qt and C++ runtime are named by hand.
# Either way the program also needs the X11/Wayland platform plugins and the
# metric-compatible fonts its reports are laid out with.
set(TVX_DEB_RUNTIME_DEPENDS qt6-qpa-plugins fonts-liberation2)
find_program(TVX_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(TVX_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  list(PREPEND TVX_DEB_RUNTIME_DEPENDS
    libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6network6 libstdc++6 libgcc-s1 libc6)
endif()
list(JOIN TVX_DEB_RUNTIME_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-gtk-platformtheme)
set(CPACK_GENERATOR DEB)
include(CPack)
