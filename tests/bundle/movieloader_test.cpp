// The movie loader with the test level file built in this folder: loading it from memory and
// from the storage folder and running its code, refusing damaged files, unloading, dropped
// completions, shipped movies, class spaces, the module's entry point and the bundle tool.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/draw.h"
#include "platform/display/stage.h"
#include "platform/movie/loader/code_module.h"
#include "platform/movie/loader/loader.h"
#include "platform/sound/null_backend.h"
#include "platform/sound/sound.h"
#include "platform/storage/storage.h"
#include "platform/trace/trace.h"
#include "tests/bundle/test_level_host.h"
#include "tests/bundle/test_util.h"

namespace lf::movie {
namespace {

using namespace lf::movie::testing;
using lf::testlevel::host;

// Gives each test its own loop, storage folder, sounds and stage. Loads run on the loop, so
// nothing arrives until a test advances it; what the loader reports is gathered as text in
// `events`, and what the level's code did is counted in host().
class movieloader_load : public ::testing::Test {
 protected:
  // host() is shared with the level's module and outlives a test, so its counters are cleared
  // first. It then gets this test's sound library, where the level looks for "Music240".
  movieloader_load() {
    host() = {};
    host().sounds = &sounds;
    sounds.add("Music240", 2000);
    makeHost(testKey().publicKey().hex());
  }
  // Clears the pointer to `sounds`, which is about to be destroyed, along with the counters.
  ~movieloader_load() override { host() = {}; }

  // Replaces the host, so a test can try another publisher key. It is called before a loader is
  // made, as Loader::create takes the host that is current then.
  void makeHost(std::string key) {
    MovieHost::Config c;
    c.loop = &loop;
    c.shipped = &registry;
    c.storage = &storage;
    c.publisherKey = std::move(key);
    movies = std::make_unique<MovieHost>(std::move(c));
  }

  // A loader whose events are written to `events`.
  std::shared_ptr<Loader> newLoader() {
    // The listeners capture the fixture and not the loader. A loader that held itself through its
    // own listener would survive the reset() in the dropped-completion test.
    auto l = Loader::create(*movies);
    l->on(Loader::kProgress, [this](Event& e) {
      auto o = e.data.asObject();
      events.push_back("progress " + o->get("bytesLoaded").toString() + "/" +
                       o->get("bytesTotal").toString());
    });
    l->on(Loader::kComplete, [this](Event&) { events.push_back("complete"); });
    l->on(Loader::kError, [this](Event& e) { events.push_back("error " + e.data.toString()); });
    l->on(Loader::kUnload, [this](Event&) { events.push_back("unload"); });
    return l;
  }

  // Long enough for both turns of a load.
  void settle() { loop.advance(100); }

  // The object must be on the stage, since the point is searched for there. A failed ASSERT leaves
  // this function only, not the test that called it, so the checks after a tap still run.
  void tap(const DisplayObjectPtr& o) {
    ASSERT_TRUE(o);
    auto p = findTapPoint(*stage, *o);
    ASSERT_TRUE(p) << "nothing of " << o->name() << " can be tapped";
    stage->pointerDown(p->x, p->y);
    stage->pointerUp(p->x, p->y);
  }

  // The loaded test level, on the stage.
  std::shared_ptr<MovieClip> loadLevel(const std::shared_ptr<Loader>& l) {
    // Returns null when the load fails, with the reason in loader->error(), so callers check the
    // result first. The content is put on the stage because taps need it there.
    l->load(Source::bytes(goodBundle(), 240));
    settle();
    if (l->content()) stage->addChild(l->content());
    return l->content();
  }

  // Order matters: members are built from the top down and destroyed from the bottom up. The loop
  // comes first because the scope, the mixer and the stage use it, and the mixer comes before the
  // sound library that plays through it.
  Loop loop{30};
  // Makes this the current loop for the whole test. The level's callLater goes through
  // Loop::current() and would otherwise not reach the loop that the test advances.
  Loop::Scope current{loop};
  TempDir dir;
  // A folder below the temporary one, so files that a test puts beside it, such as Game6.json, do
  // not show up when the storage folder is listed.
  Storage storage{dir.path() / "store"};
  SoundMixer mixer{loop, std::make_unique<NullSoundBackend>(loop)};
  SoundLibrary sounds{mixer};
  MovieRegistry registry;
  std::unique_ptr<MovieHost> movies;
  std::shared_ptr<Stage> stage = Stage::create(800, 480, &loop);
  std::vector<std::string> events;
};

// A good load reports progress once, with all bytes loaded: for a file of 5000 bytes, "progress
// 5000/5000".
std::string progressAll() {
  const std::string n = std::to_string(goodBundle().size());
  return "progress " + n + "/" + n;
}

// ---- loading a good level file ----

// The test level with code this process has not opened yet (bytes after the end of an ELF file
// change nothing), so its code goes through the cache folder again.
BundleContents freshTestLevel() {
  // The counter lasts for the whole process, so each call gives code that differs from the last.
  // It is appended low byte first: call 1 adds 01 00 00 00, call 258 adds 02 01 00 00. The caller
  // packs and signs afterwards, so the signature covers these bytes.
  static uint32_t n = 0;
  BundleContents c = testLevelContents();
  ++n;
  for (int i = 0; i < 4; ++i) c.code.push_back(static_cast<uint8_t>(n >> (8 * i)));
  return c;
}

// The whole path of a good file: load() only queues the work, the loop's turns check it, link it
// and build the root, and taps then drive the level from "start" to "cong".
TEST_F(movieloader_load, level_file_from_memory_loads_and_its_code_runs) {
  auto loader = newLoader();
  loader->load(Source::bytes(goodBundle(), 240));
  EXPECT_TRUE(events.empty()) << "an event arrived inside load()";
  EXPECT_EQ(loader->state(), Loader::State::Loading);
  // The level's link function has not run yet, so load() itself runs no code of the level.
  EXPECT_EQ(host().linked, 0);
  settle();
  EXPECT_EQ(events, (std::vector<std::string>{progressAll(), "complete"}));
  ASSERT_EQ(loader->state(), Loader::State::Loaded) << loader->error();

  auto root = loader->content();
  ASSERT_TRUE(root);
  EXPECT_EQ(root->symbolName(), "TestLevel240");
  EXPECT_EQ(root->currentFrameLabel(), "start");
  EXPECT_EQ(loader->movieName(), "Game240");
  EXPECT_EQ(loader->level(), 240u);
  // The movie gets an owner on the loop under its own name. Timers, calls and sounds are later
  // found and stopped through that owner.
  EXPECT_EQ(loop.ownerName(loader->owner()), "Game240");
  EXPECT_EQ(root->owner(), loader->owner());
  EXPECT_EQ(loader->movie()->name, "Game240");
  // linked counts runs of the module's link function, built counts roots that were set up. One
  // load gives one of each.
  EXPECT_EQ(host().linked, 1);
  EXPECT_EQ(host().built, 1);

  stage->addChild(root);
  tap(root->child("btnPlay"));
  EXPECT_EQ(root->currentFrameLabel(), "game");
  EXPECT_EQ(host().gameEntered, 1);
  EXPECT_EQ(mixer.playingCount(), 1u);
  tap(root->child("target"));
  EXPECT_EQ(root->currentFrameLabel(), "cong");
  EXPECT_EQ(host().congEntered, 1);
  // 1600 ms reach the call armed for 1500 ms and the clock's first tick at 1000 ms, but not its
  // second at 2000 ms.
  loop.advance(1600);
  EXPECT_EQ(host().delayedFired, 1);
  EXPECT_EQ(host().ticks, 1);

  // Nothing of a load from memory is stored (but its code, in the cache folder).
  for (const auto& name : listDir(storage.dir())) EXPECT_EQ(name, ".code-cache");
}

TEST_F(movieloader_load, code_is_kept_in_a_private_cache_folder) {
  // A cache folder left open to others by an earlier run, with a module of that run in it.
  const auto cache = storage.dir() / ".code-cache";
  // Made before the load with mode 0755, so the loader meets a folder that others can read and has
  // to tighten it, not just create a new one.
  std::filesystem::create_directories(cache);
  std::filesystem::permissions(cache, std::filesystem::perms(0755));
  writeBytes(cache / "stale.so", {1, 2, 3});

  // Fresh code is needed here. Code that this process has opened before does not go through the
  // cache folder again, and there would be no file to look at.
  const BundleContents c = freshTestLevel();
  auto loader = newLoader();
  loader->load(Source::bytes(packBundle(c, testKey()), 240));
  settle();
  ASSERT_TRUE(loader->content()) << loader->error();
  struct stat st {};
  ASSERT_EQ(stat(cache.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  auto cached = listDir(cache);
  // One file is left: the new module. stale.so was removed, so modules of earlier runs do not pile
  // up.
  ASSERT_EQ(cached.size(), 1u);
  EXPECT_EQ(readBytes(cache / cached[0]), c.code);
  ASSERT_EQ(stat((cache / cached[0]).c_str(), &st), 0);
  // The mask covers group and others, neither of which may have a right to the module. The owner's
  // own bits are left open.
  EXPECT_EQ(st.st_mode & 0077, 0u);
}

TEST_F(movieloader_load, code_cache_that_is_not_a_private_folder_is_refused) {
  // A link to a folder elsewhere: the module is not written through it, and the stored level
  // file is kept (the file is not at fault).
  TempDir elsewhere;
  // The storage folder has to exist before a link can be made in it.
  std::filesystem::create_directories(storage.dir());
  std::filesystem::create_directory_symlink(elsewhere.path(), storage.dir() / ".code-cache");
  ASSERT_TRUE(storage.writeBytes("Game240", packBundle(freshTestLevel(), testKey())));
  auto loader = newLoader();
  loader->load(Source::stored("Game240", 240));
  settle();
  // Progress comes first, then the error: the file passed its checks, and only the step that
  // writes its code failed. That is also why the file is kept, unlike those in the refusal tests
  // below.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_NE(events[1].find("is not a folder of this user"), std::string::npos) << events[1];
  EXPECT_TRUE(listDir(elsewhere.path()).empty());
  EXPECT_TRUE(storage.exists("Game240"));
  EXPECT_EQ(host().linked, 0);
}

TEST_F(movieloader_load, level_file_from_the_storage_folder_loads) {
  // storeLevelFile checks the download before it writes it, and the bytes on disk are then the
  // same as those received.
  ASSERT_TRUE(storeLevelFile(*movies, "Game240", goodBundle(), 240));
  EXPECT_EQ(storage.readBytes("Game240").bytes, goodBundle());

  auto first = newLoader();
  first->load(Source::stored("Game240", 240));
  settle();
  EXPECT_EQ(events, (std::vector<std::string>{progressAll(), "complete"}));
  ASSERT_TRUE(first->content()) << first->error();
  EXPECT_TRUE(storage.exists("Game240"));

  // Loaded a second time (the level played again): the same code, a new movie.
  auto second = newLoader();
  second->load(Source::stored("Game240", 240));
  settle();
  ASSERT_TRUE(second->content()) << second->error();
  EXPECT_NE(second->content(), first->content());
  EXPECT_NE(second->owner(), first->owner());
  // Linking runs once for each load, even though the code is the same, because each movie has a
  // library of its own.
  EXPECT_EQ(host().linked, 2);
  stage->addChild(second->content());
  tap(second->content()->child("btnPlay"));
  EXPECT_EQ(second->content()->currentFrameLabel(), "game");
  // The tap on the second movie leaves the first at "start": two movies from one module share code
  // but not state.
  EXPECT_EQ(first->content()->currentFrameLabel(), "start");
}

// ---- refused files ----

struct BadFile {
  const char* name;
  std::function<std::vector<uint8_t>()> make;
  const char* says;
  // The test level's number. The row that asks for 41 gives a good, signed file and fails on the
  // level alone.
  uint32_t expectedLevel = 240;
};

// Changes one bit in a copy of the good file. `at` must lie inside the file, as operator[] checks
// no range.
std::vector<uint8_t> flipped(size_t at) {
  auto b = goodBundle();
  b[at] ^= 0x04;
  return b;
}

// Built on first use and kept. The row that flips byte 16 changes the level number, yet it expects
// the signature message: the signature is checked before the level is compared, so an altered
// header is not believed.
const std::vector<BadFile>& badFiles() {
  static const std::vector<BadFile> files = {
      {"a flipped byte in the code", [] { return flipped(goodBundle().size() / 2); },
       "does not match the publisher key"},
      {"a flipped byte in the header's level number", [] { return flipped(16); },
       "does not match the publisher key"},
      {"a flipped byte in the signature", [] { return flipped(goodBundle().size() - 1); },
       "does not match the publisher key"},
      {"signed with another key",
       [] { return packBundle(testLevelContents(), SecretKey::generate()); },
       "does not match the publisher key"},
      {"no signature",
       [] {
         auto b = goodBundle();
         // Takes off the whole 72-byte signature block, so the file ends exactly where its data
         // does.
         b.resize(b.size() - 72);
         return b;
       },
       "not signed"},
      {"cut short",
       [] {
         // A third of the file is far less than its header announces, so it is reported as cut
         // short and not as unsigned.
         auto b = goodBundle();
         b.resize(b.size() / 3);
         return b;
       },
       "cut short"},
      {"built for another engine interface",
       [] {
         BundleContents c = testLevelContents();
         // Only the header's number changes; the module inside still carries the stamp of the
         // current interface. The header alone is enough for a refusal.
         c.interfaceVersion = engineInterfaceVersion() + 1;
         return packBundle(c, testKey());
       },
       "built for engine interface"},
      {"another level's file", [] { return goodBundle(); }, "holds level 240, not level 41", 41},
  };
  return files;
}

TEST_F(movieloader_load, refused_level_file_from_memory_stores_and_runs_nothing) {
  // A new loader for each file, while the host and the storage folder stay the same, so a file
  // left behind by one row would fail the next.
  for (const BadFile& f : badFiles()) {
    SCOPED_TRACE(f.name);
    events.clear();
    auto loader = newLoader();
    loader->load(Source::bytes(f.make(), f.expectedLevel));
    settle();
    // One event, the error. Progress is reported after the checks have passed, so a refused file
    // shows none.
    ASSERT_EQ(events.size(), 1u);
    // rfind with start 0 can match at position 0 only, which makes it a test for the beginning of
    // the text.
    EXPECT_EQ(events[0].rfind("error ", 0), 0u) << events[0];
    EXPECT_NE(events[0].find(f.says), std::string::npos) << events[0];
    EXPECT_NE(loader->error().find("level file refused"), std::string::npos) << loader->error();
    EXPECT_EQ(loader->state(), Loader::State::Failed);
    EXPECT_FALSE(loader->content());
    // Not even the cache folder appears, so the refusal came before any code was written.
    EXPECT_TRUE(listDir(storage.dir()).empty());
  }
  // Checked once after the loop: the counter is not cleared between rows, so 0 covers them all.
  EXPECT_EQ(host().linked, 0);
}

TEST_F(movieloader_load, refused_level_file_in_the_storage_folder_is_deleted) {
  for (const BadFile& f : badFiles()) {
    SCOPED_TRACE(f.name);
    events.clear();
    // The name follows the level asked for. The row for 41 therefore puts the level 240 file under
    // "Game41", as a mixed-up download would.
    const std::string name = "Game" + std::to_string(f.expectedLevel);
    ASSERT_TRUE(storage.writeBytes(name, f.make()));  // as the shell writes a download
    auto loader = newLoader();
    loader->load(Source::stored(name, f.expectedLevel));
    settle();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find(f.says), std::string::npos) << events[0];
    EXPECT_FALSE(loader->content());
    // Deleting it lets the level be fetched again; a kept file would fail in the same way on each
    // start.
    EXPECT_FALSE(storage.exists(name));
    EXPECT_TRUE(listDir(storage.dir()).empty());
  }
  EXPECT_EQ(host().linked, 0);
}

TEST_F(movieloader_load, refused_download_is_not_stored) {
  for (const BadFile& f : badFiles()) {
    SCOPED_TRACE(f.name);
    // The same checks run before anything is written, so the caller gets the reason in the result
    // and the folder stays empty.
    StorageResult r = storeLevelFile(*movies, "Game" + std::to_string(f.expectedLevel), f.make(),
                                     f.expectedLevel);
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find(f.says), std::string::npos) << r.error;
    EXPECT_TRUE(listDir(storage.dir()).empty());
  }
}

// Level files signed with the publisher key whose description cannot be used: refused with the
// reason when downloaded, when loaded from memory and when found stored (then deleted).
TEST_F(movieloader_load, a_signed_file_with_a_hostile_description_is_refused_and_not_kept) {
  // The first two hold numbers beyond the range of a double, whose largest value is about 1.8e308.
  // The last two would never finish building: A places itself, or A places B and B places A.
  const std::pair<const char*, const char*> descriptions[] = {
      {R"({"movie": "M", "root": "A", "symbols": {"A": {"placements": [{"symbol": "B",
          "scale": 1e309}]}}})", "unreadable JSON"},
      {R"({"movie": "M", "frameRate": 1e999, "symbols": {}})", "unreadable JSON"},
      {R"({"movie":"M","root":"A","symbols":{"A":{"placements":[{"name":"a","symbol":"A"}]}}})",
       "placements form a cycle"},
      {R"({"movie": "M", "root": "A", "symbols": {"A": {"placements": [{"symbol": "B"}]},
          "B": {"placements": [{"symbol": "A"}]}}})", "placements form a cycle"},
  };
  for (const auto& [description, says] : descriptions) {
    SCOPED_TRACE(description);
    BundleContents c = testLevelContents();
    c.description = description;
    // Signed with the right key, so the signature passes and the description's own checks have to
    // refuse it.
    const std::vector<uint8_t> file = packBundle(c, testKey());

    StorageResult stored = storeLevelFile(*movies, "Game240", file, 240);
    EXPECT_FALSE(stored);
    EXPECT_NE(stored.error.find(says), std::string::npos) << stored.error;
    EXPECT_FALSE(storage.exists("Game240"));

    for (bool fromStorage : {false, true}) {
      events.clear();
      if (fromStorage) {
        // Written straight to storage, past storeLevelFile, which has just refused the same bytes.
        // The loader has to find the fault by itself.
        ASSERT_TRUE(storage.writeBytes("Game240", file));
      }
      auto loader = newLoader();
      loader->load(fromStorage ? Source::stored("Game240", 240) : Source::bytes(file, 240));
      settle();
      // No progress comes before the error, so the description is read before progress is
      // reported.
      ASSERT_EQ(events.size(), 1u);
      EXPECT_EQ(events[0].rfind("error ", 0), 0u) << events[0];
      EXPECT_NE(events[0].find(says), std::string::npos) << events[0];
      EXPECT_EQ(loader->state(), Loader::State::Failed);
      EXPECT_FALSE(storage.exists("Game240")) << "a stored file that fails to load is deleted";
    }
  }
  EXPECT_EQ(host().linked, 0);
}

// Without a usable key the fault lies with the app and not with the file, so the stored file must
// survive, unlike one that was checked and refused.
TEST_F(movieloader_load, without_a_good_publisher_key_nothing_loads_and_nothing_is_deleted) {
  ASSERT_TRUE(storage.writeBytes("Game240", goodBundle()));
  for (std::string key : {std::string(), std::string("1234")}) {
    SCOPED_TRACE(key);
    events.clear();
    // The host is replaced before the loader is made. The loader of the round before is already
    // gone by then, so none is left over from the old host.
    makeHost(key);
    auto loader = newLoader();
    loader->load(Source::stored("Game240", 240));
    settle();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find("cannot be checked"), std::string::npos) << events[0];
    EXPECT_TRUE(storage.exists("Game240"));
    // A download is refused as well: a file that cannot be checked is not stored for later.
    EXPECT_FALSE(storeLevelFile(*movies, "Game241", goodBundle()));
  }
  EXPECT_EQ(host().linked, 0);
}

TEST_F(movieloader_load, missing_stored_file_is_an_error) {
  auto loader = newLoader();
  loader->load(Source::stored("Game77", 77));
  settle();
  // The full event list is compared, so there is no progress event before the error.
  EXPECT_EQ(events, std::vector<std::string>{"error no level file 'Game77' in the storage folder"});
}

// ---- unloading ----

TEST_F(movieloader_load, unload_stops_timelines_timers_delayed_calls_and_sounds) {
  auto loader = newLoader();
  auto root = loadLevel(loader);
  ASSERT_TRUE(root) << loader->error();
  // A child with a timeline of its own, kept in a variable so that it can still be examined after
  // the unload. Stopping the root alone would leave it running.
  auto spinner = root->child("spinner");
  ASSERT_TRUE(spinner);
  loop.advance(200);
  EXPECT_TRUE(spinner->isPlaying());
  EXPECT_GT(spinner->currentFrame(), 1);

  tap(root->child("btnPlay"));  // starts the play clock and the music
  // Exactly the clock's period, so it ticks once. The music is 2000 ms long and loops, so it is
  // still playing.
  loop.advance(1000);
  EXPECT_EQ(host().ticks, 1);
  ASSERT_EQ(mixer.playingCount(), 1u);
  auto music = mixer.playing()[0];
  tap(root->child("target"));  // arms the delayed call
  EXPECT_EQ(root->currentFrameLabel(), "cong");

  // Taken before the unload, which sets the loader's owner back to 0. The old number is needed
  // afterwards to count what is left.
  const OwnerId owner = loader->owner();
  // At least the play clock and the delayed call armed by the last tap.
  EXPECT_GE(loop.pendingTaskCount(owner), 2u);
  events.clear();
  // Everything checked up to the next advance must be done when this returns; only the unload
  // event waits for a later turn of the loop.
  loader->unloadAndStop();

  EXPECT_EQ(root->parent(), nullptr);
  EXPECT_FALSE(root->isPlaying());
  EXPECT_FALSE(spinner->isPlaying());
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(mixer.playingCount(), 0u);
  EXPECT_EQ(loop.pendingTaskCount(owner), 0u);
  EXPECT_FALSE(loader->content());
  EXPECT_FALSE(loader->library());
  EXPECT_EQ(loader->owner(), 0u);
  EXPECT_EQ(loader->state(), Loader::State::Idle);
  EXPECT_TRUE(events.empty()) << "the unload event arrived inside unloadAndStop()";

  // Recorded after the unload, so any later change means that the timeline still runs. 5000 ms is
  // well past both the next tick and the 1500 ms call.
  const int frame = spinner->currentFrame();
  loop.advance(5000);
  EXPECT_EQ(host().delayedFired, 0);
  EXPECT_EQ(host().ticks, 1);
  EXPECT_EQ(spinner->currentFrame(), frame);
  EXPECT_EQ(events, std::vector<std::string>{"unload"});
}

TEST_F(movieloader_load, completion_after_unload_or_destruction_is_dropped) {
  // Unloaded before the first turn.
  auto a = newLoader();
  a->load(Source::bytes(goodBundle(), 240));
  // The load is still queued. Cancelling it leaves no event at all, not even "unload", since no
  // movie had been loaded.
  a->unloadAndStop();
  settle();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(a->state(), Loader::State::Idle);

  // Unloaded between verification and linking (by a progress listener).
  auto b = newLoader();
  // Runs after the fixture's own progress listener, which is why that event is still recorded. It
  // captures `b` by reference: a copied pointer would let the loader own itself.
  b->on(Loader::kProgress, [&b](Event&) { b->unloadAndStop(); });
  b->load(Source::bytes(goodBundle(), 240));
  settle();
  EXPECT_EQ(events, std::vector<std::string>{progressAll()});
  EXPECT_FALSE(b->content());

  // Destroyed with a load in flight.
  events.clear();
  auto c = newLoader();
  c->load(Source::bytes(goodBundle(), 240));
  // Drops the last reference while the load is queued. The queued work must neither keep the
  // loader alive nor touch it afterwards.
  c.reset();
  settle();
  EXPECT_TRUE(events.empty());
  // Covers the three loaders so far. For `b` it shows that an unload between the two turns comes
  // in time to keep the level's code from running.
  EXPECT_EQ(host().linked, 0);
  EXPECT_EQ(host().built, 0);

  // A second load replaces the first: only the second's result arrives.
  auto d = newLoader();
  // This file alone would end in an error event. None arrives, so the second call cancelled the
  // first load instead of queueing behind it.
  d->load(Source::bytes(flipped(100), 240));
  d->load(Source::bytes(goodBundle(), 240));
  settle();
  EXPECT_EQ(events, (std::vector<std::string>{progressAll(), "complete"}));
  EXPECT_EQ(host().built, 1);
}

TEST_F(movieloader_load, a_load_asked_for_by_a_movie_survives_that_movies_unload) {
  // Leaving a level for the next: the level's own handler unloads it and loads the next one.
  auto loader = newLoader();
  auto root = loadLevel(loader);
  ASSERT_TRUE(root);
  {
    // Work queued in this scope would belong to the level, as it does when the level's own handler
    // runs. The unload cancels the level's tasks, so the new load must not be queued under that
    // owner or it would never finish.
    Loop::OwnerScope asTheLevel(loop, loader->owner());
    loader->unloadAndStop();
    loader->load(Source::bytes(goodBundle(), 240));
  }
  settle();
  // The first two events come from loadLevel(). The unload event of the old movie then arrives
  // before the new load reports anything.
  EXPECT_EQ(events, (std::vector<std::string>{progressAll(), "complete", "unload", progressAll(),
                                              "complete"}));
  EXPECT_TRUE(loader->content());
}

// ---- shipped movies ----

int shippedFired = 0;

// Arms a call from its first frame, so the tests can see whether such a call belongs to the movie
// and ends with it.
class Game5Root : public MovieClip {
 public:
  void init() override {
    addFrameScript("start", [] { Loop::current().callLater(1000, [] { ++shippedFired; }); });
  }
};

constexpr const char* kGame5 = R"({
  "movie": "Game5", "root": "Game5Root",
  "symbols": {"Game5Root": {"frames": 2, "labels": {"start": 1, "game": 2}, "stops": [1]}}
})";

TEST_F(movieloader_load, shipped_movie_loads_by_name) {
  shippedFired = 0;
  // The fields are name, level, description text, description file and link function. This movie
  // carries its description as text and needs no file.
  registry.add({"Game5", 5, kGame5, "", [](Library& l) { l.link<Game5Root>("Game5Root"); }});
  auto loader = newLoader();
  loader->load(Source::shipped("Game5"));
  EXPECT_TRUE(events.empty());
  settle();
  // The size of a shipped movie is that of its description, as its code is already part of the
  // program.
  const std::string n = std::to_string(std::string(kGame5).size());
  EXPECT_EQ(events, (std::vector<std::string>{"progress " + n + "/" + n, "complete"}));
  auto root = std::dynamic_pointer_cast<Game5Root>(loader->content());
  ASSERT_TRUE(root) << loader->error();
  EXPECT_EQ(root->currentFrame(), 1);
  // The description lists frame 1 under "stops", so the timeline halts there without a script
  // calling stop().
  EXPECT_FALSE(root->isPlaying());
  EXPECT_EQ(loader->level(), 5u);
  EXPECT_EQ(loader->movieName(), "Game5");
  EXPECT_EQ(loop.ownerName(loader->owner()), "Game5");
  // Its frame-1 script armed a call that belongs to the movie.
  EXPECT_EQ(loop.pendingTaskCount(loader->owner()), 1u);
  loader->unloadAndStop();
  // Twice the delay of the armed call, so it would have fired by now had the unload not cancelled
  // it.
  loop.advance(2000);
  EXPECT_EQ(shippedFired, 0);
}

TEST_F(movieloader_load, shipped_movie_description_from_a_file) {
  // The description still calls the movie "Game5". It is found under the name it was registered
  // with, "Game6".
  writeBytes(dir.path() / "Game6.json",
             std::vector<uint8_t>(kGame5, kGame5 + std::string(kGame5).size()));
  registry.add({"Game6", 6, "", (dir.path() / "Game6.json").string(),
                [](Library& l) { l.link<Game5Root>("Game5Root"); }});
  auto loader = newLoader();
  loader->load(Source::shipped("Game6"));
  settle();
  EXPECT_TRUE(std::dynamic_pointer_cast<Game5Root>(loader->content())) << loader->error();
}

TEST_F(movieloader_load, shipped_movie_errors) {
  // Counted over all owners, so a task left behind is noticed whichever owner it was given.
  const size_t tasksBefore = loop.pendingTaskCount();
  registry.add({"Broken", 0, "{\"movie\": ", "", {}});
  registry.add({"NoRoot", 0, R"({"movie": "NoRoot", "symbols": {"A": {}}})", "", {}});
  // Arms a call first and throws afterwards. The loader has to turn the exception into an error
  // event and also cancel what the link function had already started.
  registry.add({"Throws", 0, kGame5, "", [](Library&) {
                  Loop::current().callLater(10, [] { ++shippedFired; });
                  throw std::runtime_error("no such class");
                }});
  const std::pair<const char*, const char*> cases[] = {
      {"Game99", "no movie named 'Game99' ships with the app"},
      {"Broken", "cannot be read"},
      {"NoRoot", "root symbol"},
      {"Throws", "failed to link: no such class"},
  };
  for (const auto& [name, says] : cases) {
    SCOPED_TRACE(name);
    events.clear();
    auto loader = newLoader();
    loader->load(Source::shipped(name));
    settle();
    ASSERT_FALSE(events.empty());
    // Only the last event is examined, because a movie that fails while linking may have reported
    // progress before.
    EXPECT_NE(events.back().find("error "), std::string::npos) << events.back();
    EXPECT_NE(events.back().find(says), std::string::npos) << events.back();
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& e) { return e.rfind("complete", 0) == 0; }),
              0);
    EXPECT_FALSE(loader->content());
  }
  EXPECT_EQ(loop.pendingTaskCount(), tasksBefore) << "a failed movie left a task armed";
}

// ---- class spaces ----

class TopBar : public MovieClip {};

// "Shared" is in both this description and the next, with 1 frame here and 3 there, so the frame
// count tells which movie a lookup reached.
constexpr const char* kShell = R"({
  "movie": "Shell", "root": "ShellRoot",
  "symbols": {"ShellRoot": {}, "ShellThing": {"frames": 4}, "Shared": {"frames": 1}}
})";
constexpr const char* kCommonUi = R"({
  "movie": "Orvandel_CommonUi", "root": "CommonUiRoot",
  "symbols": {"CommonUiRoot": {}, "fGamePlayUI": {"frames": 2}, "Shared": {"frames": 3}}
})";

// Lookups go from a movie's own library to its parent and on. Loading with JoinShell puts a
// library on top of the class space, giving the chain level, common UI, shell.
TEST_F(movieloader_load, common_ui_classes_are_found_from_later_movies) {
  registry.add({"Shell", 0, kShell, "", {}});
  registry.add(
      {"Orvandel_CommonUi", 0, kCommonUi, "", [](Library& l) { l.link<TopBar>("fGamePlayUI"); }});
  auto shell = newLoader();
  shell->load(Source::shipped("Shell"), Space::JoinShell);
  settle();
  ASSERT_TRUE(shell->content()) << shell->error();
  // The first movie to join becomes the class space. Those loaded later get it as their parent.
  EXPECT_EQ(movies->classSpace(), shell->library());

  auto commonUi = newLoader();
  commonUi->load(Source::shipped("Orvandel_CommonUi"), Space::JoinShell);
  settle();
  ASSERT_TRUE(commonUi->content()) << commonUi->error();
  EXPECT_EQ(movies->classSpace(), commonUi->library());
  // The common UI was built on top of the shell's library, so taking its place as the class space
  // hides none of the shell's classes.
  EXPECT_EQ(commonUi->library()->parent(), shell->library());

  auto level = newLoader();
  ASSERT_TRUE(loadLevel(level)) << level->error();
  auto lib = level->library();
  EXPECT_EQ(lib->parent(), movies->classSpace());
  auto bar = lib->create<TopBar>("fGamePlayUI");
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->totalFrames(), 2);
  // Two steps up: neither the level nor the common UI has this symbol, the shell does.
  ASSERT_TRUE(lib->create("ShellThing"));
  EXPECT_EQ(lib->create("ShellThing")->totalFrames(), 4);
  EXPECT_EQ(lib->create("Shared")->totalFrames(), 3) << "the common UI's classes come first";
  // The shell's own lookups by class name see them too; a level's classes stay its own.
  EXPECT_TRUE(movies->classSpace()->create<TopBar>("fGamePlayUI"));
  // Lookups go up the chain and not down. The level was loaded without joining, so the shell
  // cannot reach its classes.
  EXPECT_FALSE(movies->classSpace()->has("TestLevel240"));

  level->unloadAndStop();
  EXPECT_TRUE(movies->classSpace()->has("fGamePlayUI"));
  // Built on the shell's library, while the top of the space is now the common UI's. Letting it
  // join would drop the common UI from the chain, so it is refused and the space stays as it was.
  auto beside = Library::create(shell->library()->movie(), shell->library());
  EXPECT_FALSE(movies->join(beside)) << "only a library made on top of the space may join";
  EXPECT_EQ(movies->classSpace(), commonUi->library());
}

// ---- a level file of an earlier engine release ----

// Its module was built against interface 1 and calls an engine function this release lacks:
// opened, it fails in the dynamic loader. The file is refused by its interface before its code
// is written or opened, is not stored when downloaded, is deleted when found stored, and the
// trace says why.
TEST_F(movieloader_load, a_level_file_of_an_earlier_engine_is_refused_before_its_code_opens) {
  const std::vector<uint8_t> earlier = readBytes(LF_EARLIER_BUNDLE);
  const std::string why = "built for engine interface 1, this app offers " +
                          std::to_string(engineInterfaceVersion());
  // Guards the test itself: if the engine's number were 1, the file would be built for the right
  // interface and the refusal would mean nothing.
  ASSERT_NE(engineInterfaceVersion(), 1u);

  // What the fixture would do if its code were opened.
  {
    TempDir cache;
    // Opens the bare module, with no level file and so no interface check around it. This proves
    // that the fixture does fail in the dynamic loader, and that the refusals below come before
    // that.
    OpenedModule m = openCodeModule(cache.path(), readBytes(LF_EARLIER_LEVEL_CODE));
    EXPECT_FALSE(m);
    EXPECT_NE(m.error.find("undefined symbol"), std::string::npos) << m.error;
  }

  std::vector<std::string> traced;
  // Collects trace messages from both the download and the load. setTraceSink returns the sink it
  // replaces, which is put back after the load.
  TraceSink before = setTraceSink([&](TraceLevel, std::string_view, std::string_view msg) {
    traced.emplace_back(msg);
  });

  StorageResult stored = storeLevelFile(*movies, "Game240", earlier, 240);
  EXPECT_FALSE(stored);
  EXPECT_NE(stored.error.find(why), std::string::npos) << stored.error;
  EXPECT_TRUE(listDir(storage.dir()).empty());

  ASSERT_TRUE(storage.writeBytes("Game240", earlier));  // kept by a release before this check
  auto loader = newLoader();
  loader->load(Source::stored("Game240", 240));
  settle();
  setTraceSink(before);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_NE(events[0].find(why), std::string::npos) << events[0];
  // The absence of this text shows that the header's interface number stopped the file and not a
  // failed attempt to open its code.
  EXPECT_EQ(events[0].find("undefined symbol"), std::string::npos) << events[0];
  EXPECT_FALSE(loader->content());
  EXPECT_FALSE(storage.exists("Game240"));
  EXPECT_TRUE(listDir(storage.dir()).empty()) << "its code was written to the cache folder";
  int tracedWhy = 0;
  // A line counts only if it has both the quoted name and the full reason, so other messages about
  // the same level do not add to the two expected.
  for (const std::string& line : traced)
    if (line.find("'Game240'") != std::string::npos && line.find(why) != std::string::npos)
      ++tracedWhy;
  EXPECT_EQ(tracedWhy, 2) << "one trace line for the refused download, one for the stored file";
}

// ---- the module's entry point ----

TEST(movieloader_module, entry_point_checks_the_interface_version) {
  host() = {};
  // Kept open: the library below links classes of it (modules are never closed).
  void* handle = dlopen(LF_TEST_LEVEL_CODE, RTLD_NOW | RTLD_LOCAL);
  ASSERT_TRUE(handle) << dlerror();
  auto entry = reinterpret_cast<RegisterEntry>(dlsym(handle, kRegisterSymbol));
  ASSERT_TRUE(entry);
  // No movie description is needed: only the names that the module links are looked at.
  auto lib = Library::create(std::shared_ptr<const MovieDesc>{});
  std::string error;
  RegisterContext ctx;
  ctx.library = lib.get();
  ctx.error = &error;
  // Plays the part of an app with another interface. The module compares this number with the one
  // it was built against and must return before it touches the library.
  ctx.interfaceVersion = engineInterfaceVersion() + 1;
  EXPECT_EQ(entry(&ctx), kRegisterWrongInterface);
  EXPECT_FALSE(lib->has("TestLevel240"));
  EXPECT_EQ(host().linked, 0);

  ctx.interfaceVersion = engineInterfaceVersion();
  // With the right interface the next check is reached: a missing library is reported through the
  // result and the error text, not by a crash.
  ctx.library = nullptr;
  EXPECT_EQ(entry(&ctx), kRegisterFailed);
  EXPECT_FALSE(error.empty());

  ctx.library = lib.get();
  EXPECT_EQ(entry(&ctx), kRegisterOk);
  EXPECT_TRUE(lib->has("TestLevel240"));
  EXPECT_EQ(host().linked, 1);
  // There is no fixture here to clear the shared counters, so the test does it itself.
  host() = {};
}

// ---- the bundle tool ----

struct ToolRun {
  int status = -1;
  std::string output;
};

ToolRun runTool(const std::string& args) {
  ToolRun r;
  // The command goes through the shell and the arguments are not quoted, so paths must not contain
  // blanks. Error output is joined to standard output, which lets the tests look for messages in
  // one text.
  FILE* p = popen((std::string(LF_BUNDLE_TOOL) + " " + args + " 2>&1").c_str(), "r");
  if (!p) return r;
  char buf[512];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
  // pclose waits for the tool to end, and its result is a wait status. The exit code can be read
  // from it only if the tool exited normally.
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

TEST(movieloader_tool, keygen_pack_verify) {
  TempDir dir;
  const std::string key = (dir.path() / "signing.key").string();
  ToolRun kg = runTool("keygen --out " + key);
  ASSERT_EQ(kg.status, 0) << kg.output;
  // The public key as 64 hex digits and a newline, with nothing else, so the output can be passed
  // straight to verify.
  ASSERT_EQ(kg.output.size(), 65u) << kg.output;
  const std::string pub = kg.output.substr(0, 64);
  struct stat st {};
  ASSERT_EQ(stat(key.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(readSecretKeyFile(key)->publicKey().hex(), pub);
  // The same rule as in writeSecretKeyFile: losing a signing key would leave no way to sign
  // further files for apps that hold its public half.
  EXPECT_NE(runTool("keygen --out " + key).status, 0) << "a key file was replaced";

  const std::string out = (dir.path() / "Game240").string();
  const std::string parts = std::string(" --level 240 --description ") + LF_TEST_LEVEL_JSON;
  ToolRun pk =
      runTool("pack --key " + key + parts + " --code " + LF_TEST_LEVEL_CODE + " -o " + out);
  ASSERT_EQ(pk.status, 0) << pk.output;
  // Opened with the engine's own reader and the key that keygen printed, so the tool and the app
  // are shown to agree on the format.
  OpenedBundle b = openBundle(readBytes(out), *parsePublicKey(pub), {.expectedLevel = 240});
  ASSERT_TRUE(b) << b.error;
  EXPECT_EQ(b.contents.code, testLevelContents().code);

  EXPECT_EQ(b.contents.interfaceVersion, engineInterfaceVersion());
  EXPECT_NE(pk.output.find("engine interface " + std::to_string(engineInterfaceVersion())),
            std::string::npos)
      << pk.output;

  ToolRun good = runTool("verify --pubkey " + pub + " " + out);
  EXPECT_EQ(good.status, 0) << good.output;
  EXPECT_NE(good.output.find("good: level 240"), std::string::npos) << good.output;

  // The header states the interface the module was built against, not the tool's.
  OpenedBundle earlier = openBundle(readBytes(LF_EARLIER_BUNDLE), testKey().publicKey());
  EXPECT_EQ(earlier.status, BundleError::InterfaceVersion) << earlier.error;
  EXPECT_NE(earlier.error.find("built for engine interface 1,"), std::string::npos)
      << earlier.error;
  // A valid key, but not the one that signed this file. Exit code 1 means that the file was
  // refused, while 2 below means that the arguments could not be used.
  ToolRun other = runTool("verify --pubkey " + testKey().publicKey().hex() + " " + out);
  EXPECT_EQ(other.status, 1);
  EXPECT_NE(other.output.find("does not match the publisher key"), std::string::npos)
      << other.output;
  EXPECT_EQ(runTool("verify --pubkey 12ab " + out).status, 2);

  // What the app would refuse is not packed.
  const std::string bad = (dir.path() / "bad").string();
  // JSON that breaks off inside a string. pack reads the description before it writes, and does
  // not sign what the loader would turn down.
  writeBytes(dir.path() / "broken.json", {'{', '"'});
  EXPECT_EQ(runTool("pack --key " + key + " --level 240 --description " +
                    (dir.path() / "broken.json").string() + " --code " + LF_TEST_LEVEL_CODE +
                    " -o " + bad)
                .status,
            1);
  // The description is good this time, but a JSON file is given as the code, which has no ELF
  // magic.
  EXPECT_EQ(
      runTool("pack --key " + key + parts + " --code " + LF_TEST_LEVEL_JSON + " -o " + bad).status,
      1);
  // A shared object that is no level's code module states no interface.
  writeBytes(dir.path() / "plain.so", {0x7f, 'E', 'L', 'F', 2, 1, 1, 0});
  ToolRun plain = runTool("pack --key " + key + parts + " --code " +
                          (dir.path() / "plain.so").string() + " -o " + bad);
  EXPECT_EQ(plain.status, 1);
  EXPECT_NE(plain.output.find("states no engine interface"), std::string::npos) << plain.output;
  // The three failed runs share this output path, so one look shows that none of them left a file
  // behind.
  EXPECT_FALSE(std::filesystem::exists(bad));
}

}  // namespace
}  // namespace lf::movie
