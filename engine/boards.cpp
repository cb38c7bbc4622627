/*
 * Two kinds of tap puzzle run here as clips driven by a row of data, with the move rules kept
 * apart as plain functions on a Layout that touch no clip. On a Board, a frame script calls
 * enter(), which fills layout_ and hooks the taps; a tap changes layout_ through a rule, show()
 * repaints the children from it, and moved() compares it with the goal and may call solve(). The
 * solved flag is saved at once, while the animation starts later and ends in ended(). A MatchBoard
 * keeps its state in picks_ and moves between frames instead: the menu, a game, and the last frame
 * once the games are solved. The link and uses functions at the end of each half register the
 * clips and list the child names and labels a row relies on.
 */
#include "engine/boards.h"

#include <algorithm>

#include "engine/game_mc.h"
#include "platform/display/stage.h"
#include "platform/movie/library.h"

namespace lf::engine {

// A row may fill in just one of the three lists, so the longest decides. With start and targets
// empty and a goal of 9 entries, the board has 9 cells; with all three empty it has none.
int BoardRow::cells() const {
  return static_cast<int>(std::max({start.size(), goal.size(), targets.size()}));
}

// ================================================================ the rules

namespace {

// Cell numbers count from 1, and 0 stands for "no cell" throughout. at() does no check of its own,
// so a number from a name or a table must pass here first: 0 would wrap to a huge index.
bool inRange(const Layout& layout, int k) {
  return k >= 1 && k <= static_cast<int>(layout.size());
}

int& at(Layout& layout, int k) { return layout[static_cast<size_t>(k - 1)]; }
int at(const Layout& layout, int k) { return layout[static_cast<size_t>(k - 1)]; }

}  // namespace

// Turns "tile to slot" into "slot to tile". Targets {3, 1, 2} put tile 1 in slot 3, tile 2 in slot
// 1 and tile 3 in slot 2, giving {2, 3, 1}. A target outside the board is skipped, and a slot that
// no tile claims stays 0, which the goal tests read as "anything".
Layout goalLayout(const BoardRow& row) {
  if (row.targets.empty()) return row.goal;
  Layout g(row.targets.size(), 0);
  for (size_t t = 0; t < row.targets.size(); ++t)
    if (inRange(g, row.targets[t])) at(g, row.targets[t]) = static_cast<int>(t + 1);
  return g;
}

// A cell beyond the end of the goal counts as not at its goal, so its lamp stays on frame 1; a
// goal of 0 counts as reached whatever the cell shows.
bool cellAtGoal(const BoardRow& row, const Layout& layout, int k) {
  Layout g = goalLayout(row);
  if (!inRange(g, k) || !inRange(layout, k)) return false;
  return at(g, k) == 0 || at(g, k) == at(layout, k);
}

bool atGoal(const BoardRow& row, const Layout& layout) {
  // Keeps the derived layout alive for the reference below, which otherwise points straight at the
  // row's goal without copying it.
  Layout fromTargets = row.targets.empty() ? Layout{} : goalLayout(row);
  const Layout& g = row.targets.empty() ? row.goal : fromTargets;
  // Sizes must match exactly: a start of 8 cells against a goal of 9 never counts as solved.
  if (g.size() != layout.size()) return false;
  for (size_t k = 0; k < g.size(); ++k)
    if (g[k] != 0 && g[k] != layout[k]) return false;
  return true;
}

// The table is read from the first cell's side, so a pair listed one way is refused when tapped
// the other way round. Without a table any two cells of the board pass, even a cell with itself. A
// first cell past the end of a table is refused.
bool swapAllowed(const BoardRow& row, int first, int second) {
  int n = row.cells();
  if (first < 1 || first > n || second < 1 || second > n) return false;
  if (row.neighbours.empty()) return true;
  if (first > static_cast<int>(row.neighbours.size())) return false;
  const auto& list = row.neighbours[static_cast<size_t>(first - 1)];
  return std::find(list.begin(), list.end(), second) != list.end();
}

// The layout is checked as well as the row, because cells() takes the longest of the row's lists
// and may exceed the layout's size.
bool swapCells(const BoardRow& row, Layout& layout, int first, int second) {
  if (!swapAllowed(row, first, second) || !inRange(layout, first) || !inRange(layout, second))
    return false;
  std::swap(at(layout, first), at(layout, second));
  return true;
}

// With several empty neighbours, the order of the list decides: if the list is {2, 4, 6} and cells
// 4 and 6 are both empty, the answer is 4. Tapping an empty cell gives 0.
int slideTarget(const BoardRow& row, const Layout& layout, int k) {
  if (!inRange(layout, k) || at(layout, k) == row.empty) return 0;
  auto emptyCell = [&](int c) { return c != k && inRange(layout, c) && at(layout, c) == row.empty; };
  if (row.neighbours.empty()) {
    for (int c = 1; c <= static_cast<int>(layout.size()); ++c)
      if (emptyCell(c)) return c;
    return 0;
  }
  if (k > static_cast<int>(row.neighbours.size())) return 0;
  for (int c : row.neighbours[static_cast<size_t>(k - 1)])
    if (emptyCell(c)) return c;
  return 0;
}

bool slideCell(const BoardRow& row, Layout& layout, int k) {
  int to = slideTarget(row, layout, k);
  if (to == 0) return false;
  // The piece is copied before its old cell is emptied; the other order would lose its face.
  at(layout, to) = at(layout, k);
  at(layout, k) = row.empty;
  return true;
}

bool turnRing(const BoardRow& row, Layout& layout, int ring) {
  if (ring < 1 || ring > static_cast<int>(row.rings.size())) return false;
  const auto& cells = row.rings[static_cast<size_t>(ring - 1)];
  // The whole ring is checked before a face moves, so a ring naming a bad cell leaves the layout
  // untouched.
  if (cells.empty() || !std::all_of(cells.begin(), cells.end(),
                                    [&](int c) { return inRange(layout, c); }))
    return false;
  // Each face moves one place along the ring: the last one's comes round to the first.
  int last = at(layout, cells.back());
  // Runs from the back so that a face is read before it is overwritten. Ring {1, 2, 5} showing 7,
  // 8, 9 becomes 9, 7, 8. The ring is known not to be empty, so the size minus one cannot wrap.
  for (size_t i = cells.size() - 1; i > 0; --i) at(layout, cells[i]) = at(layout, cells[i - 1]);
  at(layout, cells.front()) = last;
  return true;
}

bool spinCell(Layout& layout, int k, int faces) {
  if (!inRange(layout, k) || faces < 1) return false;
  int& f = at(layout, k);
  // With 4 faces, 3 goes to 4 and 4 to 1; a face above the range also returns to 1. A cell with a
  // single face stays on 1, and that still counts as a move.
  f = f >= faces ? 1 : f + 1;
  return true;
}

// ================================================================ the clip

std::shared_ptr<MovieClip> Board::cellAt(int k) const {
  return std::dynamic_pointer_cast<MovieClip>(getChildByName(row_.cell + std::to_string(k)));
}

// On a board of faces the number in the child's name is the cell. On a board of tiles it is the
// tile, so its slot is looked up: with layout {2, 3, 1}, a tap on tile 3 gives slot 2. A tile not
// in the layout gives 0, which tapCell rejects.
int Board::cellOf(const DisplayObject& tapped) const {
  int n = trailingNumber(tapped.name());
  if (row_.shows == BoardRow::Shows::Faces) return n;
  auto slot = std::find(layout_.begin(), layout_.end(), n);
  return slot == layout_.end() ? 0 : static_cast<int>(slot - layout_.begin()) + 1;
}

void Board::init() {
  FrameScripts scripts;
  // A result below 1 is taken as frame 1, so there is a frame for enter() to run on.
  int board = std::max(1, row_.at.resolve(*this));
  if (board > 1)
    scripts[1].push_back([this, board] {
      stop();
      if (flag(row_.appearsWith)) gotoAndStop(board);
    });
  scripts[board].push_back([this] { enter(); });
  if (int f = row_.refreshesSkip.resolve(*this); f > 0)
    scripts[f].push_back([this] {
      if (row_.refresh)
        row_.refresh(*this);
      else if (GameMc* m = logic())
        m->skipp();
    });
  if (int f = row_.usesUpAt.resolve(*this); f > 0 && row_.usesUp > 0)
    scripts[f].push_back([this] {
      if (GameMc* m = logic()) m->useUp(row_.usesUp, row_.usedUpWords);
    });
  scripts[totalFrames()].push_back([this] { ended(); });
  // The row's cues are added together with the board's own scripts, so both can sit on the same
  // frame.
  addCues(row_.cues, std::move(scripts));
}

void Board::enter() {
  stop();
  selected_.clear();
  waiting_ = false;
  // The saved flag, not the layout, tells whether the board was solved on an earlier visit.
  solved_ = flag(row_.solvedFlag);
  showSolved();
  int solvedFrame = row_.solvedAt.resolve(*this);
  // Jumps only forward, past the board's own frame. If both resolve to frame 1, the code goes on
  // and draws the goal here. Returning early also means no taps are hooked.
  if (solved_ && solvedFrame > std::max(1, row_.at.resolve(*this))) {
    gotoAndStop(solvedFrame);
    return;
  }
  int n = row_.cells();
  // The places are read once, before show() first moves a tile; on a later entry the tiles may
  // stand in swapped places. A missing tile still adds an entry, so slot k stays at index k - 1.
  if (row_.shows == BoardRow::Shows::Tiles && slots_.empty())
    for (int k = 1; k <= n; ++k) {
      auto tile = cellAt(k);
      slots_.emplace_back(tile ? tile->x() : 0, tile ? tile->y() : 0);
    }
  if (solved_) {
    // Solved, with no frame of its own for that: the goal, free cells on the empty face.
    layout_ = goalLayout(row_);
    for (int& f : layout_)
      if (f == 0) f = row_.empty;
    show();
    captionFaces();
    return;
  }
  layout_ = row_.start;
  if (layout_.empty())
    for (int k = 1; k <= n; ++k) {
      auto c = cellAt(k);
      // A missing cell is entered as 0 rather than left out, which would shift the numbers of the
      // cells after it.
      layout_.push_back(row_.shows == BoardRow::Shows::Tiles ? k : c ? c->currentFrame() : 0);
    }
  show();
  captionFaces();
  captionPlaces();
  captionPartners();
  listen(true);
  // The start layout may already match the goal, so it is tested once without waiting for a tap.
  moved();
}

void Board::captionPlaces() {
  // Tiles move between the places: each reads the place it stands in now ("place 3"), its face
  // what it shows, so that the words say where every tile is after a swap.
  if (row_.shows != BoardRow::Shows::Tiles) return;
  // The captions capture a bare this, so they test the weak pointer before touching the board's
  // members, in case a caption is read after the board is gone.
  std::weak_ptr<DisplayObject> weak = self();
  // The caption belongs to the tile but finds its place when read, so a swap needs no new
  // captions. With layout {2, 3, 1}, tile 1 reads "place 3".
  for (int t = 1; t <= row_.cells(); ++t)
    if (auto c = cellAt(t))
      c->setCaption([this, weak, t](const MovieClip& cell) -> std::string {
        if (!weak.lock()) return "";
        auto at = std::find(layout_.begin(), layout_.end(), t);
        if (at == layout_.end()) return "";
        const Stage* st = cell.stage();
        const std::string place = st ? st->translate(kPlaceWords) : std::string(kPlaceWords);
        return place + " " + std::to_string(at - layout_.begin() + 1);
      });
}

// Asks swapAllowed in the direction the taps would go, selected cell first, so with a one-way
// table the words appear just where a second tap would be accepted. They are worked out at reading
// time and so follow the selection.
void Board::captionPartners() {
  if (!row_.marksPartners || row_.move != BoardRow::Move::Swap || row_.neighbours.empty() ||
      row_.shows != BoardRow::Shows::Faces)
    return;
  std::weak_ptr<DisplayObject> weak = self();
  for (int k = 1; k <= row_.cells(); ++k)
    if (auto c = cellAt(k))
      c->setCaption([this, weak, k](const MovieClip& cell) -> std::string {
        if (!weak.lock() || solved_ || waiting_ || selected_.size() != 1 || selected_[0] == k ||
            !swapAllowed(row_, selected_[0], k))
          return "";
        const Stage* st = cell.stage();
        return st ? st->translate(kCanSwapWords) : std::string(kCanSwapWords);
      });
}

// The words are copied into the caption, which looks at nothing but the cell it is given; unlike
// the other two captions it needs no check that the board still exists.
void Board::captionFaces() {
  if (row_.faceWords.empty() || row_.shows != BoardRow::Shows::Faces) return;
  for (int k = 1; k <= row_.cells(); ++k)
    if (auto c = cellAt(k))
      c->setCaption([words = row_.faceWords](const MovieClip& cell) -> std::string {
        const int f = cell.currentFrame();
        if (f < 1 || f > static_cast<int>(words.size())) return "";
        const std::string& w = words[static_cast<size_t>(f - 1)];
        const Stage* st = cell.stage();
        return st ? st->translate(w) : w;
      });
}

// Adding and removing go through the same hook with the same handlers, so a child hooked in
// enter() is unhooked in solve(). Children that are not found are skipped.
void Board::listen(bool on) {
  auto hook = [this, on](const DisplayObjectPtr& o, void (Board::*fn)(Event&)) {
    if (!o) return;
    if (on) {
      tappable(o);
      o->addEventListener(ev::Click, this, fn);
    } else {
      o->removeEventListener(ev::Click, this, fn);
    }
  };
  if (row_.move == BoardRow::Move::Turn) {
    for (size_t k = 1; k <= row_.rings.size(); ++k)
      hook(getChildByName(row_.button + std::to_string(k)), &Board::tapButton);
    return;
  }
  for (int k = 1; k <= row_.cells(); ++k) hook(cellAt(k), &Board::tapCell);
  if (!row_.freeSkip.empty()) hook(getChildByName(row_.freeSkip), &Board::tapFreeSkip);
}

void Board::tapFreeSkip(Event&) {
  if (solved_ || (!row_.view.empty() && !showing(row_.view))) return;
  sound(row_.freeSkipSound);
  // Neither the layout nor `needs` is consulted, and the cells stay as they were left.
  solve(false);
}

// Repaints from layout_ alone, so callers change the layout first and then call this.
void Board::show() {
  if (row_.shows == BoardRow::Shows::Tiles) {
    // The tiles drawn (and read) in the order of their places.
    int first = -1;
    // The lowest child index among the tiles is the base, and the tiles are then set one after
    // another from there. With tiles 1 to 3 at indices 4 to 6 and layout {2, 3, 1}, tile 2 goes to
    // 4, tile 3 to 5 and tile 1 to 6. A base of -1 means no tile was found.
    for (int t : layout_)
      if (auto tile = cellAt(t)) {
        const int i = getChildIndex(tile);
        if (i >= 0 && (first < 0 || i < first)) first = i;
      }
    int next = first;
    for (int t : layout_)
      if (auto tile = cellAt(t); tile && first >= 0) setChildIndex(tile, next++);
  }
  for (int k = 1; k <= static_cast<int>(layout_.size()); ++k) {
    if (row_.shows == BoardRow::Shows::Faces) {
      if (auto c = cellAt(k)) c->gotoAndStop(at(layout_, k));
    } else if (auto tile = cellAt(at(layout_, k)); tile && k <= static_cast<int>(slots_.size())) {
      tile->setX(slots_[static_cast<size_t>(k - 1)].first);
      tile->setY(slots_[static_cast<size_t>(k - 1)].second);
    }
    if (!row_.lamp.empty())
      if (auto lamp = std::dynamic_pointer_cast<MovieClip>(
              getChildByName(row_.lamp + std::to_string(k))))
        lamp->gotoAndStop(cellAtGoal(row_, layout_, k) ? 2 : 1);
  }
}

// k is a slot, so on a board of tiles the marker lit is the one on the tile standing there now.
void Board::mark(int k, bool lit) {
  if (row_.marker.empty() || !inRange(layout_, k)) return;
  auto c = cellAt(row_.shows == BoardRow::Shows::Faces ? k : at(layout_, k));
  if (!c) return;
  if (auto m = std::dynamic_pointer_cast<MovieClip>(c->getChildByName(row_.marker)))
    m->gotoAndStop(lit ? 2 : 1);
}

void Board::clearSelection() {
  for (int k : selected_) mark(k, false);
  selected_.clear();
}

void Board::tapCell(Event& e) {
  if (solved_ || (!row_.view.empty() && !showing(row_.view))) return;
  // The sound and the not-ready notice come before the checks below, so a tap during a pending
  // exchange is still heard.
  sound(row_.tapSound);
  saysNotReady();
  auto tapped = e.currentTarget();
  int k = tapped ? cellOf(*tapped) : 0;
  // A tap while an exchange is on its way changes nothing, not even a marker.
  if (waiting_ || !inRange(layout_, k)) return;
  switch (row_.move) {
    case BoardRow::Move::Swap:
      if (selected_.empty()) {
        selected_.push_back(k);
        mark(k, true);
        return;
      }
      if (k == selected_[0] && row_.againIgnored) return;
      // The second cell joins the selection before the rule is asked, so clearSelection() puts out
      // both markers if the pair is refused.
      selected_.push_back(k);
      mark(k, true);
      if (!swapAllowed(row_, selected_[0], k)) {
        // The selected cell tapped again only lets it go; another cell breaks the move rule,
        // which the board's notice says.
        const bool again = k == selected_[0];
        // Empties selected_, which is why the comparison with the first cell is made beforehand.
        clearSelection();
        if (!again) notice(row_.refusedNotice);
        return;
      }
      if (row_.moveDelayMs > 0) {
        // Holds off further taps until exchange() runs, so the pair cannot change during the
        // delay.
        waiting_ = true;
        later(row_.moveDelayMs, [](ObjectClip& o) { static_cast<Board&>(o).exchange(); });
      } else {
        exchange();
      }
      return;
    case BoardRow::Move::Slide:
      if (!slideCell(row_, layout_, k)) return;
      break;
    case BoardRow::Move::Spin: {
      auto c = cellAt(k);
      // The number of faces is the cell clip's own frame count, so cells of one board may differ.
      if (!c || !spinCell(layout_, k, c->totalFrames())) return;
      break;
    }
    case BoardRow::Move::Turn:
      return;
  }
  show();
  moved();
}

void Board::saysNotReady() {
  if (!row_.saysNotReady) return;
  if (GameMc* m = logic(); m && !m->holds(row_.needs)) refuse(row_.notice);
}

void Board::tapButton(Event& e) {
  if (solved_ || (!row_.view.empty() && !showing(row_.view))) return;
  saysNotReady();
  auto b = e.currentTarget();
  // The number at the end of the button's name is the ring; turnRing refuses a number with no
  // ring, and the tap ends there.
  if (!b || !turnRing(row_, layout_, trailingNumber(b->name()))) return;
  show();
  moved();
  sound(row_.tapSound);
}

void Board::exchange() {
  waiting_ = false;
  // If the board is entered again during the delay, enter() has emptied the selection, and the
  // late call finds no pair and does nothing.
  if (selected_.size() != 2) return;
  swapCells(row_, layout_, selected_[0], selected_[1]);
  // Safe to do after the swap even for tiles: the two marked tiles have only traded slots, and
  // both slots are cleared.
  clearSelection();
  show();
  moved();
}

// `needs` is looked at once the layout matches, so an unfinished layout brings no notice from
// here.
void Board::moved() {
  GameMc* m = logic();
  if (solved_ || !m || !atGoal(row_, layout_)) return;
  if (m->holds(row_.needs))
    solve(row_.inputOffOnSolve);
  else
    refuse(row_.notice);  // the goal reached early says why nothing happens
}

void Board::showSolved() {
  if (row_.solvedShows.empty()) return;
  if (auto c = getChildByName(row_.solvedShows)) c->setVisible(solved_);
}

void Board::solve(bool inputOffNow) {
  // Set first: showSolved() reads it, and the tap handlers and moved() return on it.
  solved_ = true;
  clearSelection();
  listen(false);
  // Saved now and not in the delayed step, so the solve does not depend on the animation being
  // reached.
  save(row_.solvedFlag);
  showSolved();
  if (row_.solveHidesHints) hideHints();
  if (inputOffNow) inputOff();
  // The delayed step carries copies of the row's values and gets the clip as its argument. A frame
  // of 0 or less schedules nothing, and the board stays on its solved layout.
  if (int from = row_.solvedFrom.resolve(*this); from > 0)
    later(row_.solvedDelayMs, [from, stops = row_.solvedStops, snd = row_.solveSound](ObjectClip& o) {
      if (!snd.empty()) o.sound(snd);
      if (stops)
        o.gotoAndStop(from);
      else
        o.gotoAndPlay(from);
    });
}

// Runs on arrival at the last frame, which happens after the solved animation and also when
// enter() sends an already solved board there, so these steps can repeat on later visits.
void Board::ended() {
  stop();
  if (!row_.setsFlag.empty()) save(row_.setsFlag);
  offer(row_.offer);
  if (row_.atEnd) row_.atEnd(*this);
  // Last: the logic clip's new view takes this clip off the stage.
  if (!row_.goesTo.empty())
    if (GameMc* m = logic()) m->gotoAndStop(row_.goesTo);
}

void linkBoards(Library& lib, const std::vector<BoardRow>& rows) {
  // The row is captured by value, so the list passed in need not outlive this call, and the clips
  // made from it do not share a row.
  for (const BoardRow& r : rows) lib.link(r.symbol, [r] { return std::make_shared<Board>(r); });
}

void addBoardUses(MovieUses& u, const BoardRow& r) {
  auto path = [&](const std::string& p) { u.paths.push_back({r.symbol, p, {}}); };
  u.symbols.push_back(r.symbol);
  for (int k = 1; k <= r.cells(); ++k) {
    std::string cell = r.cell + std::to_string(k);
    path(cell);
    if (!r.marker.empty()) path(cell + "." + r.marker);
    if (!r.lamp.empty()) path(r.lamp + std::to_string(k));
  }
  for (size_t k = 1; k <= r.rings.size(); ++k) path(r.button + std::to_string(k));
  if (!r.freeSkip.empty()) path(r.freeSkip);
  // Frames given by number have no label to list, so they are passed over.
  for (const At* a : {&r.at, &r.solvedFrom, &r.solvedAt, &r.refreshesSkip, &r.usesUpAt})
    if (!a->label.empty()) u.labels.push_back({r.symbol, a->label});
  for (const Cue& c : r.cues)
    if (!c.at.label.empty()) u.labels.push_back({r.symbol, c.at.label});
  if (r.offer.item > 0) path(r.offer.child);
}

// ================================================================ matching boards

void MatchBoard::init() {
  // One entry per game at the same index as in the row; open(), tapCard() and check() rely on
  // that.
  picks_.assign(row_.games.size(), Picks{});
  addFrameScript(1, [this] { menu(); });
  // A label that resolves to frame 1 or below gets no script, which keeps open() off the menu's
  // frame.
  for (size_t g = 0; g < row_.games.size(); ++g)
    if (int f = frameOf(row_.games[g].label); f > 1) addFrameScript(f, [this, g] { open(g); });
  addFrameScript(totalFrames(), [this] {
    stop();
    if (!row_.doneFlag.empty()) save(row_.doneFlag);
    hideLogicChild(row_.hidesAtEnd);
  });
}

bool MatchBoard::taking() const { return row_.view.empty() || showing(row_.view); }

void MatchBoard::menu() {
  stop();
  // Starts false for a row without games, so an empty board does not count as finished.
  bool all = !row_.games.empty();
  for (const MatchGame& g : row_.games) all = all && flag(g.solvedFlag);
  if (all) {
    gotoAndStop(totalFrames());
    return;
  }
  GameMc* m = logic();
  const std::string lang = m ? m->language() : std::string("english");
  for (size_t g = 0; g < row_.games.size(); ++g) {
    const MatchGame& game = row_.games[g];
    auto button =
        std::dynamic_pointer_cast<MovieClip>(getChildByName(row_.button + std::to_string(g + 1)));
    if (!button) continue;
    tappable(button);
    // The game's number and its pairs, as marks.
    button->setCaption([g, pairs = game.pairs](const MovieClip&) {
      // The first game (g = 0) with 6 pairs reads "1 · 6×2".
      return std::to_string(g + 1) + " · " + std::to_string(pairs) + "×2";
    });
    button->addEventListener(ev::Click, this, &MatchBoard::tapButton);
    // The language name serves as the frame label of the button.
    button->gotoAndStop(lang);
    if (flag(game.solvedFlag)) {
      button->setVisible(false);
      hideLogicChild(game.demo);
    }
  }
}

void MatchBoard::open(size_t game) {
  stop();
  // Drops the picks and the count of an earlier opening. A check still pending from then finds no
  // cards and returns.
  picks_[game] = Picks{};
  for (int n = 1; n <= row_.games[game].pairs; ++n) {
    for (const std::string& side : {row_.first, row_.second}) {
      auto card = std::dynamic_pointer_cast<MovieClip>(getChildByName(side + std::to_string(n)));
      if (!card) continue;
      tappable(card);
      // Face up, a card shows the mark it shares with its pair.
      card->setCaption([n](const MovieClip& c) {
        // Six marks repeat after the sixth pair, and the number keeps them apart: pair 7 has index
        // (7 - 1) % 6 = 0 and reads "●7". A face-down card gives no words, so the caption does not
        // reveal the pair.
        static const char* const kMarks[] = {"●", "▲", "■", "◆", "★", "♥"};
        return c.currentFrame() == 2 ? std::string(kMarks[(n - 1) % 6]) + std::to_string(n)
                                     : std::string();
      });
      card->addEventListener(ev::Click, this, &MatchBoard::tapCard);
    }
  }
}

void MatchBoard::tapButton(Event& e) {
  if (!taking()) return;
  auto button = e.currentTarget();
  if (!button) return;
  const size_t g = static_cast<size_t>(trailingNumber(button->name()));
  if (g < 1 || g > row_.games.size()) return;
  hideHints();
  // Arriving on the game's frame runs its script, which calls open(); nothing else is needed to
  // start the game.
  gotoAndStop(row_.games[g - 1].label);
  sound(row_.openSound);
}

void MatchBoard::tapCard(Event& e) {
  if (!taking()) return;
  // The number of games stands for "none found". The game is known by the frame now shown, so a
  // card tapped on another frame is ignored.
  size_t game = row_.games.size();
  for (size_t g = 0; g < row_.games.size(); ++g)
    if (frameOf(row_.games[g].label) == currentFrame()) game = g;
  auto card = e.currentTargetAs<MovieClip>();
  if (game == row_.games.size() || !card) return;
  sound(row_.cardSound);
  Picks& p = picks_[game];
  if (!p.first) {
    p.first = card;
    card->gotoAndStop(2);
    return;
  }
  if (p.second) return;  // two cards wait for their check
  if (card == p.first) {
    p.first->gotoAndStop(1);
    p.first = nullptr;
    return;
  }
  p.second = card;
  card->gotoAndStop(2);
  later(row_.games[game].checkDelayMs,
        [game](ObjectClip& c) { static_cast<MatchBoard&>(c).check(game); });
}

void MatchBoard::check(size_t game) {
  Picks& p = picks_[game];
  if (!p.first || !p.second) return;
  // Both picks are emptied before the comparison, so the next tap starts a new pair whatever the
  // outcome.
  auto first = std::exchange(p.first, nullptr), second = std::exchange(p.second, nullptr);
  // A pair is known by the number at the end of its names; the same card cannot be both picks,
  // since tapCard turns it back down.
  if (trailingNumber(first->name()) != trailingNumber(second->name())) {
    first->gotoAndStop(1);
    second->gotoAndStop(1);
    return;
  }
  first->setVisible(false);
  second->setVisible(false);
  const MatchGame& g = row_.games[game];
  // With 3 pairs, the first two finds return here and the third goes on to finish the game.
  if (++p.found < g.pairs) return;
  // Must come before the return to frame 1, where menu() reads the flag to hide this game's
  // button.
  save(g.solvedFlag);
  for (int n = 1; n <= g.pairs; ++n)
    for (const std::string& side : {row_.first, row_.second})
      if (auto card = getChildByName(side + std::to_string(n)))
        card->removeEventListener(ev::Click, this, &MatchBoard::tapCard);
  gotoAndStop(1);
}

void linkMatchBoards(Library& lib, const std::vector<MatchBoardRow>& rows) {
  for (const MatchBoardRow& r : rows)
    lib.link(r.symbol, [r] { return std::make_shared<MatchBoard>(r); });
}

void addMatchBoardUses(MovieUses& u, const MatchBoardRow& r) {
  u.symbols.push_back(r.symbol);
  for (size_t g = 0; g < r.games.size(); ++g) {
    const MatchGame& game = r.games[g];
    // The third field names the frame a child is looked for on: "1" for the menu's buttons, the
    // game's label for its cards. Buttons and first cards share the default prefix "N", so the
    // name alone would not tell them apart.
    u.paths.push_back({r.symbol, r.button + std::to_string(g + 1), "1"});
    u.labels.push_back({r.symbol, game.label});
    for (int n = 1; n <= game.pairs; ++n)
      for (const std::string& side : {r.first, r.second})
        u.paths.push_back({r.symbol, side + std::to_string(n), game.label});
  }
}

}  // namespace lf::engine
