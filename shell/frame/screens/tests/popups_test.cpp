// The shell's popups and small clips: what they do by themselves.
#include <gtest/gtest.h>

#include "platform/display/stage.h"
#include "shell/frame/screens/tests/screens_run.h"

namespace lf::shell {
namespace {

using screens_test::place;
using screens_test::plays;
using screens_test::toMap;
using testing::ShellRun;
using testing::TempFolder;

TEST(shellscreens_popups, entering_the_screens_shows_none_of_them) {
  TempFolder dir;
  ShellRun run(dir.path());
  toMap(run);
  const char* hidden[] = {"RT_POP",   "consentrtpopup", "mcGiftNotFound", "promoyes",
                          "promoyes2", "mc25thlevel",   "SYNC_POP",       "adspanel",
                          "internetPopup", "loginpopup"};
  for (const char* name : hidden)
    EXPECT_FALSE(run.shell->find<DisplayObject>(name)->visible()) << name;
  // The tap moves on to the level page, where mcSkipyes is looked up. The two prompts named below
  // are checked on both screens.
  ASSERT_TRUE(run.tap("titlemove.TotalLevel.L4"));
  EXPECT_FALSE(run.shell->find<DisplayObject>("mcSkipyes")->visible());
  for (const char* name : {"promoyes", "mc25thlevel"})
    EXPECT_FALSE(run.shell->find<DisplayObject>(name)->visible()) << name;
}

TEST(shellscreens_popups, close_buttons_hide_their_popup_with_or_without_a_click) {
  struct Case {
    const char* popup;
    const char* close;
    bool click;
  };
  // The last column says whether closing plays the click sound; consentrtpopup and adspanel close
  // silently.
  const Case cases[] = {{"RT_POP", "btnClose", true},          {"SYNC_POP", "btnClose", true},
                        {"mcGiftNotFound", "btnClose", true},  {"internetPopup", "clbtn", true},
                        {"consentrtpopup", "btnClose", false}, {"adspanel", "btnClose", false}};
  TempFolder dir;
  ShellRun run(dir.path());
  toMap(run);
  for (const Case& c : cases) {
    auto popup = run.shell->find<MovieClip>(c.popup);
    ASSERT_TRUE(popup) << c.popup;
    popup->setVisible(true);
    // The button is shown as well as its popup, so a close button that rests hidden can still be
    // tapped. A button that is missing altogether is left for the tap below to report.
    if (auto close = popup->find<DisplayObject>(c.close)) close->setVisible(true);
    // One run serves all the cases, so the recorded sounds are cleared before each tap; otherwise
    // the click of the case before would be counted.
    run.soundBackend.clearEvents();
    ASSERT_TRUE(run.tap(std::string(c.popup) + "." + c.close)) << c.popup;
    EXPECT_FALSE(popup->visible()) << c.popup;
    EXPECT_EQ(plays(run, "click"), c.click ? 1 : 0) << c.popup;
  }
}

TEST(shellscreens_popups, the_sync_popup_keeps_its_confirmation_as_it_was_at_the_close) {
  TempFolder dir;
  ShellRun run(dir.path());
  toMap(run);
  auto popup = run.shell->find<MovieClip>("SYNC_POP");
  auto alert = popup->find<DisplayObject>("alert");
  EXPECT_FALSE(alert->visible());
  popup->setVisible(true);
  // The alert has a visible flag of its own. Closing hides the popup around it without touching
  // that flag, so the alert is there again when the popup is next shown.
  alert->setVisible(true);
  ASSERT_TRUE(run.tap("SYNC_POP.btnClose"));
  popup->setVisible(true);
  EXPECT_TRUE(alert->visible());
}

TEST(shellscreens_popups, the_refresh_popup_builds_its_texts_anew_and_binds_once) {
  TempFolder dir;
  ShellRun run(dir.path());
  toMap(run);
  auto popup = run.shell->find<MovieClip>("internetPopup");
  EXPECT_EQ(popup->find<MovieClip>("msg")->currentFrameLabel(), "english");
  run.shell->languge = "korean";
  // Frame 2 sends the clip straight back to frame 1, and arriving there builds the message again
  // in the current language. That is why the frame reads 1 right after a jump to 2.
  popup->gotoAndStop(2);
  EXPECT_EQ(popup->currentFrame(), 1);
  EXPECT_EQ(popup->find<MovieClip>("msg")->currentFrameLabel(), "korean");
  EXPECT_EQ(popup->find<TextField>("msg.t")->text(), "인터넷 연결 없음");
  popup->setVisible(true);
  run.soundBackend.clearEvents();
  ASSERT_TRUE(run.tap("internetPopup.clbtn"));
  // The close button has been through the first frame twice by now. A second handler would play
  // two clicks for the one tap.
  EXPECT_EQ(plays(run, "click"), 1);
}

TEST(shellscreens_popups, the_one_shot_animation_hides_itself_at_frame_100) {
  TempFolder dir;
  ShellRun run(dir.path());
  toMap(run);
  auto anim = place(run, "Symbol1copy52_584", 100, 100);
  ASSERT_TRUE(anim);
  EXPECT_EQ(anim->currentFrame(), 1);
  EXPECT_FALSE(anim->isPlaying());
  // The clip rests on frame 1 until it is sent past it.
  anim->gotoAndPlay(2);
  // From frame 2 to 100 is 98 steps, about 3267 ms at 30 frames a second; the wait is about 3433
  // ms. The spare time shows that the clip stays on frame 100 and does not run on or start over.
  run.loop.advance(100 * 1000.0 / 30 + 100);
  EXPECT_EQ(anim->currentFrame(), 100);
  EXPECT_FALSE(anim->visible());
  EXPECT_FALSE(anim->isPlaying());
}

TEST(shellscreens_popups, taps_through_the_star_overlay_reach_the_stars) {
  TempFolder dir;
  ShellRun run(dir.path());
  toMap(run);
  auto row = place(run, "Symbol6copy2_263", 200, 200);
  ASSERT_TRUE(row);
  auto star = row->find<DisplayObject>("s3");
  // The bounds are in stage coordinates, the same that hitTarget takes, so the star's centre can
  // be passed on as it is. An overlay that took the pointer would be returned in place of s3.
  const Rect b = star->stageBounds();
  auto hit = run.stage->hitTarget(b.center().x, b.center().y);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->name(), "s3");
  // The title bar takes no tap itself; its news button does.
  auto bar = run.shell->find<MovieClip>("titlemove.Titlepanel");
  EXPECT_FALSE(bar->mouseEnabled());
}

TEST(shellscreens_popups, prompts_rest_hidden_on_their_first_frame) {
  TempFolder dir;
  ShellRun run(dir.path());
  toMap(run);
  for (const char* name : {"promoyes", "promoyes2", "mc25thlevel"}) {
    auto prompt = run.shell->find<MovieClip>(name);
    // The visit to frame 2 makes the return to frame 1 a real change of frame. The prompt is shown
    // in between, so it can only be the arrival on frame 1 that hides it.
    prompt->gotoAndStop(2);
    prompt->setVisible(true);
    prompt->gotoAndStop(1);
    EXPECT_FALSE(prompt->visible()) << name;
  }
  // The rating prompt hides on its second frame too.
  auto rate = run.shell->find<MovieClip>("mc25thlevel");
  rate->setVisible(true);
  rate->gotoAndStop(2);
  EXPECT_FALSE(rate->visible());
}

}  // namespace
}  // namespace lf::shell
