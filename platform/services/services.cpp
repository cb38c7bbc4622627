/*
 * Builds the seven services on one loop from a single configuration. config_ is initialised first
 * and the services read from it, because the constructor's parameter has been moved from by then.
 */
#include "platform/services/services.h"

#include <utility>

namespace lf {

LocalLinksOptions Services::linkOptions(const ServicesConfig& c) {
  LocalLinksOptions o = c.links;
  // Either flag is enough to make the links headless.
  o.headless = o.headless || c.headless;
  return o;
}

// An empty cloudFolder with storage folder "save" gives "save/cloud".
std::filesystem::path Services::cloudFolderOf(const ServicesConfig& c) {
  if (!c.cloudFolder.empty()) return c.cloudFolder;
  return c.storageFolder / "cloud";
}

Services::Services(Loop& loop, ServicesConfig config)
    : config_(std::move(config)),
      ads_(loop, config_.ads),
      consent_(loop, config_.storageFolder, config_.consent),
      analytics_(loop, config_.storageFolder),
      games_(loop, cloudFolderOf(config_), config_.games),
      push_(loop, config_.storageFolder, config_.push),
      links_(loop, linkOptions(config_)),
      lifecycle_(loop, config_.appVersion) {}

}  // namespace lf
