// Hint display, paid hints, hint lists, puzzle skips and puzzle videos.
#include <algorithm>

#include "engine/game_mc.h"
#include "engine/hint_words.h"
#include "platform/display/draw.h"
#include "platform/display/stage.h"
#include "platform/trace/trace.h"
#include "platform/tween/tween.h"

namespace lf::engine {

HelpCallback guarded1(const std::shared_ptr<DisplayObject>& self, std::function<void(bool)> fn) {
  std::weak_ptr<DisplayObject> weak = self;
  return [weak, fn = std::move(fn)](bool ok) {
    auto o = weak.lock();
    if (!o) return;
    LevelOwner asLevel(*o);
    fn(ok);
  };
}

namespace {
using tween::Prop;

// Shown on the stage: it and every container above it visible.
bool showing(const DisplayObjectPtr& o) {
  if (!o || !o->visible() || !o->onStage()) return false;
  for (auto* up = o->parent(); up; up = up->parent())
    if (!up->visible()) return false;
  return true;
}

// Whether the middle of a hint clip lies on a thing of the view `view` with a role (a control, a
// thing to take, a place to drop on), not on the view's ground.
bool marksAThing(const MovieClip& path, const DisplayObject& view) {
  const Stage* st = view.stage();
  if (!st) return true;
  const Point c = path.stageBounds().center();
  const DisplayObjectPtr under = st->objectUnder(c.x, c.y, &path);
  for (const DisplayObject* o = under.get(); o && o != &view; o = o->parent())
    if (o->role() != Role::None && o->role() != Role::Backdrop) return true;
  return false;
}

void deaf(const DisplayObjectPtr& o) {
  if (!o) return;
  o->setMouseEnabled(false);
  if (auto c = std::dynamic_pointer_cast<DisplayObjectContainer>(o)) c->setMouseChildren(false);
}
}  // namespace

bool GameMc::shownId(const ArrayPtr& list, const std::string& hintKey) const {
  if (!list) return false;
  for (const auto& v : list->dense())
    if (v.toString() == hintKey) return true;
  return false;
}

void GameMc::putGlow(const DisplayObjectPtr& glow, const std::shared_ptr<MovieClip>& holder) {
  if (!glow || !holder) return;
  holder->addChild(glow);
  glow->setVisible(true);
  glow->setMouseEnabled(false);
  // The glow at a room or close-up hint's end points at what it marks, beside it rather than
  // over it; on a strip slot it stays a glow.
  glow->setPointsAt(glow == hintGlow && holder->name() == "mcHintVis");
}

void GameMc::setHintOrder(const std::vector<int>& closeUps, int seeCount) {
  main1Arr = {""};
  main2Arr = {""};
  for (int n : closeUps) {
    main1Arr.push_back(std::to_string(n));
    main2Arr.push_back(options_.nav.hotSpotPrefix + std::to_string(n));
  }
  seeHintArr.assign(static_cast<size_t>(std::max(seeCount, 0)) + 1, 0);
}

void GameMc::setHintOrder(std::span<const std::string_view> closeUps, int seeCount) {
  std::vector<int> numbers;
  for (size_t k = 1; k < closeUps.size(); ++k) {
    std::string_view label = closeUps[k];
    size_t digits = label.find_last_not_of("0123456789") + 1;  // npos + 1: all digits
    numbers.push_back(Value(std::string(label.substr(digits))).toInt());
  }
  setHintOrder(numbers, seeCount);
}

// ================================================================ requests and choosers

void GameMc::BghintFun(Event&) {
  if (!holds(options_.hints.buttonWhen)) return;
  const ButtonSound& sound = options_.hints.buttonSound;
  const std::string name = sound.name.empty() ? kClickSound : sound.name;
  if (sound.first) playsound(name);
  if (Host* h = host()) {
    h->hintvar = false;
    if (h->sharedobj3) h->sharedobj3->set("hintvar", Value(false));
  }
  // Only a request from the button may open the charge panel: a hint the player declined
  // stays declined until the button is pressed again.
  hintRequest_ = true;
  HintCountFun1();
  hintRequest_ = false;
  if (!sound.first) playsound(name);
}

bool GameMc::mayAskCharge() const {
  if (!hintRequest_) traceInfo("engine", "a charged hint is offered only on a press of the hint button");
  return hintRequest_;
}

void GameMc::markHintSeen(int index, bool seen) {
  if (index > 0 && static_cast<size_t>(index) < seeHintArr.size())
    seeHintArr[static_cast<size_t>(index)] = seen ? 1 : 0;
}

void GameMc::startHintRequest() {
  GlowVisFalseFun();
  HEnterCom = false;
  ShowEnter = false;
}

void GameMc::showRoomHint(int index) {
  HID = index;
  ComeId = 0;
  showHint();
}

void GameMc::HintCountFun1() {
  startHintRequest();
  std::string label = currentLabel();
  for (const RoomScan& scan : roomScans)
    if (scan.room == label && scan.beforeRows && holds(scan.when) && runRoomScan(scan)) return;
  if (hintLists && listHint(*hintLists, label)) return;
  for (const RoomScan& scan : roomScans) {
    if (scan.room != label) continue;
    if (scan.beforeRows)
      endHint(scan.fallback);
    else
      scanRoom(scan);
    return;
  }
  conditionCheck();
}

HintReader GameMc::hintReader() const {
  return {condReader(),
          [this] {
            std::vector<int> items;
            for (int k = 1; k <= inventaryitemcount; ++k) {
              auto s = slot(k);
              items.push_back(s && s->visible() ? s->currentFrame() : 0);
            }
            return items;
          },
          [this](int first, int last, std::string_view holder) {
            return openSpot(first, last, holder);
          }};
}

int GameMc::openSpot(int first, int last, std::string_view holder) const {
  std::string prefix = holder.empty() ? std::string() : std::string(holder) + ".";
  for (int k = first; k <= last; ++k) {
    if (k < 1 || static_cast<size_t>(k) >= main1Arr.size()) break;
    auto spot = clip(prefix + options_.nav.hotSpotPrefix + main1Arr[static_cast<size_t>(k)]);
    if (!showing(spot)) continue;
    if (static_cast<size_t>(k) < seeHintArr.size() && seeHintArr[static_cast<size_t>(k)] != 0)
      continue;
    return k;
  }
  return 0;
}

bool GameMc::listHint(const HintLists& lists, const std::string& label) {
  const HintReader reader = hintReader();
  HintPick pick = lists.pick(label, reader);
  if (!pick.row) return false;
  showListRow(pick);
  // A row that lets the next one show too: the next row that holds, as it holds now.
  while (pick.row->andNext) {
    pick = lists.pick(label, reader, pick.row);
    if (!pick.row) break;
    showListRow(pick);
  }
  return true;
}

void GameMc::showListRow(const HintPick& pick) {
  const HintRow* row = pick.row;
  if (row->ways && holds(row->ways->when)) {
    showParts(row->ways->show, true);
    showParts(row->ways->hide, false);
  }
  if (row->opener == Opener::Show || row->opener == Opener::ShowAndLeave) showOpenerSlot();
  if (row->opener == Opener::ShowAndLeave || row->opener == Opener::Leave) go(lastFrame);
  // A back glow with an item due: the room's scene shows that item's mark once back there.
  if (row->kind == HintKind::BackButton && row->frame != 0) {
    invDisNo = row->frame;
    ComeId = 1;
    zoomID = row->chargeId;
  }
  // An inventory mark, a card or a pointer given in another room: the level goes there first
  // (a visit only goes there).
  if ((row->kind == HintKind::Inventory || row->kind == HintKind::Card ||
       row->kind == HintKind::Pointer || row->kind == HintKind::Nothing) &&
      !row->room.empty())
    go(std::string(row->room));
  if (row->delayMs > 0 && !row->room.empty()) {
    // The card comes once the room has been seen a while; its charge is asked then as a
    // press's is.
    const bool inputOff = row->inputOffWhileWaiting;
    if (inputOff) state().enablefalse();
    Loop::current().callLater(row->delayMs, guard([this, end = endOf(*row, pick.item), inputOff] {
      if (inputOff) state().enabletrue();
      offerHint(end);
    }));
    return;
  }
  endHint(endOf(*row, pick.item));
  if (row->inputOnAfter) state().enabletrue();
}

void GameMc::showParts(std::string_view names, bool shown) {
  size_t i = 0;
  while (i < names.size()) {
    size_t j = names.find(' ', i);
    if (j == std::string_view::npos) j = names.size();
    if (j > i)
      if (auto part = getChildByName(names.substr(i, j - i))) part->setVisible(shown);
    i = j + 1;
  }
}

void GameMc::scanRoom(const RoomScan& scan) {
  if (!holds(scan.when) || !runRoomScan(scan)) endHint(scan.fallback);
}

// The level's last word on a request that no row and no room scan decided.
void GameMc::conditionCheck() {}

int GameMc::nextUnseenCloseUp(const RoomScan& scan) const {
  for (int k = scan.first; k <= scan.last; ++k) {
    if (k < 1 || static_cast<size_t>(k) >= main1Arr.size()) break;
    auto opener = clip(options_.nav.hotSpotPrefix + main1Arr[static_cast<size_t>(k)]);
    if (!opener || !opener->visible()) continue;
    if (static_cast<size_t>(k) < seeHintArr.size() && seeHintArr[static_cast<size_t>(k)] != 0)
      continue;
    return k;
  }
  return 0;
}

bool GameMc::runRoomScan(const RoomScan& scan) {
  if (int k = nextUnseenCloseUp(scan)) {
    sceneHint(k);
    return true;
  }
  return false;
}

void GameMc::sceneHint(int index) {
  HID = index;
  HEnterCom = true;
  ComeId = 0;
  Host* h = host();
  std::string key = std::to_string(h ? h->ssst : 0) + std::to_string(index);
  if (h && !shownId(h->SarrShownHint, key)) {
    if (!mayAskCharge()) return;
    h->deductHint1PuzzleCoins(guarded1(self(), [this](bool ok) { funHintCallBackFunction(ok); }),
                              h->ssst, index, 0);
  } else {
    showHint();
  }
}

void GameMc::offerHint(const HintEnd& end) {
  const bool pressed = hintRequest_;
  hintRequest_ = true;
  endHint(end);
  hintRequest_ = pressed;
}

void GameMc::endHint(const HintEnd& end) {
  switch (end.kind) {
    case HintEnd::Kind::WayBack:
      backFrame1 = end.room;
      if (options_.hints.wayBackSetsBack) backFrame = end.room;
      HID = end.frame;
      HEnterCom = true;
      ComeId = 2;
      zoomID = end.zoomID;
      ShowHintCheckzoom();
      break;
    case HintEnd::Kind::Inventory:
      invDisNo = end.frame;
      ComeId = 1;
      zoomID = end.zoomID;
      ShowHintCheckzoom();
      break;
    case HintEnd::Kind::Card:
      ComeId = 4;
      hintId = end.frame;
      zoomID = end.zoomID;
      ShowHintCheckzoom();
      break;
    case HintEnd::Kind::Pointer:
      DummyNo = end.frame;
      DummyHandVis();
      break;
    case HintEnd::Kind::Back:
      DownVisible();
      break;
    case HintEnd::Kind::Demo:
      if (auto demo = clip(end.clip)) demo->gotoAndPlay(2);
      ComeId = 4;
      break;
    case HintEnd::Kind::Scene:
      sceneHint(end.frame);
      break;
    case HintEnd::Kind::Nothing:
      break;
  }
}

// ================================================================ display

void GameMc::GlowVisFalseFun() {
  // A hand still on its way ends where it goes, unseen: the path that holds it is hidden below.
  reomvFin1 = false;
  for (const char* name :
       {"BGHintpath_mc", "FreeZoomHintpath_mc", "DownHintpath_mc", "InvenHintpath_mc"})
    if (auto c = lookup(name)) c->setVisible(false);
  GolwDISINV = false;
  if (options_.hints.resetHidesHolders) {
    // The holders hide, the glow stays in its last one until the next slot glow moves it.
    for (int k = 1; k <= inventaryitemcount; ++k)
      if (auto s = slot(k))
        if (auto mj = s->getChildByName("mj")) mj->setVisible(false);
    return;
  }
  // The glow leaves its slot, whatever else the slot's holder holds: left there it would mark
  // whatever item moves into that slot next.
  if (!ghintGlow || !ghintGlow->parent()) return;
  for (int k = 1; k <= inventaryitemcount; ++k) {
    auto s = slot(k);
    auto mj = s ? s->getChildByName("mj") : nullptr;
    if (mj && ghintGlow->parent() == mj.get()) {
      ghintGlow->removeFromParent();
      return;
    }
  }
}

void GameMc::showHint() {
  if (options_.hints.onePerRequest) {
    if (ShowEnter) return;
    ShowEnter = true;
  }
  switch (ComeId) {
    case 0:
      BGHintGlow();
      break;
    case 2:
      go(hintWayBackRoom());
      BGHintGlow();
      break;
    case 4:
      if (auto card = clip("mcHintContainer")) {
        card->setVisible(true);
        card->gotoAndStop(hintId);
        hintCardShown(*card);
      }
      break;
    case 6:
      DummyHandVis();
      break;
    default:
      InventoryDisplay();
      hintInventoryShown();
      break;
  }
}

std::string GameMc::hintWayBackRoom() {
  if (options_.hints.wayBackShowsItem && inInnerView()) showOpenerSlot();
  return backFrame1;
}

void GameMc::hintCardShown(MovieClip&) {
  if (!options_.hints.cardHidesMessage) return;
  if (auto m = clip("Mtxt")) m->setVisible(false);
}

void GameMc::hintInventoryShown() {
  if (auto p = clip("BGHintpath_mc")) p->setVisible(false);
}

std::shared_ptr<MovieClip> GameMc::showHintPath(std::string_view name, int frame, Glow glow) {
  auto p = clip(name);
  if (!p) return nullptr;
  p->setVisible(true);
  deaf(p);
  if (frame > 0) p->gotoAndStop(frame);
  if (glow == Glow::OnPath) putGlow(hintGlow, p);
  if (glow == Glow::OnMark) putGlow(hintGlow, p->child("mcHintVis"));
  glowsound();
  return p;
}

void GameMc::BGHintGlow() { showHintPath("BGHintpath_mc", HID, Glow::OnMark); }

void GameMc::DummyHandVis() {
  if (options_.hints.pointerResetsHintKind) ComeId = 0;
  if (options_.hints.pointerGlowDelayMs <= 0) {
    showHintPath("FreeZoomHintpath_mc", DummyNo, Glow::OnMark);
    return;
  }
  auto p = showHintPath("FreeZoomHintpath_mc", DummyNo, Glow::None);
  if (!p) return;
  std::weak_ptr<MovieClip> weak = p;
  Loop::current().callLater(options_.hints.pointerGlowDelayMs, guard([this, weak] {
                              if (auto path = weak.lock())
                                putGlow(hintGlow, path->child("mcHintVis"));
                            }));
}

void GameMc::DownVisible() {
  const int frame = options_.hints.backGlowFrame;
  glowOnBackButton(showHintPath("DownHintpath_mc", frame, frame > 0 ? Glow::OnMark : Glow::OnPath));
}

void GameMc::glowOnBackButton(const std::shared_ptr<MovieClip>& path) {
  if (!path || !path->parent()) return;
  // The glow goes round the way back of the view as it is now: the back button, else the close
  // button of an inner view; a view with neither keeps the glow where the movie puts it.
  if (!downHome_) downHome_ = Point{path->x(), path->y()};
  path->setPosition(downHome_->x, downHome_->y);
  auto back = clip("downbtn");
  if (!showing(back)) back = clip(options_.nav.innerCloseName);
  if (!showing(back)) {
    // Where the movie puts it the glow marks a thing to tap (a room's way out); a view with
    // nothing there, a room whose close-ups have all been looked at, would show a glow on an
    // empty place: the hint says instead what it found.
    // A hint that also shows the way on (the hand, put up in the same press) keeps its glow:
    // only a hint with nothing else to show says so in words, looked at once the press is done.
    std::weak_ptr<MovieClip> weak = path;
    Loop::current().callLater(0, guard([this, weak] {
      auto p = weak.lock();
      if (!p || !showing(p) || marksAThing(*p, *this) || showing(clip("FreeZoomHintpath_mc")))
        return;
      p->setVisible(false);
      showWords(kAllLookedAtWords);
    }));
    return;
  }
  // What marks the button: the glow, wherever on the path it was put (the path's mark, when it
  // has one, or the path itself); else the mark, else the path.
  DisplayObjectPtr mark = path->getChildByName("mcHintVis");
  DisplayObjectPtr glow = path;
  if (showing(mark)) glow = mark;
  if (showing(hintGlow) && (hintGlow->parent() == path.get() || hintGlow->parent() == mark.get())) {
    glow = hintGlow;
    // A pointer beside the button's words, not a box over them.
    hintGlow->setPointsAt(true);
  }
  const Rect b = back->stageBounds(), g = glow->stageBounds();
  const Point want = path->parent()->globalToLocal(b.center());
  const Point now = path->parent()->globalToLocal(g.center());
  path->setPosition(path->x() + want.x - now.x, path->y() + want.y - now.y);
}

void GameMc::InventoryDisplay() {
  GetFin = false;
  std::array<DisplayObjectPtr, 5> marks{};
  for (int m = 1; m <= 4; ++m)
    marks[static_cast<size_t>(m)] = lookup("mcContent.Hhit" + std::to_string(m));
  for (int s = 1; s <= inventaryitemcount; ++s) {
    auto sl = slot(s);
    if (!sl) continue;
    bool shows = sl->visible() && sl->currentFrame() == invDisNo;
    if (shows) HitHHno = s;
    if (options_.hints.scrollArrowByFourthArea && marks[4] && sl->hitTestObject(*marks[4]))
      mchitcheck = s;
    // Visible means in the strip's window, the rule that decides what is drawn: the glow goes
    // on the item only where the player sees it, else on the scroll arrow.
    const int m = viewPlace(s);
    if (m < 1 || m > 3 || !marks[static_cast<size_t>(m)]) continue;
    jArr[static_cast<size_t>(m)] = s;
    if (shows) {
      GetFin = true;
      GetFinNo = s;
      FHitHHno = m;
    }
  }
  auto p = clip("InvenHintpath_mc");
  if (!p) return;
  if (options_.hints.scrollArrowByFourthArea) kMLL = HitHHno < mchitcheck ? 1 : 0;
  if (!GetFin) {
    if (!options_.hints.scrollArrowByFourthArea) {
      kMLL = 0;
      for (int m = 1; m <= 3; ++m)
        if (HitHHno < jArr[static_cast<size_t>(m)]) kMLL = 1;
    }
    p->gotoAndStop(7);
  } else {
    p->setVisible(true);
    p->gotoAndStop(8);
  }
  InvenHintVis();
}

void GameMc::InvenHintVis() {
  auto p = clip("InvenHintpath_mc");
  if (!p) return;
  p->setVisible(true);
  deaf(p);
  // The spots exist on some frames of the path only.
  auto vis = std::dynamic_pointer_cast<MovieClip>(p->getChildByName("mcHintVis"));
  auto vis1 = std::dynamic_pointer_cast<MovieClip>(p->getChildByName("mcHintVis1"));
  deaf(vis);
  deaf(vis1);
  GolwDISINV = true;
  if (p->currentFrame() == 7) {
    reomvFin = true;
    putGlow(ghintGlow, kMLL == 1 ? vis : vis1);
    return;
  }
  if (p->currentFrame() != 8) return;
  reomvFin = false;
  std::string label = currentLabel();
  for (const HandPath& row : options_.hints.handPaths) {
    if (row.label != label) continue;
    if (!row.items.empty() && row.items.count(invDisNo) == 0) continue;
    if (!holds(row.when)) continue;
    if (row.frame <= 0) return;  // the view's catch-all: nothing further
    p->gotoAndStop(row.frame);
    GlowInventory();
    if (!options_.hints.slotGlowAfterHand || options_.hints.handOnlyViews.count(label) != 0)
      return;
    break;
  }
  GolwDISINV = true;
  // After a hand the path stands on another frame: its end mark is that frame's.
  if (auto end = p->getChildByName("mcHintVis1")) end->setVisible(false);
  auto s = slot(GetFinNo);
  auto mj = s ? s->child("mj") : nullptr;
  if (mj) mj->setVisible(true);
  putGlow(ghintGlow, mj);
  glowsound();
}

void GameMc::GlowInventory() {
  auto p = clip("InvenHintpath_mc");
  if (!p) return;
  reomvFin1 = true;
  for (int m = 1; m <= 3; ++m) deaf(p->lookup("ImcHintVis" + std::to_string(m)));
  auto spot =
      std::dynamic_pointer_cast<MovieClip>(p->lookup("ImcHintVis" + std::to_string(FHitHHno)));
  if (!spot) return;
  IMX = spot->x();
  IMY = spot->y();
  // The hint button ignores presses while the hand moves.
  if (auto btn = lookup("hint_btn")) btn->removeEventListener(ev::MouseDown, this, &GameMc::BghintFun);
  putGlow(Hand_Mc1, spot);
  auto s = slot(GetFinNo);
  auto mj = s ? s->child("mj") : nullptr;
  putGlow(ghintGlow, mj);
  spot->setVisible(true);
  if (mj) mj->setVisible(true);
  glowsound1();
  handSpot_ = spot;
  // The pointer's middle travels to the middle of the clip the item is used on here, as that
  // clip stands now; to the path's own end mark only where no use rule of the view takes the
  // item.
  Point to{spot->x(), spot->y()};
  const Rect own = spot->stageBounds();
  handLanding_ = own.center();
  if (auto* up = spot->parent()) {
    const Point middle = up->globalToLocal(own.center());
    if (auto target = useTargetOf(invDisNo)) {
      const Point want = up->globalToLocal(target->stageBounds().center());
      to = {want.x - (middle.x - spot->x()), want.y - (middle.y - spot->y())};
    } else if (auto mark = p->lookup("mcHintVis1")) {
      to = positionIn(*spot, *mark);
    }
    handLanding_ = up->localToGlobal({to.x + middle.x - spot->x(), to.y + middle.y - spot->y()});
  }
  tween::to(spot, {{Prop::X, to.x}, {Prop::Y, to.y}}, tween::secs(0.9), tween::Ease::Default,
            guard([this] { TYROncompleteFunction(); }));
}

DisplayObjectPtr GameMc::useTargetOf(int item) {
  const std::string here = currentLabel();
  auto areaOf = [this](const UseRule& rule) -> DisplayObjectPtr {
    auto target = clip(rule.target);
    if (!showing(target)) return nullptr;
    return rule.hitArea.empty() ? DisplayObjectPtr(target) : target->lookup(rule.hitArea);
  };
  // The rule a drop would match now; else the first rule of the view for the item whose target
  // shows (the hint may come before the last thing the rule waits for).
  for (const UseRule& rule : useRules) {
    if (rule.item != item || rule.label != here) continue;
    if (!rule.resultFlag.empty() && state().flag(rule.resultFlag)) continue;
    bool needs = true;
    for (const auto& f : rule.need)
      if (!state().flag(f)) needs = false;
    if (!needs || (rule.when && !rule.when(*this))) continue;
    auto area = areaOf(rule);
    if (!area) continue;
    if (rule.state.frame > 0 && clip(rule.target)->currentFrame() != rule.state.frame) continue;
    if (!rule.state.label.empty() && clip(rule.target)->currentLabel() != rule.state.label)
      continue;
    return area;
  }
  for (const UseRule& rule : useRules) {
    if (rule.item != item || rule.label != here) continue;
    if (!rule.resultFlag.empty() && state().flag(rule.resultFlag)) continue;
    if (auto area = areaOf(rule)) return area;
  }
  return nullptr;
}

DisplayObjectPtr GameMc::inventoryHintPointer() const {
  auto spot = handSpot_.lock();
  return showing(spot) ? spot : nullptr;
}

std::optional<Point> GameMc::inventoryHintLanding() const {
  if (!inventoryHintPointer()) return std::nullopt;
  return handLanding_;
}

DisplayObjectPtr GameMc::hintMarker() const {
  if (auto hand = inventoryHintPointer()) return hand;
  for (const char* path : {"BGHintpath_mc", "FreeZoomHintpath_mc"}) {
    auto p = clip(path);
    if (!showing(p)) continue;
    if (auto mark = p->lookup("mcHintVis"); showing(mark)) return mark;
  }
  if (auto down = clip("DownHintpath_mc"); showing(down)) {
    if (auto mark = down->lookup("mcHintVis"); showing(mark)) return mark;
    return down;
  }
  return nullptr;
}

void GameMc::TYROncompleteFunction() {
  hookPress("hint_btn", &GameMc::BghintFun);
  auto spot = handSpot_.lock();
  handSpot_.reset();
  if (reomvFin || !reomvFin1) return;
  // The hand has shown the way: it and the slot's glow go, the hand back at its start for the
  // next hint.
  if (spot) {
    spot->setVisible(false);
    spot->setPosition(IMX, IMY);
  }
  if (auto s = slot(GetFinNo))
    if (auto mj = s->getChildByName("mj")) mj->setVisible(false);
}

void GameMc::hintclose(Event&) {
  playsound(options_.hints.closeSound);
  if (auto card = clip("mcHintContainer")) card->setVisible(false);
}

// ================================================================ paid hints

void GameMc::ShowHintCheckzoom() {
  if (options_.hints.freeWhen && holds(*options_.hints.freeWhen)) {
    showHint();
    return;
  }
  Host* h = host();
  std::string key = std::to_string(h ? h->ssst : 0) + std::to_string(zoomID);
  if (!h || shownId(h->ZSarrShownHint, key)) {
    showHint();
    return;
  }
  if (!mayAskCharge()) return;
  if (ComeId == 4 && !cardShowsSomething(lookup("mcHintContainer"), hintId)) return;
  h->deductHint1PuzzleCoins(guarded1(self(), [this](bool ok) { funHintCallBackFunction(ok); }),
                            h->ssst, zoomID, ComeId);
}

bool GameMc::cardShowsSomething(const DisplayObjectPtr& found, int frame) {
  auto card = std::dynamic_pointer_cast<MovieClip>(found);
  bool shows = false;
  if (card && card->stage()) {
    // Looked at on the frame it would show, as the stage would draw it, then put back.
    const bool wasShown = card->visible();
    const int wasOn = card->currentFrame();
    card->setVisible(true);
    card->gotoAndStop(frame);
    for (const DrawItem& item : buildDrawList(*card->stage())) {
      if (item.object == card.get()) continue;  // (its own title names it; it tells nothing)
      bool inCard = false, inClose = false;
      for (const DisplayObject* a = item.object; a && !inCard; a = a->parent()) {
        inCard = a == card.get();
        inClose = inClose || a->role() == Role::Close;
      }
      if (!inCard || inClose) continue;
      const std::string& words = item.kind == DrawItem::Kind::Text ? item.text : item.title;
      if (words.find_first_not_of(" \t\n") != std::string::npos || !item.badge.empty()) {
        shows = true;
        break;
      }
    }
    card->gotoAndStop(wasOn);
    card->setVisible(wasShown);
  }
  if (!shows)
    traceInfo("engine", "hint card " + (found ? found->name() : std::string("(none)")) +
                            " on frame " + std::to_string(frame) +
                            " would draw nothing but its close button: neither charged nor shown");
  return shows;
}

void GameMc::funHintCallBackFunction(bool paid) {
  Host* h = host();
  if (!paid || !h || !h->hintvar) return;
  auto coin = clip("coin5");
  auto jk = lookup("jk");
  if (!coin || !jk) {
    coinfunction();
    return;
  }
  startX = coin->x();
  startY = coin->y();
  coin->setVisible(true);
  Point to = positionIn(*coin, *jk);
  tween::to(coin, {{Prop::X, to.x}, {Prop::Y, to.y}}, tween::secs(0.6), tween::Ease::Default,
            guard([this] { coinfunction(); }));
}

void GameMc::coinfunction() {
  if (auto coin = clip("coin5")) {
    coin->setPosition(startX, startY);
    coin->setVisible(false);
  }
  showHint();
  updateCoins();
}

void GameMc::updateCoins() {
  Host* h = host();
  if (auto t = textAt("txtCoins"); t && h) t->setText(Value(h->totalCoins).toString());
}

// ================================================================ hint lists

namespace {
int entryNumber(const Event& e) {
  auto t = e.currentTarget();
  std::string n = t ? t->name() : std::string();
  return n.size() > 4 ? Value(n.substr(4)).toInt() : 0;
}
}  // namespace

void GameMc::roll1fun1(Event& e) {
  int k = entryNumber(e);
  ClassicState& d = state();
  d.hintnum = k;
  auto card = clip("hint" + std::to_string(k));
  auto hideReduced = [&card] {
    if (card)
      if (auto r = card->getChildByName("reduced")) r->setVisible(false);
  };
  if (k >= 1 && k <= 30 && d.roll[k]) {
    if (card) card->gotoAndStop(card->currentFrame() == 1 ? 2 : 1);
    hideReduced();
    return;
  }
  Host* h = host();
  if (!h || !cardShowsSomething(card, 2)) return;
  if (!h->dontshow_hintvar || h->totalCoins < Host::REQUIRED_HINT_PUZZLE_COINS) {
    h->deductHintPuzzleCoins(1, Value(1), guarded1(self(), [this](bool ok) { roll1puzfun1(ok); }));
    return;
  }
  h->totalCoins -= Host::REQUIRED_HINT_PUZZLE_COINS;
  updateCoins();
  if (!card) return;
  if (card->currentFrame() == 1) {
    hideReduced();
    card->gotoAndStop(2);
    if (k >= 1 && k <= 30) d.roll[k].save(true);
  } else {
    card->gotoAndStop(1);
    hideReduced();
  }
}

void GameMc::roll1fun2(Event& e) {
  roll1fun1(e);
  int k = state().hintnum;
  if (auto card = clip("hint" + std::to_string(k)); card && card->currentFrame() == 2)
    if (auto t = card->child("txt"))
      if (Host* h = host()) t->gotoAndStop(h->languge);
}

void GameMc::roll1puzfun1(bool paid) {
  state().enabletrue();
  int k = state().hintnum;
  if (paid) {
    if (auto card = clip("hint" + std::to_string(k))) {
      card->gotoAndStop(2);
      if (auto r = card->getChildByName("reduced")) r->setVisible(false);
    }
    if (k >= 1 && k <= 30) state().roll[k].save(true);
  }
  updateCoins();
}

void GameMc::roll1puzfun2(bool paid) {
  roll1puzfun1(paid);
  if (!paid) return;
  if (auto card = clip("hint" + std::to_string(state().hintnum)))
    if (auto t = card->child("txt"))
      if (Host* h = host()) t->gotoAndStop(h->languge);
}

// ================================================================ the tutorial

void GameMc::endTutorial() {
  state().save("tutovar", Value(true));
  if (auto skip = clip("tutorialskip")) skip->setVisible(false);
  tutorialEnded(false);
}

void GameMc::skipTutorial() {
  state().save("tutovar", Value(true));
  state().save("tut_new", Value(false));
  for (const char* name : {"tutorialskip", "tutorial"})
    if (auto c = clip(name)) c->setVisible(false);
  GlowVisFalseFun();
  tutorialEnded(true);
}

void GameMc::armTutorialSkip() {
  if (auto panel = clip("tutorialskip_mc")) panel->setVisible(false);
  auto skip = clip("tutorialskip");
  if (!skip) return;
  skip->addEventListener(ev::MouseDown, this, &GameMc::tutorialskipfun);
  hideTutorialSkipWhenOver();
}

void GameMc::hideTutorialSkipWhenOver() {
  if (!tutorialOver()) return;
  if (auto skip = clip("tutorialskip")) skip->setVisible(false);
}

void GameMc::tutorialskipfun(Event&) {
  if (auto panel = clip("tutorialskip_mc")) {
    panel->setVisible(true);
    panel->gotoAndStop(1);
  }
  playsound("ClickSnd1");
}

// ================================================================ puzzle skips and videos

const PuzzleSkip* GameMc::skipRow(int puzzle) const {
  for (const auto& row : options_.skips.puzzles)
    if (row.puzzle == puzzle) return &row;
  return nullptr;
}

const PuzzleSkip* GameMc::skipOfView(std::string_view view) const {
  for (const auto& row : options_.skips.puzzles)
    if (row.view == view) return &row;
  return nullptr;
}

void GameMc::skipp() {
  const PuzzleSkip* row = skipOfView(currentLabel());
  if (!row) return;
  auto skip = clip(row->button);
  auto video = row->video > 0 ? clip(row->videoButton) : nullptr;
  auto tag = row->tag.empty() ? nullptr : clip(row->tag);
  const bool open = !state().flag(row->solvedFlag);
  const bool offered = open && (row->readyFlag.empty() || state().flag(row->readyFlag));
  const bool videoOffered = offered || (open && row->videoBeforeReady);
  for (const auto& c : {skip, tag})
    if (c) c->setVisible(offered);
  if (video) video->setVisible(videoOffered);
  if (offered && skip) {
    skip->setButtonMode(true);
    skip->addEventListener(ev::MouseDown, this, &GameMc::skipfun);
  }
  if (videoOffered && video) {
    video->setButtonMode(true);
    video->addEventListener(ev::MouseDown, this, &GameMc::add_video1);
  }
  Host* h = host();
  if (!h) return;
  // A skip paid once is carried out again without a charge: it shows no price then.
  const bool paid = !row->paidFlag.empty() && state().flag(row->paidFlag);
  const std::string skipPrice = paid ? "" : Value(h->REQUIRED_SKIP_PUZZLE_COINS).toString();
  if (auto t = textAt(row->price)) t->setText(skipPrice);
  // The view's own badge of the skip says the price the skip charges too.
  if (!row->tag.empty())
    if (auto t = textAt(row->tag + ".txt")) t->setText(skipPrice);
  if (row->video > 0)
    if (auto t = textAt(row->videoButton + ".skip135.txt"))
      t->setText(Value(h->REQUIRED_VIDEO_PUZZLE_COINS).toString());
}

void GameMc::skipfun(Event&) {
  const PuzzleSkip* row = skipOfView(currentLabel());
  if (!row || state().flag(row->solvedFlag)) return;
  Host* h = host();
  if (row->asksFirst) {
    if (h) h->deductSkipPuzzleCoinsAsk(1, row->puzzle, {});
  } else if (!row->paidFlag.empty() && state().flag(row->paidFlag)) {
    carryOutSkip(*row, false);
  } else {
    skipcoinfun(row->puzzle);
  }
}

void GameMc::skipcoinfun(int puzzle) {
  LevelOwner asLevel(*this);
  const PuzzleSkip* row = skipRow(puzzle);
  Host* h = host();
  if (!row || !h) return;
  // Paid once, the same puzzle is skipped again without a charge (after a fresh start).
  if (!row->paidFlag.empty() && state().flag(row->paidFlag)) {
    if (!state().flag(row->solvedFlag)) carryOutSkip(*row, false);
    return;
  }
  chargedSkip_ = puzzle;
  h->deductSkipPuzzleCoins(1, Value(1),
                           guarded1(self(), [this, puzzle](bool ok) { skipPaid(puzzle, ok); }));
}

void GameMc::skipPaid(int puzzle, bool paid) {
  state().enabletrue();
  if (chargedSkip_ == puzzle) chargedSkip_ = 0;
  const PuzzleSkip* row = skipRow(puzzle);
  if (paid && row) {
    if (!row->paidFlag.empty()) state().save(row->paidFlag, Value(true));
    carryOutSkip(*row, true);
  }
  updateCoins();
}

void GameMc::carryOutSkip(const PuzzleSkip& row, bool charged) {
  for (const std::string& name : {row.button, row.videoButton, row.tag})
    if (auto c = name.empty() ? nullptr : clip(name)) c->setVisible(false);
  if (!row.alsoSets.empty()) state().save(row.alsoSets, Value(true));
  state().save(row.solvedFlag, Value(true));
  if (!row.goesTo.empty()) {
    Loop::current().callLater(row.playDelayMs, guard([this, to = row.goesTo] { go(to); }));
    return;
  }
  // The puzzle shows the skip unless its view was left meanwhile (its clip is then gone).
  std::weak_ptr<MovieClip> puzzle = clip(row.puzzleClip);
  const bool plays = row.solves == PuzzleSkip::Solves::Plays;
  const std::string sound = charged ? row.paidSound : std::string();
  Loop::current().callLater(row.playDelayMs, guard([this, puzzle, plays, sound, from = row.from] {
                              auto p = puzzle.lock();
                              if (!p || p->discarded()) return;
                              if (!sound.empty()) playsound(sound);
                              if (plays)
                                p->gotoAndPlay(from);
                              else
                                p->gotoAndStop(from);
                            }));
}

void GameMc::add_video1(Event&) {
  Host* h = host();
  const PuzzleSkip* row = skipOfView(currentLabel());
  if (!h || !row || row->video <= 0) return;
  if (!h->arrskipvideoUrl) h->arrskipvideoUrl = Array::make();
  auto level = static_cast<size_t>(std::max(h->ssst, 0));
  auto links = h->arrskipvideoUrl->get(level).asArray();
  if (!links) {
    links = Array::make();
    h->arrskipvideoUrl->set(level, Value(links));
  }
  links->set(static_cast<size_t>(row->video), Value(row->videoLink));
  h->deductskipvideoCoins(h->ssst, row->video);
}

bool GameMc::skipWanted() const {
  if (const PuzzleSkip* row = skipRow(chargedSkip_)) return !state().flag(row->solvedFlag);
  return true;
}

bool GameMc::playHeld() {
  if (pausevar) return true;
  Host* h = host();
  return h && h->panelCovers();
}

}  // namespace lf::engine
