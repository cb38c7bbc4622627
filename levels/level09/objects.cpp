#include "levels/level09/objects.h"

#include "levels/level09/items.h"

namespace lf::level09 {

namespace {

// A pick-up's offer: the item frame and its taken flag, its tapped child `oc`.
engine::Offer item(int frame, const char* flag) {
  return {.item = frame, .flag = flag, .child = "oc"};
}

}  // namespace

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows rows = [] {
    engine::ObjectRows r;
    r.pickUps = {
        {"uibcopy3_553", item(kExtinguisher, "cylinder_taken")},  // zoom1
        {"Symbol47copy2_579", item(kPlate, "light_taken")},       // zoom8
        {"Symbol50_583", item(kWaterBottle, "water_taken")},      // zoom10
        {"Symbol52_412", item(kTowel, "tawol_taken")},            // zoom17
        // The two gloves of zoom14, taken one at a time in either order.
        {"Glove9_1", item(kGlove1, "glows1_taken")},
        {"Glove9_2", item(kGlove2, "glows2_taken")},
    };
    return r;
  }();
  return rows;
}

}  // namespace lf::level09
