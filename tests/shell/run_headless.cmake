# Runs the executable headless on a fresh storage folder with a script, then checks what the
# run left: the script passed, the files the first start makes, and a picture in the snapshot.
#   -DEXE=... -DSCRIPT=... -DWORK=... -DSNAPSHOT=name.png -DHAS_SHELL=0|1 [-DFLAGS=--flag;...]
if(NOT HAS_SHELL)
  message("SKIP: the executable does not start the shell")
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/headless_run.cmake)
lf_headless_run(${EXE} ${SCRIPT} ${WORK} "the run" ${FLAGS})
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
lf_verify_pictures(${EXE} ${WORK}/snaps/${SNAPSHOT})
