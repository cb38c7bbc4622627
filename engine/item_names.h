// A level's item names as data: its folder's items.tsv, embedded in the level at build time.
//
//   item  english  arabic  ...  indonesia      <- the header: the 25 languages in the shell's order
//   1     Key      مفتاح   ...  Kunci          <- an item (the slot clip's frame) and its names
//
// Cells are separated by tabs. An empty cell shows the English name. Rows may come in any order;
// an item without a row has the empty name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lf::engine {

struct ItemNameGap {
  int item = 0;
  std::string language;  // the language's frame name ("arabic")
};

struct ItemNames {
  // 26 tables: [0] the base table (the English names, shown before a language is chosen) and
  // [k] the names in language k (1 english ... 25 indonesia). Entry 0 of each is the empty
  // text, entry n the name of item n.
  std::vector<std::vector<std::string>> tables;
  std::vector<ItemNameGap> gaps;  // the cells left empty, which show the English name
  std::string error;              // empty unless the file is malformed (then tables is empty)

  // The name of `item` in language `language` (0 or 1..25); "" for an unknown one.
  const std::string& name(int item, int language = 0) const;
  // Whether `item` has an English name.
  bool named(int item) const { return !name(item).empty(); }
};

ItemNames readItemNames(std::string_view tsv);

}  // namespace lf::engine
