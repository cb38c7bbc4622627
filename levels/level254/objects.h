// Level 254's room objects: rows of the engine's kinds (openers, the screwed cover, the door
// close-up, the magnet, the room mirrors, the code lock) and the level's one-offs: the room's
// exit door, the looping machine, the two-button panel and the idle tutorial pieces.
#pragma once

#include <string>
#include <vector>

#include "engine/object_rows.h"
#include "engine/tables.h"
#include "platform/movie/library.h"

namespace lf::level254 {

const engine::ObjectRows& objectRows();
std::vector<engine::UseRule> useRulesOf();
void linkObjects(Library& lib);

// The two-button panel's code: the buttons in the order they must be pressed.
inline constexpr int kPanelCode[] = {1, 2, 1};

// The tutorial panel: its first frame ends the tutorial (tutovar) and hides it.
class TutorialPanel : public engine::ObjectClip {
 public:
  void init() override;
  void endTutorial();
};

// The two-button panel of "zoom8": `n1` and `n2` in the order of kPanelCode, shown on `loadMc`.
class ButtonPanel : public engine::ObjectClip {
 public:
  void init() override;
  void press(Event& e);
  const std::vector<int>& entered() const { return entered_; }

 private:
  void listen(bool on);
  void clearEntry();
  std::vector<int> entered_;
};

}  // namespace lf::level254
