// A level's object clips as one set of rows of the engine's kinds: what links them to their
// symbols, and what the movie must hold for them (derived from the rows, for the movie test).
#pragma once

#include <string>
#include <vector>

#include "engine/boards.h"
#include "engine/code_lock.h"
#include "engine/objects.h"
#include "engine/sequences.h"
#include "platform/movie/movie.h"

namespace lf::engine {

struct ObjectRows {
  std::vector<PickUpRow> pickUps{};
  std::vector<PictureRow> pictures{};
  std::vector<PropRow> props{};
  std::vector<CodeLockRow> locks{};
  std::vector<SequenceRow> sequences{};
  std::vector<BoardRow> boards{};
  std::vector<MatchBoardRow> matchBoards{};
  std::vector<LidRow> lids{};
};

void linkObjects(Library& lib, const ObjectRows& rows);

// A tutorial room's button panel: `code` on the buttons of `symbol` in `view`, armed once `arms`
// holds (notice 4 until then); each right press glows and shows on the bar `loadMc` (base 6, two
// frames a press, 20 once solved), a wrong one empties it; solved, `solvedFlag`, a progress step
// and 300 ms later the room main1.
inline SequenceRow loadBarPanel(std::string symbol, std::string view, std::vector<int> code,
                                std::string solvedFlag, Cond arms) {
  return {.symbol = std::move(symbol),
          .view = std::move(view),
          .code = std::move(code),
          .solvedFlag = std::move(solvedFlag),
          .arms = arms,
          .notice = 4,
          .pressSounds = {"arrowsnd"},
          .shows = ButtonShows::Glow,
          .indicator = {.child = "loadMc", .first = 1, .step = 2, .base = 6, .done = 20},
          .progressOnSolve = true,
          .solveDelayMs = 300,
          .goesTo = "main1"};
}

// The symbols, children and labels the rows name: each kind's item child, tap children, parts,
// resting labels, wheels, turn buttons, body and clue; a board's cells, markers, buttons,
// lamps and the labels its solved animation names; a sequence's buttons, lamps and labels.
MovieUses objectUses(const ObjectRows& rows);

// The frames the rows name that their clips' timelines lack, one line each: a cue or a rest off
// the timeline, rests out of order or on the last frame, a wheel with fewer frames than its code.
std::vector<std::string> objectFrameFaults(const MovieDesc& movie, const ObjectRows& rows);

}  // namespace lf::engine
