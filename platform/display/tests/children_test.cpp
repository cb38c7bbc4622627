// The bookkeeping behind a container's children: lookups by name and index stay right through
// every way the children change, frames that enter and leave many children keep placement
// order, and the per-frame walks find exactly the clips that play and the objects that listen.
#include <random>

#include "platform/display/tests/test_util.h"

namespace lf::test {
namespace {

class display_children : public DisplayTest {};

// What a plain scan of the children says: the first child of the name, or null.
DisplayObjectPtr scanFor(const DisplayObjectContainer& box, const std::string& name) {
  for (const auto& c : box.children())
    if (c->name() == name) return c;
  return nullptr;
}

void expectLookupsMatchAScan(const DisplayObjectContainer& box, int step) {
  for (int n = 0; n < 12; ++n) {
    const std::string name = "n" + std::to_string(n);
    ASSERT_EQ(box.getChildByName(name), scanFor(box, name)) << name << " after step " << step;
  }
  for (int i = 0; i < box.numChildren(); ++i)
    ASSERT_EQ(box.getChildIndex(box.getChildAt(i)), i) << "after step " << step;
}

// Many children (so that lookups go through the name index), few names (so that names repeat):
// adds, removals, renames, reorders and swaps in a fixed random order, each followed by every
// lookup checked against a scan.
TEST_F(display_children, name_and_index_lookups_follow_every_change) {
  auto holder = box("holder", {0, 0, 10, 10});
  stage->addChild(holder);
  std::mt19937 rng(7);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  auto name = [&] { return "n" + std::to_string(pick(12)); };
  for (int i = 0; i < 40; ++i) holder->addChild(box(name(), {0, 0, 1, 1}));
  expectLookupsMatchAScan(*holder, -1);
  for (int step = 0; step < 600; ++step) {
    const int count = holder->numChildren();
    switch (pick(6)) {
      case 0:
        holder->addChildAt(box(name(), {0, 0, 1, 1}), pick(count + 1));
        break;
      case 1:
        if (count > 20) holder->removeChildAt(pick(count));
        break;
      case 2:
        holder->getChildAt(pick(count))->setName(name());
        break;
      case 3:
        holder->setChildIndex(holder->getChildAt(pick(count)).get(), pick(count));
        break;
      case 4:
        holder->swapChildrenAt(pick(count), pick(count));
        break;
      case 5: {  // a child moved to another container and back on top
        auto c = holder->getChildAt(pick(count));
        stage->addChild(c);
        holder->addChild(c);
        break;
      }
    }
    expectLookupsMatchAScan(*holder, step);
  }
}

// A frame that brings many placed children in at once (some staying from the frame before,
// one added by code on top) stacks them by placement, and leaving takes exactly those that go.
TEST_F(display_children, a_frame_of_many_children_stacks_them_by_placement) {
  auto& leaf = lib->add("Leaf");
  leaf.bounds = {0, 0, 2, 2};
  auto& crowd = lib->add("Crowd", 3);
  for (int i = 0; i < 300; ++i) {
    // Every third child stays on all frames; the others enter on frame 2 and leave on frame 3.
    const bool stays = i % 3 == 0;
    crowd.placements.push_back(place("c" + std::to_string(i), "Leaf", stays ? 1 : 2, stays ? 3 : 2));
  }
  auto clip = lib->create("Crowd");
  stage->addChild(clip);
  clip->gotoAndStop(1);
  auto mine = box("mine", {0, 0, 1, 1});
  clip->addChild(mine);
  auto placedOrder = [&] {
    std::vector<std::string> names;
    for (const auto& c : clip->children())
      if (c != mine) names.push_back(c->name());
    return names;
  };
  auto expected = [](int frame) {
    std::vector<std::string> names;
    for (int i = 0; i < 300; ++i)
      if (i % 3 == 0 || frame == 2) names.push_back("c" + std::to_string(i));
    return names;
  };
  EXPECT_EQ(placedOrder(), expected(1));
  const auto staying = clip->getChildByName("c3");
  clip->gotoAndStop(2);
  EXPECT_EQ(placedOrder(), expected(2));
  EXPECT_EQ(clip->getChildAt(clip->numChildren() - 1), mine) << "code-added stays on top";
  EXPECT_EQ(clip->getChildByName("c3"), staying) << "a staying child is the same object";
  EXPECT_EQ(clip->getChildByName("c299")->parent(), clip.get());
  clip->gotoAndStop(3);
  EXPECT_EQ(placedOrder(), expected(3));
  EXPECT_EQ(clip->getChildByName("c1"), nullptr);
  EXPECT_EQ(clip->numChildren(), 101);
  clip->gotoAndStop(2);
  EXPECT_EQ(placedOrder(), expected(2));
}

// A handler that looks at or changes the children while a frame removes many of them sees a
// consistent list, and what it adds stays.
TEST_F(display_children, handlers_during_a_frame_change_see_consistent_children) {
  auto& leaf = lib->add("Leaf");
  leaf.bounds = {0, 0, 2, 2};
  auto& crowd = lib->add("Crowd", 2);
  for (int i = 0; i < 40; ++i) crowd.placements.push_back(place("c" + std::to_string(i), "Leaf", 1, 1));
  crowd.placements.push_back(place("late", "Leaf", 2, 2));
  auto clip = lib->create("Crowd");
  stage->addChild(clip);
  clip->gotoAndStop(1);
  int seen = 0;
  auto extra = box("extra", {0, 0, 1, 1});
  clip->getChildByName("c5")->on(ev::Removed, [&](Event&) {
    for (const auto& c : clip->children()) seen += c != nullptr;
    clip->addChild(extra);
  });
  clip->gotoAndStop(2);
  EXPECT_GT(seen, 0);
  ASSERT_EQ(clip->numChildren(), 2);
  EXPECT_EQ(clip->getChildByName("extra"), extra);
  EXPECT_EQ(clip->getChildByName("late")->parent(), clip.get());
  for (int i = 0; i < clip->numChildren(); ++i) EXPECT_NE(clip->getChildAt(i), nullptr);
}

// The frame's walks: clips step while they play wherever they sit, stop stepping when stopped
// or taken off the stage, and an enter-frame listener is reached from when it is added deep in
// the tree until it is removed.
TEST_F(display_children, frames_reach_the_playing_clips_and_the_listeners_only) {
  lib->add("Spin", 4);
  auto outer = box("outer", {0, 0, 10, 10});
  outer->stop();
  auto inner = box("inner", {0, 0, 10, 10});
  inner->stop();
  auto spin = lib->create("Spin");
  inner->addChild(spin);
  outer->addChild(inner);
  stage->addChild(outer);
  frame(2);
  EXPECT_EQ(spin->currentFrame(), 3) << "a playing clip under stopped ones still steps";
  spin->stop();
  frame(2);
  EXPECT_EQ(spin->currentFrame(), 3);
  spin->play();
  outer->removeChild(inner);
  frame(2);
  EXPECT_EQ(spin->currentFrame(), 3) << "off the stage: no steps";
  outer->addChild(inner);
  frame(1);
  EXPECT_EQ(spin->currentFrame(), 4);

  int ticks = 0;
  auto leafTick = box("tick", {0, 0, 1, 1});
  inner->addChild(leafTick);
  const ListenerHandle handle = leafTick->on(ev::EnterFrame, [&](Event&) { ++ticks; });
  frame(3);
  EXPECT_EQ(ticks, 3);
  leafTick->removeEventListener(ev::EnterFrame, handle.key());
  frame(2);
  EXPECT_EQ(ticks, 3);
  leafTick->on(ev::EnterFrame, [&](Event&) { ++ticks; });
  leafTick->removeAllEventListeners();
  frame(2);
  EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace lf::test
