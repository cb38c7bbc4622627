// libFuzzer target for movie descriptions: reading outside text must never crash or throw, and a
// description it accepts must pass the code check and build every symbol's display tree, on the
// first and the last frame, within the reader's limit of objects per symbol. The reader of
// compiled-in descriptions (no syntax pass) must not crash or throw on any text either.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/display.h"
#include "platform/movie/library.h"
#include "platform/movie/movie.h"
#include "platform/time/loop.h"
#include "platform/trace/trace.h"

namespace {

constexpr size_t kMaxObjects = 100000;  // what the reader lets one symbol build

[[noreturn]] void die(const std::string& what) {
  std::fprintf(stderr, "fuzz_movie: %s\n", what.c_str());
  std::abort();
}

size_t countObjects(const lf::DisplayObject& o) {
  size_t n = 1;
  if (auto* c = dynamic_cast<const lf::DisplayObjectContainer*>(&o))
    for (int i = 0; i < c->numChildren(); ++i)
      if (auto child = c->getChildAt(i)) n += countObjects(*child);
  return n;
}

lf::Loop& loop() {
  static lf::Loop l{30};
  return l;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  lf::setTraceSink([](lf::TraceLevel, std::string_view, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  lf::MovieLoad r;
  try {
    r = lf::parseBuiltInMovie(text, "fuzz.json");
  } catch (...) {
    die("parseBuiltInMovie threw");
  }
  if (!r && r.error.empty()) die("built-in read refused without a reason");
  try {
    r = lf::parseMovie(text, "fuzz.json");
  } catch (...) {
    die("parseMovie threw");
  }
  if (!r) {
    if (r.error.empty()) die("refused without a reason");
    return 0;
  }
  lf::MovieUses uses;
  for (const auto& [name, info] : r.movie->symbols) {
    uses.symbols.push_back(name);
    for (const auto& label : info->labels) uses.labels.push_back({name, label.name});
    for (const auto& p : info->placements)
      if (!p.name.empty()) uses.paths.push_back({name, p.name, std::to_string(p.first)});
  }
  lf::checkMovie(*r.movie, uses);

  lf::Loop::Scope scope(loop());
  auto library = lf::Library::create(r.movie);
  for (const auto& [name, info] : r.movie->symbols) {
    lf::DisplayObjectPtr o = library->createObject(name);
    if (!o) continue;  // sounds are made by the sound library
    if (countObjects(*o) > kMaxObjects) die("symbol '" + name + "' built too many objects");
    if (auto clip = std::dynamic_pointer_cast<lf::MovieClip>(o)) {
      clip->gotoAndStop(clip->totalFrames());
      if (countObjects(*clip) > kMaxObjects) die("symbol '" + name + "' grew too large");
    }
  }
  loop().advance(0);
  return 0;
}
