// libFuzzer target for the storage folder's read-and-recover path. The input makes a main
// record file, its backup and a range file (each absent, a file of the input's bytes, or a
// folder in the file's place); they are read as the game reads them at start, with the game's
// checks, then written once. Reading must never crash or throw, a backup that passes its
// check is never lost (read in place of a bad main file, and still the backup after the next
// write), and what is set aside is kept byte for byte.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "platform/amf/amf3.h"
#include "platform/storage/storage.h"
#include "platform/trace/trace.h"
#include "platform/value/value.h"
#include "shell/progress/fields.h"

namespace {

namespace fs = std::filesystem;
using lf::ReadStatus;
using lf::Value;
using lf::shell::FieldTable;
using lf::shell::Mark;
using lf::shell::Restore;

[[noreturn]] void die(const std::string& what) {
  std::fprintf(stderr, "fuzz_storage: %s\n", what.c_str());
  std::abort();
}

// Rows of the shell's own table, one or more of every kind, with their real keys.
struct Fields {
  bool LangEnter = false, effctsound = false;
  int32_t tcoin = 0, levels_completed_totally = 0;
  uint32_t SessionNumber = 0;
  double entry = 0;
  std::string languge;
  lf::ArrayPtr StarArray;
  lf::ObjectPtr completed;
  FieldTable table;

  Fields() {
    auto none = [] { return Value::null(); };
    FieldTable& t = table;
    t.text("languge", languge, "english", {Mark::P, Restore::StartupOnly});
    t.flag("LangEnter", LangEnter, false, {Mark::P});
    t.flag("effctsound", effctsound, true, {Mark::W});
    t.integer("tcoin", tcoin, 50, {Mark::P, Restore::Always});
    t.intText("levels_completed_totally", levels_completed_totally, 0, {Mark::P});
    t.uinteger("SessionNumber", SessionNumber, 0, {Mark::P});
    t.real("entry", entry, 0, {Mark::P});
    t.list("StarArray", StarArray, none, {Mark::P});
    t.object("completed", completed, none, {Mark::P});
  }
};

const FieldTable& fields() {
  static const Fields f;
  return f.table;
}

// The game's checks: the main record has coins and restorable values; a range maps level
// names to level records.
std::string mainCheck(const Value& v) {
  if (!v.isObject()) return "not an object";
  if (!v.asObject()->has("tcoin")) return "no coins";
  return fields().refusal(v);
}
std::string rangeCheck(const Value& v) { return lf::shell::rangeRefusal(v); }

// A value the reader takes from these bytes, or undefined.
Value good(const std::vector<uint8_t>& bytes, const lf::ValueCheck& check) {
  if (bytes.empty()) return Value();
  lf::amf::DecodeResult d = lf::amf::decode(bytes);
  if (!d.ok || !d.value.isObject() || !check(d.value).empty()) return Value();
  return d.value;
}

// The bytes of a file; none for a folder or anything else that is not a file.
std::vector<uint8_t> bytesOf(const fs::path& p) {
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) return {};
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Whether some "<name>.damaged-<n>" (or the file inside such a folder) holds these bytes.
bool keptAside(const fs::path& dir, const std::string& name, const std::vector<uint8_t>& bytes,
               bool folder) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    const std::string n = e.path().filename().string();
    if (n.rfind(name + ".damaged-", 0) != 0) continue;
    if (bytesOf(folder ? e.path() / "inside" : e.path()) == bytes) return true;
  }
  return false;
}

struct Made {
  int kind = 0;  // 0 absent, 1 a file, 2 a folder holding the bytes as "inside"
  std::vector<uint8_t> bytes;
};

void make(const fs::path& p, const Made& m) {
  if (m.kind == 0) return;
  const fs::path file = m.kind == 2 ? p / "inside" : p;
  if (m.kind == 2) fs::create_directory(p);
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(m.bytes.data()),
            static_cast<std::streamsize>(m.bytes.size()));
}

// One name and its backup read with its check, then written: the invariants.
void readAndWrite(const fs::path& dir, const std::string& name, const Made& main, const Made& bak,
                  const lf::ValueCheck& check) {
  const Value mainGood = main.kind == 1 ? good(main.bytes, check) : Value();
  const Value bakGood = bak.kind == 1 ? good(bak.bytes, check) : Value();

  lf::Storage s(dir);
  s.setCheck(name, check);
  const lf::ReadResult r = s.readObject(name);
  if (!mainGood.isUndefined()) {
    if (r.status != ReadStatus::Ok || !r.value.deepEquals(mainGood))
      die(name + ": a good main file was not read as it is (" + lf::toString(r.status) + ")");
  } else if (!bakGood.isUndefined() && main.kind != 0) {
    if (!r.hasValue() || !r.value.deepEquals(bakGood))
      die(name + ": a good backup beside a bad main file was not read (" +
          lf::toString(r.status) + ": " + r.error + ")");
  }
  // A bad main file that held something is kept aside whole.
  const bool mainHeld = main.kind == 2 || (main.kind == 1 && !main.bytes.empty());
  if (mainGood.isUndefined() && mainHeld && !keptAside(dir, name, main.bytes, main.kind == 2))
    die(name + ": a bad main file was not kept aside");

  const Value next(lf::Object::make({{"tcoin", 7}}));
  if (!s.writeValue(name, next)) die(name + ": the write after the read failed");
  if (lf::Storage(dir).readValue(name).value.deepEquals(next) == false)
    die(name + ": the write does not read back");
  // The good value read before the write is the backup now.
  const Value before = !mainGood.isUndefined() ? mainGood : main.kind != 0 ? bakGood : Value();
  if (!before.isUndefined()) {
    lf::amf::DecodeResult d = lf::amf::decode(bytesOf(dir / (name + ".bak")));
    if (!d.ok || !d.value.deepEquals(before)) die(name + ": the good value read is not the backup");
  }
}

Made take(const uint8_t*& data, size_t& size, int kind, size_t want) {
  Made m;
  m.kind = kind % 3;
  const size_t n = std::min(want, size);
  m.bytes.assign(data, data + n);
  data += n;
  size -= n;
  return m;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  lf::setTraceSink([](lf::TraceLevel, std::string_view, std::string_view) {});
  fields();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Byte 0: what stands at each name (two bits each: main, backup, range file); bytes 1 and 2:
  // the main file's length, bytes 3 and 4 the backup's; the rest is the range file.
  if (size < 5) return 0;
  const int kinds = data[0];
  const size_t mainLen = data[1] | (size_t{data[2]} << 8), bakLen = data[3] | (size_t{data[4]} << 8);
  data += 5;
  size -= 5;
  const Made main = take(data, size, kinds & 3, mainLen);
  const Made bak = take(data, size, (kinds >> 2) & 3, bakLen);
  const Made range = take(data, size, (kinds >> 4) & 3, size);

  // In memory when it can be: every write of the folder is synced to its device.
  static const fs::path dir =
      (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
      ("fuzz_storage_" + std::to_string(::getpid()));
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir);
  make(dir / "Orvandel51Games.conf", main);
  make(dir / "Orvandel51Games.conf.bak", bak);
  make(dir / "File1to20.conf", range);

  readAndWrite(dir, "Orvandel51Games.conf", main, bak, mainCheck);
  readAndWrite(dir, "File1to20.conf", range, Made{}, rangeCheck);
  return 0;
}
