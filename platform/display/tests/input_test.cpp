// display_input dispatch: targets, press/release/tap, over/out, drag, the Back key.
#include <gtest/gtest.h>

#include "platform/display/draw.h"
#include "platform/display/tests/test_util.h"

namespace lf::test {
namespace {

// Drives the stage's pointer and key entry points and checks which object hears what, in which
// order, and where a dragged sprite ends up. The two boxes stand apart, so a point such as 150,
// 150 or 350, 150 picks exactly one of them. record makes an object write its name and the event
// type to the shared log, and a test then compares the whole sequence, clearing the log between
// its phases. Tests that need press and release at different points, or something done in between,
// call pointerDown and pointerUp themselves in place of tap.
class display_input : public DisplayTest {
 protected:
  std::shared_ptr<MovieClip> a = box("a", {0, 0, 100, 100}, 100, 100);  // 100..200
  std::shared_ptr<MovieClip> b = box("b", {0, 0, 100, 100}, 300, 100);  // 300..400

  void SetUp() override {
    stage->addChild(a);
    stage->addChild(b);
  }
  void record(const DisplayObjectPtr& o, std::initializer_list<const char*> types) {
    for (const char* t : types) {
      // Built here and copied into the lambda, since neither the loop variable nor the object
      // reference can be relied on when the event comes.
      std::string entry = o->name() + ":" + t;
      o->on(t, [this, entry](Event&) { log.push_back(entry); });
    }
  }
};

TEST_F(display_input, one_touch_gives_press_then_release_then_tap) {
  record(a, {ev::MouseDown, ev::MouseUp, ev::Click});
  tap(150, 150);
  EXPECT_EQ(log, (Log{"a:mouseDown", "a:mouseUp", "a:click"}));
}

TEST_F(display_input, tap_needs_press_and_release_on_the_same_object_still_on_stage) {
  record(a, {ev::MouseDown, ev::MouseUp, ev::Click, ev::ReleaseOutside});
  record(b, {ev::MouseDown, ev::MouseUp, ev::Click});
  stage->pointerDown(150, 150);
  stage->pointerUp(350, 150);
  // The release goes to the object under the pointer first, then the pressed one learns that it
  // happened elsewhere. Neither gets a click, as a has only the press and b only the release.
  EXPECT_EQ(log, (Log{"a:mouseDown", "b:mouseUp", "a:releaseOutside"}));

  log.clear();
  // Added after the recording listener, so "a:mouseDown" is logged before a leaves. Once it is off
  // the stage it hears no releaseOutside either.
  a->on(ev::MouseDown, [this](Event&) { stage->removeChild(a); });
  stage->pointerDown(150, 150);
  stage->pointerUp(150, 150);  // a is gone: the release lands on the stage, no tap
  EXPECT_EQ(log, (Log{"a:mouseDown"}));

  // Pressed object removed and put back between press and release: the same object, on stage.
  log.clear();
  // Clears both the recorder and the handler that removes a, which is why the log expected below
  // begins with mouseUp.
  a->removeEventListeners(ev::MouseDown);
  stage->addChild(a);
  stage->pointerDown(150, 150);
  stage->removeChild(a);
  stage->addChild(a);
  stage->pointerUp(150, 150);
  EXPECT_EQ(log, (Log{"a:mouseUp", "a:click"}));
}

TEST_F(display_input, a_tap_whose_release_handler_removes_the_target_gives_no_tap) {
  record(a, {ev::Click});
  // The click comes after the release handlers, and its target must still be on the stage by then.
  a->on(ev::MouseUp, [this](Event&) { stage->removeChild(a); });
  tap(150, 150);
  EXPECT_TRUE(log.empty());
}

TEST_F(display_input, events_bubble_along_the_path_fixed_at_dispatch_start) {
  auto holder = std::make_shared<MovieClip>();
  holder->setName("holder");
  stage->addChild(holder);
  // a is already a child of the stage, so this moves it. The holder is at the origin, which keeps
  // a under the tap at 150, 150.
  holder->addChild(a);
  a->on(ev::Click, [this, holder](Event& e) {
    holder->removeChild(a);  // the target leaves during dispatch
    log.push_back("a:" + e.targetName());
  });
  holder->on(ev::Click, [this](Event& e) {
    log.push_back("holder:" + e.targetName() + " current=" + e.currentTarget()->name());
  });
  stage->on(ev::Click, [this](Event& e) { log.push_back("stage:" + e.targetName()); });
  tap(150, 150);
  // The target stays a at every level, even after it has left the holder, while currentTarget
  // changes with the object being served.
  EXPECT_EQ(log, (Log{"a:a", "holder:a current=holder", "stage:a"}));
}

TEST_F(display_input, stop_propagation_ends_bubbling_after_the_current_object) {
  auto holder = std::make_shared<MovieClip>();
  stage->addChild(holder);
  holder->addChild(a);
  a->on(ev::Click, [this](Event& e) {
    // Only the climb to the parent is stopped. Listeners on the same object still run, so "second"
    // is logged and "holder" is not.
    e.stopPropagation();
    log.push_back("first");
  });
  a->on(ev::Click, logs("second"));
  holder->on(ev::Click, logs("holder"));
  tap(150, 150);
  EXPECT_EQ(log, (Log{"first", "second"}));
}

TEST_F(display_input, the_target_is_the_innermost_visible_input_object) {
  // A label over a button inside a panel.
  auto panel = box("panel", {0, 0, 800, 480});
  auto button = box("button", {0, 0, 100, 50}, 100, 300);
  auto label = box("label", {0, 0, 100, 50});
  auto cover = box("cover", {0, 0, 100, 50}, 100, 300);
  stage->addChild(panel);
  panel->addChild(button);
  button->addChild(label);
  panel->addChild(cover);
  // The result is used without a null check because the stage itself is the answer when nothing
  // else takes the point.
  auto at = [&](double x, double y) { return stage->hitTarget(x, y)->name(); };

  EXPECT_EQ(at(150, 320), "cover");
  cover->setVisible(false);  // hidden objects take nothing
  EXPECT_EQ(at(150, 320), "label");
  label->setMouseEnabled(false);  // falls to the enabled object whose content it is
  EXPECT_EQ(at(150, 320), "button");
  label->setMouseEnabled(true);
  button->setMouseChildren(false);  // the container takes presses on its content
  EXPECT_EQ(at(150, 320), "button");
  // A sibling label with both switches off lets taps reach the button beneath.
  cover->setVisible(true);
  cover->setMouseEnabled(false);
  cover->setMouseChildren(false);
  EXPECT_EQ(at(150, 320), "button");
  // button still has mouseChildren off from above, so with this switch off as well the label
  // inside it cannot take the press either, and it falls to the panel.
  button->setMouseEnabled(false);  // nothing beneath but the panel
  EXPECT_EQ(at(150, 320), "panel");
  panel->setMouseEnabled(false);
  EXPECT_EQ(at(150, 320), "stage");
  EXPECT_EQ(at(700, 20), "stage");
  // Turning input off and on is a switch: the last call wins.
  panel->setMouseEnabled(false);
  // Off twice and on once ends as on, so the switch does not count its calls.
  panel->setMouseEnabled(false);
  panel->setMouseEnabled(true);
  EXPECT_EQ(at(700, 20), "panel");
  stage->setMouseChildren(false);
  EXPECT_EQ(at(150, 150), "stage");
}

// A child out of its container's window: neither drawn nor tapped, what lies beneath takes the
// press, and it keeps the shown state the program gave it; back in the window it is both again.
TEST_F(display_input, a_child_out_of_its_window_is_neither_drawn_nor_tapped) {
  auto strip = box("strip", {0, 0, 100, 300});
  auto slot = box("slot", {0, 0, 100, 50}, 0, 200);
  auto mark = box("mark", {0, 0, 10, 10}, 40, 10);
  stage->addChild(strip);
  strip->addChild(slot);
  slot->addChild(mark);
  // Builds a fresh draw list on each call and looks for an item made from this very object, so the
  // answer follows the current state of the tree.
  auto drawn = [&](const DisplayObject* o) {
    for (const DrawItem& it : buildDrawList(*stage))
      if (it.object == o) return true;
    return false;
  };
  ASSERT_EQ(stage->hitTarget(50, 220)->name(), "mark");
  const uint64_t before = stage->drawRevision();
  slot->setOutOfWindow(true);
  // The draw revision must grow when the window state changes, since the picture changes although
  // no position or visible flag did.
  EXPECT_GT(stage->drawRevision(), before);
  EXPECT_EQ(stage->hitTarget(50, 220)->name(), "strip");
  EXPECT_FALSE(drawn(slot.get()));
  EXPECT_FALSE(drawn(mark.get()));
  // The slot's own visible flag is untouched by the window state. visibleOnStage takes the
  // ancestors into account, so it is false for mark, which was never switched off itself.
  EXPECT_TRUE(slot->visible());
  EXPECT_FALSE(mark->visibleOnStage());
  EXPECT_FALSE(findTapPoint(*stage, *mark));
  slot->setOutOfWindow(false);
  EXPECT_EQ(stage->hitTarget(50, 220)->name(), "mark");
  EXPECT_TRUE(drawn(mark.get()));
  EXPECT_TRUE(mark->visibleOnStage());
}

TEST_F(display_input, taps_fall_through_disabled_objects_to_the_one_below) {
  record(a, {ev::Click});
  auto glass = box("glass", {0, 0, 800, 480});
  glass->setMouseEnabled(false);
  stage->addChild(glass);
  tap(150, 150);
  EXPECT_EQ(log, (Log{"a:click"}));
}

TEST_F(display_input, over_out_and_moves_follow_the_pointer) {
  record(a, {ev::MouseOver, ev::MouseOut, ev::RollOver, ev::RollOut});
  record(b, {ev::MouseOver});
  stage->pointerMove(150, 150);
  stage->pointerMove(160, 150);
  stage->pointerMove(350, 150);
  // The second move stays inside a and adds nothing. On the third, a hears that the pointer left
  // before b hears that it came.
  EXPECT_EQ(log, (Log{"a:mouseOver", "a:rollOver", "a:mouseOut", "a:rollOut", "b:mouseOver"}));
  log.clear();
  int moves = 0;
  stage->on(ev::MouseMove, [&](Event& e) {
    ++moves;
    EXPECT_EQ(e.stageX, 360);
  });
  stage->pointerMove(360, 150);
  EXPECT_EQ(moves, 1);
}

TEST_F(display_input, pointer_leaving_the_display_reaches_listeners_on_stage) {
  record(a, {ev::MouseOut});
  auto gone = box("gone", {0, 0, 10, 10});
  int leaves = 0, goneLeaves = 0;
  a->on(ev::MouseLeave, [&](Event&) { ++leaves; });
  gone->on(ev::MouseLeave, [&](Event&) { ++goneLeaves; });
  // Puts the pointer over a first, so that leaving the display has an object to send mouseOut to.
  stage->pointerMove(150, 150);
  stage->pointerLeave();
  EXPECT_EQ(log, (Log{"a:mouseOut"}));
  EXPECT_EQ(leaves, 1);
  EXPECT_EQ(goneLeaves, 0);  // not on the stage
  EXPECT_FALSE(stage->pointerInside());
}

TEST_F(display_input, pointer_position_reads_in_any_clip_coordinates) {
  a->setScale(2);
  a->setRotation(90);
  stage->pointerMove(100, 120);  // 20 below a's origin: local x 10, y 0 after the rotation
  // The pointer is 0, 20 from the origin of a. Undoing the 90 degree rotation gives 20, 0, and
  // undoing the scale of 2 gives 10, 0.
  EXPECT_NEAR(a->mouseX(), 10, 1e-9);
  EXPECT_NEAR(a->mouseY(), 0, 1e-9);
  EXPECT_EQ(stage->mouseX(), 100);
  auto loose = box("loose", {0, 0, 1, 1}, 50, 0);  // off stage: the current stage's pointer
  // The pointer is still at x 100 and loose stands at x 50, which leaves 50 in its own
  // coordinates.
  EXPECT_EQ(loose->mouseX(), 50);
}

TEST_F(display_input, drag_keeps_the_offset_and_the_drop_is_tested_by_bounds) {
  auto slot = box("slot", {0, 0, 50, 50}, 100, 100);
  auto target = box("target", {0, 0, 100, 100}, 500, 300);
  stage->addChild(target);
  stage->addChild(slot);
  // The press at 110, 120 is 10, 20 from the slot's origin, and the drag keeps that distance: a
  // pointer at 400, 300 puts the slot at 390, 280.
  slot->on(ev::MouseDown, [&](Event&) { slot->startDrag(); });
  // The slot has already moved to the release point when this listener runs, so the hit test sees
  // it at 510, 300, inside the target's 500 to 600 by 300 to 400.
  stage->on(ev::MouseUp, [&](Event&) {
    slot->stopDrag();
    log.push_back(slot->hitTestObject(target) ? "hit" : "miss");
  });
  stage->pointerDown(110, 120);
  stage->pointerMove(400, 300);
  EXPECT_EQ(slot->x(), 390);
  EXPECT_EQ(slot->y(), 280);
  EXPECT_EQ(stage->dragged(), slot);
  stage->pointerUp(520, 320);  // the release point moves the sprite too
  EXPECT_EQ(slot->x(), 510);
  EXPECT_EQ(slot->y(), 300);
  EXPECT_EQ(log, (Log{"hit"}));
  // The dragged slot lies on top at the release point, yet the drop target is what is beneath it.
  EXPECT_EQ(slot->dropTarget(), target);
  EXPECT_EQ(stage->dragged(), nullptr);
  stage->pointerMove(10, 10);  // no longer follows
  EXPECT_EQ(slot->x(), 510);

  // Dropped over nothing.
  log.clear();
  stage->pointerDown(515, 305);
  stage->pointerUp(20, 20);
  EXPECT_EQ(log, (Log{"miss"}));
  // The press was 5, 5 into the slot, so it lands at 15, 15 and ends at 65, short of a, which
  // starts at 100. Only the stage is beneath, and that counts as no drop target.
  EXPECT_EQ(slot->dropTarget(), nullptr);
}

TEST_F(display_input, drag_with_lock_center_and_bounds) {
  auto holder = std::make_shared<MovieClip>();
  holder->setPosition(100, 0);
  stage->addChild(holder);
  auto s = box("s", {-10, -10, 20, 20});
  holder->addChild(s);
  stage->pointerMove(150, 50);
  // With the first argument true the sprite jumps to the pointer at once, without waiting for a
  // move, so the pointer has to be placed beforehand. The rectangle is in the holder's
  // coordinates.
  s->startDrag(true, Rect{0, 0, 200, 100});
  EXPECT_EQ(s->x(), 50);  // the origin on the pointer, in the parent's coordinates
  EXPECT_EQ(s->y(), 50);
  stage->pointerMove(600, 400);
  // 600 is 500 in the holder, cut back to the limit of 200. The limit holds the origin of s and
  // not its edges, so its box reaches on to 210.
  EXPECT_EQ(s->x(), 200);
  EXPECT_EQ(s->y(), 100);
  s->stopDrag();
}

TEST_F(display_input, back_key_default_runs_unless_a_listener_prevents_it) {
  int quits = 0;
  stage->setBackDefault([&] { ++quits; });
  // backKey returns true when the default action ran and false when a listener prevented it.
  EXPECT_TRUE(stage->backKey());
  EXPECT_EQ(quits, 1);
  auto h = stage->on(ev::KeyDown, [](Event& e) {
    if (e.keyCode == kKeyBack) e.preventDefault();
  });
  EXPECT_FALSE(stage->backKey());
  EXPECT_EQ(quits, 1);
  h.remove();
  stage->backKey();
  EXPECT_EQ(quits, 2);
}

TEST_F(display_input, hand_cursor_over_button_mode_sprites) {
  a->setButtonMode(true);
  stage->pointerMove(150, 150);
  EXPECT_TRUE(stage->handCursor());
  // Button mode stays on; this switch alone takes the hand away, with no pointer move needed.
  a->setUseHandCursor(false);
  EXPECT_FALSE(stage->handCursor());
  stage->pointerMove(350, 150);
  EXPECT_FALSE(stage->handCursor());
}

}  // namespace
}  // namespace lf::test
