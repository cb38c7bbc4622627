// The news panel of the level-selection screen (`news_panel`): two promotion bars that walk the
// maker's other apps once, the new game's bar (or, without a new game, the contact row), and an
// update row. Frame 1 is the first layout, frame 2 the second (once bar 2 has reached its last
// app), frame 3 a refresh that builds frame 1 afresh. The panel never writes the record file.
#pragma once

#include "platform/display/display.h"

namespace lf::shell::online {

inline constexpr int32_t kNewsBar1Apps = 14;
inline constexpr int32_t kNewsBar2Apps = 13;

class NewsPanel : public MovieClip {
 public:
  void gamebar1Fun();
  void gamebar2Fun();
  void newgamenavigate();
  void updatenewversion();
  void btnCloseFun();

 protected:
  void init() override;

 private:
  void setUp(bool firstLayout);
  void refresh() { gotoAndStop(3); }
};

}  // namespace lf::shell::online
