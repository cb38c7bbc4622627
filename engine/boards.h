// Boards: puzzles of cells that the player rearranges until they show the goal. A board is one
// clip with cells `<cell>1..<cell>N`; what each cell shows is its face (its frame), or, on a
// board of tiles, the tile standing in that slot. The move rule is chosen by the row:
//
//   Swap   two cells tapped one after the other exchange what they show: any pair, or only a
//          second cell listed for the first (`neighbours`, which may be one-way)
//   Slide  a tapped cell's piece moves into an empty cell: an empty neighbour, or with no
//          table the first empty cell anywhere
//   Turn   button `<button>k` turns ring k: each face moves one place along the ring (its list
//          order), the last to the first; rings may share cells
//   Spin   a tap moves a cell on to its next face, the last face followed by the first
//
// The goal is tested after every move together with `needs` (a clue seen, a switch on). Solved:
// the cells stop answering, the solved flag is saved, input goes off (unless the row says not)
// and after a delay the clip plays its solved animation, whose last frame gives the reward. The
// layout is not saved: every entry starts from the start layout with nothing selected, and a
// solved board is shown solved. Frames and labels come from the clip's symbol at run time.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/conditions.h"
#include "engine/objects.h"
#include "platform/movie/movie.h"

namespace lf::engine {

// What each cell shows, cell k at index k - 1: a face (frame), or on a board of tiles the tile
// number standing in slot k.
using Layout = std::vector<int>;

struct BoardRow {
  enum class Move { Swap, Slide, Turn, Spin };
  // Faces: the cells stay and their frames change. Tiles: the cells are tiles that move between
  // slots, slot k being where tile k stands in the art when the view opens.
  enum class Shows { Faces, Tiles };

  std::string symbol{};
  std::string view{};  // taps count only while the logic clip shows this view ("": always)
  // The frame the board is played on. A board on a later frame rests on frame 1 until
  // `appearsWith` is set (a stand that a use turns into the board), then shows the board.
  At at = 1;
  std::string appearsWith{};
  Move move = Move::Swap;
  Shows shows = Shows::Faces;
  std::string cell = "M";  // the cells <cell>1..<cell>N
  Layout start{};          // empty: the faces the art shows (tiles: tile k in slot k)
  Layout goal{};           // what each cell must show, 0: anything
  // Tiles: the slot each tile must stand in (tile k at index k - 1); used instead of `goal`.
  std::vector<int> targets{};
  // Swap: the second cells allowed for each first cell; Slide: the cells a piece may move into.
  // Cell k's list at index k - 1; empty: any cell.
  std::vector<std::vector<int>> neighbours{};
  std::vector<std::vector<int>> rings{};  // Turn: ring k's cells in turning order
  std::string button = "n";               // Turn: buttons <button>1..<button><rings>
  int empty = 1;                          // Slide: the face of an empty cell
  // Faces: each cell is captioned by the face it shows, face f's words at index f - 1 (in the
  // player's language; "tile 4", "○ empty place"), not by its place on the board. Empty: the
  // cells keep their titles.
  std::vector<std::string> faceWords{};

  // Swap selection.
  std::string marker{};  // the cell's child lit (frame 2) while it is selected ("": none)
  // With a `neighbours` table: while a first cell is selected, the cells that may follow it
  // read "can swap".
  bool marksPartners = false;
  // A tap on the selected cell again only plays the sound; otherwise it is the second of the
  // pair and the move rule decides (a cell is never its own neighbour).
  bool againIgnored = false;
  double moveDelayMs = 0;  // between the second tap and the exchange; other taps wait
  int refusedNotice = 0;   // the notice on a pair the move rule refuses (0: none)

  std::string tapSound = "ClickSnd1";  // every tap on a cell or button ("": none)
  std::string lamp{};  // children <lamp>k on frame 2 while cell k shows its goal ("": none)

  // Solving.
  Cond needs{};  // what must hold besides the layout
  // The notice (a frame of `Mtxt`) shown when the layout reaches the goal while `needs` does
  // not hold: the board says why it does not open. 0: the engine's words (kNotYetWords).
  int notice = 0;
  // True: while `needs` does not hold, every tap on a cell or button shows that notice too (the
  // board takes the tap, but says it is not active yet).
  bool saysNotReady = false;
  std::string solvedFlag{};
  bool inputOffOnSolve = true;
  bool solveHidesHints = false;
  double solvedDelayMs = 500;
  At solvedFrom = 2;           // the solved animation plays from here (At{}: nothing plays)
  bool solvedStops = false;    // goes to solvedFrom and stops there (a later stage waits)
  // A solved board shows this frame when its view is entered; when that is the board's own
  // frame (`at`) it shows its goal there instead.
  At solvedAt = At::last();
  // A child of the board (its words: "solved") shown only while the board is solved, for a
  // board whose solved look is the goal alone ("": none).
  std::string solvedShows{};
  std::vector<Cue> cues{};     // cues of the solved animation
  At refreshesSkip{};          // the logic clip's skip buttons are refreshed here (skipp)
  std::function<void(ObjectClip&)> refresh{};  // the level's own refresh instead of skipp
  int usesUp = 0;              // this item leaves the strip
  At usesUpAt = At::last();
  std::string usedUpWords{};   // shown as it leaves (see CodeLockRow)
  // At the last frame: it stops, then
  Offer offer{};                             // item 0: none
  std::string setsFlag{};                    // a clue seen
  std::string goesTo{};                      // the logic clip goes to this label
  std::function<void(ObjectClip&)> atEnd{};  // anything further (a one-off of the level)
  // Played as the solved animation starts after a solve on the board (not after a skip, which
  // plays the animation by itself).
  std::string solveSound{};
  // A child that solves the board free when tapped on an unsolved showing: its sound, the
  // solved flag, then, after `solvedDelayMs`, `solveSound` and the solved animation; input is
  // left on ("": none).
  std::string freeSkip{};
  std::string freeSkipSound = "ClickSnd1";

  int cells() const;  // from start, goal or targets
};

// ---------------------------------------------------------------- the rules, on a layout

// The layout the row's goal asks for (tiles: each slot holding the tile whose target it is).
Layout goalLayout(const BoardRow& row);
// True when every cell shows its goal (cells whose goal is 0 may show anything).
bool atGoal(const BoardRow& row, const Layout& layout);
bool cellAtGoal(const BoardRow& row, const Layout& layout, int k);

// Swap: whether `second` may follow `first`; the exchange itself (false when not allowed).
// The words on a cell that may swap with the one selected (the level's word book translates them).
inline constexpr const char* kCanSwapWords = "can swap";
// The word before a place's number on a tile of a board whose tiles move ("place 3").
inline constexpr const char* kPlaceWords = "place";

bool swapAllowed(const BoardRow& row, int first, int second);
bool swapCells(const BoardRow& row, Layout& layout, int first, int second);
// Slide: the cell the piece of cell k moves into (0: none); the move (false when none).
int slideTarget(const BoardRow& row, const Layout& layout, int k);
bool slideCell(const BoardRow& row, Layout& layout, int k);
// Turn: ring k turned one place (false when there is no such ring).
bool turnRing(const BoardRow& row, Layout& layout, int ring);
// Spin: cell k on to its next face of `faces`, after the last the first.
bool spinCell(Layout& layout, int k, int faces);

// ---------------------------------------------------------------- the clip

class Board : public ObjectClip {
 public:
  explicit Board(BoardRow row) : row_(std::move(row)) {}
  const BoardRow& row() const { return row_; }
  const Layout& layout() const { return layout_; }
  void init() override;
  void tapCell(Event& e);    // a cell (Swap, Slide, Spin)
  void tapButton(Event& e);  // a ring's button (Turn)
  void tapFreeSkip(Event& e);  // the board's own free skip (`freeSkip`)

 private:
  void enter();
  void listen(bool on);
  std::shared_ptr<MovieClip> cellAt(int k) const;
  int cellOf(const DisplayObject& tapped) const;  // the cell (slot) a tapped child stands in
  void show();
  void mark(int k, bool lit);
  // Swap with a table of pairs marking partners: while a first cell is selected, each cell that
  // may follow it reads "can swap", so that the pairs the table allows are seen, not found by
  // trying.
  void captionPartners();
  void captionFaces();  // the cells by their faces (faceWords)
  void captionPlaces();  // tiles: each by the place it stands in
  void clearSelection();
  void exchange();
  void moved();
  void saysNotReady();  // the notice of `needs` on a tap, for a row that asks for it
  void solve(bool inputOffNow);
  void showSolved();  // the solved words shown while solved (solvedShows)
  void ended();
  BoardRow row_;
  Layout layout_{};
  std::vector<int> selected_{};
  std::vector<std::pair<double, double>> slots_{};  // Tiles: the art's place of each slot
  bool waiting_ = false;  // an exchange is on its way
  bool solved_ = false;
};

void linkBoards(Library& lib, const std::vector<BoardRow>& rows);
// What a board's row names in its symbol: cells, markers, lamps, buttons, labels, reward child.
void addBoardUses(MovieUses& uses, const BoardRow& row);

// ---------------------------------------------------------------- matching boards

// A memory board: frame 1 is a menu with one button per game (`<button>k` opens game k on its
// label); each game is a frame of card pairs, `<first>n` and `<second>n` sharing pair n. A tap
// turns a card face up (frame 2); the same card again turns it down; a second card is compared
// with the first after the game's delay (a third waits): a pair leaves the board, two others
// turn down. All pairs found, the game's flag is saved and the menu comes back without its
// button (and the game's demonstration clip on the logic clip hides). Every game solved, the
// board rests on its last frame, which sets `doneFlag`. Games go in any order; a game left
// half-done starts again on its next opening.
struct MatchGame {
  std::string label{};  // the game's frame
  int pairs = 0;
  double checkDelayMs = 500;
  std::string solvedFlag{};
  std::string demo{};  // the logic clip's demonstration clip hidden once solved ("": none)
};

struct MatchBoardRow {
  std::string symbol{};
  std::string view{};  // taps count only while the logic clip shows this view ("": always)
  std::vector<MatchGame> games{};
  std::string button = "N";           // the menu's buttons
  std::string first = "N", second = "S";  // a game's cards of each pair
  std::string cardSound = "nuts";     // every tap on a card
  std::string openSound = "ClickSnd1";  // a menu button
  std::string doneFlag{};             // saved at the last frame
  std::string hidesAtEnd{};           // a logic clip's child hidden at the last frame
};

class MatchBoard : public ObjectClip {
 public:
  explicit MatchBoard(MatchBoardRow row) : row_(std::move(row)) {}
  const MatchBoardRow& row() const { return row_; }
  void init() override;
  void tapButton(Event& e);  // a game's button of the menu
  void tapCard(Event& e);

 private:
  struct Picks {
    std::shared_ptr<MovieClip> first, second;
    int found = 0;
  };
  void menu();
  void open(size_t game);
  void check(size_t game);
  bool taking() const;  // the view is shown
  MatchBoardRow row_;
  std::vector<Picks> picks_{};
};

void linkMatchBoards(Library& lib, const std::vector<MatchBoardRow>& rows);
void addMatchBoardUses(MovieUses& uses, const MatchBoardRow& row);

}  // namespace lf::engine
