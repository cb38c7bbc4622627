/*
 * Checks how tab-separated text becomes a table, how a table can be read late, and how tables meet
 * in the word book. The first three tests work on WordTable alone; the last two go through
 * parseMovie, and one of them on to Library::create, after which the words can be looked up with
 * bookWord. The book is one list for the whole process, so the test that fills it also takes its
 * entries out at the end.
 */
#include "platform/movie/words.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/movie/library.h"
#include "platform/movie/movie.h"

namespace lf {
namespace {

TEST(movie_words, a_table_is_read_by_its_header) {
  // Starts non-empty so that the check for "" proves that a good read clears the error.
  std::string error = "stale";
  const WordTable t = WordTable::read(
      "# the first column is the movie's own text\n"
      "english\tarabic\tfrench\r\n"
      "door\tباب\tporte\n"
      "\n"
      "Video\t\tvidéo\n",
      &error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(t.columns(), (std::vector<std::string>{"english", "arabic", "french"}));
  EXPECT_EQ(t.find("door", "arabic"), "باب");
  EXPECT_EQ(t.find("door", "french"), "porte");
  EXPECT_EQ(t.find("Video", "arabic"), "");  // an empty cell: the text as written
  EXPECT_EQ(t.find("window", "french"), "");
  EXPECT_EQ(t.find("door", "german"), "");
}

// A table read on first use answers as the table read at once, copies included.
TEST(movie_words, a_deferred_table_reads_as_the_table_read_at_once) {
  const std::string tsv = "english\tfrench\ndoor\tporte\nVideo\tvidéo\n";
  const WordTable now = WordTable::read(tsv);
  WordTable later = WordTable::deferred(tsv, 2);
  EXPECT_FALSE(later.empty());
  // Copying reads the source first, so `later` is parsed here even though it is const to the copy
  // constructor.
  const WordTable copy = later;  // before it was read
  EXPECT_EQ(later.find("door", "french"), "porte");
  EXPECT_EQ(later.columns(), now.columns());
  EXPECT_EQ(later.rows(), now.rows());
  EXPECT_EQ(copy.rows(), now.rows());
  EXPECT_TRUE(later.addRow({"key", "clé"}));
  EXPECT_EQ(later.find("key", "french"), "clé");
  // The count given to deferred decides: empty() answers from it without parsing the text.
  EXPECT_TRUE(WordTable::deferred("english\n", 0).empty());
}

TEST(movie_words, a_malformed_table_says_which_line_and_why) {
  struct Case {
    const char* tsv;
    const char* error;
  } cases[] = {
      {"english\tarabic\ndoor\n", "line 2: 1 cells where the header names 2"},
      {"english\tarabic\ndoor\tباب\tx\n", "line 2: 3 cells where the header names 2"},
      {"english\tarabic\ndoor\tباب\ndoor\tالباب\n", "line 3: 'door' has a row already"},
      {"english\t\tarabic\n", "line 1: column 2 has no name"},
      {"english\tarabic\tarabic\n", "line 1: the column 'arabic' is named twice"},
      {"english\tarabic\n\tباب\n", "line 2: the row has no text in its first cell"},
  };
  for (const Case& c : cases) {
    std::string error;
    const WordTable t = WordTable::read(c.tsv, &error);
    EXPECT_EQ(error, c.error) << c.tsv;
    EXPECT_TRUE(t.empty()) << c.tsv;
  }
}

// A description's words join the book when the movie becomes a library; loading the movie again
// replaces its words, and the movie made last answers first.
TEST(movie_words, a_movies_words_are_in_the_book_once_it_is_a_library) {
  // In the raw strings \t and \n stay two characters each: JSON escapes, which become a tab and a
  // line break when the description is parsed.
  auto movie = [](const std::string& name, const std::string& door) {
    MovieLoad m = parseMovie(R"({"movie": ")" + name +
                             R"(", "symbols": {}, "words": "english\tfrench\ndoor\t)" + door +
                             R"(\nkey\tclé\n"})");
    EXPECT_TRUE(m) << m.error;
    return m.movie;
  };
  auto first = movie("WordsA", "porte");
  EXPECT_EQ(bookWord("door", "french"), "");  // parsed only
  auto a = Library::create(first);
  EXPECT_EQ(bookWord("door", "french"), "porte");
  auto b = Library::create(movie("WordsB", "portail"));
  EXPECT_EQ(bookWord("door", "french"), "portail");
  // Adding WordsA again erases its old entry and appends the new one, so it moves ahead of WordsB.
  auto a2 = Library::create(movie("WordsA", "la porte"));
  EXPECT_EQ(bookWord("door", "french"), "la porte");
  EXPECT_EQ(bookWord("key", "french"), "clé");
  EXPECT_EQ(bookWord("key", "arabic"), "");
  addWords("WordsA", nullptr);
  addWords("WordsB", nullptr);
  EXPECT_EQ(bookWord("door", "french"), "");
}

TEST(movie_words, a_description_with_a_broken_table_is_refused) {
  MovieLoad m = parseMovie(R"({"movie": "W", "symbols": {}, "words": "english\tfrench\ndoor\n"})");
  EXPECT_FALSE(m);
  EXPECT_NE(m.error.find("line 2: 1 cells where the header names 2"), std::string::npos) << m.error;
}

}  // namespace
}  // namespace lf
