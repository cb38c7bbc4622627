// The cloud record's JSON form and the checks before one is taken; the small rules of the
// feeds (days, change ids, versions), the mail link and the promotion movie check.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/movie/loader/bundle.h"
#include "shell/online/cloud.h"
#include "shell/online/mail.h"
#include "shell/online/newgame.h"
#include "shell/online/offers.h"
#include "shell/online/promotions.h"
#include "tests/shell_online/harness.h"

namespace lf::shell::online {
namespace {

using testing::Folder;
using testing::OnlineRun;

// Decodes the escapes of a mail link so its parts can be compared with the plain texts. A percent
// sign without two characters after it is kept as it stands, and an escape that does not start
// with a hex digit makes stoi throw, which fails the test.
std::string percentDecode(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size()) {
      out += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

// A round trip through text. The number, text and flag must come back as the same kinds, because
// the record check tells 40 from "40".
TEST(shellonline_record, json_keeps_kinds_and_writes_holes_and_nan_as_null) {
  ObjectPtr rec = Object::make();
  rec->set("tcoin", Value(120));
  rec->set("levels_completed_totally", Value("12"));
  rec->set("LangEnter", Value(true));
  rec->set("entry", Value::number(std::nan("")));
  rec->set("gone", Value());
  ArrayPtr stars = Array::make({"", 3});
  // Setting index 3 on a two-element list stretches it to length 4 and leaves index 2 unset. The
  // hole must come back as null, so that the 5 stays at index 3.
  stars->set(3, Value(5));  // index 2 is a hole
  rec->set("StarArray", Value(stars));
  rec->set("Object1to20", Value(Object::make({{"Game4", Value(Object::make({{"saved", true}}))}})));

  const std::string text = recordToJson(rec);
  // The search covers the whole text, so no other key or value of this record may contain the word
  // "gone".
  EXPECT_EQ(text.find("gone"), std::string::npos);
  ObjectPtr back = recordFromJson(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->get("tcoin").toInt(), 120);
  EXPECT_TRUE(back->get("levels_completed_totally").isString());
  EXPECT_TRUE(back->get("LangEnter").isBool());
  EXPECT_TRUE(back->get("entry").isNull());
  ArrayPtr s = back->get("StarArray").asArray();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->length(), 4u);
  EXPECT_TRUE(s->get(2).isNull());
  EXPECT_EQ(s->get(3).toInt(), 5);
  EXPECT_TRUE(back->get("Object1to20").get("Game4").get("saved").toBoolean());

  // Text that is empty, cut short or not JSON gives a null record, and so does valid JSON whose
  // top level is a list or a string.
  for (const char* bad : {"", "[1,2]", "{\"tcoin\":", "\"text\"", "nul"})
    EXPECT_FALSE(recordFromJson(bad)) << bad;
}

// Reader and writer must share one depth limit. If the reader took more levels than the writer
// keeps, a record could be accepted and then lose its innermost data on the next write.
TEST(shellonline_record, nesting_is_read_as_deep_as_it_is_written) {
  auto nested = [](size_t levels) {
    return R"({"tcoin":1,"x":)" + std::string(levels, '[') + std::string(levels, ']') + "}";
  };
  // The record is level 0: 64 arrays below it are written in full, a 65th would be cut to null.
  ObjectPtr atLimit = recordFromJson(nested(64));
  ASSERT_TRUE(atLimit);
  ObjectPtr back = recordFromJson(recordToJson(atLimit));
  ASSERT_TRUE(back);
  // The deep comparison reaches the innermost array, so a writer that cut one level too early
  // would show up here as a null in its place.
  EXPECT_TRUE(Value(back).deepEquals(Value(atLimit)));
  EXPECT_FALSE(recordFromJson(nested(65)));
  EXPECT_FALSE(recordFromJson(nested(100000))) << "a hostile document is refused, not a crash";
}

// Each of the two invalid bytes becomes its own U+FFFD, so three bytes come back as three
// characters, and the other keys are unaffected.
TEST(shellonline_record, text_that_is_not_utf8_is_written_repaired) {
  // A stored record's text is bytes: a broken sequence must not stop the cloud copy.
  ObjectPtr rec = Object::make({{"tcoin", Value(1)}, {"Langstr", Value(std::string("a\xff\xfe"))}});
  ObjectPtr back = recordFromJson(recordToJson(rec));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->get("Langstr").asString(), "a\uFFFD\uFFFD");
  EXPECT_EQ(back->get("tcoin").toInt(), 1);
}

// Runs the check against the field table of a real shell, since the expected kinds come from that
// table. The table is held by reference, so the run has to outlive it.
TEST(shellonline_record, only_a_record_with_numeric_coins_and_kinds_that_fit_is_taken) {
  Folder dir;
  OnlineRun run(dir.path(), testing::noHttp());
  const FieldTable& fields = run.shell->fields();
  struct Case {
    const char* json;
    bool ok;
  };
  // The str3 rows pin a whole number from 1 to 25 written as plain decimal text, or empty text:
  // "25" passes, while "26", "0" and "04" do not. A null is accepted for entry but not for tcoin,
  // and an unknown key does not spoil the record.
  const Case cases[] = {
      {R"({"tcoin": 40, "languge": "french", "str3": "4", "LangEnter": true})", true},
      {R"({"tcoin": 40, "str3": ""})", true},
      {R"({"tcoin": 40, "str3": "25", "levels_completed_totally": "3"})", true},
      {R"({"tcoin": 40, "entry": null, "unknownKey": {"x": 1}})", true},
      {R"({"languge": "french"})", false},  // no coins
      {R"({"tcoin": "40"})", false},        // coins as text
      {R"({"tcoin": null})", false},
      {R"({"tcoin": 40, "str3": "26"})", false},
      {R"({"tcoin": 40, "str3": "0"})", false},
      {R"({"tcoin": 40, "str3": "4.5"})", false},
      {R"({"tcoin": 40, "str3": "1"})", true},
      {R"({"tcoin": 40, "str3": "04"})", false},  // only as the game writes it
      {R"({"tcoin": 40, "str3": " 4"})", false},
      {R"({"tcoin": 40, "str3": "4 "})", false},
      {R"({"tcoin": 40, "str3": "+4"})", false},
      {R"({"tcoin": 40, "str3": "4e0"})", false},
      {R"({"tcoin": 40, "str3": "0x4"})", false},
      {R"({"tcoin": 40, "str3": "-4"})", false},
      {R"({"tcoin": 40, "languge": "klingon"})", false},
      {R"({"tcoin": 40, "LangEnter": "yes"})", false},  // a flag as text
      {R"({"tcoin": 40, "levels_completed_totally": "x"})", false},
      {R"({"tcoin": 40, "SarrShownHint": 7})", false},  // a list as a number
  };
  for (const Case& c : cases) {
    std::string why;
    // A null record is refused too, so a row with a typing error in its JSON would pass as an
    // expected refusal. Keep each row's JSON well formed.
    EXPECT_EQ(validCloudRecord(recordFromJson(c.json), fields, &why), c.ok) << c.json << " " << why;
  }
  // The reason pointer is optional: the refusal must also work with nowhere to write the reason.
  EXPECT_FALSE(validCloudRecord(nullptr, fields, nullptr));
}

TEST(shellonline_rules, the_day_branch_at_its_boundaries) {
  // The first range takes negative times and ends at 86399000 inclusive; the second runs from
  // 86400000 to 172799000 inclusive. A time between them, such as 86399500, belongs to neither and
  // gives "2+", as do later times and NaN.
  const std::pair<double, const char*> cases[] = {
      {-5000, "1ST"},     {0, "1ST"},          {86399000, "1ST"},  {86399001, "2+"},
      {86399500, "2+"},   {86400000, "2ND"},   {172799000, "2ND"}, {172799001, "2+"},
      {3 * kDayMs, "2+"}, {std::nan(""), "2+"}};
  for (auto [ms, day] : cases) EXPECT_STREQ(dayBranch(ms), day) << ms;
}

TEST(shellonline_rules, change_ids_compare_as_text_and_versions_as_numbers) {
  // Character order decides: '9' sorts after '1', so "9" is not below "10", but it is below "91"
  // because it is a prefix of it.
  EXPECT_FALSE(textBelow("9", "10"));
  EXPECT_TRUE(textBelow("9", "91"));
  EXPECT_TRUE(textBelow("", "1"));
  EXPECT_FALSE(textBelow("3", "3"));

  // "5.30" is the number 5.3, hence not above "5.3". Text with two dots is no number, and the
  // answer is then false on whichever side it stands. Empty text counts as 0, outer spaces are
  // ignored, and "0x10" is not read as 16.
  EXPECT_TRUE(versionBelow("5.2", "5.3"));
  EXPECT_FALSE(versionBelow("5.3", "5.30"));
  EXPECT_FALSE(versionBelow("5.3", "5.3"));
  EXPECT_FALSE(versionBelow("1.0.4", "2"));
  EXPECT_FALSE(versionBelow("1.0", "2.0.1"));
  EXPECT_TRUE(versionBelow("", "1"));
  EXPECT_TRUE(versionBelow(" 1.5 ", "2"));
  EXPECT_FALSE(versionBelow("1", "0x10"));
}

// Takes the link apart and decodes it, so the escaping is checked by its result in scripts with
// multi-byte characters as well as in English.
TEST(shellonline_mail, the_link_decodes_to_the_localized_subject_and_body) {
  for (const char* lang : {"english", "french", "japanese", "arabic", "hindi"}) {
    MailTexts t;
    ASSERT_TRUE(mailTexts(lang, "2.4", "", "", "", &t)) << lang;
    MailAddresses to;
    const std::string link = mailLink(to, t.subject, t.body);
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // starts-with test.
    ASSERT_EQ(
        link.rfind("mailto:" + to.support + "?cc=" + to.copy1 + "," + to.copy2 + "&subject=", 0),
        0u);
    // Nothing but unreserved characters and escapes after the scheme's own separators.
    const std::string query = link.substr(link.find("&subject=") + 9);
    const size_t bodyAt = query.find("&body=");
    // Must stop the test here: with no body mark, the offsets below would be computed from npos.
    ASSERT_NE(bodyAt, std::string::npos);
    const std::string subject = query.substr(0, bodyAt);
    const std::string body = query.substr(bodyAt + 6);
    // The cast matters because isalnum is undefined for negative char values, which raw UTF-8
    // bytes can be.
    for (char c : subject + body)
      EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || std::strchr("-._~%", c)) << c;
    EXPECT_EQ(percentDecode(subject), t.subject);
    std::string decoded = percentDecode(body);
    EXPECT_EQ(decoded.find('\n') == 0, false);
    // Drops a carriage return only when a line feed follows, so "a\r\nb" becomes "a\nb" and can be
    // compared with the body text. A lone carriage return stays and fails the comparison.
    std::string lf;
    for (size_t i = 0; i < decoded.size(); ++i)
      if (!(decoded[i] == '\r' && i + 1 < decoded.size() && decoded[i + 1] == '\n'))
        lf += decoded[i];
    EXPECT_EQ(lf, t.body) << lang;
    EXPECT_NE(t.body.find("2.4"), std::string::npos);
  }
  // The English texts are pinned word for word, so a change to them has to be made here as well.
  MailTexts english;
  ASSERT_TRUE(mailTexts("english", "2.4", "", "", "", &english));
  EXPECT_EQ(english.subject, "Regarding Issue/Feedback");
  EXPECT_EQ(english.body,
            "Device OS : \nDevice Manufacturer : \nDevice Model : \n\nHello Ostrel,\n\n"
            "Game: Farrowmere Rezado\nFor Version: 2.4\n\nWrite Your Issue : \nFor Level: \n"
            "Comment : ");
  MailTexts none;
  // An unknown language is reported as a failure and not replaced by another language's texts.
  EXPECT_FALSE(mailTexts("klingon", "1", "", "", "", &none));
  // A subject with the link's own separators stays one subject.
  const std::string tricky = mailLink({}, "a&b=c?d", "x");
  // The separators turn into %26, %3D and %3F, so the only raw & after the subject is the one that
  // starts the body.
  EXPECT_NE(tricky.find("subject=a%26b%3Dc%3Fd&body=x"), std::string::npos);
}

// Starts from one bundle that passes, then changes one thing at a time: the kind of movie, a
// single bit, the whole content, and the key it is checked against.
TEST(shellonline_promo, only_a_signed_promotion_passes) {
  movie::MovieHost::Config c;
  Loop loop;
  c.loop = &loop;
  c.publisherKey = testing::testPublisherKey();
  movie::MovieHost host(c);
  std::string why;
  std::vector<uint8_t> good = testing::promoBundle();
  EXPECT_TRUE(verifyPromotionMovie(host, good, &why)) << why;
  EXPECT_FALSE(verifyPromotionMovie(host, testing::promoBundle(240), &why));  // a level file
  std::vector<uint8_t> altered = good;
  // Flips the lowest bit of the middle byte; the length stays the same, so size alone cannot give
  // the change away.
  altered[altered.size() / 2] ^= 1;
  EXPECT_FALSE(verifyPromotionMovie(host, altered, &why));
  // The start of a web page, as a server might send in place of the movie, is not a bundle at all.
  EXPECT_FALSE(verifyPromotionMovie(host, std::vector<uint8_t>{'<', 'h', 't', 'm', 'l'}, &why));
  movie::MovieHost::Config other = c;
  // The copied config differs only in its key. A freshly generated pair did not sign the bundle,
  // so the untouched bytes must fail too.
  other.publisherKey = movie::SecretKey::generate().publicKey().hex();
  movie::MovieHost otherHost(other);
  EXPECT_FALSE(verifyPromotionMovie(otherHost, good, &why));
}

}  // namespace
}  // namespace lf::shell::online
