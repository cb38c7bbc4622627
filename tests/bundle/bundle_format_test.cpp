// The level file format: what opens, what is refused and why, and the key files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>

#include "platform/movie/loader/bundle.h"
#include "tests/bundle/test_util.h"

namespace lf::movie {
namespace {

using namespace lf::movie::testing;

// A stand-in for a module's bytes: an ELF magic, some bytes, the stamp LF_MOVIE_MODULE writes
// (interface `n`, or none), more bytes.
std::vector<uint8_t> stampedCode(std::optional<uint32_t> n, size_t stampAt = 6) {
  // At least four bytes are made even when stampAt is smaller, because the next lines write the
  // four ELF magic bytes by index. With the default of 6 the code starts 7f 45 4c 46 01 01, and
  // the stamp follows at offset 6.
  std::vector<uint8_t> code(std::max<size_t>(stampAt, 4), 1);
  code[0] = 0x7f;
  code[1] = 'E';
  code[2] = 'L';
  code[3] = 'F';
  // Without a number no stamp is written at all, which gives the "states no interface" case: six
  // leading bytes and eight trailing ones, 14 in total. With a number, "u" and a zero byte close
  // the digits, so that the bytes after them cannot be read as more digits.
  if (n) {
    const std::string stamp = kInterfaceStampPrefix + std::to_string(*n) + "u";
    code.insert(code.end(), stamp.begin(), stamp.end());
    code.push_back(0);
  }
  for (int i = 0; i < 8; ++i) code.push_back(static_cast<uint8_t>(i));
  return code;
}

// The smallest contents that pass each check. interfaceVersion is left at its default, which
// packs_and_opens expects to be the engine's own number, so header and stamp agree until a case
// changes one of them.
BundleContents small() {
  BundleContents c;
  c.level = 7;
  c.description = R"({"movie": "Game7", "symbols": {}})";
  c.code = stampedCode(engineInterfaceVersion());
  return c;
}

// The bytes as a file on disk, checked by checkBundleFile (read in blocks, never whole).
OpenedBundle checkAsFile(const std::vector<uint8_t>& bytes, const PublicKey& key,
                         const OpenOptions& options = {}) {
  // mkstemp writes the chosen name over the X's, so this must be a writable array and not a
  // pointer to a literal. EXPECT is used below because gtest's ASSERT macros cannot stand in a
  // function that returns a value.
  char name[] = "/tmp/lf_bundle_XXXXXX";
  const int fd = ::mkstemp(name);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  ::close(fd);
  OpenedBundle b = checkBundleFile(name, key, options);
  ::unlink(name);
  return b;
}

// Opens with default options: no level is asked for, and level 7 is accepted. The same bytes are
// then checked as a file, where the description is returned but the code is not.
TEST(movieloader_bundle, packs_and_opens) {
  const BundleContents c = small();
  auto file = packBundle(c, testKey());
  OpenedBundle b = openBundle(file, testKey().publicKey());
  ASSERT_TRUE(b) << b.error;
  EXPECT_EQ(b.contents.level, 7u);
  EXPECT_EQ(b.contents.interfaceVersion, engineInterfaceVersion());
  EXPECT_EQ(b.formatVersion, kBundleFormatVersion);
  EXPECT_EQ(b.contents.description, c.description);
  EXPECT_EQ(b.contents.code, c.code);
  OpenedBundle onDisk = checkAsFile(file, testKey().publicKey());
  ASSERT_TRUE(onDisk) << onDisk.error;
  EXPECT_EQ(onDisk.contents.level, 7u);
  EXPECT_EQ(onDisk.contents.description, c.description);
  EXPECT_TRUE(onDisk.contents.code.empty()) << "the code stays in the file";
}

// Ties the file made by the build to the parts it was made from. If this fails, the loader tests
// that start from goodBundle() have no sound starting point either.
TEST(movieloader_bundle, the_build_time_test_level_file_opens_with_the_test_key) {
  OpenedBundle b = openBundle(goodBundle(), testKey().publicKey(), {.expectedLevel = 240});
  ASSERT_TRUE(b) << b.error;
  const BundleContents parts = testLevelContents();
  EXPECT_EQ(b.contents.description, parts.description);
  EXPECT_EQ(b.contents.code, parts.code);
}

TEST(movieloader_bundle, every_flipped_bit_is_refused) {
  const auto file = packBundle(small(), testKey());
  for (size_t i = 0; i < file.size(); ++i) {
    // The lowest and the highest bit of each byte are tried in turn. Each trial starts from a
    // fresh copy, so exactly one bit differs from the signed file.
    for (uint8_t mask : {uint8_t{0x01}, uint8_t{0x80}}) {
      auto bad = file;
      bad[i] ^= mask;
      OpenedBundle b = openBundle(bad, testKey().publicKey());
      ASSERT_FALSE(b) << "a flip of bit " << int(mask) << " at byte " << i << " was accepted";
      EXPECT_NE(b.error.find("level file refused"), std::string::npos) << b.error;
      OpenedBundle onDisk = checkAsFile(bad, testKey().publicKey());
      ASSERT_FALSE(onDisk) << "on disk, a flip of bit " << int(mask) << " at byte " << i
                           << " was accepted";
      // Both readers must give the same reason, not merely both refuse: a flip in the magic and
      // one in the signature may differ in status, but memory and disk may not differ from each
      // other.
      EXPECT_EQ(onDisk.status, b.status) << onDisk.error;
    }
  }
}

// One row of the refusal table. make() is called when the row is run, and its bytes are then used
// for both the memory and the disk check.
struct Case {
  const char* name;
  std::function<std::vector<uint8_t>()> make;
  BundleError status;
  std::string says;  // part of the message
  // Set only by the row about the level. The others leave 0, and although their file holds level
  // 7, none of them expects WrongLevel.
  uint32_t expectedLevel = 0;
};

std::vector<uint8_t> good() { return packBundle(small(), testKey()); }
// Keeps the first n bytes of a good file. n must not exceed the file's size, since resize would
// then add zero bytes instead of cutting.
std::vector<uint8_t> cut(size_t n) {
  auto b = good();
  b.resize(n);
  return b;
}

TEST(movieloader_bundle, refusals_say_why) {
  // The signature block is the last 72 bytes, 64 of them the signature. Cutting 64 leaves the
  // block's first 8 bytes, which counts as cut short; cutting all 72 ends the file where its data
  // ends, which counts as not signed.
  const size_t n = good().size();
  const Case cases[] = {
      {"empty", [] { return std::vector<uint8_t>{}; }, BundleError::Truncated, "empty"},
      {"not a level file",
       [] { return std::vector<uint8_t>{'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0, 0, 0}; },
       BundleError::NotABundle, "not a level file"},
      {"only the magic", [] { return cut(8); }, BundleError::Truncated, "cut short"},
      {"cut inside the header", [] { return cut(20); }, BundleError::Truncated, "cut short"},
      {"cut inside the data", [n] { return cut(n / 2); }, BundleError::Truncated, "cut short"},
      {"last byte missing", [n] { return cut(n - 1); }, BundleError::Truncated, "cut short"},
      {"signature missing", [n] { return cut(n - 64); }, BundleError::Truncated, "cut short"},
      {"never signed", [n] { return cut(n - 72); }, BundleError::Unsigned, "not signed"},
      {"a byte appended",
       [] {
         // The extra byte follows a whole, valid signature block, and the result is Unsigned
         // rather than BadSignature: a block that does not end the file is not taken as one.
         auto b = good();
         b.push_back(0);
         return b;
       },
       BundleError::Unsigned, "no signature block"},
      {"signed with another key", [] { return packBundle(small(), SecretKey::generate()); },
       BundleError::BadSignature, "does not match the publisher key"},
      {"description altered",
       [] {
         // A 32-byte header and two 16-byte entries put the data at byte 64, so this is byte 67,
         // the fourth of the description: the "o" of "movie" becomes "O". It is still readable
         // JSON, so the signature alone gives it away.
         auto b = good();
         b[32 + 2 * 16 + 3] ^= 0x20;
         return b;
       },
       BundleError::BadSignature, "altered"},
      {"built for another engine interface",
       [] {
         BundleContents c = small();
         // The header alone names the next interface, while the stamp in the code keeps the
         // current one. The file is signed after the change, so the signature holds and the
         // interface is what refuses it.
         c.interfaceVersion = engineInterfaceVersion() + 1;
         return packBundle(c, testKey());
       },
       BundleError::InterfaceVersion, "built for engine interface"},
      {"its code stamped with another interface than its header says",
       [] {
         BundleContents c = small();
         // The reverse of the case before: the header names the current interface and the stamp
         // the next one. The message has to give both numbers.
         c.code = stampedCode(engineInterfaceVersion() + 1);
         return packBundle(c, testKey());
       },
       BundleError::InterfaceVersion,
       "its code was built for engine interface " + std::to_string(engineInterfaceVersion() + 1) +
           ", though its header says " + std::to_string(engineInterfaceVersion())},
      {"its code stamped with another interface across a 64 KiB block of the file",
       [] {
         BundleContents c = small();
         // The stamp starts 10 bytes before the end of the code's first 64 KiB.
         c.code = stampedCode(engineInterfaceVersion() + 1, (1 << 16) - 10);
         return packBundle(c, testKey());
       },
       BundleError::InterfaceVersion, "its code was built for engine interface"},
      {"its code states no interface",
       [] {
         BundleContents c = small();
         c.code = stampedCode(std::nullopt);
         return packBundle(c, testKey());
       },
       BundleError::InterfaceVersion, "its code states no engine interface"},
      {"another bundle format",
       [] {
         auto b = good();
         // The format number stands at byte 8, right after the 8 bytes of magic. Without signing
         // again, the edit would be reported as a bad signature and the format check would not be
         // reached.
         put32(b, 8, kBundleFormatVersion + 1);
         return resign(b, testKey());
       },
       BundleError::FormatVersion, "bundle format"},
      {"signed, but an entry runs past the end",
       [] {
         auto b = good();
         // Offset 8 within the first entry. 1 MiB is far more than this small file holds, and the
         // new signature makes sure that the entry's range is checked even when the publisher
         // signed it.
         put64(b, 32 + 8, 1u << 20);
         return resign(b, testKey());
       },
       BundleError::Malformed, "runs past the end"},
      {"signed, but with two descriptions and no code",
       [] {
         auto b = good();
         // The second entry starts 16 bytes after the first, with its kind in front. Changing it
         // from code to description leaves the file without code, but the repeat is what gets
         // reported.
         put32(b, 32 + 16, static_cast<uint32_t>(EntryKind::Description));
         return resign(b, testKey());
       },
       BundleError::Malformed, "repeated kind"},
      {"signed, but its length field lies",
       [] {
         auto b = good();
         // The length at byte 24 no longer fits the real size. 40 would end inside the entry
         // table, which runs from byte 32 to 64.
         put64(b, 24, 40);
         return resign(b, testKey());
       },
       BundleError::Malformed, "length field"},
      {"another level than the one asked for", [] { return good(); }, BundleError::WrongLevel,
       "holds level 7, not level 8", 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> bytes = c.make();
    for (const bool onDisk : {false, true}) {
      SCOPED_TRACE(onDisk ? "checked on disk" : "opened in memory");
      OpenedBundle b =
          onDisk ? checkAsFile(bytes, testKey().publicKey(), {.expectedLevel = c.expectedLevel})
                 : openBundle(bytes, testKey().publicKey(), {.expectedLevel = c.expectedLevel});
      EXPECT_EQ(b.status, c.status) << toString(b.status) << ": " << b.error;
      EXPECT_NE(b.error.find(c.says), std::string::npos) << b.error;
      // A refusal must hand out nothing that was read before the fault was found. For the disk
      // check the code is empty even on success, so there the description carries the weight.
      EXPECT_TRUE(b.contents.code.empty());
      EXPECT_TRUE(b.contents.description.empty());
    }
  }
}

// Blanks and a newline around the digits are accepted, as in a key pasted from a file, and so are
// capital letters. A wrong count or a letter outside a to f is not.
TEST(movieloader_bundle, public_keys_are_64_hex_digits) {
  const std::string hex = testKey().publicKey().hex();
  auto k = parsePublicKey("  " + hex + "\n");
  ASSERT_TRUE(k);
  EXPECT_EQ(*k, testKey().publicKey());
  std::string upper = hex;
  // toupper is undefined for negative values other than EOF, hence the step through unsigned char.
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  EXPECT_TRUE(parsePublicKey(upper));
  // Among these are 63 digits, 65 digits, and 64 characters of which two are no hex digits, so
  // neither the count nor the alphabet alone is enough.
  for (std::string bad : {std::string(), hex.substr(1), hex + "0", "zz" + hex.substr(2)}) {
    std::string error;
    EXPECT_FALSE(parsePublicKey(bad, &error)) << bad;
    EXPECT_NE(error.find("64 hex digits"), std::string::npos);
  }
}

TEST(movieloader_bundle, key_files) {
  TempDir dir;
  const auto path = dir.path() / "signing.key";
  SecretKey key = SecretKey::generate();
  std::string error;
  ASSERT_TRUE(writeSecretKeyFile(path, key, &error)) << error;
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  // The mask drops the file type bits of st_mode. What is left must let the owner read and write
  // and give others nothing.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  auto back = readSecretKeyFile(path, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->bytes(), key.bytes());

  // Never replaces a key.
  EXPECT_FALSE(writeSecretKeyFile(path, SecretKey::generate(), &error));
  EXPECT_EQ(readSecretKeyFile(path)->bytes(), key.bytes());

  const std::string hex = toHex(key.bytes());
  // Writes over the key file directly, because writeSecretKeyFile refuses a path that exists.
  auto rewrite = [&](const std::string& t) {
    writeBytes(path, std::vector<uint8_t>(t.begin(), t.end()));
  };
  std::string damaged = hex;
  damaged[127] = damaged[127] == '0' ? '1' : '0';  // the public half no longer matches the seed
  rewrite(damaged + "\n");
  EXPECT_FALSE(readSecretKeyFile(path, &error));
  EXPECT_NE(error.find("damaged"), std::string::npos) << error;
  rewrite("# only a comment\n");
  EXPECT_FALSE(readSecretKeyFile(path, &error));
  EXPECT_NE(error.find("no key"), std::string::npos) << error;
  // Two keys are refused even when they are equal, so the reader never has to choose one.
  rewrite(hex + "\n" + hex + "\n");
  EXPECT_FALSE(readSecretKeyFile(path, &error));
  // 64 digits are the seed without its public half. A key file needs all 128, or there is nothing
  // to check the seed against.
  rewrite(hex.substr(0, 64) + "\n");
  EXPECT_FALSE(readSecretKeyFile(path, &error));
  EXPECT_FALSE(readSecretKeyFile(dir.path() / "missing", &error));
}

}  // namespace
}  // namespace lf::movie
