// A level state for the table tests: flags by name, the tutorial switch, clip frames, the
// strip and the room parts.
#pragma once

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/hint_lists.h"
#include "levels/level01/hints.h"

namespace lf::level01 {

struct FakeWorld {
  std::set<std::string, std::less<>> flags;
  bool tut = false;
  std::map<std::string, int, std::less<>> clips;
  std::string at = "main1";
  std::vector<int> slots = std::vector<int>(30, 0);
  std::set<std::string, std::less<>> hiddenParts;
  std::map<int, int> seen;
  std::set<int> roomShown;

  // Data_1's flags as the level reads them: "tutovar" is false while the tutorial runs.
  engine::CondReader reader() const {
    return {[this](std::string_view n) { return n == "tutovar" ? !tut : flags.count(n) > 0; },
            {},
            [this](std::string_view n) {
              auto it = clips.find(n);
              return it == clips.end() ? 0 : it->second;
            }};
  }
  engine::HintReader hints() const {
    return {reader(), [this] { return slots; }};
  }
  bool partShown(std::string_view name) const { return hiddenParts.count(name) == 0; }
  int seeHint(int k) const {
    auto it = seen.find(k);
    return it == seen.end() ? 0 : it->second;
  }

  void set(std::initializer_list<const char*> names) {
    for (const char* n : names) flags.insert(n);
  }
  // Sets every flag tested by master steps 1..n.
  void doMaster(int n) {
    for (int s = 0; s < n; ++s)
      flags.insert(std::string(masterSteps()[static_cast<size_t>(s)].when.tests[0].flag));
  }
};

}  // namespace lf::level01
