// A test double of the shell, as the engine sees it through engine::Host: it keeps the level's
// record the way the shell files it (the range object "File21to40.conf" in a storage folder, so
// a restart reads it back from disk), charges hints the way the shell's scene and zoom hint
// charge does (a pending panel that the test answers, or at once once the player chose not to
// be asked), and leaves a level and sends the app to the background and back the way the
// shell's first family of levels is driven.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/document.h"
#include "engine/game_mc.h"
#include "engine/host.h"
#include "platform/movie/library.h"
#include "platform/sound/sound.h"
#include "platform/storage/storage.h"

namespace lf::enginetest {

class ShellDouble : public engine::Host {
 public:
  ShellDouble(Storage& storage, SoundLibrary& sounds, std::shared_ptr<Library> library);

  // The hosted level (set by the harness when it loads one; cleared when it is left).
  void setLevel(std::shared_ptr<engine::LevelDocument> doc) { doc_ = std::move(doc); }
  std::shared_ptr<engine::GameMc> logic() const;
  // Called by MainMenu to take the level away (the harness unloads the movie).
  std::function<void()> unloadLevel;

  // ---- Host ----
  ObjectPtr gameRecord(int32_t level) const override;
  void storeData1(const ObjectPtr& record) override;
  void responseFun() override { ++responseCalls; }
  void MainStorage() override { ++mainStorageCalls; }
  DisplayObjectPtr getClass(std::string_view className) override;
  void Playsound(std::string_view soundClass) override;
  void mutefun() override { effectsoundoff = !effectsoundoff; }
  void bgmutefun() override { bgsoundoff = !bgsoundoff; }
  std::shared_ptr<MovieClip> pauseMc() override { return pauseOverlay; }
  // The pause overlay or a charge panel waiting for the player's answer.
  bool panelCovers() override {
    return (pauseOverlay && pauseOverlay->visible()) || pendingSkip || pendingCard ||
           pendingHint;
  }
  void main_langfun() override { ++langPanelCalls; }
  void shared_object(int32_t level) override { completed.push_back(level); }
  void MainMenu() override;
  void checkRFun() override { ++ratingChecks; }
  void rFun() override {}
  void ContactFun() override {}
  void shareGameFun() override {}
  void earnCoins(int32_t earnState) override { earnStates.push_back(earnState); }
  void deductHint1PuzzleCoins(engine::HelpCallback done, int32_t level, int32_t hintNumber,
                              int32_t kind) override;
  void deductHintPuzzleCoins(int32_t, const Value&, engine::HelpCallback done) override {
    pendingCard = std::move(done);
  }
  void deductSkipPuzzleCoinsAsk(int32_t, int32_t puzzle, engine::HelpCallback) override {
    skipQuestions.push_back(puzzle);
  }
  void deductSkipPuzzleCoins(int32_t, const Value&, engine::HelpCallback done) override {
    pendingSkip = std::move(done);
  }
  void deductskipvideoCoins(int32_t, int32_t video) override { videoRequests.push_back(video); }
  void deductWalkthroughCoins(int32_t level) override { walkthroughRequests.push_back(level); }
  SoundLibrary* soundLibrary() override { return &sounds_; }
  void onclickNextprew1() override { ++nextLevelCalls; }
  void onclickNextLevel1() override { ++firstLevelCalls; }
  void onclickNextFun() override { ++nextFunCalls; }

  // ---- the player's answers to the shell's panels ----
  // The hint panel: pay (true) or close (false).
  void answerHint(bool pay);
  bool hintPanelShown() const { return pendingHint.has_value(); }

  // ---- the app going to the background and coming back (first family of levels) ----
  void deActivate();
  void continueFun();

  // Records of what the level asked.
  struct HintRequest {
    int32_t level, hintNumber, kind;
  };
  std::vector<HintRequest> hintRequests;
  int hintCharges = 0;  // coins taken for hints
  int responseCalls = 0, mainStorageCalls = 0, langPanelCalls = 0, ratingChecks = 0;
  int mainMenuCalls = 0, nextLevelCalls = 0, firstLevelCalls = 0, nextFunCalls = 0;
  std::vector<int32_t> completed, earnStates, skipQuestions, videoRequests, walkthroughRequests;
  std::optional<engine::HelpCallback> pendingCard, pendingSkip;
  std::shared_ptr<MovieClip> pauseOverlay;

 private:
  struct Pending {
    engine::HelpCallback done;
    int32_t hintNumber, kind;
  };
  void chargeHint(const Pending& p);
  std::optional<Pending> pendingHint;
  Storage& storage_;
  SoundLibrary& sounds_;
  std::shared_ptr<Library> library_;
  std::shared_ptr<engine::LevelDocument> doc_;
  mutable std::map<int32_t, ObjectPtr> records_;
};

}  // namespace lf::enginetest
