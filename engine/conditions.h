// One condition form for every table of a level: all of, any of or none of up to ten tests,
// each on a flag, a counter or the frame of a clip below the logic clip. Written in a row as
// `all(T("key_taken"), F("i7_Hit"))`, `any(F("small_Needle"), F("big_Needle"))`,
// `all(atLeast("pieces", 3))`, `all(onFrame("p1", 2))` or `always()`.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace lf::engine {

struct FlagTest {
  enum class Kind : uint8_t { Flag, AtLeast, Frame };
  std::string_view flag{};  // the flag, counter or clip path
  bool value = true;        // Flag: the value it must have; AtLeast/Frame: false negates
  Kind kind = Kind::Flag;
  int n = 0;  // AtLeast: the least count; Frame: the frame
  bool operator==(const FlagTest&) const = default;
};

constexpr FlagTest T(std::string_view flag) { return {flag, true}; }
constexpr FlagTest F(std::string_view flag) { return {flag, false}; }
constexpr FlagTest atLeast(std::string_view counter, int n) {
  return {counter, true, FlagTest::Kind::AtLeast, n};
}
constexpr FlagTest onFrame(std::string_view clip, int frame) {
  return {clip, true, FlagTest::Kind::Frame, frame};
}

struct Cond {
  static constexpr size_t kMaxTests = 10;
  enum class Op : uint8_t { Always, All, Any, None };
  Op op = Op::Always;
  std::array<FlagTest, kMaxTests> tests{};
  uint8_t count = 0;
  bool operator==(const Cond&) const = default;
};

constexpr Cond always() { return {}; }
template <class... Ts>
constexpr Cond all(Ts... t) {
  static_assert(sizeof...(Ts) >= 1 && sizeof...(Ts) <= Cond::kMaxTests);
  return {Cond::Op::All, {t...}, static_cast<uint8_t>(sizeof...(Ts))};
}
template <class... Ts>
constexpr Cond any(Ts... t) {
  static_assert(sizeof...(Ts) >= 1 && sizeof...(Ts) <= Cond::kMaxTests);
  return {Cond::Op::Any, {t...}, static_cast<uint8_t>(sizeof...(Ts))};
}
// Not one of the tests holds.
template <class... Ts>
constexpr Cond none(Ts... t) {
  static_assert(sizeof...(Ts) >= 1 && sizeof...(Ts) <= Cond::kMaxTests);
  return {Cond::Op::None, {t...}, static_cast<uint8_t>(sizeof...(Ts))};
}

// What a condition reads of a running level.
struct CondReader {
  std::function<bool(std::string_view)> flag;
  std::function<int(std::string_view)> count{};  // 0 when not given
  std::function<int(std::string_view)> frame{};  // 0 when not given
};

constexpr bool testHolds(const FlagTest& t, bool flag, int count, int frame) {
  switch (t.kind) {
    case FlagTest::Kind::Flag:
      return flag == t.value;
    case FlagTest::Kind::AtLeast:
      return (count >= t.n) == t.value;
    case FlagTest::Kind::Frame:
      return (frame == t.n) == t.value;
  }
  return false;
}

inline bool holds(const Cond& c, const CondReader& r) {
  auto one = [&r](const FlagTest& t) {
    bool f = t.kind == FlagTest::Kind::Flag && r.flag && r.flag(t.flag);
    int n = t.kind == FlagTest::Kind::AtLeast && r.count ? r.count(t.flag) : 0;
    int fr = t.kind == FlagTest::Kind::Frame && r.frame ? r.frame(t.flag) : 0;
    return testHolds(t, f, n, fr);
  };
  switch (c.op) {
    case Cond::Op::Always:
      return true;
    case Cond::Op::All:
      for (uint8_t i = 0; i < c.count; ++i)
        if (!one(c.tests[i])) return false;
      return true;
    case Cond::Op::Any:
      for (uint8_t i = 0; i < c.count; ++i)
        if (one(c.tests[i])) return true;
      return false;
    case Cond::Op::None:
      for (uint8_t i = 0; i < c.count; ++i)
        if (one(c.tests[i])) return false;
      return true;
  }
  return false;
}

// Flags only (tables whose conditions read nothing else).
inline bool holds(const Cond& c, const std::function<bool(std::string_view)>& flag) {
  return holds(c, CondReader{flag});
}

// The names a condition reads, for checks of a table against the state class.
template <class Fn>
void forEachName(const Cond& c, Fn fn) {
  for (uint8_t i = 0; i < c.count; ++i) fn(c.tests[i]);
}

}  // namespace lf::engine
