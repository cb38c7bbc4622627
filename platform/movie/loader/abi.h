// The contract between the app and a level's code module (the shared library inside a
// downloadable level file).
//
// A module is built against the app's headers and uses the app's own platform code: the app is
// linked with every platform library whole and exports its symbols, and the module links none
// of them (see README.md). That only works when both sides were compiled from the same
// interface, so each side carries the engine interface number. The build derives that number from
// what a module is compiled and linked against (the platform's and the engine's headers, the
// compiler and its flags; cmake/LfEngineInterface.cmake), so a change to any of them gives
// another number and level files packed before it stop loading until they are packed again.
// LF_MOVIE_MODULE writes the number into the module as a stamp (kInterfaceStampPrefix
// followed by its decimal digits), `bundle pack` copies the module's stamp into the level
// file's header, and the loader refuses a file whose header or stamp states another number
// before it opens the code; the module checks the app's number again when it is called.
//
// A module defines one entry point, with LF_MOVIE_MODULE:
//
//   namespace level22 { void link(lf::Library& lib) { lib.link<Root>("Game22Root"); ... } }
//   LF_MOVIE_MODULE(level22::link)
//
// Shipped movies use the same kind of link function, registered by name (registry.h), so a
// level's code can ship inside the app or in a level file unchanged.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace lf {
class Library;
}

// LF_ENGINE_INTERFACE_VERSION, written by the build: seen by the format library and by level
// code modules (lf_movie_module), which alone need the number at compile time.
#if __has_include("lf_engine_interface.h")
#include "lf_engine_interface.h"
#endif

#define LF_ENGINE_INTERFACE_STR2(x) #x
#define LF_ENGINE_INTERFACE_STR(x) LF_ENGINE_INTERFACE_STR2(x)

namespace lf::movie {

// The engine interface this app offers: the number its build derived.
uint32_t engineInterfaceVersion();

// The entry point's name, as dlsym finds it.
inline constexpr const char* kRegisterSymbol = "lf_movie_register";

// The stamp in a module's bytes: this prefix, then the interface number's decimal digits.
#define LF_ENGINE_INTERFACE_STAMP_PREFIX "lf-engine-interface:"
inline constexpr const char* kInterfaceStampPrefix = LF_ENGINE_INTERFACE_STAMP_PREFIX;

// What the app hands the entry point. interfaceVersion stays the first member in every version,
// so a module can always read it before it touches anything else.
struct RegisterContext {
  uint32_t interfaceVersion = engineInterfaceVersion();
  uint32_t level = 0;            // the level number from the file's header
  Library* library = nullptr;    // link the movie's classes here
  const char* movieName = "";    // "Game<N>", for the module's diagnostics
  std::string* error = nullptr;  // the module's reason when it fails
};

// The entry point's results.
enum RegisterResult : int {
  kRegisterOk = 0,
  kRegisterWrongInterface = 1,  // built against another interface version
  kRegisterFailed = 2,          // the link function threw; *error says why
};

using RegisterEntry = int (*)(RegisterContext*);

}  // namespace lf::movie

// Defines the module's entry point around `linkFn` (a `void(lf::Library&)` function). The
// version test is written into the entry point itself, so it compares against the module's own
// compile-time constant even if the app happens to define the same inline code.
#define LF_MOVIE_MODULE(linkFn)                                                  \
  extern "C" __attribute__((visibility("default"), used)) const char             \
      lf_movie_interface[] =                                                     \
          LF_ENGINE_INTERFACE_STAMP_PREFIX LF_ENGINE_INTERFACE_STR(              \
              LF_ENGINE_INTERFACE_VERSION);                                      \
  extern "C" __attribute__((visibility("default"))) int lf_movie_register(       \
      ::lf::movie::RegisterContext* ctx) {                                       \
    /* Another version's context may have another layout: touch nothing else. */ \
    if (ctx == nullptr || ctx->interfaceVersion != LF_ENGINE_INTERFACE_VERSION)  \
      return ::lf::movie::kRegisterWrongInterface;                               \
    if (ctx->library == nullptr) {                                               \
      if (ctx->error != nullptr) *ctx->error = "no library to link into";        \
      return ::lf::movie::kRegisterFailed;                                       \
    }                                                                            \
    try {                                                                        \
      linkFn(*ctx->library);                                                     \
      return ::lf::movie::kRegisterOk;                                           \
    } catch (const std::exception& ex) {                                         \
      if (ctx->error != nullptr) *ctx->error = ex.what();                        \
    } catch (...) {                                                              \
      if (ctx->error != nullptr) *ctx->error = "unknown exception";              \
    }                                                                            \
    return ::lf::movie::kRegisterFailed;                                         \
  }
