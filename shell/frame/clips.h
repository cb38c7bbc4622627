// Classes of the shell's own clips that the start-up chain uses.
#pragma once

#include "platform/display/display.h"

namespace lf::shell {

// The maker-logo splash (`Ostrel`): stops on frame 1; on frame 80 it stops and moves the shell
// to "declaration".
class SplashClip : public MovieClip {
 protected:
  void init() override;
};

// The exit panel (`exit_panel`), frames 1 and 2: hides itself, stops, binds its exit and
// back-inside buttons to the shell and shows its title in the current language.
class ExitPanel : public MovieClip {
 protected:
  void init() override;

 private:
  void setUp();
};

// The waiting animation inside the consent popup: on frame 118 it goes back to frame 1 and
// hides the popup, whether or not the consent form has loaded.
class ConsentWait : public MovieClip {
 protected:
  void init() override;
};

// The ad-loading popup (`PopMc`): stops on frame 1, hides itself on frame 3.
class AdLoadMc : public MovieClip {
 protected:
  void init() override;
};

}  // namespace lf::shell
