// Loading movies at run time: shipped movies by name, and level files (bundles) from the
// storage folder or from memory.
//
//   MovieHost host({.loop = &loop, .shipped = &registry, .storage = &storage,
//                   .publisherKey = settings.publisherKey});
//   auto loader = Loader::create(host);
//   loader->addEventListener(Loader::kComplete, this, &Shell::loadComple);
//   loader->addEventListener(Loader::kError, this, &Shell::jusDisplayError);
//   loader->load(Source::stored("Game40", 40));
//   ...                                       // later, on the loop: complete or error
//   holder->addChild(loader->content());
//   loader->unloadAndStop();                  // leaving the level
//
// Events (type, then what the event carries), always dispatched from the loop, never inside
// load(): kProgress (data: {bytesLoaded, bytesTotal}), kComplete, kError (data: the reason as
// text; also error()), kUnload (after unloadAndStop() took loaded content away).
//
// A load runs in two turns of the loop: the first reads the bytes and, for a level file,
// verifies its signature against the publisher key before anything of it is used, then reports
// progress; the second links the code and builds the root clip, then reports completion. A
// level file from the storage folder that is refused or fails to load is deleted. unloadAndStop(), a new
// load() or destroying the loader drops a load in flight: its later turns do nothing.
//
// Each loaded movie gets its own loop owner ("Game40"). Its classes are linked and its root
// built with that owner current, so every timer, delayed call, listener, sound and tween its
// code arms belongs to it; unloadAndStop() stops its timelines, takes its root off its parent
// and drops the owner, which cancels all of them. Destroying a loader leaves a loaded movie
// running (the display tree may still hold it); only unloadAndStop() ends it.
//
// Class spaces: a level movie (Space::Level) gets its own library whose parent is the shell's
// class space; a movie loaded with Space::JoinShell (the shell itself, then the common
// user-interface movie) joins that space, so every later movie, and the shell's lookups by class
// name through MovieHost::classSpace(), find its classes, the newest joined first.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/display.h"
#include "platform/display/event.h"
#include "platform/movie/library.h"
#include "platform/movie/loader/bundle.h"
#include "platform/movie/loader/registry.h"
#include "platform/storage/storage.h"
#include "platform/time/loop.h"

namespace lf::movie {

enum class Space {
  Level,      // own library; its parent is the shell's class space
  JoinShell,  // joins the shell's class space
};

// What to load.
class Source {
 public:
  enum class Kind { Shipped, Stored, Bytes };

  // A movie registered in the MovieRegistry under this name.
  static Source shipped(std::string name);
  // A level file in the storage folder. With expectedLevel, a file of another level is refused.
  static Source stored(std::string fileName, uint32_t expectedLevel = 0);
  // A level file in memory (a download), named for messages.
  static Source bytes(std::vector<uint8_t> data, uint32_t expectedLevel = 0,
                      std::string name = "level file");

  Kind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  uint32_t expectedLevel() const { return expectedLevel_; }
  const std::vector<uint8_t>& data() const { return data_; }

 private:
  Kind kind_ = Kind::Shipped;
  std::string name_;
  uint32_t expectedLevel_ = 0;
  std::vector<uint8_t> data_;
};

// What every loader of the app shares. Must outlive its loaders and everything they loaded.
class MovieHost {
 public:
  struct Config {
    Loop* loop = nullptr;                    // Loop::current() when null
    const MovieRegistry* shipped = nullptr;  // the movies in the app package
    Storage* storage = nullptr;              // the storage folder (level files)
    std::string publisherKey;                // hex; level files must be signed with it
    std::filesystem::path codeCacheDir;      // default: <storage folder>/.code-cache
  };
  explicit MovieHost(Config config);
  MovieHost(const MovieHost&) = delete;
  MovieHost& operator=(const MovieHost&) = delete;

  Loop& loop() const { return *loop_; }
  const MovieRegistry* shipped() const { return config_.shipped; }
  Storage* storage() const { return config_.storage; }
  // The publisher key; nullopt (and keyError() says why) when the setting is missing or bad.
  const std::optional<PublicKey>& publisherKey() const { return key_; }
  const std::string& keyError() const { return keyError_; }
  const std::filesystem::path& codeCacheDir() const { return cacheDir_; }

  // The shell's class space: the library of the movie that joined last (its parents are the
  // ones that joined before it, down to the first); nullptr while none has joined.
  const std::shared_ptr<Library>& classSpace() const { return space_; }
  // Adds a library made with classSpace() as its parent (or no parent, for the first) on top of
  // the space. False, and a trace line, for any other library.
  bool join(std::shared_ptr<Library> library);

 private:
  Config config_;
  Loop* loop_;
  std::optional<PublicKey> key_;
  std::string keyError_;
  std::filesystem::path cacheDir_;
  std::shared_ptr<Library> space_;
};

// Keeps a downloaded level file in the storage folder under `name`, but only after it passed
// the same checks a load makes (signature, versions, expectedLevel when not 0, a movie
// description that reads). A refused file is not written, and what was stored under that name
// before stays.
StorageResult storeLevelFile(MovieHost& host, std::string_view name, std::span<const uint8_t> bytes,
                             uint32_t expectedLevel = 0);
// The same for a level file already on disk in the storage folder (a download's body): checked
// as it is read in blocks, so that memory does not grow with it, and kept under `name` by
// renaming it into place. A refused file is left where it is, for its owner to remove.
StorageResult storeLevelFile(MovieHost& host, std::string_view name,
                             const std::filesystem::path& file, uint32_t expectedLevel = 0);

class Loader : public EventDispatcher {
 public:
  static constexpr const char* kProgress = "progress";
  static constexpr const char* kComplete = "complete";
  static constexpr const char* kError = "error";
  static constexpr const char* kUnload = "unload";

  enum class State { Idle, Loading, Loaded, Failed };

  static std::shared_ptr<Loader> create(MovieHost& host);
  ~Loader() override;

  // Starts a load. Whatever this loader held or was loading is unloaded first.
  void load(Source source, Space space = Space::Level);
  // Drops a load in flight, or stops and takes away the loaded movie (see above).
  void unloadAndStop();

  State state() const { return state_; }
  // The root clip (an instance of the root symbol's class, frame 1 built); null unless Loaded.
  const std::shared_ptr<MovieClip>& content() const { return content_; }
  const std::shared_ptr<Library>& library() const { return library_; }
  const std::shared_ptr<const MovieDesc>& movie() const { return movie_; }
  // The loaded movie's loop owner (0 unless Loaded).
  OwnerId owner() const { return owner_; }
  // "Game<N>" for a level file, the registered name for a shipped movie.
  const std::string& movieName() const { return movieName_; }
  uint32_t level() const { return level_; }
  const std::string& error() const { return error_; }
  uint64_t bytesLoaded() const { return bytesLoaded_; }
  uint64_t bytesTotal() const { return bytesTotal_; }

 private:
  struct Job;
  explicit Loader(MovieHost& host);
  void post(uint64_t generation, std::shared_ptr<Job> job, void (Loader::*stage)(Job&));
  void readStage(Job& job);
  void buildStage(Job& job);
  bool verify(Job& job, std::vector<uint8_t> bytes);
  // Reports the failure; `refused`: the file itself is bad (a stored one is deleted); `expected`:
  // a failure the caller shows to the player as it is (a movie that does not ship), traced at
  // info only.
  void fail(Job& job, const std::string& why, bool refused = false, bool expected = false);
  void dispatchSimple(const char* type);

  MovieHost& host_;
  uint64_t generation_ = 0;
  State state_ = State::Idle;
  std::shared_ptr<MovieClip> content_;
  std::shared_ptr<Library> library_;
  std::shared_ptr<const MovieDesc> movie_;
  OwnerId owner_ = 0;
  std::string movieName_;
  uint32_t level_ = 0;
  std::string error_;
  uint64_t bytesLoaded_ = 0;
  uint64_t bytesTotal_ = 0;
};

}  // namespace lf::movie
