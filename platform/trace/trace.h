// The one trace sink. Every module writes its diagnostics here; nothing else prints.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lf {

enum class TraceLevel { Debug = 0, Info = 1, Warn = 2, Error = 3 };

using TraceSink = std::function<void(TraceLevel, std::string_view tag, std::string_view msg)>;

// Replaces the sink (default: stderr for Warn and above, or all levels when LF_TRACE=debug).
// Returns the previous sink so tests can restore it.
TraceSink setTraceSink(TraceSink sink);
void trace(TraceLevel level, std::string_view tag, std::string_view msg);
// Whether a message of the level goes anywhere: false only where the default sink drops it (a
// debug or info message without LF_TRACE asking for it). For messages that cost to build.
bool traceWanted(TraceLevel level);

inline void traceDebug(std::string_view tag, std::string_view msg) { trace(TraceLevel::Debug, tag, msg); }
inline void traceInfo(std::string_view tag, std::string_view msg) { trace(TraceLevel::Info, tag, msg); }
inline void traceWarn(std::string_view tag, std::string_view msg) { trace(TraceLevel::Warn, tag, msg); }
inline void traceError(std::string_view tag, std::string_view msg) { trace(TraceLevel::Error, tag, msg); }

// A secret (token, player id, name) as it may appear in a trace: its length and a short
// non-reversible fingerprint, never the text itself.
std::string redact(std::string_view secret);

}  // namespace lf
