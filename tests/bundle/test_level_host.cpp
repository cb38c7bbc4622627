/*
 * Makes one Host on the first call and hands out that same object afterwards, so changes persist
 * between callers.
 */
#include "tests/bundle/test_level_host.h"

namespace lf::testlevel {

Host& host() {
  static Host h;
  return h;
}

}  // namespace lf::testlevel
