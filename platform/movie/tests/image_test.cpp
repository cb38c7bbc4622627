// The compact form of a description reads to the movie its JSON reads to, and a damaged block
// is refused with a message, never read past its end.
#include "platform/movie/image.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/movie/testing/same_movie.h"

namespace lf {
namespace {

// Every kind of field a description has, most of them away from their defaults.
constexpr const char* kMovie = R"({
  "movie": "Game9", "stage": {"width": 640, "height": 360}, "frameRate": 24, "root": "Doc",
  "words": "english\tfrench\n# a comment\nkeypad\tclavier\nbattery box\t\n",
  "symbols": {
    "Doc": {"frames": 12, "labels": {"start": 1, "game": 4, "end": 12},
            "bounds": [-1.5, 2, 800, 480.25], "color": "#336699", "stops": [1, "game"],
            "blank": [12], "title": "room", "role": "backdrop",
            "placements": [
              {"name": "pad", "symbol": "Pad", "frames": ["game", "end"], "x": 10.5, "y": -3,
               "scale": 2, "rotation": 90, "alpha": 0.5, "visible": false,
               "mouseEnabled": false, "mouseChildren": true, "title": "keypad", "role": "look"},
              {"symbol": "Pad", "frames": 3, "scaleX": 0.25, "scaleY": 3},
              {"name": "far", "symbol": "FromTheShell", "mouseEnabled": true}],
            "texts": [
              {"name": "coinTxt", "text": "50 \u00e9\n", "frames": ["game", 9], "x": 1, "y": 2,
               "w": 80, "h": 24, "size": 18, "color": "#ffffff", "align": "right"},
              {"text": ""}]},
    "Pad": {"kind": "button", "arrow": "edge", "bounds": [0, 0, 30, 30]},
    "Caption": {"kind": "text", "text": "Hi", "size": 14, "textColor": "#102030",
                "align": "center", "bounds": [0, 0, 60, 20]},
    "itemcollect": {"kind": "sound"}
  }
})";

std::string fixtureImage() {
  const MovieLoad json = parseMovie(kMovie, "fixture.json");
  EXPECT_TRUE(json) << json.error;
  return json ? writeMovieImage(*json.movie) : std::string();
}

void fixChecksum(std::string& image) {
  const uint64_t sum = movieImageChecksum(image);
  std::memcpy(image.data() + kMovieImageChecksumAt, &sum, sizeof sum);
}

TEST(movie_image, reads_to_the_movie_its_description_reads_to) {
  const MovieLoad json = parseMovie(kMovie, "fixture.json");
  ASSERT_TRUE(json) << json.error;
  const std::string image = writeMovieImage(*json.movie);
  const MovieLoad back = readMovieImage(image, "fixture.image");
  ASSERT_TRUE(back) << back.error;
  EXPECT_EQ(movieDifferences(*json.movie, *back.movie), std::vector<std::string>{});
  // The same movie makes the same block: the build's output does not depend on the run.
  EXPECT_EQ(writeMovieImage(*back.movie), image);

  // The comparison sees a change of any one field.
  const MovieLoad moved = parseMovie(std::string(kMovie).replace(std::string(kMovie).find("10.5"), 4, "10.6"),
                                     "moved.json");
  ASSERT_TRUE(moved) << moved.error;
  EXPECT_EQ(movieDifferences(*moved.movie, *back.movie),
            std::vector<std::string>{"symbols.Doc.placements[0].x: 10.6 against 10.5"});
}

TEST(movie_image, a_movie_without_words_or_root_stays_without) {
  const MovieLoad json = parseMovie(R"({"movie": "M", "symbols": {}})", "m.json");
  ASSERT_TRUE(json) << json.error;
  const MovieLoad back = readMovieImage(writeMovieImage(*json.movie), "m.image");
  ASSERT_TRUE(back) << back.error;
  EXPECT_EQ(back.movie->words, nullptr);
  EXPECT_EQ(back.movie->root, "");
  EXPECT_EQ(movieDifferences(*json.movie, *back.movie), std::vector<std::string>{});
}

// Against the polynomial worked bit by bit, at lengths around the library's word and block
// sizes, and the check value every CRC-32C gives "123456789".
TEST(movie_image, the_checksum_is_crc32c) {
  auto bitwise = [](std::string_view bytes) {
    uint32_t c = ~0u;
    for (unsigned char b : bytes) {
      c ^= b;
      for (int k = 0; k < 8; ++k) c = c & 1 ? (c >> 1) ^ 0x82F63B78u : c >> 1;
    }
    return ~c;
  };
  EXPECT_EQ(crc32c("123456789"), 0xE3069283u);
  EXPECT_EQ(crc32c(""), 0u);
  std::string bytes;
  for (int i = 0; i < 5000; ++i) bytes += static_cast<char>(i * 37 + 11);
  for (size_t n : {1u, 7u, 8u, 9u, 31u, 32u, 33u, 100u, 300u, 1023u, 1024u, 4097u, 5000u})
    EXPECT_EQ(crc32c(std::string_view(bytes).substr(0, n)), bitwise(std::string_view(bytes).substr(0, n)))
        << n;
}

TEST(movie_image, a_cut_or_altered_block_is_refused_with_what_is_wrong) {
  const std::string good = fixtureImage();
  ASSERT_GT(good.size(), 400u);
  auto cut = [&](size_t n) { return good.substr(0, n); };
  auto altered = [&](size_t at, char to) {
    std::string b = good;
    b[at] = to;
    return b;
  };
  std::string newer = good;
  const uint32_t version = kMovieImageVersion + 1;
  std::memcpy(newer.data() + 8, &version, sizeof version);
  fixChecksum(newer);
  struct Case {
    const char* what;
    std::string bytes;
    const char* error;
  };
  const Case cases[] = {
      {"empty", "", "cut short (0 bytes)"},
      {"the magic word only", cut(8), "cut short (8 bytes)"},
      {"the header cut", cut(100), "cut short (100 bytes)"},
      {"half", cut(good.size() / 2), "(cut short)"},
      {"one byte short", cut(good.size() - 1), "(cut short)"},
      {"one byte more", good + '\0', "where its header says"},
      {"a JSON text", kMovie, "not a movie image"},
      {"another magic word", altered(0, 'X'), "not a movie image"},
      {"a newer version", newer, "version 2 (this program reads 1)"},
      {"a byte of the checksum", altered(kMovieImageChecksumAt, '\x55'), "checksum does not match"},
      {"a byte of the texts", altered(good.size() / 3, '\x7f'), "checksum does not match"},
      {"the last byte", altered(good.size() - 1, '\x01'), "checksum does not match"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MovieLoad r = readMovieImage(c.bytes, "shell.image");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error.rfind("shell.image: ", 0), 0u) << r.error;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
  }
}

// A block altered with its checksum made right again (not our build's output) is read without
// reading outside it: every byte in turn set to a few values, each either read or refused.
TEST(movie_image, any_byte_altered_behind_the_checksum_is_read_or_refused_safely) {
  const std::string good = fixtureImage();
  size_t refused = 0;
  for (size_t at = kMovieImageChecksumAt + 8; at < good.size(); ++at) {
    for (char to : {'\0', '\x01', '\x7f', '\xff'}) {
      std::string b = good;
      if (b[at] == to) continue;
      b[at] = to;
      fixChecksum(b);
      const MovieLoad r = readMovieImage(b, "x");
      if (!r) {
        ++refused;
        EXPECT_EQ(r.error.rfind("x: the movie image", 0), 0u) << r.error;
      }
    }
  }
  // The header's offsets and counts, the texts' places and the enumerations are all checked.
  EXPECT_GT(refused, 200u);
}

}  // namespace
}  // namespace lf
