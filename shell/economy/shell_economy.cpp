// The Shell's coin, paid-help and ad operations: each hands over to the Shell's Economy.
#include "platform/trace/trace.h"
#include "shell/economy/economy.h"
#include "shell/frame/shell.h"

namespace lf::shell {

// Makes the Economy on first use and returns that same object from then on. The Economy is built
// with a reference to this Shell, and economy_ is set before bindServicePanels() runs, so a call
// back into economy() during the binding would find the object instead of making a second one.
Economy& Shell::economy() {
  if (!economy_) {
    economy_ = std::make_shared<Economy>(*this);
    economy_->bindServicePanels();
  }
  return *economy_;
}

// These forwarders go through economy(), so whichever of them runs first also creates the Economy
// and binds its panels.
void Shell::refreshCoinTexts() { economy().refreshCoinTexts(); }
void Shell::CoinFun() { economy().CoinFun(); }
void Shell::levelMapCoins() { economy().levelMapShown(); }
void Shell::InitDailyBonus() { economy().InitDailyBonus(); }
void Shell::DailyGift() { economy().DailyGift(); }
void Shell::walkthroughchanges() { economy().walkthroughchanges(); }
void Shell::reward_Fun() { economy().reward_Fun(); }
void Shell::displayIncentivizedAd() { economy().displayIncentivizedAd(); }
void Shell::checkYouHaveEnoughCoins() { economy().checkYouHaveEnoughCoins(); }
void Shell::CalculateCoinsSpent(int32_t price) { economy().CalculateCoinsSpent(price); }

// Only the available flag goes on; the rest of the status stays here.
void Shell::onConnection(const ReachabilityStatus& status) {
  economy().onConnection(status.available);
}

void Shell::ShowTimeBasedAds() { economy().ShowTimeBasedAds(); }
void Shell::ReleasedGame() { economy().ReleasedGame(); }
void Shell::consentInformation_checked() { economy().consentInformation_checked(); }
void Shell::ShowFun() { economy().ShowFun(); }

// ---- engine::Host: what a level asks for ----

bool Shell::panelCovers() {
  if (auto pause = pauseMc(); pause && pause->visible()) return true;
  // Reads economy_ directly, so asking whether a panel covers the level does not create the
  // Economy. Before its first use the answer depends on the pause clip alone.
  return economy_ && economy_->panelShown();
}

void Shell::earnCoins(int32_t earnState) { economy().earnCoins(earnState); }

void Shell::deductHint1PuzzleCoins(engine::HelpCallback done, int32_t level, int32_t hintNumber,
                                   int32_t kind) {
  // The callback is moved on, so done must not be used after this call.
  economy().deductHint1PuzzleCoins(std::move(done), level, hintNumber, kind);
}

void Shell::deductHintPuzzleCoins(int32_t, const Value&, engine::HelpCallback done) {
  economy().deductHintPuzzleCoins(std::move(done));
}

// Passes on kind and puzzle only. The callback is unnamed and is not kept here, unlike in
// deductSkipPuzzleCoins(), which hands its own on.
void Shell::deductSkipPuzzleCoinsAsk(int32_t kind, int32_t puzzle, engine::HelpCallback) {
  economy().deductSkipPuzzleCoinsAsk(kind, puzzle);
}

void Shell::deductSkipPuzzleCoins(int32_t, const Value&, engine::HelpCallback done) {
  economy().deductSkipPuzzleCoins(std::move(done));
}

void Shell::deductskipvideoCoins(int32_t level, int32_t video) {
  economy().deductskipvideoCoins(level, video);
}

void Shell::deductWalkthroughCoins(int32_t level) { economy().deductWalkthroughCoins(level); }

}  // namespace lf::shell
