/*
 * Checks the AMF3 codec in both directions: stored fixtures and hand-written byte vectors are
 * decoded and re-encoded, in-memory values make round trips, and damaged or oversized input must
 * be refused with a message. Expected values are built as Value trees, from JSON or in code, and
 * compared with deepEquals; bytes are compared as hex text so that a mismatch can be read. Sharing
 * is checked separately by comparing container pointers. The helpers at the top record failures
 * without stopping the calling test, so callers that need a result check it again themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "platform/amf/amf3.h"

namespace lf {
namespace {

using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

// NaN is unequal to itself under ==, so the tests check it through deepEquals or std::isnan.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Two lower-case digits per byte, high half first, with a space between bytes: {0x04, 0x7F} gives
// "04 7f". Comparing these texts instead of the vectors makes a failed EXPECT_EQ show both byte
// runs in the notation of the tables.
std::string hex(const Bytes& b) {
  static const char* d = "0123456789abcdef";
  std::string s;
  for (const uint8_t c : b) {
    if (!s.empty()) s += ' ';
    s += d[c >> 4];
    s += d[c & 15];
  }
  return s;
}

// For failure messages: the first 64 bytes.
std::string brief(const Bytes& b) {
  // Up to 64 bytes are shown whole; the total size is added only when the text was cut.
  if (b.size() <= 64) return hex(b);
  return hex(Bytes(b.begin(), b.begin() + 64)) + " ... (" + std::to_string(b.size()) + " bytes)";
}

// Joins the parts in order into a new vector, so an argument may be the very variable the result
// is assigned to, as in table = cat({table, ...}).
Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

Bytes repeat(const Bytes& b, size_t n) {
  Bytes out;
  for (size_t i = 0; i < n; ++i) out.insert(out.end(), b.begin(), b.end());
  return out;
}

// A failed decode is recorded but the result is still returned, so the caller runs on with
// whatever value it holds. Tests that dereference the result need an ASSERT of their own first.
amf::DecodeResult decodeOk(const Bytes& b) {
  amf::DecodeResult r = amf::decode(b);
  EXPECT_TRUE(r.ok) << brief(b) << ": " << r.error;
  return r;
}

// The decode must fail and must say why. A mention is searched for anywhere in the message, so a
// test pins the kind of error without fixing its whole wording; an empty mention only asks for
// some message.
void expectError(const Bytes& b, const std::string& mention = "") {
  const amf::DecodeResult r = amf::decode(b);
  EXPECT_FALSE(r.ok) << brief(b) << " decoded as " << r.value.debugString();
  EXPECT_FALSE(r.error.empty()) << brief(b);
  if (!mention.empty()) {
    EXPECT_NE(r.error.find(mention), std::string::npos) << r.error;
  }
}

// ---------------------------------------------------------------------------------------------
// Fixtures written by an independent encoder

// The fixtures live beside this file; the tests find the source tree through LF_SOURCE_DIR.
fs::path fixtureDir() {
  // Without the variable the path is taken from the current directory, which works only when the
  // tests are started at the top of the source tree.
  const char* src = std::getenv("LF_SOURCE_DIR");
  return fs::path(src ? src : ".") / "platform" / "amf" / "tests" / "fixtures";
}

// A file that cannot be opened gives an empty vector, not an exception; decoding it then fails as
// truncated input. Binary mode keeps line-end bytes as they are.
Bytes readFile(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The fixtures' JSON: null in an array is a hole, the text "NaN" is NaN.
Value fromJson(const nlohmann::ordered_json& j, bool inArray) {
  // ordered_json keeps the members in the order of the file, so the Object is filled in that order
  // too. Numbers of all three JSON kinds pass through double, so the kind a fixture decodes to is
  // checked apart, in number_kinds.
  switch (j.type()) {
    case nlohmann::json::value_t::null:
      // The flag describes the direct parent only: [null] gives a hole, while {"a": null} and a
      // null at the root give a real null.
      return inArray ? Value() : Value::null();
    case nlohmann::json::value_t::boolean:
      return Value(j.get<bool>());
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
      return Value::number(j.get<double>());
    case nlohmann::json::value_t::string: {
      const auto s = j.get<std::string>();
      return s == "NaN" ? Value(kNaN) : Value(s);
    }
    case nlohmann::json::value_t::array: {
      auto a = Array::make();
      // Elements are read with inArray set and members of an object without it, so a null inside
      // an object inside an array is a null again, not a hole.
      for (const auto& e : j) a->push(fromJson(e, true));
      return Value(a);
    }
    case nlohmann::json::value_t::object: {
      auto o = Object::make();
      for (const auto& [k, e] : j.items()) o->set(k, fromJson(e, false));
      return Value(o);
    }
    default:
      return Value();
  }
}

struct Fixture {
  std::string name;
  Bytes amf;
  Value expected;
};

// Every NAME.amf of `dir` with its NAME.json. A missing folder, a folder without fixtures or an
// .amf without its .json is an error: a run over nothing must not pass.
struct Loaded {
  std::vector<Fixture> fixtures;
  std::string error;
};

// Returns at the first .amf without a partner, with the error set and possibly some fixtures
// already collected, so callers must look at error before using the list.
Loaded loadFixtures(const fs::path& dir) {
  Loaded out;
  if (!fs::is_directory(dir)) {
    out.error = "no fixture folder " + dir.string();
    return out;
  }
  for (const auto& entry : fs::directory_iterator(dir)) {
    // Other files are passed over; a .json is opened only through the .amf of the same stem, so a
    // lone .json is ignored.
    if (entry.path().extension() != ".amf") continue;
    fs::path jsonPath = entry.path();
    jsonPath.replace_extension(".json");
    std::ifstream jf(jsonPath);
    if (!jf) {
      out.error = "no " + jsonPath.string() + " beside " + entry.path().string();
      return out;
    }
    // Malformed JSON throws here, which gtest reports as a failure of the running test.
    const auto j = nlohmann::ordered_json::parse(jf);
    out.fixtures.push_back({entry.path().stem().string(), readFile(entry.path()), fromJson(j, false)});
  }
  if (out.fixtures.empty()) out.error = "no fixtures in " + dir.string();
  // Directory order is unspecified. Sorting by name gives the same order in every run, which the
  // seeded choice in mutated_valid_encodings depends on.
  std::sort(out.fixtures.begin(), out.fixtures.end(),
            [](const auto& a, const auto& b) { return a.name < b.name; });
  return out;
}

// The fixtures of the source tree; fails the calling test when there are none.
std::vector<Fixture> loadFixtures() {
  Loaded l = loadFixtures(fixtureDir());
  EXPECT_EQ(l.error, "");
  // After an error the list is dropped, even if partly filled, so the callers'
  // ASSERT_FALSE(fixtures.empty()) stops them.
  return l.error.empty() ? std::move(l.fixtures) : std::vector<Fixture>{};
}

TEST(amf_fixtures, an_empty_or_incomplete_folder_is_an_error) {
  // The process id keeps test processes running at the same time out of each other's folder; the
  // remove_all that follows clears what an earlier process with the same id may have left.
  const fs::path dir = fs::temp_directory_path() / ("amf-fixtures-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  EXPECT_NE(loadFixtures(dir).error, "") << "a missing folder";
  fs::create_directories(dir);
  EXPECT_NE(loadFixtures(dir).error, "") << "an empty folder";
  // The temporary stream closes at the end of this statement, so the byte is in the file before
  // the folder is read again. 0x01 alone is a complete encoding of null, matching the "null"
  // written to the JSON below.
  std::ofstream(dir / "null.amf", std::ios::binary) << '\x01';
  EXPECT_NE(loadFixtures(dir).error, "") << "an .amf without its .json";
  std::ofstream(dir / "null.json") << "null";
  const Loaded one = loadFixtures(dir);
  EXPECT_EQ(one.error, "");
  EXPECT_EQ(one.fixtures.size(), 1u);
  fs::remove_all(dir);
}

TEST(amf_fixtures, decode_each_fixture) {
  const auto fixtures = loadFixtures();
  ASSERT_FALSE(fixtures.empty());
  for (const auto& f : fixtures) {
    const amf::DecodeResult r = amf::decode(f.amf);
    ASSERT_TRUE(r.ok) << f.name << ": " << r.error;
    EXPECT_EQ(r.consumed, f.amf.size()) << f.name;
    EXPECT_TRUE(r.value.deepEquals(f.expected))
        << f.name << ": got " << r.value.debugString() << ", expected " << f.expected.debugString();
  }
}

// Equal bytes ask for more than equal values: member order, number kinds and the use of references
// must all survive decoding, since the encoder has only the decoded Value to work from.
TEST(amf_fixtures, reencode_gives_the_same_bytes) {
  const auto fixtures = loadFixtures();
  ASSERT_FALSE(fixtures.empty());
  for (const auto& f : fixtures) {
    const amf::DecodeResult r = amf::decode(f.amf);
    ASSERT_TRUE(r.ok) << f.name;
    EXPECT_EQ(hex(amf::encode(r.value)), hex(f.amf)) << f.name;
  }
}

TEST(amf_fixtures, repeated_object_is_one_object) {
  const amf::DecodeResult r = amf::decode(readFile(fixtureDir() / "object-refs.amf"));
  ASSERT_TRUE(r.ok) << r.error;
  const ObjectPtr a = r.value.get("a").asObject();
  ASSERT_NE(a, nullptr);
  // Pointer equality, not deepEquals: two equal copies would pass a comparison by value. The write
  // through a that follows must then be visible through b.
  EXPECT_EQ(a, r.value.get("b").asObject());
  a->set("pcount", 13);
  EXPECT_EQ(r.value.get("b").get("pcount").toInt(), 13);
}

// Rows referred to again after their table grew for a sparse entry (its elements moved): each
// reference is the row itself, whether the table held its rows in place or in room of its own.
TEST(amf_fixtures, rows_referred_to_after_their_table_grew) {
  for (const uint8_t rows : {uint8_t{2}, uint8_t{9}}) {
    SCOPED_TRACE(int{rows});
    // The header is the dense count shifted left with the low bit set: 2 rows give 0x05, 9 rows
    // give 0x13. The named entry "20" -> 7 stands before the rows in the bytes and makes the array
    // 21 long, leaving holes between the last row and index 20.
    Bytes table = {0x09, static_cast<uint8_t>(rows << 1 | 1), 0x05, '2', '0', 0x04, 0x07, 0x01};
    // Each row is [i], written inline, and so takes the next slot of the object table.
    for (uint8_t i = 0; i < rows; ++i) table = cat({table, {0x09, 0x03, 0x01, 0x04, i}});
    // [table, table[0], table[last]]; the object table: outer 0, table 1, rows from 2.
    const Bytes b = cat({{0x09, 0x07, 0x01},
                         table,
                         {0x09, 0x04},
                         {0x09, static_cast<uint8_t>((2 + rows - 1) << 1)}});
    // For 2 rows the last reference is slot 3, byte 0x06; for 9 rows it is slot 10, byte 0x14. The
    // byte 0x04 before it is slot 2, the first row.
    const Value v = decodeOk(b).value;
    const ArrayPtr t = v.at(0).asArray();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->length(), 21u);
    EXPECT_EQ(t->get(20).toInt(), 7);
    ASSERT_TRUE(v.at(1).isArray());
    EXPECT_EQ(v.at(1).asArray(), t->get(0).asArray());
    EXPECT_EQ(v.at(1).at(0).toInt(), 0);
    // The pointer shows that the reference leads to the row in the table itself; the number below
    // shows that it is the right row.
    EXPECT_EQ(v.at(2).asArray(), t->get(rows - 1).asArray());
    EXPECT_EQ(v.at(2).at(0).toInt(), rows - 1);
  }
}

TEST(amf_fixtures, number_kinds) {
  const auto d = [](const char* name) {
    return amf::decode(readFile(fixtureDir() / (std::string(name) + ".amf"))).value;
  };
  // Values on both sides of the 29-bit limit: the largest that fits must come back as an integer,
  // the one beyond it as a double.
  EXPECT_TRUE(d("int-max29").isInt());
  EXPECT_TRUE(d("int-negative").isInt());
  EXPECT_TRUE(d("int-over29").isDouble());
  EXPECT_TRUE(std::isnan(d("nan").toNumber()));
  EXPECT_TRUE(d("null").isNull());
  const Value holes = d("array-holes");
  ASSERT_TRUE(holes.isArray());
  // A hole must stay absent after decoding, not become a present element.
  EXPECT_FALSE(holes.asArray()->hasIndex(0));
  EXPECT_TRUE(holes.asArray()->hasIndex(1));
}

// ---------------------------------------------------------------------------------------------
// Byte-exact vectors written from the format, both directions

Value emptyObj() { return Value(Object::make()); }

TEST(amf_vectors, encode_and_decode_exact_bytes) {
  // Put twice into one array, it must be written out once and then as 0x09 0x02: slot 1, because
  // the outer array holds slot 0.
  auto shared = Array::make();
  // Stands after a date in its case. The date has slot 1, so this object has slot 2 and its repeat
  // is 0x0A 0x04; if the date took no slot the repeat would be 0x02.
  auto sharedObj = Object::make();
  auto bytes = std::make_shared<ByteArray>();
  bytes->bytes = {1, 2, 3};
  // One dense element and one named entry. In the bytes the named part comes first and ends with
  // an empty name (0x01), and only then the dense values follow.
  auto assoc = Array::make({true});
  assoc->setKey("name", "n");

  // Lengths and counts are shifted left by one with the low bit set for inline data: 2 elements
  // give 0x05. Integers carry 7 bits per byte, the high bit meaning more follows, so 128 is 0x81
  // 0x00; a fourth byte carries 8 bits, so 2^21 is 0x80 0xC0 0x80 0x00. Negative integers are
  // stored modulo 2^29, which makes -1 four bytes of 0xFF.
  const struct {
    const char* what;
    Value v;
    Bytes b;
  } cases[] = {
      {"undefined", Value(), {0x00}},
      {"null", Value::null(), {0x01}},
      {"false", Value(false), {0x02}},
      {"true", Value(true), {0x03}},
      {"int 0", Value(0), {0x04, 0x00}},
      {"int 127", Value(127), {0x04, 0x7F}},
      {"int 128", Value(128), {0x04, 0x81, 0x00}},
      {"int 16383", Value(16383), {0x04, 0xFF, 0x7F}},
      {"int 16384", Value(16384), {0x04, 0x81, 0x80, 0x00}},
      {"int 2^21-1", Value(2097151), {0x04, 0xFF, 0xFF, 0x7F}},
      {"int 2^21", Value(2097152), {0x04, 0x80, 0xC0, 0x80, 0x00}},
      {"int 2^28-1", Value(268435455), {0x04, 0xBF, 0xFF, 0xFF, 0xFF}},
      {"int -1", Value(-1), {0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"int -2^28", Value(-268435456), {0x04, 0xC0, 0x80, 0x80, 0x00}},
      {"uint 2^28-1", Value(uint32_t{268435455}), {0x04, 0xBF, 0xFF, 0xFF, 0xFF}},
      {"double 1.5", Value(1.5), {0x05, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}},
      {"double 5.0", Value(5.0), {0x05, 0x40, 0x14, 0, 0, 0, 0, 0, 0}},
      {"empty string", Value(""), {0x06, 0x01}},
      {"string a", Value("a"), {0x06, 0x03, 'a'}},
      {"empty object", emptyObj(), {0x0A, 0x0B, 0x01, 0x01}},
      {"object {x:1, y:true}",
       Value(Object::make({{"x", 1}, {"y", true}})),
       {0x0A, 0x0B, 0x01, 0x03, 'x', 0x04, 0x01, 0x03, 'y', 0x03, 0x01}},
      {"object {a:\"a\"}: value as string reference 0",
       Value(Object::make({{"a", "a"}})),
       {0x0A, 0x0B, 0x01, 0x03, 'a', 0x06, 0x00, 0x01}},
      {"object {k1:\"a\", k2:\"a\"}",
       Value(Object::make({{"k1", "a"}, {"k2", "a"}})),
       {0x0A, 0x0B, 0x01, 0x05, 'k', '1', 0x06, 0x03, 'a', 0x05, 'k', '2', 0x06, 0x02, 0x01}},
      {"object with empty string value, never referenced",
       Value(Object::make({{"a", ""}, {"b", ""}})),
       {0x0A, 0x0B, 0x01, 0x03, 'a', 0x06, 0x01, 0x03, 'b', 0x06, 0x01, 0x01}},
      {"array [1,2]", Value(Array::make({1, 2})), {0x09, 0x05, 0x01, 0x04, 0x01, 0x04, 0x02}},
      {"array with hole", Value(Array::make({Value(), 1})), {0x09, 0x05, 0x01, 0x00, 0x04, 0x01}},
      {"array with named part",
       Value(assoc),
       {0x09, 0x03, 0x09, 'n', 'a', 'm', 'e', 0x06, 0x03, 'n', 0x01, 0x03}},
      {"same array twice",
       Value(Array::make({shared, shared})),
       {0x09, 0x05, 0x01, 0x09, 0x01, 0x01, 0x09, 0x02}},
      {"two distinct objects share the trait",
       Value(Array::make({emptyObj(), emptyObj()})),
       {0x09, 0x05, 0x01, 0x0A, 0x0B, 0x01, 0x01, 0x0A, 0x01, 0x01}},
      {"a date takes an object slot",
       Value(Array::make({Date{0}, sharedObj, sharedObj})),
       {0x09, 0x07, 0x01, 0x08, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0x0A, 0x0B, 0x01, 0x01, 0x0A, 0x04}},
      {"byte array", Value(bytes), {0x0C, 0x07, 1, 2, 3}},
      {"xml", Value(XmlText{"<a/>", false}), {0x0B, 0x09, '<', 'a', '/', '>'}},
      {"xml document", Value(XmlText{"<a/>", true}), {0x07, 0x09, '<', 'a', '/', '>'}},
      {"xml does not use the string table",
       Value(Array::make({XmlText{"ab"}, "ab"})),
       {0x09, 0x05, 0x01, 0x0B, 0x05, 'a', 'b', 0x06, 0x05, 'a', 'b'}},
  };
  for (const auto& c : cases) {
    // A wrong encoding is recorded and the table goes on, while a case that cannot be decoded ends
    // the test, since there would be no value to compare.
    EXPECT_EQ(hex(amf::encode(c.v)), hex(c.b)) << c.what;
    const amf::DecodeResult r = amf::decode(c.b);
    ASSERT_TRUE(r.ok) << c.what << ": " << r.error;
    EXPECT_TRUE(r.value.deepEquals(c.v))
        << c.what << ": " << r.value.debugString() << " vs " << c.v.debugString();
  }
}

TEST(amf_vectors, integers_outside_29_bits_are_doubles) {
  // One step past each end of the integer range, signed and unsigned, plus the largest uint32.
  const struct {
    Value v;
    Bytes b;
  } cases[] = {
      {Value(268435456), {0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0}},
      {Value(-268435457), {0x05, 0xC1, 0xB0, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}},
      {Value(uint32_t{268435456}), {0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0}},
      {Value(uint32_t{4294967295u}), {0x05, 0x41, 0xEF, 0xFF, 0xFF, 0xFF, 0xE0, 0x00, 0x00}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(hex(amf::encode(c.v)), hex(c.b)) << c.v.debugString();
    const Value back = decodeOk(c.b).value;
    EXPECT_TRUE(back.isDouble());
    // Exact equality is right here: a double holds every 32-bit integer without rounding. Only the
    // kind changes on the way.
    EXPECT_EQ(back.toNumber(), c.v.toNumber());
  }
  // Types on the way back: int stays int, an integral Number stays Number.
  EXPECT_TRUE(decodeOk(amf::encode(Value(-268435456))).value.isInt());
  EXPECT_TRUE(decodeOk(amf::encode(Value(268435455))).value.isInt());
  EXPECT_TRUE(decodeOk(amf::encode(Value(7.0))).value.isDouble());
}

TEST(amf_vectors, decode_only_forms) {
  // A non-minimal U29 is still read.
  EXPECT_EQ(decodeOk({0x04, 0x80, 0x05}).value.toInt(), 5);

  // Sparse array: dense [5], then "3" -> 7 in the named part: one array of length 4.
  {
    const Value v = decodeOk({0x09, 0x03, 0x03, '3', 0x04, 0x07, 0x01, 0x04, 0x05}).value;
    ASSERT_TRUE(v.isArray());
    EXPECT_EQ(v.debugString(), "[5, undefined, undefined, 7]");
    // The key "3" became index 3, so it must not remain in the named part as well, or it would be
    // written twice.
    EXPECT_TRUE(v.asArray()->associative().empty());
    // Re-encoded in the dense form.
    EXPECT_EQ(hex(amf::encode(v)), hex({0x09, 0x09, 0x01, 0x04, 0x05, 0x00, 0x00, 0x04, 0x07}));
  }
  // Keys that are not canonical indices stay named.
  EXPECT_EQ(decodeOk({0x09, 0x01, 0x05, '0', '1', 0x04, 0x07, 0x01}).value.debugString(),
            "[\"01\": 7]");

  // Typed object with sealed members a, b (class "Foo"), read into an Object.
  const Bytes sealed = {0x0A, 0x23, 0x07, 'F',  'o',  'o',  0x03,
                        'a',  0x03, 'b',  0x04, 0x01, 0x04, 0x02};
  // The trait header 0x23 is 0010 0011 in bits: inline object, inline trait, not externalizable,
  // not dynamic, then the sealed count 2. The values 1 and 2 follow the names in the same order,
  // with no end mark because the object is not dynamic.
  EXPECT_EQ(decodeOk(sealed).value.debugString(), "{\"a\": 1, \"b\": 2}");
  // A sealed member with an empty name cannot be addressed or written back: dropped.
  EXPECT_EQ(decodeOk({0x0A, 0x13, 0x01, 0x01, 0x04, 0x05}).value.debugString(), "{}");
  // Sealed and dynamic members together, then a second object by trait reference.
  {
    // 0x1B means one sealed member and a dynamic part. The second object is 0x0A 0x01, an inline
    // object with trait reference 0, so it carries only its sealed value 2 and the 0x01 that ends
    // its empty dynamic part.
    const Bytes b = {0x09, 0x05, 0x01, 0x0A, 0x1B, 0x07, 'F',  'o',  'o',  0x03, 'a',
                     0x04, 0x01, 0x03, 'z',  0x03, 0x01, 0x0A, 0x01, 0x04, 0x02, 0x01};
    EXPECT_EQ(decodeOk(b).value.debugString(), "[{\"a\": 1, \"z\": true}, {\"a\": 2}]");
  }

  // Vectors read as dense arrays.
  EXPECT_EQ(decodeOk({0x0D, 0x05, 0x00, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF}).value.debugString(),
            "[1, -1]");
  {
    // The bytes FF FF FF FF gave -1 in the signed vector above; here they must become an unsigned
    // 4294967295. The 0x01 after the count is the fixed-length flag, which does not change the
    // result.
    const Value v = decodeOk({0x0E, 0x03, 0x01, 0xFF, 0xFF, 0xFF, 0xFF}).value;
    EXPECT_TRUE(v.at(0).isUInt());
    EXPECT_EQ(v.at(0).toUInt(), 4294967295u);
  }
  EXPECT_EQ(decodeOk({0x0F, 0x03, 0x00, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}).value.debugString(),
            "[1.5]");
  // An object vector has a type name after the flag byte, empty here (0x01), and its elements
  // carry markers, unlike the raw numbers of the other vectors.
  EXPECT_EQ(decodeOk({0x10, 0x05, 0x00, 0x01, 0x04, 0x01, 0x06, 0x03, 'a'}).value.debugString(),
            "[1, \"a\"]");

  // Trailing bytes are refused unless allowed.
  expectError({0x01, 0x01}, "trailing");
  const amf::DecodeResult t = amf::decode(Bytes{0x04, 0x05, 0x01}, {}, true);
  ASSERT_TRUE(t.ok);
  // The marker and its one-byte integer are used; the 0x01 left over is not counted.
  EXPECT_EQ(t.consumed, 2u);
  EXPECT_EQ(t.value.toInt(), 5);
}

// Rows of a record's tables: short arrays of empty texts, some with one other cell, read as
// rows of an outer array and as a whole value, whole or cut anywhere.
TEST(amf_vectors, rows_of_empty_texts_with_and_without_another_cell) {
  const struct {
    Bytes bytes;
    Value value;
  } others[] = {{{0x06, 0x03, 'a'}, "a"},
                {{0x04, 0x05}, 5},
                {{0x01}, Value::null()},
                {{0x00}, Value()},  // one byte: the cells after it are at odd offsets
                {{0x06, 0x05, 0x01, 0x01}, "\x01\x01"},
                {{0x06, 0x05, 0x06, 0x01}, "\x06\x01"}};  // an empty text in its bytes
  // The counts run closely around 8 and 16 and up to 40. All stay below 64, so the row header
  // built below fits in one byte: 40 cells give 81.
  for (const uint32_t n : {1u, 2u, 3u, 4u, 5u, 7u, 8u, 9u, 15u, 16u, 17u, 40u}) {
    // -1: every cell empty; else the cell that holds others[kind].
    for (int at : {-1, 0, static_cast<int>(n / 2), static_cast<int>(n - 1)}) {
      // With no other cell the kind makes no difference, so one pass is enough.
      for (size_t kind = 0; kind < (at < 0 ? 1 : std::size(others)); ++kind) {
        Bytes row = {0x09, static_cast<uint8_t>((n << 1) | 1), 0x01};
        auto expected = Array::make();
        for (uint32_t i = 0; i < n; ++i) {
          const bool other = static_cast<int>(i) == at;
          const Bytes cell = other ? others[kind].bytes : Bytes{0x06, 0x01};
          row.insert(row.end(), cell.begin(), cell.end());
          expected->push(other ? others[kind].value : Value(""));
        }
        const std::string what = std::to_string(n) + " cells, other at " + std::to_string(at) +
                                 " kind " + std::to_string(kind);
        EXPECT_TRUE(decodeOk(row).value.deepEquals(Value(expected))) << what;
        // The same row written out twice, each time with inline text and no references. The header
        // 0x05 promises two rows.
        const Bytes rows = cat({{0x09, 0x05, 0x01}, row, row});
        const Value v = decodeOk(rows).value;
        EXPECT_TRUE(v.deepEquals(Value(Array::make({expected, expected})))) << what;
        // Equal bytes are not a reference: the rows must be two separate arrays, so that changing
        // one leaves the other alone.
        EXPECT_NE(v.at(0).asArray(), v.at(1).asArray()) << what;
        // The outer array promises both rows, so every shorter prefix, the empty one included, is
        // incomplete and must be refused.
        for (size_t cut = 0; cut < rows.size(); ++cut) {
          EXPECT_FALSE(amf::decode(Bytes(rows.begin(), rows.begin() + cut)).ok)
              << what << ", cut to " << cut << " bytes";
        }
      }
    }
  }
}

// One string table serves member names and texts: an entry met first as a name is a value's
// text later, and the other way round; the values made of one entry share its text.
TEST(amf_vectors, string_table_entries_serve_names_and_values) {
  const Bytes b = {0x0A, 0x0B, 0x01,              // anonymous dynamic object
                   0x03, 'a',  0x06, 0x00,        // a: entry 0 ("a", met as a name)
                   0x03, 'b',  0x06, 0x05, 'x', 'y',  // b: "xy" (entry 2)
                   0x04, 0x06, 0x02,              // entry 2 as a name: entry 1 ("b")
                   0x03, 'c',  0x06, 0x00,        // c: entry 0 again
                   0x01};
  const Value v = decodeOk(b).value;
  EXPECT_EQ(v.debugString(), "{\"a\": \"a\", \"b\": \"xy\", \"xy\": \"b\", \"c\": \"a\"}");
  // Compares addresses, not texts: both values come from entry 0 and must refer to one stored
  // string.
  EXPECT_EQ(&v.get("a").asString(), &v.get("c").asString());
}

// ---------------------------------------------------------------------------------------------
// Round trips

Value richValue() {
  auto bytes = std::make_shared<ByteArray>();
  bytes->bytes = {0, 255, 7};
  // The text "saved" is both a name and its value, so the value is written as a string reference.
  // The object itself is used twice, in list at index 3 and as "again".
  auto shared = Object::make({{"saved", "saved"}, {"n", 1}});
  auto list = Array::make({1, Value(), "x", shared, kNaN});
  // Gives the list a named part beside its dense elements, so both parts have to survive.
  list->setKey("tag", "t");
  return Value(Object::make({
      {"u", Value()},
      {"nul", Value::null()},
      {"f", false},
      {"t", true},
      {"i", -5},
      {"edgeLo", -268435456},
      {"edgeHi", 268435455},
      {"big", 268435456},
      {"ubig", uint32_t{4000000000u}},
      {"d", 0.1},
      {"negzero", -0.0},
      {"inf", std::numeric_limits<double>::infinity()},
      {"nan", kNaN},
      {"s", "clé κλειδί 键"},
      {"empty", ""},
      {"list", list},
      {"again", shared},
      {"date", Date{1.5e12}},
      {"xml", XmlText{"<r a='1'/>"}},
      {"xmldoc", XmlText{"<d/>", true}},
      {"bytes", bytes},
      {"bytes2", bytes},
      {"nested", Object::make({{"deeper", Object::make({{"list", Array::make({list})}})}})},
  }));
}

TEST(amf_roundtrip, every_kind) {
  const Value v = richValue();
  const Bytes b = amf::encode(v);
  const amf::DecodeResult r = amf::decode(b);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.value.deepEquals(v)) << r.value.debugString() << "\nvs\n" << v.debugString();
  // This also guards sharing: a container that came back as two copies would be written out twice
  // and the bytes would differ.
  EXPECT_EQ(hex(amf::encode(r.value)), hex(b));  // the encoding is stable

  const Value& d = r.value;
  EXPECT_TRUE(d.get("i").isInt());
  EXPECT_TRUE(d.get("edgeLo").isInt());
  EXPECT_TRUE(d.get("edgeHi").isInt());
  // 2^28 went in as an integer and comes back as a double. The deepEquals above accepts that, so
  // the kinds are checked one by one here.
  EXPECT_TRUE(d.get("big").isDouble());
  EXPECT_TRUE(d.get("d").isDouble());
  // -0.0 == 0.0 is true, so only the sign bit shows that the sign was kept.
  EXPECT_TRUE(std::signbit(d.get("negzero").toNumber()));
  EXPECT_TRUE(d.get("u").isUndefined());
  EXPECT_TRUE(d.get("nul").isNull());
  EXPECT_TRUE(d.get("xmldoc").asXml().legacy);
  EXPECT_FALSE(d.get("xml").asXml().legacy);
  EXPECT_EQ(d.get("date").asDate().ms, 1.5e12);
  // Shared containers come back shared.
  EXPECT_EQ(d.get("again").asObject(), d.get("list").at(3).asObject());
  EXPECT_EQ(d.get("bytes").asByteArray(), d.get("bytes2").asByteArray());
  EXPECT_EQ(d.get("list").asArray(), d.get("nested").get("deeper").get("list").at(0).asArray());
}

TEST(amf_roundtrip, cycle_in_memory_is_written_as_a_reference) {
  auto a = Array::make({1});
  a->push(a);
  // The array takes slot 0 before its elements are written, so the element that is the array
  // itself becomes 0x09 0x00 and the encoder does not run round the cycle.
  EXPECT_EQ(hex(amf::encode(Value(a))), hex({0x09, 0x05, 0x01, 0x04, 0x01, 0x09, 0x00}));
  auto o = Object::make();
  o->set("self", o);
  const Bytes ob = amf::encode(Value(o));
  EXPECT_EQ(hex(ob), hex({0x0A, 0x0B, 0x01, 0x09, 's', 'e', 'l', 'f', 0x0A, 0x00, 0x01}));
  // Reading it back would build a shared_ptr cycle: refused.
  expectError(ob, "cycle");
  expectError(amf::encode(Value(a)), "cycle");
  // Both containers own themselves through a shared_ptr, so their counts would not reach zero at
  // the end of the test. Emptying them breaks the cycles and lets them be freed.
  a->dense().clear();
  o->clear();
}

TEST(amf_roundtrip, empty_member_names_are_skipped) {
  const Bytes b = amf::encode(Value(Object::make({{"", 1}, {"a", 2}})));
  // The pair is left out whole, name and value. An empty name is the mark that ends the dynamic
  // part, so writing it would cut the object short.
  EXPECT_EQ(hex(b), hex({0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x02, 0x01}));
}

TEST(amf_roundtrip, long_strings_and_many_references) {
  // Lengths in 1..4 U29 bytes, and string table indexes past one byte.
  auto a = Array::make();
  // The length is written as len * 2 + 1: 63 gives 127, the last one-byte value, and 64 needs two
  // bytes; 8191 gives 16383, the last of two bytes; 1100000 gives 2200001, past 2^21 - 1, and so
  // takes four.
  for (size_t len : {63u, 64u, 8191u, 8192u, 1100000u}) a->push(std::string(len, 'q'));
  std::vector<std::string> names;
  for (int i = 0; i < 300; ++i) {
    std::string n = "s";  // not "s" + ...: a false -Wrestrict in GCC 12 at -O3
    n += std::to_string(i);
    names.push_back(n);
  }
  for (const auto& n : names) a->push(n);
  // The second pass writes references only. The long strings hold entries 0 to 4 and "s0" is entry
  // 5, so from "s59", entry 64, a reference takes two bytes.
  for (const auto& n : names) a->push(n);
  const Bytes b = amf::encode(Value(a));
  const amf::DecodeResult r = amf::decode(b);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.value.deepEquals(Value(a)));
}

// Member names met again are references into the string table, past 64 entries two bytes
// long: objects of one kind read back with their names in order.
TEST(amf_roundtrip, member_names_through_the_string_table) {
  // The values are integers, so the string table holds nothing but member names. The first record
  // writes its 150 names inline and the later ones refer to them, in two bytes from "key64" on.
  auto record = [](int n) {
    auto o = Object::make();
    for (int i = 0; i < 150; ++i) o->set("key" + std::to_string(i), i * n);
    return o;
  };
  const Value v(Array::make({record(1), record(2), record(3)}));
  const Bytes b = amf::encode(v);
  const Value back = decodeOk(b).value;
  EXPECT_TRUE(back.deepEquals(v));
  EXPECT_EQ(back.at(2).get("key149").toInt(), 447);
  // record(0) serves only for its names; the comparison covers their order as well, which the byte
  // comparison below depends on.
  EXPECT_EQ(back.at(1).asObject()->keys(), record(0)->keys());
  EXPECT_EQ(hex(amf::encode(back)), hex(b));
}

// A decoded tree's containers share large blocks of memory: a piece kept after the rest of the
// tree has gone stays whole and changeable, whichever block it came from and whichever thread
// lets it go last (ASan reports a block freed too early, LSan one never freed).
TEST(amf_roundtrip, pieces_outlive_the_rest_of_their_tree) {
  // Odd rows are arrays [i, "", i * 2], even rows are objects {n: i}; the indexes picked below
  // follow from that.
  auto rows = Array::make();
  for (int i = 0; i < 3000; ++i)
    rows->push(i % 2 ? Value(Array::make({i, "", i * 2})) : Value(Object::make({{"n", i}})));
  const Bytes b = amf::encode(Value(rows));
  // Declared outside the block so that they outlive r: at its closing brace the rest of the tree
  // goes, and the checks after it touch only these pieces.
  ArrayPtr first, last;
  ObjectPtr object, cleared;
  Elements movedOut;
  {
    amf::DecodeResult r = amf::decode(b);
    ASSERT_TRUE(r.ok) << r.error;
    first = r.value.at(1).asArray();
    last = r.value.at(2999).asArray();
    object = r.value.at(1500).asObject();
    cleared = r.value.at(1498).asObject();
    // An array's elements taken out of it outlive the array.
    movedOut = std::move(r.value.at(3).asArray()->dense());
  }
  ASSERT_TRUE(first && last && object && cleared);
  ASSERT_EQ(movedOut.size(), 3u);
  EXPECT_EQ(movedOut[2].toInt(), 6);
  // Grows the three elements taken from row 3 well past their number, after the array they came
  // from has gone.
  for (int i = 0; i < 50; ++i) movedOut.push_back(i);
  cleared->clear();
  cleared->set("again", 1);
  EXPECT_EQ(cleared->get("again").toInt(), 1);
  EXPECT_EQ(first->get(0).toInt(), 1);
  EXPECT_EQ(last->get(2).toInt(), 5998);
  for (int i = 0; i < 100; ++i) first->push(i);  // its elements grow outside the shared blocks
  object->set("more", Value(Array::make({7})));
  EXPECT_EQ(first->length(), 103u);
  EXPECT_EQ(object->get("n").toInt(), 1500);
  EXPECT_EQ(object->get("more").at(0).toInt(), 7);
  // The pointer is moved into the lambda, which then holds the last reference, so the row is
  // released on the other thread. join ends that before the remaining pieces are used again.
  std::thread([keep = std::move(last)]() mutable { keep.reset(); }).join();
  first.reset();
  EXPECT_EQ(object->size(), 2u);
}

// ---------------------------------------------------------------------------------------------
// Damaged and hostile input

TEST(amf_damage, truncated_at_every_byte) {
  const Bytes b = amf::encode(richValue());
  ASSERT_GT(b.size(), 100u);
  // Includes the empty prefix and the one lacking only the last byte, which is the root object's
  // end mark; no prefix may pass for a complete value.
  for (size_t n = 0; n < b.size(); ++n) {
    const Bytes cut(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n));
    const amf::DecodeResult r = amf::decode(cut);
    EXPECT_FALSE(r.ok) << "prefix of " << n << " bytes";
    EXPECT_FALSE(r.error.empty());
  }
}

TEST(amf_damage, error_table) {
  // Each input breaks one rule and the mention tells which check must catch it. In the huge dense
  // count, BF FF FF FF is 2^28 - 1, an inline array of 134217727 elements with a single byte
  // behind it: the count must be refused against the input left, before room is made for it.
  const struct {
    const char* what;
    Bytes b;
    const char* mention;
  } cases[] = {
      {"empty input", {}, "truncated"},
      {"unknown marker 0x12", {0x12}, "marker"},
      {"unknown marker 0xff", {0xFF}, "marker"},
      {"marker inside an array", {0x09, 0x03, 0x01, 0x20}, "marker"},
      {"dictionary", {0x11, 0x01, 0x00}, "dictionary"},
      {"truncated double", {0x05, 0x3F, 0xF8}, "truncated"},
      {"truncated U29", {0x04, 0x81}, "truncated"},
      {"string longer than input", {0x06, 0x09, 'a'}, "truncated"},
      {"huge string length", {0x06, 0xFF, 0xFF, 0xFF, 0xFF}, "truncated"},
      {"huge byte array", {0x0C, 0xBF, 0xFF, 0xFF, 0xFF, 1, 2}, "truncated"},
      {"huge xml", {0x0B, 0xBF, 0xFF, 0xFF, 0xFF}, "truncated"},
      {"huge dense count", {0x09, 0xBF, 0xFF, 0xFF, 0xFF, 0x01}, "count"},
      {"huge sealed count", {0x0A, 0xBF, 0xFF, 0xFF, 0xF3, 0x01}, "count"},
      {"huge int vector", {0x0D, 0xBF, 0xFF, 0xFF, 0xFF, 0x00, 0, 0, 0, 0}, "count"},
      {"huge object vector", {0x10, 0xBF, 0xFF, 0xFF, 0xFF, 0x00, 0x01}, "count"},
      {"string reference into an empty table", {0x06, 0x00}, "string table"},
      {"string reference past the table",
       {0x09, 0x05, 0x01, 0x06, 0x03, 'a', 0x06, 0x02},
       "string table"},
      {"member name by a one-byte reference past the table",
       {0x0A, 0x0B, 0x01, 0x02, 0x04, 0x01, 0x01},
       "at byte 3: member name reference 1 outside the string table (0 entries)"},
      {"member name by a two-byte reference past the table",
       {0x0A, 0x0B, 0x01, 0x81, 0x00, 0x04, 0x01, 0x01},
       "at byte 3: member name reference 64 outside the string table (0 entries)"},
      {"member name reference as the last byte", {0x0A, 0x0B, 0x01, 0x00}, "string table"},
      {"object reference into an empty table", {0x0A, 0x00}, "object table"},
      {"array reference past the table", {0x09, 0x03, 0x01, 0x09, 0x04}, "object table"},
      {"trait reference past the table", {0x0A, 0x05}, "trait table"},
      {"reference to the array being read", {0x09, 0x03, 0x01, 0x09, 0x00}, "cycle"},
      {"reference to an enclosing object",
       {0x0A, 0x0B, 0x01, 0x03, 'a', 0x09, 0x03, 0x01, 0x0A, 0x00, 0x01},
       "cycle"},
      {"array reference to an object",
       {0x09, 0x05, 0x01, 0x0A, 0x0B, 0x01, 0x01, 0x09, 0x02},
       "of type Object"},
      {"externalizable object", {0x0A, 0x07, 0x07, 'F', 'o', 'o', 0x00}, "externalizable"},
      {"unterminated dynamic object", {0x0A, 0x0B, 0x01, 0x03, 'a', 0x01}, "truncated"},
      {"sparse index far past the end",
       {0x09, 0x01, 0x15, '4', '2', '9', '4', '9', '6', '7', '2', '9', '4', 0x01, 0x01},
       "sparse"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    expectError(c.b, c.mention);
  }
}

TEST(amf_damage, nesting_depth_limit) {
  // Builds depth openings around one undefined value. Arrays need no closing bytes, because their
  // named part ends before the elements; each dynamic object needs a 0x01 after its last member.
  const auto nested = [](size_t depth, const Bytes& open, const Bytes& close) {
    return cat({repeat(open, depth), {0x00}, repeat(close, depth)});
  };
  const Bytes arrayOpen = {0x09, 0x03, 0x01};            // one dense element follows
  const Bytes objOpen1 = {0x0A, 0x0B, 0x01, 0x03, 'k'};  // first object: inline traits
  // 256 is the default maxDepth and still passes; 257 is the first depth refused.
  EXPECT_TRUE(amf::decode(nested(256, arrayOpen, {})).ok);
  expectError(nested(257, arrayOpen, {}), "nesting");
  // Far deeper than the limit: the decoder has to stop at the limit, not follow the input down
  // until the stack runs out.
  expectError(nested(100000, arrayOpen, {}), "nesting");
  // Objects: the first defines the trait, the rest refer to it.
  const Bytes objects =
      cat({objOpen1, repeat({0x0A, 0x01, 0x03, 'k'}, 299), {0x00}, repeat({0x01}, 300)});
  expectError(objects, "nesting");
  // The same 300 objects pass once the limit is raised, so the refusal above came from the depth
  // and not from a fault in the bytes.
  EXPECT_TRUE(amf::decode(objects, amf::DecodeLimits{.maxDepth = 300}).ok);
  // Object vectors count as nesting too.
  expectError(nested(300, {0x10, 0x03, 0x00, 0x01}, {}), "nesting");
  // A lower limit is honoured.
  EXPECT_TRUE(amf::decode(nested(4, arrayOpen, {}), amf::DecodeLimits{.maxDepth = 4}).ok);
  EXPECT_FALSE(amf::decode(nested(5, arrayOpen, {}), amf::DecodeLimits{.maxDepth = 4}).ok);
}

TEST(amf_damage, amplification_through_references_is_bounded) {
  // One 100 kB string, then a thousand 2-byte references to it: 100 MB of text from 102 kB.
  const size_t refs = 1000;
  Bytes b = {0x09};
  // 1001 elements, the string and its references, give 2003, which is written in two bytes as 0x8F
  // 0x53.
  const uint32_t head = ((refs + 1) << 1) | 1;
  b.insert(b.end(), {static_cast<uint8_t>((head >> 7) | 0x80), static_cast<uint8_t>(head & 0x7F)});
  b.push_back(0x01);
  // 100000 * 2 + 1 = 200001 takes three bytes, 0x8C 0x9A 0x41, from the top 7 bits down.
  const uint32_t len = (100000u << 1) | 1;
  b.insert(b.end(),
           {0x06, static_cast<uint8_t>((len >> 14) | 0x80),
            static_cast<uint8_t>(((len >> 7) & 0x7F) | 0x80), static_cast<uint8_t>(len & 0x7F)});
  b.insert(b.end(), 100000, 'z');
  for (size_t i = 0; i < refs; ++i) b.insert(b.end(), {0x06, 0x00});
  expectError(b, "string references");

  // A handful of references to it is fine.
  Bytes small = {0x09, 0x07, 0x01};
  // Copies the string value alone out of b: the first 4 bytes are the array's marker, count and
  // empty named part; then come the string's marker, 3 length bytes and 100000 characters, ending
  // at 8 + 100000.
  small.insert(small.end(), b.begin() + 4, b.begin() + 8 + 100000);
  small.insert(small.end(), {0x06, 0x00, 0x06, 0x00});
  EXPECT_TRUE(decodeOk(small).value.at(2).asString().size() == 100000);
}

// Decodes, and when that works, checks the value survives a round trip.
void decodeHostile(const Bytes& b) {
  // Either outcome is accepted, but a refusal needs a message and an accepted value must encode to
  // something that decodes to an equal value.
  const amf::DecodeResult r = amf::decode(b);
  if (!r.ok) {
    EXPECT_FALSE(r.error.empty()) << brief(b);
    return;
  }
  const Bytes again = amf::encode(r.value);
  const amf::DecodeResult r2 = amf::decode(again);
  ASSERT_TRUE(r2.ok) << brief(b) << " -> " << brief(again) << ": " << r2.error;
  // Values are compared, not bytes: accepted input may use forms the encoder does not write, such
  // as 0x80 0x05 for the integer 5.
  EXPECT_TRUE(r2.value.deepEquals(r.value)) << brief(b);
}

TEST(amf_damage, random_bytes) {
  // A fixed seed makes each run test the same inputs, so a failure can be repeated. The sizes run
  // from 0 to 47 bytes, empty input included.
  std::mt19937 rng(20240611);
  for (int i = 0; i < 4000; ++i) {
    Bytes b(rng() % 48);
    for (auto& c : b) c = static_cast<uint8_t>(rng());
    // Bias the first byte towards real markers so the decoder goes deeper.
    if (!b.empty() && (rng() & 1)) b[0] = static_cast<uint8_t>(rng() % 0x12);
    decodeHostile(b);
  }
}

TEST(amf_damage, mutated_valid_encodings) {
  // Starts from valid encodings, so a few edits leave most of the structure in place and reach
  // deeper code than random bytes do. If the fixtures fail to load, that is recorded and the loop
  // still runs on the first seed.
  std::vector<Bytes> seeds = {amf::encode(richValue())};
  for (const auto& f : loadFixtures()) seeds.push_back(f.amf);
  std::mt19937 rng(7);
  for (int i = 0; i < 3000; ++i) {
    Bytes b = seeds[rng() % seeds.size()];
    const int edits = 1 + static_cast<int>(rng() % 4);
    // Deletions can empty a short seed; the check ends the edits then, as the remainder by a size
    // of zero below would be undefined.
    for (int e = 0; e < edits && !b.empty(); ++e) {
      const size_t at = rng() % b.size();
      // Replaces, deletes or inserts one byte. Deleting and inserting shift everything behind, so
      // lengths, counts and references no longer match what follows them.
      switch (rng() % 3) {
        case 0:
          b[at] = static_cast<uint8_t>(rng());
          break;
        case 1:
          b.erase(b.begin() + static_cast<std::ptrdiff_t>(at));
          break;
        default:
          b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), static_cast<uint8_t>(rng()));
      }
    }
    decodeHostile(b);
  }
}

}  // namespace
}  // namespace lf
