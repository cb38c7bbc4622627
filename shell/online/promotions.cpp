/*
 * Downloads, checks, caches and shows signed promotion movies. PromoMovie looks after one cache
 * file: bytes are verified before they are stored and again before they are loaded, and a finished
 * loader is handed to the caller's callback. The new-release and full-screen promotions follow the
 * same path on top of it: fetch a feed, pick a numbered entry, compare the feed's change id with
 * the last one recorded, delete the cached movie if the id has grown, then load from the cache or
 * download first. Their choices and change ids are kept in shell fields, so the order of the steps
 * matters.
 */
#include "shell/online/promotions.h"

#include <cmath>

#include "platform/movie/loader/bundle.h"
#include "platform/trace/trace.h"
#include "shell/frame/shell.h"
#include "shell/online/online.h"

namespace lf::shell::online {

namespace {
constexpr const char* kTag = "promotion";

// May be null, so callers test the host before they use it.
movie::MovieHost* hostOf(Shell& sh) { return sh.services().movies; }

// Decimal numbers as the feeds give them: the empty text reads 0; text that is no number
// never compares below anything.
double feedNumber(const std::string& s) { return textToNumber(s); }
}  // namespace

// Accepts bytes only if the host has a publisher key, the bundle opens with that key, and its
// level field carries the promotion mark. The last test keeps a properly signed level file from
// being shown as a promotion. The reason goes to `why` when the caller passes one.
bool verifyPromotionMovie(const movie::MovieHost& host, std::span<const uint8_t> bytes,
                          std::string* why) {
  if (!host.publisherKey()) {
    if (why) *why = "no publisher key to check it with: " + host.keyError();
    return false;
  }
  movie::OpenedBundle b = movie::openBundle(bytes, *host.publisherKey());
  if (!b) {
    if (why) *why = b.error;
    return false;
  }
  if (b.contents.level != kPromotionMark) {
    if (why) *why = "it is a level file, not a promotion movie";
    return false;
  }
  return true;
}

// ---- PromoMovie ----

PromoMovie::PromoMovie(Online& o, std::string cacheName)
    : o_(o), cacheName_(std::move(cacheName)) {}

PromoMovie::~PromoMovie() {
  request_.cancel();
  // Listeners come off first so that a load still under way cannot call back into this object
  // while it is being destroyed.
  if (pending_) pending_->removeAllEventListeners();
  // A promotion on show ends with the shell: its timelines, timers and listeners too.
  if (loader) loader->unloadAndStop();
}

bool PromoMovie::cached() const { return o_.sh.storage().exists(cacheName_); }

void PromoMovie::remove() {
  if (!cached()) return;
  StorageResult r = o_.sh.storage().remove(cacheName_);
  if (!r) traceWarn(kTag, "the cached promotion could not be deleted: " + r.error);
}

// Reports true only when the movie has been verified and written to the cache, so a caller may
// follow success directly with load(). Without HTTP or a movie host, `done` gets false before this
// returns; once the Online is gone it is not called at all.
void PromoMovie::download(const std::string& url, Done done) {
  Http* http = o_.sh.services().http;
  movie::MovieHost* host = hostOf(o_.sh);
  if (!http || !host) {
    if (done) done(false);
    return;
  }
  std::weak_ptr<Online> w = o_.weak_from_this();
  HttpHandlers h;
  h.onComplete = [this, w, host, done](const HttpResponse& r) {
    // The handler uses `this` directly. This object lives inside a service the Online owns, so a
    // successful lock shows that it still exists.
    if (!w.lock()) return;
    std::string why;
    if (!verifyPromotionMovie(*host, r.body, &why)) {
      traceWarn(kTag, "the downloaded promotion is refused: " + why);
      if (done) done(false);
      return;
    }
    StorageResult s = o_.sh.storage().writeBytes(cacheName_, r.body);
    if (!s) traceWarn(kTag, "the promotion could not be stored: " + s.error);
    if (done) done(static_cast<bool>(s));
  };
  h.onError = [w, done](const HttpError& e) {
    if (!w.lock()) return;
    traceDebug(kTag, "the promotion did not download: " + e.message);
    if (done) done(false);
  };
  request_ = http->get(url, std::move(h));
}

void PromoMovie::load(Loaded loaded, Done failed) {
  BytesResult r = o_.sh.storage().readBytes(cacheName_);
  if (r.status != ReadStatus::Ok) {
    if (failed) failed(false);
    return;
  }
  loadBytes(std::move(r.bytes), std::move(loaded), std::move(failed));
}

// Both the cache path and the fresh download end here. Verification is repeated because a cached
// file may have changed since it was written.
void PromoMovie::loadBytes(std::vector<uint8_t> bytes, Loaded loaded, Done failed) {
  movie::MovieHost* host = hostOf(o_.sh);
  // This text is what gets logged when the host is null, as the verification that would replace it
  // is then skipped.
  std::string why = "no movie host";
  if (!host || !verifyPromotionMovie(*host, bytes, &why)) {
    traceWarn(kTag, "the promotion '" + cacheName_ + "' is refused: " + why);
    // Deleting the refused file makes cached() false, so the next attempt downloads a new copy
    // instead of failing on the same bytes again.
    remove();
    if (failed) failed(false);
    return;
  }
  auto l = movie::Loader::create(*host);
  // Holds the loader while it works. After completion the callback has to keep it, as the
  // promotions do in movie.loader.
  pending_ = l;
  std::weak_ptr<Online> w = o_.weak_from_this();
  // The listeners are stored on the loader itself; a strong pointer in them would form a cycle and
  // the loader would never be freed.
  std::weak_ptr<movie::Loader> wl = l;
  l->on(movie::Loader::kComplete, [this, w, wl, loaded](Event&) {
    auto l2 = wl.lock();
    if (!w.lock() || !l2) return;
    // A later load may have put its own loader in pending_, so it is cleared only if it is still
    // this one.
    if (pending_ == l2) pending_.reset();
    if (loaded) loaded(l2);
  });
  l->on(movie::Loader::kError, [this, w, wl, failed](Event&) {
    if (!w.lock()) return;
    if (pending_ == wl.lock()) pending_.reset();
    if (failed) failed(false);
  });
  // The loader checks the same bytes again before it links any code.
  l->load(movie::Source::bytes(std::move(bytes), kPromotionMark, cacheName_));
}

// Downloads on each call without looking at the cache, then replaces the cached copy. A failure is
// only logged, as there is no callback for it.
void PromoMovie::fetchAndLoad(const std::string& url, Loaded loaded) {
  Http* http = o_.sh.services().http;
  movie::MovieHost* host = hostOf(o_.sh);
  if (!http || !host) return;
  std::weak_ptr<Online> w = o_.weak_from_this();
  HttpHandlers h;
  h.onComplete = [this, w, host, loaded](const HttpResponse& r) {
    if (!w.lock()) return;
    std::string why;
    if (!verifyPromotionMovie(*host, r.body, &why)) {
      traceWarn(kTag, "the downloaded promotion is refused: " + why);
      return;
    }
    StorageResult s = o_.sh.storage().writeBytes(cacheName_, r.body);
    if (!s) traceWarn(kTag, "the promotion could not be stored: " + s.error);
    // Loads from the response and not from storage, so a failed write costs the cached copy but
    // not this showing.
    loadBytes(r.body, loaded, nullptr);
  };
  h.onError = [](const HttpError& e) {
    traceDebug(kTag, "the promotion did not download: " + e.message);
  };
  request_ = http->get(url, std::move(h));
}

// ---- new-release promotion ----

NewReleasePromotion::NewReleasePromotion(Online& o)
    : movie(o, "NewlyReleased-Land.lfm"), o_(o), sh_(o.sh) {}

void NewReleasePromotion::PromoteGame() {
  Http* http = sh_.services().http;
  if (!http) return;
  std::weak_ptr<Online> w = o_.weak_from_this();
  HttpHandlers h;
  h.onComplete = [w](const HttpResponse& r) {
    if (auto o = w.lock()) o->newRelease.PromoteXML_Complete(r.text());
  };
  request_ = http->get(
      sh_.services().config.contentServer + "assets/NewReleaseAlert.xml" + o_.cacheBuster(),
      std::move(h));
}

// Copies one feed entry into the shell's fields. LastShownPromo 3 selects the attribute "id3"; the
// change id is shared by all entries and is always read from "id".
void NewReleasePromotion::readEntry(bool withName) {
  const std::string id = "id" + std::to_string(sh_.LastShownPromo);
  sh_.PromoURL = feed_.child("NewLink").attribute(id);
  sh_.ChangeID = feed_.child("Changed").attribute("id");
  sh_.PromoAirID = feed_.child("PromoID").attribute(id);
  if (withName) sh_.PromoGameName = feed_.child("GameName").attribute(id);
}

void NewReleasePromotion::PromoteXML_Complete(std::string_view text) {
  XmlDocument doc = XmlDocument::parse(text);
  if (!doc.ok()) return;
  // Kept so that ChangeOrder can read another entry later without a new request.
  feed_ = doc;
  sh_.PromoteXML = Value(XmlText{std::string(text), false});
  readEntry(true);
  // With "4" recorded, a feed id of "5" replaces the movie, while "4" keeps the cached one. An
  // empty record reads as 0, so a first feed with id "1" counts as new.
  if (feedNumber(sh_.CurChange) < feedNumber(sh_.ChangeID)) {
    ChangePromo();
  } else {
    load_Promotion();
  }
}

void NewReleasePromotion::ChangePromo() {
  if (movie.cached()) {
    StorageResult r = sh_.storage().remove(movie.cacheName());
    // CurChange has not been updated yet, so the next feed still sees a newer id and tries the
    // deletion again.
    if (!r) return;          // a failed deletion stops the flow
    sh_.LastShownPromo = 1;  // PromoFileDeleted
  }
  load_Promotion();
}

void NewReleasePromotion::load_Promotion() {
  // The id is recorded before the movie has arrived. If the download fails nothing is lost: the
  // cache stays empty, and the next feed leads to another download even though the ids now match.
  sh_.CurChange = sh_.ChangeID;
  sh_.persist(sh_.CurChange);
  if (movie.cached()) {
    loadPromotion();
    return;
  }
  movie.download(sh_.PromoFilePath, [this](bool ok) {
    if (ok) loadPromotion();
  });
}

void NewReleasePromotion::loadPromotion() {
  movie.load([this](const std::shared_ptr<movie::Loader>& l) { Promo_READ_Complete(l); });
}

void NewReleasePromotion::Promo_READ_Complete(const std::shared_ptr<movie::Loader>& l) {
  movie.loader = l;
  // Set, like movie.loader above it, before ChangeOrder runs: without the flag that method returns
  // at once, and it needs the loader to move the movie to the new entry.
  sh_.isXmlComplete = true;
  if (sh_.MyAirID == sh_.PromoAirID) ChangeOrder();
  auto content = l->content();
  if (!content) return;
  if (auto nr = content->child("newRelease")) {
    nr->gotoAndStop(sh_.LastShownPromo);
    nr->addEventListener(ev::Click, this, &NewReleasePromotion::navToPromotion);
  }
  content->setVisible(true);
  auto out = sh_.clip("OutMc");
  if (out) {
    out->addChild(content);
    out->setVisible(false);
    const int f = sh_.currentFrame();
    // The first session keeps the promotion hidden. From the second on it shows at once if the
    // shell is on frames 4 to 8: session 2 on frame 5 shows it, on frame 9 it stays hidden.
    if (sh_.SessionNumber > 1) out->setVisible(f >= 4 && f <= 8);
  }
  relabel();
}

void NewReleasePromotion::relabel() {
  // Makes a call before the movie has loaded do nothing. The clips are looked up anew each time,
  // so the call can be repeated.
  if (!sh_.isXmlComplete || !movie.loader || !movie.loader->content()) return;
  auto nr = movie.loader->content()->child("newRelease");
  if (!nr) return;
  o_.toLanguage(nr->child("txt3"));
  o_.toLanguage(nr->child("txt2"));
}

// Steps through 1 to PromoRange and wraps round: with a range of 5, 4 becomes 5 and 5 becomes 1.
// The number is persisted, so the rotation carries on in the next run.
void NewReleasePromotion::CheckPromoNum() {
  if (sh_.LastShownPromo < sh_.PromoRange)
    ++sh_.LastShownPromo;
  else
    sh_.LastShownPromo = 1;
  sh_.persist(sh_.LastShownPromo);
}

void NewReleasePromotion::ChangeOrder() {
  if (!sh_.isXmlComplete) return;
  CheckPromoNum();
  readEntry(false);
  // Steps past an entry that advertises this very app. If 2 was shown last and entry 3 is this
  // app, the rotation ends on 4.
  if (sh_.PromoAirID == sh_.MyAirID) {
    CheckPromoNum();
    readEntry(false);
  }
  if (movie.loader && movie.loader->content())
    if (auto nr = movie.loader->content()->child("newRelease")) nr->gotoAndStop(sh_.LastShownPromo);
}

void NewReleasePromotion::navToPromotion() {
  sh_.ClickSound();
  sh_.promoval = 9;
}

// ---- full-screen promotion ----

FullPromotion::FullPromotion(Online& o) : movie(o, "NewlyReleased-FULL.lfm"), o_(o), sh_(o.sh) {
  fraction = [this] { return sh_.services().loop.random().next(); };
}

// Picks one of four entries, different from the previous pick. A fraction of 0.3 gives ceil(1.2) =
// 2; if 2 was also last time's, it draws once more, and if that is 2 again, step turns it into 1.
// The pick goes into the record for the next comparison.
void FullPromotion::CheckPromoNumFull() {
  auto draw = [this] { return static_cast<int32_t>(std::ceil(fraction() * 4)); };
  auto step = [](int32_t n) { return n == 1 ? 2 : n - 1; };
  sh_.PromNumFull = draw();
  if (sh_.PromNumFull == sh_.LastClickPromFull) {
    sh_.PromNumFull = draw();
    if (sh_.PromNumFull == sh_.LastClickPromFull) sh_.PromNumFull = step(sh_.PromNumFull);
  }
  sh_.LastClickPromFull = sh_.PromNumFull;
  sh_.toRecord(sh_.LastClickPromFull);
}

void FullPromotion::PromoteGameFull() {
  // Comes before the request because the answer is read with PromNumFull. The pick therefore moves
  // on even when there is no HTTP service.
  CheckPromoNumFull();
  Http* http = sh_.services().http;
  if (!http) return;
  std::weak_ptr<Online> w = o_.weak_from_this();
  HttpHandlers h;
  h.onComplete = [w](const HttpResponse& r) {
    if (auto o = w.lock()) o->full.PromoteXMLFull_Complete(r.text());
  };
  h.onError = [](const HttpError& e) { traceDebug(kTag, "no full-screen feed: " + e.message); };
  request_ = http->get(o_.offersUrl("NewReleaseAlert.xml") + o_.cacheBuster(), std::move(h));
}

void FullPromotion::decide(const std::string& appId) {
  // An entry for this app ends the flow here, with no movie loaded.
  if (appId == sh_.MyAirID) return;
  if (feedNumber(sh_.CurChangeFull) < feedNumber(sh_.ChangeIDFull))
    ChangePromoFull();
  else
    load_PromotionFull();
}

void FullPromotion::PromoteXMLFull_Complete(std::string_view text) {
  XmlDocument doc = XmlDocument::parse(text);
  if (!doc.ok()) return;
  feed_ = doc;
  sh_.PromoteXMLFull = Value(XmlText{std::string(text), false});
  const std::string f = "f" + std::to_string(sh_.PromNumFull);
  sh_.PromoURLFull = doc.child("NewLink").attribute(f);
  sh_.ChangeIDFull = doc.child("ChangedF").attribute("id");
  const std::string appId = doc.child("PromoID").attribute(f);
  // The fields above are already filled in by now; any value but "YES" only stops the movie from
  // being loaded.
  if (doc.child("DisplayFullPromo").attribute("id") != "YES") return;
  if (appId != sh_.MyAirID) {
    decide(appId);
    return;
  }
  // The entry is this app, so move to its neighbour: 3 becomes 2, and 1 becomes 2. This happens
  // once per feed, since AssignmentsFull goes to decide, which gives up on a second match.
  sh_.PromNumFull = sh_.PromNumFull == 1 ? 2 : sh_.PromNumFull - 1;
  sh_.LastClickPromFull = sh_.PromNumFull;
  sh_.toRecord(sh_.LastClickPromFull);
  AssignmentsFull();
}

void FullPromotion::AssignmentsFull() {
  const std::string f = "f" + std::to_string(sh_.PromNumFull);
  sh_.PromoURLFull = feed_.child("NewLink").attribute(f);
  sh_.ChangeIDFull = feed_.child("Changed").attribute("f");
  decide(feed_.child("PromoID").attribute(f));
}

void FullPromotion::ChangePromoFull() {
  if (movie.cached()) {
    StorageResult r = sh_.storage().remove(movie.cacheName());
    // CurChangeFull keeps its old value here, so a failed deletion is tried again at the next
    // feed.
    if (!r) return;
    sh_.MainStorage();
  }
  load_PromotionFull();
}

void FullPromotion::load_PromotionFull() {
  sh_.CurChangeFull = sh_.ChangeIDFull;
  sh_.persist(sh_.CurChangeFull);
  // Shared by both ways in: at once for a cached movie, or after a download that reached storage.
  auto loadIt = [this] {
    movie.load([this](const std::shared_ptr<movie::Loader>& l) { Promo_READ_CompleteFull(l); });
  };
  if (movie.cached()) {
    loadIt();
    return;
  }
  movie.download(sh_.PromoFilePathFull, [loadIt](bool ok) {
    if (ok) loadIt();
  });
}

void FullPromotion::Promo_READ_CompleteFull(const std::shared_ptr<movie::Loader>& l) {
  movie.loader = l;
  auto content = l->content();
  if (!content) return;
  auto nr = content->child("newRelease");
  if (nr) nr->gotoAndStop(sh_.PromNumFull);
  // Set only once the movie has content, so a load that yields none leaves the flag as it was.
  sh_.isFullXmlComplete = true;
  if (auto holder = sh_.clip("FullMc")) {
    holder->addChild(content);
    // Loading only prepares the promotion; the holder stays hidden until it is made visible
    // elsewhere.
    holder->setVisible(false);
  }
  if (nr) {
    if (auto b = nr->lookup("newReleaseButton"))
      b->addEventListener(ev::Click, this, &FullPromotion::navToPromotionFull);
    if (auto b = nr->lookup("cls"))
      b->addEventListener(ev::Click, this, &FullPromotion::clsPromotion);
    o_.toLanguage(nr->child("txt"));
    o_.toLanguage(find(nr, "newReleaseButton.txt"));
  }
  // Only a movie that passed the publisher's signature is told it may reach the shell (its
  // ancestor in the display tree).
  content->dispatchEvent(Event("AccessContainer"));
}

void FullPromotion::navToPromotionFull() {
  // An empty link is not opened, but the press is still logged below.
  if (!sh_.PromoURLFull.empty()) sh_.services().links.openUrl(sh_.PromoURLFull);
  sh_.services().analytics.logEvent(
      "RATE", {{"item_id", Value("FULLPROMOTION")}, {"content_type", Value("FULLPROMOTION")}});
}

// Only hides the holder. The movie stays loaded and attached, so it can be shown again without
// another load.
void FullPromotion::clsPromotion() { o_.show("FullMc", false); }

}  // namespace lf::shell::online
