// End-to-end runs of the shell's economy: a shell started on a storage folder that holds a
// record written for the test, a stand-in level hosted on the level page that asks the shell
// for paid help through the host interface (its buttons are tapped like a level's), and taps
// through the stage on the shell's panels and on the ad and consent screens.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/document.h"
#include "engine/game_mc.h"
#include "engine/state.h"
#include "platform/movie/library.h"
#include "shell/economy/economy.h"
#include "shell/frame/tests/shell_run.h"

namespace lf::shell::econtest {

using testing::ShellRun;
using testing::TempFolder;

// What the stand-in level was told.
struct LevelLog {
  std::vector<std::pair<std::string, bool>> answers;  // (request, result) in order
  std::vector<int> skips;                             // skipcoinfun calls by puzzle number
  int handed = 0;                                     // getAccess hand-overs
};

// The stand-in level's logic clip: the engine's class with none of the engine's frame scripts.
// Its buttons ask the shell for help as a level's do; the answers go to the log.
class TestGameMc : public engine::GameMc {
 public:
  engine::ClassicState& state() override { return state_; }
  void init() override;
  void call() override;
  void skipcoinfun(int puzzle) override;
  bool skipWanted() const override { return !skipSolved; }

  LevelLog* log = nullptr;
  bool skipSolved = false;  // the puzzle of the skip was solved (under the charge panel)
  int32_t hintNumber = 1;  // the next scene or close-up hint asked for
  int32_t hintKind = 0;    // 0: a scene hint
  int32_t video = 1;       // the next puzzle video asked for
  std::string walkLink = "https://walkthrough.test/level";
  std::string videoLink = "https://video.test/puzzle";

 private:
  void onHint();
  void onCard();
  void onSkip();
  void onWalk();
  void onVideo();
  void onEarn();
  engine::HelpCallback note(std::string what);
  engine::ClassicState state_;
};

struct HostedLevel {
  std::shared_ptr<Library> library;
  std::shared_ptr<engine::LevelDocument> doc;
  std::shared_ptr<TestGameMc> logic;
  LevelLog log;
  OwnerId owner = 0;
};

// A record as a player's earlier runs left it: the language chosen and the level map seen, so
// the start-up chain ends on the level map. `extra` keys are added or replace these.
void writeRecord(const std::filesystem::path& folder, int32_t coins,
                 const std::vector<std::pair<std::string, Value>>& extra = {});

// Starts the shell and runs it to the level map (its chapter popup closed when nothing covers
// it); false when it does not get there.
bool runToMap(ShellRun& run);

// Puts the stand-in level into the level holder on the level page as level `level`, hands it
// the shell and sends its logic clip to its first room.
std::unique_ptr<HostedLevel> hostLevel(ShellRun& run, int32_t level);
void unhost(ShellRun& run, HostedLevel& level);

// Taps an object through the stage (press and release at a point that reaches it); false when
// nothing of it can be hit.
bool tapObject(ShellRun& run, const DisplayObjectPtr& target);
bool tapLevel(ShellRun& run, HostedLevel& level, const std::string& button);

// The full-stage ad and consent panels.
std::shared_ptr<MovieClip> adScreen(ShellRun& run);
std::shared_ptr<MovieClip> consentForm(ShellRun& run);
// Waits (virtual time, in frames) until pred holds; false after maxMs.
bool waitFor(ShellRun& run, const std::function<bool()>& pred, double maxMs = 2000);
// A rewarded video on screen is watched to its end and closed with the panel's close button.
bool watchRewarded(ShellRun& run);

std::string text(ShellRun& run, const std::string& path);
bool shown(ShellRun& run, const std::string& path);
int32_t storedCoins(ShellRun& run);
// The analytics events logged so far, by name.
std::vector<std::string> loggedEvents(ShellRun& run);
std::vector<std::string> loggedItems(ShellRun& run, const std::string& event);

}  // namespace lf::shell::econtest
