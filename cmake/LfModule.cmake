# Helpers shared by every module's CMakeLists.txt.
#
#   lf_library(NAME SOURCES a.cpp b.cpp DEPS other_lib ...)
#     a static library; the project root is the include root ("platform/value/value.h").
#   lf_test(NAME SOURCES t.cpp DEPS lib ...)
#     a GoogleTest executable registered with CTest (tests are discovered one by one).

set(LF_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Wunused -Woverloaded-virtual -Wnull-dereference -Wformat=2 -Wimplicit-fallthrough)

add_library(lf_options INTERFACE)
target_compile_options(lf_options INTERFACE ${LF_WARNINGS})
# GCC 12 reports false -Wrestrict hits inside std::string at -O2/-O3 (a known compiler fault), and
# in optimised builds false null-dereference, maybe-uninitialized, stringop-overflow and
# array-bounds hits inside the standard library's streams and containers once they are inlined.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(lf_options INTERFACE -Wno-restrict
    $<$<NOT:$<CONFIG:Debug>>:-Wno-null-dereference -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds>)
endif()
if(LF_WERROR)
  target_compile_options(lf_options INTERFACE -Werror)
endif()
target_include_directories(lf_options INTERFACE ${PROJECT_SOURCE_DIR})
# Debug information is kept compressed, in the objects and in the linked programs: a debug build
# of every test executable stays a few gigabytes instead of many.
target_compile_options(lf_options INTERFACE $<$<CONFIG:Debug,RelWithDebInfo>:-gz>)
target_link_options(lf_options INTERFACE $<$<CONFIG:Debug,RelWithDebInfo>:-gz>)
# Relative relocations packed (DT_RELR): a position-independent program built with the
# sanitizers carries millions of them, a third of its size when each is a full entry.
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" LF_HAVE_PACKED_RELOCS)
if(LF_HAVE_PACKED_RELOCS)
  target_link_options(lf_options INTERFACE "-Wl,-z,pack-relative-relocs")
endif()
# Static libraries name their objects instead of holding copies of them (thin archives): the
# objects are on disk once.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
if(LF_SANITIZE)
  target_compile_options(lf_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(lf_options INTERFACE -fsanitize=address,undefined)
endif()

function(lf_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC lf_options ${ARG_DEPS})
endfunction()

include(GoogleTest)
function(lf_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE lf_options ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  # A skipped test shows as skipped in CTest's summary, not as passed. A parameterised test is
  # named by its case alone ("…/level7"): the printed parameter CTest would add ("  # GetParam()
  # = …") can hold an address, which changes from build to build, and a name with spaces is lost
  # from CTest's record of test times, so that the longest tests were not started first.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "LF_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
               SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
endfunction()

# lf_movie_image(OUT.cpp DESCRIPTION.json FUNCTION NAMESPACE)
#   a C++ source holding the compact form of a movie description (platform/movie/image.h),
#   returned by `std::string_view NAMESPACE::FUNCTION()`; made again whenever the description or
#   the tool that makes it changes (a description that does not pass the full check stops the
#   build).
function(lf_movie_image out json function namespace)
  add_custom_command(OUTPUT ${out}
    COMMAND movie_image ${json} ${out} ${function} ${namespace}
    DEPENDS ${json} movie_image
    COMMENT "Compact form of the movie description ${function}")
endfunction()
