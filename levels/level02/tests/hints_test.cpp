// Level 2's hint lists: what the hint button picks in a view for a given state of the flags.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "levels/level02/hints.h"

namespace lf::level02 {
namespace {

using engine::HintKind;
using engine::Opener;

struct Case {
  const char* view;
  std::set<std::string> set;  // the flags that are true ("*": every flag)
  std::set<std::string> unset;  // with "*": the flags that are false
  HintKind kind;
  int frame;
  int charge;
  const char* room = "";
  Opener opener = Opener::None;
};

engine::CondReader reader(const Case& c) {
  bool all = c.set.count("*") > 0;
  return {[&c, all](std::string_view f) {
    std::string name(f);
    return all ? c.unset.count(name) == 0 : c.set.count(name) > 0;
  }};
}

TEST(level02_hints, each_view_picks_its_first_open_step) {
  const Case cases[] = {
      // The first battery taken and the second not: the same as neither.
      {"zoom9", {"battery1"}, {}, HintKind::RoomPath, 1, 17, "main1"},
      // The oil taken but not used comes before the whole shared sequence.
      {"zoom12", {"oil"}, {}, HintKind::Inventory, 10, 22},
      {"zoom12", {"*"}, {"oil_hit"}, HintKind::Inventory, 10, 22},
      // The keypad's cover opened, its code not entered: panel 1.
      {"zoom60", {"puzzlesolved1"}, {}, HintKind::Card, 1, 1},
      // Everything done: zoom13 and zoom26 keep a hand, zoom21, zoom30 and zoom34 the back glow.
      {"zoom13", {"*"}, {}, HintKind::Pointer, 45, 0},
      {"zoom26", {"*"}, {}, HintKind::Pointer, 46, 0},
      {"zoom21", {"*"}, {}, HintKind::BackButton, 0, 0},
      {"zoom30", {"*"}, {}, HintKind::BackButton, 0, 0},
      {"zoom34", {"*"}, {}, HintKind::BackButton, 0, 0},
      // The ladder taken and not set up: its inventory hint, given in main1.
      {"zoom18", {"*"}, {"lader_hit"}, HintKind::Inventory, 2, 2, "main1"},
      // The four clue views share one list.
      {"zoom22", {"*"}, {"hairpin"}, HintKind::RoomPath, 24, 56, "main2"},
      {"zoom25", {"*"}, {"hairpin"}, HintKind::RoomPath, 24, 56, "main2"},
      // The views of the tin and the cutter differ in their ids.
      {"zoom22", {"*"}, {"brass_hit"}, HintKind::RoomPath, 17, 49, "main1"},
      {"zoom32", {"*"}, {"brass_hit"}, HintKind::RoomPath, 17, 59, "main1"},
      {"zoom26", {"*"}, {"redtin", "redtin_hit"}, HintKind::Inventory, 13, 43},
      // zoom34's own step for the bowl used.
      {"zoom34", {"*"}, {"grains_hit"}, HintKind::RoomPath, 6, 37, "main1"},
      // Inner views: leaving for a room shows the opener's slot again; the fuse's view goes back
      // to the scene it was opened from too.
      {"iner1", {}, {}, HintKind::RoomPath, 13, 38, "main1", Opener::Show},
      {"iner10", {}, {}, HintKind::RoomPath, 26, 65, "main2", Opener::ShowAndLeave},
      {"iner9", {"*"}, {"film"}, HintKind::Inventory, 23, 11, "", Opener::ShowAndLeave},
      // The catch game's close-up: the hand on the game while it is unsolved.
      {"zoom33", {}, {}, HintKind::Pointer, 40, 0},
  };
  for (const Case& c : cases) {
    const engine::HintRow* row = hintListBook().choose(c.view, reader(c));
    ASSERT_NE(row, nullptr) << c.view;
    EXPECT_EQ(row->kind, c.kind) << c.view;
    EXPECT_EQ(row->frame, c.frame) << c.view;
    EXPECT_EQ(row->chargeId, c.charge) << c.view;
    EXPECT_EQ(row->room, std::string_view(c.room)) << c.view;
    EXPECT_EQ(row->opener, c.opener) << c.view;
  }
}

// Lists without a last step show nothing once their work is done.
TEST(level02_hints, lists_without_a_last_step_end_with_nothing) {
  for (const char* view : {"zoom5", "zoom2", "iner1", "iner5", "iner6", "iner7", "iner8",
                           "zoom22", "zoom28", "zoom31", "zoom32", "zoom35"}) {
    Case c{view, {"*"}, {}, HintKind::BackButton, 0, 0};
    EXPECT_EQ(hintListBook().choose(view, reader(c)), nullptr) << view;
  }
}

}  // namespace
}  // namespace lf::level02
