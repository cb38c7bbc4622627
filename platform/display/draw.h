// What the front-end draws: the visible tree flattened into placeholder shapes in stage
// coordinates, back to front. The SDL window and the PNG snapshots both draw this list.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/display.h"
#include "platform/display/geometry.h"

namespace lf {

class Stage;

struct DrawItem {
  enum class Kind { Clip, Text };
  Kind kind = Kind::Clip;
  const DisplayObject* object = nullptr;  // valid until the tree changes
  // The placeholder rectangle mapped to the stage: corners (top-left, top-right, bottom-right,
  // bottom-left), its bounding box, and the accumulated rotation in degrees.
  std::array<Point, 4> quad{};
  Rect bounds;
  double rotation = 0;
  double alpha = 1;  // accumulated through the ancestors
  // Clips: fill and outline colours (0xRRGGBB) and the caption lines.
  uint32_t fill = 0;
  uint32_t outline = 0;
  std::string name;   // instance name
  std::string label;  // current frame label (clips), "" when none
  std::string symbol;
  // Text fields: what to write, in the box.
  std::string text;
  uint32_t textColor = 0;
  double textSize = 12;  // in stage pixels (scaled with the field)
  TextAlign align = TextAlign::Left;
  // The first glow filter of the object, if any.
  std::optional<GlowFilter> glow;
  // Clips: the description leaves the current frame empty (only a glow is drawn).
  bool blank = false;
  // Clips resting on one of a few frames (a state: open or shut, face up or down): the frame
  // number, and the fill is that frame's own shade; 0 for other clips.
  int state = 0;
  // The state is something to read (a wheel, a dial, a counter, a meter): its number shows.
  bool readable = false;
  // What a readable state's badge says: the face the clip shows ("" between a dial's stops).
  std::string badge;
  // A hint's mark, drawn as a pointer at its middle.
  bool pointer = false;
  // Clips: what the game captions the clip with for a player ("" when it sets nothing), and
  // whether the clip takes taps.
  std::string caption;
  bool tappable = false;
  // Clips: a clip it lies in neither takes presses nor passes them on (a level's input is off
  // while it plays something): nothing here takes a tap, whatever its role.
  bool inputOff = false;
  // What the clip is for a player: its title in the stage's words ("" when none) and its role.
  std::string title;
  Role role = Role::None;
  // Clips drawn as an arrow (a navigation button): where it points.
  enum class Arrow { None, Left, Right, Up, Down };
  Arrow arrow = Arrow::None;
};

// Visible objects with a placeholder (clips) or a box (text fields), in drawing order.
std::vector<DrawItem> buildDrawList(const Stage& stage);

// The object's path of instance names from the stage ("root.MC1.gameMc.zoom7"; a nameless
// step shows as its symbol in angle brackets).
std::string pathOf(const DisplayObject& o);

// The contrast ratio of two colours (0xRRGGBB), from 1 (alike) to 21 (black and white). A text
// field's words are drawn in black or white where their own colour stands out from the clip
// under them by less than 3.
double contrastRatio(uint32_t a, uint32_t b);
// Placeholder fill for a symbol: a stable, pleasant colour derived from its name.
uint32_t placeholderColor(std::string_view symbolName);
// A darker shade of a colour for outlines.
uint32_t outlineColor(uint32_t fill);
// The shade of a state clip's fill on `frame`: frame 1 keeps the colour, each later frame turns
// its hue further and alternates its lightness, so that neighbouring frames differ plainly.
uint32_t stateShade(uint32_t fill, int frame);
// A clip with more frames than this is a sequence of scenes, an animation or a set of language
// frames, not a set of states.
inline constexpr int kMaxStateFrames = 12;

// A stage point where a press would reach `target` (hit it or one of its content objects, so
// that its listeners get the event), inside the stage; nullopt when there is none (hidden,
// covered, off stage or input off).
std::optional<Point> findTapPoint(const Stage& stage, const DisplayObject& target);

}  // namespace lf
