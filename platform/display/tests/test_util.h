// Shared fixture for the display tests: a loop, a stage, a tiny symbol source and a trace
// recorder.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/display/stage.h"
#include "platform/time/loop.h"
#include "platform/trace/trace.h"

namespace lf::test {

// Symbols and classes by name, standing in for a movie library.
class Source : public SymbolSource, public std::enable_shared_from_this<Source> {
 public:
  // std::less<> lets find() take a string_view without building a string.
  std::map<std::string, std::shared_ptr<SymbolInfo>, std::less<>> symbols;
  // Optional makers by symbol name; a symbol without one becomes a plain MovieClip.
  std::map<std::string, std::function<std::shared_ptr<MovieClip>()>, std::less<>> classes;

  // The map keeps the symbol alive, so a test can fill in bounds, labels and placements through
  // the returned reference. Adding the same name again replaces the entry, and the earlier
  // reference must not be used after that.
  SymbolInfo& add(const std::string& name, int frames = 1) {
    auto s = std::make_shared<SymbolInfo>();
    s->name = name;
    s->frames = frames;
    symbols[name] = s;
    return *s;
  }

  // A name needs an entry in symbols; one found only in classes gives null. The clip is bound but
  // not yet constructed, which create() does. shared_from_this() requires the Source to be held by
  // a shared_ptr, as the fixture's lib is.
  DisplayObjectPtr instantiate(std::string_view name) override {
    auto it = symbols.find(name);
    if (it == symbols.end()) return nullptr;
    auto c = classes.find(name);
    auto clip = c != classes.end() ? c->second() : std::make_shared<MovieClip>();
    clip->bindSymbol(it->second, shared_from_this());
    return clip;
  }

  template <class T = MovieClip>
  std::shared_ptr<T> create(std::string_view name) {
    // Null both for an unknown name and for a clip that is not a T.
    auto o = std::dynamic_pointer_cast<T>(instantiate(name));
    if (o) o->construct();
    return o;
  }
};

// Both first and last are included: 2, 2 places the child on frame 2 alone.
inline Placement place(std::string name, std::string symbol, int first, int last, double x = 0,
                       double y = 0) {
  Placement p;
  p.name = std::move(name);
  p.symbol = std::move(symbol);
  p.first = first;
  p.last = last;
  p.x = x;
  p.y = y;
  return p;
}

inline Placement placeText(std::string name, std::string text, int first, int last) {
  Placement p;
  p.name = std::move(name);
  p.first = first;
  p.last = last;
  TextStyle s;
  s.text = std::move(text);
  p.text = s;
  p.box = {0, 0, 100, 20};
  return p;
}

// A plain clip with a placeholder rectangle, at (x, y).
inline std::shared_ptr<MovieClip> box(const std::string& name, Rect r, double x = 0, double y = 0) {
  auto c = std::make_shared<MovieClip>();
  c->setName(name);
  c->setPlaceholder(r);
  c->setPosition(x, y);
  return c;
}

struct TraceLines {
  std::vector<std::string> lines;
  TraceSink previous;
  TraceLines() {
    // The sink captures this, so the object must stay where it is until the destructor puts the
    // previous sink back. Nested recorders must end in reverse order.
    previous = setTraceSink([this](TraceLevel level, std::string_view tag, std::string_view msg) {
      if (level >= TraceLevel::Info) lines.push_back(std::string(tag) + ": " + std::string(msg));
    });
  }
  ~TraceLines() { setTraceSink(previous); }
  // Counts lines that hold the needle, not how often it occurs; a line reads "tag: message", so
  // the tag can match too.
  size_t count(std::string_view needle) const {
    size_t n = 0;
    for (const auto& l : lines)
      if (l.find(needle) != std::string::npos) ++n;
    return n;
  }
};

class DisplayTest : public ::testing::Test {
 protected:
  // The order of these members matters: the scope and the stage use the loop, so it is built first
  // and destroyed last.
  Loop loop{30};
  Loop::Scope scope{loop};
  std::shared_ptr<Stage> stage = Stage::create(800, 480, &loop);
  std::shared_ptr<Source> lib = std::make_shared<Source>();
  std::vector<std::string> log;

  void frame(int n = 1) {
    // At the fixture's 30 frames a second each step advances about 33.3 ms, which also brings
    // timers closer.
    for (int i = 0; i < n; ++i) loop.advance(1000.0 / loop.frameRate());
  }
  void tap(double x, double y) {
    stage->pointerDown(x, y);
    stage->pointerUp(x, y);
  }
  // A listener that appends `text` to the log.
  Listener logs(std::string text) {
    return [this, text](Event&) { log.push_back(text); };
  }
};

using Log = std::vector<std::string>;

}  // namespace lf::test
