#include "levels/level254/objects.h"

#include <memory>

#include "engine/game_mc.h"
#include "engine/newer.h"
#include "levels/level254/items.h"

namespace lf::level254 {

namespace {

using engine::all;
using engine::At;
using engine::ObjectClip;
using engine::T;
using namespace engine::cue;

// A pick-up inside an object: "ClickSnd1", the hint marks cleared, the item taken.
engine::Offer take(int item, std::string flag) {
  return {.item = item, .flag = std::move(flag), .child = "mc", .clearsHints = true,
          .tapSound = "ClickSnd1"};
}

// A room mirror hides its item once the item is taken.
std::function<void(ObjectClip&)> hidesOnce(std::string flag) {
  return [flag](ObjectClip& o) {
    if (auto mc = o.getChildByName("mc")) mc->setVisible(!o.flag(flag));
  };
}

// Objects that open on a press (finger down): frame 1 waits for its flag, a press sets it and
// plays the opening, the last frame ("end") holds the item, taken by a tap.
engine::PropRow opener(std::string symbol, std::string flag, std::vector<engine::Cue> cues,
                       engine::Offer item = {}) {
  return {.symbol = std::move(symbol),
          .rests = {{.at = 1, .until = std::move(flag), .tap = "hit", .tapSound = "ClickSnd1",
                     .inputOn = true, .onPress = true}},
          .cues = std::move(cues),
          .inputOnAtEnd = true,
          .offer = std::move(item)};
}

engine::ObjectRows makeRows() {
  engine::ObjectRows r;
  r.props = {
      opener("boxcopy2_204", "click_1", {off(2), sound(26, "Slide1")}, take(ScrewDriver, "obj_taken1")),
      opener("cap_210", "click_2", {off(2)}, take(Magnet, "obj_taken2")),
      opener("ropes_28", "click_3", {off(2)}, take(Rope, "obj_taken3")),
      opener("cupboard_42", "click_4", {off(2), sound(2, "Slide1")}),
      // The screwed cover: fastened (frame 1), open at "a2" once the screwdriver was used, the
      // wheel out at its end once the magnet with rope fished it.
      {.symbol = "try_211",
       .rests = {{.at = 1, .until = "obj_hit2", .notice = 5},
                 {.at = "a2", .until = "obj_hit3", .inputOn = true, .notice = 5}},
       .cues = {off(2), sound(2, "screw"), off(50), sound(56, "magnet")},
       .inputOnAtEnd = true,
       .offer = take(Wheel, "obj_taken4")},
      // The door close-up: the wheel fitted; its last frame carries the way to "zoom8".
      {.symbol = "doorcopy_230",
       .rests = {{.at = 1, .until = "obj_hit4", .notice = 5}},
       .cues = {off(2), off(3), sound(8, "wheel")},
       .inputOnAtEnd = true},
      // The magnet view: the rope joined to the magnet gives the magnet with rope.
      {.symbol = "magnetropes_241",
       .rests = {{.at = 1, .until = "obj_hit1"}},
       .cues = {off(2)},
       .inputOnAtEnd = true,
       .offer = take(MagnetWithRope, "obj_taken5")},
      // Room mirrors of the box, the cap, the cover and the code lock.
      {.symbol = "boxcopy_63", .rests = {{.at = 1, .until = "click_1"}}, .atEnd = hidesOnce("obj_taken1")},
      {.symbol = "capcopy_66",
       .rests = {{.at = 1, .until = "click_2", .inputOn = true}},
       .inputOnAtEnd = true,
       .atEnd = hidesOnce("obj_taken2")},
      {.symbol = "try_51",
       .rests = {{.at = 1, .until = "obj_hit2"}, {.at = "a2", .until = "obj_hit3"}},
       .inputOnAtEnd = true,
       .atEnd = hidesOnce("obj_taken4")},
      {.symbol = "puz_32", .rests = {{.at = 1, .until = "click_5", .inputOn = true}}},
      // The tutorial's demonstration clips (idle: the tutorial is over from the start).
      {.symbol = "Symbol149_229", .cues = {off(2)}, .inputOnAtEnd = true},
      {.symbol = "Symbol149copy_238", .cues = {off(2)}, .inputOnAtEnd = true},
  };
  // The four-wheel lock: each wheel turns on the press, forward only, staying on its last
  // picture; solved on 2, 4, 6, 6 once the cupboard was opened; it shows its clue and 800 ms
  // later leaves for the room.
  r.locks = {{.symbol = "puz_222",
              .view = "zoom5",
              .solvedFlag = "click_5",
              .needs = all(T("click_4")),
              .clueFlag = "click_4",
              .notice = 4,
              .code = {2, 4, 6, 6},
              .wheel = "n",
              .body = "lockMc",
              .openDelayMs = 800,
              .clue = "clue1",
              .goesTo = "main1",
              .clueOnceOpen = true,
              .turnOnPress = true}};
  // The two-button panel: 1, 2, 1 once the code lock is solved; each right press shows on
  // `loadMc` (8, 10, 12), a wrong one empties the entry; solved, one progress step and 300 ms
  // later the room, whose door opens.
  r.sequences = {
      engine::loadBarPanel("Symbol14_233", "zoom8", {1, 2, 1}, "click_7", all(T("click_5")))};
  return r;
}

// The room's exit door: at rest once the wheel is fitted (16), it opens on every entry once the
// two-button panel is solved; the open door completes the level's task once.
class RoomDoor : public ObjectClip {
 public:
  void init() override {
    addFrameScript(1, [this] {
      stop();
      if (flag("obj_hit4")) gotoAndStop(16);
    });
    addFrameScript(16, [this] {
      stop();
      if (flag("click_7")) play();
    });
    addFrameScript(17, [this] {
      inputOff();
      hideLogicChild("tutorialskip");
    });
    addFrameScript(21, [this] { sound("Slide1"); });
    addFrameScript(42, [this] { sound("Mlastgirl"); });
    addFrameScript(totalFrames(), [this] {
      stop();
      inputOn();
      completeTask(2);
    });
  }
};

// The machine of the room: it runs in a loop, its motor restarting the music each pass, until
// the code lock is solved; then it rests on its last frame and plays its stop sound once.
class Machine : public ObjectClip {
 public:
  void init() override {
    const int rest = totalFrames();
    addFrameScript(1, [this, rest] {
      stop();
      if (flag("click_5"))
        gotoAndStop(rest);
      else
        gotoAndPlay(2);
    });
    addFrameScript(17, [this] {
      if (auto* mc = engine::logicAs<engine::NewerGameMc>(this)) mc->playsoundKK("Mrun");
    });
    addFrameScript(rest - 1, [this] { gotoAndStop(1); });
    addFrameScript(rest, [this] {
      stop();
      if (flag("obj_taken6")) return;
      save("obj_taken6");
      sound("Mstop");
    });
  }
};

}  // namespace

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows rows = makeRows();
  return rows;
}

void linkObjects(Library& lib) {
  engine::linkObjects(lib, objectRows());
  lib.link<RoomDoor>("door_75");
  lib.link<Machine>("Symbol11_15");
  engine::linkTutorial(lib, tutorialRow());
}

}  // namespace lf::level254
