// libFuzzer target for the compact form of movie descriptions: whatever the bytes, the reader
// returns a movie or an error and never reads outside them. The checksum is made right before
// reading (else nearly every input would stop there), so the fuzzer reaches the structure; an
// input that is read must write back to a block that reads to the same movie.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/movie/image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string image(reinterpret_cast<const char*>(data), size);
  if (image.size() >= lf::kMovieImageChecksumAt + 8) {
    const uint64_t sum = lf::movieImageChecksum(image);
    std::memcpy(image.data() + lf::kMovieImageChecksumAt, &sum, sizeof sum);
  }
  const lf::MovieLoad load = lf::readMovieImage(image, "fuzz");
  if (!load) {
    if (load.error.empty()) {
      std::fprintf(stderr, "fuzz_movie_image: refused without a message\n");
      std::abort();
    }
    return 0;
  }
  const std::string again = lf::writeMovieImage(*load.movie);
  const lf::MovieLoad back = lf::readMovieImage(again, "again");
  if (!back || lf::writeMovieImage(*back.movie) != again) {
    std::fprintf(stderr, "fuzz_movie_image: a block read does not write back the same\n");
    std::abort();
  }
  return 0;
}
