/*
 * Holds the item names for 25 languages as compile-time tables and picks one table for the caller,
 * either by number or by that number written as text. The text route only turns characters into an
 * int and passes it on, so the range check and the fall-back to English sit in one place. A name's
 * position in its table is the item id used elsewhere in the level; entry 0 is blank, so ids from
 * 1 up index directly. Nothing here changes at run time, so lookups can be made in any order.
 */
#include "levels/level04/items.h"

#include <charconv>

namespace lf::level04 {

namespace {

// Tables 1 to 25, in the shell's language order.
constexpr std::array<ItemNames, kLanguageCount> kTables{{
    // 1 english
    {{"",        "Big needle", "Small needle", "Key",         "Cutter", "Button", "Battery",
      "Phone",   "Specs",      "Cable",        "Screw drive", "Cup",    "Paper",  "Lever",
      "Battery", "Dog",        "Paper",        "Mobile",      "Fuse",   "Key"}},
    // 2 arabic
    {{"",         "إبرة كبيرة", "إبرة صغيرة", "مفتاح", "قاطعة",        "فازت",
      "البطارية", "هاتف",       "spacs",      "كابل",  "محرك المسمار", "كوب",
      "ورقة",     "رافعة",      "البطارية",   "الكلب", "ورقة",         "التليفون المحمول",
      "فتيل",     "مفتاح"}},
    // 3 danish
    {{"",        "stor nål", "lille nål", "nøgle",     "kutter",  "knap",  "batteri",
      "telefon", "spacs",    "kabel",     "skruetræk", "kop",     "papir", "håndtag",
      "batteri", "hund",     "papir",     "mobil",     "sikring", "nøgle"}},
    // 4 french
    {{"",
      "grosse aiguille",
      "petite aiguille",
      "clé",
      "coupeur",
      "bouton",
      "batterie",
      "téléphone",
      "des espaces",
      "câble",
      "entraînement par vis",
      "tasse",
      "papier",
      "levier",
      "batterie",
      "chien",
      "papier",
      "mobile",
      "fusible",
      "clé"}},
    // 5 german
    {{"",
      "große Nadel",
      "kleine Nadel",
      "Schlüssel",
      "Cutter",
      "Taste",
      "Batterie",
      "Telefon",
      "Abstände",
      "Kabel",
      "Schneckenantrieb",
      "Tasse",
      "Papier-",
      "Hebel",
      "Batterie",
      "Hund",
      "Papier-",
      "Handy, Mobiltelefon",
      "Sicherung",
      "Schlüssel"}},
    // 6 greek
    {{"",
      "μεγάλη βελόνα",
      "μικρή βελόνα",
      "κλειδί",
      "κόπτης",
      "κουμπί",
      "μπαταρία",
      "τηλέφωνο",
      "διαστήματα",
      "καλώδιο",
      "βίδα",
      "φλιτζάνι",
      "χαρτί",
      "μοχλός",
      "μπαταρία",
      "σκύλος",
      "χαρτί",
      "κινητό",
      "ασφάλεια ηλεκτρική",
      "κλειδί"}},
    // 7 italian
    {{"",         "grosso ago", "piccolo ago", "chiave",     "fresa",    "pulsante", "batteria",
      "Telefono", "SPACs",      "cavo",        "cacciavite", "tazza",    "carta",    "leva",
      "batteria", "cane",       "carta",       "mobile",     "fusibile", "chiave"}},
    // 8 japanese
    {{"",         "大きな針", "小さな針",           "キー",   "カッター", "ボタン", "電池", "電話",
      "スペック", "ケーブル", "スクリュードライブ", "カップ", "紙",       "レバー", "電池", "犬",
      "紙",       "モバイル", "ヒューズ",           "キー"}},
    // 9 korean
    {{"",
      "큰 바늘",
      "작은 바늘",
      "키",
      "커터",
      "按鍵",
      "배터리",
      "전화",
      "틈새",
      "케이블",
      "스크류 드라이브",
      "컵",
      "종이",
      "지렛대",
      "배터리",
      "개",
      "종이",
      "변하기 쉬운",
      "퓨즈",
      "키"}},
    // 10 malay
    {{"",        "jarum besar", "jarum kecil", "kunci",       "pemotong", "butang", "bateri",
      "telefon", "spacs",       "kabel",       "pemacu skru", "cawan",    "kertas", "tuil",
      "bateri",  "anjing",      "kertas",      "mudah alih",  "sekering", "kunci"}},
    // 11 polish
    {{"",        "duża igła", "mała igła", "klawisz",   "nóż",         "przycisk", "bateria",
      "telefon", "spacs",     "kabel",     "Śrubokręt", "Puchar",      "papier",   "dźwignia",
      "bateria", "pies",      "papier",    "mobilny",   "bezpiecznik", "klawisz"}},
    // 12 portuguese
    {{"",
      "agulha grande",
      "agulha pequena",
      "chave",
      "cortador",
      "botão",
      "bateria",
      "telefone",
      "espaciais",
      "cabo",
      "parafuso de acionamento",
      "copo",
      "papel",
      "alavanca",
      "bateria",
      "cão",
      "papel",
      "Móvel",
      "fusível",
      "chave"}},
    // 13 russian
    {{"",       "большая игла", "маленькая игла",  "ключ",
      "резак",  "кнопка",       "аккумулятор",     "Телефон",
      "SPACs",  "кабель",       "винтовой привод", "кружка",
      "бумага", "рычаг",        "аккумулятор",     "собака",
      "бумага", "мобильный",    "предохранитель",  "ключ"}},
    // 14 spanish
    {{"",         "aguja grande", "aguja pequeña", "llave",          "cortador", "botón", "batería",
      "teléfono", "spacs",        "cable",         "destornillador", "vaso",     "papel", "palanca",
      "batería",  "perro",        "papel",         "móvil",          "fusible",  "llave"}},
    // 15 swedish
    {{"",        "stor nål", "liten nål", "nyckel-",     "fräs",    "knapp",  "batteri",
      "telefon", "spacs",    "kabel-",    "skruvmejsel", "kopp",    "papper", "spak",
      "batteri", "hund",     "papper",    "mobil",       "säkring", "nyckel-"}},
    // 16 turkish
    {{"",        "büyük iğne", "küçük iğne", "anahtar",       "kesici",  "buton",  "pil",
      "telefon", "spacs",      "kablo",      "vidalı tahrik", "Fincan",  "kâğıt",  "manivela",
      "pil",     "köpek",      "kâğıt",      "seyyar",        "sigorta", "anahtar"}},
    // 17 vietnamese
    {{"",           "kim lớn", "kim nhỏ", "Chìa khóa",  "máy cắt", "nút",      "ắc quy",
      "điện thoại", "spacs",   "cáp",     "ổ trục vít", "cốc",     "giấy",     "đòn bẩy",
      "ắc quy",     "chó",     "giấy",    "di động",    "cầu chì", "Chìa khóa"}},
    // 18 Chinesesimplified
    {{"",         "大针", "小针", "键",   "切割机", "按键", "电池", "电话", "特别并购上市", "电缆",
      "螺丝起子", "杯子", "纸",   "杠杆", "电池",   "狗",   "纸",   "移动", "保险丝",       "鍵"}},
    // 19 Chinesetraditional
    {{"",         "大針", "小針", "鍵",   "切割機", "按鍵", "電池", "電話", "特別併購上市", "電纜",
      "螺絲起子", "杯子", "紙",   "槓桿", "電池",   "狗",   "紙",   "移動", "保險絲",       "鍵"}},
    // 20 dutch
    {{"",         "grote naald", "kleine naald", "sleutel", "snijder",          "knop",
      "accu",     "telefoon",    "spacs",        "kabel",   "schroevendraaier", "kop",
      "papier",   "hefboom",     "accu",         "hond",    "papier",           "mobiel",
      "zekering", "sleutel"}},
    // 21 czech
    {{"",        "velká jehla", "malá jehla", "klíč",           "řezačka",  "knoflík", "baterie",
      "telefon", "brejle",      "kabel",      "šroubový pohon", "šálek",    "papír",   "žít",
      "baterie", "nicméně,",    "papír",      "mobilní",        "pojistka", "klíč"}},
    // 22 hindi
    {{"",         "बड़ी सुई", "छोटी सुई", "कुंजी",  "कटर",  "बटन",     "बैटरी", "फ़ोन",    "ऐनक", "केबल",
      "पेंच ड्राइव", "कप",     "कागज़",    "जीना", "बैटरी", "हालांकि,", "कागज़", "मोबाइल", "फ्यूज", "कुंजी"}},
    // 23 thailand
    {{"",        "เข็มใหญ่",     "เข็มขนาดเล็ก", "สำคัญ",       "เครื่องตัด", "ปุ่ม",     "แบตเตอรี่",
      "โทรศัพท์",  "รายละเอียด",  "สายเคเบิล",   "ไดรฟ์สกรู",    "ถ้วย",     "กระดาษ", "มีชีวิตอยู่",
      "แบตเตอรี่", "อย่างไรก็ตาม", "กระดาษ",     "โทรศัพท์มือถือ", "ฟิวส์",     "สำคัญ"}},
    // 24 hungarian
    {{"",         "nagy tű", "kis tű",       "kulcs",  "vágó",  "gomb", "akkumulátor", "telefon",
      "szemüveg", "kábel",   "csavarhajtás", "csésze", "papír", "él",   "akkumulátor", "azonban",
      "papír",    "mozgó",   "biztosíték",   "kulcs"}},
    // 25 indonesia
    {{"",        "jarum besar", "jarum kecil", "kunci",        "pemotong", "tombol", "baterai",
      "telepon", "spesifikasi", "kabel",       "sekrup drive", "cangkir",  "kertas", "hidup",
      "baterai", "namun,",      "kertas",      "mobil",        "sekering", "kunci"}},
}};

}  // namespace

// The number counts from 1 and follows a table's place in kTables, so 4 gives French; inserting or
// moving a table changes what the later numbers give. The result refers to static data: it stays
// valid for the whole run and the caller must not free it. Names are not unique within a table: in
// English, 6 and 14 are both Battery, so an item has to be told apart by its id.
const ItemNames& itemNameTable(int k) {
  // An out-of-range number becomes 1, English, instead of an error, so the caller gets a table
  // whatever it passes. The test is on the 1-based value: 0, -3 and 26 fall back, 25 still passes.
  if (k < 1 || k > kLanguageCount) k = 1;
  // After the check k - 1 lies between 0 and 24, e.g. 12 reads kTables[11], Portuguese. A negative
  // value cast to size_t would turn into a huge index, so this line relies on the check coming
  // first.
  return kTables[static_cast<size_t>(k - 1)];
}

// Takes a plain decimal numeral: "14" gives Spanish, and so does "014". Nothing signals a failure,
// so a caller cannot tell refused text from a real "1"; both give English.
const ItemNames& itemNames(std::string_view str3) {
  // from_chars leaves its output untouched when it fails, so k needs a defined value before the
  // call; 0 is a number no table has.
  int k = 0;
  // The text is bounded by two pointers, so it needs no terminating zero. from_chars skips no
  // leading spaces and takes no plus sign, so " 5" and "+5" fail, but "-3" is read as -3.
  auto [end, ec] = std::from_chars(str3.data(), str3.data() + str3.size(), k);
  // The pointer test is needed because from_chars stops at the first character it cannot use and
  // still reports success: "7x" gives 7 with end at the x, and would pick Italian without it.
  // Empty text and numerals too large for an int are caught by ec.
  if (ec != std::errc() || end != str3.data() + str3.size()) k = 0;
  // The range is not tested here: 0 from refused text and parsed values such as -3 or 26 become
  // English in itemNameTable.
  return itemNameTable(k);
}

}  // namespace lf::level04
