// The state class base: one declaration per field gives resets, the restore, the write-through
// and the lookup by name.
#include "engine/state.h"

#include <gtest/gtest.h>

#include "engine/options.h"

namespace lf::engine {
namespace {

class Data_T : public ClassicState {
 public:
  Flag key_taken{*this, "key_taken"};
  FlagSeries hit{*this, "i%_Hit", 1, 3};
  Int pieces{*this, "pieces", 2};
  Text code{*this, "code", "1234"};
  Flag tutcheck{*this, "tutcheck", true};
  Flag paidSkip{*this, "paidSkip", false, KeptOnReset{}};
};

TEST(engine_state, resets_puts_every_declared_field_back_to_its_start_value) {
  Data_T d;
  d.key_taken = true;
  d.hit[2] = true;
  d.pieces = 9;
  d.code = "x";
  d.tutcheck = false;
  d.timeCount = 77;
  d.currentlabel = Value("zoom3");
  d.langvar = 4;
  d.invFrameHint.items().push(Value(3));
  ArrayPtr before = d.invFrameHint.get();
  d.resets();
  EXPECT_FALSE(d.key_taken);
  EXPECT_FALSE(d.hit[2]);
  EXPECT_EQ(d.pieces, 2);
  EXPECT_EQ(d.code.get(), "1234");
  EXPECT_TRUE(d.tutcheck);
  EXPECT_EQ(d.timeCount, 0);
  EXPECT_EQ(d.currentlabel.text(), "main1");
  EXPECT_EQ(d.langvar, 1);
  EXPECT_EQ(d.invFrameHint.get()->length(), 0u);
  EXPECT_NE(d.invFrameHint.get(), before);  // a new list
  NewerState n;
  n.tutcheck_final = false;
  n.resets();
  EXPECT_TRUE(n.tutcheck_final);
}

// A level whose new games open elsewhere than the field's start value: the reset gives its own
// value, and a restore still takes the record's.
TEST(engine_state, a_reset_value_replaces_the_start_value_only_for_resets) {
  Data_T d;
  d.currentlabel.setResetValue(Value("zoom1"));
  EXPECT_EQ(d.currentlabel.text(), "main1");
  d.resets();
  EXPECT_EQ(d.currentlabel.text(), "zoom1");
  Object rec{{"saved", Value("saved")}, {"labelname", Value("main2")}};
  d.restoreAll(rec);
  EXPECT_EQ(d.currentlabel.text(), "main2");
  d.resets();
  EXPECT_EQ(d.currentlabel.text(), "zoom1");
}

TEST(engine_state, resets_leaves_fields_marked_kept_and_they_are_still_saved) {
  Data_T d;
  d.paidSkip = true;
  d.vilambaram = true;
  d.key_taken = true;
  d.resets();
  EXPECT_TRUE(d.paidSkip);
  EXPECT_TRUE(d.vilambaram);
  EXPECT_FALSE(d.key_taken);
  EXPECT_TRUE(d.paidSkip.persisted());
  EXPECT_FALSE(d.vilambaram.persisted());
  Object rec{{"paidSkip", Value(false)}};
  d.restoreAll(rec);
  EXPECT_FALSE(d.paidSkip);  // the restore still reads it
}

TEST(engine_state, the_restore_reads_every_saved_key_and_gives_missing_ones_empty_values) {
  Data_T d;
  d.tutcheck = true;
  d.pieces = 5;
  auto list = Array::make({Value(4), Value(1)});
  Object rec{{"labelname", Value("zoom3")}, {"key_taken", Value(true)},    {"i2_Hit", Value(1)},
             {"timeCount", Value(12.9)},    {"invFrameHint", Value(list)}, {"langvar", Value(7)}};
  d.restoreAll(rec);
  EXPECT_EQ(d.currentlabel.text(), "zoom3");
  EXPECT_TRUE(d.key_taken);
  EXPECT_TRUE(d.hit[2]);  // the script's truthiness
  EXPECT_FALSE(d.hit[1]);
  EXPECT_EQ(d.timeCount, 12);                // an int field keeps the whole part
  EXPECT_EQ(d.pieces, 0);                    // missing: 0, not the start value
  EXPECT_FALSE(d.tutcheck);                  // missing: false, not the start value
  EXPECT_EQ(d.invFrameHint.get(), list);     // the record's own list
  EXPECT_EQ(d.langvar, 0);                   // not saved: not read back (its load value)
  EXPECT_EQ(d.arrShownHint.get(), nullptr);  // a missing list reads as no list

  // A record without the inventory list keeps the one the class holds.
  Data_T e;
  e.invFrameHint.items().push(Value(9));
  ArrayPtr kept = e.invFrameHint.get();
  e.restoreAll(Object{{"saved", Value("saved")}});
  EXPECT_EQ(e.invFrameHint.get(), kept);
  EXPECT_TRUE(e.currentlabel.get().isUndefined());
}

TEST(engine_state, a_field_not_read_back_is_saved_but_a_restore_starts_it_afresh) {
  Data_T d;
  d.pieces.setReadBack(false);
  d.key_taken.setReadBack(false);
  d.pieces = 9;
  d.key_taken = true;
  Object rec{{"pieces", Value(5)}, {"key_taken", Value(true)}, {"i1_Hit", Value(true)}};
  d.restoreAll(rec);
  EXPECT_EQ(d.pieces, 2);  // its start value, neither the record's nor the one it held
  EXPECT_FALSE(d.key_taken);
  EXPECT_TRUE(d.hit[1]);  // the others are read as ever
  EXPECT_TRUE(d.pieces.persisted());
}

TEST(engine_state, a_save_writes_the_field_and_the_record_key_of_the_holders_current_record) {
  Data_T d;
  RecordHolder holder;
  d.bindRecord(&holder);
  d.key_taken.save(true);
  d.currentlabel.save(Value("zoom2"));
  d.pieces.save(d.pieces + 2.5);
  EXPECT_TRUE(holder.data->get("key_taken").toBoolean());
  EXPECT_EQ(holder.data->get("labelname").toString(), "zoom2");
  EXPECT_FALSE(holder.data->has("currentlabel"));
  EXPECT_EQ(holder.data->get("pieces").toInt(), 4);
  d.langvar.save(3);  // not saved: the field only
  EXPECT_EQ(d.langvar, 3);
  EXPECT_FALSE(holder.data->has("langvar"));
  // The holder's record is replaced (a fresh start): writes go to the new one.
  ObjectPtr old = holder.data;
  holder.data = Object::make();
  d.hit[3].save(true);
  EXPECT_TRUE(holder.data->get("i3_Hit").toBoolean());
  EXPECT_FALSE(old->has("i3_Hit"));
  // A list is written as a copy.
  d.invFrameHint.items().push(Value(2));
  d.invFrameHint.write();
  auto saved = holder.data->get("invFrameHint").asArray();
  ASSERT_TRUE(saved);
  EXPECT_NE(saved, d.invFrameHint.get());
  EXPECT_TRUE(Value(saved).deepEquals(Value(d.invFrameHint.get())));
}

TEST(engine_state, fields_are_found_by_name_for_the_pick_up_flag_and_group_tests) {
  Data_T d;
  RecordHolder holder;
  d.bindRecord(&holder);
  ASSERT_NE(d.field("key_taken"), nullptr);
  EXPECT_EQ(d.field("nothing_here"), nullptr);
  d.save("key_taken", Value(true));
  EXPECT_TRUE(d.key_taken);
  EXPECT_TRUE(holder.data->get("key_taken").toBoolean());
  d.save("nothing_here", Value(true));  // unknown: traced, nothing else
  EXPECT_FALSE(holder.data->has("nothing_here"));
  // checkvariables: prefix1 .. prefix<count> all true; a count below 1 is false.
  struct Case {
    int count;
    std::vector<int> set;
    bool expect;
  } cases[] = {
      {0, {}, false}, {3, {1, 2}, false}, {3, {1, 2, 3}, true}, {2, {1, 2}, true}, {2, {2}, false}};
  for (const auto& c : cases) {
    Data_T t;
    for (int k : c.set) t.roll[k] = true;
    EXPECT_EQ(t.checkvariables(c.count, "roll"), c.expect) << c.count;
  }
}

// Fields declared by a list of names stand where the list stands, among the member fields.
class Data_L : public ClassicState {
 public:
  Flag first{*this, "first"};
  Flags taken{*this, {"rope_taken", "key_taken", "axe_taken"}};
  Int count{*this, "count", 2};
  Flags lit{*this, {"lamp_lit", "torch_lit"}, true};
  Flags paid{*this, {"skip1", "skip2"}, false, KeptOnReset{}};
  Flags spare{*this, {"spare1", "spare2"}, false, NotSaved{}};
  Ints dials{*this, {"dialA", "dialB"}, 7};
  Flag last{*this, "last"};
};

std::vector<std::string> ownFieldNames(const LevelState& s) {
  std::vector<std::string> names;
  ClassicState base;
  for (size_t i = base.fields().size(); i < s.fields().size(); ++i)
    names.push_back(s.fields()[i]->name());
  return names;
}

TEST(engine_state, fields_of_a_name_list_keep_their_order_among_the_member_fields) {
  Data_L d;
  EXPECT_EQ(ownFieldNames(d),
            (std::vector<std::string>{"first", "rope_taken", "key_taken", "axe_taken", "count",
                                      "lamp_lit", "torch_lit", "skip1", "skip2", "spare1", "spare2",
                                      "dialA", "dialB", "last"}));
  // A save writes every saved field in that order, each under its own name, after the
  // engine's block.
  RecordHolder holder;
  d.bindRecord(&holder);
  for (const auto* f : d.fields()) f->write();
  const std::vector<std::string> keys = holder.data->keys();
  const std::vector<std::string> own{"first", "rope_taken", "key_taken", "axe_taken",
                                     "count", "lamp_lit",   "torch_lit", "skip1",
                                     "skip2", "dialA",      "dialB",     "last"};
  ASSERT_GT(keys.size(), own.size());
  EXPECT_EQ(
      std::vector<std::string>(keys.end() - static_cast<std::ptrdiff_t>(own.size()), keys.end()),
      own);
  EXPECT_EQ(keys[keys.size() - own.size() - 1], "invShownHint");
}

TEST(engine_state, fields_of_a_name_list_are_found_by_name_saved_reset_and_restored) {
  Data_L d;
  RecordHolder holder;
  d.bindRecord(&holder);
  // Found by name, of the list's kind and start value.
  ASSERT_NE(d.field("key_taken"), nullptr);
  EXPECT_EQ(d.field("key_taken")->kind(), FieldKind::Flag);
  EXPECT_EQ(d.field("dialB")->kind(), FieldKind::Int);
  EXPECT_FALSE(d.flag("key_taken"));
  EXPECT_TRUE(d.flag("torch_lit"));
  EXPECT_EQ(d.get("dialA").toInt(), 7);
  // A write by name goes to the record key of that name, but for a list declared unsaved.
  d.save("key_taken", Value(true));
  d.save("dialB", Value(3));
  d.save("skip2", Value(true));
  d.save("spare1", Value(true));
  EXPECT_TRUE(holder.data->get("key_taken").toBoolean());
  EXPECT_FALSE(holder.data->has("rope_taken"));
  EXPECT_EQ(holder.data->get("dialB").toInt(), 3);
  EXPECT_TRUE(holder.data->get("skip2").toBoolean());
  EXPECT_FALSE(holder.data->has("spare1"));
  // resets: every list back to its start value, but the one marked kept.
  d.save("torch_lit", Value(false));
  d.resets();
  EXPECT_FALSE(d.flag("key_taken"));
  EXPECT_TRUE(d.flag("torch_lit"));
  EXPECT_EQ(d.get("dialB").toInt(), 7);
  EXPECT_FALSE(d.flag("spare1"));
  EXPECT_TRUE(d.flag("skip2"));
  // The default restore reads each saved name; a missing one gives the empty value, an unsaved
  // list is not read.
  Object rec{{"rope_taken", Value(true)}, {"dialA", Value(4.6)}, {"spare2", Value(true)}};
  d.restoreAll(rec);
  EXPECT_TRUE(d.flag("rope_taken"));
  EXPECT_FALSE(d.flag("key_taken"));
  EXPECT_FALSE(d.flag("lamp_lit"));  // missing: false, not the start value
  EXPECT_EQ(d.get("dialA").toInt(), 4);
  EXPECT_EQ(d.get("dialB").toInt(), 0);
  EXPECT_FALSE(d.flag("skip2"));
  EXPECT_FALSE(d.flag("spare2"));
}

// The shared lock and step block stands between the fields of its base and those of the class.
class Data_BHead : public ClassicState {
 public:
  Flag head{*this, "head"};
};
class Data_B : public LockStepBlock<Data_BHead> {
 public:
  Flag tail{*this, "tail"};
};

TEST(engine_state, the_lock_and_step_block_follows_its_base_and_keeps_its_saving_rules) {
  Data_B d;
  const std::vector<std::string> names = ownFieldNames(d);
  ASSERT_EQ(names.size(), 1u + 19 + 8 + 13 + 5 + 2 + 6 + 8 + 10 + 4 + 4 + 7 + 1);
  EXPECT_EQ(names.front(), "head");
  EXPECT_EQ(names[1], "num1_Corrected");
  EXPECT_EQ(names[20], "Bsolved");
  EXPECT_EQ(names[28], "Ahit1");
  EXPECT_EQ(names[46], "Bhit7");
  EXPECT_EQ(names[47], "Bhit6");
  EXPECT_EQ(names[names.size() - 2], "Shit7");
  EXPECT_EQ(names.back(), "tail");
  struct Case {
    const char* name;
    bool saved;
    bool kept;
  } cases[] = {{"num5_Corrected", true, false},
               {"num6_Corrected", true, true},
               {"num11_Corrected", false, true},
               {"Fsolved", false, true},
               {"Ahit13", true, false},
               {"Bhit6", true, false},
               {"Chit6", true, false},
               {"Dhit1", false, true},
               {"Shit7", false, true}};
  for (const auto& c : cases) {
    const FieldBase* f = d.field(c.name);
    ASSERT_NE(f, nullptr) << c.name;
    EXPECT_EQ(f->persisted(), c.saved) << c.name;
    EXPECT_EQ(f->keptOnReset(), c.kept) << c.name;
  }
}

TEST(engine_options, progress_steps_follow_their_thresholds) {
  struct Case {
    ProgressSteps steps;
    int pcount;
    double step;
  } cases[] = {
      {{}, 0, 4},
      {{3, {{50, 2}}}, 49, 3},
      {{3, {{50, 2}}}, 50, 2},
      {{3, {{75, 5}}, true}, 75, 3},
      {{3, {{75, 5}}, true}, 76, 5},
      {{2, {{28, 3}}}, 28, 3},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.steps.at(c.pcount), c.step) << c.pcount;
}

}  // namespace
}  // namespace lf::engine
