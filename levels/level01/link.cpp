// Level 1's classes linked to the symbols of its movie.
#include "engine/containermc.h"
#include "engine/document.h"
#include "engine/object_rows.h"
#include "engine/templates.h"
#include "engine/tutorial.h"
#include "levels/level01/logic.h"
#include "levels/level01/objects.h"
#include "platform/movie/library.h"
#include "platform/ui/scroll_bar.h"

namespace lf::level01 {

namespace {
// The second walkthrough button's page (the first writes the level's `skips.walkthroughLink`).
constexpr const char* kWalkthroughShort = "https://lanternfold.example/v/level1";
}  // namespace

// Classes with a default constructor go through link<T>(); those that take arguments get a lambda,
// which makes a new object on each call. The clips therefore share state through the logic clip
// and its Data_1, not through their factories.
void link(Library& lib) {
  // The movie starts its music at the hand-over: it plays from the start screen on.
  lib.link(std::string(symbols::kDocument), [] {
    return std::make_shared<engine::LevelDocument>(1, engine::LevelDocument::Music::AtHandOver);
  });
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
  // The video and the TV work as a pair: state "s3" of TvClip turns input off and holds a step
  // until Clue8_Saw is set, and TvVideoClip finishes that step and turns input back on at its clue
  // frame or its last one.
  lib.link<TvVideoClip>(std::string(clips::kTvVideo));
  lib.link<TvClip>(std::string(clips::kTv));
  lib.link<Tv2Clip>(std::string(clips::kTv2));

  for (auto s : symbols::kTapAreas) lib.link<TapAreaClip>(std::string(s));
  // The three variants all end in rFun(). HidesHints first hides the glows and clicks, Silent
  // makes no sound, and Click only plays the click.
  lib.link(std::string(symbols::kRate[0]),
           [] { return std::make_shared<RateButtonClip>(RateButtonClip::Variant::HidesHints); });
  lib.link(std::string(symbols::kRate[1]),
           [] { return std::make_shared<RateButtonClip>(RateButtonClip::Variant::Silent); });
  lib.link(std::string(symbols::kRate[2]),
           [] { return std::make_shared<RateButtonClip>(RateButtonClip::Variant::Click); });
  // HomeDetachClip listens on its child MainMeneumc and calls removel() before the main menu;
  // HomeClip listens on itself and goes to the menu without that call.
  lib.link<HomeDetachClip>(std::string(symbols::kHomeDetach));
  lib.link<HomeClip>(std::string(symbols::kHome));
  lib.link<LevelNumberClip>(std::string(symbols::kLevelLabel));
  // NameLineClip shows frame 1 for the language "thailand" and frame 2 otherwise, also when there
  // is no logic clip.
  lib.link<NameLineClip>(std::string(symbols::kNameLine));
  engine::linkTutorial(lib, {.panel = std::string(symbols::kTutorial),
                             .skipPanel = std::string(symbols::kTutorialSkip),
                             .yes = "yesBtn",
                             .no = "noBtn",
                             .onClick = true});
}

}  // namespace lf::level01
