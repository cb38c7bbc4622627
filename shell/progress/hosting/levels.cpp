/*
 * Turns a level number into the facts the hosting code needs: its movie's name, whether it ships
 * or is downloaded, its map page and its family. The family then selects a layout that says where
 * the movie's clips lie and how its record is treated at completion. Nothing here keeps changing
 * state; the layouts are constants built on first use.
 */
#include "shell/progress/hosting/levels.h"

namespace lf::shell::hosting {

std::string movieName(int32_t level) { return "Game" + std::to_string(level); }
std::string movieFile(int32_t level) { return movieName(level) + kMovieExtension; }

bool isShipped(int32_t level, int32_t offlinecount) {
  if (level == 0) return false;
  // With an offlinecount of 21, levels 21 and 253 are shipped and 22 is not.
  return level <= offlinecount || (level >= 253 && level <= kLastLevel);
}

bool isDownloaded(int32_t level, int32_t offlinecount) {
  return level >= 1 && level <= kLastDownloadedLevel && !isShipped(level, offlinecount);
}

int32_t levelAfter(int32_t level) { return level >= kLastLevel ? 1 : level + 1; }

int32_t mapPage(int32_t level) {
  if (level <= 14 || level >= 253) return 1;
  if (level >= 249) return 15;
  // Integer division groups 18 levels to a page: 15 and 32 both give 2, 33 gives 3 and 248 gives
  // 14.
  return 2 + (level - 15) / 18;
}

Family familyOf(int32_t level) {
  // The tests rise in order, so each needs only its upper bound. The check for 253 and above has
  // to come first, or those levels would fall through to CommonUi.
  if (level <= 51 || level >= 253) return Family::Classic;
  if (level <= 56) return Family::Container52;
  if (level <= 91) return Family::Container57;
  if (level <= 101) return Family::Container92;
  if (level <= 121) return Family::Direct102;
  if (level == 122) return Family::Direct122;
  if (level <= 151) return Family::Container123;
  return Family::CommonUi;
}

const FamilyLayout& layoutOf(Family f) {
  // The layouts are static because callers receive references to them, which stay valid after the
  // return.
  static const std::vector<std::string> popup{"gameMc.sharedPopup.lang1",
                                              "gameMc.sharedPopup.btnContinue",
                                              "gameMc.sharedPopup.btnPlay"};
  static const std::vector<std::string> containerPopup{
      "gamecontainer.gameMc.sharedPopup.lang1", "gamecontainer.gameMc.sharedPopup.btnContinue",
      "gamecontainer.gameMc.sharedPopup.btnPlay"};
  // The last two values are numberAsLanguage and emptiedWhenDone. Only this layout and direct122
  // have the record emptied.
  static const FamilyLayout classic{"gameMc", "gameMc", popup, false, true};
  static const FamilyLayout container{"gamecontainer.gameMc", "gamecontainer", containerPopup,
                                      false, false};
  static const FamilyLayout container57{"gamecontainer.gameMc",
                                        "gamecontainer",
                                        {"gamecontainer.gameMc.mc_Indication.lang1",
                                         "gamecontainer.gameMc.mc_Indication.btnContinue",
                                         "gamecontainer.gameMc.mc_Indication.btnPlay",
                                         "gamecontainer.gameMc.btnPlay",
                                         "gamecontainer.gameMc.btnContinue"},
                                        false,
                                        false};
  static const FamilyLayout direct{"gameMc", "gameMc", popup, false, false};
  static const FamilyLayout direct122{"gameMc", "gameMc", popup, false, true};
  static const FamilyLayout commonUi{"gameMc", "gameMc", {}, true, false};
  switch (f) {
    case Family::Classic:
      return classic;
    case Family::Container52:
    case Family::Container92:
    case Family::Container123:
      return container;
    case Family::Container57:
      return container57;
    case Family::Direct102:
      return direct;
    case Family::Direct122:
      return direct122;
    case Family::CommonUi:
      return commonUi;
  }
  // Reached only for a value outside the enum.
  return classic;
}

}  // namespace lf::shell::hosting
