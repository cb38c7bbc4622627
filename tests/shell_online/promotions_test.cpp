// The new-release promotion (rotation over the feed's entries, the cached movie and its change
// number) and the full-screen promotion (the draw of its entry, the feed's switch), against the
// content server on loopback. Only a signed promotion movie is stored or shown.
#include <gtest/gtest.h>

#include "platform/services/local_analytics.h"
#include "platform/trace/trace.h"
#include "tests/shell_online/harness.h"

namespace lf::shell::online {
namespace {

using testing::Folder;
using testing::OnlineRun;
using testing::RunConfig;

const char* kReleaseFeed = "assets/NewReleaseAlert.xml";
const char* kReleaseMovie = "assets/NewlyReleased-Land.lfm";
const char* kReleaseCache = "NewlyReleased-Land.lfm";
const char* kFullFeed = "externaloffers/multipleoffers/NewReleaseAlert.xml";
const char* kFullMovie = "externaloffers/multipleoffers/NewlyReleased-FULL.lfm";
const char* kFullCache = "NewlyReleased-FULL.lfm";

// Counts the trace lines that report a refused promotion movie while alive.
class Refusals {
 public:
  Refusals() {
    previous_ = setTraceSink([this](TraceLevel level, std::string_view tag, std::string_view msg) {
      if (msg.find("promotion") != std::string_view::npos &&
          msg.find("refused") != std::string_view::npos)
        ++count;
      if (previous_) previous_(level, tag, msg);
    });
  }
  ~Refusals() { setTraceSink(previous_); }
  Refusals(const Refusals&) = delete;
  Refusals& operator=(const Refusals&) = delete;
  int count = 0;

 private:
  TraceSink previous_;
};

class shellonline_promotions : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.start()) << server.error();
    RunConfig c;
    c.server = server.baseUrl();
    run = std::make_unique<OnlineRun>(dir.path(), std::move(c));
    ASSERT_GT(run->runToLabel("lang"), 0);
  }
  Shell& sh() { return *run->shell; }
  void serve(const char* path, std::vector<uint8_t> bytes) {
    server.writeFile(path, std::string(bytes.begin(), bytes.end()));
  }
  // Entries 1 to 4: entries 1 and 2 promote this app itself.
  std::string releaseFeed(const std::string& change) {
    const std::string self = sh().MyAirID;
    return R"(<alert><Changed id=")" + change +
           R"("/><NewLink id1="https://store.example/one" id2="https://store.example/two")"
           R"( id3="https://store.example/three" id4="https://store.example/four"/>)"
           R"(<PromoID id1=")" + self + R"(" id2=")" + self +
           R"(" id3="com.ostrel.three" id4="com.ostrel.four"/>)"
           R"(<GameName id1="One" id2="Two" id3="Three" id4="Four"/></alert>)";
  }
  std::shared_ptr<MovieClip> shownRelease() {
    auto out = sh().clip("OutMc");
    if (!out || out->numChildren() == 0) return nullptr;
    auto content = std::dynamic_pointer_cast<MovieClip>(out->getChildAt(out->numChildren() - 1));
    return content ? content->child("newRelease") : nullptr;
  }

  lf::test::ContentServerProcess server;
  Folder dir;
  std::unique_ptr<OnlineRun> run;
};

TEST_F(shellonline_promotions, new_release_skips_this_app_and_caches_the_movie_by_change) {
  NewReleasePromotion& nr = run->online().newRelease;
  server.writeFile(kReleaseFeed, releaseFeed("2"));
  serve(kReleaseMovie, testing::promoBundle());
  sh().SessionNumber = 3;
  sh().LastShownPromo = 1;

  // Change 2 over the stored 1: downloaded, verified, stored, shown on the first other entry.
  nr.PromoteGame();
  ASSERT_TRUE(run->until([&] { return shownRelease() != nullptr; }, 5000));
  EXPECT_TRUE(run->storage.exists(kReleaseCache));
  EXPECT_EQ(sh().CurChange, "2");
  EXPECT_EQ(run->storedRecord().get("CurChange").toString(), "2");
  EXPECT_EQ(sh().LastShownPromo, 3) << "entries 1 and 2 promote this app";
  EXPECT_EQ(shownRelease()->currentFrame(), 3);
  EXPECT_EQ(sh().PromoURL, "https://store.example/three");
  EXPECT_TRUE(sh().isXmlComplete);
  EXPECT_FALSE(sh().clip<DisplayObject>("OutMc")->visible()) << "hidden past the start-up frames";

  // Shown (as on the start-up frames), its tap only sets the link code; the dispatcher then
  // opens the entry's link.
  sh().clip<DisplayObject>("OutMc")->setVisible(true);
  ASSERT_TRUE(run->tap(shownRelease()));
  EXPECT_EQ(sh().promoval, 9);
  auto& links = run->services.links();
  links.clearCalls();
  sh().promoyesfun();
  ASSERT_EQ(links.calls().size(), 1u);
  EXPECT_EQ(links.calls()[0].url, "https://store.example/three");

  // The same change again: the cached file is loaded, the server's copy is not needed.
  server.writeFile(kReleaseMovie, "gone");
  auto* before = run->online().newRelease.movie.loader.get();
  nr.PromoteGame();
  ASSERT_TRUE(run->until([&] { return nr.movie.loader.get() != before; }, 5000));
  EXPECT_TRUE(run->storage.exists(kReleaseCache));

  // A new change with only an altered movie on the server: the cache is dropped, the rotation
  // starts again, nothing is stored or shown.
  std::vector<uint8_t> altered = testing::promoBundle();
  altered[altered.size() / 2] ^= 0x10;
  serve(kReleaseMovie, altered);
  server.writeFile(kReleaseFeed, releaseFeed("3"));
  before = nr.movie.loader.get();
  Refusals refused;
  nr.PromoteGame();
  ASSERT_TRUE(run->until([&] { return refused.count > 0; }, 5000));
  EXPECT_EQ(sh().CurChange, "3");
  EXPECT_FALSE(run->storage.exists(kReleaseCache));
  EXPECT_EQ(sh().LastShownPromo, 1);
  EXPECT_EQ(nr.movie.loader.get(), before) << "nothing new loaded";
}

TEST_F(shellonline_promotions, the_rotation_wraps_after_the_last_entry) {
  NewReleasePromotion& nr = run->online().newRelease;
  const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {5, 6}, {6, 1}};
  for (auto [last, next] : cases) {
    sh().LastShownPromo = last;
    nr.CheckPromoNum();
    EXPECT_EQ(sh().LastShownPromo, next) << last;
  }
}

TEST_F(shellonline_promotions, the_full_screen_draw_never_repeats_the_last_entry) {
  FullPromotion& full = run->online().full;
  struct Case {
    int last;
    std::vector<double> draws;
    int expected;
  };
  const Case cases[] = {
      {0, {0.1}, 1},        // ceil(0.4)
      {1, {0.1, 0.9}, 4},   // a repeat draws again
      {2, {0.3, 0.4}, 1},   // two repeats step down
      {1, {0.2, 0.2}, 2},   // entry 1 steps to 2
      {3, {1.0}, 4},
  };
  for (const Case& c : cases) {
    size_t i = 0;
    full.fraction = [&] { return c.draws[std::min(i++, c.draws.size() - 1)]; };
    sh().LastClickPromFull = c.last;
    full.CheckPromoNumFull();
    EXPECT_EQ(sh().PromNumFull, c.expected) << c.last << " " << c.draws[0];
    EXPECT_EQ(sh().LastClickPromFull, c.expected);
  }
}

TEST_F(shellonline_promotions, the_full_screen_promotion_loads_a_signed_movie_only_when_the_feed_says) {
  FullPromotion& full = run->online().full;
  const std::string self = sh().MyAirID;
  auto feed = [&](const char* display) {
    return std::string(R"(<alert><DisplayFullPromo id=")") + display +
           R"("/><ChangedF id="1"/><NewLink f1="https://store.example/f1")"
           R"( f2="https://store.example/f2"/><PromoID f1=")" + self +
           R"(" f2="com.ostrel.two"/></alert>)";
  };
  full.fraction = [] { return 0.1; };  // entry 1, which is this app: entry 2 is taken
  std::vector<uint8_t> altered = testing::promoBundle();
  altered[altered.size() / 2] ^= 0x10;
  serve(kFullMovie, altered);

  // The feed does not ask for it: nothing is fetched.
  server.writeFile(kFullFeed, feed("NO"));
  full.PromoteGameFull();
  ASSERT_TRUE(run->until([&] { return !sh().PromoURLFull.empty(); }, 5000));
  EXPECT_FALSE(run->storage.exists(kFullCache));

  // Asked for, but the movie is altered: refused, nothing stored or shown.
  sh().LastClickPromFull = 0;
  server.writeFile(kFullFeed, feed("YES"));
  {
    Refusals refused;
    full.PromoteGameFull();
    ASSERT_TRUE(run->until([&] { return refused.count > 0; }, 5000));
  }
  EXPECT_EQ(sh().PromNumFull, 2);
  EXPECT_FALSE(run->storage.exists(kFullCache));
  EXPECT_EQ(sh().clip("FullMc")->numChildren(), 0);

  // A signed movie: stored, placed in the hidden holder on the drawn entry.
  serve(kFullMovie, testing::promoBundle());
  sh().LastClickPromFull = 0;
  full.PromoteGameFull();
  ASSERT_TRUE(run->until([&] { return sh().clip("FullMc")->numChildren() == 1; }, 5000));
  EXPECT_TRUE(run->storage.exists(kFullCache));
  EXPECT_TRUE(sh().isFullXmlComplete);
  EXPECT_EQ(sh().PromNumFull, 2);
  EXPECT_EQ(sh().PromoURLFull, "https://store.example/f2");
  EXPECT_FALSE(sh().clip<DisplayObject>("FullMc")->visible());
  auto content = std::dynamic_pointer_cast<MovieClip>(sh().clip("FullMc")->getChildAt(0));
  ASSERT_TRUE(content);
  EXPECT_EQ(content->child("newRelease")->currentFrame(), 2);

  // Its button opens the entry's link and logs the rating event of the promotion.
  auto& links = run->services.links();
  links.clearCalls();
  full.navToPromotionFull();
  ASSERT_EQ(links.calls().size(), 1u);
  EXPECT_EQ(links.calls()[0].url, "https://store.example/f2");
  int rated = 0;
  for (const AnalyticsRecord& r : readAnalyticsLog(dir.path()))
    if (r.event == "RATE" && r.params.value("item_id", "") == "FULLPROMOTION") ++rated;
  EXPECT_EQ(rated, 1);
}

}  // namespace
}  // namespace lf::shell::online
