// Level 19 on the engine's shell double, from saved games made up for each case: the record's
// marker, the resumed view with its back target and hidden hot spots, the counted slots, the
// fields the record does not keep, and the matchbox leaving with its second matchstick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level19/logic.h"
#include "tests/levels/level_double.h"

namespace lf::level19test {
namespace {

using level19::GameMc_19;

struct Saved {
  std::string label = "main1";
  std::vector<std::string> flags{};
  std::vector<int> strip{};
  std::vector<int> counts{0, 0, 0, 0};  // Gobj1 to Gobj4
  bool marker = true;
  bool stripKey = true;
};

class Level19 : public leveltest::LevelDouble {
 public:
  Level19() : LevelDouble(19) {}
  GameMc_19& mc() { return logicAs<GameMc_19>(); }
  level19::Data_19& data() { return mc().data(); }

  // Writes the saved game into the shell's record of level 19 and loads the level onto its
  // start screen.
  void prepare(const Saved& s) {
    ObjectPtr rec = shell().gameRecord(19);
    rec->clear();
    rec->set("saved", Value("saved"));
    if (s.marker) rec->set("saveCheck", Value("savedt"));
    rec->set("labelname", Value(s.label));
    rec->set("task_show", Value(true));
    if (s.stripKey) {
      auto list = Array::make();
      for (int f : s.strip) list->push(Value(f));
      rec->set("invFrameHint", Value(list));
    }
    for (const auto& f : s.flags) rec->set(f, Value(true));
    for (int k = 1; k <= 4; ++k)
      rec->set("Gobj" + std::to_string(k), Value(s.counts[static_cast<size_t>(k - 1)]));
    load();
  }
  bool offersContinue() { return logic().getChildByName("continuebtn")->visible(); }
  ::testing::AssertionResult play(const std::string& lines) {
    if (run(lines)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << error() << " (in " << label() << ")";
  }
  bool shown(const std::string& path) {
    auto o = mc().lookup(path);
    return o && o->visible();
  }
};

// Only a marker with its value is a game in progress; a first opening starts from scratch.
TEST(level19_record, a_game_in_progress_needs_the_marker_with_a_value) {
  {
    Level19 h;
    h.prepare({.marker = false});
    EXPECT_FALSE(h.offersContinue());
  }
  {
    Level19 h;
    ObjectPtr rec = h.shell().gameRecord(19);
    rec->clear();
    rec->set("saved", Value("saved"));
    rec->set("saveCheck", Value());
    rec->set("labelname", Value("zoom43"));
    h.load();
    EXPECT_FALSE(h.offersContinue());
    EXPECT_EQ(h.data().currentlabel.value().toString(), "main1");
  }
  {
    Level19 h;
    h.prepare({.label = "main2", .flags = {"leaf_taken1"}});
    EXPECT_TRUE(h.offersContinue());
  }
}

// A game resumed in a close-up of main2 opens there, its down button leads to main2, where the
// hot spots of what was taken are hidden; the counted slots show their counts.
TEST(level19_continue, resumes_the_close_up_with_its_room_and_counted_slots) {
  Level19 h;
  h.prepare({.label = "zoom43",
             .flags = {"leaf_taken1", "leaf_taken2", "ball_taken2", "bx_taken1"},
             .strip = {20, 2, 8},
             .counts = {1, 2, 0, 0}});
  ASSERT_TRUE(h.play("tap game.continuebtn\nadvance 10"));
  EXPECT_EQ(h.label(), "zoom43");
  EXPECT_EQ(h.strip(), (std::vector<int>{20, 2, 8}));
  EXPECT_EQ(h.data().Gobj[2], 2);
  ASSERT_TRUE(h.play("tap game.downbtn\nadvance 100"));
  EXPECT_EQ(h.label(), "main2");
  EXPECT_FALSE(h.shown("zoom24"));
  EXPECT_FALSE(h.shown("zoom25"));
  EXPECT_FALSE(h.shown("zoom18"));
  EXPECT_TRUE(h.shown("zoom27"));
  // The leaf taken once is not offered again.
  ASSERT_TRUE(h.play("tap game.zoom27\nadvance 100\ntap game.P.oc\nadvance 2500"));
  EXPECT_EQ(h.data().Gobj[2], 3);
  EXPECT_EQ(h.strip(), (std::vector<int>{20, 2, 8}));
}

// A marker without a strip restores an empty strip; the record never keeps the last hint
// entry, and the paid skips survive a fresh start in the same loaded movie.
TEST(level19_record, unsaved_and_kept_fields) {
  Level19 h;
  h.prepare({.label = "main3", .flags = {"skipee", "tree_taken2"}, .stripKey = false});
  ASSERT_TRUE(h.play("tap game.continuebtn\nadvance 10"));
  EXPECT_EQ(h.label(), "main3");
  EXPECT_TRUE(h.strip().empty());
  EXPECT_TRUE(h.data().tree_taken[2]);
  h.data().hintnum = 7;
  h.data().hintnum.write();
  EXPECT_FALSE(h.record()->has("hintnum"));
  h.data().resets();
  EXPECT_TRUE(h.data().skipee);
  EXPECT_FALSE(h.data().tree_taken[2]);
  EXPECT_EQ(h.data().currentlabel.value().toString(), "main1");
}

// The matchbox leaves the strip at the start once its second matchstick was taken.
TEST(level19_continue, the_matchbox_goes_once_both_matchsticks_are_out) {
  for (bool second : {false, true}) {
    SCOPED_TRACE(second ? "both taken" : "one taken");
    Level19 h;
    Saved s{.label = "main2", .flags = {"match_taken1", "fst_taken1"}, .strip = {7, 20},
            .counts = {0, 1, 0, 0}};
    if (second) s.flags.push_back("fst_taken2");
    h.prepare(s);
    ASSERT_TRUE(h.play("tap game.continuebtn\nadvance 10"));
    EXPECT_EQ(h.strip(), second ? (std::vector<int>{20}) : (std::vector<int>{7, 20}));
  }
}


// The lock of zoom2 takes its code only once the lock of zoom1 is open; before, the right code
// changes nothing, and a wrong one never opens it.
TEST(level19_locks, zoom2_needs_the_zoom1_lock_open) {
  std::string code = "tap game.lock.N1\ntap game.lock.N1\ntap game.lock.N1\ntap game.lock.N1\n";
  for (int k = 0; k < 9; ++k) code += "tap game.lock.N2\n";
  code += "tap game.lock.lock1\nadvance 1000";
  struct Case {
    std::vector<std::string> flags;
    std::string taps;
    bool opens;
  };
  const std::vector<Case> cases = {
      {{}, code, false},
      {{"num6_Corrected"}, "tap game.lock.N1\ntap game.lock.lock1\nadvance 1000", false},
      {{"num6_Corrected"}, code, true},
  };
  for (const Case& c : cases) {
    Level19 h;
    h.prepare({.label = "zoom2", .flags = c.flags});
    ASSERT_TRUE(h.play("tap game.continuebtn\nadvance 10"));
    ASSERT_EQ(h.label(), "zoom2");
    ASSERT_TRUE(h.play(c.taps));
    EXPECT_EQ(h.data().num_Corrected[2].get(), c.opens) << c.taps;
    EXPECT_EQ(h.shown("lock.oc"), c.opens);
  }
}


// A game saved after the last decoration or during the arrival goes on to the next ending view
// half a second after it is resumed; without its flag the view stays.
TEST(level19_ending, a_resumed_ending_moves_on) {
  struct Case {
    std::string label;
    std::vector<std::string> flags;
    std::string after;
  };
  const std::vector<Case> cases = {
      {"zoom17", {"i15_Hit", "hit_sol"}, "zoom45"},
      {"zoom17", {"i15_Hit"}, "zoom17"},
      {"zoom46", {"sat_came"}, "zoom48"},
      {"zoom46", {}, "zoom46"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label + " to " + c.after);
    Level19 h;
    h.prepare({.label = c.label, .flags = c.flags});
    ASSERT_TRUE(h.play("tap game.continuebtn\nadvance 10"));
    ASSERT_EQ(h.label(), c.label);
    ASSERT_TRUE(h.play("advance 300"));
    EXPECT_EQ(h.label(), c.label);
    ASSERT_TRUE(h.play("advance 300"));
    EXPECT_EQ(h.label(), c.after);
  }
}

}  // namespace
}  // namespace lf::level19test
