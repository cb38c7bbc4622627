#include <SDL.h>
#include <SDL_ttf.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <libdeflate.h>
#include <png.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/frontend/fonts.h"
#include "app/frontend/frontend.h"
#include "app/frontend/png_deflate.h"
#include "app/frontend/renderer.h"
#include "app/frontend/text.h"
#include "app/frontend/window_frame.h"
#include "platform/display/display.h"
#include "platform/display/draw.h"
#include "platform/display/stage.h"
#include "platform/display/numbering.h"
#include "platform/display/state_title.h"
#include "platform/time/loop.h"

namespace {

using lf::frontend::Script;
using lf::frontend::TextLayout;

// SDL_ttf and the system fonts for one test suite.
class Fonts {
 public:
  Fonts() {
    ok_ = TTF_Init() == 0;
    if (ok_) lib_ = std::make_unique<lf::frontend::FontLibrary>();
  }
  ~Fonts() {
    lib_.reset();
    if (ok_) TTF_Quit();
  }
  bool ready() const { return ok_ && lib_ && lib_->ok(); }
  lf::frontend::FontLibrary& lib() { return *lib_; }

 private:
  bool ok_ = false;
  std::unique_ptr<lf::frontend::FontLibrary> lib_;
};

class app_text : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fonts_.ready()) GTEST_SKIP() << "no fonts on this system";
    shaper_ = std::make_unique<lf::frontend::TextShaper>(fonts_.lib());
  }
  // One line's runs, left to right, as (text, right-to-left).
  std::vector<std::pair<std::string, bool>> visual(const std::string& text) {
    TextLayout l = shaper_->layout(text, 16);
    EXPECT_EQ(l.lines.size(), 1u);
    std::vector<std::pair<std::string, bool>> out;
    for (const auto& r : l.lines.at(0).runs) out.emplace_back(r.text, r.rtl);
    return out;
  }
  std::vector<std::string> lines(const std::string& text, int width) {
    std::vector<std::string> out;
    for (const auto& line : shaper_->layout(text, 16, width).lines) {
      std::string s;
      for (const auto& r : line.runs) s += r.text;
      out.push_back(s);
    }
    return out;
  }
  int width(const std::string& text) { return shaper_->layout(text, 16).width; }

  Fonts fonts_;
  std::unique_ptr<lf::frontend::TextShaper> shaper_;
};

TEST(app_text_utf8, bad_bytes_become_replacement_characters) {
  EXPECT_EQ(lf::frontend::decodeUtf8("a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80"),
            (std::u32string{U'a', U'\u00E9', U'\u4E2D', U'\U0001F600'}));
  EXPECT_EQ(lf::frontend::decodeUtf8("\xC3("), (std::u32string{0xFFFD, U'('}));
  EXPECT_EQ(lf::frontend::decodeUtf8("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD}));  // overlong
  EXPECT_EQ(lf::frontend::decodeUtf8("\xED\xA0\x80").front(), char32_t{0xFFFD});      // surrogate
  EXPECT_EQ(lf::frontend::decodeUtf8("\xE4\xB8"), (std::u32string{0xFFFD, 0xFFFD}));  // cut short
  const std::string mixed = "Zoë 中 😀 مرحبا";
  EXPECT_EQ(lf::frontend::encodeUtf8(lf::frontend::decodeUtf8(mixed)), mixed);
}

TEST_F(app_text, runs_are_put_in_display_order) {
  struct Case {
    const char* text;
    std::vector<std::pair<std::string, bool>> runs;
  };
  const Case cases[] = {
      {"Hello world", {{"Hello world", false}}},
      // Arabic inside a left-to-right line: the blanks around it read left to right.
      {"Hello مرحبا world", {{"Hello ", false}, {"مرحبا", true}, {" world", false}}},
      // A right-to-left line: the first word sits on the right, the number and the Latin word
      // to its left, each read left to right.
      {"مرحبا 25 ABC", {{"ABC", false}, {" ", true}, {"25", false}, {"مرحبا ", true}}},
      {"مرحبا ABC.", {{".", true}, {"ABC", false}, {"مرحبا ", true}}},
      {"مرحبا.", {{"مرحبا.", true}}},
      {"Level 25!", {{"Level 25!", false}}},
      // Mixed runs: Western digits after Arabic letters read left to right inside the
      // right-to-left line; a Latin word and the number after it stay together.
      {"رقم 12 في level 3", {{"level 3", false}, {" في ", true}, {"12", false}, {"رقم ", true}}},
      // Arabic-Indic digits keep their own left-to-right order.
      {"الرقم ١٢٣", {{"١٢٣", false}, {"الرقم ", true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(visual(c.text), c.runs);
  }
}

TEST_F(app_text, each_script_gets_a_face_that_has_its_letters) {
  struct Case {
    const char* text;
    Script script;
  };
  const Case cases[] = {
      {"Hello", Script::Latin},        {"Привет", Script::Latin}, {"مرحبا", Script::Arabic},
      {"नमस्ते", Script::Devanagari},    {"สวัสดี", Script::Thai},    {"找到钥匙", Script::Han},
      {"隠された鍵", Script::Kana},  // kanji in Japanese text take the Japanese face
      {"숨겨진 열쇠", Script::Hangul},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TextLayout l = shaper_->layout(c.text, 16);
    ASSERT_EQ(l.lines.size(), 1u);
    ASSERT_EQ(l.lines[0].runs.size(), 1u);
    const auto& run = l.lines[0].runs[0];
    EXPECT_EQ(run.script, c.script);
    ASSERT_GE(run.face, 0);
    for (char32_t ch : lf::frontend::decodeUtf8(c.text))
      if (ch != U' ') {
        EXPECT_TRUE(fonts_.lib().provides(run.face, ch)) << std::hex << static_cast<uint32_t>(ch);
      }
    EXPECT_GT(run.width, 0);
  }
  // Mixed text: the Thai word is its own run in the Thai face.
  TextLayout mixed = shaper_->layout("Key: สวัสดี", 16);
  ASSERT_EQ(mixed.lines[0].runs.size(), 2u);
  EXPECT_EQ(mixed.lines[0].runs[1].script, Script::Thai);
  EXPECT_EQ(mixed.lines[0].runs[1].x, mixed.lines[0].runs[0].width);
}

TEST_F(app_text, lines_wrap_at_break_opportunities_between_words_or_inside_an_overlong_word) {
  EXPECT_EQ(lines("one two three", width("one two") + 1),
            (std::vector<std::string>{"one two", "three"}));
  EXPECT_EQ(lines("one two three", 0), std::vector<std::string>{"one two three"});
  // Chinese and Japanese break between any two letters, but a last line never holds one
  // letter alone: the letter before it goes along.
  EXPECT_EQ(lines("找到隐藏的钥匙", width("找到隐") + 1),
            (std::vector<std::string>{"找到隐", "藏的", "钥匙"}));
  EXPECT_EQ(lines("一時停止", width("一時停") + 1), (std::vector<std::string>{"一時", "停止"}));
  EXPECT_EQ(lines("コインを獲得", width("コイン") + 1),
            (std::vector<std::string>{"コイン", "を獲得"}));
  EXPECT_EQ(lines("mmmmmmmmmm", width("mmmm") + 1),
            (std::vector<std::string>{"mmmm", "mmmm", "mm"}));
  EXPECT_EQ(lines("a\n\nb", 500), (std::vector<std::string>{"a", "", "b"}));
  // Thai has no blanks between words: lines end between its words, never inside one.
  const std::vector<std::string> words = {"ฉัน", "กิน", "ข้าว", "ที่", "บ้าน", "ทุก", "วัน"};
  std::string sentence;
  for (const auto& w : words) sentence += w;
  TextLayout thai = shaper_->layout(sentence, 16, width("ฉันกินข้าว") + 1);
  EXPECT_FALSE(thai.cut);
  ASSERT_GE(thai.lines.size(), 2u);
  size_t next = 0;
  for (const auto& line : thai.lines) {
    std::string text;
    for (const auto& r : line.runs) text += r.text;
    std::string joined;
    while (next < words.size() && joined.size() < text.size()) joined += words[next++];
    EXPECT_EQ(text, joined) << "a line ends inside a word";
  }
  EXPECT_EQ(next, words.size());
  // A right-to-left paragraph breaks in reading order: the first words on the first line.
  auto ar = lines("مرحبا بكم في اللعبة", width("مرحبا بكم") + 1);
  ASSERT_EQ(ar.size(), 2u);
  EXPECT_THAT(ar[0], ::testing::HasSubstr("مرحبا"));
  EXPECT_THAT(ar[1], ::testing::HasSubstr("اللعبة"));
}

TEST_F(app_text, text_too_large_for_its_box_is_made_smaller_until_it_fits) {
  using lf::frontend::fitText;
  // Fits as it is: the size stays.
  auto same = fitText(*shaper_, "Settings", 18, 200, 36, 2, true);
  EXPECT_TRUE(same.fits);
  EXPECT_EQ(same.px, 18);
  // A Russian label too wide for its button at 18 px: smaller, and inside the box.
  const std::string ru = "Настройки игры";
  auto smaller = fitText(*shaper_, ru, 18, 110, 30, 2, true);
  EXPECT_TRUE(smaller.fits);
  EXPECT_LT(smaller.px, 18);
  TextLayout l = shaper_->layout(ru, smaller.px, smaller.wrapWidth);
  EXPECT_LE(l.width, 110 - 4);
  EXPECT_LE(l.height, 30);
  EXPECT_FALSE(l.cut);
  // A box tall enough for two lines wraps before it shrinks as far.
  auto wrapped = fitText(*shaper_, ru, 18, 110, 60, 2, true);
  EXPECT_TRUE(wrapped.fits);
  EXPECT_GT(wrapped.wrapWidth, 0);
  EXPECT_GT(wrapped.px, smaller.px);
  // A word that fits at no size down to the smallest is reported, not cut.
  auto none = fitText(*shaper_, "Schneckenantriebsgehäuse", 18, 40, 20, 2, true, 8);
  EXPECT_FALSE(none.fits);
  EXPECT_EQ(none.px, 8);

  // With the layouts taken from a cache: the same fit, and the layout it settles on is one
  // of those asked for (so that drawing it lays out nothing again).
  struct Fit {
    std::string text;
    int px;
    double w, h;
    int minPx;
  };
  const Fit fits[] = {{"Settings", 18, 200, 36, 6},
                      {ru, 18, 110, 30, 6},
                      {ru, 18, 110, 60, 6},
                      {"Schneckenantriebsgehäuse", 18, 40, 20, 8}};
  for (const Fit& f : fits) {
    SCOPED_TRACE(f.text + " in " + std::to_string(f.w) + "x" + std::to_string(f.h));
    std::map<std::pair<int, int>, TextLayout> asked;
    const auto plain = fitText(*shaper_, f.text, f.px, f.w, f.h, 2, true, f.minPx);
    const auto cached = fitText(
        *shaper_, f.text, f.px, f.w, f.h, 2, true, f.minPx,
        [&](int p, int wrapWidth) -> const TextLayout& {
          auto it = asked.find({p, wrapWidth});
          if (it == asked.end())
            it = asked.emplace(std::make_pair(p, wrapWidth), shaper_->layout(f.text, p, wrapWidth))
                     .first;
          return it->second;
        });
    EXPECT_EQ(cached.px, plain.px);
    EXPECT_EQ(cached.wrapWidth, plain.wrapWidth);
    EXPECT_EQ(cached.fits, plain.fits);
    EXPECT_TRUE(asked.count({cached.px, cached.wrapWidth}));
  }
}

// The faces in the folders given come before the system's: a copy of the Latin face there is
// the first Latin face, named by its family.
TEST(app_fonts, faces_in_the_folders_given_come_first) {
  const std::filesystem::path system = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  if (!std::filesystem::is_regular_file(system)) GTEST_SKIP() << "no DejaVu Sans here";
  const auto dir = std::filesystem::path(::testing::TempDir()) / "app_fonts_extra";
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(system, dir / "DejaVuSans.ttf",
                             std::filesystem::copy_options::overwrite_existing);
  {
    lf::frontend::FontLibrary lib({dir.string()});
    ASSERT_TRUE(lib.ok());
    const auto& first = lib.face(lib.chain(Script::Latin).front());
    EXPECT_EQ(first.file, (dir / "DejaVuSans.ttf").string());
    EXPECT_EQ(first.family, "DejaVu Sans");
    // The system's copy follows it, and every writing system falls back to the Latin faces.
    const auto& latin = lib.chain(Script::Latin);
    EXPECT_TRUE(std::any_of(latin.begin(), latin.end(),
                            [&](int f) { return lib.face(f).file == system.string(); }));
    for (int s = 0; s < static_cast<int>(Script::Count); ++s) {
      const auto& c = lib.chain(static_cast<Script>(s));
      EXPECT_NE(std::find(c.begin(), c.end(), latin.front()), c.end()) << s;
    }
  }
  std::filesystem::remove_all(dir);
}

// ---------------------------------------------------------------- drawing

class app_render : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fonts_.ready()) GTEST_SKIP() << "no fonts on this system";
    loop_ = std::make_unique<lf::Loop>(30);
    scope_ = std::make_unique<lf::Loop::Scope>(*loop_);
    stage_ = lf::Stage::create(800, 480, loop_.get());
  }
  void TearDown() override {
    stage_.reset();
    scope_.reset();
    loop_.reset();
  }
  // Draws the stage on a canvas of the given size; returns the canvas.
  std::unique_ptr<lf::frontend::OffscreenCanvas> draw(int w, int h) {
    std::string err;
    auto canvas = lf::frontend::OffscreenCanvas::create(w, h, &err);
    EXPECT_TRUE(canvas) << err;
    lf::frontend::Renderer r(canvas->renderer(), fonts_.lib());
    r.drawStage(*stage_);
    return canvas;
  }
  static uint32_t pixel(const lf::frontend::OffscreenCanvas& c, int x, int y) {
    SDL_Surface* s = c.surface();
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    return row[x] & 0xFFFFFF;
  }
  std::shared_ptr<lf::MovieClip> clip(double x, double y, double w, double h) {
    auto c = lf::make<lf::MovieClip>();
    c->setPlaceholder({0, 0, w, h});
    c->setPosition(x, y);
    stage_->addChild(c);
    return c;
  }

  Fonts fonts_;
  std::unique_ptr<lf::Loop> loop_;
  std::unique_ptr<lf::Loop::Scope> scope_;
  std::shared_ptr<lf::Stage> stage_;
};

// A navigation arrow: its head and the sides of its shaft outlined, the shaft's end left open,
// so that no stroke of the outline stands beside the room's name drawn across the shaft.
TEST_F(app_render, an_arrow_is_outlined_but_for_the_end_of_its_shaft) {
  auto info = std::make_shared<lf::SymbolInfo>();
  info->name = "Arrow";
  info->bounds = {0, 0, 80, 44};
  info->arrow = "left";
  auto arrow = std::make_shared<lf::MovieClip>();
  arrow->bindSymbol(info, nullptr);
  arrow->construct();
  arrow->setPosition(200, 300);
  stage_->addChild(arrow);
  auto canvas = draw(800, 480);
  const uint32_t fill = lf::placeholderColor("Arrow"), outline = lf::outlineColor(fill);
  // Pointing left: the head's tip at x 205, the shaft's end at x 274, its sides at y 316 and
  // 328 (the middle at 322).
  EXPECT_EQ(pixel(*canvas, 208, 322), outline);  // the head's tip
  EXPECT_EQ(pixel(*canvas, 266, 316), outline);  // the shaft's upper side
  EXPECT_EQ(pixel(*canvas, 266, 327), outline);  // its lower side
  EXPECT_EQ(pixel(*canvas, 271, 322), fill);     // its end, open
  EXPECT_EQ(pixel(*canvas, 250, 322), fill);
}

// The stage keeps its shape: scaled by the smaller ratio, centred, bars on the other sides.
TEST_F(app_render, the_stage_keeps_its_shape_with_bars_beside_it) {
  auto c = clip(100, 100, 50, 50);
  const uint32_t fill = lf::placeholderColor(c->name());
  const uint32_t bg = lf::frontend::Renderer::kBackground, bars = lf::frontend::Renderer::kBars;
  // Twice the stage's width, one and a half its height: scale 1.5, 200 pixels of bar each side.
  auto wide = draw(1600, 720);
  EXPECT_EQ(pixel(*wide, 375, 190), fill);                    // inside, away from text
  EXPECT_EQ(pixel(*wide, 350, 200), lf::outlineColor(fill));  // the left edge at 200 + 150
  EXPECT_EQ(pixel(*wide, 424, 200), lf::outlineColor(fill));  // the right edge
  EXPECT_EQ(pixel(*wide, 380, 224), lf::outlineColor(fill));  // the bottom edge at 1.5 * 150
  EXPECT_EQ(pixel(*wide, 346, 200), bg);                      // outside the clip
  EXPECT_EQ(pixel(*wide, 205, 700), bg);                      // the stage's corner
  EXPECT_EQ(pixel(*wide, 199, 360), bars);
  EXPECT_EQ(pixel(*wide, 1401, 360), bars);
  // Taller than the stage: bars above and below. A clip partly off the stage is cut at its
  // edge, not drawn over the bar.
  clip(-40, 200, 80, 40);
  auto tall = draw(800, 800);  // scale 1, the stage from y = 160 to 640
  EXPECT_EQ(pixel(*tall, 400, 150), bars);
  EXPECT_EQ(pixel(*tall, 400, 650), bars);
  EXPECT_EQ(pixel(*tall, 400, 170), bg);
  EXPECT_EQ(pixel(*tall, 125, 290), fill);  // the first clip at (100, 100) + 160 down
  EXPECT_NE(pixel(*tall, 20, 380), bg);     // the part on the stage is drawn
}

TEST(app_window, fit_and_the_way_back_from_window_points) {
  struct Case {
    int ow, oh;
    double scale, x, y;
  };
  const Case cases[] = {
      {800, 480, 1, 0, 0},     {1200, 600, 1.25, 100, 0}, {1600, 960, 2, 0, 0},
      {400, 480, 0.5, 0, 120}, {801, 480, 1, 0, 0},       {0, 480, 1, 0, 0},
  };
  for (const Case& c : cases) {
    auto f = lf::frontend::fitStage(c.ow, c.oh, 800, 480);
    EXPECT_DOUBLE_EQ(f.scale, c.scale) << c.ow << "x" << c.oh;
    EXPECT_DOUBLE_EQ(f.x, c.x) << c.ow << "x" << c.oh;
    EXPECT_DOUBLE_EQ(f.y, c.y) << c.ow << "x" << c.oh;
  }
}

TEST(app_window, the_place_is_kept_in_a_file_and_a_damaged_one_is_ignored) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(::testing::TempDir()) / "app_window_place";
  fs::remove_all(dir);
  const fs::path file = dir / "window.txt";
  EXPECT_FALSE(lf::frontend::readWindowPlace(file)) << "no file yet";
  ASSERT_TRUE(lf::frontend::writeWindowPlace(file, {-30, 40, 1200, 600}));
  auto back = lf::frontend::readWindowPlace(file);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->x, -30);
  EXPECT_EQ(back->y, 40);
  EXPECT_EQ(back->width, 1200);
  EXPECT_EQ(back->height, 600);
  for (const char* bad : {"", "10 20 300", "a b c d", "0 0 0 0", "0 0 99999 480", "0 0 8 8"}) {
    std::ofstream(file, std::ios::trunc) << bad;
    EXPECT_FALSE(lf::frontend::readWindowPlace(file)) << "'" << bad << "'";
  }
  fs::remove_all(dir);
}

TEST(app_window, a_framed_window_is_moved_once_onto_its_place_after_its_frame_settles) {
  using lf::frontend::FrameReading;
  using lf::frontend::PlaceKeeper;
  using Kind = PlaceKeeper::Step::Kind;
  const FrameReading hidden{};
  // The window manager put its frame (a 1 px border, a 22 px title bar) at the place asked for,
  // so the window stands 1 px right of and 22 px below it.
  const FrameReading framed{.shown = true, .x = 242, .y = 204, .frameX = 241, .frameY = 182};
  struct Reading {
    uint64_t ms;
    std::optional<FrameReading> now;
    Kind want;
  };
  struct Case {
    const char* name;
    std::vector<Reading> readings;
    int moves;  // how many moves are asked for in all
  };
  const FrameReading early{.shown = true, .x = 1, .y = 22, .frameX = 0, .frameY = 0};
  const FrameReading atPlace{.shown = true, .x = 241, .y = 182, .frameX = 240, .frameY = 160};
  const std::vector<Case> cases = {
      {"a frame that stood still for a moment is moved once",
       {{0, hidden, Kind::Wait},
        {40, framed, Kind::Wait},
        {100, framed, Kind::Wait},
        {200, framed, Kind::Move},
        // A reading from before the move took effect moves nothing again.
        {300, framed, Kind::Done},
        {400, atPlace, Kind::Done}},
       1},
      {"a frame shown before the window manager placed it is read again once placed",
       {{0, early, Kind::Wait},
        {140, early, Kind::Wait},
        {145, framed, Kind::Wait},
        {200, framed, Kind::Wait},
        {295, framed, Kind::Move}},
       1},
      {"a window shown where it belongs is left alone",
       {{0, atPlace, Kind::Wait}, {200, atPlace, Kind::Done}, {300, framed, Kind::Done}},
       0},
      {"without a window system to ask nothing is moved",
       {{0, std::nullopt, Kind::Done}, {200, framed, Kind::Done}, {400, framed, Kind::Done}},
       0},
      {"a window framed too late is left where the player may have moved it",
       {{0, hidden, Kind::Wait}, {4900, framed, Kind::Wait}, {5100, framed, Kind::Done}},
       0},
  };
  for (const Case& c : cases) {
    PlaceKeeper keeper(241, 182, 5000);
    int moves = 0;
    for (const Reading& r : c.readings) {
      const PlaceKeeper::Step step = keeper.next(r.now, r.ms);
      EXPECT_EQ(step.kind, r.want) << c.name << ", at " << r.ms << " ms";
      if (step.kind == Kind::Move) {
        ++moves;
        // The frame goes up and left by its own size: the window's inside lands on the place.
        EXPECT_EQ(step.frameX, 240) << c.name;
        EXPECT_EQ(step.frameY, 160) << c.name;
      }
    }
    EXPECT_EQ(moves, c.moves) << c.name;
  }
}

TEST_F(app_render, alpha_blends_and_hidden_objects_are_not_drawn) {
  auto back = clip(0, 0, 100, 100);
  back->setName("back");
  auto front = clip(0, 0, 100, 100);
  front->setName("front");
  front->setAlpha(0.5);
  auto hidden = clip(200, 0, 100, 100);
  hidden->setVisible(false);
  auto canvas = draw(800, 480);
  uint32_t a = lf::placeholderColor(back->name()), b = lf::placeholderColor(front->name());
  uint32_t got = pixel(*canvas, 50, 70);
  for (int shift : {16, 8, 0}) {
    int want = ((((a >> shift) & 0xFF) + ((b >> shift) & 0xFF)) / 2);
    EXPECT_NEAR(static_cast<int>((got >> shift) & 0xFF), want, 2) << shift;
  }
  EXPECT_EQ(pixel(*canvas, 250, 50), lf::frontend::Renderer::kBackground);
}

TEST_F(app_render, captions_say_what_a_player_needs_and_debug_captions_say_everything) {
  auto named = [&](const char* name, double x, double y, double w, double h, bool taps) {
    auto c = clip(x, y, w, h);
    c->setName(name);
    if (taps) c->on(lf::ev::Click, [](lf::Event&) {});
    return c;
  };
  named("playButton", 0, 0, 100, 40, true)->setTitle("Play");
  named("btnUntitled", 120, 0, 100, 40, true);  // its name is all it has: it says nothing
  auto lang = named("langBtn", 0, 100, 100, 40, true);
  lang->setTitle("Language");
  auto word = std::make_shared<lf::TextField>();
  word->setBox({0, 0, 100, 40});
  word->setText("Русский");
  lang->addChild(word);  // a text field over the whole button says what it is
  auto price = named("walkthrough", 120, 100, 60, 40, true);
  price->setTitle("Hint");
  auto tag = std::make_shared<lf::TextField>();
  tag->setBox({0, 22, 60, 18});
  tag->setText("75");
  price->addChild(tag);  // a price over the lower half: the words move to the top
  auto close = named("btnClose", 240, 100, 80, 40, true);
  close->setTitle("Close");
  close->setRole(lf::Role::Close);
  named("panel", 300, 0, 200, 200, false);
  named("slot", 600, 0, 80, 80, false)->setCaption([](const lf::MovieClip&) { return "Ключ"; });
  named("longname", 600, 200, 10, 10, true)->setTitle("far too long for it");
  auto room = named("room", 0, 250, 300, 200, true);
  room->setTitle("hall");
  room->setRole(lf::Role::Backdrop);  // the room itself never speaks
  named("spot", 10, 260, 120, 70, true)->setTitle("drawer");
  auto pt1 = named("pt1", 30, 270, 80, 50, true);  // its words would lie on the drawer's
  pt1->setTitle("keyhole");
  pt1->setAlpha(0.5);
  named("under", 400, 300, 100, 60, true)->setTitle("lamp");
  named("cover", 380, 280, 160, 120, false);  // an opaque panel drawn over the lamp
  named("tiny", 700, 300, 30, 30, false)->setCaption([](const lf::MovieClip&) {
    return "a caption far too long for so small a clip";
  });
  std::string err;
  auto canvas = lf::frontend::OffscreenCanvas::create(800, 480, &err);
  ASSERT_TRUE(canvas) << err;
  lf::frontend::Renderer r(canvas->renderer(), fonts_.lib());
  const auto list = lf::buildDrawList(*stage_);
  auto captionOf = [&](const std::vector<std::string>& captions, const std::string& name) {
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].kind == lf::DrawItem::Kind::Clip && list[i].name == name) return captions[i];
    return std::string("(no clip)");
  };
  const auto normal = r.captionsOf(list, 800, 480);
  struct Want {
    const char* clip;
    const char* caption;
  };
  for (const Want& w : std::vector<Want>{{"playButton", "Play"},
                                         {"btnUntitled", ""},
                                         {"langBtn", ""},
                                         {"walkthrough", "Hint"},
                                         {"btnClose", "\u2715 Close"},
                                         {"panel", ""},
                                         {"slot", "Ключ"},
                                         {"longname", ""},
                                         {"room", ""},
                                         {"spot", "drawer"},
                                         {"pt1", ""},
                                         {"under", ""},
                                         {"tiny", "a cap…"}})
    EXPECT_EQ(captionOf(normal, w.clip), w.caption) << w.clip;
  // The caption list says why each clip with something to say shows nothing, and where the
  // moved words went: above the price.
  const auto shown = r.captionList(list, 800, 480);
  auto entry = [&](const std::string& name) {
    for (const auto& c : shown)
      if (c.name == name) return c;
    return lf::frontend::ShownCaption{};
  };
  EXPECT_EQ(entry("btnUntitled").left, "no title");
  EXPECT_TRUE(entry("langBtn").textOver);
  EXPECT_LE(entry("walkthrough").rect.y + entry("walkthrough").rect.height, 122.5);
  EXPECT_THAT(entry("pt1").left, ::testing::HasSubstr("overlaps the caption of stage.spot"));
  EXPECT_TRUE(entry("under").covered);
  EXPECT_EQ(lf::frontend::captionLines({entry("btnClose")}), "stage.btnClose\tclose\t\u2715 Close\n");
  r.setDebugCaptions(true);
  const auto debug = r.captionsOf(list, 800, 480);
  for (const char* name : {"playButton", "langBtn", "panel", "slot", "longname", "pt1", "tiny"})
    EXPECT_EQ(captionOf(debug, name), name);
}

// Same-titled things are numbered in reading order among those drawn: a clip hidden under an
// opaque one is not counted, a mark with no word is never numbered, and the numbers stand while
// the things stay (one that hides leaves the others' numbers, also when the view is entered
// again); another thing of the title coming counts them again.
TEST_F(app_render, same_titled_things_are_numbered_once_among_those_drawn) {
  auto spot = [&](const char* name, double x, const char* title) {
    auto c = clip(x, 20, 90, 60);
    c->setName(name);
    c->setTitle(title);
    c->on(lf::ev::Click, [](lf::Event&) {});
    return c;
  };
  auto under = spot("under", 0, "table");  // hidden under the panel below
  auto panel = clip(0, 0, 100, 100);
  panel->setName("panel");
  auto t1 = spot("t1", 200, "table");
  auto t2 = spot("t2", 300, "table");
  auto t3 = spot("t3", 400, "table");
  spot("up1", 500, "\u25B2");
  spot("up2", 600, "\u25B2");
  std::string err;
  auto canvas = lf::frontend::OffscreenCanvas::create(800, 480, &err);
  ASSERT_TRUE(canvas) << err;
  lf::frontend::Renderer r(canvas->renderer(), fonts_.lib());
  auto words = [&] {
    std::map<std::string, std::string> out;
    for (const auto& c : r.captionList(lf::buildDrawList(*stage_), 800, 480))
      if (c.name != "panel") out[c.name] = c.text;
    return out;
  };
  using Words = std::map<std::string, std::string>;
  EXPECT_EQ(words(), (Words{{"under", ""}, {"t1", "table 1"}, {"t2", "table 2"},
                            {"t3", "table 3"}, {"up1", "\u25B2"}, {"up2", "\u25B2"}}));
  t1->setVisible(false);  // a hotspot that hides
  EXPECT_EQ(words(), (Words{{"under", ""}, {"t2", "table 2"}, {"t3", "table 3"},
                            {"up1", "\u25B2"}, {"up2", "\u25B2"}}));
  EXPECT_EQ(words()["t2"], "table 2");  // and on the next picture still
  t1->setVisible(true);  // back again: it comes back to its number
  EXPECT_EQ(words()["t1"], "table 1");
  t2->setVisible(false);
  auto t4 = spot("t4", 700, "table");  // a new one: counted again among those drawn
  EXPECT_EQ(words(), (Words{{"under", ""}, {"t1", "table 1"}, {"t3", "table 2"},
                            {"t4", "table 3"}, {"up1", "\u25B2"}, {"up2", "\u25B2"}}));
  panel->setVisible(false);  // the one under it shows: counted with the rest
  EXPECT_EQ(words()["under"], "table 1");
  EXPECT_EQ(words()["t4"], "table 4");
  // The view left and entered again, its clips made anew, without two of them: the two left
  // keep their numbers.
  for (const auto& c : {under, t1, t2, t3, t4}) stage_->removeChild(c.get());
  spot("t3", 400, "table");
  spot("t4", 700, "table");
  EXPECT_EQ(words()["t3"], "table 3");
  EXPECT_EQ(words()["t4"], "table 4");
}

// Within a level (a clip inside the root), a thing's number is its place among the things of its
// title, shown or not: one that hides keeps the others' numbers, also on a new start (a new
// renderer that remembers nothing); a lock's body titled by its state ranks among every body
// that may take that title, so that each keeps its number as the others open.
TEST_F(app_render, numbers_within_a_level_stay_with_their_things_as_others_go_and_open) {
  auto root = clip(0, 0, 800, 480);
  root->setName("root");
  auto level = lf::make<lf::MovieClip>();
  level->setName("level");
  root->addChild(level);
  auto thing = [&](const char* name, double x, const char* title) {
    auto c = lf::make<lf::MovieClip>();
    c->setPlaceholder({0, 0, 90, 60});
    c->setPosition(x, 20);
    c->setName(name);
    c->setTitle(title);
    c->on(lf::ev::Click, [](lf::Event&) {});
    level->addChild(c);
    return c;
  };
  auto t1 = thing("t1", 0, "table");
  thing("t2", 100, "table");
  thing("t3", 200, "table");
  auto b1 = thing("b1", 300, "try the code");
  auto b2 = thing("b2", 400, "shut");
  for (const auto& b : {b1, b2}) b->setProp(lf::kStateTitleProp, lf::Value(std::string("open")));
  std::string err;
  auto canvas = lf::frontend::OffscreenCanvas::create(800, 480, &err);
  ASSERT_TRUE(canvas) << err;
  using Words = std::map<std::string, std::string>;
  // The words of a new start's first picture, or of the next picture of `r`.
  auto words = [&](lf::frontend::Renderer* r = nullptr) {
    lf::frontend::Renderer fresh(canvas->renderer(), fonts_.lib());
    Words out;
    for (const auto& c : (r ? *r : fresh).captionList(lf::buildDrawList(*stage_), 800, 480))
      if (c.name != "root" && c.name != "level") out[c.name] = c.text;
    return out;
  };
  lf::frontend::Renderer r(canvas->renderer(), fonts_.lib());
  EXPECT_EQ(words(&r), (Words{{"t1", "table 1"}, {"t2", "table 2"}, {"t3", "table 3"},
                              {"b1", "try the code"}, {"b2", "shut"}}));
  t1->setVisible(false);
  b1->setTitle("open");
  const Words one = {{"t2", "table 2"}, {"t3", "table 3"}, {"b1", "open 1"}, {"b2", "shut"}};
  EXPECT_EQ(words(&r), one);
  EXPECT_EQ(words(), one);  // a new start
  b2->setTitle("open");
  const Words both = {{"t2", "table 2"}, {"t3", "table 3"}, {"b1", "open 1"}, {"b2", "open 2"}};
  EXPECT_EQ(words(&r), both);
  EXPECT_EQ(words(), both);
}

// A place that names the item it took ("table (Rat)") keeps its title's number before the
// item's name; a panel of its own inside the level (a question over the start screen) numbers
// its things among themselves: its hidden "Continue" is not a second Continue of the screen.
TEST_F(app_render, a_place_naming_its_item_and_a_panel_of_its_own_keep_the_numbers_plain) {
  auto root = clip(0, 0, 800, 480);
  root->setName("root");
  auto level = lf::make<lf::MovieClip>();
  level->setName("level");
  root->addChild(level);
  auto thing = [&](lf::DisplayObjectContainer& in, const char* name, double x, const char* title) {
    auto c = lf::make<lf::MovieClip>();
    c->setPlaceholder({0, 0, 90, 60});
    c->setPosition(x, 20);
    c->setName(name);
    c->setTitle(title);
    c->on(lf::ev::Click, [](lf::Event&) {});
    in.addChild(c);
    return c;
  };
  thing(*level, "t1", 0, "table");
  auto t2 = thing(*level, "t2", 100, "table");
  thing(*level, "go", 300, "Continue");
  auto popup = lf::make<lf::MovieClip>();
  popup->setName("popup");
  popup->setPlaceholder({0, 0, 400, 150});  // over the screen's Continue when shown
  popup->setPosition(250, 0);
  level->addChild(popup);
  thing(*popup, "yes", 150, "Continue");
  thing(*popup, "no", 250, "New game");
  popup->setVisible(false);
  std::string err;
  auto canvas = lf::frontend::OffscreenCanvas::create(800, 480, &err);
  ASSERT_TRUE(canvas) << err;
  auto words = [&] {
    lf::frontend::Renderer r(canvas->renderer(), fonts_.lib());
    std::map<std::string, std::string> out;
    for (const auto& c : r.captionList(lf::buildDrawList(*stage_), 800, 480))
      if (c.name != "root" && c.name != "level" && c.name != "popup") out[c.name] = c.text;
    return out;
  };
  using Words = std::map<std::string, std::string>;
  // Without its own numbering the hidden panel's Continue takes a place beside the screen's.
  EXPECT_EQ(words()["go"], "Continue 1");
  popup->setProp(lf::kOwnNumberingProp, lf::Value(true));
  EXPECT_EQ(words(), (Words{{"t1", "table 1"}, {"t2", "table 2"}, {"go", "Continue"}}));
  t2->setCaption([](const lf::MovieClip&) { return std::string("table (Rat)"); });
  EXPECT_EQ(words()["t2"], "table 2 (Rat)");
  t2->setCaption([](const lf::MovieClip&) { return std::string("tablecloth"); });
  EXPECT_EQ(words()["t2"], "tablecloth");  // the game's own words, not the title's
  popup->setVisible(true);
  const Words shown = words();
  EXPECT_EQ(shown.at("yes"), "Continue");
  EXPECT_EQ(shown.at("no"), "New game");
  // Shown beside the screen's Continue rather than over it, neither is numbered against the
  // other.
  popup->setPosition(250, 250);
  const Words beside = words();
  EXPECT_EQ(beside.at("yes"), "Continue");
  EXPECT_EQ(beside.at("go"), "Continue");
}

// A thing the game names (an item to take, captioned with the item's name) is never numbered, and
// so numbers nothing either: a close-up titled "Bag" beside the Bag to take reads "Bag", not
// "Bag 1"; a second close-up of that title numbers the two close-ups among themselves.
TEST_F(app_render, a_thing_the_game_names_leaves_a_title_it_shares_unnumbered) {
  auto root = clip(0, 0, 800, 480);
  root->setName("root");
  auto level = lf::make<lf::MovieClip>();
  level->setName("level");
  root->addChild(level);
  auto thing = [&](const char* name, double x, const char* title) {
    auto c = lf::make<lf::MovieClip>();
    c->setPlaceholder({0, 0, 90, 60});
    c->setPosition(x, 20);
    c->setName(name);
    c->setTitle(title);
    c->on(lf::ev::Click, [](lf::Event&) {});
    level->addChild(c);
    return c;
  };
  thing("spot", 0, "Bag");
  thing("bag", 200, "Bag")->setCaption([](const lf::MovieClip&) { return std::string("Bag"); });
  std::string err;
  auto canvas = lf::frontend::OffscreenCanvas::create(800, 480, &err);
  ASSERT_TRUE(canvas) << err;
  auto words = [&] {
    lf::frontend::Renderer r(canvas->renderer(), fonts_.lib());
    std::map<std::string, std::string> out;
    for (const auto& c : r.captionList(lf::buildDrawList(*stage_), 800, 480))
      if (c.name != "root" && c.name != "level") out[c.name] = c.text;
    return out;
  };
  using Words = std::map<std::string, std::string>;
  EXPECT_EQ(words(), (Words{{"spot", "Bag"}, {"bag", "Bag"}}));
  thing("spot2", 400, "Bag");
  EXPECT_EQ(words(), (Words{{"spot", "Bag 1"}, {"bag", "Bag"}, {"spot2", "Bag 2"}}));
}

// The words a player sees, as the captions command writes them: the captions and the text
// fields, in drawing order; a text under an opaque clip drawn later is not seen.
TEST_F(app_render, the_words_seen_are_the_captions_and_the_texts_not_covered) {
  auto button = clip(20, 20, 120, 40);
  button->setName("ok");
  button->setTitle("OK");
  button->setRole(lf::Role::Button);
  button->on(lf::ev::Click, [](lf::Event&) {});
  auto message = std::make_shared<lf::TextField>();
  message->setName("message");
  message->setBox({20, 80, 200, 40});
  message->setText("Not enough coins.\nEarn some first.");
  stage_->addChild(message);
  auto hiddenText = std::make_shared<lf::TextField>();
  hiddenText->setName("behind");
  hiddenText->setBox({420, 20, 100, 30});
  hiddenText->setText("Next gift:");
  stage_->addChild(hiddenText);
  auto panel = clip(400, 0, 200, 200);
  panel->setName("panel");
  // A button with no title whose label is its own text field: its words are what a player taps.
  auto english = clip(20, 300, 120, 40);
  english->setName("l1");
  english->setRole(lf::Role::Button);
  english->on(lf::ev::Click, [](lf::Event&) {});
  auto label = std::make_shared<lf::TextField>();
  label->setName("t");
  label->setBox({10, 5, 100, 30});
  label->setText("English");
  english->addChild(label);
  std::string err;
  auto canvas = lf::frontend::OffscreenCanvas::create(800, 480, &err);
  ASSERT_TRUE(canvas) << err;
  lf::frontend::Renderer r(canvas->renderer(), fonts_.lib());
  const auto list = lf::buildDrawList(*stage_);
  EXPECT_EQ(lf::frontend::captionLines(r.captionList(list, 800, 480), r.textList(list, 800, 480)),
            "stage.ok\tbutton\tOK\n"
            "stage.message\ttext\tNot enough coins. Earn some first.\n"
            "stage.l1\tbutton\tEnglish\n");
}

// Inside a clip that neither takes presses nor passes them on (a level whose input is off while
// it plays something), nothing takes a tap: a button, a thing to take and a button labelled by
// its own text read as words, whatever their roles, and read as controls again once it takes
// input.
TEST_F(app_render, things_in_a_clip_that_passes_no_press_on_read_as_words) {
  auto view = clip(0, 0, 800, 480);
  view->setName("view");
  auto add = [&](const char* name, const char* title, lf::Role role, double x) {
    auto c = lf::make<lf::MovieClip>();
    c->setPlaceholder({0, 0, 120, 40});
    c->setPosition(x, 20);
    c->setName(name);
    if (*title) c->setTitle(title);
    c->setRole(role);
    c->on(lf::ev::Click, [](lf::Event&) {});
    view->addChild(c);
    return c;
  };
  add("back", "Back", lf::Role::Back, 20);
  add("rat", "Rat", lf::Role::Object, 200);
  auto english = add("l1", "", lf::Role::Button, 380);
  auto label = std::make_shared<lf::TextField>();
  label->setName("t");
  label->setBox({10, 5, 100, 30});
  label->setText("English");
  english->addChild(label);
  std::string err;
  auto canvas = lf::frontend::OffscreenCanvas::create(800, 480, &err);
  ASSERT_TRUE(canvas) << err;
  lf::frontend::Renderer r(canvas->renderer(), fonts_.lib());
  auto lines = [&] {
    const auto list = lf::buildDrawList(*stage_);
    return lf::frontend::captionLines(r.captionList(list, 800, 480), r.textList(list, 800, 480));
  };
  const std::string live =
      "stage.view.back\tback\t\u2190 Back\n"
      "stage.view.rat\tobject\tRat\n"
      "stage.view.l1\tbutton\tEnglish\n";
  EXPECT_EQ(lines(), live);
  view->setMouseEnabled(false);
  view->setMouseChildren(false);
  EXPECT_EQ(lines(),
            "stage.view.back\tlabel\t\u2190 Back\n"
            "stage.view.rat\tlabel\tRat\n"
            "stage.view.l1.t\ttext\tEnglish\n");
  view->setMouseEnabled(true);
  view->setMouseChildren(true);
  EXPECT_EQ(lines(), live);
}

// A button's words lie over its own plain content (a coin and a play mark at its two ends), but
// a thing inside it that takes taps and has words of its own keeps its words on top.
TEST_F(app_render, a_caption_lies_over_its_clips_plain_content_but_not_over_a_tappable_part) {
  auto solution = clip(100, 100, 90, 28);
  solution->setName("solution");
  solution->setTitle("Solution");
  solution->on(lf::ev::Click, [](lf::Event&) {});
  auto icon = [&](const char* name, double x) {
    auto c = lf::make<lf::MovieClip>();
    c->setName(name);
    c->setPlaceholder({0, 0, 30, 26});
    c->setPosition(x, 1);
    solution->addChild(c);
  };
  icon("coin", 2);
  icon("play", 58);
  auto door = clip(300, 100, 200, 120);
  door->setName("door");
  door->setTitle("door");
  door->on(lf::ev::Click, [](lf::Event&) {});
  auto lock = lf::make<lf::MovieClip>();
  lock->setName("lock");
  lock->setTitle("lock");
  lock->setPlaceholder({0, 0, 120, 60});
  lock->setPosition(40, 30);
  lock->on(lf::ev::Click, [](lf::Event&) {});
  door->addChild(lock);

  auto canvas = draw(800, 480);
  lf::frontend::Renderer r(canvas->renderer(), fonts_.lib());
  const auto list = lf::buildDrawList(*stage_);
  const auto shown = r.captionList(list, 800, 480);
  auto entry = [&](const std::string& name) {
    for (const auto& c : shown)
      if (c.path == name) return c;
    return lf::frontend::ShownCaption{};
  };
  const auto words = entry("stage.solution");
  ASSERT_EQ(words.text, "Solution");
  EXPECT_TRUE(words.left.empty()) << words.left;
  // The words reach over both icons, and where they do, the plate under them is drawn over the
  // icons; the icons' own fill shows beside the words.
  const int y = static_cast<int>(words.rect.y + words.rect.height / 2);
  const int left = static_cast<int>(words.rect.x);
  const int right = static_cast<int>(words.rect.x + words.rect.width) - 1;
  ASSERT_LT(left, 132);
  ASSERT_GT(right, 158);
  EXPECT_NE(pixel(*canvas, left, y), lf::placeholderColor("coin"));
  EXPECT_NE(pixel(*canvas, right, y), lf::placeholderColor("play"));
  EXPECT_EQ(pixel(*canvas, 106, y), lf::placeholderColor("coin"));
  EXPECT_EQ(pixel(*canvas, 184, y), lf::placeholderColor("play"));
  // The lock covers the door's words: the lock speaks, the door is silent.
  EXPECT_EQ(entry("stage.door.lock").text, "lock");
  EXPECT_EQ(entry("stage.door").text, "");
  EXPECT_THAT(entry("stage.door").left, ::testing::HasSubstr("covered by stage.door.lock"));
}

TEST_F(app_render, glow_shows_around_the_bounds_in_its_colour) {
  auto c = clip(100, 100, 100, 100);
  auto canvas = draw(800, 480);
  EXPECT_EQ(pixel(*canvas, 98, 150), lf::frontend::Renderer::kBackground);
  c->setGlow(lf::GlowFilter{0xFF0000, 1, 8, 8, 2, false, false});
  canvas = draw(800, 480);
  uint32_t near = pixel(*canvas, 98, 150);
  EXPECT_GT((near >> 16) & 0xFF, ((near >> 8) & 0xFF) + 40) << std::hex << near;  // reddish
  EXPECT_EQ(pixel(*canvas, 80, 150), lf::frontend::Renderer::kBackground);        // beyond the blur
}

TEST_F(app_render, text_fields_draw_their_text_in_their_colour_and_alignment) {
  auto field = [&](lf::TextAlign align, double y) {
    auto t = std::make_shared<lf::TextField>();
    t->setBox({0, 0, 400, 40});
    t->setPosition(0, y);
    t->setText("MMMM");
    t->setSize(24);
    t->setTextColor(0x0000FF);
    t->setAlign(align);
    stage_->addChild(t);
  };
  field(lf::TextAlign::Left, 0);
  field(lf::TextAlign::Right, 100);
  auto canvas = draw(800, 480);
  auto inkIn = [&](int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        n += pixel(*canvas, x, y) != lf::frontend::Renderer::kBackground;
    return n;
  };
  EXPECT_GT(inkIn(0, 100, 0, 40), 50);  // left-aligned text near the left edge
  EXPECT_EQ(inkIn(300, 400, 0, 40), 0);
  EXPECT_EQ(inkIn(0, 100, 100, 140), 0);  // right-aligned text near the right edge
  EXPECT_GT(inkIn(300, 400, 100, 140), 50);
  // The ink is blue.
  bool blue = false;
  for (int x = 0; x < 100 && !blue; ++x)
    for (int y = 0; y < 40 && !blue; ++y) blue = pixel(*canvas, x, y) == 0x0000FF;
  EXPECT_TRUE(blue);
}

// Right-to-left text set from the left starts at its box's right edge; a text too long for its
// box even at its smallest size is shortened and stays inside the box.
TEST_F(app_render, right_to_left_text_starts_at_the_right_and_a_long_text_stays_in_its_box) {
  auto field = [&](const std::string& text, double y, double w) {
    auto t = std::make_shared<lf::TextField>();
    t->setBox({0, 0, w, 30});
    t->setPosition(0, y);
    t->setText(text);
    t->setSize(20);
    t->setTextColor(0x0000FF);
    t->setAlign(lf::TextAlign::Left);
    stage_->addChild(t);
  };
  field("متابعة", 0, 400);
  field("a sentence far too long to be read whole in so narrow a box as this one is", 100, 120);
  auto canvas = draw(800, 480);
  auto inkIn = [&](int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += pixel(*canvas, x, y) != lf::frontend::Renderer::kBackground;
    return n;
  };
  EXPECT_EQ(inkIn(0, 200, 0, 30), 0);
  EXPECT_GT(inkIn(300, 400, 0, 30), 20);
  EXPECT_GT(inkIn(0, 120, 100, 130), 20);
  EXPECT_EQ(inkIn(120, 800, 90, 140), 0) << "the long text runs out of its box";
}

// Drawing only what changed on an output that keeps its pixels leaves the picture a whole
// drawing makes, whatever changed; a stage that did not change draws nothing, and a small
// change draws a small part.
TEST_F(app_render, drawing_only_the_changes_leaves_the_whole_picture) {
  std::string err;
  auto kept = lf::frontend::OffscreenCanvas::create(800, 480, &err);
  ASSERT_TRUE(kept) << err;
  lf::frontend::Renderer r(kept->renderer(), fonts_.lib());
  auto a = clip(100, 100, 120, 80);
  a->setName("a");
  auto b = clip(180, 140, 120, 80);
  b->setName("b");
  auto t = std::make_shared<lf::TextField>();
  t->setBox({0, 0, 200, 30});
  t->setPosition(400, 40);
  t->setText("Door");
  t->setSize(18);
  stage_->addChild(t);
  std::shared_ptr<lf::MovieClip> c;
  // A hint's mark: its pointer reaches far out of the small clip it is drawn for.
  std::shared_ptr<lf::MovieClip> mark;

  const SDL_Rect first = r.drawChanges(*stage_);
  EXPECT_EQ(first.w * first.h, 800 * 480) << "the first picture is drawn whole";
  EXPECT_EQ(r.drawChanges(*stage_).w, 0) << "nothing changed";

  auto differing = [&] {
    SDL_RenderFlush(kept->renderer());
    auto whole = draw(800, 480);
    int n = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 800; ++x) n += pixel(*kept, x, y) != pixel(*whole, x, y);
    return n;
  };
  struct Step {
    const char* what;
    std::function<void()> change;
    bool small;  // draws under a quarter of the output
  };
  const Step steps[] = {
      {"moved over another", [&] { a->setPosition(150, 120); }, true},
      {"a glow", [&] { b->setGlow(lf::GlowFilter{0xFF0000, 1, 8, 8, 2, false, false}); }, true},
      {"half seen", [&] { a->setAlpha(0.5); }, true},
      {"a caption", [&] { b->setCaption([](const lf::MovieClip&) { return "Key"; }); }, true},
      {"a longer text", [&] { t->setText("A door of oak, shut fast with a brass lock"); }, false},
      {"added", [&] { c = clip(600, 300, 60, 60); }, true},
      {"brought to the front", [&] { stage_->addChild(a); }, false},
      {"hidden", [&] { b->setVisible(false); }, true},
      {"removed", [&] { stage_->removeChild(c); }, true},
      {"a pointer shown",
       [&] {
         mark = clip(500, 250, 16, 16);
         mark->setPointsAt(true);
       },
       true},
      {"the pointer moved", [&] { mark->setPosition(540, 300); }, true},
      {"the pointer moved over a caption", [&] { mark->setPosition(235, 165); }, true},
      {"the pointer hidden", [&] { mark->setVisible(false); }, true},
      {"grown past the stage", [&] { a->setScale(9); }, false},
  };
  for (const Step& step : steps) {
    step.change();
    const SDL_Rect d = r.drawChanges(*stage_);
    EXPECT_GT(d.w * d.h, 0) << step.what;
    if (step.small) {
      EXPECT_LT(d.w * d.h, 800 * 480 / 4) << step.what;
    }
    EXPECT_EQ(differing(), 0) << step.what;
    EXPECT_EQ(r.drawChanges(*stage_).w, 0) << step.what << ": drawn once";
  }
  // An output that lost its pixels is drawn whole.
  r.invalidate();
  const SDL_Rect again = r.drawChanges(*stage_);
  EXPECT_EQ(again.w * again.h, 800 * 480);
}

TEST_F(app_render, a_png_written_from_the_canvas_passes_the_blank_check_and_an_empty_one_fails) {
  auto dir = std::filesystem::path(::testing::TempDir());
  std::string err;
  {
    auto canvas = lf::frontend::OffscreenCanvas::create(200, 120, &err);
    ASSERT_TRUE(canvas) << err;
    lf::frontend::Renderer r(canvas->renderer(), fonts_.lib());
    r.draw({}, 800, 480);
    ASSERT_EQ(r.savePng(dir / "app_render_blank.png"), "");
    clip(0, 0, 400, 240);
    r.drawStage(*stage_);
    ASSERT_EQ(r.savePng(dir / "app_render_full.png"), "");
  }
  EXPECT_THAT(lf::frontend::verifyPng(dir / "app_render_blank.png"), ::testing::HasSubstr("blank"));
  EXPECT_EQ(lf::frontend::verifyPng(dir / "app_render_full.png"), "");
  EXPECT_THAT(lf::frontend::verifyPng(dir / "no_such.png"), ::testing::HasSubstr("cannot load"));
  std::filesystem::remove(dir / "app_render_blank.png");
  std::filesystem::remove(dir / "app_render_full.png");
}

// A snapshot is lossless: read back by libpng, every pixel is the one drawn (clips, outlines
// and anti-aliased text on a canvas whose width is not a multiple of anything convenient).
TEST_F(app_render, a_png_written_from_the_canvas_reads_back_pixel_for_pixel) {
  const auto file = std::filesystem::path(::testing::TempDir()) / "app_render_exact.png";
  clip(10, 10, 300, 200);
  clip(250, 150, 120, 90)->setAlpha(0.5);
  auto text = std::make_shared<lf::TextField>();
  text->setBox({0, 0, 400, 60});
  text->setText("Snapshot 1/3: ÄÖÜ");
  text->setPosition(40, 300);
  text->setSize(30);
  stage_->addChild(text);
  std::string err;
  auto canvas = lf::frontend::OffscreenCanvas::create(333, 201, &err);
  ASSERT_TRUE(canvas) << err;
  lf::frontend::Renderer r(canvas->renderer(), fonts_.lib());
  r.drawStage(*stage_);
  // Both ways a picture is written: read back from the renderer, and straight from the canvas.
  for (const bool fromCanvas : {false, true}) {
    SCOPED_TRACE(fromCanvas ? "from the canvas" : "read back from the renderer");
    ASSERT_EQ(fromCanvas ? canvas->savePng(file) : r.savePng(file), "");
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, file.string().c_str())) << image.message;
    ASSERT_EQ(image.width, 333u);
    ASSERT_EQ(image.height, 201u);
    image.format = PNG_FORMAT_BGRA;
    std::vector<uint32_t> read(333 * 201);
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, read.data(), 0, nullptr)) << image.message;
    int differ = 0, opaque = 0;
    std::set<uint32_t> colours;
    for (int y = 0; y < 201; ++y)
      for (int x = 0; x < 333; ++x) {
        const uint32_t got = read[static_cast<size_t>(y) * 333 + static_cast<size_t>(x)];
        differ += (got & 0xFFFFFF) != pixel(*canvas, x, y);
        opaque += (got >> 24) == 0xFF;
        colours.insert(got & 0xFFFFFF);
      }
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(opaque, 333 * 201);
    EXPECT_GT(colours.size(), 8u);  // fills, outlines, the half-transparent clip, text shades
  }
  std::filesystem::remove(file);
}

// A picture's rows compressed for a PNG inflate (here by an independent decoder) to exactly
// the bytes given, whatever they hold; the repeats placeholder pictures are made of (flat
// rows, rows repeating the one above, a repeated pixel) come out small.
TEST(app_png, compressed_rows_inflate_to_the_bytes_given) {
  std::mt19937 random(7);
  auto noise = [&](size_t n) {
    std::vector<uint8_t> v(n);
    for (auto& b : v) b = static_cast<uint8_t>(random());
    return v;
  };
  auto repeated = [](std::vector<uint8_t> row, size_t rows) {
    std::vector<uint8_t> v;
    for (size_t r = 0; r < rows; ++r) v.insert(v.end(), row.begin(), row.end());
    return v;
  };
  std::vector<uint8_t> runs;  // runs of every length around the longest match, bytes alternating
  for (size_t len = 1; len <= 600; len += len < 10 || (len > 250 && len < 270) ? 1 : 37)
    runs.insert(runs.end(), len, static_cast<uint8_t>(len % 2 ? 0 : 0xFF));
  std::vector<uint8_t> pixel;
  for (int i = 0; i < 7203; ++i)
    pixel.push_back(static_cast<uint8_t>(i % 3 == 0 ? 1 : 200 + i % 3));
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    size_t rowBytes;
    size_t atMost;  // compressed size at most this (0: anything)
  };
  const std::vector<Case> cases = {
      {"nothing", {}, 2401, 0},
      {"one byte", {0x42}, 2401, 0},
      {"flat rows", std::vector<uint8_t>(2401 * 100, 0), 2401, 2401 * 100 / 100},
      {"noise", noise(70000), 2401, 0},
      {"noise repeated row by row", repeated(noise(2401), 60), 2401, 2401 * 3},
      {"a pixel repeated", pixel, 7203, 7203 / 20},
      {"runs of every length", runs, 1000, 0},
      {"rows too far apart to reach", repeated(noise(40000), 3), 40000, 0},
      {"rows of three bytes", repeated(noise(3), 500), 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> packed =
        lf::frontend::deflateRows(c.bytes.data(), c.bytes.size(), c.rowBytes);
    std::vector<uint8_t> back(c.bytes.size() + 1);
    size_t got = 0;
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    ASSERT_NE(d, nullptr);
    const auto result =
        libdeflate_zlib_decompress(d, packed.data(), packed.size(), back.data(), back.size(), &got);
    libdeflate_free_decompressor(d);
    ASSERT_EQ(result, LIBDEFLATE_SUCCESS);
    back.resize(got);
    EXPECT_EQ(back, c.bytes);
    if (c.atMost) {
      EXPECT_LE(packed.size(), c.atMost);
    }
  }
}

// The window's draws: the first pass draws; then a stage where nothing changes is not drawn
// again however many frames pass, changes are drawn at most once per game frame, and a window
// that lost its picture draws again unchanged.
TEST(app_window, draws_only_what_changed_at_most_once_a_frame) {
  lf::Loop loop(30);
  lf::Loop::Scope scope(loop);
  auto stage = lf::Stage::create(800, 480, &loop);
  auto c = std::make_shared<lf::MovieClip>();
  c->setPlaceholder({0, 0, 20, 20});
  stage->addChild(c);
  lf::frontend::DrawGate gate;
  int draws = 0;
  // One pass of the window loop: the game's time, then a draw when due.
  auto pass = [&](double ms) {
    loop.advance(ms);
    if (gate.due(*stage, loop.frameCount())) {
      ++draws;
      gate.drawn(*stage, loop.frameCount());
    }
  };
  pass(1);
  EXPECT_EQ(draws, 1);
  for (int i = 0; i < 90; ++i) pass(1000.0 / 60);  // 1.5 s of passes at 60 a second
  EXPECT_EQ(draws, 1) << "an unchanged stage was drawn again";

  // A change is drawn at once when nothing was drawn in this game frame; another change in the
  // same frame waits for the next one.
  c->setX(5);
  pass(0);
  EXPECT_EQ(draws, 2);
  const uint64_t frame = loop.frameCount();
  c->setAlpha(0.5);
  pass(0);
  EXPECT_EQ(draws, 2) << "drawn twice in one game frame";
  while (loop.frameCount() == frame) pass(5);
  EXPECT_EQ(draws, 3);
  for (int i = 0; i < 30; ++i) pass(1000.0 / 60);
  EXPECT_EQ(draws, 3);

  // A change every pass (at 120 passes a second) is drawn once per game frame.
  const uint64_t from = loop.frameCount();
  for (int i = 0; i < 60; ++i) {
    c->setY(i);
    pass(1000.0 / 120);
  }
  EXPECT_LE(static_cast<uint64_t>(draws - 3), loop.frameCount() - from + 1);
  EXPECT_GE(draws - 3, 14);

  for (int i = 0; i < 5; ++i) pass(1000.0 / 30);  // the last change is drawn
  const int before = draws;
  pass(1000.0 / 30);
  EXPECT_EQ(draws, before);
  gate.invalidate();
  pass(0);
  EXPECT_EQ(draws, before + 1);
}

}  // namespace
