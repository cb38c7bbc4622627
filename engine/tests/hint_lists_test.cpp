// Hint lists built from parts: a view's own rows and runs of the steps with its own changes and
// opener; a view sharing another's list; the first row that holds wins.
#include "engine/hint_lists.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace lf::engine {
namespace {

constexpr HintRow kSteps[] = {
    hintPath(all(F("a")), 1, 1, "main1"),
    hintItem(all(T("a"), F("b")), 7, 70),
    hintPath(all(T("b"), F("c")), 3, 3, "main2"),
};
constexpr HintRow kFirst[] = {hintPointer(all(F("seen")), 4)};
constexpr HintRow kOwn[] = {hintBack(always())};
constexpr HintChange kChanges[] = {
    {.step = 3, .row = hintPath(all(T("b"), F("c")), 3, 14, "main2")}};
// A changed step keeps the opener it is written with.
constexpr HintChange kShownItem[] = {
    {.step = 2, .row = hintItem(all(T("a"), F("b")), 7, 71, Opener::ShowAndLeave)}};
constexpr HintListPlan kOwnPlans[] = {
    {.label = "zoom1", .own = kOwn},
    {.label = "zoom3", .sameAs = "zoom1"},
};

const std::vector<HintPartsPlan>& plans() {
  static const std::vector<HintPartsPlan> p = {
      {"zoom1", {rows(kFirst), steps(kSteps, 1, 3), rows(kOwn)}},
      {"iner1", {steps(kSteps, 1, 2, {}, Opener::Show)}},
      {"zoom2", {steps(kSteps, 1, 3, kChanges)}},
      {"iner2", {steps(kSteps, 2, 3, kShownItem, Opener::Show)}},
      {.label = "zoom3", .sameAs = "zoom1"},
  };
  return p;
}

CondReader flags(std::set<std::string> on) {
  return CondReader{[on](std::string_view f) { return on.count(std::string(f)) != 0; }};
}

TEST(engine_hintlists, parts_build_each_views_rows_in_order) {
  const HintLists lists(plans());
  ASSERT_EQ(lists.lists().size(), 5u);
  const HintList* z1 = lists.listFor("zoom1");
  ASSERT_TRUE(z1);
  ASSERT_EQ(z1->rows.size(), 5u);  // 1 first + 3 steps + 1 own
  EXPECT_EQ(z1->rows[0].kind, HintKind::Pointer);
  EXPECT_EQ(z1->rows[2].frame, 7);
  EXPECT_EQ(z1->rows[4].kind, HintKind::BackButton);
  // Only the room paths of a run with an opener are marked with it.
  const HintList* i1 = lists.listFor("iner1");
  ASSERT_EQ(i1->rows.size(), 2u);
  EXPECT_EQ(i1->rows[0].opener, Opener::Show);
  EXPECT_EQ(i1->rows[1].opener, Opener::None);
  // A change replaces that view's step only; its step counts in the list of steps, not the run.
  EXPECT_EQ(lists.listFor("zoom2")->rows[2].chargeId, 14);
  EXPECT_EQ(z1->rows[3].chargeId, 3);
  const HintList* i2 = lists.listFor("iner2");
  ASSERT_EQ(i2->rows.size(), 2u);
  EXPECT_EQ(i2->rows[0].chargeId, 71);
  EXPECT_EQ(i2->rows[0].opener, Opener::ShowAndLeave);
  EXPECT_EQ(i2->rows[1].opener, Opener::Show);
  // A view with `sameAs` shares the rows.
  EXPECT_EQ(lists.listFor("zoom3")->rows.data(), z1->rows.data());
  EXPECT_EQ(lists.listFor("zoom9"), nullptr);
}

TEST(engine_hintlists, a_change_outside_its_run_is_refused) {
  const std::vector<HintPartsPlan> bad = {{"zoom2", {steps(kSteps, 1, 2, kChanges)}}};
  EXPECT_THROW(HintLists{bad}, std::invalid_argument);
}

TEST(engine_hintlists, a_view_may_show_another_views_list) {
  const HintLists lists(kOwnPlans);
  ASSERT_TRUE(lists.listFor("zoom3"));
  EXPECT_EQ(lists.listFor("zoom3")->rows.data(), lists.listFor("zoom1")->rows.data());
  EXPECT_EQ(lists.listFor("zoom3")->rows.size(), 1u);
}

TEST(engine_hintlists, the_first_row_that_holds_is_chosen) {
  const HintLists lists(plans());
  struct Case {
    const char* view;
    std::set<std::string> on;
    HintKind kind;
    int frame;
  };
  const Case cases[] = {
      {"zoom1", {}, HintKind::Pointer, 4},
      {"zoom1", {"seen"}, HintKind::RoomPath, 1},
      {"zoom1", {"seen", "a"}, HintKind::Inventory, 7},
      {"zoom1", {"seen", "a", "b", "c"}, HintKind::BackButton, 0},
      {"zoom2", {"a", "b"}, HintKind::RoomPath, 3},
  };
  for (const Case& c : cases) {
    const HintRow* row = lists.choose(c.view, flags(c.on));
    ASSERT_TRUE(row) << c.view;
    EXPECT_EQ(row->kind, c.kind) << c.view;
    EXPECT_EQ(row->frame, c.frame) << c.view;
  }
  EXPECT_EQ(lists.choose("iner1", flags({"a", "b"})), nullptr);  // every step done: nothing
  EXPECT_EQ(lists.choose("zoom9", flags({})), nullptr);
}

TEST(engine_hintlists, each_kind_ends_the_request_its_own_way) {
  HintEnd e = endOf(hintPath(always(), 5, 8, "main3"));
  EXPECT_EQ(e.kind, HintEnd::Kind::WayBack);
  EXPECT_EQ(e.room, "main3");
  EXPECT_EQ(e.frame, 5);
  EXPECT_EQ(e.zoomID, 8);
  e = endOf(hintItem(always(), 7, 70));
  EXPECT_EQ(e.kind, HintEnd::Kind::Inventory);
  EXPECT_EQ(e.zoomID, 70);
  e = endOf(hintCard(always(), 11, 1100));
  EXPECT_EQ(e.kind, HintEnd::Kind::Card);
  EXPECT_EQ(e.frame, 11);
  EXPECT_EQ(endOf(hintPointer(always(), 2)).kind, HintEnd::Kind::Pointer);
  EXPECT_EQ(endOf(hintBack(always())).kind, HintEnd::Kind::Back);
}

// Lists written as parts: own rows around ranges of shared steps; slot scans that end the
// request or pass on; a condition of many tests.
constexpr int kStove[] = {3, 18};
constexpr int kBalls[] = {5, 8};

TEST(engine_hintlists, parts_take_ranges_of_the_steps_in_order) {
  const std::vector<HintPartsPlan> plans = {
      {"zoom4",
       {rows({hintPointer(all(F("open")), 2)}), steps(kSteps, 2, 3), rows({hintBack(always())})}},
      {"zoom5", {steps(kSteps, 1, 1), steps(kSteps, 3, 9)}},  // a range past the end stops there
  };
  const HintLists lists(plans);
  const HintList* z4 = lists.listFor("zoom4");
  ASSERT_TRUE(z4);
  ASSERT_EQ(z4->rows.size(), 4u);
  EXPECT_EQ(z4->rows[0].kind, HintKind::Pointer);
  EXPECT_EQ(z4->rows[1].frame, 7);  // step 2
  EXPECT_EQ(z4->rows[2].frame, 3);  // step 3
  EXPECT_EQ(z4->rows[3].kind, HintKind::BackButton);
  const HintList* z5 = lists.listFor("zoom5");
  ASSERT_EQ(z5->rows.size(), 2u);
  EXPECT_EQ(z5->rows[0].frame, 1);
  EXPECT_EQ(z5->rows[1].frame, 3);
}

TEST(engine_hintlists, slot_scans_mark_the_first_slot_in_strip_order) {
  const std::vector<HintPartsPlan> plans = {
      {"zoom4",
       {rows({hintScan(all(T("lit")), kStove, 0, 100, false), hintCard(always(), 4, 104)})}},
      {"zoom22", {rows({hintScan(always(), kBalls, 17, 0, true), hintBack(always())})}},
  };
  const HintLists lists(plans);
  std::vector<int> strip = {0, 18, 3};
  HintReader r{flags({"lit"}), [&strip] { return strip; }};
  HintPick p = lists.pick("zoom4", r);
  ASSERT_TRUE(p.row);
  EXPECT_EQ(p.item, 18);  // slot order, not list order
  HintEnd e = endOf(*p.row, p.item);
  EXPECT_EQ(e.kind, HintEnd::Kind::Inventory);
  EXPECT_EQ(e.frame, 18);
  EXPECT_EQ(e.zoomID, 1800);
  // A scan that may pass on does so when no slot holds its items, or when its test fails.
  strip = {0, 5};
  EXPECT_EQ(lists.pick("zoom4", r).row->kind, HintKind::Card);
  r.cond = flags({});
  strip = {18};
  EXPECT_EQ(lists.pick("zoom4", r).row->kind, HintKind::Card);
  // A scan that ends the request: a fixed charge id, or nothing at all.
  p = lists.pick("zoom22", r);
  EXPECT_EQ(endOf(*p.row, p.item).kind, HintEnd::Kind::Nothing);
  strip = {0, 8, 5};
  p = lists.pick("zoom22", r);
  EXPECT_EQ(endOf(*p.row, p.item).frame, 8);
  EXPECT_EQ(endOf(*p.row, p.item).zoomID, 17);
  EXPECT_EQ(lists.pick("zoom9", r).row, nullptr);
}

TEST(engine_hintlists, a_slot_scan_may_charge_each_item_under_an_id_of_its_own) {
  static constexpr int kKeys[] = {13, 14, 26};
  static constexpr int kIds[] = {100, 101, 102};
  const std::vector<HintPartsPlan> plans = {
      {"zoom29", {rows({hintScanCharged(always(), kKeys, kIds, false), hintBack(always())})}}};
  const HintLists lists(plans);
  std::vector<int> strip = {5, 26, 13};
  HintReader r{flags({}), [&strip] { return strip; }};
  // Slot order picks the item; the item picks its id (no arithmetic on the item number).
  for (auto [held, item, id] : {std::tuple{std::vector<int>{5, 26, 13}, 26, 102},
                                {std::vector<int>{14, 13}, 14, 101},
                                {std::vector<int>{0, 13}, 13, 100}}) {
    strip = held;
    HintPick p = lists.pick("zoom29", r);
    ASSERT_TRUE(p.row);
    HintEnd e = endOf(*p.row, p.item);
    EXPECT_EQ(e.frame, item);
    EXPECT_EQ(e.zoomID, id);
  }
  strip = {5};
  EXPECT_EQ(lists.pick("zoom29", r).row->kind, HintKind::BackButton);
}

TEST(engine_hintlists, demos_and_nothing_rows_end_the_request) {
  HintEnd e = endOf(hintDemo(always(), "puzz_mc"));
  EXPECT_EQ(e.kind, HintEnd::Kind::Demo);
  EXPECT_EQ(e.clip, "puzz_mc");
  EXPECT_EQ(endOf(hintNothing(always())).kind, HintEnd::Kind::Nothing);
}

// A spot row takes the first open hot spot of its indices (as the level reports them, under its
// holder) and passes on when none is open; `after` picks among the rows after a given one.
TEST(engine_hintlists, spot_rows_pick_the_open_index_or_pass_on) {
  const std::vector<HintPartsPlan> plans = {
      {"main6",
       {rows({hintItem(all(F("lit")), 7, 70), hintSpots(always(), 29, 34, "handMc"),
              andNext(hintBack(all(F("done")))), hintPointer(always(), 57, "main7")})}},
  };
  const HintLists lists(plans);
  std::string holderAsked;
  int open = 31;
  HintReader r{flags({"lit"}), {}, [&](int first, int last, std::string_view holder) {
                 holderAsked = std::string(holder);
                 return open >= first && open <= last ? open : 0;
               }};
  HintPick p = lists.pick("main6", r);
  ASSERT_TRUE(p.row);
  EXPECT_EQ(p.row->kind, HintKind::Spots);
  EXPECT_EQ(p.item, 31);
  EXPECT_EQ(holderAsked, "handMc");
  const HintEnd e = endOf(*p.row, p.item);
  EXPECT_EQ(e.kind, HintEnd::Kind::Scene);
  EXPECT_EQ(e.frame, 31);
  // None open: the next row that holds; it asks for the row after it to be shown too.
  open = 0;
  p = lists.pick("main6", r);
  ASSERT_TRUE(p.row);
  EXPECT_EQ(p.row->kind, HintKind::BackButton);
  EXPECT_TRUE(p.row->andNext);
  const HintPick next = lists.pick("main6", r, p.row);
  ASSERT_TRUE(next.row);
  EXPECT_EQ(next.row->kind, HintKind::Pointer);
  EXPECT_EQ(next.row->room, "main7");
  EXPECT_EQ(lists.pick("main6", r, next.row).row, nullptr);
  // A reader without spots finds none open.
  EXPECT_EQ(lists.pick("main6", HintReader{flags({"lit", "done"})}).row->kind, HintKind::Pointer);
}

TEST(engine_conditions, any_of_ten_tests) {
  constexpr Cond c =
      any(F("a"), F("b"), F("c"), F("d"), F("e"), F("f"), F("g"), F("h"), F("i"), F("j"));
  EXPECT_TRUE(holds(c, flags({"a", "b", "c", "d", "e", "f", "g", "h", "i"})));
  EXPECT_FALSE(holds(c, flags({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"})));
  constexpr Cond n = all(T("a"), T("b"), T("c"), T("d"), T("e"));
  EXPECT_FALSE(holds(n, flags({"a", "b", "c", "d"})));  // the fifth test counts
  EXPECT_TRUE(holds(n, flags({"a", "b", "c", "d", "e"})));
}

}  // namespace
}  // namespace lf::engine
