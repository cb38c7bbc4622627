#include "levels/level09/objects.h"

#include "levels/level09/items.h"

namespace lf::level09 {

namespace {

using engine::cue::off;
using engine::cue::quiet;
using engine::cue::sound;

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
        // The two batteries behind the lid of zoom4; both stack in one slot.
        {"Battery9_1", item(kBattery, "battary1_taken")},
        {"Battery9_2", item(kBattery, "battary2_taken")},
    };
    r.props = {
        // The oven of zoom2: a tap opens it ("end"), the fire extinguisher puts out its fire
        // ("end1"), a glove lifts the pizza out (its last frame, "end2", offers the pizza). On
        // entry it goes on through every rest its flags allow.
        {.symbol = "ukl_340",
         .rests = {{.at = 1, .until = "Ahit6", .tap = "door", .tapSound = "ClickSnd1",
                    .inputOn = true},
                   {.at = "end", .until = "i1_Hit"},
                   {.at = "end1", .until = "i13_Hit", .inputOn = true}},
         .cues = {sound(5, "Slide1"), off(18), sound(31, "fire"), quiet(48)},
         .inputOnAtEnd = true,
         .offer = {.item = kPizza, .flag = "pizza_taken", .child = "mc", .clearsHints = true}},
        // The container of zoom4: a first tap opens it and shows its lid; a second tap on the
        // lid opens it onto the two batteries.
        {.symbol = "Container9",
         .rests = {{.at = 1, .until = "Ahit1", .tap = "door", .tapSound = "ClickSnd1",
                    .inputOn = true}},
         .inputOnAtEnd = true},
        {.symbol = "htyucopy_124",
         .rests = {{.at = 1, .until = "Ahit2", .tap = "lid", .tapSound = "ClickSnd1",
                    .inputOn = true}},
         .cues = {sound(3, "Slide")},
         .inputOnAtEnd = true},
    };
    return r;
  }();
  return rows;
}

}  // namespace lf::level09
