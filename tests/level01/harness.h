// The end-to-end harness of level 1: the engine's shell double with level 1 loaded as the
// shipped movie "Game1" through the movie loader, handed the shell with `getAccess`.
#pragma once

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "levels/level01/game_mc_1.h"
#include "platform/display/stage.h"
#include "platform/movie/loader/loader.h"
#include "platform/movie/loader/registry.h"
#include "tests/engine/double_host.h"

namespace lf::level01test {

inline constexpr const char* kMc = "root.gameMc";

// PNG pictures of a stage through the SDL front-end's offscreen view, written into a folder.
class StageSnapshots {
 public:
  explicit StageSnapshots(std::filesystem::path dir);
  ~StageSnapshots();
  StageSnapshots(const StageSnapshots&) = delete;
  StageSnapshots& operator=(const StageSnapshots&) = delete;
  // "" or why the picture could not be written.
  std::string take(Stage& stage, const std::string& file);
  const std::filesystem::path& dir() const { return dir_; }
  // Whether this build can take pictures (it has the SDL front-end).
  static bool supported();
  // "" when `file` in the folder is a picture that is not blank, else what is wrong with it.
  std::string verify(const std::string& file) const;
  // The build folder's snapshot folder (when built with the front-end), else `fallback`.
  static std::filesystem::path folder(const std::filesystem::path& fallback);

 private:
  struct View;
  std::filesystem::path dir_;
  std::unique_ptr<View> view_;
};

class Level1Harness : public enginetest::DoubleHost {
 public:
  Level1Harness();
  ~Level1Harness() override;

  // Loads "Game1" through the loader and hands it the shell (level number 1).
  void load(const std::string& language = "english");

  // Continues a saved game made up for a test: the record holds `saved`, the scene `label`, the
  // inventory `strip` (item frames from slot 1), the task panel closed once, and every flag
  // named in `flags` true. False with the reason in error().
  bool startSaved(const std::string& label, const std::vector<std::string>& flags,
                  const std::vector<int>& strip = {});
  // A new instance of a symbol of the loaded movie's library, added to the logic clip as
  // `name` at (x, y): its frame 1 is built there, as a placed clip's is.
  std::shared_ptr<MovieClip> place(const std::string& symbol, const std::string& name, double x,
                                   double y);

  // Script lines for the level: a tap on a child of the logic clip, a drag of the slot holding
  // `item` onto a child of the logic clip.
  static std::string tapLine(std::string_view path);
  std::string dragLine(int item, std::string_view target);
  // The slot number holding `item` (0 when none).
  int slotOf(int item);

  level01::GameMc_1& mc();
  level01::Data_1& data() { return mc().data(); }

  // A PNG of the stage in the snapshot folder; "" or why it could not be written.
  std::string snapshot(const std::string& file);
  std::filesystem::path snapshotDir() const;

 protected:
  void onUnload() override;

 private:
  movie::MovieRegistry registry_;
  std::unique_ptr<movie::MovieHost> host_;
  std::shared_ptr<movie::Loader> loader_;
  std::unique_ptr<StageSnapshots> snapshots_;
};

}  // namespace lf::level01test
