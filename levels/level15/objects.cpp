#include "levels/level15/objects.h"

namespace lf::level15 {

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows kRows{};
  return kRows;
}

}  // namespace lf::level15
