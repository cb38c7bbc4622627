// The start-up tables the shell fills on "declaration": language lists, the per-level help
// tables that level movies write into, the coins-spent table and the bonus-box tables. Every
// table is a plain array whose entry 0 is the empty text (or unset), so that level, language
// and step numbers index it from 1. Each call makes a fresh table.
#pragma once

#include <string>

#include "engine/languages.h"
#include "platform/value/value.h"

namespace lf::shell::tables {

// The 25 language names in the order of the language buttons (1-based in LanguageArrayP).
inline constexpr const auto& kLanguages = engine::kLanguages;

// The frame name a text clip shows for a language: "chineses" and "chineseT" stand for the two
// Chinese names.
std::string dummyLangOf(const std::string& language);

Value LanguageArray();     // 27 entries: "", the 25 names with "chineses" after "dutch"
Value LanguageArrayP();    // 26 entries: "", the 25 names
Value arrPuzzleEnabled();  // "" then 1710 rows of 7 empty texts
// "" then the walkthrough pages of levels 1..202 on `site`: "game/<id>" up to 101, then
// "game/iv<id>"; no two alike.
Value arrWalkthroughUrl(const std::string& site);
Value SpentCount();         // "" then 300 zeros
Value bonusArrNew();        // steps 1..7: the bonus-box cells that take a tap, [1, 2] each
Value coinArrtheas();       // steps 1..7: the reward kind of pick 0 and pick 1, [1, 2] each
Value coinArrtheasFinal();  // steps 1..7: the coins of pick 0 and pick 1
Value BonusRewards();       // steps 1..7: the gift box's coins
Value setNewArra();         // one empty text

}  // namespace lf::shell::tables
