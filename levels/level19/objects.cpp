#include "levels/level19/objects.h"

#include <string>

#include "engine/game_mc.h"
#include "engine/self_play.h"
#include "levels/level19/items.h"
#include "levels/level19/logic.h"
#include "platform/display/stage.h"
#include "platform/movie/library.h"

namespace lf::level19 {

namespace {

engine::Offer item(int frame, const char* flag) { return {.item = frame, .flag = flag}; }

constexpr double kOpenDelayMs = 500;
constexpr int kNeedlePositions = 13;  // frame 14 of the needle shows frame 1 again
constexpr int kNeedleClueFrame = 9;
constexpr int kFinalStepFrame = 118;  // of the final animation
constexpr double kBellsEndMs = 100;   // from the last bell to the arrival

// The code locks: wheels N1.. that do not wrap, tested by a tap on the lock button `lock1`; a
// wrong code or a missing condition changes nothing and says nothing.
std::vector<engine::CodeLockRow> lockRows() {
  auto lock = [](const char* symbol, const char* view, const char* flag, engine::Cond needs,
                 std::vector<int> code, int inputOnAt = 0) {
    engine::CodeLockRow row{.symbol = symbol, .view = view, .solvedFlag = flag,
                            .needs = std::move(needs), .code = std::move(code),
                            .test = engine::CodeLockRow::Test::Body, .body = "lock1",
                            .wrongSound = "",
                            .openDelayMs = kOpenDelayMs, .openSound = "Slid"};
    if (inputOnAt > 0) row.cues = {engine::cue::on(inputOnAt)};
    return row;
  };
  std::vector<engine::CodeLockRow> r;
  // zoom1: no opening; its clue drawing (the code of zoom2) shows once it is open.
  auto l6 = lock("Puzzle_02_470", "zoom1", "num6_Corrected", {}, {6, 6, 6, 2});
  l6.inputOffOnPass = false;
  l6.openSound = "";
  l6.clue = "mc";
  l6.clueOnceOpen = true;
  r.push_back(l6);
  // zoom2: opens only once the lock of zoom1 is open; the balls behind it.
  auto l2 = lock("Caboard_Brwn_New_471", "zoom2", "num2_Corrected",
                 engine::all(engine::T("num6_Corrected")), {5, 10});
  l2.offer = item(kBalls, "ball_taken1");
  r.push_back(l2);
  // zoom5: after the sequence puzzle's drawer; item 6 lies in its open state.
  r.push_back(lock("White_Caboard_524", "zoom5", "num1_Corrected",
                   engine::all(engine::T("Clue_saw1")), {2, 3, 4, 5}, 9));
  // zoom7: after the clock's clue; the matchbox behind it.
  auto l3 = lock("Brown_Small_Caboard_525", "zoom7", "num3_Corrected",
                 engine::all(engine::T("Clue_saw3")), {2, 3, 4, 5, 6}, 10);
  l3.offer = item(kMatchbox, "match_taken1");
  r.push_back(l3);
  // zoom15: after the six-slot box of zoom14.
  auto l4 = lock("Black_Table_01a_539", "zoom15", "num4_Corrected",
                 engine::all(engine::T("Clue_saw4")), {3, 8, 2}, 12);
  l4.offer = item(14, "hhh_taken1");
  r.push_back(l4);
  // zoom43: after the television of zoom42.
  auto l5 = lock("Brown_Table_Bg_02copy_567", "zoom43", "num5_Corrected",
                 engine::all(engine::T("Clue_saw5")), {2, 6, 7}, 15);
  l5.offer = item(38, "num55_taken1");
  r.push_back(l5);
  return r;
}

}  // namespace

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows rows = [] {
    engine::ObjectRows r;
    r.pickUps = {
        // The six pieces of the board of zoom14, one in each close-up of main1.
        {"Symbol6_526", item(8, "bx_taken1")},
        {"Symbol7_528", item(9, "bx_taken2")},
        {"Symbol8_530", item(10, "bx_taken3")},
        {"Symbol9_532", item(11, "bx_taken4")},
        {"Symbol10_534", item(12, "bx_taken5")},
        {"Symbol11_536", item(13, "bx_taken6")},
        // Decorations for the cake, each a tap in its close-up.
        {"Symbol58_541", item(kBalls, "ball_taken2")},
        {"Symbol59_543", item(kBalls, "ball_taken3")},
        {"Symbol24_545", item(16, "aaa_taken1")},
        {"Symbol25_332", item(17, "yyy_taken1")},
        {"Symbol26_319", item(18, "ppp_taken1")},
        {"Symbol78_364", item(19, "ppp_taken2")},
        {"decor_LEAVES_368", item(kLeaf, "leaf_taken1")},
        {"decor_LEAVEScopy2_547", item(kLeaf, "leaf_taken2")},
        {"decor_LEAVEScopy4_548", item(kLeaf, "leaf_taken3")},
        {"decor_LEAVEScopy6_549", item(kLeaf, "leaf_taken4")},
        // The fourth leaf seen from main2: it tests and sets the key of the leaf of zoom27, so
        // the leaf is taken once from either place.
        {"decor_LEAVEScopy9_375", item(kLeaf, "leaf_taken4")},
        {"Symbol81_550", item(kTree, "tree_taken2")},
        {"Symbol82_553", item(kTree, "tree_taken3")},
        {"Symbol83_555", item(kTree, "tree_taken4")},
        {"Symbol84_557", item(kTree, "tree_taken5")},
        {"Symbol86_559", item(kApples, "appke_taken1")},
        {"Symbol87_561", item(kApples, "appke_taken2")},
        {"Symbol88_563", item(kApples, "appke_taken3")},
        {"Symbol89_565", item(kApples, "appke_taken4")},
        // The remote for the television of zoom42.
        {"zczsdczsczsc_371", item(37, "remote_taken1")},
        // Item 6 in the open lock of zoom5.
        {"Tween3_354", item(6, "ooo_taken1")},
        // Item 39 in the solved painting of zoom3.
        {"Symbol96_362", item(39, "year_taken1")},
    };
    r.pictures = {
        // main1: the six pieces of the board, each seen from the room until it is taken.
        {.symbol = "Symbol114_103", .flag = "bx_taken1", .whole = true},
        {.symbol = "Symbol115_104", .flag = "bx_taken2", .whole = true},
        {.symbol = "Symbol116_105", .flag = "bx_taken3", .whole = true},
        {.symbol = "Symbol117_106", .flag = "bx_taken4", .whole = true},
        {.symbol = "Symbol118_107", .flag = "bx_taken5", .whole = true},
        {.symbol = "Symbol119_108", .flag = "bx_taken6", .whole = true},
        // main2: the ball of zoom18, the decoration of zoom20, the tree of zoom29, the leaf of
        // zoom25 and the apples of zoom34 and zoom36.
        {.symbol = "Symbol120_366", .flag = "ball_taken2", .whole = true},
        {.symbol = "Symbol121_378", .flag = "aaa_taken1", .whole = true},
        {.symbol = "Symbol122_379", .flag = "tree_taken2", .whole = true},
        {.symbol = "decor_LEAVEScopy7_370", .flag = "leaf_taken2"},
        {.symbol = "CHERRYcopy_376", .flag = "appke_taken2", .whole = true},
        {.symbol = "CHERRYcopy3_377", .flag = "appke_taken4", .whole = true},
        // main3: the ball of zoom19, the trees of zoom30 to zoom32, the leaf of zoom26 and the
        // apples of zoom33 and zoom35.
        {.symbol = "Symbol113_435", .flag = "ball_taken3", .whole = true},
        {.symbol = "Symbol112_448", .flag = "tree_taken3"},
        {.symbol = "Symbol111_446", .flag = "tree_taken4"},
        {.symbol = "Symbol123_450", .flag = "tree_taken5"},
        {.symbol = "decor_LEAVEScopy8_438", .flag = "leaf_taken3"},
        {.symbol = "CHERRY_436", .flag = "appke_taken1", .whole = true},
        {.symbol = "CHERRYcopy2_437", .flag = "appke_taken3", .whole = true},
    };
    r.locks = lockRows();
    r.boards = {
        // The cube of zoom60: two tiles chosen one after the other exchange their faces 100 ms
        // after the second; five tiles of each face, in rows of five.
        {.symbol = "Puzzle_Cube_413", .view = "zoom60", .move = engine::BoardRow::Move::Swap,
         .cell = "M",
         .start = {5, 2, 3, 6, 4, 6, 1, 4, 3, 5, 2, 4, 6, 5, 1, 3, 6, 5, 1, 2, 1, 3, 2, 4, 6, 4, 3,
                   1, 2, 5},
         .goal = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 6, 6,
                  6, 6, 6},
         .marker = "m", .moveDelayMs = 100, .solvedFlag = "swap_puz",
         .solvedDelayMs = kOpenDelayMs,
         .cues = {engine::cue::off(2), engine::cue::sound(2, "Slid"), engine::cue::on(11)},
         .offer = item(1, "santa_taken1")},
        // The flower of zoom16 (`aniv`): four buttons each turn a block of four of its nine
        // petals clockwise; every row must read 1 2 3.
        {.symbol = "Puzzle_Flower_540", .view = "zoom16", .move = engine::BoardRow::Move::Turn,
         .cell = "i", .start = {2, 3, 1, 2, 1, 3, 1, 3, 2}, .goal = {1, 2, 3, 1, 2, 3, 1, 2, 3},
         .rings = {{1, 2, 5, 4}, {2, 3, 6, 5}, {4, 5, 8, 7}, {5, 6, 9, 8}},
         .solvedFlag = "rotate_sol", .solvedDelayMs = kOpenDelayMs,
         .cues = {engine::cue::off(2), engine::cue::sound(2, "Slid"), engine::cue::on(13)},
         .refreshesSkip = 2, .offer = item(15, "cake_taken1")},
    };
    using namespace engine::cue;
    r.props = {
        // The six-slot box of zoom14: it moves on 500 ms after its sixth piece (its use rules)
        // and its clue, the code of zoom15, shows on its last frame.
        {.symbol = "Puzzle_06_Box_343", .rests = {{.until = "pinksolved1"}},
         .setsFlag = "Clue_saw4"},
        // Its slots: each fills as its own piece is put in.
        {.symbol = "Symbol13_344", .rests = {{.until = "pinkhit1"}}, .cues = {sound(8, "stone1")}},
        {.symbol = "Symbol14_347", .rests = {{.until = "pinkhit2"}}, .cues = {sound(9, "stone1")}},
        {.symbol = "Symbol15_346", .rests = {{.until = "pinkhit3"}}, .cues = {sound(9, "stone1")}},
        {.symbol = "Symbol16_348", .rests = {{.until = "pinkhit4"}}, .cues = {sound(9, "stone1")}},
        {.symbol = "Symbol19_349", .rests = {{.until = "pinkhit5"}}, .cues = {sound(9, "stone1")}},
        {.symbol = "Symbol20copy5_350", .rests = {{.until = "pinkhit6"}},
         .cues = {sound(9, "stone1")}},
        // The gift box of zoom28: a tap on its lid opens it, a tree inside.
        {.symbol = "Gift_Box_381", .rests = {{.until = "boxclk1", .tap = "mc"}},
         .cues = {off(2), sound(9, "box"), on(22)}, .view = "zoom28",
         .offer = item(kTree, "tree_taken1")},
        // The matchbox of iner1: a tap opens it, the first matchstick inside.
        {.symbol = "xczsxczc_600", .rests = {{.until = "puzzlesolved1", .tap = "mc"}},
         .cues = {off(2), on(9)}, .view = "iner1", .offer = item(40, "fst_taken1")},
        // Its striking surface: the first matchstick struck on it gives the lit one.
        {.symbol = "Symbol103_604", .rests = {{.until = "i40_Hit"}},
         .cues = {off(2), sound(14, "sfire"), on(21)},
         .offer = {.item = 41, .flag = "fst_taken2", .child = "oc1"}},
        // The fire of zoom37, lit by the second matchstick; item 33 in its ashes.
        {.symbol = "Symbol55_393", .rests = {{.until = "i41_Hit"}},
         .cues = {off(2), sound(10, "fire"), on(30)}, .offer = item(33, "paper_taken1")},
        // The box of zoom38, opened by item 33.
        {.symbol = "Small_Box_Ani_440", .rests = {{.until = "i33_Hit"}},
         .cues = {off(2), sound(2, "stone1"), sound(10, "Slid"), on(18)},
         .offer = item(34, "nnn_taken1")},
        // The cake stand of zoom17: the cake set on it shows the decorations put on so far.
        {.symbol = "Symbol37_81", .rests = {{.until = "i15_Hit"}},
         .atEnd =
             [](engine::ObjectClip& cake) {
               for (int k = 1; k <= 26; ++k)
                 if (auto d = cake.getChildByName("i" + std::to_string(k)))
                   d->setVisible(cake.flag("hit" + std::to_string(k)));
             }},
        // The television of zoom42, turned on by the remote: the code of zoom43 on its screen.
        {.symbol = "Symbol34_411", .rests = {{.until = "i37_Hit"}},
         .cues = {off(2), sound(8, "tv"), on(18)}, .setsFlag = "Clue_saw5"},
    };
    return r;
  }();
  return rows;
}

void GrandfatherClock::init() {
  addFrameScript(1, [this] {
    stop();
    // The needle's position is not kept: it stands on its first frame on every visit.
    auto needle = std::dynamic_pointer_cast<MovieClip>(getChildByName("mc"));
    if (!needle) return;
    needle->gotoAndStop(1);
    tappable(needle);
    needle->addEventListener(ev::Click, this, &GrandfatherClock::mc_fun);
  });
}

void GrandfatherClock::mc_fun(Event& e) {
  if (!showing("zoom6")) return;
  auto needle = std::dynamic_pointer_cast<MovieClip>(e.currentTarget());
  if (!needle) return;
  hideHints();
  sound("clock");
  int next = needle->currentFrame() % kNeedlePositions + 1;
  needle->gotoAndStop(next);
  if (next == kNeedleClueFrame) save("Clue_saw3");
}

std::vector<engine::ObjectClip::Answer> GrandfatherClock::answers() const {
  // (the needle's frame f shows the hour f)
  return {{.kind = "clock", .flag = "Clue_saw3", .reads = {std::to_string(kNeedleClueFrame)},
           .clues = {"clue", "hour"}}};
}

const std::vector<int>& SequencePuzzle::pieceNumbers() {
  static const std::vector<int> kNumbers{1, 2, 3, 4,  5, 6, 7, 5, 5, 8,  9,  8,
                                         10, 11, 7, 6, 4, 6, 3, 3, 6, 10, 11, 2};
  return kNumbers;
}

const std::vector<std::vector<int>>& SequencePuzzle::strips() {
  static const std::vector<std::vector<int>> kStrips{
      {1, 10, 3, 2, 3, 7, 6}, {9, 5, 6}, {2, 6, 8, 4, 11}, {6, 10, 5, 8, 7}};
  return kStrips;
}

std::vector<engine::ObjectClip::Answer> SequencePuzzle::answers() const {
  std::vector<Answer> out;
  for (const std::vector<int>& strip : strips()) {
    Answer a{.kind = "sequence", .flag = "puzzlesolved47", .clues = {"g1", "g2", "g3", "g4", "dr"}};
    for (int n : strip) a.reads.push_back(std::to_string(n));
    out.push_back(std::move(a));
  }
  return out;
}

void SequencePuzzle::init() {
  addFrameScript(1, [this] {
    stop();
    strip_ = 0;
    in_.clear();
    taken_.clear();
    if (flag("puzzlesolved47")) {
      gotoAndStop("end");
      return;
    }
    gotoAndStop(2);
    arm(true);
  });
  addFrameScript(2, [this] { stop(); });
  addFrameScript(frameOf("end"), [this] { stop(); });
}

void SequencePuzzle::arm(bool on) {
  for (size_t k = 1; k <= pieceNumbers().size(); ++k) {
    auto piece = getChildByName("s" + std::to_string(k));
    if (!piece) continue;
    // A piece is a control that shows its number: its caption says both ("piece 7"), in place
    // of the bare number drawn on it, which a player would read as text.
    if (auto clip = std::dynamic_pointer_cast<MovieClip>(piece); clip && on) {
      if (auto number = clip->getChildByName("pos")) number->setVisible(false);
      clip->setCaption([n = pieceNumbers()[k - 1]](const MovieClip& c) {
        const Stage* st = c.stage();
        return (st ? st->translate("piece") : std::string("piece")) + " " + std::to_string(n);
      });
    }
    if (on) {
      tappable(piece);
      piece->addEventListener(ev::Click, this, &SequencePuzzle::ccfun);
    } else {
      piece->removeEventListener(ev::Click, this, &SequencePuzzle::ccfun);
    }
  }
}

void SequencePuzzle::ccfun(Event& e) {
  if (!showing("zoom4") || strip_ >= strips().size()) return;
  auto piece = e.currentTarget();
  int k = piece ? engine::trailingNumber(piece->name()) : 0;
  if (k < 1 || k > static_cast<int>(pieceNumbers().size())) return;
  sound("ClickSnd1");
  const std::vector<int>& want = strips()[strip_];
  int number = pieceNumbers()[static_cast<size_t>(k - 1)];
  // A piece is right when it is the number due next on the strip: a piece whose number only
  // ends like the one due (1 where 11 is due) is wrong.
  if (in_.size() >= want.size() || want[in_.size()] != number) {
    for (const auto& p : taken_) p->setVisible(true);
    taken_.clear();
    in_.clear();
    return;
  }
  piece->setVisible(false);
  taken_.push_back(piece);
  in_.push_back(number);
  if (in_.size() < want.size()) return;
  ++strip_;
  if (auto g = getChildByName("g" + std::to_string(strip_))) g->setVisible(false);
  taken_.clear();
  in_.clear();
  if (strip_ < strips().size()) return;
  save("puzzlesolved47");
  save("Clue_saw1");
  arm(false);
  later(kOpenDelayMs, [](engine::ObjectClip& self) {
    if (auto dr = std::dynamic_pointer_cast<MovieClip>(self.getChildByName("dr")))
      dr->gotoAndPlay(2);
  });
}

void Drawer::init() {
  addCues({engine::cue::off(2), engine::cue::on(34), engine::cue::stop(35)},
          {{1, {[this] {
              stop();
              if (flag("puzzlesolved47")) gotoAndStop(totalFrames());
            }}}});
}

void Painting::init() {
  addCues({engine::cue::off(2), engine::cue::sound(2, "Slid"), engine::cue::on(13),
           engine::cue::stop(14)},
          {{1, {[this] {
              stop();
              found_ = 0;
              showLeft();
              if (flag("diff_find")) {
                gotoAndStop(totalFrames());
                return;
              }
              for (int k = 1; k <= kSpots; ++k)
                if (auto spot = getChildByName("i" + std::to_string(k)))
                  spot->addEventListener(ev::Click, this, &Painting::clk_fun);
            }}},
           {2, {[this] {
              if (engine::GameMc* m = logic()) m->skipp();
            }}}});
}

void Painting::showLeft() {
  if (auto t = std::dynamic_pointer_cast<TextField>(getChildByName("scoretxt"))) {
    t->setSelectable(false);
    t->setText(std::to_string(kSpots - found_));
  }
}

void Painting::clk_fun(Event& e) {
  if (!showing("zoom3") || flag("diff_find")) return;
  auto spot = std::dynamic_pointer_cast<MovieClip>(e.currentTarget());
  if (!spot) return;
  spot->removeEventListener(ev::Click, this, &Painting::clk_fun);
  sound("ClickSnd1");
  spot->gotoAndStop(2);
  ++found_;
  showLeft();
  if (found_ < kSpots) return;
  save("diff_find");
  for (int k = 1; k <= kSpots; ++k)
    if (auto s = getChildByName("i" + std::to_string(k)))
      s->removeEventListener(ev::Click, this, &Painting::clk_fun);
  inputOff();
  later(kOpenDelayMs, [](engine::ObjectClip& self) { self.gotoAndPlay(2); });
}

void MatchHolder::init() {
  addFrameScript(1, [this] {
    stop();
    if (flag("fst_taken1")) {
      gotoAndStop(2);
      return;
    }
    // The first matchstick shows once the box is open: its tap moves the holder on as well.
    if (auto box = std::dynamic_pointer_cast<MovieClip>(getChildByName("box")))
      if (auto oc = box->getChildByName("oc")) oc->addEventListener(ev::Click, this, &MatchHolder::takeFun);
    addEventListener(ev::Added, this, &MatchHolder::added);
  });
  addFrameScript(2, [this] { stop(); });
}

void MatchHolder::added(Event& e) {
  auto t = e.target();
  if (t && t->name() == "oc") t->addEventListener(ev::Click, this, &MatchHolder::takeFun);
}

void MatchHolder::takeFun(Event& e) {
  if (auto t = e.currentTarget()) t->removeEventListener(ev::Click, this, &MatchHolder::takeFun);
  if (currentFrame() != 1 || flag("fst_taken1")) return;
  later(kOpenDelayMs, [](engine::ObjectClip& self) { self.gotoAndStop(2); });
}

void FinalAnimation::init() {
  addFrameScript(kFinalStepFrame, [this] {
    // A game resumed here after the third task replays the animation without its step.
    auto* m = dynamic_cast<GameMc_19*>(logic());
    if (m && !flag("task3") && !m->finalStepTaken) {
      m->progressStepPending();
      m->finalStepTaken = true;
    }
  });
  addFrameScript(totalFrames(), [this] {
    stop();
    inputOn();
    auto* m = dynamic_cast<GameMc_19*>(logic());
    if (!m) return;
    m->finishStep(kEndingStep);
    m->finishEnding();
  });
}

void linkObjects(Library& lib) {
  engine::linkObjects(lib, objectRows());
  lib.link<GrandfatherClock>("Grand_Father_Clock_390");
  lib.link<SequencePuzzle>("Puzzle_04_481");
  lib.link<Drawer>("Symbol28_523");
  lib.link<Painting>("Child_Painting_Puzzle_03_360");
  lib.link<MatchHolder>("Symbol183_599");
  lib.link<FinalAnimation>("Symbol4copy4_584");
  using namespace engine::cue;
  engine::linkSelfPlays(
      lib,
      {// The bells of zoom45: five strokes, then the arrival.
       {.symbol = "Symbol13_568",
        .cues = {off(2), sound(2, "bell1"), sound(29, "bell1"), sound(53, "bell1"),
                 sound(75, "bell1"), sound(95, "bell1")},
        .atEnd =
            [](engine::ObjectClip& bells) {
              if (engine::GameMc* m = bells.logic()) m->stopSound();
              bells.later(kBellsEndMs, [](engine::ObjectClip& c) {
                if (engine::GameMc* m = c.logic()) m->go("zoom46");
              });
            }},
       // The arrival of zoom46, once; then the final animation.
       {.symbol = "Symbol1copy22_575",
        .doneFlag = "sat_came",
        .cues = {sound(20, "bell")},
        .atEnd =
            [](engine::ObjectClip& arrival) {
              arrival.later(kOpenDelayMs, [](engine::ObjectClip& c) {
                if (engine::GameMc* m = c.logic(); m && c.showing("zoom46")) m->go("zoom48");
              });
            }}});
}

}  // namespace lf::level19
