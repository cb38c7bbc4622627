/*
 * Supplies the item names of the level in each language, indexed by item number. The words are
 * kept once per distinct word and expanded at compile time into one table per language, so a
 * lookup only picks a table. itemNames() turns a number written as text into a language number and
 * passes it to itemNameTable(), which falls back to the first language, English, for anything out
 * of range.
 */
#include "levels/level05/items.h"

#include <charconv>

#include "engine/languages.h"

namespace lf::level05 {

namespace {

// The level's words, each in the 25 languages of the shell's order.
enum Word { Doll, Book, Match, CluePaper, ClueKey, Lens, Candle, FireStick, FireCandle, Dollar,
            // The values index the rows of kWords, so the two must keep the same order. WordCount
            // has to stay last, since it sizes that table.
            Key, Weight, Laptop, Magnet, WordCount };

using Words = std::array<std::string_view, engine::kLanguageCount>;

// Columns run from English to Indonesian and must match the language order in every row. A row
// with too many words does not compile, but one with too few does, leaving empty names at its end;
// a word left out in the middle shifts all later languages by one.
constexpr std::array<Words, WordCount> kWords{{
    {"Doll", "دمية", "Dukke", "Poupée", "Puppe", "Κούκλα", "Bambola", "人形", "인형", "Anak patung",
     "Lalka", "Boneca", "Кукла", "Muñeca", "Docka", "Bebek", "Búp bê", "娃娃", "娃娃", "Pop",
     "Panenka", "गुड़िया", "ตุ๊กตา", "Baba", "Boneka"},
    {"Book", "كتاب", "Bog", "Livre", "Buch", "Βιβλίο", "Libro", "本", "책", "Buku", "Książka",
     "Livro", "Книга", "Libro", "Bok", "Kitap", "Sách", "书", "書", "Boek", "Kniha", "किताब",
     "หนังสือ", "Könyv", "Buku"},
    {"Match stick", "عود ثقاب", "Tændstik", "Allumette", "Streichholz", "Σπίρτο", "Fiammifero",
     "マッチ棒", "성냥개비", "Batang mancis", "Zapałka", "Fósforo", "Спичка", "Cerilla",
     "Tändsticka", "Kibrit çöpü", "Que diêm", "火柴", "火柴", "Lucifer", "Zápalka",
     "माचिस की तीली", "ไม้ขีดไฟ", "Gyufa", "Korek api"},
    {"Clue paper", "ورقة الدليل", "Ledetrådspapir", "Papier indice", "Hinweiszettel",
     "Χαρτί με στοιχείο", "Foglio indizio", "ヒントの紙", "단서 종이", "Kertas petunjuk",
     "Kartka ze wskazówką", "Papel de pista", "Записка с подсказкой", "Papel de pista",
     "Ledtrådspapper", "İpucu kağıdı", "Giấy gợi ý", "线索纸", "線索紙", "Aanwijzingspapier",
     "Papír s nápovědou", "सुराग का कागज़", "กระดาษคำใบ้", "Nyomravezető papír", "Kertas petunjuk"},
    {"Clue key", "مفتاح الدليل", "Ledetrådsnøgle", "Clé indice", "Hinweisschlüssel",
     "Κλειδί στοιχείου", "Chiave indizio", "ヒントの鍵", "단서 열쇠", "Kunci petunjuk",
     "Klucz ze wskazówką", "Chave de pista", "Ключ с подсказкой", "Llave de pista",
     "Ledtrådsnyckel", "İpucu anahtarı", "Chìa khóa gợi ý", "线索钥匙", "線索鑰匙",
     "Aanwijzingssleutel", "Klíč s nápovědou", "सुराग की चाबी", "กุญแจคำใบ้", "Nyomravezető kulcs",
     "Kunci petunjuk"},
    {"Magnifying lens", "عدسة مكبرة", "Forstørrelsesglas", "Loupe", "Lupe", "Μεγεθυντικός φακός",
     "Lente d'ingrandimento", "虫眼鏡", "돋보기", "Kanta pembesar", "Lupa", "Lupa", "Лупа", "Lupa",
     "Förstoringsglas", "Büyüteç", "Kính lúp", "放大镜", "放大鏡", "Vergrootglas", "Lupa",
     "आवर्धक लेंस", "แว่นขยาย", "Nagyító", "Kaca pembesar"},
    {"Candle", "شمعة", "Stearinlys", "Bougie", "Kerze", "Κερί", "Candela", "ろうそく", "양초",
     "Lilin", "Świeca", "Vela", "Свеча", "Vela", "Ljus", "Mum", "Nến", "蜡烛", "蠟燭", "Kaars",
     "Svíčka", "मोमबत्ती", "เทียน", "Gyertya", "Lilin"},
    {"Fire stick", "عصا نار", "Ildpind", "Bâton de feu", "Feuerstab", "Ραβδί φωτιάς",
     "Bastoncino di fuoco", "火の棒", "불막대", "Kayu api", "Płonący patyk", "Pau de fogo",
     "Огненная палочка", "Palo de fuego", "Eldpinne", "Ateş çubuğu", "Que lửa", "火棍", "火棍",
     "Vuurstok", "Hořící tyčka", "आग की छड़ी", "ไม้ไฟ", "Tűzpálca", "Tongkat api"},
    {"Fire candle", "شمعة مشتعلة", "Tændt lys", "Bougie allumée", "Brennende Kerze",
     "Αναμμένο κερί", "Candela accesa", "火のついたろうそく", "불 켜진 양초", "Lilin menyala",
     "Zapalona świeca", "Vela acesa", "Горящая свеча", "Vela encendida", "Tänt ljus", "Yanan mum",
     "Nến đang cháy", "点燃的蜡烛", "點燃的蠟燭", "Brandende kaars", "Hořící svíčka", "जलती मोमबत्ती",
     "เทียนที่จุดแล้ว", "Égő gyertya", "Lilin menyala"},
    {"Dollar", "دولار", "Dollar", "Dollar", "Dollar", "Δολάριο", "Dollaro", "ドル札", "달러",
     "Dolar", "Dolar", "Dólar", "Доллар", "Dólar", "Dollar", "Dolar", "Đô la", "美元", "美元",
     "Dollar", "Dolar", "डॉलर", "ดอลลาร์", "Dollár", "Dolar"},
    {"Key", "مفتاح", "Nøgle", "Clé", "Schlüssel", "Κλειδί", "Chiave", "鍵", "열쇠", "Kunci",
     "Klucz", "Chave", "Ключ", "Llave", "Nyckel", "Anahtar", "Chìa khóa", "钥匙", "鑰匙",
     "Sleutel", "Klíč", "चाबी", "กุญแจ", "Kulcs", "Kunci"},
    {"Weight", "ثقل", "Lod", "Poids", "Gewicht", "Βαρίδι", "Peso", "おもり", "추", "Pemberat",
     "Odważnik", "Peso", "Гиря", "Pesa", "Vikt", "Ağırlık", "Quả cân", "砝码", "砝碼", "Gewicht",
     "Závaží", "वज़न", "ตุ้มน้ำหนัก", "Súly", "Pemberat"},
    {"Laptop", "حاسوب محمول", "Bærbar", "Ordinateur portable", "Laptop",
     "Φορητός υπολογιστής", "Portatile", "ノートパソコン", "노트북", "Komputer riba", "Laptop",
     "Portátil", "Ноутбук", "Portátil", "Bärbar dator", "Dizüstü bilgisayar",
     "Máy tính xách tay", "笔记本电脑", "筆記型電腦", "Laptop", "Notebook", "लैपटॉप", "แล็ปท็อป",
     "Laptop", "Laptop"},
    {"Magnet", "مغناطيس", "Magnet", "Aimant", "Magnet", "Μαγνήτης", "Calamita", "磁石", "자석",
     "Magnet", "Magnes", "Ímã", "Магнит", "Imán", "Magnet", "Mıknatıs", "Nam châm", "磁铁", "磁鐵",
     "Magneet", "Magnet", "चुंबक", "แม่เหล็ก", "Mágnes", "Magnet"},
}};

// The word each item frame shows (entry 0 unused).
constexpr std::array<Word, kItemCount + 1> kItemWords{
    Doll,   Doll,      Doll,   Doll,   Doll,   Book,   Match, CluePaper, ClueKey, Lens, Candle,
    FireStick, FireCandle, Dollar, Key, CluePaper, Weight, Laptop, Key, Magnet, Key, CluePaper};

using Tables = std::array<ItemNames, engine::kLanguageCount>;

// Turns the word rows into tables indexed by language first and item second, which lets a caller
// hold one reference for its language.
constexpr Tables buildTables() {
  Tables t{};
  for (size_t lang = 0; lang < t.size(); ++lang) {
    t[lang][0] = "";
    // Items that share a word get the same text: 14, 18 and 20 all read the Key row. For item 5
    // and lang 3 this picks Book, then "Livre".
    for (size_t item = 1; item <= kItemCount; ++item) t[lang][item] = kWords[kItemWords[item]][lang];
  }
  // The CluePaper of the strip (item 15) is written as one word in English.
  t[0][15] = "CluePaper";
  return t;
}

// Being constexpr, the tables are computed by the compiler, and an index outside kWords would stop
// the build. The views point at string literals, which live as long as the program.
constexpr Tables kTables = buildTables();

}  // namespace

// Takes a language number from 1 to 25 and returns a reference that stays valid for the whole run.
const ItemNames& itemNameTable(int k) {
  // Zero, negative and too large numbers all become 1, so the index below is always in range.
  if (k < 1 || k > engine::kLanguageCount) k = 1;
  // Language numbers start at 1 and the array at 0: k = 4 reads kTables[3], the French names.
  return kTables[static_cast<size_t>(k - 1)];
}

// Accepts plain decimal text only and reports no error: text that is not a number gives the
// English names.
const ItemNames& itemNames(std::string_view str3) {
  int k = 0;
  auto [end, ec] = std::from_chars(str3.data(), str3.data() + str3.size(), k);
  // The whole text must be used up. "4" gives 4, while "4x" stops at the x and becomes 0, which
  // the lookup turns into language 1. Empty text, a leading space or a plus sign makes from_chars
  // fail, with the same outcome.
  if (ec != std::errc() || end != str3.data() + str3.size()) k = 0;
  return itemNameTable(k);
}

}  // namespace lf::level05
