// The newer variant navigates on click, so the navigation stays bound when `removel` takes the
// other handlers off as the app goes to the background; the classic engine's press binding goes.
#include <gtest/gtest.h>

#include "tests/engine/harness.h"

namespace lf::enginetest {
namespace {

TEST(engine_newer, navigation_on_click_stays_bound_through_removel) {
  for (bool newer : {false, true}) {
    SCOPED_TRACE(newer ? "newer" : "classic");
    LevelHarness h;
    ASSERT_TRUE(h.startSaved({}, "main1", nullptr, newer)) << h.error();
    h.mc().removel();
    ASSERT_TRUE(h.run(std::string("tap ") + kMc + ".zoom1\nadvance 50")) << h.error();
    EXPECT_EQ(h.mc().currentLabel(), newer ? "zoom1" : "main1");
  }
}

}  // namespace
}  // namespace lf::enginetest
