// Level 16's screens as a player reads them, in the whole shell: zoom33's machine marked as the
// place for the Boxes while it takes them, the second Clue Paper's writing as it unfolds, and
// zoom22's button frame counting only what can go on, the names of locks and places as they
// stand, the entrances that wait for the Circle, and zoom27's floor saying what it plays while
// it holds input.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "shell/frame/screens/texts.h"
#include "shell/frame/shell.h"
#include "shell/frame/tables.h"
#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::level16test {
namespace {

using level16_screens = leveltest::ScreensOf<16>;
using leveltest::Walkthrough;
using leveltest::wordsOnScreen;

using leveltest::has;

// zoom33's machine with the Head Piece in: it takes the four Boxes anywhere on it, so it is
// marked and says so from the Head Piece on, not only once a first Box is in; with the fourth
// it takes no more and its mark goes.
TEST_F(level16_screens, the_machine_is_marked_for_the_boxes_from_the_head_piece_on) {
  ASSERT_TRUE(reach("stick-and-box",
                    "tap game.zoom33.bzoom33\nadvance 100\nassert-label game zoom33\n"
                    "drag-item 25 game.HAnim.f\nadvance 1500\nassert-saved i25_Hit true\n"));
  std::string shown = words();
  EXPECT_TRUE(has(shown, "gameMc.HAnim\tdrop\tstatue lights\n")) << shown;
  ASSERT_TRUE(run("tap game.downbtn\nadvance 100\ntap game.zoom33.bzoom33\nadvance 100\n"));
  shown = words();
  EXPECT_TRUE(has(shown, "gameMc.HAnim\tdrop\tstatue lights\n")) << shown;
  for (const char* boxes : {"Box", "Box \u00D72", "Box \u00D73"}) {
    ASSERT_TRUE(run("drag-item 27 game.HAnim.f\nadvance 100\n"));
    shown = words();
    EXPECT_TRUE(has(shown, std::string("gameMc.HAnim\tdrop\tstatue lights (") + boxes + ")\n"))
        << shown;
  }
  ASSERT_TRUE(run("drag-item 27 game.HAnim.f\nadvance 1000\nassert-saved binksolved1 true\n"));
  EXPECT_FALSE(has(words(), "gameMc.HAnim\tdrop")) << words();
}

// The second Clue Paper in iner5: folded, it is the paper to tap; from the tap that unfolds it
// its writing stands, while it opens and after, and on every later opening.
TEST_F(level16_screens, the_second_clue_paper_shows_its_writing_as_it_unfolds) {
  ASSERT_TRUE(reach("feather-fall", "tap-item 44\nadvance 100\nassert-label game iner5\n"));
  std::string shown = words();
  EXPECT_TRUE(has(shown, "gameMc.paper.mc\tbutton\tclue paper\n")) << shown;
  EXPECT_FALSE(has(shown, "panel lights: 1 2 3")) << shown;
  for (int ms : {100, 1000, 2000}) {
    ASSERT_TRUE(run(ms == 100 ? "tap game.paper.mc\nadvance 100\n" : "advance 900\n"));
    shown = words();
    EXPECT_TRUE(has(shown, "gameMc.paper.clue\ttext\tpanel lights: 1 2 3\n"))
        << ms << " ms after the tap:\n"
        << shown;
  }
  ASSERT_TRUE(
      run("advance 1500\nassert-saved flut_saw1 true\ntap game.closeBtn\n"
          "advance 100\ntap-item 44\nadvance 100\nassert-label game iner5\n"));
  EXPECT_TRUE(has(words(), "panel lights: 1 2 3")) << words();
}

// zoom22's button frame, the second clip of zoom19's: its count goes back to none at a wrong
// tap (the order starts again), and once the frame is open, in zoom22 or in zoom19, it reads
// full, with no button left to press.
TEST_F(level16_screens, the_second_button_frame_counts_only_what_can_go_on) {
  {
    startOver();
    ASSERT_TRUE(reach("clue-paper",
                      "tap game.zoom1\nadvance 100\ntap game.MAnim.zoom18\nadvance 100\n"
                      "tap game.zoom22\nadvance 100\nassert-label game zoom22\n"
                      "tap game.lock.S1\ntap game.lock.S2\n"));
    EXPECT_TRUE(has(words(), "lockMc.pos\ttext\t2 / 7\n")) << words();
    ASSERT_TRUE(run("tap game.lock.S2\n"));
    EXPECT_TRUE(has(words(), "lockMc.pos\ttext\t0 / 7\n")) << words();
    ASSERT_TRUE(
        run("tap game.lock.S1\ntap game.lock.S2\ntap game.lock.S1\n"
            "tap game.lock.S2\ntap game.lock.S1\ntap game.lock.S1\n"
            "tap game.lock.S1\nassert-saved Frame_Clicked true\nadvance 2500\n"));
    const std::string shown = words();
    EXPECT_TRUE(has(shown, "lockMc.pos\ttext\t7 / 7\n")) << shown;
    EXPECT_FALSE(has(shown, "gameMc.lock.S1")) << shown;
  }
  startOver();
  walk().playTo("two-button-frame");  // opened in zoom19
  ASSERT_TRUE(run("tap game.zoom22\nadvance 100\nassert-label game zoom22\n"));
  const std::string shown = words();
  EXPECT_TRUE(has(shown, "lockMc.pos\ttext\t7 / 7\n")) << shown;
  EXPECT_FALSE(has(shown, "gameMc.lock.S1")) << shown;
}

}  // namespace
// What the screen says of a lock or a place as it stands: the double lock names the part whose
// pieces stand, as its clue does, in both its views; the floor's copy of the symbol lock, open,
// is empty; the button frame is told apart by its place; the coil's sockets take the Symbols.
TEST_F(level16_screens, locks_and_places_are_named_by_what_they_are) {
  struct Case {
    const char* after;  // the step played first
    const char* go;     // from where it ends
    const char* reads;
  };
  for (const Case& c : {
           Case{"new-game", "tap game.zoom44\nadvance 100\nassert-label game zoom44\n",
                "gameMc.lock\tlabel\tdouble lock (first part)"},
           Case{"pearl-on-the-dollar", "tap game.zoom23\nadvance 100\nassert-label game zoom23\n",
                "gameMc.lock\tlabel\tdouble lock (second part)"},
           Case{"six-piece-lock", "tap game.zoom28\nadvance 100\nassert-label game zoom28\n",
                "gameMc.lock.lock1\tlabel\topen (empty)"},
           Case{"six-piece-lock", "tap-item 14\nadvance 800\nassert-label game iner1\n",
                "gameMc.pinkAnim.f\tdrop\tsockets"},
           Case{"clue-paper",
                "tap game.zoom1\nadvance 100\ntap game.MAnim.zoom18\nadvance 100\ntap game.zoom19\n"
                "advance 100\nassert-label game zoom19\n",
                "gameMc.lock\tlabel\tbutton frame (door frame)"}}) {
    SCOPED_TRACE(c.reads);
    startOver();
    ASSERT_TRUE(reach(c.after, c.go));
    EXPECT_TRUE(has(words(), c.reads)) << words();
  }
}

// Before the Circle is in the panel, a tap on one of zoom29's entrances that wait for it (or on
// the spot around it) opens nothing and says that something else must be done first.
TEST_F(level16_screens, an_entrance_waiting_for_the_circle_says_so_when_tapped) {
  ASSERT_TRUE(reach("eye-and-circle",
                    "tap game.zoom1\nadvance 100\ntap game.MAnim.zoom29\nadvance 3000\n"
                    "assert-label game zoom29\n"));
  EXPECT_FALSE(has(words(), "Something else must be done first.")) << words();
  for (const char* path : {"game.zoom32.bzoom32", "game.zoom35"}) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(run(std::string("tap ") + path + "\nadvance 100\nassert-label game zoom29\n"));
    EXPECT_TRUE(has(words(), "Something else must be done first.")) << words();
    ASSERT_TRUE(run("advance 2500\n"));
  }
}

// The lever of zoom38 leads on to the floor of zoom39, where its Box falls: the view says so
// until the Box is taken.
TEST_F(level16_screens, the_floor_says_the_lever_let_its_box_fall) {
  const std::string kFell = "The lever let a Box fall here.";
  ASSERT_TRUE(
      reach("fourth-room",
            "tap game.zoom1\nadvance 100\ntap game.MAnim.zoom29\nadvance 100\n"
            "tap game.zoom38.bzoom38\nadvance 100\ntap game.SAnim.mc\nadvance 200\n"
            "drag-item 49 game.SAnim.f\nadvance 1300\nassert-label game zoom39\nadvance 1300\n"));
  EXPECT_TRUE(has(words(), kFell)) << words();
  ASSERT_TRUE(run("tap game.fall.oc\nadvance 2500\nassert-saved square_taken4 true\n"));
  EXPECT_FALSE(has(words(), kFell)) << words();
}

// zoom27's floor holds input while the snake comes out and while the Mouse trap catches it
// (a press on Back then does nothing): the floor says what it plays all that time, and how it
// stands while it waits and once the snake is caught; while input is held, the view's things
// (the Rat to take, the back arrow, the strip) read as words that take no tap.
TEST_F(level16_screens, the_floor_of_zoom27_says_what_it_plays_while_it_holds_input) {
  ASSERT_TRUE(reach("lever-machine"));
  // The third room's first steps, to the Mouse trap.
  ASSERT_TRUE(
      run("tap game.MAnim.zoom18\nadvance 100\ntap game.zoom25\nadvance 100\n"
          "tap game.P.oc\nadvance 2500\ntap game.downbtn\nadvance 100\n"
          "tap game.zoom26\nadvance 100\ndrag-item 22 game.FAnim.f\n"
          "advance 5500\ntap game.FAnim.oc\nadvance 2500\ntap game.downbtn\n"
          "advance 100\nassert-saved koondu_taken1 true\n"));
  const std::string floor = "gameMc.BAnim.caption\ttext\t";
  // While input is held nothing of the view takes a tap, and nothing reads as if it did: the
  // Rat is words, not a thing to take, and so are the back arrow and the strip's items.
  const std::vector<std::string> held = {"gameMc.P.oc\tlabel\tRat\n",
                                         "gameMc.downbtn\tlabel\t\u2190 Back\n",
                                         "mcContainer.i2\tlabel\t"};
  const std::vector<std::string> live = {"gameMc.P.oc\tobject\tRat\n",
                                         "gameMc.downbtn\tback\t\u2190 Back\n"};
  auto reads = [&](const std::vector<std::string>& lines, const std::string& when) {
    const std::string shown = words();
    for (const std::string& line : lines) EXPECT_TRUE(has(shown, line)) << when << ": " << line << shown;
  };
  ASSERT_TRUE(run("tap game.zoom27\nadvance 1000\n"));
  EXPECT_TRUE(has(words(), floor + "a snake comes out\n")) << words();
  reads(held, "the snake comes out");
  EXPECT_FALSE(host().run("tap game.downbtn\n"));  // input held
  ASSERT_TRUE(run("advance 1500\n"));
  EXPECT_TRUE(has(words(), floor + "snake\n")) << words();
  reads(live, "the snake waits");
  ASSERT_TRUE(run("drag-item 23 game.BAnim.f\nadvance 500\n"));
  for (int ms = 500; ms < 3500; ms += 1000) {
    EXPECT_TRUE(has(words(), floor + "the trap catches the snake\n"))
        << ms << " ms on:\n" << words();
    reads(held, std::to_string(ms) + " ms into the catch");
    EXPECT_FALSE(host().run("tap game.downbtn\n")) << ms << " ms on";  // input held
    ASSERT_TRUE(run("advance 1000\n"));
  }
  ASSERT_TRUE(run("advance 1000\nassert-saved i23_Hit true\nassert-frame game.BAnim 160\n"));
  EXPECT_TRUE(has(words(), floor + "snake caught\n")) << words();
  reads(live, "the snake caught");
  // The two "Eye Piece" slots the window shows once the Mouse trap has left the strip are two of
  // the four eye pieces, each its own item: the strip holds them once each.
  ASSERT_TRUE(run("assert-strip 2 11 10 13 12\n"));
  ASSERT_TRUE(run("tap game.downbtn\nadvance 100\n"));
}

}  // namespace lf::level16test

namespace lf::level16test {
namespace {

// zoom43's altar: the Crystal ball pressed in the strip, dragged and let go on the middle of the
// altar's marked place, where a plain box lies over it, is set in the altar as one let go at the
// place's edge is.
TEST_F(level16_screens, the_crystal_ball_let_go_on_the_middle_of_the_altar_is_set_in_it) {
  ASSERT_TRUE(reach("machine-of-zoom33",
                    "tap game.zoom43.bzoom43\nadvance 2500\nassert-label game zoom43\n"));
  ASSERT_TRUE(has(words(), "mcContainer.i1\ttap\tCrystal ball\n")) << words();
  ASSERT_TRUE(
      run("press game.mcContent.mcContainer.i1\nadvance 50\nmove 640 137\n"
          "advance 50\nmove 540 155\nadvance 50\nmove 440 172\nadvance 50\n"
          "move 340 190\nadvance 50\nrelease game.mcContent.mcContainer.i1\n"
          "advance 3000\nassert-saved i26_Hit true\n"));
  EXPECT_TRUE(has(words(), "gameMc.CAnim.zoom45\tgo\tpassage\n")) << words();
  ASSERT_EQ(host().snapshots().take(host().stage(), "level16_altar_middle.png"), "");
}

}  // namespace
}  // namespace lf::level16test

namespace lf::level16test {
namespace {

// zoom53 once the feathers have fallen: the six single Feathers and their bunch, which says how
// many of them it holds (those not yet taken one by one), so that it is not counted as a
// seventh Feather.
TEST_F(level16_screens, the_fallen_bunch_says_it_is_the_six_feathers) {
  ASSERT_TRUE(reach("sixth-room",
                    "tap game.zoom52\nadvance 100\ntap game.chest.mc\nadvance 2700\n"
                    "assert-label game zoom53\nadvance 2200\nassert-saved leves_fall true\n"));
  const std::string shown = words();
  EXPECT_TRUE(has(shown, "gameMc.fall.oc\tobject\tFeather \u00D76\n")) << shown;
  EXPECT_TRUE(has(shown, "gameMc.P6.oc\tobject\tFeather\n")) << shown;
  ASSERT_TRUE(run("tap game.P.oc\nadvance 2500\ntap game.P2.oc\nadvance 2500\n"));
  EXPECT_TRUE(has(words(), "gameMc.fall.oc\tobject\tFeather \u00D74\n")) << words();
}

// The clues on the two Clue Papers are written on the paper: their words are inked
// inside the clip that draws them, wrapped onto a second line where one is too short.
TEST_F(level16_screens, the_clues_are_written_inside_their_papers) {
  struct Case {
    const char* after;
    const char* go;
    const char* clip;  // the clue's clip, under the logic clip
  };
  for (const Case& c : {Case{"clue-paper", "tap-item 2\nadvance 1500\nassert-label game iner2\n", "clue"},
                        Case{"feather-fall", "tap-item 44\nadvance 100\ntap game.paper.mc\n"
                                             "advance 3000\nassert-label game iner5\n", "paper"}}) {
    SCOPED_TRACE(c.clip);
    startOver();
    ASSERT_TRUE(reach(c.after, c.go));
    auto paper = host().logic().lookup(c.clip);
    ASSERT_TRUE(paper);
    std::vector<leveltest::ScreenCaption> clips;
    std::vector<leveltest::ScreenText> texts;
    ASSERT_EQ(host().snapshots().captions(host().stage(), clips, nullptr, &texts), "");
    const Rect box = paper->stageBounds();
    bool found = false;
    for (const auto& t : texts) {
      if (!t.path.ends_with(std::string(".") + c.clip + ".clue")) continue;
      found = true;
      EXPECT_GE(t.rect.x, box.x) << t.text;
      EXPECT_GE(t.rect.y, box.y) << t.text;
      EXPECT_LE(t.rect.x + t.rect.width, box.x + box.width) << t.text;
      EXPECT_LE(t.rect.y + t.rect.height, box.y + box.height) << t.text;
      EXPECT_GT(t.rect.width, 0) << t.text;
    }
    EXPECT_TRUE(found) << words();
    ASSERT_EQ(host().snapshots().take(host().stage(), std::string(c.clip) + "_clue.png"), "");
  }
}

// The words of the screen as it stands, in each of the 25 languages (the player's language
// back after).
std::vector<std::string> wordsInEveryLanguage(Walkthrough& w) {
  shell::Shell& sh = w.host().asShell()->sh();
  const std::string spoken = sh.languge;
  std::vector<std::string> out;
  for (int n = 1; n <= shell::texts::kLanguageCount; ++n) {
    leveltest::speakLanguage(sh, n);
    out.push_back(wordsOnScreen(w));
  }
  leveltest::speakLanguage(sh, spoken);
  return out;
}

// The words of the caption line of `path` (below the logic clip), "" when it has none.
std::string captionOf(const std::string& words, const std::string& path) {
  std::smatch m;
  if (!std::regex_search(words, m, std::regex("gameMc\\." + path + "\t[a-z]+\t([^\n]*)\n")))
    return "";
  return m[1].str();
}

// A lock shown in two views is one lock: in each view its caption says it is the same lock as
// the one of the other view, naming that view as its spot reads in its room, in every language.
TEST_F(level16_screens, a_lock_shown_in_two_views_names_the_other_view_in_its_caption) {
  struct View {
    const char* label;   // the view with one of the lock's clips
    const char* room;    // the room whose spot opens it
    const char* other;   // the view of the other clip
    const char* reads;   // the lock's caption there, in English
  };
  struct Pass {
    const char* after;   // the walkthrough's step played first
    const char* start;   // the room it ends in (then reached again between the views)
    std::vector<View> views;
  };
  const std::vector<Pass> passes = {
      {"door-close-up",
       "main1",
       {{"zoom28", "main1", "zoom11", "symbol lock, the same lock as in \u201csymbol lock\u201d"},
        {"zoom44", "main1", "zoom23",
         "double lock (first part), the same lock as in \u201cdouble lock\u201d"},
        {"zoom11", "zoom7", "zoom28", "symbol lock, the same lock as in \u201cfloor 1\u201d"}}},
      {"lever-machine",
       "zoom18",
       {{"zoom19", "zoom18", "zoom22",
         "button frame (door frame), the same lock as in \u201cwindow\u201d"},
        {"zoom22", "zoom18", "zoom19",
         "button frame (window), the same lock as in \u201cdoor frame\u201d"},
        {"zoom23", "zoom18", "zoom44",
         "double lock (second part), the same lock as in \u201cdouble lock\u201d"}}}};
  for (const Pass& p : passes) {
    Walkthrough& w = startOver();
    w.playTo(p.after);
    if (std::string(p.start) == "zoom18") {
      ASSERT_TRUE(w.host().run("tap game.MAnim.zoom18\nadvance 100\n")) << w.host().error();
    }
    // Each spot's words in its room, and each lock's caption in its view, by language.
    std::map<std::string, std::vector<std::string>> spots, locks;
    std::string room = p.start;
    for (const View& v : p.views) {
      SCOPED_TRACE(v.label);
      if (room != v.room) {
        ASSERT_TRUE(w.host().run(std::string("tap game.") + v.room + "\nadvance 100\n"))
            << w.host().error();
        room = v.room;
      }
      ASSERT_TRUE(w.host().run("assert-label game " + room + "\n")) << w.host().error();
      for (const std::string& words : wordsInEveryLanguage(w))
        for (const View& o : p.views)
          if (std::string(o.room) == room) spots[o.label].push_back(captionOf(words, o.label));
      ASSERT_TRUE(w.host().run(std::string("tap game.") + v.label + "\nadvance 100\nassert-label game " +
                               v.label + "\n"))
          << w.host().error();
      for (const std::string& words : wordsInEveryLanguage(w)) locks[v.label].push_back(captionOf(words, "lock"));
      leveltest::shoot(w, "level16_screens", std::string("same_lock_") + v.label + ".png");
      ASSERT_TRUE(w.host().run("tap game.downbtn\nadvance 100\n")) << w.host().error();
    }
    for (const View& v : p.views) {
      SCOPED_TRACE(v.label);
      ASSERT_EQ(locks[v.label].size(), static_cast<size_t>(shell::texts::kLanguageCount));
      EXPECT_EQ(locks[v.label][0], v.reads);
      // (the spot of the other view, read in its room: zoom11's spot lies in zoom7, seen last)
      const std::vector<std::string>& other = spots[v.other];
      if (other.empty()) continue;
      for (int n = 0; n < shell::texts::kLanguageCount; ++n) {
        SCOPED_TRACE(shell::tables::kLanguages[static_cast<size_t>(n)]);
        ASSERT_FALSE(other[static_cast<size_t>(n)].empty());
        EXPECT_NE(locks[v.label][static_cast<size_t>(n)].find(other[static_cast<size_t>(n)]),
                  std::string::npos)
            << locks[v.label][static_cast<size_t>(n)] << " does not name "
            << other[static_cast<size_t>(n)];
        if (n > 0) {
          EXPECT_NE(locks[v.label][static_cast<size_t>(n)], v.reads);
        }
      }
    }
  }
}

// The Rat of zoom27 lies behind the snake: tapped before the Mouse trap has caught it, it stays
// (the floor with it) and the view says something comes first; once the trap is used, it is
// taken.
TEST_F(level16_screens, the_rat_is_taken_only_once_the_trap_caught_the_snake) {
  auto& w = startOver();
  w.playTo("lever-machine");
  ASSERT_TRUE(w.host().run("tap game.MAnim.zoom18\nadvance 100\nassert-label game zoom18\n"
                           "tap game.zoom27\nadvance 2500\ntap game.P.oc\nadvance 2500\n"
                           "assert-saved rat_taken1 false\nassert-label game zoom27\n"))
      << w.host().error();
  EXPECT_TRUE(has(wordsOnScreen(w), "Something else must be done first.")) << wordsOnScreen(w);
  ASSERT_TRUE(w.host().run("tap game.downbtn\nadvance 100\nassert-visible game.zoom27 true\n"
                           "tap game.zoom25\nadvance 100\ntap game.P.oc\nadvance 2500\n"
                           "tap game.downbtn\nadvance 100\ntap game.zoom26\nadvance 100\n"
                           "drag-item 22 game.FAnim.f\nadvance 5500\ntap game.FAnim.oc\n"
                           "advance 2500\ntap game.downbtn\nadvance 100\ntap game.zoom27\n"
                           "advance 2500\ndrag-item 23 game.BAnim.f\nadvance 4000\n"
                           "assert-saved i23_Hit true\ntap game.P.oc\nadvance 2500\n"
                           "assert-saved rat_taken1 true\n"))
      << w.host().error();
}

}  // namespace
}  // namespace lf::level16test
