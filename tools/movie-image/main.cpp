// movie-image IN.json OUT.cpp FUNCTION NAMESPACE
//
// Reads a movie description with the full check and writes a C++ source that holds its compact
// form (platform/movie/image.h) as bytes, returned by `std::string_view NAMESPACE::FUNCTION()`.
// A description that does not read, or whose compact form does not read back, is an error
// (exit 1), so that the build stops there.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "platform/movie/image.h"
#include "platform/movie/movie.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: movie-image IN.json OUT.cpp FUNCTION NAMESPACE\n";
    return 2;
  }
  const std::string in = argv[1], out = argv[2], function = argv[3], space = argv[4];
  const lf::MovieLoad load = lf::loadMovieFile(in);
  if (!load) {
    std::cerr << "movie-image: " << load.error << "\n";
    return 1;
  }
  const std::string image = lf::writeMovieImage(*load.movie);
  if (const lf::MovieLoad back = lf::readMovieImage(image, in); !back) {
    std::cerr << "movie-image: the compact form does not read back: " << back.error << "\n";
    return 1;
  }

  std::string text;
  text.reserve(image.size() * 5 + 1024);
  const std::string name = in.substr(in.find_last_of('/') + 1);
  text += "// Generated from " + name + " by movie-image; do not edit.\n";
  text += "#include <string_view>\n\nnamespace " + space + " {\n\nnamespace {\n";
  text += "alignas(8) const unsigned char kImage[" + std::to_string(image.size()) + "] = {";
  static const char kHex[] = "0123456789abcdef";
  for (size_t i = 0; i < image.size(); ++i) {
    // Thirty-two bytes a line keeps the file readable for a compiler's error messages.
    text += i % 32 == 0 ? "\n    " : "";
    const auto b = static_cast<unsigned char>(image[i]);
    text += "0x";
    text += kHex[b >> 4];
    text += kHex[b & 15];
    text += ',';
  }
  text += "\n};\n}  // namespace\n\nstd::string_view " + function + "() {\n";
  text += "  return {reinterpret_cast<const char*>(kImage), sizeof kImage};\n}\n\n}  // namespace " +
          space + "\n";

  const std::string tmp = out + ".tmp";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    f << text;
    if (!f.flush()) {
      std::cerr << "movie-image: cannot write " << tmp << "\n";
      return 1;
    }
  }
  if (std::rename(tmp.c_str(), out.c_str()) != 0) {
    std::cerr << "movie-image: cannot write " << out << "\n";
    return 1;
  }
  return 0;
}
