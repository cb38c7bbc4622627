/*
 * Turns a language number and an item id into the item's display name, and holds the catalogue
 * that ties each id to the flag its pick-up sets. Names are stored once per kind and language;
 * buildTables() spreads them over the item ids, so two balls share one entry. The tables and the
 * language list have one entry more than there are languages: entry 0 stands for no language
 * chosen and reads as English in the tables. Each accessor builds its data once and hands out a
 * reference, and itemName() answers bad input with an empty name.
 */
#include "levels/level01/items.h"

#include <charconv>

#include "engine/languages.h"

namespace lf::level01 {

namespace {

// Item kinds: items of one kind share their name in every language.
enum Kind {
  // The values are column numbers into each row of kNames, counted from 0. A new kind goes before
  // kKindCount, with its name at the same position in every row: a row left one name short still
  // compiles, and its last kind then has an empty name.
  kScissor,
  kMaize,
  kLighter,
  kCooker,
  kBall,
  kKey,
  kLever,
  kGlass,
  kWater,
  kMinuteHand,
  kHourHand,
  kCarRemote,
  kTvRemote,
  kKindCount
};

// The kind of each item id (entry 0 unused).
constexpr std::array<int, kItemCount + 1> kKindOf = {
    -1,     kScissor,    kMaize,    kLighter,   kCooker, kBall, kKey,      kLever, kBall, kGlass,
    kWater, kMinuteHand, kHourHand, kCarRemote, kBall,   kBall, kTvRemote, kKey,   kMaize};

using KindNames = std::array<std::string_view, kKindCount>;

// Names per language (index 0 = English), in the order of Kind.
constexpr std::array<KindNames, kLanguageCount> kNames = {{
    {"Scissor", "Maize", "Stove lighter", "Cooker", "Ball", "Key", "Lever", "Glass", "Water",
     "Minute hand", "Hour hand", "Car remote", "Tv remote"},
    {"مقص", "ذرة", "ولاعة الموقد", "قدر الطهي", "كرة", "مفتاح", "رافعة", "كأس", "ماء",
     "عقرب الدقائق", "عقرب الساعات", "جهاز تحكم السيارة", "جهاز تحكم التلفاز"},
    {"saks", "majs", "komfurtænder", "gryde", "bold", "nøgle", "håndtag", "glas", "vand",
     "minutviser", "timeviser", "bilfjernbetjening", "tv-fjernbetjening"},
    {"ciseaux", "maïs", "allume-gaz", "cuiseur", "balle", "clé", "levier", "verre", "eau",
     "aiguille des minutes", "aiguille des heures", "télécommande de voiture",
     "télécommande de télé"},
    {"Schere", "Mais", "Gasanzünder", "Kochtopf", "Ball", "Schlüssel", "Hebel", "Glas", "Wasser",
     "Minutenzeiger", "Stundenzeiger", "Auto-Fernbedienung", "TV-Fernbedienung"},
    {"ψαλίδι", "καλαμπόκι", "αναπτήρας κουζίνας", "κατσαρόλα", "μπάλα", "κλειδί", "μοχλός",
     "ποτήρι", "νερό", "λεπτοδείκτης", "ωροδείκτης", "τηλεχειριστήριο αυτοκινήτου",
     "τηλεχειριστήριο τηλεόρασης"},
    {"forbici", "mais", "accendigas", "pentola", "palla", "chiave", "leva", "bicchiere", "acqua",
     "lancetta dei minuti", "lancetta delle ore", "telecomando auto", "telecomando TV"},
    {"はさみ", "トウモロコシ", "コンロ用ライター", "鍋", "ボール", "キー", "レバー", "グラス", "水",
     "長針", "短針", "車のリモコン", "テレビのリモコン"},
    {"가위", "옥수수", "가스 점화기", "냄비", "공", "키", "레버", "유리잔", "물", "분침", "시침",
     "자동차 리모컨", "TV 리모컨"},
    {"gunting", "jagung", "pemetik api dapur", "periuk", "bola", "kunci", "tuil", "gelas", "air",
     "jarum minit", "jarum jam", "alat kawalan kereta", "alat kawalan TV"},
    {"nożyczki", "kukurydza", "zapalarka do kuchenki", "garnek", "piłka", "klawisz", "dźwignia",
     "szklanka", "woda", "wskazówka minutowa", "wskazówka godzinowa", "pilot do samochodu",
     "pilot do telewizora"},
    {"tesoura", "milho", "acendedor de fogão", "panela", "bola", "chave", "alavanca", "copo",
     "água", "ponteiro dos minutos", "ponteiro das horas", "controle do carro", "controle da TV"},
    {"ножницы", "кукуруза", "зажигалка для плиты", "кастрюля", "мяч", "ключ", "рычаг", "стакан",
     "вода", "минутная стрелка", "часовая стрелка", "пульт от машины", "пульт от телевизора"},
    {"cortar con tijeras", "maíz", "encendedor de cocina", "olla", "pelota", "llave", "palanca",
     "vaso", "agua", "minutero", "horario", "control del coche", "control de la tele"},
    {"sax", "majs", "spisständare", "gryta", "boll", "nyckel-", "spak", "glas", "vatten",
     "minutvisare", "timvisare", "bilfjärrkontroll", "tv-fjärrkontroll"},
    {"makasla kesmek", "mısır", "ocak çakmağı", "tencere", "top", "anahtar", "kol", "bardak", "su",
     "yelkovan", "akrep", "araba kumandası", "televizyon kumandası"},
    {"cái kéo", "ngô", "bật lửa bếp", "nồi nấu", "quả bóng", "Chìa khóa", "cần gạt", "cái cốc",
     "nước", "kim phút", "kim giờ", "điều khiển ô tô", "điều khiển TV"},
    {"剪刀", "玉米", "炉灶点火器", "锅", "球", "键", "杠杆", "玻璃杯", "水", "分针", "时针",
     "汽车遥控器", "电视遥控器"},
    {"剪刀", "玉米", "爐灶點火器", "鍋", "球", "鍵", "槓桿", "玻璃杯", "水", "分針", "時針",
     "汽車遙控器", "電視遙控器"},
    {"schaar", "maïs", "gasaansteker", "kookpan", "bal", "sleutel", "hendel", "glas", "water",
     "minutenwijzer", "urenwijzer", "auto-afstandsbediening", "tv-afstandsbediening"},
    {"nůžky", "kukuřice", "zapalovač sporáku", "hrnec", "míč", "Klíč", "páka", "sklenice", "voda",
     "minutová ručička", "hodinová ručička", "dálkové ovládání auta", "dálkové ovládání televize"},
    {"कैंची", "मक्का", "चूल्हा लाइटर", "कुकर", "गेंद", "चाभी", "लीवर", "गिलास", "पानी", "मिनट की सुई",
     "घंटे की सुई", "कार रिमोट", "टीवी रिमोट"},
    {"กรรไกร", "ข้าวโพด", "ที่จุดเตาแก๊ส", "หม้อหุงต้ม", "ลูกบอล", "สำคัญ", "คันโยก", "แก้ว", "น้ำ", "เข็มนาที",
     "เข็มชั่วโมง", "รีโมทรถ", "รีโมททีวี"},
    {"Scissor", "kukorica", "gázgyújtó", "főzőedény", "labda", "Kulcs", "kar", "pohár", "víz",
     "percmutató", "óramutató", "autó távirányító", "tévé távirányító"},
    {"gunting", "jagung", "pemantik kompor", "panci", "bola", "Kunci", "tuas", "gelas", "air",
     "jarum menit", "jarum jam", "remot mobil", "remot TV"},
}};

// Expands names by kind into names by item id, one table per language number. For example, table 3
// reads row 2 of kNames, and id 8 is a kBall there, so its entry is "bold".
std::array<NameTable, kLanguageCount + 1> buildTables() {
  std::array<NameTable, kLanguageCount + 1> out{};
  for (int t = 0; t <= kLanguageCount; ++t) {
    // Tables 0 and 1 both take row 0, English; from there on table t takes row t - 1, up to table
    // 25 with row 24.
    const KindNames& names = kNames[static_cast<size_t>(t == 0 ? 0 : t - 1)];
    NameTable& table = out[static_cast<size_t>(t)];
    table[0] = "";
    // Starts at 1 because kKindOf[0] is -1, which the cast to size_t would turn into a huge index.
    for (int id = 1; id <= kItemCount; ++id)
      table[static_cast<size_t>(id)] = names[static_cast<size_t>(kKindOf[static_cast<size_t>(id)])];
  }
  return out;
}

}  // namespace

// The position in the array equals the id, so entries must stay in id order behind the filler. The
// English names repeat row 0 of kNames by hand, and a change in one place has to be made in the
// other.
const std::array<ItemInfo, kItemCount + 1>& items() {
  // Flag numbers count within a flag's stem, not by id: the balls 5, 8, 14 and 15 set ball_taken1
  // to ball_taken4, and the two clock hands share the stem clockpart. Task rule 2 in logic.cpp
  // asks for the four ball flags by stem and count, so the numbering has to stay without gaps.
  static const std::array<ItemInfo, kItemCount + 1> kItems = {{
      {0, "", ""},
      {1, "Scissor", "scissor_taken1"},
      {2, "Maize", "maize_taken1"},
      {3, "Stove lighter", "lighter_taken1"},
      {4, "Cooker", "cooker_taken1"},
      {5, "Ball", "ball_taken1"},
      {6, "Key", "key_taken1"},
      {7, "Lever", "lever_taken1"},
      {8, "Ball", "ball_taken2"},
      {9, "Glass", "glass_taken1"},
      {10, "Water", "water_taken1"},
      {11, "Minute hand", "clockpart_taken1"},
      {12, "Hour hand", "clockpart_taken2"},
      {13, "Car remote", "carremote_taken1"},
      {14, "Ball", "ball_taken3"},
      {15, "Ball", "ball_taken4"},
      {16, "Tv remote", "tvremote_taken1"},
      {17, "Key", "key_taken2"},
      {18, "Maize", "maize_taken2"},
  }};
  return kItems;
}

// Entry n is the language of nameTables()[n] only while kNames keeps the order of
// engine::kLanguages; nothing here checks that.
const std::array<std::string_view, kLanguageCount + 1>& languages() {
  // The empty name first: languages are numbered from 1.
  static const std::array<std::string_view, kLanguageCount + 1> kLanguages = [] {
    std::array<std::string_view, kLanguageCount + 1> a{};
    // Shifts by one: the engine's language 0 lands in entry 1, and entry 0 keeps the empty view
    // from the value initialisation.
    for (int i = 0; i < kLanguageCount; ++i)
      a[static_cast<size_t>(i + 1)] = engine::kLanguages[static_cast<size_t>(i)];
    return a;
  }();
  return kLanguages;
}

const std::array<NameTable, kLanguageCount + 1>& nameTables() {
  // Built on the first call and kept until the program ends, so views returned by itemName()
  // outlast the call.
  static const auto kTables = buildTables();
  return kTables;
}

// `str3` is the language number as decimal text, or empty for English. Id 0 passes the range check
// and gives the empty name of the filler entry.
std::string_view itemName(std::string_view str3, int id) {
  if (id < 0 || id > kItemCount) return "";
  int table = 0;
  if (!str3.empty()) {
    auto [end, ec] = std::from_chars(str3.data(), str3.data() + str3.size(), table);
    // The whole text must be a number from 1 to kLanguageCount. "3x" stops before the end, " 3"
    // and "+3" do not parse, a number too big for int sets ec, and "0" is refused although table 0
    // exists: only empty text selects it.
    if (ec != std::errc() || end != str3.data() + str3.size() || table < 1 ||
        table > kLanguageCount)
      return "";
  }
  return nameTables()[static_cast<size_t>(table)][static_cast<size_t>(id)];
}

}  // namespace lf::level01
