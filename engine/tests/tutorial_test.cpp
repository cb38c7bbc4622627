// The paged tutorial panel: the offer, its pages turned in the order of the row by presses, and
// the hidden end page that starts guided play; placed in the engine's fixture level and pressed
// through the stage's real input path.
#include "engine/tutorial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/engine/double_host.h"
#include "tests/engine/fixture_level.h"

namespace lf::enginetest {
namespace {

// The offer on frame 1, pages 2 then 4, and the end page 3.
engine::TutorialRow pagedRow() {
  return {.panel = "PagedPanel", .pages = {{2, "next", 4}, {4, "next", 3}}, .endPage = 3};
}

std::shared_ptr<const MovieDesc> fixtureWithPanel() {
  auto level = loadMovieFile(fixturePath(levelfx::kMovieFile).string());
  const char* root = std::getenv("LF_SOURCE_DIR");
  auto extra =
      loadMovieFile(std::string(root ? root : ".") + "/engine/tests/tutorial_pages.json");
  if (!level || !extra) throw std::runtime_error(level.error + extra.error);
  auto m = std::make_shared<MovieDesc>(*level.movie);
  for (const auto& [name, info] : extra.movie->symbols) m->symbols[name] = info;
  return m;
}

class PanelHarness : public DoubleHost {
 public:
  PanelHarness() : DoubleHost(levelfx::kLevel, "engine_tutorial"), movie_(fixtureWithPanel()) {}

  // A saved game in `label` whose task panel was never closed, with `flags` set.
  bool start(const std::string& label, const std::vector<std::string>& flags) {
    ObjectPtr rec = writeSavedRecord(label, {});
    rec->set("task_show", Value(false));
    for (const std::string& f : flags) rec->set(f, Value(true));
    loadLinked(
        "Game30", movie_,
        [this](Library& lib) {
          levelfx::link(lib);
          engine::linkTutorial(lib, pagedRow());
          lib_ = lib.shared_from_this();
        },
        "english");
    if (!run("tap root.gameMc.continuebtn\nadvance 10")) return false;
    Loop::OwnerScope asLevel(loop(), owner());
    panel_ = std::dynamic_pointer_cast<MovieClip>(lib_->instantiate("PagedPanel"));
    if (!panel_) return false;
    panel_->setName("tutorial");
    panel_->setPosition(200, 100);
    logic().addChild(panel_);
    return true;
  }
  MovieClip& panel() { return *panel_; }
  bool press(const std::string& child) { return run("press root.gameMc.tutorial." + child); }
  bool saved(const char* key) { return logic().state().flag(key); }
  long clicks() {
    const std::vector<std::string> p = sound().played();
    return std::count(p.begin(), p.end(), "ClickSnd1");
  }
  bool shows(const char* child) {
    auto c = logic().getChildByName(child);
    return c && c->visible();
  }

 private:
  std::shared_ptr<const MovieDesc> movie_;
  std::shared_ptr<Library> lib_;
  std::shared_ptr<MovieClip> panel_;
};

TEST(engine_tutorial_pages, yes_turns_the_pages_in_order_and_the_end_starts_guided_play) {
  PanelHarness h;
  ASSERT_TRUE(h.start("main1", {})) << h.error();
  EXPECT_EQ(h.panel().currentFrame(), 1);
  EXPECT_TRUE(h.panel().visible());
  ASSERT_TRUE(h.press("yesbtn")) << h.error();  // the press alone turns it
  EXPECT_EQ(h.panel().currentFrame(), 2);
  EXPECT_TRUE(h.saved("tut_new"));
  EXPECT_FALSE(h.saved("tutcheck_final"));
  EXPECT_FALSE(h.saved("tutovar"));
  ASSERT_TRUE(h.press("next")) << h.error();
  EXPECT_EQ(h.panel().currentFrame(), 4);
  EXPECT_FALSE(h.saved("tutopan"));
  EXPECT_EQ(h.clicks(), 1);
  ASSERT_TRUE(h.press("next")) << h.error();
  // The end page: hidden, guided play begun, the task panel never closed opens. (The fixture's
  // state has no `tutcheck_finalnew`; level 253's tests see it saved.)
  EXPECT_EQ(h.panel().currentFrame(), 3);
  EXPECT_FALSE(h.panel().visible());
  EXPECT_TRUE(h.saved("tutopan"));
  EXPECT_TRUE(h.shows("tutorialskip"));
  EXPECT_TRUE(h.shows("taskcompl"));
}

TEST(engine_tutorial_pages, no_ends_the_tutorial_and_opens_the_task_panel) {
  PanelHarness h;
  ASSERT_TRUE(h.start("main1", {})) << h.error();
  ASSERT_TRUE(h.press("nobtn")) << h.error();
  EXPECT_FALSE(h.panel().visible());
  EXPECT_TRUE(h.saved("tutovar"));
  EXPECT_FALSE(h.saved("tut_new"));
  EXPECT_FALSE(h.shows("tutorialskip"));
  EXPECT_TRUE(h.shows("taskcompl"));
  EXPECT_EQ(h.clicks(), 0);
}

TEST(engine_tutorial_pages, read_pages_or_a_tutorial_over_keep_the_offer_hidden) {
  for (const char* flag : {"tutopan", "tutovar"}) {
    PanelHarness h;
    ASSERT_TRUE(h.start("main1", {flag})) << h.error();
    EXPECT_FALSE(h.panel().visible()) << flag;
  }
}

}  // namespace
}  // namespace lf::enginetest
