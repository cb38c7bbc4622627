#include "tests/levels/words_audit.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/display/draw.h"
#include "platform/display/stage.h"

namespace lf::leveltest {

namespace {

// Overlaps of less than this, either way, are the edges of two lines' boxes, not words over
// words.
constexpr double kSlack = 3;

struct Words {
  std::string path;  // of the caption's clip or of the text field
  std::string text;
  Rect rect;
  size_t order = 0;
  const DisplayObject* object = nullptr;
};

std::optional<Rect> common(const Rect& a, const Rect& b) {
  const double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const double x1 = std::min(a.x + a.width, b.x + b.width);
  const double y1 = std::min(a.y + a.height, b.y + b.height);
  if (x1 - x0 < kSlack || y1 - y0 < kSlack) return std::nullopt;
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

bool contains(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x - 0.5 && inner.y >= outer.y - 0.5 &&
         inner.x + inner.width <= outer.x + outer.width + 0.5 &&
         inner.y + inner.height <= outer.y + outer.height + 0.5;
}

// A clip that hides what lies under it.
bool opaque(const DrawItem& item) {
  return item.kind == DrawItem::Kind::Clip && !item.blank && item.alpha > 0.9 &&
         item.arrow == DrawItem::Arrow::None && !item.pointer && item.rotation == 0;
}

// The letters and digits before a caption's "…" (a code point each, blanks and marks not).
int lettersKept(const std::string& text) {
  const size_t cut = text.find("…");
  const std::string kept = text.substr(0, cut);
  int n = 0;
  for (size_t i = 0; i < kept.size(); ++i) {
    const auto ch = static_cast<unsigned char>(kept[i]);
    if ((ch & 0xC0) == 0x80) continue;  // inside a code point
    if (ch < 0x80 && !std::isalnum(ch)) continue;
    ++n;
  }
  return n;
}

std::string where(const Rect& r) {
  return std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) +
         " " + std::to_string(static_cast<int>(r.width)) + "x" +
         std::to_string(static_cast<int>(r.height));
}

}  // namespace

void wordsFaults(const Stage& stage, const std::vector<ScreenCaption>& clips,
                 const std::vector<ScreenText>& texts, std::vector<std::string>& out) {
  const std::vector<DrawItem> items = buildDrawList(stage);
  std::vector<Words> words;
  for (const auto& c : clips)
    if (!c.text.empty()) words.push_back({c.path, c.text, c.rect, c.order, c.object});
  for (const auto& t : texts)
    if (t.rect.width > 0 && t.rect.height > 0)
      words.push_back({t.path, t.text, t.rect, t.order, t.object});
  std::sort(words.begin(), words.end(),
            [](const Words& a, const Words& b) { return a.order < b.order; });

  // Whether an opaque clip drawn after `after`, up to `upTo` (the upper words' own clip or
  // text), covers `r`: the lower words are hidden there, not overlapped.
  auto hiddenBetween = [&](const Rect& r, size_t after, size_t upTo) {
    for (size_t t = after + 1; t <= upTo && t < items.size(); ++t)
      if (opaque(items[t]) && contains(items[t].bounds, r)) return true;
    return false;
  };

  // Two words over each other, where nothing opaque between them hides the lower one there.
  for (size_t i = 0; i < words.size(); ++i)
    for (size_t j = i + 1; j < words.size(); ++j) {
      const Words& lower = words[i];
      const Words& upper = words[j];
      if (lower.object == upper.object) continue;
      const auto both = common(lower.rect, upper.rect);
      if (!both || hiddenBetween(*both, lower.order, upper.order)) continue;
      out.push_back("\"" + upper.text + "\" (" + upper.path + ") is drawn over \"" + lower.text +
                    "\" (" + lower.path + ") at " + where(*both));
    }

  // A caption shortened until too little of it is left to read.
  for (const auto& c : clips) {
    if (c.text.find("…") == std::string::npos || c.title.find("…") != std::string::npos) continue;
    const int kept = lettersKept(c.text);
    if (kept < kReadableLetters)
      out.push_back(c.path + ": \"" + c.title + "\" is shortened to \"" + c.text + "\" (" +
                    std::to_string(kept) + " letters kept)");
  }
  smallWordsFaults(clips, out);
  cutWordsFaults(stage, clips, out);
  taskLineFaults(texts, out);
}

}  // namespace lf::leveltest
