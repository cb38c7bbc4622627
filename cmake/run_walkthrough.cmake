# Runs a level's walkthrough with the executable headless on a fresh storage folder (the script
# checks the level's end and the completion it stores), then checks that every snapshot it took
# is a picture.
#   cmake -DEXE=lanternfold -DSCRIPT=walkthrough.script -DWORK=folder -P run_walkthrough.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/store ${WORK}/snaps)
execute_process(
  COMMAND ${EXE} --headless --script ${SCRIPT} --storage ${WORK}/store --snapshot-dir ${WORK}/snaps
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the walkthrough failed (${rc}):\n${out}\n${err}")
endif()
file(GLOB pictures ${WORK}/snaps/*.png)
foreach(p IN LISTS pictures)
  execute_process(COMMAND ${EXE} --verify-png ${p} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "no picture in ${p}:\n${out}\n${err}")
  endif()
endforeach()
