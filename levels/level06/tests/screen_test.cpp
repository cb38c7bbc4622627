// What level 6's screens tell a player who reads only them, played through taps and drops on the
// engine's shell double: the stone holder and the first room's door read the step they wait
// for, a drop they do not take leaves the item in the strip, task 1 names the step that does it,
// the coin machine asks for its clue only until the clue is read, its thrown switch leads back
// to the exit door, and the candle places draw in the game's fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "levels/level06/logic.h"
#include "platform/display/display.h"
#include "tests/levels/level_double.h"
#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

#ifdef LF_LEVELTEST_FONTS
#include <SDL_ttf.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "app/frontend/fonts.h"
#include "app/frontend/text.h"
#endif

namespace lf::level06test {
namespace {

using Level6Run = leveltest::LevelRunOf<level06::GameMc_6, 6>;
using leveltest::StageSnapshots;

std::string captionOf(level06::GameMc_6& mc, const std::string& path) {
  auto c = std::dynamic_pointer_cast<MovieClip>(mc.lookup(path));
  return c ? c->caption() : "<no " + path + ">";
}

// The items of the strip, from slot 1.
std::vector<int> strip(level06::GameMc_6& mc) {
  std::vector<int> items;
  const Array& list = mc.data().invFrameHint.items();
  for (size_t k = 0; k < list.length(); ++k) items.push_back(static_cast<int>(list.get(k).toNumber()));
  return items;
}

bool holds(level06::GameMc_6& mc, int item) {
  const auto s = strip(mc);
  return std::find(s.begin(), s.end(), item) != s.end();
}

// Whether the message clip shows the engine's not-yet words now.
bool saysNotYet(level06::GameMc_6& mc) {
  const auto* shown = mc.messageShown();
  return shown && shown->words == engine::kNotYetWords;
}

// The holder with its stones in takes the Sticks, then the Bucket with Water, then the Stick
// with fire, and reads each step on its drop mark; an item dropped out of turn is refused and
// stays in the strip, the holder's words unchanged.
TEST(level06_screen, the_stone_holder_reads_each_step_and_keeps_what_it_does_not_take) {
  Level6Run r;
  ASSERT_TRUE(r.playTo("stones"));
  auto& mc = r.mc();
  ASSERT_EQ(captionOf(mc, "pinkAnim.f"), "stone holder (stones in place)");
  // An item the holder takes at a later step says so when dropped early; one it never takes
  // says nothing.
  struct Drop {
    int item;
    bool taken;
    bool saysNotYet;
    const char* after;
  };
  const std::vector<Drop> drops = {
      {8, false, true, "stone holder (stones in place)"},    // the fire before the wood
      {2, false, true, "stone holder (stones in place)"},    // the water before the wood
      {11, false, false, "stone holder (stones in place)"},  // the Key: no use here
      {30, true, false, "stone holder (wood on the stones)"},
      {8, false, true, "stone holder (wood on the stones)"},  // the fire before the water
      {2, true, false, "stone holder (water on, fire not lit)"},
  };
  for (const Drop& d : drops) {
    const std::string item = std::to_string(d.item);
    ASSERT_TRUE(holds(mc, d.item)) << item;
    ASSERT_TRUE(r.run("advance 2500\ndrag-item " + item + " game.pinkAnim.f\nadvance 1500\n")) << item;
    EXPECT_EQ(holds(mc, d.item), !d.taken) << item;
    EXPECT_EQ(captionOf(mc, "pinkAnim.f"), d.after) << item;
    EXPECT_EQ(saysNotYet(mc), d.saysNotYet) << item;
  }
  // The fire heats the water for five seconds with input off: the holder says so from the drop on.
  ASSERT_TRUE(r.run("drag-item 8 game.pinkAnim.f\nadvance 1500\n"));
  EXPECT_FALSE(holds(mc, 8));
  if (StageSnapshots::supported()) {
    const std::string words = leveltest::wordsOnScreen(r.w);
    EXPECT_NE(words.find("gameMc.pinkAnim.heat\ttext\tfire lit, water heating"), std::string::npos) << words;
  }
  ASSERT_TRUE(r.run("advance 4500\nassert-frame game.pinkAnim 170\nassert-visible game.pinkAnim.oc true\n"));
  if (StageSnapshots::supported()) {
    EXPECT_EQ(leveltest::wordsOnScreen(r.w).find("fire lit, water heating"), std::string::npos);
  }
}

// The first room's door reads frozen and refuses the Key; the hot water thaws it, which is task
// 1, whose words name the thaw; then it reads locked and takes the Key.
TEST(level06_screen, the_door_reads_frozen_then_locked_and_task_1_names_the_thaw) {
  Level6Run r;
  ASSERT_TRUE(r.playTo("hot-water"));
  auto& mc = r.mc();
  ASSERT_TRUE(r.run("tap game.zoom14\nadvance 100\nassert-visible game.Mtxt true\n"
                    "assert-frame game.Mtxt 5\n"));
  EXPECT_EQ(captionOf(mc, "DAnim.f"), "door (frozen shut)");
  ASSERT_TRUE(r.run("advance 2500\ndrag-item 11 game.DAnim.f\nadvance 1500\nassert-saved i11_Hit false\n"
                    "assert-frame game.DAnim 1\n"));
  EXPECT_TRUE(holds(mc, 11));
  EXPECT_TRUE(saysNotYet(mc));  // the Key opens it once thawed
  ASSERT_TRUE(r.run("drag-item 9 game.DAnim.f\nadvance 2000\nassert-saved task1 true\n"
                    "assert-visible game.taskcompl true\n"
                    "assert-text game.taskcompl.txt.task1.txt \"\u2713 Thaw the door of the first room.\"\n"
                    "tap game.taskcompl.btclose\nadvance 100\n"));
  EXPECT_EQ(captionOf(mc, "DAnim.f"), "door (thawed, locked)");
  ASSERT_TRUE(r.run("drag-item 11 game.DAnim.f\nadvance 1800\nassert-saved i11_Hit true\n"
                    "tap game.DAnim.bmain2\nadvance 100\nassert-label game main2\n"));
}

// The Clay's inner view reads smooth, then the Frame's print once the Frame is pressed in.
TEST(level06_screen, the_clay_reads_the_frames_print_once_the_frame_is_in) {
  Level6Run r;
  ASSERT_TRUE(r.playTo("stove-gold"));
  ASSERT_TRUE(r.run("tap-item 22\nadvance 100\nassert-label game iner5\n"));
  EXPECT_EQ(captionOf(r.mc(), "BAnim.f"), "Clay (smooth)");
  ASSERT_TRUE(r.run("drag-item 21 game.BAnim.f\nadvance 2000\nassert-saved i21_Hit true\n"));
  EXPECT_EQ(captionOf(r.mc(), "BAnim.f"), "Clay (the Frame's print in it)");
}

// With the coin in, the machine says "Find the clue first." while its clue paper is unread and
// says nothing once it has been read.
TEST(level06_screen, the_coin_machine_asks_for_its_clue_only_until_it_is_read) {
  Level6Run r;
  ASSERT_TRUE(r.playTo("coin"));
  ASSERT_TRUE(r.run("assert-saved Clue_saw9 false\ntap game.zoom39\nadvance 100\n"
                    "drag-item 31 game.CAnim.f\nadvance 800\nassert-saved i31_Hit true\n"
                    "tap game.downbtn\nadvance 100\ntap game.zoom39\nadvance 100\n"
                    "assert-visible game.Mtxt true\nassert-frame game.Mtxt 4\n"
                    "tap game.downbtn\nadvance 100\n"
                    "tap-item 28\nadvance 500\nassert-saved Clue_saw9 true\ntap game.closeBtn\n"
                    "advance 100\ntap game.zoom39\nadvance 100\nassert-visible game.Mtxt false\n"));
}

// A game saved with the coin machine's run done and the first room's door left for last: the
// room's machine shows its switch on; the switch of zoom39 reads on and leads to the run in zoom40
// again (its switch on there too), where the exit door says what it waits for; the task panel reads "in progress" with task
// 1 unticked.
TEST(level06_screen, the_thrown_switch_leads_back_to_the_exit_door) {
  leveltest::LevelDouble h(6);
  ASSERT_TRUE(h.startSaved("main4", {"task2", "task3", "task_show", "task2_show", "task3_show",
                                     "sw_on1", "Frame_Clicked1", "i31_Hit", "coin_taken1"}))
      << h.error();
  ASSERT_TRUE(h.run("assert-label game main4\nassert-frame game.machine.sw 2\n"
                    "tap game.zoom39\nadvance 100\nassert-frame game.CAnim.sw 2\n"
                    "tap game.CAnim.sw\nadvance 700\nassert-label game zoom40\n"
                    "assert-frame game.CAnim.sw 2\n"
                    "advance 2500\nassert-visible game.fin true\nassert-frame game.CAnim.sw 2\n"
                    "tap game.fin.mc\nadvance 100\nassert-visible game.Mtxt true\n"
                    "assert-frame game.Mtxt 9\nassert-label game zoom40\n"
                    "tap game.task_mc\nadvance 100\nassert-visible game.taskcompl true\n"
                    "assert-frame game.taskcompl.Mission1.a1 1\n"
                    "assert-frame game.taskcompl.Mission3.a1 2\n"
                    "assert-text game.taskcompl.mpan.Tbtn.txt.t \"Tasks in progress\"\n"))
      << h.error();
}

#ifdef LF_LEVELTEST_FONTS
// Every text of level 6's description, in each of the 25 languages its words give (the English
// where a text has no row), draws in the game's fonts: a face for each run and a glyph in it for
// every character. (The candle places once drew a candle glyph no font has.)
TEST(level06_screen, every_text_draws_in_the_fonts_in_every_language) {
  auto read = [](const std::string& file) {
    std::ifstream in(std::string(LF_SOURCE_DIR) + "/levels/level06/" + file);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  };
  std::map<std::string, std::vector<std::string>> words;
  std::vector<std::string> items;
  for (const char* file : {"words.tsv", "items.tsv"}) {
    std::istringstream lines(read(file));
    for (std::string line; std::getline(lines, line);) {
      if (line.empty() || line[0] == '#') continue;
      std::vector<std::string> cells;
      std::stringstream cs(line);
      for (std::string c; std::getline(cs, c, '\t');) cells.push_back(c);
      // items.tsv leads each row with the item's number; its names are all shown (the strip).
      if (std::string(file) == "items.tsv" && !cells.empty()) {
        cells.erase(cells.begin());
        if (!cells.empty() && cells[0] != "english") items.push_back(cells[0]);
      }
      if (!cells.empty()) words[cells[0]] = cells;
    }
  }
  const auto movie = nlohmann::json::parse(read("movie.json"));
  std::set<std::string> texts;
  for (const auto& [name, symbol] : movie.at("symbols").items())
    if (symbol.contains("texts"))
      for (const auto& t : symbol.at("texts")) texts.insert(t.value("text", ""));
  texts.insert(items.begin(), items.end());
  ASSERT_EQ(TTF_Init(), 0);
  {
    frontend::FontLibrary fonts;
    if (!fonts.ok()) GTEST_SKIP() << "no fonts on this system";
    frontend::TextShaper shaper(fonts);
    for (const std::string& english : texts) {
      std::vector<std::string> forms = {english};
      if (auto w = words.find(english); w != words.end()) forms = w->second;
      for (const std::string& text : forms)
        for (const auto& line : shaper.layout(text, 14).lines)
          for (const auto& run : line.runs) {
            ASSERT_GE(run.face, 0) << english << ": '" << run.text << "'";
            for (char32_t cp : frontend::decodeUtf8(run.text)) {
              if (cp == U' ') continue;
              EXPECT_TRUE(fonts.provides(run.face, cp))
                  << english << " as '" << text << "': no glyph U+" << std::hex
                  << static_cast<uint32_t>(cp);
            }
          }
    }
  }
  TTF_Quit();
  EXPECT_TRUE(texts.count("Candle")) << "the candle places' word";
}
#endif

}  // namespace
}  // namespace lf::level06test
