#include "levels/level255/objects.h"

#include <array>
#include <memory>
#include <string>

#include "engine/game_mc.h"
#include "levels/level255/items.h"

namespace lf::level255 {

namespace {

using engine::ObjectClip;
using namespace engine::cue;

// A pick-up inside an object: "ClickSnd1", the hint marks cleared, the item taken.
engine::Offer take(int item, std::string flag, std::string child = "mc") {
  return {.item = item, .flag = std::move(flag), .child = std::move(child), .clearsHints = true,
          .tapSound = "ClickSnd1"};
}

// Objects that open on a press: frame 1 waits for its flag, a press sets it and plays the
// opening, the last frame ("end") rests with input on and holds the item.
engine::PropRow opener(std::string symbol, std::string flag, std::vector<engine::Cue> cues,
                       engine::Offer item = {}) {
  return {.symbol = std::move(symbol),
          .rests = {{.at = 1, .until = std::move(flag), .tap = "hit", .tapSound = "ClickSnd1",
                     .inputOn = true, .onPress = true}},
          .cues = std::move(cues),
          .inputOnAtEnd = true,
          .offer = std::move(item)};
}

// A switch box: empty on frame 1, the board fitted on its last frame.
engine::PropRow switchBox(std::string symbol) {
  return {.symbol = std::move(symbol),
          .rests = {{.at = 1, .until = "obj_hit3", .inputOn = true}},
          .cues = {off(2)},
          .inputOnAtEnd = true};
}

// A display holder mirroring holder k: empty, its screw in ("a1"), driven ("a2").
engine::PropRow shownHolder(std::string symbol, int k) {
  return {.symbol = std::move(symbol),
          .rests = {{.at = 1, .until = "obj_hit" + std::to_string(3 + k), .inputOn = true},
                    {.at = "a1", .until = "obj_hit" + std::to_string(7 + k), .inputOn = true}},
          .cues = {off(2), off(12)},
          .inputOnAtEnd = true};
}

engine::ObjectRows makeRows() {
  engine::ObjectRows r;
  r.props = {
      opener("box3_79", "click_2", {off(2), sound(5, "wood")}, take(SwitchBoard, "obj_taken2")),
      opener("Symbol20_102", "click_5", {off(2), sound(2, "paper")}, take(Screw, "obj_taken6")),
      opener("matecopy_268", "click_6", {off(2), sound(2, "mat")}, take(Screw, "obj_taken8")),
      opener("mate_65", "click_6", {off(2)}, take(Screw, "obj_taken8")),
      // The lamp breaks open on a press; its link into "zoom2" goes once both its items are
      // taken (on the next visit).
      [] {
        engine::PropRow lamp = opener("lamp_68", "click_1", {off(2), sound(33, "glassbreak")});
        lamp.atEnd = [](ObjectClip& o) {
          if (auto link = o.getChildByName("zoom2"))
            link->setVisible(!(o.flag("obj_taken5") && o.flag("obj_taken1")));
        };
        return lamp;
      }(),
      // The cup, broken by the Glass Piece, holds the ScrewDriver and the Hammer.
      {.symbol = "cup_97",
       .rests = {{.at = 1, .until = "obj_hit2", .inputOn = true}},
       .cues = {off(2), sound(10, "glass")},
       .inputOnAtEnd = true,
       .offer = take(ScrewDriver, "obj_taken3"),
       .atEnd = [](ObjectClip& o) { o.offer(take(Hammer, "obj_taken4", "mc1")); }},
      switchBox("switchboxcopy_217"),
      switchBox("switchboxcopy_46"),
      switchBox("switchboxcopy5_231"),
      shownHolder("screwcopy32_59", 1),
      shownHolder("screwcopy35_54", 2),
      shownHolder("screwcopy34_57", 3),
      shownHolder("screwcopy33_58", 4),
      // The second display set plays its screws in on every showing.
      {.symbol = "screwcopy4_244", .rests = {}},
      {.symbol = "screwcopy_239", .rests = {}},
      {.symbol = "screwcopy2_242", .rests = {}},
      {.symbol = "screwcopy3_243", .rests = {}},
      // The room's television, on once plugged in.
      {.symbol = "tv_45", .rests = {{.at = 1, .until = "click_4", .inputOn = true}}},
  };
  r.pickUps = {
      {"Symbol10copy4_75", take(Button, "obj_taken5")},
      {"glasscopy_318", take(GlassPiece, "obj_taken1")},
      // Its second clip takes the tap on the whole clip, without the hand cursor.
      {"glasscopy3_77", [] {
         engine::Offer o = take(GlassPiece, "obj_taken1");
         o.wholeClip = true;
         return o;
       }()},
      // The screw spot gives its screw only in its own close-up; a copy elsewhere only shows it.
      {"ncopy10_266", [] {
         engine::Offer o = take(Screw, "obj_taken7");
         o.view = "zoom10";
         return o;
       }()},
      {"ncopy16_43", [] {
         engine::Offer o = take(Screw, "obj_taken7");
         o.view = "zoom10";
         return o;
       }()},
  };
  return r;
}

// The cloth box: always shown waiting on "a1" for the Hammer, which plays it on from there;
// broken ("a2") it holds a screw.
class ClothBox : public ObjectClip {
 public:
  void init() override {
    addFrameScript(1, [this] {
      stop();
      inputOn();
      save("click_move1");
      gotoAndStop("a1");
    });
    addFrameScript(frameOf("a1"), [this] {
      stop();
      inputOn();
      if (flag("obj_hit1")) gotoAndStop("a2");
    });
    addFrameScript(13, [this] { inputOff(); });
    addFrameScript(35, [this] { sound("hammer"); });
    addFrameScript(totalFrames(), [this] {
      inputOn();
      stop();
      offer(take(Screw, "obj_taken9"));
    });
  }
};

// An operable holder k of the switch box: empty ("s1"), its screw in ("a1"), driven ("a2").
// Driven in turn: each plays its "screw", then starts the next from "a1"; the last rests
// driven and turns input back on.
class Holder : public ObjectClip {
 public:
  explicit Holder(int k) : k_(k) {}
  void init() override {
    addFrameScript(1, [this] {
      stop();
      inputOn();
      if (flag("obj_hit" + std::to_string(3 + k_))) gotoAndStop("a1");
    });
    addFrameScript(2, [this] { inputOff(); });
    addFrameScript(frameOf("a1"), [this] {
      stop();
      inputOn();
      if (flag("obj_hit" + std::to_string(7 + k_))) gotoAndStop("a2");
    });
    addFrameScript(frameOf("a1") + 1, [this] {
      inputOff();
      sound("screw");
    });
    addFrameScript(frameOf("a2") - 1, [this] {
      stop();
      if (k_ == 4) {
        inputOn();
        gotoAndStop("a2");
        return;
      }
      // The next holder waits on "a1": it plays on without that frame's script again.
      if (auto* box = parent())
        if (auto next = std::dynamic_pointer_cast<MovieClip>(
                box->getChildByName("b" + std::to_string(k_ + 1))))
          next->play();
    });
    addFrameScript(frameOf("a2"), [this] {
      stop();
      inputOn();
    });
  }

 private:
  int k_;
};

// The notice a press on the plug gives while the switch box is not finished.
constexpr int kBoxNotReady = 6;

// The television: its plug works, on a press, only once the four screws are driven; plugged
// in, it comes on and rests on its last frame.
class Television : public ObjectClip {
 public:
  void init() override {
    addFrameScript(1, [this] {
      stop();
      inputOn();
      if (flag("click_4")) {
        gotoAndStop(totalFrames());
        return;
      }
      if (auto plug = getChildByName("mc")) {
        tappable(plug);
        plug->addEventListener(ev::MouseDown, this, &Television::plugFun);
      }
    });
    addFrameScript(2, [this] { inputOff(); });
    addFrameScript(14, [this] { sound("plug"); });
    addFrameScript(66, [this] { inputOn(); });
    addFrameScript(totalFrames(), [this] { stop(); });
  }

  void plugFun(Event&) {
    // The box not finished: the plug stays live and the player is told why it does nothing.
    for (const char* f : {"obj_hit8", "obj_hit9", "obj_hit10", "obj_hit11"})
      if (!flag(f)) return notice(kBoxNotReady);
    sound("ClickSnd1");
    hideHints();
    save("click_4");
    if (auto plug = getChildByName("mc"))
      plug->removeEventListener(ev::MouseDown, this, &Television::plugFun);
    gotoAndPlay(2);
  }
};

// The frame each of the lock's buttons a1..a9 shows when it is set: 1, 3, 5 and 7 down (2), the
// others up (1).
constexpr std::array<int, 9> kDown = {2, 1, 2, 1, 2, 1, 2, 1, 1};

// The nine-button lock: the Button fitted (frames 2 to 21), it rests on "end"; while the
// television is on and it is not solved, a tap flips a button up or down and the lock tests
// the buttons' state after every tap. Solved: one progress step and 300 ms later the room.
class NineButtonLock : public ObjectClip {
 public:
  void init() override {
    addFrameScript(1, [this] {
      stop();
      inputOn();
      if (flag("obj_hit12")) gotoAndStop("end");
    });
    addFrameScript(2, [this] { inputOff(); });
    addFrameScript(frameOf("end"), [this] { arm(); });
  }

  // The buttons the set pattern holds down, as the television shows once it is on.
  std::vector<Answer> answers() const override {
    Answer a{.kind = "toggle lock", .flag = "num_corrected1", .clues = {}};
    for (size_t k = 0; k < kDown.size(); ++k)
      if (kDown[k] == 2) a.reads.push_back(std::to_string(k + 1));
    return {a};
  }

  void clickFun(Event& e) {
    auto b = e.currentTargetAs<MovieClip>();
    if (!b || solved_) return;
    b->gotoAndStop(b->currentFrame() == 1 ? 2 : 1);
    sound("arrowsnd");
    test();
  }

 private:
  std::shared_ptr<MovieClip> button(int k) const {
    return std::dynamic_pointer_cast<MovieClip>(getChildByName("a" + std::to_string(k)));
  }

  void arm() {
    inputOn();
    stop();
    solved_ = flag("num_corrected1");
    if (auto load = std::dynamic_pointer_cast<MovieClip>(getChildByName("loadMc")))
      load->gotoAndStop(1);
    const bool live = !solved_ && flag("click_4");
    for (int k = 1; k <= 9; ++k) {
      auto b = button(k);
      if (!b) continue;
      b->gotoAndStop(1);
      if (!live) continue;
      tappable(b);
      b->addEventListener(ev::Click, this, &NineButtonLock::clickFun);
    }
  }

  void test() {
    int frames[9] = {};
    for (int k = 1; k <= 9; ++k)
      if (auto b = button(k)) frames[k - 1] = b->currentFrame();
    if (!flag("click_4") || !lockSet(frames)) return;
    solved_ = true;
    if (auto load = std::dynamic_pointer_cast<MovieClip>(getChildByName("loadMc")))
      load->gotoAndStop(2);
    for (int k = 1; k <= 9; ++k)
      if (auto b = button(k)) {
        b->gotoAndStop(1);
        b->removeEventListener(ev::Click, this, &NineButtonLock::clickFun);
      }
    inputOff();
    engine::GameMc* mc = logic();
    if (mc) mc->progressStepPending();
    save("num_corrected1");  // records the step with the flag
    // Input stays off: the room's door opens and its task panel turns it on.
    later(300, [](ObjectClip& o) {
      if (engine::GameMc* m = o.logic()) m->go("main1");
    });
  }

  bool solved_ = false;
};

// The room's exit door: it opens on every showing of the room once the lock is solved; at its
// last frame the task is done and the task panel opens (turning input on).
class RoomDoor : public ObjectClip {
 public:
  void init() override {
    addFrameScript(1, [this] {
      stop();
      if (!flag("num_corrected1")) return;
      if (flag("task2"))
        gotoAndStop(totalFrames());
      else
        play();
    });
    addFrameScript(2, [this] { inputOff(); });
    addFrameScript(3, [this] {
      inputOff();
      sound("Slide1");
    });
    addFrameScript(totalFrames(), [this] {
      stop();
      save("task2");
      if (engine::GameMc* mc = logic()) {
        mc->FinishAll();
        mc->closeTasksAtNextPress();
      }
    });
  }
};

}  // namespace

bool lockSet(const int (&frames)[9]) {
  for (size_t k = 0; k < kDown.size(); ++k)
    if (frames[k] != kDown[k]) return false;
  return true;
}

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows rows = makeRows();
  return rows;
}

void linkObjects(Library& lib) {
  engine::linkObjects(lib, objectRows());
  lib.link<ClothBox>("clothbox_83");
  lib.link<Television>("tvcopy_230");
  lib.link<NineButtonLock>("lock_255");
  lib.link<RoomDoor>("door_17");
  const char* holders[] = {"screwcopy15_227", "screwcopy25_225", "screwcopy24_226",
                           "screwcopy23_228"};
  for (int k = 1; k <= 4; ++k)
    lib.link(holders[k - 1], [k] { return std::make_shared<Holder>(k); });
}

}  // namespace lf::level255
