# Configures the outer project of this folder in a fresh folder and builds its
# probe: fails when the game, taken in with add_subdirectory, looks for its
# files in the outer project's folders. Run by ctest:
#   cmake -DBLACKJACK_DIR=... -DWORK_DIR=... -DGENERATOR=... -DCXX=... -P RunOuterProject.cmake
# -DOUTER_TARGET=blackjack builds the whole game there instead (about a minute).
foreach(var BLACKJACK_DIR WORK_DIR GENERATOR CXX)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunOuterProject: ${var} is not set")
  endif()
endforeach()

# The outer project lives outside the game's folder, as it would for real.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(COPY "${CMAKE_CURRENT_LIST_DIR}/CMakeLists.txt" "${CMAKE_CURRENT_LIST_DIR}/Probe.cpp"
     DESTINATION "${WORK_DIR}/outer")

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "RunOuterProject: ${what} failed (${status}):\n${out}\n${err}")
  endif()
  message("${out}")
endfunction()

run(configure "${CMAKE_COMMAND}" -S "${WORK_DIR}/outer" -B "${WORK_DIR}/build" -G "${GENERATOR}"
    "-DCMAKE_CXX_COMPILER=${CXX}" "-DBLACKJACK_DIR=${BLACKJACK_DIR}")
if(NOT OUTER_TARGET)
  set(OUTER_TARGET probe)
endif()
run(build "${CMAKE_COMMAND}" --build "${WORK_DIR}/build" --target ${OUTER_TARGET} -j6)
file(REMOVE_RECURSE "${WORK_DIR}")
