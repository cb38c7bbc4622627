// The inventory strip: pick-up, the slots' bookkeeping, scrolling, dragging and item use.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/game_mc.h"
#include "engine/item_names.h"
#include "engine/strip_words.h"
#include "engine/languages.h"
#include "platform/display/stage.h"
#include "platform/movie/words.h"
#include "platform/trace/trace.h"
#include "platform/tween/tween.h"
#include "platform/ui/scroll_bar.h"

namespace lf::engine {

namespace {
// The down arrow steps the strip on only while its last step left it above this.
constexpr double kArrowFloor = -2800;
// The strip's window: this many slots show at once (the places under the marks `Hhit1`..),
// from the first slot in view on; the strip rests only where a slot starts the window, and a tap
// on a scroll-bar arrow moves the window by kViewStep slots (an arrow step, `arrowStep`, by the
// whole slots nearest to it). The slots outside the window are neither drawn nor tapped, and the
// item hint counts as visible exactly the slots in it. Every level's strip shows three.
constexpr int kViewSlots = 3;
constexpr int kViewStep = 1;
// An arrow that cannot scroll further is drawn this faint.
constexpr double kStoppedArrowAlpha = 0.3;
constexpr const char* kTag = "engine.strip";
using tween::Prop;

std::string itemText(int frame) { return "i" + std::to_string(frame); }

// `a` is drawn after (over) `b`: at the first ancestors where their chains from the stage part,
// `a`'s comes later among its parent's children. An object is not drawn over its own content.
bool drawnOver(const DisplayObject& a, const DisplayObject& b) {
  std::vector<const DisplayObject*> ca, cb;
  for (const DisplayObject* d = &a; d; d = d->parent()) ca.push_back(d);
  for (const DisplayObject* d = &b; d; d = d->parent()) cb.push_back(d);
  std::reverse(ca.begin(), ca.end());
  std::reverse(cb.begin(), cb.end());
  size_t k = 0;
  while (k < ca.size() && k < cb.size() && ca[k] == cb[k]) ++k;
  if (k == 0 || k == ca.size() || k == cb.size()) return false;  // apart, or one holds the other
  const DisplayObjectContainer* parent = ca[k - 1]->asContainer();
  if (!parent) return false;
  return parent->getChildIndex(ca[k]) > parent->getChildIndex(cb[k]);
}
}  // namespace

std::shared_ptr<MovieClip> GameMc::slot(int k) const {
  return clip("mcContent.mcContainer.i" + std::to_string(k));
}

std::shared_ptr<MovieClip> GameMc::showOpenerSlot() {
  if (lastobj.empty()) return nullptr;
  auto s = clip("mcContent.mcContainer." + lastobj);
  if (!s) return nullptr;
  const auto k = static_cast<size_t>(slotNumber(*s));
  if (k > 0 && k < placed.size() && placed[k]) s->setVisible(true);
  return s;
}

bool GameMc::isHiddenOpener(const DisplayObject& s) const {
  return !lastobj.empty() && s.name() == lastobj && !s.visible() && inInnerView();
}

int GameMc::slotNumber(const DisplayObject& s) const {
  const std::string& n = s.name();
  if (n.size() < 2 || n[0] != 'i') return 0;
  int k = 0;
  for (size_t i = 1; i < n.size(); ++i) {
    if (n[i] < '0' || n[i] > '9') return 0;
    k = k * 10 + (n[i] - '0');
  }
  return k;
}

void GameMc::setItemNames(std::string_view tsv) {
  ItemNames names = readItemNames(tsv);
  if (!names.error.empty()) traceError("level", "items.tsv: " + names.error);
  // The items' names join the word book too, for the texts that show an item's English name
  // (the flying item's label).
  if (names.tables.size() == kLanguages.size() + 1) {
    auto words = std::make_shared<WordTable>(
        std::vector<std::string>(kLanguages.begin(), kLanguages.end()));
    for (size_t item = 1; item < names.tables[1].size(); ++item) {
      std::vector<std::string> row;
      for (size_t k = 1; k < names.tables.size(); ++k)
        row.push_back(item < names.tables[k].size() ? names.tables[k][item] : std::string());
      words->addRow(std::move(row));  // an item named like an earlier one keeps that one's row
    }
    addWords("items", std::move(words));
  }
  strInventoryObject = std::move(names.tables);
}

std::string GameMc::itemName(int frame) const {
  Host* h = host();
  size_t table = 0;
  if (h && !h->str3.empty()) {
    double v = stringToNumber(h->str3);
    if (v >= 1 && v <= 25) table = static_cast<size_t>(v);
  }
  if (table >= strInventoryObject.size()) table = 0;
  if (table >= strInventoryObject.size()) return {};
  const auto& names = strInventoryObject[table];
  if (frame < 0 || static_cast<size_t>(frame) >= names.size()) return {};
  return names[static_cast<size_t>(frame)];
}

MovieClip::CaptionFn GameMc::itemCaption(int item) {
  std::weak_ptr<DisplayObject> weak = self();
  return
      [weak, this, item](const MovieClip&) { return weak.lock() ? itemName(item) : std::string(); };
}

std::string GameMc::slotItemName(int frame) const {
  for (const StripOptions::ReadsAs& r : options_.strip.readsAs)
    if (r.item == frame && std::all_of(r.flags.begin(), r.flags.end(),
                                       [this](const std::string& f) { return state().flag(f); }))
      return itemName(r.as);
  return itemName(frame);
}

void GameMc::captionSlots() {
  std::weak_ptr<DisplayObject> weak = self();
  MovieClip::CaptionFn caption = [weak, this](const MovieClip& s) {
    if (!weak.lock() || s.currentFrame() == options_.strip.LastFNo) return std::string();
    return slotItemName(s.currentFrame());
  };
  for (int k = 1; k <= options_.strip.slotCount; ++k)
    if (auto s = slot(k)) s->setCaption(caption);
}

Int* GameMc::groupCounter(int frame) {
  auto it = options_.strip.groupItems.find(frame);
  if (it == options_.strip.groupItems.end() || it->second < 1 || it->second > 4) return nullptr;
  return &state().Gobj[it->second];
}


// ================================================================ pick-up

// The held step of the item in flight to the strip (one at a time: input is off meanwhile).
constexpr const char* kFlightStep = "the item in flight";

// The flying item's picture says the item's name in the player's language (its frame's own
// label is the item's code, which means nothing to a player).
void GameMc::nameFlyingItem(MovieClip& fly) const {
  if (auto t = std::dynamic_pointer_cast<TextField>(fly.getChildByName("t")))
    t->setText(itemName(fly.currentFrame()));
}

void GameMc::clickFunction(int Num, const std::string& namestring, std::optional<bool> step,
                           int pieces) {
  // The step shows at once; it is recorded with the item's flag as the item lands.
  if (step.value_or(options_.pickUp.advancesProgress &&
                    !options_.pickUp.steplessItems.contains(Num)))
    progressStepPending();
  CCnum = Num;
  state().enablefalse();
  GlowVisFalseFun();
  auto fly = clip("_tween12");
  auto centre = lookup("p_mc");
  if (!fly || !centre) {
    traceWarn(kTag, describe() + ": no fly clip or centre mark; the item is taken at once");
    state().save(namestring, Value(true));
    recordProgress();
    if (options_.pickUp.progressOnLanding) NProgresscheck();
    markSaved();
    state().enabletrue();
    return;
  }
  fly->gotoAndStop(Num);
  nameFlyingItem(*fly);
  Point p = positionIn(*fly, *centre);
  fly->setPosition(p.x, p.y);
  setChildIndex(fly.get(), numChildren() - 1);
  fly->setVisible(true);
  if (auto box = fly->child("txtbox")) box->setVisible(false);
  EnterTween = false;
  if (auto* counter = groupCounter(Num); counter && counter->get() >= 1) {
    TweenAgain(Num, fly, namestring, pieces);
    return;
  }
  // A full strip has no slot to shift into: the item is then taken without a slot.
  if (checkEmpyplace1() != 0 && checkEmpyplace() != 0) Goreverse();
  if (auto container = lookup("mcContent.mcContainer")) container->setPosition(0, 0);
  nums = 0;
  showStripWindow();
  // The strip shows its top again, and so does the scroll bar: an arrow tap then scrolls from
  // the top, not from where the thumb was left.
  if (auto bar = std::dynamic_pointer_cast<ui::ScrollBar>(lookup("mcScrollbar")))
    bar->setScrollPosition(0);
  int target = checkEmpyplace();
  // Until it lands, the item's taking is a held step: a quit in flight puts it in the strip.
  holdStep(kFlightStep, [this, target, Num, fly, namestring, pieces] {
    OncompleteFunction(target, Num, fly, namestring, pieces);
  });
  tween::to(fly, {{Prop::X, p.x}, {Prop::Y, p.y}, {Prop::ScaleX, 4}, {Prop::ScaleY, 4}},
            tween::secs(0.8), tween::Ease::Default, guard([this, target, Num, fly, namestring] {
              OncompleteFunction3(target, Num, fly, namestring);
            }));
}

void GameMc::OncompleteFunction3(int slotNo, int num, std::shared_ptr<MovieClip> fly,
                                 const std::string& namestring) {
  (void)num;
  (void)slotNo;  // the landing held with the flight lands in its slot
  (void)namestring;
  if (!stepHeld(kFlightStep)) return;  // landed already, by a quit in flight
  if (auto box = fly->child("txtbox")) {
    if (auto t = std::dynamic_pointer_cast<TextField>(box->lookup("txtObject1")))
      t->setText(itemName(fly->currentFrame()));
    box->setVisible(true);
  }
  fly->setVisible(true);
  Loop::current().callLater(
      1000, guard([this, fly] {
        if (!stepHeld(kFlightStep)) return;
        if (auto box = fly->child("txtbox")) box->setVisible(false);
        auto end = lookup("pobjMc");
        Point p = end ? positionIn(*fly, *end) : Point{fly->x(), fly->y()};
        tween::to(fly, {{Prop::X, p.x}, {Prop::Y, p.y}, {Prop::ScaleX, 1}, {Prop::ScaleY, 1}},
                  tween::secs(0.3), tween::Ease::Default,
                  guard([this] { finishStep(kFlightStep); }));
      }));
}

void GameMc::OncompleteFunction(int slotNo, int num, std::shared_ptr<MovieClip> fly,
                                const std::string& namestring, int pieces) {
  auto s = slotNo > 0 ? slot(slotNo) : nullptr;
  if (!s) {
    if (options_.pickUp.completionBeforeRecord) OncompleteFunction1();
    if (options_.pickUp.progressAtLanding) progressStepPending();
    state().save(namestring, Value(true));
    recordProgress();
    if (options_.pickUp.progressOnLanding) NProgresscheck();
    fly->setVisible(false);
    markSaved();
    OncompleteFunction1();
    return;
  }
  placed[static_cast<size_t>(slotNo)] = true;
  s->setVisible(true);
  s->gotoAndStop(num);
  if (options_.pickUp.completionBeforeRecord) OncompleteFunction1();
  if (auto* counter = groupCounter(num)) {
    counter->save(counter->get() + pieces);
    if (auto t = std::dynamic_pointer_cast<TextField>(s->getChildByName("txt")))
      t->setText(Value(counter->get()).toString());
  }
  if (options_.strip.landingGrows && !settling_) {
    s->setScale(0);
    double to = options_.strip.landingScale;
    // It grows past its size and then stands at it, so that it never lies over the next slot
    // or the scroll bar.
    std::weak_ptr<MovieClip> grown = s;
    tween::fromTo(s, {{Prop::ScaleX, 0, to}, {Prop::ScaleY, 0, to}}, tween::secs(0.2),
                  tween::Ease::Default, guard([this, grown] {
                    if (auto g = grown.lock()) g->setScale(1);
                    OncompleteFunction1();
                  }));
  } else {
    s->setScale(1);
  }
  ArrayPtr entry = Array::make({Value(true), Value(true), Value(num), Value(itemText(num))});
  state().writeKey("inven" + std::to_string(slotNo), Value(entry));
  if (options_.pickUp.progressAtLanding) progressStepPending();
  state().save(namestring, Value(true));
  recordProgress();
  if (options_.pickUp.progressOnLanding) NProgresscheck();
  s->setProp("strName", Value(itemText(num)));
  fly->setVisible(false);
  markSaved();
  SetFrame();
  // The items that moved one slot along for this one are recorded in their new slots.
  if (options_.strip.slotRecords) restore();
  if (!options_.strip.landingGrows || settling_) OncompleteFunction1();
}

void GameMc::TweenAgain(int num, std::shared_ptr<MovieClip> fly, const std::string& namestring,
                        int pieces) {
  EnterTween = true;
  int k = checkGroupplace(num);
  fly->gotoAndStop(num);
  nameFlyingItem(*fly);
  auto target = mcObj;
  Point p = target ? positionIn(*fly, *target) : Point{fly->x(), fly->y()};
  fly->setVisible(true);
  holdStep(kFlightStep,
           [this, k, num, fly, namestring, pieces] {
             OncompleteFunction2(k, num, fly, namestring, pieces);
           });
  tween::to(fly, {{Prop::X, p.x}, {Prop::Y, p.y}}, tween::secs(0.2), tween::Ease::Default,
            guard([this] { finishStep(kFlightStep); }));
}

void GameMc::OncompleteFunction2(int slotNo, int num, std::shared_ptr<MovieClip> fly,
                                 const std::string& namestring, int pieces) {
  auto s = slotNo > 0 ? slot(slotNo) : nullptr;
  if (s) {
    placed[static_cast<size_t>(slotNo)] = true;
    s->setVisible(true);
    s->gotoAndStop(num);
  }
  if (auto* counter = groupCounter(num)) {
    counter->save(counter->get() + pieces);
    if (s)
      if (auto t = std::dynamic_pointer_cast<TextField>(s->getChildByName("txt")))
        t->setText(Value(counter->get()).toString());
  }
  if (options_.pickUp.progressAtLanding) progressStepPending();
  state().save(namestring, Value(true));
  recordProgress();
  if (options_.pickUp.progressOnLanding) NProgresscheck();
  fly->setVisible(false);
  markSaved();
  if (!s) {
    OncompleteFunction1();
    return;
  }
  tween::to(s, {{Prop::ScaleX, 1}, {Prop::ScaleY, 1}}, tween::secs(0.2), tween::Ease::Default,
            guard([this] { OncompleteFunction1(); }));
}

void GameMc::OncompleteFunction1() {
  if (options_.pickUp.inputOnBeforeTaskRules) state().enabletrue();
  if (options_.pickUp.progressOnCompletion) NProgresscheck();
  for (int k : options_.tasks.list) {
    auto rule = taskRules.find(k);
    if (rule == taskRules.end() || !rule->second) continue;
    if (!state().task(k) && rule->second(*this)) completeTask(k);
  }
  if (!options_.pickUp.inputOnBeforeTaskRules) state().enabletrue();
  GroupObjShow();
  applyUsedUp(UsedUpAt::PickUp);
  if (options_.pickUp.refreshesSpots) refreshSpots(currentLabel());
  pickUpEnded();
}

void GameMc::innerWindowFunc() { applyUsedUp(UsedUpAt::Start); }

void GameMc::applyUsedUp(UsedUpAt when, const std::string& view, int openedBy) {
  for (const UsedUp& row : options_.strip.usedUp) {
    if (!state().flag(row.flag)) continue;
    switch (when) {
      case UsedUpAt::Start:
        if (!row.atStart) continue;
        break;
      case UsedUpAt::PickUp:
        if (!row.atPickUp) continue;
        break;
      case UsedUpAt::Enter: {
        if (!row.atStart) continue;  // the flag alone does not decide it
        if (!row.closing.empty() && row.closing == view) continue;
        auto opened = options_.strip.innerViews.find(row.openedBy != 0 ? row.openedBy : row.item);
        if (opened != options_.strip.innerViews.end() && opened->second == view) continue;
        break;
      }
      case UsedUpAt::Close:
        if (!row.atClose) continue;
        if (!row.closing.empty() && row.closing != view) continue;
        if (row.openedBy != 0 && row.openedBy != openedBy) continue;
        break;
    }
    visiblefalse(row.item);
  }
}

// ================================================================ slot bookkeeping

int GameMc::checkEmpyplace1() const {
  for (int k = 1; k <= inventaryitemcount; ++k)
    if (placed[static_cast<size_t>(k)]) return k;
  return 0;
}

int GameMc::checkEmpyplace() const {
  for (int k = 1; k <= inventaryitemcount; ++k)
    if (!placed[static_cast<size_t>(k)]) return k;
  return 0;
}

int GameMc::checkGroupplace(int frame) {
  for (int k = 1; k <= inventaryitemcount; ++k) {
    auto s = slot(k);
    if (s && s->currentFrame() == frame) {
      mcObj = s;
      return k;
    }
  }
  return 0;
}

void GameMc::Goreverse() {
  for (int k = inventaryitemcount; k >= 1; --k) {
    if (!placed[static_cast<size_t>(k)]) continue;
    auto from = slot(k);
    auto to = slot(k + 1);
    placed[static_cast<size_t>(k) + 1] = true;
    if (to && from) {
      // A slot hidden while its item's inner view is open stays hidden in its new place, and
      // the view's close shows it there.
      bool keepsHidden =
          !from->visible() && (options_.strip.shiftKeepsHidden || isHiddenOpener(*from));
      to->setVisible(!keepsHidden);
      to->gotoAndStop(from->currentFrame());
      if (keepsHidden && lastobj == from->name()) lastobj = to->name();
    }
    placed[static_cast<size_t>(k)] = false;
    if (from) {
      from->gotoAndStop(options_.strip.LastFNo);
      if (options_.strip.shiftKeepsHidden) from->setVisible(false);
    }
  }
  // A slot's count belongs to the item it shows: it moves with the item.
  GroupObjShow();
}

void GameMc::SetFrame() {
  if (!invFrameHint) invFrameHint = Array::make();
  invFrameHint->dense().clear();
  for (int k = 1; k <= inventaryitemcount; ++k) {
    if (!placed[static_cast<size_t>(k)]) continue;
    if (auto s = slot(k)) invFrameHint->push(Value(s->currentFrame()));
  }
  state().invFrameHint = invFrameHint;
  state().writeKey("invFrameHint", Value(std::make_shared<Array>(*invFrameHint)));
}

void GameMc::rearrange() {
  for (int k = 1; k < inventaryitemcount; ++k) {
    if (placed[static_cast<size_t>(k)]) continue;
    if (!placed[static_cast<size_t>(k) + 1]) break;
    auto here = slot(k);
    auto next = slot(k + 1);
    if (!here || !next) break;
    int frame = next->currentFrame();
    // The item whose inner view is open is in that view, not in the strip: its slot moves on
    // hidden, and the view's close shows it in its new place.
    const bool opener = isHiddenOpener(*next);
    here->gotoAndStop(frame);
    if (options_.strip.slotRecords) here->setProp("strName", next->prop("strName"));
    if (frame != options_.strip.LastFNo) here->setVisible(!opener);
    if (opener) lastobj = here->name();
    if (options_.strip.slotRecords)
      next->setVisible(false);  // hidden, on its old frame
    else
      next->gotoAndStop(options_.strip.LastFNo);
    placed[static_cast<size_t>(k) + 1] = false;
    placed[static_cast<size_t>(k)] = true;
  }
  // A count moves with its item as the strip closes up: the slot it left shows no count of it.
  GroupObjShow();
  // The slot under the pointer may have gone or now hold another item, and a hidden slot gets
  // no pointer-out: the label waits for the next pointer-over instead of naming what left.
  if (auto t = textAt(options_.strip.hoverLabelPath)) t->setText("");
  restore();
}

void GameMc::restore() {
  const bool records = options_.strip.slotRecords;
  if (!records) SetFrame();
  for (int k = 1; k <= inventaryitemcount; ++k) {
    const std::string key = "inven" + std::to_string(k);
    auto s = records && placed[static_cast<size_t>(k)] ? slot(k) : nullptr;
    if (s) {
      Value name = s->prop("strName");
      if (!name.isString()) name = Value(itemText(s->currentFrame()));
      state().writeKey(key, Value(Array::make({Value(true), Value(true), Value(s->currentFrame()), name})));
    } else if (!placed[static_cast<size_t>(k)]) {
      state().writeKey(key, Value(Array::make()));
    }
  }
}

bool GameMc::restoreSlotFromRecord(int k, MovieClip& s) {
  auto record = state().record();
  if (!record) return false;
  Value v = record->get("inven" + std::to_string(k));
  ArrayPtr entry = v.asArray();
  if (!entry || entry->length() < 4) return false;
  int frame = entry->get(2).toInt();
  if (frame < 1 || frame > s.totalFrames()) {
    traceWarn(kTag, describe() + ": slot record inven" + std::to_string(k) + " names frame " +
                        std::to_string(frame) + "; the slot is left empty");
    return false;
  }
  placed[static_cast<size_t>(k)] = entry->get(0).toBoolean();
  s.setVisible(entry->get(1).toBoolean());
  s.gotoAndStop(frame);
  s.setProp("strName", entry->get(3));
  return true;
}

void GameMc::hideinventary() {
  posXarray.assign(1, 0);
  posYarray.assign(1, 0);
  bool saved = hasSavedGame();
  for (int k = 1; k <= inventaryitemcount; ++k) {
    auto s = slot(k);
    placed[static_cast<size_t>(k)] = false;
    if (!saved) {
      state().writeKey("inven" + std::to_string(k), Value(Array::make()));
      if (s) s->setVisible(false);
    } else if (s && options_.strip.slotRecords) {
      if (!restoreSlotFromRecord(k, *s)) {
        s->setVisible(false);
        s->gotoAndStop(options_.strip.LastFNo);
      }
    } else if (s) {
      s->setVisible(false);
      s->gotoAndStop(options_.strip.LastFNo);
      if (invFrameHint && static_cast<size_t>(k - 1) < invFrameHint->length()) {
        placed[static_cast<size_t>(k)] = true;
        s->setVisible(true);
        s->gotoAndStop(invFrameHint->get(static_cast<size_t>(k - 1)).toInt());
      }
    }
    if (!s) {
      posXarray.push_back(0);
      posYarray.push_back(0);
      continue;
    }
    s->setMouseChildren(false);
    s->setButtonMode(true);
    s->addEventListener(ev::MouseDown, this, &GameMc::downFun);
    s->addEventListener(ev::MouseOver, this, &GameMc::mouseOver);
    s->addEventListener(ev::MouseOut, this, &GameMc::mouseOut);
    posXarray.push_back(s->x());
    posYarray.push_back(s->y());
  }
  addEventListener(ev::MouseLeave, this, &GameMc::upFun1);
  addEventListener(ev::MouseUp, this, &GameMc::upFun);
  showStripWindow();
}

void GameMc::ScrollbarContentExampleView() {
  auto bar = std::dynamic_pointer_cast<ui::ScrollBar>(lookup("mcScrollbar"));
  if (!bar) {
    traceInfo(kTag, describe() + ": no scroll bar 'mcScrollbar'");
    return;
  }
  std::weak_ptr<DisplayObject> weak = self();
  bar->setChangeHandler([weak, this](double position) {
    if (weak.lock()) update(position);
  });
  bar->setArrowHandler([weak, this](int direction) {
    if (weak.lock()) barArrow(direction);
  });
  // One arrow tap moves the window by `viewStep` slots: the bar's step is that share of its
  // travel.
  auto container = lookup("mcContent.mcContainer");
  const double pitch = slotPitch();
  const double range = container ? container->height() - options_.strip.scrollRange : 0;
  if (pitch > 0 && range > 0)
    bar->setStep(kViewStep * pitch / range);
}

void GameMc::update(double position) {
  if (!lookup("mcContent.mcContainer")) return;
  stripScrollEffects();
  if (!options_.strip.barScrolls) return;
  scrollStripTo(restingY(-std::round(stripRange() * position)));
}

void GameMc::stripScrollEffects() {
  if (options_.strip.scrollClearsGlows) GlowVisFalseFun();
  if (options_.strip.scrollSound == ScrollSound::Shell) {
    if (Host* h = host()) h->Playsound("arrowsnd");
  } else if (options_.strip.scrollSound == ScrollSound::Own) {
    playsound("arrowsnd");
  }
}

void GameMc::barArrow(int direction) {
  auto bar = std::dynamic_pointer_cast<ui::ScrollBar>(lookup("mcScrollbar"));
  if (!bar) return;
  const double pitch = slotPitch();
  // A strip without a window of whole slots, or one that the bar does not move, takes the bar's
  // own step.
  if (pitch <= 0 || !options_.strip.barScrolls) {
    bar->setScrollPosition(bar->scrollPosition() + direction * bar->step(), true);
    return;
  }
  // The step counts from where the window rests (`nums`, set at each tap), not from where the
  // strip is drawn during its move, so a tap during the move is neither lost nor doubled; the
  // strip's height, which changes as slots fill and empty, does not enter it. (A window left
  // past the end of a strip that closed up over emptied slots goes back to that end.)
  const double y = restingY(nums - direction * kViewStep * pitch);
  if (direction > 0 ? y >= nums : y <= nums) return;  // at that end: the arrow is drawn dimmed
  stripScrollEffects();
  scrollStripTo(y);
}

double GameMc::stripRange() const {
  auto container = lookup("mcContent.mcContainer");
  return container ? container->height() - options_.strip.scrollRange : 0;
}

void GameMc::scrollStripTo(double y) {
  auto container = lookup("mcContent.mcContainer");
  if (!container) return;
  nums = y;
  showStripWindow();
  // The thumb stands where the window rests, so that the next arrow tap or drag starts there.
  if (auto bar = std::dynamic_pointer_cast<ui::ScrollBar>(lookup("mcScrollbar"));
      bar && !bar->dragging()) {
    const double range = stripRange();
    bar->setScrollPosition(range > 0 ? -y / range : 0);
  }
  tween::to(container, {{Prop::Y, y}}, tween::secs(0.5), tween::Ease::ExpoOut,
            guard([this] { OncompleteFunctionend(); }));
}

void GameMc::markStripArrows() {
  if (slotPitch() <= 0) return;
  const bool atTop = nums >= 0;
  const bool atEnd = restingY(nums - slotPitch()) >= nums;
  for (const char* name : {"mcUpLeft", "mcDownRight"}) {
    auto arrow = lookup(std::string("mcScrollbar.") + name);
    if (!arrow) continue;
    const bool stops = std::string_view(name) == "mcUpLeft" ? atTop : atEnd;
    arrow->setAlpha(stops ? kStoppedArrowAlpha : 1.0);
    // An arrow that cannot move the strip further is drawn faint and read as words on a thing
    // that takes no tap: its button role and its hand cursor go, and come back as it can move
    // again. A press on it still reaches the bar, which leaves the strip where it is.
    auto clip = std::dynamic_pointer_cast<MovieClip>(arrow);
    if (!clip) continue;
    const SymbolInfo* symbol = clip->symbol().get();
    Role own = Role::None;
    if (const Placement* at = clip->placement()) own = at->role;
    if (own == Role::None && symbol) own = symbol->role;
    const bool button = symbol && symbol->kind == SymbolKind::Button;
    if (clip->role() != (stops ? Role::None : own)) clip->setRole(stops ? Role::None : own);
    if (clip->buttonMode() != (button && !stops)) clip->setButtonMode(button && !stops);
  }
}

void GameMc::arrowStep(const std::string& name) {
  const StripOptions& o = options_.strip;
  auto container = lookup("mcContent.mcContainer");
  if (o.arrowStep <= 0 || !container) return;
  // The step in whole slots, at least one, so that the strip rests where a slot starts the
  // window.
  const double pitch = slotPitch();
  const double step = pitch > 0 ? std::max(1.0, std::round(o.arrowStep / pitch)) * pitch
                                : o.arrowStep;
  if (name == "mcDownRight" && nums > kArrowFloor) {
    // At the last item the window stays (a slotted strip rests on whole slots only).
    if (pitch > 0 && restingY(nums - step) == nums) return;
    update1(nums - step);
  } else if (name == "mcUpLeft" && nums < 0) {
    update1(std::min(nums + step, 0.0));
  }
}

void GameMc::update1(double y) {
  auto container = lookup("mcContent.mcContainer");
  if (!container) return;
  nums = restingY(std::round(y));
  showStripWindow();
  GlowVisFalseFun();
  tween::to(container, {{Prop::Y, nums}}, tween::secs(0.5), tween::Ease::ExpoOut,
            guard([this] { OncompleteFunctionend(); }));
}

void GameMc::OncompleteFunctionend() {
  if (reomvFin) InventoryDisplay();
}

double GameMc::slotPitch() const {
  auto a = slot(1), b = slot(2);
  if (!a || !b) return 0;
  // The slots' homes once the strip is built: a dragged slot is away from its place.
  const bool homes = posYarray.size() > 2 && posXarray.size() > 2;
  const double ax = homes ? posXarray[1] : a->x(), bx = homes ? posXarray[2] : b->x();
  const double ay = homes ? posYarray[1] : a->y(), by = homes ? posYarray[2] : b->y();
  if (ax != bx || by <= ay) return 0;
  return by - ay;
}

int GameMc::viewFirst() const {
  const double pitch = slotPitch();
  if (pitch <= 0) return 1;
  const int last = std::max(1, inventaryitemcount - kViewSlots + 1);
  return std::clamp(1 + static_cast<int>(std::lround(-nums / pitch)), 1, last);
}

int GameMc::viewPlace(int k) const {
  if (k < 1 || k > inventaryitemcount) return 0;
  if (slotPitch() <= 0) {
    auto s = slot(k);
    int place = 0;
    for (int m = 1; m <= 3 && s; ++m)
      if (auto mark = lookup("mcContent.Hhit" + std::to_string(m)); mark && s->hitTestObject(*mark))
        place = m;
    return place;
  }
  const int place = k - viewFirst() + 1;
  return place >= 1 && place <= kViewSlots ? place : 0;
}

double GameMc::restingY(double y) const {
  const double pitch = slotPitch();
  if (pitch <= 0) return y;
  // The window goes no further than where it shows the last slot holding an item: below it
  // are only empty slots.
  int filled = 0;
  for (int k = 1; k <= inventaryitemcount && static_cast<size_t>(k) < placed.size(); ++k)
    if (placed[static_cast<size_t>(k)]) filled = k;
  const int last = std::max(0, filled - kViewSlots);
  return -pitch * std::clamp(static_cast<int>(std::lround(-y / pitch)), 0, last);
}

void GameMc::showStripWindow() {
  const bool windowed = slotPitch() > 0;
  for (int k = 1; k <= inventaryitemcount; ++k)
    if (auto s = slot(k)) s->setOutOfWindow(windowed && viewPlace(k) == 0);
}

void GameMc::mouseOver(Event& e) {
  auto s = e.currentTargetAs<MovieClip>();
  auto t = textAt(options_.strip.hoverLabelPath);
  if (!s || !t || s->currentFrame() == options_.strip.LastFNo) return;
  t->setText(slotItemName(s->currentFrame()));
}

void GameMc::mouseOut(Event&) {
  if (auto t = textAt(options_.strip.hoverLabelPath)) t->setText("");
}

void GameMc::visiblefalse(int frame) {
  // Only a filled slot holds an item: an empty one may still stand on any frame (the slots of a
  // strip not yet rebuilt stand on frame 1), and taking it for item 1 would empty the strip.
  for (int k = 1; k <= inventaryitemcount; ++k) {
    auto s = slot(k);
    if (!s || !placed[static_cast<size_t>(k)] || s->currentFrame() != frame) continue;
    s->setVisible(false);
    placed[static_cast<size_t>(k)] = false;
    rearrange();
    // The name line named the item under the finger; used up, the item takes its name along.
    if (auto t = textAt(options_.strip.hoverLabelPath); t && t->text() == itemName(frame))
      t->setText("");
    return;
  }
}

void GameMc::useUp(int frame, const std::string& words) {
  bool held = false;
  for (int k = 1; k <= inventaryitemcount && !held; ++k)
    if (auto s = slot(k); s && placed[static_cast<size_t>(k)] && s->currentFrame() == frame)
      held = true;
  visiblefalse(frame);
  if (held && !words.empty()) showWords(words, kUsedUpWordsMs);
}

void GameMc::visiblefalse1(int frame) {
  for (int k = 1; k <= inventaryitemcount; ++k) {
    auto s = slot(k);
    if (!s || s->currentFrame() != frame) continue;
    s->setVisible(false);
    return;
  }
}

void GameMc::visibletrue(int frame) {
  for (int k = 1; k <= inventaryitemcount; ++k) {
    auto s = slot(k);
    if (!s || s->currentFrame() != frame) continue;
    s->setVisible(true);
    placed[static_cast<size_t>(k)] = true;
    rearrange();
    return;
  }
}

void GameMc::GroupObjShow() {
  for (int k = 1; k <= inventaryitemcount; ++k) {
    auto s = slot(k);
    if (!s) continue;
    auto* counter = groupCounter(s->currentFrame());
    auto t = std::dynamic_pointer_cast<TextField>(s->getChildByName("txt"));
    // A slot that held the group before the strip closed up keeps no stale count.
    if (!counter) {
      if (t) t->setVisible(false);
      continue;
    }
    if (t) {
      t->setVisible(true);
      t->setText(Value(counter->get()).toString());
    }
  }
}

void GameMc::Hitfun(int frame) {
  auto* counter = groupCounter(frame);
  if (!counter) return;
  counter->save(counter->get() - 1);
  for (int k = 1; k <= inventaryitemcount; ++k) {
    auto s = slot(k);
    if (!s || s->currentFrame() != frame) continue;
    if (auto t = std::dynamic_pointer_cast<TextField>(s->getChildByName("txt")))
      t->setText(Value(counter->get()).toString());
  }
  if (counter->get() <= 0) {
    visiblefalse(frame);
    counter->save(0);
  }
}

// ================================================================ dragging and use

void GameMc::downFun(Event& e) {
  if (options_.strip.pressClearsScrollWait) reomvFin = false;
  GlowVisFalseFun();
  if (clicked && options_.strip.pressWhileHeldIgnored) return;
  auto s = e.currentTargetAs<MovieClip>();
  if (!s) return;
  globalMc = s;
  clicked = true;
  if (auto* container = s->parent())
    container->setChildIndex(s.get(), container->numChildren() - 1);
  lastobj1 = std::to_string(slotNumber(*s));
  // An item with a view of its own is dragged like any other; whether the press was a tap that
  // opens the view is told at its release (upFun). Inside an inner view it neither drags nor
  // opens anything.
  pressOpensView = false;
  if (options_.strip.innerViews.count(s->currentFrame()) > 0) {
    if (inInnerView()) {
      showWords(kLeaveViewWords);
      return;
    }
    pressOpensView = true;
    if (const Stage* st = s->stage()) viewPressAt = st->pointer();
  }
  s->startDrag();
  if (options_.strip.pressClearsScrollWait) reomvFin = false;
  GlowVisFalseFun();
  if (isGroupItem(s->currentFrame()))
    if (auto t = s->getChildByName("txt")) t->setVisible(false);
  if (options_.strip.dragHidesCounts)
    for (int k = 1; k <= inventaryitemcount; ++k)
      if (auto o = slot(k); o && isGroupItem(o->currentFrame()))
        if (auto t = o->getChildByName("txt")) t->setVisible(false);
}

void GameMc::upFun1(Event&) {
  if (!clicked) return;
  if (globalMc) globalMc->stopDrag();
  clicked = false;
  pressOpensView = false;
}

void GameMc::openItemView(const std::shared_ptr<MovieClip>& s, const std::string& view) {
  lastFrame = currentLabel();
  s->setVisible(false);
  lastobj = s->name();
  reomvFin = false;
  go(view);
  innerViewOpened(view);
}

void GameMc::upFun(Event&) {
  if (!clicked) return;
  auto s = globalMc;
  clicked = false;
  if (!s) return;
  int item = s->currentFrame();
  int slotNo = slotNumber(*s);
  s->stopDrag();
  if (std::exchange(pressOpensView, false)) {
    const Stage* st = s->stage();
    const Point at = st ? st->pointer() : viewPressAt;
    const double dx = at.x - viewPressAt.x, dy = at.y - viewPressAt.y;
    auto view = options_.strip.innerViews.find(item);
    if (dx * dx + dy * dy <= kViewTapReach * kViewTapReach &&
        view != options_.strip.innerViews.end() && !inInnerView()) {
      if (slotNo > 0 && static_cast<size_t>(slotNo) < posXarray.size())
        s->setPosition(posXarray[static_cast<size_t>(slotNo)],
                       posYarray[static_cast<size_t>(slotNo)]);
      openItemView(s, view->second);
      return;
    }
  }
  const int messagesBefore = messageCount_->shown;
  bool matched = applyUseRules(s, item, slotNo);
  // A notice that stood before the drop (an item is needed here, a step comes first) is no
  // longer true once a rule has taken the item: it goes. One the rule itself showed stays.
  if (matched && messageCount_->shown == messagesBefore)
    if (auto m = clip("Mtxt"); m && m->visible()) m->setVisible(false);
  markDropPlaces();
  if (slotNo > 0 && static_cast<size_t>(slotNo) < posXarray.size())
    s->setPosition(posXarray[static_cast<size_t>(slotNo)], posYarray[static_cast<size_t>(slotNo)]);
  dropEnded(matched);
}

void GameMc::dropEnded(bool) { GroupObjShow(); }

DisplayObjectPtr GameMc::openDropArea(const UseRule& rule, const std::string& here) {
  if (rule.label != here) return nullptr;
  if (!rule.resultFlag.empty() && state().flag(rule.resultFlag)) return nullptr;
  for (const auto& f : rule.need)
    if (!state().flag(f)) return nullptr;
  auto target = clip(rule.target);
  if (!target) return nullptr;
  if (rule.state.frame > 0 && target->currentFrame() != rule.state.frame) return nullptr;
  if (!rule.state.label.empty() && target->currentLabel() != rule.state.label) return nullptr;
  auto area = rule.hitArea.empty() ? DisplayObjectPtr(target) : target->lookup(rule.hitArea);
  if (!area) return nullptr;
  if (rule.places.any() && freePlace(rule.places) == 0) return nullptr;
  return area;
}

std::shared_ptr<MovieClip> GameMc::fitsDrop(const UseRule& rule, const MovieClip& dragged,
                                            int item, const std::string& here) {
  if (rule.item != item) return nullptr;
  auto area = openDropArea(rule, here);
  auto target = area ? clip(rule.target) : nullptr;
  if (!target || !dropReaches(dragged, *area, *target)) return nullptr;
  if (rule.when && !rule.when(*this)) return nullptr;
  return target;
}

void GameMc::markDropPlaces() {
  const std::string here = currentLabel();
  struct Place {
    DisplayObjectPtr area;
    std::shared_ptr<MovieClip> target;
    std::vector<std::string> marks;  // every rule's on the area
    std::string mark;                // the words of the first rule that takes an item now
    std::string takenMark;           // the words of the last rule that has taken its item
    bool open = false;
    bool taken = false;              // a rule on the area has taken its item
  };
  std::vector<Place> places;
  for (const UseRule& rule : useRules) {
    if (rule.label != here) continue;
    auto target = clip(rule.target);
    if (!target) continue;
    auto area = rule.hitArea.empty() ? DisplayObjectPtr(target) : target->lookup(rule.hitArea);
    if (!area) continue;
    const bool open = openDropArea(rule, here) != nullptr;
    auto same = std::find_if(places.begin(), places.end(),
                             [&](const Place& p) { return p.area == area; });
    if (same == places.end()) same = places.insert(places.end(), Place{area, target, {}, {}, {}, false});
    if (!rule.mark.empty()) same->marks.push_back(rule.mark);
    if (!rule.markTaken.empty()) same->marks.push_back(rule.markTaken);
    if (!rule.mark.empty() && !rule.resultFlag.empty() && state().flag(rule.resultFlag))
      same->takenMark = rule.markTaken.empty() ? rule.mark : rule.markTaken;
    if (!rule.resultFlag.empty() && state().flag(rule.resultFlag)) same->taken = true;
    if (open && !same->open) same->mark = rule.mark;
    same->open = same->open || open;
  }
  auto isArea = [&](const DisplayObject* o) {
    return std::any_of(places.begin(), places.end(),
                       [o](const Place& p) { return p.area.get() == o; });
  };
  for (Place& p : places) {
    // A holder marked in the movie as a whole, whose drop only a part of it takes: the mark and
    // its words move to that part.
    if (p.area != p.target && p.target->role() == Role::Drop && !isArea(p.target.get())) {
      if (p.area->title().empty()) p.area->setTitle(p.target->title());
      p.target->setTitle("");
      p.target->setRole(Role::None);
    }
    // Parts of the area marked in the movie, where the rule takes the drop on the whole area:
    // the mark and its words move up to the area.
    std::function<void(DisplayObject&)> liftMarks = [&](DisplayObject& o) {
      auto box = o.asContainer();
      if (!box) return;
      for (const auto& c : box->children()) {
        if (c->role() == Role::Drop && !isArea(c.get())) {
          if (p.area->title().empty()) p.area->setTitle(c->title());
          c->setTitle("");
          c->setRole(Role::None);
        }
        liftMarks(*c);
      }
    };
    liftMarks(*p.area);
    if (!p.open) {
      if (p.area->role() == Role::Drop) p.area->setRole(Role::None);
      // A place that has taken its item keeps its name on every later entry, with the item's
      // after it (showPlacedItems), as it read when the item went in.
      // A rule's words that stood while it took an item give way to what the place is now.
      const std::string was = p.area->title();
      const bool ours = was.empty() || std::find(p.marks.begin(), p.marks.end(), was) != p.marks.end();
      if (!p.takenMark.empty() && ours && was != p.takenMark) p.area->setTitle(p.takenMark);
      // Nor does a holder whose drop part its later frames no longer hold (a door opened on
      // what its sockets took): the part's name stays the holder's, before the items' names.
      if (p.taken && p.area->title().empty())
        if (auto mc = std::dynamic_pointer_cast<MovieClip>(p.area); mc && mc->symbol())
          for (const Placement& part : mc->symbol()->placements)
            if (part.role == Role::Drop && !part.title.empty()) {
              p.area->setTitle(part.title.str());
              break;
            }
      continue;
    }
    if (p.area->role() != Role::Drop) p.area->setRole(Role::Drop);
    // The words of the rule that takes an item now, over the area's own or another rule's.
    const std::string title = p.area->title();
    const bool ours = title.empty() || std::find(p.marks.begin(), p.marks.end(), title) != p.marks.end();
    if (ours && !p.mark.empty() && title != p.mark) p.area->setTitle(p.mark);
  }
  markOwnDropPlaces();
  showPlacedItems();
  markStripViews();
}

void GameMc::markOwnDropPlaces() {
  std::weak_ptr<GameMc> weakSelf = std::static_pointer_cast<GameMc>(self());
  for (const OwnDropPlace& p : ownDropPlaces()) {
    if (!p.area) continue;
    const Role want = p.open ? Role::Drop : Role::None;
    if (p.area->role() != want && (p.area->role() == Role::None || p.area->role() == Role::Drop))
      p.area->setRole(want);
    auto mc = std::dynamic_pointer_cast<MovieClip>(p.area);
    if (!p.taken || !mc || mc->hasCaption()) continue;
    // A place that took its item reads its title with the item's name after it, in the language
    // drawn: "ball socket 2 (Ball)".
    mc->setCaption([logic = weakSelf, item = p.item](const MovieClip& c) -> std::string {
      auto m = logic.lock();
      const std::string name = m ? m->itemName(item) : std::string();
      const Stage* st = c.stage();
      const std::string title = st ? st->translate(c.title()) : c.title();
      if (name.empty()) return title;
      return title.empty() ? name : title + " (" + name + ")";
    });
  }
}

void GameMc::showPlacedItems() {
  const std::string here = currentLabel();
  std::weak_ptr<GameMc> weakSelf = std::static_pointer_cast<GameMc>(self());
  for (const UseRule& rule : useRules) {
    if (!rule.showsItem || rule.label != here) continue;
    // A place of a set whose part only plays its own frames when filled reads the item's name
    // once filled.
    if (rule.places.any() && rule.places.shows == PlaceSet::Shows::Plays &&
        !rule.places.part.empty()) {
      for (int k = rule.places.first; k <= rule.places.last; ++k) {
        if (!state().flag(rule.places.prefix + std::to_string(k))) continue;
        std::string path = rule.places.part;
        if (size_t at = path.find('%'); at != std::string::npos)
          path.replace(at, 1, std::to_string(k));
        auto part = clip(path);
        if (!part || part->hasCaption()) continue;
        part->setCaption([logic = weakSelf, item = rule.item](const MovieClip& c) -> std::string {
          auto mc = logic.lock();
          const std::string name = mc ? mc->itemName(item) : std::string();
          const Stage* st = c.stage();
          const std::string title = st ? st->translate(c.title()) : c.title();
          if (name.empty()) return title;
          return title.empty() ? name : title + " (" + name + ")";
        });
      }
      continue;
    }
    if (rule.resultFlag.empty()) continue;
    if (!state().flag(rule.resultFlag)) continue;
    auto target = clip(rule.target);
    auto area = target && !rule.hitArea.empty()
                    ? std::dynamic_pointer_cast<MovieClip>(target->lookup(rule.hitArea))
                    : target;
    if (!area || area->hasCaption()) continue;
    // The caption names every item the place's rules have taken so far, in the order of the
    // rules, in the language drawn: "stove (Lighter, Milk)". Rules that set one flag (either of
    // two levers in one slot) took one item; several items of one name are named once with
    // their count ("shelf (Teddy Bear ×5)").
    area->setCaption([logic = weakSelf, label = rule.label, path = rule.target,
                      part = rule.hitArea](const MovieClip& c) -> std::string {
      auto mc = logic.lock();
      if (!mc) return "";
      std::vector<std::pair<std::string, int>> taken;
      std::set<std::string> flags;
      for (const UseRule& r : mc->useRules) {
        if (!r.showsItem || r.label != label || r.target != path || r.hitArea != part) continue;
        if (r.resultFlag.empty() || !mc->state().flag(r.resultFlag)) continue;
        if (!flags.insert(r.resultFlag).second) continue;
        const std::string name = mc->itemName(r.item);
        if (name.empty()) continue;
        auto same = std::find_if(taken.begin(), taken.end(),
                                 [&](const auto& t) { return t.first == name; });
        if (same == taken.end()) taken.emplace_back(name, 1);
        else ++same->second;
      }
      std::string names;
      for (const auto& [name, count] : taken)
        names += (names.empty() ? "" : ", ") + name +
                 (count > 1 ? " \u00D7" + std::to_string(count) : std::string());
      const Stage* st = c.stage();
      const std::string title = st ? st->translate(c.title()) : c.title();
      if (names.empty()) return title;
      return title.empty() ? names : title + " (" + names + ")";
    });
  }
}

void GameMc::markStripViews() {
  // A tap on an item that has a view of its own opens that view (a drag still drags it): its
  // slot carries the close-up's role, so that it shows the close-up's magnifier. It carries it
  // in every view, one thing reading alike wherever it shows: inside an inner view, where a
  // press opens no other view (downFun), its tap says to leave the view first.
  if (options_.strip.innerViews.empty()) return;
  for (int k = 1; k <= inventaryitemcount; ++k) {
    auto s = slot(k);
    if (!s) continue;
    const bool opens = options_.strip.innerViews.count(s->currentFrame()) > 0;
    const Role want = opens ? Role::Look : Role::None;
    if (s->role() != want && (s->role() == Role::None || s->role() == Role::Look)) s->setRole(want);
  }
}

bool GameMc::dropTooEarly(const UseRule& rule, const MovieClip& dragged, int item,
                          const std::string& here) {
  // A place that will take this item once its rule's condition holds: the drop says so. A rule
  // that has taken its item, or a set of places already full, waits for nothing more.
  if (rule.item != item || rule.label != here) return false;
  if (!rule.resultFlag.empty() && state().flag(rule.resultFlag)) return false;
  if (rule.places.any() &&
      ((!rule.places.solvedFlag.empty() && state().flag(rule.places.solvedFlag)) ||
       freePlace(rule.places) == 0))
    return false;
  auto target = clip(rule.target);
  if (!target) return false;
  // The target waits for its state when it stands before it (a machine still to be loaded); one
  // that has moved past it (a door already open) waits for nothing.
  const bool inState =
      (rule.state.frame <= 0 || target->currentFrame() == rule.state.frame) &&
      (rule.state.label.empty() || target->currentLabel() == rule.state.label);
  const int stateAt = rule.state.frame > 0          ? rule.state.frame
                      : !rule.state.label.empty() ? target->frameOf(rule.state.label)
                                                  : 0;
  if (!inState && !(stateAt > 0 && target->currentFrame() < stateAt)) return false;
  auto area = rule.hitArea.empty() ? DisplayObjectPtr(target) : target->lookup(rule.hitArea);
  return area && area->visibleOnStage() && dropReaches(dragged, *area, *target);
}

bool GameMc::dropOnAnotherItemsPlace(const MovieClip& dragged, int item,
                                     const std::string& here) {
  // The areas where some rule of this item's could ever take it, in this view: a drop there
  // that does not fit waits for something (or was refused by the level's own condition), and
  // saying it does not go there would not be true.
  std::vector<const DisplayObject*> its;
  for (const UseRule& rule : useRules) {
    if (rule.item != item || rule.label != here) continue;
    if (auto target = clip(rule.target))
      its.push_back(rule.hitArea.empty() ? target.get() : target->lookup(rule.hitArea).get());
  }
  for (const UseRule& rule : useRules) {
    if (rule.item == item) continue;
    auto area = openDropArea(rule, here);
    auto target = area ? clip(rule.target) : nullptr;
    if (!target || !area->visibleOnStage() || !dropReaches(dragged, *area, *target)) continue;
    if (std::find(its.begin(), its.end(), area.get()) != its.end()) continue;
    return true;
  }
  return false;
}

bool GameMc::dropReaches(const MovieClip& dragged, const DisplayObject& area,
                         const DisplayObject& target) const {
  if (!dragged.hitTestObject(area)) return false;
  const Stage* st = area.stage();
  if (!st) return true;
  return releaseReaches(area, target, st->pointer(), &dragged);
}

namespace {
bool isControl(const DisplayObject& o) {
  if (o.role() != Role::None || !o.title().empty()) return true;
  if (auto mc = dynamic_cast<const MovieClip*>(&o); mc && !mc->caption().empty()) return true;
  if (auto s = dynamic_cast<const Sprite*>(&o); s && s->buttonMode()) return true;
  for (const char* t : {ev::MouseDown, ev::Click, ev::MouseUp})
    if (o.hasEventListener(t)) return true;
  return false;
}
}  // namespace

bool standsOverDrops(const DisplayObject& o) {
  if (isControl(o)) return true;
  // A panel (the task panel opened over a room) stands over what lies under it, as it does for
  // a tap: it holds controls of its own.
  if (auto c = o.asContainer())
    for (const auto& ch : c->children())
      if (ch->drawn() && standsOverDrops(*ch)) return true;
  return false;
}

bool GameMc::releaseReaches(const DisplayObject& area, const DisplayObject& target, Point p,
                            const DisplayObject* dragged) const {
  const Stage* st = area.stage();
  if (!st) return true;
  // What is neither a control nor a titled thing (a plain box lying over the place, words
  // printed on it) is looked through: a tap there would do nothing, so it must not keep the
  // item from the place either.
  auto top = st->hitTarget(p.x, p.y, dragged,
                           [](const DisplayObject& o) { return !standsOverDrops(o); });
  // The target's own parts over its drop area (an item placed on it, its count) are the target.
  const DisplayObjectContainer* box = target.asContainer();
  if (!top || top.get() == &target || (box && box->contains(top.get()))) return true;
  return !drawnOver(*top, area);
}

bool GameMc::applyUseRules(const std::shared_ptr<MovieClip>& dragged, int item, int slotNo) {
  // Every rule is tested against the game as it stood when the item was let go, and each one
  // that fitted then runs, in table order. A rule that only this drop made fit (by a flag an
  // earlier rule set, a target it moved on) waits for the next drop.
  const std::string here = currentLabel();
  std::vector<std::pair<const UseRule*, std::shared_ptr<MovieClip>>> fitting;
  for (const UseRule& rule : useRules)
    if (auto target = fitsDrop(rule, *dragged, item, here)) fitting.emplace_back(&rule, target);
  if (fitting.empty()) {
    bool said = false;
    for (const UseRule& rule : useRules)
      if (dropTooEarly(rule, *dragged, item, here)) {
        // The level's notice, else the rule's own words, else the engine's.
        if (rule.notYet <= 0 && !rule.notYetWords.empty())
          showWords(rule.notYetWords);
        else
          refuse(rule.notYet > 0 ? rule.notYet : 0);
        said = true;
        break;
      }
    if (!said && dropOnAnotherItemsPlace(*dragged, item, here)) showWords(kNotHereWords);
  }
  // The dropped item leaves the strip (or counts one piece down) once, with the first rule
  // that uses it up: after that the dragged slot may already show the next item.
  bool used = false;
  for (const auto& [rule, target] : fitting) runUseRule(*rule, target, dragged, item, slotNo, used);
  if (fitting.size() > 1)
    traceDebug(kTag, "one drop of item " + std::to_string(item) + " ran " +
                         std::to_string(fitting.size()) + " use rules in " + here);
  return !fitting.empty();
}

void GameMc::runUseRule(const UseRule& rule, const std::shared_ptr<MovieClip>& target,
                        const std::shared_ptr<MovieClip>& dragged, int item, int slotNo,
                        bool& used) {
  if (rule.places.any()) {
    fillPlace(rule, dragged, item, slotNo, used);
    if (rule.then) rule.then(*this);
    return;
  }
  const bool consume = rule.consume && !used;
  if (consume) {
    dragged->setVisible(false);
    if (slotNo > 0) placed[static_cast<size_t>(slotNo)] = false;
    used = true;
  }
  if (!rule.resultFlag.empty()) state().save(rule.resultFlag, Value(true));
  if (rule.progress) NProgresscheck();
  if (!rule.sound.empty()) playsound(rule.sound);
  auto player = rule.playClip.empty() ? target : clip(rule.playClip);
  if (player) {
    if (!rule.playFrom.label.empty())
      player->gotoAndPlay(rule.playFrom.label);
    else if (rule.playFrom.frame > 0)
      player->gotoAndPlay(rule.playFrom.frame);
  }
  if (rule.stopOn > 0) target->gotoAndStop(rule.stopOn);
  if (!rule.part.empty())
    if (auto p = target->getChildByName(rule.part)) p->setVisible(true);
  if (rule.done.count > 0 && checkvariables(rule.done.count, rule.done.prefix)) {
    state().save(rule.done.solvedFlag, Value(true));
    // The solved move acts on the target shown now; a close-up left meanwhile is gone.
    std::weak_ptr<MovieClip> weak = target;
    std::weak_ptr<DisplayObject> logic = self();
    PartsDone done = rule.done;
    Loop::current().callLater(done.delayMs, [weak, logic, done, this] {
      auto t = weak.lock();
      if (!t || t->discarded()) return;
      if (!done.sound.empty() && logic.lock()) playsound(done.sound);
      if (done.stopOn > 0)
        t->gotoAndStop(done.stopOn);
      else if (!done.play.label.empty())
        t->gotoAndPlay(done.play.label);
      else if (done.play.frame > 0)
        t->gotoAndPlay(done.play.frame);
    });
  }
  if (rule.then) rule.then(*this);
  if (consume) rearrange();
}

UseRule playsOn(UseRule rule, std::string waitsAt) {
  rule.state = ClipState::labelled(std::move(waitsAt));
  rule.playFrom = {};
  rule.then = [target = rule.target](GameMc& mc) {
    if (auto clip = mc.find<MovieClip>(target)) clip->play();
  };
  return rule;
}

namespace {

std::string placePath(const std::string& pattern, int k) {
  std::string out = pattern;
  if (auto at = out.find('%'); at != std::string::npos) out.replace(at, 1, std::to_string(k));
  return out;
}

}  // namespace

int GameMc::freePlace(const PlaceSet& set) const {
  for (int k = set.first; k <= set.last; ++k)
    if (!state().flag(set.prefix + std::to_string(k))) return k;
  return 0;
}

void GameMc::fillPlace(const UseRule& rule, const std::shared_ptr<MovieClip>& dragged, int item,
                       int slotNo, bool& used) {
  const PlaceSet& set = rule.places;
  const int k = freePlace(set);
  if (k == 0) return;
  state().save(set.prefix + std::to_string(k), Value(true));
  if (!set.part.empty())
    if (auto part = clip(placePath(set.part, k))) {
      switch (set.shows) {
        case PlaceSet::Shows::Visible: part->setVisible(true); break;
        case PlaceSet::Shows::Plays: part->gotoAndPlay(2); break;
        case PlaceSet::Shows::Opaque: part->setAlpha(1.0); break;
      }
    }
  if (!set.sound.empty()) playsound(set.sound);
  if (std::find(set.steps.begin(), set.steps.end(), k) != set.steps.end()) NProgresscheck();
  if (!used) {
    used = true;
    if (isGroupItem(item)) {
      Hitfun(item);
    } else {
      dragged->setVisible(false);
      if (slotNo > 0) placed[static_cast<size_t>(slotNo)] = false;
      rearrange();
    }
  }
  finishPlaces(rule);
}

void GameMc::finishPlaces(const UseRule& rule) {
  const PlaceSet& set = rule.places;
  if (!set.solvedFlag.empty() && state().flag(set.solvedFlag)) return;
  if (!checkvariables(set.count > 0 ? set.count : set.last, set.prefix)) return;
  if (!set.solvedFlag.empty()) state().save(set.solvedFlag, Value(true));
  if (set.inputOff) state().enablefalse();
  auto finish = [this, set, view = rule.label] {
    if (!set.goesTo.empty()) go(set.goesTo);
    // The finishing clip belongs to the rule's view: a view left meanwhile shows the set
    // finished on its next entry by its own rows.
    if (set.clip.empty()) return;
    if (labelNow() != view) {
      // Nothing will play the finishing clip that turns input back on.
      if (set.inputOff) state().enabletrue();
      return;
    }
    auto c = clip(set.clip);
    if (!c) return;
    if (!set.finishSound.empty()) playsound(set.finishSound);
    if (set.stops) {
      if (!set.at.label.empty()) c->gotoAndStop(set.at.label);
      else if (set.at.frame > 0) c->gotoAndStop(set.at.frame);
    } else if (!set.at.label.empty()) {
      c->gotoAndPlay(set.at.label);
    } else if (set.at.frame > 0) {
      c->gotoAndPlay(set.at.frame);
    }
  };
  if (set.delayMs > 0)
    Loop::current().callLater(set.delayMs, guard(finish));
  else
    finish();
}

}  // namespace lf::engine
