/*
 * Keeps synthesized samples in a folder, one file a key, so that a piece need not be synthesized
 * again. A read checks everything the file says about itself and treats any mismatch as a miss,
 * removing the file. A write goes to a temporary file that is renamed into place, then trims the
 * folder to its limit. The two are tied together by the file time: a successful read renews it,
 * and trimming deletes the oldest first. An empty folder path turns both reading and writing off.
 */
#include "platform/sound/music_cache.h"

#include <fcntl.h>
#include <libdeflate.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/trace/trace.h"

namespace lf {

namespace fs = std::filesystem;

namespace {

// A file: the magic, the key's length and the key, the samples' length and their CRC-32, then
// the samples. Numbers in the machine's own byte order (a file from another machine is a miss).
constexpr char kMagic[8] = {'L', 'F', 'M', 'U', 'S', 'I', 'C', '\1'};
// Bounds the memory a read sets aside for a key length found in a file. Writing keeps to the same
// limit, so a kept file is not refused for its key's length.
constexpr uint32_t kMaxKeyBytes = 1 << 20;
constexpr std::string_view kSuffix = ".piece";

uint32_t crc32(const void* data, size_t size) {
  return static_cast<uint32_t>(libdeflate_crc32(0, data, size));
}

// Reads exactly `size` bytes unless the file ends first; how many were read.
size_t readFully(int fd, void* to, size_t size) {
  size_t got = 0;
  while (got < size) {
    const ssize_t n = ::read(fd, static_cast<char*>(to) + got, size - got);
    // A signal may interrupt the call before any byte arrives; that is neither an end nor an
    // error, so it is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  return got;
}

// On false, part of the data may already be in the file, and the caller has to discard it.
bool writeFully(int fd, const void* from, size_t size) {
  size_t put = 0;
  while (put < size) {
    const ssize_t n = ::write(fd, static_cast<const char*>(from) + put, size - put);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    put += static_cast<size_t>(n);
  }
  return true;
}

// Closes on every way out. MusicCache::write swaps in -1 when it closes the descriptor itself, so
// that it is not closed twice.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

MusicCache::MusicCache(fs::path dir, uint64_t limitBytes)
    : dir_(std::move(dir)), limitBytes_(limitBytes) {}

fs::path MusicCache::defaultDir() {
  // A variable that is set but empty counts as unset. With neither of them the path is empty, and
  // the cache is off.
  if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x)
    return fs::path(x) / "lanternfold" / "music";
  if (const char* h = std::getenv("HOME"); h && *h)
    return fs::path(h) / ".cache" / "lanternfold" / "music";
  return {};
}

fs::path MusicCache::fileFor(const std::string& key) const {
  // Two checksums of the key name the file; the key itself is in the file and decides.
  char name[40];
  // Always 16 hex digits. Two keys that share a name take turns: the later write replaces the
  // file, and a read for the other key is then a miss.
  std::snprintf(name, sizeof name, "%08x%08x",
                static_cast<unsigned>(crc32(key.data(), key.size())),
                static_cast<unsigned>(libdeflate_adler32(1, key.data(), key.size())));
  return dir_ / (std::string(name) + std::string(kSuffix));
}

std::optional<std::vector<uint8_t>> MusicCache::read(const std::string& key) const {
  if (dir_.empty()) return std::nullopt;
  const fs::path file = fileFor(key);
  // Not blocking: something other than a file in a piece's place (a pipe) is a miss, not a wait.
  Fd f{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  if (f.fd < 0) return std::nullopt;  // not kept yet: the ordinary miss
  struct stat st {};
  // Asks the open descriptor, not the path, so the answer is about the very file being read even
  // if another was renamed over it meanwhile.
  if (::fstat(f.fd, &st) != 0) return std::nullopt;
  // Left where it is, unlike the unusable regular files below, which are removed.
  if (!S_ISREG(st.st_mode)) {
    traceInfo("sound", "music cache " + file.string() + ": not a file; synthesized anew");
    return std::nullopt;
  }
  const auto fileSize = static_cast<uint64_t>(st.st_size);

  std::string why;
  std::vector<uint8_t> samples;
  // Called on the spot, so that each `return` leads to the one clean-up below; an empty `why`
  // afterwards means that everything matched.
  [&] {
    char magic[sizeof kMagic];
    uint32_t keyBytes = 0;
    if (readFully(f.fd, magic, sizeof magic) != sizeof magic ||
        std::memcmp(magic, kMagic, sizeof magic) != 0 ||
        readFully(f.fd, &keyBytes, sizeof keyBytes) != sizeof keyBytes ||
        keyBytes > kMaxKeyBytes) {
      why = "not a piece of this game's music";
      return;
    }
    std::string stored(keyBytes, '\0');
    if (readFully(f.fd, stored.data(), keyBytes) != keyBytes) {
      why = "cut inside its key";
      return;
    }
    if (stored != key) {
      why = "made for another piece, soundfont or device";
      return;
    }
    uint64_t sampleBytes = 0;
    uint32_t crc = 0;
    if (readFully(f.fd, &sampleBytes, sizeof sampleBytes) != sizeof sampleBytes ||
        readFully(f.fd, &crc, sizeof crc) != sizeof crc) {
      why = "cut before its samples";
      return;
    }
    const uint64_t header = sizeof kMagic + sizeof keyBytes + keyBytes + sizeof sampleBytes +
                            sizeof crc;
    // The sizes must agree exactly before the samples are read. A 10-byte key makes a header of 8
    // + 4 + 10 + 8 + 4 = 34 bytes, so with 100 bytes of samples the file must have 134.
    if (fileSize != header + sampleBytes) {
      why = "cut or grown: " + std::to_string(fileSize) + " bytes where " +
            std::to_string(header + sampleBytes) + " were written";
      return;
    }
    samples.resize(static_cast<size_t>(sampleBytes));
    // The size was taken earlier and the file may have been cut since, so the count is checked
    // again.
    if (readFully(f.fd, samples.data(), samples.size()) != samples.size()) {
      why = "cut while read";
      return;
    }
    // Finds damage that leaves the length unchanged.
    if (crc32(samples.data(), samples.size()) != crc) why = "damaged: its samples' checksum differs";
  }();
  // Removing the file makes the next read an ordinary miss; a failed removal is ignored.
  if (!why.empty()) {
    traceInfo("sound", "music cache " + file.string() + ": " + why + "; synthesized anew");
    std::error_code ec;
    fs::remove(file, ec);
    return std::nullopt;
  }
  ::futimens(f.fd, nullptr);  // used now: the last to go when the folder is trimmed
  // May be empty when a piece of no samples was kept, which differs from nullopt, the miss.
  return samples;
}

bool MusicCache::write(const std::string& key, const uint8_t* samples, size_t size) const {
  if (dir_.empty()) return false;
  std::error_code ec;
  // A failure here is not looked at, since opening the temporary file then fails and is handled
  // below.
  fs::create_directories(dir_, ec);
  const fs::path file = fileFor(key);
  // The process id keeps two processes that write the same piece out of each other's file. Being
  // in the same folder, the file can be renamed into place in one step, so readers see the old
  // piece or the whole new one.
  const fs::path temp = file.string() + "." + std::to_string(::getpid()) + ".tmp";
  bool ok = false;
  {
    Fd f{::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
    if (f.fd >= 0) {
      const auto keyBytes = static_cast<uint32_t>(key.size());
      const uint64_t sampleBytes = size;
      const uint32_t crc = crc32(samples, size);
      // The key's size is tested first, so a length cut by the 32-bit cast is never written.
      ok = key.size() <= kMaxKeyBytes && writeFully(f.fd, kMagic, sizeof kMagic) &&
           writeFully(f.fd, &keyBytes, sizeof keyBytes) &&
           writeFully(f.fd, key.data(), key.size()) &&
           writeFully(f.fd, &sampleBytes, sizeof sampleBytes) &&
           writeFully(f.fd, &crc, sizeof crc) && writeFully(f.fd, samples, size);
      // Closing can report a late write error, so it counts towards success. It stands before `&&
      // ok` so that the file is closed even after a failed write.
      ok = ::close(std::exchange(f.fd, -1)) == 0 && ok;
    }
  }
  // Not synced: a file cut or damaged by a crash is found out when read, and made again.
  if (ok) ok = ::rename(temp.c_str(), file.c_str()) == 0;
  if (!ok) {
    traceInfo("sound", "cannot keep the music in " + dir_.string() + ": " +
                           std::strerror(errno));
    fs::remove(temp, ec);
    return false;
  }
  trim(file);
  return true;
}

// Deletes the least recently used files until the total is within the limit. `keep`, the piece
// just written, is spared even if it exceeds the limit by itself.
void MusicCache::trim(const fs::path& keep) const {
  struct Entry {
    fs::file_time_type used;
    uint64_t size;
    fs::path path;
  };
  std::vector<Entry> entries;
  uint64_t total = 0;
  std::error_code ec;
  for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
    // Separate from `ec`, which steers the walk: a file that vanishes between listing and asking
    // is skipped without ending the loop.
    std::error_code e;
    if (!it->is_regular_file(e)) continue;
    const uint64_t size = it->file_size(e);
    if (e) continue;
    const fs::file_time_type used = it->last_write_time(e);
    if (e) continue;
    total += size;
    entries.push_back({used, size, it->path()});
  }
  if (total <= limitBytes_) return;
  // Oldest first: with a limit of 100 and files of 40, 50 and 30, removing the 40 brings 120 down
  // to 80 and the rest stay.
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.used < b.used; });
  for (const Entry& e : entries) {
    if (total <= limitBytes_) break;
    if (e.path == keep) continue;
    std::error_code rm;
    // The total drops only when a file was really removed; otherwise the loop goes on to the next
    // oldest.
    if (fs::remove(e.path, rm)) total -= e.size;
  }
}

}  // namespace lf
