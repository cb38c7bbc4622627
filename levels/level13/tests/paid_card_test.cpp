// A paid hint card in the whole shell, asked for as a player asks: by the hint button in the
// big digit lock's close-up, whose hint is card 4. Coins go only for a card that shows something.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "levels/level13/logic.h"
#include "tests/levels/walkthrough.h"

namespace lf::level13test {
namespace {

using leveltest::HostKind;

// Every text on the card, its close button's aside, made empty: a card that would show only
// "✕ Close".
void emptyOfWords(DisplayObject& o) {
  if (auto field = dynamic_cast<TextField*>(&o)) field->setText("");
  if (auto box = o.asContainer())
    for (const auto& c : box->children())
      if (c->role() != Role::Close) emptyOfWords(*c);
}

TEST(level13_hints, a_card_emptied_of_its_words_is_neither_charged_nor_shown) {
  for (bool emptied : {false, true}) {
    SCOPED_TRACE(emptied ? "card 4 emptied of its words" : "card 4 as the level draws it");
    leveltest::LevelRun<level13::GameMc_13> r(13, HostKind::Shell);
    ASSERT_TRUE(r.playTo("glass"));
    ASSERT_TRUE(r.run("tap game.zoom10\nadvance 100"));
    auto card = std::dynamic_pointer_cast<MovieClip>(r.mc().lookup("mcHintContainer"));
    ASSERT_TRUE(card);
    if (emptied) {
      card->gotoAndStop(4);
      emptyOfWords(*card);
    }
    // Without the question: a charge would take the coins at once.
    r.sh().dontshow_hintvar = true;
    const int coins = r.sh().totalCoins;
    ASSERT_GE(coins, engine::Host::REQUIRED_HINT_PUZZLE_COINS);
    ASSERT_TRUE(r.run("tap game.hint_btn\nadvance 1000"));
    EXPECT_FALSE(r.panelShown("mcHint11PuzzleContainer"));
    if (emptied) {
      EXPECT_EQ(r.sh().totalCoins, coins);
      EXPECT_FALSE(card->visible());
      EXPECT_FALSE(r.sh().ZSarrShownHint && r.sh().ZSarrShownHint->contains(Value("1346")));
    } else {
      EXPECT_EQ(r.sh().totalCoins, coins - engine::Host::REQUIRED_HINT_PUZZLE_COINS);
      EXPECT_TRUE(card->visible());
      EXPECT_EQ(card->currentFrame(), 4);
    }
  }
}

}  // namespace
}  // namespace lf::level13test
