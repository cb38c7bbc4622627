/*
 * Builds the support mail in the player's language and opens the support popup. ContactDetails
 * picks a template through mailTexts and stores the finished subject and body in the Shell; link
 * later turns those stored texts into a mailto address through mailLink. The order matters,
 * because link uses whatever the last successful ContactDetails left, and neither link nor
 * ContactFun refreshes it.
 */
#include "shell/online/mail.h"

#include "platform/services/links.h"
#include "platform/trace/trace.h"
#include "shell/frame/shell.h"
#include "shell/online/online.h"

namespace lf::shell::online {

namespace {

// One language's template: device labels, greeting, labels of the game, version, issue, level
// and comment lines, the game's name and the subject.
struct Template {
  // The rows of kTemplates are filled by position and all fields have the same type, so the
  // compiler cannot notice two swapped strings. A new field must go in at the same place in every
  // row. Labels carry their own punctuation and spacing, because mailTexts appends the values
  // directly to them.
  const char* language;
  const char* os;
  const char* manufacturer;
  const char* model;
  const char* hello;
  const char* game;
  const char* gameName;
  const char* version;
  // The issue, level and comment labels get no value from the code; they are left open for the
  // player to write after.
  const char* issue;
  const char* level;
  const char* comment;
  const char* subject;
};

// The first string of a row is its key and must equal the requested language letter for letter, so
// the capital C of the two Chinese rows counts. The table is searched from the top and the first
// match wins.
constexpr Template kTemplates[] = {
    {"english", "Device OS : ", "Device Manufacturer : ", "Device Model : ", "Hello Ostrel,",
     "Game: ", "Farrowmere Rezado", "For Version: ", "Write Your Issue : ", "For Level: ",
     "Comment : ", "Regarding Issue/Feedback"},
    {"arabic", "نظام تشغيل الجهاز : ", "الشركة المصنعة للجهاز : ", "طراز الجهاز : ",
     "مرحبا Ostrel،", "اللعبة: ", "فارومير ريزادو",
     "للإصدار: ", "اكتب مشكلتك : ", "للمستوى: ", "تعليق : ", "بخصوص مشكلة/ملاحظات"},
    {"danish", "Enhedens OS : ", "Enhedens producent : ", "Enhedens model : ", "Hej Ostrel,",
     "Spil: ", "Farrowmere Rezado", "Til version: ", "Skriv dit problem : ", "Til niveau: ",
     "Kommentar : ", "Angående problem/feedback"},
    {"french", "OS de l'appareil : ", "Fabricant de l'appareil : ", "Modèle de l'appareil : ",
     "Bonjour Ostrel,", "Jeu : ", "Farrowmere Rezado",
     "Pour la version : ", "Décrivez votre problème : ", "Pour le niveau : ", "Commentaire : ",
     "Concernant un problème/un avis"},
    {"german", "Betriebssystem : ", "Gerätehersteller : ", "Gerätemodell : ", "Hallo Ostrel,",
     "Spiel: ", "Farrowmere Rezado", "Für Version: ", "Beschreibe dein Problem : ", "Für Level: ",
     "Kommentar : ", "Betreff: Problem/Feedback"},
    {"greek", "Λειτουργικό συσκευής : ", "Κατασκευαστής συσκευής : ", "Μοντέλο συσκευής : ",
     "Γεια σου Ostrel,", "Παιχνίδι: ", "Farrowmere Rezado", "Για την έκδοση: ",
     "Γράψε το πρόβλημά σου : ", "Για το επίπεδο: ", "Σχόλιο : ", "Σχετικά με πρόβλημα/σχόλια"},
    {"italian", "Sistema operativo : ", "Produttore del dispositivo : ",
     "Modello del dispositivo : ", "Ciao Ostrel,", "Gioco: ", "Farrowmere Rezado",
     "Per la versione: ", "Descrivi il problema : ", "Per il livello: ", "Commento : ",
     "Riguardo a problema/feedback"},
    {"japanese", "端末のOS : ", "端末のメーカー : ", "端末のモデル : ", "Ostrel様、",
     "ゲーム: ", "ファロウミア・レザド",
     "バージョン: ", "問題の内容 : ", "レベル: ", "コメント : ", "問題・ご意見について"},
    {"korean", "기기 OS : ", "기기 제조사 : ", "기기 모델 : ", "안녕하세요 Ostrel,", "게임: ",
     "파로미어 레자도", "버전: ", "문제를 적어 주세요 : ", "레벨: ", "의견 : ", "문제/피드백 관련"},
    {"malay", "OS Peranti : ", "Pengeluar Peranti : ", "Model Peranti : ", "Helo Ostrel,",
     "Permainan: ", "Farrowmere Rezado", "Untuk Versi: ", "Tulis Masalah Anda : ", "Untuk Tahap: ",
     "Komen : ", "Berkenaan Masalah/Maklum Balas"},
    {"polish", "System urządzenia : ", "Producent urządzenia : ", "Model urządzenia : ",
     "Witaj Ostrel,", "Gra: ", "Farrowmere Rezado",
     "Wersja: ", "Opisz swój problem : ", "Poziom: ", "Komentarz : ", "W sprawie problemu/opinii"},
    {"portuguese", "SO do dispositivo : ", "Fabricante do dispositivo : ",
     "Modelo do dispositivo : ", "Olá Ostrel,", "Jogo: ", "Farrowmere Rezado", "Para a versão: ",
     "Descreva o seu problema : ", "Para o nível: ", "Comentário : ", "Sobre problema/opinião"},
    {"russian", "ОС устройства : ", "Производитель устройства : ", "Модель устройства : ",
     "Здравствуйте, Ostrel!", "Игра: ", "Фарроумир Резадо",
     "Версия: ", "Опишите проблему : ", "Уровень: ", "Комментарий : ", "По поводу проблемы/отзыва"},
    {"spanish", "SO del dispositivo : ", "Fabricante del dispositivo : ",
     "Modelo del dispositivo : ", "Hola Ostrel,", "Juego: ", "Farrowmere Rezado",
     "Para la versión: ", "Describe tu problema : ", "Para el nivel: ", "Comentario : ",
     "Sobre un problema/comentario"},
    {"swedish", "Enhetens OS : ", "Enhetens tillverkare : ", "Enhetens modell : ", "Hej Ostrel,",
     "Spel: ", "Farrowmere Rezado", "För version: ", "Beskriv ditt problem : ", "För nivå: ",
     "Kommentar : ", "Angående problem/feedback"},
    {"turkish", "Cihaz İşletim Sistemi : ", "Cihaz Üreticisi : ", "Cihaz Modeli : ",
     "Merhaba Ostrel,", "Oyun: ", "Farrowmere Rezado",
     "Sürüm: ", "Sorununuzu Yazın : ", "Seviye: ", "Yorum : ", "Sorun/Geri Bildirim Hakkında"},
    {"vietnamese", "Hệ điều hành : ", "Nhà sản xuất thiết bị : ", "Mẫu thiết bị : ",
     "Xin chào Ostrel,", "Trò chơi: ", "Farrowmere Rezado",
     "Phiên bản: ", "Mô tả vấn đề của bạn : ", "Màn chơi: ", "Bình luận : ", "Về vấn đề/góp ý"},
    {"Chinesesimplified", "设备系统 : ", "设备制造商 : ", "设备型号 : ", "你好 Ostrel，", "游戏: ",
     "法罗米尔·雷扎多", "版本: ", "请描述您的问题 : ", "关卡: ", "评论 : ", "关于问题/反馈"},
    {"Chinesetraditional", "裝置系統 : ", "裝置製造商 : ", "裝置型號 : ", "你好 Ostrel，", "遊戲: ",
     "法羅米爾·雷扎多", "版本: ", "請描述您的問題 : ", "關卡: ", "評論 : ", "關於問題/回饋"},
    {"dutch", "Besturingssysteem : ", "Fabrikant van het apparaat : ", "Model van het apparaat : ",
     "Hallo Ostrel,", "Spel: ", "Farrowmere Rezado", "Voor versie: ", "Beschrijf je probleem : ",
     "Voor level: ", "Opmerking : ", "Betreft probleem/feedback"},
    {"czech", "OS zařízení : ", "Výrobce zařízení : ", "Model zařízení : ", "Dobrý den, Ostrel,",
     "Hra: ", "Farrowmere Rezado", "Pro verzi: ", "Popište svůj problém : ", "Pro úroveň: ",
     "Komentář : ", "Ohledně problému/zpětné vazby"},
    {"hindi", "डिवाइस ओएस : ", "डिवाइस निर्माता : ", "डिवाइस मॉडल : ", "नमस्ते Ostrel,",
     "गेम: ", "फैरोमियर रेज़ाडो",
     "संस्करण: ", "अपनी समस्या लिखें : ", "लेवल: ", "टिप्पणी : ", "समस्या/प्रतिक्रिया के बारे में"},
    {"thailand", "ระบบปฏิบัติการ : ", "ผู้ผลิตอุปกรณ์ : ", "รุ่นอุปกรณ์ : ", "สวัสดี Ostrel,",
     "เกม: ", "ฟาร์โรเมียร์ เรซาโด",
     "สำหรับเวอร์ชัน: ", "เขียนปัญหาของคุณ : ", "สำหรับด่าน: ", "ความคิดเห็น : ", "เกี่ยวกับปัญหา/ข้อเสนอแนะ"},
    {"hungarian", "Eszköz operációs rendszere : ", "Eszköz gyártója : ", "Eszköz típusa : ",
     "Kedves Ostrel,", "Játék: ", "Farrowmere Rezado", "Verzió: ", "Írd le a problémát : ",
     "Pálya: ", "Megjegyzés : ", "Probléma/visszajelzés ügyében"},
    {"indonesia", "OS Perangkat : ", "Produsen Perangkat : ", "Model Perangkat : ", "Halo Ostrel,",
     "Game: ", "Farrowmere Rezado", "Untuk Versi: ", "Tulis Masalah Anda : ", "Untuk Level: ",
     "Komentar : ", "Mengenai Masalah/Masukan"},
};

// RFC 6068: line breaks in a body are CR LF.
std::string crlf(std::string_view text) {
  // Adds a CR before each LF that lacks one: a, LF, b becomes a, CR, LF, b, while text that
  // already has CR LF passes unchanged, so a second pass adds nothing. The test for i == 0 comes
  // first to keep text[i - 1] from reading before the start.
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

}  // namespace

bool mailTexts(std::string_view language, const std::string& version, const std::string& os,
               const std::string& manufacturer, const std::string& model, MailTexts* out) {
  // Nothing is written to out until a row matches, so on false the caller's texts are as they
  // were. out must point to a real object.
  for (const Template& t : kTemplates) {
    if (language != t.language) continue;
    // The order of the assignments matters: message uses out->gameName, and body uses the finished
    // message.
    out->gameName = t.gameName;
    // For English and version 1.2 this gives the greeting, a blank line, "Game: Farrowmere
    // Rezado", "For Version: 1.2", a blank line and the three open labels. The first piece is made
    // a std::string because two C strings cannot be joined with +.
    out->message = std::string(t.hello) + "\n\n" + t.game + out->gameName + "\n" + t.version +
                   version + "\n\n" + t.issue + "\n" + t.level + "\n" + t.comment;
    out->subject = t.subject;
    // The body is the message with the three device lines and a blank line in front of it.
    out->body = std::string(t.os) + os + "\n" + t.manufacturer + manufacturer + "\n" + t.model +
                model + "\n\n" + out->message;
    return true;
  }
  return false;
}

std::string mailLink(const MailAddresses& to, std::string_view subject, std::string_view body) {
  // Line breaks are converted before encoding, since crlf could not find an LF that is already
  // escaped; each break ends up as %0D%0A. Encoding also keeps an & in the text from ending its
  // field. The addresses are inserted as they are, so they must already be valid in a mailto link.
  return "mailto:" + to.support + "?cc=" + to.copy1 + "," + to.copy2 +
         "&subject=" + percentEncode(subject) + "&body=" + percentEncode(crlf(body));
}

SupportMail::SupportMail(Online& o) : o_(o), sh_(o.sh) {}

void SupportMail::ContactDetails() {
  MailTexts t;
  // For a language without a template none of the four Shell fields is touched. Filling a local
  // first means the fields are replaced as a set, not mixed from two languages.
  if (!mailTexts(sh_.languge, sh_.version, sh_.MyOS, sh_.MyManufacturer, sh_.MyModel, &t)) return;
  sh_.GameName = t.gameName;
  sh_.MyMess = t.message;
  sh_.subj = t.subject;
  sh_.MySpecs = t.body;
}

// Reads subj and MySpecs as stored, so after a change of language or device details ContactDetails
// must run first.
std::string SupportMail::link() const { return mailLink(addresses, sh_.subj, sh_.MySpecs); }

void SupportMail::ContactFun() {
  sh_.ClickSound();
  auto pop = sh_.clip("mailpop");
  if (!pop) return;
  pop->setVisible(true);
  // The popup opens with txt1 showing and txt hidden. Both are given their language text, so the
  // hidden one is ready when it is shown.
  o_.show("mailpop.txt1", true);
  o_.show("mailpop.txt", false);
  o_.toLanguage("mailpop.txt1");
  o_.toLanguage("mailpop.txt");
  // Its buttons are bound by the panel itself (ContactPanel).
}

}  // namespace lf::shell::online
