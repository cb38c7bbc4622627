// A place shows what it took: after each drop of a walkthrough, once the time the script gives
// it has run, the place the item went to reads differently than before, in each of the 25
// languages: a clip drawn on it came or went, or the words drawn on it changed (the item's
// name, a state's words). The strip, the level's notices and the place's drop mark alone do not
// count: a player who sees only the mark go cannot tell the item went in. A drop that leads to
// another view shows that view.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/game_mc.h"
#include "platform/display/display.h"
#include "platform/display/stage.h"
#include "shell/frame/screens/texts.h"
#include "shell/frame/shell.h"
#include "shell/frame/tables.h"
#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::leveltest {
namespace {

// The script's lines the shell host runs, by their line number: the command's words.
using Lines = std::map<int, std::vector<std::string>>;
Lines shellLines(int level) {
  Lines out;
  std::ifstream in(Walkthrough::scriptFile(level));
  std::string text;
  for (int n = 1; std::getline(in, text); ++n) {
    std::istringstream words(text);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (!w.empty() && w[0] == "[shell]") w.erase(w.begin());
    if (w.empty() || w[0][0] == '#' || w[0][0] == '[' || w[0] == "step") continue;
    out[n] = std::move(w);
  }
  return out;
}

int lineOf(const std::string& where) {
  const size_t colon = where.rfind(':');
  return colon == std::string::npos ? 0 : std::atoi(where.c_str() + colon + 1);
}

// Commands that only let time run or look: the drop's effect is read once they are over.
bool letsTimeRun(const std::string& command) {
  return command == "advance" || command.starts_with("wait") || command.starts_with("assert") ||
         command == "snapshot" || command == "echo";
}

bool within(const DisplayObject* o, const DisplayObject* holder) {
  for (; o; o = o->parent())
    if (o == holder) return true;
  return false;
}

// What a player reads on a place: every clip of the level drawn over it (outside the strip and
// the notices) by its path and words, and the text fields inked on it. The drop role is left
// out: its frame going is the mark spent, not the item shown.
std::string placeReads(engine::GameMc& mc, const Rect& place, const std::vector<ScreenCaption>& clips,
                       const std::vector<ScreenText>& texts) {
  const DisplayObject* strip = mc.lookup("mcContent").get();
  const DisplayObject* notice = mc.lookup("Mtxt").get();
  auto counts = [&](const DisplayObject* o, const Rect& r) {
    return o && o != &mc && within(o, &mc) && !within(o, strip) && !within(o, notice) &&
           r.width > 0 && r.height > 0 && r.intersects(place);
  };
  std::string out;
  for (const auto& c : clips)
    if (!c.hidden && counts(c.object, c.bounds)) out += c.path + "\t" + c.symbol + "\t" + c.text + "\n";
  for (const auto& t : texts)
    if (counts(t.object, t.rect)) out += t.path + "\t\"" + t.text + "\"\n";
  return out;
}

// What a drop that the game took changes besides the place: the strip (the item gone, a count
// down) or a use rule's flag. A drop the game refused (a miss the walkthrough shows) is not read.
std::string takenState(engine::GameMc& mc) {
  std::string out;
  for (int k = 1; k <= mc.inventaryitemcount; ++k)
    if (auto s = mc.slot(k)) {
      out += std::to_string(s->currentFrame());
      if (auto t = std::dynamic_pointer_cast<TextField>(s->getChildByName("txt"))) out += "x" + t->text();
      out += " ";
    }
  for (const engine::UseRule& r : mc.useRules)
    out += !r.resultFlag.empty() && mc.state().flag(r.resultFlag) ? '1' : '0';
  return out;
}

// A drop being watched: the place, the view and what the place read in each language before.
struct Drop {
  std::string where, target, view, taken;
  Rect place{};
  std::vector<std::string> before{};  // by language, from 1
};

class PlacedItems {
 public:
  explicit PlacedItems(Walkthrough& w) : w_(w), lines_(shellLines(w.level())) {}

  // Reads the place of a drag-item on the game in every language.
  std::string readAll(const std::string& target, Rect* place, std::vector<std::string>& out) {
    shell::Shell& sh = w_.host().asShell()->sh();
    engine::GameMc& mc = w_.host().logic();
    auto o = mc.lookup(target);
    if (!o) return "";
    std::vector<ScreenCaption> clips;
    std::vector<ScreenText> texts;
    if (place->width <= 0) {
      std::string error = w_.host().snapshots().captions(w_.host().stage(), clips, nullptr, &texts);
      if (!error.empty()) return error;
      *place = o->stageBounds();
    }
    const std::string was = sh.languge;
    out.clear();
    for (int n = 1; n <= shell::texts::kLanguageCount; ++n) {
      speakLanguage(sh, n);
      std::string error = w_.host().snapshots().captions(w_.host().stage(), clips, nullptr, &texts);
      if (!error.empty()) return error;
      out.push_back(placeReads(mc, *place, clips, texts));
    }
    speakLanguage(sh, was);
    return "";
  }

  // After each command: a drop the next line makes is read before it; a drop made is read
  // once the time after it has run.
  void after(const std::string& where) {
    if (!error_.empty() || !w_.host().hosted()) return;
    auto at = lines_.find(lineOf(where));
    if (at == lines_.end()) return;
    auto next = std::next(at);
    if (pending_ && (next == lines_.end() || !letsTimeRun(next->second[0]))) settle();
    if (next == lines_.end() || next->second[0] != "drag-item" || next->second.size() < 3) return;
    const std::string& to = next->second[2];
    if (!to.starts_with("game.")) return;
    // The place is the thing dropped on, the whole of it: a drop on a part of a holder (its
    // hit area) may show in another part.
    Drop d{.where = "level " + std::to_string(w_.level()) + ": line " +
                    std::to_string(next->first) + " drag-item " + next->second[1] + " " + to,
           .target = to.substr(5, to.find('.', 5) - 5),
           .view = w_.host().label(),
           .taken = {}};
    d.taken = takenState(w_.host().logic());
    error_ = readAll(d.target, &d.place, d.before);
    if (error_.empty() && !d.before.empty()) pending_ = d;
  }

  void settle() {
    Drop d = *pending_;
    pending_.reset();
    if (w_.host().label() != d.view) return;
    if (!d.taken.empty() && takenState(w_.host().logic()) == d.taken) return;
    std::vector<std::string> now;
    Rect place = d.place;
    error_ = readAll(d.target, &place, now);
    if (!error_.empty() || now.empty()) return;
    for (size_t n = 0; n < now.size() && n < d.before.size(); ++n)
      if (now[n] == d.before[n]) {
        faults_.push_back(std::string(shell::tables::kLanguages[n]) + ": " + d.view + ": " +
                          d.where + ": the place reads as it did before the drop");
        if (n == 0) faults_.push_back("  it reads:\n" + now[n]);
      }
  }

  const std::string& error() const { return error_; }
  const std::vector<std::string>& faults() const { return faults_; }
  // Reads the place at `target` of view `view` now, as before a drop; settle() reads it again.
  void watch(const std::string& view, const std::string& target) {
    Drop d{.where = "drop on " + target, .target = target, .view = view, .taken = {}};
    error_ = readAll(target, &d.place, d.before);
    pending_ = d;
  }

 private:
  Walkthrough& w_;
  Lines lines_;
  std::optional<Drop> pending_;
  std::string error_;
  std::vector<std::string> faults_;
};

std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& l : lines) all += l + "\n";
  return all;
}

class PlacedItemsShow : public ::testing::TestWithParam<int> {};

TEST_P(PlacedItemsShow, each_place_reads_differently_once_it_took_its_item_in_every_language) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(GetParam(), HostKind::Shell);
  PlacedItems audit(w);
  w.afterEachCommand([&](const std::string& where) { audit.after(where); });
  w.playRest();
  ASSERT_EQ(audit.error(), "");
  EXPECT_TRUE(audit.faults().empty()) << joined(audit.faults());
}

INSTANTIATE_TEST_SUITE_P(levels_audit, PlacedItemsShow,
                         ::testing::ValuesIn(Walkthrough::walkedLevels()), levelParamName);

// Seeded: a place read twice with nothing done between is named, in every language; the bowl
// read before and after the Pedigree is dropped in it, as the walkthrough drops it, is not.
TEST(levels_audit, names_a_place_that_reads_the_same_after_its_drop) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(8, HostKind::Shell);
  w.playTo("second-buttons");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(w.host().run("tap-item 26\nadvance 100\nassert-label game iner4")) << w.host().error();
  PlacedItems seeded(w);
  seeded.watch("iner4", "bowl");
  seeded.settle();
  ASSERT_EQ(seeded.error(), "");
  const std::string all = joined(seeded.faults());
  EXPECT_NE(all.find("english: iner4: drop on bowl: the place reads as it did before the drop"),
            std::string::npos)
      << all;
  size_t named = 0;
  for (const auto& f : seeded.faults()) named += f.find("reads as it did") != std::string::npos;
  EXPECT_EQ(named, static_cast<size_t>(shell::texts::kLanguageCount)) << all;

  PlacedItems dropped(w);
  dropped.watch("iner4", "bowl");
  ASSERT_TRUE(w.host().run("drag-item 18 game.bowl\nadvance 1000")) << w.host().error();
  dropped.settle();
  ASSERT_EQ(dropped.error(), "");
  EXPECT_EQ(joined(dropped.faults()), "");
}

}  // namespace
}  // namespace lf::leveltest

namespace lf::leveltest {
namespace {

// A place that took one item several times names it once with its count: level 14's shelf
// after its five bears, on the screen a player sees.
TEST(levels_audit, a_place_names_an_item_it_took_many_times_once_with_its_count) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(14, HostKind::Shell);
  w.playTo("bears-on-shelf");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(w.host().run("tap game.zoom24\nadvance 100\n")) << w.host().error();
  const std::string english = wordsOnScreen(w);
  EXPECT_NE(english.find("Teddy Bear \u00D75"), std::string::npos) << english;
  EXPECT_EQ(english.find("Teddy Bear, Teddy Bear"), std::string::npos) << english;
}

}  // namespace
}  // namespace lf::leveltest
