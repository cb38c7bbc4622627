/*
 * Stands in for an online game service, using a local folder as the cloud: player.json holds the
 * account, leaderboard scores and save metadata, and each saved game's bytes have a .sav file of
 * their own. Most operations queue a task that checks the state, works on the files and fires a
 * handler or callback; score submission answers directly. Saves use version numbers: a save based
 * on another version than the stored one becomes a pending conflict, kept in memory until an open,
 * a resolve or a later successful save settles it. Initialisation and sign-in must be delivered
 * before saved games work.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "platform/services/detail/delivery.h"
#include "platform/services/local_game_services.h"
#include "platform/trace/trace.h"

namespace lf {

using nlohmann::json;
using services_detail::Delivery;
using services_detail::fire;

const char* savedGameStatusName(SavedGameStatus status) {
  switch (status) {
    case SavedGameStatus::Ok:
      return "ok";
    case SavedGameStatus::NotFound:
      return "not-found";
    case SavedGameStatus::Conflict:
      return "conflict";
    case SavedGameStatus::NotSignedIn:
      return "not-signed-in";
    case SavedGameStatus::NetworkError:
      return "network-error";
    case SavedGameStatus::InvalidName:
      return "invalid-name";
    case SavedGameStatus::IoError:
      return "io-error";
  }
  return "?";
}

namespace {

constexpr const char* kTag = "games";
constexpr size_t kMaxNameLength = 100;
constexpr const char* kSaveExtension = ".sav";
// Sizes the failures array, which is indexed by the GamesOp value, so it must exceed the highest
// value of that enum.
constexpr size_t kOpCount = 7;

std::string bytesToString(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }

std::vector<uint8_t> stringToBytes(std::string_view s) {
  return std::vector<uint8_t>(s.begin(), s.end());
}

}  // namespace

struct LocalGameServices::State {
  State(Loop& loop, std::filesystem::path cloudFolder, LocalGameServicesConfig c)
      : delivery(loop, c.latencyMs), folder(std::move(cloudFolder)), config(std::move(c)) {}

  // The local side of an open conflict. The id lets resolveConflict() tell this conflict from an
  // older one on the same name.
  struct Pending {
    uint64_t id = 0;
    SavedGame local;
  };

  // ---- the account folder ----
  std::filesystem::path accountPath() const { return folder / "player.json"; }
  // Appends the extension instead of replacing one, so a game named a.b is stored as a.b.sav. The
  // name is not checked here; queued operations pass it through precheck() first.
  std::filesystem::path savePath(std::string_view name) const {
    return folder / (std::string(name) + kSaveExtension);
  }

  // Reads the file afresh for each call and hands out a copy, so a change takes effect only
  // through writeAccount(). A missing or damaged file gives an empty object, which callers treat
  // as a new account.
  json readAccount() const {
    auto text = services_detail::readFile(accountPath());
    if (!text) return json::object();
    json j = json::parse(*text, nullptr, false);
    if (!j.is_object()) {
      traceWarn(kTag, "the cloud account file is damaged; starting it afresh");
      return json::object();
    }
    return j;
  }

  bool writeAccount(const json& account) const {
    bool ok = services_detail::writeFileAtomic(
        accountPath(), account.dump(2, ' ', false, json::error_handler_t::replace));
    if (!ok) traceWarn(kTag, "could not write the cloud account file");
    return ok;
  }

  // Fills the profile field by field: whatever the account lacks keeps the fallback's value, so a
  // file with just an alias still gives a complete player.
  static PlayerInfo playerOf(const json& account, const PlayerInfo& fallback) {
    PlayerInfo p = fallback;
    if (account.contains("player") && account["player"].is_object()) {
      const json& j = account["player"];
      p.id = j.value("id", p.id);
      p.displayName = j.value("displayName", p.displayName);
      p.alias = j.value("alias", p.alias);
    }
    return p;
  }

  // Whether the last session ended signed in, according to the file; this is separate from the
  // signedIn member, which describes the current session.
  bool remembered() const { return readAccount().value("signedIn", false); }

  // The .sav file alone decides whether a game exists. Without metadata the content is still
  // returned, with version 0 and the default description and time.
  std::optional<SavedGame> readSaved(std::string_view name, const json& account) const {
    auto bytes = services_detail::readFile(savePath(name));
    if (!bytes) return std::nullopt;
    SavedGame g;
    g.info.name = std::string(name);
    g.content = stringToBytes(*bytes);
    g.info.size = g.content.size();
    const json* meta = metaOf(account, name);
    if (meta != nullptr) {
      g.info.description = meta->value("description", std::string());
      g.info.modifiedMs = meta->value("modified", 0.0);
      g.info.version = meta->value("version", uint64_t{0});
    }
    return g;
  }

  // The result points into account, so it must not be used after that object is changed or
  // destroyed.
  static const json* metaOf(const json& account, std::string_view name) {
    auto games = account.find("savedGames");
    if (games == account.end() || !games->is_object()) return nullptr;
    auto it = games->find(std::string(name));
    if (it == games->end() || !it->is_object()) return nullptr;
    return &*it;
  }

  // 0 means there is no stored file, or no version recorded for it. Metadata left behind by a
  // deleted file is ignored, so a save based on version 0 can create the game.
  uint64_t currentVersion(std::string_view name, const json& account) const {
    std::error_code ec;
    if (!std::filesystem::exists(savePath(name), ec)) return 0;
    const json* meta = metaOf(account, name);
    return meta == nullptr ? 0 : meta->value("version", uint64_t{0});
  }

  // Stores a new cloud version of a saved game; nullopt on a write failure.
  std::optional<SavedGameInfo> writeVersion(std::string_view name,
                                            const std::vector<uint8_t>& content,
                                            const std::string& description) const {
    // Works on a fresh read of the account, so a caller's own copy is out of date afterwards.
    json account = readAccount();
    SavedGameInfo info;
    info.name = std::string(name);
    info.description = description;
    info.modifiedMs = delivery.loop().epochMs();
    // A new game gets version 1, and a game stored at version 3 gets 4.
    info.version = currentVersion(name, account) + 1;
    info.size = content.size();
    // Content goes first: if this write fails, the account has not been touched and still
    // describes the previous version.
    if (!services_detail::writeFileAtomic(savePath(name), bytesToString(content))) {
      traceWarn(kTag, "could not write a saved game to the cloud folder");
      return std::nullopt;
    }
    if (!account.contains("savedGames") || !account["savedGames"].is_object())
      account["savedGames"] = json::object();
    account["savedGames"][info.name] = {{"description", info.description},
                                        {"modified", info.modifiedMs},
                                        {"version", info.version}};
    if (!writeAccount(account)) return std::nullopt;
    return info;
  }

  // Uses up one failure planned by failNext(). Callers do this at the call itself, not in the
  // queued task, so planned failures hit operations in the order they were requested.
  bool takeFailure(GamesOp op) {
    int& n = failures[static_cast<size_t>(op)];
    if (n <= 0) return false;
    --n;
    return true;
  }

  // The common refusals of saved-game operations, or Ok. `name` is null for the list.
  SavedGameStatus precheck(const std::string* name, bool injected, std::string& message) const {
    // The order decides which refusal is reported: being signed out hides a bad name, and a bad
    // name hides a planned network error. The error was already used up at the call in any case.
    if (!initialised || !signedIn || !config.savedGames) {
      message = "not signed in";
      return SavedGameStatus::NotSignedIn;
    }
    if (name != nullptr && !isValidName(*name)) {
      message = "a saved game's name must be a plain file name";
      return SavedGameStatus::InvalidName;
    }
    if (injected) {
      message = "network error";
      return SavedGameStatus::NetworkError;
    }
    return SavedGameStatus::Ok;
  }

  SavedGame emptyServerVersion(std::string_view name) const {
    SavedGame g;
    g.info.name = std::string(name);
    return g;
  }

  Delivery delivery;
  std::filesystem::path folder;
  LocalGameServicesConfig config;
  bool initialised = false;
  bool signedIn = false;
  std::optional<PlayerInfo> player;
  std::optional<std::string> leaderboardShowing;
  std::array<int, kOpCount> failures{};
  // Holds at most one conflict per name; a newer one replaces the older, whose id then no longer
  // resolves. std::less<> permits lookup without building a std::string.
  std::map<std::string, Pending, std::less<>> pending;
  uint64_t nextConflictId = 1;
};

LocalGameServices::LocalGameServices(Loop& loop, std::filesystem::path cloudFolder,
                                     LocalGameServicesConfig config)
    : s_(std::make_unique<State>(loop, std::move(cloudFolder), std::move(config))) {}

LocalGameServices::~LocalGameServices() = default;

bool LocalGameServices::isSupported() const { return s_->config.supported; }

GamesAvailability LocalGameServices::availability() const { return s_->config.availability; }

void LocalGameServices::showResolutionDialog() {
  traceInfo(kTag, "resolution dialog for availability code " +
                      std::to_string(s_->config.availability.code));
}

void LocalGameServices::initialise(bool savedGamesEnabled) {
  State* s = s_.get();
  // Nothing changes until this task runs, so a caller should wait for onInitialised. The raw s is
  // valid in queued tasks because s owns the delivery that runs them, and pending tasks become
  // no-ops when it is destroyed.
  s->delivery.later([this, s, savedGamesEnabled] {
    s->initialised = true;
    // The argument can only switch saved games off; passing true does not enable what the config
    // disables.
    if (!savedGamesEnabled) s->config.savedGames = false;
    // A remembered sign-in is restored here without a signIn() call, and neither sign-in handler
    // fires for it.
    s->signedIn = s->config.supported && s->remembered();
    if (s->signedIn) s->player = State::playerOf(s->readAccount(), s->config.defaultPlayer);
    traceDebug(kTag, s->signedIn ? "initialised, signed in" : "initialised, signed out");
    fire(onInitialised);
  });
}

bool LocalGameServices::isInitialised() const { return s_->initialised; }

void LocalGameServices::signIn(bool interactive) {
  State* s = s_.get();
  bool injected = s->takeFailure(GamesOp::SignIn);
  s->delivery.later([this, s, interactive, injected] {
    std::string error;
    if (!s->initialised || !s->config.supported) {
      error = "game services are not initialised";
    } else if (injected) {
      error = "network error";
    } else if (!interactive && !s->remembered()) {
      error = "sign-in required";
    } else if (interactive && s->config.signInRefused) {
      error = "the player refused to sign in";
    }
    if (!error.empty()) {
      traceInfo(kTag, "sign-in failed: " + error);
      fire(onSignInFailed, error);
      return;
    }
    json account = s->readAccount();
    PlayerInfo p = State::playerOf(account, s->config.defaultPlayer);
    // The resolved profile is written back, so default values used for this sign-in become the
    // account's own and later config changes do not rename the player.
    account["player"] = {{"id", p.id}, {"displayName", p.displayName}, {"alias", p.alias}};
    account["signedIn"] = true;
    s->writeAccount(account);
    s->signedIn = true;
    s->player = p;
    traceInfo(kTag, "signed in as " + redact(p.id));
    fire(onSignInSucceeded);
  });
}

void LocalGameServices::signOut() {
  State* s = s_.get();
  s->delivery.later([this, s] {
    if (s->initialised) {
      json account = s->readAccount();
      // Clearing the stored flag is what stops the next initialise() or silent sign-in from
      // restoring the session. The file is rewritten only if the flag was set, and onSignedOut
      // fires even when nobody was signed in.
      if (account.value("signedIn", false)) {
        account["signedIn"] = false;
        s->writeAccount(account);
      }
    }
    s->signedIn = false;
    s->player.reset();
    traceInfo(kTag, "signed out");
    fire(onSignedOut);
  });
}

bool LocalGameServices::isSignedIn() const { return s_->signedIn; }

void LocalGameServices::loadPlayer() {
  State* s = s_.get();
  bool injected = s->takeFailure(GamesOp::LoadPlayer);
  s->delivery.later([this, s, injected] {
    if (!s->signedIn || injected) {
      std::string error = injected ? "network error" : "not signed in";
      traceInfo(kTag, "player profile not loaded: " + error);
      fire(onPlayerLoadFailed, error);
      return;
    }
    PlayerInfo p = State::playerOf(s->readAccount(), s->config.defaultPlayer);
    s->player = p;
    traceDebug(kTag, "player " + redact(p.id) + " named " + redact(p.displayName));
    fire(onPlayerLoaded, p);
  });
}

std::optional<PlayerInfo> LocalGameServices::player() const { return s_->player; }

bool LocalGameServices::leaderboardsSupported() const {
  return s_->config.supported && s_->config.leaderboards;
}

// Unlike most operations this one finishes inside the call and fires no handler. NaN and infinite
// scores are refused, as JSON cannot hold them.
bool LocalGameServices::submitScore(std::string_view boardId, double score) {
  State* s = s_.get();
  bool injected = s->takeFailure(GamesOp::SubmitScore);
  if (!leaderboardsSupported() || !s->signedIn || boardId.empty() || !std::isfinite(score) ||
      injected) {
    traceInfo(kTag, "score not submitted");
    return false;
  }
  json account = s->readAccount();
  if (!account.contains("leaderboards") || !account["leaderboards"].is_object())
    account["leaderboards"] = json::object();
  json& board = account["leaderboards"][std::string(boardId)];
  // Keeps the highest score: with 120 stored, 90 changes nothing and 150 replaces it. A new board
  // starts as null, which is not a number, so its first score is taken even when negative.
  if (!board.is_number() || board.get<double>() < score) board = score;
  return s->writeAccount(account);
}

void LocalGameServices::showLeaderboard(std::string_view boardId) {
  State* s = s_.get();
  if (!leaderboardsSupported() || !s->signedIn) {
    // A refused leaderboard still reports that it closed, so a caller waiting for that event can
    // continue.
    s->delivery.later([this] { fire(onLeaderboardClosed); });
    return;
  }
  s->leaderboardShowing = std::string(boardId);
}

bool LocalGameServices::isLeaderboardShowing() const { return s_->leaderboardShowing.has_value(); }

bool LocalGameServices::closeLeaderboard() {
  if (!s_->leaderboardShowing) return false;
  s_->leaderboardShowing.reset();
  s_->delivery.later([this] { fire(onLeaderboardClosed); });
  return true;
}

// Reads the file directly, so it also answers while signed out; nullopt means no numeric score is
// stored for the board.
std::optional<double> LocalGameServices::bestScore(std::string_view boardId) const {
  json account = s_->readAccount();
  auto boards = account.find("leaderboards");
  if (boards == account.end() || !boards->is_object()) return std::nullopt;
  auto it = boards->find(std::string(boardId));
  if (it == boards->end() || !it->is_number()) return std::nullopt;
  return it->get<double>();
}

bool LocalGameServices::savedGamesSupported() const {
  return s_->config.supported && s_->config.savedGames;
}

void LocalGameServices::loadSavedGames(bool /*forceReload: every local read is fresh*/,
                                       ListCallback done) {
  State* s = s_.get();
  bool injected = s->takeFailure(GamesOp::ListSavedGames);
  s->delivery.later([s, injected, done = std::move(done)] {
    SavedGameListResult r;
    r.status = s->precheck(nullptr, injected, r.message);
    if (r.status == SavedGameStatus::Ok) {
      json account = s->readAccount();
      std::error_code ec;
      // Errors go into ec instead of being thrown, and end the scan; a folder that does not exist
      // yet gives an empty list with status Ok.
      for (std::filesystem::directory_iterator it(s->folder, ec), end; !ec && it != end;
           it.increment(ec)) {
        const std::filesystem::path& p = it->path();
        // Skips player.json as well as temporaries such as slot.sav.tmp, whose extension is .tmp.
        if (p.extension() != kSaveExtension) continue;
        std::string name = p.stem().string();
        if (!isValidName(name)) continue;
        if (auto g = s->readSaved(name, account)) r.games.push_back(g->info);
      }
      // Directory order is unspecified, so sorting by name gives the same list each time.
      std::sort(r.games.begin(), r.games.end(),
                [](const SavedGameInfo& a, const SavedGameInfo& b) { return a.name < b.name; });
    }
    fire(done, r);
  });
}

// Finds the cloud version, creating an empty one if allowed, and then settles any pending conflict
// on that name by policy. With no conflict the policy plays no part.
void LocalGameServices::openSavedGame(std::string_view name, bool createIfMissing,
                                      ConflictPolicy policy, OpenCallback done) {
  State* s = s_.get();
  bool injected = s->takeFailure(GamesOp::Open);
  s->delivery.later(
      [s, name = std::string(name), createIfMissing, policy, injected, done = std::move(done)] {
        SavedGameOpenResult r;
        r.status = s->precheck(&name, injected, r.message);
        if (r.status != SavedGameStatus::Ok) return fire(done, r);

        std::optional<SavedGame> server = s->readSaved(name, s->readAccount());
        if (!server) {
          if (!createIfMissing) {
            r.status = SavedGameStatus::NotFound;
            r.message = "no saved game named " + name;
            return fire(done, r);
          }
          auto info = s->writeVersion(name, {}, "");
          if (!info) {
            r.status = SavedGameStatus::IoError;
            r.message = "could not create the saved game";
            return fire(done, r);
          }
          server = SavedGame{*info, {}};
        }

        auto pending = s->pending.find(name);
        if (pending == s->pending.end()) {
          r.game = std::move(*server);
          return fire(done, r);
        }
        // MostRecent picks the local side only if it is strictly newer: local 2000 against cloud
        // 1500 takes local, while equal times keep the cloud version.
        bool useLocal = policy == ConflictPolicy::UseLocal ||
                        (policy == ConflictPolicy::MostRecent &&
                         pending->second.local.info.modifiedMs > server->info.modifiedMs);
        if (policy == ConflictPolicy::Manual) {
          // Manual reports both sides and leaves the conflict pending for resolveConflict(). The
          // server game is copied into r.conflict before it is moved into r.game, so these two
          // statements must stay in this order.
          r.status = SavedGameStatus::Conflict;
          r.message = "two versions of " + name;
          r.conflict = SavedGameConflict{pending->second.id, name, *server, pending->second.local};
          r.game = std::move(*server);
          return fire(done, r);
        }
        if (useLocal) {
          const SavedGame& local = pending->second.local;
          auto info = s->writeVersion(name, local.content, local.info.description);
          // On a write failure the conflict stays pending, so the local content is not lost and
          // the open can be repeated.
          if (!info) {
            r.status = SavedGameStatus::IoError;
            r.message = "could not store the local version";
            return fire(done, r);
          }
          r.game = SavedGame{*info, local.content};
        } else {
          r.game = std::move(*server);
        }
        // Erased last, because local above refers into this entry.
        s->pending.erase(pending);
        fire(done, r);
      });
}

// Saves on top of the version that game.info carries. After a success the caller needs the info
// from the result for its next save, since the version it started from is no longer current.
void LocalGameServices::saveSavedGame(const SavedGame& game, std::vector<uint8_t> content,
                                      std::string description, SaveCallback done) {
  State* s = s_.get();
  bool injected = s->takeFailure(GamesOp::Save);
  s->delivery.later([s, base = game.info, content = std::move(content),
                     description = std::move(description), injected, done = std::move(done)] {
    SavedGameSaveResult r;
    r.status = s->precheck(&base.name, injected, r.message);
    if (r.status != SavedGameStatus::Ok) return fire(done, r);

    json account = s->readAccount();
    uint64_t current = s->currentVersion(base.name, account);
    // Any difference is a conflict, not just a higher number. If a game was opened at version 3
    // and another save made it 4, this save is refused; had it still been 3, the content would be
    // stored as version 4.
    if (current != base.version) {
      // The cloud moved on: keep this version as the local side of a conflict.
      SavedGame local;
      local.info = SavedGameInfo{base.name, description, s->delivery.loop().epochMs(), base.version,
                                 content.size()};
      local.content = content;
      uint64_t id = s->nextConflictId++;
      // Replaces an earlier conflict on this name. A copy is stored here since local is moved into
      // the result afterwards.
      s->pending[base.name] = State::Pending{id, local};
      SavedGame server =
          s->readSaved(base.name, account).value_or(s->emptyServerVersion(base.name));
      r.status = SavedGameStatus::Conflict;
      r.message = "the cloud holds a newer version of " + base.name;
      r.conflict = SavedGameConflict{id, base.name, std::move(server), std::move(local)};
      traceInfo(kTag, "saved game conflict");
      return fire(done, r);
    }
    auto info = s->writeVersion(base.name, content, description);
    if (!info) {
      r.status = SavedGameStatus::IoError;
      r.message = "could not write the saved game";
      return fire(done, r);
    }
    s->pending.erase(base.name);  // this content reached the cloud
    r.info = *info;
    fire(done, r);
  });
}

// Takes only the id and name from the caller's conflict. The local content comes from the pending
// entry and the cloud side is read again, so edits to the passed object have no effect and a cloud
// change since the report is seen.
void LocalGameServices::resolveConflict(const SavedGameConflict& conflict, ConflictChoice choice,
                                        OpenCallback done) {
  State* s = s_.get();
  bool injected = s->takeFailure(GamesOp::Resolve);
  s->delivery.later(
      [s, id = conflict.id, name = conflict.name, choice, injected, done = std::move(done)] {
        SavedGameOpenResult r;
        r.status = s->precheck(&name, injected, r.message);
        if (r.status != SavedGameStatus::Ok) return fire(done, r);
        auto pending = s->pending.find(name);
        // The id check rejects a conflict that was settled, or replaced by a newer one on the same
        // name.
        if (pending == s->pending.end() || pending->second.id != id) {
          r.status = SavedGameStatus::NotFound;
          r.message = "that conflict is no longer open";
          return fire(done, r);
        }
        if (choice == ConflictChoice::Local) {
          const SavedGame& local = pending->second.local;
          auto info = s->writeVersion(name, local.content, local.info.description);
          if (!info) {
            r.status = SavedGameStatus::IoError;
            r.message = "could not store the local version";
            return fire(done, r);
          }
          r.game = SavedGame{*info, local.content};
        } else {
          r.game = s->readSaved(name, s->readAccount()).value_or(s->emptyServerVersion(name));
        }
        s->pending.erase(pending);
        fire(done, r);
      });
}

// Changes made through this reference apply when a queued task or call next reads the setting. The
// latency is an exception: delivery took its own copy at construction.
LocalGameServicesConfig& LocalGameServices::config() { return s_->config; }

// Counts add up: calls with 2 and then 1 make the next three operations of that kind fail.
void LocalGameServices::failNext(GamesOp op, int times) {
  s_->failures[static_cast<size_t>(op)] += times;
}

// Plants a conflict as if another save had collided, without writing any file. It surfaces at the
// next open of that name, and a successful save before then discards it.
void LocalGameServices::injectConflict(std::string_view name, std::vector<uint8_t> localContent,
                                       std::string description) {
  SavedGame local;
  local.info.name = std::string(name);
  local.info.description = std::move(description);
  local.info.modifiedMs = s_->delivery.loop().epochMs();
  local.info.version = s_->currentVersion(name, s_->readAccount());
  local.info.size = localContent.size();
  local.content = std::move(localContent);
  uint64_t id = s_->nextConflictId++;
  s_->pending[std::string(name)] = State::Pending{id, std::move(local)};
}

const std::filesystem::path& LocalGameServices::cloudFolder() const { return s_->folder; }

// Accepts 1 to 100 ASCII letters, digits, underscores, hyphens and dots. Without separators or a
// leading dot the name stays a plain file inside the cloud folder: slot-1.a passes, while a/b and
// .. are refused.
bool LocalGameServices::isValidName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength || name.front() == '.') return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

}  // namespace lf
