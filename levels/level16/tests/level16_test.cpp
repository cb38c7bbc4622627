// Level 16 on the engine's shell double, from saved games made up for each case: the start with
// and without a game under way, the one music loop, effects that cut each other off, the state
// reset and restore, the entrances that wait for the Circle, and the reminders of the views.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "levels/level16/logic.h"
#include "levels/level16/scenes.h"
#include "tests/levels/level_double.h"

namespace lf::level16test {
namespace {

using level16::GameMc_16;

struct Saved {
  std::string label = "main1";
  std::vector<std::string> flags{};
  std::vector<int> strip{};
  bool underWay = true;     // the record holds saveCheck
  bool savedMarker = true;  // the record holds saved
};

class Level16 : public leveltest::LevelDouble {
 public:
  Level16() : LevelDouble(16) {}
  GameMc_16& mc() { return logicAs<GameMc_16>(); }
  level16::Data_16& data() { return mc().data(); }
  // Writes the saved game into the shell's record of level 16 and loads the level onto its
  // start screen.
  void prepare(const Saved& s) {
    ObjectPtr rec = shell().gameRecord(16);
    rec->clear();
    if (s.savedMarker) rec->set("saved", Value("saved"));
    if (s.underWay) rec->set("saveCheck", Value("savedt"));
    rec->set("labelname", Value(s.label));
    rec->set("task_show", Value(true));
    auto list = Array::make();
    for (int f : s.strip) list->push(Value(f));
    rec->set("invFrameHint", Value(list));
    for (const auto& f : s.flags) rec->set(f, Value(true));
    load();
  }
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
  // The voices of `name` playing now (started and neither stopped nor ended).
  int playing(const std::string& name) {
    std::set<VoiceId> on;
    for (const SoundEvent& e : sound().events()) {
      if (e.className != name && e.kind != SoundEvent::Kind::Stop &&
          e.kind != SoundEvent::Kind::End)
        continue;
      if (e.kind == SoundEvent::Kind::Play && e.className == name) on.insert(e.voice);
      if (e.kind == SoundEvent::Kind::Stop || e.kind == SoundEvent::Kind::End) on.erase(e.voice);
    }
    return static_cast<int>(on.size());
  }
};

// ---- start, saved games, music ----

// The music starts with the start screen, and the game frame's start finds it playing: one loop,
// on a new game and on a continued one.
TEST(level16_start, one_music_loop_from_the_start_screen_into_play) {
  Level16 fresh;
  fresh.prepare({.underWay = false});
  EXPECT_EQ(fresh.playing("bgSound"), 1);
  ASSERT_TRUE(fresh.play("tap game.playbtn\nadvance 100\ntap game.backbtn\nadvance 100"));
  EXPECT_EQ(fresh.label(), "main1");
  EXPECT_EQ(fresh.playing("bgSound"), 1);

  Level16 continued;
  ASSERT_TRUE(continued.resume({.label = "zoom7"}));
  ASSERT_TRUE(continued.play("advance 100"));
  EXPECT_EQ(continued.label(), "zoom7");
  EXPECT_EQ(continued.playing("bgSound"), 1);
}

// `saved` alone is no game under way: the state is reset, Continue stays hidden and Play goes
// straight to the instructions. With saveCheck (and without `saved`: main1 never writes it) the
// game resumes in its saved view.
TEST(level16_start, only_saveCheck_marks_a_game_under_way) {
  Level16 h;
  h.prepare({.label = "zoom7", .flags = {"leaf_taken2"}, .underWay = false});
  EXPECT_FALSE(h.logic().getChildByName("continuebtn")->visible());
  EXPECT_FALSE(h.data().leaf_taken[2]);
  ASSERT_TRUE(h.play("tap game.playbtn\nadvance 100"));
  EXPECT_EQ(h.label(), "inst");
  ASSERT_TRUE(h.play("tap game.backbtn\nadvance 100"));
  EXPECT_EQ(h.label(), "main1");
  EXPECT_EQ(h.record()->get("saveCheck").asString(), "savedt");

  Level16 g;
  ASSERT_TRUE(g.resume({.label = "zoom7", .flags = {"leaf_taken2"}, .savedMarker = false}));
  EXPECT_EQ(g.label(), "zoom7");
  EXPECT_TRUE(g.data().leaf_taken[2]);
}

// A second effect stops the first: effects never overlap in this level.
TEST(level16_start, an_effect_cuts_the_one_before) {
  Level16 h;
  ASSERT_TRUE(h.resume({}));
  h.mc().playsound("ObjectFix");
  h.mc().playsound("Slide");
  EXPECT_EQ(h.playing("ObjectFix"), 0);
  EXPECT_EQ(h.playing("Slide"), 1);
}

// ---- navigation ----

// The "bzoom" buttons of zoom29's close-ups open nothing until the Circle is placed (a tap says
// why, level16_screens); "zoom61" opens
// zoom15; "bzoom58" is never held back; zoom1's door, once the lever has run, leads to the third
// and the fourth rooms.
TEST(level16_views, entrances_by_their_names_the_circle_and_the_door) {
  const std::vector<std::string> lever = {"i45_Hit", "i47_Hit", "Handle_clk", "task1"};
  const struct {
    const char* from;
    const char* tapped;  // its path in the logic clip
    std::vector<std::string> flags;
    const char* lands;
    bool takesTap = true;  // false: the tap finds nothing to press, the view stays
  } cases[] = {
      {"zoom29", "bzoom30", {}, "zoom29"},
      {"zoom29", "bzoom30", {"i17_Hit"}, "zoom30"},
      {"zoom29", "zoom43.bzoom43", {}, "zoom29"},
      {"zoom29", "zoom43.bzoom43", {"i17_Hit"}, "zoom43"},
      {"zoom29", "zoom32.bzoom32", {"i17_Hit"}, "zoom32"},
      {"zoom29", "zoom40", {}, "zoom40"},
      {"zoom7", "loop.zoom61", {}, "zoom15"},
      {"zoom59", "bzoom58", {}, "zoom58"},
      {"zoom1", "MAnim.zoom18", lever, "zoom18"},
      {"zoom1", "MAnim.zoom29", lever, "zoom29"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tapped) + " after " + std::to_string(c.flags.size()) + " flags");
    Level16 h;
    ASSERT_TRUE(h.resume({.label = c.from, .flags = c.flags}));
    ASSERT_TRUE(h.play("advance 100"));
    if (auto panel = h.mc().getChildByName("taskcompl"); panel && panel->visible()) {
      ASSERT_TRUE(h.play("tap game.taskcompl.btclose\nadvance 100"));
    }
    // bzoom58 is placed for the case; every other entrance stands in the movie.
    if (std::string(c.tapped) == "bzoom58") h.place("Hotspot16", c.tapped, 400, 200);
    ASSERT_TRUE(h.mc().lookup(c.tapped));
    EXPECT_EQ(h.play(std::string("tap game.") + c.tapped + "\nadvance 100"), c.takesTap);
    ASSERT_TRUE(h.play("advance 100"));
    EXPECT_EQ(h.label(), c.lands);
  }
  // Before the lever has run the door is shut: no way on from zoom1.
  Level16 h;
  ASSERT_TRUE(h.resume({.label = "zoom1", .flags = {"i45_Hit", "i47_Hit"}}));
  ASSERT_TRUE(h.play("advance 100"));
  EXPECT_FALSE(h.mc().lookup("MAnim.zoom18"));
  EXPECT_FALSE(h.mc().lookup("MAnim.zoom29"));
}

// Every close-up's back button leads to the room it belongs to, the rooms behind zoom1 back to
// it, and the sub-views to the close-up they open from.
TEST(level16_views, every_back_button_leads_where_its_view_belongs) {
  const struct {
    const char* to;
    std::vector<int> closeUps;  // zoomN
  } cases[] = {
      {"main1", {58, 59, 5, 4, 2, 3, 60, 1, 7, 28, 44}},
      {"zoom7", {9, 12, 13, 8, 10, 11, 14, 16, 15}},
      {"zoom1", {18, 29}},
      {"zoom18", {25, 26, 27, 19, 20, 21, 23, 24, 22}},
      {"zoom29", {32, 37, 40, 35, 42, 41, 36, 34, 31, 38, 30, 33, 43, 39, 45}},
      {"zoom45", {46, 48}},
      {"zoom48", {49, 50, 54, 51, 52, 55, 56, 53, 57}},
      {"zoom59", {6, 17}},
      {"zoom58", {47}},
  };
  const engine::SceneRows rows = level16::sceneRows();
  std::set<int> seen;
  for (const auto& c : cases)
    for (int n : c.closeUps) {
      const std::string view = "zoom" + std::to_string(n);
      SCOPED_TRACE(view);
      EXPECT_EQ(engine::backTargetOf(rows, view), c.to);
      seen.insert(n);
    }
  EXPECT_EQ(seen.size(), 60u);  // every view from zoom1 to zoom60 has its case
}

// Entering a view shows its reminder while its condition holds, for 3.5 s; zoom38's only after
// its mechanism opened and before the Stick is used.
TEST(level16_views, reminders_follow_their_conditions) {
  const struct {
    const char* view;
    std::vector<std::string> flags;
    int frame;  // 0: no reminder
  } cases[] = {
      {"zoom11", {}, 4},
      {"zoom11", {"Clue_saw1"}, 0},
      {"zoom1", {"i45_Hit"}, 5},
      {"zoom1", {"i45_Hit", "i47_Hit"}, 0},
      {"zoom38", {}, 0},
      {"zoom38", {"puzzle_solvd5"}, 5},
      // (the lever's run leads on to zoom39, where its Box falls)
      {"zoom38", {"puzzle_solvd5", "i49_Hit"}, level16::kBoxFellMessage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.view) + " after " + std::to_string(c.flags.size()) + " flags");
    Level16 h;
    ASSERT_TRUE(h.resume({.label = c.view, .flags = c.flags}));
    ASSERT_TRUE(h.play("advance 100"));
    auto m = std::dynamic_pointer_cast<MovieClip>(h.mc().lookup("Mtxt"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->visible() ? m->currentFrame() : 0, c.frame);
    ASSERT_TRUE(h.play("advance 3500"));
    EXPECT_FALSE(m->visible());
  }
}

// ---- hints ----

// zoom46 with everything before the Weapon's use done: the hint goes to zoom7 and shows the card
// of its loop there (card 7, charged as 207); asked again in zoom7 it is free.
TEST(level16_hints, zoom46_shows_the_card_of_zoom7_there) {
  Level16 h;
  ASSERT_TRUE(h.resume({.label = "zoom46",
                        .flags = {"fruit_taken1", "koondu_taken1", "rat_taken1", "i24_Hit",
                                  "star_taken2", "reeper_taken1"}}));
  ASSERT_TRUE(h.play("advance 100\ntap game.hint_btn\nadvance 50"));
  EXPECT_EQ(h.label(), "zoom7");
  ASSERT_EQ(h.shell().hintRequests.size(), 1u);
  EXPECT_EQ(h.shell().hintRequests[0].hintNumber, 207);
  EXPECT_EQ(h.shell().hintRequests[0].kind, 4);
  h.shell().answerHint(true);
  ASSERT_TRUE(h.play("advance 1500"));
  auto card = h.mc().getChildByName("mcHintContainer");
  ASSERT_TRUE(card);
  EXPECT_TRUE(card->visible());
  EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(card)->currentFrame(), 7);
}

// The free hands of the fifth and sixth rooms in states the walkthrough passes over, each on the
// thing it means: one fallen feather taken, the next one's hand; the passage of zoom43 once the
// Crystal ball is set.
TEST(level16_hints, hands_past_the_fourth_room_land_on_their_things) {
  const std::vector<std::string> boxes = {"head_taken1",   "wood_taken2",   "square_taken5",
                                          "square_taken2", "square_taken7", "square_taken6",
                                          "square_taken3", "square_taken1", "i49_Hit",
                                          "square_taken4"};
  auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const struct {
    const char* view;
    std::vector<std::string> flags;
    int hand;
    const char* on;
  } cases[] = {
      {"zoom53", {"puzzle_solvd7", "leves_fall", "mleaf_taken4"}, 46, "game.P2.oc"},
      {"zoom53", {"puzzle_solvd7", "leves_fall", "mleaf_taken4", "mleaf_taken5", "mleaf_taken6",
                  "mleaf_taken7", "mleaf_taken8"}, 50, "game.P6.oc"},
      {"zoom43", with(boxes, {"blueb_taken1", "i26_Hit", "i17_Hit"}), 57, "game.CAnim.zoom45"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view + std::string(" hand ") + std::to_string(c.hand));
    Level16 h;
    ASSERT_TRUE(h.resume({.label = c.view, .flags = c.flags}));
    ASSERT_TRUE(h.play("advance 100\ntap game.hint_btn\nadvance 50"));
    EXPECT_TRUE(h.shell().hintRequests.empty());
    EXPECT_TRUE(h.play("assert-frame game.FreeZoomHintpath_mc " + std::to_string(c.hand) +
                       "\nassert-hint-ends " + c.on));
  }
}

// The hands of the first four rooms on what they mean, where it is not the close-up's first
// pick-up: what a use target or a lock gives, the second pick-up, the lever and the door.
TEST(level16_hints, hands_of_the_first_rooms_land_on_their_things) {
  // The first room and the hall done (the first catch-up run), the Wreath and the Handle set.
  const std::vector<std::string> hall = {"rope_taken2", "rope_taken1", "leaf_taken3",
                                         "leaf_taken2", "leaf_taken1", "leaf_taken5",
                                         "Clue_saw1",   "leaf_taken6", "leaf_taken4"};
  auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const auto machine = with(hall, {"maalai_taken1", "i45_Hit", "handle_taken2", "i47_Hit"});
  const struct {
    const char* view;
    std::vector<std::string> flags;
    int hand;
    const char* on;
  } cases[] = {
      {"zoom59", {"eye_taken4"}, 3, "game.P2.oc"},
      {"zoom60", {"eye_taken1", "eye_taken2", "eye_taken3", "eye_taken4", "dinksolved1"}, 4,
       "game.pinkAnim.oc"},
      {"zoom1", machine, 5, "game.MAnim.mc"},
      {"zoom1", with(machine, {"Handle_clk", "task1", "clue_taken1"}), 6, "game.MAnim.zoom18"},
      {"zoom11", {"Clue_saw1", "num1_Corrected"}, 14, "game.lock.oc"},
      {"zoom19", with(machine, {"Handle_clk", "task1", "clue_taken1", "axe_saw1", "Frame_Clicked"}),
       22, "game.lock.oc"},
      {"zoom38", {"wood_taken2"}, 36, "game.SAnim.mc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view + std::string(" hand ") + std::to_string(c.hand));
    Level16 h;
    ASSERT_TRUE(h.resume({.label = c.view, .flags = c.flags}));
    ASSERT_TRUE(h.play("advance 100"));
    if (auto panel = h.mc().getChildByName("taskcompl"); panel && panel->visible()) {
      ASSERT_TRUE(h.play("tap game.taskcompl.btclose\nadvance 100"));
    }
    ASSERT_TRUE(h.play("tap game.hint_btn\nadvance 50"));
    EXPECT_TRUE(h.shell().hintRequests.empty());
    EXPECT_TRUE(h.play("assert-frame game.FreeZoomHintpath_mc " + std::to_string(c.hand) +
                       "\nassert-hint-ends " + c.on));
  }
}

// iner5 with the paper unfolded: the pointer to zoom55's lights in zoom48 (43), charged among the
// close-ups' hints though the room hint 43 was paid; the paper's slot is shown again on leaving.
// In zoom45 with the second Pearl used, the back button's glow, free.
TEST(level16_hints, the_paper_points_to_the_lights_and_zoom45_ends_at_its_back_button) {
  Level16 h;
  ASSERT_TRUE(h.resume({.label = "zoom48",
                        .flags = {"mleaf_taken1", "mleaf_taken2", "mleaf_taken3", "clue_taken2",
                                  "puzzle_solvd6", "puzzle_solvd7", "leves_fall", "mleaf_taken4",
                                  "mleaf_taken5", "mleaf_taken6", "mleaf_taken7", "mleaf_taken8",
                                  "mleaf_taken9", "puzzle_solvd8", "flut_saw1"},
                        .strip = {44}}));
  h.shell().SarrShownHint = Array::make();
  h.shell().SarrShownHint->push(Value("1643"));
  ASSERT_TRUE(h.play("advance 100\ntap-item 44\nadvance 100\nassert-label game iner5\n"
                     "assert-strip \ntap game.hint_btn\nadvance 50"));
  ASSERT_EQ(h.shell().hintRequests.size(), 1u);
  EXPECT_EQ(h.shell().hintRequests[0].hintNumber, 43);
  EXPECT_EQ(h.shell().hintRequests[0].kind, 2);
  h.shell().answerHint(true);
  EXPECT_TRUE(h.play("advance 1500\nassert-label game zoom48\nassert-strip 44\n"
                     "assert-frame game.BGHintpath_mc 43\nassert-hint-ends game.zoom55"));

  Level16 z;
  ASSERT_TRUE(z.resume({.label = "zoom45", .flags = {"i16_Hit"}}));
  ASSERT_TRUE(z.play("advance 100\ntap game.hint_btn\nadvance 50"));
  EXPECT_TRUE(z.shell().hintRequests.empty());
  EXPECT_TRUE(z.play("assert-visible game.DownHintpath_mc true\nassert-hint-ends game.downbtn"));
}

// Room hints and a glow the walkthrough's hint points leave out (the shell's coins go to others):
// zoom29 with the Circle placed, its shelf zoom32 (24); zoom48 with the last Feather taken, its
// door zoom56 (44); zoom55 with the second Clue Paper unread, the glow on it (144).
TEST(level16_hints, the_fourth_and_sixth_rooms_point_on) {
  const std::vector<std::string> feathers = {
      "mleaf_taken1", "mleaf_taken2", "mleaf_taken3", "clue_taken2",  "puzzle_solvd6",
      "puzzle_solvd7", "leves_fall",  "mleaf_taken4", "mleaf_taken5", "mleaf_taken6",
      "mleaf_taken7", "mleaf_taken8", "mleaf_taken9"};
  auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const struct {
    const char* view;
    std::vector<std::string> flags;
    std::vector<int> strip;
    int charge, kind;
    const char* expect;
  } cases[] = {
      {"zoom29", {"arrow_saw1", "i17_Hit"}, {}, 24, 0,
       "assert-frame game.BGHintpath_mc 24\nassert-hint-ends game.zoom32.bzoom32"},
      {"zoom48", with(feathers, {"flut_saw1", "Frame_Clicked3", "mleaf_taken10"}), {34}, 44, 0,
       "assert-frame game.BGHintpath_mc 44\nassert-hint-ends game.zoom56"},
      {"zoom55", feathers, {44, 34}, 144, 1, "assert-marked 44"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view);
    Level16 h;
    ASSERT_TRUE(h.resume({.label = c.view, .flags = c.flags, .strip = c.strip}));
    ASSERT_TRUE(h.play("advance 100\ntap game.hint_btn\nadvance 50"));
    ASSERT_EQ(h.shell().hintRequests.size(), 1u);
    EXPECT_EQ(h.shell().hintRequests[0].hintNumber, c.charge);
    EXPECT_EQ(h.shell().hintRequests[0].kind, c.kind);
    h.shell().answerHint(true);
    EXPECT_TRUE(h.play(std::string("advance 1500\n") + c.expect));
  }
}

// zoom48 after the chest: while a fallen feather lies in zoom53 the room has a way there, and
// its hint (the way to the feathers, 50, charged once) ends on it; before the chest is opened and
// once the six are taken there is none.
TEST(level16_hints, the_fallen_feathers_keep_their_way_from_zoom48) {
  const std::vector<std::string> opened = {"mleaf_taken1", "mleaf_taken2", "mleaf_taken3",
                                           "puzzle_solvd7", "leves_fall"};
  const std::vector<std::string> allSix = {"mleaf_taken4", "mleaf_taken5", "mleaf_taken6",
                                           "mleaf_taken7", "mleaf_taken8", "mleaf_taken9"};
  const struct {
    std::vector<std::string> flags;
    bool way;
  } cases[] = {
      {{"mleaf_taken1", "mleaf_taken2", "mleaf_taken3"}, false},
      {opened, true},
      {[&] {
         auto f = opened;
         f.insert(f.end(), allSix.begin(), allSix.end() - 1);
         return f;
       }(),
       true},
      {[&] {
         auto f = opened;
         f.insert(f.end(), allSix.begin(), allSix.end());
         return f;
       }(),
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.flags.size()) + " flags");
    Level16 h;
    ASSERT_TRUE(h.resume({.label = "zoom48", .flags = c.flags}));
    ASSERT_TRUE(h.play("advance 100"));
    auto way = h.mc().lookup("zoom53");
    ASSERT_TRUE(way);
    EXPECT_EQ(way->visible(), c.way);
    if (!c.way) continue;
    ASSERT_TRUE(h.play("tap game.hint_btn\nadvance 50"));
    ASSERT_EQ(h.shell().hintRequests.size(), 1u);
    EXPECT_EQ(h.shell().hintRequests[0].hintNumber, 50);
    EXPECT_EQ(h.shell().hintRequests[0].kind, 2);
    h.shell().answerHint(true);
    EXPECT_TRUE(h.play("advance 1500\nassert-frame game.BGHintpath_mc 50\n"
                       "assert-hint-ends game.zoom53\ntap game.zoom53\nadvance 100\n"
                       "assert-label game zoom53"));
  }
}

// The sounds played from `from` on.
std::vector<std::string> playedSince(Level16& h, size_t from) {
  const auto all = h.sound().played();
  return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
}

// zoom3 with the Rope held: the item's hint (charged as 103) sends the hand from the Rope's slot
// along path 11 to the stake it is tied to, the slot's own glow and "glSound" following; while
// the hand slides (0.9 s) the hint button does not answer, after it the button answers again.
TEST(level16_hints, the_rope_hand_slides_to_the_stake_and_the_button_waits_for_it) {
  Level16 h;
  ASSERT_TRUE(h.resume({.label = "zoom3", .flags = {"rope_taken1"}, .strip = {3}}));
  ASSERT_TRUE(h.play("advance 100\ntap game.hint_btn\nadvance 50"));
  ASSERT_EQ(h.shell().hintRequests.size(), 1u);
  EXPECT_EQ(h.shell().hintRequests[0].hintNumber, 103);
  // Paid before: the hand sets off from the slot at once.
  ASSERT_TRUE(h.resume({.label = "zoom3", .flags = {"rope_taken1"}, .strip = {3}}));
  h.shell().hintRequests.clear();
  h.shell().ZSarrShownHint = Array::make();
  h.shell().ZSarrShownHint->push(Value("16103"));
  size_t from = h.sound().played().size();
  ASSERT_TRUE(h.play("advance 100\ntap game.hint_btn\nadvance 300"));
  EXPECT_TRUE(h.shell().hintRequests.empty());
  auto path = std::dynamic_pointer_cast<MovieClip>(h.mc().lookup("InvenHintpath_mc"));
  ASSERT_TRUE(path);
  EXPECT_TRUE(path->visible());
  EXPECT_EQ(path->currentFrame(), 11);
  auto hand = h.mc().inventoryHintPointer();
  ASSERT_NE(hand, nullptr);
  const auto sounds = playedSince(h, from);
  const auto sound1 = std::find(sounds.begin(), sounds.end(), "glSound1");
  ASSERT_NE(sound1, sounds.end());
  EXPECT_NE(std::find(sound1, sounds.end(), "glSound"), sounds.end());  // the slot's glow after
  auto mark = path->lookup("mcHintVis1");
  ASSERT_TRUE(mark);
  EXPECT_FALSE(mark->visible());

  // Mid-slide a press is not heard: no sound, no request, the same hand.
  from = h.sound().played().size();
  ASSERT_TRUE(h.play("tap game.hint_btn\nadvance 50"));
  EXPECT_EQ(playedSince(h, from), std::vector<std::string>{});
  EXPECT_TRUE(h.shell().hintRequests.empty());
  EXPECT_EQ(h.mc().inventoryHintPointer(), hand);

  // The hand arrives inside the stake the Rope is used on, and goes as it arrives.
  ASSERT_TRUE(h.play("advance 500"));
  auto stake = h.mc().lookup("RAnim.f");
  ASSERT_TRUE(stake);
  const Rect b = stake->stageBounds(), at = hand->stageBounds();
  const double cx = at.x + at.width / 2, cy = at.y + at.height / 2;
  EXPECT_TRUE(cx >= b.x && cx <= b.x + b.width && cy >= b.y && cy <= b.y + b.height)
      << cx << "," << cy << " outside " << b.x << "," << b.y << " " << b.width << "x" << b.height;
  ASSERT_TRUE(h.play("advance 200"));
  EXPECT_EQ(h.mc().inventoryHintPointer(), nullptr);

  h.advance(3000);
  from = h.sound().played().size();
  ASSERT_TRUE(h.play("tap game.hint_btn\nadvance 50"));
  const auto after = playedSince(h, from);  // the press clicks and the hand sets off again
  EXPECT_NE(std::find(after.begin(), after.end(), "ClickSnd1"), after.end());
  EXPECT_NE(std::find(after.begin(), after.end(), "glSound1"), after.end());
}

// In iner1 a Symbol's hint (paid before) shows path 28 and the hand only: no slot glow sound follows.
TEST(level16_hints, a_symbol_in_iner1_gets_the_hand_alone) {
  Level16 h;
  ASSERT_TRUE(h.resume({.flags = {"leaf_taken2", "rope_hit1"}, .strip = {14, 4}}));
  h.shell().ZSarrShownHint = Array::make();
  h.shell().ZSarrShownHint->push(Value("16104"));
  ASSERT_TRUE(h.play("tap-item 14\nadvance 800\nassert-label game iner1"));
  const size_t from = h.sound().played().size();
  ASSERT_TRUE(h.play("tap game.hint_btn\nadvance 300"));
  EXPECT_TRUE(h.shell().hintRequests.empty());
  auto path = std::dynamic_pointer_cast<MovieClip>(h.mc().lookup("InvenHintpath_mc"));
  ASSERT_TRUE(path);
  EXPECT_EQ(path->currentFrame(), 28);
  EXPECT_NE(h.mc().inventoryHintPointer(), nullptr);
  const auto sounds = playedSince(h, from);
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "glSound1"), sounds.end());
  EXPECT_EQ(std::find(sounds.begin(), sounds.end(), "glSound"), sounds.end());
}

}  // namespace
}  // namespace lf::level16test
