// Every text of the shell's screens, in every one of its 25 languages, draws in its script: the
// layout finds a face for each run, and that face has a glyph for every character.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>

#include "app/frontend/fonts.h"
#include "app/frontend/text.h"
#include "shell/frame/screens/texts.h"

namespace lf::shell {
namespace {

TEST(shellscreens_fonts, every_word_draws_in_every_language) {
  ASSERT_EQ(TTF_Init(), 0);
  {
    frontend::FontLibrary fonts;
    if (!fonts.ok()) GTEST_SKIP() << "no fonts on this system";
    frontend::TextShaper shaper(fonts);
    for (const std::string& id : texts::wordIds()) {
      for (int lang = 1; lang <= texts::kLanguageCount; ++lang) {
        const std::string text = texts::word(id, lang);
        for (const auto& line : shaper.layout(text, 18).lines)
          for (const auto& run : line.runs) {
            ASSERT_GE(run.face, 0) << id << " in language " << lang << ": '" << run.text << "'";
            for (char32_t cp : frontend::decodeUtf8(run.text)) {
              if (cp == U' ') continue;
              EXPECT_TRUE(fonts.provides(run.face, cp))
                  << id << " in language " << lang << ": no glyph U+" << std::hex
                  << static_cast<uint32_t>(cp) << " in " << fonts.face(run.face).family;
            }
          }
      }
    }
  }
  TTF_Quit();
}

}  // namespace
}  // namespace lf::shell
