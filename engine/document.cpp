/*
 * Runs the level's side of the handshake with the shell. Frame 1 sets stand-alone defaults;
 * `getAccess` overwrites them with the shell's values and must therefore come after that script.
 */
#include "engine/document.h"

#include "engine/game_mc.h"
#include "platform/trace/trace.h"

namespace lf::engine {

namespace {
constexpr const char* kTag = "engine.document";
}

LevelDocument::LevelDocument(int number, Music music)
    : WalkThrough_url_no(number), number_(number), music_(music) {}
LevelDocument::~LevelDocument() = default;

void LevelDocument::init() {
  addFrameScript(1, [this] {
    stop();
    ycon = true;
    bbj = Object::make();
    languge = "english";
    WalkThrough_url_no = number_;
    bgsoundoff = false;
    effectsoundoff = false;
  });
}

std::shared_ptr<GameMc> LevelDocument::gameMc() const {
  return std::dynamic_pointer_cast<GameMc>(getChildByName("gameMc"));
}

void LevelDocument::getAccess(Host& shell, ObjectPtr options, std::string language) {
  LevelOwner asLevel(*this);
  languge = std::move(language);
  parentContainer = &shell;
  obj = std::move(options);
  ycon = true;
  shell.responseFun();
  // Keyed by the public `WalkThrough_url_no`, which may have been changed since frame 1 set it
  // from `number_`.
  bbj = shell.gameRecord(WalkThrough_url_no);
  if (!bbj) {
    // The shell holds no record for this level: start from an empty one it files later.
    traceInfo(kTag, "no record Game" + std::to_string(WalkThrough_url_no) + " in the shell");
    bbj = Object::make();
  }
  effectsoundoff = shell.effectsoundoff;
  bgsoundoff = shell.bgsoundoff;
  auto mc = gameMc();
  if (!mc) {
    traceWarn(kTag, describe() + ": no logic clip 'gameMc'");
    return;
  }
  if (music_ == Music::AtHandOver && shell.bgsoundoff) mc->levelsound();
  // `call` takes its save record from this document's `bbj`, so the record must be bound before
  // this point.
  mc->call();
}

}  // namespace lf::engine
