// Level 19 on the engine's shell double, from saved games made up for each case: the record's
// marker, the resumed view with its back target and hidden hot spots, the counted slots, the
// fields the record does not keep, and the matchbox leaving with its second matchstick.
#include <gtest/gtest.h>

#include <algorithm>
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

// A game left in main1 before any pick-up holds the marker but not yet the key `saved`: it is a
// game under way, offered for Continue, and resumes in main1 with its clock counting on from the
// saved time.
TEST(level19_record, the_marker_alone_offers_continue) {
  Level19 h;
  ObjectPtr rec = h.shell().gameRecord(19);
  rec->clear();
  rec->set("saveCheck", Value("savedt"));
  rec->set("labelname", Value("main1"));
  rec->set("task_show", Value(true));
  rec->set("timeCount", Value(75));
  h.load();
  ASSERT_TRUE(h.offersContinue());
  ASSERT_TRUE(h.play("tap game.continuebtn\nadvance 10"));
  EXPECT_EQ(h.label(), "main1");
  EXPECT_GE(h.data().timeCount, 75);
  // The clock's text starts as a game's first one, as long as `saved` is missing.
  ASSERT_TRUE(h.play("assert-text game.timeText 0:0"));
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

// The rooms' pictures of what the close-ups offer: each goes (or loses its `oc`) once its item
// is taken, and stays while the item is not.
TEST(level19_pictures, a_room_picture_goes_with_its_item) {
  struct Case {
    const char* room;
    const char* picture;  // the placement in the room
    const char* flag;
    bool whole;
  };
  const std::vector<Case> cases{
      {"main1", "pic103", "bx_taken1", true},      {"main1", "pic108", "bx_taken6", true},
      {"main2", "pic366", "ball_taken2", true},    {"main2", "pic370", "leaf_taken2", false},
      {"main2", "pic377", "appke_taken4", true},   {"main3", "pic448", "tree_taken3", false},
      {"main3", "pic438", "leaf_taken3", false},   {"main3", "pic436", "appke_taken1", true},
  };
  for (const Case& c : cases) {
    for (bool taken : {false, true}) {
      SCOPED_TRACE(std::string(c.picture) + (taken ? " taken" : " not taken"));
      Level19 h;
      std::vector<std::string> flags;
      if (taken) flags.push_back(c.flag);
      h.prepare({.label = c.room, .flags = flags});
      ASSERT_TRUE(h.play("tap game.continuebtn\nadvance 10"));
      ASSERT_EQ(h.label(), c.room);
      std::string pic = c.picture;
      if (c.whole) {
        EXPECT_EQ(h.shown(pic), !taken);
      } else {
        EXPECT_TRUE(h.shown(pic));
        EXPECT_EQ(h.shown(pic + ".oc"), !taken);
      }
    }
  }
}

// The pause button stops the clock and the music under the level's own pause clip; a tap on
// its Continue button takes the clip back to its first frame, and the clock and the music go on.
TEST(level19_pause, the_pause_clip_gives_the_game_back) {
  Level19 h;
  h.prepare({.label = "main1"});
  ASSERT_TRUE(h.play("tap game.continuebtn\nadvance 1100"));
  auto music = [&] { return h.mc().mySoundChanel && h.mc().mySoundChanel->isPlaying(); };
  ASSERT_TRUE(music());
  ASSERT_TRUE(h.play("tap game.pausebut\nadvance 50\nassert-visible game.pauseMc true\n"
                     "assert-frame game.pauseMc 2"));
  EXPECT_TRUE(h.mc().pausevar);
  EXPECT_FALSE(music());
  const int paused = h.data().timeCount;
  ASSERT_TRUE(h.play("advance 3000"));
  EXPECT_EQ(h.data().timeCount, paused);
  ASSERT_TRUE(h.play("tap game.pauseMc.resume\nadvance 50\nassert-frame game.pauseMc 1"));
  EXPECT_FALSE(h.mc().pausevar);
  EXPECT_TRUE(music());
  ASSERT_TRUE(h.play("advance 3000"));
  EXPECT_GE(h.data().timeCount, paused + 2);
  // The room answers again under the clip on its blank first frame.
  ASSERT_TRUE(h.play("tap game.zoom9\nadvance 100"));
  EXPECT_EQ(h.label(), "zoom9");
}

// The fourth leaf shows in main2 as well as in zoom27: taken from the room, the close-up that
// held it goes from the room at once, and taken in the close-up it is gone from the room.
TEST(level19_pictures, the_fourth_leaf_is_taken_once_from_either_place) {
  {
    SCOPED_TRACE("from the room");
    Level19 h;
    h.prepare({.label = "main2"});
    ASSERT_TRUE(h.play("tap game.continuebtn\nadvance 10\ntap game.leaf4.oc\nadvance 2500"));
    EXPECT_TRUE(h.data().leaf_taken[4]);
    EXPECT_EQ(h.data().Gobj[2], 1);
    EXPECT_EQ(h.strip(), (std::vector<int>{20}));
    EXPECT_FALSE(h.shown("zoom27"));
    EXPECT_TRUE(h.shown("zoom25"));
  }
  {
    SCOPED_TRACE("from the close-up");
    Level19 h;
    h.prepare({.label = "zoom27"});
    ASSERT_TRUE(h.play("tap game.continuebtn\nadvance 10\ntap game.P.oc\nadvance 2500"));
    EXPECT_EQ(h.data().Gobj[2], 1);
    ASSERT_TRUE(h.play("tap game.downbtn\nadvance 100"));
    ASSERT_EQ(h.label(), "main2");
    EXPECT_FALSE(h.shown("leaf4.oc"));
  }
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


// Taps that set the lock's wheels from frame 1 onto `code` and try the lock button.
std::string setWheels(const std::vector<int>& code) {
  std::string s;
  for (size_t k = 0; k < code.size(); ++k)
    for (int f = 1; f < code[k]; ++f) s += "tap game.lock.N" + std::to_string(k + 1) + "\n";
  return s + "tap game.lock.lock1\n";
}

// Each lock takes its code only once its clue is seen (zoom2: once the lock of zoom1 is open);
// before, the right code changes nothing, and a wrong one never opens it. Opened, input is off
// for the opening, which plays "Slid" and offers the item behind it.
TEST(level19_locks, each_lock_opens_on_its_code_only_after_its_clue) {
  struct Lock {
    std::string view, clue, solved;
    std::vector<int> code;
    std::string item;  // the pick-up child of the open lock
    std::string taken;
  };
  const std::vector<Lock> locks = {
      {"zoom2", "num6_Corrected", "num2_Corrected", {5, 10}, "lock.oc", "ball_taken1"},
      {"zoom5", "Clue_saw1", "num1_Corrected", {2, 3, 4, 5}, "lock.it6.oc", "ooo_taken1"},
      {"zoom7", "Clue_saw3", "num3_Corrected", {2, 3, 4, 5, 6}, "lock.oc", "match_taken1"},
      {"zoom15", "Clue_saw4", "num4_Corrected", {3, 8, 2}, "lock.oc", "hhh_taken1"},
      {"zoom43", "Clue_saw5", "num5_Corrected", {2, 6, 7}, "lock.oc", "num55_taken1"},
  };
  for (const Lock& l : locks) {
    SCOPED_TRACE(l.view);
    std::vector<int> wrong = l.code;
    wrong.back() -= 1;
    struct Case {
      bool clue;
      std::vector<int> code;
      bool opens;
    };
    for (const Case& c : {Case{false, l.code, false}, Case{true, wrong, false},
                          Case{true, l.code, true}}) {
      Level19 h;
      h.prepare({.label = l.view, .flags = c.clue ? std::vector<std::string>{l.clue}
                                                  : std::vector<std::string>{}});
      ASSERT_TRUE(h.play("tap game.continuebtn\nadvance 10"));
      ASSERT_EQ(h.label(), l.view);
      h.sound().clearEvents();
      ASSERT_TRUE(h.play(setWheels(c.code) + "advance 100"));
      EXPECT_EQ(h.data().flag(l.solved), c.opens);
      EXPECT_EQ(h.reachable("game.downbtn"), !c.opens) << "input off during the opening";
      ASSERT_TRUE(h.play("advance 1000"));
      EXPECT_EQ(h.shown(l.item), c.opens);
      auto played = h.sound().played();
      EXPECT_EQ(std::count(played.begin(), played.end(), "Slid"), c.opens ? 1 : 0);
      if (!c.opens) continue;
      ASSERT_TRUE(h.play("tap game." + l.item + "\nadvance 2500"));
      EXPECT_TRUE(h.data().flag(l.taken));
    }
  }
}

// A solved lock re-entered shows its open state at once: no "Slid", input on, and its item
// only while it is not taken.
TEST(level19_locks, a_solved_lock_shows_itself_open_on_entry) {
  for (bool taken : {false, true}) {
    SCOPED_TRACE(taken ? "item taken" : "item not taken");
    Level19 h;
    std::vector<std::string> flags{"Clue_saw4", "num4_Corrected"};
    if (taken) flags.push_back("hhh_taken1");
    h.prepare({.label = "zoom15", .flags = flags});
    h.sound().clearEvents();
    ASSERT_TRUE(h.play("tap game.continuebtn\nadvance 10"));
    EXPECT_TRUE(h.reachable("game.downbtn"));
    EXPECT_EQ(h.shown("lock.oc"), !taken);
    auto played = h.sound().played();
    EXPECT_EQ(std::count(played.begin(), played.end(), "Slid"), 0);
  }
}

// The clock's needle: the eighth tap from the start shows the clue of zoom7, the thirteenth
// brings it back to its first position, and every visit starts it there again.
TEST(level19_clock, the_needle_cycles_through_13_positions) {
  Level19 h;
  h.prepare({.label = "zoom6"});
  ASSERT_TRUE(h.play("tap game.continuebtn\nadvance 10"));
  std::string seven;
  for (int k = 0; k < 7; ++k) seven += "tap game.clock.mc\n";
  ASSERT_TRUE(h.play(seven + "assert-frame game.clock.mc 8"));
  EXPECT_FALSE(h.data().Clue_saw3);
  ASSERT_TRUE(h.play("tap game.clock.mc\nassert-frame game.clock.mc 9"));
  EXPECT_TRUE(h.data().Clue_saw3);
  EXPECT_TRUE(h.record()->get("Clue_saw3").toBoolean());
  ASSERT_TRUE(h.play("tap game.clock.mc\ntap game.clock.mc\ntap game.clock.mc\n"
                     "tap game.clock.mc\nassert-frame game.clock.mc 13\n"
                     "tap game.clock.mc\nassert-frame game.clock.mc 1\n"
                     "tap game.clock.mc\nassert-frame game.clock.mc 2"));
  ASSERT_TRUE(h.play("tap game.downbtn\nadvance 100\ntap game.zoom6\nadvance 100\n"
                     "assert-frame game.clock.mc 1"));
  auto played = h.sound().played();
  EXPECT_EQ(std::count(played.begin(), played.end(), "clock"), 14);
}

// The sequence of zoom4, strip by strip (pieces: s1=1, s2=2, s3=3, s4=4, s5=5, s6=6, s7=7,
// s8=5, s10=8, s11=9, s12=8, s13=10, s14=11, s15=7, s16=6, s18=6, s19=3, s21=6, s22=10,
// s24=2): a wrong piece in the second strip puts back that strip's pieces only, a piece whose
// number merely ends like the one due is wrong, and the fourth strip opens the drawer half a
// second later.
TEST(level19_sequence, strips_in_turn_a_mistake_resets_the_strip_under_way) {
  Level19 h;
  h.prepare({.label = "zoom4"});
  ASSERT_TRUE(h.play("tap game.continuebtn\nadvance 10"));
  auto taps = [](std::vector<int> pieces) {
    std::string s;
    for (int p : pieces) s += "tap game.seq.s" + std::to_string(p) + "\n";
    return s;
  };
  // 11 where 1 is due.
  ASSERT_TRUE(h.play(taps({14})));
  EXPECT_TRUE(h.shown("seq.s14"));
  ASSERT_TRUE(h.play(taps({1, 13, 3, 2, 19, 7, 6})));
  EXPECT_FALSE(h.shown("seq.g1"));
  // 9 and 5 right, then 7 where 6 is due.
  ASSERT_TRUE(h.play(taps({11, 5})));
  EXPECT_FALSE(h.shown("seq.s11"));
  ASSERT_TRUE(h.play(taps({15})));
  EXPECT_TRUE(h.shown("seq.s11"));
  EXPECT_TRUE(h.shown("seq.s5"));
  EXPECT_TRUE(h.shown("seq.s15"));
  for (int p : {1, 13, 3, 2, 19, 7, 6}) EXPECT_FALSE(h.shown("seq.s" + std::to_string(p))) << p;
  EXPECT_TRUE(h.shown("seq.g2"));
  ASSERT_TRUE(h.play(taps({11, 5, 16, 24, 18, 10, 4, 14, 21, 22, 8, 12})));
  EXPECT_FALSE(h.data().puzzlesolved47);
  ASSERT_TRUE(h.play(taps({15})));
  EXPECT_TRUE(h.data().puzzlesolved47);
  EXPECT_TRUE(h.data().Clue_saw1);
  EXPECT_FALSE(h.shown("seq.g4"));
  // Input stays on until the drawer starts.
  ASSERT_TRUE(h.play("advance 400\nassert-frame game.seq.dr 1"));
  EXPECT_TRUE(h.reachable("game.downbtn"));
  ASSERT_TRUE(h.play("advance 200"));
  EXPECT_FALSE(h.reachable("game.downbtn"));
  ASSERT_TRUE(h.play("advance 1500\nassert-frame game.seq.dr 35"));
  EXPECT_TRUE(h.reachable("game.downbtn"));
  // Solved, it shows its end and the open drawer on entry.
  ASSERT_TRUE(h.play("tap game.downbtn\nadvance 100\ntap game.zoom4\nadvance 100\n"
                     "assert-frame game.seq 3\nassert-frame game.seq.dr 35"));
}

// The cube of zoom60: a tile chosen twice is exchanged with itself, a third tap while an
// exchange waits chooses nothing, and an exchange puts both faces in place.
TEST(level19_cube, exchanges_of_chosen_tiles) {
  Level19 h;
  h.prepare({.label = "zoom60"});
  ASSERT_TRUE(h.play("tap game.continuebtn\nadvance 10"));
  // M1 shows 5 and M7 1 at the start.
  ASSERT_TRUE(h.play("tap game.cube.M1\ntap game.cube.M1\nadvance 150\n"
                     "assert-frame game.cube.M1 5\nassert-frame game.cube.M1.m 1"));
  ASSERT_TRUE(h.play("tap game.cube.M1\ntap game.cube.M7\nassert-frame game.cube.M7.m 2\n"
                     "tap game.cube.M2\nadvance 150\n"
                     "assert-frame game.cube.M1 1\nassert-frame game.cube.M7 5\n"
                     "assert-frame game.cube.M2 2\nassert-frame game.cube.M2.m 1"));
  EXPECT_FALSE(h.data().swap_puz);
}

// The cube of zoom60 solved as its message says, each face in its row: the rows are read from
// where the tiles stand (five to a row, the first face in the top row), and a tile showing the
// wrong face is exchanged with the next one, in reading order, that shows the face its row wants.
TEST(level19_cube, solved_by_putting_each_face_in_its_row) {
  Level19 h;
  h.prepare({.label = "zoom60"});
  ASSERT_TRUE(h.play("tap game.continuebtn\nadvance 10"));
  std::vector<std::pair<std::pair<double, double>, std::string>> tiles;
  for (int k = 1; k <= 30; ++k) {
    const std::string name = "cube.M" + std::to_string(k);
    auto tile = h.mc().lookup(name);
    ASSERT_TRUE(tile) << name;
    tiles.push_back({{tile->y(), tile->x()}, name});
  }
  std::sort(tiles.begin(), tiles.end());
  std::vector<std::string> order;
  std::vector<int> rowOf;
  int row = 0;
  for (size_t i = 0; i < tiles.size(); ++i) {
    if (i > 0 && tiles[i].first.first != tiles[i - 1].first.first) ++row;
    order.push_back(tiles[i].second);
    rowOf.push_back(row + 1);
  }
  ASSERT_EQ(row + 1, 6) << "six rows";
  for (int r = 1; r <= 6; ++r) ASSERT_EQ(std::count(rowOf.begin(), rowOf.end(), r), 5) << r;
  auto face = [&](size_t i) {
    return h.mc().lookup(order[i])->as<MovieClip>()->currentFrame();
  };
  for (size_t i = 0; i < order.size(); ++i) {
    if (face(i) == rowOf[i]) continue;
    size_t j = i + 1;
    while (j < order.size() && face(j) != rowOf[i]) ++j;
    ASSERT_LT(j, order.size()) << "no tile left with face " << rowOf[i];
    ASSERT_TRUE(h.play("tap game." + order[i] + "\ntap game." + order[j] + "\nadvance 150"));
    EXPECT_EQ(face(i), rowOf[i]);
  }
  EXPECT_TRUE(h.data().swap_puz);
  ASSERT_TRUE(h.play("advance 1500\nassert-frame game.cube 12\ntap game.cube.oc\nadvance 2500\n"
                     "assert-saved santa_taken1 true"));
}

// The flower of zoom16: the turns 4, 2, 2, 1, 1 solve it; the turn that reaches the goal takes
// the buttons away at once, and the cake is offered once its opening has played.
TEST(level19_flower, five_turns_solve_it_and_the_buttons_stop) {
  Level19 h;
  h.prepare({.label = "zoom16"});
  ASSERT_TRUE(h.play("tap game.continuebtn\nadvance 10"));
  ASSERT_TRUE(h.play("tap game.aniv.n4\ntap game.aniv.n2\ntap game.aniv.n2\ntap game.aniv.n1"));
  EXPECT_FALSE(h.data().rotate_sol);
  ASSERT_TRUE(h.play("tap game.aniv.n1"));
  EXPECT_TRUE(h.data().rotate_sol);
  for (int k = 1; k <= 9; ++k)
    EXPECT_EQ(h.mc().find("aniv.i" + std::to_string(k))->currentFrame(), (k - 1) % 3 + 1) << k;
  EXPECT_FALSE(h.reachable("game.aniv.n1"));
  ASSERT_TRUE(h.play("advance 1200"));
  EXPECT_TRUE(h.shown("aniv.oc"));
}

// The painting of zoom3: a spot counts once, the counter reads what is left, and the opening
// starts half a second after the fifteenth find with input off; solved, it shows item 39 at
// once on entry.
TEST(level19_painting, fifteen_finds_open_it) {
  Level19 h;
  h.prepare({.label = "zoom3"});
  ASSERT_TRUE(h.play("tap game.continuebtn\nadvance 10\nassert-text game.a.scoretxt 15"));
  ASSERT_TRUE(h.play("tap game.a.i1\ntap game.a.i1\nassert-text game.a.scoretxt 14\n"
                     "assert-frame game.a.i1 2"));
  std::string rest;
  for (int k = 2; k <= 14; ++k) rest += "tap game.a.i" + std::to_string(k) + "\n";
  ASSERT_TRUE(h.play(rest + "assert-text game.a.scoretxt 1"));
  EXPECT_FALSE(h.data().diff_find);
  ASSERT_TRUE(h.play("tap game.a.i15\nassert-text game.a.scoretxt 0"));
  EXPECT_TRUE(h.data().diff_find);
  EXPECT_FALSE(h.reachable("game.downbtn"));
  ASSERT_TRUE(h.play("advance 400\nassert-frame game.a 1\nadvance 200"));
  EXPECT_GT(h.mc().find("a")->currentFrame(), 1);
  ASSERT_TRUE(h.play("advance 1000\nassert-frame game.a 14"));
  EXPECT_TRUE(h.reachable("game.downbtn"));
  ASSERT_TRUE(h.play("tap game.downbtn\nadvance 100\ntap game.zoom3\nadvance 100\n"
                     "assert-frame game.a 14\nassert-visible game.a.it39.oc true"));
}

// The six pieces go into the box of zoom14 in any order, each into its own slot; only pieces
// 12 and 11 take a progress step, and the box shows its clue half a second after the sixth.
TEST(level19_box, six_pieces_in_any_order) {
  Level19 h;
  h.prepare({.label = "zoom14", .strip = {11, 10, 12, 8, 9, 13}});
  ASSERT_TRUE(h.play("tap game.continuebtn\nadvance 10"));
  const int start = h.data().pcount;
  struct Drop {
    int item, slot, steps;
  };
  int steps = 0;
  for (const Drop& d : {Drop{11, 6, 1}, Drop{8, 3, 0}, Drop{10, 5, 0}, Drop{13, 1, 0},
                        Drop{12, 4, 1}, Drop{9, 2, 0}}) {
    SCOPED_TRACE(d.item);
    ASSERT_TRUE(h.play("drag-item " + std::to_string(d.item) + " game.pinkAnim\nadvance 600"));
    steps += d.steps;
    EXPECT_TRUE(h.data().pinkhit[d.slot]);
    EXPECT_EQ(h.mc().find("pinkAnim.i" + std::to_string(d.slot))->currentFrame(), 16);
    EXPECT_EQ(h.data().pcount, start + 2 * steps);
  }
  EXPECT_TRUE(h.strip().empty());
  EXPECT_TRUE(h.data().pinksolved1);
  EXPECT_TRUE(h.data().Clue_saw4);
  EXPECT_EQ(h.mc().find("pinkAnim")->currentFrame(), 2);
}

// A solved television shows its clue at once on entry, sets the clue again and plays no sound.
TEST(level19_television, entered_solved_it_shows_its_clue) {
  Level19 h;
  h.prepare({.label = "zoom42", .flags = {"i37_Hit"}});
  h.sound().clearEvents();
  ASSERT_TRUE(h.play("tap game.continuebtn\nadvance 10\nassert-frame game.TAnim 19"));
  EXPECT_TRUE(h.data().Clue_saw5);
  auto played = h.sound().played();
  EXPECT_EQ(std::count(played.begin(), played.end(), "tv"), 0);
  EXPECT_TRUE(h.reachable("game.downbtn"));
}

// The counted decorations of zoom17: nothing goes on before the cake; each ball takes the next
// decoration with the count going down and the slot leaving at 0, a step only with the last.
// Two trees placed empty their slot; a tree found later opens a new one and takes the third.
TEST(level19_cake, counted_decorations) {
  Level19 h;
  h.prepare({.label = "zoom17", .flags = {"tree_taken2", "tree_taken3"}, .strip = {24, 2},
             .counts = {3, 0, 2, 0}});
  ASSERT_TRUE(h.play("tap game.continuebtn\nadvance 10"));
  ASSERT_TRUE(h.play("drag-item 24 game.Cake.f\nadvance 100"));
  EXPECT_FALSE(h.data().hit[1]);
  EXPECT_EQ(h.data().Gobj[3], 2);
  h.data().i15_Hit.save(true);
  ASSERT_TRUE(h.play("tap game.downbtn\nadvance 100\ntap game.zoom17\nadvance 100\n"
                     "assert-frame game.Cake 3\nassert-visible game.Cake.i14 false"));
  const int start = h.data().pcount;
  for (int k = 14; k <= 16; ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(h.play("drag-item 2 game.Cake.f\nadvance 100"));
    EXPECT_TRUE(h.data().hit[k]);
    EXPECT_TRUE(h.shown("Cake.i" + std::to_string(k)));
    EXPECT_EQ(h.data().Gobj[1], 16 - k);
    EXPECT_EQ(h.data().pcount, k == 16 ? start + 2 : start);
  }
  EXPECT_EQ(h.strip(), std::vector<int>{24});
  ASSERT_TRUE(h.play("drag-item 24 game.Cake.f\nadvance 100\ndrag-item 24 game.Cake.f\n"
                     "advance 100"));
  EXPECT_TRUE(h.data().hit[1]);
  EXPECT_TRUE(h.data().hit[2]);
  EXPECT_TRUE(h.strip().empty());
  ASSERT_TRUE(h.play("tap game.downbtn\nadvance 100\ntap game.main2\nadvance 100\n"
                     "tap game.zoom28\nadvance 100\ntap game.gift.mc\nadvance 1200\n"
                     "tap game.gift.oc\nadvance 2500\nassert-saved Gobj3 1\n"
                     "tap game.downbtn\nadvance 100\ntap game.downbtn\nadvance 100\n"
                     "assert-label game main1\n"
                     "tap game.zoom17\nadvance 100\ndrag-item 24 game.Cake.f\nadvance 100"));
  EXPECT_TRUE(h.data().hit[3]);
  EXPECT_FALSE(h.data().hit[4]);
  EXPECT_FALSE(h.data().hit_sol);
}

// The close-ups that wait for something say so on entry for 3.5 s, until it is done.
TEST(level19_messages, a_close_up_says_what_it_waits_for) {
  struct Case {
    std::string view;
    std::vector<std::string> flags;
    int frame;  // 0: no message
  };
  const std::vector<Case> cases = {
      {"zoom7", {}, 4},  {"zoom7", {"Clue_saw3"}, 0}, {"zoom2", {}, 4},
      {"zoom16", {}, 1}, {"zoom38", {}, 5},          {"zoom38", {"i33_Hit"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view + (c.flags.empty() ? "" : " with " + c.flags.front()));
    Level19 h;
    h.prepare({.label = "main1", .flags = c.flags});
    ASSERT_TRUE(h.play("tap game.continuebtn\nadvance 10"));
    h.mc().go(c.view);
    ASSERT_TRUE(h.play("advance 100"));
    EXPECT_EQ(h.shown("Mtxt"), c.frame > 0);
    if (c.frame == 0) continue;
    EXPECT_EQ(h.mc().find("Mtxt")->currentFrame(), c.frame);
    ASSERT_TRUE(h.play("advance 3300"));
    EXPECT_TRUE(h.shown("Mtxt"));
    ASSERT_TRUE(h.play("advance 200"));
    EXPECT_FALSE(h.shown("Mtxt"));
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

// The hint button in states the walkthrough does not pass through: the charge id it asks the
// shell for (0: none), paid, and what then shows.
TEST(level19_hints, chosen_states) {
  const std::vector<std::string> kPieces = {"bx_taken1", "bx_taken2", "bx_taken3",
                                            "bx_taken4", "bx_taken5", "bx_taken6"};
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> f = kPieces;
    f.insert(f.end(), more.begin(), more.end());
    return f;
  };
  const std::string kNothing =
      "assert-visible game.BGHintpath_mc false\nassert-visible game.FreeZoomHintpath_mc false\n"
      "assert-visible game.DownHintpath_mc false\nassert-visible game.mcHintContainer false\n"
      "assert-marked 0";
  struct Case {
    std::string why;
    Saved saved;
    int asked;
    std::string expect;
  };
  const std::vector<Case> cases = {
      {"the six-slot box with a piece held: its slot (item 11, 103)",
       {.label = "zoom14", .flags = {"bx_taken4"}, .strip = {11}}, 103,
       "assert-marked 11\nassert-frame game.InvenHintpath_mc 9"},
      // Item hints with a hand: it slides from the slot onto the clip the item is used on.
      {"the television with the remote held: the remote (106), its hand onto the screen",
       {.label = "zoom42", .flags = {"remote_taken1"}, .strip = {37}}, 106,
       "assert-marked 37\nassert-frame game.InvenHintpath_mc 10\nadvance 300\nassert-hint-ends game.TAnim.f"},
      {"the fire with the lit matchstick held: the matchstick (110), its hand onto the fire",
       {.label = "zoom37", .flags = {"Clue_saw3", "match_taken1", "fst_taken2"}, .strip = {41}},
       110, "assert-marked 41\nassert-frame game.InvenHintpath_mc 11\nadvance 300\nassert-hint-ends game.FAnim.f"},
      {"the box of zoom38 with item 33 held: item 33 (108), its hand onto the box",
       {.label = "zoom38",
        .flags = {"Clue_saw3", "match_taken1", "fst_taken2", "paper_taken1"},
        .strip = {33}},
       108, "assert-marked 33\nassert-frame game.InvenHintpath_mc 12\nadvance 300\nassert-hint-ends game.BAnim.f"},
      {"the box of zoom38 with the matchbox still full: the matchbox (107), its slot alone",
       {.label = "zoom38", .flags = {"Clue_saw3", "match_taken1"}, .strip = {7}}, 107,
       "assert-marked 7\nassert-frame game.InvenHintpath_mc 8"},
      {"the six-slot box filled and its lock still shut: the lock of zoom15 in main3 (37)",
       {.label = "zoom14", .flags = with({"pinksolved1", "Clue_saw4"})}, 37,
       "assert-label game main3\nassert-frame game.BGHintpath_mc 37"},
      {"the six-slot box with everything done: nothing",
       {.label = "zoom14", .flags = with({"pinksolved1", "Clue_saw4", "num4_Corrected", "hhh_taken1"})},
       0, kNothing},
      {"the lock of zoom1 open and the balls of zoom2 taken: nothing",
       {.label = "zoom1", .flags = {"num6_Corrected", "num2_Corrected", "ball_taken1"}}, 0, kNothing},
      {"the lock of zoom2 before the clue of zoom1: back to zoom1 in main2 (24)",
       {.label = "zoom2"}, 24, "assert-label game main2\nassert-frame game.BGHintpath_mc 24"},
      {"the lock of zoom15 with the piece of zoom11 still lying: that close-up first (3)",
       {.label = "zoom15", .flags = {"bx_taken1", "bx_taken2"}}, 3,
       "assert-label game main1\nassert-frame game.BGHintpath_mc 3"},
      {"the cake stand before the cake is taken: the flower of zoom16 (41)",
       {.label = "zoom17"}, 41, "assert-label game main3\nassert-frame game.BGHintpath_mc 41"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Level19 h;
    h.prepare(c.saved);
    ASSERT_TRUE(h.play("tap game.continuebtn\nadvance 100"));
    ASSERT_EQ(h.label(), c.saved.label);
    ASSERT_TRUE(h.play("tap game.hint_btn\nadvance 50"));
    const auto& asked = h.shell().hintRequests;
    if (c.asked == 0) {
      EXPECT_TRUE(asked.empty());
    } else {
      ASSERT_EQ(asked.size(), 1u);
      EXPECT_EQ(asked[0].hintNumber, c.asked);
      h.shell().answerHint(true);
    }
    EXPECT_TRUE(h.play("advance 1000\n" + c.expect));
  }
}

}  // namespace
}  // namespace lf::level19test
