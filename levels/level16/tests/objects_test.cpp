// Level 16's objects on the engine's shell double, each from a saved game made up for the case:
// zoom7's moving picture, zoom31's pieces, the Box lying in zoom43, the pictures that go with
// their things, iner6's marks, and a grouped pick-up's flag against its landing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level16/logic.h"
#include "tests/levels/level_double.h"

namespace lf::level16test {
namespace {

using level16::GameMc_16;

class Objects : public leveltest::LevelDouble {
 public:
  Objects() : LevelDouble(16) {}
  ::testing::AssertionResult at(const std::string& view, const std::vector<std::string>& flags,
                                const std::vector<int>& strip = {}) {
    // A game of this level is under way when its record holds saveCheck.
    ObjectPtr rec = writeSavedRecord(view, strip);
    rec->set("saveCheck", Value("savedt"));
    for (const auto& f : flags) rec->set(f, Value(true));
    load();
    return play("tap game.continuebtn\nadvance 20");
  }
  ::testing::AssertionResult play(const std::string& lines) {
    if (run(lines)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << error() << " (in " << label() << ")";
  }
  std::shared_ptr<MovieClip> clipAt(const std::string& path) {
    return std::dynamic_pointer_cast<MovieClip>(logic().lookup(path));
  }
  Value recorded(const std::string& key) { return logicAs<GameMc_16>().sharedobj.data->get(key); }
};

// zoom7's picture runs round while the Weapon is unused, its face the way to zoom15; afterwards
// it stands on its last frame with its own way there, until the Pearl of zoom15 is taken.
TEST(level16_objects, the_moving_picture_of_zoom7) {
  {
    Objects h;
    ASSERT_TRUE(h.at("zoom7", {}));
    // Round and round: past frame 200, back at the start, never on its still frame.
    ASSERT_TRUE(h.play("wait-frame game.loop 200 20000\nwait-frame game.loop 5 20000"));
    ASSERT_TRUE(h.play("tap game.loop.zoom61\nadvance 100\nassert-label game zoom15"));
  }
  const struct {
    std::vector<std::string> flags;
    bool wayLeft;
  } cases[] = {{{"i15_Hit"}, true}, {{"i15_Hit", "orange_taken1"}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wayLeft ? "Weapon used" : "Pearl taken");
    Objects h;
    ASSERT_TRUE(h.at("zoom7", c.flags));
    ASSERT_TRUE(h.play("advance 2000\nassert-frame game.loop 211"));
    auto loop = h.clipAt("loop");
    ASSERT_TRUE(loop);
    EXPECT_EQ(loop->lookup("zoom61"), nullptr);  // the face leads nowhere now
    auto way = loop->lookup("zoom15");
    ASSERT_TRUE(way);
    EXPECT_EQ(way->visible(), c.wayLeft);
    EXPECT_EQ(loop->lookup("oc")->visible(), c.wayLeft);
    if (c.wayLeft) {
      ASSERT_TRUE(h.play("tap game.loop.zoom15\nadvance 100\nassert-label game zoom15"));
    }
  }
}

// zoom31's pieces turn at a tap until the Circle is in, then no more.
TEST(level16_objects, the_pieces_of_zoom31_turn_only_before_the_circle) {
  for (bool circle : {false, true}) {
    SCOPED_TRACE(circle ? "with the Circle" : "before the Circle");
    Objects h;
    ASSERT_TRUE(
        h.at("zoom31", circle ? std::vector<std::string>{"i17_Hit"} : std::vector<std::string>{}));
    ASSERT_TRUE(h.play("advance 100"));
    // With the Circle in, a press on a piece goes to the panel itself.
    ASSERT_EQ(h.reachable("game.CAnim.S5.mc"), !circle);
    if (circle) continue;
    ASSERT_TRUE(h.play("tap game.CAnim.S5.mc\nadvance 100"));
    auto piece = h.clipAt("CAnim.S5");
    ASSERT_TRUE(piece);
    EXPECT_GT(piece->currentFrame(), 1);
    ASSERT_TRUE(h.play("advance 1000\nassert-frame game.CAnim.S5 1"));
    ASSERT_TRUE(h.play("assert-saved pcount 0"));
  }
}

// The Box fallen in zoom39 lies in zoom43 as well, only once it has fallen and until it is
// taken; taken there it counts like the one of zoom39, with a progress step.
TEST(level16_objects, zoom43_offers_the_fallen_box) {
  const struct {
    std::vector<std::string> flags;
    bool offered;
  } cases[] = {{{}, false}, {{"square_fall"}, true}, {{"square_fall", "square_taken4"}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.flags.size()) + " flags");
    Objects h;
    std::vector<std::string> flags = c.flags;
    flags.push_back("i17_Hit");  // zoom29's button of zoom43 answers
    ASSERT_TRUE(h.at("zoom43", flags));
    auto lying = h.clipAt("oc");
    ASSERT_TRUE(lying);
    auto box = lying->lookup("oc");
    EXPECT_EQ(lying->currentFrame() == 2 && box && box->visible(), c.offered);
    if (!c.offered) continue;
    // The hint's hand (free) ends on the Box.
    ASSERT_TRUE(h.play("tap game.hint_btn\nadvance 50\nassert-frame game.FreeZoomHintpath_mc 30\n"
                       "assert-hint-ends game.oc.oc\nadvance 3000"));
    ASSERT_TRUE(
        h.play("tap game.oc.oc\nadvance 2500\nassert-saved square_taken4 true\n"
               "assert-saved pcount 2\nassert-saved Gobj2 1\nassert-visible game.oc.oc false"));
    EXPECT_NE(h.slotOf(27), 0);
    // Shown again, zoom43 holds no Box.
    ASSERT_TRUE(
        h.play("tap game.downbtn\nadvance 100\ntap game.zoom43.bzoom43\nadvance 100\n"
               "assert-label game zoom43\nassert-visible game.oc.oc false"));
  }
}

// The pictures in the rooms go (or their part `oc`) once their thing is taken.
TEST(level16_objects, pictures_go_with_their_things) {
  const struct {
    const char* view;
    const char* picture;
    const char* flag;
  } cases[] = {
      {"main1", "pic1", "rope_taken2"},   {"zoom18", "pic2.oc", "rat_taken1"},
      {"zoom29", "pic3", "blueb_taken1"}, {"zoom33", "pic1.oc", "blueb_taken1"},
      {"zoom48", "pic2", "clue_taken2"},
  };
  for (const auto& c : cases) {
    for (bool taken : {false, true}) {
      SCOPED_TRACE(std::string(c.view) + " " + c.picture + (taken ? " taken" : ""));
      Objects h;
      ASSERT_TRUE(
          h.at(c.view, taken ? std::vector<std::string>{c.flag} : std::vector<std::string>{}));
      auto pic = h.logic().lookup(c.picture);
      ASSERT_TRUE(pic);
      EXPECT_EQ(pic->visible(), !taken);
    }
  }
}

// The rooms' copies of zoom27's snake, zoom33's machine and wall and zoom43's altar show the
// state of the first from the same flags; the altar's light runs round (frames 2 to 27) until
// the ball.
TEST(level16_objects, the_rooms_copies_follow_their_close_ups) {
  const struct {
    const char* view;
    const char* copy;
    std::vector<std::string> flags;
    int frame;  // 0: running round within frames 2 to 27
  } cases[] = {
      {"zoom18", "copy3", {}, 1},
      {"zoom18", "copy3", {"i23_Hit"}, 160},
      {"zoom29", "copy4", {}, 1},
      {"zoom29", "copy4", {"i25_Hit"}, 42},
      {"zoom29", "copy4", {"i25_Hit", "binksolved1"}, 52},
      {"zoom29", "copy5", {}, 0},
      {"zoom29", "copy5", {"i26_Hit"}, 70},
      {"zoom29", "copy6", {}, 1},
      {"zoom29", "copy6", {"Frame_Clicked10"}, 76},
      {"zoom29", "copy7", {}, 1},
      {"zoom29", "copy7", {"puzzle_solvd5"}, 3},
      {"zoom29", "copy7", {"puzzle_solvd5", "i49_Hit"}, 38},
      {"zoom48", "copy3", {}, 1},
      {"zoom48", "copy3", {"puzzle_solvd7"}, 77},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.view) + " " + c.copy + " after " + std::to_string(c.flags.size()) +
                 " flags");
    Objects h;
    ASSERT_TRUE(h.at(c.view, c.flags));
    auto copy = h.clipAt(c.copy);
    ASSERT_TRUE(copy);
    if (c.frame) {
      ASSERT_TRUE(h.play("advance 500"));
      EXPECT_EQ(copy->currentFrame(), c.frame);
      continue;
    }
    for (int k = 0; k < 8; ++k) {
      ASSERT_TRUE(h.play("advance 400"));
      EXPECT_GE(copy->currentFrame(), 1);
      EXPECT_LE(copy->currentFrame(), 27);
    }
    ASSERT_TRUE(h.play("wait-frame game." + std::string(c.copy) + " 20 3000"));
  }
}

// The second clips of zoom38's lever (in zoom29) and of zoom52's chest (in zoom48) open by a
// tap as the first ones do: the lever then waits in zoom38 for the Stick, and the chest opened
// from zoom48 still leads to zoom53, where the feathers fall and their bunch is taken.
TEST(level16_objects, the_second_lever_and_chest_open_the_first) {
  {
    Objects h;
    ASSERT_TRUE(h.at("zoom29", {"i17_Hit"}));
    ASSERT_TRUE(h.play("tap game.copy7.mc\nassert-saved puzzle_solvd5 true\nadvance 1000\n"
                       "assert-frame game.copy7 3\nassert-label game zoom29"));
    ASSERT_TRUE(h.play("tap game.zoom38.bzoom38\nadvance 200\nassert-label game zoom38\n"
                       "assert-frame game.SAnim 3"));
  }
  Objects h;
  ASSERT_TRUE(h.at("zoom48", {"mleaf_taken1", "mleaf_taken2", "mleaf_taken3"}));
  ASSERT_TRUE(h.play("assert-visible game.zoom52 true\nassert-visible game.zoom53 false\n"
                     "tap game.copy3.mc\nassert-saved puzzle_solvd7 true\nadvance 3000\n"
                     "assert-frame game.copy3 77\nassert-label game zoom48"));
  // The room's spots change as it is next entered; until then zoom52 leads on to zoom53.
  ASSERT_TRUE(h.play("tap game.zoom52\nadvance 4000\nassert-label game zoom53\n"
                     "assert-saved leves_fall true\ntap game.fall.oc\nadvance 1500\n"
                     "assert-saved mleaf_taken4 true\nassert-saved mleaf_taken9 true"));
  // A game left after opening the copy finds zoom52 gone and zoom48's own way to the feathers.
  Objects r;
  ASSERT_TRUE(r.at("zoom48", {"mleaf_taken1", "mleaf_taken2", "mleaf_taken3", "puzzle_solvd7"}));
  ASSERT_TRUE(r.play("assert-visible game.zoom52 false\nassert-visible game.zoom53 true\n"
                     "tap game.zoom53\nadvance 4000\nassert-label game zoom53\n"
                     "assert-saved leves_fall true"));
}

// zoom7's copy of zoom16's statue stays shut until the Eye is used in zoom16; then it gives the
// same Circle, without a step, and zoom16 holds it no more.
TEST(level16_objects, zoom7_gives_zoom16s_circle_once_the_eye_is_used) {
  {
    Objects h;
    ASSERT_TRUE(h.at("zoom7", {}));
    ASSERT_TRUE(h.play("advance 500\nassert-frame game.copy2 1"));
  }
  Objects h;
  ASSERT_TRUE(h.at("zoom7", {"i21_Hit"}));
  ASSERT_TRUE(h.play("advance 500\nassert-frame game.copy2 109\nassert-visible game.zoom16 true\n"
                     "tap game.copy2.oc\nadvance 2500\nassert-saved wheel_taken1 true\n"
                     "assert-saved pcount 0\nassert-visible game.copy2.oc false"));
  EXPECT_NE(h.slotOf(17), 0);
  ASSERT_TRUE(h.play("tap game.zoom16\nadvance 500\nassert-label game zoom16\n"
                     "assert-visible game.EAnim.oc false"));
}

// zoom22 holds the second clip of zoom19's two-button frame: a wrong tap empties its indicator,
// the right order fills it and opens it (the Clue Paper goes) and zoom19's with it, but the Symbol
// behind it is taken only in zoom19.
TEST(level16_objects, the_second_two_button_frame_opens_the_first) {
  Objects h;
  ASSERT_TRUE(h.at("zoom22", {"axe_saw1"}, {2}));
  ASSERT_TRUE(
      h.play("tap game.lock.S1\ntap game.lock.S2\nassert-frame game.lock.lockMc 5\n"
             "tap game.lock.S2\nassert-frame game.lock.lockMc 1"));
  ASSERT_TRUE(
      h.play("tap game.lock.S1\ntap game.lock.S2\ntap game.lock.S1\ntap game.lock.S2\n"
             "tap game.lock.S1\ntap game.lock.S1\nassert-saved Frame_Clicked false\n"
             "tap game.lock.S1\nassert-saved Frame_Clicked true\n"
             "assert-frame game.lock.lockMc 15\nadvance 2500"));
  EXPECT_EQ(h.slotOf(2), 0);  // the Clue Paper went with the completing tap
  ASSERT_TRUE(
      h.play("tap game.lock.oc\nadvance 2500\nassert-saved moon_taken1 false\n"
             "assert-visible game.lock.oc true\nassert-saved pcount 0"));
  ASSERT_TRUE(
      h.play("tap game.downbtn\nadvance 100\nassert-label game zoom18\n"
             "tap game.zoom19\nadvance 500\ntap game.lock.oc\nadvance 2500\n"
             "assert-saved moon_taken1 true\nassert-saved pcount 2"));
}

// zoom28 holds the second clip of zoom11's lock: the code standing opens nothing until its
// padlock is tapped; open, it gives the Symbol (with its step) and zoom11's lock stands open.
TEST(level16_objects, the_second_six_piece_lock_opens_at_its_padlock) {
  Objects h;
  ASSERT_TRUE(h.at("zoom28", {"Clue_saw1"}));
  ASSERT_TRUE(
      h.play("tap game.lock.N1\ntap game.lock.N3\ntap game.lock.N3\ntap game.lock.N4\n"
             "tap game.lock.N4\ntap game.lock.N5\ntap game.lock.N5\ntap game.lock.N6\n"
             "tap game.lock.N6\ntap game.lock.N6\nadvance 1000\n"
             "assert-saved num1_Corrected false"));
  ASSERT_TRUE(
      h.play("tap game.lock.lock1\nassert-saved num1_Corrected true\nadvance 1500\n"
             "assert-frame game.lock.lock1 2\ntap game.lock.oc\nadvance 2500\n"
             "assert-saved leaf_taken6 true\nassert-saved pcount 2"));
  ASSERT_TRUE(
      h.play("tap game.downbtn\nadvance 100\nassert-label game main1\n"
             "tap game.zoom7\nadvance 100\nassert-visible game.zoom11 false"));
}

// `n` taps on a piece of the lock in the view.
std::string taps(const std::string& piece, int n) {
  std::string lines;
  for (int k = 0; k < n; ++k) lines += "tap game.lock." + piece + "\n";
  return lines;
}

// zoom44 holds the double lock's second clip. Each part opens on the tap that completes its code
// (1 6 3, then 4 6 2) and saves its flag at once; a piece moved past its symbol spoils the part
// until the view is shown again. A game killed between the parts comes back at the second part.
// Open, the lock shows the Eye behind it and the Dollar stays in the strip.
TEST(level16_objects, the_second_double_lock_opens_part_by_part) {
  Objects h;
  ASSERT_TRUE(h.at("zoom44", {"Clue_saw2"}, {20}));
  ASSERT_TRUE(h.play("assert-frame game.lock 1\ntap game.lock.N1\n" + taps("N2", 5) +
                     taps("N3", 2) + "advance 1000\nassert-saved num2_Corrected false\n"
                     "assert-frame game.lock 1"));
  ASSERT_TRUE(h.play("tap game.downbtn\nadvance 100\ntap game.zoom44\nadvance 100\n"
                     "assert-frame game.lock.N1 1\nassert-frame game.lock.N2 1\n" +
                     taps("N2", 5) + "tap game.lock.N3\nassert-saved num2_Corrected false\n"
                     "tap game.lock.N3\nassert-saved num2_Corrected true\n"
                     "assert-frame game.lock 1\nadvance 1500\nassert-frame game.lock 16"));
  EXPECT_TRUE(h.recorded("num2_Corrected").toBoolean());

  h.shell().deActivate();
  h.restartApp();
  h.load();
  ASSERT_TRUE(h.play("tap game.continuebtn\nadvance 100\nassert-label game zoom44\n"
                     "assert-frame game.lock 16\nassert-frame game.lock.M1 1"));
  ASSERT_TRUE(h.play(taps("M1", 3) + taps("M2", 5) + "assert-saved num3_Corrected false\n" +
                     taps("M3", 1) + "assert-saved num3_Corrected true\n"
                     "advance 2000\nassert-frame game.lock 46\nassert-visible game.lock.oc true"));
  EXPECT_TRUE(h.recorded("num3_Corrected").toBoolean());
  EXPECT_NE(h.slotOf(20), 0);
  // The Eye behind it is not taken here.
  ASSERT_TRUE(h.play("tap game.lock.oc\nadvance 2500\nassert-saved teye_taken2 false"));
}

// Without the Dollar's code neither part opens on its code; opened in zoom44, the lock of zoom23
// shows itself open, takes the Dollar and leads on to zoom24; once the Eye is taken, zoom44's
// lock stands open without it.
TEST(level16_objects, the_second_double_lock_against_its_flags) {
  {
    Objects h;
    ASSERT_TRUE(h.at("zoom44", {}));
    ASSERT_TRUE(h.play(taps("N2", 5) + taps("N3", 2) +
                       "advance 1500\nassert-saved num2_Corrected false\nassert-frame game.lock 1"));
  }
  {
    Objects h;
    ASSERT_TRUE(h.at("zoom44", {"num2_Corrected"}));
    ASSERT_TRUE(h.play("assert-frame game.lock 16\n" + taps("M1", 3) + taps("M2", 5) +
                       taps("M3", 1) + "advance 2000\nassert-saved num3_Corrected false\n"
                       "assert-frame game.lock 16"));
  }
  {
    Objects h;
    ASSERT_TRUE(h.at("zoom23", {"Clue_saw2", "num2_Corrected", "num3_Corrected"}, {20}));
    ASSERT_TRUE(h.play("advance 500\nassert-label game zoom24"));
    EXPECT_EQ(h.slotOf(20), 0);
  }
  Objects h;
  ASSERT_TRUE(h.at("zoom44", {"Clue_saw2", "num2_Corrected", "num3_Corrected", "teye_taken2"}));
  ASSERT_TRUE(h.play("advance 100\nassert-frame game.lock 46\nassert-visible game.lock.oc false\n"
                     "assert-label game zoom44"));
}

// iner6's marks light up the first time they are shown and stand lit on every later showing.
TEST(level16_objects, the_marks_of_iner6_light_once) {
  Objects h;
  ASSERT_TRUE(h.at("iner6", {"leaf_Hit3"}));
  ASSERT_TRUE(h.play("assert-frame game.mark3 11\nassert-saved leaf_Hit4 false"));
  auto mark4 = h.clipAt("mark4");
  ASSERT_TRUE(mark4);
  EXPECT_LT(mark4->currentFrame(), 11);
  ASSERT_TRUE(
      h.play("advance 1000\nassert-frame game.mark4 11\nassert-saved leaf_Hit4 true\n"
             "assert-saved leaf_Hit10 true"));
  EXPECT_TRUE(h.recorded("leaf_Hit4").toBoolean());
}

// The first Symbol's flag is saved as the Symbol lands in the strip, never before: a game left
// while it is still on its way has neither, so it lies in zoom4 again.
TEST(level16_objects, a_grouped_piece_is_saved_with_its_slot) {
  Objects h;
  ASSERT_TRUE(h.at("zoom4", {}));
  ASSERT_TRUE(h.play("tap game.P.oc\nadvance 850"));
  const bool flagged = h.recorded("leaf_taken2").toBoolean();
  const bool held = h.slotOf(4) != 0;
  EXPECT_EQ(flagged, held);
  ASSERT_TRUE(h.play("advance 2000"));
  EXPECT_TRUE(h.recorded("leaf_taken2").toBoolean());
  EXPECT_NE(h.slotOf(4), 0);
  EXPECT_EQ(h.recorded("Gobj1").toInt(), 1);
}

}  // namespace
}  // namespace lf::level16test
