// The follow panel, the two contact panels and the store tiles: every button's link, its sound,
// the follow flags, and the support mail in the language of the moment.
#include <gtest/gtest.h>

#include "tests/shell_online/harness.h"

namespace lf::shell::online {
namespace {

using testing::Folder;
using testing::OnlineRun;

// RFC 3986 percent-decoding; "?" for a malformed escape.
std::string percentDecode(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    if (i + 2 >= s.size()) return "?";
    out += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
    i += 2;
  }
  return out;
}

// The raw query value of `key` in a mailto link.
std::string queryValue(const std::string& link, const std::string& key) {
  for (const char* sep : {"?", "&"}) {
    const std::string mark = sep + key + "=";
    const size_t at = link.find(mark);
    if (at == std::string::npos) continue;
    const size_t from = at + mark.size();
    const size_t end = link.find('&', from);
    return link.substr(from, end == std::string::npos ? std::string::npos : end - from);
  }
  return "";
}

class shellonline_social : public ::testing::Test {
 protected:
  void SetUp() override {
    run = std::make_unique<OnlineRun>(dir.path(), testing::noHttp());
    ASSERT_GT(run->runToLabel("lang"), 0);
    sh().effectsoundoff = true;
    sh().gotoAndStop("gameselection");
    ASSERT_TRUE(run->tap("chapterpop.playbtn"));  // the popup of the run's first map entry
    run->takeClicks();
  }
  Shell& sh() { return *run->shell; }
  LinkTable& table() { return run->online().links.table; }
  LocalLinks& links() { return run->services.links(); }
  // The links opened since the last call.
  std::vector<LinkCall> calls() {
    std::vector<LinkCall> c = links().calls();
    links().clearCalls();
    return c;
  }
  std::vector<std::string> urls() {
    std::vector<std::string> u;
    for (const LinkCall& c : calls()) u.push_back(c.url);
    return u;
  }
  bool shown(const std::string& path) { return run->online().shown(path); }

  Folder dir;
  std::unique_ptr<OnlineRun> run;
};

TEST_F(shellonline_social, the_follow_panel_opens_the_pages_and_records_the_follows) {
  auto panel = sh().clip("socialPopUps");
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->visible());
  panel->setVisible(true);
  struct Case {
    const char* button;
    std::string url;
    const char* flag;   // null: none
    const char* title;  // what the player is told it opens
  };
  const Case cases[] = {{"fbBtn", table().socialPage, "socA", "News page"},
                        {"twitBtn", table().shortMessagePage, "socB", "Posts page"},
                        {"instaBtn", table().photoPage, "socC", "Photos page"},
                        {"whatBtn", table().messagingChannel, nullptr, "Chat with us"}};
  for (const Case& c : cases) {
    EXPECT_EQ(sh().find<DisplayObject>(std::string("socialPopUps.") + c.button)->title(), c.title);
    ASSERT_TRUE(run->tap(std::string("socialPopUps.") + c.button)) << c.button;
    EXPECT_EQ(urls(), std::vector<std::string>{c.url}) << c.button;
    EXPECT_EQ(run->takeClicks(), 1) << c.button;
    EXPECT_TRUE(panel->visible()) << c.button;
    if (c.flag) {
      EXPECT_TRUE(sh().sharedobj3->get(c.flag).toBoolean()) << c.flag;
    }
  }
  EXPECT_TRUE(sh().socA && sh().socB && sh().socC);
  // The flags wait for the next write of the record.
  EXPECT_FALSE(run->storedRecord().get("socA").toBoolean());

  // The second layout keeps the buttons and their bindings; the same button acts again.
  panel->gotoAndStop(2);
  ASSERT_TRUE(run->tap("socialPopUps.fbBtn"));
  EXPECT_EQ(urls(), std::vector<std::string>{table().socialPage});
  EXPECT_EQ(run->takeClicks(), 1);
  // With effects off the links still open, silently.
  sh().effectsoundoff = false;
  ASSERT_TRUE(run->tap("socialPopUps.whatBtn"));
  EXPECT_EQ(urls(), std::vector<std::string>{table().messagingChannel});
  EXPECT_EQ(run->takeClicks(), 0);
  sh().effectsoundoff = true;
  run->takeClicks();
  ASSERT_TRUE(run->tap("socialPopUps.mcClose"));
  EXPECT_FALSE(panel->visible());
  EXPECT_EQ(run->takeClicks(), 1);
}

TEST_F(shellonline_social, the_contact_panels_open_the_mail_and_the_pages) {
  const std::string mail = run->online().mail.link();
  const std::pair<const char*, std::string> buttons[] = {
      {"fbostrel", table().socialPage},
      {"tweetostrel", table().shortMessagePage},
      {"instaostrel", table().photoPage}};
  // The contact panel: each button clicks.
  sh().ContactFun();
  run->takeClicks();
  ASSERT_TRUE(shown("mailpop"));
  ASSERT_TRUE(run->tap("mailpop.mailostrel"));
  std::vector<LinkCall> c = calls();
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].kind, LinkKind::Mail);
  EXPECT_EQ(c[0].url, mail);
  for (const auto& [button, url] : buttons) {
    ASSERT_TRUE(run->tap(std::string("mailpop.") + button));
    EXPECT_EQ(urls(), std::vector<std::string>{url}) << button;
  }
  ASSERT_TRUE(run->tap("mailpop.Wappostrel"));
  EXPECT_EQ(urls(), std::vector<std::string>{table().messagingChannel});
  EXPECT_EQ(run->takeClicks(), 5);
  EXPECT_TRUE(shown("mailpop"));
  ASSERT_TRUE(run->tap("mailpop.btnClose"));
  EXPECT_FALSE(shown("mailpop"));
  EXPECT_EQ(run->takeClicks(), 1);

  // The contact row panel: its mail button is shown; the row is silent, the close is not.
  sh().clip("contactPage")->setVisible(true);
  EXPECT_TRUE(shown("contactPage.via.mailostrel"));
  ASSERT_TRUE(run->tap("contactPage.via.mailostrel"));
  c = calls();
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].url, mail);
  for (const auto& [button, url] : buttons) {
    ASSERT_TRUE(run->tap(std::string("contactPage.via.") + button));
    EXPECT_EQ(urls(), std::vector<std::string>{url}) << button;
  }
  ASSERT_TRUE(run->tap("contactPage.via.watsappostrel"));
  EXPECT_EQ(urls(), std::vector<std::string>{table().messagingChannel});
  EXPECT_EQ(run->takeClicks(), 0);
  ASSERT_TRUE(run->tap("contactPage.btnClose"));
  EXPECT_FALSE(shown("contactPage"));
  EXPECT_EQ(run->takeClicks(), 1);
}

TEST_F(shellonline_social, a_page_with_no_address_is_not_opened) {
  table().socialPage.clear();
  sh().ContactFun();
  ASSERT_TRUE(run->tap("mailpop.fbostrel"));
  EXPECT_TRUE(calls().empty());
  EXPECT_TRUE(shown("mailpop"));
}

TEST_F(shellonline_social, the_support_mail_holds_the_texts_of_the_language_of_the_moment) {
  sh().MyModel = "Pixel & Co 7";
  sh().version = "4.2";
  sh().ContactFun();
  for (const char* language : {"german", "japanese", "english"}) {
    sh().languge = language;
    sh().ContactDetails();  // as a language change does
    ASSERT_TRUE(run->tap("mailpop.mailostrel")) << language;
    std::vector<LinkCall> c = calls();
    ASSERT_EQ(c.size(), 1u);
    const std::string& link = c[0].url;
    // Nothing raw that a mail app would split or drop.
    EXPECT_EQ(link.find_first_of(" \n\r#"), std::string::npos) << link;
    const MailAddresses& to = run->online().mail.addresses;
    EXPECT_EQ(link.rfind("mailto:" + to.support + "?", 0), 0u) << link;
    EXPECT_EQ(queryValue(link, "cc"), to.copy1 + "," + to.copy2);
    const std::string subject = percentDecode(queryValue(link, "subject"));
    const std::string body = percentDecode(queryValue(link, "body"));
    EXPECT_EQ(subject, sh().subj) << language;
    EXPECT_NE(body.find("Pixel & Co 7\r\n"), std::string::npos) << body;
    EXPECT_NE(body.find("4.2"), std::string::npos) << body;
    EXPECT_NE(body.find(sh().GameName), std::string::npos) << body;
  }
  // The last mail is in English; the German one differed.
  EXPECT_EQ(sh().subj, "Regarding Issue/Feedback");
}

TEST_F(shellonline_social, store_tiles_open_their_apps_and_follow_the_language) {
  sh().languge = "french";
  for (int k = 1; k <= 3; ++k) {
    const std::string symbol = k == 1 ? "Symbol2copy59_377" : k == 2 ? "Symbol2copy60_380"
                                                                     : "Symbol2copy61_381";
    auto tile = std::dynamic_pointer_cast<MovieClip>(sh().library()->createObject(symbol));
    ASSERT_TRUE(tile) << symbol;
    sh().addChild(tile);
    run->loop.advance(50);
    // Added below the shell, every tile shows the current language.
    EXPECT_EQ(tile->child("txt")->currentFrameLabel(), "french") << k;
    ASSERT_TRUE(run->tap(tile->lookup("hmc")));
    const std::string url = run->online().links.storePage(table().storeTileApps[k - 1]);
    EXPECT_EQ(urls(), std::vector<std::string>{url}) << k;
    EXPECT_EQ(run->takeClicks(), 1);
    EXPECT_TRUE(tile->visible());
    tile->removeFromParent();
  }
}

}  // namespace
}  // namespace lf::shell::online
