// libFuzzer target for restoring a level's saved record into its state: the input is a stored
// level record (AMF3), restored into every level's state class. Restoring must never crash or
// throw, whatever the record holds; what a restore gives is what a save writes back (a state
// restored from its own saved record has the same values), and restoring is idempotent.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/state.h"
#include "levels/level_states.h"
#include "platform/amf/amf3.h"
#include "platform/trace/trace.h"
#include "platform/value/value.h"

namespace {

using lf::Value;
using lf::engine::LevelState;
using lf::engine::RecordHolder;

[[noreturn]] void die(const std::string& level, const std::string& what) {
  std::fprintf(stderr, "fuzz_level_state: %s: %s\n", level.c_str(), what.c_str());
  std::abort();
}

// Every persisted field's value, as text (NaN and undefined compare as text too).
std::vector<std::string> image(const LevelState& s) {
  std::vector<std::string> v;
  for (const auto* f : s.fields())
    if (f->persisted()) v.push_back(f->key() + "=" + f->value().debugString());
  return v;
}

template <class State>
void check(const char* level, const lf::ObjectPtr& record) {
  RecordHolder holder;
  holder.data = record;
  State first;
  first.bindRecord(&holder);
  first.restoreAll(*record);
  const std::vector<std::string> once = image(first);
  first.restoreAll(*record);
  if (image(first) != once) die(level, "a second restore of the same record differs");

  // The record a save writes from the restored state, restored into a fresh state.
  RecordHolder saved;
  saved.data = lf::Object::make();
  first.bindRecord(&saved);
  for (const auto* f : first.fields())
    if (f->persisted()) f->write();
  State second;
  second.bindRecord(&saved);
  second.restoreAll(*saved.data);
  if (image(second) != once) die(level, "a saved record does not restore to what was saved");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  lf::setTraceSink([](lf::TraceLevel, std::string_view, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lf::amf::DecodeResult d = lf::amf::decode(std::span<const uint8_t>(data, size));
  if (!d.ok || !d.value.isObject()) return 0;
  const lf::ObjectPtr record = d.value.asObject();
#define LF_CHECK_LEVEL(number, State) check<State>("level " #number, record);
  LF_EACH_LEVEL_STATE(LF_CHECK_LEVEL)
#undef LF_CHECK_LEVEL
  return 0;
}
