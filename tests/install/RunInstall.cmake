# Installs the game into a fresh prefix outside the build, moves the prefix,
# and plays the installed binary headless from an unrelated folder, with the
# source and build folders hidden where the system lets us (a private mount
# namespace). Then checks the desktop files the install put in place.
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -DAPP_ID=... -P RunInstall.cmake
foreach(var BUILD_DIR SOURCE_DIR WORK_DIR APP_ID)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunInstall: ${var} is not set")
  endif()
endforeach()

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "RunInstall: ${what} failed (${status}):\n${out}\n${err}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
run(install "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${WORK_DIR}/prefix")
# A prefix moved after installing still works: nothing points at where it was.
file(RENAME "${WORK_DIR}/prefix" "${WORK_DIR}/moved")
set(prefix "${WORK_DIR}/moved")

foreach(f bin/blackjack share/blackjack/localization/en-US.json share/blackjack/localization/tr-TR.json
          share/blackjack/settings/build-settings.json
          share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
          share/icons/hicolor/48x48/apps/${APP_ID}.png share/icons/hicolor/128x128/apps/${APP_ID}.png
          share/icons/hicolor/256x256/apps/${APP_ID}.png share/icons/hicolor/scalable/apps/${APP_ID}.svg
          share/man/man6/blackjack.6 share/blackjack/screenshots/table.png)
  if(NOT EXISTS "${prefix}/${f}")
    message(FATAL_ERROR "RunInstall: the install has no ${f}")
  endif()
endforeach()

# Hide the source and build folders with empty ones in a private mount
# namespace when the system allows it (root or user namespaces).
set(hide)
execute_process(COMMAND unshare -rm true RESULT_VARIABLE no_unshare OUTPUT_QUIET ERROR_QUIET)
if(NOT no_unshare)
  # The build folder first: it may lie inside the source folder.
  set(hide unshare -rm sh -c
      "mount -t tmpfs none \"$1\" && mount -t tmpfs none \"$2\" && shift 2 && cd / && exec \"$@\""
      hide "${BUILD_DIR}" "${SOURCE_DIR}")
  message(STATUS "RunInstall: source and build folders hidden")
else()
  message(STATUS "RunInstall: no mount namespace here; the prefix is moved but the folders stay visible")
endif()

foreach(lang en tr)
  set(data "${WORK_DIR}/data-${lang}")
  run("the installed game (${lang})" ${hide} "${prefix}/bin/blackjack" --headless --lang ${lang} --data-dir "${data}"
      --frames 90 --screenshot "${WORK_DIR}/${lang}.png")
  file(READ "${data}/blackjack.log" log)
  if(log MATCHES "localization:|share folder")
    message(FATAL_ERROR "RunInstall: the installed game did not find its texts (${lang}):\n${log}")
  endif()
  if(NOT EXISTS "${WORK_DIR}/${lang}.png")
    message(FATAL_ERROR "RunInstall: the installed game wrote no screenshot (${lang})")
  endif()
endforeach()
# The two languages put different texts on the same screen.
file(SHA256 "${WORK_DIR}/en.png" en_hash)
file(SHA256 "${WORK_DIR}/tr.png" tr_hash)
if(en_hash STREQUAL tr_hash)
  message(FATAL_ERROR "RunInstall: the English and Turkish screens are the same picture")
endif()

run("desktop-file-validate" desktop-file-validate "${prefix}/share/applications/${APP_ID}.desktop")
run("appstreamcli validate" appstreamcli validate --no-net "${prefix}/share/metainfo/${APP_ID}.metainfo.xml")

# The man page names exactly the options --help names.
run("--help" "${prefix}/bin/blackjack" --help)
string(REGEX MATCHALL "--[a-z][a-z-]*" help_options "${run_output}")
file(READ "${prefix}/share/man/man6/blackjack.6" man)
string(REPLACE "\\-" "-" man "${man}")
string(REGEX MATCHALL "--[a-z][a-z-]*" man_options "${man}")
list(REMOVE_DUPLICATES help_options)
list(REMOVE_DUPLICATES man_options)
list(SORT help_options)
list(SORT man_options)
if(NOT help_options STREQUAL man_options)
  message(FATAL_ERROR "RunInstall: --help names ${help_options}, the man page ${man_options}")
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
