#include "shell/frame/screens/texts.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/movie/words.h"
#include "platform/trace/trace.h"
#include "shell/frame/screens/words.h"
#include "shell/frame/shell.h"
#include "shell/frame/tables.h"

namespace lf::shell::texts {

namespace {

constexpr const char* kTag = "texts";

// Role -> template. "{id}" is the word `id` in the clip's language; anything else is shown as
// written. Keys name the holder's symbol and the instance ("Symbol2copy16_117.txt1"), or the
// holder of the holder too ("LevelMap.a.txt") where one symbol is placed several times.
using Role = std::pair<std::string_view, std::string_view>;
constexpr Role kRoles[] = {
    // title screen and the level page
    {"StartButton.cap", "{play}"},
    {"Shell.loadTxt", "{loading}"},
    {"Shell.txtInfo1", "{loadfail}"},
    {"Shell.txtInfo2", "{notinstalled}"},
    {"WeakNotice.txt", "{slownet}"},
    {"HomeButton.cap", "{home}"},
    {"RefreshButton.cap", "↻"},
    // continue buttons of the language page and the language panel
    {"Shell.Titlecontinue", "{continue}"},
    {"Shell.Titlecontinue5", "{continue}"},
    // language pickers
    {"Symbol1copy21_565.lang_btn", "{langname}"},
    {"Symbol1copy15_604.lang_btn", "{langname}"},
    // help page
    {"Symbol2copy5_607.mcgameSelect", "{howto}"},
    {"Symbol2copy5_607.step1", "① {help1}"},
    {"Symbol2copy5_607.step2", "② {help2}"},
    {"Symbol2copy5_607.step3", "③ {help3}"},
    {"Symbol2copy5_607.step4", "④ {help4}"},
    {"SkipButton.cap", "{skip}"},
    // level-selection screen
    {"LevelMapPanel.mcgameSelect", "{selectlevel}"},
    {"LevelMapPanel.earntxt", "{earn}"},
    {"LevelMapPanel.support", "{contact}"},
    {"MoreButton.txt1", "{moregames}"},
    {"NewsButton.txt", "{news}"},
    {"ShareButton.cap", "{share}"},
    {"LeaderboardButton.cap", "{leaderboard}"},
    {"SettingsButton.cap", "{settings}"},
    {"EffectsSwitch.cap", "{effects}"},
    {"PrevPageArrow.cap", "‹"},
    {"NextPageArrow.cap", "›"},
    {"LevelMap.mcmorebtn2", "{moregames}"},
    {"LevelMap.a.txt", "{comingsoon}"},
    {"LevelMap.b.txt", "{thanks}"},
    {"LevelMap.c.txt", "{moregames}"},
    // the chapter popup of the run's first map entry
    {"ChapterPopup.txt1", "{nextchapter}"},
    {"ChapterPopup.txt2", "{nextchaptertext}"},
    {"ChapterPopup.playbtn.txt", "{play}"},
    {"ChapterPopup.gpbtn.txt", "{getit}"},
    // settings panel
    {"Symbol2copy16_117.txt1", "{settings}"},
    {"EffectsToggle.contact", "{effects}"},
    {"MusicToggle.txt", "{music}"},
    {"Symbol2copy16_117.languag", "{language}"},
    {"Symbol2copy16_117.playbtn", "{howto}"},
    {"Symbol2copy16_117.privacy", "{privacy}"},
    {"Symbol2copy16_117.contact", "{contact}"},
    {"Symbol2copy16_117.rateus", "{rate}"},
    {"Symbol2copy16_117.LoadcloudSave", "{cloud}"},
    {"Symbol2copy16_117.gplayLogin", "{signin}"},
    {"Symbol2copy16_117.switchAcc", "{switchacc}"},
    {"ConsentButton.txt", "{adchoices}"},
    // sign-in popup
    {"Symbol2copy15_155.txt1", "{signin}"},
    {"Symbol2copy15_155.txt2", "{saveprogress}"},
    {"LoginButton.txt", "{signin}"},
    // privacy notice
    {"PrivacyNotice.txt1", "{privacy}"},
    {"PrivacyNotice.mc.p1", "1/2 · {privacy1}"},
    {"PrivacyNotice.mc.p2", "2/2 · {privacy2}"},
    {"PrivacyNotice.mc.ct", "✉ {contact}"},
    {"PrivacyNotice.agr", "{privacy2}"},
    {"PrivacyNotice.lc", "{language}"},
    {"PrivacyNotice.prev", "{back}"},
    {"PrivacyNotice.nxt", "{next}"},
    {"PrivacyNotice.brand", "Lanternfold"},
    // exit panel
    {"Symbol2copy25_351.txt3", "{quit}"},
    {"Symbol2copy25_351.BK_NOW", "{moregames}"},
    {"Symbol2copy25_351.skip1", "{leavelevel}"},
    {"Symbol2copy25_351.skipp", "{leavegame}"},
    {"Symbol2copy25_351.exit_btn", "{exit}"},
    {"Symbol2copy25_351.enter_inside", "{stay}"},
    {"Symbol2copy25_351.playbtn", "{play}"},
    // popups and prompts
    {"Symbol1copy33_111.txt1", "{wait}"},
    {"Symbol1copy33_111.txt2", "{nosavedgame}"},
    {"Symbol2copy48_169.txt1", "{choosesave}"},
    {"Symbol2copy48_169.txt3", "{cloudname}"},
    {"Symbol2copy48_169.txt4", "{device}"},
    {"Symbol2copy48_169.txt5", "{levels}"},
    {"Symbol2copy48_169.txt6", "{levels}"},
    {"Symbol2copy48_169.txt7", "{coins}"},
    {"Symbol2copy48_169.txt8", "{coins}"},
    {"Symbol2copy48_169.LoadcloudSave", "{cloudname}"},
    {"Symbol2copy48_169.LoadlocalSave", "{device}"},
    {"CloudAlert@1.txt2", "{cloudsave}"},
    {"CloudAlert.txt2", "{newsave}"},
    {"SyncConfirm.txt", "{sure}"},
    {"SyncConfirm.yes", "✓"},
    {"SyncConfirm.no", "✕"},
    {"Symbol31copy6_342.txt77", "{novideo}"},
    {"Symbol31copy6_342.txt78", "{tryagain}"},
    {"Symbol31copy6_342.txt79", "{adchoices}"},
    {"mcSeverNotConnectcopy9_561.txt", "{nogift} · {later}"},
    {"Symbol55copy3_284.msg", "{nointernet}"},
    {"SaveFailNotice.msg", "{nosave}"},
    {"Symbol18copy2_338.txt", "{openstore}"},
    {"Symbol18copy3_147.txt", "{openstore}"},
    {"Symbol73copy4_456.txt", "{skipq}"},
    {"Symbol6copy5_240.txt2", "{rateq}"},
    {"Symbol6copy5_240.txt3", "{rate}"},
    {"Tween1_164.txt", "{wait}"},
    {"NewReleaseButton.txt1", "{news}"},
    {"PromoStandBy.txt2", "{news}"},
    {"Symbol57_136.txt", "{contact}"},
    {"Symbol57_136.txt1", "{contact}"},
    {"Symbol11copy10_256.en_txt2", "{rateq}"},
    {"RateFace.en_txt3", "{rate}"},
    {"RateStoreFace.en_txt3", "{rate}"},
    {"RateStoreFace.yes_btn", "✓"},
    {"RateStoreFace.no_btn", "✕"},
    {"LabelledButton.txt", "{signin}"},
    // the paid-hint panel: pay (frame 1) and too few coins (frame 2)
    {"Hint1Panel.txt", "{hint}"},
    {"Hint1Panel.txt3", "{coins}: 5"},
    {"Hint1Panel.txt5", "{notenough}"},
    {"Hint1Panel.txt6", "{coins}: 5"},
    {"Hint1Panel.txt7", "{earn}"},
    {"Hint1Panel.txt8", "{watchvideo}"},
    {"Hint1Panel.txt9", "+5 {coins}"},
    {"Hint1Panel.btnConfirm_ADS", "▶ +5"},
    // the level reward panel and the level-complete overlay
    {"LevelRewardPanel.txt1", "{thanks}"},
    {"LevelRewardPanel.txt2", "{coins}"},
    {"LevelRewardPanel.txt3", "+5"},
    {"LevelRewardPanel.extx3", "×2"},
    {"LevelRewardPanel.clm", "✓ +5"},
    {"MoreGames.levelLbl", "{level}"},
    {"MoreGames.txt1", "{thanks}"},
    {"MoreGames.txt2", "{levelcomplete}"},
    {"MoreGames.CongHome", "{home}"},
    {"MoreGames.CongRetry", "{retry}"},
    {"MoreGames.CongRate", "★★★★★ {rate}"},
    {"MoreGames.sharebtn", "{share}"},
    {"MoreGames.support", "{contact}"},
    {"NextLevelButton.txt", "{next} ▶"},
    {"MoreGamesButton.mcmorebtn2", "{moregames}"},
    // the social-follow popup after a completed level
    {"SocialFollowFace.txt1", "{followus}"},
    {"SocialFollowFace.txt2", "{news}"},
    // the ad loading notice
    {"AdLoadMc.txt1", "{advert}"},
    {"AdLoadMc.txt2", "{loading}"},
    // the earn-coins panel: what coins buy (left) and what they cost (right), then the free coins
    {"mcEarnCoinscopy_517.shop", "{earn}"},
    {"mcEarnCoinscopy_517.txt2", "{hint}"},
    {"mcEarnCoinscopy_517.txt3", "−5 {coins}"},
    {"mcEarnCoinscopy_517.txt4", "{skippuzzle}"},
    {"mcEarnCoinscopy_517.txt5", "−10…25 {coins}"},
    {"mcEarnCoinscopy_517.txt6", "{puzzlevideo}"},
    {"mcEarnCoinscopy_517.txt7", "−10…20 {coins}"},
    {"mcEarnCoinscopy_517.txt8", "{walkthrough}"},
    {"mcEarnCoinscopy_517.txt11", "−75 {coins}"},
    {"mcEarnCoinscopy_517.vid", "{freecoins}"},
    {"mcEarnCoinscopy_517.btnConfirm_ADS", "{pervideo}"},
    // a balance or an amount says what it counts
    {"CoinsLabel", "{coins}:"},
    {"Shell.giftLbl", "{nextgift}:"},
    // price lines of the help panels (the price itself is written after it)
    {"PriceText", "{price}:"},
    // the clue-card hint panel's video button, the skip panel
    {"HintPanel.btnConfirm_ADS", "▶ +5"},
    {"Symbol73copy5_465.txt1", "{skipq}"},
    {"Symbol73copy5_465@2.txt1", "{notenough}"},
    {"WalkthroughPanel@2.txt2", "{notenough}"},
    {"PuzzleVideoPanel@2.txt2", "{notenough}"},
    // the walkthrough panel and the puzzle-video panel
    {"WalkthroughPanel.txt2", "{wholesolution}"},
    {"WalkthroughPanel.txt3", "{paidonce}"},
    {"WalkthroughPanel.btnConfirm2", "{opensolution}"},
    {"PuzzleVideoPanel.txt2", "{videohow}"},
    {"PuzzleVideoPanel.txt3", "{paidonce}"},
    {"PuzzleVideoPanel.btnConfirm2", "▶ {watchagain}"},
    // the bonus box
    {"Symbol1copy26_575.extx3", "{dailygift}"},
    // the update reward, the update prompts, the news panel's update row
    {"Symbol14copy3_253.rwd_txt", "{updatereward}"},
    {"Symbol14copy3_253.claim", "{claim}"},
    {"Symbol14copy6_225.txt1", "{updateout}"},
    {"Symbol14copy6_225.txt2", "{updatelevels}"},
    {"Symbol40copy_592.txt", "{updatelevels}"},
    {"UpToDateText", "{uptodate}"},
    {"NewVersionText", "{updateout}"},
    // the rate panel after the stars, the feedback panel
    {"RateFace.en_txt4", "{thanks}"},
    {"Symbol11copy4_269.en_txt2", "{sorry}"},
    {"Symbol11copy4_269.en_txt3", "{tellus}"},
    {"Symbol11copy4_269.email_btn", "✉ {contact}"},
    {"Symbol11copy4_269.latr_btn", "{notnow}"},
    // the restore notice, the contact page and its store tiles
    {"RestoreNotice.txt1", "{restored}"},
    {"RestoreNotice.txtSignedIn", "{signedin}"},
    {"RestoreNotice.txtSignedOut", "{signedout}"},
    {"Tween1copy2_275.txt", "{contact}"},
    {"Tween1copy2_275.tile1.txt", "{ourgame} 1"},
    {"Tween1copy2_275.tile2.txt", "{ourgame} 2"},
    {"Tween1copy2_275.tile3.txt", "{ourgame} 3"},
    // the chapter popup, the news panel, the more-games panel
    {"ChapterPopup.txt1", "{newchapter}"},
    {"ChapterPopup.txt2", "{otherapp}"},
    {"ChapterPopup.playbtn.txt", "{play}"},
    {"ChapterPopup.gpbtn.txt", "{get}"},
    {"Symbol57_291.txt1", "{news}"},
    {"moreGames1.txt1", "{moregames}"},
    {"moreGames1.Get_mc1.txt", "{ourgame} 1"},
    {"moreGames1.Get_mc2.txt", "{ourgame} 2"},
    {"moreGames1.Get_mc3.txt", "{ourgame} 3"},
    {"moreGames1.Get_mc4.txt", "{ourgame} 4"},
    {"moreGames1.Get_mc5.txt", "{ourgame} 5"},
    {"moreGames1.Get_mc6.txt", "{ourgame} 6"},
    {"moreGames1.Get_mc7.txt", "{ourgame} 7"},
    {"moreGames1.Get_mc8.txt", "{ourgame} 8"},
    {"moreGames1.Get_mc9.txt", "{ourgame} 9"},
    {"moreGames1.Get_mc10.txt", "{ourgame} 10"},
    {"moreGames1.Get_mc11.txt", "{ourgame} 11"},
    {"moreGames1.Get_mc12.txt", "{ourgame} 12"},
    {"moreGames1.Get_mc13.txt", "{ourgame} 13"},
    {"moreGames1.Get_mc14.txt", "{ourgame} 14"},
};

// The roles sorted by key (the first of equal keys first), sorted once: every text clip built
// looks its roles up.
const std::vector<Role>& roleTable() {
  static const std::vector<Role> table = [] {
    std::vector<Role> t(std::begin(kRoles), std::end(kRoles));
    std::stable_sort(t.begin(), t.end(),
                     [](const Role& a, const Role& b) { return a.first < b.first; });
    t.erase(std::unique(t.begin(), t.end(),
                        [](const Role& a, const Role& b) { return a.first == b.first; }),
            t.end());
    return t;
  }();
  return table;
}

// The row of a word by its id (the first of equal ones): every text drawn looks its words up,
// so they are indexed once.
int wordIndex(std::string_view id) {
  static const std::unordered_map<std::string_view, int> byId = [] {
    std::unordered_map<std::string_view, int> m;
    const auto table = wordTable();
    m.reserve(table.size());
    for (size_t i = 0; i < table.size(); ++i) m.emplace(table[i].id, static_cast<int>(i));
    return m;
  }();
  auto it = byId.find(id);
  return it == byId.end() ? -1 : it->second;
}

// The word's text in language 1..25 (a language out of range reads as English); "" for an
// unknown id.
std::string_view wordText(std::string_view id, int language) {
  int w = wordIndex(id);
  if (w < 0) return {};
  if (language < 1 || language > kLanguageCount) language = 1;
  return wordTable()[static_cast<size_t>(w)].text[static_cast<size_t>(language - 1)];
}

std::string fill(std::string_view tmpl, int language) {
  std::string out;
  size_t i = 0;
  while (i < tmpl.size()) {
    size_t open = tmpl.find('{', i);
    if (open == std::string_view::npos) {
      out.append(tmpl.substr(i));
      break;
    }
    size_t close = tmpl.find('}', open);
    if (close == std::string_view::npos) {
      out.append(tmpl.substr(i));
      break;
    }
    out.append(tmpl.substr(i, open - i));
    std::string_view id = tmpl.substr(open + 1, close - open - 1);
    if (wordIndex(id) < 0)
      traceWarn(kTag, "no word '" + std::string(id) + "'");
    else
      out.append(wordText(id, language));
    i = close + 1;
  }
  return out;
}

// The template of a role (nullptr when the role is not in the table).
const std::string_view* roleTemplate(std::string_view role) {
  const auto& table = roleTable();
  auto it = std::lower_bound(table.begin(), table.end(), role,
                             [](const Role& r, std::string_view key) { return r.first < key; });
  return it != table.end() && it->first == role ? &it->second : nullptr;
}

}  // namespace

int languageOfLabel(std::string_view label) {
  // Asked of every clip that joins the shell: most have no label at all.
  if (label.empty()) return 0;
  static const std::array<std::string_view, kLanguageCount> names = [] {
    std::array<std::string_view, kLanguageCount> n;
    for (int i = 0; i < kLanguageCount; ++i)
      n[static_cast<size_t>(i)] = tables::kLanguages[static_cast<size_t>(i)];
    return n;
  }();
  if (label == "chineses") return 18;
  if (label == "chineseT") return 19;
  for (int i = 0; i < kLanguageCount; ++i)
    if (label == names[static_cast<size_t>(i)]) return i + 1;
  return 0;
}

std::string word(std::string_view id, int language) { return std::string(wordText(id, language)); }

std::string translated(std::string_view english, int language) {
  if (language < 1 || language > kLanguageCount) language = 1;
  // The words by their English text, the first of equal ones; a language's own name is the
  // same in every language. Looked up for every title and text drawn, so indexed once.
  static const std::map<std::string, size_t, std::less<>> byEnglish = [] {
    std::map<std::string, size_t, std::less<>> m;
    const auto table = wordTable();
    for (size_t i = 0; i < table.size(); ++i)
      if (table[i].id != "langname") m.emplace(table[i].text[0], i);
    return m;
  }();
  if (auto it = byEnglish.find(english); it != byEnglish.end())
    return std::string(wordTable()[it->second].text[static_cast<size_t>(language - 1)]);
  // Then the words of the movies loaded (the common user interface's, a level's own).
  if (std::string t = bookWord(english, tables::kLanguages[static_cast<size_t>(language - 1)]);
      !t.empty())
    return t;
  // A done task's line is the mark "✓ " before the task's words: the words are translated.
  static constexpr std::string_view kDone = "\u2713 ";
  if (english.size() > kDone.size() && english.starts_with(kDone))
    if (std::string t = translated(english.substr(kDone.size()), language); !t.empty())
      return std::string(kDone) + t;
  return "";
}

std::string languageName(int language) { return word("langname", language); }

std::optional<std::string> roleText(std::string_view role, int language) {
  const std::string_view* tmpl = roleTemplate(role);
  if (!tmpl) return std::nullopt;
  return fill(*tmpl, language);
}

std::vector<std::string> roles() {
  std::vector<std::string> out;
  for (const auto& [key, tmpl] : roleTable()) out.emplace_back(key);
  return out;
}

std::vector<std::string> wordIds() {
  std::vector<std::string> out;
  for (const Word& w : wordTable()) out.emplace_back(w.id);
  return out;
}

namespace {

// Hands `take` the parts of each of the clip's role keys, most specific first, until it returns
// true: "OuterSymbol.holder.clip", "HolderSymbol.clip", "ClipSymbol".
template <class Take>
void forEachRoleKey(const DisplayObject& clip, Take&& take) {
  if (const DisplayObjectContainer* holder = clip.parent()) {
    if (const DisplayObjectContainer* outer = holder->parent())
      if (take({outer->symbolName(), ".", holder->name(), ".", clip.name()})) return;
    // A panel whose views say different things on one clip: "Panel@2.txt1" is its view 2's.
    if (const MovieClip* view = dynamic_cast<const MovieClip*>(holder);
        view && view->totalFrames() > 1) {
      const std::string frame = std::to_string(view->currentFrame());
      if (take({holder->symbolName(), "@", frame, ".", clip.name()})) return;
    }
    if (take({holder->symbolName(), ".", clip.name()})) return;
  }
  take({clip.symbolName()});
}

void appendParts(std::string& out, std::initializer_list<std::string_view> parts) {
  for (std::string_view part : parts) out.append(part);
}

}  // namespace

std::vector<std::string> roleKeys(const DisplayObject& clip) {
  std::vector<std::string> keys;
  forEachRoleKey(clip, [&](std::initializer_list<std::string_view> parts) {
    appendParts(keys.emplace_back(), parts);
    return false;
  });
  return keys;
}

// ---- TextClip ----

void TextClip::init() {
  setEveryFrameScript([this] { showTexts(); });
}

int TextClip::language() const {
  if (int byLabel = languageOfLabel(currentFrameLabel())) return byLabel;
  // Continue buttons number their frames by language instead of naming them.
  if (labels().empty() && currentFrame() <= kLanguageCount) return currentFrame();
  return 0;
}

void TextClip::showTexts() {
  int lang = -1;  // read at the first text field
  // Each role key followed by the field's part, put together in one buffer: every text clip
  // built looks them up.
  std::string key;
  for (const auto& c : children()) {
    TextField* field = c->asText();
    if (!field) continue;
    if (lang < 0) lang = language();
    const bool own = field->name() == "t";
    const std::string_view* tmpl = nullptr;
    forEachRoleKey(*this, [&](std::initializer_list<std::string_view> parts) {
      key.clear();
      appendParts(key, parts);
      if (!own) key.append(".").append(field->name());
      return (tmpl = roleTemplate(key)) != nullptr;
    });
    if (tmpl) {
      std::string text = fill(*tmpl, lang);
      field->setText(lang > 0 ? std::move(text) : std::string());
    } else if (field->name() != "num" && traceWanted(TraceLevel::Debug)) {
      // ("num" is a price line's number, written by the panel that shows it.)
      const std::vector<std::string> keys = roleKeys(*this);
      traceDebug(kTag, describe() + ": no text for '" + keys.front() +
                           (own ? std::string() : "." + field->name()) + "'");
    }
  }
}

// ---- LanguageStepClip ----

void LanguageStepClip::init() {
  TextClip::init();
  addFrameScript(1, [this] { languageStep(); });
}

void LanguageStepClip::languageStep() {
  stop();
  Shell* sh = shellOf(this);
  if (step_.field != LanguageField::None && sh) {
    std::string value;
    switch (step_.field) {
      case LanguageField::Languge:
        value = sh->languge;
        break;
      case LanguageField::DummyLang:
        value = sh->dummyLang;
        break;
      case LanguageField::Language:
        value = sh->Language;
        break;
      case LanguageField::None:
        break;
    }
    // A field that has no value yet, or names no frame of the clip, leaves frame 1.
    if (!(step_.stayWhileEmpty && value.empty()) && !value.empty() && hasLabel(value))
      gotoAndStop(value);
  }
  if (step_.taps == TapsOff::Clip || step_.taps == TapsOff::Both) setMouseEnabled(false);
  if (step_.taps == TapsOff::Contents || step_.taps == TapsOff::Both) setMouseChildren(false);
  showTexts();
}

void LanguageButton::init() {
  setEveryFrameScript([this] { showName(); });
}

void LanguageButton::showName() {
  const int n = name().size() > 1 ? Value(name().substr(1)).toInt() : 0;
  if (auto field = std::dynamic_pointer_cast<TextField>(getChildByName("t")))
    field->setText(n >= 1 && n <= kLanguageCount ? languageName(n) : "");
}

void linkTextClips(Library& library) {
  library.link<LanguageButton>("LangButton");
  for (const char* name : {"LangText", "LangTextWide", "LangTextSmall", "TextButton",
                           "PrivacyStrip", "ExitButton", "ContinueWord", "LangButton27",
                           "PriceText", "UpToDateText", "NewVersionText"})
    library.link<TextClip>(name);
  // A picker's language name shows the current language from the start.
  library.link("LangName", [] {
    return std::make_shared<LanguageStepClip>(
        LanguageStep{LanguageField::Languge, TapsOff::None, false});
  });
  using F = LanguageField;
  using T = TapsOff;
  const std::pair<const char*, LanguageStep> family[] = {
      {"GFSNcopy3_489", {F::Languge, T::Both, false}},
      {"GFSNcopy6_441", {F::Languge, T::Both, false}},
      {"SDVHJcopy6_495", {F::DummyLang, T::Both, false}},
      {"Symbol108copy12_353", {F::Languge, T::None, true}},
      {"Symbol108copy3_395", {F::Languge, T::None, false}},
      {"Symbol12copy_504", {F::Language, T::Both, false}},
      {"Symbol130_233", {F::Languge, T::Both, false}},
      {"Symbol1copy16_146", {F::None, T::Both, false}},
      {"Symbol1copy19_352", {F::Language, T::None, false}},
      {"Symbol1copy28_122", {F::Languge, T::Contents, false}},
      {"Symbol5copy10_143", {F::Languge, T::Clip, false}},
      {"Symbol76copy2_533", {F::Languge, T::Both, false}},
      {"adsukfvsdfgcopy_497", {F::DummyLang, T::None, false}},
      // the words beside a number that say what it counts ("Coins:")
      {"CoinsLabel", {F::Languge, T::Both, false}},
      // the help page's lines of how to play
      {"HelpLine", {F::Languge, T::Both, false}},
  };
  for (const auto& [name, step] : family)
    library.link(name, [s = step] { return std::make_shared<LanguageStepClip>(s); });
}

}  // namespace lf::shell::texts
