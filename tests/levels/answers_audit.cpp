/*
 * Turns drawn text and puzzle answers into the same form, lists of string tokens, so that the
 * audit can compare them by plain equality. Text is scanned once as UTF-8, and answer frames
 * become the numbers a player reads on the wheels. Either list can be joined into one string for
 * keys and messages. A separate walk up the display tree tells paid content apart, so that callers
 * can leave it out.
 */
#include "tests/levels/answers_audit.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace lf::leveltest {

bool paidCard(const DisplayObject& o) {
  static const std::set<std::string> kPaid = {"mcHintContainer",         "mcHintPuzzleContainer",
                                              "mcHint11PuzzleContainer", "mcWalkthrough",
                                              "skipvideocontainer",      "mcSkipPuzzleContainer"};
  for (const DisplayObject* a = &o; a; a = a->parent())
    if (kPaid.count(a->name())) return true;
  return false;
}

std::vector<std::string> tokensIn(const std::string& text, bool places) {
  std::vector<std::string> out;
  std::string run;
  // Does nothing on an empty run, so separators in a row add no empty tokens.
  auto flush = [&] {
    if (!run.empty()) out.push_back(run);
    run.clear();
  };
  auto endsWith = [&](size_t end, const std::string& s) {
    return end >= s.size() && text.compare(end - s.size(), s.size(), s) == 0;
  };
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= '0' && c <= '9') {
      run += text[i++];
      continue;
    }
    // Any byte but a digit ends the number, and it goes out before a mark is added, which keeps
    // the tokens in text order.
    flush();
    if (places && c == '.') {
      const bool before = i == 0 || endsWith(i, " ") || endsWith(i, ":") || endsWith(i, "：");
      const bool after = i + 1 == text.size() || text[i + 1] == ' ';
      if (before && after) out.push_back(".");
    }
    const size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    // The mask keeps the lead byte's payload bits: for "▲" (E2 96 B2) n is 3, 0xE2 & 0x0F gives 2,
    // and the two following bytes make it 0x25B2, a mark. "×" (U+00D7) lies below the ranges and
    // only separates.
    char32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
    for (size_t k = 1; k < n && i + k < text.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    // (U+2190-21FF are arrows; from U+2200 to U+2BFF and from U+1F300 on, symbols and shapes)
    if ((cp >= 0x2200 && cp <= 0x2BFF) || cp >= 0x1F300) out.push_back(text.substr(i, n));
    i += n;
  }
  flush();
  return out;
}

std::string spaced(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& x : v) s += (s.empty() ? "" : " ") + x;
  return s;
}

std::vector<std::string> asBadges(const std::vector<int>& frames, const std::vector<int>& stops,
                                  int firstFace) {
  std::vector<std::string> out;
  for (int f : frames) {
    // A dial reads the number of its stop; other wheels their frame, counted from their first
    // face.
    auto at = std::find(stops.begin(), stops.end(), f);
    // With stops {1, 5, 9} and firstFace 0, frame 5 reads 1; without stops, frame 3 reads 2. A
    // frame that is no stop keeps its own number.
    const int face = stops.empty()       ? f - 1 + firstFace
                     : at != stops.end() ? static_cast<int>(at - stops.begin()) + firstFace
                                         : f;
    out.push_back(std::to_string(face));
  }
  return out;
}

}  // namespace lf::leveltest
