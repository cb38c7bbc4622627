/*
 * Keeps a level's fields in step with its save record. Fields register themselves with their
 * owning state as they are constructed, and that one list then drives reset, restore and lookup by
 * name. A saved change goes from the field through the state into the record, after which a bound
 * logic clip is told that the state changed. Reset and restore change the fields alone and write
 * nothing back.
 */
#include "engine/state.h"

#include "engine/game_mc.h"
#include "platform/trace/trace.h"

namespace lf::engine {

namespace {
constexpr const char* kTag = "engine.state";
}

// ---------------------------------------------------------------- fields

FieldBase::FieldBase(LevelState& owner, std::string name, std::string key, FieldKind kind,
                     WhenMissing whenMissing)
    : owner_(owner),
      name_(std::move(name)),
      key_(std::move(key)),
      kind_(kind),
      whenMissing_(whenMissing) {
  // Only the pointer is stored, so a field must live as long as its state is used. The derived
  // field is still under construction here, so its virtual methods must not be called yet.
  owner_.add(this);
}

void FieldBase::write() const {
  if (!persisted()) return;
  // With no record bound, this write is dropped, but the clip below is still notified if there is
  // one.
  owner_.writeKey(key_, value());
  if (GameMc* mc = owner_.stageIns()) mc->stateChanged();
}

Flag::Flag(LevelState& s, std::string name, bool start)
    : FieldBase(s, name, name, FieldKind::Flag), start_(start), v_(start) {}
Flag::Flag(LevelState& s, std::string name, bool start, NotSaved)
    : FieldBase(s, std::move(name), "", FieldKind::Flag), start_(start), v_(start) {}
Flag::Flag(LevelState& s, std::string name, bool start, KeptOnReset)
    : Flag(s, std::move(name), start) {
  setKeptOnReset(true);
}
Flag::Flag(LevelState& s, std::string name, bool start, NotSaved, KeptOnReset)
    : Flag(s, std::move(name), start, NotSaved{}) {
  setKeptOnReset(true);
}

InputHold::InputHold(LevelState& s, std::string name)
    : Flag(s, std::move(name), false, NotSaved{}, KeptOnReset{}) {
  // If a state declared two holds, the later one would replace the earlier.
  s.hold_ = this;
}

Int::Int(LevelState& s, std::string name, int32_t start)
    : FieldBase(s, name, name, FieldKind::Int), start_(start), v_(start) {}
Int::Int(LevelState& s, std::string name, int32_t start, NotSaved)
    : FieldBase(s, std::move(name), "", FieldKind::Int), start_(start), v_(start) {}

Number::Number(LevelState& s, std::string name, double start)
    : FieldBase(s, name, name, FieldKind::Number), start_(start), v_(start) {}
Number::Number(LevelState& s, std::string name, double start, NotSaved)
    : FieldBase(s, std::move(name), "", FieldKind::Number), start_(start), v_(start) {}

Text::Text(LevelState& s, std::string name, std::string start)
    : FieldBase(s, name, name, FieldKind::Text), start_(start), v_(std::move(start)) {}
Text::Text(LevelState& s, std::string name, std::string start, NotSaved)
    : FieldBase(s, std::move(name), "", FieldKind::Text), start_(start), v_(std::move(start)) {}

// An empty saved key falls back to the name. `currentlabel` gives "labelname", so lookup uses the
// first string and the record the second.
Any::Any(LevelState& s, std::string name, Value start, Saved saved)
    : FieldBase(s, name, saved.key.empty() ? name : saved.key, FieldKind::Any),
      start_(start),
      v_(std::move(start)) {}
Any::Any(LevelState& s, std::string name, Value start, NotSaved)
    : FieldBase(s, std::move(name), "", FieldKind::Any), start_(start), v_(std::move(start)) {}

List::List(LevelState& s, std::string name, WhenMissing whenMissing)
    : FieldBase(s, name, name, FieldKind::List, whenMissing) {}
List::List(LevelState& s, std::string name, NotSaved)
    : FieldBase(s, std::move(name), "", FieldKind::List) {}

Array& List::items() {
  if (!v_) v_ = Array::make();
  return *v_;
}

Value List::value() const {
  if (!v_) return Value::null();
  // Storing the live array would let later edits through `items()` alter the record without a
  // write.
  auto copy = std::make_shared<Array>(*v_);
  return Value(copy);
}

// ---------------------------------------------------------------- the state class

void LevelState::add(FieldBase* f) { fields_.push_back(f); }

void LevelState::resets() {
  for (auto* f : fields_)
    if (!f->keptOnReset()) f->reset();
}

void LevelState::restoreAll(const Object& record) {
  for (auto* f : fields_) {
    // Unsaved fields keep their present value through a restore; they are not reset.
    if (!f->persisted()) continue;
    if (!f->readBack()) {
      f->reset();
      continue;
    }
    if (!record.has(f->key())) {
      if (f->whenMissing() == WhenMissing::Keep) continue;
      // This can differ from the start value: `tutcheck_final` starts true but becomes false when
      // its key is missing.
      f->assign(Value());  // the empty value of the field's kind
      continue;
    }
    f->assign(record.get(f->key()));
  }
}

void LevelState::enablefalse() {
  if (!stageIns_) return;
  stageIns_->setMouseEnabled(false);
  stageIns_->setMouseChildren(false);
}

bool LevelState::inputHeld() const { return hold_ && hold_->get(); }

void LevelState::enabletrue() {
  if (!stageIns_ || inputHeld()) return;
  stageIns_->setMouseEnabled(true);
  stageIns_->setMouseChildren(true);
}

FieldBase* LevelState::field(std::string_view name) const {
  // Fields are searched in declaration order, so the first of two equal names wins.
  for (auto* f : fields_)
    if (f->name() == name) return f;
  traceWarn(kTag, "no state field '" + std::string(name) + "'");
  return nullptr;
}

bool LevelState::has(std::string_view name) const {
  for (auto* f : fields_)
    if (f->name() == name) return true;
  return false;
}

Value LevelState::get(std::string_view name) const {
  for (auto* f : fields_)
    if (f->name() == name) return f->value();
  // Unlike `field`, an unknown name leaves no trace line here.
  return Value();
}

void LevelState::save(std::string_view name, const Value& v) {
  if (auto* f = field(name)) f->saveValue(v);
}

bool LevelState::checkvariables(int count, std::string_view prefix) const {
  if (count < 1) return false;
  // Count 3 with prefix "roll" tests roll1, roll2 and roll3. An undeclared name reads as
  // undefined, hence false, and fails the check.
  for (int i = 1; i <= count; ++i)
    if (!get(std::string(prefix) + std::to_string(i)).toBoolean()) return false;
  return true;
}

void LevelState::writeKey(std::string_view key, Value v) const {
  // Nothing is notified here; a caller writing a key directly gets no `stateChanged` call.
  if (auto r = record()) r->set(key, std::move(v));
}

Flag& ClassicState::task(int k) {
  if (k == 1) return task1;
  if (k == 2) return task2;
  // Any number other than 1 or 2, including 0, lands on the third flag.
  return task3;
}

Flag& ClassicState::taskShown(int k) {
  if (k == 1) return task1_show;
  if (k == 2) return task2_show;
  return task3_show;
}

}  // namespace lf::engine
