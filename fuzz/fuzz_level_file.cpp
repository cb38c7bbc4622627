// libFuzzer target for level files. The input is a file's signed part (header, entry table,
// entries); the target signs it with a test key, so the parser behind the signature check sees
// every input, and opens it as the loader does: a file it accepts must hand out a description
// and code that pack into a file that opens to the same contents, and its description must read
// without throwing. The input is also opened as it stands (unsigned), which must be refused.
#include <sodium.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/movie/loader/bundle.h"
#include "platform/movie/movie.h"
#include "platform/trace/trace.h"

namespace {

using lf::movie::OpenedBundle;

[[noreturn]] void die(const std::string& what) {
  std::fprintf(stderr, "fuzz_level_file: %s\n", what.c_str());
  std::abort();
}

// A fixed key, so that a crash reproduces with the same signature.
const lf::movie::SecretKey& testKey() {
  static const lf::movie::SecretKey key = [] {
    lf::movie::SecretKey k;
    std::array<uint8_t, crypto_sign_PUBLICKEYBYTES> pub{};
    std::array<uint8_t, crypto_sign_SEEDBYTES> seed{};
    for (size_t i = 0; i < seed.size(); ++i) seed[i] = static_cast<uint8_t>(i * 7 + 1);
    if (sodium_init() < 0 || crypto_sign_seed_keypair(pub.data(), k.bytes().data(), seed.data()) != 0)
      die("no test key");
    return k;
  }();
  return key;
}

// The body with the signature block appended, as the packer writes it.
std::vector<uint8_t> signedFile(std::span<const uint8_t> body) {
  std::vector<uint8_t> out(body.begin(), body.end());
  const char marker[8] = {'L', 'F', 'S', 'I', 'G', 'N', '0', '1'};
  out.insert(out.end(), marker, marker + sizeof marker);
  std::array<uint8_t, crypto_sign_BYTES> sig{};
  crypto_sign_detached(sig.data(), nullptr, out.data(), out.size(), testKey().bytes().data());
  out.insert(out.end(), sig.begin(), sig.end());
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  lf::setTraceSink([](lf::TraceLevel, std::string_view, std::string_view) {});
  testKey();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> input(data, size);
  const lf::movie::PublicKey key = testKey().publicKey();

  const OpenedBundle raw = lf::movie::openBundle(input, key);
  if (raw) die("an unsigned input opened");
  if (raw.error.empty()) die("refused without a reason");

  const std::vector<uint8_t> file = signedFile(input);
  const OpenedBundle b = lf::movie::openBundle(file, key);
  if (!b) {
    if (b.error.empty()) die("refused without a reason");
    return 0;
  }
  const std::vector<uint8_t> again = lf::movie::packBundle(b.contents, testKey());
  const OpenedBundle b2 = lf::movie::openBundle(again, key);
  if (!b2) die("a repacked file does not open: " + b2.error);
  if (b2.contents.description != b.contents.description || b2.contents.code != b.contents.code ||
      b2.contents.level != b.contents.level)
    die("a repacked file opens to other contents");

  lf::MovieLoad d;
  try {
    d = lf::parseMovie(b.contents.description, "Game" + std::to_string(b.contents.level));
  } catch (...) {
    die("the description's reader threw");
  }
  if (!d && d.error.empty()) die("a description refused without a reason");
  return 0;
}
