// Cloud saves and game services: sign-in, the leaderboard, the network probe in front of every
// cloud copy, and the copy of the main progress record kept as one saved game.
//
// The cycle is serialised by the shell's marks isLoading, isSaving and LoadAndSave; isAutoCheck
// marks the first-sign-in check, the only cycle that takes the cloud copy without asking. A
// cloud record is taken only when it passes validCloudRecord(); otherwise the local record
// stays and the retrieval popup shows its error form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/reachability.h"
#include "platform/services/game_services.h"
#include "platform/value/value.h"
#include "shell/online/cloud_record.h"

namespace lf::shell {
class Shell;
class FieldTable;
}  // namespace lf::shell

namespace lf::shell::online {

class Online;

inline constexpr const char* kSaveGameName = "Orvandel252SaveFile";
inline constexpr const char* kSaveGameDescription = "Saved game of Lanternfold";

class CloudSaves {
 public:
  explicit CloudSaves(Online& o);
  ~CloudSaves();

  // ---- start-up and sign-in ----
  void CheckPlayGamesServices();
  void initialisedHandler();
  void signIn();
  void login();
  void signInSuccessHandler();
  void signInFailedHandler(const std::string& message);
  void SwitchBetweenAccounts();
  void signout();
  void gameServices_signOutSuccessHandler();
  void LoadPlayerInfo();
  bool signedIn() const;
  bool supported() const;

  // ---- leaderboard ----
  void submitScore();
  void showLeaderBoard();
  void showLoginPopup(int frame = 0);  // 0: leave its frame

  // ---- network probes ----
  void CheckNetBeforeSave();
  void CheckNetBeforeAutoSave();
  void onConnectionSuccess(const ReachabilityStatus& status);
  void onConnectionSuccess2(const ReachabilityStatus& status);
  void DelayDriveDelay();
  void DelayDrive2Delay();

  // ---- the save cycle ----
  void AutoSave();
  void AutoCheckSnapShot();
  void CheckSnapShots();
  void LoadSavedGames();
  void UpdateSavedGames();
  void CreateSaveGame();

  // ---- the sync popup ----
  void ShowSyncPop(int kind);
  void loadMyProgressFromLocal();
  void loadMyProgressFromCloud();
  void proceed();
  void abort();
  void closeSyncPop();

  // ---- notices and the save badge ----
  void ShowNotiPop();
  void showNoticeWords(std::string_view shown);
  void RestoreSuccess();
  void CheckTimeToSave();
  void CheckTimeToSaveEnd();
  void ShowRetrievePop();
  void ShowRetrievePopErr();
  void closeRetrievePop();

  // Saves made and refused (for diagnostics and tests).
  int uploads() const { return uploads_; }

 private:
  void onListed(const SavedGameListResult& r);
  void onOpened(const SavedGameOpenResult& r);
  void onSaved(const SavedGameSaveResult& r);
  // A load, open or create that failed, or content that is not a record: the marks are cleared,
  // the badge ends, and a showing retrieval popup turns to its error form.
  void failCycle(const std::string& why);
  // Takes `record` as the main record and restores the fields from it; false (nothing changed,
  // the retrieval popup's error form shown) when it is not a usable record.
  bool adopt(const ObjectPtr& record);
  void hookSyncButtons(bool on);
  void bindOnce();
  void probe(std::unique_ptr<Reachability>& monitor, uint32_t& delay,
             void (CloudSaves::*onAvailable)(const ReachabilityStatus&),
             void (CloudSaves::*onTimeOut)());
  // Stops a probe's watch (and its 3 s limit when asked).
  void endProbe(std::unique_ptr<Reachability>& monitor, uint32_t& delay, bool cancelDelay);

  Online& o_;
  Shell& sh_;
  int uploads_ = 0;
  bool bound_ = false;
};

}  // namespace lf::shell::online
