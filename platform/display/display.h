// The display tree: DisplayObject, DisplayObjectContainer, Sprite, MovieClip, TextField.
//
// Objects are shared: always create them with std::make_shared (or lf::make / a Library).
// A parent holds its children; a child only points back. An object removed from the tree stays
// valid while referenced; acting on it changes nothing on screen.
//
// Timelines (MovieClip): frames 1..N with labels. A child placed on the timeline exists only on
// the frames of its placement: entering a frame creates the children placed there (their class
// constructed, their frame 1 built and its script run), leaving their span removes and discards
// them, coming back makes new instances; an instance whose span holds both frames keeps its
// identity. A discarded clip ignores jumps and play/stop.
//
// Jumps (gotoAndStop, gotoAndPlay, nextFrame, prevFrame):
//  - from a handler, timer, tween or load result they are synchronous: when the call returns,
//    the new frame's children exist and their frame-1 scripts and the clip's own frame script
//    have run;
//  - from inside a frame script the playhead and children change at once, but the scripts are
//    queued and run, in order, right after the running script returns;
//  - a jump to the frame the clip stands on runs nothing (gotoAndPlay then just plays);
//  - nextFrame on the last frame stays; playing past the last frame wraps to frame 1.
// Only clips on the stage step and get enter-frame events (see stage.h).
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/display/event.h"
#include "platform/display/geometry.h"
#include "platform/display/symbol.h"
#include "platform/value/value.h"

namespace lf {

class DisplayObjectContainer;
class MovieClip;
class Stage;
class TextField;

struct GlowFilter {
  uint32_t color = 0xFF0000;  // 0xRRGGBB
  double alpha = 1;
  double blurX = 6;
  double blurY = 6;
  double strength = 2;
  bool inner = false;
  bool knockout = false;
  bool operator==(const GlowFilter&) const = default;
};

class DisplayObject : public EventDispatcher {
 public:
  DisplayObject();
  ~DisplayObject() override;

  std::shared_ptr<DisplayObject> self() {
    return std::static_pointer_cast<DisplayObject>(shared_from_this());
  }
  std::shared_ptr<const DisplayObject> self() const {
    return std::static_pointer_cast<const DisplayObject>(shared_from_this());
  }

  // ---- identity ----
  const std::string& name() const { return name_; }
  void setName(std::string name);
  // Library symbol (class) name; "" for objects made in code.
  const std::string& symbolName() const { return symbolName_; }
  void setSymbolName(std::string s) { assignDrawn(symbolName_, std::move(s)); }
  // What a player is told the object is (English; the stage's words translate it) and what it
  // is for: set here, else its placement's, else its symbol's ("" and Role::None: nothing). Set
  // here to "" or Role::None, the object says nothing or is for nothing, whatever the others.
  std::string title() const;
  void setTitle(std::string t) { assignDrawn(title_, std::optional<std::string>(std::move(t))); }
  Role role() const;
  void setRole(Role r) { assignDrawn(role_, std::optional<Role>(r)); }
  // A clip whose frame is something a player reads (a wheel's digit, a dial, a counter, a
  // meter): its frame number is shown on it.
  bool readsByFrame() const { return readsByFrame_; }
  void setReadsByFrame(bool v) { assignDrawn(readsByFrame_, v); }
  // The faces such a clip shows where they are not its frame numbers: the frames it rests on in
  // order (a dial's stops; empty: every frame) and the number the first of them shows (0 for a
  // wheel whose first face is 0). faceAt is that number for a frame, none for a frame between
  // stops.
  void setFaces(std::vector<int> frames, int first);
  std::optional<int> faceAt(int frame) const;
  // A hint's mark: drawn as a pointer whose tip ends at the mark's middle and whose body
  // stands beside it, so that what it points at stays readable.
  bool pointsAt() const { return pointsAt_; }
  void setPointsAt(bool v) { assignDrawn(pointsAt_, v); }
  // The timeline placement that made the object (nullptr for one made in code).
  const Placement* placement() const;

  // ---- transform (relative to the parent) ----
  double x() const { return x_; }
  double y() const { return y_; }
  void setX(double v) { assignDrawn(x_, v); }
  void setY(double v) { assignDrawn(y_, v); }
  void setPosition(double px, double py) {
    assignDrawn(x_, px);
    assignDrawn(y_, py);
  }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  void setScaleX(double v) { assignDrawn(scaleX_, v); }
  void setScaleY(double v) { assignDrawn(scaleY_, v); }
  void setScale(double v) {
    assignDrawn(scaleX_, v);
    assignDrawn(scaleY_, v);
  }
  double rotation() const { return rotation_; }  // degrees
  void setRotation(double deg);                  // kept in (-180, 180]
  double alpha() const { return alpha_; }
  void setAlpha(double v);
  bool visible() const { return visible_; }
  void setVisible(bool v);
  // Left out of its container's window: neither drawn nor reached by the pointer, as if hidden,
  // while visible() keeps the value the program gave it (a slot scrolled out of a strip's window
  // still holds its item). Off by default.
  bool outOfWindow() const { return outOfWindow_; }
  void setOutOfWindow(bool v);
  // Drawn when its parent is: visible and not out of its window.
  bool drawn() const { return visible_ && !outOfWindow_; }
  // Size of the bounds in the parent's coordinates; setting one changes the scale.
  double width() const;
  double height() const;
  void setWidth(double w);
  void setHeight(double h);
  Matrix matrix() const;  // own coordinates -> parent's
  // Own coordinates -> the root's (the stage's when on stage).
  Matrix concatenatedMatrix() const;

  // ---- tree ----
  DisplayObjectContainer* parent() const { return parent_; }
  template <class T = MovieClip>
  T* parentAs() const;
  // The top of this object's tree (itself when it has no parent).
  DisplayObject* root();
  const DisplayObject* root() const;
  Stage* stage() const;  // nullptr when not on the stage
  bool onStage() const { return stage() != nullptr; }
  // Drawn itself and every ancestor (and on the stage).
  bool visibleOnStage() const;
  // Removed by its parent's timeline when it left its frame span. Jumps on it do nothing.
  bool discarded() const { return discarded_; }
  // Takes the object out of its parent (no effect without one).
  void removeFromParent();

  // ---- geometry ----
  // Placeholder content: a rectangle in own coordinates (empty: none). Clips from a movie get
  // their symbol's bounds; text fields their box.
  const Rect& placeholder() const { return placeholder_; }
  void setPlaceholder(Rect r) { assignDrawn(placeholder_, r); }
  // Bounds of the content (own placeholder and all children, hidden ones too) in the
  // coordinates of `space`; nullptr means the root's (stage) coordinates.
  Rect getBounds(const DisplayObject* space) const;
  Rect localBounds() const { return getBounds(this); }
  Rect stageBounds() const { return getBounds(nullptr); }
  Point localToGlobal(Point p) const;
  Point globalToLocal(Point p) const;
  // Bounding boxes in stage coordinates overlap.
  bool hitTestObject(const DisplayObject& other) const;
  bool hitTestObject(const std::shared_ptr<DisplayObject>& other) const {
    return other && hitTestObject(*other);
  }
  // The stage point lies inside the stage bounds; with shapeFlag, inside the placeholder of
  // this object or of a visible descendant.
  bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
  // The pointer's position in this object's coordinates.
  Point mousePosition() const;
  double mouseX() const { return mousePosition().x; }
  double mouseY() const { return mousePosition().y; }

  // ---- filters ----
  const std::vector<GlowFilter>& filters() const { return filters_; }
  void setFilters(std::vector<GlowFilter> f) { assignDrawn(filters_, std::move(f)); }
  void setGlow(const GlowFilter& g) { assignDrawn(filters_, std::vector<GlowFilter>{g}); }
  void clearFilters() { assignDrawn(filters_, std::vector<GlowFilter>{}); }

  // ---- input ----
  // Off: the object is not a target; presses fall through to what lies beneath, or go to an
  // enabled ancestor. A plain switch: the last call wins.
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }

  // ---- dynamic properties ----
  Value prop(std::string_view key) const;  // undefined when unset
  void setProp(std::string_view key, Value v);
  bool hasProp(std::string_view key) const;
  bool removeProp(std::string_view key);

  // Numeric properties by name (for tweens): "x", "y", "scaleX", "scaleY", "rotation",
  // "alpha", "width", "height"; any other name is the dynamic property read as a number
  // (NaN when unset).
  double numberProperty(std::string_view key) const;
  void setNumberProperty(std::string_view key, double v);

  // The loop owner current when the object was made: its frame scripts run with it, so what
  // they arm belongs to the same owner.
  OwnerId owner() const { return owner_; }

  // ---- drawing ----
  // Tells the stage this object is on that what it draws changed (the front-end draws again
  // only then). Every setter of a drawn property calls it when the value changes: placement
  // in the tree, frame, visibility, text, transform, colour, filters, names and placeholders.
  // Changes inside a hidden or fully transparent object are not drawn, so not counted.
  void markChanged();

  // A short description for traces: "name<Symbol>" with the path from the root.
  std::string describe() const;
  std::string path() const;  // instance names from below the root, joined by '.'

  // The object as a container, a timeline clip or a text field (nullptr when it is not one),
  // without a run-time type search: the building and input paths ask this of every object.
  DisplayObjectContainer* asContainer() noexcept;
  const DisplayObjectContainer* asContainer() const noexcept;
  MovieClip* asClip() noexcept;
  const MovieClip* asClip() const noexcept;
  TextField* asText() noexcept;
  const TextField* asText() const noexcept;
  DisplayObject* asDisplayObject() noexcept override { return this; }

  // Casts (nullptr when the object is not a T).
  template <class T>
  std::shared_ptr<T> as() {
    return std::dynamic_pointer_cast<T>(self());
  }

 protected:
  EventDispatcher* bubbleParent() const override;
  void listenersChanged() override;
  virtual const char* kindName() const { return "DisplayObject"; }
  // Adds this object's own content bounds (in the coordinates given by m) to r.
  virtual void addContentBounds(const Matrix& m, Rect& r) const;
  // Sets a drawn field, marking the change when the value differs.
  template <class T>
  void assignDrawn(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    markChanged();
  }

 private:
  friend class DisplayObjectContainer;
  friend class MovieClip;
  friend class Stage;
  friend class TextField;
  void markDiscarded(bool d);
  static void countChangeFrom(DisplayObject* o);
  // Adds to the counts below of this object and of each ancestor.
  void addBelow(int playing, int listening);

  // What the per-frame walks look for, counted over the subtree (this object included), so
  // that they skip every branch holding none: playing clips, and objects with an "enterFrame"
  // listener. Kept as objects join and leave, play and stop, listen and stop listening.
  uint32_t playingBelow_ = 0;
  uint32_t listeningBelow_ = 0;
  bool listensEnterFrame_ = false;

  std::string name_;
  std::string symbolName_;
  std::optional<std::string> title_;
  std::optional<Role> role_;
  bool readsByFrame_ = false;
  std::vector<int> faceFrames_;
  int firstFace_ = 1;
  bool pointsAt_ = false;
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true;
  bool outOfWindow_ = false;
  bool mouseEnabled_ = true;
  bool discarded_ = false;
  bool isStage_ = false;  // the root of the drawn tree: counts its changes
  // What the object is, for the per-frame walks (cheaper than a dynamic_cast per object).
  bool isContainer_ = false;
  bool isClip_ = false;
  bool isText_ = false;
  Rect placeholder_;
  std::vector<GlowFilter> filters_;
  std::map<std::string, Value, std::less<>> props_;
  DisplayObjectContainer* parent_ = nullptr;
  OwnerId owner_ = 0;
  // Set for timeline children: the clip that placed it and the placement's index there.
  const DisplayObjectContainer* placedIn_ = nullptr;
  size_t placement_ = 0;
  // The index in the parent's children it was last seen at.
  mutable size_t indexHint_ = 0;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

class DisplayObjectContainer : public DisplayObject {
 public:
  DisplayObjectContainer();
  ~DisplayObjectContainer() override;

  // Adds on top. A child of another parent leaves it first; a child of this container moves
  // to the top. Adding the container itself or one of its ancestors is refused (traced).
  // Returns the child. An unbuilt clip builds its frame 1 when added.
  DisplayObjectPtr addChild(DisplayObjectPtr child);
  // index is clamped to 0..numChildren.
  DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
  // Not a child: nullptr and a trace line.
  DisplayObjectPtr removeChild(const DisplayObject* child);
  DisplayObjectPtr removeChild(const DisplayObjectPtr& child) { return removeChild(child.get()); }
  DisplayObjectPtr removeChildAt(int index);
  void removeChildren();

  int numChildren() const { return static_cast<int>(children().size()); }
  const std::vector<DisplayObjectPtr>& children() const {
    if (holes_ > 0) compact();
    return children_;
  }
  DisplayObjectPtr getChildAt(int index) const;         // nullptr when out of range
  int getChildIndex(const DisplayObject* child) const;  // -1 when not a child
  int getChildIndex(const DisplayObjectPtr& child) const { return getChildIndex(child.get()); }
  void setChildIndex(const DisplayObject* child, int index);  // index clamped
  void setChildIndex(const DisplayObjectPtr& child, int index) {
    setChildIndex(child.get(), index);
  }
  void swapChildren(const DisplayObject* a, const DisplayObject* b);
  void swapChildren(const DisplayObjectPtr& a, const DisplayObjectPtr& b) {
    swapChildren(a.get(), b.get());
  }
  void swapChildrenAt(int i, int j);
  // Self or a descendant.
  bool contains(const DisplayObject* o) const;

  // ---- lookup by name ----
  // First child of that name, or nullptr. Quiet: for existence tests.
  DisplayObjectPtr getChildByName(std::string_view name) const;
  // Child of that name as a T; nullptr and one trace line when missing or of another type.
  template <class T = MovieClip>
  std::shared_ptr<T> child(std::string_view name) const;
  // Path of instance names "a.b.c" below this container; nullptr and one trace line when a
  // step is missing.
  template <class T = MovieClip>
  std::shared_ptr<T> find(std::string_view path) const;
  // As find(), but throws MissingChild, which ends the running listener or frame script
  // quietly with a trace line: for chains like must("titlemove.TotalLevel")->gotoAndStop(2).
  template <class T = MovieClip>
  std::shared_ptr<T> must(std::string_view path) const;
  // Quiet path lookup (nullptr when missing).
  DisplayObjectPtr lookup(std::string_view path) const;

  // Off: no descendant is a target; the container takes the presses on its content.
  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }

 protected:
  // Called on the container right after one of its children was made visible (a container
  // that stacks what opens over it, such as the shell's panels, reorders its children here).
  virtual void childShown(DisplayObject& /*child*/) {}
  const char* kindName() const override { return "DisplayObjectContainer"; }
  void addContentBounds(const Matrix& m, Rect& r) const override;
  // Inserts without the "already a child" and ancestor checks (the caller made them).
  void insertChild(DisplayObjectPtr child, int index);

 private:
  friend class DisplayObject;
  friend class MovieClip;
  friend class Stage;
  DisplayObjectPtr lookupFor(std::string_view path, const char* wanted, bool quiet,
                             bool (*typeOk)(const DisplayObject*)) const;
  // Removal that leaves an empty slot, closed by the next look at the children (or by
  // closeHoles()): a frame leaving many children of one container then costs one pass.
  DisplayObjectPtr removeChildLeavingHole(const DisplayObject* child);
  void closeHoles() const {
    if (holes_ > 0) compact();
  }
  void compact() const;
  // The child's index, through the index it was last seen at.
  int indexOf(const DisplayObject* child) const;
  void refreshIndexes() const;
  void staleIndexesFrom(size_t index) { staleFrom_ = std::min(staleFrom_, index); }
  DisplayObjectPtr detachAt(size_t index, bool leaveHole);
  // The name index: the first child of each name, with the count of children of that name
  // (first null: to be found again). Built at the first lookup in a container of many
  // children, then kept as children come, go and are renamed.
  struct NameEntry {
    DisplayObject* first = nullptr;
    size_t count = 0;
  };
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  void indexName(DisplayObject* child, size_t index);
  void unindexName(const DisplayObject* child);
  void reorderedName(const DisplayObject* child);  // the first of its name may have changed
  void buildNameIndex() const;
  void childRenamed(DisplayObject* child, const std::string& oldName);

  mutable std::vector<DisplayObjectPtr> children_;
  mutable size_t holes_ = 0;
  uint64_t childrenVersion_ = 0;  // counts the changes to the children's order
  mutable size_t staleFrom_ = 0;  // children from this index may sit elsewhere than they knew
  mutable std::unique_ptr<std::unordered_map<std::string, NameEntry, NameHash, std::equal_to<>>>
      names_;
  bool mouseChildren_ = true;
};

class Sprite : public DisplayObjectContainer {
 public:
  Sprite();
  ~Sprite() override;

  // The hand cursor shows over the sprite when both are on.
  bool buttonMode() const { return buttonMode_; }
  void setButtonMode(bool v) { assignDrawn(buttonMode_, v); }
  bool useHandCursor() const { return useHandCursor_; }
  void setUseHandCursor(bool v) { useHandCursor_ = v; }

  // The sprite follows the pointer until stopDrag(): it keeps its offset from the pointer, or
  // with lockCenter puts its origin on the pointer; bounds (in the parent's coordinates) limit
  // its position. Only one object is dragged at a time.
  void startDrag(bool lockCenter = false, std::optional<Rect> bounds = std::nullopt);
  void stopDrag();
  // After a drag: the innermost visible object under the pointer when it stopped (not the
  // dragged sprite or its content); nullptr when none.
  DisplayObjectPtr dropTarget() const { return dropTarget_.lock(); }

 protected:
  const char* kindName() const override { return "Sprite"; }

 private:
  friend class Stage;
  bool buttonMode_ = false;
  bool useHandCursor_ = true;
  std::weak_ptr<DisplayObject> dropTarget_;
};

class MovieClip : public Sprite {
 public:
  MovieClip();
  ~MovieClip() override;

  // ---- the timeline ----
  int currentFrame() const { return currentFrame_; }
  int totalFrames() const;
  // The label of the current frame, or of the nearest labelled frame before it ("" if none).
  std::string currentLabel() const;
  // The label standing exactly on the current frame ("" if none).
  std::string currentFrameLabel() const;
  const std::vector<FrameLabel>& labels() const;
  int frameOf(std::string_view label) const;  // 0 when there is no such label
  bool hasLabel(std::string_view label) const { return frameOf(label) > 0; }
  bool isPlaying() const { return playing_; }

  void play();
  void stop();
  // Frame numbers are clamped to 1..totalFrames; an unknown label does nothing (traced).
  void gotoAndStop(int frame);
  void gotoAndStop(std::string_view label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(std::string_view label);
  void nextFrame();  // and stop; stays on the last frame
  void prevFrame();  // and stop; stays on frame 1

  // ---- caption ----
  // What the placeholder drawing writes on the clip for a player (an item's name in the
  // current language, say); without one the drawing picks its own.
  using CaptionFn = std::function<std::string(const MovieClip&)>;
  void setCaption(CaptionFn f) { caption_ = std::move(f); }
  bool hasCaption() const { return static_cast<bool>(caption_); }
  std::string caption() const { return caption_ ? caption_(*this) : std::string(); }

  // ---- frame scripts ----
  // Runs each time the clip enters the frame (replaces an earlier script of that frame). A
  // label given before the symbol is bound is resolved when it is bound.
  void addFrameScript(int frame, std::function<void()> script);
  void addFrameScript(std::string_view label, std::function<void()> script);
  // Runs on entering any frame that has no script of its own (a clip that does the same on
  // every frame, such as a text clip showing the language of its frame); empty: none.
  void setEveryFrameScript(std::function<void()> script);

  // ---- symbol binding (used by platform/movie; tests may call it directly) ----
  // Sets the clip's frames, labels, placeholder and placements; `source` creates the placed
  // children (may be null when nothing is placed). Call before the clip is built.
  void bindSymbol(std::shared_ptr<const SymbolInfo> info, std::shared_ptr<SymbolSource> source);
  const std::shared_ptr<const SymbolInfo>& symbol() const { return symbol_; }
  const std::shared_ptr<SymbolSource>& symbolSource() const { return source_; }
  // Called once, after bindSymbol() and before frame 1 is built: a linked class may add its
  // frame scripts and listeners here instead of in its constructor.
  virtual void init() {}
  // Builds frame 1 (its children, then the frame-1 scripts) once; later calls do nothing.
  // Library::create and addChild call it; code that makes a clip with make_shared and never
  // adds it may call it directly.
  void construct();
  bool constructed() const { return constructed_; }
  // Runs init() once (as a class constructor would), without building frame 1. Adding a clip
  // to a parent calls it before the added events, so listeners set up in init() hear them.
  void runInit();

 protected:
  const char* kindName() const override { return "MovieClip"; }

 private:
  friend class Stage;
  friend struct ScriptQueue;
  void enterFrame(int frame, bool fromStep);
  void syncChildren(int from, int to);
  void queueScript(int frame);
  void runScript(int frame);
  void step();  // one display frame of a playing clip
  void setPlaying(bool on);  // a stopped clip with a few frames is drawn shaded by its frame
  bool canAct(const char* op) const;
  int labelFrame(std::string_view label, const char* op) const;

  std::shared_ptr<const SymbolInfo> symbol_;
  std::shared_ptr<SymbolSource> source_;
  // Frame scripts by frame, in frame order: a clip scripts most of its frames or none, and
  // scripts are set in frame order, so a sorted list takes no node per script.
  using FrameScript = std::pair<int, std::function<void()>>;
  std::vector<FrameScript> scripts_;
  // The script of a frame: its own, else the every-frame script (nullptr: none).
  const std::function<void()>* scriptAt(int frame) const;
  std::function<void()> everyFrameScript_;
  CaptionFn caption_;
  std::vector<std::pair<std::string, std::function<void()>>> labelScripts_;
  // Timeline children by placement index (sized at the first child placed).
  std::vector<std::weak_ptr<DisplayObject>> placed_;
  int currentFrame_ = 1;
  int pendingScript_ = 0;  // frame whose script waits in the queue (0: none)
  bool playing_ = true;
  bool constructed_ = false;
  bool initDone_ = false;
};

class TextField : public DisplayObject {
 public:
  TextField();
  ~TextField() override;

  const std::string& text() const { return style_.text; }
  void setText(std::string t) { assignDrawn(style_.text, std::move(t)); }
  void appendText(std::string_view t) {
    if (t.empty()) return;
    style_.text.append(t);
    markChanged();
  }
  uint32_t textColor() const { return style_.color; }
  void setTextColor(uint32_t c) { assignDrawn(style_.color, c); }
  double size() const { return style_.size; }
  void setSize(double s) { assignDrawn(style_.size, s); }
  TextAlign align() const { return style_.align; }
  void setAlign(TextAlign a) { assignDrawn(style_.align, a); }
  const TextStyle& style() const { return style_; }
  void setStyle(TextStyle s) {
    style_ = std::move(s);
    markChanged();
  }
  // The field's box in its own coordinates (the same as placeholder()).
  const Rect& box() const { return placeholder(); }
  void setBox(Rect r) { setPlaceholder(r); }
  bool selectable() const { return selectable_; }
  void setSelectable(bool v) { selectable_ = v; }

 protected:
  const char* kindName() const override { return "TextField"; }

 private:
  TextStyle style_;
  bool selectable_ = true;
};

// make_shared, then build frame 1 for clips (their frame-1 script has run on return, unless
// called from inside a frame script).
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
  auto p = std::make_shared<T>(std::forward<Args>(args)...);
  if constexpr (std::is_base_of_v<MovieClip, T>) p->construct();
  return p;
}

// ---- lookups that accept a null parent: child<T>(parent, "zoom" + std::to_string(n)) ----
// nullptr and one trace line when the parent is null, or the name is missing or of another type.
template <class T = MovieClip>
std::shared_ptr<T> child(const DisplayObject* parent, std::string_view name);
template <class T = MovieClip, class P>
std::shared_ptr<T> child(const std::shared_ptr<P>& parent, std::string_view name) {
  return child<T>(static_cast<const DisplayObject*>(parent.get()), name);
}
template <class T = MovieClip>
std::shared_ptr<T> find(const DisplayObject* parent, std::string_view path);
template <class T = MovieClip, class P>
std::shared_ptr<T> find(const std::shared_ptr<P>& parent, std::string_view path) {
  return find<T>(static_cast<const DisplayObject*>(parent.get()), path);
}

// While one lives, a child that child(), find() or must() does not find is traced at info, not
// as a warning: for steps that go on where the clips they address are gone by design (a
// screen's set-up that runs on after the timeline has moved to the next screen).
class MissesExpected {
 public:
  MissesExpected();
  ~MissesExpected();
  MissesExpected(const MissesExpected&) = delete;
  MissesExpected& operator=(const MissesExpected&) = delete;
};

// ---- implementation of the templates ----
namespace detail {
void traceMissing(const DisplayObject* parent, std::string_view path, std::string_view step,
                  const char* wanted, bool wrongType);
template <class T>
bool isA(const DisplayObject* o) {
  return dynamic_cast<const T*>(o) != nullptr;
}
template <class T>
const char* wantedName() {
  if constexpr (std::is_same_v<T, MovieClip>)
    return "MovieClip";
  else if constexpr (std::is_same_v<T, TextField>)
    return "TextField";
  else if constexpr (std::is_same_v<T, Sprite>)
    return "Sprite";
  else if constexpr (std::is_same_v<T, DisplayObjectContainer>)
    return "DisplayObjectContainer";
  else if constexpr (std::is_same_v<T, DisplayObject>)
    return "DisplayObject";
  else
    return typeid(T).name();
}
}  // namespace detail

template <class T>
T* DisplayObject::parentAs() const {
  return dynamic_cast<T*>(static_cast<DisplayObject*>(parent_));
}

template <class T>
std::shared_ptr<T> DisplayObjectContainer::child(std::string_view name) const {
  auto c = getChildByName(name);
  if (!c) {
    detail::traceMissing(this, name, name, detail::wantedName<T>(), false);
    return nullptr;
  }
  auto t = std::dynamic_pointer_cast<T>(c);
  if (!t) detail::traceMissing(this, name, name, detail::wantedName<T>(), true);
  return t;
}

template <class T>
std::shared_ptr<T> DisplayObjectContainer::find(std::string_view path) const {
  return std::static_pointer_cast<T>(
      lookupFor(path, detail::wantedName<T>(), false, &detail::isA<T>));
}

template <class T>
std::shared_ptr<T> DisplayObjectContainer::must(std::string_view path) const {
  auto o = lookupFor(path, detail::wantedName<T>(), true, &detail::isA<T>);
  if (!o)
    throw MissingChild(describe() + ": no " + detail::wantedName<T>() + " at '" +
                       std::string(path) + "'");
  return std::static_pointer_cast<T>(o);
}

template <class T>
std::shared_ptr<T> child(const DisplayObject* parent, std::string_view name) {
  auto c = parent ? parent->asContainer() : nullptr;
  if (!c) {
    detail::traceMissing(parent, name, name, detail::wantedName<T>(), false);
    return nullptr;
  }
  return c->child<T>(name);
}

template <class T>
std::shared_ptr<T> find(const DisplayObject* parent, std::string_view path) {
  auto c = parent ? parent->asContainer() : nullptr;
  if (!c) {
    detail::traceMissing(parent, path, path, detail::wantedName<T>(), false);
    return nullptr;
  }
  return c->find<T>(path);
}

inline DisplayObjectContainer* DisplayObject::asContainer() noexcept {
  return isContainer_ ? static_cast<DisplayObjectContainer*>(this) : nullptr;
}
inline const DisplayObjectContainer* DisplayObject::asContainer() const noexcept {
  return isContainer_ ? static_cast<const DisplayObjectContainer*>(this) : nullptr;
}
inline MovieClip* DisplayObject::asClip() noexcept {
  return isClip_ ? static_cast<MovieClip*>(this) : nullptr;
}
inline const MovieClip* DisplayObject::asClip() const noexcept {
  return isClip_ ? static_cast<const MovieClip*>(this) : nullptr;
}
inline TextField* DisplayObject::asText() noexcept {
  return isText_ ? static_cast<TextField*>(this) : nullptr;
}
inline const TextField* DisplayObject::asText() const noexcept {
  return isText_ ? static_cast<const TextField*>(this) : nullptr;
}

}  // namespace lf
