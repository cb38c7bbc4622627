/*
 * Plays a clip by itself on display: frame 1 chooses between jumping to the end, playing or
 * resting, and the last frame saves the flag.
 */
#include "engine/self_play.h"

#include "engine/game_mc.h"
#include "platform/movie/library.h"

namespace lf::engine {

void SelfPlay::init() {
  FrameScripts scripts;
  scripts[1].push_back([this] {
    stop();
    if (!row_.doneFlag.empty() && flag(row_.doneFlag))
      gotoAndStop(totalFrames());
    else if (logic() && logic()->holds(row_.startsWhen))
      gotoAndPlay(2);
  });
  // A clip already done jumps here too, so `atEnd` runs again then.
  scripts[totalFrames()].push_back([this] {
    stop();
    if (!row_.doneFlag.empty()) save(row_.doneFlag);
    if (row_.atEnd) row_.atEnd(*this);
  });
  addCues(row_.cues, std::move(scripts));
}

void linkSelfPlays(Library& lib, const std::vector<SelfPlayRow>& rows) {
  for (const SelfPlayRow& r : rows) lib.link(r.symbol, [r] { return std::make_shared<SelfPlay>(r); });
}

}  // namespace lf::engine
