#include "engine/level_checks.h"

#include <algorithm>

#include "engine/conditions.h"

namespace lf::engine {

namespace {

struct Names {
  std::vector<std::string> flags;
  std::vector<int> items;

  void flag(const std::string& f) {
    if (!f.empty() && std::find(flags.begin(), flags.end(), f) == flags.end()) flags.push_back(f);
  }
  void cond(const Cond& c) {
    forEachName(c, [this](const FlagTest& t) {
      if (t.kind != FlagTest::Kind::Frame) flag(std::string(t.flag));
    });
  }
  void item(int i) {
    if (i > 0 && std::find(items.begin(), items.end(), i) == items.end()) items.push_back(i);
  }
  void offer(const Offer& o) {
    if (o.item == 0) return;
    item(o.item);
    flag(o.flag);
  }
};

Names namesOf(const ObjectRows& rows, const std::vector<UseRule>& useRules) {
  Names n;
  for (const UseRule& r : useRules) {
    n.item(r.item);
    n.flag(r.resultFlag);
    for (const std::string& f : r.need) n.flag(f);
    n.flag(r.done.solvedFlag);
    if (!r.done.prefix.empty())
      for (int k = 1; k <= r.done.count; ++k) n.flag(r.done.prefix + std::to_string(k));
  }
  for (const PickUpRow& r : rows.pickUps) n.offer(r.offer);
  for (const PictureRow& r : rows.pictures) n.flag(r.flag);
  for (const PropRow& r : rows.props) {
    for (const Rest& rest : r.rests) {
      n.flag(rest.until);
      for (int k = 1; k <= rest.partCount; ++k) n.flag(rest.parts + std::to_string(k));
    }
    n.offer(r.offer);
    n.item(r.usesUp);
    n.flag(r.setsFlag);
  }
  for (const CodeLockRow& r : rows.locks) {
    n.flag(r.solvedFlag);
    n.cond(r.needs);
    n.flag(r.clueFlag);
    n.cond(r.clueShown);
    n.offer(r.offer);
    n.offer(r.offer2);
    n.item(r.usesUp);
    n.item(r.usesUpOnPass);
    n.item(r.usesUpAtRest);
    n.flag(r.setsFlag);
  }
  for (const SequenceRow& r : rows.sequences) {
    n.flag(r.solvedFlag);
    n.cond(r.arms);
    n.cond(r.gate);
    n.item(r.usesUp);
    n.offer(r.offer);
    n.flag(r.setsFlag);
  }
  for (const BoardRow& r : rows.boards) {
    n.cond(r.needs);
    n.flag(r.solvedFlag);
  }
  for (const MatchBoardRow& r : rows.matchBoards) {
    for (const MatchGame& g : r.games) n.flag(g.solvedFlag);
    n.flag(r.doneFlag);
  }
  return n;
}

}  // namespace

std::vector<std::string> rowFlags(const ObjectRows& rows, const std::vector<UseRule>& useRules) {
  return namesOf(rows, useRules).flags;
}
std::vector<int> rowItems(const ObjectRows& rows, const std::vector<UseRule>& useRules) {
  return namesOf(rows, useRules).items;
}

std::vector<std::string> levelFaults(const MovieDesc& movie, const LevelRows& rows) {
  std::vector<std::string> out;
  for (const std::string& f : checkMovie(movie, objectUses(rows.objects))) out.push_back(f);
  for (const std::string& f : objectFrameFaults(movie, rows.objects)) out.push_back(f);
  const Names n = namesOf(rows.objects, rows.useRules);
  for (const std::string& f : n.flags)
    if (!rows.state.has(f))
      out.push_back("the rows name " + f + ", which is no field of the state");
  for (int i : n.items)
    if (!rows.items.named(i))
      out.push_back("the rows name item " + std::to_string(i) + ", which has no name in items.tsv");
  return out;
}

}  // namespace lf::engine
