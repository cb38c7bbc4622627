// What a level movie (and the common user-interface movie) is handed of the shell: the fields it
// reads and writes and the operations it calls. A level reaches the shell only through this
// class, so a level builds without any shell header and can ship as a downloadable bundle.
//
// The fields are plain data, as a level reads them directly (`host.totalCoins`,
// `host.SarrShownHint`); the shell declares their record keys, start values and persistence
// (the shell writes them to its main progress record). A level that changes a field the shell
// persists puts it into `sharedobj3` itself when it says so (`hintvar`, `SarrShownHint`); the
// file catches up with the shell's next record write.
//
// This header is part of the interface a level's code is built against: a change to the layout
// of Host or of its virtual functions needs a bump of LF_ENGINE_INTERFACE_VERSION.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/display.h"
#include "platform/value/value.h"

namespace lf {
class SoundLibrary;
}

namespace lf::engine {

// The answer of a paid-help request: true = paid or free, go on; false = the panel was closed.
using HelpCallback = std::function<void(bool)>;

class Host {
 public:
  virtual ~Host() = default;

  // ---- constants ----
  static constexpr int32_t REQUIRED_HINT_PUZZLE_COINS = 5;  // price of one hint of any kind
  static constexpr int32_t JUST_EARN_COINS = 0;  // earn-state code: open the coin panel only

  // ---- fields a level reads (and some it writes) ----
  int32_t ssst = 0;  // the current level number 1..256; 0 while none was chosen
  std::string languge;  // language name: the frame text clips show ("english" ...)
  std::string str3;     // the chosen language as its button number 1..25 in text; "" before
  bool effectsoundoff = false;  // effects ON when true
  bool bgsoundoff = false;      // music ON when true
  int32_t totalCoins = 0;       // coin balance; a level subtracts a hint's price directly
  int32_t REQUIRED_SKIP_PUZZLE_COINS = 0;
  int32_t REQUIRED_WALKTHROUGH_COINS = 0;
  int32_t REQUIRED_VIDEO_PUZZLE_COINS = 0;
  bool dontshow_hintvar = false;  // charge hints at once, without the price panel
  bool hintvar = false;           // a hint was just paid: the level plays its coin animation
  ArrayPtr SarrShownHint;   // scene-hint ids already paid: level number then hint number, text
  ArrayPtr ZSarrShownHint;  // close-up hint ids already paid
  ObjectPtr sharedobj3;     // the main progress record
  ArrayPtr arrWalkthroughUrl;  // per level: walkthrough link; a level writes its own entry
  ArrayPtr arrskipvideoUrl;    // per level, video 1..6: puzzle-video link; written by the level
  int32_t walkNO = 0;  // level number the common user-interface movie passes back

  // ---- the level's saved state record ----
  // The shell's object "Game<N>": the record the level binds at hand-over and writes its saved
  // flags into; null while the shell holds none for that level.
  virtual ObjectPtr gameRecord(int32_t level) const = 0;
  // Files `record` as the current level's state (it becomes "Game<ssst>") in its range file;
  // a null record does nothing.
  virtual void storeData1(const ObjectPtr& record) = 0;

  // ---- operations ----
  virtual void responseFun() = 0;  // called first by every hand-over; nothing is expected back
  virtual void MainStorage() = 0;  // writes the whole main progress record
  // A new instance of a library symbol by class name: the common user-interface movie's
  // classes first, then the shell's; null when neither has it.
  virtual DisplayObjectPtr getClass(std::string_view className) = 0;
  virtual void Playsound(std::string_view soundClass) = 0;  // an effect, when effects are on
  virtual void mutefun() = 0;    // flips the effects switch and writes the record
  virtual void bgmutefun() = 0;  // flips the music switch and writes the record
  virtual std::shared_ptr<MovieClip> pauseMc() = 0;  // the shell's pause overlay
  virtual void main_langfun() = 0;  // hides the level and opens the shell's language panel
  virtual void shared_object(int32_t level) = 0;  // the level is complete
  virtual void MainMenu() = 0;     // leaves the level
  virtual void checkRFun() = 0;    // rating check at the level's end
  virtual void rFun() = 0;         // opens the rating prompt
  virtual void ContactFun() = 0;   // the support-mail panel
  virtual void shareGameFun() = 0;

  // ---- paid help ----
  virtual void earnCoins(int32_t earnState) = 0;  // opens the coin panel
  // Scene and close-up hints: charged once per id (level followed by hint number).
  virtual void deductHint1PuzzleCoins(HelpCallback done, int32_t level, int32_t hintNumber,
                                      int32_t kind) = 0;
  // Hint-list cards; the first two values are not read.
  virtual void deductHintPuzzleCoins(int32_t kind, const Value& unused, HelpCallback done) = 0;
  // The yes/no question before a skip; Yes calls the level's skipcoinfun<puzzle>.
  virtual void deductSkipPuzzleCoinsAsk(int32_t kind, int32_t puzzle, HelpCallback unused) = 0;
  // Charges a puzzle skip; `done(true)` when it is granted.
  virtual void deductSkipPuzzleCoins(int32_t kind, const Value& unused, HelpCallback done) = 0;
  virtual void deductskipvideoCoins(int32_t level, int32_t video) = 0;
  virtual void deductWalkthroughCoins(int32_t level) = 0;

  // ---- added for the level engine (defaults keep a shell that does not offer them working) ----
  // The shell's sound library: a level's own sounds have it as their parent, and its mixer is
  // the one "stop every sound" stops. Null when the shell plays no sound.
  virtual SoundLibrary* soundLibrary() { return nullptr; }
  virtual void ClickSoundFun() { Playsound("click"); }  // the shell's click effect
  virtual void onclickNextprew1() {}  // leave the level and start the next one
  virtual void onclickNextLevel1() {}  // leave the level and start level 1
  // Stop every sound and leave the level for the next one (after the last level: level 1).
  virtual void onclickNextFun() {}
  // Forwarded by the common user-interface bridge (CommonCode).
  virtual void gameearn_reset() { earnCoins(JUST_EARN_COINS); }  // the top bar's coin button
  virtual void gameearn_reset1() {}  // its second coin button
  virtual void levelSkip_Main() {}   // sends the level to its completion frame
  virtual void rateusFun() {}        // the rating step
  virtual void walkthroughFun(int32_t /*level*/) {}
  virtual void deductSkiplevelkeys(int32_t /*level*/, HelpCallback /*done*/) {}
  virtual void skippuzzlefun(int32_t /*a*/, int32_t /*b*/) {}  // accepts a puzzle-video request
  // Whether one of the shell's panels (paid help, the coin shop, the pause screen) covers the
  // level: a level's game that runs by the frame holds still meanwhile.
  virtual bool panelCovers() { return false; }
  bool MenuVar = false;  // set by the bridge's second home button; nothing reads it
};

}  // namespace lf::engine
