/*
 * Gives the template clips their behaviour by registering closures on timeline frames in `init`.
 * Each closure or listener looks up the level's logic clip with `logicOf` when it runs, and skips
 * the work that needs it when there is none. `linkTemplates` ties the classes to a movie's symbol
 * names, so it must run before those symbols are instantiated.
 */
#include "engine/templates.h"

#include "engine/document.h"
#include "engine/game_mc.h"
#include "platform/movie/library.h"
#include "platform/time/loop.h"

namespace lf::engine {

// ---------------------------------------------------------------- saved-game popup

void SharedPopup::init() {
  addFrameScript(1, [this] {
    setVisible(false);
    listen(child("btnPlay"), ev::Click, this, &SharedPopup::onPlay);
    listen(child("btnContinue"), ev::Click, this, &SharedPopup::onContinue);
  });
}

void SharedPopup::onPlay(Event&) {
  auto* mc = logicOf(this);
  if (!mc) return;
  mc->state().resets();
  // `clear` may be unset; the state reset and the move to "inst" then still happen.
  if (mc->sharedobj.clear) mc->sharedobj.clear();
  mc->go("inst");
}

void SharedPopup::onContinue(Event&) {
  // Unlike `onPlay`, this resets nothing, so "game" starts from the state as it stands.
  if (auto* mc = logicOf(this)) mc->go("game");
}

// ---------------------------------------------------------------- level-end animation

void LevelEndAnimation::init() {
  addFrameScript(1, [this] { gotoAndPlay(2); });
  addFrameScript(2, [this] {
    if (auto* mc = logicOf(this)) {
      // The matching `enabletrue` comes only at frame 48.
      mc->state().enablefalse();
      mc->playsound("end");
    }
  });
  addFrameScript(21, [this] {
    if (auto* mc = logicOf(this)) mc->playsound("tick");
  });
  addFrameScript(48, [this] {
    stop();
    auto* mc = logicOf(this);
    if (!mc) return;
    mc->state().enabletrue();
    // The delayed call holds the logic clip weakly: if the clip is destroyed within the 10 ms,
    // `lock` gives null and nothing happens.
    std::weak_ptr<DisplayObject> weak = mc->self();
    Loop::current().callLater(10, [weak] {
      if (auto o = weak.lock())
        if (auto* logic = dynamic_cast<GameMc*>(o.get())) logic->go("cong");
    });
  });
}

// ---------------------------------------------------------------- newer variant's end clip

void LevelEndClip::init() {
  addFrameScript(1, [this] {
    if (auto next = child("next_level")) {
      next->setVisible(false);
      listen(next, ev::MouseDown, this, &LevelEndClip::onNext);
    }
  });
  addFrameScript(2, [this] {
    if (auto* mc = logicOf(this)) {
      mc->state().enablefalse();
      mc->playsound("levelcomplete");
    }
  });
  addFrameScript(clapping_, [this] {
    if (auto* mc = logicOf(this)) mc->playsound("clapping");
  });
  addFrameScript(21, [this] {
    if (auto* mc = logicOf(this)) mc->playsound("tik");
  });
  addFrameScript(48, [this] {
    stop();
    ready_ = true;
    auto* mc = logicOf(this);
    if (mc) mc->state().enabletrue();
    if (auto next = child("next_level")) {
      next->setVisible(true);
      // Without a logic clip there is no language to pick a frame by, so the button shows with its
      // text left as it was.
      if (auto txt = next->child("txt"); txt && mc) txt->gotoAndStop(mc->language());
    }
  });
}

void LevelEndClip::onNext(Event&) {
  // The listener is attached from frame 1, so this drops any press that comes before frame 48.
  if (!ready_) return;
  auto* mc = logicOf(this);
  Host* host = mc ? mc->host() : nullptr;
  if (!host) return;
  if (toLevelOne_)
    host->onclickNextLevel1();
  else
    host->onclickNextprew1();
}

// ---------------------------------------------------------------- walkthrough button

void WalkthroughButton::init() {
  addFrameScript(1, [this] {
    stop();
    setButtonMode(true);
    addEventListener(ev::Click, this, &WalkthroughButton::faceFun);
    auto* mc = logicOf(this);
    Host* host = mc ? mc->host() : nullptr;
    if (!host) return;
    // The levels past the numbered ones open their walkthrough for nothing.
    constexpr int32_t kLastPaidLevel = 252;
    // 252 still shows the full price, 253 shows 0. Only the tag's text is set here.
    if (auto price = find<TextField>("coin5.txt"))
      price->setText(
          Value(host->ssst > kLastPaidLevel ? 0 : host->REQUIRED_WALKTHROUGH_COINS).toString());
  });
}

void WalkthroughButton::faceFun(Event&) {
  auto* mc = logicOf(this);
  Host* host = mc ? mc->host() : nullptr;
  if (!host) return;
  if (!host->arrWalkthroughUrl) host->arrWalkthroughUrl = Array::make();
  // A negative `ssst` cast to `size_t` would be a huge index, so it is raised to 0: 12 writes slot
  // 12, -1 writes slot 0. The link is stored before the host is called below, so the host can
  // already find it.
  host->arrWalkthroughUrl->set(static_cast<size_t>(std::max(host->ssst, 0)), Value(link(*mc)));
  host->deductWalkthroughCoins(mc->levelNumber());
}

const std::string& WalkthroughButton::link(const GameMc& mc) const {
  return link_.empty() ? mc.options().skips.walkthroughLink : link_;
}

// ---------------------------------------------------------------- linking

void linkTemplates(Library& lib, const TemplateNames& names) {
  if (!names.popup.empty()) lib.link<SharedPopup>(names.popup);
  if (!names.endAnimation.empty()) lib.link<LevelEndAnimation>(names.endAnimation);
  if (!names.endClip.empty()) {
    // Copied because the factory can run after `names`, which may be a temporary, is gone.
    bool one = names.endClipToLevelOne;
    int clapping = names.endClipClapping;
    lib.link(names.endClip, [one, clapping] { return std::make_shared<LevelEndClip>(one, clapping); });
  }
  if (!names.walkthrough.empty()) lib.link<WalkthroughButton>(names.walkthrough);
  for (const auto& entry : names.walkthroughLinks) {
    // The capture `[link]` copies the string itself, not this reference, so each factory owns its
    // link.
    const std::string& link = entry.second;
    lib.link(entry.first, [link] { return std::make_shared<WalkthroughButton>(link); });
  }
}

}  // namespace lf::engine
