// Writes the benchmarks' realistic main progress record as a stored file, for timing codecs
// on identical bytes: write_record OUT
#include <cstdio>
#include <fstream>

#include "bench/main_record.h"
#include "platform/amf/amf3.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_record OUT\n");
    return 2;
  }
  const std::vector<uint8_t> bytes = lf::amf::encode(lf::Value(lf::bench::makeMainRecord()));
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return out.flush() ? 0 : 1;
}
