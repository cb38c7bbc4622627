// Level 4 played in the whole shell: opened by a tap on its level-map button, loaded into the
// level holder and handed the shell, played with the shared moves through the stage's input,
// its swap-puzzle skip and its hints charged by the shell's economy through its panels, left
// half-way and resumed after a restart, and completed back to the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "app/script/script.h"
#include "engine/document.h"
#include "levels/shipped.h"
#include "shell/economy/economy.h"
#include "tests/level04/moves.h"
#include "tests/shell_hosting/harness.h"
#include "tests/shell_hosting/suite.h"

namespace lf::level04test {
namespace {

using shell::Shell;
using shell::hostingtest::HostingRun;
using shell::hostingtest::RunOptions;
using shell::hostingtest::TempFolder;

constexpr int kLevel = 4;
constexpr const char* kButton = "titlemove.TotalLevel.L4";
constexpr const char* kHintPanel = "mcHint11PuzzleContainer";
constexpr const char* kSkipPanel = "mcSkipPuzzleContainer";

bool listed(const ArrayPtr& list, const std::string& id) {
  return list && list->contains(Value(id));
}

// One hint press as the shell saw it: the view, the hint number it was asked to charge (0:
// not asked) and the coins the economy took.
struct HintCharge {
  std::string view;
  int hintNumber;
  int coins;
  bool operator==(const HintCharge&) const = default;
};

std::ostream& operator<<(std::ostream& o, const HintCharge& c) {
  return o << "{" << c.view << ", " << c.hintNumber << ", " << c.coins << " coins}";
}

// The whole shell on a storage folder with level 4 shipped, driven from its level map; a
// restart is a new run on the same folder.
class MapRun : public LevelRun {
 public:
  explicit MapRun(const std::filesystem::path& folder) : folder_(folder) { start(); }
  ~MapRun() override { stop(); }

  HostingRun& app() { return *app_; }
  Shell& sh() { return app_->sh(); }

  // The app killed and started again on the same folder, walked to the level map.
  ::testing::AssertionResult restart() {
    stop();
    start();
    return toMap();
  }

  ::testing::AssertionResult toMap() {
    if (!app_->toMap()) return ::testing::AssertionFailure() << "not at the map: " << app_->label();
    return ::testing::AssertionSuccess();
  }

  // A tap on level 4's map button, then the load into the level holder.
  ::testing::AssertionResult openFromMap() {
    if (app_->label() != "gameselection")
      return ::testing::AssertionFailure() << "not on the map: " << app_->label();
    auto map = sh().clip("titlemove.TotalLevel");
    if (!map || map->currentFrame() != 1)
      return ::testing::AssertionFailure() << "the map is not on its first page";
    if (!app_->tap(kButton)) return ::testing::AssertionFailure() << "no tap reaches " << kButton;
    if (app_->label() != "game page")
      return ::testing::AssertionFailure() << "the tap led to " << app_->label();
    if (!app_->waitHosted(kLevel)) return ::testing::AssertionFailure() << "level 4 was not hosted";
    return ::testing::AssertionSuccess();
  }

  // The level left half-way the way a player leaves it: the Back key's exit panel, its exit.
  ::testing::AssertionResult leaveToMap() {
    app_->stage->backKey();
    if (!app_->tap("exit_panel.exit_btn"))
      return ::testing::AssertionFailure() << "the exit panel's exit button takes no tap";
    app_->loop.advance(10);
    if (app_->label() != "gameselection")
      return ::testing::AssertionFailure() << "left to " << app_->label();
    if (sh().levelHosted()) return ::testing::AssertionFailure() << "the level is still hosted";
    // The panel closes with the level: the map takes taps at once.
    auto panel = sh().clip<DisplayObject>("exit_panel");
    if (panel && panel->visible()) return ::testing::AssertionFailure() << "the exit panel stays";
    return ::testing::AssertionSuccess();
  }

  // ---- LevelRun ----
  bool run(std::string_view lines) override {
    out_.str({});
    ctx_->setRoot(sh().MainRefMc);
    auto parsed = script::parse(lines, commands_);
    if (!parsed.ok()) {
      error_ = parsed.errors.front().message;
      return false;
    }
    auto r = script::run(parsed.script, commands_, *ctx_);
    error_ = r.ok ? std::string() : script::describeFailure(parsed.script, r);
    return r.ok;
  }
  const std::string& error() const override { return error_; }
  void advance(double ms) override { app_->loop.advance(ms); }
  level04::GameMc_4& mc() override {
    auto g = std::dynamic_pointer_cast<level04::GameMc_4>(app_->levelClip("gameMc"));
    if (!g) throw std::runtime_error("no level 4 logic clip in the level holder");
    return *g;
  }

  // The shell's hint panel: shown for the first charge and paid with its confirm button; once
  // the player paid a hint, the economy charges later ones at once. A hint paid before is free
  // and the level asks nothing.
  ::testing::AssertionResult payHint(const HintExpect& e) override {
    Shell& s = sh();
    const int coins = s.totalCoins;
    const std::string id = shell::hintId(kLevel, e.charge);
    const ArrayPtr& list = level04::comeIdOf(e.kind) == 0 ? s.SarrShownHint : s.ZSarrShownHint;
    const bool paidBefore = listed(list, id);
    const bool asksFirst = !s.dontshow_hintvar;  // the panel until the player paid once
    const size_t paidIds = (s.SarrShownHint ? s.SarrShownHint->length() : 0) +
                           (s.ZSarrShownHint ? s.ZSarrShownHint->length() : 0);
    if (auto r = Player(*this).tap("hint_btn", 50); !r) return r;
    auto panel = s.clip<DisplayObject>(kHintPanel);
    if (e.charge == 0) {
      const size_t nowPaid = (s.SarrShownHint ? s.SarrShownHint->length() : 0) +
                             (s.ZSarrShownHint ? s.ZSarrShownHint->length() : 0);
      if ((panel && panel->visible()) || nowPaid != paidIds)
        return ::testing::AssertionFailure() << "a free hint asked the shell";
      charges.push_back({label(), 0, coins - s.totalCoins});
      return ::testing::AssertionSuccess();
    }
    if (s.HpuzzNo != e.charge || s.BZoomID != level04::comeIdOf(e.kind))
      return ::testing::AssertionFailure() << "the shell was asked for hint " << s.HpuzzNo
                                           << " kind " << s.BZoomID << ", want " << e.charge;
    if (asksFirst && !(panel && panel->visible()))
      return ::testing::AssertionFailure() << "the hint panel is not shown";
    if (panel && panel->visible()) {
      if (!app_->tap(std::string(kHintPanel) + ".mcHint11Puzzle.btnConfirm"))
        return ::testing::AssertionFailure() << "the hint panel's confirm takes no tap";
    }
    if (panel && panel->visible())
      return ::testing::AssertionFailure() << "the hint panel stayed after its confirm";
    if (!listed(list, id)) return ::testing::AssertionFailure() << id << " is not listed as paid";
    charges.push_back({label(), s.HpuzzNo, coins - s.totalCoins});
    if (!paidBefore && coins - s.totalCoins != engine::Host::REQUIRED_HINT_PUZZLE_COINS)
      return ::testing::AssertionFailure() << "charged " << coins - s.totalCoins << " coins";
    advance(700);  // the coin flight
    auto shown = mc().find<TextField>("txtCoins");
    if (!shown || shown->text() != Value(s.totalCoins).toString())
      return ::testing::AssertionFailure()
             << "the level's coin counter shows " << (shown ? shown->text() : "nothing");
    return ::testing::AssertionSuccess();
  }

  ::testing::AssertionResult skipSwapPuzzle() override {
    Shell& s = sh();
    const int coins = s.totalCoins;
    auto price = mc().find<TextField>("skip.skip135.txt");
    if (!price || price->text() != Value(shell::skipPriceFor(kLevel)).toString())
      return ::testing::AssertionFailure()
             << "the skip button shows the price " << (price ? price->text() : "nothing");
    if (auto r = Player(*this).tap("skip"); !r) return r;
    auto panel = s.clip(kSkipPanel);
    if (!panel || !panel->visible())
      return ::testing::AssertionFailure() << "the skip panel is not shown";
    if (s.REQUIRED_SKIP_PUZZLE_COINS != shell::skipPriceFor(kLevel))
      return ::testing::AssertionFailure() << "priced " << s.REQUIRED_SKIP_PUZZLE_COINS;
    advance(1000);
    if (data().D1_Move) return ::testing::AssertionFailure() << "skipped before it was paid";
    if (!app_->tap(std::string(kSkipPanel) + ".mcSkipPuzzle.btnConfirm"))
      return ::testing::AssertionFailure() << "the skip panel's confirm takes no tap";
    skipCharge = coins - s.totalCoins;
    if (panel->visible()) return ::testing::AssertionFailure() << "the skip panel stayed";
    return ::testing::AssertionSuccess();
  }

  std::vector<HintCharge> charges;  // every hint press, in order
  int skipCharge = 0;

 private:
  void start() {
    RunOptions o;
    std::erase(o.shipped, kLevel);  // no stand-in test level named "Game4"
    o.registerShipped = [](movie::MovieRegistry& r) { levels::registerShippedLevel(r, kLevel); };
    app_ = std::make_unique<HostingRun>(folder_, o);
    ctx_ = std::make_unique<script::Context>(*app_->stage, app_->loop);
    ctx_->setOutput(out_);
  }
  void stop() {
    ctx_.reset();
    app_.reset();
  }

  std::filesystem::path folder_;
  std::unique_ptr<HostingRun> app_;
  script::Registry commands_ = script::Registry::standard();
  std::unique_ptr<script::Context> ctx_;
  std::ostringstream out_;
  std::string error_;
};

class level04_frommap : public ::testing::Test {
 protected:
  TempFolder dir;
  MapRun r{dir.path()};

  // From the map into the first room of a new game: the level holder has level 4, handed the
  // shell and its record.
  void openNewGame() {
    ASSERT_TRUE(r.toMap());
    ASSERT_TRUE(r.openFromMap());
    auto* doc = dynamic_cast<engine::LevelDocument*>(r.sh().MainRefMc.get());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->parentContainer, static_cast<engine::Host*>(&r.sh()));
    EXPECT_EQ(doc->bbj, r.sh().gameRecord(kLevel));
    EXPECT_EQ(doc->WalkThrough_url_no, kLevel);
    newGame(r);
  }

  // The map's button of level 4 is marked completed (its clip's frame 3).
  int buttonFrame() {
    auto mc = r.sh().find<MovieClip>(std::string(kButton) + ".Mc");
    return mc ? mc->currentFrame() : 0;
  }

  // After "cong": the completion is filed, the overlay shows on the level, its home button
  // leads to the map, which marks level 4 completed.
  void completeToMap() {
    Shell& sh = r.sh();
    EXPECT_TRUE(sh.completedTable()->get("Game4").toBoolean());
    auto more = r.app().hosting().overlay();
    ASSERT_TRUE(more);
    EXPECT_EQ(more->parent(), r.app().levelClip("gameMc").get());
    EXPECT_TRUE(more->visibleOnStage());
    auto levelText = more->find<TextField>("leveltxt");
    EXPECT_EQ(levelText ? levelText->text() : "<none>", "4");
    EXPECT_EQ(shell::hostingtest::eventsNamed(dir.path(), "LEVEL_END", "level_name", "4"), 1);
    // The first completion's reward claimed and the follow panel closed, by their buttons.
    const int coins = sh.totalCoins;
    auto shown = [&](const char* path) {
      auto c = sh.clip<DisplayObject>(path);
      return c && c->visibleOnStage();
    };
    ASSERT_TRUE(shown("socialPopUps"));
    ASSERT_TRUE(r.app().tap("socialPopUps.mcClose"));
    r.advance(100);
    ASSERT_TRUE(shown("reward_cong"));
    ASSERT_TRUE(r.app().tap("reward_cong.clm"));
    r.advance(3000);
    EXPECT_FALSE(shown("reward_cong"));
    EXPECT_FALSE(shown("socialPopUps"));
    EXPECT_GT(sh.totalCoins, coins);
    ASSERT_TRUE(r.app().tapLevel("gameMc.More.CongHome"));
    r.advance(10);
    ASSERT_EQ(r.app().label(), "gameselection");
    EXPECT_FALSE(sh.levelHosted());
    Value rec = r.app().storedRecord();
    EXPECT_TRUE(rec.get("completed").get("Game4").toBoolean());
    EXPECT_FALSE(r.app().storedFile("File1to20.conf").get("Game4").get("saved").toBoolean());
    EXPECT_EQ(buttonFrame(), 3);
  }
};

TEST_F(level04_frommap, from_the_map_to_the_exit_and_back_to_the_map) {
  openNewGame();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_NE(buttonFrame(), 3);
  firstHalf(r, false);
  ASSERT_FALSE(HasFatalFailure());
  secondHalf(r, false, false);
  ASSERT_FALSE(HasFatalFailure());
  completeToMap();
  // Completed after a restart too; opened again, it offers no saved game and starts anew.
  ASSERT_TRUE(r.restart());
  EXPECT_EQ(buttonFrame(), 3);
  ASSERT_TRUE(r.openFromMap());
  EXPECT_FALSE(r.app().levelClip("gameMc.continuebtn")->visible());
  newGame(r);
  EXPECT_TRUE(r.strip().empty());
  EXPECT_FALSE(r.data().numCorrected[1]);
}

TEST_F(level04_frommap, the_swap_puzzle_skipped_for_coins_through_the_shell) {
  openNewGame();
  ASSERT_FALSE(HasFatalFailure());
  firstHalf(r, false);
  ASSERT_FALSE(HasFatalFailure());
  const int coins = r.sh().totalCoins;
  ASSERT_GE(coins, shell::skipPriceFor(kLevel));
  secondHalf(r, false, true);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.skipCharge, shell::skipPriceFor(kLevel));
  completeToMap();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.app().storedRecord().get("tcoin").toInt(), r.sh().totalCoins);
}

TEST_F(level04_frommap, left_half_way_and_resumed_after_a_restart) {
  openNewGame();
  ASSERT_FALSE(HasFatalFailure());
  firstHalf(r, false);
  ASSERT_FALSE(HasFatalFailure());
  r.advance(5000);  // some play time
  const int playTime = r.data().timeCount.get();

  // The app to the background and back: the clock stands while away, nothing else changes.
  StateSnapshot before = capture(r);
  r.app().services.lifecycle().signalDeactivate();
  r.advance(10);
  EXPECT_EQ(r.app().storedFile("File1to20.conf").get("Game4").get("labelname").toString(),
            before.label);
  r.advance(4000);
  ASSERT_TRUE(r.app().tap("popupMc.continu"));
  r.advance(10);
  StateSnapshot back = capture(r);
  EXPECT_EQ(back.label, before.label);
  EXPECT_EQ(back.strip, before.strip);
  EXPECT_EQ(back.fields, before.fields);
  r.advance(2000);
  EXPECT_GT(r.data().timeCount.get(), playTime);

  // Left to the map, the app restarted, the level opened from the map again and continued.
  before = capture(r);
  ASSERT_TRUE(r.leaveToMap());
  EXPECT_EQ(r.app().storedFile("File1to20.conf").get("Game4").get("saved").toString(), "saved");
  ASSERT_TRUE(r.restart());
  ASSERT_TRUE(r.openFromMap());
  ASSERT_TRUE(r.app().levelClip("gameMc.continuebtn")->visible());
  ASSERT_TRUE(Player(r).tap("continuebtn", 10));
  expectResumed(before, capture(r));

  // Once more killed while in the background: what the background filed comes back.
  before = capture(r);
  r.app().services.lifecycle().signalDeactivate();
  r.advance(10);
  ASSERT_TRUE(r.restart());
  ASSERT_TRUE(r.openFromMap());
  ASSERT_TRUE(Player(r).tap("continuebtn", 10));
  expectResumed(before, capture(r));

  secondHalf(r, false, false);
  ASSERT_FALSE(HasFatalFailure());
  completeToMap();
}

// The hint points of the shared moves, paid through the shell's panel: what the level shows is
// checked at each point; what the shell was asked and charged, in order, is this table. A hint
// paid once (the card of zoom2) is shown again without asking.
TEST_F(level04_frommap, hints_at_chosen_points_charged_by_the_economy) {
  const int price = engine::Host::REQUIRED_HINT_PUZZLE_COINS;
  const std::vector<HintCharge> expected = {
      {"main1", 3501, price}, {"zoom52", 0, 0},        {"zoom1", 0, 0},
      {"zoom2", 200, price},  {"zoom2", 0, 0},         {"iner1", 0, 0},
      {"zoom13", 90, price},  {"zoom20", 1000, price}, {"zoom21", 180, price},
  };
  openNewGame();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_GE(r.sh().totalCoins, price * 5);
  firstHalf(r, true);
  ASSERT_FALSE(HasFatalFailure());
  secondHalf(r, true, false);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.charges, expected);
  // The paid ids are kept in the main record: a later start finds them paid.
  Value rec = r.app().storedRecord();
  for (const HintCharge& c : expected) {
    if (c.hintNumber == 0) continue;
    const std::string id = shell::hintId(kLevel, c.hintNumber);
    ArrayPtr scene = rec.get("SarrShownHint").asArray();
    ArrayPtr zoom = rec.get("ZSarrShownHint").asArray();
    EXPECT_TRUE(listed(scene, id) || listed(zoom, id)) << id;
  }
}

}  // namespace
}  // namespace lf::level04test
