// The analytics service: named events with parameters.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/value/value.h"

namespace lf {

// Parameters of an event, in order; values may be text, numbers, booleans or records.
using AnalyticsParams = std::vector<std::pair<std::string, Value>>;

// The standard parameter keys and the standard app-open event.
namespace analytics_param {
inline constexpr const char* kItemId = "item_id";
inline constexpr const char* kContentType = "content_type";
inline constexpr const char* kLevelName = "level_name";
inline constexpr const char* kValue = "value";
}  // namespace analytics_param
inline constexpr const char* kAppOpenEvent = "app_open";

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual bool isSupported() const = 0;
  // Starts the service; false when it could not start (events are still accepted).
  virtual bool initialise() = 0;
  // Sends one event at once. Never throws; a failure is traced.
  virtual void logEvent(std::string_view name, const AnalyticsParams& params = {}) = 0;
  // The standard app-open event.
  virtual void appOpen(const AnalyticsParams& params = {}) = 0;
};

}  // namespace lf
