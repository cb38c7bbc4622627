// The level-selection screen's ways to the maker's other apps: the more-games panel (a
// rotating page of store tiles), the chapter popup shown on the first entry of each run, and
// the news button that opens the news panel afresh.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/display.h"

namespace lf::shell {
class Shell;
}

namespace lf::shell::online {

class Online;

// The tiles (1..14) a state of the more-games panel (1..10, its frame) binds.
std::vector<int> moreGamesTiles(int32_t state);

class MoreGames {
 public:
  explicit MoreGames(Online& o);

  // More-games panel.
  void moregamesvisibleFun();
  void Get_mcFun(Event& e);
  void closeFun();
  // The link and the tag of the tile pressed last.
  std::string sdinc, sdinck;

  // Chapter popup.
  void chapterfun();
  void gotolevels();
  void gotomgame();

  // The news button.
  void news_btnFun();

 private:
  Online& o_;
  Shell& sh_;
};

}  // namespace lf::shell::online
