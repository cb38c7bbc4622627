// A shipped level on the engine's shell double: the level's movie "Game<N>" loaded from the
// generated registry through the movie loader, handed the double with `getAccess`. Scripts run
// with the walkthrough words: the roots "level" and "game", the level commands, [double] lines,
// snapshots through the one snapshot helper.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/movie/loader/loader.h"
#include "platform/movie/loader/registry.h"
#include "tests/engine/double_host.h"
#include "tests/levels/snapshots.h"

namespace lf::leveltest {

// Script paths below the logic clip start here.
inline constexpr const char* kGame = "game";

class LevelDouble : public enginetest::DoubleHost {
 public:
  explicit LevelDouble(int level);
  ~LevelDouble() override;

  int level() const { return level_; }
  // Loads "Game<N>" through the loader and hands it the double.
  void load(const std::string& language = "english");

  // Continues a saved game made up for a test: the record holds `saved`, the scene `label`,
  // the strip `frames` (item frames from slot 1), the task panel closed once, and every flag in
  // `flags` true. False with the reason in error().
  bool startSaved(const std::string& label, const std::vector<std::string>& flags,
                  const std::vector<int>& frames = {});
  // A new instance of a symbol of the loaded level's library, added to the logic clip as `name`
  // at (x, y).
  std::shared_ptr<MovieClip> place(const std::string& symbol, const std::string& name, double x,
                                   double y);

  // The logic clip as the level's class.
  template <class T>
  T& logicAs() {
    auto* t = dynamic_cast<T*>(&logic());
    if (!t) throw std::runtime_error("the logic clip is not of the level's class");
    return *t;
  }
  // The number of the shown slot holding `item`, 0 when none.
  int slotOf(int item);

  StageSnapshots& snapshots() { return snapshots_; }
  // The commands its scripts run with (the walkthrough words).
  const script::Registry& walkthroughCommands() { return commands(); }

 protected:
  void onUnload() override;

 private:
  int level_;
  movie::MovieRegistry registry_;
  std::unique_ptr<movie::MovieHost> host_;
  std::shared_ptr<movie::Loader> loader_;
  StageSnapshots snapshots_;
};

}  // namespace lf::leveltest
