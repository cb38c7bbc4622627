// GameMc_11: level 11's logic clip: the engine with level 11's options, scene rows, use rules,
// task rules and slot groups, and the hooks it changes (the links that wait for a flag, the
// links inside animations, the inner views' close rules and the pending matchbox hint).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/game_mc.h"
#include "levels/level11/level.h"
#include "levels/level11/state.h"

namespace lf::level11 {

class GameMc_11 : public engine::GameMcOf<Data_11> {
 public:
  GameMc_11();

  void gameFrameLevel() override;
  bool navigationBlocked(const std::string& name) override;
  bool zoomFunLevel(const std::string& name) override;
  void innerWindowFunc() override;
  void innerViewClosed(const std::string& view) override;
  void sceneEntered(const std::string& label) override;
  bool applyUseRules(const std::shared_ptr<MovieClip>& dragged, int item, int slotNo) override;
  std::vector<OwnDropPlace> ownDropPlaces() override;

  // The frame of the clip at `path` below the logic clip `mc` (0 when it is missing).
  static int frameIn(engine::GameMc& mc, std::string_view path);
  // The current label of that clip ("" when it is missing).
  static std::string labelIn(engine::GameMc& mc, std::string_view path);

  // Set when the matchbox's inner view (iner5) closes while the last item hint named the
  // matchbox: the next room entered shows that hint again.
  bool jkkkk = false;

 private:
  // Set by the link into the Stick's view (iner2) until that view is entered: the view then
  // shows the close button that hides and shows no slot (clstn) in place of the inner view's own.
  bool stickViewByLink_ = false;

 public:

  using GameMc::clip;
  using GameMc::labelNow;
};

}  // namespace lf::level11
