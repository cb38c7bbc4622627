// Links out of the app: web pages, store pages, mail and the share sheet.
#pragma once

#include <string>
#include <string_view>

namespace lf {

class Links {
 public:
  virtual ~Links() = default;
  // Each answers false when the link is refused (a scheme other than http, https, mailto and
  // the store scheme "market", or a malformed link).
  virtual bool openUrl(std::string_view url) = 0;
  virtual bool openStorePage(std::string_view appId) = 0;
  virtual bool composeMail(std::string_view mailtoUrl) = 0;  // a "mailto:" link (RFC 6068)
  virtual bool isShareSupported() const = 0;
  virtual bool share(std::string_view text, std::string_view url) = 0;
};

// Percent-encodes everything but RFC 3986's unreserved characters, for the parts of a link
// (a mail subject or body, a query value).
std::string percentEncode(std::string_view text);

// "http", "https", "mailto" and "market" (the store scheme: market://details?id=<app id>)
// are allowed; false for anything else, for links without a scheme, and for links holding
// control characters.
bool isAllowedLink(std::string_view url);

}  // namespace lf
