/*
 * Holds the level's item names as a fixed table, one row per language and one column per item, and
 * hands out a whole row by language number. Row order is the contract: a number picks its row by
 * position alone, so a language inserted or moved here shifts the ones after it.
 */
#include "levels/level254/items.h"

#include "engine/languages.h"

namespace lf::level254 {

namespace {

// Column 0 is a filler so that Item ids index a row directly: Rope = 3 finds "Rope" in the first
// row.
constexpr std::array<ItemNames, engine::kLanguageCount> kNames{{
    {"", "Screw Driver", "Magnet", "Rope", "Wheel", "Magnet with rope"},
    {"", "مفك براغي", "مغناطيس", "حبل", "عجلة", "المغناطيس بحبل"},
    {"", "skruetrækker", "magnet", "reb", "hjul", "magnet med reb"},
    {"", "Tournevis", "aimant", "corde", "roue", "aimant avec corde"},
    {"", "Schraubendreher", "Magnet", "Seil", "Rad", "Magnet mit Seil"},
    {"", "κατσαβίδι", "μαγνήτης", "σκοινί", "ρόδα", "μαγνήτης με σχοινί"},
    {"", "Cacciavite", "magnete", "corda", "ruota", "magnete con corda"},
    {"", "ドライバー", "磁石", "ロープ", "ホイール", "ロープ付きマグネット"},
    {"", "스크류 드라이버", "자석", "로프", "바퀴", "밧줄을 가진 자석"},
    {"", "pemacu skru", "magnet", "tali", "roda", "magnet dengan tali"},
    {"", "Śrubokręt", "magnes", "lina", "koło", "magnes z liną"},
    {"", "Chave de fenda", "magnético", "corda", "roda", "ímã com corda"},
    {"", "отвертка", "магнит", "веревка", "рулевое колесо", "магнит с веревкой"},
    {"", "destornillador", "imán", "cuerda", "rueda", "imán con cuerda"},
    {"", "skruvmejsel", "magnet", "rep", "hjul", "magnet med rep"},
    {"", "Tornavida", "mıknatıs", "İp", "tekerlek", "halat ile mıknatıs"},
    {"", "Cái vặn vít", "nam châm", "dây thừng", "bánh xe", "nam châm với dây thừng"},
    {"", "螺丝刀", "磁铁", "绳", "轮", "带绳磁铁"},
    {"", "螺絲刀", "磁鐵", "繩", "輪", "帶繩磁鐵"},
    {"", "schroevendraaier", "magneet", "touw", "wiel", "magneet met touw"},
    {"", "šroubovák", "magnet", "lano", "kolo", "magnet s lanem"},
    {"", "पेंचकस", "चुंबक", "रस्सी", "पहिया", "रस्सी के साथ चुंबक"},
    {"", "ไขควง", "แม่เหล็ก", "เชือก", "ล้อ", "แม่เหล็กด้วยเชือก"},
    {"", "csavarhúzó", "mágnes", "kötél", "kerék", "mágnes kötéllel"},
    {"", "Obeng", "magnet", "tali", "roda", "magnet dengan tali"},
}};

}  // namespace

const ItemNames& itemNameTable(int k) {
  // Languages count from 1, so 4 gives kNames[3], the French row; 0, negatives and numbers past
  // the count fall back to English.
  if (k < 1 || k > engine::kLanguageCount) return kNames[0];
  return kNames[static_cast<size_t>(k - 1)];
}

}  // namespace lf::level254
