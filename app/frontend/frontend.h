// The SDL front-end of the executable: SDL set-up, the window mode (the stage scaled to a
// resizable window keeping its shape, the mouse as touch, Escape as Back, F11 for full screen,
// the loop on real time) and the offscreen view that the headless mode draws its snapshots with.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/frontend/fonts.h"
#include "app/frontend/module.h"
#include "app/frontend/renderer.h"

namespace lf {
class Stage;
class Loop;
}  // namespace lf

namespace lf::frontend {

// SDL and SDL_ttf for the life of the object.
class SdlSession {
 public:
  // With `video`, the video subsystem too (a display is needed). nullptr with the reason in
  // *error when something cannot start.
  static std::unique_ptr<SdlSession> start(bool video, std::string* error);
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  bool video() const { return video_; }

 private:
  explicit SdlSession(bool video) : video_(video) {}
  bool video_;
};

// The window's size and place on the screen, kept across starts in a small text file
// ("x y width height").
struct WindowPlace {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};
// nullopt when the file is missing or does not hold a sensible place.
std::optional<WindowPlace> readWindowPlace(const std::filesystem::path& file);
bool writeWindowPlace(const std::filesystem::path& file, const WindowPlace& place);

// When the window draws: at most once per game frame, and only when something drawn on the
// stage changed since its last picture (Stage::drawRevision), or when the window lost its
// picture (shown again, resized).
class DrawGate {
 public:
  // Whether to draw now, `loopFrame` being the loop's frame count.
  bool due(const Stage& stage, uint64_t loopFrame) const;
  // The picture of the stage as it is now was drawn.
  void drawn(const Stage& stage, uint64_t loopFrame);
  // The window's picture must be drawn again, changed or not.
  void invalidate() { lost_ = true; }

 private:
  bool lost_ = true;  // nothing drawn yet
  uint64_t revision_ = 0;
  uint64_t frame_ = 0;
};

// Runs the window until it is closed (or quitAfterMs passed). Returns the exit status;
// problems are written to `err`.
int runWindow(Stage& stage, Loop& loop, FontLibrary& fonts, const WindowOptions& opts,
              std::ostream& err);

// Draws the stage offscreen at a fixed size, for snapshots.
class OffscreenView {
 public:
  static std::unique_ptr<OffscreenView> create(int width, int height, FontLibrary& fonts,
                                               std::string* error);
  // Draws the stage as it is now and writes it as PNG; "" or the error.
  std::string snapshot(const Stage& stage, const std::filesystem::path& file);
  // The captions of the stage as it is now, drawn or left out (captionLines() gives the lines
  // of those drawn).
  std::vector<ShownCaption> captions(const Stage& stage);
  // The text fields whose words can be seen now, with where they are inked.
  std::vector<ShownText> texts(const Stage& stage);
  // Every word a player sees on the stage now: the captions and the text fields, one line each.
  std::string wordLines(const Stage& stage);
  void setDebugCaptions(bool on) { renderer_.setDebugCaptions(on); }

 private:
  OffscreenView(std::unique_ptr<OffscreenCanvas> canvas, FontLibrary& fonts);
  std::unique_ptr<OffscreenCanvas> canvas_;
  Renderer renderer_;
};

}  // namespace lf::frontend
