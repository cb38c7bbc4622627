// Level 2's own cases, which the walkthrough harness's tables cannot say (its walkthrough, hint
// points and resume points are played by the harness, tests/levels/README.md): the catch game
// skipped for coins on both hosts, a catch game left half-way, and the film taken in by the
// four-dial lock as it opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/script/level_commands.h"
#include "engine/document.h"
#include "levels/level02/catch_game.h"
#include "levels/level02/logic.h"
#include "platform/display/draw.h"
#include "shell/economy/economy.h"
#include "tests/levels/walkthrough.h"
#include "tests/shell_hosting/suite.h"

namespace lf::level02test {
namespace {

using leveltest::HostKind;

constexpr int kLevel = 2;

class Level2Run : public leveltest::LevelRunOf<level02::GameMc_2, kLevel> {
 public:
  using LevelRunOf::LevelRunOf;

  // The catch game skipped for coins instead of played: the skip asks the shell its question,
  // and only the player's yes and the payment solve it.
  void skipCatchGame() {
    ASSERT_TRUE(run("tap game.canim.zoom33\nadvance 100\n"));
    ASSERT_EQ(h().label(), "zoom33");
    ASSERT_TRUE(mc().clip("skip")->visible());
    if (auto* d = h().asDouble()) {
      auto& shell = d->shell();
      ASSERT_TRUE(run("press game.skip\nrelease game.skip\nadvance 100\n"));
      ASSERT_EQ(shell.skipQuestions, std::vector<int32_t>{1}) << "no question asked";
      ASSERT_FALSE(data().puzzlesolved[20]) << "skipped before the player agreed";
      mc().skipcoinfun(1);  // the shell's Yes
      ASSERT_TRUE(shell.pendingSkip.has_value()) << "the skip asked for no coins";
      h().advance(1000);
      ASSERT_FALSE(data().puzzlesolved[20]) << "skipped before it was paid";
      ASSERT_TRUE(answerSkipCharge(true));
    } else {
      const int coins = sh().totalCoins;
      auto price = mc().find<TextField>("skip.skip135.txt");
      ASSERT_TRUE(price);
      EXPECT_EQ(price->text(), Value(shell::skipPriceFor(kLevel)).toString());
      ASSERT_TRUE(run("press game.skip\nrelease game.skip\nadvance 100\n"));
      ASSERT_FALSE(data().puzzlesolved[20]) << "skipped before the player agreed";
      // The shell's question, then its charge panel.
      ASSERT_TRUE(answerSkipQuestion(true));
      h().advance(100);
      ASSERT_FALSE(data().puzzlesolved[20]) << "skipped before it was paid";
      ASSERT_TRUE(tapSkipPanel());
      h().advance(100);
      skipCharge = coins - sh().totalCoins;
    }
    EXPECT_TRUE(data().puzzlesolved[20]);
    EXPECT_FALSE(mc().clip("skip")->visible());
    h().advance(1500);
    EXPECT_EQ(mc().clip("tv")->currentLabel(), "end");
    ASSERT_TRUE(run("tap game.downbtn\nadvance 100\n"));
    w.skipStep("catch-game");
  }

  int skipCharge = 0;
};

// ---- on the engine's shell double ----

TEST(level02_walkthrough_double, the_catch_game_skipped_for_coins) {
  Level2Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("player"));
  r.skipCatchGame();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(r.playTo("cong"));
  EXPECT_EQ(r.h().asDouble()->shell().completed, std::vector<int32_t>{kLevel});
}

// Quit in the middle of a catch game: it comes back as a fresh game.
TEST(level02_walkthrough_double, a_catch_game_left_half_way_comes_back_fresh) {
  Level2Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("player"));
  ASSERT_TRUE(r.run("tap game.canim.zoom33\nadvance 100\n"));
  auto* game = dynamic_cast<level02::CatchGame*>(r.mc().clip("tv.game").get());
  ASSERT_NE(game, nullptr);
  game->score = 90;
  ASSERT_TRUE(r.h().quitAndContinue());
  EXPECT_EQ(r.h().label(), "zoom33");
  game = dynamic_cast<level02::CatchGame*>(r.mc().clip("tv.game").get());
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->score, 0);
  EXPECT_TRUE(game->running());
  EXPECT_FALSE(r.data().puzzlesolved[20]);
}

// The four-dial lock of zoom9 takes the film in as it opens: the film is still in the strip when
// the handle's test succeeds and through the first frames of the opening, and leaves it on
// frame 13.
TEST(level02_walkthrough_double, the_film_leaves_the_strip_on_the_thirteenth_frame_of_the_opening) {
  Level2Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("film-torch"));
  ASSERT_TRUE(r.run("tap game.zoom9\nadvance 100\ndial game.lock n 3 4 5 7\nadvance 500\n"
                    "tap game.lock.lock1\n"));
  ASSERT_TRUE(r.data().puzzlesolved[14]);
  auto lock = r.mc().clip("lock");
  ASSERT_TRUE(lock);
  auto holdsFilm = [&] { return script::slotOf(r.mc(), 26) != 0; };
  EXPECT_TRUE(holdsFilm()) << "the film left at the test's success";
  int lastWithFilm = 0, firstWithout = 0;
  for (int tick = 0; tick < 200 && lock->currentFrame() < lock->totalFrames(); ++tick) {
    r.h().advance(10);
    if (holdsFilm())
      lastWithFilm = lock->currentFrame();
    else if (firstWithout == 0)
      firstWithout = lock->currentFrame();
  }
  EXPECT_EQ(lastWithFilm, 12);
  EXPECT_EQ(firstWithout, 13);
  ASSERT_TRUE(r.run("advance 1500\ntap game.lock.mc\nadvance 2500\ntap game.downbtn\nadvance 100\n"
                    "assert-strip 7 8\n"));
}

// ---- in the whole shell, from its level map ----

TEST(level02_walkthrough_shell, the_catch_game_skipped_for_ten_coins_through_the_shell) {
  Level2Run r(HostKind::Shell);
  ASSERT_TRUE(r.playTo("player"));
  ASSERT_GE(r.sh().totalCoins, shell::skipPriceFor(kLevel));
  EXPECT_EQ(shell::skipPriceFor(kLevel), 10);
  r.skipCatchGame();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.skipCharge, 10);
  ASSERT_TRUE(r.playTo("cong"));
  r.w.playRest();
}

}  // namespace
}  // namespace lf::level02test

namespace lf::level02test {
namespace {

// The width the progress bar's fill is drawn with, in stage pixels (-1: not drawn, 0: drawn as
// nothing, its box left out).
double drawnBarWidth(Level2Run& r) {
  const DisplayObject* bar = r.mc().lookup("prog.lbar").get();
  for (const DrawItem& item : buildDrawList(r.h().stage()))
    if (item.object == bar) return item.blank ? 0 : item.bounds.width;
  return -1;
}

// The bar grows by two of its hundred steps with each item taken and each item used, as the
// player sees it on the screen: its fill drawn narrow after the first item, wider after the
// first rooms, and across the bar as the card opens the way out.
TEST(level02_walkthrough_double, the_progress_bar_fills_as_the_game_goes_on) {
  Level2Run r;
  double last = 0;
  int lastCount = 0;
  for (const char* step : {"batteries", "ladder-up", "card"}) {
    SCOPED_TRACE(step);
    r.w.playTo(step);
    const int count = r.data().pcount.get();
    const double width = drawnBarWidth(r);
    ASSERT_GT(count, lastCount);
    EXPECT_GT(width, last + 1) << "pcount " << lastCount << " → " << count;
    // (the fill spans 140 pixels at 100)
    EXPECT_NEAR(width / 140.0, count / 100.0, 0.02);
    last = width;
    lastCount = count;
  }
}

// An item made in an inner view from the item that opened it: while the view stays open the strip
// shows what the view gave and not what went into it (the opening item's slot stays out of
// sight as the new item shifts it on), and the view's close takes that item out.
TEST(level02_walkthrough_double, an_item_used_up_in_its_view_shows_nowhere_beside_what_it_gave) {
  struct Case {
    const char* after;  // the walkthrough's step before the view
    const char* lines;  // into the view and to the moment its new item is taken
    int usedUp, given;
  };
  const Case cases[] = {
      {"film-roll",
       "tap-item 24\nadvance 100\ntap game.banim.lid\nadvance 500\ndrag-item 5 game.banim\n"
       "advance 600\ndrag-item 5 game.banim\nadvance 1000\ntap game.banim.mc\nadvance 2500\n",
       24, 25},
      {"wings",
       "tap game.zoom19\nadvance 100\ndrag-item 7 game.canim.hit\nadvance 1000\n"
       "tap game.canim.mc\nadvance 2500\ntap game.downbtn\nadvance 100\ntap-item 17\n"
       "advance 100\ndrag-item 7 game.canim\nadvance 800\ntap game.canim.mc\nadvance 2500\n",
       17, 27},
      {"hairpin",
       "tap game.zoom18\nadvance 100\ndial game.lock n 2 6 9\nadvance 1000\n"
       "tap game.lock.mc\nadvance 2500\ntap game.downbtn\nadvance 100\ntap-item 16\n"
       "advance 100\ndrag-item 27 game.wanim\nadvance 800\ntap game.wanim.mc\nadvance 2500\n",
       16, 28},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    Level2Run r(HostKind::Double);
    ASSERT_TRUE(r.playTo(c.after));
    ASSERT_TRUE(r.run(c.lines)) << r.h().error();
    auto shown = [&](int item) {
      const int k = script::slotOf(r.mc(), item);
      auto s = k ? r.mc().clip("mcContent.mcContainer.i" + std::to_string(k)) : nullptr;
      return s && s->visible();
    };
    EXPECT_TRUE(shown(c.given));
    EXPECT_FALSE(shown(c.usedUp));
    ASSERT_TRUE(r.run("tap game.closeBtn\nadvance 100\n")) << r.h().error();
    EXPECT_EQ(script::slotOf(r.mc(), c.usedUp), 0);
    EXPECT_TRUE(shown(c.given));
  }
}

}  // namespace
}  // namespace lf::level02test
