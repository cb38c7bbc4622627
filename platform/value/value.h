// The game's dynamic value: what records, dynamic clip properties and stored files hold.
//
// Conversions follow the game's script language (ECMAScript-style): numbers print without a
// trailing ".0", NaN prints "NaN", text converts to numbers with surrounding white space
// ignored, and truthiness is the script's. Array and Object are reference types: copying a
// Value that holds one copies the reference, so one record object can be shared by several
// owners and a change through any of them is seen by all.
#pragma once

#include <cstdint>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <new>
#include <map>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lf {

class Value;
class Array;
class Object;
struct ByteArray;

using ArrayPtr = std::shared_ptr<Array>;
using ObjectPtr = std::shared_ptr<Object>;
using ByteArrayPtr = std::shared_ptr<ByteArray>;

// A date: milliseconds since 1970 UTC (may be NaN for an invalid date).
struct Date {
  double ms = 0;
  bool operator==(const Date&) const = default;
};

// XML carried as its text (both AMF XML kinds decode to this).
struct XmlText {
  std::string text;
  bool legacy = false;  // written with the older XMLDocument marker
  bool operator==(const XmlText&) const = default;
};

enum class ValueType {
  Undefined,
  Null,
  Boolean,
  Int,     // 32-bit signed
  UInt,    // 32-bit unsigned
  Number,  // 64-bit IEEE double
  Date,
  String,
  Array,
  Object,
  ByteArray,
  Xml,
};

const char* typeName(ValueType t);

class Value {
 public:
  struct UndefinedTag {};
  struct NullTag {};

  Value() = default;  // undefined
  Value(NullTag) : v_(Tag::Null) {}
  Value(bool b) : v_(b) {}
  Value(int32_t i) : v_(i) {}
  Value(uint32_t u) : v_(u) {}
  Value(double d) : v_(d) {}
  Value(const char* s) : Value(std::string(s)) {}
  Value(std::string s)
      : v_(Tag::String, s.empty() ? std::shared_ptr<void>() : textBlock(std::move(s))) {}
  Value(std::string_view s)
      : v_(Tag::String, s.empty() ? std::shared_ptr<void>() : textBlock(s)) {}
  // A null container pointer is the script's null.
  Value(ArrayPtr a) : v_(a ? Storage(Tag::Array, std::move(a)) : Storage(Tag::Null)) {}
  Value(ObjectPtr o) : v_(o ? Storage(Tag::Object, std::move(o)) : Storage(Tag::Null)) {}
  Value(ByteArrayPtr b)
      : v_(b ? Storage(Tag::ByteArray, std::move(b)) : Storage(Tag::Null)) {}
  Value(Date d) : v_(d) {}
  Value(XmlText x);

  // Avoid accidental conversions of other integer widths to bool.
  Value(int64_t) = delete;
  Value(long long) = delete;

  static Value undefined() { return Value(); }
  static Value null() { return Value(NullTag{}); }
  // An integral double in int32 range becomes Int, anything else stays Number.
  static Value number(double d);

  ValueType type() const { return static_cast<ValueType>(v_.tag()); }
  bool isUndefined() const { return type() == ValueType::Undefined; }
  bool isNull() const { return type() == ValueType::Null; }
  bool isNullish() const { return isUndefined() || isNull(); }
  bool isBool() const { return type() == ValueType::Boolean; }
  bool isInt() const { return type() == ValueType::Int; }
  bool isUInt() const { return type() == ValueType::UInt; }
  bool isDouble() const { return type() == ValueType::Number; }
  bool isNumeric() const { return isInt() || isUInt() || isDouble(); }  // int, uint or Number
  bool isString() const { return type() == ValueType::String; }
  bool isArray() const { return type() == ValueType::Array; }
  bool isObject() const { return type() == ValueType::Object; }
  bool isByteArray() const { return type() == ValueType::ByteArray; }
  bool isDate() const { return type() == ValueType::Date; }
  bool isXml() const { return type() == ValueType::Xml; }

  // Script conversions.
  bool toBoolean() const;
  double toNumber() const;
  int32_t toInt() const;         // ToInt32: NaN and infinities give 0, wraps modulo 2^32
  uint32_t toUInt() const;       // ToUint32
  std::string toString() const;  // "undefined", "null", "true", "1.5", "NaN", "[object Object]"...

  // Direct access; the caller has checked the type. Mismatch returns an empty / zero value.
  bool asBool() const;
  const std::string& asString() const;  // empty string for non-strings
  ArrayPtr asArray() const;             // nullptr for non-arrays
  ObjectPtr asObject() const;           // nullptr for non-objects
  ByteArrayPtr asByteArray() const;
  Date asDate() const;
  const XmlText& asXml() const;

  // Convenience: member / element access that never throws. Reading a missing key, or a key
  // of a non-container, gives undefined.
  Value get(std::string_view key) const;
  Value at(size_t index) const;

  // Strict identity: same type and same primitive value; containers compare by reference
  // (NaN is not equal to itself, as in the script).
  bool strictEquals(const Value& other) const;
  // Loose equality of the script (==): number vs text converts the text, null == undefined,
  // booleans convert to numbers.
  bool looseEquals(const Value& other) const;

  // Deep structural equality for tests: containers compare member by member, NaN == NaN.
  bool deepEquals(const Value& other) const;

  // Debug form, JSON-like, with cycles cut.
  std::string debugString() const;

 private:
  static inline const std::string kEmptyText;
  static std::shared_ptr<void> textBlock(std::string&& s);
  static std::shared_ptr<void> textBlock(std::string_view s);
  enum class Tag : uint8_t {
    Undefined,
    Null,
    Boolean,
    Int,
    UInt,
    Number,
    Date,
    String,
    Array,
    Object,
    ByteArray,
    Xml
  };

  // A tagged union in the order of ValueType, 24 bytes. Scalars are eight plain bytes; every
  // other kind is one shared block behind a type-erased pointer, so that moving, copying and
  // ending a Value is the same short code whatever it holds. Text and XML are immutable (the
  // empty text needs no block), so copies of a Value share them.
  class Storage {
   public:
    Storage() noexcept {}
    explicit Storage(Tag t) noexcept : tag_(t) {}
    explicit Storage(bool b) noexcept : tag_(Tag::Boolean) { b_ = b; }
    explicit Storage(int32_t i) noexcept : tag_(Tag::Int) { i_ = i; }
    explicit Storage(uint32_t u) noexcept : tag_(Tag::UInt) { u_ = u; }
    explicit Storage(double d) noexcept : tag_(Tag::Number) { d_ = d; }
    explicit Storage(Date d) noexcept : tag_(Tag::Date) { date_ = d; }
    // A shared block of the kind `t` (String, Array, Object, ByteArray, Xml).
    Storage(Tag t, std::shared_ptr<void>&& p) noexcept : tag_(t) {
      new (&p_) std::shared_ptr<void>(std::move(p));
    }

    Storage(const Storage& o) : tag_(o.tag_) {
      if (plain(tag_))
        raw_ = o.raw_;
      else
        new (&p_) std::shared_ptr<void>(o.p_);
    }
    [[gnu::always_inline]] Storage(Storage&& o) noexcept : tag_(o.tag_) {
      if (plain(tag_))
        raw_ = o.raw_;
      else
        new (&p_) std::shared_ptr<void>(std::move(o.p_));
    }
    // The old content goes only after the new one is in hand: it may own the source.
    Storage& operator=(const Storage& o) {
      if (this != &o) {
        Storage keep(o);
        *this = std::move(keep);
      }
      return *this;
    }
    Storage& operator=(Storage&& o) noexcept {
      if (this == &o) return *this;
      if (plain(tag_) && plain(o.tag_)) {
        raw_ = o.raw_;
        tag_ = o.tag_;
        return *this;
      }
      Storage old(std::move(*this));
      this->~Storage();
      new (this) Storage(std::move(o));
      return *this;
    }
    [[gnu::always_inline]] ~Storage() {
      if (!plain(tag_)) p_.~shared_ptr();
    }

    Tag tag() const { return tag_; }
    bool b() const { return b_; }
    int32_t i() const { return i_; }
    uint32_t u() const { return u_; }
    double d() const { return d_; }
    Date date() const { return date_; }
    const std::string& s() const {
      return p_ ? *static_cast<const std::string*>(p_.get()) : kEmptyText;
    }
    Array* a() const { return static_cast<Array*>(p_.get()); }
    Object* o() const { return static_cast<Object*>(p_.get()); }
    ByteArray* ba() const { return static_cast<ByteArray*>(p_.get()); }
    const XmlText& x() const { return *static_cast<const XmlText*>(p_.get()); }
    // The block as a typed owner (the caller has checked the tag).
    template <class T>
    std::shared_ptr<T> share() const {
      return std::shared_ptr<T>(p_, static_cast<T*>(p_.get()));
    }
    const void* block() const { return p_.get(); }

   private:
    // The kinds held in the eight bytes (they come first).
    static bool plain(Tag t) { return t <= Tag::Date; }

    union {
      uint64_t raw_ = 0;
      bool b_;
      int32_t i_;
      uint32_t u_;
      double d_;
      Date date_;
      std::shared_ptr<void> p_;
    };
    Tag tag_ = Tag::Undefined;
  };
  Storage v_;
};

// Number-to-text exactly as the script prints numbers.
std::string numberToString(double d);
// Text-to-number as the script's Number(text): "" and white space give 0, bad text NaN.
double stringToNumber(std::string_view s);

// A quick 32-bit hash of a text (object keys, the codec's string table).
uint32_t textHash(std::string_view text);

// The members of an object or of an array's associative part, in insertion order.
using Members = std::pmr::vector<std::pair<std::string, Value>>;
// An array's dense part: a vector of values whose first kInPlace elements live in the array
// itself (most arrays of a record are short rows, which then need no room of their own), the
// rest in room from the heap, or from a memory resource given when it is made. Iterators are
// pointers; a growth, an insertion or an erasure invalidates them as a std::vector's would, and
// so does a move while the elements are held in place.
class Elements {
 public:
  using value_type = Value;
  using size_type = size_t;
  using difference_type = std::ptrdiff_t;
  using reference = Value&;
  using const_reference = const Value&;
  using pointer = Value*;
  using const_pointer = const Value*;
  using iterator = Value*;
  using const_iterator = const Value*;

  static constexpr size_t kInPlace = 8;

  Elements() noexcept : data_(inPlace()) {}
  explicit Elements(std::pmr::memory_resource* room) noexcept : data_(inPlace()), room_(room) {}
  Elements(std::initializer_list<Value> init);
  // A copy takes its room from the heap.
  Elements(const Elements& o);
  // The room an Elements was made with stays its own: a move takes the other's elements
  // with their room when both have the same, and moves them one by one otherwise.
  Elements(Elements&& o) : data_(inPlace()) { take(o); }
  Elements& operator=(const Elements& o);
  Elements& operator=(Elements&& o);
  ~Elements() {
    destroy(data_, data_ + size_);
    if (data_ != inPlace()) release(data_, capacity_);
  }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  size_t capacity() const { return capacity_; }
  Value* data() { return data_; }
  const Value* data() const { return data_; }
  Value* begin() { return data_; }
  Value* end() { return data_ + size_; }
  const Value* begin() const { return data_; }
  const Value* end() const { return data_ + size_; }
  const Value* cbegin() const { return data_; }
  const Value* cend() const { return data_ + size_; }
  Value& operator[](size_t i) { return data_[i]; }
  const Value& operator[](size_t i) const { return data_[i]; }
  Value& front() { return data_[0]; }
  const Value& front() const { return data_[0]; }
  Value& back() { return data_[size_ - 1]; }
  const Value& back() const { return data_[size_ - 1]; }

  void reserve(size_t n) {
    if (n > capacity_) regrow(n);
  }
  template <class... Args>
  Value& emplace_back(Args&&... args) {
    if (size_ == capacity_) [[unlikely]]
      return growAndAppend(Value(std::forward<Args>(args)...));
    Value* const e = new (data_ + size_) Value(std::forward<Args>(args)...);
    ++size_;
    return *e;
  }
  void push_back(const Value& v) { emplace_back(v); }
  void push_back(Value&& v) { emplace_back(std::move(v)); }
  void pop_back() { data_[--size_].~Value(); }
  void clear() {
    destroy(data_, data_ + size_);
    size_ = 0;
  }
  // Holes (undefined) added, or the tail removed.
  void resize(size_t n);
  // Appends n values, each made from args (which must not be elements of this).
  template <class... Args>
  void append(size_t n, const Args&... args) {
    if (size_ + n > capacity_) regrow(std::max(size_ + n, capacity_ * 2));
    Value* const end = data_ + size_ + n;
    for (Value* e = data_ + size_; e != end; ++e) new (e) Value(args...);
    size_ += n;
  }
  // n copies of v, in place of the elements.
  void assign(size_t n, const Value& v);
  Value* erase(const Value* pos) { return erase(pos, pos + 1); }
  Value* erase(const Value* first, const Value* last);
  // The elements of [first, last) before pos; returns where the first of them went.
  template <class It>
  Value* insert(const Value* pos, It first, It last) {
    const size_t at = static_cast<size_t>(pos - data_);
    Elements grown(room_);
    grown.reserve(size_ + static_cast<size_t>(std::distance(first, last)));
    for (size_t i = 0; i < at; ++i) grown.emplace_back(std::move(data_[i]));
    for (; first != last; ++first) grown.emplace_back(*first);
    for (size_t i = at; i < size_; ++i) grown.emplace_back(std::move(data_[i]));
    *this = std::move(grown);
    return data_ + at;
  }

 private:
  Value* inPlace() noexcept { return std::launder(reinterpret_cast<Value*>(inPlace_)); }
  const Value* inPlace() const noexcept {
    return std::launder(reinterpret_cast<const Value*>(inPlace_));
  }
  static void destroy(Value* first, Value* last) noexcept {
    for (; first != last; ++first) first->~Value();
  }
  Value* allocate(size_t n);
  void release(Value* p, size_t n) noexcept;
  // Room for at least n elements, the elements moved there.
  void regrow(size_t n);
  Value& growAndAppend(Value&& v);
  // Takes o's elements, leaving o empty (this is empty and held in place).
  void take(Elements& o);

  Value* data_;
  size_t size_ = 0;
  size_t capacity_ = kInPlace;
  std::pmr::memory_resource* room_ = nullptr;  // the heap when null
  alignas(Value) std::byte inPlace_[kInPlace * sizeof(Value)];
};

// Containers take their room from the heap, or from a memory resource given when they are made
// (a decoded tree takes all of its containers' room from a few large chunks). A copy takes its
// room from the heap.

// Dynamic object: keys in insertion order; deleting a key removes it from the order.
// Small objects are searched in order; from kIndexedFrom keys (or reserved room) on, a hash
// index of the entries' positions is kept beside them.
class Object {
 public:
  Object() = default;
  explicit Object(std::pmr::memory_resource* room) : entries_(room), index_(room) {}
  Object(std::initializer_list<std::pair<std::string, Value>> init);
  static ObjectPtr make() { return std::make_shared<Object>(); }
  static ObjectPtr make(std::initializer_list<std::pair<std::string, Value>> init) {
    return std::make_shared<Object>(init);
  }

  bool has(std::string_view key) const;
  Value get(std::string_view key) const;  // undefined when absent
  void set(std::string_view key, Value v);
  // The same with textHash(key) given (the codec keeps one for each key it meets).
  void set(std::string_view key, uint32_t hash, Value v);
  bool remove(std::string_view key);
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear();
  // Keys in insertion order.
  std::vector<std::string> keys() const;
  // Entries in insertion order.
  const Members& entries() const { return entries_; }
  // Room for n entries without growing.
  void reserve(size_t n) { entries_.reserve(n); }

  static constexpr size_t kIndexedFrom = 12;

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);
  size_t find(std::string_view key) const;  // position in entries_, or kNone
  bool indexWanted() const;                 // the next insert should go through the index
  void setInOrder(std::string_view key, Value&& v);
  void rebuildIndex(size_t keys = 0);  // index for at least `keys` entries (none when small)
  void indexInsert(uint64_t slotValue);

  Members entries_;
  // Open addressing: a slot holds the key's hash in its high half and the entry's position + 1
  // in its low half (0: free). Empty while the object is smaller than kIndexedFrom; otherwise
  // at least twice as large as the object. Its room comes from where the entries' room does.
  std::pmr::vector<uint64_t> index_;
};

// Script array: a dense part (index 0..length-1, holes are undefined) and an associative part
// of named members in insertion order. Setting an index past the end grows the array with holes.
class Array {
 public:
  Array() = default;
  explicit Array(std::pmr::memory_resource* room) : dense_(room) {}
  Array(const Array& o);
  Array& operator=(const Array& o);
  Array(Array&&) noexcept = default;
  Array& operator=(Array&&) noexcept = default;
  Array(std::initializer_list<Value> init);
  static ArrayPtr make() { return std::make_shared<Array>(); }
  static ArrayPtr make(std::initializer_list<Value> init) { return std::make_shared<Array>(init); }

  size_t length() const { return dense_.size(); }
  void setLength(size_t n);
  Value get(size_t index) const;  // undefined past the end or in a hole
  void set(size_t index, Value v);
  void push(Value v);
  Value pop();
  Value shift();
  void unshift(Value v);
  // Removes `count` elements at `start` and inserts `items` there, as the script's splice.
  std::vector<Value> splice(size_t start, size_t count, std::vector<Value> items = {});
  // First index of a strictly equal element, or -1.
  int64_t indexOf(const Value& v, size_t from = 0) const;
  bool contains(const Value& v) const { return indexOf(v) >= 0; }
  // Whether an index holds a value that was set (as opposed to a hole).
  bool hasIndex(size_t index) const;

  // Named (associative) members. A key that names an index ("3", not "03") addresses the
  // dense part, as a["3"] is a[3] in the script; removing one leaves a hole.
  bool hasKey(std::string_view key) const;
  Value getKey(std::string_view key) const;
  void setKey(std::string_view key, Value v);
  bool removeKey(std::string_view key);
  const Members& associative() const { return assoc_ ? *assoc_ : kNoMembers; }

  const Elements& dense() const { return dense_; }
  Elements& dense() { return dense_; }

 private:
  static const Members kNoMembers;
  Elements dense_;
  // Few arrays have named members: kept apart, so that an array is small.
  std::unique_ptr<Members> assoc_;
};

struct ByteArray {
  std::vector<uint8_t> bytes;
};

// Convenience builders.
inline ArrayPtr makeArray() { return Array::make(); }
inline ObjectPtr makeObject() { return Object::make(); }

}  // namespace lf
