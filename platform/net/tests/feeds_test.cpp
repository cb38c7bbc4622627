/*
 * Checks the XML and JSON readers, the text-to-number conversion and the level version list on
 * inline text, with no server or loop. Lookups are chained straight off a parsed document, and the
 * tests pin that a missing item reads as empty, zero or false, so a chain needs no check between
 * its steps. Malformed input has to come back as a document that is not ok and carries an error,
 * yet still answers lookups. The version list tests also swap in a trace sink, because an entry
 * that is skipped shows up in the warnings and not in the result.
 */
#include "platform/net/feeds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/trace/trace.h"

namespace lf {
namespace {

// The gap between id1 and id6 serves the missing-attribute checks, the blanks in " 7 " check
// trimming, and the bare < inside CDATA would be an error in ordinary text.
constexpr const char* kOffers = R"(<?xml version="1.0" encoding="utf-8"?>
<offers>
  <farrowmerev7 id="2.1.0"/>
  <farrowmerev8 id="2.3.1"/>
  <NewLink id0="https://a/0" id1="https://a/1" id6="https://a/6"/>
  <Changed id=" 7 "/>
  <Note><![CDATA[a < b]]></Note>
  <L30>3</L30>
</offers>)";

TEST(net_feeds_xml, lookups_on_a_well_formed_feed) {
  const XmlDocument doc = XmlDocument::parse(kOffers);
  ASSERT_TRUE(doc.ok()) << doc.error();
  EXPECT_EQ(doc.root().name(), "offers");
  EXPECT_EQ(doc.child("farrowmerev8").attribute("id"), "2.3.1");
  EXPECT_EQ(doc.child("farrowmerev7").attribute("id"), "2.1.0");
  EXPECT_EQ(doc.child("NewLink").attribute("id" + std::to_string(6)), "https://a/6");
  EXPECT_EQ(doc.child("Changed").attributeNumber("id"), 7);
  EXPECT_EQ(doc.child("Note").text(), "a < b");
  EXPECT_EQ(doc.child("L30").number(), 3);
  // The line breaks and indentation between the elements are not counted as children.
  EXPECT_EQ(doc.root().children().size(), 6u);
}

TEST(net_feeds_xml, missing_items_read_as_empty_and_zero) {
  const XmlDocument doc = XmlDocument::parse(kOffers);
  ASSERT_TRUE(doc.ok());
  const XmlNode missing = doc.child("farrowmerev9");
  EXPECT_FALSE(missing.exists());
  EXPECT_EQ(missing.attribute("id"), "");
  EXPECT_EQ(missing.text(), "");
  // Zero stands for an absent item, so a caller that must tell it from a real 0 has to ask
  // exists() or hasAttribute(). Text that is present but not numeric gives NaN instead, as the
  // 2.3.1 case below shows.
  EXPECT_EQ(missing.number(), 0);
  EXPECT_EQ(missing.child("deeper").child("still").attribute("x"), "");
  EXPECT_EQ(doc.child("NewLink").attribute("id3"), "");
  EXPECT_FALSE(doc.child("NewLink").hasAttribute("id3"));
  EXPECT_TRUE(doc.child("NewLink").hasAttribute("id1"));
  EXPECT_EQ(doc.child("NewLink").attributeNumber("id3"), 0);
  EXPECT_TRUE(std::isnan(doc.child("farrowmerev8").attributeNumber("id"))) << "2.3.1 is no number";
}

TEST(net_feeds_xml, malformed_documents_give_an_error_not_an_exception) {
  // In order: empty, blank, plain text, an unclosed element, a wrong closing tag, an inner element
  // left open, two top elements, an unquoted attribute value, and a declaration with no element
  // after it.
  for (const char* text : {"", "   ", "not xml at all", "<a>", "<a></b>", "<a><b></a>", "<a/><b/>",
                           "<a x=1/>", "<?xml version=\"1.0\"?>"}) {
    SCOPED_TRACE(text);
    const XmlDocument doc = XmlDocument::parse(text);
    EXPECT_FALSE(doc.ok());
    EXPECT_FALSE(doc.error().empty());
    EXPECT_FALSE(doc.root().exists());
    EXPECT_EQ(doc.child("a").attribute("x"), "");
  }
  // A document that never parsed anything behaves like a failed one: not ok, but open to lookups.
  const XmlDocument empty;
  EXPECT_FALSE(empty.ok());
  EXPECT_EQ(empty.child("L1").number(), 0);
}

TEST(net_feeds_xml, nodes_outlive_their_document_object) {
  // The node is assigned inside the block and read after the document is destroyed, so it has to
  // keep the parsed data alive by itself.
  XmlNode node;
  {
    const XmlDocument doc = XmlDocument::parse("<r><e id=\"kept\"/></r>");
    node = doc.child("e");
  }
  EXPECT_EQ(node.attribute("id"), "kept");
}

TEST(net_feeds_number, text_to_number_follows_the_script_rules) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The whole text must form a number: "3abc" is NaN, where strtod would stop after the 3. Blank
  // text gives 0, hex is accepted without a sign only, and infinity must be spelled "Infinity", so
  // "inf" and "nan", which strtod takes, are NaN here.
  const struct {
    const char* text;
    double want;
  } cases[] = {
      {"", 0},        {"  ", 0},    {"3", 3},      {" 42\n", 42},     {"-7", -7},
      {"+7", 7},      {"2.5", 2.5}, {".5", 0.5},   {"5.", 5},         {"1e3", 1000},
      {"1E-2", 0.01}, {"0x1A", 26}, {"0XfF", 255}, {"Infinity", inf}, {"-Infinity", -inf},
      {"1e999", inf}, {"abc", nan}, {"3abc", nan}, {"1.2.3", nan},    {"0x", nan},
      {"-0x10", nan}, {"inf", nan}, {"nan", nan},  {"1e", nan},       {"e5", nan},
      {".", nan},     {"1 2", nan}, {"--1", nan},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const double got = textToNumber(c.text);
    // NaN compares unequal even to itself, so EXPECT_EQ could not pass for these rows.
    if (std::isnan(c.want)) {
      EXPECT_TRUE(std::isnan(got)) << got;
    } else {
      EXPECT_EQ(got, c.want);
    }
  }
}

TEST(net_feeds_json, lookups_and_missing_members) {
  const JsonDocument doc = JsonDocument::parse(
      R"({"name":"Ann","level":12,"ratio":2.0,"flag":true,"nums":[1,"2",null],"obj":{"b":1,"a":2}})");
  ASSERT_TRUE(doc.ok()) << doc.error();
  EXPECT_EQ(doc.child("name").text(), "Ann");
  EXPECT_EQ(doc.child("level").number(), 12);
  EXPECT_EQ(doc.child("level").text(), "12");
  EXPECT_EQ(doc.child("ratio").text(), "2");
  EXPECT_TRUE(doc.child("flag").boolean());
  EXPECT_EQ(doc.child("nums").size(), 3u);
  // The element is the string "2", and number() converts it.
  EXPECT_EQ(doc.child("nums").at(1).number(), 2);
  EXPECT_TRUE(doc.child("nums").at(2).isNull());
  EXPECT_FALSE(doc.child("nums").at(3).exists());
  // The members are written b then a, so keys() returning them sorted would fail here.
  EXPECT_EQ(doc.child("obj").keys(), (std::vector<std::string>{"b", "a"})) << "document order";

  EXPECT_EQ(doc.child("absent").text(), "");
  EXPECT_EQ(doc.child("absent").number(), 0);
  EXPECT_EQ(doc.child("name").child("deeper").text(), "");
  EXPECT_EQ(doc.child("obj").text(), "");
  EXPECT_FALSE(doc.child("absent").boolean());
}

TEST(net_feeds_json, malformed_documents_give_an_error_not_an_exception) {
  for (const char* text : {"", "{", "{\"a\":}", "[1,2", "nul", "{\"a\":1}}", "\"unterminated"}) {
    SCOPED_TRACE(text);
    const JsonDocument doc = JsonDocument::parse(text);
    EXPECT_FALSE(doc.ok());
    EXPECT_FALSE(doc.error().empty());
    // The text {"a":1}} holds a complete member before its stray brace, yet a reads 0: nothing
    // parsed before an error is handed out.
    EXPECT_EQ(doc.child("a").number(), 0);
  }
}

// Collects trace messages of level Warn and above while a test runs. The sink captures this, so
// TearDown has to put the previous sink back before the fixture and its warnings_ are gone.
class net_feeds_versions : public ::testing::Test {
 protected:
  void SetUp() override {
    prev_ = setTraceSink([this](TraceLevel level, std::string_view, std::string_view msg) {
      if (level >= TraceLevel::Warn) warnings_.emplace_back(msg);
    });
  }
  void TearDown() override { setTraceSink(prev_); }
  std::vector<std::string> warnings_;

 private:
  TraceSink prev_;
};

TEST_F(net_feeds_versions, reads_each_level_and_skips_garbage) {
  const auto list = parseLevelVersionList(R"(<LevelVersionCheck>
    <L1>1</L1><L22> 2 </L22><L30>3</L30><L252>7</L252>
    <L40>abc</L40><L41>2.5</L41><L42></L42><L43>4<b/></L43>
    <L0>9</L0><L253>9</L253><L07>9</L07><Lx>9</Lx><Level50>9</Level50>
    <L60>1</L60><L60>2</L60><L31>-1</L31>
  </LevelVersionCheck>)");
  ASSERT_TRUE(list.has_value());
  // Numbers from 1 to 252 are accepted, so L0 and L253 drop out, as do L07, Lx and Level50 for
  // their names. L42 is empty and reads as 0, while L43 keeps its text 4 despite the child
  // element. L60 appears twice and is dropped altogether: neither value wins.
  const std::map<int, int> want = {{1, 1}, {22, 2}, {30, 3}, {252, 7}, {42, 0}, {43, 4}};
  EXPECT_EQ(*list, want);
  EXPECT_GE(warnings_.size(), 3u) << "garbage entries are traced";
  const bool negativeTold = std::any_of(warnings_.begin(), warnings_.end(), [](const auto& w) {
    return w.find("L31 holds a version below 0: \"-1\"") != std::string::npos;
  });
  EXPECT_TRUE(negativeTold);
}

TEST_F(net_feeds_versions, top_element_name_is_not_read) {
  const auto list = parseLevelVersionList("<anything><L5>9</L5></anything>");
  ASSERT_TRUE(list.has_value());
  EXPECT_EQ(list->at(5), 9);
}

TEST_F(net_feeds_versions, malformed_list_is_no_list) {
  // Both entries are fine by themselves, but two top elements do not make a document, so no list
  // comes back.
  EXPECT_FALSE(parseLevelVersionList("<L1>3</L1><L2>4</L2>").has_value());
  EXPECT_FALSE(parseLevelVersionList("<v><L1>3</v>").has_value());
  EXPECT_FALSE(parseLevelVersionList("").has_value());
  // A well-formed list without entries is a present, empty map, which callers can tell from the
  // nullopt of a malformed one.
  const auto empty = parseLevelVersionList("<v/>");
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->empty());
}

}  // namespace
}  // namespace lf
