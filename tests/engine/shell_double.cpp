/*
 * Stands in for the shell that hosts a level, keeping each level's record in memory and on disk,
 * selling hints for coins, and driving leaving, backgrounding and resuming. The constructor
 * reloads the records already on disk; after that `storeData1` is the one place that writes them,
 * under the level number held in `ssst`. Hint requests either wait for `answerHint` or go straight
 * to `chargeHint`. The steps that touch the running level go through `logic()`, which is null
 * until a level is set and again after `MainMenu`.
 */
#include "tests/engine/shell_double.h"

#include <set>

#include "platform/time/loop.h"

namespace lf::enginetest {

namespace {

// The range file that files level N's record.
std::string rangeFile(int32_t n) {
  struct Range {
    int first, last;
  };
  // The spans differ (20 levels, then 25 or 26, and 4 in the last), so the file can't be had by
  // division. Level 130 gives "File126to151.conf".
  static const Range ranges[] = {{1, 20},    {21, 40},   {41, 60},   {61, 80},
                                 {81, 100},  {101, 125}, {126, 151}, {152, 176},
                                 {177, 201}, {202, 226}, {227, 252}, {253, 256}};
  for (const auto& r : ranges)
    if (n >= r.first && n <= r.last)
      return "File" + std::to_string(r.first) + "to" + std::to_string(r.last) + ".conf";
  // A number outside 1 to 256 falls back to the first file.
  return "File1to20.conf";
}

bool notInPlay(const std::string& label) {
  static const std::set<std::string> labels = {"cong", "inst", "game", "start"};
  return labels.count(label) > 0;
}

// Compares as text, so an entry stored as a number matches too.
bool listed(const ArrayPtr& list, const std::string& id) {
  for (const auto& v : list->dense())
    if (v.toString() == id) return true;
  return false;
}

}  // namespace

ShellDouble::ShellDouble(Storage& storage, SoundLibrary& sounds, std::shared_ptr<Library> library)
    : storage_(storage), sounds_(sounds), library_(std::move(library)) {
  languge = "english";
  effectsoundoff = true;
  bgsoundoff = true;
  totalCoins = 50;
  REQUIRED_SKIP_PUZZLE_COINS = 25;
  REQUIRED_VIDEO_PUZZLE_COINS = 10;
  REQUIRED_WALKTHROUGH_COINS = 30;
  SarrShownHint = Array::make();
  ZSarrShownHint = Array::make();
  sharedobj3 = Object::make();
  arrWalkthroughUrl = Array::make();
  arrskipvideoUrl = Array::make();
  // What an earlier run filed.
  for (int first : {1, 21, 41, 61, 81, 101, 126, 152, 177, 202, 227, 253}) {
    // These first levels must match the starts in `rangeFile`'s table; a range left out here would
    // be written but not reloaded.
    std::string file = rangeFile(first);
    if (!storage_.exists(file)) continue;
    auto read = storage_.readObject(file);
    if (!read.hasValue()) continue;
    // "Game23" fills `records_[23]`; other keys and values that aren't objects are passed over.
    for (const auto& [key, value] : read.value.asObject()->entries())
      if (key.rfind("Game", 0) == 0 && value.isObject())
        records_[Value(key.substr(4)).toInt()] = value.asObject();
  }
  pauseOverlay = library_->create("ShellPause");
  if (pauseOverlay) {
    pauseOverlay->setName("pauseMc");
    pauseOverlay->setVisible(false);
    pauseOverlay->on(ev::Click, [this](Event&) {
      pauseOverlay->setVisible(false);
      if (auto mc = logic()) mc->soundreset();
    });
  }
}

std::shared_ptr<engine::GameMc> ShellDouble::logic() const {
  return doc_ ? doc_->gameMc() : nullptr;
}

ObjectPtr ShellDouble::gameRecord(int32_t level) const {
  auto& r = records_[level];
  // The new record is kept in the map, so later calls for the level return this same object.
  if (!r) r = Object::make();
  return r;
}

void ShellDouble::storeData1(const ObjectPtr& record) {
  if (!record) return;
  records_[ssst] = record;
  std::string file = rangeFile(ssst);
  // The whole range file is rewritten, so its present content is read first to keep the
  // neighbouring levels' records.
  ObjectPtr range = Object::make();
  if (storage_.exists(file)) {
    auto read = storage_.readObject(file);
    if (read.hasValue()) range = read.value.asObject();
  }
  range->set("Game" + std::to_string(ssst), Value(record));
  storage_.writeValue(file, Value(range));
}

DisplayObjectPtr ShellDouble::getClass(std::string_view className) {
  return library_->createObject(className);
}

void ShellDouble::Playsound(std::string_view soundClass) {
  // Despite its name, the flag lets effects play while it is true.
  if (effectsoundoff) sounds_.play(soundClass, 0, 0.8);
}

void ShellDouble::MainMenu() {
  ++mainMenuCalls;
  if (auto mc = logic()) {
    if (mc->currentLabel() == "cong") {
      mc->sharedobj.clear();
      mc->sharedobj.data->remove("saved");
      storeData1(mc->sharedobj.data);
    } else {
      storeData1(mc->sharedobj.data);
    }
    mc->pausevar = true;
    // An `id` of 0 means no timer is running.
    if (mc->id != 0) Loop::current().cancel(mc->id);
    mc->id = 0;
  }
  if (unloadLevel) unloadLevel();
  doc_.reset();
}

void ShellDouble::deductHint1PuzzleCoins(engine::HelpCallback done, int32_t level,
                                         int32_t hintNumber, int32_t kind) {
  hintRequests.push_back({level, hintNumber, kind});
  Pending p{std::move(done), hintNumber, kind};
  if (dontshow_hintvar && totalCoins >= REQUIRED_HINT_PUZZLE_COINS) {
    chargeHint(p);
    return;
  }
  pendingHint = std::move(p);
}

void ShellDouble::answerHint(bool pay) {
  if (!pendingHint) return;
  Pending p = std::move(*pendingHint);
  if (!pay) {
    pendingHint.reset();
    p.done(false);
    return;
  }
  if (totalCoins < REQUIRED_HINT_PUZZLE_COINS) return;  // the too-few panel stays
  // Cleared before the callback runs, since `done` may ask for another hint, which a later reset
  // would wipe.
  pendingHint.reset();
  chargeHint(p);
}

// Callers check the coins first. A hint already listed is granted again at no cost, and
// `dontshow_hintvar` lets later requests skip the panel.
void ShellDouble::chargeHint(const Pending& p) {
  hintvar = true;
  dontshow_hintvar = true;
  std::string id = std::to_string(ssst) + std::to_string(p.hintNumber);
  const ArrayPtr& list = p.kind == 0 ? SarrShownHint : ZSarrShownHint;
  if (!listed(list, id)) {
    list->push(Value(id));
    totalCoins -= REQUIRED_HINT_PUZZLE_COINS;
    ++hintCharges;
  }
  p.done(true);
}

void ShellDouble::deActivate() {
  sounds_.mixer().stopAll();
  auto mc = logic();
  if (mc) mc->settleSteps();
  // The label is read after `settleSteps`, so the choice rests on the settled state.
  if (mc && !notInPlay(mc->currentLabel())) {
    mc->pausevar = true;
    storeData1(mc->sharedobj.data);
    mc->removel();
    if (mc->id != 0) Loop::current().cancel(mc->id);
    mc->id = 0;
  }
  if (pauseOverlay) pauseOverlay->setVisible(false);
  MainStorage();
}

void ShellDouble::continueFun() {
  sounds_.mixer().stopAll();
  auto mc = logic();
  if (!mc || notInPlay(mc->currentLabel())) return;
  mc->pausevar = false;
  storeData1(mc->sharedobj.data);
  // `deActivate` cancelled the timer, so the clock has to be started anew.
  mc->restartClock();
  mc->attachInputHandlers();
  if (auto t = std::dynamic_pointer_cast<TextField>(mc->getChildByName("txtObject")))
    t->setText("");
  mc->soundreset();
}

}  // namespace lf::enginetest
