// The scroll bar driven through the stage's input path: thumb drags, track and arrow taps,
// clamping, both orientations, programmatic moves, and a bar built from a movie symbol.
#include "platform/ui/scroll_bar.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/display/stage.h"
#include "platform/time/loop.h"

namespace lf::ui {
namespace {

using Changes = std::vector<double>;

class UiTest : public ::testing::Test {
 protected:
  Loop loop{30};
  Loop::Scope scope{loop};
  std::shared_ptr<Stage> stage = Stage::create(800, 480, &loop);
  Changes changes;

  void watch(ScrollBar& bar) {
    bar.setChangeHandler([this](double p) { changes.push_back(p); });
  }
};

// A bar made in code at (100, 100): track 300 long and 20 thick, thumb 60 long, so the thumb
// travels 240. at(a, c) is the stage point `a` along the track from its start and `c` across.
class ui_scroll_bar : public UiTest, public ::testing::WithParamInterface<Orientation> {
 protected:
  std::shared_ptr<ScrollBar> bar = make<ScrollBar>(GetParam(), 300.0, 20.0, 60.0);
  bool vertical() const { return GetParam() == Orientation::Vertical; }

  void SetUp() override {
    bar->setPosition(100, 100);
    stage->addChild(bar);
    watch(*bar);
  }
  Point at(double a, double c = 10) const {
    return vertical() ? Point{100 + c, 100 + a} : Point{100 + a, 100 + c};
  }
  void down(double a, double c = 10) { stage->pointerDown(at(a, c).x, at(a, c).y); }
  void move(double a, double c = 10) { stage->pointerMove(at(a, c).x, at(a, c).y); }
  void up(double a, double c = 10) { stage->pointerUp(at(a, c).x, at(a, c).y); }
  void tap(double a, double c = 10) {
    down(a, c);
    up(a, c);
  }
  // Where the thumb's leading edge is, along the track from its start.
  double thumbAt() const {
    const Rect b = bar->thumb()->stageBounds();
    return vertical() ? b.y - 100 : b.x - 100;
  }
};

TEST_P(ui_scroll_bar, dragging_the_thumb_reports_positions_clamped_at_both_ends) {
  down(30);       // the thumb's middle: grabbed 30 from its leading edge
  move(150);      // edge at 120 of 240
  move(500);      // past the end
  move(-100);     // before the start
  move(90, 200);  // far off the bar across the track: the drag follows the axis only
  EXPECT_TRUE(bar->dragging());
  up(90, 200);
  EXPECT_FALSE(bar->dragging());
  EXPECT_EQ(changes, (Changes{0.5, 1, 0, 0.25}));
  EXPECT_DOUBLE_EQ(bar->scrollPosition(), 0.25);
  EXPECT_DOUBLE_EQ(thumbAt(), 60);

  move(200);  // released: moves no longer drag
  EXPECT_EQ(changes.size(), 4u);
}

TEST_P(ui_scroll_bar, the_grabbed_spot_stays_under_the_pointer) {
  down(5);  // near the thumb's leading edge
  move(5);  // no movement: no change
  EXPECT_TRUE(changes.empty());
  move(125);
  EXPECT_DOUBLE_EQ(thumbAt(), 120);
  EXPECT_EQ(changes, (Changes{0.5}));
  up(125);
}

TEST_P(ui_scroll_bar, tapping_the_track_centres_the_thumb_on_the_tap) {
  tap(200);  // edge at 170
  EXPECT_DOUBLE_EQ(changes.at(0), 170.0 / 240.0);
  EXPECT_DOUBLE_EQ(thumbAt(), 170);
  tap(295);  // centring would pass the end
  tap(5);    // and the start
  tap(5);    // already there: nothing to report
  EXPECT_EQ(changes.size(), 3u);
  EXPECT_EQ(changes[1], 1);
  EXPECT_EQ(changes[2], 0);
}

TEST_P(ui_scroll_bar, a_tap_on_the_thumb_or_a_drag_released_over_the_track_is_no_track_tap) {
  tap(30);
  EXPECT_TRUE(changes.empty());
  down(30);
  move(130);  // edge at 100
  up(130);    // released over the thumb that moved along
  down(130);
  up(250);  // pressed on the thumb, released over the track: no tap
  EXPECT_EQ(changes, (Changes{100.0 / 240.0}));
}

TEST_P(ui_scroll_bar, programmatic_moves_clamp_and_report_only_when_asked) {
  bar->setScrollPosition(0.75);
  EXPECT_DOUBLE_EQ(thumbAt(), 180);
  bar->setScrollPosition(2);
  EXPECT_EQ(bar->scrollPosition(), 1);
  EXPECT_DOUBLE_EQ(thumbAt(), 240);
  bar->setScrollPosition(-1);
  EXPECT_EQ(bar->scrollPosition(), 0);
  EXPECT_TRUE(changes.empty());
  bar->setScrollPosition(0.5, true);
  bar->setScrollPosition(0.5, true);  // unchanged
  EXPECT_EQ(changes, (Changes{0.5}));
}

TEST_P(ui_scroll_bar, disabled_or_hidden_it_takes_no_input) {
  bar->setEnabled(false);
  down(30);
  move(150);
  up(150);
  tap(200);
  EXPECT_TRUE(changes.empty());

  bar->setEnabled(true);
  down(30);
  move(150);
  bar->setEnabled(false);  // ends the drag in progress
  EXPECT_FALSE(bar->dragging());
  move(200);
  up(200);
  EXPECT_EQ(changes, (Changes{0.5}));

  bar->setEnabled(true);
  bar->setVisible(false);
  tap(250);
  EXPECT_EQ(changes.size(), 1u);
}

TEST_P(ui_scroll_bar, the_pointer_leaving_the_display_ends_a_drag) {
  down(30);
  move(90);
  stage->pointerLeave();
  EXPECT_FALSE(bar->dragging());
  move(200);
  EXPECT_EQ(changes, (Changes{0.25}));
}

TEST_P(ui_scroll_bar, works_inside_a_scaled_and_moved_parent) {
  auto holder = std::make_shared<Sprite>();
  holder->setScale(0.5);
  holder->setPosition(40, 40);
  stage->addChild(holder);
  holder->addChild(bar);
  bar->setPosition(120, 120);  // the track starts at stage (100, 100) again, half as long
  down(15, 5);                 // the thumb's middle on screen
  move(75, 5);                 // 60 on screen = 120 in the bar's own coordinates
  up(75, 5);
  EXPECT_EQ(changes, (Changes{0.5}));
}

INSTANTIATE_TEST_SUITE_P(ui_orientations, ui_scroll_bar,
                         ::testing::Values(Orientation::Vertical, Orientation::Horizontal),
                         [](const auto& p) {
                           return p.param == Orientation::Vertical ? "vertical" : "horizontal";
                         });

// ---------------------------------------------------------------- a bar from a movie symbol

// Symbols and classes by name, as a movie library provides them.
class Symbols : public SymbolSource, public std::enable_shared_from_this<Symbols> {
 public:
  std::map<std::string, std::shared_ptr<SymbolInfo>, std::less<>> symbols;
  std::map<std::string, std::function<std::shared_ptr<MovieClip>()>, std::less<>> classes;

  SymbolInfo& add(const std::string& name, Rect bounds) {
    auto s = std::make_shared<SymbolInfo>();
    s->name = name;
    s->bounds = bounds;
    symbols[name] = s;
    return *s;
  }
  DisplayObjectPtr instantiate(std::string_view name) override {
    auto it = symbols.find(name);
    if (it == symbols.end()) return nullptr;
    auto c = classes.find(name);
    auto clip = c != classes.end() ? c->second() : std::make_shared<MovieClip>();
    clip->bindSymbol(it->second, shared_from_this());
    clip->setPlaceholder(it->second->bounds);
    return clip;
  }
};

Placement place(std::string name, std::string symbol, double x, double y) {
  Placement p;
  p.name = std::move(name);
  p.symbol = std::move(symbol);
  p.x = x;
  p.y = y;
  return p;
}

// A horizontal bar whose art places arrows at both ends of a 200-long track and a 40-long thumb
// drawn around its centre; the level listens for taps above it.
class ui_scroll_bar_movie : public UiTest {
 protected:
  std::shared_ptr<Symbols> lib = std::make_shared<Symbols>();
  std::shared_ptr<MovieClip> level = std::make_shared<MovieClip>();
  std::shared_ptr<ScrollBar> bar;
  std::vector<std::string> levelTaps;

  void SetUp() override {
    auto& s = lib->add("HScrollbar", {});
    s.placements = {place("mcUpLeft", "Arrow", 0, 0), place("track", "Track", 20, 0),
                    place("thumb", "Thumb", 40, 10), place("mcDownRight", "Arrow", 220, 0)};
    lib->add("Arrow", {0, 0, 20, 20});
    lib->add("Track", {0, 0, 200, 20});
    lib->add("Thumb", {-20, -10, 40, 20});
    lib->classes["HScrollbar"] = [] {
      return std::make_shared<ScrollBar>(Orientation::Horizontal);
    };
    bar = std::static_pointer_cast<ScrollBar>(lib->instantiate("HScrollbar"));
    bar->construct();
    bar->setName("mcScrollbar");
    bar->setPosition(100, 300);
    stage->addChild(level);
    level->addChild(bar);
    level->on(ev::Click, [this](Event& e) { levelTaps.push_back(e.targetName()); });
    watch(*bar);
  }
};

TEST_F(ui_scroll_bar_movie, finds_its_parts_by_name) {
  ASSERT_TRUE(bar->track());
  ASSERT_TRUE(bar->thumb());
  ASSERT_TRUE(bar->backArrow());
  ASSERT_TRUE(bar->forwardArrow());
  EXPECT_EQ(bar->thumb()->name(), "thumb");
}

TEST_F(ui_scroll_bar_movie, drags_the_placed_thumb_over_the_placed_track) {
  // Track on stage from x 120 to 320; thumb from 120 to 160: travel 160.
  stage->pointerDown(140, 310);
  stage->pointerMove(220, 310);
  stage->pointerMove(400, 310);
  stage->pointerUp(400, 310);
  EXPECT_EQ(changes, (Changes{0.5, 1}));
  EXPECT_DOUBLE_EQ(bar->thumb()->stageBounds().x, 280);
}

TEST_F(ui_scroll_bar_movie, arrows_step_the_position_and_their_taps_still_reach_the_level) {
  bar->setStep(0.25);
  auto tapAt = [this](double x) {
    stage->pointerDown(x, 310);
    stage->pointerUp(x, 310);
  };
  tapAt(330);  // forward arrow
  tapAt(330);
  tapAt(110);  // back arrow
  for (int i = 0; i < 3; ++i) tapAt(330);
  EXPECT_EQ(changes, (Changes{0.25, 0.5, 0.25, 0.5, 0.75, 1}));
  EXPECT_DOUBLE_EQ(bar->thumb()->stageBounds().x, 280);
  EXPECT_EQ(levelTaps.size(), 6u);
  EXPECT_EQ(levelTaps[0], "mcDownRight");
  EXPECT_EQ(levelTaps[2], "mcUpLeft");
}

TEST_F(ui_scroll_bar_movie, an_arrow_handler_takes_the_arrow_taps_and_the_thumb_stays) {
  bar->setStep(0.25);
  std::vector<int> arrows;
  bar->setArrowHandler([&](int direction) { arrows.push_back(direction); });
  auto tapAt = [this](double x) {
    stage->pointerDown(x, 310);
    stage->pointerUp(x, 310);
  };
  tapAt(330);
  tapAt(330);
  tapAt(110);
  EXPECT_EQ(arrows, (std::vector<int>{1, 1, -1}));
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(bar->scrollPosition(), 0);
  EXPECT_EQ(levelTaps.size(), 3u);
  tapAt(200);  // the track still moves the thumb itself
  EXPECT_EQ(changes.size(), 1u);
}

TEST_F(ui_scroll_bar_movie, without_a_thumb_it_reports_nothing) {
  bar->removeChild(bar->thumb());
  stage->pointerDown(200, 310);
  stage->pointerUp(200, 310);
  bar->setScrollPosition(0.5);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(bar->scrollPosition(), 0.5);  // kept for when the part is back
}

}  // namespace
}  // namespace lf::ui
