/*
 * Passes messages to one replaceable sink, which by default prints to stderr and drops levels
 * below a threshold read from LF_TRACE. A caller can ask traceWanted first and skip building a
 * costly message. The sink and the threshold are built on first use, so tracing also works while
 * other static objects are being initialized, and a later change of the variable has no effect.
 */
#include "platform/trace/trace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace lf {
namespace {

const char* levelName(TraceLevel l) {
  switch (l) {
    case TraceLevel::Debug: return "debug";
    case TraceLevel::Info: return "info";
    case TraceLevel::Warn: return "warn";
    case TraceLevel::Error: return "error";
  }
  return "?";
}

// The match is exact and case-sensitive; an unset or unknown value gives Warn.
TraceLevel thresholdFromEnv() {
  const char* env = std::getenv("LF_TRACE");
  if (env == nullptr) return TraceLevel::Warn;
  if (std::strcmp(env, "debug") == 0) return TraceLevel::Debug;
  if (std::strcmp(env, "info") == 0) return TraceLevel::Info;
  if (std::strcmp(env, "error") == 0) return TraceLevel::Error;
  return TraceLevel::Warn;
}

TraceLevel threshold() {
  static const TraceLevel t = thresholdFromEnv();
  return t;
}

bool ownSink = false;  // a sink was set: every message may be wanted

TraceSink& sink() {
  static TraceSink s = [](TraceLevel level, std::string_view tag, std::string_view msg) {
    if (level < threshold()) return;
    // A string_view need not end in a zero byte, so the lengths are passed as precisions.
    std::fprintf(stderr, "[%s] %.*s: %.*s\n", levelName(level), static_cast<int>(tag.size()),
                 tag.data(), static_cast<int>(msg.size()), msg.data());
  };
  return s;
}

}  // namespace

TraceSink setTraceSink(TraceSink s) {
  ownSink = true;
  return std::exchange(sink(), std::move(s));
}

bool traceWanted(TraceLevel level) { return ownSink || level >= threshold(); }

void trace(TraceLevel level, std::string_view tag, std::string_view msg) {
  // Calling an empty std::function throws, so an empty sink silences tracing instead.
  if (sink()) sink()(level, tag, msg);
}

std::string redact(std::string_view secret) {
  // FNV-1a, shortened: enough to tell two values apart in a trace, useless to recover them.
  uint32_t h = 2166136261u;
  for (unsigned char c : secret) {
    h ^= c;
    h *= 16777619u;
  }
  // The longest result is 14 + 20 + 2 + 4 + 1 = 41 characters with a 20-digit length, which fits
  // together with the final zero byte.
  char buf[48];
  std::snprintf(buf, sizeof buf, "<redacted len=%zu #%04x>", secret.size(), h & 0xffffu);
  return buf;
}

}  // namespace lf
