// Local links: every call is recorded; allowed links are handed to the desktop's opener
// ("xdg-open" by default) as one argument, spawned directly (never through a shell) and
// reaped later from the loop without waiting. A share becomes a mail link carrying the text
// and the shared link. The loop must outlive it.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/services/links.h"
#include "platform/time/loop.h"

namespace lf {

struct LocalLinksOptions {
  bool headless = false;
  // Unset: launch the opener unless headless or the environment has LF_NO_OPEN=1.
  std::optional<bool> launch;
  std::string opener = "xdg-open";  // a program name (searched in PATH) or a path
  std::string storePageBase = "market://details?id=";
  bool shareSupported = true;
};

enum class LinkKind { Url, StorePage, Mail, Share };
const char* linkKindName(LinkKind kind);

struct LinkCall {
  LinkKind kind = LinkKind::Url;
  std::string url;        // the link as handed to the opener (for a share: the mail link)
  std::string text;       // a share's text
  std::string sharedUrl;  // a share's link
  bool refused = false;
  bool launched = false;  // the opener was started
};

class LocalLinks : public Links {
 public:
  explicit LocalLinks(Loop& loop, LocalLinksOptions options = {});
  ~LocalLinks() override;
  LocalLinks(const LocalLinks&) = delete;
  LocalLinks& operator=(const LocalLinks&) = delete;

  bool openUrl(std::string_view url) override;
  bool openStorePage(std::string_view appId) override;
  bool composeMail(std::string_view mailtoUrl) override;
  bool isShareSupported() const override;
  bool share(std::string_view text, std::string_view url) override;

  const std::vector<LinkCall>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  bool launches() const { return launch_; }

  // Openers started and not yet reaped.
  size_t runningOpeners() const { return children_.size(); }
  // Reaps the openers that have ended, without waiting; the loop calls it on an interval
  // while any runs. Returns how many were reaped.
  size_t reapFinished();

 private:
  bool handle(LinkCall call, std::string_view requiredScheme);
  bool spawn(const std::string& url);

  Loop& loop_;
  LocalLinksOptions options_;
  bool launch_;
  std::vector<LinkCall> calls_;
  std::vector<pid_t> children_;
  TaskId reaper_ = 0;
};

}  // namespace lf
