// A level's state of play at a point of its solution, for the table tests of its rules: the
// solution is the level's flags in the order its walkthrough sets them.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace lf::leveltest {

using FlagSet = std::set<std::string, std::less<>>;

// Every flag of `solution` up to and including `last` ("": none); a `last` the solution does not
// hold fails the test.
template <class Solution>
FlagSet flagsThrough(const Solution& solution, std::string_view last) {
  FlagSet on;
  if (last.empty()) return on;
  for (std::string_view s : solution) {
    on.emplace(s);
    if (s == last) return on;
  }
  ADD_FAILURE() << "no flag " << last << " in the solution";
  return on;
}

// Every flag of `solution` before `first` ("": all of them), in order; a `first` the solution
// does not hold fails the test.
template <class Solution>
std::vector<std::string> flagsBefore(const Solution& solution, std::string_view first) {
  std::vector<std::string> done;
  for (std::string_view s : solution) {
    if (s == first) return done;
    done.emplace_back(s);
  }
  if (!first.empty()) ADD_FAILURE() << "no flag " << first << " in the solution";
  return done;
}

}  // namespace lf::leveltest
