// display_redraw: the stage's count of drawn changes, which the window draws from. A stage
// where nothing moves does not count; a change to anything drawn does, once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/display/tests/test_util.h"

namespace lf::test {
namespace {

// Compares the stage's drawRevision() before and after a change to a small tree, to show which
// changes make the window draw again. SetUp puts a clip, a text field and a second clip in one
// group on the stage and describes a four-frame Lamp, from which the tests create their own lamp.
// gtest builds a new fixture for each test, so the tree starts the same every time. Within a test
// the state carries over, so the checks use a freshly read count and never a fixed number.
class display_redraw : public DisplayTest {
 protected:
  std::shared_ptr<MovieClip> clip = box("door", {0, 0, 40, 40}, 10, 10);
  std::shared_ptr<TextField> field = std::make_shared<TextField>();
  std::shared_ptr<Sprite> group = std::make_shared<Sprite>();
  std::shared_ptr<MovieClip> other = box("other", {0, 0, 10, 10});

  void SetUp() override {
    auto& s = lib->add("Lamp", 4);
    s.bounds = {0, 0, 30, 30};
    s.labels = {{"off", 1}, {"on", 3}};
    field->setBox({0, 0, 100, 20});
    field->setText("Hello");
    group->addChild(clip);
    group->addChild(field);
    group->addChild(other);
    stage->addChild(group);
  }
};

TEST_F(display_redraw, a_stage_where_nothing_moves_counts_no_change) {
  auto lamp = lib->create("Lamp");
  lamp->stop();
  group->addChild(lamp);
  // Adding the lamp is itself a change, so a frame passes before the count is read.
  frame();
  const uint64_t before = stage->drawRevision();
  frame(30);
  // Setting what is already there is no change either.
  clip->setX(10);
  clip->setVisible(true);
  field->setText("Hello");
  // The lamp was stopped on frame 1 when created, so this jump goes to the frame it already stands
  // on.
  lamp->gotoAndStop(1);
  group->addChild(lamp);  // already on top
  EXPECT_EQ(stage->drawRevision(), before);
}

// Each drawn property, changed once, counts; the object off the stage does not.
TEST_F(display_redraw, each_drawn_property_counts_a_change) {
  auto lamp = lib->create("Lamp");
  lamp->stop();
  group->addChild(lamp);
  auto loose = box("loose", {0, 0, 5, 5});
  // The cases run in order on one tree, so a change must differ from what the earlier ones left.
  // The jump to "off" (frame 1) counts only because the case before it left the lamp on frame 3.
  const struct {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"x", [&] { clip->setX(11); }},
      {"y", [&] { clip->setY(12); }},
      {"position", [&] { clip->setPosition(1, 2); }},
      {"scaleX", [&] { clip->setScaleX(2); }},
      {"scaleY", [&] { clip->setScaleY(2); }},
      {"scale", [&] { clip->setScale(0.5); }},
      {"rotation", [&] { clip->setRotation(30); }},
      {"width", [&] { clip->setWidth(80); }},
      {"height", [&] { clip->setHeight(10); }},
      {"alpha", [&] { clip->setAlpha(0.5); }},
      {"visible", [&] { clip->setVisible(false); }},
      {"visible of an ancestor", [&] { group->setVisible(false); }},
      {"numeric property by name", [&] { clip->setNumberProperty("x", 99); }},
      {"name", [&] { clip->setName("door2"); }},
      {"symbol name", [&] { clip->setSymbolName("Door"); }},
      {"placeholder",
       [&] {
         clip->setPlaceholder({0, 0, 5, 5});
       }},
      {"glow", [&] { clip->setGlow(GlowFilter{}); }},
      {"filters cleared", [&] { clip->clearFilters(); }},
      {"text", [&] { field->setText("Bye"); }},
      {"text appended", [&] { field->appendText("!"); }},
      {"text colour", [&] { field->setTextColor(0xFF0000); }},
      {"text size", [&] { field->setSize(20); }},
      {"text alignment", [&] { field->setAlign(TextAlign::Center); }},
      {"text box",
       [&] {
         field->setBox({0, 0, 50, 20});
       }},
      {"frame by jump", [&] { lamp->gotoAndStop(3); }},
      {"frame by label", [&] { lamp->gotoAndStop("off"); }},
      {"frame by playing",
       [&] {
         lamp->play();
         // The lamp is on frame 1 after the label case, so this one step brings it to frame 2.
         frame();
       }},
      {"played (a stopped clip is drawn by its frame)", [&] { lamp->play(); }},
      {"button mode", [&] { group->setButtonMode(true); }},
      {"tap listener added",
       [&] { clip->addEventListener(ev::Click, ListenerKey::unique(), [](Event&) {}); }},
      {"tap listeners removed", [&] { clip->removeEventListeners(ev::Click); }},
      {"child added", [&] { group->addChild(loose); }},
      {"child removed", [&] { group->removeChild(other); }},
      {"child order", [&] { group->setChildIndex(clip, 2); }},
      {"children swapped", [&] { group->swapChildren(clip.get(), field.get()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Read anew for each case, because putting things back at the end of the loop body also moves
    // the count.
    const uint64_t before = stage->drawRevision();
    c.change();
    EXPECT_GT(stage->drawRevision(), before);
    // Put it back on the stage for the next case; every case leaves the stage drawn.
    group->setVisible(true);
    clip->setVisible(true);
    // Only the "child removed" case leaves this clip without a parent; the later order cases need
    // the full group again.
    if (!other->parent()) group->addChild(other);
    // Ends what the play cases started, so that the next play() is a real change from stopped to
    // playing.
    lamp->stop();
  }

  lamp->play();
  uint64_t playing = stage->drawRevision();
  lamp->stop();
  EXPECT_GT(stage->drawRevision(), playing) << "stopped";

  // Changes inside what is hidden or fully transparent are not drawn; showing it is.
  group->setVisible(false);
  // Read after hiding, since hiding the group is itself a drawn change.
  uint64_t hidden = stage->drawRevision();
  clip->setX(70);
  field->setText("unseen");
  lamp->gotoAndStop(2);
  EXPECT_EQ(stage->drawRevision(), hidden);
  group->setVisible(true);
  EXPECT_GT(stage->drawRevision(), hidden);
  clip->setAlpha(0);
  hidden = stage->drawRevision();
  clip->setX(80);
  EXPECT_EQ(stage->drawRevision(), hidden);
  clip->setAlpha(0.5);
  EXPECT_GT(stage->drawRevision(), hidden);

  // Changes off the stage are not drawn.
  const uint64_t before = stage->drawRevision();
  // The "child added" case left this clip in the group, so taking it out still counts; the setters
  // after it must not.
  loose->removeFromParent();
  const uint64_t removed = stage->drawRevision();
  EXPECT_GT(removed, before);
  loose->setX(40);
  loose->setName("gone");
  EXPECT_EQ(stage->drawRevision(), removed);
}

TEST_F(display_redraw, a_playing_timeline_and_a_tween_count_while_they_move) {
  auto lamp = lib->create("Lamp");
  group->addChild(lamp);  // plays
  frame();
  uint64_t last = stage->drawRevision();
  // The frame before this loop took the lamp from 1 to 2, so these three go to 3, 4 and back to 1:
  // the wrap counts too.
  for (int i = 0; i < 3; ++i) {
    frame();
    EXPECT_GT(stage->drawRevision(), last) << "frame " << i;
    last = stage->drawRevision();
  }
  lamp->stop();
  frame();
  last = stage->drawRevision();
  frame(3);
  EXPECT_EQ(stage->drawRevision(), last);

  // A property moved frame by frame, as a tween does it.
  for (int i = 1; i <= 3; ++i) {
    // Alpha goes 0.8, 0.6, 0.4. It stays above zero, where moves of the clip would no longer be
    // drawn.
    clip->setNumberProperty("alpha", 1.0 - i * 0.2);
    EXPECT_GT(stage->drawRevision(), last);
    last = stage->drawRevision();
  }
}

}  // namespace
}  // namespace lf::test
