#include "levels/level21/scenes.h"

namespace lf::level21 {

engine::SceneRows sceneRows() { return {}; }

}  // namespace lf::level21
