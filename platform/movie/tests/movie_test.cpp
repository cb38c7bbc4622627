// Movie descriptions: reading, errors, the usage check.
#include "platform/movie/movie.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace lf {
namespace {

// Shared by the tests below, which rely on its details: GameMc_4 states no frame count, and
// ShellButton is placed but not described, which the reader accepts and checkMovie reports.
// Changing a label or a frame here changes the numbers they expect.
constexpr const char* kLevel = R"({
  "movie": "Game4",
  "stage": {"width": 800, "height": 480},
  "frameRate": 24,
  "root": "Game4Doc",
  "symbols": {
    "Game4Doc": {"placements": [{"name": "gameMc", "symbol": "GameMc_4"}]},
    "GameMc_4": {
      "labels": {"start": 1, "game": 3, "main1": 4, "zoom3": 5, "cong": 6},
      "stops": [1, "cong"],
      "bounds": [0, 0, 800, 480],
      "placements": [
        {"name": "playbtn", "symbol": "PlayBtn", "frames": "start", "x": 300, "y": 200},
        {"name": "mcContent", "symbol": "Strip", "frames": ["game", "cong"], "x": 700},
        {"name": "B", "symbol": "Target", "frames": "zoom3", "visible": false, "scale": 0.5},
        {"name": "shell", "symbol": "ShellButton", "frames": 4}
      ],
      "texts": [
        {"name": "coinTxt", "text": "50", "frames": ["game", 6], "x": 10, "y": 10, "w": 80,
         "h": 24, "size": 18, "color": "#ffcc00", "align": "center"}
      ]
    },
    "Strip": {"placements": [{"name": "mcContainer", "symbol": "Slots"}]},
    "Slots": {"placements": [{"name": "i1", "symbol": "containermc_4", "y": 0},
                             {"name": "i2", "symbol": "containermc_4", "y": 60}]},
    "containermc_4": {"frames": 31, "bounds": [0, 0, 56, 56], "color": "#336699",
                      "blank": [31]},
    "PlayBtn": {"kind": "button", "bounds": [0, 0, 120, 40], "arrow": "edge"},
    "Target": {"frames": 2, "labels": {"open": 2}, "bounds": [0, 0, 100, 100]},
    "itemcollect": {"kind": "sound"},
    "Caption": {"kind": "text", "text": "Hi", "size": 14, "bounds": [0, 0, 60, 20]}
  }
})";

TEST(movie_parse, reads_symbols_frames_labels_and_placements) {
  auto r = parseMovie(kLevel);
  ASSERT_TRUE(r) << r.error;
  const MovieDesc& m = *r.movie;
  EXPECT_EQ(m.name, "Game4");
  EXPECT_EQ(m.frameRate, 24);
  EXPECT_EQ(m.root, "Game4Doc");
  const SymbolInfo* g = m.symbol("GameMc_4");
  ASSERT_NE(g, nullptr);
  // No "frames" is given for this symbol, so the count comes from its contents: the label "cong"
  // and the text's last frame are both at 6.
  EXPECT_EQ(g->frames, 6);  // the highest frame used
  EXPECT_EQ(g->frameOf("zoom3"), 5);
  // Stops may mix numbers and labels; "cong" has become 6.
  EXPECT_EQ(g->stops, (std::vector<int>{1, 6}));
  EXPECT_TRUE(m.symbol("containermc_4")->blankAt(31));
  EXPECT_FALSE(m.symbol("containermc_4")->blankAt(30));
  EXPECT_EQ(m.symbol("PlayBtn")->arrow, "edge");
  // A symbol that names no arrow has an empty one.
  EXPECT_EQ(g->arrow, "");
  EXPECT_EQ(g->bounds, (Rect{0, 0, 800, 480}));
  // Four clips and one text share this list.
  ASSERT_EQ(g->placements.size(), 5u);
  const Placement& strip = g->placements[1];
  // The range ["game", "cong"] is stored as frame numbers, 3 to 6, with both ends included.
  EXPECT_EQ(strip.first, 3);
  EXPECT_EQ(strip.last, 6);
  EXPECT_EQ(strip.x, 700);
  const Placement& b = g->placements[2];
  // A single label or number instead of a pair means one frame, so first and last are equal:
  // "zoom3" is 5.
  EXPECT_EQ(b.first, 5);
  EXPECT_EQ(b.last, 5);
  EXPECT_FALSE(b.visible);
  // The one "scale" key sets both axes.
  EXPECT_EQ(b.scaleX, 0.5);
  EXPECT_EQ(b.scaleY, 0.5);
  const Placement& text = g->placements[4];  // texts follow the clip placements
  ASSERT_TRUE(text.isText());
  EXPECT_EQ(text.text->text, "50");
  EXPECT_EQ(text.text->color, 0xFFCC00u);
  EXPECT_EQ(text.text->align, TextAlign::Center);
  // The box holds just the size, from w and h; the text's x and y of 10 do not move its corner
  // from 0, 0.
  EXPECT_EQ(text.box, (Rect{0, 0, 80, 24}));
  // A placement with no frames spans the whole timeline.
  EXPECT_EQ(m.symbol("Game4Doc")->placements[0].last, 1);
  EXPECT_EQ(m.symbol("containermc_4")->color, 0x336699u);
  EXPECT_EQ(m.symbol("PlayBtn")->kind, SymbolKind::Button);
  EXPECT_EQ(m.symbol("itemcollect")->kind, SymbolKind::Sound);
  EXPECT_EQ(m.symbol("Caption")->text.text, "Hi");
}

// The reader takes the document apart symbol by symbol: texts holding braces, brackets, quotes
// and escapes, names in escapes, white space anywhere and a byte-order mark read as one whole
// parse would read them.
TEST(movie_parse, symbols_are_found_whatever_their_text_holds) {
  const std::string text =
      "\xEF\xBB\xBF \n{ \"symbols\" :\t{\"B\\u0041\" : {\"kind\": \"text\", \"text\": \"a } ] { [ \\\" \\\\\"},"
      "\r\n \"C\": {\"frames\": 4, \"labels\": {\"x}\": 2}},"
      " \"A\": {\"placements\": [{\"symbol\": \"C\", \"name\": \"[c]\"}]}} ,"
      "\"root\": \"A\", \"movie\": \"m\" }  ";
  auto r = parseMovie(text, "odd.json");
  ASSERT_TRUE(r) << r.error;
  EXPECT_EQ(r.movie->name, "m");
  EXPECT_EQ(r.movie->root, "A");
  ASSERT_TRUE(r.movie->symbol("BA"));
  EXPECT_EQ(r.movie->symbol("BA")->text.text, "a } ] { [ \" \\");
  ASSERT_TRUE(r.movie->symbol("C"));
  EXPECT_EQ(r.movie->symbol("C")->frames, 4);
  EXPECT_EQ(r.movie->symbol("C")->frameOf("x}"), 2);
  ASSERT_EQ(r.movie->symbol("A")->placements.size(), 1u);
  EXPECT_EQ(r.movie->symbol("A")->placements[0].name, "[c]");
  // The error of a later symbol is still the one reported.
  auto bad = parseMovie(R"({"movie": "m", "symbols": {"A": {}, "Z": {"frames": "two"}}})", "b.json");
  // Symbol A is fine and Z is not, so this shows that the reader goes on past the first symbol and
  // names the full path of the bad member.
  EXPECT_NE(bad.error.find("symbols.Z.frames"), std::string::npos) << bad.error;
}

// Texts and numbers read as JSON says, whichever way they are written: escapes (UTF-16 pairs
// too) and numbers with fractions, exponents and signs; a colour is a whole number or "#rrggbb".
TEST(movie_parse, texts_and_numbers_read_as_json_writes_them) {
  struct Case {
    const char* text;  // the JSON of a text symbol's "text"
    const char* expect;
  };
  const Case texts[] = {
      {R"("plain")", "plain"},
      {R"("")", ""},
      {R"("\u00e9t\u00E9")", "\xC3\xA9t\xC3\xA9"},
      {R"("\ud83d\udd11 key")", "\xF0\x9F\x94\x91 key"},
      {R"("\u20ac\/\b\f\n\r\t")", "\xE2\x82\xAC/\b\f\n\r\t"},
      {"\"caf\xC3\xA9\"", "caf\xC3\xA9"},
      // runs of backslashes before a quote: an odd run escapes it, an even one does not
      {R"("\\")", "\\"},
      {R"("\\\"")", "\\\""},
      {R"("x\\\\\"y\\\\")", "x\\\\\"y\\\\"},
  };
  for (const Case& c : texts) {
    // The row's text is pasted in as raw JSON and brings its own quotes.
    const std::string json = std::string(R"({"movie": "m", "symbols": {"T": {"kind": "text", "text": )") +
                             c.text + "}}}";
    // Both readers must decode a string alike, so each row goes through the two of them.
    for (bool builtIn : {false, true}) {
      const auto r = builtIn ? parseBuiltInMovie(json, "t.json") : parseMovie(json, "t.json");
      ASSERT_TRUE(r) << c.text << ": " << r.error;
      EXPECT_EQ(r.movie->symbol("T")->text.text, c.expect) << c.text;
    }
  }
  const auto r = parseMovie(
      R"({"movie": "m", "symbols": {"A": {"bounds": [-0.5, 1e2, 2.5E+1, 0], "color": 255,
          "placements": [{"symbol": "B", "x": -12, "y": 3.25e-1, "rotation": -1.5E1}]}}})");
  ASSERT_TRUE(r) << r.error;
  const SymbolInfo* a = r.movie->symbol("A");
  // 1e2 is 100 and 2.5E+1 is 25, so both cases of the exponent letter and an explicit plus sign
  // are covered.
  EXPECT_EQ(a->bounds, (Rect{-0.5, 100, 25, 0}));
  // A colour given as a plain number is taken as it is: 255 is the same as "#0000ff".
  EXPECT_EQ(a->color, 255u);
  EXPECT_EQ(a->placements[0].x, -12);
  // The comparison is exact, so the reader must arrive at the very double the compiler makes of
  // 0.325.
  EXPECT_EQ(a->placements[0].y, 0.325);
  EXPECT_EQ(a->placements[0].rotation, -15);
  // Each value breaks the colour rule in its own way: a whole value written with a fraction, a
  // negative one, 0x1000000 which is one above the largest 0xFFFFFF, a number too big for 64 bits,
  // five hex digits instead of six, and a boolean.
  for (const char* colour : {"2.0", "-1", "16777216", "99999999999999999999", "\"#12345\"", "true"}) {
    const std::string json =
        std::string(R"({"movie": "m", "symbols": {"A": {"color": )") + colour + "}}}";
    const auto bad = parseMovie(json, "c.json");
    EXPECT_FALSE(bad) << colour;
    EXPECT_NE(bad.error.find("symbols.A.color"), std::string::npos) << colour << ": " << bad.error;
  }
}

// A compiled-in description is read without the syntax pass: it reads as the checked one does,
// and a text cut short anywhere (or an odd one) is an error, never a read past its end.
TEST(movie_parse, a_built_in_description_reads_as_the_checked_one_and_a_cut_text_is_an_error) {
  const auto checked = parseMovie(kLevel, "level.json");
  const auto builtIn = parseBuiltInMovie(kLevel, "level.json");
  ASSERT_TRUE(checked) << checked.error;
  ASSERT_TRUE(builtIn) << builtIn.error;
  // Equal sizes together with the lookup of each name below mean that neither movie has a symbol
  // the other lacks.
  ASSERT_EQ(builtIn.movie->symbols.size(), checked.movie->symbols.size());
  for (const auto& [name, info] : checked.movie->symbols) {
    SCOPED_TRACE(name);
    const SymbolInfo* s = builtIn.movie->symbol(name);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->frames, info->frames);
    EXPECT_EQ(s->placements.size(), info->placements.size());
    EXPECT_EQ(s->bounds, info->bounds);
  }
  const std::string whole = kLevel;
  // Any cut here loses at least the final closing brace, so no prefix can be a complete
  // description. Steps of 7 land in names, strings, numbers and between tokens without trying each
  // length.
  for (size_t cut = 0; cut < whole.size(); cut += 7) {
    // A copy of just the cut text, so that ASan sees a read past it.
    const std::string text = whole.substr(0, cut);
    const auto r = parseBuiltInMovie(text, "cut.json");
    EXPECT_FALSE(r) << "cut at " << cut;
    // A refusal must also say something; a false result with an empty message would fail here.
    EXPECT_NE(r.error, "") << "cut at " << cut;
  }
  // Apart from the texts that simply end early, "[1, 2]" is complete but not an object, and the
  // last one has a symbol name with no value after it.
  for (const char* odd : {"", "{", "{\"movie\"", "{\"movie\": \"m", "{\"symbols\": {\"A\": {",
                          "[1, 2]", "{\"movie\": \"m\", \"symbols\": {\"A\"}}"}) {
    EXPECT_FALSE(parseBuiltInMovie(odd, "odd.json")) << odd;
  }
}

// Members are read in a fixed order whatever the text's (a frame names a label written after
// it), and a compiled-in text, read without the full check, keeps the last of a name said twice.
TEST(movie_parse, members_read_in_any_order_and_a_built_in_name_said_twice_keeps_its_last_value) {
  // The placement asks for label "b" before "labels" appears, so labels have to be read first.
  // Repeated names occur at several depths: the movie name, the symbol B, the frames of A, x in a
  // placement and w in a text.
  const char* text = R"({"symbols": {"A": {"placements": [{"frames": "b", "x": 1, "symbol": "B", "x": 2}],
      "texts": [{"w": 5, "name": "t", "w": 6}], "frames": 3, "labels": {"b": 2}, "frames": 4},
      "B": {"bounds": [0, 0, 1, 1]}, "B": {"bounds": [0, 0, 2, 2]}},
      "root": "A", "movie": "first", "movie": "last"})";
  // This has to be the built-in reader, as parseMovie refuses a key that appears twice.
  const auto r = parseBuiltInMovie(text, "twice.json");
  ASSERT_TRUE(r) << r.error;
  EXPECT_EQ(r.movie->name, "last");
  const SymbolInfo* a = r.movie->symbol("A");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->frames, 4);
  // One clip placement and one text.
  ASSERT_EQ(a->placements.size(), 2u);
  // Label "b" is frame 2, found though it is written later.
  EXPECT_EQ(a->placements[0].first, 2);
  EXPECT_EQ(a->placements[0].x, 2);
  EXPECT_EQ(a->placements[1].box.width, 6);
  EXPECT_EQ(a->placements[1].name, "t");
  // The later B replaces the earlier one.
  EXPECT_EQ(r.movie->symbol("B")->bounds, (Rect{0, 0, 2, 2}));
}

TEST(movie_parse, malformed_or_inconsistent_descriptions_are_reported) {
  struct Case {
    const char* json;
    const char* expect;  // part of the message
  };
  // A stated frame count is a limit: with "frames": 2 a label at 3 is an error, while a symbol
  // without the key would grow to 3. A repeated key inside a placement is reported under
  // "placements[]", with no index, unlike the other placement errors.
  const Case cases[] = {
      {"{\"movie\": \"m\", \"symbols\": {", "malformed JSON"},
      {"", "malformed JSON"},
      {"[]", "expected an object"},
      {R"({"symbols": {}})", "missing 'movie'"},
      {R"({"movie": "m"})", "missing 'symbols'"},
      {R"({"movie": "m", "symbols": {}, "root": "Nope"})", "root symbol 'Nope'"},
      {R"({"movie": "m", "symbols": {"A": {"frames": 0}}})", "symbols.A.frames"},
      {R"({"movie": "m", "symbols": {"A": {"frames": 2, "labels": {"x": 3}}}})", "frame 3 is used"},
      {R"({"movie": "m", "symbols": {"A": {"labels": {"x": 1, "y": 1}}}})", "already has"},
      {R"({"movie": "m", "symbols": {"A": {"placements": [{"name": "b"}]}}})",
       "placements[0]: missing 'symbol'"},
      {R"({"movie": "m", "symbols": {"A": {"placements": [{"symbol": "B", "frames": "zoom9"}]}}})",
       "no label 'zoom9'"},
      {R"({"movie": "m", "symbols": {"A": {"placements": [{"symbol": "B", "frames": [3, 2]}]}}})",
       "last frame before first"},
      {R"({"movie": "m", "symbols": {"A": {"placements": [{"symbol": "B", "x": "10"}]}}})",
       "placements[0].x: expected a number"},
      {R"({"movie": "m", "symbols": {"A": {"bounds": [0, 0, 10]}}})", "expected [x, y, w, h]"},
      {R"({"movie": "m", "symbols": {"A": {"color": "red"}}})", "expected a colour"},
      {R"({"movie": "m", "symbols": {"A": {"kind": "movie"}}})", "symbols.A.kind"},
      {R"({"movie": "m", "symbols": {"A": {"frame": 3}}})", "unknown key 'frame'"},
      {R"({"movie": "m", "symbols": {"A": {"texts": [{"align": "middle"}]}}})", "texts[0].align"},
      {R"({"movie": "m", "symbols": {"A": {"frames": 2, "blank": [3]}}})", "frame 3 is used"},
      {R"({"movie": "m", "symbols": {"A": {"blank": ["shut"]}}})", "blank[0]"},
      {R"({"movie": "m", "symbols": {"A": {"arrow": "sideways"}}})", "symbols.A.arrow"},
      // A thing said twice is refused, not the last word taken.
      {R"({"movie": "m", "movie": "n", "symbols": {}})", "(top): the key 'movie' appears twice"},
      {R"({"movie": "m", "symbols": {"A": {}, "A": {"frames": 2}}})",
       "symbols: the key 'A' appears twice"},
      {R"({"movie": "m", "symbols": {"A": {"labels": {"x": 1, "x": 2}}}})",
       "symbols.A.labels: the key 'x' appears twice"},
      {R"({"movie": "m", "symbols": {"A": {"placements": [{"symbol": "B", "x": 1, "x": 2}]}}})",
       "symbols.A.placements[]: the key 'x' appears twice"},
  };
  for (const auto& c : cases) {
    auto r = parseMovie(c.json, "test.json");
    EXPECT_FALSE(r) << c.json;
    // Just part of the message is checked, so the wording around it may change, but the path and
    // the key words may not.
    EXPECT_NE(r.error.find(c.expect), std::string::npos) << c.json << " -> " << r.error;
    // rfind with position 0 can match only at the start, so this asks that the message begins with
    // the source name passed to the reader.
    EXPECT_EQ(r.error.rfind("test.json", 0), 0u) << r.error;
  }
}

// A chain of `n` symbols, S0 placing S1 placing ... S(n-1).
std::string chain(int n) {
  // For n = 3 this writes S0 placing S1, S1 placing S2, and S2 empty.
  std::string s = R"({"movie": "m", "symbols": {)";
  for (int i = 0; i < n; ++i) {
    if (i) s += ",";
    s += "\"S" + std::to_string(i) + "\": {";
    // The last symbol places nothing, so the chain ends without naming a symbol that is not there.
    if (i + 1 < n) s += R"("placements": [{"symbol": "S)" + std::to_string(i + 1) + "\"}]";
    s += "}";
  }
  return s + "}}";
}

// `levels` symbols, each placing the next one ten times: 10^levels objects.
std::string fanOut(int levels) {
  // fanOut(2) writes F0 with ten F1, F1 with ten F2 and an empty F2: 10 + 100 placed objects from
  // a short text. levels must be at least 1, or the leaf added at the end would follow a stray
  // comma.
  std::string s = R"({"movie": "m", "symbols": {)";
  for (int i = 0; i < levels; ++i) {
    if (i) s += ",";
    s += "\"F" + std::to_string(i) + "\": {\"placements\": [";
    for (int k = 0; k < 10; ++k) s += std::string(k ? "," : "") + "{\"symbol\": \"F" + std::to_string(i + 1) + "\"}";
    s += "]}";
  }
  // The leaf has to be described and empty, so that the last level of placements ends there.
  return s + ", \"F" + std::to_string(levels) + "\": {}}}";
}

// Descriptions from outside (a level file, --movie) are refused with a message, never thrown
// out of the reader, and never built: numbers out of range, placements that recurse.
TEST(movie_parse, hostile_descriptions_are_refused_before_anything_is_built) {
  // The text is a std::string here because chain and fanOut build theirs at run time.
  struct Case {
    std::string json;
    const char* expect;  // part of the message
  };
  // Two kinds of large number are kept apart. 1e309 does not fit a double, whose largest value is
  // about 1.8e308, so the JSON itself is unreadable; 1e300 does fit and is refused by the range
  // check, which can name the field. In the third cycle A leads into the loop without being part
  // of it, so the message starts at B. fanOut(6) would come to over a million objects.
  const Case cases[] = {
      {R"({"movie": "m", "symbols": {"A": {"placements": [{"symbol": "B", "scale": 1e309}]}}})",
       "unreadable JSON"},
      {R"({"movie": "m", "frameRate": 1e999, "symbols": {}})", "unreadable JSON"},
      {R"({"movie": "m", "frameRate": 1e300, "symbols": {}})", "frameRate: out of range"},
      {R"({"movie": "m", "stage": {"width": 1e12, "height": 480}, "symbols": {}})",
       "stage.width: out of range"},
      {R"({"movie": "m", "symbols": {"A": {"bounds": [0, 0, 1e300, 10]}}})",
       "bounds[2]: out of range"},
      {R"({"movie": "m", "symbols": {"A": {"placements": [{"symbol": "B", "x": -1e20}]}}})",
       "placements[0].x: out of range"},
      {R"({"movie": "m", "symbols": {"A": {"texts": [{"size": 1e7}]}}})", "texts[0].size"},
      {R"({"movie": "m", "symbols": {"A": {"frames": 900000000}}})", "more than 100000 frames"},
      {R"({"movie": "m", "symbols": {"A": {"labels": {"x": 2000000}}}})", "labels.x: more than"},
      {R"({"movie": "m", "symbols": {"A": {"stops": [100001]}}})", "stops[0]: more than"},
      {R"({"movie":"M","root":"A","symbols":{"A":{"placements":[{"name":"a","symbol":"A"}]}}})",
       "placements form a cycle: A -> A"},
      {R"({"movie": "m", "symbols": {"A": {"placements": [{"symbol": "B"}]},
                                     "B": {"placements": [{"symbol": "A", "frames": 2}]}}})",
       "placements form a cycle: A -> B -> A"},
      {R"({"movie": "m", "symbols": {"A": {"placements": [{"symbol": "B"}]},
            "B": {"placements": [{"symbol": "C"}]}, "C": {"placements": [{"symbol": "B"}]}}})",
       "cycle: B -> C -> B"},
      {chain(34), "nest deeper than 32"},
      {fanOut(6), "build more than 100000 objects"},
  };
  for (const auto& c : cases) {
    // Declared outside the macro so that the result is still there for the checks after it.
    MovieLoad r;
    EXPECT_NO_THROW(r = parseMovie(c.json, "test.json")) << c.json;
    EXPECT_FALSE(r) << c.json;
    EXPECT_NE(r.error.find(c.expect), std::string::npos) << c.json << " -> " << r.error;
    EXPECT_EQ(r.error.rfind("test.json", 0), 0u) << r.error;
  }
  // Right at the limits is still a movie.
  EXPECT_TRUE(parseMovie(chain(33), "test.json")) << parseMovie(chain(33)).error;
  // 10 + 100 + 1000 + 10000 is 11110 placed objects, well below the limit of 100000; a fifth level
  // would go over it.
  EXPECT_TRUE(parseMovie(fanOut(4), "test.json"));
  // 100000 frames are accepted, while the stop at 100001 in the table above is refused.
  EXPECT_TRUE(parseMovie(R"({"movie": "m", "symbols": {"A": {"frames": 100000}}})"));
}

TEST(movie_parse, loads_from_a_file_and_reports_a_missing_one) {
  std::string path = ::testing::TempDir() + "movie_parse_test.json";
  {
    // The inner block closes the stream, which flushes the text to disk before it is read back.
    std::ofstream out(path);
    out << kLevel;
  }
  auto r = loadMovieFile(path);
  ASSERT_TRUE(r) << r.error;
  EXPECT_EQ(r.movie->name, "Game4");
  // Once deleted, the same path serves as the missing file.
  std::remove(path.c_str());
  auto missing = loadMovieFile(path);
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.error.find("cannot be read"), std::string::npos);
  // A folder is named as one, not read as text that fails at its first column.
  auto folder = loadMovieFile(::testing::TempDir());
  EXPECT_FALSE(folder);
  EXPECT_NE(folder.error.find("is a folder, not a movie description"), std::string::npos)
      << folder.error;
}

TEST(movie_check, lists_what_the_description_lacks) {
  auto shell = parseMovie(R"({"movie": "shell", "symbols": {"ShellButton": {}}})");
  auto r = parseMovie(kLevel);
  ASSERT_TRUE(r && shell);
  MovieUses uses;
  // An entry is a starting symbol, a dotted path of instance names and a frame, which may be
  // empty. An empty symbol starts at the root, so "gameMc.playbtn" goes from Game4Doc into
  // GameMc_4. With no frame given, an instance counts wherever it is on the timeline; with one it
  // must be there on that frame: B sits on frame 5 alone, so "zoom3" finds it and "main1", frame
  // 4, does not.
  uses.paths = {{"GameMc_4", "mcContent.mcContainer.i1", ""},
                {"GameMc_4", "mcContent.mcContainer.i31", ""},
                {"GameMc_4", "B", "zoom3"},
                {"GameMc_4", "B", "main1"},
                {"GameMc_4", "coinTxt", ""},
                {"GameMc_4", "coinTxt.inner", ""},
                {"", "gameMc.playbtn", ""},
                {"GameMc_4", "B", "zoom99"}};
  // "zoom4" is the one label here that its symbol does not have; "open" is looked up in Target,
  // not in the root.
  uses.labels = {{"GameMc_4", "zoom3"}, {"GameMc_4", "zoom4"}, {"Target", "open"}};
  // ShellButton is found through the shell's movie passed below, and a sound symbol counts as
  // described like a clip.
  uses.symbols = {"containermc_4", "MHintani_mc", "itemcollect", "ShellButton"};

  // The whole list is compared, so order counts: symbols come first, then labels, then paths,
  // although the paths were filled in first. Uses that are found add no line.
  EXPECT_EQ(checkMovie(*r.movie, uses, {shell.movie.get()}),
            (std::vector<std::string>{
                "missing symbol 'MHintani_mc'",
                "missing label 'zoom4' in 'GameMc_4'",
                "missing 'i31' in 'Slots' (path 'mcContent.mcContainer.i31' from 'GameMc_4')",
                "missing 'B' in 'GameMc_4' on frame 'main1'",
                "'coinTxt' in 'GameMc_4' is a text field (path 'coinTxt.inner')",
                "missing label 'zoom99' in 'GameMc_4'",
            }));
  // Without the shell's movie, the placed shell symbol is not found either.
  auto alone = checkMovie(*r.movie, {});
  // Placements are checked even when no uses are given, and the empty uses add nothing of their
  // own.
  ASSERT_EQ(alone.size(), 1u);
  EXPECT_EQ(alone[0], "symbol 'ShellButton' placed as 'shell' in 'GameMc_4' is not described");
}

TEST(movie_check, a_complete_description_gives_an_empty_list) {
  auto shell = parseMovie(R"({"movie": "shell", "symbols": {"ShellButton": {}}})");
  auto r = parseMovie(kLevel);
  MovieUses uses;
  // The frame may be a number written as text: "5" is the frame labelled "zoom3", where B is
  // placed.
  uses.paths = {{"", "gameMc.mcContent.mcContainer.i2", ""}, {"GameMc_4", "B", "5"}};
  uses.labels = {{"GameMc_4", "cong"}};
  // Caption is not placed anywhere; being described is enough for a use by symbol name.
  uses.symbols = {"Caption"};
  EXPECT_TRUE(checkMovie(*r.movie, uses, {shell.movie.get()}).empty());
}

}  // namespace
}  // namespace lf
