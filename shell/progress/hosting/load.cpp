// Loading a found level movie, putting it into the level holder and the shell's side of the
// handshake (getAccess), and the language panel opened from inside a level.
#include "engine/common_ui.h"
#include "engine/document.h"
#include "engine/game_mc.h"
#include "platform/movie/loader/loader.h"
#include "platform/trace/trace.h"
#include "shell/frame/shell.h"
#include "shell/progress/hosting/hosting.h"

namespace lf::shell::hosting {

namespace {
constexpr const char* kTag = "hosting";
constexpr double kWeakNoticeMs = 20000;
}  // namespace

void Hosting::listenToLoader(LoadKind kind) {
  stopListening();
  if (!loader_) return;
  loadKind_ = kind;
  std::weak_ptr<Hosting> w = weak_from_this();
  const uint64_t attempt = attempt_;
  loaderListeners_.push_back(loader_->on(movie::Loader::kProgress, [w, attempt](Event& e) {
    auto h = w.lock();
    if (!h || h->attempt_ != attempt || h->loadKind_ != LoadKind::Stored) return;
    h->setBar("LoaderBar", static_cast<uint64_t>(e.data.get("bytesLoaded").toNumber()),
              static_cast<uint64_t>(e.data.get("bytesTotal").toNumber()));
  }));
  loaderListeners_.push_back(loader_->on(movie::Loader::kComplete, [w, attempt](Event&) {
    auto h = w.lock();
    if (h && h->attempt_ == attempt) h->loaded(h->loadKind_);
  }));
  loaderListeners_.push_back(loader_->on(movie::Loader::kError, [w, attempt](Event& e) {
    auto h = w.lock();
    if (!h || h->attempt_ != attempt) return;
    const std::string why = e.data.isString() ? e.data.asString() : std::string("load error");
    if (h->loadKind_ == LoadKind::Shipped && h->sh_.strUrl == movieName(h->sh_.ssst))
      h->ErrorOnLoading1(why);
    else
      h->jusDisplayError(why);
  }));
}

void Hosting::stopListening() {
  for (auto& l : loaderListeners_) l.remove();
  loaderListeners_.clear();
}

void Hosting::Llod() {
  const int32_t n = sh_.ssst;
  if (!isShipped(n, sh_.offlinecount)) return;
  sh_.urlstr = sh_.strUrl = movieName(n);
  if (!loader_) {
    ErrorOnLoading1("no movie loader");
    return;
  }
  listenToLoader(LoadKind::Shipped);
  loader_->load(movie::Source::shipped(movieName(n)));
}

void Hosting::jusDisplay() {
  const int32_t n = sh_.ssst;
  show("LoaderBar1", false);
  show("LoaderBar", true);
  if (!loader_) {
    jusDisplayError("no movie loader");
    return;
  }
  // A shipped number loads from the storage folder only after a retry fetched it; it still
  // completes as a shipped level does.
  listenToLoader(isShipped(n, sh_.offlinecount) ? LoadKind::Shipped : LoadKind::Stored);
  // The loader checks the file (signature, format, level number) before it uses any of it.
  loader_->load(movie::Source::stored(sh_.strUrl, static_cast<uint32_t>(n)));
  cancelWeak();
  std::weak_ptr<Hosting> w = weak_from_this();
  sh_.drive = static_cast<uint32_t>(later(kWeakNoticeMs, [w] {
    if (auto h = w.lock()) h->myDelayedFunction();
  }));
}

void Hosting::loadComple() { loaded(LoadKind::Shipped); }
void Hosting::jusDisplayloadComple() { loaded(LoadKind::Stored); }

void Hosting::loaded(LoadKind kind) {
  const int32_t n = sh_.ssst;
  sh_.EnterMGames = false;
  cancelWeak();
  stopListening();
  if (sh_.currentFrameLabel() != "game page") {
    // The player left the page meanwhile: the movie is not shown.
    traceInfo(kTag, "level " + std::to_string(n) + " loaded after its page was left: dropped");
    if (loader_) loader_->unloadAndStop();
    return;
  }
  auto content = loader_ ? loader_->content() : nullptr;
  auto holder = sh_.clip("MC1");
  if (!content || !holder) {
    traceError(kTag, "level " + std::to_string(n) + ": no movie or no level holder");
    return;
  }
  CheckNextlevelValidate();
  sh_.MainRefMc = content;
  // Named after the field that holds it, so paths (scripts, tools) can reach into the level.
  if (content->name().empty()) content->setName("MainRefMc");
  holder->addChild(content);
  sh_.walkthroughchanges();
  sh_.stopAllSounds();
  if (!sh_.FinarrShownHint) sh_.FinarrShownHint = Array::make();
  sh_.FinarrShownHint->set(static_cast<size_t>(n), Value(1));
  sh_.toRecord(sh_.FinarrShownHint);
  if (!sh_.obj) sh_.obj = Object::make();
  if (!sh_.obj->has("ycon")) sh_.obj->set("ycon", Value(true));
  if (kind == LoadKind::Stored) {
    if (!sh_.isWaitingTimeArr) sh_.isWaitingTimeArr = Array::make();
    if (!sh_.isWaitingTimeArr->contains(Value(n))) sh_.isWaitingTimeArr->push(Value(n));
    sh_.toRecord(sh_.isWaitingTimeArr);
  }
  bool firstStart = false;
  if (kind == LoadKind::Shipped && n <= sh_.offlinecount) {
    if (!sh_.clearLevelArray) sh_.clearLevelArray = Array::make();
    // The first start of a shipped level with this record begins without saved state.
    firstStart = !sh_.clearLevelArray->get(static_cast<size_t>(n)).toBoolean();
    if (firstStart) sh_.setGameRecord(n, Object::make());
    sh_.clearLevelArray->set(static_cast<size_t>(n), Value(n));
    sh_.toRecord(sh_.clearLevelArray);
  }
  if (kind == LoadKind::Shipped)
    if (auto* doc = document()) doc->WalkThrough_url_no = n;
  handOver(false);
  logEvent("LEVEL_START", {{analytics_param::kLevelName, Value(std::to_string(n))},
                           {analytics_param::kContentType, Value("LEVEL_STARTED")}});
  if (!sh_.OTL_Complete) {
    sh_.OTL_Complete = true;
    sh_.toRecord(sh_.OTL_Complete);
    sh_.CheckNetBeforeSave();
  }
  // The mark of the first start reaches the file now: state the level files under it must not
  // be taken for an older install's at the next start, should the app end before its next
  // record write.
  if (firstStart) sh_.MainStorage();
}

void Hosting::handOver(bool again) {
  const int32_t n = sh_.ssst;
  auto* doc = document();
  if (!doc) {
    traceWarn(kTag, "level " + std::to_string(n) + ": the movie has no document class to hand " +
                        "the shell to");
    return;
  }
  const FamilyLayout& layout = layoutOf(familyOf(n));
  for (const std::string& path : layout.popupClips) toLanguage(sh_.MainRefMc->find(path));
  // The level binds this very object as its record; it must exist at the hand-over.
  if (!sh_.gameRecord(n)) sh_.setGameRecord(n, Object::make());
  watchSteps();
  if (layout.numberAsLanguage) {
    if (again)
      if (auto logic = logicClip(); logic && logic->hasLabel("empty")) logic->gotoAndStop("empty");
    fillBridge();
    doc->getAccess(sh_, sh_.obj, std::to_string(n));
    if (again) doc->getAccess(sh_, sh_.obj, sh_.languge);
    return;
  }
  doc->getAccess(sh_, sh_.obj, sh_.languge);
}

void Hosting::fillBridge() {
  auto bridge = engine::CommonCode::getInstance();
  bridge->pausevar = false;
  bridge->effctsound = sh_.effectsoundoff;
  bridge->bgsoundon = sh_.bgsoundon;
  bridge->coins = sh_.totalCoins;
  bridge->gems = sh_.totalCoins;
  bridge->Language = sh_.dummyLang;
  bridge->Langstr = sh_.Langstr;
  bridge->rootAccess = &sh_;
  bridge->isMobilePlatform = true;
  sh_.walkNO = sh_.ssst;
  sh_.TotalWalkCount = sh_.TotalSkipCount = sh_.TotalHintCount = sh_.totalCoins;
}

void Hosting::main_langfun() {
  sh_.stopAllSounds();
  if (sh_.MainRefMc) sh_.MainRefMc->setVisible(false);
  show("languagePanel", true);
  show("Titlecontinue5", true);
  // Before any language was picked no button stands chosen.
  if (sh_.str3.empty()) return;
  if (auto panel = sh_.clip("languagePanel"))
    if (auto chosen = panel->child("l" + sh_.str3)) chosen->gotoAndStop(2);
}

void Hosting::levelLanguageChanged() {
  if (!sh_.levelHosted() || !sh_.MainRefMc) return;
  sh_.MainRefMc->setVisible(true);
  handOver(true);
}

// ---------------------------------------------------------------- the hosted level

engine::LevelDocument* Hosting::document() const {
  return dynamic_cast<engine::LevelDocument*>(sh_.MainRefMc.get());
}

std::shared_ptr<MovieClip> Hosting::logicClip() const {
  if (!sh_.MainRefMc) return nullptr;
  return sh_.MainRefMc->find<MovieClip>(layoutOf(familyOf(sh_.ssst)).logic);
}

engine::GameMc* Hosting::driver() const {
  if (!sh_.MainRefMc) return nullptr;
  return dynamic_cast<engine::GameMc*>(
      sh_.MainRefMc->lookup(layoutOf(familyOf(sh_.ssst)).driver).get());
}

std::string Hosting::logicLabel() const {
  auto logic = logicClip();
  return logic ? logic->currentLabel() : std::string();
}

ObjectPtr Hosting::levelRecord() const {
  auto* d = driver();
  return d ? d->sharedobj.data : nullptr;
}

}  // namespace lf::shell::hosting
