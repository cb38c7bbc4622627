// Movie descriptions: the stand-in for a movie's art (symbols, frames, labels, placements,
// placeholder bounds, text fields, the stage size). The JSON schema is in README.md.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/symbol.h"
#include "platform/movie/words.h"

namespace lf {

struct MovieDesc {
  std::string name;
  double width = 800;
  double height = 480;
  double frameRate = 30;  // a hint; the loop's rate rules
  std::string root;       // the root symbol (the document class); may be empty
  std::map<std::string, std::shared_ptr<const SymbolInfo>, std::less<>> symbols;
  // The movie's texts in the game's languages ("words": the text of a words.tsv); null when the
  // description has none.
  std::shared_ptr<const WordTable> words;

  const SymbolInfo* symbol(std::string_view name) const;
};

// The result of reading a description: the movie, or a message saying what is wrong and where.
struct MovieLoad {
  std::shared_ptr<const MovieDesc> movie;
  std::string error;
  explicit operator bool() const { return movie != nullptr; }
};

MovieLoad parseMovie(std::string_view json, std::string_view sourceName = "<string>");
// The same for a description compiled into the program, whose tests read its text with
// parseMovie: the whole-text syntax pass (a repeated key, stray text between members) and the
// check of the placements' nesting (cycles, depth, objects built) are left out. Never for text
// from outside the program.
MovieLoad parseBuiltInMovie(std::string_view json, std::string_view sourceName);
MovieLoad loadMovieFile(const std::string& path);

// What game code uses of a movie, for the per-movie test.
struct MovieUses {
  // An instance path ("a.b.c") inside a symbol (empty symbol: the movie's root symbol). With
  // `at` (a label or a frame number as text) the first step must be placed on that frame.
  struct Path {
    std::string symbol;
    std::string path;
    std::string at;
  };
  struct Label {
    std::string symbol;  // empty: the root symbol
    std::string label;
  };
  std::vector<Path> paths;
  std::vector<Label> labels;
  std::vector<std::string> symbols;  // symbols created by class name

  void addPath(std::string symbol, std::string path, std::string at = {}) {
    paths.push_back({std::move(symbol), std::move(path), std::move(at)});
  }
  void addLabel(std::string symbol, std::string label) {
    labels.push_back({std::move(symbol), std::move(label)});
  }
};

// Lists, one line each, what the description lacks: missing symbols, labels and path steps,
// and placements of symbols that exist neither in the movie nor in `parents` (the movies whose
// libraries it can see). Empty when everything is there.
std::vector<std::string> checkMovie(const MovieDesc& movie, const MovieUses& uses,
                                    const std::vector<const MovieDesc*>& parents = {});

}  // namespace lf
