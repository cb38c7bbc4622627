// The executable's window, sound device and pictures live in a module of their own
// (lanternfold-frontend.so, beside the executable or in lib/lanternfold), loaded the first time
// one of them is needed: a headless run that draws nothing maps none of SDL and the display,
// audio and text libraries it pulls in. The module finds the platform code (display, trace,
// time, sound) in the executable, which exports it.
//
// This header is all the executable sees of the module: no SDL type appears in it.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

namespace lf {
class Stage;
class Loop;
class SoundBackend;
}  // namespace lf

namespace lf::frontend {

struct WindowOptions {
  int width = 800;  // the window's first size; it can be resized
  int height = 480;
  // The file the window's size and place are kept in (empty: not kept). A place read from it
  // is used unless `sizeGiven` (the size was asked for on the command line).
  std::filesystem::path placeFile;
  bool sizeGiven = false;
  // Start in full screen (the key F11 switches it on and off).
  bool fullscreen = false;
  std::string title = "Lanternfold";
  // Quit by itself after this much real time (< 0: only when closed).
  double quitAfterMs = -1;
  // Before quitting, read the window's picture back into this PNG (empty: none).
  std::filesystem::path snapshot;
  // The window losing and gaining the input focus: the app going to the background and back.
  std::function<void()> onFocusLost;
  std::function<void()> onFocusGained;
  // Asked every frame: true closes the window (the app asked to quit).
  std::function<bool()> quitRequested;
  // Start with the debug captions (instance names and frame labels); F3 switches them.
  bool debugCaptions = false;
};

// The stage drawn offscreen at a fixed size: snapshots and caption lists of a headless run.
class PictureView {
 public:
  virtual ~PictureView() = default;
  // Draws the stage as it is now and writes it as PNG; "" or the error.
  virtual std::string snapshot(const Stage& stage, const std::filesystem::path& file) = 0;
  // Every word drawn on the stage as it is now (captions and text fields), one line each.
  virtual std::string captionLines(const Stage& stage) = 0;
  virtual void setDebugCaptions(bool on) = 0;
};

class Frontend {
 public:
  virtual ~Frontend() = default;
  // Starts SDL and its fonts (with `video`, a display too); "" or why it cannot. The other
  // calls need a started front-end; views and sound backends go before it.
  virtual std::string start(bool video) = 0;
  // The font found for each script.
  virtual std::string describeFonts() = 0;
  // A warning in a message box of its own; false when it cannot be shown.
  virtual bool showWarning(const std::string& title, const std::string& text) = 0;
  // Whether a PNG file holds a picture that is not blank: "" when it does, else what is wrong.
  virtual std::string verifyPng(const std::filesystem::path& file) = 0;
  // The audio device (null when there is none: the caller plays silently).
  virtual std::unique_ptr<SoundBackend> openSound(Loop& loop) = 0;
  virtual std::unique_ptr<PictureView> offscreen(int width, int height, std::string* error) = 0;
  // Runs the window until it is closed; the exit status, problems written to `err`.
  virtual int runWindow(Stage& stage, Loop& loop, const WindowOptions& opts,
                        std::ostream& err) = 0;
};

// The module's one entry point.
using FrontendFactory = Frontend* (*)();
inline constexpr const char* kFrontendEntry = "lf_frontend_create";
inline constexpr const char* kFrontendModule = "lanternfold-frontend.so";

// Loads the module (once per process; it stays loaded) and makes a front-end: beside the
// executable, else in ../lib/lanternfold. Null with the reason in *error.
std::unique_ptr<Frontend> loadFrontend(std::string* error);

}  // namespace lf::frontend
