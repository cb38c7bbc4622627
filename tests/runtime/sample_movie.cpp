/*
 * Four movie clip classes drive the sample through frame scripts and listeners set up in init. The
 * splash moves its parent on to the menu, the start button and the Back key move the root between
 * menu and play, and the crystal cycles through idle, dragging, and then placed or returning. The
 * current frame label doubles as the state: handlers read it to turn away events that come at the
 * wrong time.
 */
#include "tests/runtime/sample_movie.h"

#include <chrono>

#include "platform/display/display.h"
#include "platform/display/stage.h"
#include "platform/tween/tween.h"

namespace lf::sample {

namespace {

using namespace std::chrono_literals;
using tween::Prop;

// The document class: the three screens and the Back key.
class SampleRoot : public MovieClip {
 public:
  void init() override {
    addFrameScript("intro", [this] { stop(); });
    addFrameScript("menu", [this] { onMenu(); });
    addFrameScript("play", [this] { onPlay(); });
    addEventListener(ev::AddedToStage, this, &SampleRoot::onAddedToStage);
    addEventListener(ev::RemovedFromStage, this, &SampleRoot::onRemovedFromStage);
  }

 private:
  // Keys are heard on the stage, so this listener is added and removed as the root joins and
  // leaves it.
  void onAddedToStage() {
    if (auto* st = stage()) st->addEventListener(ev::KeyDown, this, &SampleRoot::onKey);
  }
  void onRemovedFromStage() {
    if (auto* st = stage()) st->removeEventListener(ev::KeyDown, this, &SampleRoot::onKey);
  }

  void onMenu() {
    stop();
    listen(child("startBtn"), ev::Click, this, &SampleRoot::onStart);
    listen(child("langBtn"), ev::Click, this, &SampleRoot::onLanguage);
  }
  void onStart() { gotoAndStop("play"); }
  // The greeting shows one language a frame: step to the next, round to the first.
  void onLanguage() {
    auto g = child("greeting");
    if (!g) return;
    // With three frames the clicks give 1, 2, 3, 1.
    if (g->currentFrame() == g->totalFrames())
      g->gotoAndStop(1);
    else
      g->nextFrame();
  }

  void onPlay() {
    stop();
    if (auto panel = child("panel")) {
      // The resting place is read before the tween moves the panel: a home of 20 slides from -740
      // to 20.
      double home = panel->x();
      tween::fromTo(panel, {{Prop::X, home - 760, home}}, 600ms, tween::Ease::Default);
    }
  }

  void onKey(Event& e) {
    // On other screens the event passes untouched, with its default left in force.
    if (e.keyCode != kKeyBack || currentLabel() != "play") return;
    e.preventDefault();
    gotoAndStop("menu");
  }
};

// The maker's splash: fades in, plays its 20 frames, then moves the root to the menu.
class Splash : public MovieClip {
 public:
  void init() override {
    addFrameScript(1, [this] { tween::fromTo(self(), {{Prop::Alpha, 0, 1}}, 300ms); });
    addFrameScript(totalFrames(), [this] {
      stop();
      if (auto* root = parentAs<MovieClip>()) root->gotoAndStop("menu");
    });
  }
};

// Spans the menu and play screens; counts its builds on the root.
class Banner : public MovieClip {
 public:
  void init() override {
    addFrameScript(1, [this] {
      auto* root = parentAs<MovieClip>();
      if (!root) return;
      // A missing property counts as 0, so the first run stores 1. The count sits on the root
      // because it must outlive a rebuilt banner.
      double builds = root->hasProp("bannerBuilds") ? root->prop("bannerBuilds").toNumber() : 0;
      root->setProp("bannerBuilds", Value::number(builds + 1));
    });
  }
};

// The crystal: dragged by the pointer; dropped on the lantern it lights it and stays there,
// dropped anywhere else it slides back home.
class DragItem : public MovieClip {
 public:
  void init() override {
    addEventListener(ev::MouseDown, this, &DragItem::onPress);
    addEventListener(ev::MouseUp, this, &DragItem::onRelease);
    addEventListener(ev::ReleaseOutside, this, &DragItem::onRelease);
  }

 private:
  void onPress() {
    // A press during the slide back is refused; otherwise home_ would become a point midway.
    if (currentLabel() != "idle") return;
    home_ = {x(), y()};
    // The last child index draws the crystal over its siblings while it moves.
    if (auto* p = parent()) p->setChildIndex(this, p->numChildren() - 1);
    gotoAndStop("dragging");
    setGlow(GlowFilter{0xFFFFFF, 0.9, 10, 10, 2, false, false});
    startDrag();
  }

  void onRelease() {
    if (currentLabel() != "dragging") return;
    stopDrag();
    clearFilters();
    auto* panel = parentAs<MovieClip>();
    if (!panel) return;
    auto target = panel->child("target");
    auto status = panel->child<TextField>("status");
    if (target && hitTestObject(target)) {
      target->gotoAndStop("hit");
      target->setGlow(GlowFilter{0xFFD34D, 1, 16, 16, 2, false, false});
      // Rest in the middle of the lantern.
      Rect t = target->getBounds(panel);
      // Both boxes are in the panel's coordinates, so the gap between centres can be added to the
      // position wherever the clip's origin lies: centres at 400 and 380 move x from 350 to 370.
      Rect me = getBounds(panel);
      setPosition(x() + t.center().x - me.center().x, y() + t.center().y - me.center().y);
      gotoAndStop("placed");
      setMouseEnabled(false);
      if (status) status->setText("The lantern is lit");
      return;
    }
    // Only the tween's end brings back "idle", so the crystal cannot be grabbed for those 500 ms.
    gotoAndStop("returning");
    if (status) status->setText("Missed: it slides back");
    tween::to(self(), {{Prop::X, home_.x}, {Prop::Y, home_.y}}, 500ms, tween::Ease::Default,
              [this] { gotoAndStop("idle"); });
  }

  Point home_;
};

}  // namespace

void link(Library& lib) {
  lib.link<SampleRoot>("SampleRoot");
  lib.link<Splash>("Splash");
  lib.link<Banner>("Banner");
  lib.link<DragItem>("DragItem");
}

// These strings repeat names used in the scripts above; rename one in both places, as the compiler
// cannot match them.
MovieUses uses() {
  MovieUses u;
  u.paths = {{"", "splash", "intro"},  {"", "banner", "menu"},  {"", "banner", "play"},
             {"", "startBtn", "menu"}, {"", "langBtn", "menu"}, {"", "greeting", "menu"},
             {"", "panel", "play"},    {"Panel", "target", ""}, {"Panel", "status", ""},
             {"Panel", "item", ""}};
  u.labels = {{"", "intro"},
              {"", "menu"},
              {"", "play"},
              {"DropTarget", "hit"},
              {"DragItem", "idle"},
              {"DragItem", "dragging"},
              {"DragItem", "returning"},
              {"DragItem", "placed"}};
  return u;
}

}  // namespace lf::sample
