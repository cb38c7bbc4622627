// Level 5's state record and its hint lists, on the tables themselves.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/item_names.h"
#include "levels/level05/state.h"
#include "levels/level05/hints.h"
#include "levels/level05/items.h"

namespace lf::level05 {
namespace {

TEST(level05_data, reset_keeps_the_paid_skip_and_clears_the_rest) {
  Data_5 d;
  EXPECT_EQ(d.langvar.get(), 0) << "the language index of a movie only loaded";
  for (auto* f : d.fields())
    if (f->kind() == engine::FieldKind::Flag) f->assign(Value(true));
  d.Gobj[1] = 3;
  d.pcount = 51;
  d.currentlabel = Value("zoom14");
  d.resets();
  std::set<std::string> still;
  for (const auto* f : d.fields())
    if (f->kind() == engine::FieldKind::Flag && f->value().toBoolean()) still.insert(f->name());
  EXPECT_EQ(still, (std::set<std::string>{"vilambaram", "skipee", "skipee1", "skipee2"}));
  EXPECT_EQ(d.Gobj[1].get(), 0);
  EXPECT_EQ(d.pcount.get(), 0);
  EXPECT_EQ(d.currentlabel.text(), "main1");
  EXPECT_EQ(d.langvar.get(), 1);
}

// A record saved early holds only the marker and the scene: every flag comes back false, the
// doll counter and the progress 0, and the game resumes in the stored scene.
TEST(level05_data, an_early_record_restores_everything_untouched_as_empty) {
  Data_5 d;
  d.winter_Seen = true;
  d.Gobj[1] = 2;
  d.pcount = 9;
  auto rec = Object::make({{"saved", Value("saved")}, {"labelname", Value("zoom14")}});
  d.restoreAll(*rec);
  for (const auto* f : d.fields()) {
    if (f->persisted() && f->kind() == engine::FieldKind::Flag) {
      EXPECT_FALSE(f->value().toBoolean()) << f->name();
    }
  }
  EXPECT_EQ(d.Gobj[1].get(), 0);
  EXPECT_EQ(d.pcount.get(), 0);
  EXPECT_EQ(d.currentlabel.text(), "zoom14");
}

TEST(level05_items, names_by_language_number) {
  const engine::ItemNames names = engine::readItemNames(itemsTsv());
  ASSERT_EQ(names.error, "");
  EXPECT_EQ(names.name(2), "Doll");
  EXPECT_EQ(names.name(15), "CluePaper");
  EXPECT_EQ(names.name(19, 4), "Aimant");
  EXPECT_EQ(names.name(17, 13), "Ноутбук");
}

// ---- hint lists

struct Flags {
  std::map<std::string, bool, std::less<>> on;
  std::map<std::string, int, std::less<>> counts;
  engine::CondReader reader() const {
    return {[this](std::string_view n) {
              auto it = on.find(n);
              return it != on.end() && it->second;
            },
            [this](std::string_view n) {
              auto it = counts.find(n);
              return it == counts.end() ? 0 : it->second;
            }};
  }
};

// Every step of the solution done, as at the end of the play.
Flags allDone() {
  Flags f;
  Data_5 d;
  for (const auto* field : d.fields())
    if (field->kind() == engine::FieldKind::Flag) f.on[field->name()] = true;
  return f;
}

// On a fresh game a press in any close-up or inner view points somewhere: every one of them
// has a list, and its first open step holds while nothing is done.
TEST(level05_hints, a_press_anywhere_on_a_fresh_game_shows_a_hint) {
  Flags fresh;
  fresh.on["winter_Seen"] = true;  // set by the first game start
  std::vector<std::string> views = {"zoom52", "zoom177"};
  for (int k = 1; k <= 19; ++k) views.push_back("zoom" + std::to_string(k));
  for (int k = 1; k <= 7; ++k) views.push_back("iner" + std::to_string(k));
  for (const std::string& v : views) {
    const engine::HintRow* row = hintListBook().choose(v, fresh.reader());
    ASSERT_NE(row, nullptr) << v;
    EXPECT_NE(row->kind, engine::HintKind::Nothing) << v;
  }
}

struct Case {
  const char* view;
  std::vector<const char*> undone;  // flags false, all others true
  int dolls;
  engine::HintKind kind;
  int frame;
  int charge;
  const char* room;
};

TEST(level05_hints, rows_chosen_by_progress) {
  using K = engine::HintKind;
  const std::vector<Case> cases = {
      // An earlier close-up's step left undone sends the player back (sequence A).
      {"zoom15", {"doller_taken"}, 0, K::RoomPath, 6, 6, "main1"},
      {"zoom15", {"key_taken1", "i14_Hit"}, 0, K::RoomPath, 17, 17, "main3"},
      {"zoom15", {"P3_Seen", "num9_Corrected"}, 0, K::Inventory, 15, 36, ""},
      // Sequence B marks the item that opens the inner view of a step.
      {"zoom18", {"candle_Fire", "i12_Hit"}, 0, K::Inventory, 10, 31, ""},
      {"zoom18", {"i18_Hit", "i19_Hit"}, 0, K::Inventory, 18, 39, ""},
      // The doll slot in zoom12, once the stand is open.
      {"zoom12", {"Bsolved", "num12_Corrected"}, 2, K::Inventory, 2, 231, ""},
      {"zoom12", {"D4_Move", "Bsolved"}, 2, K::Pointer, 18, 0, ""},
      {"zoom12", {}, 0, K::RoomPath, 6, 12, "main1"},
      // Free hands.
      {"zoom16", {"Deer_Move", "emiseen"}, 0, K::Pointer, 25, 0, ""},
      {"iner6", {"Shit3", "scroll_taken"}, 0, K::Pointer, 27, 0, ""},
      // The candle's view marks the clue key under the clue paper's id.
      {"iner3", {"key_Seen"}, 0, K::Inventory, 8, 28, ""},
      {"zoom10", {"stick_taken"}, 0, K::RoomPath, 16, 16, "main3"},
      {"iner7", {}, 0, K::BackButton, 0, 0, ""},
  };
  for (const Case& c : cases) {
    Flags f = allDone();
    for (const char* u : c.undone) f.on[u] = false;
    f.counts["Gobj1"] = c.dolls;
    const engine::HintRow* row = hintListBook().choose(c.view, f.reader());
    ASSERT_NE(row, nullptr) << c.view;
    EXPECT_EQ(row->kind, c.kind) << c.view;
    EXPECT_EQ(row->frame, c.frame) << c.view;
    EXPECT_EQ(row->chargeId, c.charge) << c.view;
    EXPECT_EQ(row->room, c.room) << c.view;
  }
}

// zoom19's list has no last row: with everything done, a request there shows nothing.
TEST(level05_hints, zoom19_shows_nothing_once_everything_is_done) {
  Flags f = allDone();
  EXPECT_EQ(hintListBook().choose("zoom19", f.reader()), nullptr);
  f.on["i20_Hit"] = false;
  const engine::HintRow* row = hintListBook().choose("zoom19", f.reader());
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->frame, 20);
  EXPECT_EQ(row->chargeId, 41);
}

}  // namespace
}  // namespace lf::level05
