// The coin-charged help a level asks for: puzzle skips, the walkthrough, puzzle videos, scene
// and close-up hints and clue-card hints. Each panel is shown for one request; its charge
// happens once, only while that request is open and only when the balance covers the price.
#include <algorithm>

#include "engine/common_ui.h"
#include "engine/game_mc.h"
#include "platform/trace/trace.h"
#include "shell/economy/economy.h"
#include "shell/frame/shell.h"
#include "shell/progress/hosting/hosting.h"

namespace lf::shell {

namespace {
constexpr const char* kTag = "economy";
// These three numbers are both the frames of a help panel and its state. The click handlers of the
// walkthrough and video panels read the current frame back: frame 1 charges, frame 2 leads to
// earning coins, and frame 3 opens the link without a charge. Renumbering them means changing the
// panels' frames too.
constexpr int kEnoughView = 1;
constexpr int kShortView = 2;
constexpr int kFreeView = 3;
}  // namespace

// The panel's view and its texts: the price line (with the price in its field `num`) and the
// other language clips of that view.
void Economy::setPanelTexts(const std::shared_ptr<MovieClip>& panel, int view, int32_t price) {
  // The frame is set before the names are looked up, so that the texts filled in belong to the
  // view about to be seen.
  if (!panel) return;
  panel->gotoAndStop(view);
  const char* names[] = {"txt1", "txt2", "txt3", "btnConfirm2", "btnClose"};
  for (const char* name : names) toLanguage(partOf<MovieClip>(panel, name));
  // The free view costs nothing: its price line says so.
  if (auto t = partOf<TextField>(panel, "txt1.num"))
    t->setText(Value(view == kFreeView ? 0 : price).toString());
}

// With video 0 the level's entry is itself the link; with a positive number the entry is a row and
// the link is a cell of it. Level 12 with video 0 reads table[12], level 12 with video 3 reads
// table[12][3]. A missing table, a negative level, a missing row or an entry that is not text all
// give an empty string, which the callers take as "nothing to open, nothing to charge".
std::string Economy::linkOf(const ArrayPtr& table, int32_t level, int32_t video) const {
  if (!table || level < 0) return {};
  Value entry = table->get(static_cast<size_t>(level));
  if (video > 0) {
    ArrayPtr row = entry.asArray();
    entry = row ? row->get(static_cast<size_t>(video)) : Value();
  }
  return entry.isString() ? entry.asString() : std::string();
}

// A paid level is marked by its own number at its own index: level 12 is paid when entry 12 equals
// 12. markWalkthroughPaid writes that form, so the two must change together.
bool Economy::walkthroughPaid() const {
  const ArrayPtr& paid = sh_.arrWalkthroughEnabled;
  if (!paid || sh_.ssst < 0) return false;
  return paid->get(static_cast<size_t>(sh_.ssst)).looseEquals(Value(sh_.ssst));
}

// A paid skip whose result the level's record may not hold yet: the level number followed by the
// puzzle number ("15" and 3 give "153"), in `arrSkipPuzzles` from the write that takes the coins
// until the level's record with the skip carried out is filed. Empty when the level names no
// puzzle (the common user-interface levels).
std::string Economy::owedSkipId() const {
  // A skip is charged from its puzzle's view: the view names the puzzle.
  auto logic = std::dynamic_pointer_cast<engine::GameMc>(levelLogic());
  const engine::PuzzleSkip* row = logic ? logic->skipOfView(logic->currentLabel()) : nullptr;
  if (!row || row->puzzle <= 0 || sh_.ssst <= 0) return {};
  return std::to_string(sh_.ssst) + std::to_string(row->puzzle);
}

// Entries are compared by their text, so "153" is found whether it is held as a number or a
// string. An empty id is refused first, which keeps a view that names no puzzle from being given a
// free skip.
bool Economy::skipOwed(const std::string& id) const {
  if (id.empty() || !sh_.arrSkipPuzzles) return false;
  for (const Value& v : sh_.arrSkipPuzzles->dense())
    if (v.toString() == id) return true;
  return false;
}

// The table has a row for a level and a cell for a video, and the paid mark is again the level
// number: video 3 of level 20 is paid when row 20 holds 20 in cell 3. A level without a row counts
// as unpaid.
bool Economy::videoPaid(int32_t video) const {
  const ArrayPtr& table = sh_.arrPuzzleEnabled;
  if (!table || sh_.ssst < 0 || video < 0) return false;
  ArrayPtr row = table->get(static_cast<size_t>(sh_.ssst)).asArray();
  return row && row->get(static_cast<size_t>(video)).looseEquals(Value(sh_.ssst));
}

// ================================================================ puzzle skip

void Economy::deductSkipPuzzleCoinsAsk(int32_t /*kind*/, int32_t puzzle) {
  // The puzzle number has to outlive this call, because yesfun1 reads it only when the player
  // answers the question. No coins move here.
  sh_.Puzzdr = puzzle;
  auto ask = clip("mcSkipyes");
  if (!ask) return;
  ask->setVisible(true);
  toLanguage(partOf<MovieClip>(ask, "txt"));
  bind(partOf<DisplayObject>(ask, "no_btn"), ev::MouseDown, &Economy::nofun1);
  bind(partOf<DisplayObject>(ask, "yes_btn"), ev::MouseDown, &Economy::yesfun1);
}

void Economy::nofun1() { show("mcSkipyes", false); }

void Economy::yesfun1() {
  show("mcSkipyes", false);
  const int32_t n = sh_.Puzzdr;
  // Puzzles 1 to 6 are accepted; with any other stored number the question just closes and the
  // level is not called.
  if (n < 1 || n > 6) return;
  auto logic = std::dynamic_pointer_cast<engine::GameMc>(levelLogic());
  if (!logic) {
    traceDebug(kTag, "yesfun1: no level logic clip to skip puzzle " + std::to_string(n));
    return;
  }
  // The object must keep a name: it then lives until skipcoinfun returns, while an unnamed
  // temporary would be destroyed before the call.
  engine::LevelOwner asLevel(*logic);
  logic->skipcoinfun(n);
}

void Economy::deductSkipPuzzleCoins(engine::HelpCallback done) {
  auto holder = clip("mcSkipPuzzleContainer");
  if (!holder) return;
  holder->gotoAndStop(2);
  // The callback and the open flag are set before anything can be granted, since both short cuts
  // below depend on them: grantSkip answers through funSuccess, and deductCoins does nothing
  // unless skipOpen_ is true.
  sh_.funSuccess = std::move(done);
  skipOpen_ = true;
  // Paid for before the game ended without its result: carried out now, free and unasked.
  if (const std::string owed = owedSkipId(); skipOwed(owed)) {
    traceInfo(kTag, "skip " + owed + " was paid for before: carried out free");
    grantSkip(owed);
    return;
  }
  holder->setVisible(true);
  // The price is kept in the shell because the charge may come much later, from a click;
  // deductCoins reads it there and does not work it out again.
  sh_.REQUIRED_SKIP_PUZZLE_COINS = skipPriceFor(sh_.ssst);
  const int32_t price = sh_.REQUIRED_SKIP_PUZZLE_COINS;
  auto panel = partOf<MovieClip>(holder, "mcSkipPuzzle");
  const bool enough = sh_.totalCoins >= price;
  // A player who ticked the box is charged without being asked. The holder made visible above is
  // hidden again by deductCoins before this method goes on, whether the skip is granted or no
  // longer wanted.
  if (enough && sh_.dontshow_skipvar) {
    deductCoins();
  } else if (panel) {
    panel->gotoAndStop(enough ? kEnoughView : kShortView);
    toLanguage(partOf<MovieClip>(panel, "txt"));
    toLanguage(partOf<MovieClip>(panel, "txt1"));
    if (auto t = partOf<TextField>(panel, "txt.num")) t->setText(Value(price).toString());
    sh_.isEnoughCoinAvaiable = enough;
  }
  // One handler on the whole panel serves its buttons, which it tells apart by the name of the
  // event's target.
  bind(panel, ev::MouseDown, &Economy::mcSkipPuzzleAction);
  updateCoinsSkipPuzzle();
}

void Economy::mcSkipPuzzleAction(Event& e) {
  sh_.ClickSound();
  const std::string name = e.targetName();
  if (name == "btnConfirm") {
    // This flag dates from the opening of the panel, so it only picks the branch; deductCoins
    // compares the balance with the price again before it takes coins.
    if (sh_.isEnoughCoinAvaiable)
      deductCoins();
    else
      earnCoins(Shell::SKIP_PUZZLE_EARN_COINS);
  } else if (name == "btnConfirm1") {
    earnCoins(Shell::SKIP_PUZZLE_EARN_COINS);
  } else if (name == "btnClose") {
    show("mcSkipPuzzleContainer", false);
    skipOpen_ = helpWaiting_ = false;
  } else if (name == "chk_box") {
    toggleBox(e.targetAs<MovieClip>(), sh_.dontshow_skipvar);
  }
}

// The clips' visibility is asked, not the open flags, so the yes/no question counts as well,
// although asking it sets no flag.
bool Economy::panelShown() const {
  for (const char* panel : {"mcSkipyes", "mcSkipPuzzleContainer", "mcHint11PuzzleContainer",
                            "mcHintPuzzleContainer", "mcWalkthrough", "mcEarnCoins"})
    if (visible(panel)) return true;
  return false;
}

// The open flag makes the charge happen once: it is cleared before the coins are taken, so a
// second confirm click finds the request closed. When the coins fall short it stays set, and the
// same request can still be paid after coins are earned.
void Economy::deductCoins() {
  if (!skipOpen_) return;
  // The puzzle may have been solved under the panel: the skip is then no longer wanted and
  // nothing is charged.
  if (auto logic = std::dynamic_pointer_cast<engine::GameMc>(levelLogic());
      logic && !logic->skipWanted()) {
    skipOpen_ = helpWaiting_ = false;
    show("mcSkipPuzzleContainer", false);
    answer(sh_.funSuccess, false);
    return;
  }
  const int32_t price = sh_.REQUIRED_SKIP_PUZZLE_COINS;
  if (sh_.totalCoins < price) {
    // The balance fell below the price since the panel opened (a level's own charge).
    earnCoins(Shell::SKIP_PUZZLE_EARN_COINS);
    return;
  }
  skipOpen_ = false;
  // The id comes from the view the level is showing now. It is read once, before the level is
  // answered, because carrying out the skip may change that view and the note could then no longer
  // be found under the same id.
  const std::string owed = owedSkipId();
  sh_.totalCoins -= price;
  sh_.toRecord(sh_.totalCoins);
  // The coins and the note of the skip they paid for reach the file in one write.
  if (!owed.empty() && !skipOwed(owed)) {
    if (!sh_.arrSkipPuzzles) sh_.arrSkipPuzzles = Array::make();
    sh_.arrSkipPuzzles->push(Value(owed));
    sh_.toRecord(sh_.arrSkipPuzzles);
  }
  // This write has to come before grantSkip. If the game ends between the two, the file holds both
  // the lower balance and the note, say "153", and the next request for that puzzle is carried out
  // without a charge.
  sh_.MainStorage();
  CalculateCoinsSpent(price);
  updateCoinsSkipPuzzle();
  grantSkip(owed);
  sh_.updateCoins();
}

// The level carries the skip out into its record, which is filed at once; the note that the
// skip is owed then goes.
void Economy::grantSkip(const std::string& owed) {
  // The order protects the player: the level carries out the skip, its record is filed, and only
  // then is the note removed and saved. A stop before the last write leaves the note in place, so
  // the skip is granted free again and not lost. An empty id ends the method after the filing.
  skipOpen_ = false;
  show("mcSkipPuzzleContainer", false);
  answer(sh_.funSuccess, true);
  sh_.hosting().fileLevelRecord();
  if (!skipOwed(owed)) return;
  const ArrayPtr& ids = sh_.arrSkipPuzzles;
  // The walk runs from the end because splice moves later entries down. With "153", "162", "153"
  // it removes index 2, passes index 1 and removes index 0, so duplicates go too. The test comes
  // before the decrement, so index 0 is still visited and the unsigned counter is never used after
  // wrapping.
  for (size_t i = ids->length(); i-- > 0;)
    if (ids->get(i).toString() == owed) ids->splice(i, 1);
  sh_.toRecord(sh_.arrSkipPuzzles);
  sh_.MainStorage();
}

// Opens the request again with the callback it already has, so the price, the view and the
// enough-coins flag are worked out afresh from the present balance.
void Economy::updatePanel() { deductSkipPuzzleCoins(sh_.funSuccess); }

void Economy::updateCoinsSkipPuzzle() {
  sh_.updateCoins();
  setNumber("mcSkipPuzzleContainer.mcSkipPuzzle.txtCoins", sh_.totalCoins);
  // Levels 152 to 252, both ends included, share CommonCode, which holds its own coin figure. It
  // is overwritten here so that it does not keep the balance from before a charge.
  if (sh_.ssst >= 152 && sh_.ssst <= 252 && sh_.levelHosted())
    engine::CommonCode::getInstance()->coins = sh_.totalCoins;
  writeLevelMainCoinText(true);
}

// ================================================================ walkthrough

void Economy::deductWalkthroughCoins(int32_t /*level*/) {
  auto panel = clip("mcWalkthrough");
  if (!panel) return;
  if (linkOf(sh_.arrWalkthroughUrl, sh_.ssst, 0).empty()) {
    // Nothing to open: nothing is offered or charged.
    traceInfo(kTag, "level " + std::to_string(sh_.ssst) + " has no walkthrough link");
    return;
  }
  panel->setVisible(true);
  walkOpen_ = true;
  const int32_t price = sh_.REQUIRED_WALKTHROUGH_COINS;
  // Levels above 252 get the free view without a mark: 253 is free at once, 252 has to be paid for
  // first. The open flag is set in the free view too, but btnConfirm charges only on frame 1.
  if (sh_.ssst > 252 || walkthroughPaid()) {
    setPanelTexts(panel, kFreeView, price);
  } else {
    const bool enough = sh_.totalCoins >= price;
    setPanelTexts(panel, enough ? kEnoughView : kShortView, price);
    sh_.isEnoughCoinAvaiable_Walkthrough = enough;
  }
  bind(panel, ev::MouseDown, &Economy::mcWalkthroughAction);
  updateCoinsWalkthrough();
}

void Economy::mcWalkthroughAction(Event& e) {
  const std::string name = e.targetName();
  auto panel = clip("mcWalkthrough");
  if (!panel) return;
  sh_.ClickSound();
  if (name == "btnConfirm") {
    // The frame decides what the button means, so setPanelTexts must have chosen the view before a
    // click arrives.
    if (panel->currentFrame() == kEnoughView)
      deductCoinsWalkthrough();
    else if (panel->currentFrame() == kShortView)
      earnCoins(Shell::ENABLE_WALKTHROUGH_COINS);
  } else if (name == "btnConfirm2") {
    panel->setVisible(false);
    walkOpen_ = helpWaiting_ = false;
    gotoWalkthroughPage();
  } else if (name == "btnClose") {
    panel->setVisible(false);
    walkOpen_ = helpWaiting_ = false;
  } else if (name == "chk_box") {
    toggleBox(e.targetAs<MovieClip>(), sh_.dontshow_videovar);
  }
}

void Economy::deductCoinsWalkthrough() {
  if (!walkOpen_) return;
  const int32_t price = sh_.REQUIRED_WALKTHROUGH_COINS;
  // The link is tested again before the balance is touched, so coins are never taken for a page
  // that cannot be opened.
  if (linkOf(sh_.arrWalkthroughUrl, sh_.ssst, 0).empty()) return;
  if (sh_.totalCoins < price) {
    earnCoins(Shell::ENABLE_WALKTHROUGH_COINS);
    return;
  }
  // The flag closes the request before the charge, and the save comes before the page is opened,
  // since opening a link may take the player out of the game.
  walkOpen_ = false;
  sh_.totalCoins -= price;
  sh_.toRecord(sh_.totalCoins);
  markWalkthroughPaid();  // the coins and what they paid for reach the file in one write
  sh_.MainStorage();
  updateCoinsWalkthrough();
  show("mcWalkthrough", false);
  gotoWalkthroughPage();
  sh_.updateCoins();
}

void Economy::updateCoinsWalkthrough() {
  setNumber("mcWalkthrough.txtCoins", sh_.totalCoins);
  sh_.updateCoins();
}

void Economy::updateWalkthroughPanel() { deductWalkthroughCoins(sh_.ssst); }

// Repeating this is harmless: a mark already there is left alone. It only puts the list in the
// record, so callers follow it with MainStorage to save it.
void Economy::markWalkthroughPaid() {
  const int32_t n = sh_.ssst;
  if (n < 0) return;
  if (!sh_.arrWalkthroughEnabled) sh_.arrWalkthroughEnabled = Array::make();
  if (!walkthroughPaid()) sh_.arrWalkthroughEnabled->set(static_cast<size_t>(n), Value(n));
  sh_.toRecord(sh_.arrWalkthroughEnabled);
}

// Levels opened from the free view are marked here as well, with no coins taken. After a charge
// this runs as a second, harmless marking.
void Economy::gotoWalkthroughPage() {
  const int32_t n = sh_.ssst;
  const std::string link = linkOf(sh_.arrWalkthroughUrl, n, 0);
  if (link.empty() || n < 0) return;
  markWalkthroughPaid();
  sh_.MainStorage();
  sh_.services().links.openUrl(link);
}

void Economy::funWalkthorughAction() {
  const ArrayPtr& paid = sh_.arrWalkthroughEnabled;
  if (paid && paid->contains(Value(sh_.walkthorughNum)))
    gotoWalkthroughPage();
  else
    deductWalkthroughCoins(sh_.ssst);
}

// ================================================================ puzzle videos

void Economy::deductskipvideoCoins(int32_t /*level*/, int32_t video) {
  auto panel = clip("skipvideocontainer");
  if (!panel) return;
  // The video number is remembered for the whole request: the charge, the paid mark and the
  // opening of the link take it from here.
  sh_.videoId1 = video;
  sh_.REQUIRED_VIDEO_PUZZLE_COINS = videoPriceFor(sh_.ssst);
  if (linkOf(sh_.arrskipvideoUrl, sh_.ssst, video).empty()) {
    traceInfo(kTag, "level " + std::to_string(sh_.ssst) + " has no link for video " +
                        std::to_string(video));
    return;
  }
  const int32_t price = sh_.REQUIRED_VIDEO_PUZZLE_COINS;
  if (videoPaid(video)) {
    setPanelTexts(panel, kFreeView, price);
  } else {
    const bool enough = sh_.totalCoins >= price;
    setPanelTexts(panel, enough ? kEnoughView : kShortView, price);
    sh_.isEnoughCoinAvaiable_skipvideo = enough;
  }
  panel->setVisible(true);
  videoOpen_ = true;
  updateCoinsskipvideo();
  bind(panel, ev::MouseDown, &Economy::skipvideocontainerAction);
  bind(partOf<DisplayObject>(panel, "btnClose"), ev::MouseDown, &Economy::btnCloseFunAction);
}

void Economy::skipvideocontainerAction(Event& e) {
  const std::string name = e.targetName();
  auto panel = clip("skipvideocontainer");
  if (!panel) return;
  if (name == "btnConfirm") {
    if (panel->currentFrame() == kEnoughView) {
      deductCoinsskipvideo();
    } else if (panel->currentFrame() == kShortView) {
      // The panel is hidden while coins are earned, but videoOpen_ stays true, so the request is
      // still alive; updateskipvideoPanel can show it again for the same video.
      panel->setVisible(false);
      earnCoins(Shell::VIDEO_PUZZLE_EARN_COINS);
    }
  } else if (name == "btnConfirm2") {
    videoOpen_ = false;
    gotoskipvideoPage();
    panel->setVisible(false);
  } else if (name == "btnClose") {
    sh_.ClickSound();
    panel->setVisible(false);
    videoOpen_ = helpWaiting_ = false;
  } else if (name == "chk_box") {
    toggleBox(e.targetAs<MovieClip>(), sh_.dontshow_videovar);
  }
}

void Economy::btnCloseFunAction() {
  sh_.ClickSound();
  show("skipvideocontainer", false);
  videoOpen_ = helpWaiting_ = false;
}

void Economy::deductCoinsskipvideo() {
  if (!videoOpen_) return;
  const int32_t price = sh_.REQUIRED_VIDEO_PUZZLE_COINS;
  if (linkOf(sh_.arrskipvideoUrl, sh_.ssst, sh_.videoId1).empty()) return;
  if (sh_.totalCoins < price) {
    show("skipvideocontainer", false);
    earnCoins(Shell::VIDEO_PUZZLE_EARN_COINS);
    return;
  }
  // As with the walkthrough, the request is closed first and the balance and paid mark are saved
  // before the link opens.
  videoOpen_ = false;
  sh_.totalCoins -= price;
  sh_.toRecord(sh_.totalCoins);
  markVideoPaid();  // the coins and what they paid for reach the file in one write
  sh_.MainStorage();
  updateCoinsskipvideo();
  show("skipvideocontainer", false);
  gotoskipvideoPage();
  sh_.updateCoins();
}

void Economy::updateCoinsskipvideo() {
  setNumber("skipvideocontainer.txtCoins", sh_.totalCoins);
  sh_.updateCoins();
}

void Economy::updateskipvideoPanel() { deductskipvideoCoins(sh_.ssst, sh_.videoId1); }

void Economy::gotoskipvideoPage() {
  const std::string link = linkOf(sh_.arrskipvideoUrl, sh_.ssst, sh_.videoId1);
  if (link.empty() || sh_.ssst < 0 || sh_.videoId1 < 0) return;
  markVideoPaid();
  sh_.MainStorage();
  sh_.services().links.openUrl(link);
}

void Economy::markVideoPaid() {
  const int32_t n = sh_.ssst;
  const int32_t video = sh_.videoId1;
  if (n < 0 || video < 0) return;
  sh_.fields().firstUse(&sh_.arrPuzzleEnabled);
  if (!sh_.arrPuzzleEnabled) sh_.arrPuzzleEnabled = Array::make();
  ArrayPtr row = sh_.arrPuzzleEnabled->get(static_cast<size_t>(n)).asArray();
  if (!row) {
    // A new row has seven cells, 0 to 6. Marking video 3 of level 20 puts 20 in cell 3 and leaves
    // the other videos unpaid.
    row = Array::make({"", "", "", "", "", "", ""});
    sh_.arrPuzzleEnabled->set(static_cast<size_t>(n), Value(row));
  }
  row->set(static_cast<size_t>(video), Value(n));
  sh_.toRecord(sh_.arrPuzzleEnabled);
}

// ================================================================ scene and close-up hints

void Economy::deductHint1PuzzleCoins(engine::HelpCallback done, int32_t /*level*/,
                                     int32_t hintNumber, int32_t kind) {
  auto holder = clip("mcHint11PuzzleContainer");
  if (!holder) return;
  holder->gotoAndStop(1);
  auto panel = partOf<MovieClip>(holder, "mcHint11Puzzle");
  holder->setVisible(true);
  sh_.Hint1funSuccess = std::move(done);
  // The hint number and the kind are stored because Hint1deductCoins rebuilds the hint's id from
  // them and picks the matching list: kind 0 uses SarrShownHint, any other kind ZSarrShownHint.
  sh_.HpuzzNo = hintNumber;
  sh_.BZoomID = kind;
  hint1Open_ = true;
  // A hint paid before is free: it never leads to the coin shop.
  const ArrayPtr& list = kind == 0 ? sh_.SarrShownHint : sh_.ZSarrShownHint;
  const bool paid = list && list->contains(Value(hintId(sh_.ssst, hintNumber)));
  const bool enough = paid || sh_.totalCoins >= engine::Host::REQUIRED_HINT_PUZZLE_COINS;
  if (enough) {
    sh_.isHint1EnoughCoinAvaiable = true;
    if (sh_.dontshow_hintvar) {
      // This can finish the whole request at once, hiding the holder and answering the level, so
      // everything it reads has been set above.
      Hint1deductCoins();
    } else if (panel) {
      panel->gotoAndStop(1);
      toLanguage(partOf<MovieClip>(panel, "txt3"));
    }
  } else {
    sh_.isHint1EnoughCoinAvaiable = false;
    if (panel) {
      panel->gotoAndStop(2);
      for (const char* name : {"txt5", "txt6", "txt7", "txt8", "txt9", "btnConfirm_ADS"})
        toLanguage(partOf<MovieClip>(panel, name));
    }
  }
  if (!panel) return;
  bind(panel, ev::MouseDown, &Economy::mcHint11PuzzleAction);
  updateCoinsHint1Puzzle();
  toLanguage(partOf<MovieClip>(panel, "txt"));
  bind(partOf<DisplayObject>(panel, "btnClose1"), ev::MouseDown, &Economy::btnClose1Fun1);
}

void Economy::mcHint11PuzzleAction(Event& e) {
  const std::string name = e.targetName();
  if (name == "btnConfirm") {
    if (sh_.isHint1EnoughCoinAvaiable)
      Hint1deductCoins();
    else
      earnCoins(Shell::Hint1_PUZZLE_EARN_COINS);
  } else if (name == "btnConfirm_ADS") {
    sh_.ClickSound();
    if (auto pros = clip("mcHint11PuzzleContainer.mcHint11Puzzle.pros")) pros->gotoAndPlay(2);
    displayIncentivizedAd();
  } else if (name == "chk_box") {
    toggleBox(e.targetAs<MovieClip>(), sh_.dontshow_hintvar);
  }
}

void Economy::btnClose1Fun1() {
  sh_.ClickSound();
  show("mcHint11PuzzleContainer", false);
  // A request is answered once. If it was already granted, closing only hides the panel; otherwise
  // the flag is cleared before the level is told no.
  if (!hint1Open_) return;
  hint1Open_ = false;
  answer(sh_.Hint1funSuccess, false);
}

void Economy::Hint1deductCoins() {
  if (!hint1Open_) return;
  const std::string id = hintId(sh_.ssst, sh_.HpuzzNo);
  // This is a reference to the shell's own list, so an array made on the next line is stored
  // there. A copy of the pointer would lose it and the bought hint with it.
  ArrayPtr& list = sh_.BZoomID == 0 ? sh_.SarrShownHint : sh_.ZSarrShownHint;
  if (!list) list = Array::make();
  const bool paid = list->contains(Value(id));
  if (!paid && sh_.totalCoins < engine::Host::REQUIRED_HINT_PUZZLE_COINS) {
    earnCoins(Shell::Hint1_PUZZLE_EARN_COINS);
    return;
  }
  // Going through with one hint switches the question off for later ones, which are then granted
  // or charged as soon as they are asked for.
  sh_.hintvar = true;
  sh_.dontshow_hintvar = true;
  sh_.toRecord(sh_.hintvar);
  sh_.toRecord(sh_.dontshow_hintvar);
  sh_.MainStorage();
  if (paid) {
    hint1Open_ = false;
    show("mcHint11PuzzleContainer", false);
    answer(sh_.Hint1funSuccess, true);
    return;
  }
  // The id joins the list before reduceHint1 saves, so the lower balance and the hint it bought
  // are written together.
  list->push(Value(id));
  sh_.toRecord(list);
  reduceHint1();
}

// The balance is not tested here: the caller must have made sure it covers the price and that the
// hint was not bought before.
void Economy::reduceHint1() {
  const int32_t price = engine::Host::REQUIRED_HINT_PUZZLE_COINS;
  hint1Open_ = false;
  sh_.totalCoins -= price;
  CalculateCoinsSpent(price);
  sh_.toRecord(sh_.totalCoins);
  sh_.MainStorage();
  updateCoinsHint1Puzzle();
  if (sh_.levelHosted()) sh_.updateCoins();
  show("mcHint11PuzzleContainer", false);
  answer(sh_.Hint1funSuccess, true);
  updateCoinsHint1Rewarded();
}

void Economy::updateCoinsHint1Puzzle() {
  setNumber("mcHint11PuzzleContainer.mcHint11Puzzle.txtCoins", sh_.totalCoins);
}

// The low-coin offer of a rewarded interstitial. No such ad object is made in this system, so
// the offer never shows; the rule keeps its bookkeeping for when one is loaded.
void Economy::updateCoinsHint1Rewarded() {
  const std::shared_ptr<Ad>& ri = sh_.rewardedAd;
  const bool ready = ri && ri->isLoaded() && sh_.services().ads.isSupported();
  const int32_t coins = sh_.totalCoins;
  // The balance must be exactly 5 or 15; 10 offers nothing. Readiness includes the test for a null
  // ad, so show is reached only with a loaded one.
  if (!sh_.isPlayerRewarded && sh_.isPlayFailed < 2 && (coins == 5 || coins == 15) && ready) {
    ri->show();
    return;
  }
  const int32_t n = sh_.ssst;
  if (sh_.isPlayFailed < 2 && coins == 0 && ready && n >= 0) {
    if (!sh_.arrRewInstEnabled) sh_.arrRewInstEnabled = Array::make();
    // At a balance of zero the offer is made once for a level: its number is put in the list
    // before the ad is shown, and a later call finds it there.
    if (!sh_.arrRewInstEnabled->get(static_cast<size_t>(n)).looseEquals(Value(n))) {
      sh_.arrRewInstEnabled->set(static_cast<size_t>(n), Value(n));
      sh_.toRecord(sh_.arrRewInstEnabled);
      ri->show();
    }
  }
}

// ================================================================ clue-card hints

void Economy::deductHintPuzzleCoins(engine::HelpCallback done) {
  auto holder = clip("mcHintPuzzleContainer");
  if (!holder) return;
  holder->gotoAndStop(1);
  auto panel = partOf<MovieClip>(holder, "mcHintPuzzle");
  sh_.HintfunSuccess = std::move(done);
  holder->setVisible(true);
  hintOpen_ = true;
  // Unlike the scene hints, no list of bought hints is consulted here, so each request is charged,
  // even a repeated one.
  if (sh_.totalCoins >= engine::Host::REQUIRED_HINT_PUZZLE_COINS) {
    sh_.isHintEnoughCoinAvaiable = true;
    if (sh_.dontshow_hintvar)
      HintdeductCoins();
    else if (panel)
      panel->gotoAndStop(1);
  } else {
    sh_.isHintEnoughCoinAvaiable = false;
    if (panel) panel->gotoAndStop(2);
  }
  if (!panel) return;
  bind(panel, ev::MouseDown, &Economy::mcHintPuzzleAction);
  updateCoinsHintPuzzle();
  bind(partOf<DisplayObject>(panel, "btnClose1"), ev::MouseDown, &Economy::btnClose1Fun2);
}

void Economy::mcHintPuzzleAction(Event& e) {
  sh_.ClickSound();
  const std::string name = e.targetName();
  if (name == "btnConfirm") {
    if (sh_.isHintEnoughCoinAvaiable)
      HintdeductCoins();
    else
      earnCoins(Shell::HINT_PUZZLE_EARN_COINS);
  } else if (name == "btnConfirm_ADS") {
    sh_.ClickSound();
    if (auto pros = clip("mcHintPuzzleContainer.mcHintPuzzle.pros")) pros->gotoAndPlay(2);
    displayIncentivizedAd();
  } else if (name == "chk_box") {
    toggleBox(e.targetAs<MovieClip>(), sh_.dontshow_hintvar);
  }
}

void Economy::btnClose1Fun2() {
  sh_.ClickSound();
  show("mcHintPuzzleContainer", false);
  if (!hintOpen_) return;
  hintOpen_ = false;
  answer(sh_.HintfunSuccess, false);
}

void Economy::HintdeductCoins() {
  if (!hintOpen_) return;
  const int32_t price = engine::Host::REQUIRED_HINT_PUZZLE_COINS;
  if (sh_.totalCoins < price) {
    earnCoins(Shell::HINT_PUZZLE_EARN_COINS);
    return;
  }
  // The flag is cleared before the charge and the save, and the level is answered last of these,
  // so it receives its card only once the coins have been written.
  hintOpen_ = false;
  CalculateCoinsSpent(price);
  sh_.totalCoins -= price;
  sh_.toRecord(sh_.totalCoins);
  sh_.MainStorage();
  updateCoinsHintPuzzle();
  show("mcHintPuzzleContainer", false);
  answer(sh_.HintfunSuccess, true);
  // The caller keeps the card it bought in the level's record: filed right after the coins.
  sh_.hosting().fileLevelRecord();
  updateCoinsHint1Rewarded();
}

void Economy::updateCoinsHintPuzzle() {
  setNumber("mcHintPuzzleContainer.mcHintPuzzle.txtCoins", sh_.totalCoins);
  // Without a hosted level only the panel's own figure is refreshed. For levels 152 to 252 the
  // shared coin and gem figures both take the balance, and the three counters are set to it, not
  // added to.
  if (!sh_.levelHosted()) return;
  if (sh_.ssst >= 152 && sh_.ssst <= 252) {
    auto common = engine::CommonCode::getInstance();
    common->coins = sh_.totalCoins;
    common->gems = sh_.totalCoins;
    sh_.TotalWalkCount = sh_.TotalSkipCount = sh_.TotalHintCount = sh_.totalCoins;
  }
  writeLevelMainCoinText(true);
}

}  // namespace lf::shell
