#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory_resource>
#include <vector>

#include "platform/value/hash_index.h"
#include "platform/value/value.h"

namespace lf {
namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// ---------------------------------------------------------------------------------------------
// Conversions

TEST(value_convert, number_to_string) {
  const struct {
    double in;
    const char* out;
  } cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {1.0, "1"},
      {-1.5, "-1.5"},
      {100.0, "100"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {123.456, "123.456"},
      {1.0 / 3.0, "0.3333333333333333"},
      {9007199254740992.0, "9007199254740992"},
      {1e20, "100000000000000000000"},
      {123456789012345680000.0, "123456789012345680000"},
      {1e21, "1e+21"},
      {-1e21, "-1e+21"},
      {1.2345e25, "1.2345e+25"},
      {1e-6, "0.000001"},
      {1.5e-6, "0.0000015"},
      {1e-7, "1e-7"},
      {1.5e-7, "1.5e-7"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {5e-324, "5e-324"},
      {kNaN, "NaN"},
      {kInf, "Infinity"},
      {-kInf, "-Infinity"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(numberToString(c.in), c.out) << "for " << c.out;
    EXPECT_EQ(Value(c.in).toString(), c.out);
  }
}

TEST(value_convert, string_to_number) {
  const struct {
    const char* in;
    double out;  // NaN means "expect NaN"
  } cases[] = {
      {"", 0},
      {"   ", 0},
      {"12", 12},
      {" 12 ", 12},
      {"\t\n12\r\v\f", 12},
      {"\xC2\xA0"
       "7\xE3\x80\x80",
       7},  // no-break space, ideographic space
      {"\xEF\xBB\xBF"
       "8",
       8},  // byte order mark
      {"+5", 5},
      {"-5", -5},
      {"00012", 12},
      {"1.5", 1.5},
      {".5", 0.5},
      {"5.", 5},
      {"1e3", 1000},
      {"1E+3", 1000},
      {"2.5e-3", 0.0025},
      {"0x1F", 31},
      {"0X1f", 31},
      {"Infinity", kInf},
      {"+Infinity", kInf},
      {"-Infinity", -kInf},
      {"1e400", kInf},
      {"-1e400", -kInf},
      {"1e-400", 0},
      {"0.0000001", 1e-7},
      {"0x", kNaN},
      {"0xG", kNaN},
      {"-0x10", kNaN},
      {"infinity", kNaN},
      {".", kNaN},
      {"1e", kNaN},
      {"e5", kNaN},
      {"abc", kNaN},
      {"12abc", kNaN},
      {"1 2", kNaN},
      {"--1", kNaN},
      {"1_000", kNaN},
      {"NaN", kNaN},
  };
  for (const auto& c : cases) {
    const double got = stringToNumber(c.in);
    if (std::isnan(c.out)) {
      EXPECT_TRUE(std::isnan(got)) << "'" << c.in << "' gave " << got;
    } else {
      EXPECT_EQ(got, c.out) << "'" << c.in << "'";
    }
  }
  EXPECT_TRUE(std::signbit(stringToNumber("-0")));
}

TEST(value_convert, to_number_of_each_type) {
  EXPECT_TRUE(std::isnan(Value().toNumber()));
  EXPECT_EQ(Value::null().toNumber(), 0);
  EXPECT_EQ(Value(true).toNumber(), 1);
  EXPECT_EQ(Value(false).toNumber(), 0);
  EXPECT_EQ(Value(uint32_t{4294967295u}).toNumber(), 4294967295.0);
  EXPECT_EQ(Value(" 3 ").toNumber(), 3);
  EXPECT_EQ(Value(Array::make()).toNumber(), 0);  // "" -> 0
  EXPECT_EQ(Value(Array::make({7})).toNumber(), 7);
  EXPECT_TRUE(std::isnan(Value(Array::make({1, 2})).toNumber()));
  EXPECT_TRUE(std::isnan(Value(Object::make()).toNumber()));
  EXPECT_EQ(Value(Date{1234}).toNumber(), 1234);
}

TEST(value_convert, to_int32_and_uint32) {
  const struct {
    Value in;
    int32_t i;
    uint32_t u;
  } cases[] = {
      {Value(5), 5, 5u},
      {Value(-1), -1, 4294967295u},
      {Value(-1.5), -1, 4294967295u},
      {Value(1.9), 1, 1u},
      {Value(-0.5), 0, 0u},
      {Value(2147483648.0), -2147483647 - 1, 2147483648u},
      {Value(4294967295.0), -1, 4294967295u},
      {Value(4294967296.0 + 5), 5, 5u},
      {Value(-4294967296.0 - 5), -5, 4294967291u},
      {Value(1e20), 1661992960, 1661992960u},
      {Value(kNaN), 0, 0u},
      {Value(kInf), 0, 0u},
      {Value(-kInf), 0, 0u},
      {Value(uint32_t{4294967295u}), -1, 4294967295u},
      {Value("12.9"), 12, 12u},
      {Value("0x10"), 16, 16u},
      {Value("x"), 0, 0u},
      {Value(true), 1, 1u},
      {Value(), 0, 0u},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.in.toInt(), c.i) << c.in.debugString();
    EXPECT_EQ(c.in.toUInt(), c.u) << c.in.debugString();
  }
}

TEST(value_convert, to_boolean) {
  const struct {
    Value in;
    bool out;
  } cases[] = {
      {Value(), false},
      {Value::null(), false},
      {Value(false), false},
      {Value(0), false},
      {Value(uint32_t{0}), false},
      {Value(0.0), false},
      {Value(-0.0), false},
      {Value(kNaN), false},
      {Value(""), false},
      {Value(true), true},
      {Value(-1), true},
      {Value(0.5), true},
      {Value(kInf), true},
      {Value("0"), true},
      {Value("false"), true},
      {Value(" "), true},
      {Value(Array::make()), true},
      {Value(Object::make()), true},
      {Value(Date{0}), true},
  };
  for (const auto& c : cases) EXPECT_EQ(c.in.toBoolean(), c.out) << c.in.debugString();
}

TEST(value_convert, to_string_of_each_type) {
  EXPECT_EQ(Value().toString(), "undefined");
  EXPECT_EQ(Value::null().toString(), "null");
  EXPECT_EQ(Value(true).toString(), "true");
  EXPECT_EQ(Value(-5).toString(), "-5");
  EXPECT_EQ(Value(uint32_t{4294967295u}).toString(), "4294967295");
  EXPECT_EQ(Value(321.0).toString(), "321");
  EXPECT_EQ(Value(Array::make({1, Value(), "a", Value::null()})).toString(), "1,,a,");
  EXPECT_EQ(Value(Array::make({Array::make({1, 2}), 3})).toString(), "1,2,3");
  EXPECT_EQ(Value(Object::make()).toString(), "[object Object]");
  EXPECT_EQ(Value(Date{0}).toString(), "Thu Jan 1 00:00:00 GMT+0000 1970");
  EXPECT_EQ(Value(Date{951782400000.0 + 3723000}).toString(), "Tue Feb 29 01:02:03 GMT+0000 2000");
  EXPECT_EQ(Value(Date{-1000}).toString(), "Wed Dec 31 23:59:59 GMT+0000 1969");
  EXPECT_EQ(Value(Date{kNaN}).toString(), "Invalid Date");
  EXPECT_EQ(Value(XmlText{"<a/>"}).toString(), "<a/>");
}

TEST(value_convert, number_factory_normalises_integers) {
  EXPECT_TRUE(Value::number(3.0).isInt());
  EXPECT_EQ(Value::number(3.0).toInt(), 3);
  EXPECT_TRUE(Value::number(-2147483648.0).isInt());
  EXPECT_TRUE(Value::number(2147483648.0).isDouble());
  EXPECT_TRUE(Value::number(3.5).isDouble());
  EXPECT_TRUE(Value::number(kNaN).isDouble());
  EXPECT_TRUE(Value::number(-0.0).isDouble());  // keeps the sign of zero
  EXPECT_TRUE(Value(3.0).isDouble());           // the plain constructor keeps Number
  EXPECT_TRUE(Value(3.0).isNumeric());
}

TEST(value_convert, typed_access_on_mismatch_is_empty) {
  const Value n(5);
  EXPECT_EQ(n.asString(), "");
  EXPECT_EQ(n.asArray(), nullptr);
  EXPECT_EQ(n.asObject(), nullptr);
  EXPECT_EQ(n.asByteArray(), nullptr);
  EXPECT_FALSE(Value("x").asBool());
  EXPECT_TRUE(n.get("a").isUndefined());
  EXPECT_TRUE(n.at(0).isUndefined());
  EXPECT_TRUE(Value(ArrayPtr{}).isNull());  // a null pointer is the script's null
  EXPECT_STREQ(typeName(Value(uint32_t{1}).type()), "uint");
}

// ---------------------------------------------------------------------------------------------
// Equality

TEST(value_equality, loose_and_strict_table) {
  const auto arr = Array::make({1});
  const auto obj = Object::make();
  const struct {
    Value a, b;
    bool loose, strict;
  } cases[] = {
      {Value(), Value(), true, true},
      {Value::null(), Value(), true, false},
      {Value::null(), Value(0), false, false},
      {Value(), Value(0), false, false},
      {Value::null(), Value(false), false, false},
      {Value(0), Value(""), true, false},
      {Value("1"), Value(1), true, false},
      {Value(" 3 "), Value(3), true, false},
      {Value("0x10"), Value(16), true, false},
      {Value(true), Value(1), true, false},
      {Value(true), Value("1"), true, false},
      {Value(true), Value(2), false, false},
      {Value(false), Value(""), true, false},
      {Value(kNaN), Value(kNaN), false, false},
      {Value(5), Value(5.0), true, true},
      {Value(uint32_t{5}), Value(5), true, true},
      {Value(0), Value(-0.0), true, true},
      {Value("a"), Value("a"), true, true},
      {Value("a"), Value("b"), false, false},
      {Value(arr), Value("1"), true, false},
      {Value(arr), Value(1), true, false},
      {Value(Array::make({1, 2})), Value("1,2"), true, false},
      {Value(obj), Value("[object Object]"), true, false},
      {Value(arr), Value(arr), true, true},
      {Value(arr), Value(Array::make({1})), false, false},
      {Value(obj), Value(Object::make()), false, false},
      {Value(obj), Value::null(), false, false},
      {Value(Date{5}), Value(Date{5}), true, true},
  };
  for (const auto& c : cases) {
    const std::string what = c.a.debugString() + " vs " + c.b.debugString();
    EXPECT_EQ(c.a.looseEquals(c.b), c.loose) << what;
    EXPECT_EQ(c.b.looseEquals(c.a), c.loose) << what << " (swapped)";
    EXPECT_EQ(c.a.strictEquals(c.b), c.strict) << what;
    EXPECT_EQ(c.b.strictEquals(c.a), c.strict) << what << " (swapped)";
  }
}

TEST(value_equality, deep_equals_compares_structure) {
  const auto a = Object::make({{"n", kNaN}, {"list", Array::make({1, Value(), "x"})}});
  const auto b = Object::make({{"n", kNaN}, {"list", Array::make({1.0, Value(), "x"})}});
  EXPECT_TRUE(Value(a).deepEquals(Value(b)));  // NaN == NaN, 1 == 1.0
  b->get("list").asArray()->setKey("k", 1);
  EXPECT_FALSE(Value(a).deepEquals(Value(b)));
  EXPECT_FALSE(Value(Array::make({1})).deepEquals(Value(Array::make({1, Value()}))));
  EXPECT_FALSE(Value(Object::make({{"a", 1}, {"b", 2}}))
                   .deepEquals(Value(Object::make({{"b", 2}, {"a", 1}}))));  // order counts
  EXPECT_FALSE(Value("1").deepEquals(Value(1)));
  EXPECT_FALSE(Value(Value::null()).deepEquals(Value()));
  EXPECT_TRUE(Value(Date{kNaN}).deepEquals(Value(Date{kNaN})));

  auto bytes1 = std::make_shared<ByteArray>();
  auto bytes2 = std::make_shared<ByteArray>();
  bytes1->bytes = {1, 2};
  bytes2->bytes = {1, 2};
  EXPECT_TRUE(Value(bytes1).deepEquals(Value(bytes2)));
  bytes2->bytes.push_back(3);
  EXPECT_FALSE(Value(bytes1).deepEquals(Value(bytes2)));
}

TEST(value_equality, deep_equals_and_debug_string_survive_cycles) {
  auto a = Array::make({1});
  auto b = Array::make({1});
  a->push(a);
  b->push(b);
  EXPECT_TRUE(Value(a).deepEquals(Value(b)));
  EXPECT_EQ(Value(a).debugString(), "[1, <cycle>]");
  EXPECT_EQ(Value(a).toString(), "1,");
  b->push(2);
  EXPECT_FALSE(Value(a).deepEquals(Value(b)));

  auto o = Object::make({{"name", "x"}});
  o->set("self", o);
  EXPECT_EQ(Value(o).debugString(), "{\"name\": \"x\", \"self\": <cycle>}");

  // Break the cycles so the test does not leak.
  a->dense().clear();
  b->dense().clear();
  o->clear();
}

TEST(value_equality, deep_equals_on_shared_structure_is_not_exponential) {
  // 64 levels, each holding the level below twice: 2^64 paths, one pair per level.
  Value x = Value(1), y = Value(1);
  for (int i = 0; i < 64; ++i) {
    x = Value(Array::make({x, x}));
    y = Value(Array::make({y, y}));
  }
  EXPECT_TRUE(x.deepEquals(y));
}

TEST(value_equality, debug_string_forms) {
  const auto o = Object::make({{"s", "q\"\n"}, {"a", Array::make({Value(), Value::null(), 1.5})}});
  o->get("a").asArray()->setKey("k", true);
  EXPECT_EQ(Value(o).debugString(),
            "{\"s\": \"q\\\"\\n\", \"a\": [undefined, null, 1.5, \"k\": true]}");
  EXPECT_EQ(Value(Date{0}).debugString(), "Date(0)");
  EXPECT_EQ(Value(XmlText{"<a/>"}).debugString(), "XML(\"<a/>\")");
}

// ---------------------------------------------------------------------------------------------
// Array

std::string dump(const ArrayPtr& a) { return Value(a).debugString(); }

TEST(value_array, set_past_end_leaves_holes) {
  auto a = Array::make();
  a->set(3, "x");
  EXPECT_EQ(a->length(), 4u);
  EXPECT_FALSE(a->hasIndex(0));
  EXPECT_TRUE(a->hasIndex(3));
  EXPECT_FALSE(a->hasIndex(4));
  EXPECT_TRUE(a->get(1).isUndefined());
  EXPECT_TRUE(a->get(99).isUndefined());
  a->setLength(2);
  EXPECT_EQ(dump(a), "[undefined, undefined]");
  a->setLength(0);
  EXPECT_EQ(a->length(), 0u);
}

TEST(value_array, push_pop_shift_unshift) {
  auto a = Array::make({1, 2});
  a->push(3);
  a->unshift(0);
  EXPECT_EQ(dump(a), "[0, 1, 2, 3]");
  EXPECT_EQ(a->pop().toInt(), 3);
  EXPECT_EQ(a->shift().toInt(), 0);
  EXPECT_EQ(dump(a), "[1, 2]");
  auto empty = Array::make();
  EXPECT_TRUE(empty->pop().isUndefined());
  EXPECT_TRUE(empty->shift().isUndefined());
  EXPECT_EQ(empty->length(), 0u);
}

TEST(value_array, splice_table) {
  const struct {
    size_t start, count;
    std::vector<Value> items;
    const char* removed;
    const char* after;
  } cases[] = {
      {1, 2, {}, "[1, 2]", "[0, 3, 4]"},
      {0, 0, {"a"}, "[]", "[\"a\", 0, 1, 2, 3, 4]"},
      {2, 1, {"a", "b"}, "[2]", "[0, 1, \"a\", \"b\", 3, 4]"},
      {3, 100, {}, "[3, 4]", "[0, 1, 2]"},
      {9, 1, {"end"}, "[]", "[0, 1, 2, 3, 4, \"end\"]"},
      {5, 0, {}, "[]", "[0, 1, 2, 3, 4]"},
  };
  for (const auto& c : cases) {
    auto a = Array::make({0, 1, 2, 3, 4});
    const std::vector<Value> removed = a->splice(c.start, c.count, c.items);
    auto r = Array::make();
    for (const auto& v : removed) r->push(v);
    EXPECT_EQ(dump(r), c.removed) << c.start << "," << c.count;
    EXPECT_EQ(dump(a), c.after) << c.start << "," << c.count;
  }
}

// The first elements of an array are held in the array itself, the rest in room of their own:
// every operation gives the same elements on both sides of that line.
std::vector<int> ints(const Elements& e) {
  std::vector<int> out;
  for (const Value& v : e) out.push_back(v.isUndefined() ? -1 : v.toInt());
  return out;
}

TEST(value_array, elements_behave_alike_in_place_and_in_their_own_room) {
  for (const size_t n : {size_t{0}, size_t{1}, Elements::kInPlace - 1, Elements::kInPlace,
                         Elements::kInPlace + 1, size_t{3} * Elements::kInPlace}) {
    SCOPED_TRACE(n);
    Elements e;
    std::vector<int> model;
    for (size_t i = 0; i < n; ++i) {
      e.push_back(static_cast<int32_t>(i));
      model.push_back(static_cast<int>(i));
    }
    // An element of its own, appended when it is full (the room moves under it).
    if (n > 0) {
      while (e.size() < e.capacity()) {
        e.push_back(7);
        model.push_back(7);
      }
      e.push_back(e.front());
      model.push_back(model.front());
    }
    const std::vector<Value> more = {100, 101, 102};
    const size_t mid = e.size() / 2;
    e.insert(e.begin() + mid, more.begin(), more.end());
    model.insert(model.begin() + static_cast<std::ptrdiff_t>(mid), {100, 101, 102});
    EXPECT_EQ(ints(e), model);
    e.erase(e.begin() + 1, e.begin() + 3);
    model.erase(model.begin() + 1, model.begin() + 3);
    e.erase(e.begin());
    model.erase(model.begin());
    EXPECT_EQ(ints(e), model);
    e.resize(e.size() + 2);
    model.resize(model.size() + 2, -1);
    EXPECT_EQ(ints(e), model);

    Elements copy(e);
    Elements moved(std::move(e));
    EXPECT_TRUE(e.empty());
    EXPECT_EQ(ints(copy), model);
    EXPECT_EQ(ints(moved), model);
    e.push_back(5);  // the moved-from side is usable
    EXPECT_EQ(ints(e), std::vector<int>{5});
    Elements assigned{1, 2};
    assigned = std::move(moved);
    EXPECT_EQ(ints(assigned), model);
    assigned = copy;
    EXPECT_EQ(ints(assigned), model);
    assigned.resize(1);
    model.resize(std::min<size_t>(model.size(), 1));
    EXPECT_EQ(ints(assigned), model);
    assigned.assign(4, Value(9));
    EXPECT_EQ(ints(assigned), (std::vector<int>{9, 9, 9, 9}));
  }
}

// Room taken from a memory resource goes back to it, in the size it was taken; a move takes
// the room along only to an owner of the same room (an owner keeps its room to the end, so that
// no element outlives the room it was made in).
class CountingRoom final : public std::pmr::memory_resource {
 public:
  std::map<void*, size_t> live;
  size_t taken = 0;

 private:
  void* do_allocate(size_t n, size_t align) override {
    void* p = std::pmr::new_delete_resource()->allocate(n, align);
    live[p] = n;
    ++taken;
    return p;
  }
  void do_deallocate(void* p, size_t n, size_t align) override {
    const auto it = live.find(p);
    ASSERT_NE(it, live.end());
    EXPECT_EQ(it->second, n);
    live.erase(it);
    std::pmr::new_delete_resource()->deallocate(p, n, align);
  }
  bool do_is_equal(const std::pmr::memory_resource& o) const noexcept override {
    return this == &o;
  }
};

TEST(value_array, elements_give_their_room_back_where_it_came_from) {
  CountingRoom room;
  {
    Elements small(&room);
    small.append(Elements::kInPlace, std::string_view());
    EXPECT_EQ(room.taken, 0u);  // held in place
    Elements large(&room);
    large.append(Elements::kInPlace * 4, 1);
    large.push_back(2);
    const size_t taken = room.taken;
    EXPECT_GT(taken, 0u);

    Elements sameRoom(&room);
    sameRoom = std::move(large);  // the room comes along: nothing taken
    EXPECT_EQ(room.taken, taken);
    EXPECT_TRUE(large.empty());
    Elements elsewhere;
    elsewhere = std::move(sameRoom);  // to the heap, one by one
    EXPECT_EQ(room.taken, taken);
    elsewhere.push_back(3);
    EXPECT_EQ(elsewhere.size(), Elements::kInPlace * 4 + 2);
    EXPECT_EQ(elsewhere.back().toInt(), 3);
    Elements grown(elsewhere);  // a copy's room is the heap's
    grown.reserve(1000);
    EXPECT_EQ(room.taken, taken);
    Elements movedOut(std::move(small));  // a new owner's room is the heap's
    movedOut.append(Elements::kInPlace * 2, 4);
    EXPECT_EQ(room.taken, taken);
    EXPECT_EQ(movedOut.size(), Elements::kInPlace * 3);
  }
  EXPECT_TRUE(room.live.empty());
}

// Arrays filled one index at a time (set, setLength, append, push) take a new piece of room only
// when the old one is full, and then a twice larger one: a table of 4,096 entries filled that
// way is a dozen pieces, not one per entry.
TEST(value_array, elements_grow_geometrically_however_they_are_filled) {
  const std::pair<const char*, void (*)(Elements&, size_t)> ways[] = {
      {"resize", [](Elements& e, size_t i) { e.resize(i + 1); }},
      {"append", [](Elements& e, size_t) { e.append(1, 7); }},
      {"push_back", [](Elements& e, size_t) { e.push_back(Value(7)); }},
  };
  for (const auto& [name, grow] : ways) {
    SCOPED_TRACE(name);
    CountingRoom room;
    {
      Elements e(&room);
      for (size_t i = 0; i < 4096; ++i) grow(e, i);
      EXPECT_EQ(e.size(), 4096u);
      EXPECT_LE(room.taken, 12u);
    }
    EXPECT_TRUE(room.live.empty());
  }
  auto a = Array::make();
  for (size_t i = 1; i <= 4096; ++i) a->set(i, Value(static_cast<int>(i)));
  EXPECT_LE(a->dense().capacity(), 2u * 4097u);
  EXPECT_EQ(a->get(4096).toInt(), 4096);
}

// The index against a plain model through a long run of inserts and erases, with few distinct
// hashes (long probe runs) and homes at the table's end (runs that wrap around): every indexed
// position is found under its hash and no erased one is.
TEST(value_hash_index, finds_what_is_indexed_through_inserts_erases_and_growth) {
  HashIndex index;
  std::map<size_t, uint64_t> model;  // position -> hash
  const uint64_t hashes[] = {14, 15, 15, 30, 31, 7, 0xFFFF'FFFF'0000'000Full};
  uint32_t rng = 12345;
  auto next = [&] { return rng = rng * 1664525u + 1013904223u; };
  auto check = [&] {
    ASSERT_EQ(index.size(), model.size());
    for (size_t pos = 0; pos < 300; ++pos) {
      const auto it = model.find(pos);
      const uint64_t hash = it != model.end() ? it->second : hashes[pos % std::size(hashes)];
      const size_t found = index.find(hash, [&](size_t p) { return p == pos; });
      EXPECT_EQ(found, it != model.end() ? pos : HashIndex::npos) << "position " << pos;
    }
  };
  for (int step = 0; step < 2000; ++step) {
    const size_t pos = next() % 300;
    if (const auto it = model.find(pos); it != model.end()) {
      index.erase(it->second, pos);
      model.erase(it);
    } else {
      const uint64_t hash = hashes[next() % std::size(hashes)];
      if (step % 2)
        index.insert(hash, pos);
      else  // not there yet: added
        EXPECT_EQ(index.findOrInsert(hash, pos, [&](size_t p) { return p == pos; }), HashIndex::npos);
      model[pos] = hash;
    }
    if (step % 97 == 0) check();
  }
  check();
  for (const auto& [indexed, hash] : model) {  // there already: found, nothing added
    const size_t pos = indexed;
    EXPECT_EQ(index.findOrInsert(hash, pos + 1000, [&](size_t p) { return p == pos; }), pos);
  }
  check();
  for (const auto& [pos, hash] : model) index.erase(hash, pos);
  EXPECT_EQ(index.size(), 0u);
  index.erase(14, 3);  // not indexed: nothing happens
  EXPECT_EQ(index.find(14, [](size_t) { return true; }), HashIndex::npos);
}

TEST(value_array, index_of_is_strict) {
  auto inner = Array::make();
  auto a = Array::make({1, "1", 2.0, inner, kNaN, 1});
  EXPECT_EQ(a->indexOf(Value(1)), 0);
  EXPECT_EQ(a->indexOf(Value("1")), 1);
  EXPECT_EQ(a->indexOf(Value(2)), 2);  // int and Number are one number type
  EXPECT_EQ(a->indexOf(Value(inner)), 3);
  EXPECT_EQ(a->indexOf(Value(Array::make())), -1);
  EXPECT_EQ(a->indexOf(Value(kNaN)), -1);
  EXPECT_EQ(a->indexOf(Value(1), 1), 5);
  EXPECT_EQ(a->indexOf(Value(1), 10), -1);
  EXPECT_TRUE(a->contains(Value("1")));
  EXPECT_FALSE(a->contains(Value(true)));
}

TEST(value_array, named_members_and_index_keys) {
  auto a = Array::make({"zero"});
  a->setKey("b", 1);
  a->setKey("a", 2);
  a->setKey("b", 3);         // replacing keeps the position
  a->setKey("2", "two");     // an index key addresses the dense part
  a->setKey("02", "named");  // not a canonical index: a named member
  EXPECT_EQ(a->length(), 3u);
  EXPECT_EQ(a->get(2).asString(), "two");
  ASSERT_EQ(a->associative().size(), 3u);
  EXPECT_EQ(a->associative()[0].first, "b");
  EXPECT_EQ(a->associative()[0].second.toInt(), 3);
  EXPECT_EQ(a->associative()[1].first, "a");
  EXPECT_EQ(a->associative()[2].first, "02");
  EXPECT_TRUE(a->hasKey("2"));
  EXPECT_FALSE(a->hasKey("1"));  // a hole
  EXPECT_EQ(Value(a).get("0").asString(), "zero");
  EXPECT_EQ(Value(a).get("a").toInt(), 2);

  EXPECT_TRUE(a->removeKey("b"));
  EXPECT_FALSE(a->removeKey("b"));
  EXPECT_TRUE(a->removeKey("2"));  // leaves a hole, keeps the length
  EXPECT_EQ(a->length(), 3u);
  EXPECT_FALSE(a->hasIndex(2));
  EXPECT_EQ(dump(a), "[\"zero\", undefined, undefined, \"a\": 2, \"02\": \"named\"]");

  // A copy has elements and named members of its own.
  Array copy = *a;
  copy.setKey("a", 9);
  copy.setKey("c", 4);
  copy.set(0, "first");
  EXPECT_EQ(dump(a), "[\"zero\", undefined, undefined, \"a\": 2, \"02\": \"named\"]");
  EXPECT_EQ(dump(std::make_shared<Array>(copy)),
            "[\"first\", undefined, undefined, \"a\": 9, \"02\": \"named\", \"c\": 4]");
  copy = Array();
  EXPECT_TRUE(copy.associative().empty());
  EXPECT_FALSE(copy.hasKey("a"));
  copy = *a;
  EXPECT_EQ(copy.getKey("02").asString(), "named");
  // Assigned from an array that one of its own named members holds.
  copy.setKey("inner", Value(Array::make({"only"})));
  copy.setKey("a", Value());
  copy = *copy.getKey("inner").asArray();
  EXPECT_EQ(copy.length(), 1u);
  EXPECT_EQ(copy.get(0).asString(), "only");
  EXPECT_TRUE(copy.associative().empty());
}

// ---------------------------------------------------------------------------------------------
// Object

TEST(value_object, insertion_order_and_remove) {
  auto o = Object::make({{"c", 1}, {"a", 2}, {"b", 3}});
  o->set("a", 20);  // replace in place
  EXPECT_EQ(o->keys(), (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_TRUE(o->remove("c"));
  EXPECT_FALSE(o->remove("c"));
  EXPECT_FALSE(o->has("c"));
  EXPECT_TRUE(o->get("c").isUndefined());
  // Later keys are still found after the removal moved them.
  EXPECT_EQ(o->get("a").toInt(), 20);
  EXPECT_EQ(o->get("b").toInt(), 3);
  o->set("c", 4);  // a re-added key goes to the end
  EXPECT_EQ(o->keys(), (std::vector<std::string>{"a", "b", "c"}));
  o->set("b", Value());
  EXPECT_TRUE(o->has("b"));  // undefined is a value, not an absence
  EXPECT_EQ(o->size(), 3u);
  o->clear();
  EXPECT_TRUE(o->empty());
  EXPECT_FALSE(o->has("a"));
  o->set("z", 1);
  EXPECT_EQ(o->keys(), (std::vector<std::string>{"z"}));
}

// "k" + number, built without operator+ (which trips a false -Wrestrict in GCC 12 at -O3).
std::string numberedKey(int i) {
  std::string k = "k";
  k += std::to_string(i);
  return k;
}

TEST(value_object, remove_in_the_middle_of_many) {
  auto o = Object::make();
  for (int i = 0; i < 50; ++i) o->set(numberedKey(i), i);
  for (int i = 0; i < 50; i += 3) EXPECT_TRUE(o->remove(numberedKey(i)));
  for (int i = 0; i < 50; ++i) {
    const Value v = o->get(numberedKey(i));
    if (i % 3 == 0) {
      EXPECT_TRUE(v.isUndefined()) << i;
    } else {
      EXPECT_EQ(v.toInt(), i);
    }
  }
  const auto keys = o->keys();
  ASSERT_EQ(keys.size(), 33u);
  EXPECT_EQ(keys.front(), "k1");
  EXPECT_EQ(keys.back(), "k49");
}

// Small objects are searched in order, large ones (or ones with room reserved) through an index:
// the same behaviour on both sides of the switch, against a plain list of pairs.
TEST(value_object, same_behaviour_small_and_large) {
  const struct {
    size_t keys;
    size_t reserve;
  } cases[] = {{3, 0},  {Object::kIndexedFrom - 1, 0}, {Object::kIndexedFrom, 0},
               {200, 0}, {5, 64},                        {Object::kIndexedFrom + 1, 4},
               // Room for one key short of the index: the key after it starts the index.
               {Object::kIndexedFrom, Object::kIndexedFrom - 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.keys << " keys, room for " << c.reserve);
    auto o = Object::make();
    o->reserve(c.reserve);
    std::vector<std::pair<std::string, int>> model;
    // Long keys that share their first bytes, as the records' flags do.
    auto key = [](size_t i) {
      std::string k = "flag";
      k += std::to_string(i % 13);
      k += "_taken";
      k += std::to_string(i);
      return k;
    };
    for (size_t i = 0; i < c.keys; ++i) {
      o->set(key(i), static_cast<int>(i));
      model.emplace_back(key(i), static_cast<int>(i));
    }
    o->set(key(c.keys / 2), -1);  // replaced in place
    model[c.keys / 2].second = -1;
    for (size_t drop : {c.keys - 1, c.keys / 2, size_t{0}}) {
      EXPECT_TRUE(o->remove(key(drop)));
      EXPECT_FALSE(o->remove(key(drop)));
      std::erase_if(model, [&](const auto& e) { return e.first == key(drop); });
    }
    o->set(key(0), 1000);  // back, at the end
    model.emplace_back(key(0), 1000);

    ASSERT_EQ(o->size(), model.size());
    for (size_t i = 0; i < model.size(); ++i) {
      EXPECT_EQ(o->entries()[i].first, model[i].first);
      EXPECT_EQ(o->get(model[i].first).toInt(), model[i].second) << model[i].first;
    }
    EXPECT_FALSE(o->has(key(c.keys - 1)));
    EXPECT_TRUE(o->get(key(c.keys - 1)).isUndefined());
    EXPECT_FALSE(o->has("flag"));  // a prefix of every key is no key

    // A copy is its own object with the same order and lookups.
    Object copy = *o;
    copy.set("extra", 1);
    EXPECT_FALSE(o->has("extra"));
    EXPECT_EQ(copy.get(model.back().first).toInt(), 1000);
  }
}

// ---------------------------------------------------------------------------------------------
// Reference semantics

// Assigning a value that only the old content keeps alive (a member of the container being
// replaced) must not end it first.
TEST(value_reference, assignment_from_inside_the_old_content) {
  Value v(Array::make({Value(Object::make({{"x", 7}})), "text"}));
  Value& member = v.asArray()->dense()[0];
  v = std::move(member);
  EXPECT_EQ(v.get("x").toInt(), 7);

  Value w(Object::make({{"inner", Value(Array::make({1, 2}))}}));
  const Value& inner = w.asObject()->entries()[0].second;
  w = inner;
  EXPECT_EQ(w.at(1).toInt(), 2);

  Value same("abc");
  Value& alias = same;
  same = alias;
  same = std::move(alias);
  EXPECT_EQ(same.asString(), "abc");
}

TEST(value_reference, copies_share_containers) {
  const Value a(Array::make());
  const Value a2 = a;
  a2.asArray()->push(1);
  EXPECT_EQ(a.asArray()->length(), 1u);
  EXPECT_TRUE(a.strictEquals(a2));

  const Value o(Object::make());
  Value o2;
  o2 = o;
  o2.asObject()->set("k", "v");
  EXPECT_EQ(o.get("k").asString(), "v");

  // Two owners of one record see one object.
  auto record = Object::make({{"count", 1}});
  auto owner1 = Object::make({{"rec", record}});
  auto owner2 = Object::make({{"rec", record}});
  owner1->get("rec").asObject()->set("count", 2);
  EXPECT_EQ(owner2->get("rec").get("count").toInt(), 2);

  // Strings are values.
  Value s("abc");
  Value s2 = s;
  s2 = Value("xyz");
  EXPECT_EQ(s.asString(), "abc");
}

}  // namespace
}  // namespace lf
