// The compressed picture data of a PNG (a zlib stream) made of its filtered rows, for
// placeholder pictures: flat fills, outlines and a little text, most of them repeats of the
// row above or of the byte or pixel before. Only those three repeats are looked for, and they
// are written with the fixed codes of deflate, which takes a fraction of a general
// compressor's time on such pictures; any picture is written losslessly, merely larger when it
// is not made that way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lf::frontend {

// `n` bytes of rows of `rowBytes` bytes each (each row its filter byte, then its pixels' bytes,
// three to a pixel) as a zlib stream.
std::vector<uint8_t> deflateRows(const uint8_t* data, size_t n, size_t rowBytes);

}  // namespace lf::frontend
