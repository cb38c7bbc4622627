/*
 * Builds a made-up progress record as a tree of objects and arrays, computed from loop counters
 * and fixed literals alone, so two builds come out equal and timings over them can be compared.
 * makeMainRecord fills the top level and calls makeRangeObject once per band, which in turn calls
 * makeLevelRecord for the levels it files in full. No state is kept between calls: each call makes
 * its own root object and hands it to the caller. Remainders of the level or loop number vary the
 * values, so neighbouring entries are not all alike.
 */
#include "bench/main_record.h"

#include <string>

namespace lf::bench {
namespace {

// Fills to full length first, so callers can then overwrite single entries by index without
// changing the size. Both callers pass a plain number or text.
ArrayPtr filledArray(size_t n, const Value& v) {
  ArrayPtr a = Array::make();
  for (size_t i = 0; i < n; ++i) a->push(v);
  return a;
}

std::string num(int n) { return std::to_string(n); }

// prefix + n, appended (a one-letter literal + std::string trips a false -Wrestrict in
// GCC 12 at -O3).
std::string key(std::string prefix, int n) { return prefix.append(num(n)); }

// The twelve level bands of the range files.
struct Band {
  // Both ends are inclusive, and both go into the key of the range object, as in Object1to20.
  int first, last;
};
// The bands run on without gap or overlap from 1 to 256. The last holds only four levels, which is
// why makeMainRecord picks a smaller step for it.
constexpr Band kBands[] = {{1, 20},    {21, 40},   {41, 60},   {61, 80},   {81, 100},  {101, 125},
                           {126, 151}, {152, 176}, {177, 201}, {202, 226}, {227, 252}, {253, 256}};

}  // namespace

ObjectPtr makeLevelRecord(int level) {
  ObjectPtr r = Object::make();
  r->set("saved", "saved");
  // The remainder plus one keeps the label within zoom1 to zoom9: level 8 gives zoom9 and level 9
  // gives zoom1.
  r->set("labelname", "zoom" + num(level % 9 + 1));
  r->set("timeCount", 120 + level * 7);
  r->set("hintCount", level % 4);
  r->set("taskNo", level % 6 + 1);
  r->set("invFrameHint", Value(Array::make({5, 9, level % 13})));
  for (int slot = 1; slot <= 8; ++slot) {
    // An inventory slot: occupied, visible, item frame, item clip name.
    bool used = slot <= 5;
    // Slots 1 to 5 are filled and 6 to 8 hold an empty array, so all eight keys exist at any
    // level. For level 7, slot 2 becomes true, true, 8, i6.
    r->set("inven" + num(slot),
           Value(used ? Array::make({true, true, slot * 3 + level % 5, key("i", slot * 3)})
                      : Array::make()));
  }
  static const char* const kObjects[] = {"scissor", "key",  "box",    "rope",   "lamp",
                                         "coin",    "note", "drawer", "ladder", "gem"};
  for (const char* obj : kObjects) {
    // Three consecutive k cover each remainder by 3 once, so exactly one of an object's three
    // flags is false. At level 1 it is the one ending in _taken2.
    for (int k = 1; k <= 3; ++k) r->set(std::string(obj) + "_taken" + num(k), (k + level) % 3 != 0);
  }
  for (int d = 1; d <= 8; ++d) r->set("door" + num(d) + "open", d % 2 == 0);
  for (int z = 1; z <= 6; ++z) r->set("zoomVisited" + num(z), z <= 4);
  r->set("lockCode", Value(Array::make({3, 1, 4, 1})));
  r->set("puzzleState", Value(Array::make({0, 1, 1, 0, 2, 0, 1, 2, 0})));
  r->set("usedItems", Value(Array::make({"i3", "i6", "i9"})));
  r->set("lastRoom", "room" + num(level % 5 + 1));
  return r;
}

// Needs a positive step, since zero would never leave the loop. If first is above last, the result
// is an empty object.
ObjectPtr makeRangeObject(int first, int last, int step) {
  ObjectPtr o = Object::make();
  for (int n = first; n <= last; n += step) {
    // A completed level keeps its key with an emptied record.
    o->set("Game" + num(n), Value(n % 3 == 0 ? Object::make() : makeLevelRecord(n)));
  }
  return o;
}

// The numbers describe one player and should move together: levels 1 to 58 are completed and 59 is
// the current one, which the completed table, ssnum, the hint lists and the visited levels all
// reflect.
ObjectPtr makeMainRecord() {
  ObjectPtr r = Object::make();
  r->set("data", Value(Object::make()));

  // Promotion, session, rating and settings keys.
  r->set("PromotionDownloaded", 1);
  r->set("consent_showed", true);
  ArrayPtr deleteCheck = Array::make();
  for (int n = 22; n <= 60; n += 2) deleteCheck->push(n);
  r->set("DeleteCheckArray", Value(deleteCheck));
  r->set("adsshow", true);
  r->set("FullPromotion", 3);
  r->set("lastVer", 4.25);
  r->set("promoshowed", 2);
  for (int n = 1; n <= 252; ++n) r->set(key("L", n), n < 60 ? 1 + n % 3 : 1);
  r->set("stvalue", true);
  r->set("entry", 1.7049312e12);
  r->set("Updateagain", false);
  r->set("saveUpdategame", 0);
  r->set("fpromonews1", 6);
  r->set("fpromonews2", 4);
  r->set("ChangeIdNewCheck", "promo-2024-11-a");
  r->set("dont_showN", false);
  r->set("SessionCheckFull", 14);
  r->set("remindLater", true);
  r->set("remind_me", 2);
  r->set("get_now", false);

  ArrayPtr rewInst = filledArray(501, Value(0));
  // Overwrites 30 of the 501 zeros with their own index: 3, 20, 37 and so on up to 496.
  for (int n = 3; n <= 500; n += 17) rewInst->set(static_cast<size_t>(n), n);
  r->set("arrRewInstEnabled", Value(rewInst));
  for (int k = 1; k <= 4; ++k) r->set("morframe" + num(k), k);
  r->set("setNewArra", Value(Array::make({"", Value(), Value(), 4})));

  // arrPuzzleEnabled: an empty text, then 1710 rows of seven entries; a paid puzzle video
  // holds its level number.
  ArrayPtr puzzles = Array::make({""});
  for (int row = 1; row <= 1710; ++row) {
    // A new array for each row, so writing a cell below changes that row alone.
    ArrayPtr cells = filledArray(7, Value(""));
    // Fifteen rows get a number, in a column that shifts with the row: row 4 fills column 4, row
    // 28 column 0. The empty text pushed first makes a row's index equal its number.
    if (row <= 60 && row % 4 == 0) cells->set(static_cast<size_t>(row % 7), row);
    puzzles->push(Value(cells));
  }
  r->set("arrPuzzleEnabled", Value(puzzles));

  r->set("rewardcount", 0);
  r->set("stararete", true);
  ArrayPtr spent = Array::make({""});
  // The leading empty text shifts entries so that index n belongs to level n. Values stay below 40
  // and can be zero even among the first 60: 1 gives 13, 40 gives 0.
  for (int n = 1; n <= 300; ++n) spent->push(n <= 60 ? (n * 13) % 40 : 0);
  r->set("SpentCount", Value(spent));
  r->set("isNotificationDenied", false);
  r->set("CloudCheck1", true);
  r->set("OTL_Complete", true);
  r->set("previewcount", 1);
  r->set("ReadPrivacy", true);
  r->set("RewardStance", 1u);
  r->set("rewarddisplay", false);
  r->set("IEntered", true);
  r->set("SessionNumber", 57u);
  r->set("starRating", 5);
  r->set("Rate_Now", true);
  r->set("IsUpdateClicked", false);
  ArrayPtr stars = Array::make({""});
  ArrayPtr rewcount = Array::make({""});
  for (int n = 1; n <= 101; ++n) {
    stars->push(n <= 58 ? 1 + n % 3 : 0);
    rewcount->push(n <= 40 ? n : 0);
  }
  r->set("StarArray", Value(stars));
  r->set("rewcount", Value(rewcount));
  r->set("LeaderBoardPrompt", false);
  r->set("Fframe", 4);
  r->set("ssnum", 59);
  // Kept as text, unlike the number in ssnum.
  r->set("levels_completed_totally", "58");
  r->set("newGift", true);
  r->set("languge", "english");
  r->set("str3", "1");
  r->set("bgsoundoff", true);
  r->set("effectsoundoff", true);
  r->set("LangEnter", true);
  r->set("GofferTimeFinish", true);
  r->set("giftBoxTime", 1.7050176e12);
  r->set("giftBoxDay", 19724);
  r->set("dontshow_hintvar", false);
  r->set("dontshow_videovar", true);
  r->set("dontshow_skipvar", false);
  r->set("tcoin", 1375);
  r->set("isGiftBoxAvaiable", false);

  ObjectPtr completed = Object::make();
  for (int n = 1; n <= 58; ++n) completed->set("Game" + num(n), true);
  for (int n = 1; n <= 40; ++n) completed->set("Rew" + num(n), true);
  r->set("completed", Value(completed));

  ArrayPtr walk = Array::make({0});
  ArrayPtr visited = Array::make({0});
  for (int n = 1; n <= 59; ++n) {
    if (n % 6 == 0) walk->push(n);
    visited->push(n);
  }
  r->set("arrWalkthroughEnabled", Value(walk));
  r->set("isWaitingTimeArr", Value(visited));
  for (const char* k : {"socVarA", "socVarB", "socVarC", "socVarD", "hintvar"}) r->set(k, false);
  ArrayPtr sHints = Array::make();
  ArrayPtr zHints = Array::make();
  for (int n = 1; n <= 59; ++n) {
    // Level 1 gives s1_2 and level 4 gives s4_1.
    sHints->push(key("s", n).append("_").append(num(n % 4 + 1)));
    if (n % 2 == 0) zHints->push(key("z", n).append("_1"));
  }
  r->set("SarrShownHint", Value(sHints));
  r->set("ZSarrShownHint", Value(zHints));
  ArrayPtr fin = Array::make({Value()});
  for (int n = 1; n <= 256; ++n) fin->push(n == 59 ? 1 : 0);
  r->set("FinarrShownHint", Value(fin));
  ArrayPtr cleared = Array::make();
  // Written by index from 1 into an empty array, so index 0 is never assigned here, whereas the
  // tables above push a first element.
  for (int n = 1; n <= 21; ++n) cleared->set(static_cast<size_t>(n), n);
  r->set("clearLevelArray", Value(cleared));

  r->set("bgsoundon", true);
  r->set("effctsound", true);
  r->set("MyFrame", 4);
  r->set("NewgameNameIdChange", "promo-2024-11-a");
  r->set("socA", true);
  r->set("socB", false);
  r->set("dummyLang", "english");

  // Keys of older records, which stay after their migration.
  for (int n = 1; n <= 66; ++n) {
    if (n % 6 == 0) r->set("isWalkthroughEnabled_level_id_" + num(n), true);
    r->set("isWaitingTimeRemove_level_" + num(n), true);
    if (n % 3 == 0) r->set("arrRewInstEnabled" + num(n), true);
  }

  // Emptied records of completed common-interface levels.
  for (int n = 152; n <= 160; n += 4) r->set("Game" + num(n), Value(Object::make()));

  // The twelve range objects, each with a few level records.
  for (const Band& b : kBands) {
    // The wide bands get four or five levels each at step 6. The last spans only 253 to 256, so
    // step 2 gives it 253 and 255 instead of 253 alone.
    r->set("Object" + num(b.first) + "to" + num(b.last),
           Value(makeRangeObject(b.first, b.last, b.last - b.first >= 5 ? 6 : 2)));
  }
  return r;
}

}  // namespace lf::bench
