# One call makes a level: in levels/levelNN/CMakeLists.txt,
#
#   lf_level()                       # or lf_level(DEPS more_libs ...)
#   lf_level(IN_PROGRESS)            # built and unit-tested, not yet shipped
#   lf_level(STATE Data_52)          # a state class named otherwise than Data_<N>
#   lf_level(LOGIC Symbol2_1)        # a logic clip's symbol named otherwise than GameMc_<N>
#
# builds the library lf_levelNN from every .cpp of the folder (the test folder aside), embeds the
# folder's movie description (movie.json) with its texts in the languages (words.tsv), as JSON
# and in the compact form the game reads (platform/movie/image.h), and its
# item names (items.tsv), registers it as the shipped
# movie "Game<N>" in the generated registry of levels/ (lf_levels), and adds its tests to the one
# test program of every level (level_tests): the checks every level gets from its object rows,
# its movie and its state (the suite levelNN_checks, engine/level_checks.h), every tests/*_test.cpp of the
# folder (its unit tests and its runs through the level harness of tests/levels) and, when the
# folder holds walkthrough.script, the walkthrough's runs, from the folder's data alone: run by
# the executable headless on a fresh storage folder (levelNN_walkthrough_app); and on the
# engine's shell double and in the whole shell from the level map (<host> double or shell), with
# the hint points of hint_points.tsv (levelNN_walkthrough_<host>.to_the_exit_with_its_hints), quit
# and continued before every step (levelNN_walkthrough_quits_<host>_<shard>), and one run for each
# case of resume_points.tsv (levelNN_walkthrough_<host>.<case>). resume_points.tsv holds rows
# "case | hosts | after step | before | leave | expect": played through the step, the `before`
# lines run, the game left (home, background, restart or away) and continued, the `expect` lines
# run (with the harness's assert-as-left and skip-step NAME); the rows of one case run in order,
# then the walkthrough plays to its end. tests/levels/README.md describes both tables.
#
# A level marked IN_PROGRESS is built and its unit tests run, but it is not registered (the map
# does not offer it) and its walkthrough runs are not added; drop the mark once its walkthrough
# plays it to its exit. Its own tests may still play it on the level harness, which registers it
# from lf_levels_in_progress (levels::registerBuiltLevel).
#
# The level's code provides, in namespace lf::levelNN, `void link(Library&)`, which links its
# classes to the movie's symbols, `const engine::ObjectRows& objectRows()`, its object rows,
# `engine::EngineOptions engineOptions()`, the options its logic clip is built with, its use
# rules, scene rows and hint lists, and the state class `Data_<N>` (or the one STATE names) in
# state.h. The build declares them, with the level's number `kLevelNumber`, its movie's name
# `kMovieName` ("Game<N>") and its logic clip's symbol `kLogicSymbol`, in the generated header
# "levels/levelNN/level.h" (cmake/level.h.in), which the level's logic.h includes.

set(LF_EMBED_MOVIE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/embed_movie.cmake)
set(LF_MERGE_WORDS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/merge_words.cmake)
set(LF_LEVEL_REGISTRY_IN ${CMAKE_CURRENT_LIST_DIR}/level_registry.cpp.in)
set(LF_IN_PROGRESS_REGISTRY_IN ${CMAKE_CURRENT_LIST_DIR}/in_progress_registry.cpp.in)
set(LF_LEVEL_MUSIC_IN ${CMAKE_CURRENT_LIST_DIR}/level_music.cpp.in)
set(LF_LEVEL_STATES_IN ${CMAKE_CURRENT_LIST_DIR}/level_states.h.in)
set(LF_LEVEL_HEADER_IN ${CMAKE_CURRENT_LIST_DIR}/level.h.in)
set(LF_LEVEL_CHECKS_IN ${CMAKE_CURRENT_LIST_DIR}/level_checks_test.cpp.in)
set(LF_RUN_WALKTHROUGH_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/run_walkthrough.cmake)
# The quit-and-continue runs of each walkthrough split its steps between this many shards per
# host; the shards run in parallel.
set(LF_WALKTHROUGH_SHARDS 4 CACHE STRING "Shards of each level's quit-and-continue walkthrough runs")

function(lf_level)
  cmake_parse_arguments(ARG "IN_PROGRESS" "STATE;LOGIC" "DEPS" ${ARGN})
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  if(NOT folder MATCHES "^level([0-9][0-9][0-9]?)$")
    message(FATAL_ERROR "lf_level: ${folder} is not a level folder (levelNN)")
  endif()
  math(EXPR number "${CMAKE_MATCH_1}")
  set(target lf_${folder})

  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(movie ${CMAKE_CURRENT_SOURCE_DIR}/movie.json)
  if(NOT EXISTS ${movie})
    message(FATAL_ERROR "lf_level: ${folder} has no movie description (movie.json)")
  endif()

  set(items ${CMAKE_CURRENT_SOURCE_DIR}/items.tsv)
  if(NOT EXISTS ${items})
    message(FATAL_ERROR "lf_level: ${folder} has no item names (items.tsv)")
  endif()

  # The level's own texts in the 25 languages (words.tsv), merged into its description; the
  # merged description is <build>/levels/levelNN/levelNN_movie.json.
  set(words ${CMAKE_CURRENT_SOURCE_DIR}/words.tsv)
  if(NOT EXISTS ${words})
    message(FATAL_ERROR "lf_level: ${folder} has no texts in the languages (words.tsv)")
  endif()
  set(embedded ${CMAKE_CURRENT_BINARY_DIR}/${folder}_movie.cpp)
  set(merged ${CMAKE_CURRENT_BINARY_DIR}/${folder}_movie.json)
  add_custom_command(OUTPUT ${embedded} ${merged}
    COMMAND ${CMAKE_COMMAND} -DIN=${movie} -DOUT=${embedded} -DFUNCTION=${folder}Description
            -DWORDS=${words} -DJSON_OUT=${merged} -P ${LF_EMBED_MOVIE_SCRIPT}
    DEPENDS ${movie} ${words} ${LF_EMBED_MOVIE_SCRIPT} ${LF_MERGE_WORDS_SCRIPT}
    COMMENT "Level ${number}: movie description")
  # The item names: lf::levelNN::itemsTsv().
  set(embedded_items ${CMAKE_CURRENT_BINARY_DIR}/${folder}_items.cpp)
  add_custom_command(OUTPUT ${embedded_items}
    COMMAND ${CMAKE_COMMAND} -DIN=${items} -DOUT=${embedded_items} -DFUNCTION=itemsTsv
            -DNAMESPACE=lf::${folder} -P ${LF_EMBED_MOVIE_SCRIPT}
    DEPENDS ${items} ${LF_EMBED_MOVIE_SCRIPT}
    COMMENT "Level ${number}: item names")
  # The compact form the game reads (lf::levels::generated::levelNNImage()); the JSON text stays
  # for its tests and for packing.
  set(image ${CMAKE_CURRENT_BINARY_DIR}/${folder}_image.cpp)
  lf_movie_image(${image} ${merged} ${folder}Image lf::levels::generated)
  lf_library(${target} SOURCES ${sources} ${embedded} ${embedded_items} ${image}
    DEPS lf_engine lf_movie_loader lf_movie lf_ui lf_value ${ARG_DEPS})
  # What every level declares alike: "levels/levelNN/level.h", below the generated headers of
  # levels/ (the folder of level_states.h too).
  get_filename_component(generated ${CMAKE_CURRENT_BINARY_DIR} DIRECTORY)
  set(generated ${generated}/generated)
  set(FOLDER ${folder})
  set(NUMBER ${number})
  if(ARG_LOGIC)
    set(LOGIC_SYMBOL ${ARG_LOGIC})
  else()
    set(LOGIC_SYMBOL GameMc_${number})
  endif()
  configure_file(${LF_LEVEL_HEADER_IN} ${generated}/levels/${folder}/level.h @ONLY)
  target_include_directories(${target} PUBLIC ${generated})

  if(NOT ARG_IN_PROGRESS)
    set_property(GLOBAL APPEND PROPERTY LF_LEVEL_FOLDERS ${folder})
    set_property(GLOBAL PROPERTY LF_LEVEL_${folder}_NUMBER ${number})
    set_property(GLOBAL PROPERTY LF_LEVEL_${folder}_MOVIE ${movie})
    set_property(GLOBAL PROPERTY LF_LEVEL_${folder}_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  else()
    # Not in the app: only the test harness registers it (lf_levels_in_progress).
    set_property(GLOBAL APPEND PROPERTY LF_LEVEL_IN_PROGRESS_FOLDERS ${folder})
    set_property(GLOBAL PROPERTY LF_LEVEL_${folder}_NUMBER ${number})
  endif()
  # Every built level's state class, shipped or not: level_states.h (the level-state fuzzer).
  if(ARG_STATE)
    set(state_class ${ARG_STATE})
  else()
    set(state_class Data_${number})
  endif()
  set_property(GLOBAL APPEND PROPERTY LF_LEVEL_STATE_FOLDERS ${folder})
  set_property(GLOBAL PROPERTY LF_LEVEL_${folder}_STATE ${state_class})
  # Every built level with a piece of its own (music.h), shipped or not: lf_levels_music.
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/music.h)
    set_property(GLOBAL APPEND PROPERTY LF_LEVEL_MUSIC_FOLDERS ${folder})
  endif()

  # The checks every level gets from its rows, its movie and its state (engine/level_checks.h).
  set(checks ${CMAKE_CURRENT_BINARY_DIR}/${folder}_checks_test.cpp)
  if(ARG_STATE)
    set(STATE_CLASS ${ARG_STATE})
  else()
    set(STATE_CLASS Data_${number})
  endif()
  configure_file(${LF_LEVEL_CHECKS_IN} ${checks} @ONLY)
  # The checks and the level's own tests join the one test program of every level (level_tests,
  # made by lf_level_registry): each program links the whole game, so one program for all the
  # levels keeps a debug build a few gigabytes smaller than one for each.
  string(TOUPPER ${folder} upper)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_test.cpp)
  set_property(GLOBAL APPEND PROPERTY LF_LEVEL_TEST_SOURCES ${checks} ${tests})
  set_property(GLOBAL APPEND PROPERTY LF_LEVEL_TEST_DEFINITIONS LF_${upper}_MOVIE="${movie}")

  set(walkthrough ${CMAKE_CURRENT_SOURCE_DIR}/walkthrough.script)
  if(ARG_IN_PROGRESS OR NOT EXISTS ${walkthrough})
    return()
  endif()
  if(LF_BUILD_APP)
    add_test(NAME ${folder}_walkthrough_app
      COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:lanternfold> -DSCRIPT=${walkthrough}
              -DWORK=${CMAKE_CURRENT_BINARY_DIR}/walkthrough_app -P ${LF_RUN_WALKTHROUGH_SCRIPT})
    set_tests_properties(${folder}_walkthrough_app PROPERTIES TIMEOUT 300)
  endif()
  # Every run of the walkthrough on both hosts (tests/levels/walkthrough_runs.cpp): with its hint
  # points, and quit and continued before every step, a shard of its steps each.
  set(runner $<TARGET_FILE:level_walkthroughs>)
  set(env "LF_SOURCE_DIR=${PROJECT_SOURCE_DIR};LF_WALKTHROUGH_LEVEL=${number}")
  math(EXPR last "${LF_WALKTHROUGH_SHARDS} - 1")
  foreach(host double shell)
    set(name ${folder}_walkthrough_${host}.to_the_exit_with_its_hints)
    add_test(NAME ${name} COMMAND ${runner} --gtest_filter=walkthrough.to_the_exit_with_its_hints)
    set_tests_properties(${name} PROPERTIES TIMEOUT 300 ENVIRONMENT
      "${env};LF_WALKTHROUGH_HOST=${host};LF_WALKTHROUGH_HINTS=1")
    foreach(shard RANGE ${last})
      set(name ${folder}_walkthrough_quits_${host}_${shard})
      add_test(NAME ${name} COMMAND ${runner} --gtest_filter=walkthrough.quit_and_continued_*)
      set_tests_properties(${name} PROPERTIES TIMEOUT 300 ENVIRONMENT
        "${env};LF_WALKTHROUGH_HOST=${host};LF_WALKTHROUGH_SHARD=${shard}/${LF_WALKTHROUGH_SHARDS}")
    endforeach()
  endforeach()
  # Each case of its resume points (resume_points.tsv, rows "case | hosts | ..."), on the hosts
  # its rows name.
  set(resume ${CMAKE_CURRENT_SOURCE_DIR}/resume_points.tsv)
  if(NOT EXISTS ${resume})
    return()
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${resume})
  file(READ ${resume} table)
  string(REGEX MATCHALL "(^|\n)[ \t]*[a-z0-9_]+[ \t]*\\|[ \t]*[a-z]+[ \t]*\\|" heads "${table}")
  set(cases "")
  foreach(head IN LISTS heads)
    string(REGEX MATCH "([a-z0-9_]+)[ \t]*\\|[ \t]*([a-z]+)" _ "${head}")
    set(case ${CMAKE_MATCH_1})
    set(hosts ${CMAKE_MATCH_2})
    if(hosts STREQUAL "both")
      set(hosts double shell)
    elseif(NOT hosts MATCHES "^(double|shell)$")
      message(FATAL_ERROR "${resume}: case ${case} on hosts '${hosts}' (double, shell or both)")
    endif()
    foreach(host IN LISTS hosts)
      set(name ${folder}_walkthrough_${host}.${case})
      if(name IN_LIST cases)
        continue()
      endif()
      list(APPEND cases ${name})
      add_test(NAME ${name}
        COMMAND ${runner} --gtest_filter=walkthrough.left_and_continued_at_its_resume_points)
      set_tests_properties(${name} PROPERTIES TIMEOUT 300 ENVIRONMENT
        "${env};LF_WALKTHROUGH_HOST=${host};LF_WALKTHROUGH_CASE=${case}")
    endforeach()
  endforeach()
endfunction()

# The declarations (each level's generated level.h) and registry rows of the level folders
# `folders` (registry templates).
function(lf_level_rows folders)
  set(declarations "")
  set(rows "")
  set(libs "")
  foreach(folder IN LISTS folders)
    get_property(number GLOBAL PROPERTY LF_LEVEL_${folder}_NUMBER)
    string(APPEND declarations "#include \"levels/${folder}/level.h\"\n")
    string(APPEND rows
      "    {.level = ${number}, .name = \"Game${number}\", .description = &generated::${folder}Description, .image = &generated::${folder}Image, .link = &${folder}::link, .items = &${folder}::itemsTsv, .options = &${folder}::engineOptions},\n")
    list(APPEND libs lf_${folder})
  endforeach()
  set(LF_LEVEL_DECLARATIONS "${declarations}" PARENT_SCOPE)
  set(LF_LEVEL_ROWS "${rows}" PARENT_SCOPE)
  set(LF_LEVEL_LIBS "${libs}" PARENT_SCOPE)
endfunction()

# Called once every level folder has made its level: the registry of shipped levels (lf_levels),
# generated from the folders' lf_level calls, and the walkthrough tests; and the registry of the
# levels still in progress (lf_levels_in_progress), for the tests that play them on the harness,
# never the app.
function(lf_level_registry)
  get_property(folders GLOBAL PROPERTY LF_LEVEL_FOLDERS)
  lf_level_rows("${folders}")
  set(out ${CMAKE_CURRENT_BINARY_DIR}/level_registry.cpp)
  configure_file(${LF_LEVEL_REGISTRY_IN} ${out} @ONLY)
  lf_library(lf_levels SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/shipped.cpp ${out}
    DEPS ${LF_LEVEL_LIBS} lf_movie_loader)

  get_property(folders GLOBAL PROPERTY LF_LEVEL_IN_PROGRESS_FOLDERS)
  lf_level_rows("${folders}")
  set(out ${CMAKE_CURRENT_BINARY_DIR}/in_progress_registry.cpp)
  configure_file(${LF_IN_PROGRESS_REGISTRY_IN} ${out} @ONLY)
  lf_library(lf_levels_in_progress SOURCES ${out} DEPS lf_levels ${LF_LEVEL_LIBS})

  # The test program of every level: each level's checks and its tests/*_test.cpp, with the
  # harness and every built level registered (LF_LEVELNN_MOVIE holds level NN's description).
  get_property(sources GLOBAL PROPERTY LF_LEVEL_TEST_SOURCES)
  get_property(definitions GLOBAL PROPERTY LF_LEVEL_TEST_DEFINITIONS)
  lf_test(level_tests SOURCES ${sources} DEPS lf_level_harness lf_levels_in_progress)
  target_compile_definitions(level_tests PRIVATE ${definitions})

  # The pieces of music of every built level (headers only: no level library is linked).
  get_property(folders GLOBAL PROPERTY LF_LEVEL_MUSIC_FOLDERS)
  set(includes "")
  set(rows "")
  foreach(folder IN LISTS folders)
    get_property(number GLOBAL PROPERTY LF_LEVEL_${folder}_NUMBER)
    string(APPEND includes "#include \"levels/${folder}/music.h\"\n")
    string(APPEND rows "    {.level = ${number}, .score = &${folder}::kMusic},\n")
  endforeach()
  set(LF_LEVEL_MUSIC_INCLUDES "${includes}")
  set(LF_LEVEL_MUSIC_ROWS "${rows}")
  set(out ${CMAKE_CURRENT_BINARY_DIR}/level_music.cpp)
  configure_file(${LF_LEVEL_MUSIC_IN} ${out} @ONLY)
  lf_library(lf_levels_music SOURCES ${out} DEPS lf_sound)

  # The state class of every built level, as one X-macro list (headers only).
  get_property(folders GLOBAL PROPERTY LF_LEVEL_STATE_FOLDERS)
  set(includes "")
  set(rows "")
  foreach(folder IN LISTS folders)
    get_property(number GLOBAL PROPERTY LF_LEVEL_${folder}_NUMBER)
    get_property(state GLOBAL PROPERTY LF_LEVEL_${folder}_STATE)
    string(APPEND includes "#include \"levels/${folder}/state.h\"\n")
    string(APPEND rows "  X(${number}, lf::${folder}::${state}) \\\n")
  endforeach()
  set(LF_LEVEL_STATE_INCLUDES "${includes}")
  set(LF_LEVEL_STATE_ROWS "${rows}")
  configure_file(${LF_LEVEL_STATES_IN} ${CMAKE_CURRENT_BINARY_DIR}/generated/levels/level_states.h @ONLY)
  add_library(lf_level_states INTERFACE)
  target_include_directories(lf_level_states INTERFACE ${CMAKE_CURRENT_BINARY_DIR}/generated)
endfunction()
