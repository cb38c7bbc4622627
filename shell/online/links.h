// Links out of the app: the dispatcher of the pending link code, the exit panel's yes/no
// popup, the more-games button, and the level-selection screen's developer tools (the server
// switch and the zero-coins button), which exist only in developer builds.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/movie/library.h"

namespace lf::shell {
class Shell;
}

namespace lf::shell::online {

class Online;

// Whether the developer tools act: on in developer builds; a deployment (or a test) may turn
// them off. Clips made while off stay hidden and unbound.
bool developerTools();
void setDeveloperTools(bool on);

// Outside addresses (configuration: the maker's other apps and pages).
struct LinkTable {
  std::string developerPage = "https://store.example/apps/dev?id=ostrel.games";
  // Store pages of the apps on the exit panel's pictures 1..5 and of the one on 6 and 7.
  std::array<std::string, 6> exitPictureApps = {
      "com.ostrel.quillhaven",   "com.ostrel.farrowmere.escape2", "com.ostrel.mistlane",
      "com.ostrel.harbourrooms", "com.ostrel.cinderhall",         "com.ostrel.lanternfold2"};
  // Codes 43, 52 and 55: three other apps of the maker.
  std::string app43 = "com.ostrel.quillhaven";
  std::string app52 = "com.ostrel.mistlane";
  std::string app55 = "com.ostrel.cinderhall";
  // A developer's server on the local network (developer builds only).
  std::string localServer = "http://localhost:8000/";

  // The maker's pages: a social page, a short-message account, a photo account and a
  // messaging channel (the contact panels, the follow panel and the news panel's contact row).
  std::string socialPage = "https://social.example/ostrelgames";
  std::string shortMessagePage = "https://short.example/ostrelgames";
  std::string photoPage = "https://photos.example/ostrelgames";
  std::string messagingChannel = "https://chat.example/channel/ostrelgames";
  // The apps of the three store tiles, and the one the chapter popup offers (with the item its
  // analytics event names).
  std::array<std::string, 3> storeTileApps = {"com.ostrel.harbourrooms", "com.ostrel.mistlane",
                                              "com.ostrel.quillhaven"};
  std::string chapterApp = "com.ostrel.farrowmere.escape2";
  std::string chapterItem = "FarrowmereEscape2";
  // The news panel's two promotion bars: an app id and a short name for analytics per
  // position (14 on bar 1, 13 on bar 2).
  struct NewsApp {
    std::string appId, name;
  };
  std::vector<NewsApp> newsBar1 = {
      {"com.ostrel.quillhaven", "Quillhaven"},   {"com.ostrel.mistlane", "Mistlane"},
      {"com.ostrel.cinderhall", "Cinderhall"},   {"com.ostrel.harbourrooms", "HarbourRooms"},
      {"com.ostrel.lanternfold2", "Lanternfold2"}, {"com.ostrel.farrowmere.escape2", "Farrowmere2"},
      {"com.ostrel.saltmarsh", "Saltmarsh"},     {"com.ostrel.thornwick", "Thornwick"},
      {"com.ostrel.emberlight", "Emberlight"},   {"com.ostrel.gloamhouse", "Gloamhouse"},
      {"com.ostrel.briarcourt", "Briarcourt"},   {"com.ostrel.duskmere", "Duskmere"},
      {"com.ostrel.hollowpine", "Hollowpine"},   {"com.ostrel.ravensgate", "Ravensgate"}};
  std::vector<NewsApp> newsBar2 = {
      {"com.ostrel.ravensgate", "Ravensgate"},   {"com.ostrel.hollowpine", "Hollowpine"},
      {"com.ostrel.duskmere", "Duskmere"},       {"com.ostrel.briarcourt", "Briarcourt"},
      {"com.ostrel.gloamhouse", "Gloamhouse"},   {"com.ostrel.emberlight", "Emberlight"},
      {"com.ostrel.thornwick", "Thornwick"},     {"com.ostrel.saltmarsh", "Saltmarsh"},
      {"com.ostrel.cinderhall", "Cinderhall"},   {"com.ostrel.harbourrooms", "HarbourRooms"},
      {"com.ostrel.mistlane", "Mistlane"},       {"com.ostrel.quillhaven", "Quillhaven"},
      {"com.ostrel.lanternfold2", "Lanternfold2"}};
};

class LinkDispatcher {
 public:
  explicit LinkDispatcher(Online& o);

  LinkTable table;

  std::string storePage(const std::string& appId) const;

  void promoyesfun();  // dispatches the pending code at once
  void yesfun2();
  void exlink(int32_t n);
  void promoyes2fun();
  void yesfun();
  void nofun();
  void onclickeeFF();     // the exit panel's picture
  void moregameclkfun();  // the level-selection screen's more-games button

  // The server switch (`servmc`) and the zero-coins button (`makeZero`).
  void gotoserver();
  void makezeroFun();

 private:
  void open(const std::string& url);
  Online& o_;
  Shell& sh_;
};

// The server switch clip: binds itself in developer builds; in others it hides itself and
// takes no taps.
class ServerSwitch : public MovieClip {
 protected:
  void init() override;
};

// The zero-coins button: the same rule.
class ZeroCoinsButton : public MovieClip {
 protected:
  void init() override;
};

// Links the classes of the online services' clips into the shell's library.
void linkOnlineClips(Library& library);

}  // namespace lf::shell::online
