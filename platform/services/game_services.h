// The game-services client: sign-in, the player's profile, a leaderboard and saved games.
//
// Sign-in and profile answers arrive through the event members; saved-game operations take a
// completion callback. Every answer is delivered on the loop in a later turn, never inside the
// call that asked.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

// The device's game-services availability.
struct GamesAvailability {
  int code = 0;                  // 0: available; anything else is an error code
  bool userRecoverable = false;  // an error the resolution dialog can fix
  std::string version;           // the installed services' version
  bool ok() const { return code == 0; }
};

struct PlayerInfo {
  std::string id;
  std::string displayName;
  std::string alias;
};

enum class SavedGameStatus {
  Ok,
  NotFound,     // no saved game of that name
  Conflict,     // two versions: see the conflict member of the result
  NotSignedIn,  // or not initialised
  NetworkError,
  InvalidName,  // a saved game's name is a plain file name: [A-Za-z0-9_.-], no leading '.'
  IoError,
};
const char* savedGameStatusName(SavedGameStatus status);

struct SavedGameInfo {
  std::string name;
  std::string description;
  double modifiedMs = 0;  // epoch ms of the last save
  uint64_t version = 0;   // the cloud version; 0 for a version that was never saved
  size_t size = 0;        // content bytes
};

// An opened saved game: its metadata and content, as read from the cloud.
struct SavedGame {
  SavedGameInfo info;
  std::vector<uint8_t> content;
  std::string text() const { return std::string(content.begin(), content.end()); }
};

// How open() settles two versions of one saved game: the cloud's and a local one that did
// not reach it (a save that met a newer cloud version).
enum class ConflictPolicy {
  Manual,      // report the conflict; the caller picks with resolveConflict()
  UseServer,   // keep the cloud version
  UseLocal,    // upload the local version
  MostRecent,  // the one saved last (the cloud one on a tie)
};
enum class ConflictChoice { Server, Local };

struct SavedGameConflict {
  uint64_t id = 0;
  std::string name;
  SavedGame server;
  SavedGame local;
};

struct SavedGameListResult {
  SavedGameStatus status = SavedGameStatus::Ok;
  std::string message;
  std::vector<SavedGameInfo> games;  // possibly empty
};

struct SavedGameOpenResult {
  SavedGameStatus status = SavedGameStatus::Ok;
  std::string message;
  SavedGame game;  // the opened version (for Conflict: the cloud one)
  std::optional<SavedGameConflict> conflict;
};

struct SavedGameSaveResult {
  SavedGameStatus status = SavedGameStatus::Ok;
  std::string message;
  SavedGameInfo info;  // the saved version
  std::optional<SavedGameConflict> conflict;
};

class GameServices {
 public:
  virtual ~GameServices() = default;

  virtual bool isSupported() const = 0;
  virtual GamesAvailability availability() const = 0;
  bool isAvailable() const { return availability().ok(); }
  virtual void showResolutionDialog() = 0;

  // onInitialised follows; isSignedIn() is meaningful from then on.
  virtual void initialise(bool savedGamesEnabled) = 0;
  virtual bool isInitialised() const = 0;

  // Silent sign-in succeeds only for an account that stayed signed in on this device;
  // an interactive one asks the player. onSignInSucceeded or onSignInFailed follows.
  virtual void signIn(bool interactive = true) = 0;
  virtual void signOut() = 0;  // onSignedOut follows
  virtual bool isSignedIn() const = 0;

  virtual void loadPlayer() = 0;  // onPlayerLoaded or onPlayerLoadFailed follows
  // The signed-in player, once known.
  virtual std::optional<PlayerInfo> player() const = 0;

  // Leaderboards. submitScore() answers false when it fails at once (not signed in,
  // unknown board, no network).
  virtual bool leaderboardsSupported() const = 0;
  virtual bool submitScore(std::string_view boardId, double score) = 0;
  virtual void showLeaderboard(std::string_view boardId) = 0;  // onLeaderboardClosed follows

  // Saved games.
  virtual bool savedGamesSupported() const = 0;
  using ListCallback = std::function<void(const SavedGameListResult&)>;
  using OpenCallback = std::function<void(const SavedGameOpenResult&)>;
  using SaveCallback = std::function<void(const SavedGameSaveResult&)>;
  virtual void loadSavedGames(bool forceReload, ListCallback done) = 0;
  // Opens a saved game (creating an empty one when asked and it is missing).
  virtual void openSavedGame(std::string_view name, bool createIfMissing, ConflictPolicy policy,
                             OpenCallback done) = 0;
  // Stores new content for an opened saved game. When the cloud has moved on since `game`
  // was opened, nothing is stored: the result is Conflict, and the next open of that name
  // meets the two versions.
  virtual void saveSavedGame(const SavedGame& game, std::vector<uint8_t> content,
                             std::string description, SaveCallback done) = 0;
  virtual void resolveConflict(const SavedGameConflict& conflict, ConflictChoice choice,
                               OpenCallback done) = 0;

  std::function<void()> onInitialised;
  std::function<void()> onSignInSucceeded;
  std::function<void(const std::string& message)> onSignInFailed;
  std::function<void()> onSignedOut;
  std::function<void(const PlayerInfo&)> onPlayerLoaded;
  std::function<void(const std::string& message)> onPlayerLoadFailed;
  std::function<void()> onLeaderboardClosed;
};

}  // namespace lf
