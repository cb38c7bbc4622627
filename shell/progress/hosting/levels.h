// Level numbers, their movie files and their families: the facts about a level number that the
// hosting code looks up everywhere.
//
// A level movie is "Game<N>": the loader and the shell's per-level record use that name, the
// file in the storage folder and on the content server adds the movie extension. Levels 1 to
// `offlinecount` and 253 to 256 ship inside the app; 22 to 252 are downloaded.
//
// The family of a level number says where its logic clip lies below the movie's document class,
// which clips go to the language frame before the handshake and what the third argument of
// `getAccess` is. Only the first family has movies in the app; the others are the downloaded
// movies' layouts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lf::shell::hosting {

inline constexpr const char* kMovieExtension = ".lfm";
inline constexpr int32_t kLastLevel = 256;
inline constexpr int32_t kLastDownloadedLevel = 252;
inline constexpr const char* kVersionList = "LevelVersionCheck.xml";

std::string movieName(int32_t level);  // "Game<N>"
std::string movieFile(int32_t level);  // "Game<N>.lfm"

// N is not 0 and either N <= offlinecount or N is one of 253..256.
bool isShipped(int32_t level, int32_t offlinecount);
// A number the content server holds: not shipped, 1..252.
bool isDownloaded(int32_t level, int32_t offlinecount);
// The level after N: 256 goes to 1.
int32_t levelAfter(int32_t level);
// The level-map page of N: 1..14 page 1, then 18 levels a page, 249..252 page 15, 253..256 page 1.
int32_t mapPage(int32_t level);

enum class Family {
  Classic,       // 1..51 and 253..256 (the shipped levels)
  Container52,   // 52..56
  Container57,   // 57..91
  Container92,   // 92..101
  Direct102,     // 102..121
  Direct122,     // 122: started like 102..121, left like the first family
  Container123,  // 123..151
  CommonUi,      // 152..252: the common user-interface bridge
};
Family familyOf(int32_t level);

struct FamilyLayout {
  std::string logic;   // the logic clip below the document: "gameMc" or "gamecontainer.gameMc"
  std::string driver;  // the clip holding pausevar, id and the record: "gameMc" or "gamecontainer"
  std::vector<std::string> popupClips;  // sent to the language frame before the handshake
  bool numberAsLanguage = false;        // getAccess gets N instead of the language
  // How the record is marked fresh at completion: emptied and filed (first family and 122), or
  // only its "saved" marker removed.
  bool emptiedWhenDone = false;
};
const FamilyLayout& layoutOf(Family f);

}  // namespace lf::shell::hosting
