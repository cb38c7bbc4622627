// Coins the player is given: the daily gift and the bonus box, the level reward panel, and the
// coin clips whose last frame credits them.
#include <algorithm>

#include "platform/trace/trace.h"
#include "shell/economy/economy.h"
#include "shell/frame/shell.h"

namespace lf::shell {

namespace {
constexpr const char* kTag = "economy";
constexpr int kBonusBoxFrames = 19;
// A level's completion reward, claimed without the double-up.
constexpr int32_t kPlainLevelReward = 5;

// The gift of the current stance (BonusRewards, index 1 to 7).
int32_t giftCoins(const Shell& sh) {
  return sh.BonusRewards ? sh.BonusRewards->get(sh.RewardStance).toInt() : 0;
}
}  // namespace

// ================================================================ clip scripts

void Economy::prepareBonusBox() {
  auto box = clip("BonusBox");
  if (!box) return;
  auto w = weak();
  box->addFrameScript(13, [w] {
    if (auto e = w.lock()) e->PlayClapSound();
  });
  box->addFrameScript(kBonusBoxFrames, [w] {
    auto e = w.lock();
    if (!e) return;
    if (auto b = e->clip("BonusBox")) b->stop();
    e->FinboxFun();
    e->setNumber("BonusBox.TtxtCoins1", e->sh_.totalCoins);
  });
  if (auto coin = partOf<MovieClip>(box, "coin1")) {
    std::weak_ptr<MovieClip> self = coin;
    coin->addFrameScript(16, [w, self] {
      if (auto c = self.lock()) c->stop();
      if (auto e = w.lock()) e->newcoingetfun2();
    });
  }
}

void Economy::prepareRewardPanel() {
  auto panel = clip("reward_cong");
  if (!panel) return;
  auto w = weak();
  std::weak_ptr<MovieClip> weakPanel = panel;
  panel->addFrameScript(2, [weakPanel] {
    if (auto p = weakPanel.lock())
      if (auto a = partOf<DisplayObject>(p, "coinA")) a->setVisible(false);
  });
  // The two coin clips of the claim: a sound as they start, the credit on their last frame,
  // then back to rest.
  for (auto [name, last] : {std::pair{"coin", 16}, std::pair{"coin1", 18}}) {
    auto coin = partOf<MovieClip>(panel, name);
    if (!coin) continue;
    std::weak_ptr<MovieClip> self = coin;
    coin->addFrameScript(2, [w] {
      if (auto e = w.lock()) e->sh_.Playsound("coincollect");
    });
    coin->addFrameScript(last, [w, self] {
      auto c = self.lock();
      if (c) c->stop();
      if (auto e = w.lock()) e->rewardAfterClaim();
      if (c) c->gotoAndStop(1);
    });
  }
  if (auto coinA = partOf<MovieClip>(panel, "coinA")) {
    std::weak_ptr<MovieClip> self = coinA;
    coinA->addFrameScript(21, [w, self] {
      if (auto c = self.lock()) c->stop();
      if (auto e = w.lock()) e->clmFuna();
    });
  }
}

// ================================================================ daily gift and bonus box

void Economy::levelMapShown() {
  creditUnclaimedRewards();
  CoinFun();
  InitDailyBonus();
  if (sh_.rewardcount >= 1 && sh_.rewardcount < 2) {
    prepareBonusBox();
    if (auto box = clip("BonusBox")) {
      box->setVisible(true);
      box->gotoAndStop(box->totalFrames());
    }
  }
  // No help request outlives the level it came from.
  for (const char* panel : {"mcSkipPuzzleContainer", "mcWalkthrough", "skipvideocontainer",
                            "mcHint11PuzzleContainer", "mcHintPuzzleContainer", "mcSkipyes"})
    show(panel, false);
  skipOpen_ = walkOpen_ = videoOpen_ = hint1Open_ = hintOpen_ = helpWaiting_ = false;
}

void Economy::InitDailyBonus() {
  bind(mapPart<DisplayObject>("bonus"), ev::Click, &Economy::DailyGift);
  sh_.RandomBonus = giftCoins(sh_);
  if (auto t = mapPart<TextField>("mcGiftBox.Nxt_Reward_txt"))
    t->setText(Value::number(sh_.RandomBonus).toString());
  CheckGiftAvailability();
}

void Economy::CheckGiftAvailability() {
  if (sh_.currentFrameLabel() != "gameselection") return;
  auto timer = mapPart<DisplayObject>("GiftTimer");
  if (timer) timer->setVisible(false);
  if (!sh_.isGiftBoxAvaiable) {
    if (timer) timer->setVisible(true);
    if (auto b = mapPart<DisplayObject>("bonus")) b->setVisible(true);
  }
}

void Economy::DailyGift() {
  sh_.ClickSound();
  if (sh_.isGiftBoxAvaiable) return;  // a waiting gift has no opening of its own
  auto notice = clip("mcGiftNotFound");
  if (!notice) return;
  toLanguage(partOf<MovieClip>(notice, "txt"));
  notice->setVisible(true);
}

void Economy::FinboxFun() {
  auto box = clip("BonusBox");
  if (!box) return;
  giftPaid_ = false;
  bind(partOf<DisplayObject>(box, "clm1"), ev::Click, &Economy::ClaimYourGift1);
  bind(partOf<DisplayObject>(box, "watchvideo1"), ev::Click, &Economy::DoubleUp1);
  toLanguage(partOf<MovieClip>(box, "extx3"));
  const int32_t coins = giftCoins(sh_);
  setNumber("BonusBox.tx1", coins);
  setNumber("BonusBox.tx2", coins + 10);
  sh_.RandomBonus = coins;
}

void Economy::ClaimYourGift1() {
  auto box = clip("BonusBox");
  if (!box) return;
  sh_.RandomBonus = giftCoins(sh_);
  unbind(partOf<DisplayObject>(box, "clm1"), ev::Click, &Economy::ClaimYourGift1);
  prepareBonusBox();
  if (auto coin = partOf<MovieClip>(box, "coin1")) coin->gotoAndPlay(2);
  sh_.ClickSound();
  unbind(partOf<DisplayObject>(box, "watchvideo1"), ev::Click, &Economy::DoubleUp1);
}

void Economy::DoubleUp1() {
  auto box = clip("BonusBox");
  if (!box) return;
  sh_.RandomBonus = giftCoins(sh_) + 10;
  sh_.Addon_ADS = true;
  unbind(partOf<DisplayObject>(box, "watchvideo1"), ev::Click, &Economy::DoubleUp1);
  if (auto pros = partOf<MovieClip>(box, "pros")) pros->gotoAndPlay(2);
  sh_.ClickSound();
  displayIncentivizedAd();
}

void Economy::newcoingetfun2() {
  // One opening of the box pays once: a video's pay-out and a claim can both arrive.
  if (giftPaid_) {
    traceDebug(kTag, "the bonus box has paid already");
    return;
  }
  giftPaid_ = true;
  if (auto box = clip("BonusBox"))
    unbind(partOf<DisplayObject>(box, "clm1"), ev::Click, &Economy::ClaimYourGift1);
  getCoinFromGiftBox(static_cast<int32_t>(sh_.RandomBonus));
  sh_.rewardcount = 3;
  sh_.persist(sh_.rewardcount);
  if (!sh_.setNewArra) sh_.setNewArra = Array::make();
  sh_.setNewArra->set(3, Value(sh_.stNew));
  sh_.toRecord(sh_.setNewArra);
  laterDo(300, [](Economy& e) {
    Shell& s = e.sh_;
    e.show("BonusBox", false);
    s.rewardcount = 0;
    s.toRecord(s.rewardcount);
    e.AddBonusCoins();
    s.isGiftBoxAvaiable = false;
    s.toRecord(s.isGiftBoxAvaiable);
  });
  setNumber("BonusBox.TtxtCoins1", sh_.totalCoins);
}

void Economy::getCoinFromGiftBox(int32_t coins) {
  sh_.totalCoins += coins;
  sh_.isGiftBoxAvaiable = false;
  sh_.toRecord(sh_.isGiftBoxAvaiable);
  sh_.updateCoins();
  if (visible("BonusBox")) setNumber("BonusBox.TtxtCoins1", sh_.totalCoins);
  sh_.AutoSave();
}

void Economy::AddBonusCoins() {
  sh_.GtaotalRtime = sh_.GtotalReduce;
  sh_.GofferTimeFinish = true;
  sh_.toRecord(sh_.GofferTimeFinish);
  sh_.GsaveTime = 0;
  sh_.toRecord(sh_.RewardStance);
}

void Economy::PlayClapSound() { sh_.Playsound("clapping"); }

// ================================================================ level reward panel

void Economy::reward_Fun() {
  auto panel = clip("reward_cong");
  if (!panel) return;
  prepareRewardPanel();
  panel->setVisible(true);
  panel->gotoAndStop(3);
  sh_.REWARD_COINS = kPlainLevelReward;
  setNumber("reward_cong.r2", sh_.REWARD_COINS);
  setNumber("reward_cong.r3", sh_.REWARD_COINS + 5);
  for (const char* name : {"clm", "txt1", "txt2", "extx3", "txt3"})
    toLanguage(partOf<MovieClip>(panel, name));
  bind(partOf<DisplayObject>(panel, "clm"), ev::MouseDown, &Economy::newclaimrewardfun);
  bind(partOf<DisplayObject>(panel, "doublereward"), ev::MouseDown, &Economy::doublerewardFun);
  sh_.toRecord(sh_.rewarddisplay);
  setNumber("reward_cong.txtCoins", sh_.totalCoins);
  // The reward is owed from here on: its entry reads minus the level's number until the claim
  // credits it (the completion's record write takes the mark), so that a game left before the
  // claim is credited once at the next start, and a record that lost its marks pays nothing.
  const int32_t n = sh_.ssst;
  if (n > 0) {
    if (!sh_.rewcount) sh_.rewcount = Array::make();
    if (!sh_.rewcount->get(static_cast<size_t>(n)).looseEquals(Value(n))) {
      sh_.rewcount->set(static_cast<size_t>(n), Value(-n));
      sh_.toRecord(sh_.rewcount);
    }
  }
}

void Economy::newclaimrewardfun() {
  auto panel = clip("reward_cong");
  if (!panel) return;
  sh_.REWARD_COINS = 5;
  sh_.stopAllSounds();
  prepareRewardPanel();
  if (auto coin = partOf<MovieClip>(panel, "coin")) coin->gotoAndPlay(2);
  unbind(partOf<DisplayObject>(panel, "clm"), ev::MouseDown, &Economy::newclaimrewardfun);
  unbind(partOf<DisplayObject>(panel, "doublereward"), ev::MouseDown, &Economy::doublerewardFun);
}

void Economy::doublerewardFun() {
  if (auto pros = clip("reward_cong.pros")) pros->gotoAndPlay(2);
  sh_.Reward_ADS = true;
  sh_.REWARD_COINS = 5;
  displayIncentivizedAd();
}

void Economy::newrewarDouble() {
  auto panel = clip("reward_cong");
  if (!panel) return;
  setNumber("reward_cong.r3", sh_.REWARD_COINS);
  // The doubled credit is under way: a claim now would pay the level a second time.
  unbind(partOf<DisplayObject>(panel, "clm"), ev::MouseDown, &Economy::newclaimrewardfun);
  unbind(partOf<DisplayObject>(panel, "doublereward"), ev::MouseDown, &Economy::doublerewardFun);
  prepareRewardPanel();
  if (auto coin = partOf<MovieClip>(panel, "coin1")) coin->gotoAndPlay(2);
}

void Economy::rewardAfterClaim() {
  const int32_t n = sh_.ssst;
  if (n < 0) return;
  if (!sh_.rewcount) sh_.rewcount = Array::make();
  const auto index = static_cast<size_t>(n);
  if (sh_.rewcount->get(index).looseEquals(Value(n))) {
    traceInfo(kTag, "the reward of level " + std::to_string(n) + " was credited already");
    return;
  }
  sh_.totalCoins += sh_.REWARD_COINS;
  if (!sh_.sharedobj) sh_.sharedobj = Object::make({{"data", Value(Object::make())}});
  ObjectPtr done = sh_.completedTable();
  if (!done) {
    done = Object::make();
    sh_.sharedobj->set("data", Value(done));
  }
  done->set("Rew" + std::to_string(n), Value(true));
  sh_.rewcount->set(index, Value(n));
  sh_.toRecordKey("completed");
  sh_.toRecord(sh_.rewcount);
  // The credit and the mark reach the file together, so a restart can never pay it again.
  sh_.updateCoins();
  setNumber("reward_cong.txtCoins", sh_.totalCoins);
  laterDo(300, [](Economy& e) {
    if (!e.visible("reward_cong")) return;
    e.show("reward_cong", false);
    e.sh_.gamesoundcong();
  });
  sh_.CheckNetBeforeSave();
}

void Economy::settleRewardClaim() {
  auto panel = clip("reward_cong");
  if (!panel || !panel->visible()) return;
  for (const char* name : {"coin", "coin1"})
    if (auto coin = partOf<MovieClip>(panel, name); coin && coin->currentFrame() > 1) {
      rewardAfterClaim();
      return;
    }
}

bool Economy::creditUnclaimedRewards() {
  if (!sh_.rewcount) return false;
  ObjectPtr done = sh_.completedTable();
  bool credited = false;
  for (size_t index = 1; index < sh_.rewcount->length(); ++index) {
    const auto n = static_cast<int32_t>(index);
    if (!sh_.rewcount->get(index).looseEquals(Value(-n))) continue;
    sh_.totalCoins += kPlainLevelReward;
    if (!done) {
      if (!sh_.sharedobj) sh_.sharedobj = Object::make({{"data", Value(Object::make())}});
      done = sh_.completedTable();
      if (!done) {
        done = Object::make();
        sh_.sharedobj->set("data", Value(done));
      }
    }
    done->set("Rew" + std::to_string(n), Value(true));
    sh_.rewcount->set(index, Value(n));
    traceInfo(kTag, "the reward of level " + std::to_string(n) + " was left unclaimed: " +
                        std::to_string(kPlainLevelReward) + " coins credited");
    credited = true;
  }
  if (!credited) return false;
  sh_.toRecordKey("completed");
  sh_.toRecord(sh_.rewcount);
  // The credits and their marks reach the file in one write.
  sh_.updateCoins();
  return true;
}

// The credit of the panel's third coin clip, which no button starts.
void Economy::clmFuna() {
  const int32_t n = sh_.ssst;
  if (sh_.rewcount && n >= 0 && sh_.rewcount->get(static_cast<size_t>(n)).looseEquals(Value(n)))
    return;
  sh_.totalCoins += sh_.REWARD_COINS;
  sh_.updateCoins();
  show("reward_cong", false);
}

}  // namespace lf::shell
