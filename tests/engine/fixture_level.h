// A small level on the engine, for the engine's end-to-end tests (not a shipped level).
//
// Level number 30. Two rooms ("main1" with the close-ups "zoom1" and "zoom2", "main2" with
// "zoom3"), one inner view ("iner1"). Items: 1 key ("zoom1"), 2 coin (a group item, one in
// "zoom1" and one in "zoom3"), 3 paper (inside the box of "zoom2"; pressing it in the strip opens
// "iner1"), 4 battery ("zoom3"). Rules: the key on the box `B` of "zoom2" opens it (`box_hit`);
// the battery on the door of "zoom3" opens it (`battery_hit`), and the open door sets task 3.
// Tasks: 1 the battery taken, 2 both coins taken, 3 the door open. Once the battery is taken the
// door can also be opened by a paid skip (its skip and video buttons in "zoom3"). "zoom1" also
// holds three boards: two rings of three cells sharing one (`rings`, solved with the key taken),
// three tiles (`tiles`, back to "main1" when solved), a row of three slots with lamps that
// appears once the key is taken (`slide`, solved in place) and two dials (`spin`, whose solved
// frame waits for a later stage). "zoom2" also holds a matching board of two games (`pairs`: two
// and three pairs). "zoom3" also holds a rack of three places (`rack`, parts `p1`..`p3`, a second
// frame for when it is full) for the tests' own use rules. The same level
// runs on the newer engine variant too (GameMc_30n), where the door is the only task.
#pragma once

#include <memory>

#include "engine/containermc.h"
#include "engine/game_mc.h"
#include "engine/newer.h"
#include "platform/movie/library.h"
#include "platform/movie/movie.h"

namespace lf::levelfx {

inline constexpr int kLevel = 30;
inline constexpr const char* kMovieFile = "fixture_level.json";
// The page of the second walkthrough button (`walkthrough2`); the first writes the level's.
inline constexpr const char* kOwnWalkthroughLink = "https://video.example.com/level30-short";

enum Item { Key = 1, Coin = 2, Paper = 3, Battery = 4 };

// The tutorial fields of the newer variant are there too; the classic engine does not read them.
class Data_30 : public engine::NewerState {
 public:
  engine::Flag key_taken{*this, "key_taken"};
  engine::FlagSeries coin_taken{*this, "coin_taken%", 1, 2};
  engine::Flag paper_taken{*this, "paper_taken"};
  engine::Flag battery_taken{*this, "battery_taken"};
  engine::Flag box_hit{*this, "box_hit"};
  engine::Flag battery_hit{*this, "battery_hit"};
  engine::Flag paper_Seen{*this, "paper_Seen"};
  engine::Flag finaldoor{*this, "finaldoor"};
  engine::Flag skipee{*this, "skipee"};
  engine::Flag ring_solved{*this, "ring_solved"};
  engine::Flag ring_seen{*this, "ring_seen"};
  engine::Flag ring_refreshed{*this, "ring_refreshed"};
  engine::Flag tiles_solved{*this, "tiles_solved"};
  engine::Flag slide_solved{*this, "slide_solved"};
  engine::Flag spin_solved{*this, "spin_solved"};
  engine::Flag pairs1_solved{*this, "pairs1_solved"};
  engine::Flag pairs2_solved{*this, "pairs2_solved"};
  engine::Flag pairs_done{*this, "pairs_done"};
  engine::Flag glow_seen{*this, "glow_seen"};
  // The rack of "zoom3": three places that the engine's tests fill with rules of their own.
  engine::FlagSeries rack{*this, "rack%", 1, 3};
  engine::Flag rack_full{*this, "rack_full"};
  // The input hold, which the engine's tests set and clear themselves.
  engine::InputHold held{*this, "held"};
};

class GameMc_30 : public engine::GameMcOf<Data_30> {
 public:
  GameMc_30();
  void gameFrameLevel() override;
  void sceneEntered(const std::string& label) override;
};

// The same level on the newer engine variant: one task (the door), free hints, the end clip.
class GameMc_30n : public engine::NewerGameMcOf<Data_30> {
 public:
  GameMc_30n();
  void gameFrameLevel() override;
  void sceneEntered(const std::string& label) override;
};

class containermc_30 : public engine::ContainerMc {};

// Links the level's classes (and the engine's template clips) into its library; `newer`: the
// logic clip of the newer variant.
void link(Library& lib, bool newer = false);

// What the level's code uses of its description.
MovieUses uses();

}  // namespace lf::levelfx
