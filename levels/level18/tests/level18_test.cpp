// Level 18 on the engine's shell double, from saved games made up for each case: the views
// resumed with their hot spots, marks and messages, the start room's hint chain and the rooms'
// scans that end in it, the Card Box hint of "main2", the inventory hints and their hand paths,
// the dollar hand-over, Continue keeping the saved game, and the end of the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/level18/logic.h"
#include "tests/levels/level_double.h"
#include "tests/levels/solution_flags.h"

namespace lf::level18test {
namespace {

using level18::GameMc_18;

// The flags of the level in the order its solution sets them (ring_hit1 and ring_hit3 are set by
// every start).
const std::vector<std::string> kSolution = {
    "puzzlesolved4", "puzzlesolved5", "dollar1",       "cardbox",       "puzzlesolved10",
    "dollar6",       "bluearrow",     "yellowarrow",   "pinkarrow",     "arrow_hit1",
    "arrow_hit2",    "arrow_hit3",    "orangekey",     "orangekey_hit", "dollar2",
    "whiteball",     "whiteball_hit", "puzzlesolved6", "puzzlesolved7", "stick",
    "stick_hit",     "silverkey",     "silverkey_hit", "pinkball",      "pinkball_hit",
    "puzzlesolved8", "bowandarrow",   "bowarrow_hit",  "squarekey",     "squarekey_hit",
    "dollar3",       "basketball1",   "ball_hit1",     "basketball2",   "ball_hit2",
    "basketball3",   "ball_hit3",     "puzzlesolved9", "platinumkey",   "platinumkey_hit",
    "bullet1",       "bullet2",       "bullet3",       "gun",           "gun_hit1",
    "bullet_hit1",   "goldcoin",      "gun1",          "gun_hit2",      "bullet_hit2",
    "bluecoin",      "gun2",          "gun_hit3",      "bullet_hit3",   "silvercoin",
    "coin_hit1",     "coin_hit2",     "coin_hit3",     "dollar4",       "pinkring",
    "ring_hit2",     "claverkey",     "claverkey_hit", "dollar5"};

std::vector<std::string> doneBefore(std::string_view firstOpen) {
  return leveltest::flagsBefore(kSolution, firstOpen);
}

struct Saved {
  std::string label = "main1";
  std::vector<std::string> flags{};
  std::vector<int> strip{};
  int dollars = 0, basketballs = 0, bullets = 0;
  int seconds = 0;
  bool tasksShown = true;
};

class Level18 : public leveltest::LevelDouble {
 public:
  Level18() : LevelDouble(18) {}
  GameMc_18& mc() { return logicAs<GameMc_18>(); }
  level18::Data_18& data() { return mc().data(); }

  // Writes the saved game into the shell's record of level 18 and loads the level onto its
  // start screen.
  void prepare(const Saved& s) {
    ObjectPtr rec = shell().gameRecord(18);
    rec->clear();
    rec->set("saved", Value("saved"));
    rec->set("labelname", Value(s.label));
    if (s.tasksShown) rec->set("task_show", Value(true));
    auto list = Array::make();
    for (int f : s.strip) list->push(Value(f));
    rec->set("invFrameHint", Value(list));
    for (const auto& f : s.flags) rec->set(f, Value(true));
    rec->set("Gobj1", Value(s.dollars));
    rec->set("Gobj2", Value(s.basketballs));
    rec->set("Gobj3", Value(s.bullets));
    rec->set("timeCount", Value(s.seconds));
    load();
  }
  // The same, continued from the start screen.
  ::testing::AssertionResult resume(const Saved& s) {
    prepare(s);
    if (!logic().getChildByName("continuebtn")->visible())
      return ::testing::AssertionFailure() << "no saved game is offered";
    return play("tap game.continuebtn\nadvance 10");
  }
  ::testing::AssertionResult play(const std::string& lines) {
    if (run(lines)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << error() << " (in " << label() << ")";
  }
  bool shown(const std::string& path) {
    auto o = mc().lookup(path);
    return o && o->visible();
  }
  int frameOf(const std::string& path) {
    auto c = mc().clip(path);
    return c ? c->currentFrame() : 0;
  }
  bool played(const std::string& sound) {
    auto p = this->sound().played();
    return std::find(p.begin(), p.end(), sound) != p.end();
  }
};

// ---- Continue keeps the saved game ----

// A saved game is continued, from the start screen and from the saved-game popup: the view, the
// flags, the counters and the strip come back as they were saved, and they stay after the game
// frame and its start ran.
TEST(level18_continue, keeps_the_restored_game_from_the_start_screen_and_the_popup) {
  const Saved s{.label = "zoom30",
                .flags = {"dollar1", "cardbox", "basketball1", "basketball2"},
                .strip = {2, 3, 16},
                .dollars = 1,
                .basketballs = 2};
  for (const char* way : {"tap game.continuebtn\nadvance 10",
                          "tap game.playbtn\nadvance 10\ntap game.sharedPopup.btnContinue\n"
                          "advance 10"}) {
    SCOPED_TRACE(way);
    Level18 h;
    h.prepare(s);
    ASSERT_TRUE(h.play(way));
    EXPECT_EQ(h.label(), "zoom30");
    EXPECT_TRUE(h.data().dollar[1]);
    EXPECT_TRUE(h.data().cardbox);
    EXPECT_TRUE(h.data().basketball[2]);
    EXPECT_EQ(h.data().Gobj[2], 2);
    EXPECT_EQ(h.strip(), (std::vector<int>{2, 3, 16}));
    EXPECT_EQ(h.record()->get("cardbox").toBoolean(), true);
    EXPECT_EQ(h.record()->get("labelname").toString(), "zoom30");
    // The resumed close-up ran its own scene: its back button leads to its area view.
    ASSERT_TRUE(h.play("tap game.downbtn\nadvance 100"));
    EXPECT_EQ(h.label(), "zoom5");
  }
}

TEST(level18_continue, play_with_a_saved_game_asks_and_a_new_game_starts_empty) {
  Level18 h;
  h.prepare({.label = "main3", .flags = {"dollar1"}, .strip = {2}, .dollars = 1});
  ASSERT_TRUE(h.play("tap game.playbtn\nadvance 10"));
  EXPECT_TRUE(h.shown("sharedPopup"));
  ASSERT_TRUE(h.play("tap game.sharedPopup.btnPlay\nadvance 10"));
  EXPECT_EQ(h.label(), "inst");
  EXPECT_FALSE(h.data().dollar[1]);
  EXPECT_FALSE(h.record()->has("saved"));
  ASSERT_TRUE(h.play("tap game.backbtn\nadvance 50"));
  EXPECT_EQ(h.label(), "main1");
  EXPECT_EQ(h.strip(), std::vector<int>{});
}

// ---- the views as a saved game resumes them ----

struct ViewCase {
  const char* label;
  std::vector<std::string> flags;
  std::vector<std::string> shownSpots;
  std::vector<std::string> hiddenSpots;
  std::vector<int> marks;  // seeHintArr entries set to 1
  const char* back;        // the back button's target ("" : not looked at)
};

TEST(level18_views, resumed_views_show_their_hot_spots_and_marks) {
  const std::vector<ViewCase> cases = {
      // The orange key taken, its dollar not: only the lock's close-up is left in main3.
      {"main3",
       {"bluearrow", "yellowarrow", "pinkarrow", "orangekey"},
       {"zoom14"},
       {"zoom10", "zoom11", "zoom12", "zoom13"},
       {},
       "main1"},
      // Puzzle 6 solved: its close-up goes, the lock beside it stays; its pointer entry is done.
      {"main4", {"puzzlesolved6"}, {"zoom15", "zoom17", "zoom18"}, {"zoom16"}, {10}, "main1"},
      {"main4", {"whiteball", "whiteball_hit"}, {"zoom16", "zoom17"}, {"zoom15"}, {9}, ""},
      // The four-dial lock's close-up goes only with all six of its conditions.
      {"main4",
       {"silverkey", "bowandarrow", "dollar4", "dollar5", "platinumkey"},
       {"zoom18"},
       {},
       {},
       ""},
      {"main4",
       {"silverkey", "bowandarrow", "dollar4", "dollar5", "platinumkey", "dollar3"},
       {},
       {"zoom18"},
       {},
       ""},
      {"main2", {"dollar1"}, {"zoom9"}, {"zoom8"}, {}, ""},
      {"zoom2", {"stick", "silverkey"}, {"zoom21"}, {"zoom19", "zoom20"}, {}, "zoom1"},
      {"zoom3", {"pinkball", "pinkball_hit"}, {"zoom22", "zoom24"}, {"zoom23"}, {16}, "zoom1"},
      // zoom4's close-ups stay open whatever is done.
      {"zoom4", doneBefore(""), {"zoom25", "zoom26", "zoom46"}, {}, {}, ""},
      {"zoom5",
       {"basketball1", "puzzlesolved9"},
       {"zoom28", "zoom29", "zoom33"},
       {"zoom27", "zoom30", "zoom31", "zoom32"},
       {24},
       "zoom1"},
      // The gun back from board 1 without its coin: the board stays.
      {"zoom6", {"gun", "gun1"}, {"zoom38", "zoom39", "zoom40"}, {"zoom37"}, {}, "zoom1"},
      {"zoom6", {"gun1", "goldcoin", "dollar4"}, {"zoom39"}, {"zoom38", "zoom41"}, {}, ""},
      {"zoom7", {"pinkring", "claverkey"}, {"zoom44"}, {"zoom42", "zoom43"}, {}, "zoom1"},
      {"zoom1", {}, {"btnzoom2", "btnzoom7"}, {}, {}, "main3"},
      {"zoom45", {}, {}, {}, {}, "main4"},
      {"zoom46", {"platinumkey_hit"}, {"zoom6"}, {}, {}, "zoom4"},
      {"view73", {}, {}, {}, {}, "main4"},
      {"view77", {}, {}, {}, {}, "main1"},
  };
  for (const ViewCase& c : cases) {
    SCOPED_TRACE(c.label);
    Level18 h;
    ASSERT_TRUE(h.resume({.label = c.label, .flags = c.flags}));
    ASSERT_EQ(h.label(), c.label);
    for (const auto& s : c.shownSpots) EXPECT_TRUE(h.shown(s)) << s;
    for (const auto& s : c.hiddenSpots) EXPECT_FALSE(h.shown(s)) << s;
    for (int k = 1; k <= 41; ++k) {
      bool marked = std::find(c.marks.begin(), c.marks.end(), k) != c.marks.end();
      EXPECT_EQ(h.mc().seeHintArr.at(static_cast<size_t>(k)), marked ? 1 : 0) << "entry " << k;
    }
    if (*c.back) {
      EXPECT_EQ(h.mc().backTarget(), c.back);
    }
    EXPECT_FALSE(h.shown("Mtxt"));
    EXPECT_FALSE(h.shown("BGHintpath_mc"));
  }
}

struct MessageCase {
  const char* label;
  std::vector<std::string> flags;
  int frame;  // 0: no message
};

TEST(level18_views, close_ups_say_what_is_missing_for_three_and_a_half_seconds) {
  const std::vector<MessageCase> cases = {
      {"zoom18", {}, 4},
      {"zoom18", {"puzzlesolved6"}, 0},
      // zoom20 waits for puzzle 6, whatever the state of the stick.
      {"zoom20", {"stick", "stick_hit"}, 5},
      {"zoom20", {"puzzlesolved6"}, 0},
      {"zoom8", {}, 4},
      {"zoom33", {}, 4},
      // One basketball in its hoop is enough to silence the three-dial lock.
      {"zoom33", {"ball_hit2"}, 0},
      {"zoom41", {"coin_hit1", "coin_hit2"}, 5},
      {"zoom46", {"platinumkey_hit"}, 0},
      {"zoom9", {}, 0},
  };
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " " + std::to_string(c.frame));
    Level18 h;
    ASSERT_TRUE(h.resume({.label = c.label, .flags = c.flags}));
    EXPECT_EQ(h.shown("Mtxt"), c.frame != 0);
    if (c.frame == 0) continue;
    EXPECT_EQ(h.frameOf("Mtxt"), c.frame);
    h.advance(3400);
    EXPECT_TRUE(h.shown("Mtxt"));
    h.advance(200);
    EXPECT_FALSE(h.shown("Mtxt"));
  }
}

// ---- the hint chain of the start room ----

struct ChainCase {
  const char* firstOpen;  // the first flag of the solution not yet set ("": none)
  const char* room;       // the view the hint moves to ("": it stays in main1)
  int pointer;            // the room pointer's frame
  const char* closeUp;    // the close-up it ends on
  int charge;             // the charge id (0: free)
  int kind;               // the kind handed to the shell with the charge
};

TEST(level18_hints, the_start_room_names_the_first_open_step_of_the_solution) {
  const std::vector<ChainCase> cases = {
      {"puzzlesolved4", "main2", 2, "zoom8", 37, 2},
      {"puzzlesolved5", "main2", 2, "zoom8", 37, 2},
      {"dollar1", "main2", 2, "zoom8", 37, 2},
      {"cardbox", "main2", 1, "zoom9", 37, 2},
      {"puzzlesolved10", "", 0, "", 300, 1},
      {"dollar6", "", 0, "", 300, 1},
      {"bluearrow", "main3", 3, "zoom10", 3, 2},
      {"pinkarrow", "main3", 5, "zoom12", 5, 2},
      {"arrow_hit2", "main3", 6, "zoom13", 6, 2},
      {"orangekey", "main3", 6, "zoom13", 6, 2},
      {"dollar2", "main3", 7, "zoom14", 7, 2},
      {"whiteball", "main4", 8, "zoom15", 8, 2},
      {"puzzlesolved6", "main4", 10, "zoom17", 10, 2},
      {"puzzlesolved7", "main4", 11, "zoom18", 10, 2},
      {"silverkey", "zoom2", 13, "zoom20", 13, 2},
      {"pinkball", "zoom3", 15, "zoom23", 15, 2},
      {"pinkball_hit", "zoom3", 16, "zoom22", 16, 2},
      {"bowarrow_hit", "zoom4", 18, "zoom25", 18, 2},
      {"dollar3", "zoom4", 19, "zoom26", 19, 2},
      {"basketball1", "zoom5", 21, "zoom27", 21, 2},
      {"ball_hit1", "zoom5", 25, "zoom30", 25, 2},
      {"basketball2", "zoom5", 22, "zoom28", 22, 2},
      {"ball_hit3", "zoom5", 27, "zoom32", 27, 2},
      {"platinumkey", "zoom5", 24, "zoom33", 24, 2},
      {"platinumkey_hit", "zoom4", 20, "zoom46", 20, 2},
      {"bullet1", "zoom6", 28, "zoom34", 28, 2},
      {"gun", "zoom6", 31, "zoom37", 31, 2},
      {"goldcoin", "zoom6", 33, "zoom38", 33, 2},
      {"gun1", "zoom6", 33, "zoom38", 33, 2},
      {"bluecoin", "zoom6", 34, "zoom39", 34, 2},
      {"silvercoin", "zoom6", 35, "zoom40", 35, 2},
      {"coin_hit3", "zoom6", 32, "zoom41", 32, 2},
      {"pinkring", "zoom7", 36, "zoom42", 36, 2},
      {"ring_hit2", "zoom7", 37, "zoom43", 37, 2},
      {"claverkey", "zoom7", 37, "zoom43", 37, 2},
      {"dollar5", "zoom7", 38, "zoom44", 38, 2},
  };
  for (const ChainCase& c : cases) {
    SCOPED_TRACE(c.firstOpen);
    Level18 h;
    // The dollars and the Card Box in the strip, as the steps before the one open left them.
    std::vector<std::string> done = doneBefore(c.firstOpen);
    bool box = std::find(done.begin(), done.end(), "cardbox") != done.end() &&
               std::find(done.begin(), done.end(), "dollar6") == done.end();
    ASSERT_TRUE(h.resume({.flags = done, .strip = box ? std::vector<int>{2, 3} : std::vector<int>{2}}));
    ASSERT_TRUE(h.play("tap game.hint_btn\nadvance 100"));
    ASSERT_TRUE(h.shell().hintPanelShown());
    ASSERT_EQ(h.shell().hintRequests.size(), 1u);
    EXPECT_EQ(h.shell().hintRequests[0].hintNumber, c.charge);
    EXPECT_EQ(h.shell().hintRequests[0].kind, c.kind);
    // Nothing shows and nobody moves before the payment.
    EXPECT_EQ(h.label(), "main1");
    h.shell().answerHint(true);
    h.advance(700);  // the coin's flight
    if (*c.room) {
      EXPECT_EQ(h.label(), c.room);
      EXPECT_TRUE(h.shown("BGHintpath_mc"));
      EXPECT_EQ(h.frameOf("BGHintpath_mc"), c.pointer);
      EXPECT_TRUE(h.play(std::string("assert-hint-ends game.") + c.closeUp));
    } else {
      EXPECT_EQ(h.label(), "main1");
      EXPECT_TRUE(h.play("assert-marked 3"));
    }
  }
}

TEST(level18_hints, everything_done_shows_the_back_button_free) {
  Level18 h;
  ASSERT_TRUE(h.resume({.flags = doneBefore("")}));
  ASSERT_TRUE(h.play("tap game.hint_btn\nadvance 100"));
  EXPECT_FALSE(h.shell().hintPanelShown());
  EXPECT_TRUE(h.shell().hintRequests.empty());
  EXPECT_EQ(h.label(), "main1");
  EXPECT_TRUE(h.shown("DownHintpath_mc"));
  EXPECT_TRUE(h.play("assert-hint-ends game.downbtn"));
}

// Ids shared between steps are paid once: 37 for the first two steps and the ring slots, 10 for
// puzzle 6 and the four-dial lock, in any view.
TEST(level18_hints, a_shared_charge_id_paid_once_frees_every_step_of_it) {
  {
  Level18 h;
  ASSERT_TRUE(h.resume({}));
  ASSERT_TRUE(h.play("tap game.hint_btn\nadvance 100"));
  h.shell().answerHint(true);
  h.advance(700);
  ASSERT_EQ(h.label(), "main2");
  // Much later, the pink ring taken: the ring slots' pointer is free.
  for (const auto& f : doneBefore("ring_hit2")) h.data().save(f, Value(true));
  ASSERT_TRUE(h.play("tap game.main1\nadvance 100\ntap game.hint_btn\nadvance 100"));
  EXPECT_FALSE(h.shell().hintPanelShown());
  EXPECT_EQ(h.shell().hintRequests.size(), 1u);
  EXPECT_EQ(h.label(), "zoom7");
  EXPECT_EQ(h.frameOf("BGHintpath_mc"), 37);
  }
  Level18 g;
  ASSERT_TRUE(g.resume({.flags = doneBefore("puzzlesolved6")}));
  ASSERT_TRUE(g.play("tap game.hint_btn\nadvance 100"));
  g.shell().answerHint(true);
  g.advance(700);
  ASSERT_EQ(g.label(), "main4");
  g.data().puzzlesolved6.save(true);
  ASSERT_TRUE(g.play("tap game.main1\nadvance 100\ntap game.hint_btn\nadvance 100"));
  EXPECT_FALSE(g.shell().hintPanelShown());
  EXPECT_EQ(g.label(), "main4");
  EXPECT_EQ(g.frameOf("BGHintpath_mc"), 11);
}

TEST(level18_hints, a_declined_charge_shows_nothing_and_the_next_press_asks_again) {
  Level18 h;
  ASSERT_TRUE(h.resume({}));
  ASSERT_TRUE(h.play("tap game.hint_btn\nadvance 100"));
  h.shell().answerHint(false);
  h.advance(700);
  EXPECT_EQ(h.label(), "main1");
  EXPECT_FALSE(h.shown("BGHintpath_mc"));
  ASSERT_TRUE(h.play("tap game.hint_btn\nadvance 100"));
  EXPECT_TRUE(h.shell().hintPanelShown());
}

// A room points at its own close-ups first; once none is left, the chain goes on from it with
// the same ids.
TEST(level18_hints, rooms_scan_their_close_ups_then_follow_the_chain) {
  {
    Level18 h;
    ASSERT_TRUE(h.resume({.label = "main2"}));
    ASSERT_TRUE(h.play("tap game.hint_btn\nadvance 100"));
    ASSERT_EQ(h.shell().hintRequests.size(), 1u);
    EXPECT_EQ(h.shell().hintRequests[0].hintNumber, 1);  // the room pointer of zoom9
    EXPECT_EQ(h.shell().hintRequests[0].kind, 0);
    h.shell().answerHint(true);
    h.advance(700);
    EXPECT_EQ(h.frameOf("BGHintpath_mc"), 1);
    EXPECT_TRUE(h.play("assert-hint-ends game.zoom9"));
  }
  {
    // Every close-up of main3 done: the chain sends the player on to main4.
    Level18 h;
    ASSERT_TRUE(h.resume({.label = "main3", .flags = doneBefore("whiteball"), .strip = {2}}));
    ASSERT_TRUE(h.play("tap game.hint_btn\nadvance 100"));
    ASSERT_EQ(h.shell().hintRequests.size(), 1u);
    EXPECT_EQ(h.shell().hintRequests[0].hintNumber, 8);
    EXPECT_EQ(h.shell().hintRequests[0].kind, 2);
    h.shell().answerHint(true);
    h.advance(700);
    EXPECT_EQ(h.label(), "main4");
    EXPECT_EQ(h.frameOf("BGHintpath_mc"), 8);
  }
  {
    // Everything done, in an area view whose close-ups are all hidden: the back button.
    Level18 h;
    ASSERT_TRUE(h.resume({.label = "zoom7", .flags = doneBefore("")}));
    ASSERT_TRUE(h.play("tap game.hint_btn\nadvance 100"));
    EXPECT_TRUE(h.shell().hintRequests.empty());
    EXPECT_TRUE(h.shown("DownHintpath_mc"));
  }
  {
    // The hub and the hand-over view give no hint.
    for (const char* view : {"zoom1", "zoom45", "zoom13"}) {
      Level18 h;
      ASSERT_TRUE(h.resume({.label = view}));
      ASSERT_TRUE(h.play("tap game.hint_btn\nadvance 100"));
      EXPECT_TRUE(h.shell().hintRequests.empty()) << view;
      EXPECT_EQ(h.label(), view);
    }
  }
}

// Frame k of the room pointer marks the hot spot of close-up k of the pointer order, in the
// room or area view that holds it.
TEST(level18_hints, every_room_pointer_frame_ends_on_its_close_up) {
  struct Range {
    const char* view;
    std::vector<const char*> closeUps;  // pointer frames from `first` on
    int first;
  };
  const std::vector<Range> ranges = {
      {"main2", {"zoom9", "zoom8"}, 1},
      {"main3", {"zoom10", "zoom11", "zoom12", "zoom13", "zoom14"}, 3},
      {"main4", {"zoom15", "zoom16", "zoom17", "zoom18"}, 8},
      {"zoom2", {"zoom19", "zoom20", "zoom21"}, 12},
      {"zoom3", {"zoom23", "zoom22", "zoom24"}, 15},
      {"zoom4", {"zoom25", "zoom26", "zoom46"}, 18},
      {"zoom5", {"zoom27", "zoom28", "zoom29", "zoom33", "zoom30", "zoom31", "zoom32"}, 21},
      {"zoom6", {"zoom34", "zoom35", "zoom36", "zoom37", "zoom41", "zoom38", "zoom39", "zoom40"}, 28},
      {"zoom7", {"zoom42", "zoom43", "zoom44"}, 36},
  };
  for (const Range& r : ranges) {
    Level18 h;
    ASSERT_TRUE(h.resume({.label = r.view}));
    for (size_t i = 0; i < r.closeUps.size(); ++i) {
      const int k = r.first + static_cast<int>(i);
      SCOPED_TRACE(std::string(r.view) + " pointer " + std::to_string(k));
      EXPECT_EQ(h.mc().main2Arr.at(static_cast<size_t>(k)), r.closeUps[i]);
      h.mc().showRoomHint(k);
      EXPECT_TRUE(h.play(std::string("assert-hint-ends game.") + r.closeUps[i]));
    }
  }
}

// ---- the Card Box hint of main2 ----

TEST(level18_hints, main2_points_at_the_card_box_by_itself_charged_once) {
  {
  Level18 h;
  ASSERT_TRUE(h.resume({.flags = {"dollar1", "dollar2", "dollar3", "dollar4", "dollar5", "cardbox"},
                        .strip = {2, 3},
                        .dollars = 5}));
  ASSERT_TRUE(h.play("tap game.main2\nadvance 100"));
  ASSERT_TRUE(h.shell().hintPanelShown());
  ASSERT_EQ(h.shell().hintRequests.size(), 1u);
  EXPECT_EQ(h.shell().hintRequests[0].hintNumber, 400);
  EXPECT_EQ(h.shell().hintRequests[0].kind, 1);
  h.shell().answerHint(true);
  h.advance(700);
  EXPECT_TRUE(h.play("assert-marked 3"));
  EXPECT_TRUE(h.shell().ZSarrShownHint->contains(Value("18400")));
  // Paid: every later entry shows it at once.
  ASSERT_TRUE(h.play("tap game.main1\nadvance 100\ntap game.main2\nadvance 100"));
  EXPECT_FALSE(h.shell().hintPanelShown());
  EXPECT_EQ(h.shell().hintRequests.size(), 1u);
  EXPECT_TRUE(h.play("assert-marked 3"));
  }
  // With the sixth dollar taken nothing happens.
  Level18 g;
  ASSERT_TRUE(g.resume({.flags = doneBefore("bluearrow"), .strip = {2}, .dollars = 6}));
  ASSERT_TRUE(g.play("tap game.main2\nadvance 100"));
  EXPECT_FALSE(g.shell().hintPanelShown());
  EXPECT_FALSE(g.shown("InvenHintpath_mc"));
}

// ---- inventory hints ----

struct HandCase {
  const char* view;
  int item;
  int frame;  // of InvenHintpath_mc: 8 (the slot itself) or the hand path
};

TEST(level18_hints, an_item_hint_in_a_close_up_slides_the_hand_of_its_path) {
  const std::vector<HandCase> cases = {
      {"zoom13", 4, 9},   {"zoom13", 6, 11},  {"zoom14", 7, 18},  {"zoom16", 9, 12},
      {"zoom30", 16, 18}, {"zoom32", 16, 20}, {"zoom38", 22, 21}, {"zoom38", 23, 21},
      {"zoom39", 22, 23}, {"zoom40", 23, 23}, {"zoom40", 22, 24}, {"zoom41", 26, 25},
      {"zoom41", 24, 26}, {"zoom43", 28, 28}, {"zoom46", 19, 31}, {"zoom44", 31, 32},
      // No path for that item there: the slot itself glows.
      {"zoom40", 24, 8},  {"main1", 3, 8},
  };
  for (const HandCase& c : cases) {
    SCOPED_TRACE(std::string(c.view) + " " + std::to_string(c.item));
    Level18 h;
    // The item in the second of the three visible slots.
    ASSERT_TRUE(h.resume({.label = c.view, .strip = {2, c.item}, .dollars = 1}));
    h.mc().showInventoryHint(c.item);
    EXPECT_TRUE(h.shown("InvenHintpath_mc"));
    EXPECT_EQ(h.frameOf("InvenHintpath_mc"), c.frame);
    EXPECT_TRUE(h.play("assert-marked " + std::to_string(c.item)));
  }
}

TEST(level18_hints, the_hint_button_is_dead_while_the_hand_slides) {
  Level18 h;
  ASSERT_TRUE(h.resume({.label = "zoom13", .strip = {2, 4}, .dollars = 1}));
  h.mc().showInventoryHint(4);
  ASSERT_EQ(h.frameOf("InvenHintpath_mc"), 9);
  EXPECT_TRUE(h.played("glSound1"));
  ASSERT_TRUE(h.play("advance 300\ntap game.hint_btn\nadvance 100"));
  // The press did not clear the hint: the hand is still on its way.
  EXPECT_TRUE(h.shown("InvenHintpath_mc"));
  ASSERT_TRUE(h.play("advance 600\ntap game.hint_btn\nadvance 100"));
  EXPECT_FALSE(h.shown("InvenHintpath_mc"));
}

TEST(level18_hints, the_card_box_hint_marks_its_slot_or_the_side_it_is_scrolled_to) {
  {
    Level18 h;
    ASSERT_TRUE(h.resume({.flags = {"cardbox"}, .strip = {3}}));
    h.sound().clearEvents();
    h.mc().showInventoryHint(3);
    EXPECT_EQ(h.frameOf("InvenHintpath_mc"), 8);
    EXPECT_TRUE(h.played("glSound"));
  }
  {
    // Six items before it: its slot lies after the visible ones.
    Level18 h;
    ASSERT_TRUE(h.resume({.flags = {"cardbox"}, .strip = {2, 4, 5, 6, 7, 9, 3}, .dollars = 1}));
    h.sound().clearEvents();
    h.mc().showInventoryHint(3);
    EXPECT_EQ(h.frameOf("InvenHintpath_mc"), 7);
    EXPECT_FALSE(h.played("glSound"));
    auto side = h.mc().lookup("InvenHintpath_mc.mcHintVis1");
    ASSERT_TRUE(side && h.mc().ghintGlow);
    EXPECT_EQ(h.mc().ghintGlow->parent(), side.get());
  }
}

// The Card Box held, its dollar still inside: a press in the start room points at it in the strip
// under charge id 300, and the player stays in main1; its slot glows.
TEST(level18_hints, the_start_room_points_at_the_card_box_in_the_strip) {
  Level18 h;
  ASSERT_TRUE(h.resume({.label = "main1", .flags = {"puzzlesolved4", "puzzlesolved5", "dollar1", "cardbox"},
                        .strip = {2, 3}, .dollars = 1}));
  h.sound().clearEvents();
  ASSERT_TRUE(h.play("tap game.hint_btn\nadvance 100"));
  ASSERT_EQ(h.shell().hintRequests.size(), 1u);
  EXPECT_EQ(h.shell().hintRequests[0].hintNumber, 300);
  EXPECT_EQ(h.shell().hintRequests[0].kind, 1);
  h.shell().answerHint(true);
  h.advance(700);
  EXPECT_EQ(h.label(), "main1");
  EXPECT_EQ(h.frameOf("InvenHintpath_mc"), 8);
  EXPECT_TRUE(h.played("glSound"));
  auto mj = h.mc().lookup("mcContent.mcContainer.i2.mj");
  ASSERT_TRUE(mj && h.mc().ghintGlow);
  EXPECT_EQ(h.mc().ghintGlow->parent(), mj.get());
}

// Every room and area view points at the held Card Box first, each under a charge id of its own,
// before its own close-ups; once its dollar is taken they point at their close-ups again.
TEST(level18_hints, rooms_and_area_views_point_at_the_card_box_first) {
  const struct {
    const char* view;
    int charge;
  } cases[] = {{"main2", 301}, {"main3", 302}, {"main4", 303}, {"zoom2", 304}, {"zoom3", 305},
               {"zoom4", 306}, {"zoom5", 307}, {"zoom6", 308}, {"zoom7", 309}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view);
    {
      Level18 h;
      ASSERT_TRUE(h.resume({.label = c.view, .flags = {"dollar1", "cardbox"}, .strip = {2, 3},
                            .dollars = 1}));
      ASSERT_TRUE(h.play("tap game.hint_btn\nadvance 100"));
      ASSERT_EQ(h.shell().hintRequests.size(), 1u);
      EXPECT_EQ(h.shell().hintRequests[0].hintNumber, c.charge);
      EXPECT_EQ(h.shell().hintRequests[0].kind, 1);
      h.shell().answerHint(true);
      h.advance(700);
      EXPECT_EQ(h.label(), c.view);
      EXPECT_EQ(h.frameOf("InvenHintpath_mc"), 8);
      EXPECT_TRUE(h.shell().ZSarrShownHint->contains(Value("18" + std::to_string(c.charge))));
    }
    {
      Level18 h;
      ASSERT_TRUE(h.resume({.label = c.view, .flags = {"dollar1", "cardbox", "puzzlesolved10", "dollar6"},
                            .strip = {2}, .dollars = 2}));
      ASSERT_TRUE(h.play("tap game.hint_btn\nadvance 100"));
      for (const auto& r : h.shell().hintRequests) EXPECT_NE(r.hintNumber, c.charge);
    }
  }
}

// ---- the strip ----

TEST(level18_strip, group_slots_show_their_counts_and_names_follow_the_language) {
  Level18 h;
  ASSERT_TRUE(h.resume({.flags = {"cardbox"},
                        .strip = {2, 16, 22},
                        .dollars = 6,
                        .basketballs = 3,
                        .bullets = 1}));
  EXPECT_EQ(h.mc().textAt("mcContent.mcContainer.i1.txt")->text(), "6");
  EXPECT_EQ(h.mc().textAt("mcContent.mcContainer.i2.txt")->text(), "3");
  EXPECT_EQ(h.mc().textAt("mcContent.mcContainer.i3.txt")->text(), "1");
  ASSERT_TRUE(h.play("move 740 58"));
  EXPECT_EQ(h.mc().textAt("txtobjMc.txtObject")->text(), "Dollar");
  h.shell().str3 = "18";
  ASSERT_TRUE(h.play("move 400 300\nmove 740 122"));
  EXPECT_EQ(h.mc().textAt("txtobjMc.txtObject")->text(), "篮球");
}

TEST(level18_strip, the_card_box_opens_its_inner_view_and_goes_once_its_dollar_is_taken) {
  {
  Level18 h;
  ASSERT_TRUE(h.resume({.label = "main3", .flags = {"cardbox"}, .strip = {3}}));
  ASSERT_TRUE(h.play("tap game.mcContent.mcContainer.i1\nadvance 100"));
  EXPECT_EQ(h.label(), "iner1");
  ASSERT_TRUE(h.play("tap game.closeBtn1\nadvance 100"));
  EXPECT_EQ(h.label(), "main3");
  EXPECT_EQ(h.strip(), std::vector<int>{3});
  }
  Level18 g;
  ASSERT_TRUE(g.resume({.label = "main3", .flags = {"cardbox", "dollar6"}, .strip = {2, 3}, .dollars = 1}));
  EXPECT_EQ(g.strip(), std::vector<int>{2});
}

// No item has a use yet: whatever it is dropped on, it goes back to its slot.
TEST(level18_strip, a_dropped_item_goes_back_home) {
  Level18 h;
  ASSERT_TRUE(h.resume({.label = "zoom16", .flags = {"whiteball"}, .strip = {9}}));
  auto slot = h.mc().lookup("mcContent.mcContainer.i1");
  const double x = slot->x(), y = slot->y();
  ASSERT_TRUE(h.play("drag-item 9 game.downbtn\nadvance 500"));
  EXPECT_EQ(h.strip(), std::vector<int>{9});
  EXPECT_EQ(slot->x(), x);
  EXPECT_EQ(slot->y(), y);
  EXPECT_FALSE(h.data().whiteball_hit);
}

// ---- the back button's hand-over ----

TEST(level18_dollars, all_six_are_handed_over_on_the_back_button) {
  {
  Level18 h;
  ASSERT_TRUE(h.resume({.label = "zoom44", .flags = doneBefore(""), .strip = {2, 9}, .dollars = 6}));
  ASSERT_TRUE(h.play("tap game.downbtn\nadvance 100"));
  EXPECT_EQ(h.label(), "zoom45");
  EXPECT_EQ(h.strip(), std::vector<int>{9});
  EXPECT_EQ(h.mc().backTarget(), "main4");
  }
  // Five of them: the back button only goes back.
  Level18 g;
  ASSERT_TRUE(g.resume({.label = "zoom44", .flags = doneBefore("dollar5"), .strip = {2}, .dollars = 5}));
  ASSERT_TRUE(g.play("tap game.downbtn\nadvance 100"));
  EXPECT_EQ(g.label(), "zoom7");
  EXPECT_EQ(g.strip(), std::vector<int>{2});
}

TEST(level18_dollars, the_gun_goes_once_the_three_coins_are_taken) {
  Level18 h;
  ASSERT_TRUE(h.resume({.label = "zoom40", .flags = {"gun", "goldcoin", "bluecoin"}, .strip = {23, 24, 25}}));
  ASSERT_TRUE(h.play("tap game.downbtn\nadvance 100"));
  EXPECT_EQ(h.strip(), (std::vector<int>{23, 24, 25}));
  h.data().silvercoin.save(true);
  ASSERT_TRUE(h.play("tap game.zoom40\nadvance 100\ntap game.downbtn\nadvance 100"));
  EXPECT_EQ(h.strip(), (std::vector<int>{24, 25}));
}

// ---- the start, the figure, the pause, the end ----

TEST(level18_frames, every_start_fills_two_ring_slots_and_the_figure_answers_its_press) {
  Level18 h;
  ASSERT_TRUE(h.resume({}));
  // The music loop started at the hand-over, quietly.
  bool music = false;
  for (const SoundEvent& e : h.sound().events())
    if (e.className == "bgSound") music = e.volume > 0.09 && e.volume < 0.11;
  EXPECT_TRUE(music);
  EXPECT_TRUE(h.data().ring_hit[1]);
  EXPECT_FALSE(h.data().ring_hit[2]);
  EXPECT_TRUE(h.data().ring_hit[3]);
  EXPECT_TRUE(h.record()->get("greenring").toBoolean());
  EXPECT_TRUE(h.record()->get("redring").toBoolean());
  ASSERT_TRUE(h.play("press game.man\nadvance 10"));
  EXPECT_EQ(h.frameOf("c1"), 2);
  ASSERT_TRUE(h.play("release game.man\nadvance 10"));
  EXPECT_EQ(h.frameOf("c1"), 1);
}

TEST(level18_frames, the_own_pause_clip_holds_the_clock_until_pressed) {
  Level18 h;
  ASSERT_TRUE(h.resume({.seconds = 10}));
  ASSERT_TRUE(h.play("tap game.pausebut\nadvance 100"));
  EXPECT_EQ(h.frameOf("pauseMc"), 2);
  // The app back from the background: still paused while the clip shows.
  h.mc().soundreset();
  EXPECT_TRUE(h.mc().pausevar);
  h.advance(3000);
  EXPECT_EQ(h.data().timeCount, 10);
  ASSERT_TRUE(h.play("tap game.pauseMc.cover\nadvance 100"));
  EXPECT_EQ(h.frameOf("pauseMc"), 1);
  EXPECT_FALSE(h.mc().pausevar);
  h.advance(2000);
  EXPECT_GT(h.data().timeCount, 10);
}

TEST(level18_frames, a_progress_step_is_one_and_the_bar_shows_the_count) {
  Level18 h;
  ASSERT_TRUE(h.resume({}));
  h.mc().NProgresscheck();
  h.mc().NProgresscheck();
  EXPECT_EQ(h.data().pcount, 2);
  EXPECT_EQ(h.record()->get("pcount").toInt(), 2);
  EXPECT_EQ(h.frameOf("prog.lbar"), 2);
}

struct EndCase {
  int seconds;
  const char* score;
};

// The three tasks done and not yet shown: the game is won, its start leads to the level end and
// "cong", which shows the score, empties the record and reports the completion.
TEST(level18_frames, all_tasks_done_closes_into_the_level_end) {
  for (const EndCase& c : std::vector<EndCase>{{500, "1200"}, {0, "101000"}}) {
    SCOPED_TRACE(c.seconds);
    Level18 h;
    ASSERT_TRUE(h.resume({.label = "zoom7",
                          .flags = {"task1", "task2", "task3", "task1_show", "task2_show"},
                          .seconds = c.seconds,
                          .tasksShown = false}));
    h.mc().pausevar = true;  // the clock held so that the score is the saved time's
    // Won: the start goes on to the level-end animation, the panel not shown again.
    EXPECT_EQ(h.label(), "finalAnimation");
    ASSERT_TRUE(h.play("advance 3000"));
    ASSERT_EQ(h.label(), "cong");
    EXPECT_EQ(h.mc().textAt("score")->text(), c.score);
    EXPECT_FALSE(h.record()->has("saved"));
    EXPECT_FALSE(h.record()->has("task1"));
    EXPECT_EQ(h.shell().completed, std::vector<int32_t>{18});
  }
}

}  // namespace
}  // namespace lf::level18test
