// libFuzzer target for the cloud saved game's JSON text: reading it must never crash, a record
// the shell would take must come back unchanged from its own JSON form, and writing must take
// any text a record holds.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/trace/trace.h"
#include "platform/value/value.h"
#include "shell/online/cloud_record.h"
#include "shell/progress/fields.h"

namespace {

using lf::shell::FieldTable;
using lf::shell::Mark;
using lf::shell::Restore;

[[noreturn]] void die(const char* what, const lf::Value& v) {
  std::fprintf(stderr, "fuzz_cloud_json: %s\nrecord: %s\n", what, v.debugString().c_str());
  std::abort();
}

// Rows of the shell's own table, one or more of every kind and mark, with their real keys: the
// check only looks at a field's kind and mark.
struct Fields {
  bool LangEnter = false, effctsound = false;
  int32_t tcoin = 0, ssst = 0, levels_completed_totally = 0;
  uint32_t SessionNumber = 0;
  double entry = 0, GsaveTime = 0;
  std::string languge, str3, Langstr;
  lf::ArrayPtr SarrShownHint, StarArray;
  lf::ObjectPtr Object1to20;
  lf::Value LevelVersionCheck;
  FieldTable table;

  Fields() {
    auto none = [] { return lf::Value::null(); };
    FieldTable& t = table;
    t.text("languge", languge, "english", {Mark::P, Restore::StartupOnly});
    t.text("str3", str3, "", {Mark::P, Restore::StartupOnly});
    t.text("Langstr", Langstr, "");
    t.flag("LangEnter", LangEnter, false, {Mark::P});
    t.flag("effctsound", effctsound, true, {Mark::W});
    t.integer("tcoin", tcoin, 50, {Mark::P, Restore::Always});
    t.integer("ssst", ssst, 0, {Mark::None, Restore::None});
    t.intText("levels_completed_totally", levels_completed_totally, 0, {Mark::P});
    t.uinteger("SessionNumber", SessionNumber, 0, {Mark::P});
    t.real("entry", entry, 0, {Mark::P});
    t.real("GsaveTime", GsaveTime, 0, {Mark::R, Restore::StartupOnly});
    t.list("SarrShownHint", SarrShownHint, none, {Mark::P, Restore::DefaultBack});
    t.list("StarArray", StarArray, none, {Mark::P});
    t.object("Object1to20", Object1to20, none, {Mark::P});
    t.any("LevelVersionCheck", LevelVersionCheck, lf::Value(), {Mark::None, Restore::None});
  }
};

const FieldTable& fields() {
  static const Fields f;
  return f.table;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  lf::setTraceSink([](lf::TraceLevel, std::string_view, std::string_view) {});
  fields();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lf::shell::online;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // A stored record's text may be any bytes: its JSON form must still be one record.
  const lf::ObjectPtr local = lf::Object::make({{"tcoin", lf::Value(1)}, {"Langstr", text}});
  if (!recordFromJson(recordToJson(local))) die("a record with raw text writes no record", local);

  const lf::ObjectPtr record = recordFromJson(text);
  std::string why;
  if (!validCloudRecord(record, fields(), &why)) {
    if (why.empty()) die("refused without a reason", lf::Value(record));
    if (record) recordToJson(record);  // writing any record read must work too
    return 0;
  }
  const std::string once = recordToJson(record);
  const lf::ObjectPtr back = recordFromJson(once);
  if (!back) die(("its JSON form does not read back: " + once).c_str(), lf::Value(record));
  if (!lf::Value(back).deepEquals(lf::Value(record)))
    die(("the round trip changed the record: " + once).c_str(), lf::Value(record));
  if (!validCloudRecord(back, fields(), &why))
    die(("the round trip made it invalid: " + why).c_str(), lf::Value(back));
  if (recordToJson(back) != once) die("its JSON form is not stable", lf::Value(record));
  return 0;
}
