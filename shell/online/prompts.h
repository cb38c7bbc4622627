// The shell's rating, contact and update prompts: each is a clip that hides itself and binds its
// own buttons when its first frame is built.
#pragma once

#include "platform/display/display.h"

namespace lf::shell::online {

// The star-rating prompt (`RatePanel`): its close and refusal buttons close it; after a good
// rating its yes button records the acceptance and opens the app's store page.
class RatePrompt : public MovieClip {
 public:
  void closePanel();
  void GotoRateFun();

 protected:
  void init() override;
};

// The contact prompt after a poor rating (`FeedPanel`): leads to the contact page or closes.
class ContactPrompt : public MovieClip {
 public:
  void closePanel();
  void GotoContactFun();

 protected:
  void init() override;
};

// The update prompt (`updatePop`): shows the installed version; its buttons belong to the
// offers feed's update check.
class UpdatePrompt : public MovieClip {
 protected:
  void init() override;
};

// The update reward panel (`rewardPanel`): its claim pays the reward once.
class UpdateRewardPanel : public MovieClip {
 protected:
  void init() override;
};

// The update-again panel (`Updateagainpanel`): its close records the update-again state and
// gives the banner area back to the level.
class UpdateAgainPanel : public MovieClip {
 public:
  void btnClose_Fun1();

 protected:
  void init() override;
};

// A notice with a close button (the slow-loading notice `weak`). Sent to its frame 2 it is back
// on frame 1, hidden.
class WarningPopup : public MovieClip {
 public:
  void closeFun();

 protected:
  void init() override;
};

}  // namespace lf::shell::online
