/*
 * Checks which links the local links service accepts and how it passes them to an opener program.
 * Every call is recorded, refused or not, so the tests read calls() for the verdict, the final URL
 * and whether a program was started. Most tests only record; two launch for real, one with a small
 * script as opener and one with a path that does not exist. The environment decides the launch
 * default, so the test for it sets the variable through EnvVar.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "platform/services/local_links.h"
#include "platform/services/tests/test_support.h"
#include "platform/time/loop.h"

namespace lf {
namespace {

// Switches launching off explicitly, so tests that use these options start no program.
LocalLinksOptions recordOnly() {
  LocalLinksOptions o;
  o.launch = false;
  return o;
}

// Sets an environment variable for the scope, restoring the old value after.
class EnvVar {
 public:
  // A null value removes the variable for the scope. The old text is copied because the pointer
  // from getenv may become invalid once the variable changes. An empty old_ means the variable was
  // absent, and the destructor then removes it again instead of leaving an empty value behind.
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvVar() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, possibly in the middle of another scope.
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

class services_links : public ::testing::Test {
 protected:
  Loop loop;
  test::TempDir dir;
};

TEST_F(services_links, every_call_is_recorded) {
  LocalLinks links(loop, recordOnly());
  EXPECT_FALSE(links.launches());
  EXPECT_TRUE(links.openUrl("https://example.com/page?x=1"));
  EXPECT_TRUE(links.openStorePage("com.example.game"));
  EXPECT_TRUE(links.composeMail("mailto:help@example.com?subject=Hi&body=Line%0ALine"));
  EXPECT_TRUE(links.share("Download now", "https://example.com/app"));

  const auto& calls = links.calls();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].kind, LinkKind::Url);
  EXPECT_EQ(calls[0].url, "https://example.com/page?x=1");
  EXPECT_EQ(calls[1].kind, LinkKind::StorePage);
  EXPECT_EQ(calls[1].url, "market://details?id=com.example.game");
  EXPECT_EQ(calls[2].kind, LinkKind::Mail);
  EXPECT_EQ(calls[3].kind, LinkKind::Share);
  EXPECT_EQ(calls[3].text, "Download now");
  EXPECT_EQ(calls[3].sharedUrl, "https://example.com/app");
  // Sharing becomes a mail without a recipient: the text is the subject, and the body is the text,
  // a line feed (%0A) and the URL. Encoding the URL keeps its own characters from being read as
  // part of the mailto link.
  EXPECT_EQ(calls[3].url,
            "mailto:?subject=Download%20now&body=Download%20now%0Ahttps%3A%2F%2Fexample.com%2Fapp");
  for (const LinkCall& c : calls) {
    EXPECT_FALSE(c.refused);
    EXPECT_FALSE(c.launched);
  }
}

TEST_F(services_links, links_outside_the_allowed_schemes_are_refused_and_traced) {
  test::TraceRecorder traces;
  LocalLinks links(loop, recordOnly());
  // Mixes foreign schemes, a missing scheme, prefixes that lack their two slashes, a leading dash
  // that a program could take for an option, and a line feed inside an otherwise valid link.
  const char* refused[] = {"javascript:alert(1)",
                           "file:///etc/passwd",
                           "ftp://example.com",
                           "example.com",
                           "",
                           "http:",
                           "https:/one-slash",
                           "-x https://a",
                           "https://a\nb",
                           "intent://x",
                           "sms:123"};
  for (const char* url : refused) {
    SCOPED_TRACE(url);
    EXPECT_FALSE(links.openUrl(url));
    EXPECT_FALSE(isAllowedLink(url));
  }
  EXPECT_FALSE(links.composeMail("https://example.com")) << "mail takes mailto links only";
  EXPECT_FALSE(links.openStorePage("a/../b"));
  EXPECT_FALSE(links.openStorePage(""));
  EXPECT_FALSE(links.share("text", "javascript:x"));
  // A mailto link is allowed on its own, as the last loop shows, but not as the link being shared.
  EXPECT_FALSE(links.share("text", "mailto:a@b"));

  // Eleven links in the loop plus the five calls after it make 16, and each must leave one record
  // and one warning.
  size_t expected = std::size(refused) + 5;
  ASSERT_EQ(links.calls().size(), expected);
  for (const LinkCall& c : links.calls()) {
    EXPECT_TRUE(c.refused);
    EXPECT_FALSE(c.launched);
  }
  EXPECT_EQ(traces.count(TraceLevel::Warn, "links"), static_cast<int>(expected));

  // The scheme is matched without regard to case, and a bare "mailto:" is enough.
  for (const char* ok : {"HTTP://Example.com", "https://x", "mailto:", "market://details?id=a"}) {
    EXPECT_TRUE(isAllowedLink(ok)) << ok;
  }
}

TEST_F(services_links, share_can_be_unsupported) {
  LocalLinksOptions o = recordOnly();
  o.shareSupported = false;
  LocalLinks links(loop, o);
  EXPECT_FALSE(links.isShareSupported());
  // The link itself is acceptable, so the refusal comes from the option alone. It is still
  // recorded.
  EXPECT_FALSE(links.share("Download now", "https://example.com"));
  ASSERT_EQ(links.calls().size(), 1u);
  EXPECT_TRUE(links.calls()[0].refused);
}

TEST_F(services_links, launching_defaults_to_off_when_headless_or_asked_by_the_environment) {
  {
    // Removes the variable in case the surrounding environment sets it. Only launches() is asked
    // here, so nothing is opened even where the answer is true.
    EnvVar env("LF_NO_OPEN", nullptr);
    EXPECT_TRUE(LocalLinks(loop).launches());
    LocalLinksOptions headless;
    headless.headless = true;
    EXPECT_FALSE(LocalLinks(loop, headless).launches());
  }
  {
    EnvVar env("LF_NO_OPEN", "1");
    EXPECT_FALSE(LocalLinks(loop).launches());
    // An explicit launch setting wins over the environment variable.
    LocalLinksOptions forced;
    forced.launch = true;
    EXPECT_TRUE(LocalLinks(loop, forced).launches());
  }
}

TEST_F(services_links, the_link_reaches_the_opener_as_one_argument) {
  // A stand-in opener that writes its argument count and arguments, NUL-separated.
  std::filesystem::path out = dir / "args";
  std::filesystem::path script = dir / "opener.sh";
  {
    std::ofstream s(script);
    // The script writes to a temporary name and then renames it, so the wait below cannot find a
    // half-written file.
    s << "#!/bin/sh\n"
      << "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\0' \"$a\"; done; } > '"
      << out.string() << ".tmp'\n"
      << "mv '" << out.string() << ".tmp' '" << out.string() << "'\n";
  }
  // The script is started directly as a program, so it needs the execute permission.
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  std::filesystem::path canary = dir / "canary";

  LocalLinksOptions o;
  o.launch = true;
  o.opener = script.string();
  LocalLinks links(loop, o);
  // Each touch in this link would create the canary if a shell interpreted the text, and the
  // spaces would split it into several arguments.
  const std::string url = "https://example.com/a b?q=$(touch " + canary.string() + ")&x=`touch " +
                          canary.string() + "`;touch " + canary.string() + " | cat 'q' \"d\" \\ *";
  ASSERT_TRUE(links.openUrl(url));
  ASSERT_EQ(links.calls().size(), 1u);
  EXPECT_TRUE(links.calls()[0].launched);

  // Wait (bounded) for the child, then let the loop reap it.
  for (int i = 0; i < 1000 && !std::filesystem::exists(out); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(std::filesystem::exists(out));
  // Finished openers are collected by the loop, so its time has to advance, while the real sleep
  // gives the child a chance to exit. Both waits have an upper bound, so a stuck child fails the
  // test and does not hang it.
  for (int i = 0; i < 1000 && links.runningOpeners() > 0; ++i) {
    loop.advance(250);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(links.runningOpeners(), 0u);

  // A count of 1, then the link unchanged and its closing NUL: nothing was split, expanded or
  // escaped.
  EXPECT_EQ(test::readText(out), "1\n" + url + std::string(1, '\0'));
  EXPECT_FALSE(std::filesystem::exists(canary)) << "the link went through a shell";
}

TEST_F(services_links, a_missing_opener_is_traced) {
  test::TraceRecorder traces;
  LocalLinksOptions o;
  o.launch = true;
  o.opener = (dir / "no-such-opener").string();
  LocalLinks links(loop, o);
  // True says that the link was accepted, not that a program started; the launched flag tells the
  // latter.
  EXPECT_TRUE(links.openUrl("https://example.com"));
  ASSERT_EQ(links.calls().size(), 1u);
  EXPECT_FALSE(links.calls()[0].launched);
  EXPECT_EQ(links.runningOpeners(), 0u);
  EXPECT_GE(traces.count(TraceLevel::Warn, "links"), 1);
}

TEST(services_links_encoding, percent_encoding_keeps_only_unreserved_characters) {
  struct Case {
    std::string in, out;
  };
  // Encoding works byte by byte: the last input is one character in two UTF-8 bytes and gives two
  // escapes. A space becomes %20, not a plus sign.
  const Case cases[] = {
      {"abcXYZ019-._~", "abcXYZ019-._~"},
      {"a b", "a%20b"},
      {"Regarding Issue/Feedback", "Regarding%20Issue%2FFeedback"},
      {"x&y=z?#", "x%26y%3Dz%3F%23"},
      {"line\nfeed", "line%0Afeed"},
      {"\xc3\xa9", "%C3%A9"},
  };
  for (const Case& c : cases) EXPECT_EQ(percentEncode(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace lf
