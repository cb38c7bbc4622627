// savefile: reads and writes the game's stored files (the main record, its backup, the range
// files of level records) as JSON, and times the codec on a file.
//
//   savefile FILE [-o OUT.json]           the file's value as JSON
//   savefile --encode FILE.json -o OUT    the JSON's value as a stored file (AMF3)
//   savefile --bench N FILE               N decodes of the file in this process, timed
#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/amf/amf3.h"
#include "tools/savefile/json_form.h"

namespace {

std::optional<std::vector<uint8_t>> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "savefile: " << path << ": cannot be read\n";
    return std::nullopt;
  }
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Through a temp file in the same folder, so a failed run leaves the old file as it was.
bool writeFile(const std::string& path, const std::string& bytes) {
  const std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
      std::cerr << "savefile: " << tmp << ": cannot be written\n";
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    std::cerr << "savefile: " << path << ": " << ec.message() << "\n";
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

bool emit(const std::string& out, const std::string& text) {
  if (out.empty() || out == "-") {
    std::cout << text;
    return static_cast<bool>(std::cout.flush());
  }
  return writeFile(out, text);
}

int decodeFile(const std::string& file, const std::string& out) {
  auto bytes = readFile(file);
  if (!bytes) return 1;
  auto r = lf::amf::decode(*bytes);
  if (!r.ok) {
    std::cerr << "savefile: " << file << ": not a stored file: " << r.error << "\n";
    return 1;
  }
  // The game writes every file the same way; one written otherwise reads the same but would be
  // written back in the game's way.
  const std::vector<uint8_t> again = lf::amf::encode(r.value);
  if (again != *bytes) {
    const auto at = std::mismatch(again.begin(), again.end(), bytes->begin(), bytes->end());
    std::cerr << "savefile: note: " << file << " was not written the way the game writes; "
              << "encoding its JSON gives other bytes from byte "
              << (at.first - again.begin()) << " on\n";
  }
  return emit(out, lf::savefile::toJson(r.value).dump(2) + "\n") ? 0 : 1;
}

int encodeFile(const std::string& file, const std::string& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::cerr << "savefile: " << file << ": cannot be read\n";
    return 1;
  }
  lf::savefile::Json j;
  try {
    j = lf::savefile::Json::parse(in);
  } catch (const std::exception& e) {
    std::cerr << "savefile: " << file << ": not JSON: " << e.what() << "\n";
    return 1;
  }
  lf::Value v;
  std::string error;
  if (!lf::savefile::fromJson(j, v, &error)) {
    std::cerr << "savefile: " << file << ": " << error << "\n";
    return 1;
  }
  const std::vector<uint8_t> bytes = lf::amf::encode(v);
  return emit(out, std::string(bytes.begin(), bytes.end())) ? 0 : 1;
}

int bench(const std::string& file, int runs) {
  auto bytes = readFile(file);
  if (!bytes) return 1;
  if (!lf::amf::decode(*bytes).ok) {
    std::cerr << "savefile: " << file << ": not a stored file\n";
    return 1;
  }
  using Clock = std::chrono::steady_clock;
  size_t keep = 0;
  const auto t0 = Clock::now();
  for (int i = 0; i < runs; ++i) keep += lf::amf::decode(*bytes).consumed;
  const double s = std::chrono::duration<double>(Clock::now() - t0).count();
  std::printf("decode %s: %.3f us per decode (%d decodes of %zu bytes)\n", file.c_str(),
              s * 1e6 / runs, runs, bytes->size());
  return keep == bytes->size() * static_cast<size_t>(runs) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Reads and writes the game's stored files as JSON; times the codec on a file."};
  std::string file, out;
  bool encode = false;
  int runs = 0;
  cli.add_option("FILE", file, "A stored file (a save, its backup, a range file), or with "
                               "--encode a JSON file")->required();
  cli.add_option("-o,--out", out, "Where to write (default: the standard output)");
  cli.add_flag("--encode", encode, "Write the JSON file's value as a stored file");
  cli.add_option("--bench", runs, "Time N decodes of FILE in this process")
      ->check(CLI::Range(1, 100000000));
  cli.footer(
      "JSON forms beyond plain JSON: {\"$undefined\": true}, {\"$uint\": n}, "
      "{\"$number\": \"NaN\"}, {\"$text_hex\": \"..\"}, {\"$array\": [..], \"$named\": {..}}, "
      "{\"$object\": {..}}, {\"$bytes\": \"hex\"}, {\"$date\": ms}, {\"$xml\": \"..\", "
      "\"$legacy\": false}, {\"$ref\": n} (the n-th container, counted from 0, shared again).");
  CLI11_PARSE(cli, argc, argv);
  if (runs > 0) {
    if (encode) {
      std::cerr << "savefile: --bench times decoding; it does not go with --encode\n";
      return 2;
    }
    return bench(file, runs);
  }
  if (encode) {
    if (out.empty() || out == "-") {
      // A stored file is binary: it goes to a file, never to a terminal by accident.
      std::cerr << "savefile: --encode needs -o OUT\n";
      return 2;
    }
    return encodeFile(file, out);
  }
  return decodeFile(file, out);
}
