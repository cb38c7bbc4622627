// Conditions on Data_4 flags, as the level's rule tables write them: every flag of a list
// must have its value ("all"), one is enough ("any"), or the row always holds.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace lf::level04 {

struct FlagTest {
  std::string_view flag;
  bool value = true;
};

constexpr FlagTest T(std::string_view flag) { return {flag, true}; }
constexpr FlagTest F(std::string_view flag) { return {flag, false}; }

struct Cond {
  enum class Op : uint8_t { Always, All, Any };
  Op op = Op::Always;
  std::array<FlagTest, 3> tests{};
  uint8_t count = 0;
};

constexpr Cond always() { return {}; }
constexpr Cond all(FlagTest a) { return {Cond::Op::All, {a}, 1}; }
constexpr Cond all(FlagTest a, FlagTest b) { return {Cond::Op::All, {a, b}, 2}; }
constexpr Cond all(FlagTest a, FlagTest b, FlagTest c) { return {Cond::Op::All, {a, b, c}, 3}; }
constexpr Cond any(FlagTest a, FlagTest b) { return {Cond::Op::Any, {a, b}, 2}; }
constexpr Cond any(FlagTest a, FlagTest b, FlagTest c) { return {Cond::Op::Any, {a, b, c}, 3}; }

// Reads a flag of Data_4 by name.
using FlagReader = std::function<bool(std::string_view)>;

inline bool holds(const Cond& c, const FlagReader& flag) {
  switch (c.op) {
    case Cond::Op::Always:
      return true;
    case Cond::Op::All:
      for (uint8_t i = 0; i < c.count; ++i)
        if (flag(c.tests[i].flag) != c.tests[i].value) return false;
      return true;
    case Cond::Op::Any:
      for (uint8_t i = 0; i < c.count; ++i)
        if (flag(c.tests[i].flag) == c.tests[i].value) return true;
      return false;
  }
  return false;
}

}  // namespace lf::level04
