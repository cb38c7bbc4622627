// The timelines of level 1's object clips: symbol names, frame counts and the frames their
// scripts and the use rules go to. The movie description must match these.
#pragma once

#include <array>
#include <string_view>

namespace lf::level01 {

struct ClipTimeline {
  std::string_view symbol;
  int frames;
  std::string_view s1 = {};  // labels, where the clip has them
  int s1Frame = 0;
  std::string_view s2 = {};
  int s2Frame = 0;
};

// Pick-ups resting on frame 1 with their item `pt1`.
struct PickupSpec {
  std::string_view symbol;
  std::string_view closeup;
  int item;
  std::string_view takenFlag;
  int armFrame;      // the frame where the item is offered
  bool clearsHints;  // the tap hides every hint marker first
};

inline constexpr std::array<PickupSpec, 9> kPickups = {{
    {"Symbol2copy_335", "zoom1", 1, "scissor_taken1", 1, false},
    {"Symbol6_295", "zoom2", 2, "maize_taken1", 1, false},
    {"Symbol9copy2_340", "zoom11", 9, "glass_taken1", 1, false},
    {"Symbol12copy4_229", "zoom14", 11, "clockpart_taken1", 1, false},
    {"Symbol13_341", "zoom15", 12, "clockpart_taken2", 1, false},
    {"Symbol11copy3_280", "zoom4", 4, "cooker_taken1", 77, true},
    {"Symbol33copy_343", "zoom10", 8, "ball_taken2", 116, true},
    {"Symbol35copy_297", "zoom12", 10, "water_taken1", 52, true},
    {"Symbol23_398", "iner1", 18, "maize_taken2", 30, false},
}};

namespace clips {
inline constexpr ClipTimeline kStove{"Symbol11copy3_280", 77, "s1", 14, "s2", 15};
inline constexpr ClipTimeline kLock{"Symbol33copy_343", 116, "s1", 58, "s2", 59};
inline constexpr ClipTimeline kPipe{"Symbol35copy_297", 52};
inline constexpr ClipTimeline kMaize{"Symbol23_398", 30};
inline constexpr ClipTimeline kGlass{"Symbol18copy5_231", 18, "s1", 2};
inline constexpr ClipTimeline kExitDoor{"Symbol1copy_357", 41};
inline constexpr ClipTimeline kTvVideo{"Symbol22_351", 234};
inline constexpr ClipTimeline kTv{"asdkcopy_381", 4, "s1", 2, "s2", 3};
inline constexpr ClipTimeline kTv2{"asdkcopy3_347", 4, "s1", 2, "s2", 3};
inline constexpr ClipTimeline kClock{"sdk_324", 118, "s1", 22, "s2", 23};
inline constexpr ClipTimeline kCar{"hansdn_191", 107, "s1", 22, "s2", 23};
inline constexpr ClipTimeline kDoor{"sdfws_270", 36};
inline constexpr ClipTimeline kDrawer{"sdj_224", 13};
inline constexpr ClipTimeline kOpener{"xcfb_21", 44};
inline constexpr ClipTimeline kBoard{"akjlsda_212", 5, "s1", 2, "s2", 3};
inline constexpr ClipTimeline kEndAnimation{"Symbol1copy74_386", 48};

// Resting clips: stop on frame 1; played, they stop on their last frame.
inline constexpr std::array<ClipTimeline, 5> kResting = {{
    {"Symbol142_368", 13},
    {"Symbol143_370", 25},
    {"Symbol143copy_375", 25},
    {"Symbol144_383", 15},
    {"Symbol149copy_365", 16},
}};

inline constexpr std::array<ClipTimeline, 16> kAll = {
    kStove, kLock,  kPipe, kMaize, kGlass,  kExitDoor, kTvVideo, kTv,
    kTv2,   kClock, kCar,  kDoor,  kDrawer, kOpener,   kBoard,   kEndAnimation};
}  // namespace clips

// The TV video marks clue 8 at these frames.
inline constexpr std::array<int, 2> kTvVideoClueFrames = {154, 234};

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

}  // namespace lf::level01
