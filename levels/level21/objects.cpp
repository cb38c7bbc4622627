#include "levels/level21/objects.h"

namespace lf::level21 {

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows kRows{};
  return kRows;
}

}  // namespace lf::level21
