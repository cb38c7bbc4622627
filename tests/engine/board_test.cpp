// Boards in play on the fixture level's "zoom1", through the real input path: rings turned by
// their buttons behind a gate that says so when tapped, tiles that move between slots and lead back to the room, and a
// slide board whose lamps follow its layout; each solved one saved and shown solved again.
#include <gtest/gtest.h>

#include "tests/engine/harness.h"

namespace lf::enginetest {
namespace {

std::string mc(const std::string& path) { return std::string(kMc) + "." + path; }

class engine_board_clips : public ::testing::Test {
 protected:
  bool enter(std::initializer_list<const char*> flags = {}) {
    auto extra = Object::make();
    for (const char* f : flags) extra->set(f, Value(true));
    h.load();
    return h.startSaved({}, "zoom1", extra) && h.label() == "zoom1";
  }
  bool tap(const std::string& path, double ms = 0) {
    return h.run("tap " + mc(path) + "\nadvance " + std::to_string(ms));
  }
  int frame(const std::string& path) { return h.mc().find(path)->currentFrame(); }
  std::vector<int> faces(const std::string& board, const char* cell, int n) {
    std::vector<int> f;
    for (int k = 1; k <= n; ++k) f.push_back(frame(board + "." + cell + std::to_string(k)));
    return f;
  }
  LevelHarness h;
};

TEST_F(engine_board_clips, rings_turn_shared_cells_and_wait_for_their_gate) {
  ASSERT_TRUE(enter()) << h.error();
  EXPECT_EQ(faces("rings", "i", 5), (std::vector<int>{1, 2, 3, 1, 2}));
  EXPECT_EQ(h.mc().messageShown(), nullptr);
  // Before its gate a button still turns its ring, and the tap says the board is not ready.
  ASSERT_TRUE(tap("rings.n1"));
  EXPECT_EQ(faces("rings", "i", 5), (std::vector<int>{3, 1, 2, 1, 2}));
  {
    const auto* shown = h.mc().messageShown();
    EXPECT_TRUE(shown && shown->words == engine::kNotYetWords);
  }
  ASSERT_TRUE(tap("rings.n2"));  // cell 3 is in both rings
  EXPECT_EQ(faces("rings", "i", 5), (std::vector<int>{3, 1, 2, 2, 1}));
  // The goal without the key: nothing.
  h.advance(1000);
  EXPECT_FALSE(h.data().ring_solved);
  EXPECT_EQ(frame("rings"), 1);

  // With the key taken the same turns solve it: saved, input off, the animation after 300 ms.
  h.unload();
  ASSERT_TRUE(enter({"key_taken"})) << h.error();
  EXPECT_EQ(faces("rings", "i", 5), (std::vector<int>{1, 2, 3, 1, 2}));  // restarted
  ASSERT_TRUE(tap("rings.n1"));
  EXPECT_EQ(h.mc().messageShown(), nullptr);  // the gate open: a tap says nothing
  ASSERT_TRUE(tap("rings.n2"));
  EXPECT_TRUE(h.data().ring_solved);
  EXPECT_TRUE(h.record()->get("ring_solved").toBoolean());
  EXPECT_FALSE(h.mc().mouseEnabled());
  h.advance(250);
  EXPECT_EQ(frame("rings"), 1);
  EXPECT_FALSE(h.data().ring_refreshed);
  h.advance(400);
  EXPECT_TRUE(h.data().ring_refreshed);  // its own refresh on the animation's first frame
  EXPECT_TRUE(h.mc().mouseEnabled());  // its cue on frame 5
  EXPECT_EQ(frame("rings"), 6);
  EXPECT_TRUE(h.data().ring_seen);
  // Solved, its buttons turn nothing; shown solved on the next entry.
  ASSERT_TRUE(tap("rings.n1"));
  EXPECT_EQ(faces("rings", "i", 5), (std::vector<int>{3, 1, 2, 2, 1}));
  ASSERT_TRUE(tap("downbtn", 100));
  ASSERT_TRUE(tap("zoom1", 100));
  EXPECT_EQ(frame("rings"), 6);
}

TEST_F(engine_board_clips, tiles_change_places_and_the_solved_board_leads_back_to_the_room) {
  ASSERT_TRUE(enter()) << h.error();
  auto x = [&](int t) { return h.mc().find("tiles.S" + std::to_string(t))->x(); };
  const double slot1 = x(1), slot2 = x(2), slot3 = x(3);
  // A tile tapped again stays selected; the next one swaps with it.
  ASSERT_TRUE(tap("tiles.S1"));
  ASSERT_TRUE(tap("tiles.S1"));
  EXPECT_EQ(x(1), slot1);
  ASSERT_TRUE(tap("tiles.S2"));
  EXPECT_EQ(x(1), slot2);
  EXPECT_EQ(x(2), slot1);
  EXPECT_FALSE(h.data().tiles_solved);
  // Tile 2 (now in slot 1) with tile 3: every tile on its target.
  ASSERT_TRUE(tap("tiles.S2"));
  ASSERT_TRUE(tap("tiles.S3"));
  EXPECT_EQ(x(3), slot1);
  EXPECT_EQ(x(2), slot3);
  EXPECT_TRUE(h.data().tiles_solved);
  EXPECT_TRUE(h.mc().mouseEnabled());  // this board leaves input on
  h.advance(600);
  EXPECT_EQ(h.label(), "main1");
  // Its close-up again: straight back to the room.
  ASSERT_TRUE(tap("zoom1", 100));
  EXPECT_EQ(h.label(), "main1");
}

TEST_F(engine_board_clips, a_piece_slides_only_into_an_empty_neighbour_and_lamps_follow) {
  // Before the key is taken the board is not there: its stand rests on frame 1.
  ASSERT_TRUE(enter()) << h.error();
  EXPECT_EQ(frame("slide"), 1);
  EXPECT_EQ(h.mc().find("slide")->getChildByName("n1"), nullptr);
  h.unload();
  ASSERT_TRUE(enter({"key_taken"})) << h.error();
  EXPECT_EQ(frame("slide"), 2);
  auto lamps = [&] { return faces("slide", "l", 3); };
  EXPECT_EQ(lamps(), (std::vector<int>{1, 1, 2}));  // slot 3 holds its piece from the start
  ASSERT_TRUE(tap("slide.n3"));
  EXPECT_EQ(faces("slide", "n", 3), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(lamps(), (std::vector<int>{1, 1, 1}));
  ASSERT_TRUE(tap("slide.n1"));  // not next to the empty slot
  EXPECT_EQ(faces("slide", "n", 3), (std::vector<int>{2, 3, 1}));
  ASSERT_TRUE(tap("slide.n2"));
  ASSERT_TRUE(tap("slide.n1"));
  EXPECT_EQ(faces("slide", "n", 3), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(lamps(), (std::vector<int>{2, 2, 2}));
  EXPECT_TRUE(h.data().slide_solved);
  // Solved in place: nothing plays and its slots no longer answer.
  h.advance(1000);
  EXPECT_EQ(frame("slide"), 2);
  ASSERT_TRUE(tap("slide.n2"));
  EXPECT_EQ(faces("slide", "n", 3), (std::vector<int>{1, 2, 3}));
  // Entered again it shows the solved layout, not the start.
  ASSERT_TRUE(tap("downbtn", 100));
  ASSERT_TRUE(tap("zoom1", 100));
  EXPECT_EQ(faces("slide", "n", 3), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(lamps(), (std::vector<int>{2, 2, 2}));
}

TEST_F(engine_board_clips, a_dial_wraps_and_the_solved_frame_waits_for_the_next_stage) {
  ASSERT_TRUE(enter()) << h.error();
  EXPECT_EQ(faces("spin", "d", 2), (std::vector<int>{1, 1}));  // the art's faces
  for (const char* d : {"spin.d2", "spin.d2", "spin.d1", "spin.d1"}) ASSERT_TRUE(tap(d)) << h.error();
  EXPECT_EQ(faces("spin", "d", 2), (std::vector<int>{3, 3}));
  EXPECT_FALSE(h.data().spin_solved);
  ASSERT_TRUE(tap("spin.d2"));  // after its last face the first
  EXPECT_EQ(faces("spin", "d", 2), (std::vector<int>{3, 1}));
  EXPECT_TRUE(h.data().spin_solved);
  h.advance(2000);
  EXPECT_EQ(frame("spin"), 2);  // stopped there, not played on
  ASSERT_TRUE(tap("downbtn", 100));
  ASSERT_TRUE(tap("zoom1", 100));
  EXPECT_EQ(frame("spin"), 2);
}

// The matching board of "zoom2": cards turn face up by two, a pair leaves the board, two
// others turn back after the game's delay; games go in any order and a solved one leaves the
// menu; all solved, the board rests on its last frame.
class engine_match_board : public engine_board_clips {
 protected:
  bool enterZoom2(std::initializer_list<const char*> flags = {}) {
    auto extra = Object::make();
    for (const char* f : flags) extra->set(f, Value(true));
    h.load();
    return h.startSaved({}, "zoom2", extra) && h.label() == "zoom2";
  }
  bool shown(const std::string& path) { return h.mc().find(path)->visible(); }
};

TEST_F(engine_match_board, pairs_leave_the_board_and_others_turn_back) {
  ASSERT_TRUE(enterZoom2()) << h.error();
  ASSERT_TRUE(tap("pairs.N2"));
  ASSERT_EQ(frame("pairs"), 3);  // the game of three pairs
  ASSERT_TRUE(tap("pairs.N1"));
  ASSERT_TRUE(tap("pairs.N1"));  // the same card again turns it down
  EXPECT_EQ(frame("pairs.N1"), 1);
  ASSERT_TRUE(tap("pairs.N2"));
  ASSERT_TRUE(tap("pairs.S3"));
  ASSERT_TRUE(tap("pairs.S2"));  // a third card while two wait: nothing
  EXPECT_EQ(frame("pairs.S2"), 1);
  h.advance(999);
  EXPECT_EQ(frame("pairs.N2"), 2);
  h.advance(1);
  EXPECT_EQ(frame("pairs.N2"), 1);
  EXPECT_EQ(frame("pairs.S3"), 1);
  EXPECT_TRUE(shown("pairs.N2"));
  ASSERT_TRUE(tap("pairs.S1"));
  ASSERT_TRUE(tap("pairs.N1", 1000));
  EXPECT_FALSE(shown("pairs.N1"));
  EXPECT_FALSE(shown("pairs.S1"));
  EXPECT_FALSE(h.data().pairs2_solved);
}

// A card tapped twice after a pair was found keeps the count of pairs found: the remaining
// pairs still solve the game.
TEST_F(engine_match_board, a_card_turned_back_keeps_the_pairs_found) {
  ASSERT_TRUE(enterZoom2()) << h.error();
  ASSERT_TRUE(tap("pairs.N2"));
  ASSERT_TRUE(tap("pairs.N1"));
  ASSERT_TRUE(tap("pairs.S1", 1000));
  ASSERT_TRUE(tap("pairs.N2"));
  ASSERT_TRUE(tap("pairs.N2"));
  for (int k : {2, 3}) {
    ASSERT_TRUE(tap("pairs.S" + std::to_string(k)));
    ASSERT_TRUE(tap("pairs.N" + std::to_string(k), 1000));
  }
  EXPECT_TRUE(h.record()->get("pairs2_solved").toBoolean());
  EXPECT_EQ(frame("pairs"), 1);
  EXPECT_FALSE(shown("pairs.N2"));  // its game's button leaves the menu
  EXPECT_TRUE(shown("pairs.N1"));
}

TEST_F(engine_match_board, both_games_solved_rest_on_the_last_frame_also_on_entry) {
  ASSERT_TRUE(enterZoom2({"pairs2_solved"})) << h.error();
  EXPECT_FALSE(shown("pairs.N2"));
  ASSERT_TRUE(tap("pairs.N1"));
  ASSERT_EQ(frame("pairs"), 2);
  for (int k : {1, 2}) {
    ASSERT_TRUE(tap("pairs.N" + std::to_string(k)));
    ASSERT_TRUE(tap("pairs.S" + std::to_string(k), 500));
  }
  EXPECT_TRUE(h.data().pairs1_solved);
  EXPECT_EQ(frame("pairs"), 4);
  EXPECT_TRUE(h.record()->get("pairs_done").toBoolean());

  ASSERT_TRUE(enterZoom2({"pairs1_solved", "pairs2_solved"})) << h.error();
  EXPECT_EQ(frame("pairs"), 4);
}

}  // namespace
}  // namespace lf::enginetest
