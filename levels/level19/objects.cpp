#include "levels/level19/objects.h"

namespace lf::level19 {

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows kRows{};
  return kRows;
}

}  // namespace lf::level19
