# Helpers for scripts run with `cmake -P` that drive the executable headless.

# Runs SCRIPT with EXE headless on a fresh storage folder WORK/store, snapshots in WORK/snaps;
# a failed run stops with WHAT, the status and the output. Further arguments go to EXE.
function(lf_headless_run exe script work what)
  file(REMOVE_RECURSE ${work})
  file(MAKE_DIRECTORY ${work}/store ${work}/snaps)
  execute_process(
    COMMAND ${exe} --headless --script ${script} --storage ${work}/store --snapshot-dir ${work}/snaps
            ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}\n${err}")
  endif()
endfunction()

# Stops unless every file given holds a picture (the executable's own check).
function(lf_verify_pictures exe)
  foreach(p IN LISTS ARGN)
    execute_process(COMMAND ${exe} --verify-png ${p} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                    ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "no picture in ${p}:\n${out}\n${err}")
    endif()
  endforeach()
endfunction()
