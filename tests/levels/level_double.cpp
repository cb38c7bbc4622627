/*
 * Runs one built-in level inside a test by wiring a movie host and loader to the loop, storage and
 * shell that the base class provides. The constructor only prepares that machinery and the script
 * words; the level itself appears when `load` plays the movie in and attaches its document to the
 * base. Starting from a save and placing extra clips both build on a loaded level, and loading
 * again first unloads the one before.
 */
#include "tests/levels/level_double.h"

#include "app/script/level_commands.h"
#include "engine/document.h"
#include "levels/shipped.h"

namespace lf::leveltest {

// The two names differ below level 10: level 7 gives the base "level7_double" but its snapshot
// folder is "level07_double".
LevelDouble::LevelDouble(int level)
    : DoubleHost(level, "level" + std::to_string(level) + "_double"),
      level_(level),
      snapshots_(StageSnapshots::folder((level < 10 ? "level0" : "level") + std::to_string(level) +
                                        "_double")) {
  if (!levels::registerBuiltLevel(registry_, level))
    throw std::runtime_error("no level " + std::to_string(level) + " is built in");
  // The config holds plain pointers, so what they point to must outlive the host; `registry_` is
  // declared before `host_` and so is destroyed after it.
  movie::MovieHost::Config config;
  config.loop = &loop();
  config.shipped = &registry_;
  config.storage = &storage();
  host_ = std::make_unique<movie::MovieHost>(config);
  host_->join(shellLibrary());
  loader_ = movie::Loader::create(*host_);

  // Looks the document up at each call, so the script words follow a reload and get null while no
  // level is loaded.
  script::LevelFinder find = [this]() -> std::shared_ptr<engine::LevelDocument> {
    return loaded() ? std::static_pointer_cast<engine::LevelDocument>(doc().self()) : nullptr;
  };
  script::addLevelRoots(context(), find);
  script::addLevelCommands(commands(), find);
  context().setHosts({"double"});
  context().setStorageDir(folder());
  context().setSnapshot([this](const std::filesystem::path& file) {
    // A build without the SDL front-end runs the walkthroughs without pictures.
    return StageSnapshots::supported() ? snapshots_.take(stage(), file) : std::string();
  });
  context().setCaptions([this](std::string& lines) {
    std::vector<ScreenCaption> all;
    return StageSnapshots::supported() ? snapshots_.captions(stage(), all, &lines) : std::string();
  });
}

// The loader goes before the base takes the level away.
LevelDouble::~LevelDouble() { unload(); }

void LevelDouble::load(const std::string& language) {
  unload();
  const std::string name = "Game" + std::to_string(level_);
  loader_->load(movie::Source::shipped(name));
  loop().runUntil([this] { return loader_->state() != movie::Loader::State::Loading; }, 1000);
  // Also catches a load that is still under way when the wait runs out, as its state is then
  // Loading.
  if (loader_->state() != movie::Loader::State::Loaded)
    throw std::runtime_error(name + " did not load: " + loader_->error());
  auto d = std::dynamic_pointer_cast<engine::LevelDocument>(loader_->content());
  if (!d) throw std::runtime_error(name + "'s root is not a level document");
  shell().languge = language;
  attach(d, language);
}

void LevelDouble::onUnload() { loader_->unloadAndStop(); }

bool LevelDouble::startSaved(const std::string& label, const std::vector<std::string>& flags,
                             const std::vector<int>& frames) {
  ObjectPtr rec = writeSavedRecord(label, frames);
  for (const auto& f : flags) rec->set(f, Value(true));
  // The marker is known only from the loaded level's own options, so the level has to be loaded
  // once before the record can carry it, then loaded again to read it.
  load();
  // A level that tells a game under way by a marker of its own offers it with that marker.
  if (const auto& check = logic().options().save.check) {
    rec = writeSavedRecord(label, frames);
    for (const auto& f : flags) rec->set(f, Value(true));
    rec->set(check->key, Value(check->value));
    load();
  }
  return run("tap game.continuebtn\nadvance 10\n");
}

std::shared_ptr<MovieClip> LevelDouble::place(const std::string& symbol, const std::string& name,
                                              double x, double y) {
  if (!loader_->library()) return nullptr;
  Loop::OwnerScope asLevel(loop(), loader_->owner());  // its timers and listeners are the level's
  auto clip = std::dynamic_pointer_cast<MovieClip>(loader_->library()->instantiate(symbol));
  // Null here means the symbol gave no movie clip; the logic clip is left untouched.
  if (!clip) return nullptr;
  clip->setName(name);
  clip->setPosition(x, y);
  logic().addChild(clip);
  return clip;
}

int LevelDouble::slotOf(int item) { return script::slotOf(logic(), item); }

}  // namespace lf::leveltest
