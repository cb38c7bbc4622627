// Board rules on layouts: swaps (any pair or a one-way table), slides into an empty cell (any
// distance or neighbours), rings turned one place (with shared cells), spins that wrap, and goals
// with free cells or given as tile targets. Each move rule is also checked by the fewest moves a
// known board needs, which any fault in the rule changes.
#include "engine/boards.h"

#include <gtest/gtest.h>

#include <queue>
#include <string>
#include <unordered_map>

namespace lf::engine {
namespace {

using Move = BoardRow::Move;

// Breadth-first over every move the row allows: the fewest moves from `from` to the goal (-1: none).
int fewestMoves(const BoardRow& row, const Layout& from) {
  if (atGoal(row, from)) return 0;
  auto key = [](const Layout& l) { return std::string(l.begin(), l.end()); };
  std::unordered_map<std::string, int> depth{{key(from), 0}};
  std::queue<Layout> todo;
  todo.push(from);
  int n = row.cells();
  while (!todo.empty()) {
    Layout cur = todo.front();
    todo.pop();
    int d = depth[key(cur)] + 1;
    Layout l;
    auto reached = [&] {  // true at the goal; otherwise queues a new layout
      auto [it, fresh] = depth.try_emplace(key(l), d);
      if (!fresh) return false;
      if (atGoal(row, l)) return true;
      todo.push(l);
      return false;
    };
    for (int a = 1; a <= n; ++a) {
      switch (row.move) {
        case Move::Swap:
          for (int b = a + 1; b <= n; ++b)
            if (l = cur; (swapCells(row, l, a, b) || swapCells(row, l, b, a)) && reached()) return d;
          break;
        case Move::Slide:
          if (l = cur; slideCell(row, l, a) && reached()) return d;
          break;
        case Move::Turn:
          if (l = cur; turnRing(row, l, a) && reached()) return d;
          break;
        case Move::Spin:
          if (l = cur; spinCell(l, a, 4) && reached()) return d;
          break;
      }
    }
  }
  return -1;
}

TEST(engine_boards, swaps_follow_the_table_one_way_or_any_pair) {
  const BoardRow table{.move = Move::Swap,
                       .start = {1, 2, 3, 4},
                       .goal = {4, 3, 2, 1},
                       .neighbours = {{2}, {3}, {4}, {}}};
  EXPECT_TRUE(swapAllowed(table, 1, 2));
  EXPECT_FALSE(swapAllowed(table, 2, 1));  // one way
  EXPECT_FALSE(swapAllowed(table, 4, 3));
  EXPECT_FALSE(swapAllowed(table, 1, 1));  // never itself
  for (auto [a, b] : {std::pair{0, 2}, {5, 1}, {1, 5}}) EXPECT_FALSE(swapAllowed(table, a, b));

  Layout l = table.start;
  EXPECT_FALSE(swapCells(table, l, 2, 1));
  EXPECT_EQ(l, (Layout{1, 2, 3, 4}));
  EXPECT_TRUE(swapCells(table, l, 1, 2));
  EXPECT_EQ(l, (Layout{2, 1, 3, 4}));

  // With no table any two cells swap, a cell with itself changing nothing.
  BoardRow any = table;
  any.neighbours.clear();
  EXPECT_TRUE(swapAllowed(any, 2, 1));
  l = any.start;
  EXPECT_TRUE(swapCells(any, l, 3, 3));
  EXPECT_EQ(l, any.start);
  EXPECT_EQ(fewestMoves(any, any.start), 2);
  // Neighbours in a row: reversing four takes one swap per pair out of order.
  EXPECT_EQ(fewestMoves(table, table.start), 6);
}

TEST(engine_boards, a_tile_board_is_solved_when_each_tile_stands_on_its_target) {
  // Tiles 1..4 start in slots 1..4; tile 1 belongs in slot 3, 2 in 1, 3 in 4, 4 in 2.
  const BoardRow tiles{.move = Move::Swap,
                       .shows = BoardRow::Shows::Tiles,
                       .start = {1, 2, 3, 4},
                       .targets = {3, 1, 4, 2}};
  EXPECT_EQ(tiles.cells(), 4);
  EXPECT_EQ(goalLayout(tiles), (Layout{2, 4, 1, 3}));
  EXPECT_FALSE(atGoal(tiles, tiles.start));
  EXPECT_TRUE(atGoal(tiles, {2, 4, 1, 3}));
  // One cycle of four tiles: three swaps at least.
  EXPECT_EQ(fewestMoves(tiles, tiles.start), 3);
}

TEST(engine_boards, a_goal_of_zero_leaves_a_cell_free) {
  const BoardRow marked{.goal = {0, 3, 0}};
  EXPECT_TRUE(atGoal(marked, {1, 3, 2}));
  EXPECT_TRUE(atGoal(marked, {2, 3, 2}));
  EXPECT_FALSE(atGoal(marked, {3, 1, 2}));
  EXPECT_FALSE(atGoal(marked, {1, 3}));  // a layout of another size is never the goal
  EXPECT_TRUE(cellAtGoal(marked, {1, 3, 2}, 1));
  EXPECT_FALSE(cellAtGoal(marked, {1, 2, 2}, 2));
  EXPECT_FALSE(cellAtGoal(marked, {1, 3, 2}, 4));
}

TEST(engine_boards, a_piece_slides_into_an_empty_cell) {
  // Face 1 is empty. With no table a piece jumps into the empty cell from anywhere.
  const BoardRow anywhere{.move = Move::Slide, .start = {1, 2, 3, 4, 5}, .goal = {4, 3, 5, 2, 1}};
  Layout l = anywhere.start;
  EXPECT_EQ(slideTarget(anywhere, l, 1), 0);  // the empty cell itself
  EXPECT_EQ(slideTarget(anywhere, l, 4), 1);
  EXPECT_TRUE(slideCell(anywhere, l, 4));
  EXPECT_EQ(l, (Layout{4, 2, 3, 1, 5}));
  for (int k : {2, 3, 5}) ASSERT_TRUE(slideCell(anywhere, l, k));
  EXPECT_TRUE(atGoal(anywhere, l));
  EXPECT_EQ(fewestMoves(anywhere, anywhere.start), 4);

  // With neighbours only an empty neighbour takes it: a 2×3 board, slot 3 empty.
  const BoardRow grid{.move = Move::Slide,
                      .start = {2, 3, 1, 4, 5, 6},
                      .goal = {5, 6, 1, 2, 3, 4},
                      .neighbours = {{2, 4}, {1, 5, 3}, {2, 6}, {1, 5}, {4, 2, 6}, {5, 3}}};
  l = grid.start;
  EXPECT_FALSE(slideCell(grid, l, 1));  // not next to the empty slot
  EXPECT_EQ(l, grid.start);
  EXPECT_TRUE(slideCell(grid, l, 2));
  EXPECT_EQ(l, (Layout{2, 1, 3, 4, 5, 6}));
  EXPECT_EQ(fewestMoves(grid, grid.start), 10);
}

TEST(engine_boards, a_ring_turns_its_faces_one_place_and_rings_share_cells) {
  // Four rings of four over twelve cells, each listed top, right, bottom, left; cells 4, 6, 7
  // and 9 belong to two rings each.
  const BoardRow rings{.move = Move::Turn,
                       .start = {1, 1, 3, 2, 3, 4, 4, 4, 1, 3, 2, 2},
                       .goal = {2, 3, 2, 2, 3, 1, 3, 1, 4, 4, 1, 4},
                       .rings = {{1, 4, 6, 3}, {2, 5, 7, 4}, {6, 9, 11, 8}, {7, 10, 12, 9}}};
  Layout l = rings.start;
  ASSERT_TRUE(turnRing(rings, l, 1));
  // The face of cell 1 goes to 4, 4's to 6, 6's to 3 and 3's to 1.
  EXPECT_EQ(l, (Layout{3, 1, 4, 1, 3, 2, 4, 4, 1, 3, 2, 2}));
  for (int t = 0; t < 3; ++t) ASSERT_TRUE(turnRing(rings, l, 1));
  EXPECT_EQ(l, rings.start);  // four turns bring it back
  EXPECT_FALSE(turnRing(rings, l, 0));
  EXPECT_FALSE(turnRing(rings, l, 5));
  EXPECT_EQ(fewestMoves(rings, rings.start), 14);

  // Four blocks of four over a 3×3 grid, turned clockwise.
  const BoardRow blocks{.move = Move::Turn,
                        .start = {2, 3, 1, 2, 1, 3, 1, 3, 2},
                        .goal = {1, 2, 3, 1, 2, 3, 1, 2, 3},
                        .rings = {{1, 2, 5, 4}, {2, 3, 6, 5}, {4, 5, 8, 7}, {5, 6, 9, 8}}};
  EXPECT_EQ(fewestMoves(blocks, blocks.start), 5);
}

TEST(engine_boards, a_spun_cell_wraps_from_its_last_face_to_the_first) {
  Layout l{3, 4};
  EXPECT_TRUE(spinCell(l, 1, 4));
  EXPECT_TRUE(spinCell(l, 2, 4));
  EXPECT_EQ(l, (Layout{4, 1}));
  EXPECT_FALSE(spinCell(l, 3, 4));
  // A goal below the start face is reachable.
  const BoardRow dials{.move = Move::Spin, .start = {2, 4}, .goal = {1, 3}};
  EXPECT_EQ(fewestMoves(dials, dials.start), 6);
}

}  // namespace
}  // namespace lf::engine
