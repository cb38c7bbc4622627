# scripts/new-level on a copy of the source tree (links to its folders, a levels folder of its
# own): the new folder holds every file of the layout, the script refuses a taken or malformed
# number, and the tree with the new level configures and the level's library builds.
#   cmake -DSOURCE=repo -DWORK=dir -DGENERATOR=Ninja -DCXX=c++ -P new_level.cmake
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(rc ${rc} PARENT_SCOPE)
  set(out "${out}${err}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
set(tree ${WORK}/src)
file(MAKE_DIRECTORY ${tree}/levels)
file(GLOB top RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(entry IN LISTS top)
  if(NOT entry MATCHES "^(levels|build|\\.git)$")
    file(CREATE_LINK ${SOURCE}/${entry} ${tree}/${entry} SYMBOLIC)
  endif()
endforeach()
file(GLOB levels RELATIVE ${SOURCE}/levels ${SOURCE}/levels/*)
foreach(entry IN LISTS levels)
  file(CREATE_LINK ${SOURCE}/levels/${entry} ${tree}/levels/${entry} SYMBOLIC)
endforeach()

set(script ${SOURCE}/scripts/new-level)
run(${script} 77 ${tree}/levels)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "new-level 77 failed: ${out}")
endif()
foreach(f CMakeLists.txt README.md movie.json state.h logic.h logic.cpp link.cpp scenes.h
          scenes.cpp objects.h objects.cpp use_rules.h use_rules.cpp hints.h hints.cpp items.h
          items.tsv walkthrough.script hint_points.tsv tests)
  if(NOT EXISTS ${tree}/levels/level77/${f})
    message(FATAL_ERROR "new-level 77 made no ${f}")
  endif()
endforeach()
file(READ ${tree}/levels/level77/CMakeLists.txt cml)
if(NOT cml MATCHES "lf_level\\(IN_PROGRESS\\)")
  message(FATAL_ERROR "the new level is not marked IN_PROGRESS:\n${cml}")
endif()

foreach(bad 77 x7 0 "")
  run(${script} ${bad} ${tree}/levels)
  if(rc EQUAL 0)
    message(FATAL_ERROR "new-level '${bad}' was taken: ${out}")
  endif()
endforeach()

# Only the new level's own sources are compiled: static libraries need not wait for the
# libraries they use.
run(${CMAKE_COMMAND} -S ${tree} -B ${WORK}/build -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
    -DCMAKE_BUILD_TYPE=Debug -DLF_WERROR=ON -DLF_SANITIZE=OFF -DLF_BUILD_APP=OFF
    -DLF_BUILD_BENCH=OFF -DCMAKE_OPTIMIZE_DEPENDENCIES=ON)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the tree with level 77 does not configure:\n${out}")
endif()
run(${CMAKE_COMMAND} --build ${WORK}/build --target lf_level77 -j 4)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "level 77 does not build:\n${out}")
endif()
file(REMOVE_RECURSE ${WORK})
