/*
 * Builds the shell's lookup tables, a new array at each call, with no state kept between calls.
 * Entry 0 of every table is an empty text, so levels, steps and languages count from 1. Rows
 * nested inside a table have no such filler and count from 0.
 */
#include "shell/frame/tables.h"

#include <cstddef>

namespace lf::shell::tables {

namespace {

// Thousands of rows: each row and the table are sized once.
Value rowsOfEmptyTexts(int rows) {
  ArrayPtr table = Array::make({""});
  // One more than the rows, for the filler at entry 0.
  table->dense().reserve(static_cast<size_t>(rows) + 1);
  const Value empty("");
  for (int r = 0; r < rows; ++r) {
    ArrayPtr row = Array::make();
    row->dense().assign(7, empty);
    table->push(Value(row));
  }
  return Value(table);
}

Value perStep(std::initializer_list<Value> pick) {
  ArrayPtr table = Array::make({""});
  // Makes a separate row for each step, so changing one leaves the others alone.
  for (int step = 1; step <= 7; ++step) table->push(Value(Array::make(pick)));
  return Value(table);
}

}  // namespace

std::string dummyLangOf(const std::string& language) {
  if (language == "Chinesesimplified") return "chineses";
  if (language == "Chinesetraditional") return "chineseT";
  return language;
}

Value LanguageArray() {
  ArrayPtr a = Array::make({""});
  for (const char* name : kLanguages) {
    a->push(name);
    // Names after dutch sit one place later here than in LanguageArrayP, so the two tables'
    // indexes are not interchangeable.
    if (std::string(name) == "dutch") a->push("chineses");
  }
  return Value(a);
}

Value LanguageArrayP() {
  ArrayPtr a = Array::make({""});
  for (const char* name : kLanguages) a->push(name);
  return Value(a);
}

Value arrPuzzleEnabled() { return rowsOfEmptyTexts(1710); }

Value arrWalkthroughUrl(const std::string& site) {
  ArrayPtr a = Array::make({""});
  for (int level = 1; level <= 202; ++level) {
    // Page ids of the walkthrough site: one page per level.
    const int id = 4100 + level * 13;
    // Level 101 ends in game/5413, level 102 in game/iv5426.
    a->push(site + (level <= 101 ? "game/" : "game/iv") + std::to_string(id));
  }
  return Value(a);
}

Value SpentCount() {
  ArrayPtr a = Array::make({""});
  for (int level = 1; level <= 300; ++level) a->push(0);
  return Value(a);
}

Value bonusArrNew() { return perStep({1, 2}); }
Value coinArrtheas() { return perStep({1, 2}); }

Value coinArrtheasFinal() {
  ArrayPtr table = Array::make({""});
  // Odd steps get 5 and 10, even steps 10 and 15.
  for (int step = 1; step <= 7; ++step)
    table->push(Value(step % 2 == 1 ? Array::make({5, 10}) : Array::make({10, 15})));
  return Value(table);
}

Value BonusRewards() { return Value(Array::make({"", 10, 15, 20, 10, 15, 20, 10})); }
Value setNewArra() { return Value(Array::make({""})); }

}  // namespace lf::shell::tables
