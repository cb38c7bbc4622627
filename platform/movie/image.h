// The compact form of a movie description: the movie's own structures laid out flat in one
// block of bytes with one pool of texts, made at build time from the JSON description
// (tools/movie-image) and compiled into the program. Reading it builds the same MovieDesc as
// reading the JSON, at a small part of the cost: no text to scan, no numbers to convert, every
// text interned once.
//
// The block starts with a header (a magic word, the version, its size and a checksum of the
// rest). A block that is cut short, of another version, or altered anywhere is refused with a
// message naming what is wrong; the reader never reads outside the block whatever it holds.
// The description's own rules (labels, spans, nesting, the root) were checked when the block
// was made, by the JSON reader with its full check.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/movie/movie.h"

namespace lf {

// The version this program writes and reads; a block of another version is refused.
inline constexpr uint32_t kMovieImageVersion = 1;

// The block for a movie (as read from its JSON description).
std::string writeMovieImage(const MovieDesc& movie);

// The movie the block holds, or an error naming `sourceName` and what is wrong with the block.
MovieLoad readMovieImage(std::string_view image, std::string_view sourceName);

// The checksum of a block (CRC-32C of everything after the checksum): what the header holds.
uint64_t movieImageChecksum(std::string_view image);
// CRC-32C of the bytes.
uint32_t crc32c(std::string_view bytes);
// Where the header holds it (8 bytes, little-endian), for tools that patch a block.
inline constexpr size_t kMovieImageChecksumAt = 16;

}  // namespace lf
