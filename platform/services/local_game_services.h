// Local game services: the player's cloud account is a folder.
//
// The folder holds "player.json" (the profile, whether the account stayed signed in, best
// leaderboard scores, and each saved game's description, save time and version) and one file
// "<name>.sav" per saved game with its raw content. Every operation reads the folder afresh,
// so two instances on one folder behave like two devices on one account: a save made from a
// copy the other device has since overwritten is a conflict.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/game_services.h"
#include "platform/time/loop.h"

namespace lf {

// Operations that can be made to fail with a network error.
enum class GamesOp { SignIn, LoadPlayer, SubmitScore, ListSavedGames, Open, Save, Resolve };

struct LocalGameServicesConfig {
  bool supported = true;
  GamesAvailability availability{0, false, "local"};
  bool leaderboards = true;
  bool savedGames = true;
  // The profile given to an account folder that has none yet.
  PlayerInfo defaultPlayer{"local-player-0001", "Player One", "player1"};
  bool signInRefused = false;  // the player turns an interactive sign-in down
  double latencyMs = 0;
};

class LocalGameServices : public GameServices {
 public:
  LocalGameServices(Loop& loop, std::filesystem::path cloudFolder,
                    LocalGameServicesConfig config = {});
  ~LocalGameServices() override;
  LocalGameServices(const LocalGameServices&) = delete;
  LocalGameServices& operator=(const LocalGameServices&) = delete;

  bool isSupported() const override;
  GamesAvailability availability() const override;
  void showResolutionDialog() override;
  void initialise(bool savedGamesEnabled) override;
  bool isInitialised() const override;
  void signIn(bool interactive = true) override;
  void signOut() override;
  bool isSignedIn() const override;
  void loadPlayer() override;
  std::optional<PlayerInfo> player() const override;
  bool leaderboardsSupported() const override;
  bool submitScore(std::string_view boardId, double score) override;
  void showLeaderboard(std::string_view boardId) override;
  bool savedGamesSupported() const override;
  void loadSavedGames(bool forceReload, ListCallback done) override;
  void openSavedGame(std::string_view name, bool createIfMissing, ConflictPolicy policy,
                     OpenCallback done) override;
  void saveSavedGame(const SavedGame& game, std::vector<uint8_t> content, std::string description,
                     SaveCallback done) override;
  void resolveConflict(const SavedGameConflict& conflict, ConflictChoice choice,
                       OpenCallback done) override;

  // ---- answers and injected faults ----
  LocalGameServicesConfig& config();
  // The next `times` calls of op fail with a network error.
  void failNext(GamesOp op, int times = 1);
  // A local version of `name` that did not reach the cloud: the next open meets a conflict.
  void injectConflict(std::string_view name, std::vector<uint8_t> localContent,
                      std::string description = {});

  // ---- the leaderboard screen (drawn by the front-end) ----
  bool isLeaderboardShowing() const;
  bool closeLeaderboard();  // onLeaderboardClosed follows

  // The best score the account holds for a board.
  std::optional<double> bestScore(std::string_view boardId) const;
  const std::filesystem::path& cloudFolder() const;

  static bool isValidName(std::string_view name);

 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace lf
