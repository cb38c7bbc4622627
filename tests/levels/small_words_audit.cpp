// The audit's rule on how small a caption is drawn: below kReadableCaptionSize its letters run
// together ("rn" reads as "m", "turn 1" as "tum 1"), as unreadable as a caption shortened to a
// letter or two. A caption of marks alone ("▲", "✕") has no letters to run together.
#include <cctype>
#include <string>

#include "tests/levels/words_audit.h"

namespace lf::leveltest {

namespace {

// Whether the words hold a letter or a digit (any code point beyond ASCII counts as one, but
// for the marks of the general punctuation, arrows and shapes blocks, U+2000 to U+2BFF).
bool hasLetters(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      if (std::isalnum(b)) return true;
      continue;
    }
    if ((b & 0xC0) == 0x80) continue;
    const bool mark = b == 0xE2 && i + 1 < text.size() &&
                      static_cast<unsigned char>(text[i + 1]) <= 0xAF;
    if (!mark) return true;
  }
  return false;
}

}  // namespace

void smallWordsFaults(const std::vector<ScreenCaption>& clips, std::vector<std::string>& out) {
  for (const auto& c : clips) {
    if (c.text.empty() || c.size <= 0 || c.size + 0.01 >= kReadableCaptionSize) continue;
    if (!hasLetters(c.text)) continue;
    out.push_back(c.path + ": \"" + c.text + "\" is drawn at " +
                  std::to_string(static_cast<int>(c.size)) + " px, too small to read (at least " +
                  std::to_string(static_cast<int>(kReadableCaptionSize)) + ")");
  }
}

}  // namespace lf::leveltest
