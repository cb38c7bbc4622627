#include "levels/level256/objects.h"

#include <memory>

#include "engine/game_mc.h"
#include "engine/host.h"
#include "levels/level256/items.h"
#include "levels/level256/logic.h"

namespace lf::level256 {

namespace {

using engine::all;
using engine::ObjectClip;
using engine::T;
using namespace engine::cue;

// A pick-up inside an object: "ClickSnd1", the hint marks cleared, the item taken.
engine::Offer take(int item, std::string flag, std::string child = "mc") {
  return {.item = item, .flag = std::move(flag), .child = std::move(child), .clearsHints = true,
          .tapSound = "ClickSnd1"};
}

// A room mirror hides its piece once the piece is taken.
std::function<void(ObjectClip&)> hidesOnce(std::string child, std::string flag) {
  return [child, flag](ObjectClip& o) {
    if (auto mc = o.getChildByName(child)) mc->setVisible(!o.flag(flag));
  };
}

// A map slot of the board: empty until its piece is dropped, filled at its last frame ("end");
// the last of the three to settle shows the whole map (the board's frame 2).
engine::PropRow mapSlot(std::string symbol, std::string flag) {
  return {.symbol = std::move(symbol),
          .rests = {{.at = 1, .until = std::move(flag), .inputOn = true}},
          .cues = {off(2)},
          .inputOnAtEnd = true,
          .atEnd = [](ObjectClip& o) {
            auto board = std::dynamic_pointer_cast<MovieClip>(o.parent() ? o.parent()->self() : nullptr);
            if (board && board->currentFrame() == 1 && o.flag("obj_hit3") && o.flag("obj_hit4") &&
                o.flag("obj_hit5"))
              board->gotoAndStop(2);
          }};
}

// The room's way to "zoom2", shown while map piece 2 lies on the moved chair.
void showsWayToZoom2(ObjectClip& o) {
  if (engine::GameMc* mc = o.logic(); mc && !o.flag("obj_taken2"))
    if (auto way = mc->lookup("zoom2")) way->setVisible(true);
}

engine::ObjectRows makeRows() {
  engine::ObjectRows r;
  r.pickUps = {
      {"Symbol20_78", take(Knife, "obj_taken1")},
      {"Symbol9_39", take(MapPiece4, "obj_taken4")},
  };
  r.props = {
      // The chair slides aside on a press and, as it starts to move, shows the room's way to
      // "zoom2"; moved, it holds map piece 2 (in the room and in "zoom2", where it always stands
      // moved).
      {.symbol = "chairani_44",
       .rests = {{.at = 1, .until = "click_1", .tap = "chair", .tapSound = "ClickSnd1", .inputOn = true,
                  .onPress = true, .atTap = showsWayToZoom2}},
       .cues = {off(2), sound(14, "table")},
       .inputOnAtEnd = true,
       .offer = take(MapPiece2, "obj_taken2"),
       .atEnd = showsWayToZoom2},
      // The box opens on a press in its close-up; map piece 3 lies in it.
      {.symbol = "box_72",
       .rests = {{.at = 1, .until = "click_4", .tap = "hit", .tapSound = "ClickSnd1", .inputOn = true,
                  .onPress = true}},
       .cues = {off(2), sound(6, "Slide")},
       .view = "zoom4",
       .inputOnAtEnd = true,
       .offer = take(MapPiece3, "obj_taken3")},
      // The sofa, cut open by the knife; the doll inside.
      {.symbol = "sofa_201",
       .rests = {{.at = 1, .until = "obj_hit1", .inputOn = true}},
       .cues = {off(2), sound(14, "knife")},
       .inputOnAtEnd = true,
       .offer = take(Doll, "obj_taken5")},
      // The cups take the doll; the magnifier and the liquid come out.
      {.symbol = "cupcopy_206",
       .rests = {{.at = 1, .until = "obj_hit2", .inputOn = true}},
       .cues = {off(2), sound(8, "spraybottle")},
       .inputOnAtEnd = true,
       .offer = take(Magnifier, "obj_taken6"),
       .atEnd = [](ObjectClip& o) { o.offer(take(Liquid, "obj_taken7", "mc1")); }},
      // The room's second pictures of the sofa and the cups: they only follow their state.
      {.symbol = "sofa_37", .rests = {{.at = 1, .until = "obj_hit1"}}, .atEnd = hidesOnce("mc", "obj_taken5")},
      {.symbol = "cup_49",
       .rests = {{.at = 1, .until = "obj_hit2"}},
       .atEnd = [](ObjectClip& o) {
         hidesOnce("mc", "obj_taken6")(o);
         hidesOnce("mc1", "obj_taken7")(o);
       }},
      // The paper board: empty (frame 1, the slots fill it), the whole map (2) until the liquid,
      // sprayed ("end") until the magnifier, the code shown ("end1", its last frame).
      {.symbol = "paperboard_80",
       .rests = {{.at = 2, .until = "obj_hit6", .inputOn = true},
                 {.at = "end", .until = "obj_hit7", .inputOn = true}},
       .cues = {stop(1), off(3), sound(24, "spray"), off(31)},
       .inputOnAtEnd = true},
      mapSlot("Symbol4copy4_83", "obj_hit3"),
      mapSlot("Symbol5_86", "obj_hit4"),
      mapSlot("Symbol6copy_90", "obj_hit5"),
  };
  // The number lock: a press on b<k> turns wheel a<k> on to its next position (10 wraps to 1)
  // with input off while it turns; it opens on the faces 4, 2, 7, 8 (positions 5, 3, 8, 9) once
  // the magnifier has shown the code on the board, and 800 ms later the room shows, whose door
  // opens.
  r.locks = {{.symbol = "numberlock_221",
              .view = "zoom7",
              .solvedFlag = "num_corrected1",
              .needs = all(T("obj_hit7")),
              .code = {23, 12, 41, 48},
              .wheel = "a",
              .turn = "b",
              .body = "loadMc",
              .wrongSound = "",
              .openDelayMs = 800,
              .progressOnSolve = true,
              .goesTo = "main1",
              .stops = {1, 7, 12, 17, 23, 29, 35, 41, 48, 54},
              .firstFace = 0,  // the wheels show 0 to 9, as the board writes the code
              .turnsWithInputOff = true,
              .turnOnPress = true}};
  return r;
}

// The room's exit door: it opens on every entry to the room once the number lock is open, with
// input off; the open door completes the level's task once.
class RoomDoor : public ObjectClip {
 public:
  void init() override {
    addFrameScript(1, [this] {
      stop();
      if (flag("task2"))
        gotoAndStop(totalFrames());
      else if (flag("num_corrected1"))
        gotoAndPlay(2);
    });
    addFrameScript(2, [this] { inputOff(); });
    addFrameScript(3, [this] { inputOff(); });
    addFrameScript(5, [this] { sound("Mescape"); });
    addFrameScript(65, [this] { sound("lock"); });
    addFrameScript(120, [this] { sound("Rezado"); });
    addFrameScript(totalFrames(), [this] {
      stop();
      inputOn();
      completeTask(2);
    });
  }
};

// The next-level control: a press leaves the level through the shell's next-level way (after
// level 256: level 1), once, whichever of its bindings answers first.
class NextLevelControl : public ObjectClip {
 public:
  void init() override {
    addFrameScript(1, [this] {
      stop();
      tappable(self());
      addEventListener(ev::MouseDown, this, &NextLevelControl::onPress);
    });
  }

 private:
  void onPress(Event&) {
    auto* mc = dynamic_cast<GameMc_2*>(logic());
    if (!mc || !mc->leavesOnce()) return;
    auto keep = self();  // the shell unloads the level inside the call
    if (engine::Host* h = mc->host()) h->onclickNextFun();
  }
};

}  // namespace

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows rows = makeRows();
  return rows;
}

void linkObjects(Library& lib) {
  engine::linkObjects(lib, objectRows());
  lib.link<RoomDoor>("door_17");
  lib.link<NextLevelControl>("Symbol2copy32_228");
}

}  // namespace lf::level256
