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
#include "levels/level01/state.h"
#include "levels/level02/state.h"
#include "levels/level03/state.h"
#include "levels/level04/state.h"
#include "levels/level05/state.h"
#include "levels/level07/state.h"
#include "levels/level08/state.h"
#include "levels/level12/state.h"
#include "levels/level16/state.h"
#include "levels/level18/state.h"
#include "levels/level20/state.h"
#include "levels/level253/state.h"
#include "levels/level254/state.h"
#include "levels/level255/state.h"
#include "levels/level256/state.h"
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
  check<lf::level01::Data_1>("level 1", record);
  check<lf::level02::Data_2>("level 2", record);
  check<lf::level03::Data_3>("level 3", record);
  check<lf::level04::Data_4>("level 4", record);
  check<lf::level05::Data_5>("level 5", record);
  check<lf::level07::Data_7>("level 7", record);
  check<lf::level08::Data_8>("level 8", record);
  check<lf::level12::Data_12>("level 12", record);
  check<lf::level16::Data_16>("level 16", record);
  check<lf::level18::Data_18>("level 18", record);
  check<lf::level20::Data_20>("level 20", record);
  check<lf::level253::Data_52>("level 253", record);
  check<lf::level254::Data_254>("level 254", record);
  check<lf::level255::Data_255>("level 255", record);
  check<lf::level256::Data_256>("level 256", record);
  return 0;
}
