// An open-addressed index from keys to the positions of items that an owner keeps (linear
// probing, at most half full). The owner keeps the keys; the index keeps, per slot, the key's
// hash and the item's position, so growing places the positions again without hashing a key,
// and a probe asks the owner to compare a key only where the hash matches.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lf {

class HashIndex {
 public:
  static constexpr size_t npos = static_cast<size_t>(-1);

  // Room for n positions before the index grows.
  void reserve(size_t n) {
    size_t size = 16;
    while (size < 2 * n) size *= 2;
    if (size > slots_.size()) regrow(size);
  }
  size_t size() const { return used_; }

  // The position under `hash` that `matches(position)` accepts, or npos.
  template <class Matches>
  size_t find(uint64_t hash, Matches&& matches) const {
    if (slots_.empty()) return npos;
    const uint32_t h = short32(hash);
    const size_t mask = slots_.size() - 1;
    for (size_t i = h & mask; slots_[i] != 0; i = (i + 1) & mask)
      if (hashOf(slots_[i]) == h && matches(positionOf(slots_[i]))) return positionOf(slots_[i]);
    return npos;
  }

  // Adds `position` under `hash` (the caller knows no equal key is indexed). Positions are below
  // 2^32 - 1.
  void insert(uint64_t hash, size_t position) {
    if (2 * (used_ + 1) > slots_.size()) regrow(slots_.empty() ? 16 : slots_.size() * 2);
    place((uint64_t{short32(hash)} << 32) | static_cast<uint32_t>(position + 1));
    ++used_;
  }

  // The position under `hash` that `matches` accepts; when there is none, `position` is added
  // under `hash` and npos returned. One probe for both.
  template <class Matches>
  size_t findOrInsert(uint64_t hash, size_t position, Matches&& matches) {
    if (2 * (used_ + 1) > slots_.size()) regrow(slots_.empty() ? 16 : slots_.size() * 2);
    const uint32_t h = short32(hash);
    const size_t mask = slots_.size() - 1;
    size_t i = h & mask;
    for (; slots_[i] != 0; i = (i + 1) & mask)
      if (hashOf(slots_[i]) == h && matches(positionOf(slots_[i]))) return positionOf(slots_[i]);
    slots_[i] = (uint64_t{h} << 32) | static_cast<uint32_t>(position + 1);
    ++used_;
    return npos;
  }

  // Removes `position`, indexed under `hash`; the slots after it that would no longer be found
  // move back.
  void erase(uint64_t hash, size_t position) {
    if (slots_.empty()) return;
    const uint64_t wanted = (uint64_t{short32(hash)} << 32) | static_cast<uint32_t>(position + 1);
    const size_t mask = slots_.size() - 1;
    size_t i = short32(hash) & mask;
    for (; slots_[i] != wanted; i = (i + 1) & mask)
      if (slots_[i] == 0) return;  // not indexed
    --used_;
    for (size_t j = i;;) {
      slots_[i] = 0;
      for (;;) {
        j = (j + 1) & mask;
        if (slots_[j] == 0) return;
        const size_t home = hashOf(slots_[j]) & mask;
        // The slot at j stays unless its home lies cyclically outside (i, j].
        const bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
        if (!stays) break;
      }
      slots_[i] = slots_[j];
      i = j;
    }
  }

 private:
  static uint32_t short32(uint64_t hash) { return static_cast<uint32_t>(hash ^ (hash >> 32)); }
  static uint32_t hashOf(uint64_t slot) { return static_cast<uint32_t>(slot >> 32); }
  static size_t positionOf(uint64_t slot) { return static_cast<uint32_t>(slot) - 1; }

  void place(uint64_t slot) {
    const size_t mask = slots_.size() - 1;
    size_t i = hashOf(slot) & mask;
    while (slots_[i] != 0) i = (i + 1) & mask;
    slots_[i] = slot;
  }
  void regrow(size_t size) {
    std::vector<uint64_t> old(size, 0);
    old.swap(slots_);
    for (const uint64_t s : old)
      if (s != 0) place(s);
  }

  std::vector<uint64_t> slots_;  // (hash << 32) | (position + 1); 0: free; a power of two long
  size_t used_ = 0;
};

}  // namespace lf
