// Compact stand-ins for the text and optional fields of records kept by the thousand (the
// placements of a large movie description): InternedText, an immutable text shared by every
// holder of the same characters, and HeapOptional, an optional whose value lives out of line.
// Both read like the std::string and std::optional they replace.
#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace lf {

// An immutable text, 4 bytes: a handle into one process-wide table that holds each distinct
// text once, counted by its holders and dropped with the last. A description names the same
// symbols and instances many times over; each name is stored once. Copies are a counter
// increment. Reads as a const std::string (conversions, comparisons, the usual queries).
class InternedText {
 public:
  InternedText() noexcept = default;  // the empty text
  InternedText(std::string_view text);
  InternedText(const std::string& text) : InternedText(std::string_view(text)) {}
  InternedText(const char* text) : InternedText(std::string_view(text)) {}
  InternedText(const InternedText& other) noexcept;
  InternedText(InternedText&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  InternedText& operator=(const InternedText& other) noexcept {
    InternedText copy(other);
    std::swap(id_, copy.id_);
    return *this;
  }
  InternedText& operator=(InternedText&& other) noexcept {
    std::swap(id_, other.id_);
    return *this;
  }
  ~InternedText() {
    if (id_) release();
  }

  const std::string& str() const noexcept;
  operator const std::string&() const noexcept { return str(); }
  operator std::string_view() const noexcept { return str(); }

  bool empty() const noexcept { return id_ == 0; }
  size_t size() const noexcept { return str().size(); }
  size_t length() const noexcept { return str().size(); }
  const char* c_str() const noexcept { return str().c_str(); }
  const char* data() const noexcept { return str().data(); }
  char operator[](size_t i) const noexcept { return str()[i]; }
  char front() const noexcept { return str().front(); }
  char back() const noexcept { return str().back(); }
  std::string::const_iterator begin() const noexcept { return str().begin(); }
  std::string::const_iterator end() const noexcept { return str().end(); }
  bool starts_with(std::string_view s) const noexcept { return str().starts_with(s); }
  bool ends_with(std::string_view s) const noexcept { return str().ends_with(s); }
  size_t find(std::string_view s, size_t from = 0) const noexcept { return str().find(s, from); }
  size_t find(char c, size_t from = 0) const noexcept { return str().find(c, from); }
  size_t rfind(std::string_view s, size_t from = std::string::npos) const noexcept {
    return str().rfind(s, from);
  }
  size_t rfind(char c, size_t from = std::string::npos) const noexcept {
    return str().rfind(c, from);
  }
  std::string substr(size_t at, size_t n = std::string::npos) const { return str().substr(at, n); }
  int compare(std::string_view s) const noexcept { return std::string_view(str()).compare(s); }

  // Distinct texts in the table now (for tests).
  static size_t liveCount();

  friend bool operator==(const InternedText& a, const InternedText& b) noexcept {
    return a.id_ == b.id_;  // one entry per distinct text
  }
  // Comparisons and concatenation, found only when an InternedText takes part (hidden
  // friends: they must not offer other string types a conversion).
  friend bool operator==(const InternedText& a, std::string_view b) noexcept { return a.str() == b; }
  friend bool operator==(const InternedText& a, const std::string& b) noexcept { return a.str() == b; }
  friend bool operator==(const InternedText& a, const char* b) noexcept { return a.str() == b; }
  friend std::strong_ordering operator<=>(const InternedText& a, const InternedText& b) noexcept {
    return a.str() <=> b.str();
  }
  friend std::strong_ordering operator<=>(const InternedText& a, std::string_view b) noexcept {
    return std::string_view(a.str()) <=> b;
  }
  friend std::strong_ordering operator<=>(const InternedText& a, const std::string& b) noexcept {
    return a.str() <=> b;
  }
  friend std::strong_ordering operator<=>(const InternedText& a, const char* b) noexcept {
    return std::string_view(a.str()) <=> std::string_view(b);
  }
  friend std::string operator+(const InternedText& a, std::string_view b) {
    return std::string(a.str()).append(b);
  }
  friend std::string operator+(const InternedText& a, const std::string& b) { return a.str() + b; }
  friend std::string operator+(const InternedText& a, const char* b) { return a.str() + b; }
  friend std::string operator+(const InternedText& a, char b) { return a.str() + b; }
  friend std::string operator+(std::string_view a, const InternedText& b) {
    return std::string(a).append(b.str());
  }
  friend std::string operator+(const std::string& a, const InternedText& b) { return a + b.str(); }
  friend std::string operator+(std::string&& a, const InternedText& b) {
    return std::move(a.append(b.str()));
  }
  friend std::string operator+(const char* a, const InternedText& b) { return a + b.str(); }
  friend std::string operator+(char a, const InternedText& b) { return a + b.str(); }
  friend std::ostream& operator<<(std::ostream& o, const InternedText& t) { return o << t.str(); }

 private:
  void release() noexcept;
  uint32_t id_ = 0;  // 0: the empty text, which has no entry
};

// An optional whose value is kept on the heap: 8 bytes in the record however large the value,
// for fields that most records leave unset. Copies copy the value.
template <class T>
class HeapOptional {
 public:
  HeapOptional() noexcept = default;
  HeapOptional(std::nullopt_t) noexcept {}
  HeapOptional(const T& v) : p_(std::make_unique<T>(v)) {}
  HeapOptional(T&& v) : p_(std::make_unique<T>(std::move(v))) {}
  HeapOptional(const std::optional<T>& v) : p_(v ? std::make_unique<T>(*v) : nullptr) {}
  HeapOptional(const HeapOptional& o) : p_(o.p_ ? std::make_unique<T>(*o.p_) : nullptr) {}
  HeapOptional(HeapOptional&&) noexcept = default;
  HeapOptional& operator=(const HeapOptional& o) {
    if (this != &o) p_ = o.p_ ? std::make_unique<T>(*o.p_) : nullptr;
    return *this;
  }
  HeapOptional& operator=(HeapOptional&&) noexcept = default;
  HeapOptional& operator=(std::nullopt_t) noexcept {
    p_.reset();
    return *this;
  }
  HeapOptional& operator=(const T& v) {
    p_ = std::make_unique<T>(v);
    return *this;
  }
  HeapOptional& operator=(T&& v) {
    p_ = std::make_unique<T>(std::move(v));
    return *this;
  }

  bool has_value() const noexcept { return p_ != nullptr; }
  explicit operator bool() const noexcept { return p_ != nullptr; }
  T& operator*() noexcept { return *p_; }
  const T& operator*() const noexcept { return *p_; }
  T* operator->() noexcept { return p_.get(); }
  const T* operator->() const noexcept { return p_.get(); }
  T& value() {
    if (!p_) throw std::bad_optional_access();
    return *p_;
  }
  const T& value() const {
    if (!p_) throw std::bad_optional_access();
    return *p_;
  }
  template <class... A>
  T& emplace(A&&... args) {
    p_ = std::make_unique<T>(std::forward<A>(args)...);
    return *p_;
  }
  void reset() noexcept { p_.reset(); }

 private:
  std::unique_ptr<T> p_;
};

}  // namespace lf
