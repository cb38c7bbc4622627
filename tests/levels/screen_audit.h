// One frame for the audits that read every screen a level's walkthrough reaches in the whole
// shell: the walkthrough played to its end, each screen not read before handed to the audit's
// rules (in the player's language, or in each of the 25), every fault kept with the walkthrough
// line that first showed it, and the faults listed at the end.
//
//   ScreenAudit audit{.key = byPathAndText, .rules = {myRule}};
//   expectClean(walkScreens(w, audit));
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::leveltest {

// The screen drawn now, as the rules read it.
struct Screen {
  LevelHost& host;
  std::string view;  // the level's view ("" when no level is hosted)
  int language = 0;  // the language it is read in (1..25; 0: the one the player speaks)
  std::vector<ScreenCaption> clips = {};  // with ScreenAudit::captions
  std::string lines = {};                 // every word drawn, as the captions command writes them
  std::vector<ScreenText> texts = {};     // the text fields inked (ScreenAudit::texts)
};

// What a rule says of a screen: one line a fault.
using ScreenRule = std::function<std::vector<std::string>(const Screen&)>;

// A rule read from the level's logic clip and the captions, each fault after the view it was seen
// in ("zoom4: ..."); for screens with a level hosted.
ScreenRule inTheView(
    std::function<std::vector<std::string>(engine::GameMc&, const std::vector<ScreenCaption>&)>
        rule);

struct ScreenAudit {
  // Which commands' screens are read: only once a frame has run after the command ("advance",
  // "wait": a tap or a drop leaves the stage between two frames, and a player sees it once the
  // next frame has run), only while a level is hosted; `passOver` leaves a screen unread (a
  // panel up that goes at the player's next press).
  bool afterFrames = false;
  bool hostedOnly = false;
  std::function<bool(LevelHost&)> passOver = nullptr;
  // What the screen is read for: its captions (and the lines they write, the texts inked).
  bool captions = true;
  bool texts = false;
  // What tells a screen from another: one key, one reading (read in the player's language).
  std::function<std::string(const Screen&)> key = nullptr;
  // The rules read the screen in each of the 25 languages, each fault after its language's name
  // ("german: ...").
  bool everyLanguage = false;
  std::vector<ScreenRule> rules = {};
  // Runs after every command, before the screen is read, with faults of its own (what the last
  // command did, whether or not its screen is new).
  std::function<std::vector<std::string>(LevelHost&)> eachCommand = nullptr;
};

struct WalkedFaults {
  std::map<std::string, std::string> faults;  // each fault, and where it was first seen
  size_t screens = 0;                         // the screens read
  std::string error;                          // why a screen could not be read ("" when none)
  // "  <where>: <fault>" a line.
  std::string listed() const;
};

// Plays the walkthrough from where it stands to its end, reading its screens as `audit` says.
WalkedFaults walkScreens(Walkthrough& w, const ScreenAudit& audit);
// The screen drawn now, read as an audit reads it (a failure is recorded where it cannot be): a
// seeded fault's screen.
Screen screenNow(LevelHost& host, bool texts = false);
// Fails on a screen that could not be read, on a walk that read one screen or none, and on any
// fault (counted, with the screens read, then listed).
void expectClean(const WalkedFaults& walked);

// The keys most audits tell screens apart by: the captions' paths and the words they draw; and
// with them why a clip draws none.
std::string byPathAndText(const Screen& s);
std::string byPathTextAndLeft(const Screen& s);

// Runs `f(n)` with the shell speaking language n, for each of the 25, and puts the player's
// language back.
void inEachLanguage(shell::Shell& sh, const std::function<void(int)>& f);

// Whether a press on the clip reaches something that acts on it. Taps on a clip go to the
// outermost clip around it that keeps taps from its children, else to the clip itself, and from
// there to each clip it lies in that listens. The level's logic clip is where this stops (its
// input goes off for a moment while something plays): its own listener takes a press only on a
// clip named after one of its views (or another name of one), which it opens.
bool takesAPress(const DisplayObject& o);

// Where an item dragged onto a place touches it: its middle, and a point near each of its corners
// (4 pixels in, or a quarter of a small place's size).
std::array<Point, 5> dropProbes(const Rect& b);

// Whether `o` lies inside a level's logic clip.
bool inTheLevel(const DisplayObject& o);

// The lines, each ended by a newline: what a failed check prints.
std::string joined(const std::vector<std::string>& lines);

}  // namespace lf::leveltest
