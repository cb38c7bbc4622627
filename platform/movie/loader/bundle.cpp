/*
 * Builds signed level files from a description and a code module, and takes them apart again after
 * checking them. packBundle lays header, entry table and data into one buffer and signs it up to
 * and including the marker. Both ways of opening go through openFrom, which sees a file only
 * through a Source, so memory and disk share one order of checks: size, magic, signature, then
 * versions, level, table and entries, and last the code's stamp. A failed check returns a fresh
 * result from refuse(), so nothing read up to then leaves with it.
 */
#include "platform/movie/loader/bundle.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "platform/storage/durable.h"

namespace lf::movie {

namespace {

constexpr char kMagic[8] = {'L', 'F', 'B', 'U', 'N', 'D', 'L', 'E'};
constexpr char kSignMarker[8] = {'L', 'F', 'S', 'I', 'G', 'N', '0', '1'};
constexpr size_t kHeaderBytes = 32;
constexpr size_t kEntryBytes = 16;
constexpr size_t kSignatureBytes = crypto_sign_BYTES;  // 64
// 8 + 64 = 72 bytes, the fixed tail that openFrom looks for at the very end of a file.
constexpr size_t kSignBlockBytes = sizeof kSignMarker + kSignatureBytes;
constexpr uint32_t kMaxEntries = 16;

// PublicKey and SecretKey hold plain arrays of 32 and 64 bytes that libsodium writes into
// directly, so other sizes must stop the build.
static_assert(crypto_sign_PUBLICKEYBYTES == 32 && crypto_sign_SECRETKEYBYTES == 64);

void ensureSodium() {
  // sodium_init returns 1 when the library is already initialised, so only a negative result is a
  // failure. The static runs it once and keeps the outcome for later calls.
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("libsodium failed to initialise");
}

// Shifting fixes the byte order whatever the host's is: 0x01020304 goes out as 04 03 02 01.
void put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void put64(std::vector<uint8_t>& out, uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// Does no bounds check: the caller must know that four bytes exist at `at`. openFrom reads from a
// full 32-byte header array or a table sized from the entry count.
uint32_t get32(std::span<const uint8_t> b, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | b[at + static_cast<size_t>(i)];
  return v;
}
uint64_t get64(std::span<const uint8_t> b, size_t at) {
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | b[at + static_cast<size_t>(i)];
  return v;
}

// The length must match exactly, so an odd or short string fails before anything is written. A bad
// digit further on leaves `out` partly filled, and callers must drop it when this returns false.
bool hexToBytes(std::string_view hex, std::span<uint8_t> out) {
  if (hex.size() != out.size() * 2) return false;
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (size_t i = 0; i < out.size(); ++i) {
    int hi = nibble(hex[2 * i]), lo = nibble(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    out[i] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return true;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

void setError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

OpenedBundle refuse(BundleError status, std::string why) {
  OpenedBundle r;
  r.status = status;
  r.error = "level file refused: " + why;
  return r;
}

// The stamp's number at `p` (just after the prefix), when digits follow there.
std::optional<uint32_t> stampNumber(const uint8_t* p, const uint8_t* end) {
  uint64_t v = 0;
  int digits = 0;
  // Stopping at 11 digits keeps v far below the 64-bit limit while still telling a number that is
  // too long from one of ten digits. 4294967295 passes, 4294967296 fails the UINT32_MAX test, and
  // 11 digits fail on their count.
  for (; p < end && *p >= '0' && *p <= '9' && digits < 11; ++p, ++digits) v = v * 10 + (*p - '0');
  if (digits == 0 || digits > 10 || v > UINT32_MAX) return std::nullopt;
  return static_cast<uint32_t>(v);
}

}  // namespace

uint32_t engineInterfaceVersion() { return LF_ENGINE_INTERFACE_VERSION; }

// Returns the first stamp that has a valid number after it. The bare prefix can also occur in a
// module as an ordinary string constant, with no digits following, and such a hit is passed over.
std::optional<uint32_t> codeInterfaceVersion(std::span<const uint8_t> code) {
  const std::string_view prefix = kInterfaceStampPrefix;
  const auto* begin = code.data();
  const auto* end = code.data() + code.size();
  for (const uint8_t* at = begin;;) {
    at = std::search(at, end, prefix.begin(), prefix.end(),
                     [](uint8_t a, char b) { return a == static_cast<uint8_t>(b); });
    if (at == end) return std::nullopt;
    if (auto n = stampNumber(at + prefix.size(), end)) return n;
    // Moves one byte past the rejected hit; otherwise the search would find the same place for
    // ever.
    ++at;
  }
}

// ---- keys ----

std::string toHex(std::span<const uint8_t> bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string s;
  s.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    s.push_back(digits[b >> 4]);
    s.push_back(digits[b & 15]);
  }
  return s;
}

std::string PublicKey::hex() const { return toHex(bytes); }

// Declaring the copy operations and the destructor leaves the class without move operations, so
// moving a key copies it, and each object wipes its own bytes when it ends.
SecretKey::SecretKey(const SecretKey& other) : bytes_(other.bytes_) {}
SecretKey& SecretKey::operator=(const SecretKey& other) {
  bytes_ = other.bytes_;
  return *this;
}
// A plain memset on memory about to die may be optimised away; sodium_memzero is not.
SecretKey::~SecretKey() { sodium_memzero(bytes_.data(), bytes_.size()); }

SecretKey SecretKey::generate() {
  ensureSodium();
  SecretKey k;
  PublicKey pk;
  // pk is only needed as an output argument: the secret key's second half already holds the public
  // key.
  crypto_sign_keypair(pk.bytes.data(), k.bytes_.data());
  return k;
}

PublicKey SecretKey::publicKey() const {
  PublicKey pk;
  // Copies the stored second half and derives nothing from the seed, so the answer is only as good
  // as that half. This is why readSecretKeyFile compares the two.
  crypto_sign_ed25519_sk_to_pk(pk.bytes.data(), bytes_.data());
  return pk;
}

std::optional<PublicKey> parsePublicKey(std::string_view hex, std::string* error) {
  hex = trim(hex);
  PublicKey pk;
  if (!hexToBytes(hex, pk.bytes)) {
    setError(error, "a publisher key is 64 hex digits (got " + std::to_string(hex.size()) +
                        " characters)");
    return std::nullopt;
  }
  return pk;
}

std::optional<SecretKey> readSecretKeyFile(const std::filesystem::path& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    setError(error, path.string() + ": cannot be read");
    return std::nullopt;
  }
  std::string line;
  std::optional<SecretKey> key;
  while (std::getline(in, line)) {
    std::string_view l = trim(line);
    if (l.empty() || l.front() == '#') continue;
    SecretKey k;
    // A second data line is refused even when it is valid hex, because `key` is already set.
    // Comments and blank lines were skipped above and may stand anywhere.
    if (key || !hexToBytes(l, k.bytes())) {
      sodium_memzero(line.data(), line.size());
      setError(error, path.string() + ": not a key file (expected one line of 128 hex digits)");
      return std::nullopt;
    }
    key = k;
    sodium_memzero(line.data(), line.size());
  }
  if (!key) {
    setError(error, path.string() + ": holds no key");
    return std::nullopt;
  }
  // The second half of libsodium's secret key is the public key: it must match the seed.
  ensureSodium();
  // Rebuilds the key pair from the seed alone and compares its public key with the one stored in
  // the file. A mistyped digit in either half makes the two differ.
  std::array<uint8_t, 32> seed{};
  crypto_sign_ed25519_sk_to_seed(seed.data(), key->bytes().data());
  PublicKey derived;
  SecretKey check;
  crypto_sign_seed_keypair(derived.bytes.data(), check.bytes().data(), seed.data());
  sodium_memzero(seed.data(), seed.size());
  if (!(derived == key->publicKey())) {
    setError(error, path.string() + ": damaged key (its halves do not match)");
    return std::nullopt;
  }
  return key;
}

bool writeSecretKeyFile(const std::filesystem::path& path, const SecretKey& key,
                        std::string* error) {
  std::string text = "# Ed25519 secret key for signing level files. Keep it private.\n" +
                     toHex(key.bytes()) + "\n";
  const std::string why = durable::writeFile(
      path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
      {.exclusive = true, .noFollow = true, .mode = 0600, .exactMode = true});
  // Wiped before the result is looked at, so a failed write clears this buffer too.
  sodium_memzero(text.data(), text.size());
  if (!why.empty()) {
    setError(error, path.string() + ": cannot be written: " + why);
    return false;
  }
  return true;
}

// ---- packing ----

std::vector<uint8_t> packBundle(const BundleContents& c, const SecretKey& key) {
  ensureSodium();
  // The body runs from offset 0 to the end of the code. With a description of 100 bytes and 1000
  // bytes of code it is 32 + 32 + 100 + 1000 = 1164, and the finished file has 1164 + 72 = 1236
  // bytes.
  const uint64_t body = kHeaderBytes + 2 * kEntryBytes + c.description.size() + c.code.size();
  std::vector<uint8_t> out(std::begin(kMagic), std::end(kMagic));
  out.reserve(body + kSignBlockBytes);
  put32(out, kBundleFormatVersion);
  put32(out, c.interfaceVersion);
  put32(out, c.level);
  put32(out, 2);
  put64(out, body);
  // Table entries carry no offsets: a reader finds the data by adding up lengths, so the entries
  // and the data appended below must keep the same order.
  put32(out, static_cast<uint32_t>(EntryKind::Description));
  put32(out, 0);
  put64(out, c.description.size());
  put32(out, static_cast<uint32_t>(EntryKind::Code));
  put32(out, 0);
  put64(out, c.code.size());
  out.insert(out.end(), c.description.begin(), c.description.end());
  out.insert(out.end(), c.code.begin(), c.code.end());
  // The marker goes in before signing, so the signature covers it as well. Bytes added between
  // here and the signature become part of the signed message.
  out.insert(out.end(), std::begin(kSignMarker), std::end(kSignMarker));
  std::array<uint8_t, kSignatureBytes> sig{};
  crypto_sign_detached(sig.data(), nullptr, out.data(), out.size(), key.bytes().data());
  out.insert(out.end(), sig.begin(), sig.end());
  return out;
}

// ---- opening ----

const char* toString(BundleError e) {
  // There is no default label, so a compiler that checks switches over enums can point out a new
  // BundleError without a text. The return after the switch serves values outside the enum.
  switch (e) {
    case BundleError::None:
      return "ok";
    case BundleError::TooLarge:
      return "too large";
    case BundleError::Truncated:
      return "truncated";
    case BundleError::NotABundle:
      return "not a level file";
    case BundleError::Unsigned:
      return "unsigned";
    case BundleError::BadSignature:
      return "bad signature";
    case BundleError::FormatVersion:
      return "format version";
    case BundleError::InterfaceVersion:
      return "interface version";
    case BundleError::WrongLevel:
      return "wrong level";
    case BundleError::Malformed:
      return "malformed";
  }
  return "?";
}

namespace {

// What a level file is read through: its length, ranges of its bytes and the check of its
// signature, from memory or from a file on disk.
class Source {
 public:
  virtual ~Source() = default;
  virtual uint64_t size() const = 0;
  // n bytes from `at` into out; false when they cannot be read.
  virtual bool read(uint64_t at, size_t n, uint8_t* out) const = 0;
  // Whether `sig` is the key's Ed25519 signature of the first `signedBytes` bytes.
  virtual bool verify(uint64_t signedBytes, const uint8_t* sig, const PublicKey& key) const = 0;
};

class MemorySource : public Source {
 public:
  // Keeps a view and no copy, so the bytes must outlive this object.
  explicit MemorySource(std::span<const uint8_t> b) : b_(b) {}
  uint64_t size() const override { return b_.size(); }
  bool read(uint64_t at, size_t n, uint8_t* out) const override {
    // Testing `at` first keeps the subtraction from wrapping, and comparing n with what remains
    // avoids a sum at + n that could overflow.
    if (at > b_.size() || n > b_.size() - at) return false;
    if (n > 0) std::memcpy(out, b_.data() + at, n);  // an empty read may have no buffer at all
    return true;
  }
  bool verify(uint64_t signedBytes, const uint8_t* sig, const PublicKey& key) const override {
    return crypto_sign_verify_detached(sig, b_.data(), signedBytes, key.bytes.data()) == 0;
  }

 private:
  std::span<const uint8_t> b_;
};

// A file read in blocks: memory does not grow with its length.
class FileSource : public Source {
 public:
  // Borrows the descriptor; checkBundleFile opens and closes it. The size is the one taken before
  // reading starts.
  FileSource(int fd, uint64_t size) : fd_(fd), size_(size) {}
  uint64_t size() const override { return size_; }
  bool read(uint64_t at, size_t n, uint8_t* out) const override {
    while (n > 0) {
      // pread may deliver less than asked, so the loop goes on until n reaches 0. It takes its own
      // offset and does not depend on the descriptor's position.
      const ssize_t got = ::pread(fd_, out, n, static_cast<off_t>(at));
      if (got < 0 && errno == EINTR) continue;
      // Zero bytes means the file ended before the requested range did, which counts as a failed
      // read just like an error.
      if (got <= 0) return false;
      out += got;
      at += static_cast<uint64_t>(got);
      n -= static_cast<size_t>(got);
    }
    return true;
  }
  // Ed25519 as crypto_sign_verify_detached checks it (R = [S]B - [k]A, k = SHA-512(R, A, M)
  // reduced, S canonical, A and R points of the prime-order group), with the message hashed as
  // it is read.
  bool verify(uint64_t signedBytes, const uint8_t* sig, const PublicKey& key) const override {
    const uint8_t* r = sig;
    const uint8_t* s = sig + 32;
    // The reduction takes 64 bytes, so S is placed in the low half with zeros above it. It comes
    // back unchanged only when it was already below the group order; a larger S would let a second
    // signature fit the same message.
    uint8_t wide[64] = {};
    std::memcpy(wide, s, 32);
    uint8_t reduced[32];
    crypto_core_ed25519_scalar_reduce(reduced, wide);
    if (sodium_memcmp(reduced, s, 32) != 0) return false;  // S not below the group order
    if (crypto_core_ed25519_is_valid_point(key.bytes.data()) != 1 ||
        crypto_core_ed25519_is_valid_point(r) != 1)
      return false;
    crypto_hash_sha512_state hash;
    crypto_hash_sha512_init(&hash);
    crypto_hash_sha512_update(&hash, r, 32);
    crypto_hash_sha512_update(&hash, key.bytes.data(), 32);
    std::vector<uint8_t> block(1 << 16);
    for (uint64_t at = 0; at < signedBytes;) {
      // The last block is cut to what is left: 150000 signed bytes are read as 65536, 65536 and
      // 18928.
      const size_t n = static_cast<size_t>(std::min<uint64_t>(block.size(), signedBytes - at));
      if (!read(at, n, block.data())) return false;
      crypto_hash_sha512_update(&hash, block.data(), n);
      at += n;
    }
    uint8_t digest[64];
    crypto_hash_sha512_final(&hash, digest);
    uint8_t k[32];
    crypto_core_ed25519_scalar_reduce(k, digest);
    uint8_t sB[32], kA[32], check[32];
    // The noclamp forms are needed because S and k are already scalars modulo the group order;
    // clamping would change their bits and the equation would no longer hold.
    if (crypto_scalarmult_ed25519_base_noclamp(sB, s) != 0 ||
        crypto_scalarmult_ed25519_noclamp(kA, k, key.bytes.data()) != 0 ||
        crypto_core_ed25519_sub(check, sB, kA) != 0)
      return false;
    return sodium_memcmp(check, r, 32) == 0;
  }

 private:
  int fd_;
  uint64_t size_;
};

OpenedBundle openFrom(const Source& src, const PublicKey& publisher, const OpenOptions& options,
                      bool withCode) {
  ensureSodium();
  const uint64_t n = src.size();
  const auto unreadable = [] {
    return refuse(BundleError::Truncated, "the file cannot be read back");
  };
  // Decided from the length alone, before any read or allocation. Later sizes taken from the file
  // are bounded by this limit too, since they must fit inside the file.
  if (n > kMaxBundleBytes)
    return refuse(BundleError::TooLarge, std::to_string(n) +
                                             " bytes is more than a level file "
                                             "may hold");
  if (n == 0) return refuse(BundleError::Truncated, "the file is empty");
  std::array<uint8_t, kHeaderBytes> h{};
  // A file shorter than the header is compared over the bytes it has. Five bytes \"LFBUN\" match
  // so far and are reported below as cut short, while five other bytes are not a level file.
  const size_t headBytes = static_cast<size_t>(std::min<uint64_t>(n, kHeaderBytes));
  if (!src.read(0, headBytes, h.data())) return unreadable();
  if (std::memcmp(h.data(), kMagic, std::min<size_t>(headBytes, sizeof kMagic)) != 0)
    return refuse(BundleError::NotABundle, "not a level file");
  // The least is 32 + 72 = 104 bytes. From here on n - kSignBlockBytes cannot wrap, and the header
  // and the tail do not overlap.
  if (n < kHeaderBytes + kSignBlockBytes)
    return refuse(BundleError::Truncated, "cut short (" + std::to_string(n) + " bytes)");

  // Until the signature holds, the header's length only chooses the message.
  const uint64_t declared = get64(h, 24);
  std::array<uint8_t, kSignBlockBytes> tail{};
  if (!src.read(n - kSignBlockBytes, kSignBlockBytes, tail.data())) return unreadable();
  const bool markerAtEnd = std::memcmp(tail.data(), kSignMarker, sizeof kSignMarker) == 0;
  if (!markerAtEnd) {
    // With a declared body of 1164 bytes, a file of exactly 1164 has its whole body and no
    // signature block, so it is unsigned. One of 1200 bytes is short of 1236 and is reported as
    // cut short.
    if (declared == n) return refuse(BundleError::Unsigned, "the file is not signed");
    // The limit on `declared` is tested first because the field is still unverified: a huge value
    // would overflow when 72 is added.
    if (declared < kMaxBundleBytes && n < declared + kSignBlockBytes)
      return refuse(BundleError::Truncated, "cut short (" + std::to_string(n) + " of " +
                                                std::to_string(declared + kSignBlockBytes) +
                                                " bytes)");
    return refuse(BundleError::Unsigned, "no signature block at the end of the file");
  }
  // The message is all but the last 64 bytes, marker included, which matches what packBundle
  // signed.
  if (!src.verify(n - kSignatureBytes, tail.data() + sizeof kSignMarker, publisher))
    return refuse(BundleError::BadSignature,
                  "the signature does not match the publisher key (the file was altered or "
                  "signed with another key)");

  // Signed by the publisher from here on; the checks below catch files the packer got wrong.
  OpenedBundle r;
  r.formatVersion = get32(h, 8);
  if (r.formatVersion != kBundleFormatVersion)
    return refuse(BundleError::FormatVersion, "bundle format " + std::to_string(r.formatVersion) +
                                                  " (this app reads " +
                                                  std::to_string(kBundleFormatVersion) + ")");
  r.contents.interfaceVersion = get32(h, 12);
  if (r.contents.interfaceVersion != options.interfaceVersion)
    return refuse(BundleError::InterfaceVersion, "its code was built for engine interface " +
                                                     std::to_string(r.contents.interfaceVersion) +
                                                     ", this app offers " +
                                                     std::to_string(options.interfaceVersion));
  r.contents.level = get32(h, 16);
  if (options.expectedLevel != 0 && r.contents.level != options.expectedLevel)
    return refuse(BundleError::WrongLevel, "it holds level " + std::to_string(r.contents.level) +
                                               ", not level " +
                                               std::to_string(options.expectedLevel));
  const uint32_t count = get32(h, 20);
  // From here `declared` is known to be the offset where the signature block starts, and the
  // bounds below rest on that.
  if (declared != n - kSignBlockBytes)
    return refuse(BundleError::Malformed, "its length field does not match its size");
  // The cap on count keeps the table at 256 bytes or less, and the product is taken in 64 bits so
  // it cannot wrap.
  if (count > kMaxEntries || kHeaderBytes + uint64_t{count} * kEntryBytes > declared)
    return refuse(BundleError::Malformed, "its entry table does not fit");
  std::vector<uint8_t> table(size_t{count} * kEntryBytes);
  if (!src.read(kHeaderBytes, table.size(), table.data())) return unreadable();
  // Offset of the current entry's data, 64 for two entries. It never exceeds `declared`, so the
  // subtraction in the loop cannot wrap, whereas at + len could overflow for a huge length.
  uint64_t at = kHeaderBytes + uint64_t{count} * kEntryBytes;
  bool haveDescription = false, haveCode = false;
  std::optional<uint32_t> stamped;  // the code's own interface number
  for (uint32_t i = 0; i < count; ++i) {
    const size_t e = size_t{i} * kEntryBytes;
    const uint32_t kind = get32(table, e);
    const uint64_t len = get64(table, e + 8);
    if (len > declared - at)
      return refuse(BundleError::Malformed, "entry " + std::to_string(i) + " runs past the end");
    if (kind == static_cast<uint32_t>(EntryKind::Description) && !haveDescription) {
      r.contents.description.resize(static_cast<size_t>(len));
      if (!src.read(at, r.contents.description.size(),
                    reinterpret_cast<uint8_t*>(r.contents.description.data())))
        return unreadable();
      haveDescription = true;
    } else if (kind == static_cast<uint32_t>(EntryKind::Code) && !haveCode) {
      if (withCode) {
        r.contents.code.resize(static_cast<size_t>(len));
        if (!src.read(at, r.contents.code.size(), r.contents.code.data())) return unreadable();
        stamped = codeInterfaceVersion(r.contents.code);
      } else {
        // Read in blocks that overlap by a stamp's length, so that one across a block's end is
        // found whole.
        constexpr size_t kBlock = 1 << 16, kOverlap = 40;
        std::vector<uint8_t> block;
        for (uint64_t from = 0; from < len && !stamped;) {
          const size_t got = static_cast<size_t>(std::min<uint64_t>(kBlock, len - from));
          block.resize(got);
          if (!src.read(at + from, got, block.data())) return unreadable();
          stamped = codeInterfaceVersion(block);
          if (from + got >= len) break;
          from += got - kOverlap;
        }
      }
      haveCode = true;
    } else {
      return refuse(BundleError::Malformed, "entry " + std::to_string(i) +
                                                " has an unknown or repeated kind " +
                                                std::to_string(kind));
    }
    at += len;
  }
  // The lengths must use up the body exactly, so signed bytes that belong to no entry are refused.
  if (at != declared) return refuse(BundleError::Malformed, "bytes after its last entry");
  // A table with no entries also ends here, reported as lacking a description.
  if (!haveDescription || !haveCode)
    return refuse(BundleError::Malformed,
                  haveDescription ? "it holds no code" : "it holds no movie description");
  // The header's number is the packer's word for the code's; the code's own stamp decides.
  if (!stamped)
    return refuse(BundleError::InterfaceVersion,
                  "its code states no engine interface (not built as a level's code module)");
  if (*stamped != r.contents.interfaceVersion)
    return refuse(BundleError::InterfaceVersion,
                  "its code was built for engine interface " + std::to_string(*stamped) +
                      ", though its header says " +
                      std::to_string(r.contents.interfaceVersion));
  return r;
}

}  // namespace

OpenedBundle openBundle(std::span<const uint8_t> bytes, const PublicKey& publisher,
                        const OpenOptions& options) {
  // The source is a temporary that lives until openFrom returns. Description and code are copied
  // into the result, which does not refer to `bytes` afterwards.
  return openFrom(MemorySource(bytes), publisher, options, /*withCode=*/true);
}

OpenedBundle checkBundleFile(const std::filesystem::path& file, const PublicKey& publisher,
                             const OpenOptions& options) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  // Only a regular file's st_size is its length in bytes, so folders and devices are turned away
  // before the size is used.
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (fd >= 0) ::close(fd);
    return refuse(BundleError::Truncated, "the file cannot be read back: " + file.string());
  }
  OpenedBundle r =
      openFrom(FileSource(fd, static_cast<uint64_t>(st.st_size)), publisher, options, false);
  ::close(fd);
  return r;
}

}  // namespace lf::movie
