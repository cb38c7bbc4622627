#include "levels/level13/objects.h"

#include <string_view>

#include "engine/game_mc.h"
#include "levels/level13/items.h"
#include "levels/level13/scenes.h"
#include "platform/display/stage.h"
#include "platform/movie/library.h"

namespace lf::level13 {

namespace {

using namespace engine::cue;
using engine::At;

// A pick-up's tap: "full" ones click and clear the hint marks first, "short" ones only take.
engine::Offer take(int item, const char* flag, bool full = true) {
  engine::Offer o{.item = item, .flag = flag};
  if (full) {
    o.clearsHints = true;
    o.tapSound = "ClickSnd1";
  }
  return o;
}

// A clip an item use plays from frame 2 with input off; it rests on its last frame.
engine::PropRow result(const char* symbol, const char* flag, std::vector<engine::Cue> cues,
                       engine::Offer offer = {}) {
  cues.insert(cues.begin(), off(2));
  return {.symbol = symbol, .rests = {{.until = flag}}, .cues = std::move(cues),
          .inputOnAtEnd = true, .offer = std::move(offer)};
}

// The exit door's opening test: with the three pieces in, it opens (or, its task done, shows
// itself open).
void AFunc(engine::ObjectClip& leaf) {
  if (!leaf.flag("i9_Hit") || !leaf.flag("i17_Hit") || !leaf.flag("i21_Hit")) return;
  auto* door = dynamic_cast<MovieClip*>(leaf.parent());
  if (!door || door->currentFrame() != 1) return;
  if (leaf.flag("task3"))
    door->gotoAndStop("end");
  else
    door->gotoAndPlay(2);
}

// A piece slot of the exit door: played by the piece's use rule, it runs the door's test at its
// end (also on every entry once filled).
engine::PropRow leaf(const char* symbol, const char* flag, int inputOnAt) {
  engine::PropRow r = result(symbol, flag, {on(inputOnAt)});
  r.atEnd = AFunc;
  return r;
}

// The eight dial locks. Each is drawn twice: the twin that tests after every turn and the twin
// that tests when its padlock `lockMc` is tapped. Dials wrap to frame 1 after their last face; a
// wrong code or a missing clue is silent.
std::vector<engine::CodeLockRow> lockRows() {
  struct Lock {
    const char* autoTwin;
    const char* padlockTwin;
    const char* view;
    const char* room;  // where the other twin stands, small, at the foot of the room
    const char* flag;
    const char* gate;
    std::vector<int> code;
    int start;
    int usesUp;
    engine::Offer reward;
    int inputOnAt;
    int autoInputOnAt = 0;  // the auto-check twin's input-on frame, when it differs
  };
  const std::vector<Lock> locks = {
      {"Symbol7copy16_49", "Symbol7copy4_283", "zoom3", "main2", "bird_corrected", "i5_Hit", {4, 3, 4, 2}, 1,
       kTab, take(kSwitchbox, "switchbox_taken"), 35},
      {"Symbol13copy20_59", "Symbol13copy2_284", "zoom5", "main2", "shapes_corrected", "i6_Hit", {2, 1, 3, 4}, 5,
       0, take(kBall, "ball_taken"), 13},
      {"Symbol18copy6_456", "Symbol18copy_321", "zoom10", "main3", "letters_corrected", "i11_Hit",
       {4, 5, 1, 3, 2}, 6, kGlass, take(kKey2, "key2_taken"), 19},
      {"Symbol28copy5_30", "Symbol28copy_273", "zoom13", "main2", "design3_corrected", "bagclue_seen",
       {4, 10, 3, 5}, 1, kBag, take(kBobbin, "bobin_taken"), 14},
      {"Symbol15copy10_458", "Symbol15copy2_326", "zoom15", "main3", "letters2_corrected", "i15_Hit",
       {1, 3, 2, 4}, 5, kBobbin, take(kDisc, "cd_taken"), 14},
      {"Symbol18copy8_459", "Symbol18copy2_379", "zoom17", "main4", "nums_corrected", "i16_Hit",
       {3, 10, 1, 3, 6}, 2, 0, take(kPiece, "piece2_taken"), 11},
      {"Symbol13copy18_460", "Symbol13copy3_366", "zoom20", "main4", "color_corrected", "umberllaclue_seen",
       {2, 1, 3}, 4, kUmbrella, take(kLever, "pin_taken"), 13, 14},
      {"Symbol7copy15_461", "_121_389", "zoom22", "main4", "num2_corrected", "lever_click", {2, 3, 1, 4}, 10,
       0, {}, 16},
  };
  std::vector<engine::CodeLockRow> rows;
  for (const Lock& l : locks) {
    engine::CodeLockRow r{.symbol = l.autoTwin, .view = l.view, .solvedFlag = l.flag,
                          .needs = engine::all(engine::T(l.gate)), .code = l.code,
                          .body = "lockMc", .wrongSound = "", .openDelayMs = 300,
                          .start = l.start, .wraps = true,
                          .cues = {off(2), sound(2, "Slide"), on(l.inputOnAt)},
                          .offer = l.reward, .usesUpOnPass = l.usesUp};
    if (l.reward.item == 0) {
      r.setsFlag = "colorclue_seen";  // the second number lock's clue
      r.notYetNotice = kWatchFirstMessage;  // its right code before the watch is wound
    }
    // The close-up holds the auto-check twin (zoom20 its padlock-check twin); the other stands
    // in the room.
    const bool padlockInCloseUp = std::string_view(l.view) == "zoom20";
    r.placements = {{.symbol = l.autoTwin,
                     .view = padlockInCloseUp ? l.room : "",
                     .test = engine::CodeLockRow::Test::EachTurn},
                    {.symbol = l.padlockTwin,
                     .view = padlockInCloseUp ? "" : l.room,
                     .test = engine::CodeLockRow::Test::Body}};
    if (l.autoInputOnAt > 0)
      r.placements[0].cues = std::vector<engine::Cue>{off(2), sound(2, "Slide"), on(l.autoInputOnAt)};
    rows.push_back(std::move(r));
  }
  return rows;
}

}  // namespace

void TrophyShelf::init() {
  addFrameScript(1, [this] {
    stop();
    offer({.item = kTrophy, .flag = "trophy1_taken", .child = "mc", .tapSound = "ClickSnd1"});
    offer({.item = kTrophy, .flag = "trophy2_taken", .child = "mc1", .tapSound = "ClickSnd1"});
    offer({.item = kTrophy, .flag = "trophy3_taken", .child = "mc2", .tapSound = "ClickSnd1"});
  });
}

constexpr const char* kWatchStep = "the watch's turn";
// What the watch says of itself, wound or not (it rests on one frame either way).
constexpr const char* kWoundWords = "wound";
constexpr const char* kNotWoundWords = "not wound";

void Watch::init() {
  FrameScripts scripts;
  scripts[1].push_back([this] {
    stop();
    if (flag("lever_click"))
      gotoAndStop(totalFrames());
    else if (flag("i20_Hit"))
      gotoAndStop("end");
  });
  scripts[At("end").resolve(*this)].push_back([this] {
    stop();
    // Wound or not, the watch rests on this frame: its words say which.
    std::weak_ptr<DisplayObject> weak = self();
    setCaption([weak](const MovieClip& c) -> std::string {
      auto me = std::dynamic_pointer_cast<Watch>(weak.lock());
      const bool wound = me && me->flag("lever_click");
      const Stage* st = c.stage();
      auto inWords = [st](std::string_view w) { return st ? st->translate(w) : std::string(w); };
      return inWords(c.title()) + " (" + inWords(wound ? kWoundWords : kNotWoundWords) + ")";
    });
    if (auto top = getChildByName("top")) {
      tappable(top);
      top->addEventListener(ev::Click, this, &Watch::wind);
    }
  });
  scripts[totalFrames()].push_back([this] {
    stop();
    if (engine::GameMc* m = logic()) m->finishStep(kWatchStep);
    inputOn();
    save("lever_click");
    gotoAndStop("end");
  });
  using engine::cue::off;
  using engine::cue::on;
  addCues({off(2), on(10), off(12), engine::cue::sound(27, "lever"), engine::cue::sound(41, "lever"),
           engine::cue::sound(56, "lever"), engine::cue::sound(71, "lever")},
          std::move(scripts));
}

void Watch::wind(Event&) {
  if (!showing("zoom21")) return;
  hideHints();
  sound("ClickSnd1");
  // The watch wound is the lever's step, set as it stops turning: a quit before sets it.
  if (engine::GameMc* m = logic())
    m->holdStep(kWatchStep, [m] {
      m->state().enabletrue();
      if (!m->state().flag("lever_click")) m->state().save("lever_click", Value(true));
    });
  gotoAndPlay("ss");
}

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows kRows = [] {
    engine::ObjectRows rows{
      .pickUps = {{"Symbol312_341", take(kPaper, "paper_taken")},
                  {"Symbol4copy45_324", take(kMagnifier, "magnifier_taken")},
                  {"Symbol305copy2_457", take(kBag, "bag_taken")},
                  {"Symbol349_47", take(kBag, "bag_taken", false)},
                  {"Symbol3copy33_426", take(kMemoryCard, "mcard_taken")},
                  {"Symbol3copy24_302", take(kMemoryCard, "mcard_taken", false)},
                  {"Symbol300_453", take(kKey, "key1_taken", false)}},
      // The pictures of the key and the piece in the puzzles' picture twins: gone once taken.
      .pictures = {{.symbol = "KeyPicture13", .flag = "key1_taken", .whole = true},
                   {.symbol = "PiecePicture13", .flag = "piece3_taken", .whole = true}},
      .props =
          {
              // The trophy places: a trophy put on each uncovers an item.
              result("Symbol6copy30_274", "i1_Hit", {sound(12, "Slide"), on(28)},
                     take(kTab, "tab_taken")),
              result("Symbol6copy21_312", "i2_Hit", {sound(11, "Slide"), on(22)},
                     take(kGlass, "glass_taken")),
              result("Symbol6copy23_380", "i3_Hit", {sound(11, "Slide"), on(23)},
                     take(kCutter, "cutter_taken")),
              // The piece drawer, opened by the key.
              result("Symbol15copy7_306", "i8_Hit", {sound(9, "KeyOpen"), sound(16, "Slide"), on(27)},
                     take(kPiece, "piece1_taken")),
              // The umbrella case, cut open.
              result("jjjjjjjjjjjjjjjjjjjjjjjj_70", "i18_Hit",
                     {sound(16, "gear"), sound(31, "Slide"), sound(37, "Slide"), on(47)},
                     take(kUmbrella, "umberlla_taken")),
              // The clues that item uses show.
              result("Symbol1copy60_344", "i6_Hit", {sound(15, "tvsound"), on(28)}),
              result("Symbol41copy3_464", "i5_Hit",
                     {sound(18, "birds"), sound(30, "birds"), sound(43, "birds"), on(57), quiet(57)}),
              [] {
                engine::PropRow r = result("Symbol15copy9_467", "i11_Hit", {on(15)});
                r.setsFlag = "glassclue_seen";
                return r;
              }(),
              result("Symbol70copy9_475", "i15_Hit", {sound(10, "zoom"), quiet(17), on(36)}),
              // The door to main2: open, its part `main2` leads there.
              result("Symbol46copy8_26", "i12_Hit", {sound(11, "KeyOpen"), sound(21, "dooropen"), on(43)}),
              // The exit door's slots and the door itself, which ends the level as it opens.
              leaf("Symbol84copy7_23", "i9_Hit", 13),
              leaf("Symbol82copy7_19", "i17_Hit", 13),
              leaf("Symbol83copy8_21", "i21_Hit", 15),
              {.symbol = "Symbol34copy8_16",
               .rests = {{.at = 1}},
               .cues = {off(2), sound(3, "door"), sound(13, "door"), sound(25, "door"), quiet(44),
                        on(74)},
               .inputOnAtEnd = true,
               .finishesLevel = true},
              // The clue props: the bag and the umbrella open at a tap on `top`.
              {.symbol = "Symbol14copy19_470",
               .rests = {{.until = "bag_open", .tap = "top"}},
               .cues = {off(2), sound(2, "zip"), sound(21, "zip"), sound(68, "wooden"), on(118)},
               .setsFlag = "bagclue_seen"},
              {.symbol = "Symbol36copy7_478",
               .rests = {{.until = "umberlla_open", .tap = "top"}},
               .cues = {off(2), sound(2, "umber"), on(36)},
               .setsFlag = "umberllaclue_seen"},
              // The video player: switched on by `bt`, it waits on "end" for the disc; the disc
              // played, the music clip beside it plays.
              {.symbol = "Videoplayer_372",
               .rests = {{.until = "switch_on", .tap = "bt", .tapSound = "ClickSnd1"},
                         {.at = "end", .until = "i16_Hit"}},
               .cues = {off(2), on(10), off(12), sound(14, "disc"), on(55)},
               .inputOnAtEnd = true,
               .atEnd =
                   [](engine::ObjectClip& o) {
                     auto* view = o.parent();
                     auto cat = view ? std::dynamic_pointer_cast<MovieClip>(view->getChildByName("cat")) : nullptr;
                     if (cat && cat->currentFrame() == 1 && !o.flag("music_on")) cat->gotoAndPlay(2);
                   }},
              // The colour buttons' picture twin: shut, or open once they are solved (it
              // takes no taps; its piece picture goes once the piece is taken).
              {.symbol = "Symbol6copy2_330", .rests = {{.until = "color_Clicked"}}},
              {.symbol = "Symbol64copy10_391",
               .rests = {{.until = "music_on"}},
               .cues = {off(2), sound(10, "cat"), on(25)},
               .inputOnAtEnd = true,
               .setsFlag = "music_on"},
          },
    };
    rows.locks = lockRows();
    // The colour buttons: S2 S1 S3 S4 once the colour clue is seen; a wrong one darkens all.
    rows.sequences = {{.symbol = "Symbol6copy28_462", .view = "zoom23", .button = "S",
                     .code = {2, 1, 3, 4}, .solvedFlag = "color_Clicked",
                     .gate = engine::all(engine::T("colorclue_seen")),
                     .shows = engine::ButtonShows::Lit, .solveDelayMs = 300,
                     .cues = {off(2), sound(2, "Slide"), on(15)},
                     .offer = take(kPiece, "piece3_taken")}};
    // The path board of zoom6: 18 tiles of four faces each turned on by a tap; solved, it
    // waits on frame 2 for the ball, whose run (from frame 3) ends on the key.
    rows.boards = {{.symbol = "Symbol17copy13_427", .view = "zoom6", .move = engine::BoardRow::Move::Spin,
                    .cell = "N", .start = engine::Layout(18, 1),
                    .goal = {1, 3, 2, 4, 2, 4, 2, 3, 2, 1, 1, 1, 1, 2, 4, 3, 4, 3},
                    .solvedFlag = "way_corrected", .inputOffOnSolve = false, .solvedDelayMs = 300,
                    .solvedStops = true, .solvedAt = 2,
                    .cues = {off(3), sound(10, "ball"), quiet(68), on(81)},
                    .offer = take(kKey, "key1_taken")},
                   // Its picture twin: the same tiles and solution, silent taps; solved, it
                   // stays on frame 2, where the key's picture lies until the key is taken.
                   {.symbol = "Symbol17copy16_81", .view = "zoom24",
                    .move = engine::BoardRow::Move::Spin, .cell = "N", .start = engine::Layout(18, 1),
                    .goal = {1, 3, 2, 4, 2, 4, 2, 3, 2, 1, 1, 1, 1, 2, 4, 3, 4, 3},
                    .tapSound = "", .solvedFlag = "way_corrected", .inputOffOnSolve = false,
                    .solvedDelayMs = 300, .solvedStops = true, .solvedAt = 2}};
    return rows;
  }();
  return kRows;
}

void linkObjects(Library& lib) {
  engine::linkObjects(lib, objectRows());
  lib.link<TrophyShelf>("Symbol93copy5_266");
  lib.link<Watch>("Symbol29copy13_412");
}

}  // namespace lf::level13
