// A level state for the table tests: flags by name, the tutorial switch, clip frames, the
// strip and the room parts.
#pragma once

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "levels/level01/hints.h"

namespace lf::level01 {

struct FakeWorld : HintWorld {
  std::set<std::string, std::less<>> flags;
  bool tut = false;
  std::map<std::string, int, std::less<>> clips;
  std::string at = "main1";
  std::vector<int> slots = std::vector<int>(30, 0);
  std::set<std::string, std::less<>> hiddenParts;
  std::map<int, int> seen;
  std::set<int> roomShown;

  bool flag(std::string_view name) const override { return flags.count(name) > 0; }
  bool tutorial() const override { return tut; }
  int clipFrame(std::string_view clip) const override {
    auto it = clips.find(clip);
    return it == clips.end() ? 0 : it->second;
  }
  std::string label() const override { return at; }
  std::vector<int> visibleSlots() const override { return slots; }
  bool partShown(std::string_view name) const override { return hiddenParts.count(name) == 0; }
  int seeHint(int k) const override {
    auto it = seen.find(k);
    return it == seen.end() ? 0 : it->second;
  }
  bool roomHintShown(int k) const override { return roomShown.count(k) > 0; }

  void set(std::initializer_list<const char*> names) {
    for (const char* n : names) flags.insert(n);
  }
  // Sets every flag tested by master steps 1..n.
  void doMaster(int n) {
    for (int s = 0; s < n; ++s)
      flags.insert(std::string(masterChain()[static_cast<size_t>(s)].cond.substr(1)));
  }
};

}  // namespace lf::level01
