// The level state class (`Data_<N>`): every persisted field of a level declared once, with its
// name, its start value and whether (and under which record key) it is saved.
//
//   class Data_4 : public engine::ClassicState {
//    public:
//     engine::Flag key_taken{*this, "key_taken"};
//     engine::FlagSeries puzzlesolved{*this, "puzzlesolved%", 1, 5};   // puzzlesolved1..5
//     engine::Int pieces{*this, "pieces", 0};
//     engine::Flags seen{*this, {"clock_Seen", "paper_Seen"}};   // two flags, reached by name
//   };
//
// From those declarations come `resets` (every field back to its start value), the default
// restore (`restoreAll`: every saved field from the record key of its name, a missing key giving
// the empty value of the field's kind), the write-through (`field.save(v)`: the field, then at
// once the record key of the same name) and the lookup by name that `clickFunction` uses for
// its flag name.
//
// The record is the level save record: the object held by the logic clip's record holder
// (`sharedobj.data`). It is replaced by `clean`, so fields always write to the holder's current
// object. Without a holder (a state class not yet bound) writes go to the fields only.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value/value.h"

namespace lf::engine {

class GameMc;
class LevelState;

// The logic clip's `sharedobj`: the record (`data`) and the operation that empties it (`clear`,
// which is the logic clip's `clean`).
struct RecordHolder {
  ObjectPtr data = Object::make();
  std::function<void()> clear;
};

enum class FieldKind { Flag, Int, Number, Text, Any, List };

// How the default restore treats a key missing from a marked record.
enum class WhenMissing {
  EmptyValue,  // false, 0, NaN, "", undefined, no list (the script's conversions)
  Keep,        // the field keeps its value (`invFrameHint`)
};

class FieldBase {
 public:
  FieldBase(const FieldBase&) = delete;
  FieldBase& operator=(const FieldBase&) = delete;
  virtual ~FieldBase() = default;

  const std::string& name() const { return name_; }
  // The record key ("" for a field that is not saved).
  const std::string& key() const { return key_; }
  bool persisted() const { return !key_.empty(); }
  FieldKind kind() const { return kind_; }
  WhenMissing whenMissing() const { return whenMissing_; }
  // A field that a fresh start (`resets`) leaves as it is.
  bool keptOnReset() const { return keptOnReset_; }
  void setKeptOnReset(bool kept) { keptOnReset_ = kept; }
  // Saves a field the engine's block declares unsaved, under `key` (a level whose record keeps it).
  void setSavedAs(std::string key) { key_ = std::move(key); }
  // A saved field that the restore does not read back: a continue starts it from its start
  // value, whatever the record holds.
  bool readBack() const { return readBack_; }
  void setReadBack(bool v) { readBack_ = v; }

  // The field's value as a record value, and setting it from one with the field's conversion
  // (a Boolean field takes the value's truthiness, an int field its ToInt32, ...).
  virtual Value value() const = 0;
  virtual void assign(const Value& v) = 0;
  // Back to the start value.
  virtual void reset() = 0;
  // Writes the current value under the record key (no effect for a field that is not saved).
  void write() const;
  // Sets the field and writes it at once.
  void saveValue(const Value& v) {
    assign(v);
    write();
  }

 protected:
  FieldBase(LevelState& owner, std::string name, std::string key, FieldKind kind,
            WhenMissing whenMissing = WhenMissing::EmptyValue);
  LevelState& owner_;

 private:
  std::string name_;
  std::string key_;
  FieldKind kind_;
  WhenMissing whenMissing_;
  bool keptOnReset_ = false;
  bool readBack_ = true;
};

// Options of a declaration: a record key other than the field name, or no saving at all.
struct Saved {
  std::string key;  // "" = the field name
};
struct NotSaved {};
// The mark of a field that `resets` leaves alone: a fresh start in the same loaded movie keeps it.
struct KeptOnReset {};

class Flag : public FieldBase {
 public:
  Flag(LevelState& s, std::string name, bool start = false);
  Flag(LevelState& s, std::string name, bool start, NotSaved);
  Flag(LevelState& s, std::string name, bool start, KeptOnReset);
  Flag(LevelState& s, std::string name, bool start, NotSaved, KeptOnReset);
  operator bool() const { return v_; }
  bool get() const { return v_; }
  Flag& operator=(bool v) {
    v_ = v;
    return *this;
  }
  void save(bool v) {
    v_ = v;
    write();
  }
  Value value() const override { return Value(v_); }
  void assign(const Value& v) override { v_ = v.toBoolean(); }
  void reset() override { v_ = start_; }

 private:
  bool start_;
  bool v_;
};

// The input hold of a level (one per state class): while it is set, `enabletrue` leaves the
// level's input off, so that an animation running on across views (a passage opening, a panel
// filling) is never cut short by a tap. Never saved; a fresh start in the same loaded movie keeps
// it, as the animation that set it clears it.
class InputHold : public Flag {
 public:
  InputHold(LevelState& s, std::string name);
  using Flag::operator=;
};

// A 32-bit int field: a fractional value keeps its whole part, as the script's int does.
class Int : public FieldBase {
 public:
  Int(LevelState& s, std::string name, int32_t start = 0);
  Int(LevelState& s, std::string name, int32_t start, NotSaved);
  operator int32_t() const { return v_; }
  int32_t get() const { return v_; }
  Int& operator=(double v) {
    v_ = Value(v).toInt();
    return *this;
  }
  void save(double v) {
    *this = v;
    write();
  }
  Value value() const override { return Value(v_); }
  void assign(const Value& v) override { v_ = v.toInt(); }
  void reset() override { v_ = start_; }

 private:
  int32_t start_;
  int32_t v_;
};

class Number : public FieldBase {
 public:
  Number(LevelState& s, std::string name, double start = 0);
  Number(LevelState& s, std::string name, double start, NotSaved);
  operator double() const { return v_; }
  double get() const { return v_; }
  Number& operator=(double v) {
    v_ = v;
    return *this;
  }
  void save(double v) {
    v_ = v;
    write();
  }
  Value value() const override { return Value::number(v_); }
  void assign(const Value& v) override { v_ = v.toNumber(); }
  void reset() override { v_ = start_; }

 private:
  double start_;
  double v_;
};

class Text : public FieldBase {
 public:
  Text(LevelState& s, std::string name, std::string start = {});
  Text(LevelState& s, std::string name, std::string start, NotSaved);
  operator const std::string&() const { return v_; }
  const std::string& get() const { return v_; }
  Text& operator=(std::string v) {
    v_ = std::move(v);
    return *this;
  }
  void save(std::string v) {
    v_ = std::move(v);
    write();
  }
  Value value() const override { return Value(v_); }
  void assign(const Value& v) override { v_ = v.isNullish() ? std::string() : v.toString(); }
  void reset() override { v_ = start_; }

 private:
  std::string start_;
  std::string v_;
};

// An untyped field (`currentlabel`): holds whatever value it is given.
class Any : public FieldBase {
 public:
  Any(LevelState& s, std::string name, Value start, Saved saved = {});
  Any(LevelState& s, std::string name, Value start, NotSaved);
  const Value& get() const { return v_; }
  std::string text() const { return v_.toString(); }
  Any& operator=(Value v) {
    v_ = std::move(v);
    return *this;
  }
  void save(Value v) {
    v_ = std::move(v);
    write();
  }
  Value value() const override { return v_; }
  void assign(const Value& v) override { v_ = v; }
  void reset() override { v_ = resetTo_ ? *resetTo_ : start_; }
  // The value `resets` gives where it is not the start value (a level whose every new game
  // opens another view than the one the field starts with).
  void setResetValue(Value v) { resetTo_ = std::move(v); }

 private:
  Value start_;
  std::optional<Value> resetTo_;
  Value v_;
};

// A list field. `resets` gives a new empty list; the restore takes the record's list object
// itself (not a copy), so the engine and the record share it until the next write; a write
// stores a copy.
class List : public FieldBase {
 public:
  List(LevelState& s, std::string name, WhenMissing whenMissing = WhenMissing::EmptyValue);
  List(LevelState& s, std::string name, NotSaved);
  const ArrayPtr& get() const { return v_; }
  // Never null: a missing list reads as a new empty one.
  Array& items();
  List& operator=(ArrayPtr a) {
    v_ = std::move(a);
    return *this;
  }
  Value value() const override;
  void assign(const Value& v) override { v_ = v.asArray(); }
  void reset() override { v_ = Array::make(); }

 private:
  ArrayPtr v_ = Array::make();
};

// Numbered fields declared at once: "roll%" from 1 to 30 gives roll1 .. roll30; '%' stands for
// the number wherever it appears ("i%_Hit" gives i1_Hit ...). Index them by their number.
template <class F>
class Series {
 public:
  template <class... Args>
  Series(LevelState& s, const std::string& pattern, int first, int last, Args&&... args)
      : first_(first) {
    for (int k = first; k <= last; ++k)
      fields_.push_back(std::make_unique<F>(s, expand(pattern, k), args...));
  }
  F& operator[](int k) { return *fields_.at(static_cast<size_t>(k - first_)); }
  const F& operator[](int k) const { return *fields_.at(static_cast<size_t>(k - first_)); }
  int first() const { return first_; }
  int last() const { return first_ + static_cast<int>(fields_.size()) - 1; }
  // True when every field of the series is true (Flag series).
  bool all() const {
    for (const auto& f : fields_)
      if (!f->value().toBoolean()) return false;
    return true;
  }

  static std::string expand(const std::string& pattern, int k) {
    std::string out;
    for (char c : pattern) {
      if (c == '%')
        out += std::to_string(k);
      else
        out.push_back(c);
    }
    return out;
  }

 private:
  int first_;
  std::vector<std::unique_ptr<F>> fields_;
};
using FlagSeries = Series<Flag>;
using IntSeries = Series<Int>;

// Fields of one kind declared at once by their names, all with the same start value and saving
// rule: `Flags taken{*this, {"starkey", "lader"}}` declares the flags starkey and lader as
// `Flag starkey{*this, "starkey"}; Flag lader{*this, "lader"};` would, in the order of the
// names, so the record's keys and `resets` keep that order. For fields that no code names as
// members: the rows reach them through the lookup by name.
template <class F>
class Named {
 public:
  template <class... Args>
  Named(LevelState& s, std::initializer_list<std::string_view> names, Args&&... args) {
    for (std::string_view n : names)
      fields_.push_back(std::make_unique<F>(s, std::string(n), args...));
  }

 private:
  std::vector<std::unique_ptr<F>> fields_;
};
using Flags = Named<Flag>;
using Ints = Named<Int>;

// The base of every `Data_<N>`.
class LevelState {
 public:
  LevelState() = default;
  LevelState(const LevelState&) = delete;
  LevelState& operator=(const LevelState&) = delete;
  virtual ~LevelState() = default;

  // Every declared field back to its start value, but those marked KeptOnReset.
  void resets();
  // Every saved field from the record key of its name (see WhenMissing).
  void restoreAll(const Object& record);
  void restoreAll() {
    if (auto r = record()) restoreAll(*r);
  }

  // Pointer input of the logic clip (`stageIns`) off / back on, for it and all its children.
  void enablefalse();
  void enabletrue();  // leaves input off while inputHeld()
  // The level's input hold (`InputHold`) is set: an animation that must finish first holds
  // input off across views, and enabletrue does nothing meanwhile.
  bool inputHeld() const;
  // The logic clip the state class drives (set by the logic clip's frame 1 and its game frame).
  GameMc* stageIns() const { return stageIns_; }
  void setStageIns(GameMc* mc) { stageIns_ = mc; }

  // ---- lookup by name ----
  FieldBase* field(std::string_view name) const;  // nullptr (and a trace line) when unknown
  bool has(std::string_view name) const;
  Value get(std::string_view name) const;  // undefined when unknown
  bool flag(std::string_view name) const { return get(name).toBoolean(); }
  // Sets the field named `name` and writes it (a trace line when unknown).
  void save(std::string_view name, const Value& v);
  // True when the Boolean fields prefix1 .. prefix<count> are all true; false for count < 1.
  bool checkvariables(int count, std::string_view prefix) const;

  // ---- the record ----
  void bindRecord(RecordHolder* holder) { holder_ = holder; }
  ObjectPtr record() const { return holder_ ? holder_->data : nullptr; }
  // Writes a record key that is not a declared field (the `saved` marker, `inven<K>`).
  void writeKey(std::string_view key, Value v) const;

  const std::vector<FieldBase*>& fields() const { return fields_; }

 private:
  friend class FieldBase;
  friend class InputHold;
  void add(FieldBase* f);
  std::vector<FieldBase*> fields_;
  const Flag* hold_ = nullptr;  // the state's input hold, when it declares one
  RecordHolder* holder_ = nullptr;
  GameMc* stageIns_ = nullptr;
};

// The generic block that every level's state class of the classic engine carries.
class ClassicState : public LevelState {
 public:
  // The language index is 0 while the movie is only loaded, and 1 from the first reset on.
  ClassicState() { langvar = 0; }

  // Not saved by the engine (level content may read them).
  Int langvar{*this, "langvar", 1, NotSaved{}};
  Number volumse{*this, "volumse", 1, NotSaved{}};
  Flag bgsoundon{*this, "bgsoundon", false, NotSaved{}};
  Flag effctsound{*this, "effctsound", false, NotSaved{}};
  Flag vilambaram{*this, "vilambaram", false, NotSaved{}, KeptOnReset{}};
  Number incval{*this, "incval", 3.44, NotSaved{}};

  // Saved.
  Int timeCount{*this, "timeCount", 0};
  Any currentlabel{*this, "currentlabel", Value("main1"), Saved{"labelname"}};
  IntSeries Gobj{*this, "Gobj%", 1, 4, 0};
  Flag task1{*this, "task1"};
  Flag task2{*this, "task2"};
  Flag task3{*this, "task3"};
  Flag task_show{*this, "task_show"};
  Flag task1_show{*this, "task1_show"};
  Flag task2_show{*this, "task2_show"};
  Flag task3_show{*this, "task3_show"};
  Int pcount{*this, "pcount", 0};
  List invFrameHint{*this, "invFrameHint", WhenMissing::Keep};
  FlagSeries roll{*this, "roll%", 1, 30};
  Int hintnum{*this, "hintnum", 0};
  List arrShownHint{*this, "arrShownHint"};
  List invShownHint{*this, "invShownHint"};

  Flag& task(int k);
  Flag& taskShown(int k);
};

// The flag block that the records of levels 4 and 5 share: items used on their targets, code
// locks opened, the paid skip of a puzzle (kept by a fresh start, so that a replay in the same
// loaded movie skips it again without a charge), letter groups and the exit door. Many of these
// are saved but set by neither level; they stay so that saved games keep their keys.
class SharedBlockState : public ClassicState {
 public:
  FlagSeries puzzlesolved{*this, "puzzlesolved%", 1, 5};
  Flag skipee{*this, "skipee", false, KeptOnReset{}};
  Flag skipee1{*this, "skipee1", false, KeptOnReset{}};
  Flag skipee2{*this, "skipee2", false, KeptOnReset{}};

  // Items used on their targets.
  Flag i1_Hit1{*this, "i1_Hit1"};
  FlagSeries iHit{*this, "i%_Hit", 1, 55};
  FlagSeries i18_Hit{*this, "i18_Hit%", 1, 4};
  Flag i1_Hit2{*this, "i1_Hit2"};
  Flag i1_Hit3{*this, "i1_Hit3"};
  Flag i2_Hit1{*this, "i2_Hit1"};
  Flag i2_Hit2{*this, "i2_Hit2"};

  // Code locks opened.
  FlagSeries numCorrected{*this, "num%_Corrected", 1, 16};

  // Letter groups.
  Flag Bsolved{*this, "Bsolved"};
  Flag Asolved{*this, "Asolved"};
  Flag Csolved{*this, "Csolved"};
  Flag Dsolved{*this, "Dsolved"};
  Flag Esolved{*this, "Esolved"};
  Flag Gsolved{*this, "Gsolved"};
  Flag Ssolved{*this, "Ssolved"};
  Flag Fsolved{*this, "Fsolved"};
  FlagSeries Ahit{*this, "Ahit%", 1, 7};
  FlagSeries Bhit{*this, "Bhit%", 1, 7};
  FlagSeries Chit{*this, "Chit%", 1, 6};
  FlagSeries Dhit{*this, "Dhit%", 1, 8};
  FlagSeries Ghit{*this, "Ghit%", 1, 10};
  FlagSeries Fhit{*this, "Fhit%", 1, 4};
  FlagSeries Ehit{*this, "Ehit%", 1, 4};
  FlagSeries Shit{*this, "Shit%", 1, 7};

  // The exit door unlocked.
  Flag finaldoor{*this, "finaldoor"};
};

// The lock and step block that the records of levels 9 and 14 share, declared after the fields
// of `Base` (the level's own fields that come first in its record): code locks 1 to 19 (1..5
// saved and reset, 6..10 saved and kept by a fresh start, 11..19 neither saved nor reset), the
// letter groups (neither), the steps Ahit1..13, Bhit1..5, Bhit7, Bhit6 and Chit1..6 (saved) and
// the steps Dhit, Ghit, Fhit, Ehit and Shit (neither).
template <class Base>
class LockStepBlock : public Base {
 public:
  FlagSeries numCorrected{*this, "num%_Corrected", 1, 5};
  FlagSeries numCorrectedKept{*this, "num%_Corrected", 6, 10, false, KeptOnReset{}};
  FlagSeries numCorrectedUnsaved{*this, "num%_Corrected", 11, 19, false, NotSaved{}, KeptOnReset{}};
  Flags letterGroups{
      *this,
      {"Bsolved", "Asolved", "Csolved", "Dsolved", "Esolved", "Gsolved", "Ssolved", "Fsolved"},
      false,
      NotSaved{},
      KeptOnReset{}};
  FlagSeries Ahit{*this, "Ahit%", 1, 13};
  FlagSeries Bhit{*this, "Bhit%", 1, 5};
  Flag Bhit7{*this, "Bhit7"};
  Flag Bhit6{*this, "Bhit6"};
  FlagSeries Chit{*this, "Chit%", 1, 6};
  FlagSeries Dhit{*this, "Dhit%", 1, 8, false, NotSaved{}, KeptOnReset{}};
  FlagSeries Ghit{*this, "Ghit%", 1, 10, false, NotSaved{}, KeptOnReset{}};
  FlagSeries Fhit{*this, "Fhit%", 1, 4, false, NotSaved{}, KeptOnReset{}};
  FlagSeries Ehit{*this, "Ehit%", 1, 4, false, NotSaved{}, KeptOnReset{}};
  FlagSeries Shit{*this, "Shit%", 1, 7, false, NotSaved{}, KeptOnReset{}};
};

// The newer engine variant's state class adds the tutorial fields.
class NewerState : public ClassicState {
 public:
  // The newer variant's fresh start resets `vilambaram` with the rest.
  NewerState() { vilambaram.setKeptOnReset(false); }

  Flag tutovar{*this, "tutovar"};
  Flag tut_new{*this, "tut_new"};
  Flag tut_Start{*this, "tut_Start"};
  Flag tutopan{*this, "tutopan"};
  Flag tutcheck_final{*this, "tutcheck_final", true};
};

}  // namespace lf::engine
