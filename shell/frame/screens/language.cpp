// Language choice: the first-run picker of the language page, the language panel of the level
// map and the level page, and the continue buttons that apply the choice.
#include <string_view>
#include <unordered_map>

#include "engine/game_mc.h"
#include "platform/trace/trace.h"
#include "shell/frame/screens/screens.h"
#include "shell/frame/screens/texts.h"
#include "shell/frame/shell.h"
#include "shell/frame/tables.h"
#include "shell/progress/hosting/hosting.h"

namespace lf::shell {

namespace screens {

namespace {
constexpr int kButtons = 25;
}  // namespace

void LanguagePicker::init() {
  addFrameScript(1, [this] { languageStart(); });
}

void LanguagePicker::languageStart() {
  languages.assign(1, "");
  for (const char* name : tables::kLanguages) languages.emplace_back(name);
  if (auto close = getChildByName("mcClose"))
    close->addEventListener(ev::Click, this, &LanguagePicker::closeBTNFun);
  resetFrames();
  for (int k = 1; k <= kButtons; ++k)
    if (auto b = getChildByName("l" + std::to_string(k)))
      b->addEventListener(ev::Click, this, &LanguagePicker::selectLanguageFun);
  Shell* sh = shellOf(this);
  if (!sh) return;
  // Before the first choice button 1 stands chosen; afterwards only the panel marks the choice.
  std::string marked;
  if (sh->str3.empty())
    marked = "1";
  else if (panel_)
    marked = sh->str3;
  if (!marked.empty())
    if (auto b = std::dynamic_pointer_cast<MovieClip>(getChildByName("l" + marked)))
      b->gotoAndStop(2);
}

void LanguagePicker::resetFrames() {
  for (int k = 1; k <= kButtons; ++k)
    if (auto b = std::dynamic_pointer_cast<MovieClip>(getChildByName("l" + std::to_string(k))))
      b->gotoAndStop(1);
}

void LanguagePicker::selectLanguageFun(Event& e) {
  Shell* sh = shellOf(this);
  auto button = std::dynamic_pointer_cast<MovieClip>(e.currentTarget());
  if (!sh || !button) return;
  const int32_t n = Value(button->name().substr(1)).toInt();
  if (n < 1 || n > kButtons) return;
  sh->ClickSound();
  sh->str3 = std::to_string(n);
  sh->languge = languages[static_cast<size_t>(n)];
  resetFrames();
  button->gotoAndStop(2);
  if (auto name = std::dynamic_pointer_cast<MovieClip>(getChildByName("lang_btn")))
    name->gotoAndStop(sh->languge);
  if (auto cont = std::dynamic_pointer_cast<MovieClip>(
          sh->lookup(panel_ ? "Titlecontinue5" : "Titlecontinue")))
    cont->gotoAndStop(n);
  sh->toRecord(sh->languge);
  sh->toRecord(sh->str3);
  sh->MainStorage();
  if (panel_) sh->ContactDetails();
  sh->logLanguageEvent(sh->languge);
  if (panel_) sh->dummyLang = tables::dummyLangOf(sh->languge);
}

namespace {
void relabel(DisplayObject* object, const std::string& language, const std::string& dummy,
             int number) {
  if (MovieClip* clip = object->asClip()) {
    // Most clips have no labels, so no language frames either.
    const std::string label = clip->labels().empty() ? std::string() : clip->currentFrameLabel();
    if (texts::languageOfLabel(label) != 0) {
      // Clips that name the Chinese frames by their short names ("chineses") show those.
      bool shortNames = label == "chineses" || label == "chineseT" || !clip->hasLabel(language);
      if (auto step = dynamic_cast<texts::LanguageStepClip*>(clip))
        shortNames = step->step().field == texts::LanguageField::DummyLang ||
                     (shortNames && step->step().field != texts::LanguageField::Languge);
      const std::string& target = shortNames && clip->hasLabel(dummy) ? dummy : language;
      if (label != target && clip->hasLabel(target)) clip->gotoAndStop(target);
    } else if (number > 0 && clip->labels().empty() && clip->currentFrame() != number &&
               number <= clip->totalFrames()) {
      // A continue button: a text clip whose unnamed frames are numbered by language.
      if (auto text = dynamic_cast<texts::TextClip*>(clip); text && text->language() != 0)
        text->gotoAndStop(number);
    }
  }
  if (auto box = object->asContainer())
    for (const auto& child : box->children()) relabel(child.get(), language, dummy, number);
}
}  // namespace

void relabelAll(const Shell& sh) {
  if (sh.languge.empty()) return;
  const std::string dummy = tables::dummyLangOf(sh.languge);
  const int number = texts::languageOfLabel(sh.languge);
  for (const auto& child : sh.children()) relabel(child.get(), sh.languge, dummy, number);
}

namespace {
// Which item each name in any language names: the first table and item that hold it.
using ItemByName = std::unordered_map<std::string_view, int>;

ItemByName itemsByName(const engine::GameMc& level) {
  ItemByName items;
  for (const auto& table : level.strInventoryObject)
    for (size_t item = 1; item < table.size(); ++item)
      if (!table[item].empty()) items.emplace(table[item], static_cast<int>(item));
  return items;
}

// Text fields of the hosted level that hold an item's name in some language (labels drawn in
// its art) show it in the current language, as the level's name bar does.
void itemNamesIn(DisplayObject* object, const engine::GameMc& level, const ItemByName& items) {
  if (auto box = object->asContainer()) {
    for (const auto& child : box->children()) itemNamesIn(child.get(), level, items);
    return;
  }
  if (auto field = dynamic_cast<TextField*>(object)) {
    const std::string& text = field->text();
    if (text.empty()) return;
    auto it = items.find(text);
    if (it == items.end()) return;
    const std::string name = level.itemName(it->second);
    if (!name.empty() && name != text) field->setText(name);
  }
}

bool inLevel(const DisplayObject* object) {
  for (const DisplayObject* o = object; o; o = o->parent())
    if (o->name() == "MC1") return true;
  return false;
}
}  // namespace

void relabelItemNames(Shell& sh) {
  if (!sh.levelHosted() || !sh.MainRefMc) return;
  engine::GameMc* level = sh.hosting().driver();
  if (!level || level->strInventoryObject.empty()) return;
  itemNamesIn(sh.MainRefMc.get(), *level, itemsByName(*level));
}

void keepOneLanguage(Shell& sh) {
  // The listeners live on the shell itself, so they never outlive it.
  Shell* shell = &sh;
  auto levelTexts = std::make_shared<bool>(false);
  sh.on(ev::Added, [shell, levelTexts](Event& e) {
    if (shell->languge.empty()) return;
    const DisplayObjectPtr target = e.target();
    if (!target) return;
    relabel(target.get(), shell->languge, tables::dummyLangOf(shell->languge),
            texts::languageOfLabel(shell->languge));
    if (inLevel(target.get())) *levelTexts = true;
  });
  // A level's item names are known once it has set itself up: looked at on the next frame.
  sh.on(ev::EnterFrame, [shell, levelTexts](Event&) {
    if (!*levelTexts) return;
    *levelTexts = false;
    relabelItemNames(*shell);
  });
}

void LanguagePicker::closeBTNFun() {
  if (Shell* sh = shellOf(this)) sh->ClickSound();
  setVisible(false);
}

}  // namespace screens

namespace {
constexpr const char* kTag = "language";

// The hint panel's two texts follow the language where the panel exists.
void hintPanelTexts(const Shell& sh) {
  if (!sh.lookup("mcHint11PuzzleContainer")) return;
  screens::toLanguage(sh, "mcHint11PuzzleContainer.mcHint11Puzzle.txt");
  screens::toLanguage(sh, "mcHint11PuzzleContainer.mcHint11Puzzle.txt3");
}

void sendToFrame(const Shell& sh, std::string_view path, int frame) {
  if (auto c = std::dynamic_pointer_cast<MovieClip>(sh.lookup(path))) c->gotoAndStop(frame);
}
}  // namespace

// A first start left on the language page before its continue: the record, which restores
// nothing else, holds the language tapped there. The page shows it again, with no button marked,
// and its continue confirms it; a name and number that are not one row of the picker are
// dropped. Either way the record then holds the language the page shows, so that the start
// after the first map entry comes up in none the player did not see confirmed.
void Shell::firstStartLeftEarly() {
  if (!sharedobj3) return;
  const Value name = sharedobj3->get("languge");
  const Value number = sharedobj3->get("str3");
  if (name.isString() && number.isString()) {
    for (size_t k = 0; k < tables::kLanguages.size(); ++k) {
      if (name.toString() != tables::kLanguages[k] || number.toString() != std::to_string(k + 1))
        continue;
      languge = name.toString();
      str3 = number.toString();
      traceInfo(kTag, "the language page shows the choice left on it: " + languge);
      break;
    }
  }
  toRecord(languge);
  toRecord(str3);
}

void Shell::Titlecontinuefun1() {
  ClickSound();
  langh();
  LangEnter = true;
  persist(LangEnter);
  hintPanelTexts(*this);
  gotoAndStop("gameselection");
  if (!stvalue) newgamepromotionHandler();
  screens::relabelAll(*this);
}

void Shell::Titlecontinuefun15() {
  ClickSound();
  showClip("Titlecontinue5", false);
  showClip("languagePanel", false);
  dummyLang = tables::dummyLangOf(languge);
  if (currentFrameLabel() != "gameselection") {
    // The hosted level shows again and takes the language anew.
    levelLanguageChanged();
  } else {
    showClip("settMC", true);
    for (const char* path :
         {"settMC.txt1", "settMC.contact", "settMC.test_btn.txt", "settMC.playbtn",
          "settMC.btnMute.contact", "settMC.btnSound.txt", "settMC.languag", "settMC.rateus",
          "settMC.LoadcloudSave", "settMC.privacy", "settMC.gplayLogin", "settMC.switchAcc"})
      screens::toLanguage(*this, path);
    for (const char* path : {"titlemove.earntxt", "titlemove.morebtn.txt1", "titlemove.mcgameSelect",
                             "titlemove.support", "titlemove.Titlepanel.news_btn.txt"})
      screens::toLanguage(*this, path);
    auto map = clip("titlemove.TotalLevel");
    if (map && map->currentFrame() == map->totalFrames())
      for (const char* path :
           {"titlemove.TotalLevel.mcmorebtn2", "titlemove.TotalLevel.a.txt",
            "titlemove.TotalLevel.b.txt", "titlemove.TotalLevel.c.txt"})
        screens::toLanguage(*this, path);
  }
  hintPanelTexts(*this);
  sendToFrame(*this, "socialPopUps", 2);
  langh();
  for (const char* name : {"txt2", "txt3", "txt4", "txt5", "txt6", "txt7", "txt8", "txt11", "vid"})
    screens::toLanguage(*this, std::string("mcEarnCoins.") + name);
  sendToFrame(*this, "mcWalkthrough", 3);
  sendToFrame(*this, "mcSkipPuzzleContainer", 2);
  sendToFrame(*this, "mcHintPuzzleContainer", 2);
  sendToFrame(*this, "internetPopup", 2);
  ContactDetails();
  screens::relabelAll(*this);
  screens::relabelItemNames(*this);
}

void Shell::Titlecontinuefun151() {
  langh();
  dummyLang = tables::dummyLangOf(languge);
  hintPanelTexts(*this);
  showClip("Titlecontinue5", false);
  showClip("languagePanel", false);
  ContactDetails();
  screens::relabelAll(*this);
}

}  // namespace lf::shell
