// Downloadable level files ("bundles"): a level's movie description and its code module, with
// a header, signed by the publisher with Ed25519.
//
// Layout (integers little-endian):
//
//   offset  size  field
//        0     8  magic "LFBUNDLE"
//        8     4  bundle format version (kBundleFormatVersion)
//       12     4  engine interface version the code was built against (abi.h)
//       16     4  level number
//       20     4  entry count
//       24     8  body length: bytes from offset 0 to the end of the last entry's data
//       32  16*n  entry table: kind (4), reserved 0 (4), data length (8)
//        …        entry data, in table order, back to back
//   body+0     8  signature marker "LFSIGN01"
//   body+8    64  Ed25519 signature of every byte before it (header … marker)
//
// A file is trusted only as a whole: openBundle() checks the signature against the publisher's
// public key before it acts on any field (the unsigned length only picks the message for a
// file that is cut short or unsigned), and refuses anything else (unsigned,
// altered, signed with another key, cut short, trailing bytes, another format or interface
// version, code whose stamp states another interface than the header, entries that do not add
// up). Only then are the description and the code handed out.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/movie/loader/abi.h"

namespace lf::movie {

inline constexpr uint32_t kBundleFormatVersion = 1;
inline constexpr uint64_t kMaxBundleBytes = 256ull << 20;  // larger files are refused unread

enum class EntryKind : uint32_t {
  Description = 1,  // the movie description (JSON text)
  Code = 2,         // the code module (an ELF shared object exporting lf_movie_register)
};

// ---- keys ----

struct PublicKey {
  std::array<uint8_t, 32> bytes{};
  std::string hex() const;
  bool operator==(const PublicKey&) const = default;
};

// An Ed25519 secret key (libsodium's 64-byte form: seed and public key). Wiped when destroyed.
class SecretKey {
 public:
  SecretKey() = default;
  SecretKey(const SecretKey& other);
  SecretKey& operator=(const SecretKey& other);
  ~SecretKey();

  static SecretKey generate();
  PublicKey publicKey() const;
  const std::array<uint8_t, 64>& bytes() const { return bytes_; }
  std::array<uint8_t, 64>& bytes() { return bytes_; }

 private:
  std::array<uint8_t, 64> bytes_{};
};

// 64 hex digits (surrounding white space allowed). nullopt and *error set otherwise.
std::optional<PublicKey> parsePublicKey(std::string_view hex, std::string* error = nullptr);

// Key files: text, lines starting with '#' are comments, and one line of 128 hex digits (the
// 64-byte secret key). readSecretKeyFile also checks that the key's two halves agree.
std::optional<SecretKey> readSecretKeyFile(const std::filesystem::path& path,
                                           std::string* error = nullptr);
// Creates the file with mode 0600; refuses to replace an existing file.
bool writeSecretKeyFile(const std::filesystem::path& path, const SecretKey& key,
                        std::string* error = nullptr);

std::string toHex(std::span<const uint8_t> bytes);

// ---- packing and opening ----

struct BundleContents {
  uint32_t level = 0;
  uint32_t interfaceVersion = engineInterfaceVersion();
  std::string description;    // JSON text
  std::vector<uint8_t> code;  // the module's bytes
};

// The signed file.
std::vector<uint8_t> packBundle(const BundleContents& contents, const SecretKey& key);

enum class BundleError {
  None,
  TooLarge,          // over kMaxBundleBytes
  Truncated,         // shorter than its header says, or shorter than any bundle
  NotABundle,        // wrong magic
  Unsigned,          // no signature block
  BadSignature,      // altered, or signed with another key
  FormatVersion,     // another bundle format
  InterfaceVersion,  // code built against another engine interface
  WrongLevel,        // not the level that was asked for
  Malformed,         // signed, but its fields do not add up
};
const char* toString(BundleError e);

struct OpenedBundle {
  BundleError status = BundleError::None;
  std::string error;  // a sentence for the player's log and the tool's output
  // Set when status is None.
  BundleContents contents;
  uint32_t formatVersion = 0;

  explicit operator bool() const { return status == BundleError::None; }
};

struct OpenOptions {
  uint32_t interfaceVersion = engineInterfaceVersion();  // the version this app offers
  uint32_t expectedLevel = 0;                           // 0: any level
};

// Verifies and unpacks. Nothing of an unverified file is trusted or returned.
OpenedBundle openBundle(std::span<const uint8_t> bytes, const PublicKey& publisher,
                        const OpenOptions& options = {});
// The same checks over a file on disk, read in blocks (the signature's hash as it reads), so
// that memory does not grow with the file: the contents hold the description only (the code
// stays in the file).
OpenedBundle checkBundleFile(const std::filesystem::path& file, const PublicKey& publisher,
                             const OpenOptions& options = {});

// The engine interface number a code module was built against, read from the stamp
// LF_MOVIE_MODULE writes into it (abi.h); nullopt when it carries none. `bundle pack` writes it
// into the header, and openBundle and checkBundleFile refuse code whose stamp differs from it.
std::optional<uint32_t> codeInterfaceVersion(std::span<const uint8_t> code);

}  // namespace lf::movie
