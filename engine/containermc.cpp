/*
 * Drives an inventory slot: each item frame asks the logic clip for that frame's counter and
 * prints it.
 */
#include "engine/containermc.h"

#include "engine/game_mc.h"

namespace lf::engine {

ContainerMc::ContainerMc() {
  setProp("strName", Value(""));
  setProp("strpos", Value(""));
  setProp("NAME", Value(""));
}
ContainerMc::~ContainerMc() = default;

void ContainerMc::init() {
  addFrameScript(1, [this] { stop(); });
  // A group item's frame writes its counter into `txt`.
  for (int f = 2; f <= totalFrames(); ++f) addFrameScript(f, [this] { showGroupCount(); });
}

void ContainerMc::showGroupCount() {
  auto* mc = logicOf(this);
  if (!mc) return;
  auto* counter = mc->groupCounter(currentFrame());
  // Frames without a group counter, or with a count below 1, leave `txt` as it stands.
  if (!counter || counter->get() < 1) return;
  if (auto t = std::dynamic_pointer_cast<TextField>(getChildByName("txt")))
    t->setText(Value(counter->get()).toString());
}

}  // namespace lf::engine
