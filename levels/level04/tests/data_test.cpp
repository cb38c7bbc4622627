// Level 4's state fields and item names.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/item_names.h"
#include "engine/languages.h"
#include "engine/level_checks.h"
#include "levels/level04/state.h"
#include "levels/level04/logic.h"
#include "levels/level04/hints.h"
#include "levels/level04/use_rules.h"
#include "levels/level04/items.h"
#include "levels/level04/objects.h"
#include "levels/level04/scenes.h"

namespace lf::level04 {
namespace {

// Scans the field list of Data_4 and answers false both for a name that is not declared and for
// one declared as another kind of field, so a table that names a counter by mistake fails too.
bool isFlag(std::string_view name) {
  // Built once on the first call and shared by later ones. Only names and kinds are read from it,
  // so its field values do not matter.
  static const Data_4 d;
  for (const auto* f : d.fields())
    if (f->name() == name) return f->kind() == engine::FieldKind::Flag;
  return false;
}

// The total is a plain count, so declaring or removing a field in any block that Data_4 is built
// from means changing the number here as well.
TEST(level04_data, fields_are_declared_once) {
  Data_4 d;
  // The generic block, then the level's own fields; stageIns is the engine's pointer.
  EXPECT_EQ(d.fields().size(), 236u);
  std::set<std::string> names;
  // `insert(...).second` is false when the name is already in the set, so the failure message
  // names the field that was declared twice.
  for (const auto* f : d.fields()) EXPECT_TRUE(names.insert(f->name()).second) << f->name();
  for (const char* n : {"taskcont", "puzzlesolved5", "i1_Hit1", "i55_Hit", "i18_Hit4", "i2_Hit2",
                        "num16_Corrected", "skipee2", "Bhit7", "Ghit10", "Shit7", "finaldoor1",
                        "big_Needle", "D1_Move", "roll30", "Gobj4"})
    EXPECT_TRUE(names.count(n)) << n;
}

// Pins which flags `resets` leaves alone: exactly four stay true after every field has been
// played.
TEST(level04_data, reset_keeps_the_paid_skip) {
  Data_4 d;
  engine::playEveryField(d);
  // These two get values other than their start values by hand, so the checks for 0 and "main1"
  // below show that `resets` really wrote them.
  d.timeCount = 42;
  d.currentlabel = Value("zoom3");
  d.resets();
  // The whole set is compared, so the test fails both when a flag survives that should be cleared
  // and when one of the four is lost.
  EXPECT_EQ(engine::trueFlags(d),
            (std::set<std::string>{"vilambaram", "skipee", "skipee1", "skipee2"}));
  EXPECT_EQ(d.timeCount.get(), 0);
  EXPECT_EQ(d.currentlabel.text(), "main1");
  EXPECT_EQ(d.langvar.get(), 1);
}

// Saved fields use their own name as the key in the record. Renaming one therefore changes the
// record's form, and a record written under the former name would restore that field as empty. The
// one exception is `currentlabel`, stored as "labelname".
TEST(level04_data, record_keys) {
  Data_4 d;
  // Collects the fields left out of the record, so that a field which silently stops being saved,
  // or starts to be, shows up in the comparison after the loop.
  std::set<std::string> notSaved;
  for (const auto* f : d.fields()) {
    if (!f->persisted())
      notSaved.insert(f->name());
    else if (f->name() != "currentlabel") {
      EXPECT_EQ(f->key(), f->name());
    }
  }
  EXPECT_EQ(notSaved, (std::set<std::string>{"langvar", "volumse", "bgsoundon", "effctsound",
                                             "vilambaram", "taskcont", "incval"}));
  EXPECT_EQ(d.currentlabel.key(), "labelname");
}

TEST(level04_data, restore_reads_every_key_and_missing_keys_give_empty_values) {
  Data_4 d;
  // Holds a handful of keys on purpose: what is listed must be read back, and what is not listed
  // must come back empty instead of keeping its earlier value.
  auto rec = Object::make({{"saved", Value("saved")},
                           {"labelname", Value("zoom20")},
                           {"timeCount", Value(int32_t{75})},
                           {"pcount", Value(int32_t{40})},
                           {"M_Move", Value(true)},
                           {"skipee", Value(true)},
                           {"num10_Corrected", Value(true)},
                           {"task1", Value(true)}});
  d.big_Needle = true;  // absent from the record: restored as false
  d.restoreAll(*rec);
  EXPECT_EQ(d.currentlabel.text(), "zoom20");
  EXPECT_EQ(d.timeCount.get(), 75);
  EXPECT_EQ(d.pcount.get(), 40);
  EXPECT_TRUE(d.M_Move);
  EXPECT_TRUE(d.skipee);
  // The index is the number inside the flag's name: "num10_Corrected" lands in slot 10. The
  // neighbouring slot 9, absent from the record, is checked below and would catch a shift by one.
  EXPECT_TRUE(d.numCorrected[10]);
  EXPECT_TRUE(d.task1);
  EXPECT_FALSE(d.big_Needle);
  EXPECT_FALSE(d.numCorrected[9]);
}

// Every flag a rule table names must be a declared flag of Data_4: a misspelt name would be a
// rule that never holds.
TEST(level04_data, every_flag_the_tables_name_is_declared) {
  // Only the first `count` entries of `tests` belong to a condition, so the loop stops there.
  // `where` just tells the reader of a failure which row holds the bad name.
  auto check = [](const engine::Cond& c, const std::string& where) {
    for (uint8_t i = 0; i < c.count; ++i)
      EXPECT_TRUE(isFlag(c.tests[i].flag)) << where << ": " << c.tests[i].flag;
  };
  // `sceneRows` returns its rows by value; the range-for keeps that temporary alive until the loop
  // ends.
  for (const auto& row : sceneRows()) {
    for (const auto& h : row.spots)
      if (h.hiddenWhen) check(*h.hiddenWhen, h.spot);
    for (const auto& m : row.messages) check(m.when, row.label);
    for (const auto& f : row.seen) EXPECT_TRUE(isFlag(f)) << row.label << ": " << f;
  }
  for (const auto& r : useRules()) {
    EXPECT_TRUE(isFlag(r.resultFlag)) << r.resultFlag;
  }
  for (const auto& l : objectRows().locks) {
    EXPECT_TRUE(isFlag(l.solvedFlag)) << l.solvedFlag;
    EXPECT_TRUE(isFlag(l.offer.flag)) << l.offer.flag;
    // A lock may leave `use` empty, and an empty text is no flag name, so it is checked only when
    // given. The solved flag and the offer's flag are required of each lock.
    if (!l.use.empty()) {
      EXPECT_TRUE(isFlag(l.use)) << l.use;
    }
    check(l.needs, l.solvedFlag);
  }
  // Hint rows have no names of their own, so a failure gives the list's label and the row's
  // position counted from 1.
  for (const auto& list : hintLists())
    for (size_t i = 0; i < list.rows.size(); ++i)
      check(list.rows[i].when, std::string(list.label) + " row " + std::to_string(i + 1));
}

TEST(level04_data, item_names_by_language) {
  const engine::ItemNames names = engine::readItemNames(itemsTsv());
  // Stops the test here on a read error, since the name checks below would only add noise.
  ASSERT_EQ(names.error, "");
  EXPECT_TRUE(names.gaps.empty());
  // Both ends are included: index 0 has names of its own besides 1 to `kLanguageCount`, as the
  // first case below shows. Item 0 means no item and has an empty name throughout.
  for (int k = 0; k <= engine::kLanguageCount; ++k) {
    EXPECT_EQ(names.name(0, k), "") << k;
    for (int i = 1; i <= kItemCount; ++i) EXPECT_NE(names.name(i, k), "") << k << "/" << i;
  }
  struct Case {
    int language;
    int item;
    const char* name;
  };
  // Cases give the language first and then the item, while `names.name` takes the item first.
  // Case{4, 1, ...} is item 1 in language 4.
  for (const Case& c : {Case{0, 1, "Big needle"}, Case{1, 19, "Key (keyhole)"}, Case{4, 1, "grosse aiguille"},
                        Case{13, 17, "мобильник"}, Case{18, 19, "鍵（钥匙孔）"}, Case{25, 15, "anjing"}})
    EXPECT_EQ(names.name(c.item, c.language), c.name) << c.language;
}

TEST(level04_data, inner_view_items) {
  const auto views = engineOptions().strip.innerViews;
  // Gives an empty text for an item without an inner view, so that the absence can be compared
  // like any other result.
  auto innerViewOf = [&views](int item) {
    auto v = views.find(item);
    return v == views.end() ? std::string() : v->second;
  };
  EXPECT_EQ(innerViewOf(7), "iner1");
  EXPECT_EQ(innerViewOf(16), "iner5");
  EXPECT_EQ(innerViewOf(6), "");
  // No dragged item opens an inner view, and no inner-view item has a drop rule.
  for (const auto& r : useRules()) EXPECT_EQ(innerViewOf(r.item), "") << r.item;
}

// The further views are entered by an object named like their label, always there in the view
// that holds it, and their back arrow leads to that view.
TEST(level04_data, further_views_are_entered_by_name_and_lead_back) {
  const engine::SceneRows rows = sceneRows();
  // Guards against the loop passing because it found nothing: 10 entries in main1, 10 in main2, 3
  // in main3 and 6 in zoom52 make 29.
  int entries = 0;
  for (const auto& row : rows)
    for (const auto& s : row.spots) {
      // A spot with a hiding condition is a close-up's hot spot; one without is the entry of a
      // further view.
      if (s.hiddenWhen) continue;
      ++entries;
      EXPECT_NE(s.spot.find("zoom"), std::string::npos) << s.spot;
      EXPECT_EQ(engine::hintOrderIndex(kCloseUpOrder, s.spot), 0) << s.spot;  // not a hinted close-up
      EXPECT_EQ(engine::backTargetOf(rows, s.spot), row.label) << s.spot;
    }
  EXPECT_EQ(entries, 29);
  EXPECT_EQ(engine::backTargetOf(rows, "zoom26"), "main1");
  EXPECT_EQ(engine::backTargetOf(rows, "zoom54"), "main2");
  EXPECT_EQ(engine::backTargetOf(rows, "zoom55"), "zoom52");
  // The last two further views are no resume points; main1 stores its label without the marker.
  for (const char* v : {"zoom54", "zoom55"}) {
    const engine::SceneRow* r = engine::sceneRow(rows, v);
    // `storesLabel` is optional, and this tests that it holds a value, not that the value is true.
    // The next line reads the value, which must be false.
    ASSERT_TRUE(r && r->storesLabel) << v;
    EXPECT_FALSE(*r->storesLabel) << v;
  }
  const engine::SceneRow* main1 = engine::sceneRow(rows, "main1");
  ASSERT_TRUE(main1);
  EXPECT_FALSE(main1->writesSaved);
  // No value at all differs from false here: main1 leaves the choice to the engine's default.
  EXPECT_FALSE(main1->storesLabel.has_value());
}

TEST(level04_data, back_targets_of_close_ups_are_their_rooms) {
  const engine::SceneRows rows = sceneRows();
  // Starts at 1 because entry 0 of the order is the empty text.
  for (size_t k = 1; k < kCloseUpOrder.size(); ++k)
    EXPECT_EQ(engine::backTargetOf(rows, kCloseUpOrder[k]), roomOfCloseUp(static_cast<int>(k)))
        << kCloseUpOrder[k];
  EXPECT_EQ(engine::backTargetOf(rows, "main1"), "");
  EXPECT_EQ(engine::backTargetOf(rows, "main2"), "main1");
  EXPECT_EQ(engine::backTargetOf(rows, "iner1"), "");
  // Each room hides exactly its own close-ups' hot spots.
  int hidden = 0;
  for (const auto& row : rows)
    for (const auto& s : row.spots) {
      if (!s.hiddenWhen) continue;
      ++hidden;
      // A hot spot missing from `kCloseUpOrder` gets index 0, whose room is empty, so it fails
      // here as well as one listed under the wrong room.
      EXPECT_EQ(roomOfCloseUp(engine::hintOrderIndex(kCloseUpOrder, s.spot)), row.label) << s.spot;
    }
  // One hot spot for each listed close-up: 11 in main1, 6 in main2 and 9 in main3.
  EXPECT_EQ(hidden, 26);
}

}  // namespace
}  // namespace lf::level04

namespace lf::level04 {
namespace {

TEST(level04_data, engine_options_of_the_level) {
  engine::EngineOptions o = engineOptions();
  EXPECT_EQ(o.strip.LastFNo, kEmptyFrame);
  EXPECT_EQ(o.strip.innerViews.at(16), "iner5");
  EXPECT_EQ(o.strip.innerViews.size(), 6u);
  EXPECT_EQ(o.nav.roomAliases, (std::map<std::string, std::string>{
                               {"bmain2", "main2"}, {"bmain3", "main3"}, {"bmain4", "zoom52"}}));
  EXPECT_EQ(o.nav.extraSceneNames, (std::set<std::string>{"zoom52", "iner8"}));
  // Items 1 and 2 share zoom1's hand path.
  int zoom1Rows = 0;
  // Goes through the whole table instead of stopping at the first match, so a second row for zoom1
  // is noticed by the count below.
  for (const auto& row : o.hints.handPaths)
    if (row.label == "zoom1") {
      ++zoom1Rows;
      EXPECT_EQ(row.items, (std::set<int>{1, 2}));
      EXPECT_EQ(row.frame, 11);
    }
  EXPECT_EQ(zoom1Rows, 1);
  // Must stop the test when it fails, because the next line indexes the first element.
  ASSERT_EQ(o.skips.puzzles.size(), 1u);
  EXPECT_EQ(o.skips.puzzles[0].puzzleClip, "puzz11");
  EXPECT_EQ(o.nav.innerViewsFrom, "iner1");
}

}  // namespace
}  // namespace lf::level04
