// Engine options that change an operation's steps, on the fixture level: each is tried against
// the default, through the real input path.
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/harness.h"

namespace lf::enginetest {
namespace {

using levelfx::Battery;
using levelfx::Coin;
using levelfx::Key;
using levelfx::Paper;
using Tune = std::function<void(engine::EngineOptions&)>;

std::string mc(const std::string& path) { return std::string(kMc) + "." + path; }

// A saved game continued with `tune` applied to the level's options first.
bool startTuned(LevelHarness& h, const Tune& tune, const std::vector<int>& frames,
                const std::string& label, ObjectPtr extra = nullptr) {
  return h.startSaved(tune, frames, label, std::move(extra));
}

int playing(LevelHarness& h, const std::string& cls) {
  int n = 0;
  for (const auto& ch : h.mc().sounds()->mixer().playing()) n += ch->className() == cls;
  return n;
}

bool slotShows(LevelHarness& h, int item) {
  for (int k = 1; k <= 30; ++k)
    if (auto s = h.slot(k); s && s->visible() && s->currentFrame() == item) return true;
  return false;
}

const Tune kDefaults = [](engine::EngineOptions&) {};

TEST(engine_option, the_back_arrow_clears_a_waiting_scroll_hint_only_when_told) {
  for (bool clears : {false, true}) {
    LevelHarness h;
    ASSERT_TRUE(startTuned(h, [&](auto& o) { o.nav.backClearsScrollWait = clears; }, {}, "zoom1"));
    h.mc().reomvFin = true;
    ASSERT_TRUE(h.run("tap " + mc("downbtn")));
    EXPECT_EQ(h.label(), "main1");
    EXPECT_EQ(h.mc().reomvFin, !clears) << clears;
  }
}

TEST(engine_option, close_ups_open_by_their_marker_and_hide_the_message_unless_told) {
  struct Case {
    Tune tune;
    std::string after;
    bool messageShown;
  };
  const Case cases[] = {
      {kDefaults, "zoom1", false},
      // Kept by the tap, the message of main1 still goes as zoom1 is entered: it speaks of main1.
      {[](auto& o) { o.nav.closeUpHidesMessage = false; }, "zoom1", false},
      {[](auto& o) { o.nav.closeUpMarker = "iner"; }, "main1", true},  // "zoom1" is no close-up now
  };
  for (const Case& c : cases) {
    LevelHarness h;
    ASSERT_TRUE(startTuned(h, c.tune, {}, "main1"));
    h.mc().showMessage(4, 2500);
    ASSERT_TRUE(h.run("tap " + mc("zoom1")));
    EXPECT_EQ(h.label(), c.after);
    EXPECT_EQ(h.mc().child("Mtxt")->visible(), c.messageShown) << c.after;
  }
}

TEST(engine_option, a_tap_on_the_strip_plays_its_sound_when_one_is_set) {
  for (const char* sound : {"", "arrowsnd"}) {
    LevelHarness h;
    ASSERT_TRUE(startTuned(h, [&](auto& o) { o.strip.tapSound = sound; }, {}, "zoom1"));
    int before = playing(h, "arrowsnd");
    ASSERT_TRUE(h.run("tap " + mc("mcContent.mcContainer")));
    EXPECT_EQ(h.label(), "zoom1");
    EXPECT_EQ(playing(h, "arrowsnd") - before, *sound ? 1 : 0) << sound;
  }
}

TEST(engine_option, a_press_while_a_slot_is_held_is_ignored_only_when_told) {
  for (bool ignored : {false, true}) {
    LevelHarness h;
    ASSERT_TRUE(
        startTuned(h, [&](auto& o) { o.strip.pressWhileHeldIgnored = ignored; }, {Paper, Key}, "zoom1"));
    // The key's press holds its slot until a release; the held slot follows the pointer, so it
    // is put below the others for the next press to reach the paper (a second finger).
    ASSERT_TRUE(h.run("press " + mc("mcContent.mcContainer.i2")));
    ASSERT_TRUE(h.mc().clicked);
    h.slot(2)->parent()->setChildIndex(h.slot(2).get(), 0);
    h.mc().reomvFin = true;
    ASSERT_TRUE(h.run("press " + mc("mcContent.mcContainer.i1")));
    EXPECT_EQ(h.mc().globalMc, ignored ? h.slot(2) : h.slot(1)) << ignored;
    EXPECT_FALSE(h.mc().reomvFin);  // the hint marks and the scroll wait go in either case
  }
}

TEST(engine_option, a_completion_step_that_runs_twice_and_takes_the_progress_step) {
  LevelHarness h;
  ASSERT_TRUE(startTuned(
      h,
      [](auto& o) {
        o.pickUp.advancesProgress = false;
        o.pickUp.progressOnCompletion = true;
        o.pickUp.completionBeforeRecord = true;
      },
      {}, "zoom3"));
  ASSERT_EQ(h.data().pcount, 0);
  ASSERT_TRUE(h.run("tap " + mc("batteryObj.oc")));
  EXPECT_EQ(h.data().pcount, 0);  // nothing as the pick-up starts
  h.advance(2400);
  EXPECT_EQ(h.data().pcount, 8);  // two runs, one step of 4 each
  // The first run saw the state before the battery; the second set task 1.
  EXPECT_TRUE(h.data().task1);
  EXPECT_TRUE(slotShows(h, Battery));
}

TEST(engine_option, used_up_rows_apply_at_a_pick_up_and_on_closing_the_view_of_their_item) {
  {
    LevelHarness h;
    ASSERT_TRUE(startTuned(
        h,
        [](auto& o) {
          o.strip.usedUp = {{.item = Key, .flag = "coin_taken1", .atStart = false, .atClose = false,
                       .atPickUp = true}};
        },
        {Key}, "zoom1"));
    ASSERT_TRUE(slotShows(h, Key));
    ASSERT_TRUE(h.run("tap " + mc("coinObj1.oc")));
    h.advance(2400);
    EXPECT_TRUE(slotShows(h, Coin));
    EXPECT_FALSE(slotShows(h, Key));
  }
  for (int opener : {Paper, Battery}) {
    LevelHarness h;
    auto extra = Object::make();
    extra->set("key_taken", Value(true));
    ASSERT_TRUE(startTuned(
        h,
        [&](auto& o) {
          o.strip.innerViews[Battery] = "iner1";
          o.strip.usedUp = {{.item = Key, .flag = "key_taken", .openedBy = Paper, .atStart = false}};
        },
        {Key, opener}, "zoom1", extra));
    ASSERT_TRUE(slotShows(h, Key));
    ASSERT_TRUE(h.run("press " + mc("mcContent.mcContainer.i2") + "\nrelease " +
                      mc("mcContent.mcContainer.i2")));
    ASSERT_EQ(h.label(), "iner1");
    ASSERT_TRUE(h.run("tap " + mc("closeBtn1")));
    EXPECT_EQ(h.label(), "zoom1");
    EXPECT_EQ(slotShows(h, Key), opener != Paper) << opener;
  }
}

TEST(engine_option, one_hint_per_request_shows_only_the_first) {
  for (bool once : {false, true}) {
    LevelHarness h;
    ASSERT_TRUE(startTuned(h, [&](auto& o) { o.hints.onePerRequest = once; }, {}, "zoom1"));
    auto card = h.mc().child("mcHintContainer");
    h.mc().ComeId = 4;
    h.mc().hintId = 1;
    h.mc().showHint();
    ASSERT_TRUE(card->visible());
    card->setVisible(false);
    h.mc().showHint();
    EXPECT_EQ(card->visible(), !once) << once;
    h.mc().HintCountFun1();  // a new request
    card->setVisible(false);
    h.mc().ComeId = 4;
    h.mc().showHint();
    EXPECT_TRUE(card->visible()) << once;
  }
}

TEST(engine_option, the_start_routine_steps_a_level_turns_off) {
  auto extra = Object::make();
  extra->set("pcount", Value(12));
  {
    LevelHarness h;
    ASSERT_TRUE(startTuned(h, kDefaults, {}, "zoom2", extra));
    EXPECT_TRUE(h.mc().child("Mtxt")->visible());  // the close-up's notice
    EXPECT_EQ(h.mc().find("prog.lbar")->currentFrame(), 13);
  }
  {
    LevelHarness h;
    ASSERT_TRUE(startTuned(h, [](auto& o) { o.frames.start.showsProgress = false; }, {}, "zoom2",
                           extra));
    EXPECT_EQ(h.mc().find("prog.lbar")->currentFrame(), 12);  // as the game frame left it
  }
}

TEST(engine_option, the_task_button_can_start_on_frame_1_at_every_opening) {
  LevelHarness h;
  ASSERT_TRUE(startTuned(h, [](auto& o) { o.tasks.buttonRemembersClose = false; }, {}, "main1"));
  ASSERT_TRUE(h.run("tap " + mc("task_mc")));
  EXPECT_EQ(h.mc().find("taskcompl.mpan.Tbtn")->currentFrame(), 1);
}

// A task done from the start hides its mission row; the button stays off its done frame. (A game
// saved with every task done is won and starts at the level's end, so the last task is done here
// in play: the battery on the door.)
TEST(engine_option, the_task_panel_can_hide_a_mission_and_keep_its_button_off_done) {
  for (bool hides : {false, true}) {
    SCOPED_TRACE(hides ? "hidden" : "shown");
    LevelHarness h;
    auto extra = Object::make();
    for (const char* k : {"key_taken", "coin_taken1", "coin_taken2", "battery_taken", "box_hit",
                          "paper_taken", "paper_Seen", "task1", "task2", "task1_show",
                          "task2_show", "task_show"})
      extra->set(k, Value(true));
    ASSERT_TRUE(startTuned(
        h,
        [&](auto& o) {
          if (hides) o.tasks.hiddenMissions = {1};
          o.tasks.buttonShowsDone = !hides;
        },
        {Battery}, "zoom3", extra));
    ASSERT_TRUE(h.run("drag " + mc("mcContent.mcContainer.i1") + " " + mc("door")));
    ASSERT_TRUE(h.run("wait-frame " + mc("door") + " 20 2000"));
    ASSERT_TRUE(h.data().task3);
    ASSERT_TRUE(h.mc().child("taskcompl")->visible());
    EXPECT_EQ(h.mc().find("taskcompl.Mission1")->visible(), !hides);
    EXPECT_EQ(h.mc().find("taskcompl.Mission3.a1")->currentFrame(), 2);
    EXPECT_EQ(h.mc().find("taskcompl.mpan.Tbtn")->currentFrame(), hides ? 2 : 3);
  }
}

// Item 1 used up before the game was left: the continued strip keeps the other items (the
// slots stand on frame 1 until the strip is rebuilt, which is no item).
TEST(engine_option, a_used_up_item_1_leaves_the_continued_strip_whole) {
  LevelHarness h;
  auto extra = Object::make();
  extra->set("paper_taken", Value(true));
  ASSERT_TRUE(startTuned(
      h, [](auto& o) { o.strip.usedUp = {{.item = levelfx::Key, .flag = "paper_taken"}}; },
      {levelfx::Coin, levelfx::Battery}, "main1", extra));
  EXPECT_EQ(h.strip(), (std::vector<int>{levelfx::Coin, levelfx::Battery}));
  EXPECT_EQ(h.mc().sharedobj.data->get("invFrameHint").toString(), "2,4");
}

TEST(engine_option, start_screen_buttons_play_the_sounds_they_are_given) {
  LevelHarness h;
  h.load();
  h.mc().options().frames.buttonSounds = {.back = "ClickSnd1", .instFrame = "glSound"};
  ASSERT_TRUE(h.run("tap " + mc("playbtn")));
  EXPECT_EQ(playing(h, "glSound"), 1);
  int before = playing(h, "ClickSnd1");
  ASSERT_TRUE(h.run("tap " + mc("backbtn")));
  EXPECT_EQ(h.label(), "game");
  EXPECT_EQ(playing(h, "ClickSnd1") - before, 1);
}

TEST(engine_option, the_saved_game_popup_keeps_its_texts_when_told) {
  for (bool sets : {true, false}) {
    LevelHarness h;
    ASSERT_TRUE(h.startSaved({}, "zoom1"));
    h.load();  // the start screen again, with the saved game
    h.mc().options().frames.popupSetsLanguage = sets;
    auto popup = h.mc().child("sharedPopup");
    auto text = popup->child("btnContinue");
    text->gotoAndStop(2);  // not the language's frame
    ASSERT_NE(text->currentLabel(), "english");
    ASSERT_TRUE(h.run("tap " + mc("playbtn")));
    ASSERT_TRUE(popup->visible());
    EXPECT_EQ(text->currentLabel() == "english", sets) << sets;
  }
}

TEST(engine_option, the_hint_cards_close_button_plays_its_sound) {
  LevelHarness h;
  ASSERT_TRUE(startTuned(h, [](auto& o) { o.hints.closeSound = "glSound1"; }, {}, "zoom1"));
  h.mc().ComeId = 4;
  h.mc().hintId = 1;
  h.mc().showHint();
  auto card = h.mc().child("mcHintContainer");
  ASSERT_TRUE(card->visible());
  ASSERT_TRUE(h.run("tap " + mc("mcHintContainer.btnclose")));
  EXPECT_FALSE(card->visible());
  EXPECT_EQ(playing(h, "glSound1"), 1);
  EXPECT_EQ(playing(h, "arrowsnd"), 0);
}

}  // namespace
}  // namespace lf::enginetest
