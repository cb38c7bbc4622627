// Level 4's screens as a player reads them, in the whole shell: the opened clock reads as the
// place for the needles beside its button, a needle dropped out of turn says why it goes back,
// the shape board shows which cells the selected one may swap with, and says until the mobile is
// on that something else must be done first; the Button's socket asks for an item like every
// other place that takes one; the first room shows no picture of an item the game marks taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::level04test {
namespace {

using level04_screens = leveltest::ScreensOf<4>;
using leveltest::wordsOnScreen;
constexpr const char* kShots = "level04_screens";

constexpr const char* kGame = "stage.root.MC1.MainRefMc.gameMc.";

using leveltest::has;
using leveltest::shoot;

// The clock opened: its drop place's title and its button's both read. The big needle dropped
// before the small one goes back and says that the small one goes in first; the small one then
// goes in, and the big one after it.
TEST_F(level04_screens, the_clock_reads_whole_and_says_which_needle_goes_first) {
  ASSERT_TRUE(reach("needles",
                    "tap game.zoom1\nadvance 100\ntap game.B.mc\nadvance 1000\n"
                    "assert-label game.B end\n"));
  std::string shown = words();
  EXPECT_TRUE(has(shown, std::string(kGame) + "B\tdrop\tclock\n")) << shown;
  EXPECT_TRUE(has(shown, std::string(kGame) + "B.mc\tobject\tpress\n")) << shown;
  shoot("clock_open.png");
  ASSERT_TRUE(run("drag-item 1 game.B\nadvance 100\nassert-saved i1_Hit false\n"));
  shown = words();
  EXPECT_TRUE(has(shown, "The small needle goes in first.")) << shown;
  shoot("clock_big_needle_first.png");
  ASSERT_TRUE(
      run("drag-item 2 game.B\nadvance 1000\nassert-saved i2_Hit true\n"
          "drag-item 1 game.B\nadvance 2000\nassert-saved i1_Hit true\n"));
}

// Each cell tapped first marks the cells it may swap with as "can swap", and no other; a second
// cell the table refuses says so and leaves no cell marked.
TEST_F(level04_screens, the_shape_board_shows_which_cells_can_swap) {
  ASSERT_TRUE(reach("mobile", "tap game.zoom20\nadvance 100\n"));
  auto canSwap = [&](const std::string& shown, int cell) {
    return has(shown, std::string(kGame) + "puzz11.M" + std::to_string(cell) + "\ttap\tcan swap");
  };
  std::string shown = words();
  for (int k = 1; k <= 12; ++k) EXPECT_FALSE(canSwap(shown, k)) << k << "\n" << shown;
  struct Case {
    int first;
    std::vector<int> partners;
  };
  const Case cases[] = {{1, {4}}, {4, {2, 6, 7}}, {9, {6, 11, 7}}};
  for (const Case& c : cases) {
    ASSERT_TRUE(run("tap game.puzz11.M" + std::to_string(c.first) + "\nadvance 50\n"));
    shown = words();
    for (int k = 1; k <= 12; ++k) {
      const bool partner = std::find(c.partners.begin(), c.partners.end(), k) != c.partners.end();
      EXPECT_EQ(canSwap(shown, k), partner) << "cell " << k << " with " << c.first << "\n" << shown;
    }
    if (c.first == 4) shoot("shape_board_4_selected.png");
    // A second cell the table does not list for the first: refused, said, no cell marked.
    const int refused = c.first == 1 ? 2 : 1;
    ASSERT_TRUE(run("tap game.puzz11.M" + std::to_string(refused) + "\nadvance 300\n"));
    shown = words();
    EXPECT_TRUE(has(shown, "These two cells do not swap with each other.")) << shown;
    for (int k = 1; k <= 12; ++k) EXPECT_FALSE(canSwap(shown, k)) << k << "\n" << shown;
    ASSERT_TRUE(run("advance 2500\n"));
  }
}

// The second views of the glasses stand, the sockets and the wire take no item: their spots and
// what they show say they are views of those things, not places for one. The second and third
// rooms' two arrows to the first room read apart: "first room" and their way back.
TEST_F(level04_screens, second_views_and_the_ways_to_the_first_room_read_what_they_are) {
  auto& w = startOver();
  w.playTo("new-game");
  const std::string game = kGame;
  std::string words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, game + "zoom39\tlook\tglasses stand, second view\n")) << words;
  EXPECT_TRUE(has(words, game + "zoom40\tlook\tsocket (third room), second view\n")) << words;
  EXPECT_TRUE(has(words, game + "zoom43\tlook\tsocket (third room), third view\n")) << words;
  EXPECT_TRUE(has(words, game + "zoom9\tlook\tglasses stand\n")) << words;
  leveltest::shoot(w, kShots, "main1_second_views.png");
  struct View {
    const char* go;     // from the room into the view
    const char* thing;  // what the view shows
    const char* title;
  };
  auto looksAt = [&](const View& v) {
    SCOPED_TRACE(v.thing);
    ASSERT_TRUE(w.host().run(std::string(v.go) + "advance 100\n")) << w.host().error();
    const std::string seen = wordsOnScreen(w);
    EXPECT_TRUE(has(seen, game + v.thing + "\tlabel\t" + v.title + "\n")) << seen;
    EXPECT_FALSE(has(seen, "\tdrop\t")) << seen;
    ASSERT_TRUE(w.host().run("tap game.downbtn\nadvance 100\n")) << w.host().error();
  };
  looksAt({"tap game.zoom39\n", "specsTarget", "glasses stand, second view"});
  looksAt({"tap game.zoom40\n", "cableTarget", "socket (third room), second view"});
  looksAt({"tap game.zoom43\n", "cableTarget2", "socket (third room), third view"});

  for (const char* room : {"main2", "main3"}) {
    SCOPED_TRACE(room);
    ASSERT_TRUE(w.host().run(std::string("tap game.") + room + "\nadvance 100\nassert-label game " +
                             room + "\n"))
        << w.host().error();
    words = wordsOnScreen(w);
    EXPECT_TRUE(has(words, game + "main1\tgo\tfirst room\n")) << words;
    EXPECT_TRUE(has(words, game + "downbtn\tback\t\u2190 Back (first room)\n")) << words;
    EXPECT_FALSE(has(words, "first room 1")) << words;
    EXPECT_FALSE(has(words, "first room 2")) << words;
    if (std::string(room) == "main2") {
      EXPECT_TRUE(has(words, game + "zoom31\tlook\twire, second view\n")) << words;
      EXPECT_TRUE(has(words, game + "zoom4\tlook\twire\n")) << words;
      leveltest::shoot(w, kShots, "main2_arrows.png");
      looksAt({"tap game.zoom31\n", "cutterTarget", "wire, second view"});
    }
    // Either arrow leads to the first room.
    ASSERT_TRUE(w.host().run("tap game.downbtn\nadvance 100\nassert-label game main1\n"))
        << w.host().error();
  }
}

// The first start draws no picture of the screwdriver, which the first room marks taken as it
// shows; the Button's socket says that it wants an item until the Button is in.
TEST_F(level04_screens, the_first_room_and_the_socket_read_true_from_the_first_start) {
  ASSERT_TRUE(reach("new-game"));
  std::string shown = words();
  EXPECT_FALSE(has(shown, std::string(kGame) + "screw")) << shown;
  shoot("first_start_main1.png");
  ASSERT_TRUE(reach("button", "tap game.zoom5\nadvance 100\n"));
  shown = words();
  EXPECT_TRUE(has(shown, std::string(kGame) + "B\tdrop\tsocket\n")) << shown;
  EXPECT_TRUE(has(shown, "You need an item here.")) << shown;
  shoot("socket_before_button.png");
  ASSERT_TRUE(
      run("drag-item 5 game.B\nadvance 1500\nassert-saved i5_Hit true\n"
          "tap game.downbtn\nadvance 100\ntap game.zoom5\nadvance 100\n"));
  EXPECT_FALSE(has(words(), "You need an item here."));
}

// Before the mobile is on, the shape board says on entry and on every tap that something else
// must be done first, never that an item goes there; its cells still swap.
TEST_F(level04_screens, the_shape_board_says_it_waits_until_the_mobile_is_on) {
  ASSERT_TRUE(reach("paper",
                    "tap game.bmain3\nadvance 100\ntap game.zoom20\nadvance 100\n"
                    "assert-saved M_Move false\n"));
  std::string shown = words();
  EXPECT_TRUE(has(shown, "Something else must be done first.")) << shown;
  EXPECT_FALSE(has(shown, "You need an item here.")) << shown;
  shoot("shape_board_before_mobile.png");
  ASSERT_TRUE(run("advance 3000\n"));
  EXPECT_FALSE(has(words(), "Something else must be done first."));
  ASSERT_TRUE(run("tap game.puzz11.M1\nadvance 100\n"));
  shown = words();
  EXPECT_TRUE(has(shown, "Something else must be done first.")) << shown;
  EXPECT_TRUE(has(shown, std::string(kGame) + "puzz11.M4\ttap\tcan swap")) << shown;
}

// The key lock reads as one lock in its two views: its name is drawn clear of its own ▲
// buttons, and its second view (zoom26) says, as its close-up does, that its clue is still to
// be found while the clock lacks its needle.
TEST_F(level04_screens, the_key_lock_reads_whole_and_alike_in_its_two_views) {
  ASSERT_TRUE(reach("needles"));
  // The key lock's name is not drawn under its own ▲ buttons.
  ASSERT_TRUE(run("tap game.zoom2\nadvance 100\n"));
  std::vector<leveltest::ScreenCaption> clips;
  ASSERT_EQ(host().snapshots().captions(host().stage(), clips), "");
  const auto lock = std::find_if(clips.begin(), clips.end(), [](const auto& c) {
    return c.path == std::string(kGame) + "lock";
  });
  ASSERT_NE(lock, clips.end());
  ASSERT_FALSE(lock->text.empty()) << lock->left;
  for (const auto& c : clips) {
    if (c.path.rfind(std::string(kGame) + "lock.", 0) != 0 || !c.tappable) continue;
    const Rect& a = lock->rect;
    const Rect& b = c.bounds;
    EXPECT_FALSE(a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
                 b.y < a.y + a.height)
        << "\"" << lock->text << "\" lies under " << c.path;
  }
  shoot("key_lock.png");
  ASSERT_TRUE(run("tap game.downbtn\nadvance 100\ntap game.zoom26\nadvance 100\n"));
  const std::string shown = words();
  EXPECT_TRUE(has(shown, "Find the clue first.")) << shown;
  shoot("key_lock_second_view.png");
}

// Steps that take an item out of the strip where the player did not put it in say so: the locks
// of zoom8 and zoom19 opening on their codes use up the Phone and the Paper. The Mobile's view
// says whether its press has switched it on.
TEST_F(level04_screens, used_up_items_and_the_mobile_say_what_happened) {
  {
    startOver();
    ASSERT_TRUE(reach("phone-battery",
                      "tap game.zoom8\nadvance 100\ndial game.lock N 7 3 5 2\nadvance 1500\n"
                      "assert-strip\n"));
    const std::string shown = words();
    EXPECT_TRUE(has(shown, "The Phone was used up.")) << shown;
    shoot("phone_used_up.png");
  }
  startOver();
  ASSERT_TRUE(reach("paper",
                    "tap game.bmain3\nadvance 100\ntap game.zoom18\nadvance 100\n"
                    "tap game.downbtn\nadvance 100\ntap game.zoom19\nadvance 100\n"
                    "dial game.lock N 7 5 9 3\nadvance 1500\n"));
  std::string shown = words();
  EXPECT_TRUE(has(shown, "The Paper was used up.")) << shown;
  ASSERT_TRUE(
      run("tap game.lock.oc\nadvance 2500\ntap game.taskcompl.btclose\n"
          "advance 100\ntap game.downbtn\nadvance 100\ntap-item 17\nadvance 100\n"
          "assert-label game iner6\n"));
  shown = words();
  EXPECT_TRUE(has(shown, "mobile: off")) << shown;
  ASSERT_TRUE(run("tap game.mobile.mc\nadvance 1000\nassert-saved M_Move true\n"));
  shown = words();
  EXPECT_TRUE(has(shown, "mobile: on")) << shown;
  shoot("mobile_on.png");
}

}  // namespace
}  // namespace lf::level04test
