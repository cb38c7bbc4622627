// Hint lists built from plans: a view's first rows, the steps it takes with its own changes and
// opener, its last rows; a view sharing another's list; the first row that holds wins.
#include "engine/hint_lists.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace lf::engine {
namespace {

constexpr HintRow kSteps[] = {
    hintPath(all(F("a")), 1, 1, "main1"),
    hintItem(all(T("a"), F("b")), 7, 70),
    hintPath(all(T("b"), F("c")), 3, 3, "main2"),
};
constexpr HintRow kFirst[] = {hintPointer(all(F("seen")), 4)};
constexpr HintRow kOwn[] = {hintBack(always())};
constexpr HintChange kChanges[] = {{.step = 3, .row = hintPath(all(T("b"), F("c")), 3, 14, "main2")}};
constexpr HintListPlan kPlans[] = {
    {.label = "zoom1", .first = kFirst, .steps = kSteps, .count = 3, .own = kOwn},
    {.label = "iner1", .steps = kSteps, .count = 2, .opener = Opener::Show},
    {.label = "zoom2", .steps = kSteps, .count = 3, .changes = kChanges},
    {.label = "zoom3", .sameAs = "zoom1"},
};

CondReader flags(std::set<std::string> on) {
  return CondReader{[on](std::string_view f) { return on.count(std::string(f)) != 0; }};
}

TEST(engine_hintlists, plans_build_each_views_rows_in_order) {
  const HintLists lists(kPlans);
  ASSERT_EQ(lists.lists().size(), 4u);
  const HintList* z1 = lists.listFor("zoom1");
  ASSERT_TRUE(z1);
  ASSERT_EQ(z1->rows.size(), 5u);  // 1 first + 3 steps + 1 own
  EXPECT_EQ(z1->rows[0].kind, HintKind::Pointer);
  EXPECT_EQ(z1->rows[2].frame, 7);
  EXPECT_EQ(z1->rows[4].kind, HintKind::BackButton);
  // Only the room paths of a view with an opener are marked with it.
  const HintList* i1 = lists.listFor("iner1");
  ASSERT_EQ(i1->rows.size(), 2u);
  EXPECT_EQ(i1->rows[0].opener, Opener::Show);
  EXPECT_EQ(i1->rows[1].opener, Opener::None);
  // A change replaces that view's step only.
  EXPECT_EQ(lists.listFor("zoom2")->rows[2].chargeId, 14);
  EXPECT_EQ(z1->rows[3].chargeId, 3);
  // A view with `sameAs` shares the rows.
  EXPECT_EQ(lists.listFor("zoom3")->rows.data(), z1->rows.data());
  EXPECT_EQ(lists.listFor("zoom9"), nullptr);
}

TEST(engine_hintlists, the_first_row_that_holds_is_chosen) {
  const HintLists lists(kPlans);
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

}  // namespace
}  // namespace lf::engine
