/*
 * Appends analytics events to a local log, one JSON object per line, and reads that log back. Each
 * event goes through valueToJson() and is flushed before logEvent() returns. The file opens on
 * first need and is closed after a failed write, so the next event tries afresh; no earlier
 * initialise() is required.
 */
#include <cmath>
#include <system_error>

#include "platform/services/detail/delivery.h"
#include "platform/services/local_analytics.h"
#include "platform/trace/trace.h"

namespace lf {

namespace {

constexpr const char* kTag = "analytics";
constexpr int kMaxDepth = 64;  // deeper (or cyclic) records are cut off as null

nlohmann::json toJson(const Value& v, int depth) {
  // The outermost value has depth 0, so depths 0 to 64 are converted and anything at depth 65
  // becomes null. This also ends the recursion for a record that contains itself.
  if (depth > kMaxDepth) return nullptr;
  switch (v.type()) {
    case ValueType::Undefined:
    case ValueType::Null:
      return nullptr;
    case ValueType::Boolean:
      return v.asBool();
    case ValueType::Int:
      return v.toInt();
    case ValueType::UInt:
      return v.toUInt();
    case ValueType::Number: {
      double d = v.toNumber();
      // JSON has no NaN or infinity, so they are stored as null; an invalid date below is treated
      // likewise.
      if (!std::isfinite(d)) return nullptr;
      return d;
    }
    case ValueType::String:
      return v.asString();
    case ValueType::Array: {
      nlohmann::json out = nlohmann::json::array();
      if (ArrayPtr a = v.asArray()) {
        for (const Value& e : a->dense()) out.push_back(toJson(e, depth + 1));
      }
      return out;
    }
    case ValueType::Object: {
      nlohmann::json out = nlohmann::json::object();
      if (ObjectPtr o = v.asObject()) {
        for (const auto& [key, member] : o->entries()) {
          // Undefined members are left out, whereas undefined array elements become null so that
          // later elements keep their positions.
          if (member.isUndefined()) continue;
          out[key] = toJson(member, depth + 1);
        }
      }
      return out;
    }
    case ValueType::ByteArray: {
      nlohmann::json out = nlohmann::json::array();
      if (ByteArrayPtr b = v.asByteArray()) {
        for (uint8_t byte : b->bytes) out.push_back(byte);
      }
      return out;
    }
    case ValueType::Date: {
      double ms = v.asDate().ms;
      if (!std::isfinite(ms)) return nullptr;
      return ms;
    }
    case ValueType::Xml:
      return v.asXml().text;
  }
  return nullptr;
}

}  // namespace

nlohmann::json valueToJson(const Value& value) { return toJson(value, 0); }

LocalAnalytics::LocalAnalytics(Loop& loop, std::filesystem::path storageFolder)
    : loop_(loop), folder_(std::move(storageFolder)) {}

LocalAnalytics::~LocalAnalytics() { close(); }

bool LocalAnalytics::open() {
  if (file_ != nullptr) return true;
  std::error_code ec;
  // The error is not examined because fopen below fails anyway if the folder is unusable.
  std::filesystem::create_directories(folder_, ec);
  file_ = std::fopen(logPath().c_str(), "ab");
  return file_ != nullptr;
}

void LocalAnalytics::close() {
  if (file_ != nullptr) std::fclose(file_);
  // Resetting the pointer makes a second close() harmless and lets open() start again.
  file_ = nullptr;
}

bool LocalAnalytics::initialise() {
  if (open()) return true;
  traceWarn(kTag, "could not open the analytics log in the storage folder");
  return false;
}

void LocalAnalytics::logEvent(std::string_view name, const AnalyticsParams& params) {
  nlohmann::json line;
  line["t"] = static_cast<int64_t>(std::floor(loop_.epochMs()));  // whole epoch ms
  line["event"] = std::string(name);
  nlohmann::json p = nlohmann::json::object();
  for (const auto& [key, value] : params) {
    if (value.isUndefined()) continue;
    // A key given twice keeps its last value, and the JSON object sorts its keys, so the parameter
    // order is not kept.
    p[key] = valueToJson(value);
  }
  line["params"] = std::move(p);
  // Text that is not valid UTF-8 is replaced rather than refused: logging never throws.
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  text += '\n';

  bool ok = open();
  if (ok) {
    ok = std::fwrite(text.data(), 1, text.size(), file_) == text.size();
    // fflush stands first so that it runs even after a short write; ok then holds only if both
    // succeeded.
    ok = std::fflush(file_) == 0 && ok;
    if (!ok) close();  // reopened by the next event
  }
  // Traces only when the state changes: ten failed events in a row give one warning, and the next
  // success gives one notice.
  if (!ok && !failing_) {
    traceWarn(kTag, "could not append to the analytics log; events are lost until it works");
  } else if (ok && failing_) {
    traceInfo(kTag, "the analytics log is writable again");
  }
  failing_ = !ok;
  traceDebug(kTag, "event " + std::string(name));
}

void LocalAnalytics::appOpen(const AnalyticsParams& params) { logEvent(kAppOpenEvent, params); }

std::vector<AnalyticsRecord> readAnalyticsLog(const std::filesystem::path& storageFolder) {
  std::vector<AnalyticsRecord> out;
  auto text = services_detail::readFile(storageFolder / kAnalyticsLogName);
  if (!text) return out;
  size_t start = 0;
  int lineNo = 0;
  while (start < text->size()) {
    size_t end = text->find('\n', start);
    // A last line without a newline is still read: in a 10-byte text end becomes 10 and start 11,
    // which stops the loop.
    if (end == std::string::npos) end = text->size();
    std::string_view line(text->data() + start, end - start);
    start = end + 1;
    // Blank lines are counted too, so the number in a warning matches the file.
    ++lineNo;
    if (line.empty()) continue;
    auto j = nlohmann::json::parse(line, nullptr, false);
    if (!j.is_object() || !j.contains("t") || !j["t"].is_number() || !j.contains("event") ||
        !j["event"].is_string() || !j.contains("params") || !j["params"].is_object()) {
      traceWarn(kTag, "analytics log line " + std::to_string(lineNo) + " is not a record");
      continue;
    }
    AnalyticsRecord r;
    r.t = j["t"].get<double>();
    r.event = j["event"].get<std::string>();
    r.params = std::move(j["params"]);
    out.push_back(std::move(r));
  }
  return out;
}

}  // namespace lf
