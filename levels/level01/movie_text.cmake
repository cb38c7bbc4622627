# Writes a C++ source holding the movie description's text (in pieces short enough for a
# string literal), so the shipped movie needs no file at run time.
#   cmake -DIN=Game1.json -DOUT=game1_movie_text.cpp -P movie_text.cmake
file(READ "${IN}" text)
string(LENGTH "${text}" n)
set(out "// Generated from ${IN}; do not edit.\n#include <string>\n#include <string_view>\n\nnamespace lf::level01 {\n\nstd::string_view movieDescription() {\n  static const std::string kText = std::string()")
set(pos 0)
while(pos LESS n)
  string(SUBSTRING "${text}" ${pos} 8000 piece)
  string(APPEND out "\n      + R\"lfjson(${piece})lfjson\"")
  math(EXPR pos "${pos} + 8000")
endwhile()
string(APPEND out ";\n  return kText;\n}\n\n}  // namespace lf::level01\n")
file(WRITE "${OUT}.tmp" "${out}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
