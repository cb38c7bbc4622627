#include "platform/display/interned_text.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/display/symbol.h"

namespace {

using lf::HeapOptional;
using lf::InternedText;

TEST(display_interned_text, one_entry_per_distinct_text_dropped_with_its_last_holder) {
  const size_t before = InternedText::liveCount();
  {
    InternedText a("battery box");
    InternedText b(std::string("battery ") + "box");
    InternedText c = a;
    InternedText empty("");
    EXPECT_EQ(InternedText::liveCount(), before + 1);
    EXPECT_EQ(a, b);
    EXPECT_EQ(c.str(), "battery box");
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(empty.str(), "");
    {
      InternedText other("clue paper");
      EXPECT_EQ(InternedText::liveCount(), before + 2);
      EXPECT_NE(other, a);
    }
    EXPECT_EQ(InternedText::liveCount(), before + 1);
    a = InternedText();
    b = std::move(c);
    EXPECT_EQ(InternedText::liveCount(), before + 1);  // b still holds it
    EXPECT_EQ(b, "battery box");
  }
  EXPECT_EQ(InternedText::liveCount(), before);
}

TEST(display_interned_text, a_reused_entry_reads_its_new_text) {
  std::vector<InternedText> keep;
  for (int i = 0; i < 300; ++i) keep.emplace_back("keep" + std::to_string(i));  // several chunks
  { InternedText gone("gone"); }
  InternedText fresh("fresh");  // may take the entry "gone" left
  EXPECT_EQ(fresh, "fresh");
  for (int i = 0; i < 300; ++i) EXPECT_EQ(keep[static_cast<size_t>(i)], "keep" + std::to_string(i));
}

TEST(display_interned_text, reads_like_a_string) {
  const InternedText t("zoom3");
  const std::string s = t;
  const std::string_view v = t;
  EXPECT_EQ(s, "zoom3");
  EXPECT_EQ(v, "zoom3");
  EXPECT_TRUE(t == std::string("zoom3"));
  EXPECT_TRUE(std::string("zoom3") == t);
  EXPECT_TRUE(t == std::string_view("zoom3"));
  EXPECT_TRUE("zoom3" == t);
  EXPECT_TRUE(t != "zoom4");
  EXPECT_LT(t, InternedText("zoom4"));
  EXPECT_GT(t, "abc");
  EXPECT_EQ(t.size(), 5u);
  EXPECT_EQ(t[0], 'z');
  EXPECT_TRUE(t.starts_with("zoom"));
  EXPECT_EQ(t.substr(4), "3");
  EXPECT_EQ(t.find('3'), 4u);
  EXPECT_EQ("go " + t + "!", "go zoom3!");
  std::ostringstream o;
  o << t;
  EXPECT_EQ(o.str(), "zoom3");
  // As a key of a transparent map of strings.
  std::map<std::string, int, std::less<>> m{{"zoom3", 3}};
  EXPECT_EQ(m.find(std::string_view(t))->second, 3);
  std::set<InternedText> ordered{"b", "a", "c", "a"};
  EXPECT_EQ(ordered.size(), 3u);
  EXPECT_EQ(*ordered.begin(), "a");
}

// Many texts held and dropped in a scattered order, past the index's first size: every text
// still held is found again as the one entry it has, and a dropped one comes back fresh.
TEST(display_interned_text, texts_dropped_in_any_order_leave_the_others_found) {
  const size_t before = InternedText::liveCount();
  constexpr int kTexts = 12000;
  std::vector<InternedText> held;
  for (int i = 0; i < kTexts; ++i) held.emplace_back("text " + std::to_string(i));
  EXPECT_EQ(InternedText::liveCount(), before + kTexts);
  for (int i = 0; i < kTexts; ++i)
    if (i % 3 != 0) held[static_cast<size_t>(i * 7919 % kTexts)] = InternedText();
  size_t kept = 0;
  for (int i = 0; i < kTexts; ++i) {
    const InternedText& h = held[static_cast<size_t>(i)];
    if (h.empty()) continue;
    ++kept;
    EXPECT_EQ(h, "text " + std::to_string(i));
    EXPECT_EQ(InternedText("text " + std::to_string(i)), h);  // found, not made again
  }
  EXPECT_EQ(InternedText::liveCount(), before + kept);
  for (int i = 0; i < kTexts; ++i)
    if (held[static_cast<size_t>(i)].empty()) held[static_cast<size_t>(i)] = "text " + std::to_string(i);
  EXPECT_EQ(InternedText::liveCount(), before + kTexts);
  for (int i = 0; i < kTexts; ++i) EXPECT_EQ(held[static_cast<size_t>(i)], "text " + std::to_string(i));
  held.clear();
  EXPECT_EQ(InternedText::liveCount(), before);
}

// Threads making and dropping the same few texts: the counts stay right and the table ends as
// it began (an entry dropped twice or while held would read wrong or crash under the sanitizer).
TEST(display_interned_text, threads_share_and_drop_texts) {
  const size_t before = InternedText::liveCount();
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < 4000; ++i) {
        const std::string want = "name" + std::to_string((i + t) % 7);
        InternedText a(want);
        InternedText b = a;
        if (a != want || b.str() != want) std::abort();
      }
    });
  for (auto& th : threads) th.join();
  EXPECT_EQ(InternedText::liveCount(), before);
}

TEST(display_heap_optional, holds_a_value_out_of_line_and_copies_it) {
  HeapOptional<lf::TextStyle> none;
  EXPECT_FALSE(none.has_value());
  EXPECT_FALSE(none);
  EXPECT_THROW(none.value(), std::bad_optional_access);
  HeapOptional<lf::TextStyle> a = lf::TextStyle{.text = "50", .size = 18};
  ASSERT_TRUE(a);
  HeapOptional<lf::TextStyle> b = a;
  b->text = "75";
  EXPECT_EQ(a->text, "50");  // the copy is its own
  EXPECT_EQ((*b).text, "75");
  a = std::nullopt;
  EXPECT_FALSE(a.has_value());
  a = b;
  EXPECT_EQ(a.value().size, 18);
  b.reset();
  EXPECT_EQ(a->text, "75");
  EXPECT_EQ(b.emplace().size, 12);  // a default look
}

// Placements copy and compare as before: the names, the look and the box travel with a copy.
TEST(display_interned_text, placements_copy_their_names_and_look) {
  lf::Placement p;
  p.name = "coinTxt";
  p.title = "coins";
  p.text = lf::TextStyle{.text = "50"};
  p.box = {0, 0, 80, 24};
  const lf::Placement q = p;
  p.text->text = "60";
  EXPECT_EQ(q.name, "coinTxt");
  EXPECT_EQ(q.title, "coins");
  EXPECT_TRUE(q.isText());
  EXPECT_EQ(q.text->text, "50");
  EXPECT_EQ(q.box, (lf::Rect{0, 0, 80, 24}));
  EXPECT_TRUE(q.symbol.empty());
}

}  // namespace
