// Scene rows: what entering a view of the logic clip does. Every label between "game" and
// "finalAnimation" runs the engine's scene step; a level writes one row for each view that
// does more than the default, and the room rows list the hot spots they hold.
//
//   {.label = "main1",
//    .spots = {{.spot = "zoom8", .hiddenWhen = all(T("candle_taken"))},  // the candle's shelf
//              {.spot = "zoom9"}}},                                       // never hidden
//   {.label = "zoom20", .room = "zoom52"},   // entered from a close-up, not from a room
//   {.label = "zoom6", .messages = {{.frame = 4, .when = all(F("key_Seen"))}}},
//
// The step, in order: the view's puzzle skip (`EngineOptions::skips`), the resume point
// (`currentlabel` and the saved marker), the back target, the close target, the message hidden
// in rooms, the seen flags, the room's hot spots hidden by their conditions, the hint-order
// marks, the way-back hint's place, the first entry message whose condition holds, then the
// level's hook `sceneEntered`.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/conditions.h"
#include "platform/display/display.h"
#include "platform/movie/movie.h"

namespace lf::engine {

// A hot spot of a room: the close-up it opens by name. The room hides it for good while
// `hiddenWhen` holds (never when unset); the close-up's back button leads to this room unless
// the close-up's own row names another. A spot standing inside an object of the room (a lid
// that opens on it) names that object's instance path in `in`.
struct SceneSpot {
  std::string spot;
  std::optional<Cond> hiddenWhen{};
  std::string in{};
  // The spot's instance path below the logic clip.
  std::string path() const { return in.empty() ? spot : in + "." + spot; }
};

// Frame `frame` of `Mtxt`, shown on entry for `ms` (0: the level's `scenes.messageMs`) while
// `when` holds; or, with `words` (English, put into the player's language as they are drawn),
// those words in the message clip, where no frame of the level's says what the view waits for.
struct EntryMessage {
  int frame = 0;
  double ms = 0;
  Cond when{};
  std::string words{};
};

// Hint-order entry `index` is marked seen (the room scan skips it) while `when` holds.
struct HintMark {
  int index = 0;
  Cond when{};
};

// Where a room's way-back hint (`DownHintpath_mc`) stands: on the button `whenDone` once every
// flag of `doneFlags` is set, else on `otherwise`.
struct BackHint {
  std::vector<std::string> doneFlags{};
  std::string whenDone;
  std::string otherwise;
};

// A clip of a view whose frames are states a player set or a step needs (a lever up or down, a
// bowl shut or cut open): on each frame `at` it rests on, its caption is its title with the
// state's words ("lever slot (lever: down)"; the words alone for a clip with no title, where
// they begin with its title and a colon: "bowl: empty" on the bowl, or where the frame says they
// are the whole caption), both in the player's language, so that two states drawn alike still
// read apart. On other frames (and while it plays) it keeps its title, or takes the words of a
// row that gives neither frame nor label. A frame is given by number or by label; where one frame
// is a state in more than one way (an opened bowl with its food still in it, or taken), its rows
// say which by `when`, and the first that holds gives the words.
struct StateFrame {
  int frame = 0;          // counted from the end when below 0 (-1: the last frame); 0: see above
  std::string label{};    // in place of `frame`
  std::string words;
  // The words name the clip themselves, in place of its title ("double lock (first part), the
  // same lock as ..." on a lock whose title says only the last half).
  bool whole = false;
  Cond when{};            // read as the caption is drawn
  // The words while the clip plays on its way to this frame from the state before it (a
  // machine taking in its powder); empty: the row's `playing` words.
  std::string toward{};
};
struct StateWords {
  std::string clip;  // its instance path below the logic clip
  std::vector<StateFrame> frames{};
  // The child of the clip that carries the words, where the clip's own box holds its controls
  // (a lever drawn inside the slot that pulls it); empty: the clip itself.
  std::string on{};
  // The words while the clip plays between its states (a machine at work: "working…"); empty:
  // its title alone.
  std::string playing{};
};

struct SceneRow {
  std::string label;
  // Where the back button ("downbtn") leads; empty: the room whose spots name this view.
  std::string room{};
  // False: the view draws no back button, another of its arrows leading where it would (one
  // way to each place); `room` still sets the back target the hints go by.
  bool backButton = true;
  std::string close{};  // where the close button leads from this view (empty: unchanged)
  // Stores the label as the resume point; empty: rooms and close-ups do, inner views do not.
  std::optional<bool> storesLabel{};
  bool writesSaved = true;              // with the label, the saved marker is written
  std::vector<std::string> seen{};      // flags set and saved on entry
  std::vector<EntryMessage> messages{};  // the first that holds is shown
  std::vector<SceneSpot> spots{};        // a room's hot spots
  std::vector<HintMark> marks{};
  std::optional<BackHint> backHint{};
  std::vector<StateWords> states{};  // clips captioned by their state (see StateWords)
};

// Captions `shows` (the state clip itself, or a child of it) by the frame `clip` rests on, as
// `StateWords` says; `reader` reads the frames' `when` conditions.
void showStateWords(const std::shared_ptr<MovieClip>& clip, MovieClip& shows,
                    const std::vector<StateFrame>& frames, const std::string& playing = {},
                    CondReader reader = {});

using SceneRows = std::vector<SceneRow>;

// Row shorthands: a hot spot hidden for good once `when` holds, or once the flag `taken` is set
// (what its close-up holds taken, its lock open); message `frame` of `Mtxt` shown on entry while
// `when` holds (for the level's usual time).
inline SceneSpot spot(std::string name, Cond when) { return {.spot = std::move(name), .hiddenWhen = when}; }
inline SceneSpot spot(std::string name, const char* taken) { return spot(std::move(name), all(T(taken))); }
inline EntryMessage says(int frame, Cond when) { return {.frame = frame, .when = when}; }

// The words scene rows are written in, for a level's table: `using namespace engine::scene_words;`.
namespace scene_words {
using engine::all;
using engine::always;
using engine::any;
using engine::Cond;
using engine::F;
using engine::none;
using engine::says;
using engine::spot;
using engine::T;
}  // namespace scene_words

// A room: "main" followed by digits ("main1"). A view with a back button leads back to a room;
// one entered from a close-up may return by its close button instead.
bool isRoomLabel(std::string_view label);

// The index of `label` in a hint order (`order[k]` the close-up that room hint path k points
// at, entry 0 empty); 0 when it is not listed.
int hintOrderIndex(std::span<const std::string_view> order, std::string_view label);

// The row of `label`; nullptr when the view has none.
const SceneRow* sceneRow(const SceneRows& rows, std::string_view label);

// The room whose spots hold `label`; empty when none does.
std::string roomOfSpot(const SceneRows& rows, std::string_view label);
// Where the back button of `label` leads: its row's room, else (unless `byClose`) the room
// whose spots hold it.
std::string backTargetOf(const SceneRows& rows, std::string_view label, bool byClose = false);
// Where the close button of `label` leads: its row's close target, else (with `byClose`) the
// room whose spots hold it.
std::string closeTargetOf(const SceneRows& rows, std::string_view label, bool byClose);

// What a movie must hold for the rows of the logic clip `logicSymbol`: every labelled view,
// each room's hot spots on its frame, the back button on each view that leads back to a room
// and the message clip on each view that shows one.
// `byClose`: close-ups go back to their room by their close button (`scenes.closeUpsByClose`).
MovieUses sceneUses(const SceneRows& rows, const std::string& logicSymbol, bool byClose = false);

}  // namespace lf::engine
