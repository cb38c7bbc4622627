// Coordinates, bounds, hit tests, the draw list and tap points.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "platform/display/draw.h"
#include "platform/display/tests/test_util.h"

namespace lf::test {
namespace {

class display_geometry : public DisplayTest {};

TEST_F(display_geometry, local_and_global_coordinates_through_scale_and_rotation) {
  auto outer = box("outer", {}, 100, 50);
  outer->setScale(2);
  auto inner = box("inner", {0, 0, 10, 10}, 10, 0);
  inner->setRotation(90);
  outer->addChild(inner);
  stage->addChild(outer);
  Point g = inner->localToGlobal({5, 0});  // rotated to (0, 5) in outer, then scaled
  EXPECT_NEAR(g.x, 120, 1e-9);
  EXPECT_NEAR(g.y, 60, 1e-9);
  Point back = inner->globalToLocal(g);
  EXPECT_NEAR(back.x, 5, 1e-9);
  EXPECT_NEAR(back.y, 0, 1e-9);

  Rect sb = inner->stageBounds();
  EXPECT_NEAR(sb.x, 100, 1e-9);
  EXPECT_NEAR(sb.y, 50, 1e-9);
  EXPECT_NEAR(sb.width, 20, 1e-9);
  EXPECT_NEAR(sb.height, 20, 1e-9);
  Rect ob = outer->getBounds(outer.get());
  EXPECT_NEAR(ob.x, 0, 1e-9);
  EXPECT_NEAR(ob.width, 10, 1e-9);
  EXPECT_NEAR(outer->width(), 20, 1e-9);
  outer->setWidth(40);
  EXPECT_NEAR(outer->scaleX(), 4, 1e-9);
  inner->setRotation(450);
  EXPECT_EQ(inner->rotation(), 90);
}

TEST_F(display_geometry, bounds_include_hidden_children_and_hit_tests_use_stage_boxes) {
  auto strip = box("strip", {});
  auto s1 = box("s1", {0, 0, 50, 50}, 0, 0);
  auto s2 = box("s2", {0, 0, 50, 50}, 0, 400);
  s2->setVisible(false);
  strip->addChild(s1);
  strip->addChild(s2);
  stage->addChild(strip);
  EXPECT_EQ(strip->height(), 450);

  auto a = box("a", {0, 0, 10, 10}, 45, 45);
  stage->addChild(a);
  EXPECT_TRUE(a->hitTestObject(s1));
  a->setX(50);  // touching edges do not overlap
  EXPECT_FALSE(a->hitTestObject(s1));
  EXPECT_FALSE(a->hitTestObject(std::shared_ptr<DisplayObject>()));
  EXPECT_TRUE(s1->hitTestPoint(25, 25));
  EXPECT_FALSE(s1->hitTestPoint(60, 25));
  // Point against bounds versus against content.
  EXPECT_TRUE(strip->hitTestPoint(25, 200));
  EXPECT_FALSE(strip->hitTestPoint(25, 200, true));
  EXPECT_FALSE(strip->hitTestPoint(25, 420, true));  // s2 is hidden
  EXPECT_TRUE(strip->hitTestPoint(25, 20, true));
}

TEST_F(display_geometry, draw_list_tells_states_blank_frames_captions_and_arrows) {
  auto& lockSym = lib->add("Lock", 3);
  lockSym.bounds = {0, 0, 40, 40};
  lockSym.blank = {1};
  auto lock = lib->create("Lock");
  lock->setCaption([](const MovieClip& c) { return c.currentFrame() == 3 ? "open" : ""; });
  stage->addChild(lock);
  const uint32_t base = placeholderColor("Lock");

  lock->play();  // a playing clip is an animation, not a state
  EXPECT_EQ(buildDrawList(*stage)[0].state, 0);
  EXPECT_EQ(buildDrawList(*stage)[0].fill, base);
  lock->gotoAndStop(1);
  auto one = buildDrawList(*stage)[0];
  EXPECT_TRUE(one.blank);
  EXPECT_EQ(one.state, 1);
  EXPECT_EQ(one.fill, base);
  EXPECT_EQ(one.caption, "");
  EXPECT_FALSE(one.tappable);
  lock->gotoAndStop(2);
  auto two = buildDrawList(*stage)[0];
  lock->gotoAndStop(3);
  auto three = buildDrawList(*stage)[0];
  EXPECT_FALSE(two.blank);
  EXPECT_EQ(two.state, 2);
  EXPECT_EQ(three.state, 3);
  EXPECT_NE(two.fill, base);
  EXPECT_NE(three.fill, two.fill);
  EXPECT_EQ(three.caption, "open");
  lock->on(ev::Click, [](Event&) {});
  EXPECT_TRUE(buildDrawList(*stage)[0].tappable);

  // Many frames make a scene sequence: no state shading.
  lib->add("Scenes", kMaxStateFrames + 1).bounds = {0, 0, 10, 10};
  auto scenes = lib->create("Scenes");
  scenes->gotoAndStop(4);
  stage->addChild(scenes);
  EXPECT_EQ(buildDrawList(*stage).back().state, 0);

  // Arrows point as the symbol or the instance name says, or to the nearest stage edge.
  struct Case {
    const char* how;
    const char* name;
    double x, y;
    DrawItem::Arrow want;
  };
  const Case cases[] = {
      {"name", "mcUpLeft", 700, 100, DrawItem::Arrow::Up},
      {"name", "mcDownRight", 700, 100, DrawItem::Arrow::Down},
      {"name", "prevBtn", 400, 240, DrawItem::Arrow::Left},
      {"name", "closeBtn1", 760, 200, DrawItem::Arrow::None},
      {"name", "main2", 760, 200, DrawItem::Arrow::Right},
      {"edge", "main2", 10, 200, DrawItem::Arrow::Left},
      {"edge", "main3", 760, 200, DrawItem::Arrow::Right},
      {"edge", "downbtn", 380, 440, DrawItem::Arrow::Down},
      {"edge", "main5", 30, 440, DrawItem::Arrow::Left},  // a room arrow in a bottom corner
      {"edge", "up", 380, 20, DrawItem::Arrow::Up},
      {"up", "x", 380, 440, DrawItem::Arrow::Up},
  };
  for (const Case& c : cases) {
    std::string sym = std::string("Arrow_") + c.name + c.how;
    auto& a = lib->add(sym);
    a.bounds = {0, 0, 20, 20};
    a.arrow = c.how;
    auto clip = lib->create(sym);
    clip->setName(c.name);
    clip->setPosition(c.x, c.y);
    stage->addChild(clip);
    EXPECT_EQ(buildDrawList(*stage).back().arrow, c.want) << c.how << " " << c.name;
  }
}

TEST_F(display_geometry, draw_list_holds_visible_placeholders_back_to_front) {
  auto& sym = lib->add("Door", 2);
  sym.bounds = {0, 0, 40, 80};
  sym.labels = {{"closed", 1}, {"open", 2}};
  auto door = lib->create("Door");
  door->setName("door");
  door->setPosition(100, 100);
  door->setAlpha(0.5);
  door->setGlow({0xFFFF00, 1, 8, 8, 2, false, false});
  stage->addChild(door);
  auto hidden = box("hidden", {0, 0, 10, 10});
  hidden->setVisible(false);
  stage->addChild(hidden);
  auto txt = std::make_shared<TextField>();
  txt->setText("Bonjour");
  txt->setBox({0, 0, 100, 20});
  txt->setSize(10);
  txt->setScale(2);
  door->addChild(txt);

  auto list = buildDrawList(*stage);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].name, "door");
  EXPECT_EQ(list[0].label, "closed");
  EXPECT_EQ(list[0].bounds, (Rect{100, 100, 40, 80}));
  EXPECT_EQ(list[0].fill, placeholderColor("Door"));
  EXPECT_EQ(list[0].alpha, 0.5);
  ASSERT_TRUE(list[0].glow);
  EXPECT_EQ(list[0].glow->color, 0xFFFFFFu & 0xFFFF00u);
  EXPECT_EQ(list[1].kind, DrawItem::Kind::Text);
  EXPECT_EQ(list[1].text, "Bonjour");
  EXPECT_EQ(list[1].textSize, 20);
  EXPECT_EQ(list[1].alpha, 0.5);
  door->clearFilters();
  EXPECT_FALSE(buildDrawList(*stage)[0].glow);
}

// A holder made of its parts draws no box of its own once they are all hidden (its item taken);
// one that says or takes something, or still shows a part, stays drawn.
TEST_F(display_geometry, a_holder_whose_parts_are_all_hidden_draws_no_box) {
  struct Case {
    const char* what;
    bool partShown, titled, tappable, blank;
  };
  const Case cases[] = {
      {"its item taken", false, false, false, true},
      {"its item still there", true, false, false, false},
      {"a titled place", false, true, false, false},
      {"a spot that takes taps", false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stage->removeChildren();
    auto holder = box("holder", {0, 0, 60, 60}, 100, 100);
    auto item = box("oc", {0, 0, 60, 60});
    holder->addChild(item);
    stage->addChild(holder);
    item->setVisible(c.partShown);
    if (c.titled) holder->setTitle("shelf");
    if (c.tappable) holder->on(ev::Click, [](Event&) {});
    const auto list = buildDrawList(*stage);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0].object, holder.get());
    EXPECT_EQ(list[0].blank, c.blank);
  }
  // A name line whose text is empty says nothing until a name is written in it.
  stage->removeChildren();
  auto line = box("line", {0, 0, 300, 22});
  auto words = std::make_shared<TextField>();
  words->setBox({0, 0, 300, 22});
  line->addChild(words);
  stage->addChild(line);
  EXPECT_TRUE(buildDrawList(*stage)[0].blank);
  words->setText("Key");
  EXPECT_FALSE(buildDrawList(*stage)[0].blank);
  // A clip with no parts at all is its own picture.
  stage->removeChildren();
  stage->addChild(box("plain", {0, 0, 20, 20}));
  EXPECT_FALSE(buildDrawList(*stage)[0].blank);
}

TEST_F(display_geometry, placeholder_colours_are_stable_and_differ_by_name) {
  EXPECT_EQ(placeholderColor("GameMc_4"), placeholderColor("GameMc_4"));
  EXPECT_NE(placeholderColor("GameMc_4"), placeholderColor("GameMc_5"));
  for (const char* n : {"a", "Door", "containermc_4", "MHintani_mc"}) {
    uint32_t c = placeholderColor(n);
    int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    EXPECT_GT(r + g + b, 250) << n;  // light enough for dark captions
    EXPECT_LT(outlineColor(c), c);
  }
}

// Words on a clip of about their own shade are drawn in black or white, whichever reads on the
// clip under their middle; words that read already keep their colour, and so do words over no
// clip or over a clip drawn only by its glow.
TEST_F(display_geometry, words_are_drawn_in_an_ink_that_reads_on_the_clip_under_them) {
  struct Case {
    const char* what;
    std::optional<uint32_t> bar;  // the clip under the words; none: the words lie on the stage
    bool blankBar;
    uint32_t ink, drawn;
  };
  const Case cases[] = {
      {"black on a black bar", 0x000000, false, 0x000000, 0xFFFFFF},
      {"white on a white bar", 0xFFFFFF, false, 0xFFFFFF, 0x000000},
      {"dark grey on a black bar", 0x000000, false, 0x202020, 0xFFFFFF},
      {"white on a black bar", 0x000000, false, 0xFFFFFF, 0xFFFFFF},
      {"red on a white bar", 0xFFFFFF, false, 0xCC0000, 0xCC0000},
      {"black on a blank frame", 0x000000, true, 0x000000, 0x000000},
      {"black on the stage", std::nullopt, false, 0x000000, 0x000000},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stage->removeChildren();
    auto field = std::make_shared<TextField>();
    field->setBox({10, 10, 380, 20});
    field->setStyle({.text = "words", .size = 14, .color = c.ink});
    if (c.bar) {
      const std::string name = "Bar" + std::to_string(++n);
      auto& sym = lib->add(name, 1);
      sym.bounds = {0, 0, 400, 40};
      sym.color = *c.bar;
      if (c.blankBar) sym.blank = {1};
      auto bar = lib->create(name);
      bar->addChild(field);
      stage->addChild(bar);
    } else {
      stage->addChild(field);
    }
    const auto items = buildDrawList(*stage);
    const auto text = std::find_if(items.begin(), items.end(), [](const DrawItem& i) {
      return i.kind == DrawItem::Kind::Text;
    });
    ASSERT_NE(text, items.end());
    EXPECT_EQ(text->textColor, c.drawn);
  }
  EXPECT_NEAR(contrastRatio(0x000000, 0xFFFFFF), 21, 1e-9);
  EXPECT_NEAR(contrastRatio(0x777777, 0x777777), 1, 1e-9);
}

TEST_F(display_geometry, tap_point_finds_an_uncovered_spot_that_reaches_the_object) {
  auto target = box("target", {0, 0, 100, 100}, 100, 100);
  auto cover = box("cover", {0, 0, 80, 100}, 100, 100);  // leaves x 180..200 free
  stage->addChild(target);
  stage->addChild(cover);
  auto p = findTapPoint(*stage, *target);
  ASSERT_TRUE(p);
  EXPECT_GE(p->x, 180);
  EXPECT_EQ(stage->hitTarget(p->x, p->y), target);

  cover->setWidth(100);
  EXPECT_FALSE(findTapPoint(*stage, *target));
  cover->setMouseEnabled(false);  // taps fall through it
  EXPECT_TRUE(findTapPoint(*stage, *target));
  target->setVisible(false);
  EXPECT_FALSE(findTapPoint(*stage, *target));

  // A container with no own content is reached through its children.
  auto holder = box("holder", {});
  holder->addChild(box("part", {0, 0, 20, 20}, 500, 300));
  stage->addChild(holder);
  auto q = findTapPoint(*stage, *holder);
  ASSERT_TRUE(q);
  EXPECT_TRUE(holder->contains(stage->hitTarget(q->x, q->y).get()));
}

}  // namespace
}  // namespace lf::test
