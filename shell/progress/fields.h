// The shell's field declarations: each field once, with its record key, its kind, its start
// value, when it takes that value, and whether and how it rides in the main progress record.
//
// A declaration binds a member of the live shell by address, so the start values, the record
// reader and the record writers all work from this one table:
//
//   t.flag("LangEnter", LangEnter, false, {Mark::P});
//   t.integer("tcoin", totalCoins, 50, {Mark::P, Restore::Always, Phase::Declaration,
//   "totalCoins"}); t.list("SpentCount", SpentCount, &spentCountTable, {Mark::P, Restore::Auto,
//   Phase::AfterRead});
//
// Kinds convert as the stored records need: a flag takes only a boolean; the three numeric kinds
// take any number (an int for a Number field, a Number for an int field); text takes text; a
// list an array; an object an object. Anything else is refused, so one bad stored value costs
// that field only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/value/hash_index.h"
#include "platform/value/value.h"

namespace lf::shell {

enum class FieldKind : uint8_t {
  Flag,     // bool
  Int,      // int32_t
  UInt,     // uint32_t
  Real,     // double
  Text,     // std::string
  IntText,  // int32_t field stored in the record as text
  List,     // ArrayPtr
  Object,   // ObjectPtr
  Any,      // Value (untyped)
};
const char* kindName(FieldKind k);

// Persistence marks: P restored and written, R restored only (records written earlier), W written
// only, None lives for the run.
enum class Mark : uint8_t { None, P, R, W };

// What the record reader does with the key.
enum class Restore : uint8_t {
  Auto,         // Copied for P and R, None otherwise
  None,         // never read back
  Copied,       // copied into the field when present
  Always,       // copied; an absent key gives the kind's default (false, 0)
  StartupOnly,  // copied only while the shell stands on its start-up frame "declaration"
  DefaultBack,  // copied when present, else the field's start value is put into the record
  Migrated,     // copied when present, else rebuilt from older keys and put into the record
};

// When the field takes its start value.
enum class Phase : uint8_t {
  Creation,       // the C++ default only (false, 0, NaN, "", null)
  Frame1,         // the splash screen
  Declaration,    // "declaration", before the record is read
  AfterRead,      // "declaration", after the read: the start value wins over the record's
  Purchase,       // frame 3
  Ganalytics,     // frame 4
  Coremob,        // frame 7
  Preloader,      // frame 8
  GameSelection,  // frame 9, on every visit
  GamePage,       // frame 10, on every visit
  Code,           // set by code of its own (the range objects)
  FirstUse,       // a large table: none until the record gives one or code first needs it
                  // (FieldTable::firstUse); only for lists and objects
};

// Persistence and timing of one declaration: aggregate, so `{Mark::P}` or
// `{Mark::P, Restore::StartupOnly}` read like a table row. `name` is the C++ field's name when it
// differs from the key.
struct FieldOptions {
  Mark mark = Mark::None;
  Restore restore = Restore::Auto;
  Phase phase = Phase::Declaration;
  std::string_view name = {};
};

// A field whose value is reached through code (the completed-levels table inside its holder).
struct CustomSlot {
  const void* address = nullptr;  // the member it stands for, for lookups by address
  std::function<Value()> get;
  std::function<void(const Value&)> set;  // given a value of the field's kind
};

using MakeValue = std::function<Value()>;  // a fresh start value (tables, lists, objects)

struct FieldDecl {
  std::string key;   // record key
  std::string name;  // field name (the key unless they differ)
  FieldKind kind = FieldKind::Any;
  Mark mark = Mark::None;
  Restore restore = Restore::None;
  Phase phase = Phase::Declaration;
  Value start;               // scalar start value
  MakeValue make = nullptr;  // container start value
  std::variant<bool*, int32_t*, uint32_t*, double*, std::string*, ArrayPtr*, ObjectPtr*, Value*,
               CustomSlot>
      slot;
  const void* address = nullptr;  // the member the field binds

  bool persisted() const { return mark == Mark::P || mark == Mark::W; }
  Value startValue() const { return make ? make() : start; }
};

class FieldTable {
 public:
  FieldTable();
  FieldTable(const FieldTable&) = delete;
  FieldTable& operator=(const FieldTable&) = delete;

  // ---- declarations (in declaration order, which is the order start values are set) ----
  void flag(std::string key, bool& field, bool start, FieldOptions o = {});
  void integer(std::string key, int32_t& field, int32_t start, FieldOptions o = {});
  void uinteger(std::string key, uint32_t& field, uint32_t start, FieldOptions o = {});
  void real(std::string key, double& field, double start, FieldOptions o = {});
  void text(std::string key, std::string& field, std::string start, FieldOptions o = {});
  // An int field the record holds as text.
  void intText(std::string key, int32_t& field, int32_t start, FieldOptions o = {});
  void list(std::string key, ArrayPtr& field, MakeValue start, FieldOptions o = {});
  void object(std::string key, ObjectPtr& field, MakeValue start, FieldOptions o = {});
  void any(std::string key, Value& field, Value start, FieldOptions o = {});
  void custom(std::string key, FieldKind kind, CustomSlot slot, MakeValue start,
              FieldOptions o = {});

  // ---- lookups (nullptr when unknown) ----
  const FieldDecl* byKey(std::string_view key) const;
  const FieldDecl* byName(std::string_view name) const;  // the field's name, else its key
  const FieldDecl* byAddress(const void* member) const;
  const std::vector<FieldDecl>& all() const { return fields_; }

  // ---- values ----
  // The field's value as the record stores it.
  Value get(const FieldDecl& f) const;
  // Sets the field from a stored value; false (and the reason in *why) when the value is of a
  // kind the field cannot take, which leaves the field as it was.
  bool set(const FieldDecl& f, const Value& v, std::string* why = nullptr) const;
  // Whether set would take the value (the reason in *why when not), without setting anything.
  bool accepts(const FieldDecl& f, const Value& v, std::string* why = nullptr) const;
  // Why a stored record cannot be restored by this table (not an object, or a key the table
  // restores holding a value of a kind its field cannot take or that breaks the key's rule);
  // empty when it can.
  std::string refusal(const Value& record) const;
  // A rule a stored value of `key` must keep beyond its kind (a coin count finite and not
  // negative, a table of flags, a band of level records): empty when the value keeps it, else
  // what is wrong ("holds ..., not ..."). accepts and set refuse a value that breaks it. Given by
  // key, before or after the field is declared; null removes it.
  // `mend` gives what of a value that breaks the rule can still be used (a table without its
  // bad entries), or undefined when nothing can.
  using ValueRule = std::function<std::string(const Value&)>;
  using ValueMend = std::function<Value(const Value&)>;
  void rule(std::string key, ValueRule check, ValueMend mend = nullptr);
  // The mended value of the key's rule (undefined without a mend, or when nothing can be used).
  Value mended(const FieldDecl& f, const Value& v) const;
  // The kind's default: false, 0, NaN, "", null.
  void setDefault(const FieldDecl& f) const;
  // Gives every field of the phase its start value, in declaration order.
  void applyStart(Phase phase) const;
  void applyStart(const FieldDecl& f) const;
  // Gives a FirstUse field its start value when it holds none yet (neither the record nor an
  // earlier use gave it one); the field of any other phase is left as it is.
  void firstUse(const FieldDecl& f) const;
  void firstUse(const void* member) const;

 private:
  static void assign(const FieldDecl& f, const Value& v);
  void add(FieldDecl d, FieldOptions o, const void* address);
  std::vector<FieldDecl> fields_;
  struct Rule {
    ValueRule check;
    ValueMend mend;
  };
  std::map<std::string, Rule, std::less<>> rules_;
  // The fields by their key, their name or the member they bind (the first of equal ones):
  // open addressing over field numbers, so that a declaration allocates nothing of its own and
  // the texts are the fields' own. Every save looks the fields up.
  template <class Key>
  class Index {
   public:
    using KeyOf = Key (*)(const FieldDecl&);
    explicit Index(KeyOf keyOf) : keyOf_(keyOf) {}
    void reserve(size_t count) { index_.reserve(count); }
    // The field's number, or -1.
    ptrdiff_t find(const std::vector<FieldDecl>& fields, Key key) const;
    // Indexes field `i` unless a field of its key is there already (false then).
    bool add(const std::vector<FieldDecl>& fields, size_t i);

   private:
    KeyOf keyOf_;
    HashIndex index_;  // of field numbers
  };
  static std::string_view keyOf(const FieldDecl& f) { return f.key; }
  static std::string_view nameOf(const FieldDecl& f) { return f.name; }
  static const void* addressOf(const FieldDecl& f) { return f.address; }
  Index<std::string_view> byKey_{&keyOf};
  Index<std::string_view> byName_{&nameOf};
  Index<const void*> byAddress_{&addressOf};
};

// Why a stored range object cannot be used: not an object, or a key that holds no level record
// (an object); empty when it can.
std::string rangeRefusal(const Value& range);

}  // namespace lf::shell
