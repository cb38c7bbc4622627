// The level movie's document class: the top clip of every level movie and the level's end of
// the handshake with the shell. It holds the logic clip `gameMc` and what the shell hands over
// in `getAccess`.
//
// What the shell uses of a level: `getAccess`, `gameMc()` (and through it the logic clip's
// operations `call`, `soundreset`, `removel`, `levelsound`, `timerfun`, `zoomFun`, `downFun`,
// `mouseOver`, `mouseOut`, `soundActions`, `pauseGame`, `upFun1`, `upFun`, `skipcoinfun`, the
// fields `pausevar`, `id`, `inventaryitemcount`, `sharedobj`, and `restartClock` /
// `attachInputHandlers` for the return from the background), `WalkThrough_url_no` and `bbj`.
#pragma once

#include <memory>
#include <string>

#include "engine/host.h"
#include "platform/display/display.h"
#include "platform/value/value.h"

namespace lf::engine {

class GameMc;

class LevelDocument : public MovieClip {
 public:
  // Whether the handshake starts the level's music (music on), so that it plays from the start
  // screen on; the other movies start it with the game.
  enum class Music { WithTheGame, AtHandOver };

  // `number`: the movie's own level number (level 253's movie holds 52).
  explicit LevelDocument(int number, Music music = Music::WithTheGame);
  ~LevelDocument() override;

  void init() override;

  // The handshake: keeps the language, the shell and the options, calls the shell's
  // `responseFun`, binds the shell's record "Game<WalkThrough_url_no>", copies the two sound
  // switches (starting the music where the movie does) and starts the logic clip with `call`.
  // Run again after a language change.
  virtual void getAccess(Host& shell, ObjectPtr options, std::string language);

  std::shared_ptr<GameMc> gameMc() const;

  Host* parentContainer = nullptr;
  bool isMobilePlatform = false;
  ObjectPtr obj;
  bool ycon = false;
  ObjectPtr bbj = Object::make();
  std::string languge = "english";
  int WalkThrough_url_no;
  bool bgsoundoff = false;      // music on when true
  bool effectsoundoff = false;  // effects on when true

 private:
  int number_;
  Music music_;
};

}  // namespace lf::engine
