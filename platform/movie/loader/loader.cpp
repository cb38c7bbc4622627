/*
 * Turns a Source into a running movie and takes it down again. A Job carries what readStage()
 * gathers (description, link function or module code) to buildStage(), and post() runs each stage
 * as a separate turn of the loop. generation_ ties a queued turn to the load that made it, so
 * raising the number is enough to cancel one. Failures the stages find end in fail(), while a
 * success publishes the content and owner that unloadAndStop() later releases. The host supplies
 * the shared parts: loop, registry, storage, key and class space.
 */
#include "platform/movie/loader/loader.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "platform/movie/loader/code_module.h"
#include "platform/storage/storage.h"
#include "platform/trace/trace.h"

namespace lf::movie {

namespace {

constexpr const char* kTag = "movie.loader";

// Walks the whole display tree below o. The two casts are tested independently, so a clip that is
// also a container is stopped and still has its children visited, and a plain container is
// searched for clips further down.
void stopTimelines(DisplayObject& o) {
  if (auto* mc = dynamic_cast<MovieClip*>(&o)) mc->stop();
  if (auto* c = dynamic_cast<DisplayObjectContainer*>(&o))
    for (int i = 0; i < c->numChildren(); ++i)
      if (auto child = c->getChildAt(i)) stopTimelines(*child);
}

}  // namespace

// ---- Source ----

Source Source::shipped(std::string name) {
  // The expected level stays 0 and the data stays empty here: the level comes from the registry
  // entry, in readStage().
  Source s;
  s.kind_ = Kind::Shipped;
  s.name_ = std::move(name);
  return s;
}

Source Source::stored(std::string fileName, uint32_t expectedLevel) {
  Source s;
  s.kind_ = Kind::Stored;
  s.name_ = std::move(fileName);
  s.expectedLevel_ = expectedLevel;
  return s;
}

Source Source::bytes(std::vector<uint8_t> data, uint32_t expectedLevel, std::string name) {
  Source s;
  s.kind_ = Kind::Bytes;
  s.name_ = std::move(name);
  s.expectedLevel_ = expectedLevel;
  s.data_ = std::move(data);
  return s;
}

// ---- MovieHost ----

MovieHost::MovieHost(Config config)
    : config_(std::move(config)), loop_(config_.loop ? config_.loop : &Loop::current()) {
  // config_ is declared before loop_, so it is already filled when the initializer list reads
  // config_.loop; keep that order of the members. From here on, an empty key_ comes with a
  // keyError_ that later refusals quote.
  if (config_.publisherKey.empty()) {
    keyError_ = "no publisher key is set";
  } else {
    key_ = parsePublicKey(config_.publisherKey, &keyError_);
  }
  // No key is the ordinary desktop set-up (only shipped levels): said only when tracing.
  if (!key_ && config_.publisherKey.empty())
    traceInfo(kTag, "level files cannot be loaded: " + keyError_);
  else if (!key_)
    traceWarn(kTag, "level files cannot be loaded: " + keyError_);
  // With neither a configured folder nor storage this stays empty, and buildStage() then refuses
  // level files while shipped movies still load.
  cacheDir_ = config_.codeCacheDir;
  if (cacheDir_.empty() && config_.storage) cacheDir_ = config_.storage->dir() / ".code-cache";
}

// Keeps the space a single chain. While it is empty only a library without a parent fits. If A is
// on top and both B and C were made over A, B joins, and C is then refused because its parent is
// no longer the top.
bool MovieHost::join(std::shared_ptr<Library> library) {
  if (!library || library->parent() != space_) {
    traceError(kTag, "a library joins the shell's class space only on top of it");
    return false;
  }
  space_ = std::move(library);
  return true;
}

namespace {
// The checks of storeLevelFile: `open` opens the level file by the publisher key, and `keep`
// stores it once it passed, with a description that reads.
template <class Open, class Keep>
StorageResult storeChecked(MovieHost& host, std::string_view name, uint32_t expectedLevel,
                           Open open, Keep keep) {
  StorageResult r;
  if (!host.storage()) {
    r.error = "no storage folder";
  } else if (!host.publisherKey()) {
    r.error = "level files cannot be checked: " + host.keyError();
  } else {
    OpenOptions opts;
    opts.expectedLevel = expectedLevel;
    OpenedBundle b = open(*host.publisherKey(), opts);
    // d stays empty when the bundle did not open, so one test of d covers both failures, and b
    // then tells which of the two reasons to report.
    MovieLoad d;
    if (b) d = parseMovie(b.contents.description, "Game" + std::to_string(b.contents.level));
    if (d) return keep(*host.storage());
    r.error = "'" + std::string(name) + "': " +
              (b ? "its movie description is broken: " + d.error : b.error);
  }
  traceWarn(kTag, "not stored: " + r.error);
  return r;
}
}  // namespace

StorageResult storeLevelFile(MovieHost& host, std::string_view name, std::span<const uint8_t> bytes,
                             uint32_t expectedLevel) {
  // The lambdas capture by reference, which holds because storeChecked() runs them before it
  // returns and keeps neither.
  return storeChecked(
      host, name, expectedLevel,
      [&](const PublicKey& key, const OpenOptions& o) { return openBundle(bytes, key, o); },
      [&](Storage& s) { return s.writeBytes(name, bytes); });
}

StorageResult storeLevelFile(MovieHost& host, std::string_view name,
                             const std::filesystem::path& file, uint32_t expectedLevel) {
  return storeChecked(
      host, name, expectedLevel,
      [&](const PublicKey& key, const OpenOptions& o) { return checkBundleFile(file, key, o); },
      [&](Storage& s) { return s.adoptFile(name, file); });
}

// ---- Loader ----

struct Loader::Job {
  Source source;
  Space space = Space::Level;
  std::shared_ptr<const MovieDesc> movie;
  bool shipped = false;
  // Copied out of the registry in the first turn, so the second turn does not depend on the entry
  // still being there unchanged.
  LinkFn link;                // a shipped movie's
  std::vector<uint8_t> code;  // a level file's
};

// The constructor is private, which rules out make_shared. Shared ownership is required, since
// post() and unloadAndStop() call shared_from_this().
std::shared_ptr<Loader> Loader::create(MovieHost& host) {
  return std::shared_ptr<Loader>(new Loader(host));
}

Loader::Loader(MovieHost& host) : host_(host) {}

Loader::~Loader() = default;

void Loader::load(Source source, Space space) {
  // Must come first: it raises generation_, which cuts off turns of an earlier load, and it may
  // set the state to Idle, which would undo the Loading set below.
  unloadAndStop();
  auto job = std::make_shared<Job>();
  job->source = std::move(source);
  job->space = space;
  state_ = State::Loading;
  error_.clear();
  bytesLoaded_ = bytesTotal_ = 0;
  // Provisional values until the source is read: the level becomes the registry's or the bundle's
  // own, and a level file's name becomes "Game" and its level.
  level_ = job->source.expectedLevel();
  movieName_ = job->source.name();
  post(generation_, std::move(job), &Loader::readStage);
}

void Loader::post(uint64_t generation, std::shared_ptr<Job> job, void (Loader::*stage)(Job&)) {
  std::weak_ptr<Loader> weak = std::static_pointer_cast<Loader>(shared_from_this());
  // Posted as the application's work: a load asked for from inside a movie that is then
  // unloaded (leaving a level for the next) must still arrive.
  Loop::OwnerScope app(host_.loop(), 0);
  // Only a weak reference is captured, so a queued turn does not keep a dropped loader alive.
  host_.loop().post([weak, generation, job = std::move(job), stage] {
    auto self = weak.lock();
    if (!self || self->generation_ != generation || self->state_ != State::Loading) return;
    // Whatever a file makes throw ends this load as a refusal of the file, never the loop.
    try {
      ((*self).*stage)(*job);
    } catch (const std::exception& ex) {
      // Checked again because the stage may have dispatched events: if a listener unloaded or
      // began another load, the exception belongs to the old load and must not fail the new one.
      if (self->generation_ == generation && self->state_ == State::Loading)
        self->fail(*job, "'" + job->source.name() + "': " + ex.what(), true);
    }
  });
}

void Loader::readStage(Job& job) {
  const Source& src = job.source;
  if (src.kind() == Source::Kind::Shipped) {
    const MovieRegistry* reg = host_.shipped();
    const ShippedMovie* shipped = reg ? reg->find(src.name()) : nullptr;
    if (!shipped)
      return fail(job, "no movie named '" + src.name() + "' ships with the app", false, true);
    MovieLoad d = reg->description(src.name());
    if (!d) return fail(job, "the movie '" + src.name() + "' cannot be read: " + d.error);
    job.movie = d.movie;
    job.shipped = true;
    job.link = shipped->link;
    level_ = static_cast<uint32_t>(shipped->level);
    std::error_code ec;
    bytesTotal_ = !shipped->builtIn.empty()      ? shipped->builtIn.size()
                  : !shipped->description.empty() ? shipped->description.size()
                                                  : std::filesystem::file_size(shipped->descriptionFile, ec);
    // On error file_size() returns the largest value of its type, which would otherwise be
    // reported as the size.
    if (ec) bytesTotal_ = 0;
  } else {
    std::vector<uint8_t> bytes;
    if (src.kind() == Source::Kind::Stored) {
      Storage* storage = host_.storage();
      if (!storage) return fail(job, "no storage folder to load '" + src.name() + "' from");
      BytesResult r = storage->readBytes(src.name());
      if (r.status == ReadStatus::Missing)
        return fail(job, "no level file '" + src.name() + "' in the storage folder");
      // An empty file is let through on purpose: verify() judges its bytes like those of other
      // files.
      if (r.status != ReadStatus::Ok && r.status != ReadStatus::Empty)
        return fail(job, "the level file '" + src.name() + "' cannot be read: " + r.error);
      bytes = std::move(r.bytes);
    } else {
      bytes = src.data();
    }
    // verify() has already reported the failure, so calling fail() here would dispatch a second
    // error event.
    if (!verify(job, std::move(bytes))) return;
  }
  bytesLoaded_ = bytesTotal_;
  // The state alone cannot show that a listener called load(). Were this load 3, the new one would
  // be 4 and the state Loading again, so only the number tells them apart.
  const uint64_t generation = generation_;
  Event e(kProgress);
  e.data = Value(Object::make({{"bytesLoaded", Value::number(static_cast<double>(bytesLoaded_))},
                               {"bytesTotal", Value::number(static_cast<double>(bytesTotal_))}}));
  dispatchEvent(e);
  if (generation_ != generation || state_ != State::Loading) return;  // a listener unloaded
  // The stage has just a reference to its Job, so the contents move into a new one for the next
  // turn; job is hollow after this line.
  post(generation, std::make_shared<Job>(std::move(job)), &Loader::buildStage);
}

bool Loader::verify(Job& job, std::vector<uint8_t> bytes) {
  const Source& src = job.source;
  bytesTotal_ = bytes.size();
  const auto& key = host_.publisherKey();
  if (!key) {
    // Not marked as refused: the set-up is at fault, so a stored file stays for a run that has a
    // key.
    fail(job, "level files cannot be checked: " + host_.keyError());
    return false;
  }
  OpenOptions opts;
  opts.expectedLevel = src.expectedLevel();
  OpenedBundle b = openBundle(bytes, *key, opts);
  if (!b) {
    fail(job, "'" + src.name() + "': " + b.error, true);
    return false;
  }
  level_ = b.contents.level;
  movieName_ = "Game" + std::to_string(level_);
  MovieLoad d = parseMovie(b.contents.description, movieName_);
  if (!d) {
    fail(job, "'" + src.name() + "': its movie description is broken: " + d.error, true);
    return false;
  }
  job.movie = d.movie;
  job.code = std::move(b.contents.code);
  return true;
}

void Loader::buildStage(Job& job) {
  Loop& loop = host_.loop();
  const OwnerId owner = loop.newOwner(movieName_);
  // The parent is read in this turn, not when load() was called, so a movie that joined the
  // shell's space in the meantime is already seen.
  auto library = Library::create(job.movie, host_.classSpace());
  std::shared_ptr<MovieClip> root;
  std::string why;
  bool fileFault = true;  // false: the app is not set up to load it
  {
    Loop::OwnerScope scope(loop, owner);
    if (job.shipped) {
      if (job.link) {
        try {
          job.link(*library);
        } catch (const std::exception& ex) {
          why = std::string("its classes failed to link: ") + ex.what();
        }
      }
    } else if (host_.codeCacheDir().empty()) {
      why = "no folder to keep its code in";
      fileFault = false;
    } else {
      OpenedModule m = openCodeModule(host_.codeCacheDir(), job.code);
      if (!m) {
        why = m.error;
        // A stored file is deleted only when the module is to blame. With a cache folder that
        // cannot be written, localFault is true, fileFault becomes false and the file stays.
        fileFault = !m.localFault;
      } else {
        std::string moduleError;
        RegisterContext ctx;
        ctx.level = level_;
        ctx.library = library.get();
        ctx.movieName = movieName_.c_str();
        ctx.error = &moduleError;
        switch (m.entry(&ctx)) {
          case kRegisterOk:
            break;
          case kRegisterWrongInterface:
            why = "its code was built for another engine interface";
            break;
          default:
            why = "its code failed to link its classes: " +
                  (moduleError.empty() ? std::string("no reason given") : moduleError);
        }
      }
    }
    // An empty why means that linking succeeded. The root is built inside the same owner scope, so
    // what its constructors arm is dropped with the movie.
    if (why.empty()) {
      try {
        root = library->createRoot();
      } catch (const std::exception& ex) {
        why = std::string("its root clip failed to build: ") + ex.what();
      }
      if (!root && why.empty()) why = "its root symbol '" + job.movie->root + "' cannot be made";
    }
  }
  if (!why.empty()) {
    loop.dropOwner(owner);  // whatever its code armed while it tried
    return fail(job, "'" + job.source.name() + "': " + why, fileFault);
  }
  // Joined only once the root exists, so a movie that failed to build never becomes the parent of
  // later ones. It has to precede the move of library below.
  if (job.space == Space::JoinShell) host_.join(library);
  content_ = std::move(root);
  library_ = std::move(library);
  movie_ = job.movie;
  owner_ = owner;
  state_ = State::Loaded;
  traceInfo(kTag, "loaded '" + movieName_ + "'");
  // Comes last, with all fields set, because a listener may read content() or even call
  // unloadAndStop() from here.
  dispatchSimple(kComplete);
}

void Loader::fail(Job& job, const std::string& why, bool refused, bool expected) {
  state_ = State::Failed;
  error_ = why;
  if (expected)
    traceInfo(kTag, why);
  else
    traceWarn(kTag, why);
  // A refused level file from the storage folder is not kept: the next attempt fetches it anew.
  if (refused && job.source.kind() == Source::Kind::Stored && host_.storage()) {
    // Deleted before the error is dispatched: a listener may store a fresh copy under the same
    // name at once, and that copy must survive.
    StorageResult r = host_.storage()->remove(job.source.name());
    if (!r) traceWarn(kTag, "the refused level file could not be deleted: " + r.error);
  }
  Event e(kError);
  e.data = Value(why);
  dispatchEvent(e);
}

void Loader::dispatchSimple(const char* type) {
  Event e(type);
  dispatchEvent(e);
}

void Loader::unloadAndStop() {
  ++generation_;
  // Nothing is held in the other states. A failed load keeps Failed and its error text, and no
  // unload event follows.
  if (state_ != State::Loaded) {
    if (state_ == State::Loading) state_ = State::Idle;
    return;
  }
  if (content_) {
    stopTimelines(*content_);
    content_->removeFromParent();
  }
  // Uses owner_ before it is cleared below; 0 is the application's own owner and must not be the
  // one dropped.
  host_.loop().dropOwner(owner_);
  content_.reset();
  library_.reset();
  movie_.reset();
  owner_ = 0;
  state_ = State::Idle;
  traceInfo(kTag, "unloaded '" + movieName_ + "'");
  std::weak_ptr<Loader> weak = std::static_pointer_cast<Loader>(shared_from_this());
  Loop::OwnerScope app(host_.loop(), 0);
  // No generation check here, unlike post(): the unload event is still due when a new load has
  // already begun.
  host_.loop().post([weak] {
    if (auto self = weak.lock()) self->dispatchSimple(kUnload);
  });
}

}  // namespace lf::movie
