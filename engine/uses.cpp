#include "engine/uses.h"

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
  at("game", {options.hoverLabelPath.c_str(), options.taskButtonName.c_str()});
  for (int k = 1; k <= options.slotCount; ++k) {
    std::string slot = "mcContent.mcContainer.i" + std::to_string(k);
    u.paths.push_back({logicSymbol, slot + ".mj", "game"});
    if (!options.groupItems.empty()) u.paths.push_back({logicSymbol, slot + ".txt", "game"});
  }
  if (!options.handPaths.empty())
    at("game", {"InvenHintpath_mc.ImcHintVis1", "InvenHintpath_mc.ImcHintVis2",
                "InvenHintpath_mc.ImcHintVis3"});
  at("cong", {"score", "playagnbtn", "MainMeneumc"});
  for (const char* l : {"start", "inst", "game", "cong"}) u.labels.push_back({logicSymbol, l});
  u.labels.push_back({logicSymbol, options.endLabel});
  u.symbols = {"MHintani_mc", "MHintani_mc1", "Hand_Mc",  "bgSound",
               "arrowsnd",    "glSound",      "glSound1", options.clickSound};
  return u;
}

std::vector<std::string> childrenOutside(const MovieDesc& movie, std::string_view symbol) {
  std::vector<std::string> out;
  const SymbolInfo* s = movie.symbol(symbol);
  if (!s) return {std::string(symbol) + " (missing)"};
  for (const Placement& p : s->placements) {
    Rect r = p.box;
    if (!p.isText()) {
      const SymbolInfo* c = movie.symbol(p.symbol);
      if (!c) continue;
      r = c->bounds;
      r.width *= p.scaleX;
      r.height *= p.scaleY;
      r.x *= p.scaleX;
      r.y *= p.scaleY;
    }
    r.x += p.x;
    r.y += p.y;
    const Rect& b = s->bounds;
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
}

MovieUses objectUses(const ObjectRows& rows) {
  MovieUses u;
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
      if (!rest.at.label.empty()) u.labels.push_back({r.symbol, rest.at.label});
      path(r.symbol, rest.tap);
      for (int k = 1; k <= rest.partCount; ++k) path(r.symbol, "i" + std::to_string(k));
    }
    for (const Cue& c : r.cues)
      if (!c.at.label.empty()) u.labels.push_back({r.symbol, c.at.label});
    offer(r.symbol, r.offer);
  }
  for (const CodeLockRow& r : rows.locks) {
    u.symbols.push_back(r.symbol);
    for (int k = 1; k <= r.wheels(); ++k) {
      path(r.symbol, r.wheel + std::to_string(k));
      if (!r.turn.empty()) path(r.symbol, r.turn + std::to_string(k));
    }
    path(r.symbol, r.body);
    path(r.symbol, r.clue);
    if (!r.use.empty()) {
      u.labels.push_back({r.symbol, "end"});
      u.labels.push_back({r.symbol, "ss"});
    }
    offer(r.symbol, r.offer);
  }
  for (const SequenceRow& r : rows.sequences) addSequenceUses(u, r);
  for (const BoardRow& r : rows.boards) {
    u.symbols.push_back(r.symbol);
    for (int k = 1; k <= r.cells(); ++k) {
      std::string cell = r.cell + std::to_string(k);
      path(r.symbol, cell);
      if (!r.marker.empty()) path(r.symbol, cell + "." + r.marker);
      if (!r.lamp.empty()) path(r.symbol, r.lamp + std::to_string(k));
    }
    for (size_t k = 1; k <= r.rings.size(); ++k) path(r.symbol, r.button + std::to_string(k));
    for (const At* a : {&r.solvedFrom, &r.solvedAt, &r.refreshesSkip, &r.usesUpAt})
      if (!a->label.empty()) u.labels.push_back({r.symbol, a->label});
    for (const Cue& c : r.cues)
      if (!c.at.label.empty()) u.labels.push_back({r.symbol, c.at.label});
    offer(r.symbol, r.offer);
  }
  return u;
}

}  // namespace lf::engine
