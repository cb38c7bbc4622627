// Level 255's objects in play, each started from a saved game at the point that matters, on the
// engine's shell double through the stage's real input path.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/level255/items.h"
#include "levels/level255/logic.h"
#include "levels/level255/objects.h"
#include "tests/levels/level_double.h"

namespace lf::level255test {
namespace {

using level255::Data_255;
using level255::GameMc_2;
using namespace level255;  // the items

std::string mc(std::string_view p) { return "game." + std::string(p); }

struct Level255Double : leveltest::LevelDouble {
  Level255Double() : LevelDouble(255) {}
  GameMc_2& logic255() { return logicAs<GameMc_2>(); }
  Data_255& data() { return logic255().data(); }
  std::shared_ptr<MovieClip> at(std::string_view path) { return logic().find<MovieClip>(path); }
  int frame(std::string_view path) {
    auto c = at(path);
    return c ? c->currentFrame() : 0;
  }
  using LevelDouble::label;
  std::string label(std::string_view path) {
    auto c = at(path);
    return c ? c->currentLabel() : "(none)";
  }
  bool message(int n) {
    auto m = at("Mtxt");
    return m && m->visible() && m->currentFrame() == n;
  }
  long plays(const std::string& sound) {
    auto p = this->sound().played();
    return std::count(p.begin(), p.end(), sound);
  }
  std::shared_ptr<TextField> countField() {
    auto t = logic().find<TextField>("mcContent.mcContainer.i1.txt");
    if (!t) throw std::runtime_error("no count field on slot 1");
    return t;
  }
  std::string count() { return countField()->text(); }
  // A saved game in `label` with `flags` set, the strip in its slot records and `screws` held.
  bool start(const std::string& label, const std::vector<std::string>& flags,
             const std::vector<int>& strip, int screws = 0) {
    ObjectPtr rec = writeSavedRecord(label, strip);
    for (const auto& f : flags) rec->set(f, Value(true));
    for (size_t k = 0; k < strip.size(); ++k)
      rec->set("inven" + std::to_string(k + 1),
               Value(Array::make({Value(true), Value(true), Value(strip[k]),
                                  Value("i" + std::to_string(strip[k]))})));
    rec->set("Gobj1", Value(screws));
    load();
    return run("tap game.continuebtn\nadvance 10\n");
  }
};

class level255_objects : public ::testing::Test {
 protected:
  Level255Double h;
  bool tap(std::string_view p, double ms = 100) {
    return h.run("tap " + mc(p) + "\nadvance " + std::to_string(ms));
  }
  bool drag(int item, std::string_view target, double ms = 100) {
    return h.run("drag-item " + std::to_string(item) + " " + mc(target) + "\nadvance " +
                 std::to_string(ms));
  }
};

// Everything found but the fourth screw and before the switch box.
const std::vector<std::string> kFound{"click_1", "click_2", "click_5", "obj_hit1", "obj_hit2",
                                      "obj_taken1", "obj_taken2", "obj_taken3", "obj_taken4",
                                      "obj_taken5", "obj_taken6", "obj_taken7", "obj_taken9"};
std::vector<std::string> with(std::vector<std::string> base, std::vector<std::string> more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

TEST_F(level255_objects, screws_gather_in_one_slot_that_counts_them) {
  ASSERT_TRUE(h.start("zoom11", {"click_6"}, {Hammer})) << h.error();
  // The first screw takes a slot of its own, in front, with the count 1.
  ASSERT_TRUE(tap("mat.mc", 2500)) << h.error();
  EXPECT_EQ(h.strip(), (std::vector<int>{Screw, Hammer}));
  EXPECT_EQ(h.count(), "1");
  EXPECT_EQ(h.data().pcount.get(), 10);
  // A second flies to that slot in 0.2 s: no new slot, the count 2, another step.
  h.unload();
  ASSERT_TRUE(h.start("zoom10", {"obj_taken8"}, {Screw, Hammer}, 1)) << h.error();
  ASSERT_TRUE(tap("spot.mc", 0)) << h.error();
  EXPECT_FALSE(h.logic().mouseEnabled());
  h.advance(450);
  EXPECT_TRUE(h.logic().mouseEnabled());
  EXPECT_EQ(h.strip(), (std::vector<int>{Screw, Hammer}));
  EXPECT_EQ(h.count(), "2");
  EXPECT_EQ(h.data().Gobj[1].get(), 2);
  EXPECT_EQ(h.data().pcount.get(), 10);
  // Dragged, the count hides; dropped where nothing takes it, it shows again.
  ASSERT_TRUE(h.run("press game.mcContent.mcContainer.i1")) << h.error();
  EXPECT_FALSE(h.countField()->visible());
  ASSERT_TRUE(h.run("release game.downbtn")) << h.error();
  EXPECT_TRUE(h.countField()->visible());
  EXPECT_EQ(h.count(), "2");
}

TEST_F(level255_objects, a_copy_of_the_screw_spot_in_another_view_gives_nothing) {
  ASSERT_TRUE(h.start("main1", {}, {})) << h.error();
  auto copy = h.place("ncopy16_43", "spotCopy", 300, 300);
  ASSERT_TRUE(copy);
  ASSERT_TRUE(tap("spotCopy.mc", 2500)) << h.error();
  EXPECT_FALSE(h.data().obj_taken[7]);
  EXPECT_TRUE(h.strip().empty());
  // Taken in its own view, every copy hides its screw.
  ASSERT_TRUE(tap("zoom10") && tap("spot.mc", 2500)) << h.error();
  EXPECT_TRUE(h.data().obj_taken[7]);
  ASSERT_TRUE(tap("downbtn")) << h.error();
  EXPECT_FALSE(h.at("screwMirror.mc")->visible());
}

// The room's copy of the Glass Piece gives the piece as the one of "zoom2" does; taken there, the
// piece is gone from "zoom2" too.
TEST_F(level255_objects, the_room_s_copy_of_the_glass_piece_is_taken_in_the_room) {
  ASSERT_TRUE(h.start("main1", {}, {})) << h.error();
  ASSERT_TRUE(h.at("glassMirror.mc")->visible());
  ASSERT_TRUE(tap("glassMirror", 2500)) << h.error();
  EXPECT_TRUE(h.data().obj_taken[GlassPiece]);
  EXPECT_EQ(h.strip(), std::vector<int>{GlassPiece});
  EXPECT_FALSE(h.at("glassMirror.mc")->visible());
  ASSERT_TRUE(h.run("assert-saved obj_taken1 true\ntap game.zoom1\nadvance 100\n"
                    "tap game.lamp.hit\nadvance 1500\ntap game.lamp.zoom2\nadvance 100\n"
                    "assert-label game zoom2\nassert-visible game.glass.mc false\n"
                    "assert-visible game.button.mc true"))
      << h.error();
  EXPECT_EQ(h.strip(), std::vector<int>{GlassPiece});
}

TEST_F(level255_objects, the_cloth_box_waits_on_a1_and_the_hammer_plays_it_on_from_there) {
  ASSERT_TRUE(h.start("zoom4", {}, {Hammer, GlassPiece})) << h.error();
  EXPECT_EQ(h.label("mc4"), "a1");
  EXPECT_TRUE(h.data().click_move1);
  EXPECT_TRUE(h.message(5));
  // The Glass Piece is not for it.
  ASSERT_TRUE(drag(GlassPiece, "mc4")) << h.error();
  EXPECT_EQ(h.strip(), (std::vector<int>{Hammer, GlassPiece}));
  ASSERT_TRUE(drag(Hammer, "mc4", 2000)) << h.error();
  EXPECT_TRUE(h.data().obj_hit[1]);
  EXPECT_EQ(h.plays("hammer"), 1);
  EXPECT_EQ(h.label("mc4"), "a2");
  EXPECT_EQ(h.strip(), std::vector<int>{GlassPiece});
  EXPECT_EQ(h.data().pcount.get(), 0);  // drops give no progress
  // Shown again: broken at once.
  ASSERT_TRUE(tap("downbtn") && tap("zoom4")) << h.error();
  EXPECT_EQ(h.label("mc4"), "a2");
  EXPECT_EQ(h.plays("hammer"), 1);
}

TEST_F(level255_objects, the_switch_box_takes_the_board_then_four_screws_then_the_screwdriver) {
  ASSERT_TRUE(h.start("zoom6", with(kFound, {"obj_taken8"}), {Screw, SwitchBoard, ScrewDriver}, 4))
      << h.error();
  EXPECT_TRUE(h.message(5));
  // Before the board a screw stays in the stack.
  ASSERT_TRUE(drag(Screw, "mc6")) << h.error();
  EXPECT_FALSE(h.data().obj_hit[4]);
  EXPECT_EQ(h.count(), "4");
  ASSERT_TRUE(drag(SwitchBoard, "mc6", 1500)) << h.error();
  EXPECT_TRUE(h.data().obj_hit[3]);
  // The ScrewDriver is refused until all four screws are in.
  ASSERT_TRUE(drag(ScrewDriver, "mc6")) << h.error();
  EXPECT_FALSE(h.data().obj_hit[11]);
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(drag(Screw, "mc6", 600)) << h.error();
    EXPECT_TRUE(h.data().obj_hit[3 + k]);
    EXPECT_EQ(h.label("mc6.b" + std::to_string(k)), "a1");
    EXPECT_EQ(h.data().Gobj[1].get(), 4 - k);
    if (k < 4) {
      EXPECT_EQ(h.label("mc6.b" + std::to_string(k + 1)), "s1");
    }
  }
  EXPECT_EQ(h.strip(), std::vector<int>{ScrewDriver});  // the stack is gone
  ASSERT_TRUE(drag(ScrewDriver, "mc6", 0)) << h.error();
  for (int k = 8; k <= 11; ++k) EXPECT_TRUE(h.data().obj_hit[k]) << k;
  // They turn one after another with input off until the fourth rests.
  h.advance(1000);
  EXPECT_FALSE(h.logic().mouseEnabled());
  EXPECT_EQ(h.label("mc6.b4"), "a1");
  h.advance(3000);
  EXPECT_TRUE(h.logic().mouseEnabled());
  EXPECT_EQ(h.label("mc6.b4"), "a2");
  EXPECT_EQ(h.plays("screw"), 4);
}

TEST_F(level255_objects, the_plug_works_only_once_the_four_screws_are_driven) {
  ASSERT_TRUE(h.start("zoom7", with(kFound, {"obj_hit3", "obj_hit4", "obj_hit5"}), {})) << h.error();
  // Before: the press says why nothing happens, and the plug stays live.
  ASSERT_TRUE(tap("tv.mc", 100)) << h.error();
  EXPECT_TRUE(h.message(6));
  auto words = h.logic().find<TextField>("Mtxt.txt.txt");
  ASSERT_TRUE(words);
  EXPECT_EQ(words->text(), "The switch box is not ready yet.");
  h.advance(2500);
  EXPECT_FALSE(h.at("Mtxt")->visible());
  ASSERT_TRUE(tap("tv.mc", 100)) << h.error();
  EXPECT_TRUE(h.message(6));
  h.advance(2400);
  EXPECT_FALSE(h.data().click[4]);
  EXPECT_EQ(h.frame("tv"), 1);
  h.unload();
  auto driven = with(kFound, {"obj_hit3", "obj_hit4", "obj_hit5", "obj_hit6", "obj_hit7",
                              "obj_hit8", "obj_hit9", "obj_hit10", "obj_hit11"});
  ASSERT_TRUE(h.start("zoom7", driven, {})) << h.error();
  ASSERT_TRUE(tap("tv.mc", 2500)) << h.error();
  EXPECT_TRUE(h.data().click[4]);
  EXPECT_EQ(h.plays("plug"), 1);
  EXPECT_EQ(h.label("tv"), "end");
  EXPECT_TRUE(h.logic().mouseEnabled());
}

// The openers and the television's plug answer the press itself: before the finger is lifted the
// flag is saved and the opening plays.
TEST_F(level255_objects, the_openers_and_the_plug_act_on_the_press) {
  struct Case {
    const char* view;
    const char* part;  // pressed
    const char* clip;  // what plays on
    const char* flag;
    std::vector<std::string> flags;  // set before
  };
  const Case cases[] = {
      {.view = "zoom1", .part = "lamp.hit", .clip = "lamp", .flag = "click_1", .flags = {}},
      {.view = "zoom3", .part = "box.hit", .clip = "box", .flag = "click_2", .flags = {}},
      {.view = "zoom9", .part = "paper.hit", .clip = "paper", .flag = "click_5", .flags = {}},
      {.view = "zoom11", .part = "mat.hit", .clip = "mat", .flag = "click_6", .flags = {}},
      {.view = "zoom7", .part = "tv.mc", .clip = "tv", .flag = "click_4",
       .flags = with(kFound, {"obj_hit3", "obj_hit4", "obj_hit5", "obj_hit6", "obj_hit7",
                              "obj_hit8", "obj_hit9", "obj_hit10", "obj_hit11"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    ASSERT_TRUE(h.start(c.view, c.flags, {})) << h.error();
    ASSERT_TRUE(h.run("press " + mc(c.part) + "\nadvance 50\n")) << h.error();
    EXPECT_TRUE(h.run(std::string("assert-saved ") + c.flag + " true\n")) << h.error();
    EXPECT_GT(h.frame(c.clip), 1) << "nothing played on the press";
    // (the pressed part is gone with frame 1: the finger is lifted over the clip)
    ASSERT_TRUE(h.run("release " + mc(c.clip) + "\nadvance 3000\n")) << h.error();
    h.unload();
  }
}

// The room's copy of the mat lifts in the room as the one of "zoom11" does and gives its screw
// there; "zoom11" then shows the mat lifted and the screw gone.
TEST_F(level255_objects, the_room_s_mat_lifts_in_the_room) {
  ASSERT_TRUE(h.start("main1", {}, {})) << h.error();
  ASSERT_TRUE(tap("matMirror.hit", 3000)) << h.error();
  EXPECT_TRUE(h.data().click[6]);
  EXPECT_EQ(h.label("matMirror"), "end");
  ASSERT_TRUE(tap("matMirror.mc", 2500)) << h.error();
  EXPECT_TRUE(h.data().obj_taken[8]);
  EXPECT_EQ(h.strip(), std::vector<int>{Screw});
  ASSERT_TRUE(tap("zoom11")) << h.error();
  EXPECT_EQ(h.label("mat"), "end");
  EXPECT_FALSE(h.at("mat.mc")->visible());
}

TEST_F(level255_objects, the_lock_answers_only_with_the_television_on_and_tests_its_state) {
  // The Button fitted, the television off: message 4, the buttons inert.
  ASSERT_TRUE(h.start("zoom8", {"obj_hit12"}, {})) << h.error();
  EXPECT_TRUE(h.message(4));
  ASSERT_TRUE(tap("mc8.a1")) << h.error();
  EXPECT_EQ(h.frame("mc8.a1"), 1);
  h.unload();
  ASSERT_TRUE(h.start("zoom8", {"obj_hit12", "click_4"}, {})) << h.error();
  EXPECT_FALSE(h.message(4));
  // A button flips down and up again; 1, 3, 5, 7 with 9 down too is not the answer.
  ASSERT_TRUE(tap("mc8.a2") && tap("mc8.a2")) << h.error();
  EXPECT_EQ(h.frame("mc8.a2"), 1);
  for (const char* b : {"mc8.a9", "mc8.a7", "mc8.a5", "mc8.a3", "mc8.a1"})
    ASSERT_TRUE(tap(b, 0)) << h.error();
  EXPECT_FALSE(h.data().num_corrected1);
  ASSERT_TRUE(tap("mc8.a9", 0)) << h.error();
  EXPECT_TRUE(h.data().num_corrected1);
  EXPECT_EQ(h.frame("mc8.loadMc"), 2);
  EXPECT_EQ(h.data().pcount.get(), 10);
  EXPECT_EQ(h.record()->get("pcount").toInt(), 10);
  EXPECT_FALSE(h.logic().mouseEnabled());
  h.advance(290);
  EXPECT_EQ(h.label(), "zoom8");
  h.advance(20);
  EXPECT_EQ(h.label(), "main1");
  // The door opens and its task panel turns input on.
  h.advance(3000);
  EXPECT_TRUE(h.data().task2);
  EXPECT_TRUE(h.at("taskcompl")->visible());
  EXPECT_TRUE(h.logic().mouseEnabled());
}

TEST_F(level255_objects, a_solved_lock_shows_every_button_up_and_takes_no_press) {
  ASSERT_TRUE(h.start("zoom8", {"obj_hit12", "click_4", "num_corrected1"}, {})) << h.error();
  EXPECT_EQ(h.frame("mc8.loadMc"), 1);
  ASSERT_TRUE(tap("mc8.a1")) << h.error();
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(h.frame("mc8.a" + std::to_string(k)), 1) << k;
}

// The hint button sounds "arrowsnd" first; the effects and music buttons leave its pointer.
TEST_F(level255_objects, the_sound_buttons_leave_a_hint_showing) {
  auto driven = with(kFound, {"obj_taken8", "obj_hit3", "obj_hit4", "obj_hit5", "obj_hit6",
                              "obj_hit7", "obj_hit8", "obj_hit9", "obj_hit10", "obj_hit11"});
  ASSERT_TRUE(h.start("zoom7", driven, {})) << h.error();
  h.sound().clearEvents();
  ASSERT_TRUE(tap("hint_btn", 50)) << h.error();
  ASSERT_FALSE(h.sound().played().empty());
  EXPECT_EQ(h.sound().played().front(), "arrowsnd");
  ASSERT_TRUE(h.at("FreeZoomHintpath_mc")->visible());
  EXPECT_EQ(h.frame("FreeZoomHintpath_mc"), 10);
  ASSERT_TRUE(tap("btnMute")) << h.error();
  EXPECT_TRUE(h.at("FreeZoomHintpath_mc")->visible());
  ASSERT_TRUE(tap("btnSound")) << h.error();
  EXPECT_TRUE(h.at("FreeZoomHintpath_mc")->visible());
}

TEST(level255_lock, only_buttons_1_3_5_and_7_down_is_the_answer) {
  struct Case {
    int frames[9];
    bool opens;
  } cases[] = {
      {{2, 1, 2, 1, 2, 1, 2, 1, 1}, true},
      {{1, 1, 1, 1, 1, 1, 1, 1, 1}, false},
      {{2, 1, 2, 1, 2, 1, 2, 1, 2}, false},  // 9 down as well
      {{2, 2, 2, 2, 2, 2, 2, 2, 2}, false},
      {{1, 2, 1, 2, 1, 2, 1, 2, 2}, false},  // the opposite
  };
  for (const Case& c : cases) EXPECT_EQ(lockSet(c.frames), c.opens);
}

}  // namespace
}  // namespace lf::level255test
