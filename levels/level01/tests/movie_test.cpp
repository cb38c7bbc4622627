/*
 * Holds the level's movie description, loaded from LF_LEVEL01_MOVIE, against the names, labels,
 * frames and symbols that the level's code and tables refer to. Most of the tests read the
 * description as plain data: codeUses() gathers the references for one lookup pass, and the others
 * compare frame numbers, hint holders, close-up contents and tap rectangles. The level01_reach
 * tests instead build live clips on a stage, go to a frame and ask for a point where a press lands
 * on the target. contents() and kLockFrames are the expectations written by hand, so a change to a
 * close-up's object or to a lock's frames must be made there as well.
 */
#include "platform/movie/movie.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/languages.h"
#include "engine/object_rows.h"
#include "levels/level01/logic.h"
#include "levels/level01/hints.h"
#include "levels/level01/items.h"
#include "levels/level01/objects.h"
#include "levels/level01/use_rules.h"
#include "levels/level01/scenes.h"
#include "platform/display/display.h"
#include "platform/display/draw.h"
#include "platform/display/stage.h"
#include "platform/movie/library.h"

namespace lf::level01 {
namespace {

// Each close-up's lock: its opened (last) frame and the frames of each of its wheels (twelve
// two-way toggles in zoom7).
const std::map<std::string, std::pair<int, int>> kLockFrames = {
    {"zoom5", {16, 10}},  {"zoom7", {14, 2}},   {"zoom9", {16, 10}},
    {"zoom16", {13, 10}}, {"zoom19", {17, 10}}, {"zoom21", {13, 10}},
    {"zoom23", {15, 10}}, {"zoom25", {12, 10}}, {"zoom26", {12, 10}},
};

// The file is loaded on the first call and kept in a static, so the tests share one description
// and the symbol pointers they take from it stay valid for the whole run.
const MovieDesc& movie() {
  static const MovieLoad load = loadMovieFile(LF_LEVEL01_MOVIE);
  if (!load) ADD_FAILURE() << load.error;
  return *load.movie;
}

std::string zoom(int k) { return "zoom" + std::to_string(k); }

// Which object stands in which close-up, under which name.
struct Content {
  // The label is a frame label of GameMc_1, the name is the placement's name on that frame, and
  // the symbol is what the placement is made from.
  std::string label;
  std::string name;
  std::string symbol;
};
// Neither the name nor the object kind is unique: "door" stands in zoom8 and in zoom27 with
// different symbols, so a lookup needs the label together with the name. zoom18 has no row because
// it is reached as a child of the car in zoom17.
const std::vector<Content>& contents() {
  static const std::vector<Content> kContents = {
      {"zoom1", "scissor", "Symbol2copy_335"},
      {"zoom2", "maizeItem", "Symbol6_295"},
      {"zoom3", "drawer", "sdj_224"},
      {"zoom4", "gasstove", "Symbol11copy3_280"},
      {"zoom5", "codelock5", "asbcopy2_364"},
      {"zoom6", "opener", "xcfb_21"},
      {"zoom7", "mc7", "hjjkcopy4_247"},
      {"zoom8", "door", "sdfws_270"},
      {"zoom9", "mc9", "dooercopy5_314"},
      {"zoom10", "lock", "Symbol33copy_343"},
      {"zoom11", "glassItem", "Symbol9copy2_340"},
      {"zoom12", "pipe", "Symbol35copy_297"},
      {"zoom13", "clock", "sdk_324"},
      {"zoom14", "minuteHand", "Symbol12copy4_229"},
      {"zoom15", "hourHand", "Symbol13_341"},
      {"zoom16", "codelock16", "hjjkcopy2_265"},
      {"zoom17", "car", "hansdn_191"},
      {"zoom19", "codelock19", "hjjkcopy6_372"},
      {"zoom20", "p1", "akjlsda_212"},
      {"zoom21", "codelock21", "dooercopy3_307"},
      {"zoom22", "glass", "Symbol18copy5_231"},
      {"zoom23", "codelock23", "asbcopy6_172"},
      {"zoom24", "tv", "asdkcopy_381"},
      {"zoom25", "codelock25", "dooercopy6_319"},
      {"zoom26", "codelock26", "asbcopy7_182"},
      {"zoom27", "door", "Symbol1copy_357"},
      {"iner1", "maize", "Symbol23_398"},
  };
  return kContents;
}

// Builds the list that checkMovie() looks up. A path entry holds the owning symbol, the dotted
// path inside it and the frame where it is wanted: a label for GameMc_1, a frame number written as
// text for the lock clips. New code that reaches for a clip by name needs an entry here, or come
// from one of the row tables read below, to be covered by the check.
MovieUses codeUses() {
  MovieUses u;
  const std::string L = "GameMc_1";
  auto path = [&](const std::string& p, const std::string& at = "") {
    u.paths.push_back({L, p, at});
  };
  for (const char* l :
       {"start", "inst", "game", "frame51", "iner1", "iner2", "finalAnimation", "cong"})
    u.labels.push_back({L, l});
  // The scene rows yield both paths and labels, so both lists have to be appended; taking one
  // alone would leave the other half of the rooms' references unchecked.
  MovieUses scenes = engine::sceneUses(sceneRows(), L);
  u.paths.insert(u.paths.end(), scenes.paths.begin(), scenes.paths.end());
  u.labels.insert(u.labels.end(), scenes.labels.begin(), scenes.labels.end());
  for (const RoomButtons& r : roomButtons())
    for (auto b : r.buttons) path(std::string(b), std::string(r.room));
  for (int k = 1; k <= 27; ++k) {
    u.labels.push_back({L, zoom(k)});
    path("downbtn", zoom(k));
  }
  for (const char* l : {"iner1", "iner2"}) path("closeBtn", l);
  // The hit area and the part are optional children of the rule's target, joined to it with a dot.
  // An empty one is skipped, since it would otherwise give a path ending in a bare dot.
  for (const engine::UseRule& r : useRules()) {
    path(r.target, r.label);
    if (!r.hitArea.empty()) path(r.target + "." + r.hitArea, r.label);
    if (!r.part.empty()) path(r.target + "." + r.part, r.label);
  }
  path("car.zoom18", "zoom17");
  path("clock.i1", "zoom13");
  path("clock.i2", "zoom13");
  path("mc7", "zoom7");
  path("mc9", "zoom9");
  path("p1", "zoom20");
  // Keyed by close-up number, so a close-up can have one entry only. zoom20 needs three of these
  // clips: puzz5_mc51 is in the map and the other two are added after the loop.
  for (const auto& [k, demo] : std::map<int, std::string>{{5, "puzz7_mc1"},
                                                          {7, "puzz7_mc"},
                                                          {9, "puzz2_mc"},
                                                          {16, "puzz3_mc"},
                                                          {19, "puzz3_mc13232"},
                                                          {21, "puzz3_mc133"},
                                                          {23, "puzz4_mc441"},
                                                          {24, "puzz3_mc789"},
                                                          {25, "puzz6_mc"},
                                                          {26, "puzz6_mc99"},
                                                          {20, "puzz5_mc51"}})
    path(demo, zoom(k));
  path("puzz5_mc52", "zoom20");
  path("puzz5_mc53", "zoom20");
  // The title, instructions and level-complete frames.
  for (const char* p : {"playbtn", "continuebtn", "lan_btn", "sharedPopup", "sharedPopup.lang1",
                        "sharedPopup.btnPlay", "sharedPopup.btnContinue"})
    path(p, "start");
  path("backbtn", "inst");
  for (const char* p : {"score", "playagnbtn", "MainMeneumc"}) path(p, "cong");
  path("cong");
  // The level screen.
  for (const char* p : {"btnMute",
                        "btnSound",
                        "pausebut",
                        "earnbtn1",
                        "hint_btn",
                        "txtCoins",
                        "timeText",
                        "txtobjMc.txtObject",
                        "prog.lbar",
                        "task",
                        "taskcompl.Mission1.a1",
                        "taskcompl.Mission2.a1",
                        "taskcompl.Mission3.a1",
                        "taskcompl.mpan.Tbtn.txt",
                        "taskcompl.txt",
                        "taskcompl.txt1",
                        "taskcompl.btclose",
                        "Mtxt",
                        "tutorial",
                        "tutorial.txt1",
                        "tutorialskip",
                        "tutorialskip_mc",
                        "mcHintContainer.btnclose",
                        "coin5",
                        "jk",
                        "BGHintpath_mc.mcHintVis",
                        "FreeZoomHintpath_mc.mcHintVis",
                        "DownHintpath_mc",
                        "InvenHintpath_mc.mcHintVis",
                        "InvenHintpath_mc.mcHintVis1",
                        "InvenHintpath_mc.ImcHintVis1",
                        "InvenHintpath_mc.ImcHintVis2",
                        "InvenHintpath_mc.ImcHintVis3",
                        "Hintnot_mc",
                        "mcContent.Hhit1",
                        "mcContent.Hhit2",
                        "mcContent.Hhit3",
                        "mcScrollbar.mcUpLeft",
                        "mcScrollbar.mcDownRight",
                        "_tween12.txtbox.txtObject1",
                        "p_mc",
                        "pobjMc"})
    path(p, "game");
  for (int s = 1; s <= 30; ++s) path("mcContent.mcContainer.i" + std::to_string(s) + ".mj", "game");
  // Object clips, by class name.
  for (auto c : {clips::kTvVideo, clips::kTv, clips::kTv2, clips::kBoard, clips::kEndAnimation})
    u.symbols.push_back(std::string(c));
  // Pick-up clips are asked for by symbol, so a symbol renamed in the rows but not in the movie
  // shows up as a failed lookup.
  for (const auto& p : objectRows().pickUps) u.symbols.push_back(p.symbol);
  // The one-offs' labels (the rows' own come from engine::objectUses).
  for (auto tv : {clips::kTv, clips::kTv2})
    for (const char* l : {"s0", "s1", "s2", "s3"}) u.labels.push_back({std::string(tv), l});
  // A lock's parts are looked up inside its own symbol. Its wheels N1, N2 and so on, and its body
  // if it has one, must stand on frame 1, while pt1 is wanted on the opened frame: for zoom5 that
  // is frame 16. A lock that offers an item therefore needs a kLockFrames row, because at() throws
  // for an unknown view.
  for (const engine::CodeLockRow& l : engine::lockClips(lockRows())) {
    u.symbols.push_back(l.symbol);
    for (int w = 1; w <= l.wheels(); ++w) u.paths.push_back({l.symbol, "N" + std::to_string(w), "1"});
    if (!l.body.empty()) u.paths.push_back({l.symbol, l.body, "1"});
    if (l.offer.item)
      u.paths.push_back({l.symbol, "pt1", std::to_string(kLockFrames.at(l.view).first)});
  }
  // Sounds go through the same symbol list as the clips, so they too must be known to the
  // description by name.
  for (auto s : kSounds) u.symbols.push_back(std::string(s));
  return u;
}

// checkMovie() hands back the whole list of names it could not find, and the failure prints it, so
// one run shows all of them.
TEST(level01_movie, description_has_every_name_label_and_symbol_the_code_uses) {
  const MovieDesc& m = movie();
  EXPECT_EQ(m.name, "Game1");
  EXPECT_EQ(m.root, "Game1Doc");
  auto missing = checkMovie(m, codeUses());
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

TEST(level01_movie, logic_clip_frames_carry_their_labels) {
  const SymbolInfo* g = movie().symbol("GameMc_1");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->frames, 58);
  EXPECT_EQ(g->frameOf("start"), 1);
  EXPECT_EQ(g->frameOf("inst"), 11);
  EXPECT_EQ(g->frameOf("game"), 17);
  // The labelled frames run in blocks: main1 to main5 are frames 18 to 22, and zoom1 to zoom27 are
  // frames 24 to 50. Inserting a frame in the movie shifts the numbers after it.
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(g->frameOf("main" + std::to_string(k)), 17 + k);
  for (int k = 1; k <= 27; ++k) EXPECT_EQ(g->frameOf(zoom(k)), 23 + k);
  EXPECT_EQ(g->frameOf("iner2"), 53);
  EXPECT_EQ(g->frameOf("iner1"), 52);
  EXPECT_EQ(g->frameOf("cong"), 58);
  EXPECT_EQ(g->frameOf("frame51"), 51);
  EXPECT_EQ(g->frameOf("finalAnimation"), 56);
}

TEST(level01_movie, object_clips_have_the_frames_and_labels_their_code_goes_to) {
  // At least this many frames is enough here, since the clue frame has only to exist; the lock
  // clips below are held to an exact count.
  EXPECT_GE(movie().symbol(clips::kTvVideo)->frames, kTvVideoClueFrame);
  for (const engine::CodeLockRow& l : engine::lockClips(lockRows())) {
    const SymbolInfo* s = movie().symbol(l.symbol);
    ASSERT_NE(s, nullptr) << l.symbol;
    // Asserted before the at() below, so a lock with no row in kLockFrames fails with its view's
    // name instead of throwing.
    ASSERT_EQ(kLockFrames.count(l.view), 1u) << l.view;
    const auto [opened, wheelFrames] = kLockFrames.at(l.view);
    // The opened frame doubles as the clip's length. The reach tests rely on this when they go to
    // totalFrames() to find the opened lock's pt1.
    EXPECT_EQ(s->frames, opened) << l.symbol;
    for (const Placement& p : s->placements) {
      // Wheels are recognised by a name that starts with N, so another non-text placement in a
      // lock clip named that way would be held to the wheel's frame count too. For zoom7 that
      // count is 2, for the other locks 10.
      if (!p.isText() && p.name[0] == 'N') {
        EXPECT_EQ(movie().symbol(p.symbol)->frames, wheelFrames) << l.symbol << "." << p.name;
      }
    }
  }
  const SymbolInfo* slot = movie().symbol("containermc_1");
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->frames, 31);
  EXPECT_EQ(movie().symbol("BGHintpathArt")->frames, 30);
  EXPECT_EQ(movie().symbol("FreeZoomHintpathArt")->frames, 66);
  EXPECT_EQ(movie().symbol("InvenHintpathArt")->frames, 20);
  EXPECT_EQ(movie().symbol("HintPictures")->frames, 13);
  EXPECT_EQ(movie().symbol("ProgressFill")->frames, 101);
  EXPECT_EQ(movie().symbol("MtxtArt")->frames, 3);
  // Language entries count from 0 and frames from 1, so entry 0 must label frame 1 and entry 24
  // frame 25. Reordering the language list breaks this clip unless its frames are reordered too.
  const SymbolInfo* rate = movie().symbol("Symbol8copy23_414");
  for (int i = 0; i < 25; ++i)
    EXPECT_EQ(rate->frameOf(engine::kLanguages[static_cast<size_t>(i)]), i + 1);
}

// The placement named `name` of symbol `s` that stands on `frame`, if any.
const Placement* placedOn(const SymbolInfo& s, const std::string& name, int frame) {
  // The frame matters as much as the name, because one symbol may place the same name on several
  // stretches of frames. The first match is returned, and null if there is none.
  for (const Placement& p : s.placements)
    if (p.name == name && p.spans(frame)) return &p;
  return nullptr;
}

TEST(level01_movie, every_hint_frame_the_tables_choose_has_its_glow_holder) {
  // Hint frames are collected into sets first, so a frame chosen by several rows is checked once.
  // Pointer hints use the hand clip and RoomPath hints the background pointer clip.
  std::set<int> hands, pointers;
  for (const auto& l : hintListBook().lists())
    for (const engine::HintRow& r : l.rows) {
      if (r.kind == engine::HintKind::Pointer) hands.insert(r.frame);
      if (r.kind == engine::HintKind::RoomPath) pointers.insert(r.frame);
    }
  for (const auto& s : roomScanRows())
    if (s.fallback.kind == engine::HintEnd::Kind::Pointer) hands.insert(s.fallback.frame);
  // A hand of 0 means the tutorial case shows none, so it must not be looked up as a frame.
  for (const auto& c : tutorialCases())
    if (c.hand) hands.insert(c.hand);
  for (int k = 2; k <= 25; ++k) pointers.insert(k);  // the room scans
  const SymbolInfo* bg = movie().symbol("BGHintpathArt");
  const SymbolInfo* free = movie().symbol("FreeZoomHintpathArt");
  const SymbolInfo* inv = movie().symbol("InvenHintpathArt");
  for (int n : pointers) EXPECT_NE(placedOn(*bg, "mcHintVis", n), nullptr) << "pointer " << n;
  for (int n : hands) EXPECT_NE(placedOn(*free, "mcHintVis", n), nullptr) << "hand " << n;
  // mcHintVis1 is needed on all of frames 7 to 20, whereas mcHintVis is asked for on frame 7
  // alone.
  for (int f = 7; f <= 20; ++f) EXPECT_NE(placedOn(*inv, "mcHintVis1", f), nullptr) << f;
  EXPECT_NE(placedOn(*inv, "mcHintVis", 7), nullptr);
  // The room scans supply 2 to 25, which is 24 frames; the hint rows must add exactly 1, 26, 29
  // and 30 to reach 28. A new pointer frame in the tables changes this count.
  EXPECT_EQ(pointers.size(), 28u);  // 1..26, 29, 30
}

TEST(level01_movie, each_closeup_holds_its_object) {
  const SymbolInfo* g = movie().symbol("GameMc_1");
  for (const Content& c : contents()) {
    // Looked up by label and name together, then compared by symbol, so a right name on the wrong
    // object still fails.
    const Placement* p = placedOn(*g, c.name, g->frameOf(c.label));
    ASSERT_NE(p, nullptr) << c.label << " " << c.name;
    EXPECT_EQ(p->symbol, c.symbol) << c.label;
    EXPECT_EQ(p->first, p->last) << c.label;  // made anew on every entry
  }
  // Ties the lock rows to contents() the other way round: a lock whose symbol stands in a close-up
  // must name that same close-up as its view. Lock clips that contents() does not list are passed
  // over.
  for (const engine::CodeLockRow& l : engine::lockClips(lockRows())) {
    bool placed = false;
    for (const Content& c : contents()) placed = placed || c.symbol == l.symbol;
    if (placed) {
      const Content* c = nullptr;
      for (const Content& x : contents())
        if (x.symbol == l.symbol) c = &x;
      EXPECT_EQ(c->label, l.view) << l.symbol;
    }
  }
}

// Tap targets placed on one frame of a symbol: clips that take input, as stage-free rectangles.
std::vector<std::pair<std::string, Rect>> targetsOn(const SymbolInfo& s, int frame,
                                                    const std::set<std::string>& only = {}) {
  // Text, placements not on this frame, hidden ones and those with mouse input switched off are
  // left out; an unset mouseEnabled counts as taking input. An empty `only` lets every symbol
  // through, otherwise just those listed are kept.
  std::vector<std::pair<std::string, Rect>> out;
  for (const Placement& p : s.placements) {
    if (p.isText() || !p.spans(frame) || !p.visible) continue;
    if (p.mouseEnabled.has_value() && !*p.mouseEnabled) continue;
    if (!only.empty() && only.count(p.symbol) == 0) continue;
    const SymbolInfo* child = movie().symbol(p.symbol);
    // A child with no symbol entry or with empty bounds has no area to press, so it cannot overlap
    // anything.
    if (!child || child->bounds.empty()) continue;
    Rect r = child->bounds;
    // The child's bounds are scaled first and then moved by the placement. Bounds starting at x
    // -10 with width 20, at scale 2 and placed at x 100, become x 80 with width 40.
    out.push_back({p.name, Rect{r.x * p.scaleX + p.x, r.y * p.scaleY + p.y, r.width * p.scaleX,
                                r.height * p.scaleY}});
  }
  return out;
}

void expectNoOverlap(const SymbolInfo& s, int frame, const std::set<std::string>& only = {}) {
  auto t = targetsOn(s, frame, only);
  // Starting j after i compares each pair once and never a target with itself.
  for (size_t i = 0; i < t.size(); ++i)
    for (size_t j = i + 1; j < t.size(); ++j) {
      Rect a = t[i].second, b = t[j].second;
      // The comparisons are strict, so targets that merely touch are allowed: with one spanning 0
      // to 10 and the next starting at 10, 10 < 10 is false and no overlap is reported.
      bool overlap = a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
                     b.y < a.y + a.height;
      EXPECT_FALSE(overlap) << s.name << " frame " << frame << ": " << t[i].first << " and "
                            << t[j].first;
    }
}

TEST(level01_movie, tap_targets_do_not_overlap) {
  const SymbolInfo* g = movie().symbol("GameMc_1");
  std::set<std::string> taps(symbols::kTapAreas.begin(), symbols::kTapAreas.end());
  // Room frames and the level screen are checked with a filter, because they also carry large
  // clips that are not in the tap lists. The object clips below are checked unfiltered, on each of
  // their frames.
  for (const RoomButtons& r : roomButtons()) expectNoOverlap(*g, g->frameOf(r.room), taps);
  std::set<std::string> bar = {
      "SmallBtn",         "Btn2",           "SkipBtn",     "Symbol7copy15_412", "Symbol8copy23_414",
      "Symbol1copy20_88", "mcScrollbarArt", "StripContent"};
  expectNoOverlap(*g, g->frameOf("game"), bar);
  // A set, since a lock symbol is usually in contents() as well and would otherwise be checked
  // twice. kTv2 is added by hand so that it is covered whether or not a table names it.
  std::set<std::string> objects;
  for (const Content& c : contents()) objects.insert(c.symbol);
  for (const engine::CodeLockRow& l : engine::lockClips(lockRows())) objects.insert(l.symbol);
  objects.insert(std::string(clips::kTv2));
  for (const auto& name : objects) {
    const SymbolInfo* s = movie().symbol(name);
    ASSERT_NE(s, nullptr) << name;
    for (int f = 1; f <= s->frames; ++f) expectNoOverlap(*s, f);
  }
}

// Every tap target of the level can be reached by a press: built from the description alone,
// each target on its frame has a point where a press lands on it.
class level01_reach : public ::testing::Test {
 protected:
  // Runs before each test, so every test gets its own stage and clip tree, and frames or
  // visibility changed in one do not carry over to the next. A fatal failure here keeps the test
  // body from running.
  void SetUp() override {
    stage_ = Stage::create(800, 480);
    auto desc = std::make_shared<MovieDesc>(movie());
    lib_ = Library::create(desc);
    root_ = lib_->createRoot();
    ASSERT_NE(root_, nullptr);
    stage_->addChild(root_);
    game_ = root_->child("gameMc");
    ASSERT_NE(game_, nullptr);
  }
  void show(const std::string& label) {
    // The frame change comes first because the panels are looked up among the children of the new
    // frame. Not every frame has them, hence the null check; left visible, they could take the
    // presses meant for what lies beneath.
    game_->gotoAndStop(label);
    // What the level's code hides when a frame is shown.
    for (const char* p : {"taskcompl", "tutorial", "sharedPopup"})
      if (auto c = game_->getChildByName(p)) c->setVisible(false);
  }
  // The assertion returns from this helper only, so after a path that is not found the caller goes
  // on to its remaining targets.
  void expectReach(const std::string& path) {
    auto o = game_->find<DisplayObject>(path);
    ASSERT_NE(o, nullptr) << game_->currentLabel() << ": " << path;
    auto pt = findTapPoint(*stage_, *o);
    EXPECT_TRUE(pt.has_value()) << game_->currentLabel() << ": " << path;
  }
  std::shared_ptr<MovieClip> at(const std::string& path) { return game_->find<MovieClip>(path); }

  std::shared_ptr<Stage> stage_;
  std::shared_ptr<Library> lib_;
  std::shared_ptr<MovieClip> root_, game_;
};

TEST_F(level01_reach, room_hot_spots_and_buttons) {
  const engine::SceneRows rows = sceneRows();
  for (const RoomButtons& r : roomButtons()) {
    show(std::string(r.room));
    // The hot spots come from the scene row of the same room, so a spot added to the rows is
    // tested without any change here.
    for (const auto& h : engine::sceneRow(rows, r.room)->spots) expectReach(h.spot);
    for (auto b : r.buttons) expectReach(std::string(b));
    // The level screen's controls are tried again in each room, since a room's own clips could
    // cover them there.
    for (const char* p :
         {"hint_btn", "pausebut", "btnMute", "btnSound", "earnbtn1", "task", "tutorialskip",
          "homeGame.MainMeneumc", "rateGame", "walkthroughGame", "mcScrollbar.mcUpLeft",
          "mcScrollbar.mcDownRight", "mcContent.mcContainer.i1", "mcContent.mcContainer.i3"})
      expectReach(p);
  }
}

TEST_F(level01_reach, closeup_objects_on_their_frames) {
  for (int k = 1; k <= 27; ++k) {
    show(zoom(k));
    expectReach("downbtn");
  }
  for (const Content& c : contents()) {
    show(c.label);
    // Matching by symbol picks out the close-ups that hold a lock; other objects pass through this
    // loop untouched.
    for (const engine::CodeLockRow& l : engine::lockClips(lockRows())) {
      if (l.symbol != c.symbol) continue;
      for (int w = 1; w <= l.wheels(); ++w) expectReach(c.name + ".N" + std::to_string(w));
      // EachTurn locks are not asked for a lockMc; for the other kinds it has to be reachable.
      if (l.test != engine::CodeLockRow::Test::EachTurn) expectReach(c.name + ".lockMc");
      if (l.offer.item) {
        // Wheels and lockMc are pressed before this jump, while the lock is still closed. pt1 is
        // pressed on the last frame, where the opened lock offers its item.
        at(c.name)->gotoAndStop(at(c.name)->totalFrames());
        expectReach(c.name + ".pt1");
      }
    }
  }
  // Items offered on frame 1, and those an animation offers at its last frame.
  std::vector<std::pair<std::string, bool>> offers;
  // The flag tells which frame shows the item: false for pick-ups, offered on frame 1, and true
  // for props, offered on the last frame.
  for (const auto& p : objectRows().pickUps) offers.emplace_back(p.symbol, false);
  for (const auto& p : objectRows().props)
    if (p.offer.item > 0) offers.emplace_back(p.symbol, true);
  // Guards the loop below, which would quietly test less if rows dropped out of the tables. Adding
  // a pick-up or an offering prop means raising this number.
  EXPECT_EQ(offers.size(), 10u);  // five of each
  for (const auto& [symbol, atEnd] : offers) {
    for (const Content& c : contents()) {
      if (c.symbol != symbol) continue;
      show(c.label);
      at(c.name)->gotoAndStop(atEnd ? at(c.name)->totalFrames() : 1);
      expectReach(c.name + ".pt1");
    }
  }
  struct Part {
    const char* label;
    const char* path;
    int frame;
  } parts[] = {
      {"zoom3", "drawer.mc", 1}, {"zoom3", "drawer.pt1", 13}, {"zoom6", "opener.mc", 1},
      {"zoom13", "clock.mc", 1}, {"zoom17", "car.mc", 1},     {"zoom17", "car.zoom18", 107},
      {"zoom22", "glass.mc", 2}, {"zoom24", "tv.mc1", 1},     {"zoom24", "tv.mc2", 2},
      {"zoom24", "tv.n1", 2},    {"zoom24", "tv.n2", 2},      {"zoom24", "tv.n3", 2},
      {"zoom24", "tv.n4", 2},    {"zoom24", "tv.mc", 3},      {"zoom20", "p1.N1", 1},
      {"zoom20", "p1.N2", 1},    {"zoom20", "p1.N3", 1}};
  for (const Part& p : parts) {
    show(p.label);
    std::string path = p.path;
    // The frame belongs to the object, not to the part, so the path is cut at its first dot:
    // "drawer.pt1" moves "drawer" to frame 13 and then looks for pt1 on it.
    at(path.substr(0, path.find('.')))->gotoAndStop(p.frame);
    expectReach(path);
  }
  // Each game of the matching board has its own label on p1, and both members of a pair, N and S
  // with the same number, must be reachable there.
  for (const auto& b : objectRows().matchBoards[0].games) {
    show("zoom20");
    at("p1")->gotoAndStop(b.label);
    for (int k = 1; k <= b.pairs; ++k) {
      expectReach("p1.N" + std::to_string(k));
      expectReach("p1.S" + std::to_string(k));
    }
  }
  for (const char* l : {"iner1", "iner2"}) {
    show(l);
    expectReach("closeBtn");
  }
}

TEST_F(level01_reach, panels_and_screens) {
  show("start");
  for (const char* p : {"playbtn", "continuebtn", "lan_btn"}) expectReach(p);
  // show() has just hidden this panel, so it has to be made visible again before its buttons can
  // be pressed.
  at("sharedPopup")->setVisible(true);
  expectReach("sharedPopup.btnPlay");
  expectReach("sharedPopup.btnContinue");
  show("inst");
  expectReach("backbtn");
  show("main2");
  at("taskcompl")->setVisible(true);
  expectReach("taskcompl.btclose");
  expectReach("taskcompl.mpan.Tbtn");
  // Hidden again before the hint panel is tried, so that the task panel cannot lie over the hint
  // panel's close button.
  at("taskcompl")->setVisible(false);
  at("mcHintContainer")->setVisible(true);
  expectReach("mcHintContainer.btnclose");
  show("cong");
  for (const char* p : {"playagnbtn", "MainMeneumc", "rateCong"}) expectReach(p);
}

}  // namespace
}  // namespace lf::level01
