// Helpers shared by the loader's tests: the fixture files, the TEST key, temp folders.
#pragma once

#include <sodium.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/movie/loader/bundle.h"

namespace lf::movie::testing {

inline std::vector<uint8_t> readBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  // Throwing here keeps a missing fixture from passing as an empty file.
  if (!in) throw std::runtime_error(p.string() + ": cannot be read");
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

inline std::string readText(const std::filesystem::path& p) {
  auto b = readBytes(p);
  return std::string(b.begin(), b.end());
}

inline void writeBytes(const std::filesystem::path& p, const std::vector<uint8_t>& b) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// The key is read once, on the first call. If reading throws, the static stays unset and the next
// call tries again.
inline const SecretKey& testKey() {
  static const SecretKey k = [] {
    std::string error;
    auto key = readSecretKeyFile(LF_TEST_SIGNING_KEY, &error);
    if (!key) throw std::runtime_error(error);
    return *key;
  }();
  return k;
}

// The level file packed at build time, and its parts.
inline const std::vector<uint8_t>& goodBundle() {
  // Read once and shared by const reference, so a test that edits the bytes has to work on its own
  // copy.
  static const auto b = readBytes(LF_TEST_BUNDLE);
  return b;
}
inline BundleContents testLevelContents() {
  BundleContents c;
  c.level = 240;
  c.description = readText(LF_TEST_LEVEL_JSON);
  c.code = readBytes(LF_TEST_LEVEL_CODE);
  return c;
}

// Signs an edited file again with `key`, as a publisher would have signed it.
inline std::vector<uint8_t> resign(std::vector<uint8_t> b, const SecretKey& key) {
  // The signature fills the last crypto_sign_BYTES bytes and covers all before them. The file must
  // be at least that long, or this subtraction wraps around.
  const size_t body = b.size() - crypto_sign_BYTES;
  crypto_sign_detached(b.data() + body, nullptr, b.data(), body, key.bytes().data());
  return b;
}

// Overwrites four existing bytes, lowest first, without growing the vector: 0x01020304 at 8 puts
// 04 03 02 01 in bytes 8 to 11.
inline void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}
inline void put64(std::vector<uint8_t>& b, size_t at, uint64_t v) {
  for (int i = 0; i < 8; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

class TempDir {
 public:
  TempDir() {
    std::string t = (std::filesystem::temp_directory_path() / "lf-movieloader-XXXXXX").string();
    // mkdtemp replaces the X's inside t itself, so path_ is taken from t only after it succeeds.
    if (!mkdtemp(t.data())) throw std::runtime_error("mkdtemp failed");
    path_ = t;
  }
  ~TempDir() {
    // With an error code, remove_all reports a failed removal here instead of throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  // A copy's destructor would delete the folder while the other object still used it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Names in a folder (none when it does not exist), hidden ones included.
inline std::vector<std::string> listDir(const std::filesystem::path& dir) {
  std::vector<std::string> out;
  std::error_code ec;
  // If dir can't be opened, ec makes this an end iterator and the loop is skipped. The order of
  // entries is unspecified, so sort before comparing several names.
  for (const auto& e : std::filesystem::directory_iterator(dir, ec))
    out.push_back(e.path().filename().string());
  return out;
}

}  // namespace lf::movie::testing
