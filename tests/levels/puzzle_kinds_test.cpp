// The answers audit (audit_test.cpp) reads, besides the engine's locks, sequences and boards, the
// puzzles of the levels' own kinds: swap puzzles, toggle locks, clocks and counters, each a clip
// that says what solves it (`engine::ObjectClip::answers()`). Each kind is shown here with one
// fault seeded: its clue taken off the screen, the audit names that puzzle and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_mc.h"
#include "engine/objects.h"
#include "tests/levels/answers_audit.h"
#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::leveltest {

std::vector<OwnPuzzle> ownPuzzlesOf(const DisplayObject& o) {
  std::vector<OwnPuzzle> out;
  auto clip = dynamic_cast<const engine::ObjectClip*>(&o);
  if (!clip) return out;
  const engine::GameMc* mc = clip->logic();
  const std::string view = mc ? mc->currentLabel() : "";
  for (auto& a : clip->answers()) {
    if (a.flag.empty() || a.reads.empty()) continue;
    out.push_back({.what = a.kind + " " + o.symbolName() + " in " + view,
                   .view = view,
                   .flag = a.flag,
                   .answer = a.reads});
  }
  return out;
}

int numbersIn(const std::vector<std::string>& tokens) {
  return static_cast<int>(std::count_if(tokens.begin(), tokens.end(), [](const std::string& t) {
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
  }));
}

bool insideOwnPuzzle(const DisplayObject& o) {
  std::vector<const DisplayObject*> below;  // from `o` up to the clip under the one looked at
  for (const DisplayObject* a = &o; a; a = a->parent()) {
    if (auto clip = dynamic_cast<const engine::ObjectClip*>(a); clip && a != &o) {
      const auto answers = clip->answers();
      if (!answers.empty()) {
        for (const auto& answer : answers)
          for (const DisplayObject* b : below)
            if (std::find(answer.clues.begin(), answer.clues.end(), b->name()) != answer.clues.end())
              return false;
        return true;
      }
    }
    below.push_back(a);
  }
  return false;
}

namespace {

// The audit's findings as one text, a line each.
std::string unansweredWith(int level, const std::function<bool(LevelHost&)>& seed) {
  Walkthrough w(level, HostKind::Shell);
  bool seeded = false;
  std::string all;
  for (const auto& f : unansweredOf(w, [&](LevelHost& host) { seeded = seed(host) || seeded; }))
    all += f + "\n";
  return seeded ? all : "(the fault was never seeded)\n" + all;
}

// Hides the text fields named `name` inside `o` (or `o` itself), leaving their words to what
// the walkthrough asserts; whether one was found.
bool hideTexts(DisplayObject& o, const std::string& name) {
  bool found = false;
  if (dynamic_cast<TextField*>(&o) && o.name() == name) {
    o.setVisible(false);
    found = true;
  }
  if (auto box = o.asContainer())
    for (const auto& c : box->children()) found = hideTexts(*c, name) || found;
  return found;
}

// Level 14's picture: the lamps of zoom14's box drawn without their numbers once the orange key
// is in leave the picture's order on no screen.
TEST(levels_audit, names_a_swap_puzzle_whose_order_is_drawn_nowhere) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  EXPECT_EQ(unansweredWith(14,
                           [](LevelHost& host) {
                             if (host.label() != "zoom14") return false;
                             bool any = false;
                             for (int k = 1; k <= 4; ++k)
                               if (auto lamp = host.logic().getChildByName("l" + std::to_string(k)))
                                 any = hideTexts(*lamp, "order") || any;
                             return any;
                           }),
            "swap puzzle Symbol30copy4_84 in zoom15 (2 1 4 3): its answer is drawn in no view\n");
}

// Level 255's nine-button lock: the television's screen (in zoom7 and its copy in the room)
// drawn without the buttons to press leaves the lock's pattern on no screen.
TEST(levels_audit, names_a_toggle_lock_whose_pattern_is_drawn_nowhere) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  EXPECT_EQ(unansweredWith(255,
                           [](LevelHost& host) {
                             bool any = false;
                             for (const char* tv : {"tv", "tvMirror"})
                               if (auto clip = host.logic().getChildByName(tv))
                                 any = hideTexts(*clip, "clue") || any;
                             return any;
                           }),
            "toggle lock lock_255 in zoom8 (1 3 5 7): its answer is drawn in no view\n");
}

// Level 19's grandfather clock: its case without the mark of its hour leaves the hour that shows
// the clue on no screen.
TEST(levels_audit, names_a_clock_whose_hour_is_drawn_nowhere) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  EXPECT_EQ(unansweredWith(19,
                           [](LevelHost& host) {
                             // (the clock's case is the one field so named)
                             return host.label() == "zoom6" && hideTexts(host.logic(), "hour");
                           }),
            "clock Grand_Father_Clock_390 in zoom6 (9): its answer is drawn in no view\n");
}

// Level 12's counter panel: the wall of zoom12 hidden leaves its counts on no screen (nor those
// of the panel's twin in main1, a sequence).
TEST(levels_audit, names_a_counter_whose_counts_are_drawn_nowhere) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  EXPECT_EQ(unansweredWith(12,
                           [](LevelHost& host) {
                             if (host.label() != "zoom12") return false;
                             auto clue = host.logic().getChildByName("clue");
                             if (!clue || clue->symbolName() != "CounterClue12") return false;
                             clue->setVisible(false);
                             return true;
                           }),
            "sequence hgh_293 in main1 (1 1 2 2 2 2 2 2 3 3 3 3 3 3 4 4 4 4): its answer is "
            "drawn in no view\n"
            "counter hghcopy_24 in zoom14 (1 1 2 2 2 2 2 2 3 3 3 3 3 3 4 4 4 4): its answer is "
            "drawn in no view\n");
}

}  // namespace
}  // namespace lf::leveltest
