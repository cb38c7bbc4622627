// PNG pictures of a stage through the SDL front-end's offscreen view, written into a folder: the
// one snapshot helper of the level runs (the script's `snapshot` command goes through it).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/geometry.h"

namespace lf {
class DisplayObject;
class Stage;
}

namespace lf::leveltest {

// A clip of the screen and its caption as the front-end places it (see frontend::ShownCaption).
struct ScreenCaption {
  std::string path, name, symbol, role;  // role: "" when none
  bool tappable = false;
  Rect bounds;       // the clip, stage coordinates
  std::string text;  // the words drawn ("" when none)
  Rect rect;         // where they are drawn
  double size = 0;   // the size they are drawn at, in stage pixels
  std::string left;  // why nothing is drawn
  bool textOver = false, covered = false;
  bool game = false;  // the game's own words (an item's name, a card's mark)
  bool hidden = false;  // the whole clip lies under an opaque clip drawn later
  std::string title;    // its title before any number
  int number = 0;       // the number shown after its title among same-titled things (0: none)
  Rect uncovered;       // covered: the largest part of the clip beside what covers its words
  const DisplayObject* object = nullptr;  // the clip itself, valid until the stage changes
  size_t order = 0;     // its place in the drawing order (shared with the texts')
};

// A text field's words as the front-end draws them (see frontend::ShownText).
struct ScreenText {
  std::string path, text;
  Rect rect;  // where its words are inked (empty: nowhere)
  size_t order = 0;
  const DisplayObject* object = nullptr;
};

class StageSnapshots {
 public:
  explicit StageSnapshots(std::filesystem::path dir);
  ~StageSnapshots();
  StageSnapshots(const StageSnapshots&) = delete;
  StageSnapshots& operator=(const StageSnapshots&) = delete;

  // Whether this build can take pictures (it has the SDL front-end).
  static bool supported();
  // The build folder's snapshot folder for `run` (<build>/tests/levels/snapshots/<run>; a
  // walkthrough's run adds a folder named after its test).
  static std::filesystem::path folder(const std::string& run);

  // Writes `file` (a path inside the folder); "" or why the picture could not be written.
  std::string take(Stage& stage, const std::filesystem::path& file);
  // Every drawn clip of the stage as it is now, with its caption; "" or why they cannot be
  // placed. `lines` gets every word drawn (captions and text fields) as the captions command
  // writes them; `texts` the text fields whose words can be seen, with where they are inked.
  std::string captions(Stage& stage, std::vector<ScreenCaption>& out, std::string* lines = nullptr,
                       std::vector<ScreenText>* texts = nullptr);
  // The next picture or caption list is drawn as a new start of the app draws it: by a view
  // that remembers nothing of the pictures before (the numbers it gave same-titled things).
  void newStart();
  // "" when `file` in the folder is a picture that is not blank, else what is wrong with it.
  std::string verify(const std::filesystem::path& file) const;
  const std::filesystem::path& dir() const { return dir_; }
  void setDir(std::filesystem::path dir) { dir_ = std::move(dir); }

 private:
  struct View;
  std::string ensureView();
  std::filesystem::path dir_;
  std::unique_ptr<View> view_;
};

}  // namespace lf::leveltest
