// The shell's texts in its 25 languages, and the text clips that show them.
//
// A text clip has one frame per language, labelled with the language's name ("english" ...
// "indonesia", plus "chineses" and "chineseT" for clips that follow `dummyLang`); the frame shown
// is the language. Its text fields take their text from the table here by the clip's role: the
// symbol of its holder and its instance name ("Symbol2copy16_117.txt1": the settings panel's
// title). Continue buttons number their frames 1..25 by language instead of naming them.
//
// Two kinds of text clip:
//  - TextClip, driven from outside: the screen that holds it sends it the language frame;
//  - LanguageStepClip (the family whose classes are listed in linkTextClips): on entering its
//    frame 1 it stops, reads one of the shell's language fields and goes to the frame of that
//    name by itself, and most of its members then stop taking taps.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/display.h"
#include "platform/movie/library.h"

namespace lf::shell::texts {

inline constexpr int kLanguageCount = 25;

// The language number 1..25 of a frame label ("english" 1 ... "indonesia" 25; "chineses" 18,
// "chineseT" 19); 0 when the label names no language.
int languageOfLabel(std::string_view label);

// The word `id` in language 1..25 (a language out of range reads as English); "" for an
// unknown id.
std::string word(std::string_view id, int language);
// `english` in language 1..25 (a language out of range reads as English): the shell's word
// whose English text it is, else the words of the movies loaded (platform/movie/words.h), else
// for "✓ WORDS" (a done task's line) the mark and WORDS translated; "" when none has it.
std::string translated(std::string_view english, int language);
// A language's own name, in its own script ("Dansk", "日本語").
std::string languageName(int language);

// The text of a role in a language: a template whose "{id}" parts are words ("{privacy} 1/2");
// nullopt when the role is not in the table.
std::optional<std::string> roleText(std::string_view role, int language);
// Every role of the table, for the description's test.
std::vector<std::string> roles();
// Every word id, for the table's test.
std::vector<std::string> wordIds();

// The role keys a clip is looked up by, most specific first: "<holder of its holder>.<its
// holder's name>.<name>", "<holder symbol>.<name>", then its own symbol.
std::vector<std::string> roleKeys(const DisplayObject& clip);

// A text clip driven from outside. Each frame it enters shows that frame's language in its text
// fields: a field named "t" shows the clip's role, any other field the role "<role>.<field>".
class TextClip : public MovieClip {
 public:
  // Sets the text fields for the current frame.
  void showTexts();
  // The language of the current frame (0: none).
  int language() const;

 protected:
  void init() override;
};

// Which shell field a self-choosing text clip follows.
enum class LanguageField { Languge, DummyLang, Language, None };
// Which tap flags it switches off once it has chosen its frame.
enum class TapsOff { None, Clip, Contents, Both };

struct LanguageStep {
  LanguageField field = LanguageField::Languge;
  TapsOff taps = TapsOff::Both;
  bool stayWhileEmpty = false;  // tests the field and keeps frame 1 while it holds no value
};

// A text clip that chooses its language frame itself whenever it enters its frame 1.
class LanguageStepClip : public TextClip {
 public:
  explicit LanguageStepClip(LanguageStep step) : step_(step) {}
  const LanguageStep& step() const { return step_; }

 protected:
  void init() override;

 private:
  void languageStep();
  LanguageStep step_;
};

// A picker's language button `l<N>` (frame 1 not chosen, frame 2 chosen): language N's own name.
class LanguageButton : public MovieClip {
 protected:
  void init() override;

 private:
  void showName();
};

// Links the driven text symbols and the self-choosing family into the shell's library.
void linkTextClips(Library& library);

}  // namespace lf::shell::texts
