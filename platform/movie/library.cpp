/*
 * Makes display objects from symbol names, using a movie's descriptions and the classes linked to
 * them. A lookup starts at this library and climbs through the parents until one knows the name.
 * instantiate() finds that library and the description, and instantiateHere() builds the object
 * and binds a clip to the library that answered. createObject() then constructs the clip, which
 * the create() forms also cast to the type asked for. An unknown name gives a trace line and
 * nullptr.
 */
#include "platform/movie/library.h"

#include "platform/trace/trace.h"

namespace lf {

namespace {

// 'text' (built by appending: GCC 12 warns falsely on "'" + std::string).
std::string quoted(std::string_view s) {
  std::string r;
  r.reserve(s.size() + 2);
  r += '\'';
  r += s;
  r += '\'';
  return r;
}
constexpr const char* kTag = "movie";
}  // namespace

Library::Library(std::shared_ptr<const MovieDesc> movie, std::shared_ptr<Library> parent)
    : movie_(std::move(movie)), parent_(std::move(parent)) {}

Library::~Library() = default;

std::shared_ptr<Library> Library::create(std::shared_ptr<const MovieDesc> movie,
                                         std::shared_ptr<Library> parent) {
  // What the movie draws is shown in the player's language from its own words.
  if (movie && movie->words) addWords(movie->name, movie->words);
  // The constructor is private, so make_shared can't reach it. The library must be owned by a
  // shared_ptr, because instantiateHere() calls shared_from_this().
  return std::shared_ptr<Library>(new Library(std::move(movie), std::move(parent)));
}

void Library::link(std::string symbol, ClipFactory factory) {
  // An empty factory removes the link, after which the name falls back to its description or to a
  // parent.
  if (!factory) {
    classes_.erase(symbol);
    return;
  }
  classes_[std::move(symbol)] = std::move(factory);
}

const Library* Library::owning(std::string_view symbol) const {
  for (const Library* l = this; l; l = l->parent_.get())
    if (l->classes_.count(symbol) || (l->movie_ && l->movie_->symbol(symbol))) return l;
  return nullptr;
}

bool Library::has(std::string_view symbol) const { return owning(symbol) != nullptr; }

const SymbolInfo* Library::symbol(std::string_view name) const {
  for (const Library* l = this; l; l = l->parent_.get())
    if (l->movie_)
      if (auto s = l->movie_->symbol(name)) return s;
  return nullptr;
}

DisplayObjectPtr Library::instantiate(std::string_view symbol) {
  // The library that answers for the name, and what it has of it, in one pass up the chain.
  for (const Library* l = this; l; l = l->parent_.get()) {
    auto cls = l->classes_.find(symbol);
    std::shared_ptr<const SymbolInfo> info;
    if (l->movie_)
      if (auto it = l->movie_->symbols.find(symbol); it != l->movie_->symbols.end())
        info = it->second;
    // Either a class or a description is enough to answer. If this library only describes "Ball"
    // and its parent links a class to it, the result here is a plain clip.
    if (cls == l->classes_.end() && !info) continue;
    // A class without a description here takes the nearest parent's.
    for (const Library* p = l->parent_.get(); p && !info; p = p->parent_.get())
      if (p->movie_)
        if (auto it = p->movie_->symbols.find(symbol); it != p->movie_->symbols.end())
          info = it->second;
    return l->instantiateHere(symbol, cls == l->classes_.end() ? nullptr : &cls->second,
                              std::move(info));
  }
  traceWarn(kTag, "no symbol or class '" + std::string(symbol) + "' in the library of '" +
                      (movie_ ? movie_->name : std::string("?")) + "'");
  return nullptr;
}

DisplayObjectPtr Library::instantiateHere(std::string_view name, const ClipFactory* cls,
                                          std::shared_ptr<const SymbolInfo> info) const {
  // Tested before the class is looked at, so linking a class doesn't make a sound displayable.
  if (info && info->kind == SymbolKind::Sound) {
    traceWarn(kTag, quoted(name) + " is a sound, not a display symbol");
    return nullptr;
  }
  // A linked class takes precedence: a text symbol that has one becomes a clip of that class.
  if (info && info->kind == SymbolKind::Text && !cls) {
    auto tf = std::make_shared<TextField>();
    tf->setSymbolName(info->name);
    tf->setStyle(info->text);
    tf->setBox(info->bounds);
    return tf;
  }
  std::shared_ptr<MovieClip> clip;
  if (cls) {
    try {
      clip = (*cls)();
    } catch (const std::exception& ex) {
      traceWarn(kTag, "class of '" + std::string(name) + "' failed to construct: " + ex.what());
      return nullptr;
    }
    if (!clip) return nullptr;
  } else {
    clip = std::make_shared<MovieClip>();
  }
  if (!info) {
    // Made once per name and kept, so later instances of the class share one description.
    auto it = synthetic_.find(name);
    if (it == synthetic_.end()) {
      auto s = std::make_shared<SymbolInfo>();
      s->name = std::string(name);
      it = synthetic_.emplace(std::string(name), std::move(s)).first;
    }
    info = it->second;
  }
  // This method is const, so shared_from_this() yields a pointer to const, while the clip is given
  // a library it can change.
  clip->bindSymbol(info, std::const_pointer_cast<Library>(shared_from_this()));
  return clip;
}

DisplayObjectPtr Library::createObject(std::string_view symbol) {
  auto o = instantiate(symbol);
  // Only clips have this second step; a text field is returned as instantiate() made it.
  if (auto mc = std::dynamic_pointer_cast<MovieClip>(o)) mc->construct();
  return o;
}

std::shared_ptr<MovieClip> Library::create(std::string_view symbol) {
  // Names the template explicitly, so this doesn't call itself; the template traces a symbol that
  // isn't a clip.
  return create<MovieClip>(symbol);
}

std::shared_ptr<MovieClip> Library::createRoot() {
  if (!movie_ || movie_->root.empty()) {
    traceWarn(kTag, "the movie '" + (movie_ ? movie_->name : std::string("?")) +
                        "' names no root symbol");
    return nullptr;
  }
  return create(movie_->root);
}

void Library::traceWrongClass(std::string_view symbol) const {
  traceWarn(kTag, quoted(symbol) + " is not of the class asked for");
}

}  // namespace lf
