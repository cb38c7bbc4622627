#include "levels/level13/objects.h"

namespace lf::level13 {

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows kRows{};
  return kRows;
}

}  // namespace lf::level13
