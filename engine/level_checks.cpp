/*
 * Collects the flags and items that a level's rows, scenes and hints name, and reports as lines of
 * text what the state, the movie or the item names lack. `levelFaults` runs these checks: the two
 * `namesOf` overloads gather names, while builders such as `useRuleUses` list clip paths for
 * `checkMovie` to look up. `stateFaults` is separate and tests a state class by changing every
 * field of one instance, resetting it and comparing it with a second instance. Faults are gathered
 * rather than thrown, so one run can report many.
 */
#include "engine/level_checks.h"

#include <algorithm>
#include <map>

#include "engine/conditions.h"
#include "engine/languages.h"

namespace lf::engine {

namespace {

// A collector that keeps each name once, in the order first met, which is also the order of the
// fault lines. Empty flags and item numbers of 0 or less are dropped here, so callers can pass
// optional fields without testing them.
struct Names {
  std::vector<std::string> flags;
  std::vector<int> items;

  void flag(const std::string& f) {
    if (!f.empty() && std::find(flags.begin(), flags.end(), f) == flags.end()) flags.push_back(f);
  }
  void cond(const Cond& c) {
    // A test of kind `Frame` is passed over, so its name is not looked for among the state's
    // fields.
    forEachName(c, [this](const FlagTest& t) {
      if (t.kind != FlagTest::Kind::Frame) flag(std::string(t.flag));
    });
  }
  void item(int i) {
    if (i > 0 && std::find(items.begin(), items.end(), i) == items.end()) items.push_back(i);
  }
  void offer(const Offer& o) {
    // An offer of item 0 counts as no offer, and its flag is then not collected either.
    if (o.item == 0) return;
    item(o.item);
    flag(o.flag);
  }
};

// Numbered flags are spelled out from a prefix and a count, starting at 1: the prefix "peg" with
// count 3 gives peg1, peg2 and peg3. A kind of row that gains a flag or item field needs a line
// here, or `levelFaults` will not check that field.
Names namesOf(const ObjectRows& rows, const std::vector<UseRule>& useRules) {
  Names n;
  for (const UseRule& r : useRules) {
    n.item(r.item);
    n.flag(r.resultFlag);
    for (const std::string& f : r.need) n.flag(f);
    n.flag(r.done.solvedFlag);
    if (!r.done.prefix.empty())
      for (int k = 1; k <= r.done.count; ++k) n.flag(r.done.prefix + std::to_string(k));
    if (r.places.any()) {
      // A `count` above 0 wins; otherwise `last` is the number of flags. With count 0 and last 4,
      // the flags 1 to 4 are collected.
      const int count = r.places.count > 0 ? r.places.count : r.places.last;
      for (int k = 1; k <= count; ++k) n.flag(r.places.prefix + std::to_string(k));
      n.flag(r.places.solvedFlag);
    }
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
  for (const CodeLockRow& r : lockClips(rows.locks)) {
    n.flag(r.solvedFlag);
    n.flag(r.restFlag);
    n.cond(r.needs);
    n.flag(r.clueFlag);
    n.cond(r.clueShown);
    n.offer(r.offer);
    n.offer(r.offer2);
    n.item(r.usesUp);
    n.item(r.usesUpOnPass);
    n.item(r.usesUpAtRest);
    if (r.front) n.flag(r.front->solvedFlag);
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

Names namesOf(const SceneRows& scenes, const HintLists* hints) {
  Names n;
  for (const SceneRow& r : scenes) {
    for (const std::string& f : r.seen) n.flag(f);
    for (const EntryMessage& m : r.messages) n.cond(m.when);
    for (const SceneSpot& s : r.spots)
      if (s.hiddenWhen) n.cond(*s.hiddenWhen);
    for (const HintMark& m : r.marks) n.cond(m.when);
    if (r.backHint)
      for (const std::string& f : r.backHint->doneFlags) n.flag(f);
  }
  // `hints` may be null, for a level without hint lists.
  if (hints)
    for (const HintList& l : hints->lists())
      for (const HintRow& row : l.rows) {
        n.cond(row.when);
        if (row.ways) n.cond(row.ways->when);
      }
  return n;
}

// The frame of `label` on the logic clip, and the faults of the scene rows' messages there.
// What the message clip `m` lacks on `frame` for its words (empty: nothing): the words `txt`
// the game turns to the player's language, a clip with a frame labelled for each language or
// a text field the words translate as it is drawn.
std::string wordsFault(const MovieDesc& movie, const SymbolInfo& m, int frame) {
  // Only a placement present on this very frame counts, since a clip can place its words on some
  // frames and not on others.
  auto p = std::find_if(m.placements.begin(), m.placements.end(),
                        [&](const Placement& pl) { return pl.name == "txt" && pl.spans(frame); });
  if (p == m.placements.end()) return "holds no words (\"txt\")";
  if (p->isText()) return {};
  const SymbolInfo* words = movie.symbol(p->symbol);
  if (!words) return {};  // the movie's own check names a missing symbol
  std::vector<std::string> missing;
  // `frameOf` gives 0 for a label the clip does not have, as frames count from 1.
  for (const char* language : kLanguages)
    if (words->frameOf(language) == 0) missing.push_back(language);
  if (missing.empty()) return {};
  // Names the first missing language and counts the rest: with french, german and greek missing,
  // the line ends "no frame for french and 2 more languages".
  return "has words (" + words->name + ") with no frame for " + missing.front() +
         (missing.size() > 1 ? " and " + std::to_string(missing.size() - 1) + " more languages"
                             : std::string());
}

void messageFaults(const MovieDesc& movie, const SymbolInfo& logic, const SceneRows& scenes,
                   std::vector<std::string>& out) {
  for (const SceneRow& r : scenes) {
    if (r.messages.empty()) continue;
    int frame = logic.frameOf(r.label);
    auto p = std::find_if(logic.placements.begin(), logic.placements.end(),
                          [&](const Placement& pl) { return pl.name == "Mtxt" && pl.spans(frame); });
    if (frame == 0 || p == logic.placements.end()) continue;  // sceneUses names the missing clip
    const SymbolInfo* m = movie.symbol(p->symbol);
    if (!m) continue;
    for (const EntryMessage& e : r.messages) {
      if (!e.words.empty()) continue;  // the engine's message field, no frame of the clip
      const std::string at = r.label + ": message frame " + std::to_string(e.frame);
      // The range is tested first, so `wordsFault` is asked only about frames the clip has.
      if (e.frame < 1 || e.frame > m->frames)
        out.push_back(at + " is not on " + m->name + "'s " + std::to_string(m->frames) +
                      " frames");
      else if (std::string w = wordsFault(movie, *m, e.frame); !w.empty())
        out.push_back(at + " of " + m->name + " " + w);
    }
  }
}

}  // namespace

std::string logicSymbolOf(const MovieDesc& movie) {
  const SymbolInfo* root = movie.symbol(movie.root);
  if (!root) return {};
  for (const Placement& p : root->placements)
    if (p.name == "gameMc") return p.symbol;
  return {};
}

MovieUses useRuleUses(const std::vector<UseRule>& useRules, const std::string& logicSymbol) {
  MovieUses u;
  for (const UseRule& r : useRules) {
    // Without a target the whole rule is passed over, its places included.
    if (r.target.empty()) continue;
    u.addPath(logicSymbol, r.target, r.label);
    // The hit area and the part are named relative to the target, so the target's path goes in
    // front of them.
    if (!r.hitArea.empty()) u.addPath(logicSymbol, r.target + "." + r.hitArea, r.label);
    if (!r.part.empty()) u.addPath(logicSymbol, r.target + "." + r.part, r.label);
    // A rule of places: each of its places' parts, and the clip that shows the set finished.
    const PlaceSet& set = r.places;
    if (!set.part.empty())
      for (int k = set.first; k <= set.last; ++k) {
        std::string path = set.part;
        // The first '%' stands for the place's number: "slot%.fill" with places 2 to 3 gives
        // "slot2.fill" and "slot3.fill". A path without '%' is added unchanged for each place.
        if (auto at = path.find('%'); at != std::string::npos) path.replace(at, 1, std::to_string(k));
        u.addPath(logicSymbol, path, r.label);
      }
    if (!set.clip.empty()) u.addPath(logicSymbol, set.clip, r.label);
  }
  return u;
}

std::vector<std::string> sceneFlags(const SceneRows& scenes, const HintLists* hints) {
  return namesOf(scenes, hints).flags;
}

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
  // A flag the object rows also name has been reported by the loop above, so it is left out here
  // and gives one line, not two.
  for (const std::string& f : sceneFlags(rows.scenes, rows.hints))
    if (!rows.state.has(f) && std::find(n.flags.begin(), n.flags.end(), f) == n.flags.end())
      out.push_back("the scenes or hints name " + f + ", which is no field of the state");

  const std::string logic = logicSymbolOf(movie);
  const SymbolInfo* logicClip = movie.symbol(logic);
  // A level with no scenes, use rules or hints may do without a logic clip. For the others the
  // checks below look up labels and paths on it, so the function stops here with the faults found
  // so far.
  if (!rows.scenes.empty() || !rows.useRules.empty() || rows.hints) {
    if (!logicClip) {
      out.push_back("the movie's root places no logic clip \"gameMc\"");
      return out;
    }
  }
  for (const std::string& f :
       checkMovie(movie, sceneUses(rows.scenes, logic, rows.closeUpsByClose)))
    out.push_back(f);
  for (const std::string& f : checkMovie(movie, useRuleUses(rows.useRules, logic)))
    out.push_back(f);
  // The clip can still be null at this point, but only for a level that has no scenes, use rules
  // or hints.
  if (logicClip) messageFaults(movie, *logicClip, rows.scenes, out);
  if (rows.hints) {
    MovieUses demos;
    // The clips of demo hints are checked as paths on the logic clip, under the label of the list
    // they belong to, so a fault can be traced to its view.
    for (const HintList& l : rows.hints->lists())
      for (const HintRow& row : l.rows)
        if (row.kind == HintKind::Demo && !row.clip.empty())
          demos.addPath(logic, std::string(row.clip), std::string(l.label));
    for (const std::string& f : checkMovie(movie, demos)) out.push_back(f);
  }
  if (rows.hints)
    for (const HintList& l : rows.hints->lists()) {
      // `logicClip` is not null here: a level with hints but no logic clip has already returned
      // above.
      if (logicClip->frameOf(l.label) == 0)
        out.push_back("the hint list of " + std::string(l.label) + ": no such label on " + logic);
      // A hint with an empty `room` sends the player nowhere, so there is no label to look up.
      for (const HintRow& row : l.rows)
        if (!row.room.empty() && logicClip->frameOf(row.room) == 0)
          out.push_back("a hint of " + std::string(l.label) + " goes to " +
                        std::string(row.room) + ": no such label on " + logic);
    }
  for (int i : n.items)
    if (!rows.items.named(i))
      out.push_back("the rows name item " + std::to_string(i) + ", which has no name in items.tsv");
  return out;
}

namespace {

// Two values are the same field value when they have one type and print alike (a list by its
// items; NaN is NaN).
bool sameValue(const Value& a, const Value& b) {
  return a.type() == b.type() && a.toString() == b.toString();
}

}  // namespace

// `stateFaults` can tell a reset field from an untouched one only if the value really moved, so
// each kind gets a change that shows: false becomes true, 0 becomes 7, "a" becomes "a played". A
// new field kind needs a case of its own here, or its fields stay as they were.
void playEveryField(LevelState& state) {
  for (FieldBase* f : state.fields()) {
    const Value v = f->value();
    switch (f->kind()) {
      case FieldKind::Flag:
        f->assign(Value(!v.toBoolean()));
        break;
      case FieldKind::Int:
        f->assign(Value(v.toInt() + 7));
        break;
      case FieldKind::Number:
        f->assign(Value(v.toNumber() + 7.5));
        break;
      case FieldKind::Text:
      // A field of kind `Any` is given text whatever it held before, so its type may change as
      // well as its value.
      case FieldKind::Any:
        f->assign(Value(v.toString() + " played"));
        break;
      case FieldKind::List: {
        // A new array is assigned instead of pushing into the one the field holds, so nothing else
        // that shares the old array is changed.
        ArrayPtr items = Array::make();
        items->push(Value(int32_t{5}));
        f->assign(Value(items));
        break;
      }
    }
  }
}

std::set<std::string> trueFlags(const LevelState& state) {
  std::set<std::string> out;
  for (const FieldBase* f : state.fields())
    if (f->kind() == FieldKind::Flag && f->value().toBoolean()) out.insert(f->name());
  return out;
}

// Fields that share a key fall together in the set; `stateFaults` is what reports them.
std::set<std::string> recordKeys(const LevelState& state) {
  std::set<std::string> out;
  for (const FieldBase* f : state.fields())
    if (f->persisted()) out.insert(f->key());
  return out;
}

// Both states are changed: `played` is altered and reset, `fresh` is reset. They must be two
// separate objects of the same class, because fields are paired by position.
std::vector<std::string> stateFaults(LevelState& played, LevelState& fresh) {
  std::vector<std::string> out;
  std::map<std::string, int> names, keys;
  for (const FieldBase* f : fresh.fields()) {
    // Comparing with exactly 2 reports a name once, even when it is declared three times or more.
    if (++names[f->name()] == 2) out.push_back("the field " + f->name() + " is declared twice");
    if (f->persisted() && ++keys[f->key()] == 2)
      out.push_back("two fields are saved under the record key " + f->key());
  }
  const ClassicState block;
  for (const FieldBase* b : block.fields()) {
    // Only the fields the engine itself saves are required of the level. The level may declare one
    // without saving it, but if it does save it, the key must match.
    if (!b->persisted()) continue;
    const FieldBase* f = fresh.field(b->name());
    if (!f)
      out.push_back("the engine's field " + b->name() + " is not declared");
    else if (f->persisted() && f->key() != b->key())
      out.push_back("the engine's field " + b->name() + " is saved under " + f->key() + ", not " +
                    b->key());
  }

  // The loop below uses one index for both field lists, so lists of different lengths cannot be
  // compared.
  if (played.fields().size() != fresh.fields().size()) {
    out.push_back("the two states do not declare the same fields");
    return out;
  }
  playEveryField(played);
  // The values are taken after the play and before `resets`, as they are what a kept field must
  // still hold afterwards.
  std::vector<Value> playedValues;
  for (const FieldBase* f : played.fields()) playedValues.push_back(f->value());
  played.resets();
  // The new state is reset too, so the comparison is with what `resets` sets, which may differ
  // from the values a state is constructed with.
  fresh.resets();
  for (size_t i = 0; i < played.fields().size(); ++i) {
    const FieldBase* f = played.fields()[i];
    const Value now = f->value();
    // An int field that starts at 0 is played to 7. If it is kept on reset it must still be 7
    // here; if not, it must equal the same field of `fresh`.
    if (f->keptOnReset() && !sameValue(now, playedValues[i]))
      out.push_back("a fresh start loses " + f->name() + ", which it keeps: " + now.toString());
    if (!f->keptOnReset() && !sameValue(now, fresh.fields()[i]->value()))
      out.push_back("a fresh start after a game leaves " + f->name() + " at " + now.toString() +
                    ", not " + fresh.fields()[i]->value().toString());
  }
  return out;
}

}  // namespace lf::engine
