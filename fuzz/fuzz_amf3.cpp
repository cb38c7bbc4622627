// libFuzzer target for the AMF3 decoder: outside bytes must never crash it, and whatever it
// accepts must survive encode -> decode unchanged (and encode to the same bytes again).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "platform/amf/amf3.h"
#include "platform/trace/trace.h"

namespace {

[[noreturn]] void die(const char* what, const lf::Value& v) {
  std::fprintf(stderr, "fuzz_amf3: %s\nvalue: %s\n", what, v.debugString().c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  lf::setTraceSink([](lf::TraceLevel, std::string_view, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const lf::amf::DecodeResult r = lf::amf::decode(std::span<const uint8_t>(data, size));
  if (!r.ok) {
    if (r.error.empty()) die("decode failed without a reason", r.value);
    return 0;
  }
  const std::vector<uint8_t> once = lf::amf::encode(r.value);
  const lf::amf::DecodeResult r2 = lf::amf::decode(once);
  if (!r2.ok) die(("re-encoded value does not decode: " + r2.error).c_str(), r.value);
  if (!r2.value.deepEquals(r.value)) die("round trip changed the value", r.value);
  if (lf::amf::encode(r2.value) != once) die("encoding is not stable", r.value);
  return 0;
}
