// The level page's lookup of a level movie, its download, the retry and home buttons, the
// background fetch of the next level, deletions and the level version list.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/movie/loader/loader.h"
#include "platform/net/feeds.h"
#include "platform/trace/trace.h"
#include "shell/frame/shell.h"
#include "shell/progress/hosting/hosting.h"

namespace lf::shell::hosting {

namespace {
constexpr const char* kTag = "hosting";
constexpr double kHomeButtonMs = 1600;
constexpr double kHomeLeaveMs = 300;

// A download that receives nothing for stallMs (real time, whatever the loop's clock does) is
// given up.
HttpOptions downloadOptions(std::filesystem::path bodyFile, int stallMs) {
  HttpOptions o;
  o.timeoutMs = 0;  // a slow but moving download goes on; a stalled one ends by the watch
  o.stallMs = stallMs;
  o.connectTimeoutMs = 15000;
  o.maxBytes = movie::kMaxBundleBytes;
  o.bodyFile = std::move(bodyFile);
  return o;
}

std::string sizeText(uint64_t bytes) {
  char buf[32];
  if (bytes < 1024 * 1024)
    std::snprintf(buf, sizeof buf, "%.0f KB", static_cast<double>(bytes) / 1024.0);
  else
    std::snprintf(buf, sizeof buf, "%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
  return buf;
}

// Checks a downloaded level file and keeps it under `name` only when it passes. A body on disk
// is checked as it is read in blocks and renamed into place: memory does not grow with it.
StorageResult storeDownloaded(movie::MovieHost& host, const std::string& name,
                              const HttpResponse& r, int32_t level) {
  if (r.file.empty()) return movie::storeLevelFile(host, name, r.body, static_cast<uint32_t>(level));
  return movie::storeLevelFile(host, name, r.file, static_cast<uint32_t>(level));
}
}  // namespace

std::filesystem::path Hosting::partFile(int32_t level) {
  const std::filesystem::path dir = sh_.storage().dir();
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // A new name for every request: a cancelled one still removes its own file later. What a run
  // that ended mid-download left behind goes at the next start (Progress::readRangeFiles).
  return dir / (std::string(Progress::kDownloadPrefix) + movieFile(level) + "." +
                std::to_string(++partCount_));
}

// ---------------------------------------------------------------- the level page

void Hosting::newLoader() {
  stopListening();
  ++attempt_;
  if (movie::MovieHost* host = movies()) {
    loader_ = movie::Loader::create(*host);
  } else {
    loader_.reset();
    traceError(kTag, "no movie host: level movies cannot be loaded");
  }
}

void Hosting::CheckFileValidate() {
  const int32_t n = sh_.ssst;
  sh_.adsshow = true;
  sh_.toRecord(sh_.adsshow);
  if (!loader_) newLoader();
  if (isShipped(n, sh_.offlinecount)) {
    sh_.urlstr = sh_.strUrl = movieName(n);
    show("LoaderBar1", true);
    show("LoaderBar", false);
    listenToLoader(LoadKind::Shipped);
    // The loading clip's last frame starts the load (Llod).
    if (auto bar = sh_.clip("LoaderBar1"))
      bar->gotoAndPlay(2);
    else
      Llod();
    return;
  }
  if (sh_.storage().exists(movieFile(n))) {
    sh_.strUrl = movieFile(n);
    jusDisplay();
    return;
  }
  DownloadFile();
}

void Hosting::DownloadFile() {
  const int32_t n = sh_.ssst;
  download_.cancel();
  const uint64_t attempt = ++attempt_;
  downloadLevel_ = n;
  Http* http = sh_.services().http;
  movie::MovieHost* host = movies();
  if (!http || !host) {
    // The player is shown the failed load and its Retry; the trace says why.
    traceInfo(kTag, "level " + std::to_string(n) + ": no network or no movie host to download");
    jusDownloadDisplayError("no network");
    return;
  }
  if (!host->publisherKey()) {
    // Nothing downloaded could be checked, so nothing is downloaded.
    traceInfo(kTag, "level downloads are refused: no publisher key is set (--publisher-key): " +
                        host->keyError());
    jusDownloadDisplayError("no publisher key");
    return;
  }
  show("LoaderBar", true);
  show("LoaderBar1", false);
  setBar("LoaderBar", 0, 0);
  const std::string url = sh_.server_path + movieFile(n);
  std::weak_ptr<Hosting> w = weak_from_this();
  HttpHandlers handlers;
  handlers.onProgress = [w, attempt](uint64_t loaded, uint64_t total) {
    auto h = w.lock();
    if (!h || h->attempt_ != attempt) return;
    h->setBar("LoaderBar", loaded, total);
  };
  handlers.onComplete = [w, attempt, n](const HttpResponse& r) {
    auto h = w.lock();
    if (!h || h->attempt_ != attempt) return;
    // Only checked bytes are written, atomically; a refused file leaves nothing behind (the
    // body's own file goes when this handler returns).
    StorageResult stored = storeDownloaded(*h->movies(), movieFile(n), r, n);
    if (!stored) {
      traceWarn(kTag, "level " + std::to_string(n) + ": the downloaded file is refused: " +
                          stored.error);
      h->sh_.storage().remove(movieFile(n));
      h->jusDownloadDisplayError(stored.error);
      return;
    }
    h->setBar("LoaderBar", r.size, r.size);  // the file is complete: the bar is full
    h->sh_.strUrl = movieFile(n);
    // A shipped number fetched by the retry loads from the stored file too.
    if (isShipped(n, h->sh_.offlinecount))
      h->jusDisplay();
    else
      h->CheckFileValidate();
    h->raiseVersion(n);
  };
  handlers.onError = [w, attempt, n](const HttpError& e) {
    auto h = w.lock();
    if (!h || h->attempt_ != attempt) return;
    traceWarn(kTag, "level " + std::to_string(n) + ": the download failed (" +
                        std::string(httpErrorKindName(e.kind)) +
                        (e.status ? " " + std::to_string(e.status) : "") + "): " + e.message);
    h->jusDownloadDisplayError(e.message);
  };
  Loop::OwnerScope shellOwned(loop(), sh_.owner());
  download_ = http->get(url, std::move(handlers),
                        downloadOptions(partFile(n), sh_.services().config.downloadStallMs));
}

void Hosting::showRetry() {
  cancelWeak();
  show("txtInfo1", true);
  show("refresBtn", true);
  show("Homebtn", true);
  show("loadTxt", false);
}

void Hosting::jusDownloadDisplayError(const std::string& why) {
  traceInfo(kTag, "level " + std::to_string(sh_.ssst) + ": download error display (" + why + ")");
  showRetry();
  refreshOnce_ = Refresh::AfterDownload;
}

void Hosting::jusDisplayError(const std::string& why) {
  traceInfo(kTag, "level " + std::to_string(sh_.ssst) + ": load error display (" + why + ")");
  showRetry();
  refreshOnce_ = Refresh::AfterStoredLoad;
}

void Hosting::ErrorOnLoading1(const std::string& why) {
  traceInfo(kTag, "level " + std::to_string(sh_.ssst) + ": the shipped movie did not load (" +
                      why + ")");
  show("loadTxt", false);
  show("Homebtn", true);
  // A level that is neither in the app nor to be fetched (downloads need a publisher key) is
  // not installed here: no retry can bring it, so only the way home is offered.
  movie::MovieHost* host = movies();
  const movie::MovieRegistry* shipped = host ? host->shipped() : nullptr;
  const bool installed = shipped && shipped->find(movieName(sh_.ssst));
  if (!installed && !(host && host->publisherKey())) {
    show("txtInfo2", true);
    show("LoaderBar", false);
    return;
  }
  show("txtInfo1", true);
  show("refresBtn", true);
}

void Hosting::refFun1() {
  sh_.ClickSound();
  // Whatever failed, the retry fetches the level file anew and goes the download's way:
  // checked, stored, then loaded from the storage folder.
  stopListening();
  if (loader_) loader_->unloadAndStop();
  DownloadFile();
  if (download_.pending()) {
    show("txtInfo1", false);
    show("refresBtn", false);
    show("Homebtn", false);
    show("loadTxt", true);
    later(kHomeButtonMs, [this] { show("Homebtn", true); });
  }
  switch (refreshOnce_) {
    case Refresh::AfterDownload:
      refDownloadFun();
      break;
    case Refresh::AfterStoredLoad:
      refFunjusDisplay();
      break;
    case Refresh::None:
      break;
  }
}

void Hosting::refDownloadFun() { refreshOnce_ = Refresh::None; }
void Hosting::refFunjusDisplay() { refreshOnce_ = Refresh::None; }

void Hosting::homebtn_fun() {
  sh_.stopAllSounds();
  sh_.gamesound1();
  sh_.ClickSound();
  if (loader_) loader_->unloadAndStop();
  cancelWeak();
  stopListening();
  download_.cancel();
  const int32_t n = sh_.ssst;
  if (n > sh_.offlinecount) DeleteFile(n);
  if (auto bar = sh_.clip("LoaderBar")) bar->gotoAndStop(1);
  if (auto bar = sh_.clip("LoaderBar1")) bar->gotoAndStop(1);
  newLoader();
  if (auto home = sh_.clip<DisplayObject>("Homebtn"))
    home->removeEventListener(ev::Click, &sh_, &Shell::homebtn_fun);
  if (auto refresh = sh_.clip<DisplayObject>("refresBtn"))
    refresh->removeEventListener(ev::Click, &sh_, &Shell::refFun1);
  refreshOnce_ = Refresh::None;
  later(kHomeLeaveMs, [this] { sh_.gotoAndStop("gameselection"); });
}

void Hosting::myDelayedFunction() {
  sh_.drive = 0;
  if (sh_.currentFrameLabel() == "game page") show("weak", true);
}

void Hosting::cancelWeak() {
  if (sh_.drive != 0) loop().cancel(sh_.drive);
  sh_.drive = 0;
}

// ---------------------------------------------------------------- the next level, in the background

void Hosting::CheckNextlevelValidate() {
  const int32_t n = sh_.ssst;
  sh_.nssst = n + 1;
  const int32_t next = n + 1;
  if (next <= sh_.offlinecount || next > kLastDownloadedLevel) return;
  if (sh_.storage().exists(movieFile(next))) return;
  Http* http = sh_.services().http;
  movie::MovieHost* host = movies();
  if (!http || !host || !host->publisherKey()) return;
  if (prefetch_.pending() && prefetchLevel_ == next) return;
  prefetch_.cancel();
  prefetchLevel_ = next;
  std::weak_ptr<Hosting> w = weak_from_this();
  // A fetch that stops moving fails like a stalled download (the same real-time watch), so it
  // never holds its request (and the next fetch of that number) for good.
  HttpHandlers handlers;
  // The fetch moves the bar as a download does; it raises no notice of its own.
  handlers.onProgress = [w](uint64_t loaded, uint64_t total) {
    auto h = w.lock();
    if (!h) return;
    h->setBar("LoaderBar", loaded, total);
  };
  // The file and the version belong to the number the fetch was started for, whatever level
  // runs by the time it arrives.
  handlers.onComplete = [w, next](const HttpResponse& r) {
    auto h = w.lock();
    if (!h) return;
    StorageResult stored = storeDownloaded(*h->movies(), movieFile(next), r, next);
    if (!stored) {
      traceWarn(kTag, "level " + std::to_string(next) + ": the fetched file is refused: " +
                          stored.error);
      h->DeleteFile(next);
      return;
    }
    traceInfo(kTag, "level " + std::to_string(next) + " fetched in the background");
    h->raiseVersion(next);
  };
  handlers.onError = [w, next](const HttpError& e) {
    auto h = w.lock();
    if (!h) return;
    traceInfo(kTag, "level " + std::to_string(next) + ": the background fetch failed: " +
                        e.message);
    h->DeleteFile(next);
  };
  Loop::OwnerScope shellOwned(loop(), sh_.owner());
  prefetch_ = http->get(sh_.server_path + movieFile(next), std::move(handlers),
                        downloadOptions(partFile(next), sh_.services().config.downloadStallMs));
}

// ---------------------------------------------------------------- deleting and versions

void Hosting::DeleteFile(int32_t level) {
  if (level <= sh_.offlinecount || level == 0) return;
  const std::string name = movieFile(level);
  if (!sh_.storage().exists(name)) return;
  StorageResult r = sh_.storage().remove(name);
  if (!r) traceWarn(kTag, "deleting " + name + " failed: " + r.error);
}

void Hosting::DeleteFileCheck(int32_t level) {
  const ArrayPtr& done = sh_.DeleteCheckArray;
  if (!done) return;
  for (int32_t n = 1; n <= kLastDownloadedLevel; ++n)
    if (n != level && done->contains(Value(n))) DeleteFile(n);
}

void Hosting::raiseVersion(int32_t level) {
  if (level < 1 || level > kLastDownloadedLevel) return;
  auto it = versions_.find(level);
  if (it == versions_.end()) return;
  int32_t& installed = sh_.L[static_cast<size_t>(level)];
  if (installed < it->second) {
    installed = it->second;
    sh_.toRecord(installed);
  }
}

void Hosting::levelVersionCheckFun() {
  Http* http = sh_.services().http;
  if (!http) return;
  versionRequest_.cancel();
  std::weak_ptr<Hosting> w = weak_from_this();
  HttpHandlers handlers;
  handlers.onComplete = [w](const HttpResponse& r) {
    if (auto h = w.lock()) h->LevelUpdatecheck(r.text());
  };
  handlers.onError = [w](const HttpError& e) {
    if (auto h = w.lock()) h->ErrorInLevelCkeck(e.message);
  };
  Loop::OwnerScope shellOwned(loop(), sh_.owner());
  versionRequest_ = http->get(sh_.server_path + kVersionList, std::move(handlers));
}

void Hosting::LevelUpdatecheck(std::string_view xmlText) {
  auto listed = parseLevelVersionList(xmlText);
  if (!listed) {
    traceWarn(kTag, "the level version list is not well-formed XML: nothing is checked");
    return;
  }
  versions_ = std::move(*listed);
  sh_.LevelVersionCheck = Value(XmlText{std::string(xmlText)});
  for (int32_t n = 1; n <= kLastDownloadedLevel; ++n) {
    auto it = versions_.find(n);
    const int listedVersion = it == versions_.end() ? 0 : it->second;
    if (sh_.L[static_cast<size_t>(n)] < listedVersion) DeleteFile(n);
  }
}

void Hosting::ErrorInLevelCkeck(const std::string& why) {
  traceInfo(kTag, "the level version list did not arrive: " + why);
}

// ---------------------------------------------------------------- helpers

void Hosting::setBar(std::string_view path, uint64_t loaded, uint64_t total) const {
  auto bar = sh_.clip(path);
  if (!bar) return;
  std::string caption;
  int frame = 1;
  if (total > 0) {
    const double pct = std::floor(static_cast<double>(loaded) / static_cast<double>(total) * 100.0);
    frame = static_cast<int>(std::clamp(pct, 1.0, 100.0));
    caption = std::to_string(static_cast<int>(std::clamp(pct, 0.0, 100.0))) + " %";
  } else if (loaded > 0) {
    // No stated length: the bytes so far show that the download moves, and the bar claims no
    // share of it until the file is complete.
    caption = sizeText(loaded);
  }
  bar->gotoAndStop(std::min(frame, std::max(1, bar->totalFrames())));
  bar->setCaption([caption](const MovieClip&) { return caption; });
}

}  // namespace lf::shell::hosting
