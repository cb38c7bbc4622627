/*
 * Runs the local game services against a cloud folder inside a temporary directory, covering
 * sign-in, scores, saved games and their conflicts. Requests answer through callbacks on a later
 * loop turn, so the fixture helpers send a request, advance the loop by zero and return the
 * captured answer. Several Device objects on one folder play several devices, or later runs of the
 * same one. Opening a saved game needs a signed-in player, and a save builds on the SavedGame an
 * earlier open returned, since a save from an outdated one conflicts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/local_game_services.h"
#include "platform/services/tests/test_support.h"
#include "platform/storage/durable.h"
#include "platform/time/loop.h"

namespace lf {
namespace {

std::vector<uint8_t> bytes(const std::string& s) {
  return std::vector<uint8_t>(s.begin(), s.end());
}

// One "device" on the shared cloud folder, with its sign-in events recorded.
struct Device {
  // The callbacks capture this, so a Device has to stay at its address for as long as one of them
  // can fire. Each adds one string to events, which lets a test compare the whole sequence, order
  // included.
  Device(Loop& loop, const std::filesystem::path& cloud, LocalGameServicesConfig c = {})
      : games(loop, cloud, c) {
    games.onInitialised = [this] { events.push_back("initialised"); };
    games.onSignInSucceeded = [this] { events.push_back("signedIn"); };
    games.onSignInFailed = [this](const std::string& m) { events.push_back("signInFailed:" + m); };
    games.onSignedOut = [this] { events.push_back("signedOut"); };
    games.onPlayerLoaded = [this](const PlayerInfo& p) {
      events.push_back("player:" + p.displayName);
    };
    // The message is dropped here, so tests can only tell that loading failed, not why.
    games.onPlayerLoadFailed = [this](const std::string&) { events.push_back("playerFailed"); };
    games.onLeaderboardClosed = [this] { events.push_back("leaderboardClosed"); };
  }
  LocalGameServices games;
  std::vector<std::string> events;
};

class services_games : public ::testing::Test {
 protected:
  // Being one level below the temporary directory, this folder lets a name such as "../escape" be
  // caught: it would land in dir, where a test can look for it.
  std::filesystem::path cloud() const { return dir / "cloud"; }

  // Initialises and signs in interactively.
  void signIn(Device& d) {
    // Initialisation gets a loop turn of its own because a sign-in asked for before it fails. The
    // interactive form is used since the silent one fails when no player is remembered.
    d.games.initialise(true);
    loop.advance(0);
    d.games.signIn(true);
    loop.advance(0);
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(d.games.isSignedIn());
  }

  // Turns the callback into a return value. The answer must not come inside the call, which is
  // checked before the loop moves. If none comes at all, the test fails and a default result is
  // returned, so callers need no check for an empty optional. With create left at true, a missing
  // name is made as an empty saved game.
  SavedGameOpenResult open(LocalGameServices& g, const std::string& name, bool create = true,
                           ConflictPolicy policy = ConflictPolicy::Manual) {
    std::optional<SavedGameOpenResult> out;
    // The callback writes to a local variable by reference, so it has to run before this function
    // returns; the zero advance delivers it.
    g.openSavedGame(name, create, policy, [&](const SavedGameOpenResult& r) { out = r; });
    EXPECT_FALSE(out.has_value()) << "answered inside the call";
    loop.advance(0);
    EXPECT_TRUE(out.has_value());
    return out.value_or(SavedGameOpenResult{});
  }

  // The game argument is the opened version that the text builds on. The status goes back
  // unchecked because conflicts and network errors are the expected outcome in some tests.
  SavedGameSaveResult save(LocalGameServices& g, const SavedGame& game, const std::string& text,
                           const std::string& description = "Saved game") {
    std::optional<SavedGameSaveResult> out;
    g.saveSavedGame(game, bytes(text), description, [&](const SavedGameSaveResult& r) { out = r; });
    loop.advance(0);
    EXPECT_TRUE(out.has_value());
    return out.value_or(SavedGameSaveResult{});
  }

  SavedGameListResult list(LocalGameServices& g) {
    std::optional<SavedGameListResult> out;
    g.loadSavedGames(true, [&](const SavedGameListResult& r) { out = r; });
    loop.advance(0);
    EXPECT_TRUE(out.has_value());
    return out.value_or(SavedGameListResult{});
  }

  // Answers in the same form as open(), so the winning version can be read from the result's game.
  SavedGameOpenResult resolve(LocalGameServices& g, const SavedGameConflict& c,
                              ConflictChoice choice) {
    std::optional<SavedGameOpenResult> out;
    g.resolveConflict(c, choice, [&](const SavedGameOpenResult& r) { out = r; });
    loop.advance(0);
    EXPECT_TRUE(out.has_value());
    return out.value_or(SavedGameOpenResult{});
  }

  // All devices of a test run on this one loop, so a single advance delivers the answers of each
  // of them.
  Loop loop;
  test::TempDir dir;
};

TEST_F(services_games, sign_in_answers_and_is_remembered_on_the_device) {
  {
    Device d(loop, cloud());
    d.games.initialise(true);
    EXPECT_TRUE(d.events.empty()) << "answered inside initialise()";
    loop.advance(0);
    EXPECT_FALSE(d.games.isSignedIn());
    d.games.signIn(false);  // silent: nobody signed in before
    loop.advance(0);
    d.games.signIn(true);
    loop.advance(0);
    // The failed silent attempt leaves no trace on the interactive one after it, which succeeds.
    EXPECT_EQ(d.events, (std::vector<std::string>{"initialised", "signInFailed:sign-in required",
                                                  "signedIn"}));
    ASSERT_TRUE(d.games.player().has_value());
    EXPECT_EQ(d.games.player()->id, "local-player-0001");
  }
  {
    Device next(loop, cloud());  // the next run
    next.games.initialise(true);
    loop.advance(0);
    // Initialising alone restores the remembered player; signIn() has not been called in this run
    // yet.
    EXPECT_TRUE(next.games.isSignedIn());
    // The same silent call that failed in the first run now succeeds, because a player is
    // remembered.
    next.games.signIn(false);
    loop.advance(0);
    EXPECT_EQ(next.events.back(), "signedIn");
    next.games.signOut();
    loop.advance(0);
    EXPECT_FALSE(next.games.isSignedIn());
    EXPECT_FALSE(next.games.player().has_value());
  }
  Device after(loop, cloud());
  after.games.initialise(true);
  loop.advance(0);
  EXPECT_FALSE(after.games.isSignedIn()) << "a sign-out is remembered too";
}

TEST_F(services_games, sign_in_failures) {
  // Four attempts meet four situations in turn: not initialised, refused by the configuration, an
  // injected network error and finally success. Each one reports through a callback, even the one
  // made before initialise().
  LocalGameServicesConfig refused;
  refused.signInRefused = true;
  Device d(loop, cloud(), refused);
  d.games.signIn(true);  // before initialise
  loop.advance(0);
  d.games.initialise(true);
  loop.advance(0);
  d.games.signIn(true);
  loop.advance(0);
  // config() gives access to the live settings, so the refusal is lifted on the running service.
  // failNext() arms a single failure: the next sign-in reports the network error and the one after
  // it goes through.
  d.games.config().signInRefused = false;
  d.games.failNext(GamesOp::SignIn);
  d.games.signIn(true);
  loop.advance(0);
  d.games.signIn(true);
  loop.advance(0);
  EXPECT_EQ(d.events,
            (std::vector<std::string>{"signInFailed:game services are not initialised",
                                      "initialised", "signInFailed:the player refused to sign in",
                                      "signInFailed:network error", "signedIn"}));
}

TEST_F(services_games, player_profile_and_leaderboard) {
  Device d(loop, cloud());
  // submitScore() reports failure through its return value at once, while loadPlayer() reports it
  // through a callback, hence the loop turn.
  EXPECT_FALSE(d.games.submitScore("board", 3)) << "not signed in";
  d.games.loadPlayer();
  loop.advance(0);
  EXPECT_EQ(d.events, std::vector<std::string>{"playerFailed"});

  signIn(d);
  // Clears the sign-in events so the next comparison sees only what loadPlayer() brings.
  d.events.clear();
  d.games.loadPlayer();
  loop.advance(0);
  EXPECT_EQ(d.events, std::vector<std::string>{"player:Player One"});

  EXPECT_TRUE(d.games.submitScore("board", 12));
  // A score of 5 is accepted although 12 stands: true means that the submission went through, not
  // that it set a new best.
  EXPECT_TRUE(d.games.submitScore("board", 5));
  EXPECT_EQ(d.games.bestScore("board"), 12.0) << "the best score stays";
  d.games.failNext(GamesOp::SubmitScore);
  // 40 would have been a new best, so a best score still at 12 proves that the failed submission
  // stored nothing.
  EXPECT_FALSE(d.games.submitScore("board", 40));
  EXPECT_EQ(d.games.bestScore("board"), 12.0);
  // A board without scores gives an empty optional, which keeps it apart from a best score of
  // zero.
  EXPECT_FALSE(d.games.bestScore("other").has_value());

  d.events.clear();
  d.games.showLeaderboard("board");
  EXPECT_TRUE(d.games.isLeaderboardShowing());
  // A full second of loop time brings no event: the leaderboard stays up until it is closed, and
  // the closed event then follows on a later turn.
  loop.advance(1000);
  EXPECT_TRUE(d.events.empty());
  EXPECT_TRUE(d.games.closeLeaderboard());
  loop.advance(0);
  EXPECT_EQ(d.events, std::vector<std::string>{"leaderboardClosed"});
}

TEST_F(services_games, saved_game_round_trip_through_the_folder) {
  // Later checks compare this text byte for byte, so a service that parsed and rewrote the JSON
  // would fail them.
  const std::string content = R"({"tcoin":50,"levels_completed_totally":"12"})";
  {
    Device d(loop, cloud());
    signIn(d);
    EXPECT_TRUE(list(d.games).games.empty());
    // Without create, a missing name is reported and not made.
    EXPECT_EQ(open(d.games, "SablecourtSaveFile", false).status, SavedGameStatus::NotFound);

    SavedGameOpenResult created = open(d.games, "SablecourtSaveFile", true);
    ASSERT_EQ(created.status, SavedGameStatus::Ok);
    EXPECT_TRUE(created.game.content.empty());
    SavedGameSaveResult saved = save(d.games, created.game, content, "Saved game of Lanternfold");
    ASSERT_EQ(saved.status, SavedGameStatus::Ok) << saved.message;
    // Saving moves the version forward, while the game opened earlier keeps its old number.
    EXPECT_GT(saved.info.version, created.game.info.version);
    // The .sav file equals the content exactly, so the description that the other run reads back
    // is kept outside it.
    EXPECT_EQ(test::readText(cloud() / "SablecourtSaveFile.sav"), content);
  }
  Device other(loop, cloud());  // another run reads what the cloud holds
  signIn(other);
  SavedGameListResult l = list(other.games);
  ASSERT_EQ(l.games.size(), 1u);
  EXPECT_EQ(l.games[0].name, "SablecourtSaveFile");
  EXPECT_EQ(l.games[0].description, "Saved game of Lanternfold");
  EXPECT_EQ(l.games[0].size, content.size());
  SavedGameOpenResult reopened = open(other.games, "SablecourtSaveFile", false);
  ASSERT_EQ(reopened.status, SavedGameStatus::Ok);
  EXPECT_EQ(reopened.game.text(), content);
  EXPECT_EQ(reopened.game.info.description, "Saved game of Lanternfold");
}

// A saved game and the player file survive a power loss: each is fsynced before it is renamed
// into place, and the folder after.
TEST_F(services_games, saves_and_the_player_file_are_synced_before_and_after_the_rename) {
  std::vector<std::filesystem::path> synced;
  // The observer is in place before the device exists, so the syncs made during sign-in are
  // recorded too, player file included.
  durable::SyncObserver previous =
      durable::setSyncObserver([&](const std::filesystem::path& p) { synced.push_back(p); });
  Device d(loop, cloud());
  signIn(d);
  SavedGameOpenResult created = open(d.games, "SablecourtSaveFile", true);
  ASSERT_EQ(created.status, SavedGameStatus::Ok);
  ASSERT_EQ(save(d.games, created.game, "{}").status, SavedGameStatus::Ok);
  // The observer set above refers to the local vector, so the former one goes back as soon as the
  // saves are done.
  durable::setSyncObserver(std::move(previous));

  // Compares by prefix because a file is synced before its rename, when its name may still be the
  // final one with something added.
  const auto syncedFileOf = [&](const std::string& name) {
    return std::any_of(synced.begin(), synced.end(), [&](const std::filesystem::path& p) {
      return p.parent_path() == cloud() && p.filename().string().starts_with(name);
    });
  };
  EXPECT_TRUE(syncedFileOf("SablecourtSaveFile.sav"));
  EXPECT_TRUE(syncedFileOf("player.json"));
  EXPECT_NE(std::find(synced.begin(), synced.end(), cloud()), synced.end()) << "the folder";
}

TEST_F(services_games, refusals_and_injected_errors) {
  Device d(loop, cloud());
  EXPECT_EQ(open(d.games, "save").status, SavedGameStatus::NotSignedIn);
  signIn(d);

  // Covers empty, climbing, nested, hidden, spaced, backslashed and overlong names. The name with
  // a NUL needs its length of 5 spelled out: without it the string would stop at the NUL and
  // become plain "nul".
  const std::string bad[] = {
      "",     "../escape",          "a/b", ".hidden", "a b", std::string("nul\0x", 5),
      "x\\y", std::string(101, 'a')};
  for (const std::string& name : bad) {
    SCOPED_TRACE(name);
    EXPECT_EQ(open(d.games, name).status, SavedGameStatus::InvalidName);
  }
  // This is where "../escape" would have ended up, one level above the cloud folder.
  EXPECT_FALSE(std::filesystem::exists(dir / "escape.sav"));

  d.games.failNext(GamesOp::Open);
  EXPECT_EQ(open(d.games, "save").status, SavedGameStatus::NetworkError);
  EXPECT_FALSE(std::filesystem::exists(cloud() / "save.sav")) << "a failed open creates nothing";
  // The injected error was used up by the previous open, so the same request now succeeds.
  SavedGameOpenResult ok = open(d.games, "save");
  ASSERT_EQ(ok.status, SavedGameStatus::Ok);

  d.games.failNext(GamesOp::Save);
  EXPECT_EQ(save(d.games, ok.game, "lost").status, SavedGameStatus::NetworkError);
  // The successful open had created an empty file, and the failed save must leave it empty.
  EXPECT_EQ(test::readText(cloud() / "save.sav"), "");
  EXPECT_EQ(save(d.games, ok.game, "kept").status, SavedGameStatus::Ok)
      << "a failed save does not move the cloud on";

  d.games.failNext(GamesOp::ListSavedGames);
  EXPECT_EQ(list(d.games).status, SavedGameStatus::NetworkError);
  EXPECT_EQ(list(d.games).games.size(), 1u);
}

TEST_F(services_games, a_save_over_a_newer_cloud_version_conflicts) {
  Device a(loop, cloud());
  Device b(loop, cloud());
  signIn(a);
  signIn(b);
  SavedGame base = open(a.games, "save").game;
  ASSERT_EQ(save(a.games, base, "v1").status, SavedGameStatus::Ok);

  // Both devices now hold the version with "v1". Once A saves, B's copy is outdated, so B's save
  // must be turned down, not written over A's text.
  SavedGame atA = open(a.games, "save").game;
  SavedGame atB = open(b.games, "save").game;
  ASSERT_EQ(save(a.games, atA, "from A").status, SavedGameStatus::Ok);
  SavedGameSaveResult late = save(b.games, atB, "from B");
  ASSERT_EQ(late.status, SavedGameStatus::Conflict);
  ASSERT_TRUE(late.conflict.has_value());
  // The server side is what the cloud holds, the local side is what the caller tried to save.
  EXPECT_EQ(late.conflict->server.text(), "from A");
  EXPECT_EQ(late.conflict->local.text(), "from B");
  EXPECT_EQ(test::readText(cloud() / "save.sav"), "from A") << "nothing stored on a conflict";

  // The next open on B meets both versions; B keeps its own.
  SavedGameOpenResult reopened = open(b.games, "save");
  // The rejected text was not lost: the next open on B reports it again beside the cloud's
  // version.
  ASSERT_EQ(reopened.status, SavedGameStatus::Conflict);
  ASSERT_TRUE(reopened.conflict.has_value());
  // Choosing Local puts B's text into the cloud and returns it as the opened game.
  SavedGameOpenResult resolved = resolve(b.games, *reopened.conflict, ConflictChoice::Local);
  ASSERT_EQ(resolved.status, SavedGameStatus::Ok);
  EXPECT_EQ(resolved.game.text(), "from B");
  EXPECT_EQ(test::readText(cloud() / "save.sav"), "from B");
  EXPECT_EQ(open(b.games, "save").status, SavedGameStatus::Ok) << "the conflict is settled";
  EXPECT_EQ(resolve(b.games, *reopened.conflict, ConflictChoice::Local).status,
            SavedGameStatus::NotFound)
      << "a settled conflict cannot be resolved again";
}

TEST_F(services_games, injected_conflict_is_settled_by_the_open_policy) {
  Device d(loop, cloud());
  signIn(d);
  ASSERT_EQ(save(d.games, open(d.games, "save").game, "server").status, SavedGameStatus::Ok);

  struct Case {
    ConflictPolicy policy;
    double localAgeMs;  // how long after the cloud save the local version was made
    const char* expected;
  };
  // The first row lets the server win although the local version is 10 ms newer. The second skips
  // the advance with -1, so the local version wins without being later. In the third it wins
  // because it is the newer one.
  const Case cases[] = {
      {ConflictPolicy::UseServer, 10, "server"},
      {ConflictPolicy::UseLocal, -1, "local"},
      {ConflictPolicy::MostRecent, 10, "local"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // Put the cloud back to "server", then make a local version after it.
    SavedGame current = open(d.games, "save").game;
    // Saves over a freshly opened game, since the round before may have changed the cloud and a
    // save from an older version would conflict.
    ASSERT_EQ(save(d.games, current, "server").status, SavedGameStatus::Ok);
    if (c.localAgeMs > 0) loop.advance(c.localAgeMs);
    // Plants a local version directly, so the conflict needs no second device. The next open meets
    // it.
    d.games.injectConflict("save", bytes("local"), "local copy");
    SavedGameOpenResult r = open(d.games, "save", false, c.policy);
    // A policy other than Manual settles the conflict inside the open, so the caller sees Ok, and
    // the winner is also what the folder holds.
    ASSERT_EQ(r.status, SavedGameStatus::Ok);
    EXPECT_EQ(r.game.text(), c.expected);
    EXPECT_EQ(test::readText(cloud() / "save.sav"), c.expected);
  }

  // Manual: the caller sees both and picks the cloud's.
  ASSERT_EQ(save(d.games, open(d.games, "save").game, "server").status, SavedGameStatus::Ok);
  d.games.injectConflict("save", bytes("mine"));
  SavedGameOpenResult manual = open(d.games, "save", false, ConflictPolicy::Manual);
  ASSERT_EQ(manual.status, SavedGameStatus::Conflict);
  ASSERT_TRUE(manual.conflict.has_value());
  EXPECT_EQ(manual.conflict->server.text(), "server");
  EXPECT_EQ(manual.conflict->local.text(), "mine");
  SavedGameOpenResult kept = resolve(d.games, *manual.conflict, ConflictChoice::Server);
  ASSERT_EQ(kept.status, SavedGameStatus::Ok);
  EXPECT_EQ(kept.game.text(), "server");
  EXPECT_EQ(test::readText(cloud() / "save.sav"), "server");
  // The final open is free of conflict, so choosing the server's version also disposed of the
  // local one.
  EXPECT_EQ(open(d.games, "save", false).status, SavedGameStatus::Ok);
}

TEST_F(services_games, traces_never_show_the_player) {
  test::TraceRecorder traces;
  LocalGameServicesConfig c;
  c.defaultPlayer = {"gp-secret-id-77", "Secret Name", "alias"};
  Device d(loop, cloud(), c);
  signIn(d);
  d.games.loadPlayer();
  d.games.signOut();
  loop.advance(0);
  // Without this check the two searches below would also pass if nothing had been traced at all.
  ASSERT_FALSE(traces.lines().empty());
  EXPECT_FALSE(traces.anyContains("gp-secret-id-77"));
  EXPECT_FALSE(traces.anyContains("Secret Name"));
  // The id does appear in the traces, but only in its redacted form.
  EXPECT_TRUE(traces.anyContains(redact("gp-secret-id-77")));
}

}  // namespace
}  // namespace lf
