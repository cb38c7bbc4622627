#include "levels/level14/objects.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/game_mc.h"
#include "levels/level14/items.h"
#include "levels/level14/scenes.h"
#include "platform/movie/library.h"

namespace lf::level14 {

namespace {

using engine::all;
using engine::T;
using namespace engine::cue;
using Test = engine::CodeLockRow::Test;

// An item offered by a clip's child `mc`.
engine::Offer item(int frame, const char* flag, bool clearsHints = false) {
  return {.item = frame, .flag = flag, .child = "mc", .clearsHints = clearsHints};
}

// The five wheel locks. Four of them are drawn twice: one clip tests the code at every turn,
// its twin only when its hasp is tapped; both share the lock's flags and reward. A wrong code
// does nothing at all.
std::vector<engine::CodeLockRow> lockRows() {
  // The hasp of a clip that tests every turn only shows the lock open.
  const engine::CodeLockRow common{.wheel = "n", .body = "lock1", .bodyDrawnOpenOnly = true,
                                   .wrongSound = "",
                                   .openSound = "Slide", .wraps = true};
  auto lock = [&](engine::CodeLockRow r) {
    r.wheel = common.wheel;
    r.body = common.body;
    r.bodyDrawnOpenOnly = common.bodyDrawnOpenOnly;
    r.wrongSound = common.wrongSound;
    r.openSound = common.openSound;
    r.wraps = common.wraps;
    return r;
  };
  return {
      // The knife lock of zoom6: the battery box seen and both batteries in the holder.
      // The right code before the batteries says so (message 6), in both clips.
      // The two locks of main3 each name their open hasp.
      lock({.view = "zoom6", .solvedFlag = "puzzlesolved1",
            .needs = all(T("Bhit6"), T("batteryhit")), .notYetNotice = kBatteriesMessage, .code = {6, 7, 5, 12},
            .openTitle = "clock lock: open",
            .offer = item(kKnife, "knief_taken", true),
            .placements = {{.symbol = "Symbol15copy2_320"},
                           {.symbol = "Symbol15copy5_269", .view = "main3", .test = Test::Body}}}),
      // The bottle lock of zoom9: its clue lies behind the rope the knife cuts.
      lock({.view = "zoom9", .solvedFlag = "puzzlesolved2", .needs = all(T("i5_Hit")),
            .code = {3, 4, 1, 2}, .openTitle = "dice lock: open", .offer = item(kBottle, "battle_taken", true),
            .placements = {{.symbol = "Symbol15copy3_272", .test = Test::Body},
                           {.symbol = "Symbol15copy_321", .view = "main3",
                            .test = Test::EachTurn}}}),
      // The eight-wheel glass lock of zoom16: opened once the book was read; the book goes as
      // the code passes (and, for a game left during the opening, when it is shown opened).
      lock({.symbol = "Symbol21copy2_246", .view = "zoom16", .solvedFlag = "puzzlesolved3",
            .needs = all(T("Bhit5")), .code = {2, 5, 3, 6, 7, 1, 2, 4}, .openDelayMs = 500,
            .offer = item(kGlass, "class_taken", true), .usesUp = kBook, .usesUpOnPass = kBook}),
      // The key lock of zoom18: its code shows once the glass is on the screen of zoom17.
      lock({.view = "zoom18", .solvedFlag = "puzzlesolved4", .needs = all(T("i12_Hit")),
            .code = {4, 8, 6, 3}, .offer = item(13, "key1_taken"),
            .placements = {{.symbol = "asaaDcopy2_328"},
                           {.symbol = "asaaDcopy_249", .view = "main2", .test = Test::Body}}}),
      // The lock of zoom28: the four mobile buttons pressed; its wheels start on frame 5 and
      // the mobile goes as the code passes (and when it is shown opened, as the glass lock).
      // The mobile shows its code only once its buttons are pressed: before that, the right
      // code says the clue is still to be found (message 4), in both clips.
      lock({.view = "zoom28", .solvedFlag = "puzzlesolved5",
            .needs = all(T("Ahit10"), T("Ahit11"), T("Ahit12"), T("Ahit13")), .notYetNotice = kWaitMessage,
            .code = {1, 4, 2, 3}, .start = 5, .offer = item(26, "key3_taken"),
            .usesUp = kMobile, .usesUpOnPass = kMobile,
            .placements = {{.symbol = "Symbol25copy3_336"},
                           {.symbol = "Symbol25copy_64", .view = "main1", .test = Test::Body}}}),
  };
}

// The key of zoom31 turning in the exit lock: input off from frame 2 until the door of main3 has
// opened.
engine::PropRow exitKeyRow() {
  return {.symbol = "Symbol27copy7_338", .rests = {{.until = "i17_Hit"}}, .cues = {off(2)}};
}

// The key animation leads to main3 on its frame 13, which only plays after the use: a later visit
// shows the turned key and stays.
class ExitKey : public engine::Prop {
 public:
  ExitKey() : Prop(exitKeyRow()) {}
  void init() override {
    Prop::init();
    addFrameScript(13, [this] {
      if (engine::GameMc* m = logic(); m && showing("zoom31")) m->go("main3");
    });
  }
};

}  // namespace

// ================================================================ the mobile's buttons

namespace {
// The flags of the mobile's four buttons.
constexpr std::array<const char*, 4> kMobileFlags{"Ahit10", "Ahit11", "Ahit12", "Ahit13"};
}  // namespace

void showMobileClue(engine::GameMc& mc) {
  if (mc.currentLabel() != "iner5") return;
  bool all = true;
  for (const char* f : kMobileFlags) all = all && mc.state().flag(f);
  // Until every button has been lit the view says what they want; then the clue they give.
  if (auto clue = mc.getChildByName("clue")) clue->setVisible(all);
  if (auto rule = mc.getChildByName("rule")) rule->setVisible(!all);
}

void MobileButton::init() {
  addFrameScript(1, [this] {
    stop();
    if (auto done = getChildByName("done")) done->setVisible(flag(flag_));
    if (auto oc = getChildByName("oc")) {
      tappable(oc);
      oc->addEventListener(ev::Click, this, &MobileButton::press);
    }
  });
  addFrameScript(2, [this] {
    stop();
    save(flag_);
    if (engine::GameMc* m = logic()) showMobileClue(*m);
  });
}

void MobileButton::press(Event&) {
  if (currentFrame() != 1) return;
  sound("ClickSnd1");
  // One button shows lit at a time: the other three go out (their flags stay set).
  if (auto* row = parent())
    for (int k = 1; k <= 4; ++k)
      if (auto other = std::dynamic_pointer_cast<MovieClip>(row->getChildByName("l" + std::to_string(k))))
        if (other.get() != this) other->gotoAndStop(1);
  gotoAndPlay(2);
}

// ================================================================ the tile swap puzzle

void TileSwap::init() {
  addFrameScript(1, [this] {
    stop();
    chosen_.clear();
    if (flag("Chit5")) {
      gotoAndStop("end");
      return;
    }
    slot_ = {0, 1, 2, 3, 4, 5};
    listening_ = true;
    std::weak_ptr<DisplayObject> weak = self();
    for (int k = 1; k <= 5; ++k)
      if (auto t = getChildByName("n" + std::to_string(k))) {
        tappable(t);
        t->on(ev::Click, [weak, this, k](Event&) {
          if (weak.lock()) tap(k);
        });
      }
  });
  addFrameScript("end", [this] {
    stop();
    inputOn();
    offer(item(kBook, "book_taken", true));
  });
}

bool TileSwap::solvedOrder() const {
  for (int k = 1; k <= 5; ++k)
    if (slot_[static_cast<size_t>(k)] != kTarget[static_cast<size_t>(k)]) return false;
  return true;
}

std::vector<int> TileSwap::order() {
  std::vector<int> tiles;
  for (int slot = 1; slot <= 5; ++slot)
    for (int k = 1; k <= 5; ++k)
      if (kTarget[static_cast<size_t>(k)] == slot && k != slot) tiles.push_back(k);
  return tiles;
}

std::vector<engine::ObjectClip::Answer> TileSwap::answers() const {
  Answer a{.kind = "swap puzzle", .flag = "Chit5"};
  for (int k : order()) a.reads.push_back(std::to_string(k));
  return {a};
}

void TileSwap::tap(int k) {
  if (!listening_ || currentFrame() != 1) return;
  for (int c : chosen_)
    if (c == k) return;
  chosen_.push_back(k);
  if (chosen_.size() < 2) return;
  // The two tiles change places and slot numbers.
  int a = chosen_[0], b = chosen_[1];
  chosen_.clear();
  auto ta = getChildByName("n" + std::to_string(a));
  auto tb = getChildByName("n" + std::to_string(b));
  if (ta && tb) {
    double ax = ta->x(), ay = ta->y();
    ta->setPosition(tb->x(), tb->y());
    tb->setPosition(ax, ay);
  }
  std::swap(slot_[static_cast<size_t>(a)], slot_[static_cast<size_t>(b)]);
  if (!solvedOrder() || !flag("i16_Hit")) return;
  listening_ = false;
  save("Chit5");
  inputOff();
  later(400, [](engine::ObjectClip& o) {
    o.sound("Slide");
    o.gotoAndPlay(2);
  });
}

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows rows = [] {
    engine::ObjectRows r;
    r.pickUps = {
        // The five teddy bears.
        {.symbol = "Symbol9copy5_82", .offer = item(18, "toys1_taken")},
        {.symbol = "Symbol1copy4_83", .offer = item(19, "toys2_taken")},
        {.symbol = "Symbol7copy6_252", .offer = item(20, "toys3_taken")},
        {.symbol = "Symbol2copy2_291", .offer = item(21, "toys4_taken")},
        {.symbol = "Symbol10copy4_297", .offer = item(22, "toys5_taken")},
        // The funnel, the liquid, the paper and the carrot.
        {.symbol = "Symbol18copy5_322", .offer = item(kFunnel, "funnel_taken")},
        {.symbol = "Symbol14copy5_324", .offer = item(kLiquid, "liquid_taken")},
        {.symbol = "Symbol27copy3_79", .offer = item(kPaper, "paper_taken")},
        {.symbol = "Symbol4_81", .offer = item(kCarrot, "carret_taken")},
    };
    // Two batteries that lie in the opened battery box, each taken by its own tap.
    r.pickUps.push_back({.symbol = "Battery14_1", .offer = item(kBattery, "battery1_taken")});
    r.pickUps.push_back({.symbol = "Battery14_2", .offer = item(kBattery, "battery2_taken")});
    r.props = {
        // The sliding cover of zoom2: one tap slides it open on the gun.
        {.symbol = "Symbol14copy3_59", .rests = {{.until = "Ahit1", .tap = "lid"}},
         .inputOnAtEnd = true, .offer = item(kGun, "gun_taken")},
        // The battery box of zoom3: one tap opens it on its two batteries.
        {.symbol = "Symbol2copy11_262", .rests = {{.until = "Ahit2", .tap = "lid"}},
         .inputOnAtEnd = true},
    };
    // The use animations: each rests shut until its use (the rule plays it from frame 2) and
    // shows its result from then on; those that end on an item offer it.
    auto used = [](const char* symbol, const char* flag, std::vector<engine::Cue> cues,
                   engine::Offer offer = {}) {
      return engine::PropRow{.symbol = symbol, .rests = {{.until = flag}}, .cues = std::move(cues),
                             .offer = offer};
    };
    r.props.push_back(used("Symbol12copy3_230", "batteryhit", {off(2), sound(12, "train"), on(20)}));
    r.props.push_back(used("Symbol16_236", "i2_Hit", {off(2), on(80)}, item(16, "orangekey_taken")));
    r.props.push_back(used("Symbol1copy4_361", "i7_Hit", {sound(3, "ObjectFix")},
                           item(kAcidGun, "Asidgun_taken")));
    r.props.push_back(used("Symbol23copy2_276", "keyhitover", {sound(8, "Slide"), on(30)},
                           item(kMagnet, "magnet_taken", true)));
    r.props.push_back(used("Symbol24_292", "i23_Hit", {sound(4, "carrot"), sound(11, "Slide")},
                           item(kMobile, "mobile_taken")));
    r.props.push_back(used("Symbol25_260", "i25_Hit", {off(2), on(49)}, item(17, "key5_taken")));
    // The knife cuts the rope of zoom7; the player is taken on to what it held, in zoom8, unless
    // that has been seen already.
    {
      engine::PropRow cut = used("Symbol13copy2_267", "i5_Hit",
                                 {off(2), sound(2, "scissor"), sound(21, "wood"), on(39)});
      cut.atEnd = [](engine::ObjectClip& o) {
        if (!o.flag("Bhit1") && o.showing("zoom7"))
          if (engine::GameMc* m = o.logic()) m->go("zoom8");
      };
      r.props.push_back(std::move(cut));
    }
    // The bottle of iner2: the funnel goes in (resting on "end"), then the liquid through it;
    // the acid bottle is what it ends on.
    r.props.push_back({.symbol = "Symbol45copy_359",
                       .rests = {{.until = "i8_Hit"}, {.at = "end", .until = "i9_Hit"}},
                       .offer = item(kAcidBottle, "asid_taken", true)});
    r.props.push_back(used("Symbol5copy_229", "i16_Hit", {off(2), sound(11, "monkey"), on(57)}));
    r.props.push_back(used("Symbol6copy21_327", "i12_Hit", {off(2), on(25)}));
    // The places that show what was put in: the holder's two batteries, the three toy keys and
    // the five bears on the shelf.
    for (auto [symbol, flag] : {std::pair{"Symbol32copy6_233", "batteryhit1"},
                                {"Symbol32copy5_231", "batteryhit2"},
                                {"Symbol44copy_279", "keyhit1"},
                                {"Symbol43copy_281", "keyhit2"},
                                {"Symbol42copy9_289", "keyhit3"},
                                {"Symbol36copy_23", "i20_Hit"},
                                {"Symbol37copy2_25", "i22_Hit"},
                                {"Symbol38copy_27", "i21_Hit"},
                                {"Symbol39copy_28", "i19_Hit"},
                                {"Symbol40_29", "i18_Hit"}})
      r.props.push_back(used(symbol, flag, {}));
    // The lamps of zoom14's box stay lit once the orange key is in, lamp k then showing the
    // tile that slot k of the picture holds.
    {
      engine::PropRow lamps = used("Symbol1copy27_241", "i16_Hit", {});
      lamps.atEnd = [](engine::ObjectClip& lamp) {
        const std::vector<int> tiles = TileSwap::order();
        const int k = engine::trailingNumber(lamp.name());
        auto field = std::dynamic_pointer_cast<TextField>(lamp.getChildByName("order"));
        if (field && k >= 1 && k <= static_cast<int>(tiles.size()))
          field->setText(std::to_string(tiles[static_cast<size_t>(k - 1)]));
      };
      r.props.push_back(std::move(lamps));
    }
    // The key of zoom31: its use takes the player to main3, where the door opens.
    r.props.push_back(exitKeyRow());
    // The key boxes: shut until the bear order is solved (the shelf's one plays open then), open
    // with the key from then on. The box on the shelf also leads to the box's close-up zoom25,
    // until the key is taken.
    for (const char* symbol : {"asaaDcopy5_54", "asaaDcopy2_20"})
      r.props.push_back({.symbol = symbol, .rests = {{.until = "Chit3"}},
                         .offer = item(14, "key2_taken"), .atEnd = [](engine::ObjectClip& o) {
                           if (auto b = o.getChildByName("zoom25")) b->setVisible(!o.flag("key2_taken"));
                         }});
    // What the cut rope let down in zoom8: played once by the view after the cut (sceneEntered),
    // down for good from then on.
    r.props.push_back({.symbol = "Symbol11_264", .rests = {{.until = "Bhit1", .inputOn = true}},
                       .cues = {on(30)}, .setsFlag = "Bhit1"});
    // The paper of iner1: a tap unrolls it.
    r.props.push_back({.symbol = "Symbol27copy_351",
                       .rests = {{.until = "Ahit3", .tap = "roll", .inputOn = true}},
                       .cues = {sound(4, "roll")}});
    // The second clip that shows the glass on the screen.
    r.props.push_back(used("Symbol6copy9_58", "i12_Hit", {}));
    // The clip beside the shelf that shows it solved.
    r.props.push_back(used("Symbol1copy42_22", "Chit3", {}));
    // The exit door of main3: opened by the level at every arrival once the last key is in
    // (sceneEntered); its first opening completes task 3 with its panel.
    r.props.push_back({.symbol = "Symbol27_298", .cues = {off(2)}, .inputOnAtEnd = true,
                       .finishesLevel = true});
    r.boards = {
        // The bear order of zoom24: the shelf turns into the puzzle once the five bears are on it;
        // a tapped piece jumps to the first empty slot; lamp k is lit while slot k is right.
        {.symbol = "Symbol23_19", .view = "zoom24", .at = 2, .appearsWith = "Chit1",
         .move = engine::BoardRow::Move::Slide, .cell = "n", .start = {1, 2, 3, 4, 5},
         .goal = {4, 3, 5, 2, 1}, .empty = 1, .tapSound = "toy", .lamp = "l",
         .solvedFlag = "Chit3", .inputOffOnSolve = false, .solvedDelayMs = 300, .solvedFrom = 3,
         .atEnd =
             [](engine::ObjectClip& o) {
               // Just solved (the box still shut): the box plays open; shown solved later, the
               // box stands open already.
               auto box = std::dynamic_pointer_cast<MovieClip>(o.getChildByName("box1"));
               if (box && box->currentFrame() == 1 && !o.flag("key2_taken")) {
                 o.sound("Slide");
                 box->gotoAndPlay(2);
               }
             }},
    };
    r.locks = lockRows();
    return r;
  }();
  return rows;
}

void linkObjects(Library& lib) {
  engine::linkObjects(lib, objectRows());
  lib.link<TileSwap>("Symbol30copy4_84");
  lib.link<ExitKey>("Symbol27copy7_338");
  for (const auto& button : {std::pair{"Symbol73copy2_368", "Ahit13"},
                             {"Symbol72copy3_366", "Ahit10"},
                             {"Symbol74_370", "Ahit11"},
                             {"Symbol75_372", "Ahit12"}}) {
    const char* flag = button.second;
    lib.link(button.first, [flag] { return std::make_shared<MobileButton>(flag); });
  }
}

}  // namespace lf::level14
