/*
 * Checks links by scheme, records each request and, when launching is on, hands accepted links to
 * an external opener program. The opening methods build a LinkCall for handle(), which checks,
 * spawns and stores it; a bad app id or share is recorded as refused before that. spawn() keeps
 * the child's pid and makes sure a loop timer is running reapFinished() until no children are
 * left.
 */
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/services/local_links.h"
#include "platform/trace/trace.h"

extern char** environ;

namespace lf {

namespace {

constexpr const char* kTag = "links";
constexpr double kReapPeriodMs = 250;

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The scheme of a link, lower-cased; empty when it has none.
std::string schemeOf(std::string_view url) {
  // Only a letter followed by letters, digits, '+', '-' or '.' counts as a scheme: "MailTo:x"
  // gives "mailto", while "a/b:c" gives an empty string because of the slash.
  size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  if (!std::isalpha(static_cast<unsigned char>(url[0]))) return {};
  for (size_t i = 1; i < colon; ++i) {
    unsigned char c = static_cast<unsigned char>(url[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return {};
  }
  return lower(url.substr(0, colon));
}

// The id is appended to storePageBase unencoded, so characters such as '/', '?' or '&' that would
// change the address are rejected.
bool validAppId(std::string_view id) {
  if (id.empty()) return false;
  for (char c : id) {
    unsigned char u = static_cast<unsigned char>(c);
    if (!std::isalnum(u) && c != '.' && c != '_' && c != '-') return false;
  }
  return true;
}

}  // namespace

const char* linkKindName(LinkKind kind) {
  switch (kind) {
    case LinkKind::Url:
      return "url";
    case LinkKind::StorePage:
      return "store page";
    case LinkKind::Mail:
      return "mail";
    case LinkKind::Share:
      return "share";
  }
  return "?";
}

std::string percentEncode(std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    unsigned char u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += c;
    } else {
      // The high four bits come first: a space, 0x20, becomes %20.
      out += '%';
      out += hex[u >> 4];
      out += hex[u & 15];
    }
  }
  return out;
}

bool isAllowedLink(std::string_view url) {
  for (char c : url) {
    unsigned char u = static_cast<unsigned char>(c);
    // One control character anywhere refuses the link; share() gets its line break through because
    // it is already encoded as %0A.
    if (u < 0x20 || u == 0x7f) return false;
  }
  std::string scheme = schemeOf(url);
  // Without a scheme the offset is 0, which keeps substr in range even for an empty link; the last
  // comparison then refuses it.
  std::string_view rest = url.substr(scheme.size() + (scheme.empty() ? 0 : 1));
  if (scheme == "http" || scheme == "https" || scheme == "market") {
    return rest.size() > 2 && rest.substr(0, 2) == "//";
  }
  return scheme == "mailto";
}

LocalLinks::LocalLinks(Loop& loop, LocalLinksOptions options)
    : loop_(loop), options_(std::move(options)) {
  // An explicit launch option overrides both headless and LF_NO_OPEN. The variable turns launching
  // off only when it is exactly "1".
  if (options_.launch) {
    launch_ = *options_.launch;
  } else {
    const char* noOpen = std::getenv("LF_NO_OPEN");
    launch_ = !options_.headless && !(noOpen != nullptr && std::strcmp(noOpen, "1") == 0);
  }
}

LocalLinks::~LocalLinks() {
  // The timer's callback holds this, so it must not outlive the object.
  if (reaper_ != 0) loop_.cancel(reaper_);
  reapFinished();
  // Openers still running are left to end on their own; they are not waited for.
}

bool LocalLinks::openUrl(std::string_view url) {
  LinkCall call;
  call.kind = LinkKind::Url;
  call.url = std::string(url);
  return handle(std::move(call), {});
}

bool LocalLinks::openStorePage(std::string_view appId) {
  LinkCall call;
  call.kind = LinkKind::StorePage;
  if (!validAppId(appId)) {
    call.url = std::string(appId);
    call.refused = true;
    calls_.push_back(call);
    traceWarn(kTag, "store page refused: bad app id");
    return false;
  }
  call.url = options_.storePageBase + std::string(appId);
  return handle(std::move(call), {});
}

bool LocalLinks::composeMail(std::string_view mailtoUrl) {
  LinkCall call;
  call.kind = LinkKind::Mail;
  call.url = std::string(mailtoUrl);
  return handle(std::move(call), "mailto");
}

bool LocalLinks::isShareSupported() const { return options_.shareSupported; }

bool LocalLinks::share(std::string_view text, std::string_view url) {
  LinkCall call;
  call.kind = LinkKind::Share;
  call.text = std::string(text);
  call.sharedUrl = std::string(url);
  std::string scheme = schemeOf(url);
  if (!options_.shareSupported || !isAllowedLink(url) || scheme == "mailto") {
    call.refused = true;
    calls_.push_back(call);
    traceWarn(kTag, "share refused");
    return false;
  }
  std::string body = std::string(text) + "\n" + std::string(url);
  call.url = "mailto:?subject=" + percentEncode(text) + "&body=" + percentEncode(body);
  return handle(std::move(call), "mailto");
}

bool LocalLinks::handle(LinkCall call, std::string_view requiredScheme) {
  bool allowed =
      isAllowedLink(call.url) && (requiredScheme.empty() || schemeOf(call.url) == requiredScheme);
  if (!allowed) {
    call.refused = true;
    traceWarn(kTag, std::string(linkKindName(call.kind)) + " refused: scheme \"" +
                        schemeOf(call.url) + "\" is not allowed or the link is malformed");
    calls_.push_back(std::move(call));
    return false;
  }
  traceInfo(kTag, std::string("open ") + linkKindName(call.kind) + " " + call.url);
  // The result of handle() means accepted, not opened: it is true even with launching off or after
  // a failed spawn. The launched field carries the spawn result.
  if (launch_) call.launched = spawn(call.url);
  calls_.push_back(std::move(call));
  return true;
}

bool LocalLinks::spawn(const std::string& url) {
  std::string program = options_.opener;
  std::string argument = url;
  // The link travels whole as one argv entry, so it needs no quoting. argv takes writable
  // pointers, hence the local copies.
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    // posix_spawnp returns the error number itself, so rc is used here and not errno.
    traceWarn(kTag, "could not start the opener " + program + ": " + std::strerror(rc));
    return false;
  }
  children_.push_back(pid);
  if (reaper_ == 0) {
    Loop::OwnerScope app(loop_, 0);
    reaper_ = loop_.setInterval(kReapPeriodMs, [this] { reapFinished(); });
  }
  return true;
}

// WNOHANG makes waitpid answer 0 for a child still running, so the loop is not blocked; that
// child, or an interrupted call, is tried again on a later pass. After an erase i stays put,
// because the next pid has moved into its slot.
size_t LocalLinks::reapFinished() {
  size_t reaped = 0;
  for (size_t i = 0; i < children_.size();) {
    int status = 0;
    pid_t r = waitpid(children_[i], &status, WNOHANG);
    if (r == 0 || (r < 0 && errno == EINTR)) {
      ++i;
      continue;
    }
    if (r == children_[i] && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
      // A child ended by a signal has no exit code and is logged as -1.
      traceWarn(kTag, "the opener ended with status " +
                          std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1));
    }
    // Reaped, or no longer our child (r < 0): forget it either way.
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
    ++reaped;
  }
  // Setting reaper_ back to 0 lets the next spawn() start a new timer.
  if (children_.empty() && reaper_ != 0) {
    loop_.cancel(reaper_);
    reaper_ = 0;
  }
  return reaped;
}

}  // namespace lf
