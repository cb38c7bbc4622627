// Libraries: a movie's symbols plus the C++ classes linked to them, creating instances by
// class name. A library may have a parent (a level's library sees the shell's): a name not
// found here is looked up there.
//
//   auto lib = Library::create(movie, shellLibrary);
//   lib->link<Ball>("Ball");                 // Ball derives from MovieClip
//   auto b = lib->create<Ball>("Ball");      // frame 1 built and its script run
//
// A symbol with a description but no linked class is made as a plain MovieClip (TextField for
// text symbols); a linked class without a description gets an empty one-frame timeline.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/display/display.h"
#include "platform/display/symbol.h"
#include "platform/movie/movie.h"

namespace lf {

using ClipFactory = std::function<std::shared_ptr<MovieClip>()>;

class Library : public SymbolSource, public std::enable_shared_from_this<Library> {
 public:
  static std::shared_ptr<Library> create(std::shared_ptr<const MovieDesc> movie,
                                         std::shared_ptr<Library> parent = nullptr);
  ~Library() override;

  const std::shared_ptr<const MovieDesc>& movie() const { return movie_; }
  const std::shared_ptr<Library>& parent() const { return parent_; }

  // Links a class to a symbol name (replaces an earlier link of that name in this library).
  void link(std::string symbol, ClipFactory factory);
  template <class T>
  void link(std::string symbol) {
    static_assert(std::is_base_of_v<MovieClip, T>, "linked classes derive from MovieClip");
    link(std::move(symbol), [] { return std::make_shared<T>(); });
  }

  // Known here or in a parent (described or linked).
  bool has(std::string_view symbol) const;
  // The description of a symbol, here or in a parent; nullptr when none.
  const SymbolInfo* symbol(std::string_view name) const;

  // A new instance, built (frame 1 children made, frame-1 scripts run unless called from
  // inside a frame script). nullptr and a trace line for an unknown name.
  DisplayObjectPtr createObject(std::string_view symbol);
  // The same, as a clip (nullptr and a trace line when the symbol is not a clip).
  std::shared_ptr<MovieClip> create(std::string_view symbol);
  template <class T>
  std::shared_ptr<T> create(std::string_view symbol) {
    auto o = createObject(symbol);
    auto t = std::dynamic_pointer_cast<T>(o);
    if (o && !t) traceWrongClass(symbol);
    return t;
  }
  // The movie's root symbol, built.
  std::shared_ptr<MovieClip> createRoot();

  // SymbolSource: an unbuilt instance (the timeline uses it for placed children).
  DisplayObjectPtr instantiate(std::string_view symbol) override;

 private:
  Library(std::shared_ptr<const MovieDesc> movie, std::shared_ptr<Library> parent);
  // The library that answers for a name (this or an ancestor), or nullptr.
  const Library* owning(std::string_view symbol) const;
  // An instance made here: `cls` is this library's class of the name (or null), `info` the
  // description of the name here or in the nearest parent (or null).
  DisplayObjectPtr instantiateHere(std::string_view symbol, const ClipFactory* cls,
                                   std::shared_ptr<const SymbolInfo> info) const;
  void traceWrongClass(std::string_view symbol) const;

  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::shared_ptr<const MovieDesc> movie_;
  std::shared_ptr<Library> parent_;
  // Looked up for every instance made.
  std::unordered_map<std::string, ClipFactory, NameHash, std::equal_to<>> classes_;
  // Descriptions made for linked classes that have none.
  mutable std::map<std::string, std::shared_ptr<const SymbolInfo>, std::less<>> synthetic_;
};

}  // namespace lf
