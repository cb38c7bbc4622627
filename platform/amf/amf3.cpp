#include "platform/amf/amf3.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <memory_resource>
#include <mutex>
#include <optional>

#include "platform/trace/trace.h"

namespace lf::amf {
namespace {

enum Marker : uint8_t {
  kUndefined = 0x00,
  kNull = 0x01,
  kFalse = 0x02,
  kTrue = 0x03,
  kInteger = 0x04,
  kDouble = 0x05,
  kString = 0x06,
  kXmlDoc = 0x07,
  kDate = 0x08,
  kArray = 0x09,
  kObject = 0x0A,
  kXml = 0x0B,
  kByteArray = 0x0C,
  kVectorInt = 0x0D,
  kVectorUInt = 0x0E,
  kVectorDouble = 0x0F,
  kVectorObject = 0x10,
  kDictionary = 0x11,
};

constexpr uint32_t kU29Max = 0x1FFFFFFF;
constexpr int32_t kIntMin = -(1 << 28);
constexpr int32_t kIntMax = (1 << 28) - 1;
// Largest length or count an inline U29 header ((n << 1) | 1) can carry.
constexpr size_t kMaxInlineLength = kU29Max >> 1;

// ---------------------------------------------------------------------------------------------
// Encoder

// Open addressing from a key to its index in a reference table; grows at half full.
template <class Key, uint32_t (*hash)(Key)>
class RefTable {
 public:
  // The index stored for `key`; nullopt when absent, and then `next` is stored for it.
  std::optional<uint32_t> findOrAdd(Key key, uint32_t next) {
    if ((size_ + 1) * 2 > slots_.size()) grow();
    const size_t mask = slots_.size() - 1;
    size_t i = hash(key) & mask;
    for (; slots_[i].used; i = (i + 1) & mask) {
      if (slots_[i].key == key) return slots_[i].index;
    }
    slots_[i] = {key, next, true};
    ++size_;
    return std::nullopt;
  }

 private:
  struct Slot {
    Key key{};
    uint32_t index = 0;
    bool used = false;
  };
  void grow() {
    std::vector<Slot> old(slots_.empty() ? 64 : slots_.size() * 2);
    old.swap(slots_);
    const size_t mask = slots_.size() - 1;
    for (const Slot& s : old) {
      if (!s.used) continue;
      size_t i = hash(s.key) & mask;
      while (slots_[i].used) i = (i + 1) & mask;
      slots_[i] = s;
    }
  }
  std::vector<Slot> slots_;
  size_t size_ = 0;
};

uint32_t pointerHash(const void* p) {
  const auto v = reinterpret_cast<uintptr_t>(p);
  return static_cast<uint32_t>((v >> 4) * 0x9E3779B97F4A7C15ULL >> 32);
}

class Encoder {
 public:
  std::vector<uint8_t> out;

  Encoder() { out.reserve(256); }

  void value(const Value& v) {
    switch (v.type()) {
      case ValueType::Undefined:
        out.push_back(kUndefined);
        return;
      case ValueType::Null:
        out.push_back(kNull);
        return;
      case ValueType::Boolean:
        out.push_back(v.asBool() ? kTrue : kFalse);
        return;
      case ValueType::Int: {
        const int32_t i = v.toInt();
        if (i >= kIntMin && i <= kIntMax) {
          out.push_back(kInteger);
          u29(static_cast<uint32_t>(i) & kU29Max);
        } else {
          dbl(i);
        }
        return;
      }
      case ValueType::UInt: {
        const uint32_t u = v.toUInt();
        if (u <= static_cast<uint32_t>(kIntMax)) {
          out.push_back(kInteger);
          u29(u);
        } else {
          dbl(u);
        }
        return;
      }
      case ValueType::Number:
        dbl(v.toNumber());
        return;
      case ValueType::String:
        out.push_back(kString);
        str(v.asString());
        return;
      case ValueType::Array:
        array(*v.asArray());
        return;
      case ValueType::Object:
        object(*v.asObject());
        return;
      case ValueType::ByteArray:
        byteArray(*v.asByteArray());
        return;
      case ValueType::Date:
        out.push_back(kDate);
        ++objectCount_;  // a date takes a slot in the object table
        u29(1);
        rawDouble(v.asDate().ms);
        return;
      case ValueType::Xml: {
        const XmlText& x = v.asXml();
        out.push_back(x.legacy ? kXmlDoc : kXml);
        ++objectCount_;
        bytes(x.text, "XML text");
        return;
      }
    }
  }

 private:
  // Keys are views of the strings in the value being written, which outlives the encoder.
  RefTable<std::string_view, &textHash> strings_;
  RefTable<const void*, &pointerHash> objects_;
  uint32_t stringCount_ = 0;
  uint32_t objectCount_ = 0;
  bool anonymousTraitWritten_ = false;  // the only trait this encoder writes, always index 0

  void u29(uint32_t v) {
    v &= kU29Max;
    if (v < 0x80) {
      out.push_back(static_cast<uint8_t>(v));
    } else if (v < 0x4000) {
      out.push_back(static_cast<uint8_t>((v >> 7) | 0x80));
      out.push_back(static_cast<uint8_t>(v & 0x7F));
    } else if (v < 0x200000) {
      out.push_back(static_cast<uint8_t>((v >> 14) | 0x80));
      out.push_back(static_cast<uint8_t>(((v >> 7) & 0x7F) | 0x80));
      out.push_back(static_cast<uint8_t>(v & 0x7F));
    } else {
      out.push_back(static_cast<uint8_t>((v >> 22) | 0x80));
      out.push_back(static_cast<uint8_t>(((v >> 15) & 0x7F) | 0x80));
      out.push_back(static_cast<uint8_t>(((v >> 8) & 0x7F) | 0x80));
      out.push_back(static_cast<uint8_t>(v & 0xFF));
    }
  }

  void rawDouble(double d) {
    const auto bits = std::bit_cast<uint64_t>(d);
    for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(bits >> shift));
  }

  void dbl(double d) {
    out.push_back(kDouble);
    rawDouble(d);
  }

  // Inline length-prefixed bytes with no reference table (XML, byte arrays).
  void bytes(std::string_view s, const char* what) {
    if (s.size() > kMaxInlineLength) {
      traceError("amf", std::string(what) + " too long for AMF3; written empty");
      s = {};
    }
    u29((static_cast<uint32_t>(s.size()) << 1) | 1);
    out.insert(out.end(), s.begin(), s.end());
  }

  // A string body (after the marker, or as a key), through the string table.
  void str(std::string_view s) {
    if (s.empty()) {
      out.push_back(0x01);
      return;
    }
    if (s.size() > kMaxInlineLength) {
      traceError("amf", "string too long for AMF3; written empty");
      out.push_back(0x01);
      return;
    }
    if (stringCount_ <= kMaxInlineLength) {
      if (const auto index = strings_.findOrAdd(s, stringCount_)) {
        u29(*index << 1);
        return;
      }
      ++stringCount_;
    }
    bytes(s, "string");
  }

  // Writes a reference if the container was written before; otherwise registers it.
  bool reference(const void* p) {
    if (objectCount_ <= kMaxInlineLength) {
      if (const auto index = objects_.findOrAdd(p, objectCount_)) {
        u29(*index << 1);
        return true;
      }
    }
    ++objectCount_;
    return false;
  }

  // Named members; an empty name cannot be written (it ends the member list).
  void members(const Members& entries) {
    for (const auto& [k, e] : entries) {
      if (k.empty()) {
        traceWarn("amf", "member with an empty name skipped: AMF3 cannot write it");
        continue;
      }
      str(k);
      value(e);
    }
    out.push_back(0x01);
  }

  void array(const Array& a) {
    out.push_back(kArray);
    if (reference(&a)) return;
    size_t n = a.length();
    if (n > kMaxInlineLength) {
      traceError("amf", "array too long for AMF3; dense part cut");
      n = kMaxInlineLength;
    }
    u29((static_cast<uint32_t>(n) << 1) | 1);
    members(a.associative());
    for (size_t i = 0; i < n; ++i) value(a.dense()[i]);  // holes are undefined
  }

  void object(const Object& o) {
    out.push_back(kObject);
    if (reference(&o)) return;
    if (anonymousTraitWritten_) {
      u29((0 << 2) | 1);  // trait reference 0
    } else {
      anonymousTraitWritten_ = true;
      u29(0x0B);            // inline object, inline traits, dynamic, no sealed members
      out.push_back(0x01);  // empty class name
    }
    members(o.entries());
  }

  void byteArray(const ByteArray& b) {
    out.push_back(kByteArray);
    if (reference(&b)) return;
    const std::string_view view(reinterpret_cast<const char*>(b.bytes.data()), b.bytes.size());
    bytes(view, "byte array");
  }
};

// ---------------------------------------------------------------------------------------------
// Decoder

struct DecodeError {
  std::string message;
};

struct Traits {
  std::string className;
  std::vector<std::string> sealed;
  size_t sealedBytes = 0;  // total length of the sealed names
  bool dynamic = false;
};

// A value of the object table: held by the table, or (an array that is an element of another
// array's dense part, such as a row of a table) where it lies in the tree being built. The dense
// part of an array has its full room before its elements are read, and no element of it is
// replaced or dropped while the tree is read, so the place stays valid; an array whose dense
// part is to grow for its sparse entries first has its elements' slots take their values.
struct ObjectSlot {
  ObjectSlot(const Value& v, bool isOpen) : value(v), open(isOpen) {}
  ObjectSlot(const Value* at, bool isOpen) : in(at), open(isOpen) {}
  const Value& get() const { return in ? *in : value; }
  Value value;
  const Value* in = nullptr;
  bool open = false;  // still being decoded: a reference to it would make a cycle
};

// The longest row checked for empty texts only.
constexpr uint32_t kShortRow = 16;

// A chunk of room for decoded trees.
struct Chunk {
  std::unique_ptr<std::byte[]> bytes;
  size_t size = 0;
};

// Chunks of trees that ended, kept for the next trees: giving them back to malloc would return
// their pages to the system, and touching fresh pages costs more than the decode saves.
// Shared by every thread, and never ended (a tree may end while statics are destroyed).
class SpareChunks {
 public:
  // A chunk of at least n bytes: the smallest spare one that fits, unless it is far larger
  // (a small tree kept for long would hold it all).
  Chunk take(size_t n) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      size_t best = spare_.size();
      for (size_t i = 0; i < spare_.size(); ++i) {
        if (spare_[i].size >= n && spare_[i].size <= n * 4 &&
            (best == spare_.size() || spare_[i].size < spare_[best].size))
          best = i;
      }
      if (best < spare_.size()) {
        Chunk c = std::move(spare_[best]);
        spare_[best] = std::move(spare_.back());
        spare_.pop_back();
        bytes_ -= c.size;
        return c;
      }
    }
    return {std::make_unique_for_overwrite<std::byte[]>(n), n};
  }

  void give(Chunk&& c) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (bytes_ + c.size > kKeepBytes) return;  // freed as `c` goes
    bytes_ += c.size;
    spare_.push_back(std::move(c));
  }

 private:
  static constexpr size_t kKeepBytes = 2 << 20;
  std::mutex mutex_;
  std::vector<Chunk> spare_;
  size_t bytes_ = 0;
};

SpareChunks& spareChunks() {
  static SpareChunks* const spare = new SpareChunks;
  return *spare;
}

// The room of one decoded tree (its objects, arrays and byte arrays, and their containers'
// members), taken from a few large chunks rather than one allocation each: allocating and
// freeing is most of a decode's cost. Each piece taken holds a count on the chunks (as does the
// decoder while it runs); they go with the last one. Once the tree is made, containers that
// grow take their new room from the heap, so that a tree kept and changed for a long time
// does not pile up room it gave back.
class Chunks final : public std::pmr::memory_resource {
 public:
  explicit Chunks(size_t inputBytes)
      : next_(std::clamp<size_t>(inputBytes * 2, kFirstMin, kFirstMax)) {}
  Chunks(const Chunks&) = delete;
  Chunks& operator=(const Chunks&) = delete;

  [[gnu::always_inline]] void* take(size_t n, size_t align) {
    const size_t at = (used_ + align - 1) & ~(align - 1);
    if (at + n > size_ || last_ == nullptr) [[unlikely]]
      return takeFromNewChunk(n);
    used_ = at + n;
    ++taken_;
    return last_ + at;
  }

  // Ends one count: a piece given back, or the decoder done.
  void drop() noexcept {
    if (refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }

  // The tree is made: from now on new room comes from the heap. Ends the decoder's count.
  void seal() noexcept {
    sealed_ = true;
    // The pieces taken get their counts in one step: while the decoder ran, its large count
    // stood for them (nothing else can give a piece back before the tree is handed over).
    const size_t decoderCount = kDecoding - taken_;
    if (refs_.fetch_sub(decoderCount, std::memory_order_acq_rel) == decoderCount) delete this;
  }

 private:
  // The first chunk stays under the size that malloc maps from the system afresh each time
  // (touching new pages costs more than the allocations saved), as a small tree needs no more;
  // later ones are larger and come back through the spare chunks.
  static constexpr size_t kFirstMin = 4 << 10;
  static constexpr size_t kFirstMax = 32 << 10;
  static constexpr size_t kGrowMax = 256 << 10;
  ~Chunks() override {
    for (Chunk& c : chunks_) spareChunks().give(std::move(c));
  }

  [[gnu::noinline]] void* takeFromNewChunk(size_t n) {
    chunks_.push_back(spareChunks().take(std::max(next_, n)));
    size_ = chunks_.back().size;
    last_ = chunks_.back().bytes.get();
    next_ = std::min(next_ * 2, kGrowMax);
    used_ = n;
    ++taken_;
    return last_;
  }

  void* do_allocate(size_t n, size_t align) override {
    if (sealed_) {
      // Set before the piece is handed out: whoever gives it back has seen it.
      heapUsed_.store(true, std::memory_order_relaxed);
      return std::pmr::new_delete_resource()->allocate(n, align);
    }
    return take(n, align);
  }
  void do_deallocate(void* p, size_t n, size_t align) override {
    // Until a grown container took room from the heap, every piece is in the chunks.
    if (sealed_ && heapUsed_.load(std::memory_order_relaxed) && !inChunks(p)) {
      std::pmr::new_delete_resource()->deallocate(p, n, align);
      return;
    }
    drop();
  }
  bool do_is_equal(const std::pmr::memory_resource& o) const noexcept override {
    return this == &o;
  }
  bool inChunks(const void* p) const noexcept {
    const auto* b = static_cast<const std::byte*>(p);
    return std::any_of(chunks_.begin(), chunks_.end(), [b](const Chunk& c) {
      return std::less_equal<>()(c.bytes.get(), b) && std::less<>()(b, c.bytes.get() + c.size);
    });
  }

  // While the decoder runs, far more than the pieces taken can be; then one per piece taken
  // and not given back.
  static constexpr size_t kDecoding = size_t{1} << 62;
  std::atomic<size_t> refs_{kDecoding};
  size_t taken_ = 0;  // pieces taken while decoding
  std::vector<Chunk> chunks_;
  std::byte* last_ = nullptr;  // the last chunk
  size_t size_ = 0;            // of the last chunk
  size_t used_ = 0;            // of the last chunk
  size_t next_;
  bool sealed_ = false;
  std::atomic<bool> heapUsed_{false};  // a piece was taken from the heap after sealing
};

// An allocator over Chunks for std::allocate_shared. Copies hold no count: the block does, from
// its allocation to its deallocation (a shared block's last act), and the decoder's count keeps
// the chunks while blocks are made.
template <class T>
class ChunkAlloc {
 public:
  using value_type = T;
  explicit ChunkAlloc(Chunks* c) noexcept : c_(c) {}
  template <class U>
  ChunkAlloc(const ChunkAlloc<U>& o) noexcept : c_(o.chunks()) {}

  T* allocate(size_t n) { return static_cast<T*>(c_->take(n * sizeof(T), alignof(T))); }
  void deallocate(T*, size_t) noexcept { c_->drop(); }
  Chunks* chunks() const noexcept { return c_; }
  template <class U>
  bool operator==(const ChunkAlloc<U>& o) const noexcept {
    return c_ == o.chunks();
  }

 private:
  Chunks* c_;
};

class Decoder {
 public:
  Decoder(std::span<const uint8_t> in, DecodeLimits limits)
      : in_(in), limits_(limits), chunks_(new Chunks(in.size())) {
    spare_.lend(*this);
    // Room for what records usually hold (a container in every 16 bytes or so, a new string in
    // every 64), so that the tables seldom grow while they are read.
    objects_.reserve(std::min<size_t>(in.size() / 16, 4096));
    strings_.reserve(std::min<size_t>(in.size() / 64, 2048));
    // Budgets that keep memory proportional to the input: copies of referenced strings, and
    // holes created by sparse entries past the dense part.
    const size_t n = std::min(in.size(), std::numeric_limits<size_t>::max() >> 8);
    stringCopyBudget_ = n * 128 + (size_t{32} << 20);
    holeBudget_ = n * 4 + 4096;
  }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
  ~Decoder() {
    chunks_->seal();
    spare_.keep(*this);
  }

  size_t pos() const { return pos_; }

  Value value(size_t depth) {
    const size_t at = pos_;
    const uint8_t m = byte("marker");
    switch (m) {
      case kUndefined:
        return Value();
      case kNull:
        return Value::null();
      case kFalse:
        return Value(false);
      case kTrue:
        return Value(true);
      case kInteger: {
        uint32_t u = u29("integer");
        if (u & 0x10000000) u |= 0xE0000000;  // sign-extend 29 bits
        return Value(static_cast<int32_t>(u));
      }
      case kDouble:
        return Value(rawDouble("double"));
      case kString:
        return stringValue();
      case kXmlDoc:
      case kXml:
        return xml(m == kXmlDoc);
      case kDate:
        return date();
      case kArray:
        return array(depth + 1);
      case kObject:
        return object(depth + 1);
      case kByteArray:
        return byteArray();
      case kVectorInt:
      case kVectorUInt:
      case kVectorDouble:
        return numberVector(m);
      case kVectorObject:
        return objectVector(depth + 1);
      case kDictionary:
        fail(at, "dictionary (marker 0x11) is not supported");
      default:
        fail(at, "unknown marker 0x" + hex(m));
    }
  }

  // The same made in place at the end of `dense` (room reserved).
  [[gnu::always_inline]] void elementInto(Elements& dense, size_t depth) {
    if (left() >= 2) [[likely]] {
      const uint8_t next = in_[pos_ + 1];
      switch (in_[pos_]) {
        case kUndefined:
          ++pos_;
          dense.emplace_back();
          return;
        case kNull:
          ++pos_;
          dense.emplace_back(Value::NullTag{});
          return;
        case kFalse:
          ++pos_;
          dense.emplace_back(false);
          return;
        case kTrue:
          ++pos_;
          dense.emplace_back(true);
          return;
        case kInteger:
          if (next < 0x80) {
            pos_ += 2;
            dense.emplace_back(static_cast<int32_t>(next));
            return;
          }
          break;
        case kString:
          if (next == 0x01) {
            pos_ += 2;
            dense.emplace_back(std::string_view());
            return;
          }
          break;
        case kArray:  // rows of a table
          ++pos_;
          arrayInto(dense, depth + 1);
          return;
        default:
          break;
      }
    }
    dense.push_back(value(depth));
  }

  // A member or element: the kinds that fill most records (undefined, null, booleans, small
  // integers, the empty text) read here in line, anything else through value().
  [[gnu::always_inline]] Value element(size_t depth) {
    if (left() >= 2) [[likely]] {
      const uint8_t next = in_[pos_ + 1];
      switch (in_[pos_]) {
        case kUndefined:
          ++pos_;
          return Value();
        case kNull:
          ++pos_;
          return Value::null();
        case kFalse:
          ++pos_;
          return Value(false);
        case kTrue:
          ++pos_;
          return Value(true);
        case kInteger:
          if (next < 0x80) {
            pos_ += 2;
            return Value(static_cast<int32_t>(next));
          }
          break;
        case kString:
          if (next == 0x01) {  // inline, no bytes
            pos_ += 2;
            return Value(std::string_view());
          }
          break;
        default:
          break;
      }
    }
    return value(depth);
  }

 private:
  std::span<const uint8_t> in_;
  DecodeLimits limits_;
  Chunks* chunks_;  // the decoder's count on them; each block made holds its own
  size_t pos_ = 0;
  // Strings met so far, as views into the input (which outlives the decoder).
  struct StringEntry {
    std::string_view text;    // a view into the input, which outlives the decoder
    uint32_t keyHash = 0;     // textHash(text) once used as a key (0: not yet)
    uint32_t objectSize = 0;  // size of the last object whose first member had this name
  };
  std::vector<StringEntry> strings_;
  // The values made of the table's strings, once one was read (shared by every use); apart
  // from the table, which most lookups read for member names only.
  std::vector<Value> stringValues_;
  size_t lastString_ = 0;  // table index of the last non-empty string read
  static constexpr size_t kNoString = static_cast<size_t>(-1);
  std::vector<ObjectSlot> objects_;
  std::vector<Traits> traits_;
  size_t stringCopyBudget_ = 0;
  size_t holeBudget_ = 0;

  // The tables' room, kept empty between the decodes of one thread: a record's tables take
  // about 150 KB, and taking that from malloc afresh for every decode costs more than it seems
  // (large blocks, given back at once).
  struct SpareTables {
    std::vector<StringEntry> strings;
    std::vector<Value> stringValues;
    std::vector<ObjectSlot> objects;
    std::vector<Traits> traits;

    void lend(Decoder& d) {
      d.strings_.swap(strings);
      d.stringValues_.swap(stringValues);
      d.objects_.swap(objects);
      d.traits_.swap(traits);
    }
    // Emptied (the values they hold let go); their room kept unless it is large.
    void keep(Decoder& d) {
      d.strings_.clear();
      d.stringValues_.clear();
      d.objects_.clear();
      d.traits_.clear();
      const size_t bytes = d.strings_.capacity() * sizeof(StringEntry) +
                           d.stringValues_.capacity() * sizeof(Value) +
                           d.objects_.capacity() * sizeof(ObjectSlot) +
                           d.traits_.capacity() * sizeof(Traits);
      if (bytes <= kKeepBytes) lend(d);
    }
    static constexpr size_t kKeepBytes = 1 << 20;
  };
  static inline thread_local SpareTables spare_;

  static std::string hex(unsigned v) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    s += digits[(v >> 4) & 0xF];
    s += digits[v & 0xF];
    return s;
  }

  [[noreturn]] static void fail(size_t at, const std::string& what) {
    throw DecodeError{"at byte " + std::to_string(at) + ": " + what};
  }

  size_t left() const { return in_.size() - pos_; }

  [[noreturn, gnu::cold, gnu::noinline]] void truncated(size_t n, const char* what) const {
    fail(pos_, std::string("truncated: ") + what + " needs " + std::to_string(n) + " bytes, " +
                   std::to_string(left()) + " left");
  }

  void need(size_t n, const char* what) {
    if (n > left()) [[unlikely]]
      truncated(n, what);
  }

  uint8_t byte(const char* what) {
    need(1, what);
    return in_[pos_++];
  }

  [[gnu::always_inline]] uint32_t u29(const char* what) {
    if (pos_ < in_.size() && in_[pos_] < 0x80) [[likely]]
      return in_[pos_++];
    return u29Long(what);
  }

  [[gnu::noinline]] uint32_t u29Long(const char* what) {
    if (left() >= 2 && in_[pos_ + 1] < 0x80) {  // two bytes: string and table indexes past 63
      const uint32_t v = (static_cast<uint32_t>(in_[pos_] & 0x7F) << 7) | in_[pos_ + 1];
      pos_ += 2;
      return v;
    }
    uint32_t v = 0;
    for (int i = 0; i < 3; ++i) {
      const uint8_t b = byte(what);
      if ((b & 0x80) == 0) return (v << 7) | b;
      v = (v << 7) | (b & 0x7F);
    }
    return (v << 8) | byte(what);
  }

  double rawDouble(const char* what) {
    need(8, what);
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | in_[pos_++];
    return std::bit_cast<double>(bits);
  }

  void checkDepth(size_t depth, size_t at) {
    if (depth > limits_.maxDepth) {
      fail(at, "nesting deeper than " + std::to_string(limits_.maxDepth));
    }
  }

  std::string_view take(size_t n, const char* what) {
    need(n, what);
    const std::string_view s(reinterpret_cast<const char*>(in_.data() + pos_), n);
    pos_ += n;
    return s;
  }

  // The empty string (which ends member lists) and references with one- or two-byte indexes
  // (most member names) are read here.
  [[gnu::always_inline]] std::string_view str(const char* what) {
    const size_t p = pos_;
    if (p + 1 < in_.size()) [[likely]] {
      const uint8_t b = in_[p];
      if (b == 0x01) {
        pos_ = p + 1;
        return {};
      }
      if ((b & 0x81) == 0) {
        pos_ = p + 1;
        return stringReference(b >> 1, p, what);
      }
      const uint8_t b2 = in_[p + 1];
      if ((b & 0x80) != 0 && (b2 & 0x81) == 0) {
        pos_ = p + 2;
        return stringReference((static_cast<size_t>(b & 0x7F) << 6) | (b2 >> 1), p, what);
      }
    } else if (p < in_.size() && in_[p] == 0x01) {
      pos_ = p + 1;
      return {};
    }
    return strSlow(what);
  }

  // The string table's entry `index`, referred to by the U29 at byte `at`.
  [[gnu::always_inline]] std::string_view stringReference(size_t index, size_t at,
                                                          const char* what) {
    if (index >= strings_.size()) [[unlikely]]
      outsideStringTable(index, at, what);
    const std::string_view s = strings_[index].text;
    if (s.size() > stringCopyBudget_) [[unlikely]]
      fail(at, "too many bytes through string references");
    stringCopyBudget_ -= s.size();
    lastString_ = index;
    return s;
  }

  [[noreturn, gnu::cold, gnu::noinline]] void outsideStringTable(size_t index, size_t at,
                                                                 const char* what) const {
    fail(at, std::string(what) + " reference " + std::to_string(index) +
                 " outside the string table (" + std::to_string(strings_.size()) + " entries)");
  }

  [[gnu::noinline]] std::string_view strSlow(const char* what) {
    const size_t at = pos_;
    const uint32_t u = u29(what);
    if ((u & 1) == 0) return stringReference(u >> 1, at, what);
    const std::string_view s = take(u >> 1, what);
    if (!s.empty()) {
      lastString_ = strings_.size();
      strings_.push_back({s, 0, 0});
    }
    return s;
  }

  // A string value: every use of one table entry shares one text.
  Value stringValue() {
    const std::string_view s = str("string");
    if (s.empty()) return Value(std::string());
    if (lastString_ >= stringValues_.size()) stringValues_.resize(strings_.size());
    Value& shared = stringValues_[lastString_];
    if (shared.isUndefined()) shared = Value(s);
    return shared;
  }

  // Reads the U29 header of a referencable value. Returns the referenced value, or nullopt with
  // `inlineBits` set to the header's value bits for an inline value.
  [[gnu::always_inline]] std::optional<Value> refOrInline(const char* what, ValueType expected,
                                                         uint32_t& inlineBits) {
    const size_t at = pos_;
    const uint32_t u = u29(what);
    if (u & 1) [[likely]] {
      inlineBits = u >> 1;
      return std::nullopt;
    }
    return reference(at, u >> 1, what, expected);
  }

  [[gnu::noinline]] Value reference(size_t at, size_t index, const char* what,
                                    ValueType expected) {
    if (index >= objects_.size()) {
      fail(at, std::string(what) + " reference " + std::to_string(index) +
                   " outside the object table (" + std::to_string(objects_.size()) + " entries)");
    }
    const ObjectSlot& slot = objects_[index];
    const Value& target = slot.get();
    if (slot.open) {
      fail(at, std::string(what) + " reference " + std::to_string(index) +
                   " points to a value still being decoded (a cycle)");
    }
    if (target.type() != expected) {
      fail(at, std::string(what) + " reference " + std::to_string(index) +
                   " points to a value of type " + typeName(target.type()));
    }
    return target;
  }

  size_t openSlot(const Value& v) {
    objects_.emplace_back(v, true);
    return objects_.size() - 1;
  }

  Value xml(bool legacy) {
    uint32_t len = 0;
    if (auto r = refOrInline("XML", ValueType::Xml, len)) return *r;
    Value v(XmlText{std::string(take(len, "XML text")), legacy});
    objects_.push_back({v, false});
    return v;
  }

  Value date() {
    uint32_t bits = 0;
    if (auto r = refOrInline("date", ValueType::Date, bits)) return *r;
    Value v(Date{rawDouble("date")});
    objects_.push_back({v, false});
    return v;
  }

  Value byteArray() {
    uint32_t len = 0;
    if (auto r = refOrInline("byte array", ValueType::ByteArray, len)) return *r;
    const std::string_view s = take(len, "byte array");
    auto b = std::allocate_shared<ByteArray>(ChunkAlloc<ByteArray>(chunks_));
    b->bytes.assign(s.begin(), s.end());
    Value v(b);
    objects_.push_back({v, false});
    return v;
  }

  // Checks a count of elements against the input: each element needs at least `minBytes`.
  [[gnu::always_inline]] void checkCount(size_t count, size_t minBytes, size_t at,
                                        const char* what) {
    // count < 2^29 and minBytes <= 8: the product cannot overflow.
    if (count * minBytes > left()) [[unlikely]]
      countTooLarge(count, at, what);
  }

  [[noreturn, gnu::cold, gnu::noinline]] void countTooLarge(size_t count, size_t at,
                                                            const char* what) const {
    fail(at, std::string(what) + " count " + std::to_string(count) + " larger than the " +
                 std::to_string(left()) + " bytes left allow");
  }

  Value array(size_t depth) {
    const size_t at = pos_ - 1;
    checkDepth(depth, at);
    uint32_t denseCount = 0;
    if (auto r = refOrInline("array", ValueType::Array, denseCount)) return *r;
    auto owner = std::allocate_shared<Array>(ChunkAlloc<Array>(chunks_), chunks_);
    Array* const a = owner.get();
    Value result(std::move(owner));
    arrayBody(*a, openSlot(result), denseCount, depth, at);
    return result;
  }

  // The same made in place at the end of `dense` (an array of rows).
  [[gnu::noinline]] void arrayInto(Elements& dense, size_t depth) {
    const size_t at = pos_ - 1;
    checkDepth(depth, at);
    uint32_t denseCount = 0;
    if (auto r = refOrInline("array", ValueType::Array, denseCount)) {
      dense.push_back(std::move(*r));
      return;
    }
    auto owner = std::allocate_shared<Array>(ChunkAlloc<Array>(chunks_), chunks_);
    Array* const a = owner.get();
    objects_.emplace_back(&dense.emplace_back(std::move(owner)), true);
    arrayBody(*a, objects_.size() - 1, denseCount, depth, at);
  }

  // An array's members and elements, after its header; closes its slot.
  [[gnu::always_inline]] void arrayBody(Array& a, size_t slot, uint32_t denseCount, size_t depth, size_t at) {
    if (pos_ < in_.size() && in_[pos_] == 0x01) [[likely]] {
      ++pos_;  // no named members: the dense part follows
      denseInto(a, denseCount, depth, at);
    } else {
      withNamedMembers(a, slot, denseCount, depth, at);
    }
    objects_[slot].open = false;
  }

  [[gnu::always_inline]] void denseInto(Array& a, uint32_t denseCount, size_t depth, size_t at) {
    checkCount(denseCount, 1, at, "array dense");
    Elements& dense = a.dense();
    if (denseCount == 0) return;
    if (allEmptyTexts(denseCount)) {
      // Most rows of a record's tables are empty cells only: made in one go.
      fillEmptyTexts(dense, denseCount);
      pos_ += size_t{denseCount} * 2;
      return;
    }
    dense.reserve(denseCount);
    for (uint32_t i = 0; i < denseCount; ++i) elementInto(dense, depth);
  }

  // Whether the next n values are all the inline empty text (for short rows only: a long
  // array is seldom all empty, and scanning it first would cost more than it saves).
  [[gnu::always_inline]] bool allEmptyTexts(uint32_t n) const {
    if (n > kShortRow || size_t{n} * 2 > left()) return false;
    const uint8_t* const p = in_.data() + pos_;
    if (n < 4) {
      unsigned differ = 0;
      for (uint32_t i = 0; i < n; ++i) differ |= (p[2 * i] ^ kString) | (p[2 * i + 1] ^ 0x01);
      return differ == 0;
    }
    // Four cells at a time (the bytes 06 01 06 01 06 01 06 01), the last four overlapping.
    constexpr uint64_t kFour = std::endian::native == std::endian::little ? 0x0106010601060106ULL
                                                                          : 0x0601060106010601ULL;
    auto four = [p](size_t cell) {
      uint64_t w;
      std::memcpy(&w, p + 2 * cell, 8);
      return w ^ kFour;
    };
    uint64_t differ = four(n - 4);
    for (uint32_t i = 0; i + 4 < n; i += 4) differ |= four(i);
    return differ == 0;
  }

  // Out of line, so that the compiler keeps this loop tight.
  [[gnu::noinline]] static void fillEmptyTexts(Elements& dense, uint32_t n) {
    dense.append(n, std::string_view());
  }

  // The rest of an array that has named members (the header read).
  [[gnu::noinline]] void withNamedMembers(Array& array, size_t slot, uint32_t denseCount,
                                          size_t depth, size_t at) {
    Array* const a = &array;
    // Sparse entries: a key naming an index goes to the dense part once it is read.
    std::vector<std::pair<size_t, Value>> indexed;
    for (;;) {
      const std::string_view key = str("array key");
      if (key.empty()) break;
      Value v = value(depth);
      size_t index = 0;
      if (isIndexKey(key, index)) {
        // An index inside the dense part is overwritten by it, as when read in order.
        if (index >= denseCount) indexed.emplace_back(index, std::move(v));
        continue;
      }
      a->setKey(key, std::move(v));
    }
    denseInto(*a, denseCount, depth, at);
    if (!indexed.empty()) {
      // The dense part may move as it grows: the slots of its elements take their values.
      const Value* const first = a->dense().data();
      const Value* const last = first + a->length();
      for (size_t i = slot + 1; i < objects_.size(); ++i) {
        ObjectSlot& s = objects_[i];
        if (s.in != nullptr && std::less_equal<>()(first, s.in) && std::less<>()(s.in, last)) {
          s.value = *s.in;
          s.in = nullptr;
        }
      }
    }
    for (auto& [index, v] : indexed) {
      if (index >= a->length()) {
        const size_t growth = index + 1 - a->length();
        if (growth > holeBudget_) {
          fail(at, "sparse array index " + std::to_string(index) + " too far past its end");
        }
        holeBudget_ -= growth;
      }
      a->set(index, std::move(v));
    }
  }

  static bool isIndexKey(std::string_view key, size_t& index) {
    if (key.empty() || key.size() > 10 || (key.size() > 1 && key[0] == '0')) return false;
    uint64_t v = 0;
    for (const char c : key) {
      if (c < '0' || c > '9') return false;
      v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    if (v >= 4294967295ULL) return false;
    index = static_cast<size_t>(v);
    return true;
  }

  // Reads inline traits or a trait reference; returns the trait's index in the table.
  size_t traits(uint32_t bits, size_t at) {
    // bits: the object header without its inline-object bit.
    if ((bits & 1) == 0) {
      const size_t index = bits >> 1;
      if (index >= traits_.size()) {
        fail(at, "trait reference " + std::to_string(index) + " outside the trait table (" +
                     std::to_string(traits_.size()) + " entries)");
      }
      return index;
    }
    Traits t;
    const bool externalizable = (bits & 2) != 0;
    t.dynamic = (bits & 4) != 0;
    const size_t sealedCount = bits >> 3;
    t.className = std::string(str("class name"));
    if (externalizable) {
      fail(at, "externalizable object of class '" + t.className + "' cannot be read");
    }
    checkCount(sealedCount, 1, at, "sealed member");
    t.sealed.reserve(sealedCount);
    for (size_t i = 0; i < sealedCount; ++i) {
      t.sealed.emplace_back(str("sealed member name"));
      t.sealedBytes += t.sealed.back().size();
    }
    traits_.push_back(std::move(t));
    return traits_.size() - 1;
  }

  Value object(size_t depth) {
    const size_t at = pos_ - 1;
    checkDepth(depth, at);
    uint32_t bits = 0;
    if (auto r = refOrInline("object", ValueType::Object, bits)) return *r;
    const size_t ti = traits(bits, at);
    // Index, not reference: reading members may add traits and move the table.
    const size_t sealedCount = traits_[ti].sealed.size();
    const bool dynamic = traits_[ti].dynamic;
    checkCount(sealedCount, 1, at, "sealed member value");
    // Every object copies its trait's member names.
    if (traits_[ti].sealedBytes > stringCopyBudget_) {
      fail(at, "too many bytes through trait references");
    }
    stringCopyBudget_ -= traits_[ti].sealedBytes;
    auto owner = std::allocate_shared<Object>(ChunkAlloc<Object>(chunks_), chunks_);
    Object* const o = owner.get();
    Value result(std::move(owner));
    const size_t slot = openSlot(result);
    for (size_t i = 0; i < sealedCount; ++i) {
      Value v = element(depth);
      // A member with an empty name cannot be addressed or written back: dropped.
      if (!traits_[ti].sealed[i].empty()) o->set(traits_[ti].sealed[i], std::move(v));
    }
    if (dynamic) {
      // Objects that start with the same member tend to have the same size (records of one
      // kind): room for as many members as the last such object had. The file's own object,
      // which has no such, is most often the record itself, with many members: room for one
      // in every 64 bytes left.
      size_t firstKey = kNoString;
      for (;;) {
        const std::string_view key = str("member name");
        if (key.empty()) break;
        if (firstKey == kNoString && o->empty()) {
          firstKey = lastString_;
          if (const uint32_t hint = strings_[firstKey].objectSize; hint > 0)
            o->reserve(hint);
          else if (depth == 1)
            o->reserve(std::min<size_t>(left() / 64, 4096));
        }
        uint32_t& known = strings_[lastString_].keyHash;
        if (known == 0) known = textHash(key);
        const uint32_t hash = known;  // reading the value may grow the table
        o->set(key, hash, element(depth));
      }
      if (firstKey != kNoString) strings_[firstKey].objectSize = static_cast<uint32_t>(o->size());
    }
    objects_[slot].open = false;
    return result;
  }

  Value numberVector(uint8_t m) {
    const size_t at = pos_ - 1;
    uint32_t count = 0;
    if (auto r = refOrInline("vector", ValueType::Array, count)) return *r;
    byte("vector fixed flag");
    const size_t width = m == kVectorDouble ? 8 : 4;
    checkCount(count, width, at, "vector element");
    auto a = std::allocate_shared<Array>(ChunkAlloc<Array>(chunks_), chunks_);
    a->dense().reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
      if (m == kVectorDouble) {
        a->push(Value(rawDouble("vector element")));
        continue;
      }
      uint32_t u = 0;
      for (int k = 0; k < 4; ++k) u = (u << 8) | in_[pos_++];  // counted above
      if (m == kVectorInt)
        a->push(Value(static_cast<int32_t>(u)));
      else
        a->push(Value(u));
    }
    Value v(a);
    objects_.push_back({v, false});
    return v;
  }

  Value objectVector(size_t depth) {
    const size_t at = pos_ - 1;
    checkDepth(depth, at);
    uint32_t count = 0;
    if (auto r = refOrInline("vector", ValueType::Array, count)) return *r;
    byte("vector fixed flag");
    str("vector type name");
    checkCount(count, 1, at, "vector element");
    auto a = std::allocate_shared<Array>(ChunkAlloc<Array>(chunks_), chunks_);
    const size_t slot = openSlot(Value(a));
    a->dense().reserve(count);
    for (uint32_t i = 0; i < count; ++i) a->push(element(depth));
    objects_[slot].open = false;
    return Value(std::move(a));
  }
};

}  // namespace

std::vector<uint8_t> encode(const Value& v) {
  Encoder e;
  e.value(v);
  return std::move(e.out);
}

DecodeResult decode(std::span<const uint8_t> bytes, DecodeLimits limits, bool allowTrailing) {
  DecodeResult r;
  Decoder d(bytes, limits);
  try {
    Value v = d.value(0);
    if (!allowTrailing && d.pos() != bytes.size()) {
      r.error = "at byte " + std::to_string(d.pos()) + ": " +
                std::to_string(bytes.size() - d.pos()) + " trailing bytes after the value";
      return r;
    }
    r.ok = true;
    r.value = std::move(v);
    r.consumed = d.pos();
  } catch (const DecodeError& e) {
    r.error = e.message;
  }
  return r;
}

}  // namespace lf::amf
