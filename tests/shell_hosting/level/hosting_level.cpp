/*
 * Defines a one-room level on the engine and links it into a movie library, either as a loadable
 * module or as a shipped movie, as the build macro selects. link() reads the level number from the
 * movie's name and registers a document that carries it, along with the logic class. The logic
 * attaches its buttons as the room and the end frame are set up; their taps then change the saved
 * state, call the host or go to the common interface's bridge.
 */
#include <memory>
#include <string>

#include "engine/common_ui.h"
#include "engine/document.h"
#include "engine/game_mc.h"
#include "engine/state.h"
#include "platform/movie/library.h"
#include "platform/movie/movie.h"

#ifdef LF_HOSTING_LEVEL_SHIPPED
#include "tests/shell_hosting/level/hosting_level.h"
#define LF_HOSTING_LEVEL_NS shipped
#else
#include "platform/movie/loader/abi.h"
#define LF_HOSTING_LEVEL_NS module
#endif

// The module and the test program each carry their own copy of these classes, in their own
// namespace, so neither sees the other's.
namespace lf::hostingtest::LF_HOSTING_LEVEL_NS {

class Data : public engine::ClassicState {
 public:
  // The string is the key under which the flag appears in the saved record, so the tests' lookups
  // depend on it.
  engine::Flag lamp_on{*this, "lamp_on"};
};

engine::EngineOptions levelOptions() {
  engine::EngineOptions o;
  o.tasks.list = {};
  return o;
}

class Logic : public engine::GameMcOf<Data> {
 public:
  Logic() : GameMcOf(levelOptions()) {}
  void init() override {
    GameMc::init();
    addScene("main1", [this] {
      roomScene("main1");
      onTap("lampbtn", &Logic::lampFn);
      onTap("donebtn", &Logic::doneFn);
      onTap("homebtn", &Logic::homeFn);
      // The web pages that the common interface's bridge offers its levels.
      onTap("feedbackbtn", &Logic::feedbackFn);
      onTap("moregamebtn", &Logic::moregameFn);
      onTap("othergamebtn", &Logic::othergameFn);
      onTap("moreactionbtn", &Logic::moreactionFn);
      onTap("walkpagebtn", &Logic::walkpageFn);
    });
  }
  void congFrame() override {
    // The engine's end frame is set up first, then the two extra buttons are attached.
    GameMc::congFrame();
    onTap("nextbtn", &Logic::nextFn);
    onTap("level1btn", &Logic::level1Fn);
  }

 private:
  void onTap(std::string_view path, void (Logic::*fn)(Event&)) {
    // A path that finds nothing is skipped silently, so a misspelt button shows up only as a tap
    // without effect.
    if (auto o = lookup(path)) o->addEventListener(ev::Click, this, fn);
  }
  void lampFn(Event&) { data().lamp_on.saveValue(Value(true)); }
  void doneFn(Event&) { go("cong"); }
  void homeFn(Event&) {
    // A level without a host ignores the tap.
    if (engine::Host* h = host()) h->MainMenu();
  }
  void nextFn(Event&) {
    if (engine::Host* h = host()) h->onclickNextprew1();
  }
  void level1Fn(Event&) {
    if (engine::Host* h = host()) h->onclickNextLevel1();
  }
  static engine::CommonCode& bridge() { return *engine::CommonCode::getInstance(); }
  void feedbackFn(Event& e) { bridge().funFeedBack(&e); }
  void moregameFn(Event& e) { bridge().funMoregame(&e); }
  void othergameFn(Event& e) { bridge().funOtherGame(&e); }
  void moreactionFn(Event& e) { bridge().funMoreBtnAction(&e); }
  void walkpageFn(Event& e) { bridge().funWalkThrough(&e); }
};

int levelOf(const Library& lib) {
  const std::string& name = lib.movie() ? lib.movie()->name : std::string();
  // "Game30" gives 30; no movie, or a name with another start, gives 0. Digits must follow "Game",
  // as std::stoi throws without them.
  return name.rfind("Game", 0) == 0 ? std::stoi(name.substr(4)) : 0;
}

void link(Library& lib) {
  const int level = levelOf(lib);
  // The number is captured by value, so making a document later does not need the library. It
  // comes from the name alone: a movie named "Game253" is level 253 even if its description was
  // made for 52.
  lib.link("HostingDoc", [level] { return std::make_shared<engine::LevelDocument>(level); });
  lib.link<Logic>("HostingLogic");
}

}  // namespace lf::hostingtest::LF_HOSTING_LEVEL_NS

#ifdef LF_HOSTING_LEVEL_SHIPPED
void lf::hostingtest::linkShippedLevel(Library& lib) { shipped::link(lib); }
#else
LF_MOVIE_MODULE(lf::hostingtest::module::link)
#endif
