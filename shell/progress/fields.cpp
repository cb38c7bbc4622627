/*
 * Ties text keys to members of the shell, so that code can read, check and write them as generic
 * Values. The typed declaration methods build a FieldDecl and pass it to add, which files it by
 * key, name and address. A write through set first passes accepts, which tests the kind and then
 * any rule for the key, and only then reaches assign. Start values skip that check and are given
 * by phase, or on first use for lists and objects. Slots are raw pointers, so a declared member
 * must stay at its address as long as the table is used.
 */
#include "shell/progress/fields.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/trace/trace.h"

namespace lf::shell {

namespace {

constexpr const char* kTag = "fields";

// Joins several lambdas into one object for std::visit, which picks the one that fits the slot's
// type. A new slot type needs a lambda in each visit without a catch-all, or the code won't
// compile.
template <class... Fs>
struct Overload : Fs... {
  using Fs::operator()...;
};
// Lets Overload{...} take its types from the lambdas, whose types can't be written out.
template <class... Fs>
Overload(Fs...) -> Overload<Fs...>;

// What the stored value is, for a refusal message.
std::string described(const Value& v) {
  // Text is cut after 40 bytes, so that a long stored string doesn't swamp the message.
  std::string s = typeName(v.type());
  if (v.isString()) s += " \"" + v.asString().substr(0, 40) + "\"";
  return s;
}

// A field brings either a start value or a maker: the plain kinds and Any pass a start and a null
// maker, while lists, objects and custom fields pass an undefined start and a maker.
template <class Slot>
FieldDecl declared(std::string key, FieldKind kind, Value start, MakeValue make, Slot slot) {
  FieldDecl d;
  d.key = std::move(key);
  d.kind = kind;
  d.start = std::move(start);
  d.make = make;
  d.slot = std::move(slot);
  return d;
}

}  // namespace

// The words are chosen to end the message that accepts builds, as in "holds ..., not a flag".
const char* kindName(FieldKind k) {
  switch (k) {
    case FieldKind::Flag:
      return "a flag";
    case FieldKind::Int:
      return "an int";
    case FieldKind::UInt:
      return "a uint";
    case FieldKind::Real:
      return "a Number";
    case FieldKind::Text:
      return "text";
    case FieldKind::IntText:
      return "a number as text";
    case FieldKind::List:
      return "an array";
    case FieldKind::Object:
      return "an object";
    case FieldKind::Any:
      return "any value";
  }
  return "?";
}

// Room for the shell's fields (about 600) from the start: the table is filled once, at the
// shell's construction, and its lookups are made by every save.
FieldTable::FieldTable() {
  // This is a first size and not a limit. Growing past it moves the entries of fields_, which
  // voids every FieldDecl pointer handed out before, so take such pointers after the last
  // declaration.
  constexpr size_t kRoom = 700;
  fields_.reserve(kRoom);
  byKey_.reserve(kRoom);
  byName_.reserve(kRoom);
  byAddress_.reserve(kRoom);
}

void FieldTable::add(FieldDecl d, FieldOptions o, const void* address) {
  d.mark = o.mark;
  d.phase = o.phase;
  d.restore = o.restore;
  // Auto is settled here, so later code sees only a definite choice: a field marked P or R becomes
  // Copied, and one with another mark becomes None, which refusal then passes over.
  if (d.restore == Restore::Auto)
    d.restore = (o.mark == Mark::P || o.mark == Mark::R) ? Restore::Copied : Restore::None;
  d.name = o.name.empty() ? d.key : std::string(o.name);
  // First use is recognised by a null pointer, and a bool or a number has no such state.
  if (d.phase == Phase::FirstUse && d.kind != FieldKind::List && d.kind != FieldKind::Object)
    traceError(kTag, "field '" + d.name + "' is made on first use but is no list or object");
  d.address = address;
  // The indexes keep positions and not pointers, so they stay right when the vector grows. The
  // entry must be pushed before it is filed, because filing reads its key back from fields_.
  const size_t index = fields_.size();
  fields_.push_back(std::move(d));
  // The result is dropped on purpose of the rule below: only a repeated key or name is reported,
  // not a repeated address.
  byAddress_.add(fields_, index);
  const bool newKey = byKey_.add(fields_, index);
  const bool newName = byName_.add(fields_, index);
  // A repeated declaration is reported but stays in fields_, so applyStart by phase still reaches
  // it.
  if (!newKey || !newName) {
    const FieldDecl& f = fields_.back();
    traceError(kTag, "field '" + f.name + "' (key '" + f.key + "') is declared twice");
  }
}

template <class Key>
ptrdiff_t FieldTable::Index<Key>::find(const std::vector<FieldDecl>& fields, Key key) const {
  // The hash index holds only positions; equal hashes are told apart by comparing the real key in
  // fields. No match gives -1, which is why the callers test the sign.
  const size_t i =
      index_.find(std::hash<Key>{}(key), [&](size_t at) { return keyOf_(fields[at]) == key; });
  return i == HashIndex::npos ? -1 : static_cast<ptrdiff_t>(i);
}

template <class Key>
bool FieldTable::Index<Key>::add(const std::vector<FieldDecl>& fields, size_t i) {
  const Key key = keyOf_(fields[i]);
  // npos says that no equal key was there before, so true means the key is new.
  return index_.findOrInsert(std::hash<Key>{}(key), i, [&](size_t at) {
           return keyOf_(fields[at]) == key;
         }) == HashIndex::npos;
}

// The member's address is used twice, in this and the next methods: as the slot that values are
// written to, and as the key that byAddress looks up.
void FieldTable::flag(std::string key, bool& field, bool start, FieldOptions o) {
  FieldDecl d = declared(std::move(key), FieldKind::Flag, Value(start), nullptr, &field);
  add(std::move(d), o, &field);
}

void FieldTable::integer(std::string key, int32_t& field, int32_t start, FieldOptions o) {
  FieldDecl d = declared(std::move(key), FieldKind::Int, Value(start), nullptr, &field);
  add(std::move(d), o, &field);
}

void FieldTable::uinteger(std::string key, uint32_t& field, uint32_t start, FieldOptions o) {
  FieldDecl d = declared(std::move(key), FieldKind::UInt, Value(start), nullptr, &field);
  add(std::move(d), o, &field);
}

void FieldTable::real(std::string key, double& field, double start, FieldOptions o) {
  FieldDecl d = declared(std::move(key), FieldKind::Real, Value(start), nullptr, &field);
  add(std::move(d), o, &field);
}

void FieldTable::text(std::string key, std::string& field, std::string start, FieldOptions o) {
  FieldDecl d = declared(std::move(key), FieldKind::Text, Value(std::move(start)), nullptr, &field);
  add(std::move(d), o, &field);
}

// The slot is an int32_t as in integer; only the kind makes get return the number as text.
void FieldTable::intText(std::string key, int32_t& field, int32_t start, FieldOptions o) {
  FieldDecl d = declared(std::move(key), FieldKind::IntText, Value(start), nullptr, &field);
  add(std::move(d), o, &field);
}

// The start is a maker because the list itself is not built at declaration.
void FieldTable::list(std::string key, ArrayPtr& field, MakeValue start, FieldOptions o) {
  FieldDecl d = declared(std::move(key), FieldKind::List, Value(), start, &field);
  add(std::move(d), o, &field);
}

void FieldTable::object(std::string key, ObjectPtr& field, MakeValue start, FieldOptions o) {
  FieldDecl d = declared(std::move(key), FieldKind::Object, Value(), start, &field);
  add(std::move(d), o, &field);
}

void FieldTable::any(std::string key, Value& field, Value start, FieldOptions o) {
  FieldDecl d = declared(std::move(key), FieldKind::Any, std::move(start), nullptr, &field);
  add(std::move(d), o, &field);
}

void FieldTable::custom(std::string key, FieldKind kind, CustomSlot slot, MakeValue start,
                        FieldOptions o) {
  // Read before the slot is moved away in the next statement.
  const void* address = slot.address;
  FieldDecl d = declared(std::move(key), kind, Value(), start, std::move(slot));
  add(std::move(d), o, address);
}

const FieldDecl* FieldTable::byKey(std::string_view key) const {
  const ptrdiff_t i = byKey_.find(fields_, key);
  return i < 0 ? nullptr : &fields_[static_cast<size_t>(i)];
}

// A name wins over a key. A field with key "a" and name "b" is found by either, unless another
// field is named "a".
const FieldDecl* FieldTable::byName(std::string_view name) const {
  if (const ptrdiff_t i = byName_.find(fields_, name); i >= 0)
    return &fields_[static_cast<size_t>(i)];
  return byKey(name);
}

const FieldDecl* FieldTable::byAddress(const void* member) const {
  const ptrdiff_t i = byAddress_.find(fields_, member);
  return i < 0 ? nullptr : &fields_[static_cast<size_t>(i)];
}

// A list or object that isn't set reads as null, whereas a custom slot without a getter reads as
// undefined.
Value FieldTable::get(const FieldDecl& f) const {
  return std::visit(Overload{
                        [](bool* p) { return Value(*p); },
                        [&f](int32_t* p) {
                          // A field holding 7 gives the text "7" when its kind is IntText and the
                          // number 7 when it is Int.
                          return f.kind == FieldKind::IntText ? Value(numberToString(*p))
                                                              : Value(*p);
                        },
                        [](uint32_t* p) { return Value(*p); },
                        [](double* p) { return Value(*p); },
                        [](std::string* p) { return Value(*p); },
                        [](ArrayPtr* p) { return *p ? Value(*p) : Value::null(); },
                        [](ObjectPtr* p) { return *p ? Value(*p) : Value::null(); },
                        [](Value* p) { return *p; },
                        [](const CustomSlot& c) { return c.get ? c.get() : Value(); },
                    },
                    f.slot);
}

// The value into the field's slot, converted to the slot's type.
void FieldTable::assign(const FieldDecl& f, const Value& v) {
  // Nothing is checked here: the value must have passed accepts or be the field's own start. An
  // IntText field takes its text through toInt, and a custom slot without a setter ignores the
  // write.
  std::visit(Overload{
                 [&v](bool* p) { *p = v.toBoolean(); },
                 [&v](int32_t* p) { *p = v.toInt(); },
                 [&v](uint32_t* p) { *p = v.toUInt(); },
                 [&v](double* p) { *p = v.toNumber(); },
                 [&v](std::string* p) { *p = v.asString(); },
                 [&v](ArrayPtr* p) { *p = v.asArray(); },
                 [&v](ObjectPtr* p) { *p = v.asObject(); },
                 [&v](Value* p) { *p = v; },
                 [&v](const CustomSlot& c) {
                   if (c.set) c.set(v);
                 },
             },
             f.slot);
}

// A refused value leaves the member as it was. The method is const because it changes what the
// slot points to, not the table.
bool FieldTable::set(const FieldDecl& f, const Value& v, std::string* why) const {
  if (!accepts(f, v, why)) return false;
  assign(f, v);
  return true;
}

bool FieldTable::accepts(const FieldDecl& f, const Value& v, std::string* why) const {
  bool ok = false;
  switch (f.kind) {
    case FieldKind::Flag:
      ok = v.isBool();
      break;
    // Only the type is tested for the three number kinds; limits on the size of a number are the
    // business of a rule.
    case FieldKind::Int:
    case FieldKind::UInt:
    case FieldKind::Real:
      ok = v.isNumeric();
      break;
    case FieldKind::IntText:
      // The text "12" passes, while text that gives no finite number is refused.
      ok = v.isNumeric() || (v.isString() && std::isfinite(stringToNumber(v.asString())));
      break;
    case FieldKind::Text:
      ok = v.isString();
      break;
    case FieldKind::List:
      ok = v.isArray();
      break;
    case FieldKind::Object:
      ok = v.isObject();
      break;
    case FieldKind::Any:
      ok = true;
      break;
  }
  if (!ok) {
    if (why) *why = "holds " + described(v) + ", not " + kindName(f.kind);
    return false;
  }
  // Rules run after the kind test, so a check sees only values of a fitting kind. They are found
  // by key, not by name, and an empty answer means that the value is fine.
  if (auto rule = rules_.find(f.key); rule != rules_.end()) {
    std::string broken = rule->second.check(v);
    if (!broken.empty()) {
      if (why) *why = std::move(broken);
      return false;
    }
  }
  return true;
}

void FieldTable::rule(std::string key, ValueRule check, ValueMend mend) {
  // A second call for a key replaces its rule, and a call without a check removes it together with
  // its mend.
  if (check)
    rules_[std::move(key)] = Rule{std::move(check), std::move(mend)};
  else
    rules_.erase(key);
}

Value FieldTable::mended(const FieldDecl& f, const Value& v) const {
  auto rule = rules_.find(f.key);
  if (rule == rules_.end() || !rule->second.mend) return Value();
  Value m = rule->second.mend(v);
  // A mended value must pass the same test as any other, so a repair that still breaks the rule is
  // dropped. An undefined result tells the caller that there is no repair.
  return !m.isUndefined() && accepts(f, m) ? m : Value();
}

std::string FieldTable::refusal(const Value& record) const {
  const ObjectPtr o = record.asObject();
  if (!o) return "the record is not an object";
  for (const FieldDecl& f : all()) {
    // A key missing from the record is no fault, so a record without some of the fields still
    // passes. Nothing is written here, which lets a caller test the whole record before changing
    // any member.
    if (f.restore == Restore::None || !o->has(f.key)) continue;
    if (std::string why; !accepts(f, o->get(f.key), &why))
      return "record key '" + f.key + "' " + why;
  }
  return {};
}

// Gives the empty value of the slot's type and not the declared start: a flag declared with start
// true becomes false here but true through applyStart. A double becomes NaN and not 0.
void FieldTable::setDefault(const FieldDecl& f) const {
  std::visit(Overload{
                 [](bool* p) { *p = false; },
                 [](int32_t* p) { *p = 0; },
                 [](uint32_t* p) { *p = 0; },
                 [](double* p) { *p = std::numeric_limits<double>::quiet_NaN(); },
                 [](std::string* p) { p->clear(); },
                 [](ArrayPtr* p) { p->reset(); },
                 [](ObjectPtr* p) { p->reset(); },
                 [](Value* p) { *p = Value(); },
                 [](const CustomSlot& c) {
                   if (c.set) c.set(Value());
                 },
             },
             f.slot);
}

// Goes straight to assign, so a start value is tested neither for kind nor against a rule.
void FieldTable::applyStart(const FieldDecl& f) const { assign(f, f.startValue()); }

void FieldTable::firstUse(const FieldDecl& f) const {
  if (f.phase != Phase::FirstUse) return;
  // Only a null list or object counts as unset, so one that was restored or made earlier is kept,
  // and repeated calls are harmless.
  const bool unset = std::visit(Overload{
                                    [](ArrayPtr* p) { return *p == nullptr; },
                                    [](ObjectPtr* p) { return *p == nullptr; },
                                    [](const auto&) { return false; },
                                },
                                f.slot);
  if (unset) applyStart(f);
}

void FieldTable::firstUse(const void* member) const {
  // An address that was never declared is ignored.
  if (const FieldDecl* f = byAddress(member)) firstUse(*f);
}

void FieldTable::applyStart(Phase phase) const {
  // Runs in order of declaration and overwrites what the fields of that phase hold.
  for (const FieldDecl& f : fields_)
    if (f.phase == phase) applyStart(f);
}

std::string rangeRefusal(const Value& range) {
  const ObjectPtr o = range.asObject();
  if (!o) return "the range is not an object";
  // Stops at the first entry that is no object. A range without entries passes, and what is inside
  // each record is not looked at.
  for (const auto& [key, value] : o->entries())
    if (!value.isObject())
      return "'" + key + "' holds " + described(value) + ", not a level record";
  return {};
}

}  // namespace lf::shell
