// Button and tap sequences: the entry's comparison, and two sequence clips of the rows placed in
// the engine's fixture level and pressed through the stage's real input path.
#include "engine/sequences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "tests/engine/double_host.h"
#include "tests/engine/fixture_level.h"

namespace lf::enginetest {
namespace {

using engine::all;
using engine::At;
using engine::SequenceEntry;
using engine::SequenceRow;
using engine::T;
using Step = SequenceEntry::Step;

// ---------------------------------------------------------------- the entry

TEST(sequences_entry, each_press_is_compared_by_button_number_with_the_one_due) {
  struct Case {
    const char* what;
    std::vector<int> code;
    std::vector<int> presses;
    std::vector<Step> steps;
  };
  const std::vector<Case> cases = {
      {"in order", {4, 3, 1, 2}, {4, 3, 1, 2}, {Step::Right, Step::Right, Step::Right, Step::Done}},
      {"a wrong press empties the entry and does not start a new try",
       {4, 3, 1, 2},
       {4, 4, 4, 3},
       {Step::Right, Step::Wrong, Step::Right, Step::Right}},
      {"button 1 where 10 is due",
       {1, 10, 3},
       {1, 1, 1, 10, 3},
       {Step::Right, Step::Wrong, Step::Right, Step::Right, Step::Done}},
      {"repeated buttons", {1, 1, 2}, {1, 1, 1}, {Step::Right, Step::Right, Step::Wrong}},
      {"a press past the end", {1, 2}, {1, 2, 1}, {Step::Right, Step::Done, Step::Wrong}},
  };
  for (const Case& c : cases) {
    SequenceEntry e(c.code);
    std::vector<Step> got;
    for (int p : c.presses) got.push_back(e.press(p));
    EXPECT_EQ(got, c.steps) << c.what;
  }
}

// Compared as text: the entry's last character against the code's names written out at its
// place, so a one-digit button passes where a two-digit one starting with it is due, and the
// press after it fails whatever it is; only the exact order completes it.
TEST(sequences_entry, compared_as_text_a_short_name_passes_where_a_longer_one_is_due) {
  struct Case {
    const char* what;
    std::vector<int> presses;
    std::vector<Step> steps;
  };
  const std::vector<int> code = {1, 6, 3, 8, 12, 7, 10, 5};
  const Step R = Step::Right, W = Step::Wrong;
  const std::vector<Case> cases = {
      {"the exact order", {1, 6, 3, 8, 12, 7, 10, 5}, {R, R, R, R, R, R, R, Step::Done}},
      {"1 where 12 is due passes, the next press fails", {1, 6, 3, 8, 1, 12}, {R, R, R, R, R, W}},
      {"1 where 12 is due, then 7", {1, 6, 3, 8, 1, 7}, {R, R, R, R, R, W}},
      {"1 where 10 is due passes too", {1, 6, 3, 8, 12, 7, 1, 5}, {R, R, R, R, R, R, R, W}},
      {"a wrong press starts the entry again", {1, 7, 1, 6}, {R, W, R, R}},
      {"12 where 1 is due", {12, 1}, {W, R}},
  };
  for (const Case& c : cases) {
    SequenceEntry e(code, "n");
    std::vector<Step> got;
    for (int p : c.presses) got.push_back(e.press(p));
    EXPECT_EQ(got, c.steps) << c.what;
  }
}

TEST(sequences_entry, button_numbers_come_from_the_whole_name) {
  EXPECT_EQ(engine::buttonNumber("n", "n1"), 1);
  EXPECT_EQ(engine::buttonNumber("n", "n10"), 10);
  EXPECT_EQ(engine::buttonNumber("S", "S12"), 12);
  for (const char* other : {"n", "m1", "n1a", "N1", "", "n99999999999"})
    EXPECT_EQ(engine::buttonNumber("n", other), 0) << other;
}

// ---------------------------------------------------------------- sequence clips

using levelfx::Battery;
using levelfx::Key;
using levelfx::Paper;

// A panel that waits for the battery (`battery_hit`), then rests armed on "s1" with ten buttons:
// 1, 10, 3 once the paper is seen; lamps by the count, a meter of two frames a press; solved,
// it plays to its last frame, offers the paper and runs its own last step.
SequenceRow panelRow() {
  return {.symbol = "SeqPanel",
          .view = "main2",
          .code = {1, 10, 3},
          .solvedFlag = "box_hit",
          .gate = all(T("paper_Seen")),
          .shows = engine::ButtonShows::Lit,
          .lamp = "l",
          .lampByCount = true,
          .indicator = {.child = "loadMc", .step = 2, .done = At::last()},
          .solveSound = "Slide",
          .waits = {{.at = 1, .until = all(T("battery_hit"))}},
          .at = "s1",
          .cues = {engine::cue::off(2)},
          .offer = {.item = Paper, .flag = "paper_taken"},
          .atEnd = [](engine::ObjectClip& o) { o.save("skipee"); }};
}

// A pad of three buttons taking presses, armed only with the key taken (else notice 3); the gate
// is tested when the code is in; solved, the key is used up, a progress step, and at once "main1".
SequenceRow padRow() {
  return {.symbol = "SeqPad",
          .code = {2, 1, 3},
          .onPress = true,
          .solvedFlag = "finaldoor",
          .arms = all(T("key_taken")),
          .notice = 3,
          .gate = all(T("paper_Seen")),
          .gateAt = SequenceRow::GateAt::Completion,
          .gateShows = {"clue"},
          .pressSounds = {"arrowsnd"},
          .rightSound = "light2",
          .shows = engine::ButtonShows::Glow,
          .indicator = {.child = "loadMc", .step = 2, .base = 6, .done = 20},
          .usesUp = Key,
          .progressOnSolve = true,
          .solveDelayMs = 0,
          .goesTo = "main1"};
}

std::shared_ptr<const MovieDesc> fixtureWithSequences() {
  auto level = loadMovieFile(fixturePath(levelfx::kMovieFile).string());
  const char* root = std::getenv("LF_SOURCE_DIR");
  auto extra = loadMovieFile(std::string(root ? root : ".") + "/engine/tests/sequences.json");
  if (!level || !extra) throw std::runtime_error(level.error + extra.error);
  auto m = std::make_shared<MovieDesc>(*level.movie);
  for (const auto& [name, info] : extra.movie->symbols) m->symbols[name] = info;
  return m;
}

class SequenceHarness : public DoubleHost {
 public:
  SequenceHarness()
      : DoubleHost(levelfx::kLevel, "engine_sequences"), movie_(fixtureWithSequences()) {}

  // Continues a saved game in `label` with `flags` set and the strip `frames`.
  bool start(const std::string& label, const std::vector<std::string>& flags,
             const std::vector<int>& frames = {}) {
    ObjectPtr rec = writeSavedRecord(label, frames);
    for (const std::string& f : flags) rec->set(f, Value(true));
    loadLinked(
        "Game30", movie_,
        [this, linked = rows](Library& lib) {
          levelfx::link(lib);
          engine::linkSequences(lib, linked);
          lib_ = lib.shared_from_this();
        },
        "english");
    return run("tap root.gameMc.continuebtn\nadvance 10");
  }
  // The rows linked by the next start.
  std::vector<SequenceRow> rows = {panelRow(), padRow()};
  // A new instance of `symbol`, the logic clip's child `name`.
  std::shared_ptr<engine::SequenceLock> place(const std::string& symbol, const std::string& name) {
    Loop::OwnerScope asLevel(loop(), owner());
    auto clip = std::dynamic_pointer_cast<engine::SequenceLock>(lib_->instantiate(symbol));
    if (!clip) return nullptr;
    clip->setName(name);
    clip->setPosition(300, 100);
    logic().addChild(clip);
    return clip;
  }
  bool tap(const std::string& path) { return run("tap root.gameMc." + path); }
  bool press(const std::string& path) {
    return run("press root.gameMc." + path + "\nrelease root.gameMc." + path);
  }
  int played(const std::string& sound) {
    auto p = this->sound().played();
    return static_cast<int>(std::count(p.begin(), p.end(), sound));
  }
  bool flag(const std::string& name) { return logic().state().flag(name); }
  void save(const std::string& name) { logic().state().save(name, Value(true)); }

 private:
  std::shared_ptr<const MovieDesc> movie_;
  std::shared_ptr<Library> lib_;
};

int frameOf(const std::shared_ptr<MovieClip>& clip, const std::string& child) {
  auto c = clip->find<MovieClip>(child);
  return c ? c->currentFrame() : -1;
}

TEST(sequences_lock, waits_for_its_use_counts_presses_once_the_gate_holds_and_opens) {
  SequenceHarness h;
  ASSERT_TRUE(h.start("main2", {})) << h.error();
  auto panel = h.place("SeqPanel", "panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->currentFrame(), 1);  // waiting for the battery
  // The use rule's part: the flag, then the clip plays into its armed rest.
  h.save("battery_hit");
  panel->gotoAndPlay(2);
  EXPECT_FALSE(h.logic().mouseEnabled());
  h.advance(200);
  ASSERT_EQ(panel->currentFrame(), 4);
  EXPECT_TRUE(h.logic().mouseEnabled());

  // The paper not seen: a press only sounds.
  ASSERT_TRUE(h.tap("panel.n1")) << h.error();
  EXPECT_EQ(h.played("ClickSnd1"), 1);
  EXPECT_EQ(frameOf(panel, "n1"), 1);
  EXPECT_EQ(frameOf(panel, "loadMc"), 1);

  h.save("paper_Seen");
  ASSERT_TRUE(h.tap("panel.n1"));
  EXPECT_EQ(frameOf(panel, "n1"), 2);
  EXPECT_EQ(frameOf(panel, "l1"), 2);
  EXPECT_EQ(frameOf(panel, "loadMc"), 3);
  // Button 1 where 10 is due: everything back on frame 1.
  ASSERT_TRUE(h.tap("panel.n1"));
  for (const char* c : {"n1", "l1", "loadMc"}) EXPECT_EQ(frameOf(panel, c), 1) << c;

  for (const char* b : {"n1", "n10", "n3"}) ASSERT_TRUE(h.tap(std::string("panel.") + b));
  EXPECT_TRUE(h.flag("box_hit"));
  EXPECT_TRUE(h.record()->get("box_hit").toBoolean());
  EXPECT_EQ(frameOf(panel, "l3"), 2);
  EXPECT_EQ(frameOf(panel, "loadMc"), 20);
  EXPECT_FALSE(h.logic().mouseEnabled());
  EXPECT_EQ(panel->currentFrame(), 4);
  EXPECT_EQ(h.played("Slide"), 0);
  h.advance(300);
  EXPECT_EQ(h.played("Slide"), 1);
  EXPECT_EQ(panel->currentFrame(), 5);
  h.advance(400);
  ASSERT_EQ(panel->currentFrame(), 12);
  EXPECT_TRUE(h.logic().mouseEnabled());
  EXPECT_TRUE(h.flag("skipee"));  // the row's own step at the end
  ASSERT_TRUE(h.tap("panel.oc"));
  h.advance(2400);
  EXPECT_TRUE(h.flag("paper_taken"));

  // Shown again, it stands solved at once, its item gone.
  panel->removeFromParent();
  auto again = h.place("SeqPanel", "panel2");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->currentFrame(), 12);
  EXPECT_EQ(frameOf(again, "loadMc"), 20);
  EXPECT_FALSE(again->find<MovieClip>("oc")->visible());
}

TEST(sequences_lock, presses_count_only_in_its_view) {
  SequenceHarness h;
  ASSERT_TRUE(h.start("main1", {"battery_hit", "paper_Seen"})) << h.error();
  auto panel = h.place("SeqPanel", "panel");
  ASSERT_EQ(panel->currentFrame(), 4);  // the wait passed on entry
  ASSERT_TRUE(h.tap("panel.n1")) << h.error();
  EXPECT_EQ(frameOf(panel, "n1"), 1);
  EXPECT_EQ(frameOf(panel, "loadMc"), 1);
}

TEST(sequences_lock, a_gate_tested_at_completion_lets_presses_count_but_opens_only_with_it) {
  SequenceHarness h;
  // Without the key the pad takes nothing and shows its notice.
  ASSERT_TRUE(h.start("main2", {}, {Key})) << h.error();
  auto pad = h.place("SeqPad", "pad");
  ASSERT_NE(pad, nullptr);
  EXPECT_TRUE(h.logic().find<MovieClip>("Mtxt")->visible());
  EXPECT_EQ(h.logic().find<MovieClip>("Mtxt")->currentFrame(), 3);
  EXPECT_FALSE(pad->find<MovieClip>("clue")->visible());
  ASSERT_TRUE(h.press("pad.n2"));
  EXPECT_EQ(h.played("arrowsnd"), 0);

  ASSERT_TRUE(h.start("main2", {"key_taken"}, {Key})) << h.error();
  pad = h.place("SeqPad", "pad");
  // A press counts at once (no release needed); the gate not holding, the meter stays.
  ASSERT_TRUE(h.run("press root.gameMc.pad.n2"));
  EXPECT_EQ(h.played("arrowsnd"), 1);
  EXPECT_EQ(h.played("light2"), 1);
  EXPECT_FALSE(pad->find<MovieClip>("n2")->filters().empty());
  EXPECT_EQ(frameOf(pad, "loadMc"), 1);
  ASSERT_TRUE(h.run("release root.gameMc.pad.n2"));
  for (const char* b : {"n1", "n3"}) ASSERT_TRUE(h.press(std::string("pad.") + b));
  h.advance(1000);
  EXPECT_FALSE(h.flag("finaldoor"));  // the whole code in, but not the gate
  ASSERT_TRUE(h.press("pad.n2"));     // past the end: wrong
  for (const char* b : {"n1", "n2", "n3"})
    EXPECT_TRUE(pad->find<MovieClip>(b)->filters().empty()) << b;

  // With the paper seen the clue shows, the meter moves and the pad opens the room.
  ASSERT_TRUE(h.start("main2", {"key_taken", "paper_Seen"}, {Key})) << h.error();
  pad = h.place("SeqPad", "pad");
  EXPECT_TRUE(pad->find<MovieClip>("clue")->visible());
  int progress = h.logic().state().get("pcount").toInt();
  ASSERT_TRUE(h.press("pad.n2"));
  EXPECT_EQ(frameOf(pad, "loadMc"), 8);
  ASSERT_TRUE(h.press("pad.n2"));  // wrong: the meter back on its first frame
  EXPECT_EQ(frameOf(pad, "loadMc"), 1);
  ASSERT_TRUE(h.press("pad.n2"));
  EXPECT_EQ(frameOf(pad, "loadMc"), 8);
  for (const char* b : {"n1", "n3"}) ASSERT_TRUE(h.press(std::string("pad.") + b));
  EXPECT_TRUE(h.flag("finaldoor"));
  EXPECT_EQ(frameOf(pad, "loadMc"), 20);
  EXPECT_GT(h.logic().state().get("pcount").toInt(), progress);
  EXPECT_TRUE(h.strip().empty());  // the key used up
  EXPECT_EQ(h.label(), "main1");   // no delay: at once
  EXPECT_TRUE(h.logic().mouseEnabled());
}

// A meter that counts without the gate: the whole code in moves it to its end, and the pad
// still opens nothing; the next press, past the end, empties the entry and the meter.
TEST(sequences_lock, a_meter_may_count_the_presses_the_gate_does_not_let_through) {
  SequenceHarness h;
  h.rows[1].indicator.countsWithoutGate = true;
  ASSERT_TRUE(h.start("main2", {"key_taken"}, {Key})) << h.error();
  auto pad = h.place("SeqPad", "pad");
  ASSERT_NE(pad, nullptr);
  ASSERT_TRUE(h.press("pad.n2"));
  EXPECT_EQ(frameOf(pad, "loadMc"), 8);
  for (const char* b : {"n1", "n3"}) ASSERT_TRUE(h.press(std::string("pad.") + b));
  EXPECT_EQ(frameOf(pad, "loadMc"), 12);
  EXPECT_FALSE(h.flag("finaldoor"));
  ASSERT_TRUE(h.press("pad.n2"));
  EXPECT_EQ(frameOf(pad, "loadMc"), 1);
  EXPECT_FALSE(h.flag("finaldoor"));
}

}  // namespace
}  // namespace lf::enginetest
