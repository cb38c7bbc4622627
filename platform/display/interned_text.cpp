#include "platform/display/interned_text.h"

#include <array>
#include <atomic>
#include <bit>
#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

namespace lf {

namespace {

// The table: entries in chunks that never move (chunk c holds 64 * 2^c entries), so a handle
// reads its text without a lock; interning and the last release take the lock. The index from
// text to entry is an open-addressed table of (hash, id) slots: a text is hashed once and a new
// one allocates nothing there (a movie description interns its thousand names at start).
class Table {
 public:
  // Room for the names and titles of a few movies' descriptions before the index grows.
  Table() : slots_(8192) {}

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
    size_t slot = find(text, hash);
    if (slots_[slot].id) {
      at(slots_[slot].id).refs.fetch_add(1, std::memory_order_relaxed);
      return slots_[slot].id;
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
    slots_[slot] = {hash, id};
    ++live_;
    if (live_ * 2 > slots_.size()) grow();
    return id;
  }

  // After the count reached zero outside the lock: the entry goes unless it was interned again
  // meanwhile (or already went through another holder's release).
  void drop(uint32_t id) noexcept {
    std::lock_guard lock(mutex_);
    Entry& e = at(id);
    if (!e.live || e.refs.load(std::memory_order_acquire) != 0) return;
    erase(find(e.text, e.hash));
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
  struct Slot {
    uint64_t hash = 0;
    uint32_t id = 0;  // 0: free
  };

  // The slot that holds `text`, else the free slot where it would go (linear probing; at most
  // half the slots are taken, so a free one is always found).
  size_t find(std::string_view text, uint64_t hash) {
    const size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& s = slots_[i];
      if (!s.id || (s.hash == hash && at(s.id).text == text)) return i;
    }
  }

  // Frees slot i, moving back the slots after it that would no longer be found.
  void erase(size_t i) {
    const size_t mask = slots_.size() - 1;
    for (size_t j = i;;) {
      slots_[i].id = 0;
      for (;;) {
        j = (j + 1) & mask;
        if (!slots_[j].id) return;
        const size_t home = slots_[j].hash & mask;
        // The slot at j stays unless its home lies cyclically outside (i, j].
        const bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
        if (!stays) break;
      }
      slots_[i] = slots_[j];
      i = j;
    }
  }

  void grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    const size_t mask = slots_.size() - 1;
    for (const Slot& s : old) {
      if (!s.id) continue;
      size_t i = s.hash & mask;
      while (slots_[i].id) i = (i + 1) & mask;
      slots_[i] = s;
    }
  }

  static constexpr uint32_t kFirst = 64;
  std::mutex mutex_;
  std::array<std::atomic<Entry*>, 26> chunks_{};  // room for 64 * (2^26 - 1) ids
  std::vector<Slot> slots_;  // a power of two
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
