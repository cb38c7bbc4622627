// Level 3's own cases, which the walkthrough harness's tables cannot say (its walkthrough, hint
// points and resume points are played by the harness, tests/levels/README.md): a half-swapped
// puzzle's layout and a drawer left while opening after a continue, the scene graph, the task
// panel's button, cards in the player's language, the knife and the sack, hovering an emptied
// slot, locks waiting for their clues, the diamond slot, the scroll, and both puzzles skipped for
// coins with a video bought.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "app/script/level_commands.h"
#include "engine/boards.h"
#include "engine/document.h"
#include "levels/level03/logic.h"
#include "platform/display/draw.h"
#include "shell/economy/economy.h"
#include "tests/levels/walkthrough.h"
#include "tests/shell_hosting/suite.h"

namespace lf::level03test {
namespace {

using leveltest::HostKind;

constexpr int kLevel = 3;

class Level3Run : public leveltest::LevelRunOf<level03::GameMc_3, kLevel> {
 public:
  using LevelRunOf::LevelRunOf;

  bool saved() { return mc().sharedobj.data->has("saved"); }
  std::string slotText(int item) {
    auto s = mc().slot(script::slotOf(mc(), item));
    auto t = s ? s->find<TextField>("txt") : nullptr;
    return t ? t->text() : "";
  }
  int slotsHolding(int item) {
    int n = 0;
    for (int f : h().strip()) n += f == item;
    return n;
  }
};

// ---- on the engine's shell double ----

// Two diamonds share one slot that counts them; the layout of a half-swapped puzzle is not
// kept: a continued game shows the start layout again.
TEST(level03_walkthrough_double, two_diamonds_and_a_half_swapped_puzzle_after_a_restart) {
  Level3Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("four-dials"));
  EXPECT_EQ(r.slotsHolding(5), 1);
  EXPECT_EQ(r.slotText(5), "2");
  ASSERT_TRUE(r.run("tap game.iner6\nadvance 100\n"
                    "tap game.nik.S1\nadvance 50\ntap game.nik.S16\nadvance 50\n"
                    "tap game.nik.S2\nadvance 50\ntap game.nik.S18\nadvance 50\n"));
  auto* board = dynamic_cast<engine::Board*>(r.mc().clip("nik").get());
  ASSERT_TRUE(board);
  EXPECT_NE(board->layout()[0], 1);
  ASSERT_TRUE(r.h().quitAndContinue());
  ASSERT_EQ(r.h().label(), "iner6");
  board = dynamic_cast<engine::Board*>(r.mc().clip("nik").get());
  ASSERT_TRUE(board);
  for (size_t k = 0; k < board->layout().size(); ++k) EXPECT_EQ(board->layout()[k], static_cast<int>(k + 1));
  EXPECT_EQ(r.data().Gobj[1].get(), 2);
  EXPECT_EQ(r.slotsHolding(5), 1);
  EXPECT_EQ(r.slotText(5), "2");
  ASSERT_TRUE(r.run("tap game.closeBtn\nadvance 100\n"));
  ASSERT_TRUE(r.playTo("cong"));
}

// A game left while a drawer slides open shows the drawer opening again when its room is
// shown; the item is then offered as usual.
TEST(level03_walkthrough_double, a_drawer_left_while_opening_opens_again) {
  Level3Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("axe"));
  std::string arrows = "tap game.iner19\nadvance 100\n";
  const int code[] = {5, 3, 4, 6};
  for (int k = 1; k <= 4; ++k)
    for (int t = 1; t < code[k - 1]; ++t) arrows += "tap game.arrows.C" + std::to_string(k) + "\nadvance 50\n";
  ASSERT_TRUE(r.run(arrows + "advance 500\nassert-label game main3\n"));
  auto chest = r.mc().clip("chest");
  ASSERT_TRUE(chest);
  EXPECT_GT(chest->currentFrame(), 1);
  EXPECT_LT(chest->currentFrame(), chest->totalFrames());
  EXPECT_FALSE(r.data().water_Moved);
  ASSERT_TRUE(r.h().quitAndContinue());
  ASSERT_EQ(r.h().label(), "main3");
  r.h().advance(1200);
  EXPECT_TRUE(r.data().water_Moved);
  ASSERT_TRUE(r.run("tap game.chest.oc\nadvance 2500\nassert-saved diamond1_taken true\n"));
  r.w.skipStep("arrows");
  ASSERT_TRUE(r.playTo("cong"));
}

// The scene graph by tapped name: aliases, views by their name, names that only contain "iner"
// or name no scene lead nowhere. The task panel opened before any task is done shows its button
// on frame 1, also once the panel was closed before.
TEST(level03_walkthrough_double, scene_graph_and_task_panel_button) {
  Level3Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("new-game"));
  struct Case {
    const char* name;
    const char* from;
    const char* lands;
  };
  const Case cases[] = {{"bmain5", "main1", "main5"},      {"bmain4", "main1", "main4"},
                        {"iner6", "main1", "iner6"},       {"iner23", "main4", "iner23"},
                        {"mcContainer", "main1", "main1"}, {"iner99", "main2", "main2"},
                        {"main", "main3", "main3"},        {"mcUpLeft", "main1", "main1"}};
  for (const Case& c : cases) {
    r.mc().go(c.from);
    r.mc().navigateTo(c.name);
    EXPECT_EQ(r.h().label(), c.lands) << c.name;
  }
  r.mc().go("main1");
  ASSERT_TRUE(r.data().task_show);
  ASSERT_TRUE(r.run("tap game.task_mc\nadvance 100\n"));
  ASSERT_TRUE(r.mc().clip("taskcompl")->visible());
  auto button = r.mc().find<MovieClip>("taskcompl.mpan.Tbtn");
  ASSERT_TRUE(button);
  EXPECT_EQ(button->currentFrame(), 1);
}

// A player of another language reads the hint cards and the captions: French chosen in the
// settings as a player does, the title of iner8's hot spot in main1 and, once the wall is
// sprayed, the card of iner8 are drawn in French.
TEST(level03_walkthrough_shell, cards_and_captions_read_in_the_players_language) {
  Level3Run r(HostKind::Shell);
  ASSERT_TRUE(r.h().restart());
  for (const char* path : {"titlemove.settingmc", "settMC.languag", "languagePanel.l4",
                           "Titlecontinue5", "settMC.clos"})
    ASSERT_TRUE(r.app().tap(path)) << path;
  ASSERT_EQ(r.sh().languge, "french");
  r.sh().totalCoins = 100;
  ASSERT_TRUE(r.h().openLevel());
  r.w.skipApproach();
  // With its hint points: the cards' charge is paid at the arrow lock's card.
  r.w.setHints(true);
  ASSERT_TRUE(r.playTo("spray"));
  ASSERT_EQ(r.h().label(), "main1");
  Stage& stage = *r.app().stage;
  auto spot = r.mc().find<MovieClip>("iner8");
  ASSERT_TRUE(spot);
  EXPECT_EQ(stage.translate(spot->title()), "cadenas à molettes");
  ASSERT_TRUE(r.run("tap game.iner8\nadvance 100\ntap game.hint_btn\nadvance 100\n"));
  ASSERT_TRUE(r.mc().getChildByName("mcHintContainer")->visible());
  std::set<std::string> drawn;
  for (const DrawItem& it : buildDrawList(stage))
    if (it.kind == DrawItem::Kind::Text) drawn.insert(it.text);
  EXPECT_TRUE(drawn.count("Le mur aspergé montre les quatre molettes."))
      << ::testing::PrintToString(drawn);
  EXPECT_FALSE(drawn.count("The sprayed wall shows the four dials."));
}

// The sack of main2's view iner26: the Knife cuts its cord (two progress steps) and stays in the
// strip for the cushion of iner13; the view closes back to main2 and shows the cut sack after.
TEST(level03_walkthrough_double, the_knife_cuts_the_sack_of_iner26_and_stays) {
  leveltest::LevelDouble h(kLevel);
  ASSERT_TRUE(h.startSaved("main2", {"knife_taken"}, {14})) << h.error();
  auto& mc = h.logicAs<level03::GameMc_3>();
  const int before = mc.data().pcount.get();
  ASSERT_TRUE(h.run("tap game.iner26\nadvance 100\n")) << h.error();
  ASSERT_EQ(h.label(), "iner26");
  auto sack = mc.find<MovieClip>("A");
  ASSERT_TRUE(sack);
  EXPECT_EQ(sack->currentFrame(), 1);
  ASSERT_TRUE(h.run("drag-item 14 game.A\nadvance 2000\nsnapshot level03_iner26_cut.png\n")) << h.error();
  EXPECT_TRUE(mc.data().i14_Hit[1]);
  EXPECT_TRUE(mc.sharedobj.data->get("i14_Hit1").toBoolean());
  EXPECT_EQ(sack->currentLabel(), "end");
  EXPECT_EQ(mc.data().pcount.get(), before + 6);  // two steps of 3
  EXPECT_EQ(h.strip(), std::vector<int>{14});
  EXPECT_NE(h.slotOf(14), 0);
  ASSERT_TRUE(h.run("tap game.closeBtn\nadvance 100\ntap game.iner26\nadvance 100\n")) << h.error();
  EXPECT_EQ(mc.find<MovieClip>("A")->currentLabel(), "end");
  ASSERT_TRUE(h.run("tap game.closeBtn\nadvance 100\n")) << h.error();
  EXPECT_EQ(h.label(), "main2");
  // The Knife still opens the cushion of iner13.
  ASSERT_TRUE(h.run("tap game.main3\nadvance 100\ntap game.iner13\nadvance 100\n"
                    "drag-item 14 game.B\nadvance 3000\n"))
      << h.error();
  EXPECT_TRUE(mc.data().iHit[14]);
  EXPECT_EQ(h.slotOf(14), 0);
}

// Hovering shows the name of the slot's item; over a slot the strip emptied (its empty-slot
// frame, past the end of the name table) it shows the empty text, not the last name.
TEST(level03_walkthrough_double, hovering_an_emptied_slot_shows_no_name) {
  Level3Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("axe"));
  ASSERT_TRUE(r.h().quitAndContinue());  // the strip rebuilt: its empty slots on frame 31
  auto label = r.mc().find<TextField>("txtobjMc.txtObject");
  ASSERT_TRUE(label);
  auto filled = r.mc().slot(1);
  ASSERT_TRUE(filled && filled->currentFrame() <= 20);
  filled->dispatchEvent(Event(ev::MouseOver, true));
  EXPECT_FALSE(label->text().empty());
  std::shared_ptr<MovieClip> empty;
  for (int k = 1; k <= 30 && !empty; ++k)
    if (auto s = r.mc().slot(k); s && s->currentFrame() == 31) empty = s;
  ASSERT_TRUE(empty);
  empty->dispatchEvent(Event(ev::MouseOver, true));
  EXPECT_EQ(label->text(), "");
}

// Script lines that turn each dial `lock.Nk` (or arrow `lock.Ck`) of a lock from its first
// position to its target, waiting `wait` ms after each tap for the dial to come to rest.
std::string turns(const std::string& lock, const char* control, std::initializer_list<int> targets,
                  int wait) {
  std::string lines;
  int k = 0;
  for (int target : targets) {
    ++k;
    for (int t = 1; t < target; ++t)
      lines += "tap " + lock + "." + control + std::to_string(k) + "\nadvance " + std::to_string(wait) + "\n";
  }
  return lines;
}

// A lock takes its combination only once its clue has been seen: the arrow lock before the
// pyramid, the four dials before the code on the wall and the six dials before the book is read
// stay shut on their right settings, and each opens later when set again from its first
// position; the drawer behind each stays shut until then. A wheel dropped on its board before the key has opened the board's door goes back to
// its slot and changes nothing.
TEST(level03_walkthrough_double, locks_wait_for_their_clues_and_the_wheels_for_the_key) {
  Level3Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("new-game"));
  ASSERT_FALSE(r.data().flag("pyramid_Seen"));
  ASSERT_TRUE(r.run("tap game.bmain3\nadvance 100\nassert-label game main3\ntap game.iner19\nadvance 100\n" +
                    turns("game.arrows", "C", {5, 3, 4, 6}, 50) + "advance 1000\n"));
  EXPECT_EQ(r.h().label(), "iner19");
  EXPECT_FALSE(r.data().flag("Puzzle_true"));
  ASSERT_TRUE(r.run("tap game.closeBtn\nadvance 1000\nassert-label game main3\n"));
  EXPECT_FALSE(r.data().flag("water_Moved")) << "the chest opened on a shut lock";
  ASSERT_TRUE(r.run("tap game.downbtn\nadvance 100\nassert-label game main1\n"));

  ASSERT_TRUE(r.playTo("arrows"));  // the pyramid seen on the way: the arrows, set again, open the lock
  ASSERT_TRUE(r.data().flag("Puzzle_true"));
  ASSERT_FALSE(r.data().flag("help_Seen"));
  ASSERT_TRUE(r.run("tap game.downbtn\nadvance 100\nassert-label game main1\ntap game.iner8\nadvance 100\n" +
                    turns("game.zm", "N", {7, 5, 8, 11}, 250) + "advance 1000\n"));
  EXPECT_EQ(r.h().label(), "iner8");
  EXPECT_FALSE(r.data().flag("num2_Corrected"));
  ASSERT_TRUE(r.run("tap game.closeBtn\nadvance 1000\nassert-label game main1\n"));
  // Each drawer waits for its own lock: the arrow lock open, the four dials' drawer stays shut.
  EXPECT_FALSE(r.data().flag("letters_Moved"));
  // The first wheel, held since the crate, on the wheel board whose door the key has not opened.
  ASSERT_FALSE(r.data().flag("i10_Hit"));
  const std::vector<int> strip = r.h().strip();
  ASSERT_EQ(r.slotsHolding(17), 1);
  ASSERT_TRUE(r.run("tap game.iner3\nadvance 100\ndrag-item 17 game.H\nadvance 500\n"));
  EXPECT_EQ(r.h().strip(), strip);
  EXPECT_EQ(r.mc().clip("H")->currentFrame(), 1);
  for (const char* f : {"Bhit1", "Bhit2", "Bhit3", "Bhit4", "Bsolved"}) EXPECT_FALSE(r.data().flag(f)) << f;
  ASSERT_TRUE(r.run("tap game.closeBtn\nadvance 100\ntap game.bmain3\nadvance 100\nassert-label game main3\n"));

  ASSERT_TRUE(r.playTo("key-door"));  // the code on the wall seen: the four dials open from their first positions
  ASSERT_TRUE(r.data().flag("num2_Corrected"));
  ASSERT_TRUE(r.data().flag("escape_Seen"));
  ASSERT_FALSE(r.data().flag("book_Seen"));
  ASSERT_TRUE(r.run("tap game.iner7\nadvance 100\n" + turns("game.zm1", "N", {6, 9, 7, 3, 8, 6}, 250) +
                    "advance 1000\n"));
  EXPECT_EQ(r.h().label(), "iner7");
  EXPECT_FALSE(r.data().flag("num1_Corrected"));
  EXPECT_EQ(r.slotsHolding(1), 1) << "the book left the strip on a lock that stayed shut";
  ASSERT_TRUE(r.run("tap game.closeBtn\nadvance 1000\nassert-label game main1\n"));
  EXPECT_FALSE(r.data().flag("D6_Moved"));

  ASSERT_TRUE(r.playTo("six-dials"));  // the book read: the six dials open and take the book
  EXPECT_TRUE(r.data().flag("num1_Corrected"));
  EXPECT_EQ(r.slotsHolding(1), 0);
}

// The four dials of iner8 turned by a player who reads their badges against the wall's code
// (iner9: 7 5 8 11): at every stop the badge says what the dial's own face says, the stop's
// number and not its frame, and the dials open set that way.
TEST(level03_walkthrough_double, the_dials_badges_read_their_stops_as_the_clue_does) {
  Level3Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("spray"));
  ASSERT_TRUE(r.data().flag("help_Seen"));
  ASSERT_TRUE(r.run("tap game.iner8\nadvance 100\nassert-label game iner8\n"));
  // The badge on a dial and the number its face writes, as drawn.
  const auto read = [&](const std::string& dial) {
    auto d = r.mc().lookup("zm." + dial);
    std::string badge = "<none>", face = "<none>";
    for (const DrawItem& it : buildDrawList(r.h().stage())) {
      if (it.object == d.get()) badge = it.badge;
      if (it.kind == DrawItem::Kind::Text && it.object->parent() == d.get()) face = it.text;
    }
    return std::pair{badge, face};
  };
  const std::vector<std::string> code = {"7", "5", "8", "11"};
  for (size_t k = 0; k < code.size(); ++k) {
    const std::string dial = "N" + std::to_string(k + 1);
    SCOPED_TRACE(dial);
    // (a dial whose face writes its number draws no badge over it)
    for (int t = 0; t < 11 && read(dial).second != code[k]; ++t) {
      ASSERT_TRUE(r.run("tap game.zm." + dial + "\nadvance 250\n"));
      const auto [badge, face] = read(dial);
      EXPECT_TRUE(badge.empty() || badge == face) << badge << " over " << face << " at frame "
                                                  << r.frame("zm." + dial);
    }
    ASSERT_EQ(read(dial).second, code[k]);
  }
  r.h().advance(1000);
  EXPECT_TRUE(r.data().flag("num2_Corrected"));
}

// The diamond slot counts the diamonds held: both placed on the board empty it (count 0) while the
// board is not yet solved, and the next diamond taken opens a new slot counting 1.
TEST(level03_walkthrough_double, a_diamond_taken_after_the_slot_emptied_opens_a_new_slot) {
  Level3Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("four-dials"));
  ASSERT_EQ(r.slotText(5), "2");
  ASSERT_TRUE(r.run("tap game.iner5\nadvance 100\ndrag-item 5 game.A.f\nadvance 100\n"));
  EXPECT_EQ(r.slotText(5), "1");
  ASSERT_TRUE(r.run("drag-item 5 game.A.f\nadvance 1000\n"));
  EXPECT_TRUE(r.data().flag("Ahit1"));
  EXPECT_TRUE(r.data().flag("Ahit2"));
  EXPECT_FALSE(r.data().flag("Asolved"));
  EXPECT_EQ(r.data().Gobj[1].get(), 0);
  EXPECT_EQ(r.slotsHolding(5), 0);
  ASSERT_TRUE(r.run("tap game.closeBtn\nadvance 100\n"));
  ASSERT_TRUE(r.playTo("brush"));
  // The knife step's own lines, without its count of three: a diamond that opens a new slot flies
  // the whole way in, as any new item.
  r.w.skipStep("knife");
  ASSERT_TRUE(r.run("tap game.main3\nadvance 100\ntap game.iner13\nadvance 100\ndrag-item 14 game.B\n"
                    "advance 2800\ntap game.B.oc\nadvance 2500\ntap game.closeBtn\nadvance 100\n"));
  EXPECT_TRUE(r.data().flag("diamond3_taken"));
  EXPECT_EQ(r.data().Gobj[1].get(), 1);
  EXPECT_EQ(r.slotsHolding(5), 1);
  EXPECT_EQ(r.slotText(5), "1");
}

// The optional scroll under the pot of main3: taken, it opens its own view, where it unrolls
// and no hint is offered; the glass cutter's work on the two-dial lock takes it out of the strip.
TEST(level03_walkthrough_double, the_scroll_under_the_pot_until_the_glass_is_cut) {
  Level3Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("main3-tools"));
  ASSERT_EQ(r.h().label(), "main3");
  ASSERT_TRUE(r.run("tap game.pot.mc\nadvance 1500\nassert-saved pot_Move true\n"
                    "tap game.pot.oc\nadvance 2500\nassert-saved scroll_taken true\n"));
  ASSERT_EQ(r.slotsHolding(3), 1);
  ASSERT_TRUE(r.run("tap-item 3\nadvance 100\nassert-label game iner18\n"));
  EXPECT_EQ(r.slotsHolding(3), 0) << "the scroll's slot stays shown while its view is open";
  // No hint here: the press hides the markers and shows and charges nothing.
  auto& shell = r.h().asDouble()->shell();
  const size_t asked = shell.hintRequests.size();
  ASSERT_TRUE(r.run("tap game.hint_btn\nadvance 100\n"));
  EXPECT_EQ(shell.hintRequests.size(), asked);
  EXPECT_FALSE(shell.hintPanelShown());
  for (const char* marker : {"BGHintpath_mc", "InvenHintpath_mc", "FreeZoomHintpath_mc", "mcHintContainer",
                             "DownHintpath_mc"})
    EXPECT_FALSE(r.mc().clip(marker)->visible()) << marker;
  ASSERT_TRUE(r.run("tap game.scroll.mc\nadvance 1500\nassert-saved scroll_Move true\n"
                    "assert-saved scroll_Seen true\ntap game.closeBtn1\nadvance 100\n"));
  EXPECT_EQ(r.h().label(), "main3");
  EXPECT_EQ(r.slotsHolding(3), 1);
  // A continued game keeps the scroll.
  ASSERT_TRUE(r.h().quitAndContinue());
  EXPECT_EQ(r.slotsHolding(3), 1);
  ASSERT_TRUE(r.playTo("glass-case"));
  EXPECT_EQ(r.slotsHolding(3), 0);
  EXPECT_TRUE(r.data().flag("scroll_taken"));
}

// ---- in the whole shell, from its level map ----

// The second run: the colour tiles skipped for coins after a declined question, a puzzle video
// bought (the puzzle stays unsolved), and the picture tiles skipped; each costs the shell's
// price for level 3.
TEST(level03_walkthrough_shell, both_puzzles_skipped_for_coins_and_a_video_bought) {
  Level3Run r(HostKind::Shell);
  ASSERT_TRUE(r.playTo("six-dials"));
  r.sh().totalCoins = 100;
  const int price = shell::skipPriceFor(kLevel);
  const int videoPrice = shell::videoPriceFor(kLevel);
  ASSERT_EQ(price, 10);
  ASSERT_EQ(videoPrice, 10);
  auto skipFor = [&](const char* view, const char* solved) {
    ASSERT_TRUE(r.run(std::string("tap game.") + view + "\nadvance 100\n"));
    auto tag = r.mc().find<TextField>("skip.skip135.txt");
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->text(), std::to_string(price));
    // No first: nothing happens.
    ASSERT_TRUE(r.declineSkip("tap game.skip\nadvance 100\n"));
    EXPECT_FALSE(r.data().flag(solved));
    EXPECT_TRUE(r.mc().clip("skip")->visible());
    const int coins = r.sh().totalCoins;
    ASSERT_TRUE(r.acceptSkip("tap game.skip\nadvance 100\n"));
    EXPECT_FALSE(r.data().flag(solved)) << "solved before it was paid";
    ASSERT_TRUE(r.tapSkipPanel());
    EXPECT_EQ(coins - r.sh().totalCoins, price);
    EXPECT_TRUE(r.data().flag(solved));
    EXPECT_FALSE(r.mc().clip("skip")->visible());
    EXPECT_FALSE(r.mc().clip("mcVideo_01")->visible());
  };

  // The video of the colour tiles: charged, its link opened, the puzzle still to be solved.
  ASSERT_TRUE(r.run("tap game.iner6\nadvance 100\ntap game.mcVideo_01\nadvance 100\n"));
  int coins = r.sh().totalCoins;
  ASSERT_TRUE(r.tapVideoPanel());
  EXPECT_EQ(coins - r.sh().totalCoins, videoPrice);
  EXPECT_FALSE(r.data().color_Solved);
  EXPECT_TRUE(r.mc().clip("skip")->visible());
  ASSERT_TRUE(r.run("tap game.closeBtn\nadvance 100\n"));

  skipFor("iner6", "color_Solved");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(r.run("advance 600\nassert-label game main1\nadvance 1000\ntap game.drawer1.oc\nadvance 2500\n"
                    "assert-saved brush_taken true\n"));
  r.w.skipStep("colour-tiles");
  ASSERT_TRUE(r.playTo("glass-case"));
  skipFor("iner22", "image_Solved");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(r.mc().clip("skip135")->visible());
  ASSERT_TRUE(r.run("advance 600\nassert-label game main4\nadvance 800\ntap game.drawer.oc\nadvance 1000\n"
                    "assert-saved task1 true\ntap game.taskcompl.btclose\nadvance 100\n"));
  r.w.skipStep("picture-tiles");
  r.w.playRest();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(r.app().storedRecord().get("completed").get("Game3").toBoolean());
}

}  // namespace
}  // namespace lf::level03test
