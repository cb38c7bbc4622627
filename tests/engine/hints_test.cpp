// The hint button on the fixture level: its hint rows end in a close-up pointer, a glow (or a
// moving hand) on the inventory item to use, a way back, or a text card; paid hints are charged
// once through the host interface.
#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <utility>

#include "tests/engine/harness.h"

namespace lf::enginetest {
namespace {

using levelfx::Battery;
using levelfx::Coin;
using levelfx::Key;
using levelfx::Paper;

std::string mc(const std::string& path) { return std::string(kMc) + "." + path; }

ObjectPtr flags(std::initializer_list<const char*> names) {
  auto o = Object::make();
  for (const char* n : names) o->set(n, Value(true));
  return o;
}

bool played(LevelHarness& h, const std::string& name) {
  auto p = h.sound().played();
  return std::find(p.begin(), p.end(), name) != p.end();
}

bool hint(LevelHarness& h) { return h.run("tap " + mc("hint_btn")); }

// The hint order from close-up labels gives the tables the close-up numbers give: the number a
// label ends in, whatever its prefix and however many digits.
TEST(engine_hints, the_hint_order_from_labels_is_the_order_of_their_numbers) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved({}, "main1", nullptr));
  static constexpr std::array<std::string_view, 4> kOrder{"", "zoom8", "zoom52", "iner3"};
  h.mc().setHintOrder(kOrder, 3);
  const auto byLabel = std::pair(h.mc().main1Arr, h.mc().main2Arr);
  h.mc().setHintOrder(std::vector<int>{8, 52, 3}, 3);
  EXPECT_EQ(byLabel, std::pair(h.mc().main1Arr, h.mc().main2Arr));
  EXPECT_EQ(byLabel.first, (std::vector<std::string>{"", "8", "52", "3"}));
}

TEST(engine_hints, a_close_up_chain_ends_in_a_free_pointer_on_the_object) {
  LevelHarness h;
  h.load();
  ASSERT_TRUE(h.startFresh());
  ASSERT_TRUE(h.run("tap " + mc("zoom1")));
  ASSERT_TRUE(hint(h));
  auto pointer = h.mc().child("FreeZoomHintpath_mc");
  EXPECT_TRUE(pointer->visible());
  EXPECT_EQ(pointer->currentFrame(), 5);
  EXPECT_EQ(h.mc().hintGlow->parent(), pointer->child("mcHintVis").get());
  EXPECT_TRUE(h.shell().hintRequests.empty());  // free
  EXPECT_TRUE(played(h, "glSound"));
  EXPECT_TRUE(played(h, "ClickSnd1"));
  // The key taken, the next request points at the coin; both taken, at the back arrow.
  ASSERT_TRUE(h.run("tap " + mc("keyObj.oc") + "\nadvance 2400"));
  ASSERT_TRUE(hint(h));
  EXPECT_EQ(pointer->currentFrame(), 6);
  ASSERT_TRUE(h.run("tap " + mc("coinObj1.oc") + "\nadvance 2400"));
  ASSERT_TRUE(hint(h));
  EXPECT_FALSE(pointer->visible());
  EXPECT_TRUE(h.mc().child("DownHintpath_mc")->visible());
}

TEST(engine_hints, an_inventory_hint_glows_the_slot_and_is_charged_once) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved({Battery, Key}, "zoom2", flags({"key_taken", "battery_taken"})));
  int coins = h.shell().totalCoins;
  ASSERT_TRUE(hint(h));
  ASSERT_EQ(h.shell().hintRequests.size(), 1u);
  EXPECT_EQ(h.shell().hintRequests[0].hintNumber, 10);
  EXPECT_EQ(h.shell().hintRequests[0].kind, 1);
  EXPECT_TRUE(h.shell().hintPanelShown());
  EXPECT_FALSE(h.mc().child("InvenHintpath_mc")->visible());  // nothing before the answer
  h.shell().answerHint(true);
  EXPECT_EQ(h.shell().totalCoins, coins - 5);
  // The coin flies for 0.6 s, then the hint shows and the coin text follows the balance.
  auto coin = h.mc().child("coin5");
  EXPECT_TRUE(coin->visible());
  h.advance(600);
  EXPECT_FALSE(coin->visible());
  auto path = h.mc().child("InvenHintpath_mc");
  EXPECT_TRUE(path->visible());
  EXPECT_EQ(path->currentFrame(), 8);
  auto mj = h.slot(2)->child("mj");
  EXPECT_EQ(h.mc().ghintGlow->parent(), mj.get());
  EXPECT_EQ(h.mc().find<TextField>("txtCoins")->text(), std::to_string(coins - 5));

  // Paid once: the same hint is shown at once, with no panel and no coin flight.
  ASSERT_TRUE(h.run("tap " + mc("downbtn") + "\ntap " + mc("zoom2")));
  ASSERT_TRUE(hint(h));
  EXPECT_EQ(h.shell().hintRequests.size(), 1u);
  EXPECT_EQ(h.shell().totalCoins, coins - 5);
  EXPECT_FALSE(h.mc().child("coin5")->visible());
  EXPECT_EQ(h.mc().ghintGlow->parent(), h.slot(2)->child("mj").get());
  // Any action clears it: a drag starts.
  ASSERT_TRUE(h.run("press " + mc("mcContent.mcContainer.i1")));
  EXPECT_NE(h.mc().ghintGlow->parent(), h.slot(2)->child("mj").get());
  EXPECT_FALSE(h.mc().child("InvenHintpath_mc")->visible());
}

TEST(engine_hints, a_way_back_hint_returns_to_the_room_and_marks_the_close_up) {
  LevelHarness h;
  h.load();
  ASSERT_TRUE(h.startFresh());
  ASSERT_TRUE(h.run("tap " + mc("zoom2")));
  ASSERT_TRUE(hint(h));
  ASSERT_EQ(h.shell().hintRequests.size(), 1u);
  EXPECT_EQ(h.shell().hintRequests[0].hintNumber, 3501);
  EXPECT_EQ(h.shell().hintRequests[0].kind, 2);
  h.shell().answerHint(true);
  h.advance(600);
  EXPECT_EQ(h.label(), "main1");
  auto path = h.mc().child("BGHintpath_mc");
  EXPECT_TRUE(path->visible());
  EXPECT_EQ(path->currentFrame(), 1);
  EXPECT_EQ(h.mc().hintGlow->parent(), path->child("mcHintVis").get());
  bool listed = false;
  for (const auto& v : h.shell().ZSarrShownHint->dense()) listed |= v.toString() == "303501";
  EXPECT_TRUE(listed);
}

TEST(engine_hints, a_room_scene_hint_is_charged_once_through_the_host) {
  LevelHarness h;
  h.load();
  ASSERT_TRUE(h.startFresh());
  int coins = h.shell().totalCoins;
  // Closing the panel without paying shows nothing.
  ASSERT_TRUE(hint(h));
  ASSERT_EQ(h.shell().hintRequests.size(), 1u);
  EXPECT_EQ(h.shell().hintRequests[0].kind, 0);
  EXPECT_EQ(h.shell().hintRequests[0].hintNumber, 1);
  h.shell().answerHint(false);
  h.advance(1000);
  EXPECT_FALSE(h.mc().child("BGHintpath_mc")->visible());
  EXPECT_EQ(h.shell().totalCoins, coins);
  // Paying shows the scene path to the first unseen close-up.
  ASSERT_TRUE(hint(h));
  h.shell().answerHint(true);
  h.advance(600);
  auto path = h.mc().child("BGHintpath_mc");
  EXPECT_TRUE(path->visible());
  EXPECT_EQ(path->currentFrame(), 1);
  EXPECT_EQ(h.shell().totalCoins, coins - 5);
  EXPECT_EQ(h.shell().hintCharges, 1);
  // Free from then on: no request reaches the shell.
  ASSERT_TRUE(hint(h));
  EXPECT_EQ(h.shell().hintRequests.size(), 2u);
  EXPECT_TRUE(path->visible());
  EXPECT_EQ(h.shell().hintCharges, 1);
}

// A list row that gives a fixed scene hint (a thing of the room that opens no close-up) is
// charged as the room scan charges that index: kind 0, under the scene hints' own list, and free
// once listed, also when the list came from opening the close-up of that index.
TEST(engine_hints, a_scene_row_is_charged_under_its_index_as_the_scan_charges_it) {
  using namespace engine;
  static constexpr HintRow kMain1[] = {hintScene(all(F("battery_taken")), 2)};
  static constexpr HintListPlan kPlans[] = {{.label = "main1", .own = kMain1}};
  static const HintLists kLists(kPlans);
  for (bool openedFirst : {false, true}) {
    SCOPED_TRACE(openedFirst ? "its close-up opened first" : "paid");
    LevelHarness h;
    h.load();
    ASSERT_TRUE(h.startFresh());
    h.mc().hintLists = &kLists;
    if (openedFirst) {
      ASSERT_TRUE(h.run("tap " + mc("zoom2")));
      ASSERT_TRUE(h.run("tap " + mc("downbtn")));
      ASSERT_EQ(h.label(), "main1");
    } else {
      ASSERT_TRUE(hint(h));
      ASSERT_EQ(h.shell().hintRequests.size(), 1u);
      EXPECT_EQ(h.shell().hintRequests[0].kind, 0);
      EXPECT_EQ(h.shell().hintRequests[0].hintNumber, 2);
      h.shell().answerHint(true);
      h.advance(600);
    }
    const size_t asked = h.shell().hintRequests.size();
    ASSERT_TRUE(hint(h));
    EXPECT_EQ(h.shell().hintRequests.size(), asked);  // free: the shell is not asked
    auto path = h.mc().child("BGHintpath_mc");
    EXPECT_TRUE(path->visible());
    EXPECT_EQ(path->currentFrame(), 2);
    EXPECT_EQ(h.label(), "main1");
    bool scene = false, other = false;
    for (const auto& v : h.shell().SarrShownHint->dense()) scene |= v.toString() == "302";
    if (h.shell().ZSarrShownHint)
      for (const auto& v : h.shell().ZSarrShownHint->dense()) other |= v.toString() == "302";
    EXPECT_TRUE(scene);
    EXPECT_FALSE(other);
  }
}

// The hand travels from the item to the clip the item is used on, as that clip stands at the
// time (moved here away from where the path's own end mark lies); meanwhile the hint button
// waits. As it arrives the hand and the slot's glow go, the hand back at the item.
TEST(engine_hints, the_hand_lands_on_the_item_s_target_and_goes_with_the_glow) {
  LevelHarness h;
  ASSERT_TRUE(
      h.startSaved({Battery}, "zoom3", flags({"battery_taken", "coin_taken2", "coin_taken1"})));
  h.shell().ZSarrShownHint->push(Value("3040"));  // paid before
  auto door = h.mc().child("door");
  ASSERT_TRUE(door);
  door->setPosition(door->x() + 130, door->y() + 90);
  ASSERT_TRUE(hint(h));
  auto path = h.mc().child("InvenHintpath_mc");
  EXPECT_EQ(path->currentFrame(), 11);
  auto spot = path->child("ImcHintVis1");
  ASSERT_TRUE(spot);
  auto mj = h.slot(1)->child("mj");
  EXPECT_EQ(h.mc().Hand_Mc1->parent(), spot.get());
  EXPECT_EQ(h.mc().ghintGlow->parent(), mj.get());
  EXPECT_TRUE(played(h, "glSound1"));
  const double x = spot->x(), y = spot->y();
  // The hint button does nothing while the hand moves.
  h.shell().hintvar = true;
  ASSERT_TRUE(hint(h));
  EXPECT_TRUE(h.shell().hintvar);
  const Rect d = door->stageBounds();
  auto onDoor = [&d](Point p) {
    return p.x >= d.x && p.x <= d.x + d.width && p.y >= d.y && p.y <= d.y + d.height;
  };
  const auto landing = h.mc().inventoryHintLanding();
  ASSERT_TRUE(landing);
  EXPECT_TRUE(onDoor(*landing)) << "the hand is sent to " << landing->x << "," << landing->y;
  h.advance(850);
  ASSERT_EQ(h.mc().hintMarker(), spot);
  const Point at = spot->stageBounds().center();
  EXPECT_TRUE(onDoor(at)) << "the hand arrives at " << at.x << "," << at.y << ", outside the door "
                          << d.x << "," << d.y << " " << d.width << "x" << d.height;
  h.advance(100);
  EXPECT_FALSE(spot->visible());
  EXPECT_FALSE(mj->visible());
  EXPECT_FALSE(h.mc().ghintGlow->visibleOnStage());
  EXPECT_EQ(h.mc().hintMarker(), nullptr);
  EXPECT_FALSE(h.mc().inventoryHintLanding());
  EXPECT_DOUBLE_EQ(spot->x(), x);  // back at the item for the next hint
  EXPECT_DOUBLE_EQ(spot->y(), y);
  ASSERT_TRUE(hint(h));
  EXPECT_FALSE(h.shell().hintvar);  // hooked again
}

// Leaving the view takes the inventory hint's marks off the strip: the glow on the item's slot
// (whatever else the slot's glow holder holds: the shipped slots' holders hold nothing but the
// glow), and a hand still on its way, which does not show up later either.
TEST(engine_hints, leaving_the_view_leaves_nothing_glowing_on_the_strip) {
  struct Case {
    const char* what;
    bool holderPicture;  // the slot's glow holder keeps a picture of its own
    bool hand;           // zoom3's hand path (else zoom2's glow on the slot alone)
  };
  for (const Case& c : {Case{"glow, holder with its picture", true, false},
                        Case{"glow, holder with nothing else", false, false},
                        Case{"hand on its way, holder with nothing else", false, true}}) {
    SCOPED_TRACE(c.what);
    LevelHarness h;
    if (c.hand) {
      ASSERT_TRUE(h.startSaved({Battery}, "zoom3",
                               flags({"battery_taken", "coin_taken2", "coin_taken1"})));
      h.shell().ZSarrShownHint->push(Value("3040"));
    } else {
      ASSERT_TRUE(h.startSaved({Battery, Key}, "zoom2", flags({"key_taken", "battery_taken"})));
      h.shell().ZSarrShownHint->push(Value("3010"));
    }
    if (!c.holderPicture)
      for (int k = 1; k <= h.mc().inventaryitemcount; ++k) {
        auto mj = h.slot(k)->child<DisplayObjectContainer>("mj");
        ASSERT_TRUE(mj);
        if (auto pic = mj->getChildByName("pic")) mj->removeChild(pic);
      }
    ASSERT_TRUE(hint(h));
    h.advance(300);
    auto glow = h.mc().ghintGlow;
    ASSERT_TRUE(glow->visibleOnStage());
    ASSERT_EQ(glow->parent(), h.slot(c.hand ? 1 : 2)->child("mj").get());
    ASSERT_TRUE(h.run("tap " + mc("downbtn")));
    h.advance(1500);
    EXPECT_EQ(h.label(), c.hand ? "main2" : "main1");
    EXPECT_FALSE(glow->visibleOnStage());
    EXPECT_FALSE(h.mc().Hand_Mc1->visibleOnStage());
    EXPECT_EQ(h.mc().hintMarker(), nullptr);
    // Back in the view, the slot shows its item unmarked until the next hint.
    ASSERT_TRUE(h.run("tap " + mc(c.hand ? "zoom3" : "zoom2")));
    h.advance(1500);
    EXPECT_FALSE(glow->visibleOnStage());
    EXPECT_FALSE(h.mc().Hand_Mc1->visibleOnStage());
  }
}

TEST(engine_hints, an_item_out_of_the_window_gets_an_arrow_until_the_strip_scrolls_to_it) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved({Coin, Key, Paper, Battery}, "zoom3",
                           flags({"battery_taken", "coin_taken1", "coin_taken2"})));
  h.shell().ZSarrShownHint->push(Value("3040"));
  ASSERT_TRUE(hint(h));
  auto path = h.mc().child("InvenHintpath_mc");
  EXPECT_EQ(path->currentFrame(), 7);
  EXPECT_EQ(h.mc().kMLL, 0);  // the battery lies after the window: the lower arrow
  EXPECT_EQ(h.mc().ghintGlow->parent(), path->child("mcHintVis1").get());
  EXPECT_TRUE(h.mc().reomvFin);
  // Scroll the strip by its thumb until the battery is in the window.
  auto thumb = h.mc().find("mcScrollbar.thumb");
  Rect t = thumb->stageBounds();
  double cx = t.center().x, cy = t.center().y;
  h.stage().pointerMove(cx, cy);
  h.stage().pointerDown(cx, cy);
  h.stage().pointerMove(cx, cy + 9);
  h.stage().pointerUp(cx, cy + 9);
  h.advance(500);
  EXPECT_FALSE(h.mc().reomvFin);
  EXPECT_EQ(path->currentFrame(), 11);  // the in-window hint: the hand path of zoom3
  EXPECT_EQ(h.mc().FHitHHno, 3);
  EXPECT_EQ(h.mc().ghintGlow->parent(), h.slot(4)->child("mj").get());
}

TEST(engine_hints, a_text_card_stays_until_its_own_close_button) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved({Paper}, "zoom1"));
  ASSERT_TRUE(h.run("tap " + mc("mcContent.mcContainer.i1")));
  ASSERT_EQ(h.label(), "iner1");
  ASSERT_TRUE(hint(h));
  ASSERT_EQ(h.shell().hintRequests.size(), 1u);
  EXPECT_EQ(h.shell().hintRequests[0].kind, 4);
  h.shell().answerHint(true);
  h.advance(600);
  auto card = h.mc().child("mcHintContainer");
  EXPECT_TRUE(card->visible());
  EXPECT_EQ(card->currentFrame(), 2);
  ASSERT_TRUE(h.run("tap " + mc("closeBtn1")));
  EXPECT_EQ(h.label(), "zoom1");
  EXPECT_TRUE(card->visible());  // navigation does not close it
  ASSERT_TRUE(h.run("tap " + mc("mcHintContainer.btnclose")));
  EXPECT_FALSE(card->visible());
}

// The same card emptied of its words would draw nothing but its close button: the request asks
// for no coins and shows nothing.
TEST(engine_hints, a_card_that_would_draw_only_its_close_button_is_neither_charged_nor_shown) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved({Paper}, "zoom1"));
  ASSERT_TRUE(h.run("tap " + mc("mcContent.mcContainer.i1")));
  ASSERT_EQ(h.label(), "iner1");
  auto card = h.mc().child("mcHintContainer");
  card->gotoAndStop(2);
  auto words = h.mc().find<TextField>("mcHintContainer.words");
  ASSERT_TRUE(words);
  words->setText(" ");
  const int coins = h.shell().totalCoins;
  ASSERT_TRUE(hint(h));
  h.advance(600);
  EXPECT_TRUE(h.shell().hintRequests.empty());
  EXPECT_FALSE(h.shell().hintPanelShown());
  EXPECT_EQ(h.shell().totalCoins, coins);
  EXPECT_FALSE(card->visible());
}

// Rows of a view's list: a scan of the strip, an inventory mark given in another room, the
// parts a row shows and hides with its hint, input turned on after it; a room scan that does not
// run while its condition fails gives its fallback.
TEST(engine_hints, list_rows_scan_the_strip_go_to_their_room_and_guide) {
  using namespace engine;
  static constexpr int kKey[] = {Key};
  static constexpr HintWays kHideBack{always(), "", "downbtn"};
  static constexpr HintRow kZoom2[] = {
      hintScan(all(F("box_hit")), kKey, 0, 100, true),
      hintItem(all(F("paper_taken")), Paper, 30, Opener::None, 0, "main1"),
  };
  static constexpr HintRow kZoom3[] = {[] {
    HintRow r = hintPointer(always(), 8);
    r.ways = &kHideBack;
    r.inputOnAfter = true;
    return r;
  }()};
  static constexpr HintListPlan kPlans[] = {{.label = "zoom2", .own = kZoom2},
                                            {.label = "zoom3", .own = kZoom3}};
  static const HintLists kLists(kPlans);

  LevelHarness h;
  ASSERT_TRUE(h.startSaved({Battery, Key}, "zoom2", flags({"key_taken", "battery_taken"})));
  h.mc().hintLists = &kLists;
  ASSERT_TRUE(hint(h));  // the key's slot, charged by its item
  ASSERT_EQ(h.shell().hintRequests.size(), 1u);
  EXPECT_EQ(h.shell().hintRequests[0].hintNumber, 100 * Key);
  EXPECT_EQ(h.shell().hintRequests[0].kind, 1);
  EXPECT_EQ(h.mc().invDisNo, Key);
  h.shell().answerHint(false);
  h.slot(2)->setVisible(false);  // no key in view: the scan ends the request with nothing
  ASSERT_TRUE(hint(h));
  EXPECT_EQ(h.shell().hintRequests.size(), 1u);
  EXPECT_EQ(h.label(), "zoom2");
  h.data().box_hit.save(true);
  ASSERT_TRUE(hint(h));  // the paper's mark is given in "main1"
  EXPECT_EQ(h.label(), "main1");
  ASSERT_EQ(h.shell().hintRequests.size(), 2u);
  EXPECT_EQ(h.shell().hintRequests[1].hintNumber, 30);
  h.shell().answerHint(false);

  h.mc().go("zoom3");
  h.mc().state().enablefalse();
  ASSERT_TRUE(h.mc().child("downbtn")->visible());
  h.mc().HintCountFun1();
  EXPECT_TRUE(h.mc().child("FreeZoomHintpath_mc")->visible());
  EXPECT_FALSE(h.mc().child("downbtn")->visible());
  EXPECT_TRUE(h.mc().mouseChildren());

  // The room scan of "main1" only while its condition holds; else its fallback at once.
  h.mc().roomScans[0].when = all(T("paper_taken"));
  h.mc().go("main1");
  ASSERT_TRUE(hint(h));
  EXPECT_EQ(h.shell().hintRequests.size(), 2u);
  EXPECT_EQ(h.mc().child("FreeZoomHintpath_mc")->currentFrame(), 9);
}

// An inner view's row that leaves for the view it was opened from keeps the opener's slot as it
// is (only `Show` rows show it again); a back glow with an item due leaves that item's mark
// pending for the room, with nothing charged yet.
TEST(engine_hints, list_rows_leave_the_inner_view_and_leave_a_mark_due) {
  using namespace engine;
  static constexpr HintRow kIner1[] = {
      hintItem(all(F("box_hit")), Key, 70, Opener::Leave),
      hintBack(always(), Paper, 1700),
  };
  static constexpr HintListPlan kPlans[] = {{.label = "iner1", .own = kIner1}};
  static const HintLists kLists(kPlans);

  LevelHarness h;
  ASSERT_TRUE(h.startSaved({Battery, Key}, "iner1", flags({"key_taken", "battery_taken"})));
  h.mc().hintLists = &kLists;
  h.mc().lastFrame = "zoom2";
  h.mc().lastobj = h.slot(1)->name();
  h.slot(1)->setVisible(false);
  ASSERT_TRUE(hint(h));
  EXPECT_EQ(h.label(), "zoom2");
  EXPECT_FALSE(h.slot(1)->visible());
  ASSERT_EQ(h.shell().hintRequests.size(), 1u);
  EXPECT_EQ(h.shell().hintRequests[0].hintNumber, 70);
  EXPECT_EQ(h.mc().invDisNo, Key);
  h.shell().answerHint(false);

  h.data().box_hit.save(true);
  h.mc().go("iner1");
  ASSERT_TRUE(hint(h));
  EXPECT_EQ(h.label(), "iner1");
  EXPECT_EQ(h.shell().hintRequests.size(), 1u);
  EXPECT_EQ(h.mc().invDisNo, Paper);
  EXPECT_EQ(h.mc().ComeId, 1);
  EXPECT_EQ(h.mc().zoomID, 1700);
}

// The hint button acts only while its condition holds; while the free-hints condition holds a
// charged hint is shown at once and nothing reaches the shell.
TEST(engine_hints, the_button_and_the_charge_follow_their_conditions) {
  LevelHarness h;
  auto tune = [](engine::EngineOptions& o) {
    o.hints.buttonWhen = engine::all(engine::F("box_hit"));
    o.hints.freeWhen = engine::all(engine::T("paper_taken"));
  };
  ASSERT_TRUE(h.startSaved(tune, {Battery, Key}, "zoom2", flags({"key_taken", "battery_taken"})));
  h.data().paper_taken.save(true);
  ASSERT_TRUE(hint(h));  // the key's mark, free
  EXPECT_TRUE(h.shell().hintRequests.empty());
  EXPECT_TRUE(h.mc().child("InvenHintpath_mc")->visible());
  h.data().paper_taken.save(false);
  ASSERT_TRUE(hint(h));  // charged again
  EXPECT_EQ(h.shell().hintRequests.size(), 1u);
  h.shell().answerHint(false);
  h.data().box_hit.save(true);
  h.mc().GlowVisFalseFun();
  ASSERT_TRUE(hint(h));  // the button does nothing now
  EXPECT_EQ(h.shell().hintRequests.size(), 1u);
  EXPECT_FALSE(h.mc().child("FreeZoomHintpath_mc")->visible());
  EXPECT_FALSE(h.mc().child("DownHintpath_mc")->visible());
}

// A declined charge stays declined: entering rooms and views asks nothing, a hint that level
// code raises outside a press of the button opens no panel, and only the button asks again.
TEST(engine_hints, a_declined_paid_hint_comes_back_only_on_the_button) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved({Battery, Key}, "zoom2", flags({"key_taken", "battery_taken"})));
  ASSERT_TRUE(hint(h));
  ASSERT_EQ(h.shell().hintRequests.size(), 1u);
  h.shell().answerHint(false);
  ASSERT_TRUE(h.run("tap " + mc("downbtn") + "\ntap " + mc("main2") + "\ntap " + mc("main1") +
                    "\ntap " + mc("zoom2")));
  EXPECT_EQ(h.label(), "zoom2");
  h.mc().endHint(engine::HintEnd::inventory(Key, 10));  // as a scene script would
  h.mc().endHint(engine::HintEnd::wayBack("main1", 1, 3501));
  EXPECT_EQ(h.shell().hintRequests.size(), 1u);
  EXPECT_FALSE(h.shell().hintPanelShown());
  ASSERT_TRUE(hint(h));
  EXPECT_EQ(h.shell().hintRequests.size(), 2u);
  EXPECT_TRUE(h.shell().hintPanelShown());
}

// A way-back hint whose charge is declined leaves the back arrow where the view leads; the
// paid hint takes the player to the hint's room.
TEST(engine_hints, a_declined_way_back_hint_keeps_the_back_arrow) {
  using namespace engine;
  static constexpr HintRow kZoom3[] = {hintPath(always(), 2, 3502, "main1")};
  static constexpr HintListPlan kPlans[] = {{.label = "zoom3", .own = kZoom3}};
  static const HintLists kLists(kPlans);

  LevelHarness h;
  ASSERT_TRUE(h.startSaved({}, "zoom3"));
  h.mc().hintLists = &kLists;
  ASSERT_TRUE(hint(h));
  ASSERT_EQ(h.shell().hintRequests.size(), 1u);
  EXPECT_EQ(h.shell().hintRequests[0].kind, 2);
  h.shell().answerHint(false);
  h.advance(600);
  EXPECT_EQ(h.label(), "zoom3");
  ASSERT_TRUE(h.run("tap " + mc("downbtn")));
  EXPECT_EQ(h.label(), "main2");

  ASSERT_TRUE(h.run("tap " + mc("zoom3")));
  ASSERT_TRUE(hint(h));
  h.shell().answerHint(true);
  h.advance(600);
  EXPECT_EQ(h.label(), "main1");
  EXPECT_TRUE(h.mc().child("BGHintpath_mc")->visible());
}

}  // namespace
}  // namespace lf::enginetest

namespace lf::enginetest {
namespace {

// A room whose scan looks before its own rows: the scan's close-up first, the rows once every
// close-up of the range is passed over; by default the rows come first.
TEST(engine_hints, a_room_scan_may_look_before_the_room_s_rows) {
  static constexpr engine::HintRow kMain1[] = {engine::hintPointer(engine::always(), 4)};
  static constexpr engine::HintListPlan kPlans[] = {{.label = "main1", .own = kMain1}};
  static const engine::HintLists lists(kPlans);
  struct Case {
    bool beforeRows, closeUpsPassed;
    bool charged;  // the scan's room hint asked of the shell
    int pointer;   // else the frame of the free pointer
  } cases[] = {{false, false, false, 4}, {true, false, true, 0}, {true, true, false, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.beforeRows << c.closeUpsPassed);
    LevelHarness h;
    h.load();
    ASSERT_TRUE(h.startFresh());
    h.mc().hintLists = &lists;
    h.mc().roomScans[0].beforeRows = c.beforeRows;
    if (c.closeUpsPassed) h.mc().seeHintArr[1] = h.mc().seeHintArr[2] = 1;
    ASSERT_TRUE(hint(h));
    EXPECT_EQ(h.shell().hintRequests.size(), c.charged ? 1u : 0u);
    if (c.pointer) {
      EXPECT_TRUE(h.mc().child("FreeZoomHintpath_mc")->visible());
      EXPECT_EQ(h.mc().child("FreeZoomHintpath_mc")->currentFrame(), c.pointer);
    }
  }
}

}  // namespace
}  // namespace lf::enginetest
