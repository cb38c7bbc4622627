#include "levels/level14/objects.h"

namespace lf::level14 {

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows kRows{};
  return kRows;
}

}  // namespace lf::level14
