/*
 * Looks up where views lead in a level's scene table, collects the labels and clip paths that
 * table relies on, and gives clips captions that follow their state. The table lookups scan in row
 * order and report a miss as null or an empty string. Back and close targets share the `byClose`
 * choice, which decides which of the two a room's spots supply, so both need the same value. The
 * caption code stands apart: it resolves frames once, then leaves a closure that reads the clip's
 * frame whenever the text is asked for.
 */
#include "engine/scenes.h"

#include <map>
#include <optional>
#include <set>

#include "platform/display/stage.h"
#include "platform/trace/trace.h"

namespace lf::engine {

// At least one digit must follow "main": "main2" and "main12" pass, "main" and "main2b" do not.
bool isRoomLabel(std::string_view l) {
  if (l.size() <= 4 || l.substr(0, 4) != "main") return false;
  for (char c : l.substr(4))
    if (c < '0' || c > '9') return false;
  return true;
}

// Entry 0 is never compared, which leaves 0 free to mean "not in the order".
int hintOrderIndex(std::span<const std::string_view> order, std::string_view label) {
  for (size_t k = 1; k < order.size(); ++k)
    if (order[k] == label) return static_cast<int>(k);
  return 0;
}

// The pointer leads into `rows`, so it holds only while the table stands unchanged.
const SceneRow* sceneRow(const SceneRows& rows, std::string_view label) {
  for (const auto& r : rows)
    if (r.label == label) return &r;
  return nullptr;
}

// When several rooms list the same spot, the earliest row wins, so row order matters.
std::string roomOfSpot(const SceneRows& rows, std::string_view label) {
  for (const auto& r : rows)
    for (const auto& s : r.spots)
      if (s.spot == label) return r.label;
  return {};
}

// The row's own `room` comes first; the search through the spots is only a fallback, and `byClose`
// turns it off.
std::string backTargetOf(const SceneRows& rows, std::string_view label, bool byClose) {
  if (const SceneRow* own = sceneRow(rows, label); own && !own->room.empty()) return own->room;
  return byClose ? std::string() : roomOfSpot(rows, label);
}

std::string closeTargetOf(const SceneRows& rows, std::string_view label, bool byClose) {
  if (const SceneRow* own = sceneRow(rows, label); own && !own->close.empty()) return own->close;
  return byClose ? roomOfSpot(rows, label) : std::string();
}

MovieUses sceneUses(const SceneRows& rows, const std::string& logicSymbol, bool byClose) {
  MovieUses u;
  std::set<std::string> labels;
  // Empty targets and labels already added are dropped here, so rows may repeat them freely.
  auto label = [&](const std::string& l) {
    if (!l.empty() && labels.insert(l).second) u.addLabel(logicSymbol, l);
  };
  for (const auto& r : rows) {
    label(r.label);
    label(r.room);
    label(r.close);
    for (const auto& s : r.spots) {
      label(s.spot);
      u.addPath(logicSymbol, s.path(), r.label);
    }
    // A view with a close target of its own is left by its close button alone.
    if (r.backButton && r.close.empty() && isRoomLabel(backTargetOf(rows, r.label, byClose)))
      u.addPath(logicSymbol, "downbtn", r.label);
    if (!r.messages.empty()) u.addPath(logicSymbol, "Mtxt", r.label);
    for (const auto& st : r.states)
      u.addPath(logicSymbol, st.on.empty() ? st.clip : st.clip + "." + st.on, r.label);
    // Which of the two marks shows depends on play, so both paths are recorded.
    if (r.backHint) {
      u.addPath(logicSymbol, r.backHint->whenDone, r.label);
      u.addPath(logicSymbol, r.backHint->otherwise, r.label);
      u.addPath(logicSymbol, "DownHintpath_mc", r.label);
    }
  }
  // A close-up that only a room's spots name has the room's back button.
  for (const auto& r : rows)
    for (const auto& s : r.spots)
      if (!byClose && !sceneRow(rows, s.spot)) u.addPath(logicSymbol, "downbtn", s.spot);
  return u;
}

void showStateWords(const std::shared_ptr<MovieClip>& clip, MovieClip& shows,
                    const std::vector<StateFrame>& frames, const std::string& playing,
                    CondReader reader) {
  struct At {
    int frame;
    std::string words;
    bool whole;
    Cond when;
  };
  std::vector<At> at;
  std::optional<At> otherwise;  // (a row with neither frame nor label: every other frame)
  std::map<int, std::string> toward;  // by the frame each segment of play ends on
  // Frames are resolved to numbers now, a label taking precedence over a number. Negative numbers
  // count from the end: in a clip of 10 frames, -1 gives 10 + 1 - 1 = 10 and -2 gives 9.
  for (const auto& f : frames) {
    if (f.frame == 0 && f.label.empty()) {
      otherwise = At{0, f.words, f.whole, f.when};
      continue;
    }
    const int n = !f.label.empty() ? clip->frameOf(f.label)
                  : f.frame < 0      ? clip->totalFrames() + 1 + f.frame
                                     : f.frame;
    // A bad row is dropped alone; the remaining rows still work.
    if (n < 1 || n > clip->totalFrames()) {
      traceWarn("engine", "state words: " + clip->name() + " has no frame '" + f.label + "'");
      continue;
    }
    at.push_back({.frame = n, .words = f.words, .whole = f.whole, .when = f.when});
    if (!f.toward.empty()) toward[n] = f.toward;
  }
  // The caption must not keep the clip alive, least of all when `shows` is that same clip.
  std::weak_ptr<MovieClip> weak = clip;
  shows.setCaption([weak, at = std::move(at), otherwise, toward = std::move(toward), playing,
                    reader = std::move(reader)](const MovieClip& c) -> std::string {
    auto state = weak.lock();
    if (!state) return "";
    const Stage* st = c.stage();
    auto inWords = [st](std::string_view w) { return st ? st->translate(w) : std::string(w); };
    auto say = [&](const std::string& words, bool whole = false) {
      // Words that name the clip already ("bowl: empty" on the bowl) stand alone; other words
      // follow its title ("stove (lit)").
      const bool named = whole || (!c.title().empty() && words.starts_with(c.title() + ":"));
      // The title test above uses untranslated words, so translation has to come after it.
      const std::string title = named ? std::string() : inWords(c.title());
      return title.empty() ? inWords(words) : title + " (" + inWords(words) + ")";
    };
    auto rest = [&]() -> std::string {
      return otherwise && engine::holds(otherwise->when, reader)
                 ? say(otherwise->words, otherwise->whole)
                 : "";
    };
    if (state->isPlaying()) {
      // The words of the state it plays towards: the first state frame at or after this one.
      if (auto next = toward.lower_bound(state->currentFrame()); next != toward.end()) {
        // With states on 1 and 10 and `toward` words for 10, play at frame 4 reads those words. At
        // frame 1 the state there still stands between, so `playing` or the fallback is used.
        bool between = true;  // no other state stands between here and that one
        for (const At& a : at)
          between = between && !(a.frame >= state->currentFrame() && a.frame < next->first);
        if (between) return say(next->second);
      }
      return playing.empty() ? rest() : say(playing);
    }
    // Rows may share a frame under different conditions; the first that holds wins.
    for (const At& a : at)
      if (a.frame == state->currentFrame() && engine::holds(a.when, reader))
        return say(a.words, a.whole);
    return rest();
  });
}

}  // namespace lf::engine
