// Level 1's object clips, navigation and engine differences, each from a saved game made up
// for the case, through the real input path.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/level01/use_rules.h"
#include "levels/level01/scenes.h"
#include "levels/level01/logic.h"
#include "tests/levels/level_double.h"

namespace lf::level01test {
namespace {

// Level 1 on the engine's shell double, its logic clip as the level's class.
struct Level1Double : leveltest::LevelDouble {
  Level1Double() : LevelDouble(1) {}
  level01::GameMc_1& mc() { return logicAs<level01::GameMc_1>(); }
  level01::Data_1& data() { return mc().data(); }
};

class level01_clips : public ::testing::Test {
 protected:
  void start(const std::string& label, const std::vector<std::string>& flags,
             const std::vector<int>& strip = {}) {
    ASSERT_TRUE(h_.startSaved(label, flags, strip)) << h_.error();
    ASSERT_EQ(h_.label(), label);
  }
  void run(const std::string& lines) { ASSERT_TRUE(h_.run(lines)) << h_.error(); }
  void tap(const std::string& path) { run("tap game." + path + "\n"); }
  void drag(int item, const std::string& target) {
    ASSERT_NE(h_.slotOf(item), 0) << "item " << item;
    run("drag-item " + std::to_string(item) + " game." + target + "\n");
  }
  void dial(const std::string& lock, const std::vector<int>& code) {
    for (size_t k = 0; k < code.size(); ++k)
      for (int t = 1; t < code[k]; ++t) tap(lock + ".N" + std::to_string(k + 1));
  }
  std::shared_ptr<MovieClip> clip(const std::string& path) { return h_.mc().find<MovieClip>(path); }
  int frame(const std::string& path) {
    auto c = clip(path);
    return c ? c->currentFrame() : -1;
  }
  bool shown(const std::string& path) {
    auto o = h_.mc().lookup(path);
    return o && o->visible();
  }
  int played(const std::string& sound) {
    auto p = h_.sound().played();
    return static_cast<int>(std::count(p.begin(), p.end(), sound));
  }

  Level1Double h_;
};

TEST_F(level01_clips, a_lock_opens_only_after_its_clue_and_rebuilds_on_every_visit) {
  start("main3", {});
  tap("zoom7");
  EXPECT_TRUE(shown("Mtxt"));  // notice 1: the clue is still to find
  EXPECT_EQ(frame("Mtxt"), 1);
  dial("mc7", {1, 2, 1, 1, 2, 1, 2, 1, 1, 1, 2, 2});
  h_.advance(1000);
  EXPECT_FALSE(h_.data().num[5]);
  EXPECT_EQ(frame("mc7"), 1);
  tap("mc7.N2");  // a wheel on its last frame stays there
  EXPECT_EQ(frame("mc7.N2"), 2);
  h_.advance(3600);
  EXPECT_FALSE(shown("Mtxt"));  // gone after 3500 ms
  // See the clue in "zoom6", come back: the wheels start on frame 1 again.
  tap("downbtn");
  tap("main5");
  tap("main1");
  tap("zoom6");
  tap("opener.mc");
  h_.advance(2000);
  ASSERT_TRUE(h_.data().Clue[2]);
  tap("downbtn");
  tap("main5");
  tap("main3");
  tap("zoom7");
  EXPECT_FALSE(shown("Mtxt"));
  for (int w = 1; w <= 12; ++w) EXPECT_EQ(frame("mc7.N" + std::to_string(w)), 1) << w;
  dial("mc7", {1, 2, 1, 1, 2, 1, 2, 1, 1, 1, 2, 2});
  EXPECT_TRUE(h_.data().num[5]);  // the tap that completes the code opens it
  h_.advance(1000);
  EXPECT_EQ(frame("mc7"), 14);
  EXPECT_TRUE(shown("mc7.pt1"));
}

TEST_F(level01_clips, a_padlock_form_waits_for_its_padlock) {
  start("zoom9", {"Clue3_Saw"});
  dial("mc9", {4, 3, 2, 1});
  h_.advance(1000);
  EXPECT_FALSE(h_.data().num[6]);
  EXPECT_EQ(frame("mc9.lockMc"), 1);
  tap("mc9.lockMc");
  EXPECT_TRUE(h_.data().num[6]);
  EXPECT_EQ(frame("mc9.lockMc"), 2);
  EXPECT_FALSE(h_.mc().mouseEnabled());  // input blocked while it opens
  h_.advance(1000);
  EXPECT_EQ(frame("mc9"), 16);
  EXPECT_TRUE(h_.mc().mouseEnabled());
  tap("mc9.pt1");
  h_.advance(2500);
  EXPECT_TRUE(h_.data().lever_taken1);
  EXPECT_FALSE(shown("mc9.pt1"));
  // A solved lock is shown opened, with its item while it is still there.
  start("zoom9", {"Clue3_Saw", "num6_Corrected"});
  EXPECT_EQ(frame("mc9"), 16);
  EXPECT_TRUE(shown("mc9.pt1"));
  EXPECT_EQ(frame("mc9.lockMc"), 2);  // and its padlock reads "open"
}

// The notice to find the clue first shows while the clue is unseen, and no longer once it is.
// Notice 1 on entering a lock's close-up: every lock shows it until its clue is seen, also
// zoom9, whose row has no clue flag of its own, and the padlock form of zoom5 (they ask for the
// clue their lock needs); an open lock shows none.
TEST_F(level01_clips, the_clue_notice_of_a_lock_shows_until_its_clue_or_while_it_is_shut) {
  struct Case {
    const char* room;
    const char* view;
    std::vector<std::string> flags;
    bool notice;
  };
  const std::vector<Case> cases = {
      {"main4", "zoom9", {}, true},
      {"main4", "zoom9", {"Clue3_Saw"}, false},
      {"main4", "zoom9", {"Clue3_Saw", "num6_Corrected"}, false},
      {"main2", "zoom5", {"cooker_taken1"}, true},
      {"main2", "zoom5", {"cooker_taken1", "Clue1_Saw"}, false},
      {"main2", "zoom5", {"cooker_taken1", "Clue1_Saw", "num4_Corrected"}, false},
      {"main3", "zoom16", {}, true},
      {"main3", "zoom16", {"Clue4_Saw"}, false},
  };
  for (const Case& c : cases) {
    std::string flags;
    for (const auto& f : c.flags) flags += f + " ";
    SCOPED_TRACE(std::string(c.view) + " with " + flags);
    start(c.room, c.flags);
    tap(c.view);
    ASSERT_EQ(h_.label(), c.view);
    EXPECT_EQ(shown("Mtxt"), c.notice);
    if (c.notice) {
      EXPECT_EQ(frame("Mtxt"), 1);
    }
  }
}

// Each lock form alone, put into its close-up by hand beside the two the movie places there.
TEST_F(level01_clips, every_lock_form_opens_with_its_code_and_yields_its_item) {
  for (const engine::CodeLockRow& l : engine::lockClips(level01::lockRows())) {
    SCOPED_TRACE(l.symbol);
    start(l.view, {"Clue1_Saw", "Clue2_Saw", "Clue3_Saw", "Clue4_Saw", "Clue5_Saw", "Clue6_Saw",
                   "Clue7_Saw", "Clue8_Saw", "Clue9_Saw"},
          l.usesUp ? std::vector<int>{4} : std::vector<int>{});
    auto lock = h_.place(l.symbol, "extraLock", 70, 70);
    ASSERT_NE(lock, nullptr);
    // No notice to find the clue: it is seen here (zoom5 and zoom9 show theirs while shut).
    if (l.view != "zoom5" && l.view != "zoom9") {
      EXPECT_FALSE(shown("Mtxt"));
    }
    dial("extraLock", l.code);
    if (l.test == engine::CodeLockRow::Test::Body) {
      EXPECT_FALSE(h_.data().flag(l.solvedFlag));
      tap("extraLock.lockMc");
    }
    EXPECT_TRUE(h_.data().flag(l.solvedFlag));
    h_.advance(1500);
    EXPECT_EQ(lock->currentFrame(), lock->totalFrames());
    if (auto padlock = lock->child("lockMc")) {
      EXPECT_EQ(padlock->currentFrame(), 2);  // reads "open"
    }
    if (l.usesUp) {
      EXPECT_EQ(h_.slotOf(l.usesUp), 0);
    }
    if (!l.setsFlag.empty()) {
      EXPECT_TRUE(h_.data().flag(l.setsFlag));
    }
    if (l.offer.item) {
      tap("extraLock.pt1");
      h_.advance(2500);
      EXPECT_TRUE(h_.data().flag(l.offer.flag));
      EXPECT_EQ(h_.strip().front(), l.offer.item);
    }
  }
}

// Each close-up draws one form of its lock: that form opens with the code (on its last turn,
// or on its padlock) and yields the item; entered again, it shows the lock opened and the item
// gone.
TEST_F(level01_clips, each_close_up_draws_one_lock_that_opens_with_its_code) {
  struct Case {
    const char* view;
    const char* clue;
    const char* solved;
    const char* lock;
    std::vector<int> code;
    bool padlock;       // it tests on its padlock only
    const char* taken;  // the item's flag ("": no item, the clue of zoom23)
    std::vector<int> strip;
  };
  const std::vector<Case> cases = {
      {"zoom5", "Clue1_Saw", "num4_Corrected", "codelock5", {2, 4, 4, 6}, false, "ball_taken1",
       {4}},
      {"zoom9", "Clue3_Saw", "num6_Corrected", "mc9", {4, 3, 2, 1}, true, "lever_taken1", {}},
      {"zoom16", "Clue4_Saw", "num7_Corrected", "codelock16", {10, 3, 3, 10}, true,
       "carremote_taken1", {}},
      {"zoom19", "Clue5_Saw", "num8_Corrected", "codelock19", {5, 2, 8}, false, "ball_taken3", {}},
      {"zoom21", "Clue6_Saw", "num9_Corrected", "codelock21", {6, 2, 3, 2}, true, "ball_taken4",
       {}},
      {"zoom23", "Clue7_Saw", "num10_Corrected", "codelock23", {3, 5, 2, 4}, true, "", {}},
      {"zoom26", "Clue8_Saw", "num12_Corrected", "codelock26", {2, 5, 7, 9}, true, "key_taken2",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    start(c.view, {c.clue}, c.strip);
    ASSERT_NE(clip(c.lock), nullptr);
    EXPECT_EQ(clip(std::string(c.lock) + "b"), nullptr) << "a second form of the lock";
    dial(c.lock, c.code);
    if (c.padlock) {
      EXPECT_FALSE(h_.data().flag(c.solved));
      tap(std::string(c.lock) + ".lockMc");
    }
    EXPECT_TRUE(h_.data().flag(c.solved));
    h_.advance(1500);
    EXPECT_EQ(frame(c.lock), clip(c.lock)->totalFrames());
    if (*c.taken) {
      tap(std::string(c.lock) + ".pt1");
      h_.advance(2500);
      EXPECT_TRUE(h_.data().flag(c.taken));
    } else {
      EXPECT_TRUE(h_.data().Clue[10]);
    }
    std::vector<std::string> saved{c.clue, c.solved};
    if (*c.taken) saved.push_back(c.taken);
    start(c.view, saved);
    EXPECT_EQ(frame(c.lock), clip(c.lock)->totalFrames());
    if (*c.taken) {
      EXPECT_FALSE(shown(std::string(c.lock) + ".pt1"));
    }
  }
}

TEST_F(level01_clips, alarm_and_click_sounds_of_the_wheels) {
  start("zoom16", {"Clue4_Saw"});
  h_.sound().clearEvents();
  tap("codelock16.N1");
  EXPECT_EQ(played("alarm"), 1);
  EXPECT_EQ(played("ClickSnd1"), 0);
  start("zoom23", {"Clue7_Saw"});
  h_.sound().clearEvents();
  tap("codelock23.N1");
  EXPECT_EQ(played("ClickSnd1"), 0);  // this form clicks only on the padlock
  tap("codelock23.lockMc");
  EXPECT_EQ(played("ClickSnd1"), 1);
}

TEST_F(level01_clips, tv_screen_clue_view_and_button_sequence) {
  start("zoom24", {});
  tap("tv.mc1");  // the dark screen shows the clue view
  EXPECT_EQ(frame("tv"), 3);
  EXPECT_TRUE(h_.data().Clue[9]);
  tap("tv.mc");
  EXPECT_EQ(frame("tv"), 1);
  EXPECT_FALSE(h_.data().puzzlesolved2);
  // With the remote used but zoom23's clue not seen, presses only click.
  start("zoom24", {"Clue9_Saw", "num11_Corrected", "tvremote_taken1"}, {16});
  drag(16, "tv");
  ASSERT_EQ(frame("tv"), 2);
  for (const char* b : {"n4", "n3", "n1", "n2"}) tap(std::string("tv.") + b);
  h_.advance(1000);
  EXPECT_EQ(frame("tv"), 2);
  // Once it is seen: 4, 4 clears the entry, a following 4 starts again, and 4 3 1 2 solves.
  start("zoom24",
        {"Clue9_Saw", "num11_Corrected", "tvremote_taken1", "tvremote_hit1", "Clue10_Saw"});
  ASSERT_EQ(frame("tv"), 2);
  EXPECT_FALSE(shown("tv.mc1"));
  tap("tv.n4");
  h_.advance(50);
  EXPECT_EQ(frame("tv.m1"), 2);
  tap("tv.n4");
  EXPECT_EQ(frame("tv.m1"), 1);
  for (const char* b : {"n4", "n3", "n1", "n2"}) tap(std::string("tv.") + b);
  EXPECT_EQ(frame("tv"), 2);
  h_.advance(450);
  EXPECT_EQ(frame("tv"), 4);
  EXPECT_TRUE(h_.data().puzzlesolved2);
  EXPECT_FALSE(h_.mc().mouseEnabled());  // until the video reaches its clue
  EXPECT_FALSE(shown("puzz3_mc789"));
  h_.advance(5500);
  EXPECT_TRUE(h_.data().Clue[8]);
  EXPECT_TRUE(h_.mc().mouseEnabled());
  // Later visits show the solved TV at once, with input free.
  tap("downbtn");
  tap("zoom24");
  EXPECT_EQ(frame("tv"), 4);
  EXPECT_TRUE(h_.mc().mouseEnabled());
}

TEST_F(level01_clips, second_tv_form_marks_its_clue_view_solved_while_it_shows) {
  start("zoom24", {});
  auto tv = h_.place("asdkcopy3_347", "tv2", 70, 70);
  ASSERT_NE(tv, nullptr);
  EXPECT_EQ(tv->currentFrame(), 1);
  tap("tv2.mc1");
  EXPECT_EQ(tv->currentFrame(), 3);
  EXPECT_TRUE(h_.data().Clue[9]);
  EXPECT_TRUE(h_.data().puzzlesolved2);
  tap("tv2.mc");
  EXPECT_EQ(tv->currentFrame(), 1);
  EXPECT_FALSE(h_.data().puzzlesolved2);
  // With the remote used it rests on its lit screen, and comes back to it from the clue view.
  start("zoom24", {"tvremote_hit1"});
  tv = h_.place("asdkcopy3_347", "tv2", 70, 70);
  ASSERT_NE(tv, nullptr);
  EXPECT_EQ(tv->currentFrame(), 2);
  tap("tv2.mc2");
  EXPECT_EQ(tv->currentFrame(), 3);
  tap("tv2.mc");
  EXPECT_EQ(tv->currentFrame(), 2);
  EXPECT_FALSE(h_.data().puzzlesolved2);
}

TEST_F(level01_clips, matching_board_turns_pairs_and_its_boards_go_in_any_order) {
  start("zoom20", {});
  tap("p1.N3");
  ASSERT_EQ(frame("p1"), 4);
  tap("p1.N1");
  tap("p1.N1");  // the same card again turns it face down
  EXPECT_EQ(frame("p1.N1"), 1);
  tap("p1.N2");
  tap("p1.S3");
  tap("p1.S2");  // a third card while two wait
  EXPECT_EQ(frame("p1.S2"), 1);
  h_.advance(600);
  EXPECT_EQ(frame("p1.N2"), 2);  // board 3 checks after 1000 ms
  h_.advance(500);
  EXPECT_EQ(frame("p1.N2"), 1);
  for (int k = 1; k <= 6; ++k) {
    tap("p1.S" + std::to_string(k));
    tap("p1.N" + std::to_string(k));
    h_.advance(1050);
  }
  EXPECT_TRUE(h_.data().num[3]);
  ASSERT_EQ(frame("p1"), 1);
  EXPECT_FALSE(shown("p1.N3"));
  EXPECT_FALSE(shown("puzz5_mc53"));
  tap("p1.N1");
  for (int k = 1; k <= 2; ++k) {
    tap("p1.N" + std::to_string(k));
    tap("p1.S" + std::to_string(k));
    h_.advance(550);
  }
  ASSERT_EQ(frame("p1"), 1);
  EXPECT_FALSE(h_.data().Clue[6]);
  tap("p1.N2");
  for (int k = 1; k <= 4; ++k) {
    tap("p1.N" + std::to_string(k));
    tap("p1.S" + std::to_string(k));
    h_.advance(550);
  }
  EXPECT_EQ(frame("p1"), 5);  // the board's last frame
  EXPECT_TRUE(h_.data().Clue[6]);
}

TEST_F(level01_clips, clock_hands_in_either_order_and_the_clock_remembers_them) {
  start("zoom13", {"open3"}, {12, 11});
  ASSERT_EQ(frame("clock"), 22);
  EXPECT_FALSE(shown("clock.i1"));
  drag(12, "clock");
  EXPECT_TRUE(shown("clock.i2"));
  EXPECT_EQ(played("ObjectFix"), 1);
  h_.advance(1000);
  EXPECT_EQ(frame("clock"), 22);  // one hand: still waiting
  tap("downbtn");
  tap("zoom13");
  EXPECT_TRUE(shown("clock.i2"));
  EXPECT_FALSE(shown("clock.i1"));
  drag(11, "clock");
  EXPECT_TRUE(h_.data().clockparthitsolved);
  h_.advance(399);
  EXPECT_EQ(frame("clock"), 22);
  h_.advance(4500);
  EXPECT_EQ(frame("clock"), 118);
  EXPECT_TRUE(h_.data().Clue[4]);
  EXPECT_EQ(played("tik"), 1);
}

TEST_F(level01_clips, misses_send_the_item_home) {
  start("zoom4", {}, {18, 3});
  drag(18, "gasstove.m");  // the cut maize on the unlit stove
  EXPECT_FALSE(h_.data().maize_hit1);
  EXPECT_EQ(h_.strip(), std::vector<int>({18, 3}));
  auto slot = h_.mc().slot(1);
  EXPECT_DOUBLE_EQ(slot->x(), h_.mc().posXarray[1]);
  EXPECT_DOUBLE_EQ(slot->y(), h_.mc().posYarray[1]);
  drag(3, "gasstove");
  EXPECT_TRUE(h_.data().lighter_hit1);
  EXPECT_EQ(h_.strip(), std::vector<int>({18}));
  EXPECT_EQ(h_.data().pcount.get(), 2);
}

TEST_F(level01_clips, the_exit_door_sets_task3_once) {
  start("main5", {}, {17});
  tap("zoom27");
  EXPECT_TRUE(shown("Mtxt"));  // notice 2 while the door is locked
  EXPECT_EQ(frame("Mtxt"), 2);
  drag(17, "door");
  h_.advance(2000);
  EXPECT_TRUE(h_.data().task3);
  EXPECT_TRUE(shown("taskcompl"));
  EXPECT_EQ(frame("taskcompl.mpan.Tbtn"), 3);
  EXPECT_EQ(frame("prog.lbar"), level01::kProgressFullFrame);
  // Shown again later (a continued game), the open door leaves the panel alone.
  start("zoom27", {"key_hit2", "task3", "task3_show"});
  EXPECT_EQ(frame("door"), 41);
  EXPECT_FALSE(shown("taskcompl"));
  EXPECT_FALSE(shown("Mtxt"));
}

// A game continued in a close-up whose entry shows a notice starts with the notice hidden; the
// next entry shows it.
TEST_F(level01_clips, a_continued_game_starts_without_its_scenes_notice) {
  start("zoom7", {});
  EXPECT_FALSE(shown("Mtxt"));
  tap("downbtn");
  tap("zoom7");
  EXPECT_TRUE(shown("Mtxt"));
}

// The "cong" button of frame 57 ends the level at once: the clock stopped, the record emptied,
// the level on "cong". (The level-end animation leads past that frame; the test stops on it.)
TEST_F(level01_clips, the_level_end_button_ends_the_level_at_once) {
  start("main5", {}, {17});
  h_.mc().gotoAndStop(57);
  ASSERT_NE(h_.mc().id, 0u);
  ASSERT_FALSE(h_.record()->get("saved").isUndefined());
  tap("cong");
  EXPECT_EQ(h_.label(), "cong");
  EXPECT_EQ(h_.mc().id, 0u);
  EXPECT_TRUE(h_.record()->get("saved").isUndefined());
}

TEST_F(level01_clips, a_pickup_advances_progress_twice_and_the_remote_opens_task1) {
  start("zoom25", {"Clue9_Saw", "num11_Corrected"});
  tap("codelock25.pt1");
  EXPECT_FALSE(h_.mc().mouseEnabled());  // no input during the fly-in
  EXPECT_EQ(h_.data().pcount.get(), 0);  // the pick-up's start takes no step
  h_.advance(2500);
  EXPECT_TRUE(h_.mc().mouseEnabled());
  EXPECT_EQ(h_.data().pcount.get(), 4);
  EXPECT_TRUE(h_.data().task1);
  EXPECT_TRUE(shown("taskcompl"));
  EXPECT_EQ(frame("taskcompl.Mission1.a1"), 2);
  EXPECT_EQ(frame("taskcompl.mpan.Tbtn"), 2);
}

TEST_F(level01_clips, the_task_button_is_task_and_the_hover_label_sits_in_txtobjmc) {
  start("main1", {}, {16, 6});
  ASSERT_FALSE(shown("taskcompl"));
  tap("task");
  EXPECT_TRUE(shown("taskcompl"));
  tap("taskcompl.btclose");
  // The name of the slot under the pointer, and empty again once the pointer leaves it.
  auto label = h_.mc().find<TextField>("txtobjMc.txtObject");
  ASSERT_TRUE(label);
  Rect b = h_.mc().slot(2)->stageBounds();
  run("move " + std::to_string(b.x + b.width / 2) + " " + std::to_string(b.y + b.height / 2));
  EXPECT_EQ(label->text(), "Key (door)");
  run("move 300 300");
  EXPECT_EQ(label->text(), "");
}

TEST_F(level01_clips, a_game_played_again_has_its_music_from_the_music_button) {
  auto music = [this] {
    int n = 0;
    for (const auto& ch : h_.mc().sounds()->mixer().playing())
      if (ch->className() == "bgSound") ++n;
    return n;
  };
  start("main5", {"task1", "task2", "task1_show", "task2_show"}, {17});
  EXPECT_EQ(music(), 1);  // started when the shell handed the level over
  tap("zoom27");
  drag(17, "door");
  h_.advance(2000);
  ASSERT_TRUE(h_.data().task3);
  tap("taskcompl.btclose");
  run("wait-label root.gameMc cong 5000");
  EXPECT_EQ(music(), 0);
  tap("playagnbtn");
  ASSERT_EQ(h_.label(), "start");
  // Level 1 starts its music only as the shell hands it over (and from its music button): a
  // game played again in the same movie has none until the button is pressed.
  EXPECT_EQ(music(), 0);
  tap("playbtn");
  tap("backbtn");
  h_.advance(10);
  ASSERT_EQ(h_.label(), "main1");
  EXPECT_EQ(music(), 0);
  // The music button: frame 1 turns the music off, frame 2 on.
  ASSERT_EQ(frame("btnSound"), 1);
  tap("btnSound");
  EXPECT_EQ(music(), 0);
  tap("btnSound");
  EXPECT_EQ(music(), 1);
}

TEST_F(level01_clips, inner_views_open_from_the_strip_and_close_back) {
  start("main4", {}, {4, 2});
  tap("mcContent.mcContainer.i1");
  ASSERT_EQ(h_.label(), "iner2");
  EXPECT_TRUE(h_.data().Clue[1]);
  EXPECT_FALSE(shown("mcContent.mcContainer.i1"));
  EXPECT_EQ(h_.record()->get("labelname").toString(), "main4");  // inner views record nothing
  tap("mcContent.mcContainer.i2");  // the maize does nothing inside an inner view
  EXPECT_EQ(h_.label(), "iner2");
  tap("closeBtn");
  EXPECT_EQ(h_.label(), "main4");
  EXPECT_TRUE(shown("mcContent.mcContainer.i1"));
  EXPECT_EQ(h_.strip(), std::vector<int>({4, 2}));  // the cooker is not used up
}

TEST_F(level01_clips, closeups_record_their_hint_number_and_zoom18_leads_back_to_zoom17) {
  start("main2", {});
  size_t before = h_.shell().SarrShownHint->length();
  tap("zoom5");
  tap("downbtn");
  tap("zoom5");
  ASSERT_EQ(h_.shell().SarrShownHint->length(), before + 2);
  EXPECT_EQ(h_.shell().SarrShownHint->get(before).toString(), "17");
  EXPECT_EQ(h_.record()->get("labelname").toString(), "zoom5");
  start("zoom18", {"open4", "carremote_hit1"});
  EXPECT_TRUE(h_.data().Clue[5]);
  size_t n = h_.shell().SarrShownHint->length();
  tap("downbtn");
  EXPECT_EQ(h_.label(), "zoom17");
  EXPECT_EQ(frame("car"), 107);
  tap("car.zoom18");
  EXPECT_EQ(h_.shell().SarrShownHint->length(), n);  // zoom18 has no hint number
}

TEST_F(level01_clips, a_fresh_game_ends_the_tutorial_and_writes_no_tutorial_pages) {
  h_.shell().effectsoundoff = false;  // effects off when the level is handed over
  h_.load();
  tap("playbtn");
  h_.sound().clearEvents();
  h_.shell().effectsoundoff = true;  // switched on again: the game frame's click still follows
                                     // the switch as it was at the hand-over
  tap("backbtn");
  h_.advance(10);
  EXPECT_EQ(played("ClickSnd1"), 0);
  ObjectPtr rec = h_.record();
  EXPECT_TRUE(rec->get("tutovar").toBoolean());
  for (const char* k : {"tut_new", "tutopan", "tutcheck_final"}) EXPECT_FALSE(rec->has(k)) << k;
  EXPECT_EQ(rec->get("labelname").toString(), "main1");
  EXPECT_FALSE(rec->has("saved"));  // "main1" writes its label, not the marker
  h_.advance(1000);
  EXPECT_TRUE(rec->has("saved"));  // the clock's first tick does
  EXPECT_TRUE(shown("taskcompl"));
  EXPECT_EQ(frame("taskcompl.mpan.Tbtn"), 1);
}

TEST_F(level01_clips, scrolling_the_strip_plays_nothing_and_keeps_the_hints) {
  start("zoom1", {});
  tap("hint_btn");
  ASSERT_TRUE(shown("FreeZoomHintpath_mc"));
  EXPECT_EQ(frame("FreeZoomHintpath_mc"), 8);
  h_.sound().clearEvents();
  h_.mc().update(1);
  h_.advance(600);
  EXPECT_TRUE(h_.sound().played().empty());
  EXPECT_TRUE(shown("FreeZoomHintpath_mc"));
  // An empty strip stays where it is: below the last item are only empty slots.
  EXPECT_EQ(h_.mc().find<DisplayObject>("mcContent.mcContainer")->y(), 0);
}

TEST_F(level01_clips, walkthrough_buttons_write_their_own_links) {
  h_.load();
  tap("walkthroughBtn");
  ASSERT_EQ(h_.shell().walkthroughRequests, std::vector<int32_t>({1}));
  std::string page = h_.shell().arrWalkthroughUrl->get(1).toString();
  start("main1", {});
  tap("walkthroughGame");
  EXPECT_EQ(h_.shell().walkthroughRequests, std::vector<int32_t>({1, 1}));
  std::string shortLink = h_.shell().arrWalkthroughUrl->get(1).toString();
  EXPECT_NE(page, shortLink);
  EXPECT_FALSE(page.empty());
  EXPECT_FALSE(shortLink.empty());
}

TEST_F(level01_clips, the_name_line_shows_its_first_frame_only_in_thai) {
  h_.load("thailand");
  run("tap root.gameMc.playbtn\ntap root.gameMc.backbtn\nadvance 10\n");
  EXPECT_EQ(frame("txtobjMc"), 1);
  h_.load("english");
  run("tap root.gameMc.playbtn\ntap root.gameMc.backbtn\nadvance 10\n");
  EXPECT_EQ(frame("txtobjMc"), 2);
}

TEST_F(level01_clips, home_buttons_leave_the_level) {
  start("zoom3", {});
  tap("homeGame.MainMeneumc");
  EXPECT_FALSE(h_.loaded());
  EXPECT_EQ(h_.shell().mainMenuCalls, 1);
  h_.load();
  tap("homeBtn");
  EXPECT_FALSE(h_.loaded());
  EXPECT_EQ(h_.shell().mainMenuCalls, 2);
}

}  // namespace
}  // namespace lf::level01test
