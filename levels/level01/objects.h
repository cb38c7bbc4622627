// Level 1's objects: the symbols of its object clips and the frames its code names in them, its
// object rows (rows of the engine's kinds) and its one-off clips. Frame counts and the frames of
// labels are read from the movie's description at run time.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/object_rows.h"
#include "engine/objects.h"
#include "engine/sequences.h"
#include "levels/level01/logic.h"
#include "levels/level01/use_rules.h"
#include "platform/display/display.h"
#include "platform/display/event.h"

namespace lf::level01 {

namespace clips {
inline constexpr std::string_view kStove = "Symbol11copy3_280";
inline constexpr std::string_view kLock = "Symbol33copy_343";
inline constexpr std::string_view kPipe = "Symbol35copy_297";
inline constexpr std::string_view kMaize = "Symbol23_398";
inline constexpr std::string_view kGlass = "Symbol18copy5_231";
inline constexpr std::string_view kExitDoor = "Symbol1copy_357";
inline constexpr std::string_view kTvVideo = "Symbol22_351";
inline constexpr std::string_view kTv = "asdkcopy_381";
inline constexpr std::string_view kTv2 = "asdkcopy3_347";
inline constexpr std::string_view kClock = "sdk_324";
inline constexpr std::string_view kCar = "hansdn_191";
inline constexpr std::string_view kDoor = "sdfws_270";
inline constexpr std::string_view kDrawer = "sdj_224";
inline constexpr std::string_view kOpener = "xcfb_21";
inline constexpr std::string_view kBoard = "akjlsda_212";
inline constexpr std::string_view kEndAnimation = "Symbol1copy74_386";

// Resting clips: stop on frame 1; played, they stop on their last frame.
inline constexpr std::array<std::string_view, 5> kResting = {
    "Symbol142_368", "Symbol143_370", "Symbol143copy_375", "Symbol144_383", "Symbol149copy_365"};
}  // namespace clips

// The TV video marks clue 8 at this frame and at its last.
inline constexpr int kTvVideoClueFrame = 154;

// Symbols of the movie's own small clips.
namespace symbols {
inline constexpr std::string_view kDocument = "Game1Doc";
inline constexpr std::string_view kLogic = "GameMc_1";
inline constexpr std::string_view kSlot = "containermc_1";
inline constexpr std::string_view kPopup = "Symbol124copy_8";
inline constexpr std::string_view kTutorial = "Symbol40copy_103";
inline constexpr std::string_view kTutorialSkip = "Symbol132_122";
inline constexpr std::array<std::string_view, 2> kWalkthrough = {"Symbol1copy17_404",
                                                                 "Symbol1copy20_88"};
inline constexpr std::array<std::string_view, 3> kRate = {"Symbol8copy23_414", "Symbol8copy2_422",
                                                          "Symbol8copy4_83"};
inline constexpr std::string_view kHomeDetach = "Symbol7copy15_412";
inline constexpr std::string_view kHome = "Symbol7copy4_4";
inline constexpr std::string_view kLevelLabel = "Symbol1copy6_95";
inline constexpr std::string_view kNameLine = "Symbol4copy2_71";
inline constexpr std::array<std::string_view, 3> kTapAreas = {"Symbol64copy5_204",
                                                              "_124141copy9_400", "_6rthngftrg_3"};
}  // namespace symbols

// The level's effects and its music, by class name.
inline constexpr std::array<std::string_view, 25> kSounds = {
    "bgSound",   "itemcollect", "lighter",   "maize",   "lever",  "water", "cut",
    "ball",      "KeyOpen",     "ClickSnd1", "Slide",   "Slide1", "alarm", "nuts",
    "ObjectFix", "tik",         "screen",    "mouse",   "car",    "Move",  "end",
    "tick",      "glSound",     "glSound1",  "arrowsnd"};

// The level's object clips as rows of the engine's kinds.
const engine::ObjectRows& objectRows();

// ---------------------------------------------------------------- the one-off clips

// What every level-1 one-off reaches: the engine's object base and level 1's logic clip.
using LevelClip = engine::ObjectClipOf<GameMc_1>;

class TvVideoClip : public LevelClip {
 public:
  void init() override;
};

// The TV: off, on with its button sequence (the engine's, once the remote is used), the clue
// view, solved.
class TvClip : public LevelClip {
 public:
  void init() override;
  void movefun1(Event& e);
  void movefun14(Event& e);
  void movefun2(Event& e);

 private:
  engine::ButtonSequence buttons_{tvSequence()};
  static engine::SequenceRow tvSequence();
};

class Tv2Clip : public LevelClip {
 public:
  void init() override;
  void toClue(Event& e);
  void fromClue(Event& e);

 private:
  void hook(const char* name, void (Tv2Clip::*fn)(Event&));
};

// Hot spots, room buttons and the back and close buttons: the hand cursor on themselves.
class TapAreaClip : public LevelClip {
 public:
  void init() override;
};

class RateButtonClip : public LevelClip {
 public:
  enum class Variant { HidesHints, Click, Silent };
  explicit RateButtonClip(Variant v);
  void init() override;
  void onTap(Event& e);

 private:
  Variant variant_;
};

class HomeDetachClip : public LevelClip {
 public:
  void init() override;
  void onTap(Event& e);
};

class HomeClip : public LevelClip {
 public:
  void init() override;
  void onTap(Event& e);
};

class LevelNumberClip : public LevelClip {
 public:
  void init() override;
};

class NameLineClip : public LevelClip {
 public:
  void init() override;
};

}  // namespace lf::level01
