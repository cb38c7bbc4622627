// The audit's rule on the task panel's lines: a task whose box is ticked says so in its own words
// (they begin with "✓ "), and one that is not ticked does not, as the line is drawn now.
#include <string>

#include "platform/display/display.h"
#include "tests/levels/words_audit.h"

namespace lf::leveltest {

namespace {

// The task number a line of the panel `taskcompl` stands for (its clip or field "task<k>", in the
// panel or in its language clip "txt"), and the panel; 0 and nullptr for any other text.
int taskOfLine(const DisplayObject& field, const DisplayObjectContainer*& panel) {
  int task = 0;
  for (const DisplayObject* o = &field; o; o = o->parent()) {
    const std::string& name = o->name();
    if (name == "taskcompl") {
      panel = o->asContainer();
      return panel ? task : 0;
    }
    if (task == 0 && name.size() == 5 && name.starts_with("task") && name[4] >= '1' &&
        name[4] <= '3')
      task = name[4] - '0';
  }
  return 0;
}

}  // namespace

void taskLineFaults(const std::vector<ScreenText>& texts, std::vector<std::string>& out) {
  static const std::string kDone = "\u2713 ";
  for (const auto& t : texts) {
    if (!t.object || t.text.empty()) continue;
    const DisplayObjectContainer* panel = nullptr;
    const int k = taskOfLine(*t.object, panel);
    if (k == 0) continue;
    auto tick = std::dynamic_pointer_cast<MovieClip>(
        panel->lookup("Mission" + std::to_string(k) + ".a1"));
    if (!tick || !tick->drawn()) continue;
    const bool ticked = tick->currentFrame() == 2;
    if (ticked == t.text.starts_with(kDone)) continue;
    out.push_back(t.path + ": task " + std::to_string(k) +
                  (ticked ? " is ticked and its words do not say it is done"
                          : " says it is done and is not ticked") +
                  " (\"" + t.text + "\")");
  }
}

}  // namespace lf::leveltest
