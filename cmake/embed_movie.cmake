# Writes a C++ source that holds a movie description as bytes, so the game needs no file at run
# time (a string literal would exceed what compilers must accept). Run at build time by lf_level
# and by the shell:
#   cmake -DIN=movie.json -DOUT=level01_movie.cpp -DFUNCTION=level01Description -P embed_movie.cmake
# NAMESPACE (default lf::levels::generated) is the namespace of the function. With
# -DWORDS=words.tsv the texts are merged into the description as its "words" (merge_words.cmake)
# and the merged description is also written to JSON_OUT (what `bundle pack` is given).
if(NOT NAMESPACE)
  set(NAMESPACE lf::levels::generated)
endif()
if(WORDS)
  include(${CMAKE_CURRENT_LIST_DIR}/merge_words.cmake)
  file(READ "${IN}" json)
  lf_merge_words(json "${WORDS}")
  file(WRITE "${JSON_OUT}.tmp" "${json}")
  file(COPY_FILE "${JSON_OUT}.tmp" "${JSON_OUT}" ONLY_IF_DIFFERENT)
  file(REMOVE "${JSON_OUT}.tmp")
  set(IN "${JSON_OUT}")
endif()
file(READ "${IN}" hex HEX)
string(LENGTH "${hex}" n)
math(EXPR bytes "${n} / 2")
# Sixty-four bytes a line keeps the file readable for a compiler's error messages.
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){64})" "\\1\n    " hex "${hex}")
get_filename_component(name "${IN}" NAME)
file(WRITE "${OUT}.tmp"
"// Generated from ${name} by embed_movie.cmake; do not edit.
#include <cstddef>
#include <string_view>

namespace ${NAMESPACE} {

namespace {
const unsigned char kBytes[${bytes} + 1] = {
    ${hex}0};
}  // namespace

std::string_view ${FUNCTION}() {
  return {reinterpret_cast<const char*>(kBytes), ${bytes}};
}

}  // namespace ${NAMESPACE}
")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
