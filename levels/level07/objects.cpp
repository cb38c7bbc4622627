#include "levels/level07/objects.h"

#include "engine/self_play.h"
#include "levels/level07/items.h"
#include "levels/level07/logic.h"
#include "platform/movie/library.h"

namespace lf::level07 {

namespace {

using engine::all;
using engine::At;
using engine::T;
using namespace engine::cue;
using Test = engine::CodeLockRow::Test;

constexpr int kPanelEnd = 63;

engine::Offer item(int frame, const char* flag) { return {.item = frame, .flag = flag}; }

// The dial locks: dials N1.. of ten faces that wrap, the handle `lockMc`, the reward `oc`.
// Most are drawn twice (the close-up's copy and a picture in the room); each copy starts its
// dials on its own face and tests the code after every tap or on the handle; a few click a
// second time as the code passes.
std::vector<engine::CodeLockRow> lockRows() {
  auto lock = [](const char* view, const char* flag, engine::Cond needs, std::vector<int> code) {
    return engine::CodeLockRow{.view = view, .solvedFlag = flag, .needs = needs,
                               .code = std::move(code), .body = "lockMc", .wrongSound = "",
                               .openDelayMs = 500, .openSound = "Slide", .wraps = true};
  };
  std::vector<engine::CodeLockRow> r;
  // Lock 1: a Diamond.
  auto l1 = lock("zoom1", "num1_Corrected", all(T("Clue_saw1")), {1, 3, 2, 5, 4});
  l1.offer = item(kDiamond, "dia_taken1");
  // The close-up's copy clicks a second time and opens its handle as the code passes; the
  // room's picture leaves its handle as drawn. Both rest on the faces the close-up starts on.
  l1.placements = {{.symbol = "Symbol9copy_311", .start = 6, .passSound = "ClickSnd1"},
                   {.symbol = "Symbol9_178", .view = "main1", .body = "", .start = 6}};
  r.push_back(l1);
  // Lock 2: the Knife.
  auto l2 = lock("zoom6", "num2_Corrected", all(T("Clue_saw2")), {1, 3, 4, 2});
  l2.offer = item(kKnife, "knife_taken1");
  // (the room's copy rests on the faces its close-up starts on)
  l2.placements = {{.symbol = "Symbol4_318", .start = 5},
                   {.symbol = "Symbol4copy_276", .view = "main2", .test = Test::Body, .start = 5}};
  r.push_back(l2);
  // Lock 3, behind the fire of zoom8: the Bag; the Book leaves the strip as it opens.
  auto l3 = lock("zoom8", "num3_Corrected", all(T("Clue_saw3")), {3, 3, 4, 2});
  l3.offer = item(6, "bag_taken1");
  l3.usesUpOnPass = 8;
  l3.placements = {{.symbol = "Symbol22copy2_320", .passSound = "ClickSnd1"},
                   {.symbol = "Symbol22_182", .view = "main1", .body = "", .turnSound = "",
                    .openSound = "", .inputOffOnPass = false}};
  r.push_back(l3);
  // Lock 4, shown once the Remote is used on the screen: opens on lock 5's clue.
  auto l4 = lock("zoom10", "num4_Corrected", all(T("Clue_saw4")), {3, 2, 1});
  l4.symbol = "Symbol80copy2_288";
  l4.body = "";
  l4.openSound = "";
  l4.use = "i7_Hit";
  l4.start = 4;
  l4.setsFlag = "Clue_saw5";
  r.push_back(l4);
  // Lock 5: a Diamond.
  auto l5 = lock("zoom11", "num5_Corrected", all(T("Clue_saw5")), {2, 1, 9});
  l5.offer = item(kDiamond, "dia_taken3");
  l5.start = 10;
  l5.placements = {{.symbol = "Symbol55copy3_287", .test = Test::Body},
                   {.symbol = "Symbol55copy_333", .view = "main2"}};
  r.push_back(l5);
  // Lock 6, behind a cover: opens on lock 1's clue; the Phone leaves the strip.
  auto l6 = lock("zoom13", "num6_Corrected", all(T("Clue_saw6")), {1, 2, 3, 4, 5});
  l6.symbol = "Symbol15_253";
  l6.body = "";
  l6.openSound = "";
  l6.use = "puzzlesolved3";
  l6.cover = "mc";
  l6.coverSound = "Slide";
  l6.usesUpOnPass = 14;
  l6.setsFlag = "Clue_saw1";
  r.push_back(l6);
  // Lock 7, on both halves of its clue: a Diamond; the first Clue Paper leaves the strip.
  auto l7 = lock("zoom17", "num7_Corrected", all(T("Clue_saw7"), T("Clue_saw8")), {2, 6, 4, 9});
  l7.offer = item(kDiamond, "dia_taken4");
  l7.usesUpOnPass = 9;
  l7.placements = {{.symbol = "Symbol61copy5_205", .test = Test::Body},
                   {.symbol = "Symbol61_338", .view = "main1"}};
  r.push_back(l7);
  // Lock 9: a Diamond.
  auto l9 = lock("zoom18", "num9_Corrected", all(T("Clue_saw9")), {5, 4, 3, 2});
  l9.offer = item(kDiamond, "dia_taken5");
  l9.placements = {{.symbol = "bfgsdrgsdrgsrg_339"},
                   {.symbol = "bfgsdrgsdrgsrgcopy_263", .view = "main2", .test = Test::Body}};
  r.push_back(l9);
  // Lock 10: a Diamond; the second Clue Paper leaves the strip.
  auto l10 = lock("zoom20", "num10_Corrected", all(T("Clue_saw10")), {4, 2, 1, 3, 2});
  l10.offer = item(kDiamond, "dia_taken6");
  l10.usesUpOnPass = 10;
  l10.placements = {{.symbol = "Symbol69copy2_169", .test = Test::Body, .passSound = "ClickSnd1"},
                    {.symbol = "Symbol69_340", .view = "main1"}};
  r.push_back(l10);
  return r;
}

// A one-tap reveal: a tap on `tap` saves `flag` and plays it on; input off from frame 2 to `on`.
engine::PropRow reveal(const char* symbol, const char* flag, const char* tapSound, int onAt,
                       const char* tap = "mc") {
  return {.symbol = symbol,
          .rests = {{.until = flag, .tap = tap, .tapSound = tapSound}},
          .cues = {off(2), on(onAt)},
          .hidesHintsAtEnd = false};
}

// A clip an item use plays: it waits on frame 1 (and on "a" for a second use).
engine::PropRow result(const char* symbol, std::vector<engine::Rest> rests,
                       std::vector<engine::Cue> cues) {
  return {.symbol = symbol, .rests = std::move(rests), .cues = std::move(cues)};
}

}  // namespace

// ================================================================ the diamond panel

void DiamondPanel::init() {
  addFrameScript(1, [this] {
    stop();
    if (flag("pinksolved1")) gotoAndStop(kPanelEnd);
  });
  addFrameScript(2, [this] {
    if (auto* m = mc()) m->panelStarted();
  });
  addFrameScript(kPanelEnd, [this] {
    stop();
    if (auto* m = mc()) m->panelEnded();
  });
}

// ================================================================ zoom7's knife

void LyingKnife::init() {
  addFrameScript(1, [this] {
    if (flag("knife_taken3")) {
      if (auto oc = getChildByName("oc")) oc->setVisible(false);
    } else if (!flag("i5_Hit2")) {
      offer(item(kKnife, "knife_taken3"));
    }
  });
}

// ================================================================ the cat of zoom25

void CatWithDiamond::init() {
  addFrameScript(1, [this] {
    stop();
    if (flag("i25_Hit")) gotoAndStop(totalFrames());
  });
  addFrameScript(totalFrames(), [this] {
    stop();
    if (flag("dia_taken8")) {
      hideAll();
      return;
    }
    offer(item(kDiamond, "dia_taken8"));
    if (auto oc = getChildByName("oc")) oc->addEventListener(ev::Click, this, &CatWithDiamond::takeDiamond);
  });
}

void CatWithDiamond::takeDiamond(Event& e) {
  if (auto oc = e.currentTarget()) oc->removeEventListener(ev::Click, this, &CatWithDiamond::takeDiamond);
  hideAll();
}

void CatWithDiamond::hideAll() {
  for (const char* n : {"oc", "cat", "l", "h"})
    if (auto c = getChildByName(n)) c->setVisible(false);
  if (auto* p = parent())
    if (auto b = p->getChildByName("b")) b->setVisible(false);
}

// ================================================================ zoom27's pictures

void PictureClue::init() {
  addFrameScript(1, [this] {
    stop();
    if (auto m = getChildByName("mc")) {
      tappable(m);
      m->addEventListener(ev::Click, this, &PictureClue::mc_fun);
    }
  });
}

void PictureClue::mc_fun(Event&) {
  if (!showing("zoom27")) return;
  auto m = std::dynamic_pointer_cast<MovieClip>(getChildByName("mc"));
  if (!m) return;
  m->gotoAndStop(m->currentFrame() + 1);
  hideHints();
  sound("ClickSnd1");
}

void PictureCycle::init() {
  for (int f = 1; f <= 4; ++f) addFrameScript(f, [this] { stop(); });
  addFrameScript(5, [this] {
    stop();
    save("Clue_saw9");
  });
  addFrameScript(6, [this] { gotoAndStop(1); });
}

// ================================================================ rows

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows rows = [] {
    engine::ObjectRows r;
    r.pickUps = {
        {"Symbol50_312", item(2, "cable_taken1")},    {"Symbol16_245", item(4, "stick_taken1")},
        {"Symbol95_334", item(7, "remote_taken1")},   {"Symbol96_336", item(9, "paper_taken1")},
        {"Symbol66_210", item(10, "white_taken1")},   {"Symbol98_342", item(13, "bascket_taken1")},
        {"Symbol99_345", item(15, "exting_taken1")},
    };
    // Display copies of items lying elsewhere: gone once the item is taken.
    r.pictures = {
        {"Symbol114_235", "cable_taken1", true},        {"Symbol60copy_197", "paper_taken1", true},
        {"zczsdczsczsccopy_207", "remote_taken1", true}, {"vefseesdfesfcopy2_234", "bascket_taken1", true},
        {"fgjcjgcgjcfhgxfxfd_175", "exting_taken1", true},
    };
    auto revealWith = [](engine::PropRow p, engine::Offer o) {
      p.offer = o;
      return p;
    };
    auto revealSets = [](engine::PropRow p, const char* flag) {
      p.setsFlag = flag;
      return p;
    };
    r.props = {
        // One-tap reveals that end on an item.
        revealWith(reveal("Symbol42copy3_199", "puzzlesolved1", "Slide", 15), item(1, "pendrive_taken1")),
        revealWith(reveal("xvxdxdzvxdzv_239", "puzzlesolved2", "Slide", 29), item(3, "hammer_taken1")),
        revealWith(reveal("Symbol57copy_202", "puzzlesolved4", "Slide", 5), item(8, "book_taken1")),
        revealWith(reveal("Symbol87_270", "puzzlesolved5", "Slide", 17), item(11, "fish_taken1")),
        revealWith(reveal("Symbol88_296", "puzzlesolved6", "Slide", 11), item(12, "rope_taken1")),
        revealWith(reveal("Symbol14copy3_273", "puzzlesolved7", "Mpillow", 5), item(14, "phone_taken1")),
        revealWith(reveal("Symbol45_357", "puzzlesolved10", "", 13), item(16, "pen_taken2")),
        // One-tap reveals that end on a clue; the book's cover only opens.
        revealSets(reveal("Symbol38_366", "puzzlesolved11", "ClickSnd1", 29), "Clue_saw7"),
        {.symbol = "xcvxcvxdvxdv_346",
         .rests = {{.until = "puzzlesolved8", .tap = "mc", .tapSound = "Mbookflip"}}},
        revealSets(reveal("xzcvzdsczscf_348", "puzzlesolved9", "Mbookflip", 37, "mc1"), "Clue_saw3"),
        // Item-use results.
        revealSets(result("Symbol3copy3_314", {{.until = "i4_Hit"}},
                          {off(2), sound(2, "Mdoor_open"), on(49)}),
                   "Clue_saw2"),
        revealSets(result("Symbol3_243", {{.until = "i4_Hit"}}, {}), "Clue_saw2"),
        revealWith(result("Symbol35copy_360", {{.until = "i2_Hit"}}, {off(2), on(17)}),
                   item(26, "bammagic_taken1")),
        [] {
          auto p = result("Symbol49_363", {{.until = "i26_Hit"}}, {off(2)});
          p.setsFlag = "Clue_saw6";
          p.inputOnAtEnd = true;
          return p;
        }(),
        // The fire of zoom8 (lock 3 stands behind it) and its twin.
        result("Symbol20copy2_319", {{.until = "i15_Hit"}}, {off(2), on(53)}),
        result("Symbol20_181", {{.until = "i15_Hit"}}, {}),
        // The cat's basket of zoom25 and its twin.
        result("Symbol92_344", {{.until = "i25_Hit"}}, {off(2), on(53)}),
        result("Symbol92copy4_299", {{.until = "i25_Hit"}}, {}),
        // zoom7: the knife, then the hammer; iner8: the fish, then the rope.
        revealWith(result("Symbol33_282", {{.until = "i5_Hit"}, {.at = "a", .until = "i3_Hit"}},
                          {off(2), on(3), off(5), on(43)}),
                   item(kDiamond, "dia_taken2")),
        revealWith(result("Symbol82_369", {{.until = "i11_Hit"}, {.at = "a", .until = "i12_Hit"}},
                          {off(2), on(8), off(10), on(24)}),
                   item(25, "fwb_taken1")),
        // The bag: cut open, it gives a diamond and keeps the knife until its second use.
        [&revealWith] {
          auto p = revealWith(result("Symbol94_354", {{.until = "i5_Hit2"}}, {off(2), on(20)}),
                              item(kDiamond, "dia_taken7"));
          p.atEnd = [](engine::ObjectClip& o) {
            if (auto* m = o.logic()) {
              if (o.flag("i5_Hit") && o.flag("i5_Hit2"))
                m->visiblefalse(kKnife);
              else
                m->visibletrue(kKnife);
            }
          };
          return p;
        }(),
    };
    // The panel's eight places: each shows its diamond once its flag is set.
    const char* places[] = {"Symbol83_227",     "Symbol79_225",     "Symbol78_223", "Symbol77_221",
                            "Symbol76copy_219", "Symbol75copy_217", "Symbol74_215", "Symbol73_213"};
    for (int k = 1; k <= 8; ++k)
      r.props.push_back(
          {.symbol = places[k - 1], .rests = {{.until = "pinkhit" + std::to_string(k)}}});
    r.locks = lockRows();
    return r;
  }();
  return rows;
}

void linkObjects(Library& lib) {
  engine::linkObjects(lib, objectRows());
  lib.link<DiamondPanel>("Symbol72_212");
  lib.link<LyingKnife>("Symbol2copy2_285");
  lib.link<CatWithDiamond>("Symbol90copy_303");
  lib.link<PictureClue>("Symbol47_280");
  lib.link<PictureCycle>("Symbol48_281");
  // iner7's second clue paper plays on by itself until its clue has been seen.
  engine::linkSelfPlays(lib, {{.symbol = "Symbol71_368",
                               .doneFlag = "Clue_saw10",
                               .cues = {engine::cue::off(2), engine::cue::on(9)}}});
}

}  // namespace lf::level07
