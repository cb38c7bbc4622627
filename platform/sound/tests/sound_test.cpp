/*
 * Checks the mixer, its channels and the class library on a virtual clock: loop.advance moves time
 * by exact milliseconds, and the null backend logs what it was asked to do as events. Tests play
 * through the library, move the clock, then compare channel state, completion callbacks and the
 * event log. Owners from the loop decide which channels stop together.
 */
#include "platform/sound/sound.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound/null_backend.h"
#include "platform/time/loop.h"
#include "platform/trace/trace.h"

namespace lf {
namespace {

// Members are destroyed in reverse order, so the library goes before the mixer it refers to, and
// the mixer before the loop. The two suite names below are aliases of this one fixture, so a
// change here reaches both.
struct SoundFixture : ::testing::Test {
  Loop loop;
  // Not owned: the mixer holds the backend, and this pointer dangles once the mixer is gone.
  NullSoundBackend* null = nullptr;
  std::unique_ptr<SoundMixer> mixer;
  std::unique_ptr<SoundLibrary> shell;
  std::vector<std::string> warnings;
  TraceSink prevSink;

  SoundFixture() {
    auto backend = std::make_unique<NullSoundBackend>(loop);
    null = backend.get();
    mixer = std::make_unique<SoundMixer>(loop, std::move(backend));
    shell = std::make_unique<SoundLibrary>(*mixer);
    shell->add("Click", 300);
    shell->add("Mainsound", 2000);
    // Set after the two adds, so the list starts with what the test body causes.
    prevSink = setTraceSink([this](TraceLevel level, std::string_view, std::string_view msg) {
      if (level >= TraceLevel::Warn) warnings.emplace_back(msg);
    });
  }
  ~SoundFixture() override { setTraceSink(prevSink); }

  std::vector<SoundEvent::Kind> kinds() const {
    std::vector<SoundEvent::Kind> out;
    for (const auto& e : null->events()) out.push_back(e.kind);
    return out;
  }
};

using sound_mixer = SoundFixture;
using sound_library = SoundFixture;
using K = SoundEvent::Kind;

TEST(sound_loops, loop_counts_map_to_plays) {
  struct Case {
    int loops;
    int plays;  // 0 = endless
  };
  // 0 and 1 both mean a single play, counts such as 2 and 999 map to themselves, and negative
  // values, like INT_MAX and kEndlessLoops, give 0 for endless.
  const Case cases[] = {{0, 1},       {1, 1},  {2, 2},      {999, 999}, {kEndlessLoops, 0},
                        {INT_MAX, 0}, {-1, 0}, {INT_MIN, 0}};
  for (const auto& c : cases) EXPECT_EQ(playsForLoops(c.loops), c.plays) << c.loops;
}

TEST_F(sound_mixer, a_one_shot_completes_after_its_duration_on_the_virtual_clock) {
  // Starting at 1000 rather than 0 shows that times are absolute: a 300 ms Click begun here ends
  // at 1300.
  loop.advance(1000);
  auto ch = shell->play("Click");
  ASSERT_NE(ch, nullptr);
  std::vector<double> completedAt;
  ch->setOnComplete([&] { completedAt.push_back(loop.now()); });
  EXPECT_TRUE(ch->isPlaying());
  EXPECT_FALSE(ch->endless());
  loop.advance(299);
  EXPECT_TRUE(ch->isPlaying());
  EXPECT_TRUE(completedAt.empty());
  loop.advance(1);
  EXPECT_FALSE(ch->isPlaying());
  EXPECT_EQ(completedAt, (std::vector<double>{1300}));
  EXPECT_EQ(kinds(), (std::vector<K>{K::Play, K::End}));
  EXPECT_DOUBLE_EQ(null->events()[0].atMs, 1000);
  EXPECT_EQ(mixer->playingCount(), 0u);
  loop.advance(10000);
  EXPECT_EQ(completedAt.size(), 1u);
}

TEST_F(sound_mixer, a_counted_loop_completes_after_all_its_plays) {
  auto ch = shell->play("Click", 3);
  bool done = false;
  ch->setOnComplete([&] { done = true; });
  // Three plays of 300 ms end at 900, so 899 is the last whole millisecond before the completion.
  loop.advance(899);
  EXPECT_FALSE(done);
  loop.advance(1);
  EXPECT_TRUE(done);
}

TEST_F(sound_mixer, an_endless_loop_plays_until_stopped_and_never_completes) {
  for (int loops : {-1, INT_MAX}) {
    SCOPED_TRACE(loops);
    auto ch = shell->play("Mainsound", loops, 0.1);
    ASSERT_NE(ch, nullptr);
    bool done = false;
    ch->setOnComplete([&] { done = true; });
    EXPECT_TRUE(ch->endless());
    // Ten hours are 36,000,000 ms, or 18,000 rounds of the 2000 ms sound.
    loop.advance(10.0 * 3600 * 1000);
    EXPECT_TRUE(ch->isPlaying());
    ch->stop();
    EXPECT_FALSE(ch->isPlaying());
    loop.advance(10000);
    EXPECT_FALSE(done);
  }
  // One entry per play call: the rounds of a loop add no further play events.
  EXPECT_EQ(null->played(), (std::vector<std::string>{"Mainsound", "Mainsound"}));
  EXPECT_EQ(null->events()[0].plays, 0);
  EXPECT_EQ(null->activeCount(), 0u);
}

TEST_F(sound_mixer, each_channel_has_its_own_volume) {
  auto a = shell->play("Mainsound", -1, 0.8);
  auto b = shell->play("Mainsound", -1, 0.3);
  loop.advance(50);
  a->setVolume(0.5);
  EXPECT_DOUBLE_EQ(a->volume(), 0.5);
  EXPECT_DOUBLE_EQ(b->volume(), 0.3);
  b->setVolume(7);  // clamped
  EXPECT_DOUBLE_EQ(b->volume(), 1.0);
  a->setVolume(-1);
  EXPECT_DOUBLE_EQ(a->volume(), 0.0);

  const auto& ev = null->events();
  // Two plays and three volume changes; the backend gets the clamped values, 1.0 for 7 and 0.0 for
  // -1.
  ASSERT_EQ(ev.size(), 5u);
  EXPECT_EQ(kinds(), (std::vector<K>{K::Play, K::Play, K::Volume, K::Volume, K::Volume}));
  EXPECT_DOUBLE_EQ(ev[0].volume, 0.8);
  EXPECT_DOUBLE_EQ(ev[1].volume, 0.3);
  EXPECT_EQ(ev[2].voice, ev[0].voice);
  EXPECT_DOUBLE_EQ(ev[2].volume, 0.5);
  EXPECT_DOUBLE_EQ(ev[2].atMs, 50);
  EXPECT_EQ(ev[3].voice, ev[1].voice);
  EXPECT_DOUBLE_EQ(ev[3].volume, 1.0);
  EXPECT_DOUBLE_EQ(ev[4].volume, 0.0);

  a->stop();
  a->setVolume(0.9);  // kept on the handle, not sent to a voice that is gone
  EXPECT_DOUBLE_EQ(a->volume(), 0.9);
  // Stop being the last event proves that the 0.9 was not passed on.
  EXPECT_EQ(null->events().back().kind, K::Stop);
}

TEST_F(sound_mixer, stopping_one_channel_leaves_the_others) {
  auto a = shell->play("Click");
  auto b = shell->play("Click");
  int completions = 0;
  a->setOnComplete([&] { ++completions; });
  b->setOnComplete([&] { ++completions; });
  loop.advance(100);
  a->stop();
  a->stop();  // twice is harmless
  EXPECT_FALSE(a->isPlaying());
  EXPECT_TRUE(b->isPlaying());
  EXPECT_EQ(mixer->playingCount(), 1u);
  // Time is now 1100, well past 300, where b ends and a would have ended had it not been stopped.
  loop.advance(1000);
  EXPECT_EQ(completions, 1);  // b only
  EXPECT_EQ(kinds(), (std::vector<K>{K::Play, K::Play, K::Stop, K::End}));
}

TEST_F(sound_mixer, stop_all_stops_every_channel_without_completions) {
  int completions = 0;
  auto music = shell->play("Mainsound", INT_MAX, 0.8);
  shell->play("Click")->setOnComplete([&] { ++completions; });  // nobody keeps this handle
  auto effect = shell->play("Click", 2);
  effect->setOnComplete([&] { ++completions; });
  EXPECT_EQ(mixer->playingCount(), 3u);
  mixer->stopAll();
  EXPECT_EQ(mixer->playingCount(), 0u);
  EXPECT_FALSE(music->isPlaying());
  EXPECT_FALSE(effect->isPlaying());
  EXPECT_EQ(null->activeCount(), 0u);
  // The two effects would have ended at 300 and 600, so 5000 ms would bring out any completion
  // left behind.
  loop.advance(5000);
  EXPECT_EQ(completions, 0);
  auto again = shell->play("Click");  // the mixer still works after a stop-all
  EXPECT_TRUE(again->isPlaying());
}

TEST_F(sound_mixer, a_sound_nobody_holds_plays_to_its_end) {
  bool done = false;
  // The returned handle is a temporary that dies at the end of this statement; the mixer itself
  // must keep the channel alive for the callback to run.
  shell->play("Click")->setOnComplete([&] { done = true; });
  EXPECT_EQ(mixer->playingCount(), 1u);
  loop.advance(300);
  EXPECT_TRUE(done);
  EXPECT_EQ(mixer->playingCount(), 0u);
}

TEST_F(sound_mixer, dropping_an_owner_stops_its_channels_only) {
  const OwnerId level = loop.newOwner("level04");
  SoundChannelPtr levelMusic, levelEffect;
  bool levelCompleted = false;
  {
    // Channels take the owner that is current when play is called. The block ends the scope, so
    // menuMusic below gets owner 0 and survives the drop.
    Loop::OwnerScope scope(loop, level);
    levelMusic = shell->play("Mainsound", -1, 0.8);
    levelEffect = shell->play("Click");
    levelEffect->setOnComplete([&] { levelCompleted = true; });
  }
  auto menuMusic = shell->play("Mainsound", -1, 0.1);
  EXPECT_EQ(levelMusic->owner(), level);
  EXPECT_EQ(menuMusic->owner(), 0u);
  loop.dropOwner(level);
  EXPECT_FALSE(levelMusic->isPlaying());
  EXPECT_FALSE(levelEffect->isPlaying());
  EXPECT_TRUE(menuMusic->isPlaying());
  loop.advance(1000);
  EXPECT_FALSE(levelCompleted);
  EXPECT_EQ(mixer->playingCount(), 1u);
}

TEST_F(sound_mixer, a_completion_runs_with_the_channel_owner_and_may_play_again) {
  const OwnerId level = loop.newOwner("level");
  // Starts at a value other than the expected owner, so a callback that did not run fails the
  // check.
  OwnerId seen = 99;
  SoundChannelPtr next;
  {
    Loop::OwnerScope scope(loop, level);
    shell->play("Click")->setOnComplete([&] {
      seen = loop.currentOwner();
      next = shell->play("Click");  // belongs to the level as well
    });
  }
  // The OwnerScope has ended by now, so the level has to be made current again around the
  // callback; that is how next inherits it.
  loop.advance(300);
  EXPECT_EQ(seen, level);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->owner(), level);
  EXPECT_TRUE(next->isPlaying());
  loop.dropOwner(level);
  EXPECT_FALSE(next->isPlaying());
}

TEST_F(sound_mixer, a_channel_outliving_its_mixer_is_inert) {
  auto ch = shell->play("Mainsound", -1);
  shell.reset();
  mixer.reset();  // stops everything; the backend goes with it
  null = nullptr;
  EXPECT_FALSE(ch->isPlaying());
  ch->stop();
  ch->setVolume(0.2);
  loop.advance(5000);
  // No timer of the endless sound may stay in the loop after its mixer is gone.
  EXPECT_EQ(loop.pendingTaskCount(), 0u);
}

TEST_F(sound_library, a_level_library_sees_the_shell_sounds) {
  // Lookups try the level's own classes first and then the parent given here; the reverse way is
  // closed.
  SoundLibrary level(*mixer, shell.get());
  level.add("bgSound", 4000);
  level.add("Click", 50);  // a level's own class of the same name wins in the level
  EXPECT_EQ(level.parent(), shell.get());
  ASSERT_NE(level.find("Mainsound"), nullptr);
  EXPECT_DOUBLE_EQ(level.find("Mainsound")->durationMs, 2000);
  EXPECT_DOUBLE_EQ(level.find("Click")->durationMs, 50);
  EXPECT_DOUBLE_EQ(shell->find("Click")->durationMs, 300);
  EXPECT_EQ(shell->find("bgSound"), nullptr);  // the shell does not see the level's

  auto ch = level.play("Mainsound");
  ASSERT_NE(ch, nullptr);
  EXPECT_EQ(ch->className(), "Mainsound");
  bool done = false;
  level.play("Click")->setOnComplete([&] { done = true; });
  // 50 ms is enough for the level's Click but not for the shell's 300 ms one, so done shows which
  // was played.
  loop.advance(50);
  EXPECT_TRUE(done);
  EXPECT_TRUE(warnings.empty());
}

// A class the movie names but the library lacks plays as a placeholder effect, quietly, and
// is kept; a sound with no name at all is a fault: a null channel and a warning.
TEST_F(sound_library, an_unknown_class_plays_a_placeholder_quietly_and_no_name_warns) {
  SoundLibrary level(*mixer, shell.get());
  EXPECT_NE(level.play("arrowsnd", 0, 0.8), nullptr);
  EXPECT_TRUE(level.has("arrowsnd"));
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(null->events().size(), 1u);
  EXPECT_EQ(shell->play(""), nullptr);
  ASSERT_EQ(warnings.size(), 1u);
  // Still the one event from arrowsnd: the refused play did not reach the backend.
  EXPECT_EQ(null->events().size(), 1u);
}

TEST_F(sound_library, adding_a_class_again_replaces_it) {
  shell->add(SoundAsset{"Click", 120, "sounds/click.wav"});
  const SoundAsset* a = shell->find("Click");
  ASSERT_NE(a, nullptr);
  EXPECT_DOUBLE_EQ(a->durationMs, 120);
  EXPECT_EQ(a->filePath, "sounds/click.wav");
}

}  // namespace
}  // namespace lf
