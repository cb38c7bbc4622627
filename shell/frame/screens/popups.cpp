// The shell's small popups and clips: close-button popups, hidden prompts, the one-shot
// animation, the clips that let taps through, and the linkage of every screen class.
#include "shell/frame/screens/screens.h"
#include "shell/frame/screens/texts.h"
#include "shell/frame/shell.h"

namespace lf::shell::screens {

// ---- helpers ----

void toLanguage(const Shell& sh, const std::shared_ptr<MovieClip>& clip) {
  // A shell with no language yet leaves the clip on its present frame. A null clip is accepted,
  // which the path overload below relies on.
  if (clip && !sh.languge.empty()) clip->gotoAndStop(sh.languge);
}

void toLanguage(const Shell& sh, std::string_view path) {
  // A path that finds nothing, or finds something other than a MovieClip, becomes null in the cast
  // and the call does nothing.
  toLanguage(sh, std::dynamic_pointer_cast<MovieClip>(sh.lookup(path)));
}

void show(const Shell& sh, std::string_view path, bool visible) {
  if (auto o = sh.lookup(path)) o->setVisible(visible);
}

bool shown(const Shell& sh, std::string_view path) {
  auto o = sh.lookup(path);
  return o && o->visible();
}

// ---- close-button popups ----

void ClosePopup::init() {
  addFrameScript(1, [this] { setUp(); });
  // Frame 2 sends the clip back to rest on frame 1, so it cannot play on past its set-up frame.
  if (style_.restarts) addFrameScript(2, [this] { gotoAndStop(1); });
}

void ClosePopup::setUp() {
  if (style_.stops) stop();
  // This runs with the frame 1 script, so code that wants the popup seen must show it after that
  // script has run.
  if (style_.hides) setVisible(false);
  if (style_.hidesAlert)
    if (auto alert = getChildByName("alert")) alert->setVisible(false);
  if (auto close = getChildByName(style_.closeButton))
    close->addEventListener(ev::Click, this, &ClosePopup::closeFun);
  if (style_.resetsPros)
    if (auto pros = std::dynamic_pointer_cast<MovieClip>(getChildByName("pros")))
      pros->gotoAndStop(1);
}

void ClosePopup::closeFun() {
  if (style_.sound)
    if (Shell* sh = shellOf(this)) sh->ClickSound();
  // The popup is hidden, not removed, and this happens even when no shell is found for the sound.
  setVisible(false);
}

// ---- prompts and clips that wait hidden ----

void HiddenPrompt::init() {
  addFrameScript(1, [this] {
    if (stops_) stop();
    setVisible(false);
  });
  // A clip of 3 frames gets this script on frames 2 and 3; a clip of one frame gets none. A prompt
  // built with `stops` false runs on from frame 1 and comes to rest on frame 2, still hidden.
  for (int f = 2; f <= totalFrames(); ++f)
    addFrameScript(f, [this] {
      stop();
      if (everyFrameHides_) setVisible(false);
    });
}

void OneShot::init() {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(100, [this] {
    stop();
    // The clip rests hidden on frame 100, so another showing needs both a jump back and
    // setVisible(true).
    setVisible(false);
  });
}

void StarRow::init() {
  addFrameScript(1, [this] {
    if (auto overlay = std::dynamic_pointer_cast<DisplayObjectContainer>(getChildByName("mc"))) {
      overlay->setMouseEnabled(false);
      // Both switches are needed: the first takes the overlay itself out of the taps, this one its
      // children.
      overlay->setMouseChildren(false);
    }
    // A star shows as one: empty on its frame 1, filled on its frame 2, with its count.
    for (int k = 1; k <= 5; ++k)
      if (auto star = std::dynamic_pointer_cast<MovieClip>(getChildByName("s" + std::to_string(k))))
        star->setCaption([k](const MovieClip& c) {
          // The frame is read when the caption is asked for, so it follows the star: star 3 gives
          // "☆ 3" on frame 1 and "★ 3" from frame 2 on.
          return std::string(c.currentFrame() >= 2 ? "★ " : "☆ ") + std::to_string(k);
        });
  });
}

void TapThrough::init() {
  addFrameScript(1, [this] {
    setMouseEnabled(false);
    stop();
  });
}

void LeaveLevelArt::test() {
  if (Shell* sh = shellOf(this)) sh->MainMenu();
}

// ---- linkage ----

namespace {
template <class T, class... A>
ClipFactory make(A... args) {
  // The arguments are captured by value, so the factory outlives the local styles of linkScreens,
  // and each clip gets its own copy.
  return [=] { return std::make_shared<T>(args...); };
}
}  // namespace

void linkScreens(Library& library) {
  texts::linkTextClips(library);
  library.link<LevelMap>("LevelMap");
  library.link<ShippedLoader>("Symbol1copy57_583");
  library.link<HelpAnimation>("Symbol2copy5_607");
  library.link("Symbol1copy21_565", make<LanguagePicker>(true));
  library.link("Symbol1copy15_604", make<LanguagePicker>(false));
  library.link<SettingsPanel>("Symbol2copy16_117");
  library.link<SignInPopup>("Symbol2copy15_155");

  PopupStyle cloudWait;  // RT_POP
  cloudWait.resetsPros = true;
  // Copied after `resetsPros` is set, so this style inherits it; only the sound differs.
  PopupStyle consentWait = cloudWait;  // consentrtpopup
  consentWait.sound = false;
  PopupStyle sync;  // SYNC_POP
  sync.hides = false;
  sync.hidesAlert = true;
  PopupStyle noAd;  // adspanel
  noAd.hides = false;
  noAd.sound = false;
  PopupStyle noGift;  // mcGiftNotFound
  PopupStyle refresh;  // internetPopup
  refresh.hides = false;
  refresh.stops = true;
  refresh.restarts = true;
  // The style keeps just the pointer, so the name must be a literal or other text that outlives
  // the popups.
  refresh.closeButton = "clbtn";
  library.link("Symbol1copy33_111", make<ClosePopup>(cloudWait));
  library.link("Symbol1copy75_348", make<ClosePopup>(consentWait));
  library.link("Symbol2copy48_169", make<ClosePopup>(sync));
  library.link("Symbol31copy6_342", make<ClosePopup>(noAd));
  library.link("mcSeverNotConnectcopy9_561", make<ClosePopup>(noGift));
  library.link("Symbol55copy3_284", make<ClosePopup>(refresh));
  PopupStyle saveFail;  // saveFail: shown by the shell when progress could not be saved
  saveFail.hides = false;
  saveFail.closeButton = "clbtn";
  library.link("SaveFailNotice", make<ClosePopup>(saveFail));

  library.link("Symbol18copy2_338", make<HiddenPrompt>(true));
  library.link("Symbol18copy3_147", make<HiddenPrompt>(true));
  library.link("Symbol73copy4_456", make<HiddenPrompt>(false));
  // The second argument makes later frames hide the prompt too, so moving it to another frame
  // undoes an earlier showing.
  library.link("Symbol6copy5_240", make<HiddenPrompt>(true, true));
  library.link("Symbol62copy2_521", make<HiddenPrompt>(false));
  library.link("Tween1_164", make<HiddenPrompt>(false));
  library.link<OneShot>("Symbol1copy52_584");
  library.link<StarRow>("Symbol6copy2_263");
  library.link<TapThrough>("Symbol8copy5_229");
  library.link<LeaveLevelArt>("Symbol1copy81_239");
}

}  // namespace lf::shell::screens
