#include "levels/level12/logic.h"

#include "levels/level12/hints.h"
#include "levels/level12/items.h"
#include "levels/level12/music.h"
#include "levels/level12/scenes.h"
#include "levels/level12/use_rules.h"
#include "platform/display/stage.h"

namespace lf::level12 {

namespace {

constexpr const char* kWalkthroughLink = "https://video.lanternfold.example/level12/walkthrough";

// The message clip's frames that only hide it.
constexpr int kQuietFirst = 54;
constexpr int kQuietLast = 58;

}  // namespace

engine::EngineOptions engineOptions() {
  engine::EngineOptions o;
  o.sounds.music = &kMusic;
  o.hints.wayBackSetsBack = true;  // a room pointer also leaves the back button on its room
  // The pouch opens iner2, every piece of the board iner1.
  o.strip.innerViews = {{kPouch, "iner2"}};
  for (int k = kFirstPiece; k <= kLastPiece; ++k) o.strip.innerViews[k] = "iner1";
  o.strip.groupItems[kBattery] = 1;  // both batteries in one slot, counted by Gobj1
  // The pouch goes once its disc is taken (after that pick-up, on closing iner2, at the start);
  // the pieces go once the panel lock is solved.
  o.strip.usedUp = {{.item = kPouch, .flag = "cd_taken1", .closing = "iner2", .atPickUp = true}};
  for (int k = kFirstPiece; k <= kLastPiece; ++k)
    o.strip.usedUp.push_back({.item = k, .flag = "num4_Corrected"});
  o.pickUp.inputOnBeforeTaskRules = true;
  o.nav = {.zoomOn = engine::NavEvent::Click,
           .innerCloseName = "closeBtn",
           .subCloseName = "clstn",
           // "zoom24" is the way to main3; zoom23 and the arrows back into close-ups open them
           // without listing a scene hint as seen.
           .roomAliases = {{"bmain2", "main2"},
                           {"bmain3", "main3"},
                           {"dmain3", "main3"},
                           {"zoom24", "main3"},
                           {"zoom23", "zoom23"},
                           {"bzoom23", "zoom23"},
                           {"bzoom1", "zoom1"},
                           {"bzoom9", "zoom9"}}};
  o.scenes.messageMs = 3500;
  o.frames.start.clearsBackFrame = true;
  o.clock.writesSaved = false;
  o.progress.steps = {5, {}};
  o.hints.closeSound = "CloseBtn";
  o.hints.handPaths = {{"zoom6", {}, 9},       {"zoom2", {}, 10}, {"zoom4", {}, 11},
                       {"zoom9", {}, 12},      {"zoom16", {kDisc}, 13},
                       {"zoom20", {}, 14}};
  o.skips.walkthroughLink = kWalkthroughLink;
  return o;
}

GameMc_12::GameMc_12() : GameMcOf(engineOptions()) { scenes = sceneRows(); }

void GameMc_12::gameFrameLevel() {
  setItemNames(itemsTsv());
  setHintOrder(kCloseUpOrder, 54);
  useRules = level12::useRules();
  taskRules[1] = [](engine::GameMc& mc) { return mc.state().flag("cd_taken1"); };
  taskRules[2] = [](engine::GameMc& mc) {
    return mc.state().flag("battery_taken1") && mc.state().flag("battery_taken2");
  };
  installHints(*this);
  for (int f = kQuietFirst; f <= kQuietLast; ++f)
    addFrameScript(f, [this] {
      if (auto m = clip("Mtxt")) m->setVisible(false);
    });
}

bool GameMc_12::zoomFunLevel(const std::string& name) {
  if (name == "bzoom3") return true;  // the arrow of zoom3 leads nowhere
  if (name != "zoom17") return false;
  // The clue of the card lock shows only once the disc is in and the picture tube has run; until
  // then the hot spot leads to main2, where those steps are.
  Data_12& d = data();
  go(d.i7_Hit && d.Box_hit ? "zoom17" : "main2");
  GlowVisFalseFun();
  playsound("arrowsnd");
  return true;
}

void GameMc_12::pauseGame(Event&) {
  // The click starts and is stopped with every other sound: the pause makes no sound.
  GlowVisFalseFun();
  pausevar = true;
  playsound(engine::kClickSound);
  if (engine::Host* h = host())
    if (auto overlay = h->pauseMc()) overlay->setVisible(true);
  stopAllSounds();
  callApp();
}

void GameMc_12::HintCountFun1() {
  if (labelNow() == "main1") {
    GlowVisFalseFun();
    HEnterCom = false;
    if (runRoomScan({.room = "main1", .first = 1, .last = 2})) return;
  }
  GameMc::HintCountFun1();
}

void GameMc_12::scanRoom(const engine::RoomScan& scan) {
  if (runRoomScan(scan)) return;
  if (scan.room != "main2") {
    endHint(scan.fallback);
    return;
  }
  // main2 after its scan: the panel lock, the sequence panel, the picture tube, else back.
  Data_12& d = data();
  auto pointer = [this](int n) { endHint(engine::HintEnd::wayBack(std::string(roomOfIndex(n)), n, n)); };
  if (!d.num_Corrected[4])
    pointer(15);
  else if (!d.num21_Corrected)
    pointer(14);
  else if (!d.Box_hit)
    pointer(17);
  else
    endHint(engine::HintEnd::back());
}

void GameMc_12::sceneEntered(const std::string& label) {
  Data_12& d = data();
  // main1's way to main3 goes once nothing is left to do there.
  if (label == "main1")
    if (auto way = clip("zoom24")) way->setVisible(!(d.num_Corrected[5] && d.num21_Corrected));
  // The screen's spot opens its close-up only once the disc is in and the tube has run; until
  // then it leads to main2 (zoomFunLevel), and it is drawn and titled as that way.
  if (label == "main1")
    if (auto screen = clip("zoom17")) {
      const bool opens = d.i7_Hit && d.Box_hit;
      screen->setRole(opens ? Role::Look : Role::Go);
      screen->setTitle(opens ? "screen" : "screen (second room)");
    }
  // The cup's spot, once the switch is used from its twin here and before the tube has run, no
  // longer opens the cup: it passes on to the picture tube, which then shows the screen.
  // (Read as it is drawn: the twin's tap changes it while main2 stands.)
  if (label == "main2")
    if (auto cup = clip("zoom10")) {
      std::weak_ptr<DisplayObject> logic = self();
      cup->setCaption([logic](const MovieClip& c) -> std::string {
        auto mc = std::dynamic_pointer_cast<GameMc_12>(logic.lock());
        const bool passes = mc && mc->data().Puz_solvd[8] && !mc->data().Box_hit;
        const Stage* st = c.stage();
        const std::string words = passes ? "picture tube" : c.title();
        return st ? st->translate(words) : words;
      });
    }
  // Rooms and close-ups record the room they belong to as the back target.
  if (label == "main2" || label == "main3") setBackTarget(label);
}

int GameMc_12::frameIn(engine::GameMc& mc, std::string_view path) {
  auto* self = dynamic_cast<GameMc_12*>(&mc);
  if (!self) return 0;
  auto c = self->clip(path);
  return c ? c->currentFrame() : 0;
}

}  // namespace lf::level12
