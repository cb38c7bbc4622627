// SelfPlay: an animation that starts by itself as it is shown, once its condition holds (a clue
// that appears once a device runs, a step that moves once its lock is open), and remembers that
// it has played.
//
//   engine::linkSelfPlays(lib, {{.symbol = "xzsds_304", .startsWhen = all(T("num1_Corrected")),
//                                .doneFlag = "step_Corrected", .cues = {off(2), on(19)}}});
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/conditions.h"
#include "engine/objects.h"

namespace lf {
class Library;
}

namespace lf::engine {

// Done (`doneFlag` set) it shows its last frame at once; while `startsWhen` holds it plays from
// frame 2 as it is shown, and at its last frame saves `doneFlag` (when named) and runs `atEnd`;
// otherwise it rests on frame 1. Without a `doneFlag` it plays again on every display.
struct SelfPlayRow {
  std::string symbol{};
  Cond startsWhen{};
  std::string doneFlag{};
  std::vector<Cue> cues{};
  std::function<void(ObjectClip&)> atEnd{};  // after the flag, at the last frame
};

class SelfPlay : public ObjectClip {
 public:
  explicit SelfPlay(SelfPlayRow row) : row_(std::move(row)) {}
  void init() override;

 private:
  SelfPlayRow row_;
};

void linkSelfPlays(Library& lib, const std::vector<SelfPlayRow>& rows);

}  // namespace lf::engine
