// lanternfold: the player's executable. A window with the stage (or, with --headless, a virtual
// clock, scripted input and PNG snapshots), showing a movie: its root symbol on the stage, with
// the code linked to the movie's classes.
#include <CLI/CLI.hpp>
#include <cctype>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/frontend/module.h"
#include "app/script/script.h"
#include "platform/display/stage.h"
#include "platform/movie/library.h"
#include "platform/movie/movie.h"
#include "platform/sound/null_backend.h"
#include "platform/sound/sound.h"
#include "platform/storage/durable.h"
#include "platform/time/loop.h"
#include "platform/trace/trace.h"
#include "tests/runtime/sample_movie.h"
#ifdef LF_HAVE_SHELL
#include "app/script/level_commands.h"
#include "engine/document.h"
#include "levels/shipped.h"
#include "shell/frame/app_hook.h"
#endif

namespace fs = std::filesystem;

namespace {

// Exit statuses (the table in app/README.md).
constexpr int kOk = 0;
constexpr int kScriptFailed = 1;
constexpr int kBadSetup = 2;  // a bad flag, a movie or script that cannot be read, no storage
constexpr int kNoDisplay = 3;

struct Options {
  bool headless = false;
  std::string script;
  fs::path storage;
  std::string server;
  std::string publisherKey;
  fs::path caFile;
  double fps = 30;
  fs::path snapshotDir;
  std::string window = "800x480";
  std::string movie;
  double quitAfterMs = -1;
  fs::path windowSnapshot;
  std::string verifyPng;
  bool listFonts = false;
  bool fullscreen = false;
  bool debugCaptions = false;
  bool consentRequired = false;
};

// The user's data folder for the game: $XDG_DATA_HOME/lanternfold, else
// ~/.local/share/lanternfold (not created here).
fs::path defaultStorage() {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return fs::path(x) / "lanternfold";
  if (const char* h = std::getenv("HOME"); h && *h)
    return fs::path(h) / ".local" / "share" / "lanternfold";
  return fs::current_path() / "lanternfold-data";
}

std::optional<std::pair<int, int>> parseSize(const std::string& s) {
  size_t x = s.find('x');
  if (x == std::string::npos || x == 0 || x + 1 >= s.size()) return std::nullopt;
  for (size_t i = 0; i < s.size(); ++i)
    if (i != x && !std::isdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
  if (x > 5 || s.size() - x - 1 > 5) return std::nullopt;
  int w = std::stoi(s.substr(0, x)), h = std::stoi(s.substr(x + 1));
  if (w < 16 || h < 16 || w > 16384 || h > 16384) return std::nullopt;
  return std::make_pair(w, h);
}

// The movie shown when --movie is not given: the sample movie, installed beside the program
// or in the source tree.
std::string defaultMovie(const char* argv0) {
  std::error_code ec;
  fs::path exe = fs::canonical("/proc/self/exe", ec);
  if (ec) exe = fs::absolute(argv0, ec);
  fs::path installed =
      exe.parent_path().parent_path() / "share" / "lanternfold" / lf::sample::kMovieFile;
  if (fs::is_regular_file(installed, ec)) return installed.string();
#ifdef LF_SAMPLE_MOVIE
  return LF_SAMPLE_MOVIE;
#else
  return installed.string();
#endif
}

// Code for the movies this executable knows, by movie name.
using MovieCode = std::function<void(lf::Library&)>;
std::map<std::string, MovieCode> movieCode() {
  return {{lf::sample::kMovieName, &lf::sample::link}};
}

struct Hosted {
  std::shared_ptr<lf::Library> library;
  std::shared_ptr<lf::MovieClip> root;
};

// Loads the description, links its code and puts its root symbol on the stage as "root".
std::optional<Hosted> hostMovie(lf::Stage& stage, std::shared_ptr<const lf::MovieDesc> movie,
                                std::string* error) {
  Hosted h;
  h.library = lf::Library::create(movie);
  auto codes = movieCode();
  if (auto it = codes.find(movie->name); it != codes.end()) it->second(*h.library);
  h.root = h.library->createRoot();
  if (!h.root) {
    *error = "the movie '" + movie->name + "' has no root symbol to show";
    return std::nullopt;
  }
  h.root->setName("root");
  stage.addChild(h.root);
  return h;
}

// SIGINT and SIGTERM only set this flag; the window loop and the script runner look at it and
// end the run through the same way out as the close button.
volatile std::sig_atomic_t quitSignal = 0;

extern "C" void onQuitSignal(int signo) { quitSignal = signo; }

void installQuitSignals() {
  struct sigaction sa {};
  sa.sa_handler = onQuitSignal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
}

// The window-and-sound module, loaded and started; null (the reason written) when it cannot be.
std::unique_ptr<lf::frontend::Frontend> startFrontend(bool video, std::string* err) {
  auto frontend = lf::frontend::loadFrontend(err);
  if (!frontend) return nullptr;
  *err = frontend->start(video);
  if (!err->empty()) return nullptr;
  return frontend;
}

int verifyPng(const std::string& file) {
  std::string err;
  auto frontend = startFrontend(false, &err);
  if (!frontend) {
    std::cerr << "lanternfold: " << err << "\n";
    return kBadSetup;
  }
  err = frontend->verifyPng(file);
  if (!err.empty()) {
    std::cerr << "lanternfold: " << file << ": " << err << "\n";
    return kScriptFailed;
  }
  std::cout << file << ": a picture\n";
  return kOk;
}

}  // namespace

int main(int argc, char** argv) {
  lf::keepFreedHeap();
  Options o;
  o.storage = defaultStorage();
  CLI::App cli{"Lanternfold: the game in a window, or headless with scripted input."};
  // A range check alone lets NaN through (every comparison with it is false).
  const CLI::Validator finite(
      [](std::string& text) {
        double v = 0;
        return CLI::detail::lexical_cast(text, v) && std::isfinite(v)
                   ? std::string()
                   : "'" + text + "' is not a finite number";
      },
      "FINITE");
  cli.add_flag("--headless", o.headless,
               "No window: a virtual clock, no sound device, input from --script");
  cli.add_option("--script", o.script, "Headless input script (one step a line)")
      ->check(CLI::ExistingFile);
  cli.add_option("--storage", o.storage, "The game's storage folder")->capture_default_str();
  cli.add_option("--server", o.server, "Content server base address");
  cli.add_option("--publisher-key", o.publisherKey,
                 "Publisher key (hex) that downloaded level files are checked against");
  cli.add_option("--ca-file", o.caFile,
                 "PEM certificates an https --server is trusted by, in place of the system's")
      ->check(CLI::ExistingFile);
  cli.add_option("--fps", o.fps, "Display frame rate")
      ->check(finite)
      ->check(CLI::Range(1.0, 240.0))
      ->capture_default_str();
  cli.add_option("--snapshot-dir", o.snapshotDir, "Folder for the script's snapshots");
  auto* windowFlag =
      cli.add_option("--window", o.window,
                     "Window size WxH (default: as the game's window was left; headless: the "
                     "snapshot size)")
          ->capture_default_str();
  cli.add_flag("--fullscreen", o.fullscreen, "Start in full screen (F11 switches it)");
  cli.add_option("--movie", o.movie, "Movie description (JSON) to show");
  cli.add_option("--quit-after-ms", o.quitAfterMs,
                 "Quit after this long (window: real time; headless: virtual time, after the "
                 "script)")
      ->check(finite)
      ->check(CLI::Range(0.0, lf::script::kMaxDurationMs));
  cli.add_option("--window-snapshot", o.windowSnapshot,
                 "Write the last picture drawn to this PNG before quitting");
  cli.add_option("--verify-png", o.verifyPng,
                 "Check that a PNG file holds a picture that is not blank, and exit");
  cli.add_flag("--list-fonts", o.listFonts, "Show the font found for each script, and exit");
  cli.add_flag("--debug-captions", o.debugCaptions,
               "Caption every clip with its instance name and frame label (F3 switches)");
  cli.add_flag("--consent-required", o.consentRequired,
               "The local ad service asks for consent: its form shows at start-up until it is "
               "answered once");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help is the parser's way out too; every other complaint is a bad flag.
    return cli.exit(e) == 0 ? kOk : kBadSetup;
  }

  if (!o.verifyPng.empty()) return verifyPng(o.verifyPng);
  installQuitSignals();

  auto size = parseSize(o.window);
  if (!size) {
    std::cerr << "lanternfold: --window wants WIDTHxHEIGHT (16 to 16384 each), not '" << o.window
              << "'\n";
    return kBadSetup;
  }
  if (!o.publisherKey.empty()) {
    bool hex = o.publisherKey.size() == 64;
    for (char c : o.publisherKey) hex = hex && std::isxdigit(static_cast<unsigned char>(c));
    if (!hex) {
      std::cerr << "lanternfold: --publisher-key wants 64 hexadecimal digits\n";
      return kBadSetup;
    }
  }
  if (!o.server.empty() && o.server.rfind("http://", 0) != 0 &&
      o.server.rfind("https://", 0) != 0) {
    std::cerr << "lanternfold: --server wants an http:// or https:// address\n";
    return kBadSetup;
  }
  if (!o.script.empty() && !o.headless) {
    std::cerr << "lanternfold: --script runs only with --headless\n";
    return kBadSetup;
  }
  if (o.headless && o.script.empty() && !o.listFonts) {
    std::cerr << "lanternfold: --headless needs --script FILE (the input of a headless run)\n";
    return kBadSetup;
  }

  std::string err;
  // A window needs the front-end from the start; a headless run loads it at its first picture.
  std::unique_ptr<lf::frontend::Frontend> frontend;
  if (o.listFonts) {
    frontend = startFrontend(false, &err);
    if (!frontend) {
      std::cerr << "lanternfold: cannot start SDL: " << err << "\n";
      return kBadSetup;
    }
    std::cout << frontend->describeFonts();
    return kOk;
  }
  if (!o.headless) {
    auto loaded = lf::frontend::loadFrontend(&err);
    if (!loaded) {
      std::cerr << "lanternfold: " << err << "\n";
      return kBadSetup;
    }
    err = loaded->start(true);
    if (!err.empty()) {
      std::cerr << "lanternfold: no display is available (" << err
                << ").\nRun with --headless to play without a display: a virtual clock, input "
                   "from --script, snapshots as PNG files.\n";
      return kNoDisplay;
    }
    frontend = std::move(loaded);
  }

#ifdef LF_HAVE_SHELL
  const bool runShell = o.movie.empty();  // without --movie the game itself runs
#else
  const bool runShell = false;
#endif
  if (!runShell && o.movie.empty()) o.movie = defaultMovie(argv[0]);
  lf::MovieLoad movie = runShell ? lf::MovieLoad{} : lf::loadMovieFile(o.movie);
  if (!runShell && !movie) {
    std::cerr << "lanternfold: " << movie.error << "\n";
    return kBadSetup;
  }
  // The game keeps its progress in the storage folder: a run that could save nothing says so
  // before it starts (headless: it does not start).
  if (runShell) {
    if (std::string why = lf::durable::checkWritableFolder(o.storage); !why.empty()) {
      const std::string text = "Progress cannot be saved in the storage folder '" +
                               o.storage.string() + "': " + why + ".";
      std::cerr << "lanternfold: " << text << "\n";
      if (o.headless) return kBadSetup;
      if (!frontend->showWarning("Progress cannot be saved", text))
        std::cerr << "lanternfold: cannot show the message\n";
    }
  }

  lf::Loop loop(o.fps);
  lf::Loop::Scope current(loop);
  // A game in a window draws differently at every start (a catch game's falls, a gift's coins);
  // a headless run keeps the fixed seed, so that a script replays alike.
  if (!o.headless) loop.random().reseed(lf::Random::freshSeed());
  std::unique_ptr<lf::SoundBackend> backend;
  if (frontend) backend = frontend->openSound(loop);
  if (!backend) backend = std::make_unique<lf::NullSoundBackend>(loop);
  lf::SoundMixer mixer(loop, std::move(backend));

  auto stage = runShell ? lf::Stage::create(800, 480, &loop)
                        : lf::Stage::create(movie.movie->width, movie.movie->height, &loop);
  std::optional<Hosted> hosted;
  bool appEnded = false;
#ifdef LF_HAVE_SHELL
  std::unique_ptr<lf::shell::ShellApp> shellApp;
  if (runShell) {
    lf::shell::ShellAppOptions options{.storage = o.storage,
                                       .server = o.server,
                                       .headless = o.headless,
                                       .publisherKey = o.publisherKey,
                                       .caFile = o.caFile,
                                       .registerShipped = &lf::levels::registerShippedLevels,
                                       .consentRequired = o.consentRequired};
    shellApp = lf::shell::ShellApp::start(*stage, loop, mixer, std::move(options), &err);
    if (shellApp) {
      hosted = Hosted{nullptr, shellApp->shell()};
      // The game ending the app closes the window, or ends the headless run.
      shellApp->setQuitHandler([&appEnded] { appEnded = true; });
      // Headless, virtual time waits for transfers in flight: a script's waits and advances
      // let a download finish as they would in a window.
      if (o.headless)
        loop.setPacing([http = shellApp->http()] { return http && http->activeCount() > 0; });
    }
  } else
#endif
    hosted = hostMovie(*stage, movie.movie, &err);
  if (!hosted) {
    std::cerr << "lanternfold: " << err << "\n";
    return kBadSetup;
  }

  int status = kOk;
  if (o.headless) {
    // The offscreen view, made at the first picture or caption list asked for.
    std::unique_ptr<lf::frontend::PictureView> view;
    std::string viewError;
    auto pictures = [&]() -> lf::frontend::PictureView* {
      if (view || !viewError.empty()) return view.get();
      if (!frontend) frontend = startFrontend(false, &viewError);
      if (frontend) view = frontend->offscreen(size->first, size->second, &viewError);
      if (view) view->setDebugCaptions(o.debugCaptions);
      else if (viewError.empty()) viewError = "no offscreen view";
      return view.get();
    };
    if (!o.script.empty()) {
      lf::script::Context ctx(*stage, loop);
      ctx.setRoot(hosted->root);
      ctx.setSnapshotDir(o.snapshotDir);
      ctx.setSnapshot([&](const fs::path& file) {
        lf::frontend::PictureView* v = pictures();
        return v ? v->snapshot(*stage, file) : viewError;
      });
      ctx.setCaptions([&](std::string& lines) {
        lf::frontend::PictureView* v = pictures();
        if (!v) return viewError;
        lines = v->captionLines(*stage);
        return std::string();
      });
      ctx.setOutput(std::cout);
      ctx.setEnded([&appEnded] { return appEnded || quitSignal != 0; });
#ifdef LF_HAVE_SHELL
      if (shellApp) {
        lf::AppLifecycle& lifecycle = shellApp->lifecycle();
        ctx.setAppSignals({[&lifecycle] { lifecycle.signalDeactivate(); },
                           [&lifecycle] { lifecycle.signalActivate(); }});
      }
#endif
      lf::script::Registry registry = lf::script::Registry::standard();
#ifdef LF_HAVE_SHELL
      if (shellApp) {
        // Walkthroughs: lines tagged [shell], the hosted level's roots and commands, the
        // storage folder's files.
        ctx.setHosts({"shell"});
        ctx.setStorageDir(o.storage);
        lf::shell::Shell* sh = shellApp->shell().get();
        lf::script::LevelFinder level = [sh] {
          return std::dynamic_pointer_cast<lf::engine::LevelDocument>(sh->MainRefMc);
        };
        lf::script::addLevelRoots(ctx, level);
        lf::script::addLevelCommands(registry, level);
      }
#endif
      const lf::script::ParseResult parsed = lf::script::parseFile(o.script, registry);
      if (!lf::script::runParsed(parsed, registry, ctx))
        status = parsed.ok() ? kScriptFailed : kBadSetup;
    }
    if (o.quitAfterMs > 0 && !appEnded && quitSignal == 0) loop.advance(o.quitAfterMs);
#ifdef LF_HAVE_SHELL
    // A file of the storage folder that could be neither read nor moved aside held the run's
    // progress back: nothing of it was saved.
    if (shellApp && shellApp->shell()->progressHeld()) {
      std::cerr << "lanternfold: Progress cannot be saved in the storage folder '"
                << o.storage.string() << "': " << shellApp->shell()->heldReason() << ".\n";
      if (status == kOk) status = kBadSetup;
    }
#endif
    if (!o.windowSnapshot.empty()) {
      lf::frontend::PictureView* v = pictures();
      err = v ? v->snapshot(*stage, o.windowSnapshot) : viewError;
      if (!err.empty()) {
        std::cerr << "lanternfold: " << o.windowSnapshot.string() << ": " << err << "\n";
        status = kScriptFailed;
      }
    }
  } else {
    lf::frontend::WindowOptions w;
    w.width = size->first;
    w.height = size->second;
    w.quitAfterMs = o.quitAfterMs;
    w.snapshot = o.windowSnapshot;
    w.debugCaptions = o.debugCaptions;
    w.quitRequested = [&appEnded] { return appEnded || quitSignal != 0; };
    w.sizeGiven = windowFlag->count() > 0;
    w.fullscreen = o.fullscreen;
    // The game's window opens as it was left; a single movie's does not keep its place.
    if (runShell) w.placeFile = o.storage / "window.txt";
#ifdef LF_HAVE_SHELL
    if (shellApp) {
      lf::AppLifecycle& lifecycle = shellApp->lifecycle();
      w.onFocusLost = [&lifecycle] { lifecycle.signalDeactivate(); };
      w.onFocusGained = [&lifecycle] { lifecycle.signalActivate(); };
    }
#endif
    status = frontend->runWindow(*stage, loop, w, std::cerr);
  }
  if (quitSignal != 0)
    lf::traceInfo("app", std::string(quitSignal == SIGINT ? "SIGINT" : "SIGTERM") + ": quitting");
#ifdef LF_HAVE_SHELL
  // However the run ended, the progress is kept as when the app goes to the background.
  if (shellApp) shellApp->leave();
#endif
  mixer.stopAll();
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
  // Headless, nothing is left to do once the progress is written: the process ends here
  // rather than taking the stage, the shell and the movies apart object by object only for
  // the system to drop their memory anyway. The window's run keeps the full way out (the
  // display and the sound device are given back properly), and so does every debug build,
  // whose leak check sees everything freed.
  if (o.headless) {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(status);
  }
#endif
#ifdef LF_HAVE_SHELL
  hosted.reset();  // the shell goes before the services it holds
  loop.setPacing(nullptr);
  shellApp.reset();
#endif
  stage->removeChildren();
  return status;
}
