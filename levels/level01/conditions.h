// Conditions as level 1's rule tables write them, on the flags of Data_1 and the state of the
// level's clips. A condition is a list of alternatives separated by "|"; an alternative holds
// when all its terms hold; an empty condition always holds. Terms, separated by spaces:
//   name     the flag `name` is true          !name    the flag is false
//   tut      the tutorial runs (tutovar false) !tut    the tutorial is over
//   clip@N   the clip `clip` shows frame N
//   e.g. "Clue5_Saw ball_taken3 !lighter_taken1", "!maize_taken1 | !water_taken1", "p1@2".
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lf::level01 {

// What a condition reads of a running level.
class World {
 public:
  virtual ~World() = default;
  virtual bool flag(std::string_view name) const = 0;
  // True while the tutorial runs (tutovar false).
  virtual bool tutorial() const = 0;
  // The current frame of a child of the logic clip (0 when it is not there).
  virtual int clipFrame(std::string_view clip) const = 0;
};

bool holds(std::string_view condition, const World& world);

// The flag names a condition reads (for checks of the tables against Data_1).
std::vector<std::string> flagsIn(std::string_view condition);
// The clip names a condition reads.
std::vector<std::string> clipsIn(std::string_view condition);
// Terms that do not parse ("" when the condition is well formed).
std::string syntaxError(std::string_view condition);

}  // namespace lf::level01
