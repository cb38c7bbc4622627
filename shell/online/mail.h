// The support mail: its subject and body in the current language (device lines, a greeting to
// the maker, the game's name and version, empty lines for the issue, level and comment), the
// support popup, and the mail link (RFC 6068: subject and body percent-encoded, line breaks as
// CR LF).
#pragma once

#include <string>
#include <string_view>

namespace lf::shell {
class Shell;
}

namespace lf::shell::online {

class Online;

struct MailAddresses {
  std::string support = "support@ostrel.example";
  std::string copy1 = "care@ostrel.example";
  std::string copy2 = "games@ostrel.example";
};

// The texts of one language; false (and nothing set) for a language without a template.
struct MailTexts {
  std::string gameName, message, subject, body;
};
bool mailTexts(std::string_view language, const std::string& version, const std::string& os,
               const std::string& manufacturer, const std::string& model, MailTexts* out);

// "mailto:" + recipient + "?cc=" + copies + "&subject=" + subject + "&body=" + body.
std::string mailLink(const MailAddresses& to, std::string_view subject, std::string_view body);

class SupportMail {
 public:
  explicit SupportMail(Online& o);
  MailAddresses addresses;

  void ContactDetails();
  void ContactFun();
  std::string link() const;

 private:
  Online& o_;
  Shell& sh_;
};

}  // namespace lf::shell::online
