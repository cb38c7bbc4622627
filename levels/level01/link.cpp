// Level 1's classes linked to the symbols of its movie.
#include "engine/containermc.h"
#include "engine/document.h"
#include "engine/templates.h"
#include "levels/level01/game_mc_1.h"
#include "levels/level01/objects.h"
#include "levels/level01/objects_clips.h"
#include "platform/movie/library.h"
#include "platform/ui/scroll_bar.h"

namespace lf::level01 {

namespace {
// The second walkthrough button's page (the first writes the level's `walkthroughLink`).
constexpr const char* kWalkthroughShort = "https://lanternfold.example/v/level1";
}  // namespace

void link(Library& lib) {
  lib.link(std::string(symbols::kDocument),
           [] { return std::make_shared<engine::LevelDocument>(1); });
  lib.link<GameMc_1>(std::string(symbols::kLogic));
  lib.link<engine::ContainerMc>(std::string(symbols::kSlot));
  lib.link("mcScrollbarArt",
           [] { return std::make_shared<ui::ScrollBar>(ui::Orientation::Vertical); });
  engine::linkTemplates(
      lib, {.popup = std::string(symbols::kPopup),
            .endAnimation = std::string(clips::kEndAnimation.symbol),
            .walkthrough = std::string(symbols::kWalkthrough[0]),
            .walkthroughLinks = {{std::string(symbols::kWalkthrough[1]), kWalkthroughShort}}});

  for (const PickupSpec& p : kPickups) {
    if (p.armFrame != 1) continue;  // the animated ones have classes of their own
    PickupSpec def = p;
    lib.link(std::string(p.symbol), [def] {
      return std::make_shared<PickupClip>(def.item, std::string(def.takenFlag), def.armFrame,
                                          def.clearsHints);
    });
  }
  lib.link<StoveClip>(std::string(clips::kStove.symbol));
  lib.link<LockClip>(std::string(clips::kLock.symbol));
  lib.link<PipeClip>(std::string(clips::kPipe.symbol));
  lib.link<MaizePlantClip>(std::string(clips::kMaize.symbol));
  lib.link<GlassClip>(std::string(clips::kGlass.symbol));
  lib.link<ExitDoorClip>(std::string(clips::kExitDoor.symbol));
  lib.link<TvVideoClip>(std::string(clips::kTvVideo.symbol));
  for (const auto& r : clips::kResting) lib.link<RestingClip>(std::string(r.symbol));
  lib.link<MatchingBoardClip>(std::string(clips::kBoard.symbol));
  for (const LockSpec& l : locks()) {
    const LockSpec* def = &l;
    lib.link(std::string(l.symbol), [def] { return std::make_shared<CodeLockClip>(*def); });
  }
  lib.link<TvClip>(std::string(clips::kTv.symbol));
  lib.link<Tv2Clip>(std::string(clips::kTv2.symbol));
  lib.link<ClockClip>(std::string(clips::kClock.symbol));
  lib.link<CarClip>(std::string(clips::kCar.symbol));
  lib.link<DoorClip>(std::string(clips::kDoor.symbol));
  lib.link<DrawerClip>(std::string(clips::kDrawer.symbol));
  lib.link<OpenerClip>(std::string(clips::kOpener.symbol));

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
