// Which lock a clue is for, in each of the 25 languages, over every screen a level's walkthrough
// reaches. A level fails on
//  - a puzzle that no copy of it names: its own title, or a text "caption" it writes on itself,
//  - two different puzzles (locks, the front parts of locks, sequences, boards: told apart by the
//    flag their solving sets) with the same caption; a puzzle's copies in other views set the
//    same flag and may share it, and a lock's front part is named by its lock,
//  - a puzzle whose answer a text draws, and that no such text names by its caption,
//  - a text that draws the answer of puzzles, whole or a part of it, and names none of them,
//  - a text that names the caption of a lock other than the one whose answer it gives: when it
//    shows, every puzzle it names whose answer it draws is open already, and the answer is of one
//    still shut (two locks with one code, the clue of the second naming the first).
// A text draws an answer as the answers audit reads it: its numbers and marks in a run, a code of
// digits as one number, or a part of it with "." in the places it leaves open. A puzzle is read
// while it is still to be solved; the puzzles of a level's own kinds (their answers, the answers
// audit's) are read where they carry a caption, for the last rule alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/boards.h"
#include "engine/code_lock.h"
#include "engine/game_mc.h"
#include "engine/scenes.h"
#include "engine/sequences.h"
#include "platform/display/draw.h"
#include "platform/display/stage.h"
#include "shell/frame/screens/screens.h"
#include "shell/frame/screens/texts.h"
#include "shell/frame/shell.h"
#include "shell/frame/tables.h"
#include "tests/levels/answers_audit.h"
#include "tests/levels/screen_audit.h"
#include "tests/levels/walkthrough.h"

namespace lf::leveltest {
namespace {

// ---- reading answers out of words (the tokens of a text, tokensIn(text, true), keep its lone
// dots)

bool isNumber(const std::string& t) {
  return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether `tokens` draws `answer`, or a part of it: the answer as a run, a code of digits as one
// number, or a run of numbers and "."s as long as the answer with every number where the answer
// has it and at least one of each.
bool draws(const std::vector<std::string>& tokens, const std::vector<std::string>& answer) {
  std::vector<std::string> plain = tokens;
  plain.erase(std::remove(plain.begin(), plain.end(), "."), plain.end());
  if (std::search(plain.begin(), plain.end(), answer.begin(), answer.end()) != plain.end())
    return true;
  std::string joined;
  bool digits = true;
  for (const auto& a : answer) {
    digits = digits && a.size() == 1 && isNumber(a);
    joined += a;
  }
  if (digits && std::find(plain.begin(), plain.end(), joined) != plain.end()) return true;
  for (size_t from = 0; from < tokens.size();) {
    size_t to = from;
    while (to < tokens.size() && (tokens[to] == "." || isNumber(tokens[to]))) ++to;
    if (to - from == answer.size()) {
      const auto first = tokens.begin() + static_cast<std::ptrdiff_t>(from);
      const auto last = tokens.begin() + static_cast<std::ptrdiff_t>(to);
      const bool open = std::find(first, last, ".") != last;
      const bool agrees = std::equal(first, last, answer.begin(), [](const auto& t, const auto& a) {
        return t == "." || t == a;
      });
      if (open && agrees && std::find_if(first, last, isNumber) != last) return true;
    }
    from = std::max(to, from + 1);
  }
  return false;
}

// Whether `text` holds `caption`, letters of the Latin alphabet in either case.
bool names(const std::string& text, const std::string& caption) {
  if (caption.empty()) return false;
  auto lower = [](std::string s) {
    for (char& c : s)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
  };
  return lower(text).find(lower(caption)) != std::string::npos;
}

// ---- the puzzles on the stage

struct Puzzle {
  std::string what;  // "lock k_625 in zoom20"
  std::string flag;  // set once it is solved: what tells two puzzles apart
  std::vector<std::string> answer;
  std::string caption;  // in the language it was read in ("" when it has none)
  std::string lock;     // the flag of the lock it is part of: a lock's front part shares its name
  bool own = false;     // a puzzle of the level's own kind: read only for the lock a clue gives
};

// What a board's cell shows on `face`: the words its symbol writes there, else `number`.
std::string faceOf(const DisplayObjectContainer& board, const std::string& cell, int face,
                   int number) {
  std::string words;
  if (auto mc = std::dynamic_pointer_cast<MovieClip>(board.getChildByName(cell)))
    if (const auto& info = mc->symbol())
      for (const Placement& p : info->placements)
        if (p.isText() && p.spans(face)) words += p.text->text;
  const std::vector<std::string> tokens = tokensIn(words, true);
  return tokens.empty() ? std::to_string(number) : spaced(tokens);
}

// A puzzle's caption: its own title, else the words of its own text "caption" (a copy that writes
// its name on itself). (Its body's title says what a tap on it does, "try the code", not what it
// is.)
std::string captionOf(const Stage& stage, const DisplayObjectContainer& puzzle) {
  if (std::string title = puzzle.title(); !title.empty()) return stage.translate(title);
  if (auto field = std::dynamic_pointer_cast<TextField>(puzzle.getChildByName("caption")))
    return stage.translate(field->text());
  return "";
}

void puzzlesOn(const Stage& stage, const DisplayObject& o, std::vector<Puzzle>& out) {
  auto add = [&](std::string what, const std::string& flag, std::vector<std::string> answer,
                 std::string caption, const std::string& lock = "", bool own = false) {
    if (flag.empty() || answer.empty()) return;
    out.push_back({std::move(what), flag, std::move(answer), std::move(caption),
                   lock.empty() ? flag : lock, own});
  };
  if (auto lock = dynamic_cast<const engine::CodeLock*>(&o)) {
    const engine::CodeLockRow& row = lock->row();
    const std::string caption = captionOf(stage, *lock);
    add("lock " + row.symbol + " in " + row.view, row.solvedFlag, lock->codeFaces(), caption);
    if (row.front)
      add("the front part of lock " + row.symbol + " in " + row.view, row.front->solvedFlag,
          asBadges(row.front->code), caption, row.solvedFlag);
  } else if (auto seq = dynamic_cast<const engine::SequenceLock*>(&o)) {
    const engine::SequenceRow& row = seq->row();
    add("sequence " + row.symbol + " in " + row.view, row.solvedFlag, asBadges(row.code),
        captionOf(stage, *seq));
  } else if (auto board = dynamic_cast<const engine::Board*>(&o)) {
    // (its goal cell by cell, as the answers audit reads it; a board on a frame before its cells
    // shows no answer yet)
    const engine::BoardRow& row = board->row();
    const engine::Layout goal = engine::goalLayout(row);
    const bool tiles = row.shows == engine::BoardRow::Shows::Tiles;
    std::vector<std::string> faces;
    bool drawn = true;
    for (size_t k = 0; k < goal.size(); ++k)
      if (goal[k] != 0) {
        const int at = tiles ? goal[k] : static_cast<int>(k) + 1;
        const std::string cell = row.cell + std::to_string(at);
        const auto clip = std::dynamic_pointer_cast<MovieClip>(board->getChildByName(cell));
        drawn = drawn && clip;
        const int face = tiles && clip ? clip->currentFrame() : goal[k];
        const std::vector<std::string> t = tokensIn(faceOf(*board, cell, face, goal[k]), true);
        faces.insert(faces.end(), t.begin(), t.end());
      }
    if (drawn) add("board " + row.symbol + " in " + row.view, row.solvedFlag, faces,
                   captionOf(stage, *board));
  } else if (auto box = o.asContainer()) {
    // (a puzzle of the level's own kind, named by its caption)
    const std::string caption = captionOf(stage, *box);
    if (!caption.empty())
      for (OwnPuzzle& p : ownPuzzlesOf(o)) add(p.what, p.flag, p.answer, caption, "", true);
  }
  if (auto box = o.asContainer())
    for (const auto& c : box->children()) puzzlesOn(stage, *c, out);
}

// ---- the words drawn outside the puzzles

// Whether `o` lies inside a puzzle, outside its clue: what a puzzle draws is what the player
// sets.
bool insidePuzzle(const DisplayObject& o) {
  for (const DisplayObject* a = &o; a && a->parent(); a = a->parent()) {
    const DisplayObjectContainer* p = a->parent();
    const bool puzzle = dynamic_cast<const engine::CodeLock*>(p) ||
                        dynamic_cast<const engine::SequenceLock*>(p) ||
                        dynamic_cast<const engine::Board*>(p);
    if (!puzzle) continue;
    if (a->name() == "clue") return false;
    if (auto lock = dynamic_cast<const engine::CodeLock*>(p))
      return lock->row().clue.empty() || a->name() != lock->row().clue;
    return true;
  }
  return insideOwnPuzzle(o);
}

// Every text drawn now that writes a number or a mark, outside the puzzles and the paid cards:
// text fields and captions.
std::vector<std::string> wordsDrawn(const Stage& stage) {
  std::vector<std::string> out;
  for (const DrawItem& item : buildDrawList(stage)) {
    if (item.alpha < 0.05 || paidCard(*item.object) || insidePuzzle(*item.object)) continue;
    const std::string words = item.kind == DrawItem::Kind::Text ? item.text : item.caption;
    if (!tokensIn(words, true).empty()) out.push_back(words);
  }
  return out;
}

// ---- the audit

// One language's reading of a level.
struct Reading {
  std::map<std::string, Puzzle> puzzles;  // by flag and caption ("flag|caption")
  std::map<std::string, std::string> texts;  // each text drawn, and the view it was first seen in
  // Each text in each view it is drawn in, with the flags that were set when it was first seen
  // there (by "text|view").
  struct Sighting {
    std::string text, view;
    std::set<std::string> set;
  };
  std::map<std::string, Sighting> sightings;
};

// The faults of one language's reading (see the top of the file), each with `language` before.
void faultsOf(const Reading& r, const std::string& language, std::vector<std::string>& out) {
  // Different puzzles under one caption, and a puzzle that no copy of it names.
  std::map<std::string, std::map<std::string, std::string>> byCaption;  // caption -> flag -> what
  std::map<std::string, std::string> untitled;                            // flag -> what
  for (const auto& [key, p] : r.puzzles)
    if (p.own) continue;
    else if (p.caption.empty()) untitled.emplace(p.flag, p.what);
    else if (p.lock == p.flag) byCaption[p.caption].emplace(p.flag, p.what);  // (not a front part)
  for (const auto& [key, p] : r.puzzles)
    if (!p.caption.empty()) untitled.erase(p.flag);
  for (const auto& [flag, what] : untitled) out.push_back(language + ": " + what + " has no caption");
  for (const auto& [caption, flags] : byCaption)
    if (flags.size() > 1) {
      std::string list;
      for (const auto& [flag, what] : flags) list += std::string(list.empty() ? "" : ", ") + what;
      out.push_back(language + ": \"" + caption + "\" on different puzzles: " + list);
    }
  // The puzzles each text draws the answer of, by flag (one-place answers match anything).
  std::map<std::string, std::vector<const Puzzle*>> byFlag, withOwn;
  for (const auto& [key, p] : r.puzzles)
    if (p.answer.size() > 1) {
      if (!p.own) byFlag[p.flag].push_back(&p);
      withOwn[p.flag].push_back(&p);
    }
  std::set<std::string> namedFlags, drawnFlags;
  for (const auto& [text, view] : r.texts) {
    const std::vector<std::string> tokens = tokensIn(text, true);
    std::set<std::string> drawnHere;
    bool named = false;
    for (const auto& [flag, copies] : byFlag) {
      if (!draws(tokens, copies.front()->answer)) continue;
      drawnHere.insert(flag);
      for (const Puzzle* p : copies)
        if (names(text, p->caption)) {
          named = true;
          namedFlags.insert(flag);
        }
    }
    // (a clue that names a puzzle of the level's own kind whose answer it draws names its lock)
    for (const auto& [flag, copies] : withOwn)
      for (const Puzzle* p : copies)
        if (p->own && draws(tokens, p->answer) && names(text, p->caption)) named = true;
    drawnFlags.insert(drawnHere.begin(), drawnHere.end());
    if (drawnHere.empty() || named) continue;
    std::string list;
    for (const auto& flag : drawnHere) {
      const Puzzle& p = *byFlag[flag].front();
      list += std::string(list.empty() ? "" : ", ") + p.what + " (\"" + p.caption + "\")";
    }
    out.push_back(language + ": \"" + text + "\" in " + view + " draws the answer of " + list +
                  " and names none");
  }
  // A text that names a lock open already when it shows, and draws the answer of one still shut.
  for (const auto& sighting : r.sightings) {
    const auto& seen = sighting.second;  // (a lambda below takes it: no structured binding)
    const std::vector<std::string> tokens = tokensIn(seen.text, true);
    std::vector<const Puzzle*> namedOpen, shut;
    bool namesAShutOne = false;
    for (const auto& [flag, copies] : withOwn) {
      if (!draws(tokens, copies.front()->answer)) continue;
      const bool open = seen.set.count(flag) > 0;
      const bool named = std::any_of(copies.begin(), copies.end(),
                                     [&](const Puzzle* p) { return names(seen.text, p->caption); });
      if (named && open) namedOpen.push_back(copies.front());
      if (named && !open) namesAShutOne = true;
      if (!named && !open) shut.push_back(copies.front());
    }
    if (namedOpen.empty() || shut.empty() || namesAShutOne) continue;
    auto whats = [](const std::vector<const Puzzle*>& v) {
      std::string list;
      for (const Puzzle* p : v)
        list += std::string(list.empty() ? "" : ", ") + p->what + " (\"" + p->caption + "\")";
      return list;
    };
    out.push_back(language + ": \"" + seen.text + "\" in " + seen.view + " names " +
                  whats(namedOpen) + ", open already, and gives the answer of " + whats(shut));
  }
  for (const auto& flag : drawnFlags)
    if (!namedFlags.count(flag)) {
      const Puzzle& p = *byFlag[flag].front();
      out.push_back(language + ": " + p.what + " (\"" + p.caption + "\", " + spaced(p.answer) +
                    "): no text that draws its answer names it");
    }
}

// Plays the level's walkthrough in the whole shell and lists the faults of what it drew, in each
// of the 25 languages. `seed` runs on every screen in each language before it is read (a test's
// fault).
std::vector<std::string> lockNameFaults(
    Walkthrough& w, const std::function<void(LevelHost&, int language)>& seed = nullptr) {
  std::map<int, Reading> readings;
  // (each language's reading gathered over the walk; its faults are those of the whole level)
  auto read = [&](const Screen& s) {
    LevelHost& host = s.host;
    if (seed) seed(host, s.language);
    Reading& r = readings[s.language];
    // (a puzzle read while it is to be solved: once solved, what it writes on itself says so,
    // "open", and names nothing)
    std::vector<Puzzle> puzzles;
    puzzlesOn(host.stage(), host.stage(), puzzles);
    for (auto& p : puzzles)
      if (!host.logic().state().flag(p.flag))
        r.puzzles.emplace(p.flag + "|" + p.caption, std::move(p));
    std::set<std::string> set;
    for (const engine::FieldBase* f : host.logic().state().fields())
      if (host.logic().state().flag(f->name())) set.insert(f->name());
    for (auto& t : wordsDrawn(host.stage())) {
      r.sightings.emplace(t + "|" + s.view, Reading::Sighting{t, s.view, set});
      r.texts.emplace(std::move(t), s.view);
    }
    return std::vector<std::string>{};
  };
  // (a screen read once: its label and every word drawn on it in the player's language)
  auto key = [](const Screen& s) {
    std::string screen = s.view;
    for (const auto& t : wordsDrawn(s.host.stage())) screen += "\n" + t;
    std::vector<Puzzle> here;
    puzzlesOn(s.host.stage(), s.host.stage(), here);
    for (const auto& p : here) screen += "\n" + p.flag + "|" + p.caption;
    return screen;
  };
  walkScreens(
      w,
      {.hostedOnly = true, .captions = false, .key = key, .everyLanguage = true, .rules = {read}});
  std::vector<std::string> out;
  for (const auto& [n, r] : readings)
    faultsOf(r, shell::tables::kLanguages[static_cast<size_t>(n - 1)], out);
  return out;
}

// The rules on a small reading of their own: each fault named once, and nothing else.
TEST(levels_audit, lock_names_rules_name_a_shared_caption_a_missing_one_and_an_unnamed_clue) {
  auto lock = [](std::string what, std::string flag, std::vector<std::string> answer,
                 std::string caption, std::string of = "") {
    std::string part = of.empty() ? flag : std::move(of);
    return Puzzle{std::move(what), std::move(flag), std::move(answer), std::move(caption),
                  std::move(part)};
  };
  Reading r;
  for (Puzzle p : {lock("lock a in zoom1", "a", {"1", "4", "2", "3"}, "coffee lock"),
                   lock("lock a2 in main1", "a", {"1", "4", "2", "3"}, "coffee lock"),
                   lock("lock b in zoom2", "b", {"1", "4", "2", "3"}, "honey lock"),
                   lock("lock c in zoom3", "c", {"2", "6", "4", "9"}, "cupboard lock"),
                   lock("lock d in zoom4", "d", {"5", "5", "1"}, "cupboard lock"),
                   lock("lock e in zoom5", "e", {"7", "3"}, "TV lock"),
                   lock("board f in zoom6", "f", {"8", "8"}, ""),
                   lock("lock g in zoom7", "g", {"4", "6", "2"}, "double lock"),
                   lock("the front part of lock g in zoom7", "g0", {"1", "6", "3"}, "double lock",
                        "g")})
    r.puzzles.emplace(p.flag + "|" + p.what, p);
  r.texts = {{"Coffee lock: 1 4 2 3", "zoom6"},  // names one of the two it draws
             {"cupboard lock: 2 6 . .", "zoom7"},  // a part, named
             {". . 4 9", "zoom8"},               // a part, unnamed
             {"TV: 7 3", "zoom9"},               // names another thing
             {"button 1", "zoom9"},              // draws no answer
             {"double lock, first: 1 6 3 · second: 4 6 2", "zoom9"}};  // one lock's two parts
  // The lock c2 has the cupboard lock's code; its clue names it, or (the seeded fault, shown
  // once the cupboard lock is open) names the cupboard lock. A clue that names c2 as well, or c2
  // alone, is sound.
  r.puzzles.emplace("c2|exit", lock("lock c2 in zoom10", "c2", {"2", "6", "4", "9"}, "exit lock"));
  r.texts.emplace("exit lock: 2 6 4 9", "zoom11");
  r.texts.emplace("cupboard lock: 2 6 4 9", "zoom13");
  r.texts.emplace("cupboard lock · exit lock: 2 6 4 9", "zoom14");
  for (const auto& [text, view] : r.texts) r.sightings[text + "|" + view] = {text, view, {}};
  for (const char* key : {"cupboard lock: 2 6 4 9|zoom13", "exit lock: 2 6 4 9|zoom11",
                          "cupboard lock · exit lock: 2 6 4 9|zoom14"})
    r.sightings[key].set = {"c"};
  std::vector<std::string> out;
  faultsOf(r, "english", out);
  EXPECT_EQ(
      joined(out),
      "english: board f in zoom6 has no caption\n"
      "english: \"cupboard lock\" on different puzzles: lock c in zoom3, lock d in zoom4\n"
      "english: \". . 4 9\" in zoom8 draws the answer of lock c in zoom3 (\"cupboard lock\"), "
      "lock c2 in zoom10 (\"exit lock\") and names none\n"
      "english: \"TV: 7 3\" in zoom9 draws the answer of lock e in zoom5 (\"TV lock\") and "
      "names none\n"
      "english: \"cupboard lock: 2 6 4 9\" in zoom13 names lock c in zoom3 (\"cupboard "
      "lock\"), open already, and gives the answer of lock c2 in zoom10 (\"exit lock\")\n"
      "english: lock b in zoom2 (\"honey lock\", 1 4 2 3): no text that draws its answer "
      "names it\n"
      "english: lock e in zoom5 (\"TV lock\", 7 3): no text that draws its answer names it\n");
}

// Level 9 in play: the plate's clue stripped of its locks' names, and the honey lock given the
// coffee lock's caption, are named, and nothing else.
TEST(levels_audit, lock_names_name_a_seeded_unnamed_clue_and_a_shared_caption_in_level09) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "the audit plays in the whole shell";
  Walkthrough w(9, HostKind::Shell);
  bool stripped = false, renamed = false;
  const std::vector<std::string> found = lockNameFaults(w, [&](LevelHost& host, int) {
    std::function<void(DisplayObject&)> walk = [&](DisplayObject& o) {
      if (auto field = dynamic_cast<TextField*>(&o);
          field && host.label() == "iner4" && field->name() == "clue" &&
          field->text() != "1 4 2 3" && field->text().find("1 4 2 3") != std::string::npos) {
        field->setText("1 4 2 3");
        stripped = true;
      }
      if (auto lock = dynamic_cast<engine::CodeLock*>(&o);
          lock && lock->title() == "honey lock") {
        lock->setTitle("coffee lock");
        renamed = true;
      }
      if (auto box = o.asContainer())
        for (const auto& c : box->children()) walk(*c);
    };
    walk(host.stage());
  });
  ASSERT_TRUE(stripped) << "the walkthrough never showed the plate's clue";
  ASSERT_TRUE(renamed) << "the walkthrough never showed the honey lock";
  const std::string all = joined(found);
  EXPECT_NE(all.find("english: \"1 4 2 3\" in iner4 draws the answer of "), std::string::npos)
      << all;
  EXPECT_NE(all.find("english: \"coffee lock\" on different puzzles: "), std::string::npos)
      << all;
  // (with the plate's names gone, no text names the coffee and honey locks, in the close-ups
  // and the rooms: the glove names the lighter lock alone)
  auto seeded = [](const std::string& f) {
    if (f.find("\"1 4 2 3\" in iner4") != std::string::npos ||
        f.find("on different puzzles") != std::string::npos)
      return true;
    if (f.find("no text that draws its answer names it") == std::string::npos) return false;
    for (const char* lock : {"trhb_580 ", "trhb_26 ", "utyg_587 ", "tyui_390 "})
      if (f.find(lock) != std::string::npos) return true;
    return false;
  };
  for (const auto& f : found) EXPECT_TRUE(seeded(f)) << "named besides the seeded faults: " << f;
}

// Level 20 in play: the bird's clue paper, which gives the exit door slot's dials, turned back to
// naming the desk lock (that lock's code too, and open by then) is named, and nothing else.
TEST(levels_audit, lock_names_name_a_seeded_clue_naming_an_open_lock_in_level20) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "the audit plays in the whole shell";
  Walkthrough w(20, HostKind::Shell);
  bool seeded = false;
  const std::vector<std::string> found = lockNameFaults(w, [&](LevelHost& host, int) {
    if (host.label() != "iner5") return;
    if (auto field = std::dynamic_pointer_cast<TextField>(host.logic().lookup("P.clue"));
        field && field->visible() && field->text().find("5\u00a03\u00a04") != std::string::npos) {
      field->setText(host.stage().translate("desk lock: 5\u00a03\u00a04"));
      seeded = true;
    }
  });
  ASSERT_TRUE(seeded) << "the walkthrough never showed the bird's clue paper";
  const std::string all = joined(found);
  EXPECT_NE(all.find("english: \"desk lock: 5\u00a03\u00a04\" in iner5 names lock "
                     "Symbol14copy5_321 in zoom14 (\"desk lock\"), open already, and gives the "
                     "answer of dials Symbol5_38 in zoom26 (\"exit door slot\")"),
            std::string::npos)
      << all;
  for (const auto& f : found)
    EXPECT_NE(f.find("\" in iner5 names lock Symbol14copy5_321"), std::string::npos)
        << "named besides the seeded fault: " << f;
}

// Pictures of the named locks and clues: level 9's plate once the brush has cleaned it and the
// coffee lock beside it; level 13's three rooms of locks, with their hot spots and twins. Each
// picture is written, is not blank, and its captions name the locks.
TEST(levels_audit, lock_names_snapshots_of_level09s_plate_and_level13s_rooms) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "snapshots need the SDL front-end";
  auto shoot = [](LevelHost& host, const std::string& file, const std::vector<std::string>& words) {
    host.snapshots().setDir(StageSnapshots::folder("lock_names"));
    ASSERT_EQ(host.snapshots().take(host.stage(), file), "");
    EXPECT_EQ(host.snapshots().verify(file), "");
    std::vector<ScreenCaption> clips;
    std::string drawn;
    ASSERT_EQ(host.snapshots().captions(host.stage(), clips, &drawn), "");
    for (const auto& w : words) EXPECT_NE(drawn.find(w), std::string::npos) << file << ": " << w;
  };
  {
    Walkthrough w(9, HostKind::Shell);
    w.playTo("brush-lock");
    LevelHost& host = w.host();
    ASSERT_TRUE(host.run("tap game.main1\nadvance 50\ntap game.zoom9\nadvance 50\ntap-item 20\n"
                         "advance 50\nassert-label game iner4\ndrag-item 8 game.A\nadvance 4000\n"))
        << host.error();
    shoot(host, "level09_plate.png", {"honey lock: 1 4 2 3 \u00b7 coffee lock: 1 4 2 3"});
    ASSERT_TRUE(host.run("tap game.closeBtn\nadvance 50\nassert-label game zoom9\n")) << host.error();
    shoot(host, "level09_coffee_lock.png", {"coffee lock"});
  }
  {
    Walkthrough w(13, HostKind::Shell);
    w.playTo("main2-door");
    shoot(w.host(), "level13_main2.png",
          {"bird lock", "shape lock", "design lock", "bird lock (dials)", "shape lock (dials)",
           "design lock (dials)"});
    ASSERT_TRUE(w.host().run("tap game.zoom3\nadvance 100\n")) << w.host().error();
    shoot(w.host(), "level13_zoom3.png", {"bird lock"});
    ASSERT_TRUE(w.host().run("tap game.downbtn\nadvance 100\nassert-label game main2\n"))
        << w.host().error();
    ASSERT_TRUE(reach(w, "umbrella", "tap game.main3\nadvance 100\nassert-label game main3\n"));
    shoot(w.host(), "level13_main3.png",
          {"big digit lock", "small digit lock", "big digit lock (dials)",
           "small digit lock (dials)"});
    ASSERT_TRUE(w.host().run("tap game.downbtn\nadvance 100\ntap game.main4\nadvance 100\n"
                             "assert-label game main4\n"))
        << w.host().error();
    shoot(w.host(), "level13_main4.png",
          {"big number lock", "colour lock", "small number lock", "big number lock (dials)",
           "colour lock (dials)", "small number lock (dials)"});
  }
}

class LockNames : public ::testing::TestWithParam<int> {};

TEST_P(LockNames, every_clue_names_its_lock_and_no_two_locks_share_a_caption) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "the audit plays in the whole shell";
  Walkthrough w(GetParam(), HostKind::Shell);
  EXPECT_EQ(joined(lockNameFaults(w)), "");
}

INSTANTIATE_TEST_SUITE_P(levels_audit, LockNames, ::testing::ValuesIn(Walkthrough::walkedLevels()),
                         levelParamName);

}  // namespace
}  // namespace lf::leveltest
