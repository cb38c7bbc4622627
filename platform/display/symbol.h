// What a library symbol's art says: its frames, labels, placeholder bounds and the children
// placed on its timeline. platform/movie reads these from a movie description; display uses
// them to build timelines.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/geometry.h"
#include "platform/display/interned_text.h"

namespace lf {

class DisplayObject;

enum class SymbolKind {
  Clip,    // a MovieClip
  Button,  // a MovieClip whose children take no input, with the hand cursor
  Text,    // a text field
  Sound,   // a sound (listed for lookups; created by the sound library)
};

enum class TextAlign { Left, Center, Right };

// What a tappable thing is for a player, which the placeholder drawing shows at a glance:
// a close-up to open (look), a place to put an item (drop), a thing to tap (object), a way to
// another room (go), a button of the game's own (button), a panel's close, confirm and back;
// a backdrop takes taps but says nothing (the room itself, a panel's shade).
enum class Role : uint8_t { None, Look, Drop, Object, Go, Button, Close, Confirm, Back, Backdrop };
// The role's name in a description ("look", ...; "" for None) and back (nullopt: unknown).
const char* roleName(Role r);
std::optional<Role> roleNamed(std::string_view name);

struct FrameLabel {
  InternedText name;
  int frame = 1;
};

// How a text field looks.
struct TextStyle {
  std::string text;
  double size = 12;
  uint32_t color = 0x000000;  // 0xRRGGBB
  TextAlign align = TextAlign::Left;
};

// A child on a symbol's timeline: a clip instance (symbol set) or a text field (text set).
// A large description holds many thousands: names are interned and the text field's look is
// kept out of line, so that a placement takes 120 bytes.
struct Placement {
  InternedText name;    // instance name (may be empty)
  InternedText symbol;  // placed symbol; empty for a text field
  int first = 1;        // frame span, inclusive
  int last = 1;
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;
  std::optional<bool> mouseEnabled;   // unset: the object's default
  std::optional<bool> mouseChildren;  // unset: the object's default
  // What a player is told of the instance (in English; the stage's words translate it) and
  // what it is for; empty and None: the symbol's own.
  InternedText title;
  Role role = Role::None;
  // Text fields only: the box (in the field's own coordinates) and the look.
  HeapOptional<TextStyle> text;
  Rect box;

  bool isText() const { return text.has_value(); }
  bool spans(int frame) const { return frame >= first && frame <= last; }
};
static_assert(sizeof(Placement) <= 120, "a placement is kept small: see above");

struct SymbolInfo {
  std::string name;  // the symbol's class name
  SymbolKind kind = SymbolKind::Clip;
  int frames = 1;
  std::vector<FrameLabel> labels;     // sorted by frame
  Rect bounds;                        // placeholder bounds in the symbol's own coordinates
  std::optional<uint32_t> color;      // placeholder fill, else derived from the name
  std::vector<Placement> placements;  // in stacking order (first = bottom)
  std::vector<int> stops;             // frames whose script stops the timeline
  std::vector<int> blank;             // frames whose own art is empty (nothing drawn)
  // A navigation arrow: "left", "right", "up", "down"; "edge" (towards the stage's side: left
  // or right in its outer thirds, else up or down) or "name" (the instance name says: up, down, left, right, prev, next; none for a
  // "close" button; else as "edge"). "" otherwise.
  InternedText arrow;
  TextStyle text;                     // Text symbols: the field's look
  InternedText title;                 // every instance's title and role unless placed with its own
  Role role = Role::None;

  int frameOf(std::string_view label) const;  // 0 when there is no such label
  // The label standing on `frame` ("" when none).
  std::string labelAt(int frame) const;
  bool stopsAt(int frame) const;
  bool blankAt(int frame) const;
};

// Makes the instances placed on timelines. platform/movie's Library implements it.
class SymbolSource {
 public:
  virtual ~SymbolSource() = default;
  // A new instance of the symbol, its class constructed and its timeline bound but frame 1
  // not yet built; nullptr (and a trace line) for an unknown symbol.
  virtual std::shared_ptr<DisplayObject> instantiate(std::string_view symbol) = 0;
};

}  // namespace lf
