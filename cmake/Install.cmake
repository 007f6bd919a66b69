# What `cmake --install` puts under the prefix, and the Debian package cpack
# makes of it. The installed game finds its texts from its own path
# (bin/../share/blackjack), so it runs with the source and build folders gone.
include(GNUInstallDirs)

set(BLACKJACK_APP_ID "net.blackjackgame.Blackjack" CACHE STRING "The game's desktop and AppStream id")
# AppStream wants the screenshot at a web address; publish
# share/blackjack/screenshots/table.png there.
set(BLACKJACK_HOMEPAGE "https://blackjackgame.net" CACHE STRING "The game's web page")

set(desktop_out ${PROJECT_BINARY_DIR}/desktop)
configure_file(${PROJECT_SOURCE_DIR}/desktop/blackjack.desktop.in ${desktop_out}/${BLACKJACK_APP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/desktop/blackjack.metainfo.xml.in
               ${desktop_out}/${BLACKJACK_APP_ID}.metainfo.xml @ONLY)

# The icon is drawn by the game's own art code, at build time.
add_executable(make_icons ${PROJECT_SOURCE_DIR}/tools/make_icons.cpp)
target_link_libraries(make_icons PRIVATE bj_content PkgConfig::CAIRO blackjack_warnings)
set(icon_files ${desktop_out}/icons/48.png ${desktop_out}/icons/128.png ${desktop_out}/icons/256.png
               ${desktop_out}/icons/scalable.svg)
add_custom_command(OUTPUT ${icon_files}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${desktop_out}/icons
                   COMMAND make_icons ${desktop_out}/icons
                   DEPENDS make_icons
                   COMMENT "Drawing the game's icons")

# The software centres' screenshot is a frame of the headless game in play.
set(screenshot ${desktop_out}/table.png)
add_custom_command(OUTPUT ${screenshot}
                   COMMAND ${CMAKE_COMMAND} -E rm -rf ${desktop_out}/screenshot-data
                   COMMAND blackjack --headless --lang en --data-dir ${desktop_out}/screenshot-data
                           --script ${PROJECT_SOURCE_DIR}/desktop/screenshot.script --screenshot ${screenshot}
                   COMMAND ${CMAKE_COMMAND} -E rm -rf ${desktop_out}/screenshot-data
                   DEPENDS blackjack ${PROJECT_SOURCE_DIR}/desktop/screenshot.script
                   COMMENT "Taking the game's screenshot")
add_custom_target(desktop_files ALL DEPENDS ${icon_files} ${screenshot})

# A prefix that cannot be written fails here, with the reason, not at play time.
install(CODE "
  set(dest \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  set(probe \"\${dest}\")
  while(NOT EXISTS \"\${probe}\")
    get_filename_component(probe \"\${probe}\" DIRECTORY)
  endwhile()
  execute_process(COMMAND test -w \"\${probe}\" RESULT_VARIABLE not_writable)
  if(not_writable)
    message(FATAL_ERROR \"blackjack: cannot install into \${dest}: \${probe} is not writable (choose another --prefix, or install as its owner)\")
  endif()
")
install(TARGETS blackjack RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${localization_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/blackjack/localization)
install(FILES ${build_settings_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/blackjack)
install(FILES ${screenshot} DESTINATION ${CMAKE_INSTALL_DATADIR}/blackjack/screenshots)
install(FILES ${desktop_out}/${BLACKJACK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_out}/${BLACKJACK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 48 128 256)
  install(FILES ${desktop_out}/icons/${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${BLACKJACK_APP_ID}.png)
endforeach()
install(FILES ${desktop_out}/icons/scalable.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${BLACKJACK_APP_ID}.svg)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/blackjack.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_PACKAGE_NAME blackjack)
set(CPACK_PACKAGE_VENDOR "The blackjack team")
set(CPACK_PACKAGE_CONTACT "The blackjack team <team@blackjackgame.net>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Casino blackjack against the dealer, with a Perfect Pairs side bet")
set(CPACK_PACKAGE_INSTALL_DIRECTORY blackjack)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the binary links are found by dpkg-shlibdeps; the fonts the
# texts are drawn with are not linked, so they are named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
