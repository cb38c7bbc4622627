// Putting a new window back on its kept place under a window manager that frames it.
//
// A window manager puts its frame, not the window inside it, at the place a new window asks for:
// the window then lands lower and to the right by the frame's size, and each start from the kept
// place would drift by that much. Once the window manager has framed and shown the window, and
// the frame has stopped moving, the frame is moved once so that the window's inside stands on
// the kept place. Only once, and only in the first moments, so that a late reading never moves
// the window a second time and a player's own move is never undone.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

namespace lf::frontend {

// What the window system says about a window now.
struct FrameReading {
  bool shown = false;          // mapped, and framed when a window manager frames windows
  int x = 0, y = 0;            // the window's inside, in screen coordinates
  int frameX = 0, frameY = 0;  // the outer top-left corner of its frame (the window when none)
  bool operator==(const FrameReading&) const = default;
};

// Decides, reading by reading, when and where to move the frame.
class PlaceKeeper {
 public:
  // Keeps the window's inside at (x, y) until `untilMs` (the clock the readings come with).
  PlaceKeeper(int x, int y, uint64_t untilMs) : x_(x), y_(y), untilMs_(untilMs) {}

  struct Step {
    enum class Kind { Wait, Move, Done } kind = Kind::Wait;
    int frameX = 0, frameY = 0;  // for Move: where the frame's top-left goes
  };
  // The next step, given what the window system says now (nullopt: nothing frames the window,
  // or the window system cannot say). A move is asked for once the window is shown and its
  // readings have agreed for a moment; after one move, or past `untilMs`, every step is Done.
  Step next(const std::optional<FrameReading>& now, uint64_t nowMs);
  bool done() const { return done_; }

 private:
  int x_, y_;
  uint64_t untilMs_;
  std::optional<FrameReading> last_;  // the last reading of the shown window
  uint64_t since_ = 0;                // since when it has read the same
  bool done_ = false;
};

// Reads the window's place and frame from the window system; nullopt where it cannot (not X11,
// no window manager that frames it).
std::optional<FrameReading> readFrame(SDL_Window* window);
// Asks the window manager to move the window's frame so that its top-left corner is at (x, y).
bool moveFrame(SDL_Window* window, int x, int y);

// Full screen is the window manager's to carry out; where none runs that does (none at all, or
// one that does not know full screen), the window asked for full screen stays as it was while
// SDL draws for the whole display. Whether one runs that does: nullopt where the window system
// cannot say (not X11).
std::optional<bool> fullscreenManaged(SDL_Window* window);
// Moves and sizes the window itself: its inside to (x, y), w×h.
bool placeWindow(SDL_Window* window, int x, int y, int w, int h);

// SDL wakes its own event wait by sending an event to the window over a second connection to
// the X server. One sent just before the window is destroyed can reach the server after the
// destroy, and its BadWindow error, read when SDL closes that connection, would end the program
// with status 1 on the way out (the progress is kept by then, but the exit reads as a failure).
// Installed before SDL starts its video (SDL keeps the handler it found and hands errors on to
// it), this drops that one error: an event sent to a window that is gone. Every other X error
// is handled as before.
void tolerateEventsToGoneWindows();

}  // namespace lf::frontend
