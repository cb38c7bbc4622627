/*
 * Checks level 1's saved state and the movie it runs on. The state tests drive Data_1 through
 * reset, save and restore, then look up by name each flag gathered from the level's tables, so a
 * misspelt flag in a table shows up here. The movie tests load the level's movie file and compare
 * it with what the engine, the object rows and the locks need from it. The last one registers the
 * level, links its classes and creates the root document.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/common_ui.h"
#include "engine/document.h"
#include "engine/object_rows.h"
#include "engine/uses.h"
#include "levels/level01/state.h"
#include "levels/level01/logic.h"
#include "levels/level01/objects.h"
#include "levels/level01/hints.h"
#include "levels/level01/items.h"
#include "levels/level01/use_rules.h"
#include "levels/level01/scenes.h"
#include "levels/shipped.h"
#include "platform/movie/library.h"
#include "platform/movie/movie.h"
#include "platform/time/loop.h"

namespace lf::level01 {
namespace {

// Fields are first moved off their start values, so that the checks show resets putting them back
// and not just the constructor's work.
TEST(level01_state, a_fresh_state_has_the_start_values) {
  Data_1 d;
  d.scissor_taken1 = true;
  d.tutcheck_final = false;
  d.pcount = 40;
  d.currentlabel = Value("zoom4");
  d.vilambaram = true;
  d.resets();
  EXPECT_FALSE(d.scissor_taken1);
  EXPECT_TRUE(d.tutcheck_final);
  EXPECT_FALSE(d.tutovar);
  EXPECT_EQ(d.pcount.get(), 0);
  EXPECT_EQ(d.currentlabel.text(), "main1");
  EXPECT_EQ(d.langvar.get(), 1);
  EXPECT_DOUBLE_EQ(d.incval.get(), 3.44);
  EXPECT_TRUE(d.vilambaram);  // kept by resets
}

TEST(level01_state, writes_go_to_the_field_and_the_record_key_of_its_name) {
  Data_1 d;
  engine::RecordHolder holder;
  // From here a save reaches two places: the field in d and the record in holder.data.
  d.bindRecord(&holder);
  // A save by text name finds the array element behind it: num4_Corrected is num[4], just as
  // Clue[3] is stored under Clue3_Saw.
  d.save("num4_Corrected", Value(true));
  d.Clue[3].save(true);
  d.currentlabel.save(Value("zoom18"));
  // pcount starts at 0 and one progress step is 2, so the record must hold 2.
  d.pcount.save(d.pcount + kProgressStep);
  EXPECT_TRUE(d.num[4]);
  EXPECT_TRUE(holder.data->get("num4_Corrected").toBoolean());
  EXPECT_TRUE(holder.data->get("Clue3_Saw").toBoolean());
  // This field's record key differs from its member name: currentlabel is stored as labelname, and
  // no second key may appear under the member's own name.
  EXPECT_EQ(holder.data->get("labelname").toString(), "zoom18");
  EXPECT_FALSE(holder.data->has("currentlabel"));
  EXPECT_EQ(holder.data->get("pcount").toNumber(), 2);
}

TEST(level01_state, restore_reads_every_saved_key_and_a_missing_one_as_false) {
  Data_1 d;
  auto rec = Object::make();
  rec->set("saved", Value("saved"));
  rec->set("labelname", Value("zoom18"));
  rec->set("tutovar", Value(false));
  rec->set("open9", Value(true));
  rec->set("timeCount", Value(125));
  rec->set("roll7", Value(true));
  auto inv = Array::make();
  inv->push(Value(5));
  inv->push(Value(9));
  rec->set("invFrameHint", Value(inv));
  // Set to true beforehand so that the restore has something to clear. If missing keys were
  // skipped, a flag from the game before would leak into the one being continued.
  d.key_taken1 = true;  // absent from the record
  d.restoreAll(*rec);
  EXPECT_EQ(d.currentlabel.text(), "zoom18");
  EXPECT_TRUE(d.open[9]);
  EXPECT_FALSE(d.key_taken1);
  EXPECT_FALSE(d.tutovar);
  EXPECT_EQ(d.timeCount.get(), 125);
  EXPECT_TRUE(d.roll[7]);
  ASSERT_EQ(d.invFrameHint.items().length(), 2u);

  // A record without invFrameHint leaves the list as it was.
  auto bare = Object::make();
  // The list is the exception to the rule for missing flags: with no invFrameHint key, its two
  // entries stay.
  bare->set("saved", Value("saved"));
  bare->set("labelname", Value("main3"));
  d.restoreAll(*bare);
  EXPECT_EQ(d.invFrameHint.items().length(), 2u);
}

TEST(level01_state, language_and_sound_fields_are_never_saved) {
  Data_1 d;
  for (const char* name :
       {"langvar", "volumse", "bgsoundon", "effctsound", "vilambaram", "incval"}) {
    // Fatal, because the next line dereferences the field that was looked up.
    ASSERT_NE(d.field(name), nullptr) << name;
    EXPECT_FALSE(d.field(name)->persisted()) << name;
  }
}

// Every flag the level's tables read or write is a Boolean field of Data_1.
TEST(level01_state, every_flag_of_the_tables_is_a_field) {
  Data_1 d;
  // A set, since several tables name the same flag and each needs looking up only once.
  std::set<std::string> names;
  // Walks a condition down to its single tests and keeps those of kind Flag; tests of another kind
  // name no flag to look up.
  auto addCond = [&](const engine::Cond& c) {
    engine::forEachName(c, [&](const engine::FlagTest& t) {
      if (t.kind == engine::FlagTest::Kind::Flag) names.insert(std::string(t.flag));
    });
  };
  // Item ids start at 1, so the loop skips index 0.
  for (int id = 1; id <= kItemCount; ++id)
    names.insert(std::string(items()[static_cast<size_t>(id)].takenFlag));
  for (const auto& r : useRules()) {
    names.insert(r.resultFlag);
    const engine::PartsDone& g = r.done;
    // A count of 0 means the rule fills no group of places, so there is no solved flag or numbered
    // flag to add. A group with prefix ball_hit and count 4 adds ball_hit1 to ball_hit4.
    if (g.count == 0) continue;
    names.insert(g.solvedFlag);
    for (int k = 1; k <= g.count; ++k) names.insert(g.prefix + std::to_string(k));
  }
  for (const auto& l : lockRows()) {
    // A lock may leave some of these empty: zoom9 has no clue flag, and zoom23 offers no item but
    // sets Clue10_Saw.
    for (const std::string& f : {l.clueFlag, l.solvedFlag, l.offer.flag, l.setsFlag})
      if (!f.empty()) names.insert(f);
  }
  for (const auto& b : objectRows().matchBoards[0].games) names.insert(b.solvedFlag);
  for (const auto& r : sceneRows()) {
    for (const auto& f : r.seen) names.insert(f);
    for (const auto& sp : r.spots)
      if (sp.hiddenWhen) addCond(*sp.hiddenWhen);
  }
  for (const auto& c : tutorialCases()) addCond(c.cond);
  for (const auto& l : hintListBook().lists())
    for (const auto& r : l.rows) {
      addCond(r.when);
      if (r.ways) addCond(r.ways->when);
    }
  for (const auto& s : roomScanRows()) addCond(s.when);
  for (const auto& n : names) {
    auto* f = d.field(n);
    ASSERT_NE(f, nullptr) << n;
    EXPECT_EQ(f->kind(), engine::FieldKind::Flag) << n;
    EXPECT_TRUE(f->persisted()) << n;
  }
  // Guards the loop above, which would pass without checking anything if the tables came back
  // empty.
  EXPECT_GE(names.size(), 60u);
}

}  // namespace
}  // namespace lf::level01

namespace lf::level01 {
namespace {

// The engine's own uses of the movie, with level 1's names of its task button (`task`) and its
// hover label (`txtobjMc.txtObject`) from its options.
TEST(level01_movie, description_has_what_the_engine_uses) {
  auto load = loadMovieFile(LF_LEVEL01_MOVIE);
  ASSERT_TRUE(load) << load.error;
  // The uses are a list of what the engine expects to find, built for the clip GameMc_1 with this
  // level's options.
  MovieUses uses = engine::engineUses("GameMc_1", engineOptions());
  // The glow pictures come from the common user-interface movie.
  auto common = parseMovie(engine::commonUiDescription(), "common ui");
  ASSERT_TRUE(common) << common.error;
  // The common movie is passed as a second place to look; without it the glow pictures would be
  // reported missing.
  auto missing = checkMovie(*load.movie, uses, {common.movie.get()});
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

// The shipped registration: "Game1", level 1, the compiled-in description, and a link function
// that makes a level document holding level 1's logic clip.
// The movie holds what the object rows name.
TEST(level01_movie, description_has_what_the_object_rows_name) {
  auto load = loadMovieFile(LF_LEVEL01_MOVIE);
  ASSERT_TRUE(load) << load.error;
  // No second movie is passed here, so what the object rows name has to be in the level's own
  // movie.
  EXPECT_EQ(checkMovie(*load.movie, engine::objectUses(objectRows())), std::vector<std::string>{});
}

// A lock's wheels, padlock and item are drawn inside the lock's box (so that a tap lands on
// the wheel drawn there).
TEST(level01_movie, every_lock_keeps_its_parts_inside_its_box) {
  auto load = loadMovieFile(LF_LEVEL01_MOVIE);
  ASSERT_TRUE(load) << load.error;
  // lockClips gives one row per drawn clip, so locks whose symbol stands in a placement are
  // checked too.
  for (const engine::CodeLockRow& l : engine::lockClips(lockRows()))
    EXPECT_EQ(engine::childrenOutside(*load.movie, l.symbol), std::vector<std::string>{});
}

TEST(level01_movie, registers_as_the_shipped_movie_game1) {
  movie::MovieRegistry registry;
  ASSERT_TRUE(levels::registerShippedLevel(registry, 1));
  const movie::ShippedMovie* m = registry.find("Game1");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->level, 1);
  auto desc = registry.description("Game1");
  ASSERT_TRUE(desc) << desc.error;
  auto file = loadMovieFile(LF_LEVEL01_MOVIE);
  ASSERT_TRUE(file);
  // Compares only the number of symbols in the registered description and in the file, not their
  // contents.
  EXPECT_EQ(desc.movie->symbols.size(), file.movie->symbols.size());
  Loop loop;
  Loop::Scope scope(loop);
  auto lib = Library::create(desc.movie);
  // Linking has to come before createRoot: it ties the level's classes to the library, and the
  // casts below give null if the root or its game clip is of another class.
  m->link(*lib);
  auto root = std::dynamic_pointer_cast<engine::LevelDocument>(lib->createRoot());
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->WalkThrough_url_no, 1);
  EXPECT_NE(std::dynamic_pointer_cast<GameMc_1>(root->gameMc()), nullptr);
}

}  // namespace
}  // namespace lf::level01
