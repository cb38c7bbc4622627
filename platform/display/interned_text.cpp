#include "platform/display/interned_text.h"

#include <array>
#include <atomic>
#include <bit>
#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/value/hash_index.h"

namespace lf {

namespace {

// The table: entries in chunks that never move (chunk c holds 64 * 2^c entries), so a handle
// reads its text without a lock; interning and the last release take the lock. The index from
// text to entry is a HashIndex of ids: a text is hashed once and a new one allocates nothing
// there (a movie description interns its thousand names at start).
class Table {
 public:
  // Room for the names and titles of a few movies' descriptions before the index grows.
  Table() { index_.reserve(4096); }

  struct Entry {
    std::atomic<uint32_t> refs{0};
    bool live = false;
    uint64_t hash = 0;  // of the text, for the index
    std::string text;
  };

  Entry& at(uint32_t id) noexcept {
    const uint32_t n = id / kFirst + 1;
    const unsigned c = static_cast<unsigned>(std::bit_width(n)) - 1;
    return chunks_[c].load(std::memory_order_acquire)[id - kFirst * ((1u << c) - 1)];
  }

  uint32_t intern(std::string_view text) {
    const uint64_t hash = std::hash<std::string_view>{}(text);
    std::lock_guard lock(mutex_);
    if (const size_t found = index_.find(hash, [&](size_t id) {
          return at(static_cast<uint32_t>(id)).text == text;
        });
        found != HashIndex::npos) {
      const auto id = static_cast<uint32_t>(found);
      at(id).refs.fetch_add(1, std::memory_order_relaxed);
      return id;
    }
    uint32_t id;
    if (!free_.empty()) {
      id = free_.back();
      free_.pop_back();
    } else {
      id = next_++;
      const uint32_t n = id / kFirst + 1;
      const unsigned c = static_cast<unsigned>(std::bit_width(n)) - 1;
      if (!chunks_[c].load(std::memory_order_relaxed))
        chunks_[c].store(new Entry[size_t{kFirst} << c], std::memory_order_release);
    }
    Entry& e = at(id);
    e.text.assign(text);
    e.live = true;
    e.refs.store(1, std::memory_order_relaxed);
    e.hash = hash;
    index_.insert(hash, id);  // once the entry is whole
    ++live_;
    return id;
  }

  // After the count reached zero outside the lock: the entry goes unless it was interned again
  // meanwhile (or already went through another holder's release).
  void drop(uint32_t id) noexcept {
    std::lock_guard lock(mutex_);
    Entry& e = at(id);
    if (!e.live || e.refs.load(std::memory_order_acquire) != 0) return;
    index_.erase(e.hash, id);
    e.live = false;
    std::string().swap(e.text);
    free_.push_back(id);
    --live_;
  }

  size_t live() {
    std::lock_guard lock(mutex_);
    return live_;
  }

 private:
  static constexpr uint32_t kFirst = 64;
  std::mutex mutex_;
  std::array<std::atomic<Entry*>, 26> chunks_{};  // room for 64 * (2^26 - 1) ids
  HashIndex index_;
  std::vector<uint32_t> free_;
  uint32_t next_ = 1;  // 0 is the empty text
  size_t live_ = 0;
};

// Never destroyed: texts held by other statics may be released during exit.
Table& table() {
  static Table* t = new Table;
  return *t;
}

}  // namespace

InternedText::InternedText(std::string_view text) : id_(text.empty() ? 0 : table().intern(text)) {}

InternedText::InternedText(const InternedText& other) noexcept : id_(other.id_) {
  if (id_) table().at(id_).refs.fetch_add(1, std::memory_order_relaxed);
}

void InternedText::release() noexcept {
  Table& t = table();
  if (t.at(id_).refs.fetch_sub(1, std::memory_order_acq_rel) == 1) t.drop(id_);
}

const std::string& InternedText::str() const noexcept {
  if (id_) return table().at(id_).text;
  static const std::string empty;
  return empty;
}

size_t InternedText::liveCount() { return table().live(); }

}  // namespace lf
