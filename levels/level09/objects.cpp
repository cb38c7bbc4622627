#include "levels/level09/objects.h"

namespace lf::level09 {

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows kRows{};
  return kRows;
}

}  // namespace lf::level09
