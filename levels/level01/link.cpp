// Level 1's classes linked to the symbols of its movie.
#include "engine/containermc.h"
#include "engine/document.h"
#include "engine/object_rows.h"
#include "engine/templates.h"
#include "levels/level01/logic.h"
#include "levels/level01/objects.h"
#include "levels/level01/objects_clips.h"
#include "platform/movie/library.h"
#include "platform/ui/scroll_bar.h"

namespace lf::level01 {

namespace {
// The second walkthrough button's page (the first writes the level's `skips.walkthroughLink`).
constexpr const char* kWalkthroughShort = "https://lanternfold.example/v/level1";

using engine::cue::off;
using engine::cue::on;
using engine::cue::quiet;
using engine::cue::sound;

// The item offered on the child `pt1`; `clearsHints`: the tap hides every hint marker first.
engine::Offer pt1(int item, const char* flag, bool clearsHints = false) {
  return {.item = item, .flag = flag, .child = "pt1", .clearsHints = clearsHints};
}

// The exit door's last frame: the third task, then the last progress step.
void exitDoorOpened(engine::ObjectClip& o) {
  auto* m = engine::logicAs<GameMc_1>(&o);
  if (!m) return;
  if (!m->data().task3 && m->data().key_hit2) {
    m->data().task3.save(true);
    m->FinishAll();
  }
  m->NProgresscheck();
}

// Objects that rest in states and go on once a flag is set: by an item use (its use rule plays
// it), by a tap on their cover `mc`, or both.
std::vector<engine::PropRow> props() {
  std::vector<engine::PropRow> rows = {
      {.symbol = std::string(clips::kStove),  // lighter, then maize
       .rests = {{.until = "lighter_hit1"}, {.at = "s1", .until = "maize_hit1"}},
       .cues = {off(2), sound(8, "lighter"), on(13), off("s2"), sound("s2", "maize"),
                sound(28, "maize"), quiet(51)},
       .inputOnAtEnd = true,
       .offer = pt1(4, "cooker_taken1", true)},
      {.symbol = std::string(clips::kLock),  // lever, then water
       .rests = {{.until = "lever_hit1", .notice = 2}, {.at = "s1", .until = "water_hit1"}},
       .cues = {off(2), sound(2, "lever"), on(57), off("s2"), sound(70, "water"), quiet(95)},
       .inputOnAtEnd = true,
       .offer = pt1(8, "ball_taken2", true)},
      {.symbol = std::string(clips::kPipe),
       .rests = {{.until = "glass_hit1"}},
       .cues = {off(2), sound(21, "water"), quiet(48)},
       .inputOnAtEnd = true,
       .offer = pt1(10, "water_taken1", true)},
      {.symbol = std::string(clips::kMaize),
       .rests = {{.until = "scissor_hit1"}},
       .cues = {off(2), sound(10, "cut")},
       .inputOnAtEnd = true,
       .offer = pt1(18, "maize_taken2")},
      {.symbol = std::string(clips::kGlass),  // four balls put in, then opened by a tap
       .rests = {{.until = "ballhitsolved", .parts = "ball_hit", .partCount = 4},
                 {.at = "s1", .until = "open9", .tap = "mc", .tapSound = "ClickSnd1"}},
       .cues = {off(3), sound(3, "ball"), quiet(17)},
       .toggles = true,
       .inputOnAtEnd = true,
       .setsFlag = "Clue7_Saw"},
      {.symbol = std::string(clips::kExitDoor),
       .rests = {{.until = "key_hit2", .notice = 2}},
       .cues = {off(2), sound(9, "KeyOpen")},
       .inputOnAtEnd = true,
       .atEnd = exitDoorOpened},
      {.symbol = std::string(clips::kClock),  // opened by a tap, then its two parts
       .rests = {{.until = "open3", .tap = "mc", .tapSound = "ClickSnd1"},
                 {.at = "s1",
                  .until = "clockparthitsolved",
                  .parts = "clockpart_hit",
                  .partCount = 2,
                  .inputOn = true}},
       .cues = {off(2), off("s2"), sound(42, "tik"), quiet(100)},
       .toggles = true,
       .inputOnAtEnd = true,
       .setsFlag = "Clue4_Saw"},
      {.symbol = std::string(clips::kCar),  // opened by a tap, then the remote
       .rests = {{.until = "open4", .tap = "mc", .tapSound = "screen"},
                 {.at = "s1", .until = "carremote_hit1", .inputOn = true}},
       .cues = {off(2), off("s2"), sound(45, "mouse"), sound(55, "car")},
       .view = "zoom17",
       .toggles = true,
       .inputOnAtEnd = true},
      {.symbol = std::string(clips::kDoor),
       .rests = {{.until = "key_hit1", .notice = 2}},
       .cues = {off(2), sound(11, "KeyOpen"), sound(19, "Slide"), off(35)},
       .inputOnAtEnd = true,
       .setsFlag = "Clue3_Saw"},
      {.symbol = std::string(clips::kDrawer),
       .rests = {{.until = "open1", .tap = "mc", .tapSound = "Move"}},
       .cues = {off(2)},
       .view = "zoom3",
       .toggles = true,
       .inputOnAtEnd = true,
       .offer = pt1(3, "lighter_taken1", true)},
      {.symbol = std::string(clips::kOpener),
       .rests = {{.until = "open2", .tap = "mc", .tapSound = "ClickSnd1"}},
       .cues = {off(2)},
       .toggles = true,
       .inputOnAtEnd = true,
       .hidesHintsAtEnd = true,
       .setsFlag = "Clue2_Saw"},
  };
  // Clips that rest on frame 1 and, played, stop on their last frame with input back on.
  for (auto symbol : clips::kResting)
    rows.push_back({.symbol = std::string(symbol), .inputOnAtEnd = true});
  return rows;
}

}  // namespace

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows rows = [] {
    engine::ObjectRows r;
    // Items offered on frame 1 (the animated ones offer theirs at the end of a prop).
    r.pickUps = {
        {"Symbol2copy_335", pt1(1, "scissor_taken1")},     // zoom1
        {"Symbol6_295", pt1(2, "maize_taken1")},           // zoom2
        {"Symbol9copy2_340", pt1(9, "glass_taken1")},      // zoom11
        {"Symbol12copy4_229", pt1(11, "clockpart_taken1")},  // zoom14
        {"Symbol13_341", pt1(12, "clockpart_taken2")},     // zoom15
    };
    r.props = props();
    r.locks = lockRows();
    return r;
  }();
  return rows;
}

void link(Library& lib) {
  lib.link(std::string(symbols::kDocument),
           [] { return std::make_shared<engine::LevelDocument>(1); });
  lib.link<GameMc_1>(std::string(symbols::kLogic));
  lib.link<engine::ContainerMc>(std::string(symbols::kSlot));
  lib.link("mcScrollbarArt",
           [] { return std::make_shared<ui::ScrollBar>(ui::Orientation::Vertical); });
  engine::linkTemplates(
      lib, {.popup = std::string(symbols::kPopup),
            .endAnimation = std::string(clips::kEndAnimation),
            .walkthrough = std::string(symbols::kWalkthrough[0]),
            .walkthroughLinks = {{std::string(symbols::kWalkthrough[1]), kWalkthroughShort}}});

  engine::linkObjects(lib, objectRows());
  lib.link<TvVideoClip>(std::string(clips::kTvVideo));
  lib.link<MatchingBoardClip>(std::string(clips::kBoard));
  lib.link<TvClip>(std::string(clips::kTv));
  lib.link<Tv2Clip>(std::string(clips::kTv2));

  for (auto s : symbols::kTapAreas) lib.link<TapAreaClip>(std::string(s));
  lib.link(std::string(symbols::kRate[0]),
           [] { return std::make_shared<RateButtonClip>(RateButtonClip::Variant::HidesHints); });
  lib.link(std::string(symbols::kRate[1]),
           [] { return std::make_shared<RateButtonClip>(RateButtonClip::Variant::Silent); });
  lib.link(std::string(symbols::kRate[2]),
           [] { return std::make_shared<RateButtonClip>(RateButtonClip::Variant::Click); });
  lib.link<HomeDetachClip>(std::string(symbols::kHomeDetach));
  lib.link<HomeClip>(std::string(symbols::kHome));
  lib.link<LevelNumberClip>(std::string(symbols::kLevelLabel));
  lib.link<NameLineClip>(std::string(symbols::kNameLine));
  lib.link<TutorialPanelClip>(std::string(symbols::kTutorial));
  lib.link<TutorialSkipClip>(std::string(symbols::kTutorialSkip));
}

}  // namespace lf::level01
