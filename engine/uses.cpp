/*
 * Turns a level's options and object rows into the names its movie must hold, and tests a movie's
 * description against the rows. `engineUses` and `objectUses` only collect names;
 * `childrenOutside` and `objectFrameFaults` read the `MovieDesc` and return texts, an empty list
 * meaning nothing was found. The frame check records a fault and goes on, so one run can report
 * several. `linkObjects` and `objectUses` walk the same kinds of rows, and a kind added to one
 * belongs in the other too, or its names go unlisted.
 */
#include "engine/uses.h"

#include <algorithm>

#include "engine/object_rows.h"

namespace lf::engine {

MovieUses engineUses(const std::string& logicSymbol, const EngineOptions& options) {
  MovieUses u;
  auto at = [&](const std::string& label, std::initializer_list<const char*> paths) {
    for (const char* p : paths) u.paths.push_back({logicSymbol, p, label});
  };
  at("start", {"playbtn", "continuebtn", "lan_btn", "sharedPopup.lang1", "sharedPopup.btnContinue",
               "sharedPopup.btnPlay"});
  at("inst", {"backbtn"});
  at("game", {"taskcompl.Mission1.a1",
              "taskcompl.Mission2.a1",
              "taskcompl.Mission3.a1",
              "taskcompl.mpan.Tbtn.txt",
              "taskcompl.txt",
              "taskcompl.txt1",
              "taskcompl.btclose",
              "prog.lbar",
              "hint_btn",
              "mcScrollbar",
              "p_mc",
              "pobjMc",
              "_tween12.txtbox.txtObject1",
              "mcContent.Hhit1",
              "mcContent.Hhit2",
              "mcContent.Hhit3",
              "BGHintpath_mc.mcHintVis",
              "FreeZoomHintpath_mc.mcHintVis",
              "DownHintpath_mc",
              "InvenHintpath_mc.mcHintVis",
              "InvenHintpath_mc.mcHintVis1",
              "mcHintContainer.btnclose",
              "coin5",
              "jk",
              "txtCoins",
              "timeText",
              "btnMute",
              "btnSound",
              "pausebut",
              "earnbtn1",
              "Mtxt"});
  at("game", {options.strip.hoverLabelPath.c_str(), options.tasks.buttonName.c_str()});
  // Slots count from 1: a `slotCount` of 2 asks for `i1.mj` and `i2.mj` under the container, and
  // for their `txt` children only when there are group items.
  for (int k = 1; k <= options.strip.slotCount; ++k) {
    std::string slot = "mcContent.mcContainer.i" + std::to_string(k);
    u.paths.push_back({logicSymbol, slot + ".mj", "game"});
    if (!options.strip.groupItems.empty()) u.paths.push_back({logicSymbol, slot + ".txt", "game"});
  }
  if (!options.hints.handPaths.empty())
    at("game", {"InvenHintpath_mc.ImcHintVis1", "InvenHintpath_mc.ImcHintVis2",
                "InvenHintpath_mc.ImcHintVis3"});
  // Each puzzle skip's buttons, price texts and puzzle clip on its view.
  for (const PuzzleSkip& row : options.skips.puzzles) {
    // The view serves twice, as a label the logic clip must have and as the label at which the
    // row's children must be present. Names left empty are passed over.
    u.labels.push_back({logicSymbol, row.view});
    for (const std::string& p : {row.button, row.price, row.tag, row.puzzleClip})
      if (!p.empty()) u.paths.push_back({logicSymbol, p, row.view});
    if (row.video > 0)
      for (const std::string& p : {row.videoButton, row.videoButton + ".skip135.txt"})
        u.paths.push_back({logicSymbol, p, row.view});
  }
  at("cong", {"score", "playagnbtn", "MainMeneumc"});
  for (const char* l : {"start", "inst", "game", "cong"}) u.labels.push_back({logicSymbol, l});
  u.labels.push_back({logicSymbol, options.tasks.endLabel});
  // This assigns the whole list, so a symbol pushed before this line would be lost; add further
  // ones after it.
  u.symbols = {"MHintani_mc", "MHintani_mc1", "Hand_Mc",  "bgSound",
               "arrowsnd",    "glSound",      "glSound1", kClickSound};
  return u;
}

std::vector<std::string> childrenOutside(const MovieDesc& movie, std::string_view symbol) {
  std::vector<std::string> out;
  const SymbolInfo* s = movie.symbol(symbol);
  // A missing symbol gives one entry instead of an empty list, which would read as every child
  // being inside.
  if (!s) return {std::string(symbol) + " (missing)"};
  for (const Placement& p : s->placements) {
    Rect r = p.box;
    if (!p.isText()) {
      const SymbolInfo* c = movie.symbol(p.symbol);
      if (!c) continue;
      // A clip's bounds are in its own coordinates and need not start at 0, so the origin is
      // scaled along with the size before the placement is added. Bounds from x -10 with width 20,
      // scaled by 2 and placed at 50, cover 30 to 70. A text's box is taken unscaled.
      r = c->bounds;
      r.width *= p.scaleX;
      r.height *= p.scaleY;
      r.x *= p.scaleX;
      r.y *= p.scaleY;
    }
    r.x += p.x;
    r.y += p.y;
    const Rect& b = s->bounds;
    // Touching an edge still counts as inside: a child ending at 70 fits a symbol that ends at 70,
    // but not one that ends at 69.
    if (r.x < b.x || r.y < b.y || r.x + r.width > b.x + b.width || r.y + r.height > b.y + b.height)
      out.push_back(std::string(symbol) + "." + p.name);
  }
  return out;
}

void linkObjects(Library& lib, const ObjectRows& rows) {
  linkPickUps(lib, rows.pickUps);
  linkPictures(lib, rows.pictures);
  linkProps(lib, rows.props);
  linkCodeLocks(lib, rows.locks);
  linkSequences(lib, rows.sequences);
  linkBoards(lib, rows.boards);
  linkMatchBoards(lib, rows.matchBoards);
  linkLids(lib, rows.lids);
}

MovieUses objectUses(const ObjectRows& rows) {
  MovieUses u;
  // Empty names are dropped here, so the loops below can pass optional children without testing
  // them first.
  auto path = [&u](const std::string& symbol, const std::string& p) {
    if (!p.empty()) u.paths.push_back({symbol, p, {}});
  };
  auto offer = [&path](const std::string& symbol, const Offer& o) {
    if (o.item > 0) path(symbol, o.child);
  };
  for (const PickUpRow& r : rows.pickUps) {
    u.symbols.push_back(r.symbol);
    offer(r.symbol, r.offer);
  }
  for (const PictureRow& r : rows.pictures) {
    u.symbols.push_back(r.symbol);
    if (!r.whole) path(r.symbol, "oc");
  }
  for (const PropRow& r : rows.props) {
    u.symbols.push_back(r.symbol);
    for (const Rest& rest : r.rests) {
      // Only labels are listed; a rest or cue given by frame number is left to
      // `objectFrameFaults`, which knows the timeline's length.
      if (!rest.at.label.empty()) u.labels.push_back({r.symbol, rest.at.label});
      path(r.symbol, rest.tap);
      for (int k = 1; k <= rest.partCount; ++k) path(r.symbol, "i" + std::to_string(k));
    }
    for (const Cue& c : r.cues)
      if (!c.at.label.empty()) u.labels.push_back({r.symbol, c.at.label});
    offer(r.symbol, r.offer);
  }
  for (const LidRow& r : rows.lids) {
    u.symbols.push_back(r.symbol);
    if (r.takes) path(r.symbol, "mc");
    for (const Offer& o : r.offers) offer(r.symbol, o);
    for (const Cue& c : r.cues)
      if (!c.at.label.empty()) u.labels.push_back({r.symbol, c.at.label});
  }
  for (const CodeLockRow& r : lockClips(rows.locks)) {
    u.symbols.push_back(r.symbol);
    for (int k = 1; k <= r.wheels(); ++k) {
      path(r.symbol, r.wheelName(k));
      // The test for an empty `turn` can't be left to `path`: with the number appended the name
      // would be "1", no longer empty, and a child of that name would be demanded.
      if (!r.turn.empty()) path(r.symbol, r.turn + std::to_string(k));
    }
    path(r.symbol, r.body);
    path(r.symbol, r.clue);
    // A lock behind an item use rests on "end" and opens from "ss", unless it names its frame.
    if (!r.use.empty() && r.restsOn == 0) {
      u.labels.push_back({r.symbol, "end"});
      u.labels.push_back({r.symbol, "ss"});
    }
    offer(r.symbol, r.offer);
    offer(r.symbol, r.offer2);
  }
  for (const SequenceRow& r : rows.sequences) addSequenceUses(u, r);
  for (const BoardRow& r : rows.boards) addBoardUses(u, r);
  for (const MatchBoardRow& r : rows.matchBoards) addMatchBoardUses(u, r);
  return u;
}

namespace {

// Checks the frames a level's rows name against the symbols of its description.
class FrameCheck {
 public:
  FrameCheck(const MovieDesc& movie, std::vector<std::string>& faults)
      : movie_(movie), faults_(faults) {}

  // Null tells the caller to skip the row, as its other checks need the symbol; the fault is
  // already recorded.
  const SymbolInfo* symbol(const std::string& name) {
    const SymbolInfo* s = movie_.symbol(name);
    if (!s) faults_.push_back(name + ": no such symbol");
    return s;
  }
  // The frame `at` names on `s`, with a fault when it lies off the timeline (0 then).
  int frame(const SymbolInfo& s, const At& at, std::string_view what) {
    // A label wins over a number, and a negative number counts back from the end: on 40 frames, -1
    // gives 40 + 1 - 1 = 40 and -40 gives 1. Frame 0 is always a fault.
    int f = !at.label.empty() ? s.frameOf(at.label)
            : at.frame < 0    ? s.frames + 1 + at.frame
                              : at.frame;
    if (f >= 1 && f <= s.frames) return f;
    faults_.push_back(s.name + ": " + std::string(what) + " " +
                      (at.label.empty() ? std::to_string(at.frame) : '"' + at.label + '"') +
                      " is not on its " + std::to_string(s.frames) + " frames");
    return 0;
  }
  void cues(const SymbolInfo& s, const std::vector<Cue>& cues) {
    for (const Cue& c : cues) frame(s, c.at, "cue");
  }
  // Resting frames in order, each before the next and before the last frame.
  void rests(const SymbolInfo& s, const std::vector<At>& rests) {
    int before = 0;
    for (const At& at : rests) {
      int f = frame(s, at, "rest");
      // Already reported by `frame`. `before` stays as it was, so the next rest is compared with
      // the last one that was found.
      if (f == 0) continue;
      if (f <= before || f >= s.frames)
        faults_.push_back(s.name + ": rest on frame " + std::to_string(f) +
                          " is not between the rest before it and the last frame");
      // Moves on even after a fault, so one misplaced rest isn't blamed on those after it: rests
      // 5, 20, 10, 15 on 30 frames report 10 alone.
      before = f;
    }
  }
  // Wheels <prefix>k whose clips lack the frame the code puts them on.
  void wheels(const SymbolInfo& s, const CodeLockRow& r) {
    const std::vector<int>& code = r.code;
    const std::vector<int>& stops = r.stops;
    // The code is indexed from 0 and the wheels from 1, so `code[0]` belongs to `wheelName(1)`.
    for (size_t k = 0; k < code.size(); ++k) {
      std::string name = r.wheelName(static_cast<int>(k) + 1);
      auto p = std::find_if(s.placements.begin(), s.placements.end(),
                            [&](const Placement& pl) { return pl.name == name; });
      if (p == s.placements.end() || p->isText()) continue;  // a missing child is objectUses'
      const SymbolInfo* w = movie_.symbol(p->symbol);
      if (w && code[k] > w->frames)
        faults_.push_back(s.name + "." + name + ": the code's frame " + std::to_string(code[k]) +
                          " is past its " + std::to_string(w->frames) + " frames");
      // An empty `stops` sets no limit. This test needs no wheel symbol, so it still runs when the
      // description lacks one.
      if (!stops.empty() && std::find(stops.begin(), stops.end(), code[k]) == stops.end())
        faults_.push_back(s.name + "." + name + ": the code's frame " + std::to_string(code[k]) +
                          " is no stop frame");
    }
  }

 private:
  // Both members refer to the caller's objects, which must outlive the check.
  const MovieDesc& movie_;
  std::vector<std::string>& faults_;
};

}  // namespace

std::vector<std::string> objectFrameFaults(const MovieDesc& movie, const ObjectRows& rows) {
  std::vector<std::string> faults;
  FrameCheck check(movie, faults);
  for (const PropRow& r : rows.props) {
    const SymbolInfo* s = check.symbol(r.symbol);
    if (!s) continue;
    std::vector<At> rests;
    for (const Rest& rest : r.rests) rests.push_back(rest.at);
    check.rests(*s, rests);
    check.cues(*s, r.cues);
  }
  for (const CodeLockRow& r : lockClips(rows.locks)) {
    const SymbolInfo* s = check.symbol(r.symbol);
    if (!s) continue;
    // The lock's two rests go through the ordering rule together, so the second must lie after
    // frame 1 and before the last frame, whether it is a number or "end".
    if (!r.use.empty()) check.rests(*s, {At(1), r.restsOn > 0 ? At(r.restsOn) : At("end")});
    check.cues(*s, r.cues);
    check.wheels(*s, r);
  }
  for (const SequenceRow& r : rows.sequences) {
    const SymbolInfo* s = check.symbol(r.symbol);
    if (!s) continue;
    std::vector<At> rests;
    // The waits and the row's own frame form one rising series, with `r.at` last; a wait at or
    // after it makes `r.at` a fault.
    for (const Wait& w : r.waits) rests.push_back(w.at);
    rests.push_back(r.at);
    check.rests(*s, rests);
    // Unlike a rest, the end may be the last frame, since `frame` tests only that it lies on the
    // timeline.
    check.frame(*s, r.end, "end");
    // Frame 0 without a label means the row has no solved run; passing it to `frame` would report
    // a fault.
    if (r.run.frame != 0 || !r.run.label.empty()) check.frame(*s, r.run, "solved run");
    check.cues(*s, r.cues);
  }
  // Lids and boards have only their cues checked, each by itself, so the order of cues in a row is
  // free.
  for (const LidRow& r : rows.lids)
    if (const SymbolInfo* s = check.symbol(r.symbol)) check.cues(*s, r.cues);
  for (const BoardRow& r : rows.boards)
    if (const SymbolInfo* s = check.symbol(r.symbol)) check.cues(*s, r.cues);
  for (const MatchBoardRow& r : rows.matchBoards)
    if (const SymbolInfo* s = check.symbol(r.symbol))
      for (const MatchGame& g : r.games) check.frame(*s, At(g.label.c_str()), "game");
  return faults;
}

}  // namespace lf::engine
