/*
 * Hands the engine's object linker one shared, empty table, built on first use.
 */
#include "levels/level18/objects.h"

namespace lf::level18 {

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows rows;
  return rows;
}

void linkObjects(Library& lib) { engine::linkObjects(lib, objectRows()); }

}  // namespace lf::level18
