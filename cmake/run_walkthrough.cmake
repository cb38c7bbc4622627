# Runs a level's walkthrough with the executable headless on a fresh storage folder (the script
# checks the level's end and the completion it stores), then checks that every snapshot it took
# is a picture.
#   cmake -DEXE=lanternfold -DSCRIPT=walkthrough.script -DWORK=folder -P run_walkthrough.cmake
include(${CMAKE_CURRENT_LIST_DIR}/headless_run.cmake)
lf_headless_run(${EXE} ${SCRIPT} ${WORK} "the walkthrough")
file(GLOB pictures ${WORK}/snaps/*.png)
lf_verify_pictures(${EXE} ${pictures})
