// The JSON form of stored values: every file the game writes comes back byte for byte, the
// forms beyond plain JSON keep their kinds, and a malformed form is refused with its place.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "platform/amf/amf3.h"
#include "tools/savefile/json_form.h"

namespace {

namespace fs = std::filesystem;
using lf::Array;
using lf::ByteArray;
using lf::Date;
using lf::Object;
using lf::Value;
using lf::XmlText;
using lf::savefile::Json;

// Without LF_SOURCE_DIR the path is relative to the working directory. If the folder does not
// exist, directory_iterator throws and the test fails.
fs::path fixtures() {
  const char* src = std::getenv("LF_SOURCE_DIR");
  return fs::path(src ? src : ".") / "platform" / "amf" / "tests" / "fixtures";
}

std::vector<uint8_t> readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Bytes -> value -> JSON text -> JSON -> value -> bytes.
std::vector<uint8_t> throughJson(const Value& v) {
  // Going through text matters: a 7 from toJson is a signed integer in memory but an unsigned one
  // once parsed, so Reader takes the branch it takes for real files.
  const std::string text = lf::savefile::toJson(v).dump(2);
  Value back;
  std::string error;
  // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value.
  EXPECT_TRUE(lf::savefile::fromJson(Json::parse(text), back, &error)) << error << "\n" << text;
  return lf::amf::encode(back);
}

TEST(savefile_json, every_fixture_comes_back_byte_for_byte) {
  int seen = 0;
  for (const auto& entry : fs::directory_iterator(fixtures())) {
    if (entry.path().extension() != ".amf") continue;
    ++seen;
    const auto bytes = readAll(entry.path());
    const auto r = lf::amf::decode(bytes);
    // Stops the test at the first fixture that does not decode, whereas a mismatch below lets the
    // remaining ones run.
    ASSERT_TRUE(r.ok) << entry.path() << ": " << r.error;
    EXPECT_EQ(throughJson(r.value), bytes) << entry.path();
  }
  // Without this, a folder holding no .amf files would pass with nothing compared.
  EXPECT_GT(seen, 0) << "no fixtures in " << fixtures();
}

TEST(savefile_json, kinds_beyond_plain_json_keep_their_kind) {
  auto shared = Object::make({{"k", 1}});
  auto bytes = std::make_shared<ByteArray>();
  bytes->bytes = {0x00, 0xff, 0x10};
  // An undefined element and a named member in one array, so both $undefined and the $array form
  // with $named are needed.
  auto mixed = Array::make({1, Value()});
  mixed->setKey("name", "x");
  const Value v(Object::make({
      {"int", 7},                     // an integer stays an integer
      {"whole", 3.0},                 // a double with no fraction stays a double
      {"big", uint32_t{4000000000u}},
      {"nan", std::numeric_limits<double>::quiet_NaN()},
      {"inf", -std::numeric_limits<double>::infinity()},
      {"undef", Value()},
      {"latin1", std::string("caf\xe9")},  // not UTF-8
      {"mixed", mixed},
      {"dollar", Object::make({{"$odd", true}})},
      {"bytes", bytes},
      {"date", Date{1.7e12}},
      {"bad_date", Date{std::numeric_limits<double>::quiet_NaN()}},
      {"xml", XmlText{"<a/>", true}},
      {"one", shared},
      {"two", shared},
  }));
  const Json j = lf::savefile::toJson(v);
  EXPECT_EQ(j["int"], 7);
  EXPECT_TRUE(j["whole"].is_number_float());
  EXPECT_EQ(j["big"], Json({{"$uint", 4000000000u}}));
  EXPECT_EQ(j["nan"], Json({{"$number", "NaN"}}));
  EXPECT_EQ(j["inf"], Json({{"$number", "-Infinity"}}));
  // The byte e9 looks like the lead of a three-byte sequence, but at index 3 of 4 bytes there is
  // no room for it, so the whole string goes out as hex.
  EXPECT_EQ(j["latin1"], Json({{"$text_hex", "636166e9"}}));
  EXPECT_EQ(j["bytes"], Json({{"$bytes", "00ff10"}}));
  // Holds only if "one" is written before "two"; the first use carries the contents and the second
  // the reference.
  EXPECT_TRUE(j["two"].contains("$ref"));

  Value back;
  std::string error;
  ASSERT_TRUE(lf::savefile::fromJson(Json::parse(j.dump()), back, &error)) << error;
  EXPECT_TRUE(back.get("int").isInt());
  EXPECT_TRUE(back.get("whole").isDouble());
  EXPECT_EQ(back.get("big").toUInt(), 4000000000u);
  EXPECT_TRUE(std::isnan(back.get("nan").toNumber()));
  EXPECT_TRUE(back.get("undef").isUndefined());
  EXPECT_TRUE(back.get("mixed").at(1).isUndefined());
  EXPECT_EQ(back.get("mixed").get("name").asString(), "x");
  EXPECT_TRUE(back.get("dollar").get("$odd").asBool());
  EXPECT_EQ(back.get("latin1").asString(), "caf\xe9");
  EXPECT_TRUE(std::isnan(back.get("bad_date").asDate().ms));
  EXPECT_TRUE(back.get("xml").asXml().legacy);
  // Compares the pointers, not the contents: two equal copies would fail here.
  EXPECT_EQ(back.get("one").asObject(), back.get("two").asObject());  // shared again
  // Also covers members with no check of their own after reading, such as "bytes", "date" and
  // "inf".
  EXPECT_EQ(lf::amf::encode(back), lf::amf::encode(v));
}

// Each case has one fault inside member "a", so the message must come from the nested call and
// carry its path.
TEST(savefile_json, malformed_forms_are_refused_with_their_place) {
  struct Case {
    const char* json;
    const char* says;  // part of the error
  };
  // The two integers fail in different tests: 3000000000 parses as unsigned and meets the first
  // limit, -3000000000 is signed and meets the second. In the $ref case the outer object is 0 and
  // the array 1, so 5 names nothing. "abc" fails for its odd length, and $uint with -1 matches no
  // form, so it gets the general message.
  const Case cases[] = {
      {R"({"a": 3000000000})", "a: an integer above 2147483647"},
      {R"({"a": -3000000000})", "outside the 32-bit range"},
      {R"({"a": [1, {"$ref": 5}]})", "a[1]: $ref 5 names no container"},
      {R"({"a": {"$bytes": "abc"}})", "$bytes is not hex"},
      {R"({"a": {"$number": "lots"}})", "$number is NaN"},
      {R"({"a": {"$uint": -1}})", "none of the forms"},
      {R"({"a": {"$array": [], "$named": 3}})", "$named is an object"},
      {R"({"a": {"$what": 1}})", "'$what'"},
  };
  for (const Case& c : cases) {
    Value out;
    std::string error;
    EXPECT_FALSE(lf::savefile::fromJson(Json::parse(c.json), out, &error)) << c.json;
    // A substring search, because the full message starts with the path, such as ".a[1]", and may
    // go on after the part given.
    EXPECT_NE(error.find(c.says), std::string::npos) << c.json << " -> " << error;
  }
}

}  // namespace
