#include "levels/level253/objects.h"

#include <memory>

#include "engine/game_mc.h"
#include "levels/level253/items.h"

namespace lf::level253 {

namespace {

using engine::all;
using engine::ObjectClip;
using engine::T;
using namespace engine::cue;

// A pick-up inside an object: "ClickSnd1", the hint marks cleared, the item taken.
engine::Offer take(int item, std::string flag) {
  return {.item = item, .flag = std::move(flag), .child = "mc", .clearsHints = true,
          .tapSound = "ClickSnd1"};
}

// The tutorial's next step marked (nothing once the tutorial is over).
void marksNext(ObjectClip& o) {
  if (engine::GameMc* m = o.logic()) m->BghintFun_tut();
}

// A room mirror hides its item once the item is taken.
std::function<void(ObjectClip&)> hidesOnce(std::string flag) {
  return [flag](ObjectClip& o) {
    if (auto mc = o.getChildByName("mc")) mc->setVisible(!o.flag(flag));
  };
}

// A container opened by a press on its child `part`: the press saves its flag with a progress
// step and plays the opening; at its end ("end") the next step is marked and the item taken by
// a tap.
engine::PropRow opener(std::string symbol, std::string flag, std::string part,
                       std::vector<engine::Cue> cues, engine::Offer item) {
  return {.symbol = std::move(symbol),
          .rests = {{.at = 1, .until = std::move(flag), .tap = std::move(part),
                     .tapSound = "ClickSnd1",
                     .inputOn = true, .onPress = true, .progress = true}},
          .cues = std::move(cues),
          .inputOnAtEnd = true,
          .offer = std::move(item),
          .atEnd = marksNext};
}

engine::ObjectRows makeRows() {
  engine::ObjectRows r;
  r.props = {
      // The box opens on a press anywhere on it (`hit`), the key holder on its part `mc` (the
      // key shows as `mc` once it is open).
      opener("box_195", "click_1", "hit", {off(2), sound(27, "Slide1")},
             take(CluePaper, "obj_taken1")),
      opener("keys_202", "click_4", "mc", {off(2)}, take(Key, "obj_taken2")),
      // The toolbox: shut until the key is used on it (its use rule plays it); open, it shows
      // the button lock's order.
      {.symbol = "toolbox_204",
       .rests = {{.at = 1, .until = "obj_hit1", .notice = 5}},
       .cues = {off(2), sound(12, "KeyOpen")},
       .inputOnAtEnd = true,
       .setsFlag = "clue2",
       .atEnd = marksNext},
      // Room mirrors of the box, the key holder and the toolbox. The toolbox's mirror ends as
      // the toolbox does: open, it shows the button lock's order seen and marks the next step
      // (a toolbox left before it came to rest is done once the room is entered).
      {.symbol = "box_36", .rests = {{.at = 1, .until = "click_1"}}, .atEnd = hidesOnce("obj_taken1")},
      {.symbol = "keyscopy_15",
       .rests = {{.at = 1, .until = "click_4", .inputOn = true}},
       .inputOnAtEnd = true,
       .atEnd = hidesOnce("obj_taken2")},
      {.symbol = "toolboxcopy_39",
       .rests = {{.at = 1, .until = "obj_hit1"}},
       .cues = {off(2), sound(12, "KeyOpen")},
       .inputOnAtEnd = true,
       .setsFlag = "clue2",
       .atEnd = marksNext},
      // The tutorial's demonstration: from frame 2 it plays with input off.
      {.symbol = "Symbol149_201", .cues = {off(2)}, .inputOnAtEnd = true},
  };
  // The wheel lock: three wheels of six positions, each resting on 4 at every entry and turned
  // one position on by a press, from 6 round to 1; 3, 2, 1 opens it once the clue paper is
  // read. Solved: a progress step, the clue paper used up, and 200 ms later the room, where the
  // pipes run.
  r.locks = {{.symbol = "weels_25",
              .view = "zoom2",
              .solvedFlag = "click_2",
              .needs = all(T("clue1")),
              .clueFlag = "clue1",
              .notice = 4,
              .code = {3, 2, 1},
              .wheel = "n",
              .body = "lockMc",
              .openDelayMs = 200,
              .marker = "tut_mc1",
              .start = 4,
              .wraps = true,
              .usesUpOnPass = CluePaper,
              .progressOnSolve = true,
              .goesTo = "main1",
              .turnOnPress = true}};
  // The button lock: 2, 1, 3 once the toolbox is open; each right tap shows on `loadMc` (8, 10),
  // a wrong one empties the entry; solved, the step that fills the bar and 300 ms later the
  // room, whose door opens.
  r.sequences = {
      engine::loadBarPanel("weelzoom_205", "zoom5", {2, 1, 3}, "click_5", all(T("clue2")))};
  return r;
}

// The run of the pipes and the water, held from the pipes' start to the water's end: a game
// quit meanwhile is written with both done and the room's last three hot spots out, so that it
// resumes with the water's result rather than replaying the run with input off.
constexpr const char* kWaterRunStep = "water run";
constexpr const char* kWaterSpots[] = {"zoom3", "zoom4", "zoom5"};

void finishWaterRun(engine::GameMc& m) {
  for (const char* done : {"click_6", "click_3"})
    if (!m.state().flag(done)) m.state().save(done, Value(true));
  // Where the run is still on screen (the app back from the background), it shows its end.
  for (const char* name : {"pipes", "water"})
    if (auto clip = m.find<MovieClip>(name)) clip->gotoAndStop(clip->totalFrames());
  for (const char* spot : kWaterSpots)
    if (auto s = m.getChildByName(spot)) s->setVisible(true);
  m.state().enabletrue();
  if (!m.settling()) m.BghintFun_tut();
}

// The pipes of the room: once the wheel lock is solved they run (input off), and at their end
// start the water; run, they rest full.
class Pipes : public ObjectClip {
 public:
  void init() override {
    const int rest = totalFrames();
    addFrameScript(1, [this, rest] {
      stop();
      if (flag("click_6"))
        gotoAndStop(rest);
      else if (flag("click_2"))
        gotoAndPlay(2);
    });
    addFrameScript(2, [this] {
      inputOff();
      if (engine::GameMc* m = logic()) m->holdStep(kWaterRunStep, [m] { finishWaterRun(*m); });
    });
    addFrameScript(rest - 1, [this] {
      inputOn();
      save("click_6");
      if (flag("click_3")) return;
      inputOff();
      if (engine::GameMc* m = logic())
        if (auto water = m->find<MovieClip>("water")) water->gotoAndPlay(2);
    });
    addFrameScript(rest, [this] { stop(); });
  }
};

// The water: it runs once the pipes have (again from its start when a run was cut short), and
// at its end the room's last three hot spots show and the next step is marked.
class Water : public ObjectClip {
 public:
  void init() override {
    const int rest = totalFrames();
    addFrameScript(1, [this, rest] {
      stop();
      if (flag("click_3"))
        gotoAndStop(rest);
      else if (flag("click_6"))
        gotoAndPlay(2);
    });
    addFrameScript(2, [this] { inputOff(); });
    addFrameScript(3, [this] {
      inputOff();
      sound("water");
    });
    addFrameScript(rest - 1, [this] {
      engine::GameMc* m = logic();
      if (m && m->stepHeld(kWaterRunStep)) {
        m->finishStep(kWaterRunStep);
        return;
      }
      inputOn();
      save("click_3");
      if (!m) return;
      for (const char* spot : kWaterSpots)
        if (auto s = m->getChildByName(spot)) s->setVisible(true);
      m->BghintFun_tut();
    });
    addFrameScript(rest, [this] { stop(); });
  }
};

// The exit door: it opens once the button lock is solved, which ends the tutorial; once it has
// begun it runs again from "a2" on every entry, and the first time it is open the task panel
// shows the task done.
class RoomDoor : public ObjectClip {
 public:
  void init() override {
    addFrameScript(1, [this] {
      stop();
      if (flag("levelend"))
        gotoAndPlay("a2");
      else if (flag("click_5"))
        gotoAndPlay(2);
    });
    addFrameScript(2, [this] {
      inputOff();
      hideLogicChild("tutorialskip");
      save("levelend");
      if (engine::GameMc* m = logic(); m && !m->tutorialOver()) m->endTutorial();
    });
    addFrameScript("a2", [this] { inputOff(); });
    addFrameScript(21, [this] { sound("Slide1"); });
    addFrameScript(27, [this] { sound("Mlastgirl"); });
    addFrameScript(totalFrames(), [this] {
      stop();
      inputOn();
      completeTask(2);
    });
  }
};

}  // namespace

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows rows = makeRows();
  return rows;
}

const engine::TutorialRow& tutorialRow() {
  // The pages in the order they show; the last turns to page 3, the hidden end of the pages.
  static const engine::TutorialRow row{
      .panel = "Symbol40copy2_123",
      .skipPanel = "Symbol132_156",
      .pages = {{7, "btnclose1", 2}, {2, "btnclose", 8}, {8, "btnclose1", 5},
                {5, "btnclose", 9}, {9, "btnclose1", 6}, {6, "btnclose", 10},
                {10, "btnclose1", 12}, {12, "btnclose1", 11}, {11, "btnclose1", 13},
                {13, "btnclose1", 14}, {14, "btnclose1", 15}, {15, "btnclose1", 3}},
      .endPage = 3};
  return row;
}

void linkObjects(Library& lib) {
  engine::linkObjects(lib, objectRows());
  lib.link<Pipes>("pipeanimations_23");
  lib.link<Water>("water_72");
  lib.link<RoomDoor>("door_43");
  engine::linkTutorial(lib, tutorialRow());
}

}  // namespace lf::level253
