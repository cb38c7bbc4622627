// Level hosting: the shell's side of a level movie, from the level page's lookup to the level
// being left.
//
//   finding    CheckFileValidate: a shipped movie from the app package, a stored one from the
//              storage folder, or a download from the content server
//   download   DownloadFile: the bytes count only with a success status and the whole body;
//              they are checked (signature, format, level number) and written atomically before
//              anything loads them, and a refused file is deleted and the retry display shown.
//              The retry button downloads again the same way: nothing from the network is ever
//              loaded unchecked.
//   loading    Llod / jusDisplay, then the load's completion: the movie goes into the level
//              holder MC1 and is handed the shell with getAccess
//   prefetch   CheckNextlevelValidate: level N+1 in the background, with its own request and
//              the same checks
//   clean-up   DeleteFile, DeleteFileCheck and the version list
//   leaving    shared_object (completion), MainMenu, going on to the next level, the
//              level-complete overlay, the rating prompt
//
// The Shell owns one Hosting (Shell::hosting()). Every timer, request and delayed call made here
// runs under the shell's loop owner, so unloading a level (which drops the level's owner) never
// cancels the shell's own work; each answer checks that its attempt is still the current one.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/display.h"
#include "platform/display/event.h"
#include "platform/net/http.h"
#include "platform/sound/sound.h"
#include "platform/time/loop.h"
#include "shell/progress/hosting/levels.h"

namespace lf::movie {
class Loader;
class MovieHost;
}  // namespace lf::movie

namespace lf::engine {
class GameMc;
class LevelDocument;
}  // namespace lf::engine

namespace lf::shell {
class Shell;
}

namespace lf::shell::hosting {

class Hosting : public std::enable_shared_from_this<Hosting> {
 public:
  explicit Hosting(Shell& shell);
  ~Hosting();
  Hosting(const Hosting&) = delete;
  Hosting& operator=(const Hosting&) = delete;

  // ================================================================ the level page
  void newLoader();
  void CheckFileValidate();
  void DownloadFile();
  void homebtn_fun();
  void refFun1();
  // The one-press actions the refresh button carries after a failure; the standing action
  // (refFun1) has already restarted the download by the time they run, so they only disarm.
  void refDownloadFun();
  void refFunjusDisplay();
  void ErrorOnLoading1(const std::string& why);
  void jusDisplayError(const std::string& why);
  void jusDownloadDisplayError(const std::string& why);
  void myDelayedFunction();

  // ================================================================ files
  void CheckNextlevelValidate();
  void DeleteFile(int32_t level);
  void DeleteFileCheck(int32_t level);
  void levelVersionCheckFun();
  void LevelUpdatecheck(std::string_view xmlText);
  void ErrorInLevelCkeck(const std::string& why);
  // After a completed download of `level`: its installed version takes the listed one when
  // that is higher (field and record; the file follows with the next record write).
  void raiseVersion(int32_t level);
  // The version list as received this run (empty until it arrives).
  const std::map<int, int>& listedVersions() const { return versions_; }

  // ================================================================ loading and handing over
  void Llod();
  void jusDisplay();
  void loadComple();
  void jusDisplayloadComple();
  void main_langfun();
  void levelLanguageChanged();

  // ================================================================ leaving and going on
  void shared_object(int32_t level);
  void MainMenu();
  void opFun1();
  void onclickNextprew1();
  void onclickNextLevel1();
  void onclickNextFunlevel();
  void levelSkip_Main();
  void socialPop();
  void pauseHostedLevel();
  void resumeHostedLevel();
  // The Back key given to the hosted level first: true when it closed an item's view there.
  bool closeLevelViewOnBack();
  // The hosted level's record filed in its band as it stands (nothing without a level): what a
  // paid help just changed in it reaches the disk with the coins that paid for it.
  void fileLevelRecord();
  void resetpause();
  void gamesoundcong();

  // ================================================================ the level-complete overlay
  void More_object();
  void commMore();
  void func();
  void GainnFun();
  void onclickHomeFun();
  void onclickRetryFun();
  void onclickRateFun();
  void onclickNextFun();
  void onEarnFun1();
  void morefun(Event& e);
  // The store link of promoted app `app` (a tile frame, 1 to 12); "" when none is configured.
  std::string tileLink(size_t app) const;
  void moregamePromo();
  const std::shared_ptr<MovieClip>& overlay() const { return More; }

  // ================================================================ rating prompt
  void RateStrategy(int32_t level);
  void showRateAfterReward();
  void askRate();
  void UserStars(Event& e);
  void below3();
  void above3();
  void askFeed();
  void contact_Queries();
  void RateMe();
  void Ratingfun1();
  void rFun();
  void rateusFun();
  void rateusfunction();
  void RateMeShorcut();

  // ================================================================ the hosted level
  // The movie's document class, its logic clip and the clip that holds the level's pause flag,
  // play clock and record (the logic clip itself, or its container in the container families);
  // null when no level is hosted or the movie has none.
  engine::LevelDocument* document() const;
  std::shared_ptr<MovieClip> logicClip() const;
  engine::GameMc* driver() const;
  // The label of the hosted level's logic clip ("" when none).
  std::string logicLabel() const;
  // The movie loader of the current visit (null before the first level page or without a
  // movie host).
  const std::shared_ptr<movie::Loader>& loader() const { return loader_; }
  // Downloads in flight (the current level's, the background fetch).
  bool downloading() const { return download_.pending(); }
  bool prefetching() const { return prefetch_.pending(); }

 private:
  enum class LoadKind { Shipped, Stored };
  Loop& loop() const;
  movie::MovieHost* movies() const;
  // Runs fn under the shell's loop owner, so that a level's unload does not cancel it.
  TaskId later(double ms, std::function<void()> fn);
  template <class Fn>
  auto asShell(Fn fn);
  void show(std::string_view path, bool visible) const;
  void toLanguage(std::string_view path) const;
  void toLanguage(const std::shared_ptr<MovieClip>& clip) const;
  void setBar(std::string_view path, uint64_t loaded, uint64_t total) const;
  // A fresh file in the storage folder for a level file's body on its way in.
  std::filesystem::path partFile(int32_t level);
  void listenToLoader(LoadKind kind);
  void stopListening();
  void cancelWeak();
  void showRetry();  // the error notice with its retry and home buttons
  void startLoad(LoadKind kind);
  void loaded(LoadKind kind);
  void handOver(bool again);
  void fillBridge();
  void logEvent(std::string_view name, std::vector<std::pair<std::string, Value>> params);
  void openLink(const std::string& url, std::string_view what);
  // The record the hosted level keeps its saved keys in (the driver's record).
  ObjectPtr levelRecord() const;
  void setHostedPause(bool paused);
  // Hands the hosted level's record to Progress::keepLevelStep at every display frame.
  void watchSteps();

  Shell& sh_;
  std::shared_ptr<movie::Loader> loader_;
  std::vector<ListenerHandle> loaderListeners_;
  LoadKind loadKind_ = LoadKind::Stored;
  uint64_t attempt_ = 0;  // raised by a new loader, home and every new download
  HttpRequest download_;  // the current level's download
  int32_t downloadLevel_ = 0;
  HttpRequest prefetch_;  // the background fetch of the next level (its own request)
  int32_t prefetchLevel_ = 0;
  uint64_t partCount_ = 0;
  HttpRequest versionRequest_;
  std::map<int, int> versions_;
  enum class Refresh { None, AfterDownload, AfterStoredLoad };
  Refresh refreshOnce_ = Refresh::None;
  std::shared_ptr<MovieClip> More;  // the overlay of the last completion
  ListenerHandle overlayRemoval_;   // takes the overlay down when its holder leaves the stage
  SoundChannelPtr congChannel_;
  int stepWatch_ = 0;  // the frame handler of watchSteps
};

}  // namespace lf::shell::hosting
