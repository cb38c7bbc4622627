// Every text the game writes into a box fits it at a readable size once it is made smaller:
// the texts the movie descriptions hold, the shell's words in each of its 25 languages in each
// text clip that shows them, and each level's item names in each language in the name bar.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/frontend/fonts.h"
#include "app/frontend/text.h"
#include "engine/common_ui.h"
#include "engine/item_names.h"
#include "shell/frame/screens/texts.h"
#include "shell/frame/start.h"

namespace lf::shell {
namespace {

using nlohmann::json;

constexpr double kGutter = 2;  // the renderer's space between a box and its text

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Field {
  double w = 0, h = 0, size = 12;
};

// A text field of a description: its box and size, scaled by the placement that shows it.
Field fieldOf(const json& t, double sx = 1, double sy = 1) {
  Field f;
  f.w = t.value("w", 100.0) * sx;
  f.h = t.value("h", 20.0) * sy;
  f.size = t.value("size", 12.0) * std::sqrt(sx * sy);
  return f;
}

class shellscreens_fit : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0);
    fonts_ = std::make_unique<frontend::FontLibrary>();
    if (!fonts_->ok()) GTEST_SKIP() << "no fonts on this system";
    shaper_ = std::make_unique<frontend::TextShaper>(*fonts_);
  }
  void TearDown() override {
    shaper_.reset();
    fonts_.reset();
    TTF_Quit();
  }
  // The text fits the box at no less than half its size (and 7 px); else a failure naming it.
  void expectFits(const std::string& text, const Field& f, const std::string& where) {
    if (text.empty()) return;
    int px = static_cast<int>(std::lround(f.size));
    int minPx = std::max(7, px / 2);
    frontend::FittedText fit = frontend::fitText(*shaper_, text, px, f.w, f.h, kGutter, true, minPx);
    ++checked_;
    EXPECT_TRUE(fit.fits) << where << ": '" << text << "' does not fit " << f.w << "x" << f.h
                          << " even at " << fit.px << " px (from " << px << ")";
  }

  std::unique_ptr<frontend::FontLibrary> fonts_;
  std::unique_ptr<frontend::TextShaper> shaper_;
  int checked_ = 0;
};

const json& symbols(const json& movie) { return movie.at("symbols"); }

TEST_F(shellscreens_fit, every_text_of_every_description_fits_its_box) {
  const std::vector<std::pair<std::string, json>> movies = {
      {"shell", json::parse(shellMovieJson())},
      {"common ui", json::parse(engine::commonUiDescription())},
      {"level 1", json::parse(readFile(LF_REPO_DIR "/levels/level01/movie.json"))},
      {"level 4", json::parse(readFile(LF_REPO_DIR "/levels/level04/movie.json"))},
  };
  for (const auto& [movie, desc] : movies)
    for (const auto& [name, sym] : symbols(desc).items()) {
      if (sym.value("kind", "") == "text") {
        const json& b = sym.value("bounds", json::array({0, 0, 100, 20}));
        Field f{b[2].get<double>(), b[3].get<double>(), sym.value("size", 12.0)};
        expectFits(sym.value("text", ""), f, movie + " " + name);
      }
      for (const auto& t : sym.value("texts", json::array()))
        expectFits(t.value("text", ""), fieldOf(t), movie + " " + name + "." + t.value("name", ""));
    }
  EXPECT_GT(checked_, 100);
}

TEST_F(shellscreens_fit, every_word_of_the_shell_fits_each_text_clip_that_shows_it_in_every_language) {
  const json desc = json::parse(shellMovieJson());
  const json& syms = symbols(desc);
  auto placement = [&](const std::string& holder, const std::string& name) -> const json* {
    if (!syms.contains(holder) || !syms.at(holder).contains("placements")) return nullptr;
    for (const auto& p : syms.at(holder).at("placements"))
      if (p.value("name", "") == name) return &p;
    return nullptr;
  };
  // A role names a clip by its holder's symbol and its instance name (and the holder of that,
  // for three parts); the clip's field "t" shows it. With one part fewer and a field name
  // after it, another field of the clip shows it.
  auto fieldsOf = [&](const std::string& role) {
    std::vector<std::string> parts;
    std::stringstream s(role);
    for (std::string p; std::getline(s, p, '.');) parts.push_back(p);
    std::vector<Field> out;
    auto clipFields = [&](size_t n, const std::string& fieldName) {
      std::string sym = parts[0];
      double sx = 1, sy = 1;
      for (size_t i = 1; i < n; ++i) {
        const json* p = placement(sym, parts[i]);
        if (!p) return false;
        sym = p->at("symbol").get<std::string>();
        double k = p->value("scale", 1.0);
        sx *= p->value("scaleX", k);
        sy *= p->value("scaleY", k);
      }
      if (!syms.contains(sym)) return false;
      for (const auto& t : syms.at(sym).value("texts", json::array()))
        if (t.value("name", "") == fieldName) out.push_back(fieldOf(t, sx, sy));
      return !out.empty();
    };
    if (parts.size() >= 2 && clipFields(parts.size(), "t")) return out;
    if (parts.size() >= 3) clipFields(parts.size() - 1, parts.back());
    return out;
  };
  std::vector<std::string> unplaced;
  for (const std::string& role : texts::roles()) {
    std::vector<Field> fields = fieldsOf(role);
    if (fields.empty()) {
      unplaced.push_back(role);
      continue;
    }
    for (int lang = 1; lang <= texts::kLanguageCount; ++lang)
      for (const Field& f : fields)
        expectFits(*texts::roleText(role, lang), f, role + " in language " + std::to_string(lang));
  }
  // Roles of clips made in code, or of fields placed another way, are not checked here; they
  // are few.
  EXPECT_LT(unplaced.size(), texts::roles().size() / 4) << ::testing::PrintToString(unplaced);
}

TEST_F(shellscreens_fit, item_names_fit_the_name_bar_in_every_language) {
  // Every level folder with item names, shipped or in progress.
  std::vector<std::string> levels;
  for (const auto& e : std::filesystem::directory_iterator(LF_REPO_DIR "/levels"))
    if (e.path().filename().string().starts_with("level") &&
        std::filesystem::exists(e.path() / "items.tsv"))
      levels.push_back(e.path().filename().string());
  std::sort(levels.begin(), levels.end());
  ASSERT_FALSE(levels.empty());
  for (const std::string& level : levels) {
    const std::string folder = std::string(LF_REPO_DIR "/levels/") + level;
    const json desc = json::parse(readFile(folder + "/movie.json"));
    const engine::ItemNames names = engine::readItemNames(readFile(folder + "/items.tsv"));
    ASSERT_EQ(names.error, "") << level;
    std::vector<Field> bars;
    for (const auto& [name, sym] : symbols(desc).items())
      for (const auto& t : sym.value("texts", json::array()))
        if (t.value("name", "") == "txtObject") bars.push_back(fieldOf(t));
    ASSERT_FALSE(bars.empty()) << level << " has no name bar";
    for (int lang = 1; lang <= texts::kLanguageCount; ++lang)
      for (const std::string& item : names.tables[static_cast<size_t>(lang)])
        for (const Field& f : bars) expectFits(item, f, level + " name bar");
  }
}

}  // namespace
}  // namespace lf::shell
