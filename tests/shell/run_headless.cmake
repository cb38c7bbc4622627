# Runs the executable headless on a fresh storage folder with a script, then checks what the
# run left: the script passed, the files the first start makes, and a picture in the snapshot.
#   -DEXE=... -DSCRIPT=... -DWORK=... -DSNAPSHOT=name.png -DHAS_SHELL=0|1
if(NOT HAS_SHELL)
  message("SKIP: the executable does not start the shell")
  return()
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/store ${WORK}/snaps)
execute_process(
  COMMAND ${EXE} --headless --script ${SCRIPT} --storage ${WORK}/store --snapshot-dir ${WORK}/snaps
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the run failed (${rc}):\n${out}\n${err}")
endif()
set(files Orvandel51Games.conf)
foreach(band 1to20 21to40 41to60 61to80 81to100 101to125 126to151 152to176 177to201 202to226
        227to252 253to256)
  list(APPEND files File${band}.conf)
endforeach()
foreach(f IN LISTS files)
  if(NOT EXISTS ${WORK}/store/${f})
    message(FATAL_ERROR "the first start did not make ${f}")
  endif()
endforeach()
execute_process(COMMAND ${EXE} --verify-png ${WORK}/snaps/${SNAPSHOT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "no picture in ${SNAPSHOT}:\n${out}\n${err}")
endif()
