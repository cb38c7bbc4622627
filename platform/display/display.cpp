/*
 * Keeps the tree of display objects and answers questions about it: position, bounds, hits, names
 * and paths. Each container owns a vector of children, and each child points back to its parent;
 * matrices, bounds, change counting and stage lookup all walk those links. Structural edits go
 * through insertChild and detachAt, which keep the subtree counters, the position hints and the
 * optional name index in step with the vector. Adding and removing run event handlers midway, and
 * a handler may rearrange the tree, so the code looks at parent and index again after each
 * dispatch. Changes that can be seen are reported up to the stage.
 */
#include "platform/display/display.h"

#include <algorithm>
#include <cmath>

#include "platform/display/stage.h"
#include "platform/trace/trace.h"

namespace lf {

namespace {
constexpr const char* kTag = "display";

// Objects about to join or leave the stage: the object and its descendants, parents first.
void collectSubtree(const DisplayObjectPtr& o, std::vector<DisplayObjectPtr>& out) {
  out.push_back(o);
  if (auto c = o->asContainer())
    for (const auto& ch : c->children()) collectSubtree(ch, out);
}

bool anyListens(const DisplayObject& o, std::string_view type) {
  if (o.hasEventListener(type)) return true;
  if (auto c = o.asContainer())
    for (const auto& ch : c->children())
      if (anyListens(*ch, type)) return true;
  return false;
}

void dispatchStageEvent(const DisplayObjectPtr& o, const char* type) {
  // With no listener in the subtree no handler runs, so nothing can change during the walk.
  if (!anyListens(*o, type)) return;
  // The list is complete before the first handler runs and its pointers keep the objects alive, so
  // a handler can add or remove children without upsetting the walk.
  std::vector<DisplayObjectPtr> all;
  collectSubtree(o, all);
  for (auto& d : all) {
    Event e(type, false);
    d->dispatchEvent(e);
  }
}
}  // namespace

// ---------------------------------------------------------------- SymbolInfo

int SymbolInfo::frameOf(std::string_view label) const {
  // The first label of that name wins. 0 means there is no such label; it can't clash with a real
  // frame as long as frames count from 1, as faceAt also takes them to.
  for (const auto& l : labels)
    if (l.name == label) return l.frame;
  return 0;
}

std::string SymbolInfo::labelAt(int frame) const {
  for (const auto& l : labels)
    if (l.frame == frame) return l.name;
  return {};
}

bool SymbolInfo::stopsAt(int frame) const {
  return std::find(stops.begin(), stops.end(), frame) != stops.end();
}

bool SymbolInfo::blankAt(int frame) const {
  return std::find(blank.begin(), blank.end(), frame) != blank.end();
}

namespace {
constexpr std::pair<Role, const char*> kRoleNames[] = {
    {Role::Look, "look"},   {Role::Drop, "drop"},       {Role::Object, "object"},
    {Role::Go, "go"},       {Role::Button, "button"},   {Role::Close, "close"},
    {Role::Confirm, "confirm"}, {Role::Back, "back"},   {Role::Backdrop, "backdrop"}};
}  // namespace

// Role::None is not in the table, so it gives an empty string, which roleNamed turns back into
// Role::None.
const char* roleName(Role r) {
  for (const auto& [role, name] : kRoleNames)
    if (role == r) return name;
  return "";
}

// An unknown name gives nullopt and not Role::None, so a caller can tell a misspelt role from one
// left blank.
std::optional<Role> roleNamed(std::string_view name) {
  if (name.empty()) return Role::None;
  for (const auto& [role, n] : kRoleNames)
    if (n == name) return role;
  return std::nullopt;
}

// ---------------------------------------------------------------- DisplayObject

const Placement* DisplayObject::placement() const {
  // The placement is held as an index into the symbol of the clip that placed this object, so it
  // is checked against the current size at each call. The result points into the symbol's vector
  // and lasts no longer than that vector stays unchanged.
  auto clip = placedIn_ ? placedIn_->asClip() : nullptr;
  if (!clip || !clip->symbol() || placement_ >= clip->symbol()->placements.size()) return nullptr;
  return &clip->symbol()->placements[placement_];
}

std::string DisplayObject::title() const {
  // The most specific source wins: the object's own title, then its placement's, then its
  // symbol's. An own title that is set but empty still ends the search, while an empty placement
  // title falls through.
  if (title_) return *title_;
  if (const Placement* p = placement(); p && !p->title.empty()) return p->title;
  if (auto mc = asClip(); mc && mc->symbol()) return mc->symbol()->title;
  return {};
}

Role DisplayObject::role() const {
  // Same order as title(). An own role of None hides the others, whereas None on a placement means
  // it has no say and the symbol's role is used.
  if (role_) return *role_;
  if (const Placement* p = placement(); p && p->role != Role::None) return p->role;
  if (auto mc = asClip(); mc && mc->symbol()) return mc->symbol()->role;
  return Role::None;
}

DisplayObject::DisplayObject() {
  if (Loop* l = Loop::currentOrNull()) owner_ = l->currentOwner();
}
DisplayObject::~DisplayObject() = default;

// Keeps the angle above -180 and up to 180: 270 becomes -90, 540 becomes 180 and -180 becomes 180.
// NaN and infinity are dropped, leaving the old angle.
void DisplayObject::setRotation(double deg) {
  if (!std::isfinite(deg)) return;
  double r = std::fmod(deg, 360.0);
  if (r > 180) r -= 360;
  if (r <= -180) r += 360;
  assignDrawn(rotation_, r);
}

// The walk begins at the object itself, so a change to something hidden or fully transparent is
// not reported.
void DisplayObject::markChanged() { countChangeFrom(this); }

void DisplayObject::setFaces(std::vector<int> frames, int first) {
  assignDrawn(faceFrames_, std::move(frames));
  assignDrawn(firstFace_, first);
}

// Maps a frame to a face number. With frames {3, 7} and a first face of 1, frame 7 is at position
// 1 and gives 2, and frame 5 gives nothing. Without a list each frame is a face, so frame 4 with a
// first face of 0 gives 3.
std::optional<int> DisplayObject::faceAt(int frame) const {
  if (faceFrames_.empty()) return frame - 1 + firstFace_;
  auto at = std::find(faceFrames_.begin(), faceFrames_.end(), frame);
  if (at == faceFrames_.end()) return std::nullopt;
  return static_cast<int>(at - faceFrames_.begin()) + firstFace_;
}

void DisplayObject::setName(std::string name) {
  if (name_ == name) return;
  // The parent's name index still files this object under the old name and childRenamed reads the
  // new one from the object, so the old name must be saved and name_ set before the call.
  std::string old = std::move(name_);
  name_ = std::move(name);
  if (parent_) parent_->childRenamed(this, old);
  markChanged();
}

void DisplayObject::listenersChanged() {
  markChanged();
  // An object counts once however many handlers it has. listensEnterFrame_ remembers what was last
  // added to the counters, so only a switch between none and some reaches the ancestors.
  const bool listens = hasEventListener(ev::EnterFrame);
  if (listens == listensEnterFrame_) return;
  listensEnterFrame_ = listens;
  addBelow(0, listens ? 1 : -1);
}

// Adds to the counters of this object and all its ancestors; each counter therefore covers the
// object itself and everything below it. The sum is done in signed 64 bits because the counters
// are unsigned and the deltas may be negative.
void DisplayObject::addBelow(int playing, int listening) {
  for (DisplayObject* o = this; o; o = o->parent_) {
    o->playingBelow_ = static_cast<uint32_t>(static_cast<int64_t>(o->playingBelow_) + playing);
    o->listeningBelow_ =
        static_cast<uint32_t>(static_cast<int64_t>(o->listeningBelow_) + listening);
  }
}

// Counts a change on the stage when `o` (and so what changed inside it) is drawn: on the
// stage, and neither it nor an ancestor hidden or fully transparent.
void DisplayObject::countChangeFrom(DisplayObject* o) {
  for (; o; o = o->parent_) {
    // Written as !(alpha > 0) so that a NaN alpha also counts as not drawn.
    if (!o->drawn() || !(o->alpha_ > 0)) return;
    if (!o->parent_ && o->isStage_) static_cast<Stage*>(o)->noteDrawnChange();
  }
}

// Showing, hiding, fading in or out: drawn when the parent is.
void DisplayObject::setVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  // The walk starts at the parent because countChangeFrom gives up at an object that isn't drawn:
  // starting here, the change from shown to hidden would never be counted. The stage has no parent
  // and reports for itself.
  if (parent_) countChangeFrom(parent_);
  else if (isStage_) static_cast<Stage*>(this)->noteDrawnChange();
  if (v && parent_) parent_->childShown(*this);
}

void DisplayObject::setOutOfWindow(bool v) {
  if (outOfWindow_ == v) return;
  outOfWindow_ = v;
  if (parent_) countChangeFrom(parent_);
}

void DisplayObject::setAlpha(double v) {
  if (alpha_ == v) return;
  alpha_ = v;
  // As in setVisible, the parent is the starting point, so a fade from 1 to 0 is still counted
  // although the object is now transparent.
  if (parent_) countChangeFrom(parent_);
  else if (isStage_) static_cast<Stage*>(this)->noteDrawnChange();
}

Matrix DisplayObject::matrix() const {
  return Matrix::compose(x_, y_, scaleX_, scaleY_, rotation_);
}

Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = matrix();
  // Each ancestor's matrix goes on the left, so the object's own transform applies first and the
  // root's last. The root's matrix is included.
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->matrix() * m;
  return m;
}

// `m` takes this object's local space to the space `r` is measured in. The override in
// DisplayObjectContainer multiplies in each child's matrix on the way down.
void DisplayObject::addContentBounds(const Matrix& m, Rect& r) const {
  if (!placeholder_.empty()) r = r.united(m.applyBounds(placeholder_));
}

Rect DisplayObject::getBounds(const DisplayObject* space) const {
  Matrix toSpace = concatenatedMatrix();
  // With a space given, the result goes up to the root and back down into that space: an object at
  // x 110 under the root, measured in a sibling at x 100, starts at x 10. With null it stays in
  // root coordinates.
  if (space) toSpace = space->concatenatedMatrix().inverted() * toSpace;
  Rect r;
  addContentBounds(toSpace, r);
  // Without content there is still a position: a rectangle of size zero at the object's origin.
  if (r.empty()) {
    Point o = toSpace.apply({0, 0});
    return {o.x, o.y, 0, 0};
  }
  return r;
}

// Measured in the parent's space, because the object's own matrix is applied: its scale and
// rotation count, its ancestors' do not.
double DisplayObject::width() const {
  Rect r;
  addContentBounds(matrix(), r);
  return r.empty() ? 0 : r.width;
}

double DisplayObject::height() const {
  Rect r;
  addContentBounds(matrix(), r);
  return r.empty() ? 0 : r.height;
}

void DisplayObject::setWidth(double w) {
  double cur = width();
  // Scales by the ratio of wanted to current width: at scaleX 2 and width 50, asking for 100 gives
  // scaleX 4. An object of no width has no ratio to work from and is left as it is.
  if (cur > 0 && std::isfinite(w)) assignDrawn(scaleX_, scaleX_ * (w / cur));
}

void DisplayObject::setHeight(double h) {
  double cur = height();
  if (cur > 0 && std::isfinite(h)) assignDrawn(scaleY_, scaleY_ * (h / cur));
}

DisplayObject* DisplayObject::root() {
  DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

const DisplayObject* DisplayObject::root() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

Stage* DisplayObject::stage() const {
  DisplayObject* r = const_cast<DisplayObject*>(root());
  // The root is the stage only if its flag says so, and that flag is what makes the cast valid.
  // For a detached tree the result is null.
  return r->isStage_ ? static_cast<Stage*>(r) : nullptr;
}

// The object and every ancestor must be drawn and the root must be the stage. Alpha plays no part
// here, unlike in countChangeFrom.
bool DisplayObject::visibleOnStage() const {
  const DisplayObject* o = this;
  for (; o->parent_; o = o->parent_)
    if (!o->drawn()) return false;
  return o->isStage_ && o->drawn();
}

void DisplayObject::removeFromParent() {
  if (parent_) parent_->removeChild(this);
}

Point DisplayObject::localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }

Point DisplayObject::globalToLocal(Point p) const {
  return concatenatedMatrix().inverted().apply(p);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
  // Compares the two bounding rectangles, not the shapes inside them.
  return stageBounds().intersects(other.stageBounds());
}

namespace {
// `m` is the full matrix of `o`, so the point is brought back into local space and tested against
// the untransformed placeholder. A rotated object is thus hit by its real outline and not by its
// bounding box.
bool shapeHit(const DisplayObject& o, const Matrix& m, Point p, bool checkVisible) {
  if (checkVisible && !o.drawn()) return false;
  if (!o.placeholder().empty()) {
    Point l = m.inverted().apply(p);
    if (o.placeholder().contains(l.x, l.y)) return true;
  }
  if (auto c = o.asContainer())
    for (const auto& ch : c->children())
      if (shapeHit(*ch, m * ch->matrix(), p, true)) return true;
  return false;
}
}  // namespace

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
  if (!shapeFlag) return stageBounds().contains(stageX, stageY);
  // The tested object's own visibility is ignored, so a hidden object can still be hit; hidden
  // descendants are skipped together with their content.
  return shapeHit(*this, concatenatedMatrix(), {stageX, stageY}, false);
}

Point DisplayObject::mousePosition() const {
  Stage* s = stage();
  // An object off the stage has no stage of its own and borrows the current one, so the pointer
  // can still be read in its coordinates.
  if (!s) s = Stage::current();
  return globalToLocal(s ? s->pointer() : Point{});
}

Value DisplayObject::prop(std::string_view key) const {
  auto it = props_.find(key);
  return it == props_.end() ? Value() : it->second;
}

void DisplayObject::setProp(std::string_view key, Value v) {
  // The search works on the view; a string for the key is built just when a new entry is added.
  auto it = props_.find(key);
  if (it == props_.end())
    props_.emplace(std::string(key), std::move(v));
  else
    it->second = std::move(v);
}

bool DisplayObject::hasProp(std::string_view key) const { return props_.find(key) != props_.end(); }

bool DisplayObject::removeProp(std::string_view key) {
  auto it = props_.find(key);
  if (it == props_.end()) return false;
  props_.erase(it);
  return true;
}

double DisplayObject::numberProperty(std::string_view key) const {
  if (key == "x") return x_;
  if (key == "y") return y_;
  if (key == "scaleX") return scaleX_;
  if (key == "scaleY") return scaleY_;
  if (key == "rotation") return rotation_;
  if (key == "alpha") return alpha_;
  if (key == "width") return width();
  if (key == "height") return height();
  // Names that aren't built in come from the dynamic properties. setNumberProperty makes the same
  // split, so "x" reaches the real field and not an entry in props_.
  return prop(key).toNumber();
}

void DisplayObject::setNumberProperty(std::string_view key, double v) {
  if (key == "x")
    setX(v);
  else if (key == "y")
    setY(v);
  else if (key == "scaleX")
    setScaleX(v);
  else if (key == "scaleY")
    setScaleY(v);
  else if (key == "rotation")
    setRotation(v);
  else if (key == "alpha")
    setAlpha(v);
  else if (key == "width")
    setWidth(v);
  else if (key == "height")
    setHeight(v);
  else
    setProp(key, Value::number(v));
}

std::string DisplayObject::path() const {
  std::vector<const DisplayObject*> chain;
  // The loop ends before the object without a parent, so the root is left out and its own path is
  // empty. Unnamed steps show as "?", as in "panel.?.ok".
  for (const DisplayObject* o = this; o->parent_; o = o->parent_) chain.push_back(o);
  std::string s;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!s.empty()) s.push_back('.');
    s += (*it)->name_.empty() ? std::string("?") : (*it)->name_;
  }
  return s;
}

std::string DisplayObject::describe() const {
  std::string s(1, '\'');
  s += path();
  s += "'<";
  s += symbolName_.empty() ? kindName() : symbolName_;
  s += ">";
  if (!onStage()) s += discarded_ ? " (discarded)" : " (off stage)";
  return s;
}

EventDispatcher* DisplayObject::bubbleParent() const { return parent_; }

void DisplayObject::markDiscarded(bool d) {
  discarded_ = d;
  if (auto c = asContainer())
    for (const auto& ch : c->children()) ch->markDiscarded(d);
}

// ---------------------------------------------------------------- DisplayObjectContainer

DisplayObjectContainer::DisplayObjectContainer() { isContainer_ = true; }

DisplayObjectContainer::~DisplayObjectContainer() {
  // Children can outlive the container through other pointers, so their back links are cleared.
  // Null slots are holes left by removeChildLeavingHole.
  for (auto& c : children_) {
    if (!c) continue;
    c->parent_ = nullptr;
    c->placedIn_ = nullptr;
  }
}

void DisplayObjectContainer::addContentBounds(const Matrix& m, Rect& r) const {
  DisplayObject::addContentBounds(m, r);
  for (const auto& c : children()) c->addContentBounds(m * c->matrix(), r);
}

DisplayObjectPtr DisplayObjectContainer::addChild(DisplayObjectPtr child) {
  // A child that is already here moves to the end without any added or removed events.
  if (child && child->parent_ == this) {
    setChildIndex(child.get(), numChildren() - 1);
    return child;
  }
  return addChildAt(std::move(child), numChildren());
}

// Returns the child even when it refuses to add it, so the result is no proof of success; null
// comes back for a null child alone. The order is: leave the old parent, insert, runInit, Added,
// AddedToStage, construct.
DisplayObjectPtr DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
  if (!child) {
    traceWarn(kTag, "addChild of a null object on " + describe());
    return nullptr;
  }
  if (child.get() == this) {
    traceWarn(kTag, "cannot add " + describe() + " to itself");
    return child;
  }
  // Adding an ancestor here would close the parent chain into a ring, and the walks up to the root
  // would never end.
  if (auto cc = child->asContainer(); cc && cc->contains(this)) {
    traceWarn(kTag, "cannot add " + child->describe() + " inside its own content");
    return child;
  }
  if (child->parent_ == this) {
    setChildIndex(child.get(), index);
    return child;
  }
  if (child->parent_) child->parent_->removeChild(child.get());
  if (child->parent_) return child;                    // a removal handler put it somewhere else
  if (child->discarded_) child->markDiscarded(false);  // explicitly re-used by code
  // Clamped this late because handlers run by the removal above may have changed the number of
  // children.
  index = std::clamp(index, 0, numChildren());
  insertChild(child, index);
  auto* childClip = child->asClip();
  // A clip not yet constructed is initialised before any handler sees it, and constructed after
  // the events. constructed() is asked again below because a handler may have brought that about
  // meanwhile.
  if (childClip && !childClip->constructed()) childClip->runInit();
  {
    Event e(ev::Added, true);
    child->dispatchEvent(e);
  }
  // A handler of Added may have moved the child; the events for its new place are then not this
  // call's business.
  if (onStage() && child->parent_ == this) dispatchStageEvent(child, ev::AddedToStage);
  if (childClip && !childClip->constructed()) childClip->construct();
  return child;
}

// Links the child in without events. `index` must lie between 0 and the child count, and the child
// must have no parent.
void DisplayObjectContainer::insertChild(DisplayObjectPtr child, int index) {
  closeHoles();
  child->parent_ = this;
  // The link to the placing clip survives a return to the same container, but not a move to
  // another one.
  if (child->placedIn_ != this) child->placedIn_ = nullptr;
  addBelow(static_cast<int>(child->playingBelow_), static_cast<int>(child->listeningBelow_));
  // Read now, because `child` is moved into the vector before the change is reported.
  const bool shown = child->drawn() && child->alpha_ > 0;
  const auto at = static_cast<size_t>(index);
  child->indexHint_ = at;
  if (at < children_.size()) staleIndexesFrom(at + 1);
  // Must come before the insert: indexName tells an append from an insert in the middle by
  // comparing the index with the old size.
  if (names_) indexName(child.get(), at);
  ++childrenVersion_;
  children_.insert(children_.begin() + index, std::move(child));
  if (shown) markChanged();
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObject* child) {
  int idx = getChildIndex(child);
  if (idx < 0) {
    traceDebug(kTag, "removeChild: not a child of " + describe());
    return nullptr;
  }
  // This copy keeps the child alive through the handlers and the detaching. The events go out
  // while the child is still attached, so handlers see its parent and stage.
  DisplayObjectPtr keep = children_[static_cast<size_t>(idx)];
  {
    Event e(ev::Removed, true);
    keep->dispatchEvent(e);
  }
  if (onStage() && keep->parent_ == this) dispatchStageEvent(keep, ev::RemovedFromStage);
  // Handlers may have shifted the children, so the first index can't be trusted any more.
  idx = getChildIndex(keep.get());
  if (idx < 0) return keep;  // a handler moved it already
  return detachAt(static_cast<size_t>(idx), false);
}

DisplayObjectPtr DisplayObjectContainer::removeChildLeavingHole(const DisplayObject* child) {
  // Uses indexOf and not getChildIndex, which would close the holes and shift the positions that
  // this method is meant to keep.
  int idx = indexOf(child);
  if (idx < 0) return nullptr;
  DisplayObjectPtr keep = children_[static_cast<size_t>(idx)];
  {
    Event e(ev::Removed, true);
    keep->dispatchEvent(e);
  }
  if (onStage() && keep->parent_ == this) dispatchStageEvent(keep, ev::RemovedFromStage);
  idx = indexOf(keep.get());  // a handler may have looked (closing the holes) or moved it
  if (idx < 0) return keep;
  return detachAt(static_cast<size_t>(idx), true);
}

DisplayObjectPtr DisplayObjectContainer::detachAt(size_t index, bool leaveHole) {
  // Moving the pointer out leaves null in the slot, and that null is the hole when leaveHole is
  // set. Otherwise the slot is erased and the later children shift down by one.
  DisplayObjectPtr keep = std::move(children_[index]);
  if (keep->drawn() && keep->alpha_ > 0) markChanged();
  if (names_) unindexName(keep.get());
  ++childrenVersion_;
  if (leaveHole) {
    ++holes_;
  } else {
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    staleIndexesFrom(index);
  }
  keep->parent_ = nullptr;
  // Takes the whole subtree's share off this container and its ancestors: removing a child with a
  // listening count of 3 lowers each of them by 3. It mirrors the call in insertChild.
  addBelow(-static_cast<int>(keep->playingBelow_), -static_cast<int>(keep->listeningBelow_));
  return keep;
}

// Closing holes may shift any child, so the hints are all rewritten from slot 0.
void DisplayObjectContainer::compact() const {
  std::erase(children_, nullptr);
  holes_ = 0;
  staleFrom_ = 0;
  refreshIndexes();
}

// Hints below staleFrom_ are up to date; those from there on may be old. With staleFrom_ at 2 and
// five slots, slots 2 to 4 are rewritten, so several edits in a row can share one pass.
void DisplayObjectContainer::refreshIndexes() const {
  for (size_t i = staleFrom_; i < children_.size(); ++i)
    if (children_[i]) children_[i]->indexHint_ = i;
  staleFrom_ = children_.size();
}

int DisplayObjectContainer::indexOf(const DisplayObject* child) const {
  if (!child || child->parent_ != this) return -1;
  size_t h = child->indexHint_;
  // The hint is believed only if that slot really holds the child. An old hint costs a refresh and
  // never gives a wrong position. Holes count as positions here.
  if (h >= children_.size() || children_[h].get() != child) {
    refreshIndexes();
    h = child->indexHint_;
    if (h >= children_.size() || children_[h].get() != child) return -1;
  }
  return static_cast<int>(h);
}

void DisplayObjectContainer::buildNameIndex() const {
  closeHoles();
  names_ = std::make_unique<
      std::unordered_map<std::string, NameEntry, NameHash, std::equal_to<>>>();
  for (const auto& c : children_) {
    // Each entry holds how many children bear the name and which comes first. A null `first` with
    // a count above 0 means the order is unknown, and getChildByName then scans for it.
    NameEntry& e = (*names_)[c->name_];
    if (e.count++ == 0) e.first = c.get();
  }
}

void DisplayObjectContainer::indexName(DisplayObject* child, size_t index) {
  NameEntry& e = (*names_)[child->name_];
  // Added last, an earlier child of the name stays first; elsewhere it is found again.
  if (e.count++ == 0)
    e.first = child;
  else if (index < children_.size())
    e.first = nullptr;
}

void DisplayObjectContainer::reorderedName(const DisplayObject* child) {
  if (!names_) return;
  auto it = names_->find(child->name_);
  // A sole bearer of a name stays first wherever it moves; with two or more, the move may have
  // changed which one leads.
  if (it != names_->end() && it->second.count > 1) it->second.first = nullptr;
}

void DisplayObjectContainer::unindexName(const DisplayObject* child) {
  auto it = names_->find(child->name_);
  if (it == names_->end()) return;
  if (--it->second.count == 0)
    names_->erase(it);
  else if (it->second.first == child)
    it->second.first = nullptr;
}

void DisplayObjectContainer::childRenamed(DisplayObject* child, const std::string& oldName) {
  if (!names_) return;
  auto it = names_->find(oldName);
  // The old entry is found by the name passed in, since the child already bears the new one.
  if (it != names_->end()) {
    if (--it->second.count == 0)
      names_->erase(it);
    else if (it->second.first == child)
      it->second.first = nullptr;
  }
  NameEntry& e = (*names_)[child->name_];
  if (e.count++ == 0)
    e.first = child;
  else
    e.first = nullptr;
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
  auto c = getChildAt(index);
  if (!c) return nullptr;
  return removeChild(c.get());
}

void DisplayObjectContainer::removeChildren() {
  while (!children().empty()) {
    // Stops when a removal didn't shrink the list, as the loop could otherwise run forever.
    size_t before = children_.size();
    removeChild(children_.back().get());
    if (children_.size() >= before) break;  // a handler keeps re-adding
  }
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) {
    traceDebug(kTag, "getChildAt(" + std::to_string(index) + ") out of range on " + describe());
    return nullptr;
  }
  return children_[static_cast<size_t>(index)];
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  closeHoles();
  return indexOf(child);
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
  int cur = getChildIndex(child);
  if (cur < 0) {
    traceDebug(kTag, "setChildIndex: not a child of " + describe());
    return;
  }
  // The child was found, so there is at least one child and the upper bound is never below 0.
  index = std::clamp(index, 0, numChildren() - 1);
  if (index == cur) return;
  DisplayObjectPtr c = children_[static_cast<size_t>(cur)];
  children_.erase(children_.begin() + cur);
  // `index` is the final position, counted after the erase: in [A, B, C], moving A to 2 gives [B,
  // C] and then [B, C, A]. Positions below the smaller of the two indexes keep their hints.
  children_.insert(children_.begin() + index, std::move(c));
  staleIndexesFrom(static_cast<size_t>(std::min(cur, index)));
  ++childrenVersion_;
  reorderedName(children_[static_cast<size_t>(index)].get());
  markChanged();
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
  int i = getChildIndex(a), j = getChildIndex(b);
  if (i < 0 || j < 0) {
    traceDebug(kTag, "swapChildren: not a child of " + describe());
    return;
  }
  swapChildrenAt(i, j);
}

void DisplayObjectContainer::swapChildrenAt(int i, int j) {
  if (i < 0 || j < 0 || i >= numChildren() || j >= numChildren()) {
    traceDebug(kTag, "swapChildrenAt out of range on " + describe());
    return;
  }
  if (i == j) return;
  auto& a = children_[static_cast<size_t>(i)];
  auto& b = children_[static_cast<size_t>(j)];
  std::swap(a, b);
  // `a` and `b` refer to slots, so after the swap `a` is the object now at `i`. Both hints are set
  // right here, and no other child has moved.
  a->indexHint_ = static_cast<size_t>(i);
  b->indexHint_ = static_cast<size_t>(j);
  reorderedName(a.get());
  reorderedName(b.get());
  ++childrenVersion_;
  markChanged();
}

// An object counts as containing itself; null is contained nowhere.
bool DisplayObjectContainer::contains(const DisplayObject* o) const {
  for (; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(std::string_view name) const {
  constexpr size_t kIndexFrom = 16;  // below this, a scan is as quick as the index
  closeHoles();
  // Once built, the index is used even if the number of children later falls below the limit.
  if (!names_) {
    if (children_.size() < kIndexFrom) {
      for (const auto& c : children_)
        if (c->name() == name) return c;
      return nullptr;
    }
    buildNameIndex();
  }
  auto it = names_->find(name);
  if (it == names_->end()) return nullptr;
  NameEntry& e = it->second;
  if (!e.first) {
    for (const auto& c : children_)
      if (c->name() == name) {
        e.first = c.get();
        break;
      }
    if (!e.first) return nullptr;
  }
  // The indexed pointer is checked against the vector before it is used, and the result is the
  // owning pointer from the slot.
  const int at = indexOf(e.first);
  if (at >= 0) return children_[static_cast<size_t>(at)];
  names_.reset();  // out of step: dropped, built again at the next lookup
  for (const auto& c : children_)
    if (c->name() == name) return c;
  return nullptr;
}

DisplayObjectPtr DisplayObjectContainer::lookup(std::string_view path) const {
  return lookupFor(path, "DisplayObject", true, &detail::isA<DisplayObject>);
}

// Walks the path one name at a time: "panel.ok" finds "panel" here, then "ok" inside it. Each step
// but the last must be a container, and typeOk judges just the final object.
DisplayObjectPtr DisplayObjectContainer::lookupFor(std::string_view path, const char* wanted,
                                                   bool quiet,
                                                   bool (*typeOk)(const DisplayObject*)) const {
  const DisplayObjectContainer* cur = this;
  DisplayObjectPtr found;
  size_t pos = 0;
  while (true) {
    size_t dot = path.find('.', pos);
    std::string_view step = path.substr(pos, dot == std::string_view::npos ? path.npos : dot - pos);
    bool last = dot == std::string_view::npos;
    found = cur ? cur->getChildByName(step) : nullptr;
    // An empty step, as in "a..b" or an empty path, fails even if an unnamed child exists that
    // getChildByName would match.
    if (!found || step.empty()) {
      if (!quiet) detail::traceMissing(this, path, step, wanted, false);
      return nullptr;
    }
    if (last) break;
    cur = found->asContainer();
    if (!cur) {
      if (!quiet) detail::traceMissing(this, path, step, "container", true);
      return nullptr;
    }
    pos = dot + 1;
  }
  if (!typeOk(found.get())) {
    // The path is passed as the step too, so traceMissing doesn't repeat it in brackets at the
    // end.
    if (!quiet) detail::traceMissing(this, path, path, wanted, true);
    return nullptr;
  }
  return found;
}

namespace {
// A count and not a flag, so nested scopes work: misses go back to being warnings when the last
// one ends. Lookups return the same either way; it changes the trace level alone.
int missesExpected = 0;  // the MissesExpected alive
}  // namespace

MissesExpected::MissesExpected() { ++missesExpected; }
MissesExpected::~MissesExpected() { --missesExpected; }

void detail::traceMissing(const DisplayObject* parent, std::string_view path, std::string_view step,
                          const char* wanted, bool wrongType) {
  std::string msg;
  if (!parent) {
    msg = "lookup of '" + std::string(path) + "' on a null parent";
  } else if (wrongType) {
    msg = parent->describe() + ": '" + std::string(step) + "' is not a " + wanted;
    if (step != path) msg += " (path '" + std::string(path) + "')";
  } else {
    msg = parent->describe() + ": no child '" + std::string(step) + "'";
    if (step != path) msg += " (path '" + std::string(path) + "')";
  }
  if (missesExpected > 0)
    traceInfo(kTag, msg);
  else
    traceWarn(kTag, msg);
}

// ---------------------------------------------------------------- Sprite, TextField

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

TextField::TextField() { isText_ = true; }
TextField::~TextField() = default;

}  // namespace lf
