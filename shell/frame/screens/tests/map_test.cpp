// The level-selection screen and its paged level map.
#include <gtest/gtest.h>

#include <set>

#include "platform/display/draw.h"
#include "platform/services/local_analytics.h"
#include "shell/frame/screens/screens.h"
#include "shell/frame/screens/tests/screens_run.h"
#include "shell/frame/start.h"

namespace lf::shell {
namespace {

using screens_test::restartToMap;
using screens_test::toMap;
using testing::ShellRun;
using testing::TempFolder;

// Checks the level lists against the placements in the movie in both directions: levelsOnPage and
// pageOfLevel must agree, and the movie must carry one button for the level on that same page.
// Whoever moves a level has to change both sides together.
TEST(shellscreens_map, every_level_is_on_exactly_one_page_of_the_description) {
  auto movie = shellMovie();
  ASSERT_TRUE(movie);
  const SymbolInfo* map = movie->symbol("LevelMap");
  ASSERT_NE(map, nullptr);
  // Page numbers are used directly as frame numbers of the map clip, so the two counts must be
  // equal. Both start at 1.
  EXPECT_EQ(map->frames, screens::kMapPages);
  std::set<int32_t> seen;
  for (int page = 1; page <= screens::kMapPages; ++page)
    for (int32_t n : screens::levelsOnPage(page)) {
      // insert gives false for a number seen before, so a level listed on two pages, or twice on
      // one, fails here.
      EXPECT_TRUE(seen.insert(n).second) << n;
      EXPECT_EQ(screens::pageOfLevel(n), page) << n;
      int placed = 0;
      for (const Placement& p : map->placements)
        if (p.name == "L" + std::to_string(n)) {
          ++placed;
          // First and last frame are both the page, so the button lives for a single frame. A span
          // from 2 to 3 would leave it standing on the following page as well.
          EXPECT_EQ(p.first, page);
          EXPECT_EQ(p.last, page);
        }
      EXPECT_EQ(placed, 1) << n;
    }
  // With repeats already ruled out, 256 distinct numbers means that none has dropped out of the
  // lists. Page 16 exists but holds no levels.
  EXPECT_EQ(seen.size(), 256u);
  EXPECT_TRUE(screens::levelsOnPage(16).empty());
  // The numbers do not simply run on from page to page: page 1 starts with 253, while page 2
  // starts with 15.
  EXPECT_EQ(screens::levelsOnPage(1).front(), 253);
  EXPECT_EQ(screens::levelsOnPage(2).front(), 15);
  EXPECT_EQ(screens::levelsOnPage(14).back(), 248);
  // A name gives a level only when a number follows the L directly. Everything else gives 0, which
  // therefore cannot be used as a level number: "Lx7" has a digit, but not in the right place.
  const std::pair<const char*, int32_t> names[] = {{"L17", 17}, {"L253", 253}, {"a", 0},
                                                   {"txt", 0},  {"L", 0},      {"Lx7", 0}};
  for (auto [name, n] : names) EXPECT_EQ(screens::levelOfButton(name), n) << name;
}

// Entry 0 of the social list reads as an empty string, so its 55 entries hold 54 levels, counted
// from index 1. Code that walks the list from 0 meets a value that is no level.
TEST(shellscreens_map, the_tables_of_the_screen) {
  ArrayPtr soc = screens::socialLevels().asArray();
  ASSERT_EQ(soc->length(), 55u);
  EXPECT_EQ(soc->get(0).toString(), "");
  EXPECT_EQ(soc->get(1).toInt(), 4);
  EXPECT_EQ(soc->get(37).toInt(), 148);
  EXPECT_EQ(soc->get(38).toInt(), 157);
  EXPECT_TRUE(soc->contains(Value(207)) && soc->contains(Value(208)));
  EXPECT_EQ(soc->get(54).toInt(), 252);
  // Both lists are held to 15 entries, so lengthening just one of them fails here.
  EXPECT_EQ(screens::moreGameTags().asArray()->length(), 15u);
  EXPECT_EQ(screens::moreGameLinks("s/").asArray()->length(), 15u);
}

// Pages mark their buttons from the lists: opened, completed, the last chosen one lit.
TEST(shellscreens_map, pages_mark_opened_completed_and_lit_levels) {
  TempFolder dir;
  // The run is held by pointer so that restartToMap can replace it with a new one over the same
  // folder. The reference sh belongs to the first shell, which is why the lines after the restart
  // go through run->shell.
  auto run = std::make_unique<ShellRun>(dir.path());
  toMap(*run);
  Shell& sh = *run->shell;
  // The restart reads the stored record, so each value set here is also persisted. The lists cover
  // three cases on page 2: 17 is opened only, 20 is opened and completed, and 18 is neither, which
  // gives button frames 2, 3 and 1.
  sh.isWaitingTimeArr = Array::make({0, 17, 20});
  sh.persist(sh.isWaitingTimeArr);
  sh.completedTable()->set("Game20", Value(true));
  sh.completedTable()->set("Game1", Value(true));
  sh.completedTable()->set("Game2", Value(true));
  sh.completedTable()->set("Game254", Value(true));
  sh.toRecord(sh.sharedobj);
  sh.ssnum = 17;
  sh.persist(sh.ssnum);
  sh.Fframe = 2;
  sh.persist(sh.Fframe);
  restartToMap(run, dir.path());
  auto map = run->shell->find<MovieClip>("titlemove.TotalLevel");
  ASSERT_EQ(map->currentFrame(), 2);
  // Looks the button up by name at each call, so it finds the clips of whichever page the map
  // shows at that moment.
  auto mc = [&](int n) { return map->find<MovieClip>("L" + std::to_string(n) + ".Mc"); };
  EXPECT_EQ(mc(17)->currentFrame(), 2);
  // The glow follows ssnum alone: 17 carries the one filter, while 20, though completed, has none.
  ASSERT_EQ(mc(17)->filters().size(), 1u);
  EXPECT_EQ(mc(17)->filters()[0], run->shell->glow);
  EXPECT_EQ(mc(20)->currentFrame(), 3);
  EXPECT_TRUE(mc(20)->filters().empty());
  EXPECT_EQ(mc(18)->currentFrame(), 1);
  // The total counts the completed table, not the opened list: 20, 1, 2 and 254 make 4, so a star
  // tile counts like a numbered level.
  EXPECT_EQ(run->shell->levels_completed_totally, 4);
  // Every button of 1 to 252 shows its number; the star tiles of 253 to 256 none.
  map->gotoAndStop(1);
  for (int n = 253; n <= 256; ++n)
    EXPECT_EQ(map->find<TextField>("L" + std::to_string(n) + ".Txt")->text(), "") << n;
  EXPECT_EQ(map->find<TextField>("L1.Txt")->text(), "1");
  EXPECT_EQ(mc(254)->currentFrame(), 3);
  map->gotoAndStop(2);
  EXPECT_EQ(map->find<TextField>("L15.Txt")->text(), "15");
}

TEST(shellscreens_map, a_tapped_level_is_remembered_once_and_opens_the_level_page) {
  TempFolder dir;
  ShellRun run(dir.path());
  toMap(run);
  Shell& sh = *run.shell;
  // L17 is a button of page 2, so the map must be turned there before each tap.
  sh.find<MovieClip>("titlemove.TotalLevel")->gotoAndStop(2);
  ASSERT_TRUE(run.tap("titlemove.TotalLevel.L17"));
  EXPECT_EQ(run.label(), "game page");
  EXPECT_EQ(sh.ssst, 17);
  EXPECT_EQ(sh.str, 17);
  EXPECT_EQ(run.storedRecord().get("ssnum").toInt(), 17);
  sh.gotoAndStop("gameselection");
  sh.find<MovieClip>("titlemove.TotalLevel")->gotoAndStop(2);
  ASSERT_TRUE(run.tap("titlemove.TotalLevel.L17"));
  ArrayPtr opened = run.storedRecord().get("isWaitingTimeArr").asArray();
  ASSERT_TRUE(opened);
  // The second tap must not add 17 again. The list is then just 17, with index 0 equal to length 1
  // minus 1; a repeat would give length 2 and first index 0, failing both checks.
  EXPECT_EQ(opened->indexOf(Value(17)), opened->length() - 1);
  EXPECT_EQ(opened->length(), 1u);
  EXPECT_EQ(sh.dummyLang, "english");
}

TEST(shellscreens_map, the_clips_of_the_last_page_open_no_level) {
  TempFolder dir;
  ShellRun run(dir.path());
  toMap(run);
  // Set directly, without the language panel, so dummyLang has not been derived from it yet. The
  // tap below has to do that.
  run.shell->languge = "Chinesetraditional";
  auto map = run.shell->find<MovieClip>("titlemove.TotalLevel");
  map->gotoAndStop(16);
  ASSERT_TRUE(run.tap("titlemove.TotalLevel.c"));
  EXPECT_EQ(run.label(), "gameselection");
  // No level was chosen, so ssst still has its starting 0.
  EXPECT_EQ(run.shell->ssst, 0);
  // A tap on the map still derives the frame name the common movie reads.
  EXPECT_EQ(run.shell->dummyLang, "chineseT");
}

TEST(shellscreens_map, the_first_entries_write_the_gift_and_coin_keys) {
  TempFolder dir;
  auto run = std::make_unique<ShellRun>(dir.path());
  toMap(*run);
  Value rec = run->storedRecord();
  EXPECT_TRUE(rec.get("newGift").toBoolean());
  EXPECT_TRUE(rec.get("IEntered").toBoolean());
  EXPECT_EQ(rec.get("tcoin").toInt(), 50);
  // Later entries of the run leave newGift as they find it; the next run writes it once more.
  Shell& sh = *run->shell;
  sh.newGift = false;
  sh.persist(sh.newGift);
  // Going to "lang" and back makes a second entry to the map within the same run, which is the
  // case that must leave the flag alone.
  sh.gotoAndStop("lang");
  sh.gotoAndStop("gameselection");
  EXPECT_FALSE(run->storedRecord().get("newGift").toBoolean());
  restartToMap(run, dir.path());
  EXPECT_TRUE(run->storedRecord().get("newGift").toBoolean());
}

// Either flag alone, startlevel or nextFin, makes the entry move on at once, and the level in ssst
// comes through unchanged.
TEST(shellscreens_map, leaving_with_next_passes_straight_on_to_the_level_page) {
  for (bool first : {false, true}) {
    TempFolder dir;
    ShellRun run(dir.path());
    toMap(run);
    Shell& sh = *run.shell;
    // The screen is left first, so that the flags are in place when its entry code runs again.
    sh.gotoAndStop("lang");
    sh.ssst = 8;
    (first ? sh.startlevel : sh.nextFin) = true;
    // Reads the log from the folder afresh at each call; the comparison adds 1 for a matching
    // event and 0 for others.
    auto entries = [&] {
      int n = 0;
      for (const auto& e : readAnalyticsLog(dir.path())) n += e.event == kAppOpenEvent;
      return n;
    };
    const int before = entries();
    sh.gotoAndStop("gameselection");
    EXPECT_EQ(run.label(), "game page") << first;
    // Both flags are cleared whichever was set. One left true would send the next entry to the
    // level page too, and the player could not stay on the map.
    EXPECT_FALSE(sh.nextFin);
    EXPECT_FALSE(sh.startlevel);
    EXPECT_EQ(sh.ssst, 8);
    // The entry that moves straight on is a player entry too.
    EXPECT_EQ(entries(), before + 1);
  }
}

TEST(shellscreens_map, the_news_mark_the_consent_button_and_the_update_reward) {
  struct Case {
    bool getNow;
    const char* launch;
    bool mark;
  };
  // The mark needs get_now false and newGamelaunch exactly "YES"; the comparison is
  // case-sensitive, so "yes" shows nothing.
  for (const Case c : {Case{false, "YES", true}, Case{true, "YES", false}, Case{false, "yes", false},
                       Case{false, "", false}}) {
    TempFolder dir;
    ShellRun run(dir.path());
    toMap(run);
    Shell& sh = *run.shell;
    // The entry code reads these values, so they are changed while the shell is on another frame
    // and take effect on the way back.
    sh.gotoAndStop("lang");
    sh.get_now = c.getNow;
    sh.newGamelaunch = c.launch;
    sh.gotoAndStop("gameselection");
    EXPECT_EQ(sh.find<DisplayObject>("titlemove.Titlepanel.news_btn.exm")->visible(), c.mark)
        << c.getNow << " " << c.launch;
  }
  for (bool consent : {false, true}) {
    TempFolder dir;
    ShellRun run(dir.path());
    toMap(run);
    Shell& sh = *run.shell;
    sh.gotoAndStop("lang");
    sh.consent_showed = consent;
    sh.gotoAndStop("gameselection");
    ASSERT_TRUE(run.press("titlemove.settingmc"));
    EXPECT_EQ(sh.find<DisplayObject>("settMC.test_btn")->visible(), consent);
  }
  struct Update {
    bool clicked;
    const char* announced;
    bool shown;
  };
  // The reward needs both conditions: a click with "1.1" announced is not enough, and neither is
  // "1.0" without a click.
  for (const Update u : {Update{true, "1.0", true}, Update{true, "1.1", false},
                         Update{false, "1.0", false}}) {
    TempFolder dir;
    ShellRun run(dir.path());
    toMap(run);
    Shell& sh = *run.shell;
    sh.gotoAndStop("lang");
    sh.IsUpdateClicked = u.clicked;
    sh.version1 = u.announced;
    sh.gotoAndStop("gameselection");
    EXPECT_EQ(sh.find<DisplayObject>("rewardPanel")->visible(), u.shown) << u.announced;
  }
}

// Every entry binds again; one tap still makes one call.
TEST(shellscreens_map, entering_again_and_again_binds_each_control_once) {
  TempFolder dir;
  ShellRun run(dir.path());
  toMap(run);
  Shell& sh = *run.shell;
  // With the entry in toMap this makes four. If each entry added one more handler, a single tap
  // would turn the map from page 1 to page 5 instead of 2.
  for (int k = 0; k < 3; ++k) {
    sh.gotoAndStop("lang");
    sh.gotoAndStop("gameselection");
  }
  ASSERT_TRUE(run.tap("titlemove.nextBtn"));
  EXPECT_EQ(sh.find<MovieClip>("titlemove.TotalLevel")->currentFrame(), 2);
  EXPECT_EQ(sh.Fframe, 2);
}

TEST(shellscreens_map, the_help_page_returns_by_its_skip_button_or_at_its_end) {
  TempFolder dir;
  ShellRun run(dir.path());
  toMap(run);
  Shell& sh = *run.shell;
  sh.helplayfun();
  EXPECT_EQ(sh.currentFrame(), 12);
  auto help = sh.find<MovieClip>("playpanel");
  EXPECT_TRUE(help->isPlaying());
  run.loop.advance(1000);
  ASSERT_TRUE(run.press("skipbtn"));
  EXPECT_EQ(run.label(), "gameselection");
  // Leaving by the button must also stop the animation, which otherwise would keep running behind
  // the map.
  EXPECT_FALSE(help->isPlaying());
  // The second showing has to start from the beginning. If it went on from where the skip left it,
  // about 30 frames in, it would end before the wait below is over.
  sh.helplayfun();
  // From frame 1 to the last takes kLastFrame - 1 steps of 1000/30 ms. Two steps short of that the
  // page still shows; the further 200 ms are six steps, enough to pass the end.
  const double frames = screens::HelpAnimation::kLastFrame - 1;
  run.loop.advance((frames - 2) * 1000 / 30);
  EXPECT_EQ(sh.currentFrame(), 12);
  run.loop.advance(200);
  EXPECT_EQ(run.label(), "gameselection");
}

// Reached from the settings panel as a player does, the help page says how to play, line by
// line, in the player's language.
TEST(shellscreens_map, the_help_page_tells_how_to_play) {
  TempFolder dir;
  ShellRun run(dir.path());
  toMap(run);
  Shell& sh = *run.shell;
  ASSERT_TRUE(run.tap("titlemove.settingmc"));
  ASSERT_TRUE(run.tap("settMC.playbtn"));
  ASSERT_EQ(sh.currentFrame(), 12);
  run.loop.advance(100);
  const char* marks[] = {"①", "②", "③", "④"};
  for (int k = 1; k <= 4; ++k) {
    const std::string line = "playpanel.step" + std::to_string(k);
    auto text = sh.find<TextField>(line + ".t");
    ASSERT_TRUE(text) << line;
    // rfind with position 0 tests whether the text starts with the mark.
    EXPECT_EQ(text->text().rfind(marks[k - 1], 0), 0u) << text->text();
    // Sizes are in bytes, and a mark takes 3 in UTF-8, so a line needs more than 13 bytes. A bare
    // number without its instruction fails.
    EXPECT_GT(text->text().size(), std::string(marks[k - 1]).size() + 10) << text->text();
    std::string why;
    EXPECT_TRUE(testing::drawnOnTop(*run.stage, *sh.find<DisplayObject>(line), &why)) << why;
  }
}

// The effects switch's mark (✓ on, ✕ off) reads against the switch's face in both states.
TEST(shellscreens_map, the_effects_switch_mark_stands_out_from_its_face) {
  TempFolder dir;
  ShellRun run(dir.path());
  toMap(run);
  auto sw = run.shell->find<MovieClip>("btnMute");
  ASSERT_TRUE(sw);
  for (int state = 0; state < 2; ++state) {
    // The first pass measures the switch as it starts, the second after one tap has flipped it.
    if (state == 1) {
      ASSERT_TRUE(run.tap("btnMute"));
    }
    uint32_t face = 0, mark = 0;
    bool faceSeen = false, markSeen = false;
    for (const DrawItem& item : buildDrawList(*run.stage)) {
      // The face is the fill drawn for the switch itself, the mark a text directly inside it. If
      // either has several items, the last one drawn counts.
      if (item.object == sw.get()) {
        face = item.fill;
        faceSeen = true;
      } else if (item.kind == DrawItem::Kind::Text && item.object->parent() == sw.get() &&
                 (item.text == "✓" || item.text == "✕")) {
        mark = item.textColor;
        markSeen = true;
      }
    }
    // Without this check a missing item would leave its colour at 0 and the contrast would be
    // measured against a colour that was never drawn.
    ASSERT_TRUE(faceSeen && markSeen) << "state " << state;
    EXPECT_GE(testing::contrastRatio(face, mark), 3.0) << "state " << state << " on frame "
                                                        << sw->currentFrame();
  }
}

}  // namespace
}  // namespace lf::shell
