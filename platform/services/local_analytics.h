// Local analytics: every event becomes one JSON line in "analytics.jsonl" in the storage
// folder, {"t": epochMs, "event": name, "params": {...}}, appended and flushed at once.
#pragma once

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/services/analytics.h"
#include "platform/time/loop.h"

namespace lf {

inline constexpr const char* kAnalyticsLogName = "analytics.jsonl";

class LocalAnalytics : public Analytics {
 public:
  LocalAnalytics(Loop& loop, std::filesystem::path storageFolder);
  ~LocalAnalytics() override;
  LocalAnalytics(const LocalAnalytics&) = delete;
  LocalAnalytics& operator=(const LocalAnalytics&) = delete;

  bool isSupported() const override { return true; }
  bool initialise() override;
  void logEvent(std::string_view name, const AnalyticsParams& params = {}) override;
  void appOpen(const AnalyticsParams& params = {}) override;

  std::filesystem::path logPath() const { return folder_ / kAnalyticsLogName; }

 private:
  bool open();
  void close();

  Loop& loop_;
  std::filesystem::path folder_;
  std::FILE* file_ = nullptr;
  bool failing_ = false;  // the last write failed (traced once per failing stretch)
};

// One line of an analytics log.
struct AnalyticsRecord {
  double t = 0;
  std::string event;
  nlohmann::json params;  // an object
};

// Reads a log back, in order; lines that are not records are skipped (and traced).
std::vector<AnalyticsRecord> readAnalyticsLog(const std::filesystem::path& storageFolder);

// A value as JSON: numbers that are not finite and holes become null; undefined members are
// left out; dates are epoch milliseconds; byte arrays are arrays of numbers.
nlohmann::json valueToJson(const Value& value);

}  // namespace lf
