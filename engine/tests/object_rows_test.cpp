// What the object rows need of a movie's timelines: objectFrameFaults on a small description.
#include "engine/object_rows.h"

#include <gtest/gtest.h>

namespace lf::engine {
namespace {

// A 10-frame clip labelled "s1" (4) and "end" (8); a lock with two wheels of 3 frames.
constexpr const char* kMovie = R"({"movie": "Rows", "symbols": {
  "Wheel": {"frames": 3},
  "Clip": {"frames": 10, "labels": {"s1": 4, "end": 8}},
  "Lock": {"frames": 6, "labels": {"end": 3},
           "placements": [{"name": "N1", "symbol": "Wheel"}, {"name": "N2", "symbol": "Wheel"}]}
}})";

// The description is parsed on the first call and then shared, so the tests must leave it
// unchanged.
const MovieDesc& movie() {
  static const MovieLoad load = parseMovie(kMovie);
  EXPECT_TRUE(load) << load.error;
  return *load.movie;
}

TEST(object_rows, frames_the_rows_name_fit_their_clips) {
  ObjectRows ok;
  // With "s1" at 4 and "end" at 8, the second rest falls before frame 10, and the cues land on 2,
  // 8 and 10.
  ok.props = {{.symbol = "Clip",
               .rests = {{}, {.at = "s1"}},
               .cues = {cue::off(2), cue::on("end"), cue::sound(At::last(), "x")}}};
  // Code entries pair with the placements in order; N1's 3 is its wheel's last frame, which still
  // fits.
  ok.locks = {{.symbol = "Lock", .code = {3, 1}, .use = "lock_hit"}};
  ok.sequences = {{.symbol = "Clip", .run = "end", .waits = {{}}, .at = "s1"}};
  EXPECT_EQ(objectFrameFaults(movie(), ok), std::vector<std::string>{});
}

TEST(object_rows, each_frame_off_its_clip_is_named) {
  struct Case {
    const char* what;
    ObjectRows rows;
    const char* fault;
  };
  std::vector<Case> cases;
  cases.push_back({"cue past the end",
                   {.props = {{.symbol = "Clip", .cues = {cue::off(11)}}}},
                   "Clip: cue 11 is not on its 10 frames"});
  // A label that can't be resolved has no frame number, so the fault quotes its text.
  cases.push_back({"missing label",
                   {.props = {{.symbol = "Clip", .rests = {{}, {.at = "s2"}}}}},
                   "Clip: rest \"s2\" is not on its 10 frames"});
  // "s1" is frame 4, so a following rest on 2 would run backwards.
  cases.push_back({"rests out of order",
                   {.props = {{.symbol = "Clip", .rests = {{.at = "s1"}, {.at = 2}}}}},
                   "Clip: rest on frame 2 is not between the rest before it and the last frame"});
  // A cue may sit on the last frame, as the test above shows, but a rest must come before it.
  cases.push_back({"rest on the last frame",
                   {.sequences = {{.symbol = "Clip", .at = At::last()}}},
                   "Clip: rest on frame 10 is not between the rest before it and the last frame"});
  // The 1 fits N1; the 4 exceeds N2's three frames, so only N2 is named.
  cases.push_back({"code past a wheel's frames",
                   {.locks = {{.symbol = "Lock", .code = {1, 4}}}},
                   "Lock.N2: the code's frame 4 is past its 3 frames"});
  cases.push_back(
      {"unknown symbol", {.pickUps = {}, .props = {{.symbol = "Gone"}}}, "Gone: no such symbol"});
  // Comparing whole lists also fails a case that yields any extra fault.
  for (const Case& c : cases)
    EXPECT_EQ(objectFrameFaults(movie(), c.rows), std::vector<std::string>{c.fault}) << c.what;
}

}  // namespace
}  // namespace lf::engine
