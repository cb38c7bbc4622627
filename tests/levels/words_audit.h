// The audit's rules on where words are drawn: two captions or texts that overlap, and a caption
// shortened below a readable length or drawn too small to read.
#pragma once

#include <string>
#include <vector>

#include "tests/levels/snapshots.h"

namespace lf {
class Stage;
}

namespace lf::leveltest {

// The least a shortened caption keeps of its words, in letters (before its "…").
inline constexpr int kReadableLetters = 4;

// The least size a caption is drawn at, in stage pixels: smaller, its letters run together.
inline constexpr double kReadableCaptionSize = 9;

// The audit's lines as one text, a line each (what a failed expectation prints).
inline std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& l : lines) all += l + "\n";
  return all;
}

// One line for each caption drawn smaller than kReadableCaptionSize (small_words_audit.cpp).
void smallWordsFaults(const std::vector<ScreenCaption>& clips, std::vector<std::string>& out);

// One line for each caption whose words a clip drawn later, no part of its own, partly hides
// (cut_words_audit.cpp).
void cutWordsFaults(const Stage& stage, const std::vector<ScreenCaption>& clips,
                    std::vector<std::string>& out);

// One line for each line of the task panel whose words and tick disagree: a ticked task's words
// begin with "✓ ", an unticked one's do not (task_lines_audit.cpp).
void taskLineFaults(const std::vector<ScreenText>& texts, std::vector<std::string>& out);

// One line for each fault of the view as it is drawn now (see the header's first line).
void wordsFaults(const Stage& stage, const std::vector<ScreenCaption>& clips,
                 const std::vector<ScreenText>& texts, std::vector<std::string>& out);

}  // namespace lf::leveltest
