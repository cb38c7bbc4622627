// The main progress record and the range files without the rest of the shell: every other call
// of the level host interface does nothing, and the shell's frame is a number the test sets.
#pragma once

#include <string_view>

#include "shell/progress/progress.h"

namespace lf::shell {

class ProgressOnly : public Progress {
 public:
  explicit ProgressOnly(Storage& s, int shellFrameNumber) : Progress(s), frame(shellFrameNumber) {}

  int frame;

  void responseFun() override {}
  DisplayObjectPtr getClass(std::string_view) override { return nullptr; }
  void Playsound(std::string_view) override {}
  void mutefun() override {}
  void bgmutefun() override {}
  std::shared_ptr<MovieClip> pauseMc() override { return nullptr; }
  void main_langfun() override {}
  void shared_object(int32_t) override {}
  void MainMenu() override {}
  void checkRFun() override {}
  void rFun() override {}
  void ContactFun() override {}
  void shareGameFun() override {}
  void earnCoins(int32_t) override {}
  void deductHint1PuzzleCoins(engine::HelpCallback, int32_t, int32_t, int32_t) override {}
  void deductHintPuzzleCoins(int32_t, const Value&, engine::HelpCallback) override {}
  void deductSkipPuzzleCoinsAsk(int32_t, int32_t, engine::HelpCallback) override {}
  void deductSkipPuzzleCoins(int32_t, const Value&, engine::HelpCallback) override {}
  void deductskipvideoCoins(int32_t, int32_t) override {}
  void deductWalkthroughCoins(int32_t) override {}

 protected:
  int shellFrame() const override { return frame; }
  void finishRetrieve() override {}
};

}  // namespace lf::shell
