// One of each local service, made from one configuration.
//
// The loop must outlive the Services. The game takes the interfaces (AdService&, Analytics&,
// ...); tests reach the local classes to answer prompts and inject faults.
#pragma once

#include <filesystem>
#include <string>

#include "platform/services/lifecycle.h"
#include "platform/services/local_ads.h"
#include "platform/services/local_analytics.h"
#include "platform/services/local_game_services.h"
#include "platform/services/local_links.h"
#include "platform/services/local_push.h"
#include "platform/time/loop.h"

namespace lf {

struct ServicesConfig {
  std::filesystem::path storageFolder;  // analytics log, remembered consent and permission
  std::filesystem::path cloudFolder;    // the player's cloud account; empty: storage/"cloud"
  bool headless = false;                // no opener is launched
  // The application descriptor's version: one decimal number, as the update check compares
  // versions (the release's own semantic version is the project's).
  std::string appVersion = "1.0";
  LocalAdConfig ads;
  LocalConsentConfig consent;
  LocalGameServicesConfig games;
  LocalPushConfig push;
  LocalLinksOptions links;  // its headless flag is taken from `headless`
};

class Services {
 public:
  Services(Loop& loop, ServicesConfig config);
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  LocalAdService& ads() { return ads_; }
  LocalConsentService& consent() { return consent_; }
  LocalAnalytics& analytics() { return analytics_; }
  LocalGameServices& games() { return games_; }
  LocalPush& push() { return push_; }
  LocalLinks& links() { return links_; }
  AppLifecycle& lifecycle() { return lifecycle_; }
  const ServicesConfig& config() const { return config_; }

 private:
  static LocalLinksOptions linkOptions(const ServicesConfig& c);
  static std::filesystem::path cloudFolderOf(const ServicesConfig& c);

  ServicesConfig config_;
  LocalAdService ads_;
  LocalConsentService consent_;
  LocalAnalytics analytics_;
  LocalGameServices games_;
  LocalPush push_;
  LocalLinks links_;
  AppLifecycle lifecycle_;
};

}  // namespace lf
