/*
 * Exercises a line-based script language that drives a display tree: text is parsed against a
 * registry of commands, and the parsed commands run in order through a context tied to a stage and
 * a frame loop. The parse tests need no movie. The run tests share a fixture that builds a small
 * movie, so script lines, event handlers and the loop's clock all act on the same objects. A test
 * reads the outcome either from the result struct or from the printed report, whose failure lines
 * start with the script name and line number. Time is the loop's own and moves as commands advance
 * it, except in the hold test, which also measures the wall clock.
 */
#include "app/script/script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/amf/amf3.h"
#include "platform/display/stage.h"
#include "platform/movie/library.h"
#include "platform/movie/movie.h"
#include "platform/time/loop.h"

namespace {

using lf::script::Context;
using lf::script::Registry;
using ::testing::HasSubstr;

// ---------------------------------------------------------------- parsing

struct BadLine {
  const char* line;
  const char* message;  // a part of the error
};

// Many cases sit just past a limit: 3600001 is one above the largest time, 1e12 is a valid number
// but out of range, and 2.5 is a number but not a whole one. The parser has to go on after each
// error, or the later cases would never be reached.
TEST(app_script_parse, each_bad_line_is_reported_with_its_line_number) {
  const BadLine cases[] = {
      {"jump root.a", "unknown command 'jump'"},
      {"tap", "tap: missing PATH (usage: tap PATH)"},
      {"tap root.a root.b", "tap: too many arguments (usage: tap PATH)"},
      {"advance soon", "MS must be a number of milliseconds (0 to 3600000), not 'soon'"},
      {"advance -5", "not '-5'"},
      {"advance 1e12", "MS must be a number of milliseconds (0 to 3600000), not '1e12'"},
      {"advance 3600001", "not '3600001'"},
      {"wait-frame root 2147483647 1e300", "MAXMS must be a number of milliseconds"},
      {"wait-label root open 86400000", "MAXMS must be a number of milliseconds"},
      {"wait-frame root 2.5", "N must be a whole number, not '2.5'"},
      {"wait-label root open later", "MAXMS must be a number"},
      {"assert-visible root yes", "VISIBLE must be true or false, not 'yes'"},
      {"tap root..a", "PATH must be an instance path, not 'root..a'"},
      {"tap root.", "must be an instance path"},
      {"move 1e999 0", "X must be a number"},
      {"tap \"root.a", "unterminated quote"},
      {"assert-text root.t \"a\" b", "nothing may follow the quoted TEXT"},
      {"drag root.a", "drag: missing TOPATH"},
      {"\"tap\" root.a", "a command name cannot be quoted"},
      {"[shell tap root.a", "a host tag needs its closing ']'"},
      {"[] tap root.a", "a host tag is one word in brackets"},
      {"[shell]", "a host tag needs a command after it"},
      {"[shell] jump", "unknown command 'jump'"},
      {"dial root.lock N", "dial: missing POSITIONS"},
      {"step", "step: missing NAME"},
  };
  // Every case on its own line, with a good line between each two.
  std::string text;
  for (const auto& c : cases) text += std::string(c.line) + "\nback\n";
  auto r = lf::script::parse(text, Registry::standard(), "bad.script");
  // This must be a fatal check, because the loop below indexes the errors by case number. It also
  // proves that each bad line gives one error and no follow-up errors.
  ASSERT_EQ(r.errors.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].line);
    EXPECT_EQ(r.errors[i].line, static_cast<int>(2 * i + 1));
    EXPECT_THAT(r.errors[i].message, HasSubstr(cases[i].message));
  }
  EXPECT_EQ(r.script.commands.size(), std::size(cases));  // the good lines were kept
  // Keeping the good commands does not make the result ok; one error is enough to spoil it.
  EXPECT_FALSE(r.ok());
}

TEST(app_script_parse, words_quotes_comments_and_free_text) {
  const char* text =
      "# a comment\n"
      "\n"
      "   tap root.menu.startBtn   # trailing comment\n"
      "wait-label root \"game page\" 500\n"
      "assert-text root.t Hello,   world # not a comment here\n"
      "assert-text root.t \"\"\n"
      "assert-prop root.a score \"say \\\"hi\\\" \\\\o/\"\n"
      "echo\r\n"
      "  # indented comment\n"
      "assert-label root \"#1\"\n";
  auto r = lf::script::parse(text, Registry::standard());
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty error list.
  ASSERT_TRUE(r.ok()) << r.errors.front().message;
  const auto& c = r.script.commands;
  ASSERT_EQ(c.size(), 7u);
  EXPECT_EQ(c[0].line, 3);
  EXPECT_EQ(c[0].args, std::vector<std::string>{"root.menu.startBtn"});
  EXPECT_EQ(c[1].args, (std::vector<std::string>{"root", "game page", "500"}));
  EXPECT_EQ(c[1].number(2), 500);
  // Free text runs to the end of the line as written: the three spaces and the '#' stay, while the
  // '#' after the tap path above starts a comment.
  EXPECT_EQ(c[2].args, (std::vector<std::string>{"root.t", "Hello,   world # not a comment here"}));
  // An empty pair of quotes is an argument that is present and empty, unlike the bare echo below,
  // which has no arguments at all.
  EXPECT_EQ(c[3].args, (std::vector<std::string>{"root.t", ""}));
  // Inside quotes a backslash escapes a quote or another backslash, so the script's \\o/ arrives
  // as \o/.
  EXPECT_EQ(c[4].arg(2), "say \"hi\" \\o/");
  // The script line ends in a carriage return and a newline; the carriage return must not become
  // part of the name or an argument.
  EXPECT_EQ(c[5].name, "echo");
  EXPECT_TRUE(c[5].args.empty());
  // A '#' within quotes is text, not the start of a comment.
  EXPECT_EQ(c[6].arg(1), "#1");
  EXPECT_EQ(c[6].line, 10);
}

TEST(app_script_parse, unreadable_file_is_an_error_at_line_zero) {
  auto r = lf::script::parseFile("/nonexistent/dir/x.script", Registry::standard());
  ASSERT_EQ(r.errors.size(), 1u);
  // The failure belongs to the file as a whole, so it carries 0, which no real line has, as lines
  // count from 1.
  EXPECT_EQ(r.errors[0].line, 0);
  EXPECT_THAT(r.errors[0].message, HasSubstr("cannot read"));
}

// ---------------------------------------------------------------- running

// A tiny movie: a root with three labelled frames, a button and a panel on frame 1 only, a
// playing clip, a hidden clip, a covered clip, a drag item and a target.
constexpr const char* kMovie = R"({
  "movie": "tiny",
  "root": "Root",
  "symbols": {
    "Root": {
      "frames": 3, "labels": {"a": 1, "b": 2, "c": 3}, "stops": [1, 2, 3],
      "placements": [
        {"name": "btn", "symbol": "Box", "frames": "a", "x": 10, "y": 10},
        {"name": "spinner", "symbol": "Spinner", "x": 200, "y": 10},
        {"name": "hidden", "symbol": "Box", "x": 300, "y": 10, "visible": false},
        {"name": "under", "symbol": "Box", "x": 400, "y": 10},
        {"name": "over", "symbol": "Big", "x": 390, "y": 0},
        {"name": "target", "symbol": "Big", "x": 500, "y": 300},
        {"name": "item", "symbol": "Box", "x": 20, "y": 300},
        {"name": "w1", "symbol": "Box", "x": 600, "y": 10},
        {"name": "w2", "symbol": "Box", "x": 660, "y": 10}
      ],
      "texts": [{"name": "title", "text": "Hello there", "x": 10, "y": 200, "w": 200, "h": 20}]
    },
    "Box": {"bounds": [0, 0, 40, 40]},
    "Big": {"bounds": [0, 0, 100, 100]},
    "Spinner": {"frames": 10, "labels": {"start": 1, "half": 5, "end": 9}, "bounds": [0, 0, 20, 20]}
  }
})";

// Builds a fresh loop, stage, movie and context for each test, so clock time, clicks and added
// commands do not carry over. Member order matters: members are built from top to bottom and
// destroyed in reverse, so the loop exists before the scope, stage and context that use it and
// outlives them.
class app_script_run : public ::testing::Test {
 protected:
  app_script_run() : scope_(loop_) {
    auto load = lf::parseMovie(kMovie);
    // A fatal ASSERT cannot be used in a constructor, as it returns from the function, so a movie
    // that fails to load is reported with EXPECT.
    EXPECT_TRUE(load) << load.error;
    stage_ = lf::Stage::create(800, 480, &loop_);
    library_ = lf::Library::create(load.movie);
    root_ = library_->createRoot();
    // Script paths start with this name: "root.btn" is looked up from the stage child called
    // "root" unless a test sets another root.
    root_->setName("root");
    stage_->addChild(root_);
    ctx_ = std::make_unique<Context>(*stage_, loop_);
    ctx_->setOutput(out_);
  }

  // Runs a script; returns whether it passed. The report is in out_.
  bool run(const std::string& text) {
    // Emptied before each run so that a test can compare the report of its latest run exactly.
    out_.str("");
    return lf::script::runText(text, registry_, *ctx_, "t.script");
  }
  // Parses and runs in two steps to give access to the failing line, the count of commands run and
  // the bare message, which here lacks the "t.script:2: tap:" prefix of the printed report. It
  // leaves out_ uncleared.
  lf::script::RunResult runResult(const std::string& text) {
    auto p = lf::script::parse(text, registry_, "t.script");
    EXPECT_TRUE(p.ok());
    return lf::script::run(p.script, registry_, *ctx_);
  }
  std::shared_ptr<lf::DisplayObject> obj(const char* path) { return ctx_->resolve(path); }
  std::shared_ptr<lf::MovieClip> clip(const char* path) {
    auto mc = std::dynamic_pointer_cast<lf::MovieClip>(obj(path));
    // Throwing makes a wrong path fail the test with its name instead of dereferencing a null
    // pointer in the caller.
    if (!mc) throw std::runtime_error(std::string("no clip at ") + path);
    return mc;
  }

  // Thirty frames a second makes one frame 1000 / 30, about 33.3 ms; the expected times below are
  // multiples of that.
  lf::Loop loop_{30};
  lf::Loop::Scope scope_;
  std::shared_ptr<lf::Stage> stage_;
  std::shared_ptr<lf::Library> library_;
  std::shared_ptr<lf::MovieClip> root_;
  std::unique_ptr<Context> ctx_;
  std::ostringstream out_;
  // Held by value in the fixture, so a command that one test adds is not there in the next test.
  Registry registry_ = Registry::standard();
};

TEST_F(app_script_run, tap_presses_and_releases_on_the_object_through_the_stage) {
  std::vector<std::string> seen;
  auto btn = obj("root.btn");
  for (const char* type : {lf::ev::MouseDown, lf::ev::MouseUp, lf::ev::Click})
    btn->on(type, [&seen](lf::Event& e) {
      // The casts drop the fraction, so the expected strings need no decimal places.
      seen.push_back(e.type() + "@" + std::to_string(static_cast<int>(e.stageX)) + "," +
                     std::to_string(static_cast<int>(e.stageY)));
    });
  ASSERT_TRUE(run("tap root.btn")) << out_.str();
  // The centre of the button's stage bounds (10..50, 10..50).
  EXPECT_EQ(seen, (std::vector<std::string>{"mouseDown@30,30", "mouseUp@30,30", "click@30,30"}));
}

TEST_F(app_script_run, tap_finds_the_uncovered_part_of_a_clip) {
  int clicks = 0;
  obj("root.under")->on(lf::ev::Click, [&](lf::Event&) { ++clicks; });
  // "over" (390..490 x 0..100) covers "under" (400..440 x 10..50) entirely.
  lf::script::RunResult r = runResult("tap root.under");
  EXPECT_FALSE(r.ok);
  EXPECT_THAT(r.message, HasSubstr("takes no press anywhere"));
  // The failure names the object that is in the way, so a script's writer can see what covers the
  // target.
  EXPECT_THAT(r.message, HasSubstr("over"));
  // "over" then spans 420 to 520 and leaves 400 to 420 of "under" free. The centre of "under", x =
  // 420, lies right on that edge, so the tap has to find a point away from the middle.
  obj("root.over")->setX(420);  // now its left part shows
  EXPECT_TRUE(run("tap root.under")) << out_.str();
  // One click in total shows that the failed tap delivered none.
  EXPECT_EQ(clicks, 1);
}

TEST_F(app_script_run, tap_on_hidden_or_missing_objects_fails_and_stops_the_script) {
  auto r = runResult("tap root.btn\ntap root.hidden\ntap root.btn");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.line, 2);
  // The count covers commands that passed: the first tap is in it, while the failing second and
  // the unreached third are not.
  EXPECT_EQ(r.commandsRun, 1);
  EXPECT_THAT(r.message, HasSubstr("root.hidden is hidden"));

  EXPECT_FALSE(run("echo before\ntap root.nothing.here\necho after"));
  // What ran before the failure stays in the report, and the missing "after" shows that the script
  // stopped there.
  EXPECT_EQ(out_.str(), "before\nt.script:2: tap: no 'nothing' in root\n");
}

TEST_F(app_script_run, press_and_release_elsewhere_gives_release_outside) {
  std::vector<std::string> seen;
  auto btn = obj("root.btn");
  for (const char* type :
       {lf::ev::MouseDown, lf::ev::MouseUp, lf::ev::Click, lf::ev::ReleaseOutside})
    btn->on(type, [&seen](lf::Event& e) { seen.push_back(e.type()); });
  ASSERT_TRUE(run("press root.btn\nrelease root.spinner")) << out_.str();
  // The button gets neither mouseUp nor click, because the pointer is over the spinner when it is
  // let go.
  EXPECT_EQ(seen, (std::vector<std::string>{"mouseDown", "releaseOutside"}));
}

TEST_F(app_script_run, drag_moves_a_dragged_sprite_onto_the_target_over_several_frames) {
  auto item = std::dynamic_pointer_cast<lf::Sprite>(obj("root.item"));
  ASSERT_TRUE(item);
  bool droppedOnTarget = false;
  item->on(lf::ev::MouseDown, [&](lf::Event&) { item->startDrag(); });
  item->on(lf::ev::MouseUp, [&](lf::Event&) {
    item->stopDrag();
    // The hit test runs inside the mouseUp handler, so it passes only if the drag has brought the
    // item to the target before the release is sent.
    droppedOnTarget = item->hitTestObject(obj("root.target"));
  });
  double before = loop_.now();
  ASSERT_TRUE(run("drag root.item root.target")) << out_.str();
  EXPECT_TRUE(droppedOnTarget);
  // Grabbed at its centre (40, 320), let go at the target's centre (550, 350).
  EXPECT_DOUBLE_EQ(item->x(), 20 + 510);
  EXPECT_DOUBLE_EQ(item->y(), 300 + 30);
  // The drag is spread over five frames, about 166.7 ms, so that code working frame by frame sees
  // the item on its way.
  EXPECT_NEAR(loop_.now() - before, 5 * 1000.0 / 30, 1e-6);
}

TEST_F(app_script_run, move_and_back_reach_the_stage) {
  int backs = 0;
  // The comparison adds 1 for the back key and 0 for any other key, so the total counts back
  // presses alone.
  stage_->on(lf::ev::KeyDown, [&](lf::Event& e) { backs += e.keyCode == lf::kKeyBack; });
  ASSERT_TRUE(run("move 123 45.5\nback\nback")) << out_.str();
  EXPECT_EQ(stage_->pointer(), (lf::Point{123, 45.5}));
  EXPECT_EQ(backs, 2);
}

TEST_F(app_script_run, advance_runs_what_falls_due) {
  int fired = 0;
  loop_.callLater(250, [&] { ++fired; });
  // The clock carries over from run to run: 249.5 ms is half a millisecond short of the timer, and
  // the next 0.5 ms lands exactly on 250, which must already count as due.
  ASSERT_TRUE(run("advance 249.5")) << out_.str();
  EXPECT_EQ(fired, 0);
  ASSERT_TRUE(run("advance 0.5")) << out_.str();
  EXPECT_EQ(fired, 1);
}

TEST_F(app_script_run, wait_label_and_wait_frame_step_frames_until_the_clip_gets_there) {
  // The spinner plays from frame 1 at 30 frames a second: frame 5 ("half") is 4 frames away.
  double start = loop_.now();
  ASSERT_TRUE(run("wait-label root.spinner half 1000")) << out_.str();
  EXPECT_EQ(clip("root.spinner")->currentFrame(), 5);
  EXPECT_NEAR(loop_.now() - start, 4 * 1000.0 / 30, 1e-6);
  // MAXMS is left out here, which the command allows. The clip goes on from frame 5, where the
  // first wait left it.
  ASSERT_TRUE(run("wait-frame root.spinner 8")) << out_.str();
  EXPECT_EQ(clip("root.spinner")->currentFrame(), 8);
}

TEST_F(app_script_run, waits_fail_after_their_limit_or_at_once_for_an_unknown_label) {
  clip("root.spinner")->stop();
  double start = loop_.now();
  // The clip does have a label "end" but is stopped on frame 1, so the wait uses up its whole
  // limit before it fails.
  auto r = runResult("wait-label root.spinner end 200");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "not on 'end' after 200 ms: root.spinner stands on frame 1 (label 'start')");
  EXPECT_NEAR(loop_.now() - start, 200, 1e-6);

  start = loop_.now();
  r = runResult("wait-label root.spinner nowhere");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "root.spinner has no label 'nowhere'");
  // A label the clip does not have can never be reached, so the command fails without moving the
  // clock at all.
  EXPECT_EQ(loop_.now(), start);

  // A missing object is not an instant failure, since it may still appear while frames run. The
  // wait lasts its full 100 ms and then gives the reason the path did not resolve.
  r = runResult("wait-frame root.gone 3 100");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "not on frame 3 after 100 ms: no 'gone' in root");
}

// A quit signal arriving while a step waits: the wait ends within a frame and the run stops
// there as passed, without the later steps.
TEST_F(app_script_run, the_app_ending_cuts_a_wait_short) {
  // With the clip stopped, "end" is never reached, so nothing but the flag set at 100 ms can
  // finish the wait.
  clip("root.spinner")->stop();
  bool ended = false;
  loop_.callLater(100, [&] { ended = true; });
  ctx_->setEnded([&] { return ended; });
  const double start = loop_.now();
  auto r = runResult("wait-label root.spinner end 60000\nassert-label root c");
  // The root stands on "a", so the assert for "c" would fail if it ran; an ok result proves that
  // it was skipped.
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.endedAt, 1);
  // The wait that was cut short does not count as a command run.
  EXPECT_EQ(r.commandsRun, 0);
  // The limit is the 100 ms timer plus two frames, about 166.7 ms, far below the 60000 ms the
  // script asked for.
  EXPECT_LT(loop_.now() - start, 100 + 2 * 1000.0 / 30);
}

// A hold keeps the game where it stands for wall-clock time, its clock following; something from
// outside (here another thread, as a signal would) ends it early, and the run stops there.
TEST_F(app_script_run, hold_runs_the_clock_at_the_wall_clocks_pace_until_the_app_ends) {
  using clock = std::chrono::steady_clock;
  int fired = 0;
  loop_.callLater(150, [&] { ++fired; });
  double start = loop_.now();
  auto began = clock::now();
  ASSERT_TRUE(run("hold 200")) << out_.str();
  EXPECT_GE(clock::now() - began, std::chrono::milliseconds(200));
  EXPECT_NEAR(loop_.now() - start, 200, 1e-6);
  // The timer due at 150 ms fires during the 200 ms hold, so timers keep running while the script
  // stands still.
  EXPECT_EQ(fired, 1);

  // Atomic because the other thread writes the flag while the run reads it.
  std::atomic<bool> ended = false;
  ctx_->setEnded([&] { return ended.load(); });
  std::thread quit([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ended = true;
  });
  start = loop_.now();
  auto r = runResult("hold 3600000\nassert-label root c");
  // Must come before the thread object goes out of scope, as destroying a thread that is still
  // joinable ends the program.
  quit.join();
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.endedAt, 1);
  EXPECT_EQ(r.commandsRun, 0);
  // The bound is loose on purpose: how far the clock gets depends on how soon the other thread is
  // scheduled.
  EXPECT_LT(loop_.now() - start, 3600000);
}

TEST_F(app_script_run, wait_label_sees_a_jump_made_by_a_timer) {
  // "btn" exists only on frame "a": the jump removes it.
  loop_.callLater(100, [&] { root_->gotoAndStop("c"); });
  // The wait has to check the label again after timers have run, not just once at its start. The
  // second line then confirms that the jump took the button off the stage.
  ASSERT_TRUE(run("wait-label root c 500\nassert-missing root.btn")) << out_.str();
}

TEST_F(app_script_run, snapshot_goes_through_the_front_end_under_the_snapshot_dir) {
  // No snapshot callback is set yet, so the command fails on its own line rather than passing
  // without a picture.
  EXPECT_FALSE(run("snapshot a.png"));
  EXPECT_THAT(out_.str(), HasSubstr("t.script:1: snapshot: this run cannot take snapshots"));

  std::vector<std::string> files;
  // The callback returns an error text, and an empty one means success. It writes no file, so the
  // checks below look at the paths it is handed.
  ctx_->setSnapshot([&](const std::filesystem::path& f) {
    files.push_back(f.string());
    return f.filename() == "bad.png" ? std::string("disk full") : std::string();
  });
  auto dir = std::filesystem::path(::testing::TempDir()) / "app_script_snapshots";
  ctx_->setSnapshotDir(dir);
  // The third path steps out of "sub" but stays within the folder, so it is accepted and arrives
  // shortened to "c.png".
  ASSERT_TRUE(run("snapshot a.png\nsnapshot sub/b.png\nsnapshot sub/../c.png")) << out_.str();
  EXPECT_EQ(files, (std::vector<std::string>{(dir / "a.png").string(), (dir / "sub/b.png").string(),
                                             (dir / "c.png").string()}));
  // The callback creates nothing, so the command itself must have made the subfolder.
  EXPECT_TRUE(std::filesystem::is_directory(dir / "sub"));
  // A path that leaves the folder is refused with its line, and no folder is made for it.
  const auto outside = dir.parent_path() / "app_script_outside";
  // Clears leftovers from an earlier run, which would make the later check that this folder does
  // not exist fail.
  std::filesystem::remove_all(outside);
  for (const std::string bad : {"/tmp/abs.png", "../app_script_outside/x.png",
                                "sub/../../app_script_outside/y.png", ".."}) {
    files.clear();
    EXPECT_FALSE(run("echo first\nsnapshot " + bad)) << bad;
    EXPECT_THAT(out_.str(), HasSubstr("t.script:2: snapshot: '" + bad +
                                      "' is outside the snapshot folder " + dir.string()))
        << bad;
    // The refusal comes before the callback is asked, so no picture is taken for a bad path.
    EXPECT_TRUE(files.empty()) << bad;
  }
  EXPECT_FALSE(std::filesystem::exists(outside));
  // Nor through a link inside it that leads out: a folder, or the file's own name (its target
  // there or not).
  std::filesystem::create_directories(outside);
  std::filesystem::create_directory_symlink(outside, dir / "out");
  std::filesystem::create_symlink(outside / "taken.png", dir / "taken.png");
  std::filesystem::create_symlink(dir / "sub", dir / "in");  // a link that stays inside
  for (const std::string bad : {"out/x.png", "out/deeper/y.png", "taken.png"}) {
    files.clear();
    EXPECT_FALSE(run("echo first\nsnapshot " + bad)) << bad;
    EXPECT_THAT(out_.str(), HasSubstr("t.script:2: snapshot: '" + bad +
                                      "' leads outside the snapshot folder"))
        << bad;
    EXPECT_TRUE(files.empty()) << bad;
  }
  // Now the link's target exists. The loop above refused the same name while the target was still
  // absent.
  std::ofstream(outside / "taken.png") << "x";
  files.clear();
  EXPECT_FALSE(run("snapshot taken.png"));
  EXPECT_TRUE(files.empty());
  EXPECT_FALSE(std::filesystem::exists(outside / "deeper")) << "no folder made outside";
  files.clear();
  ASSERT_TRUE(run("snapshot in/d.png")) << out_.str();
  // Links as such are allowed; what counts is where the path ends up, and "in" leads to "sub"
  // within the folder.
  EXPECT_EQ(files.size(), 1u);
  std::filesystem::remove_all(outside);
  EXPECT_FALSE(run("snapshot bad.png"));
  EXPECT_THAT(out_.str(), HasSubstr("bad.png: disk full"));
  // The links must go as well, because create_symlink throws if the name is already there on the
  // next run.
  std::filesystem::remove_all(dir);
}

TEST_F(app_script_run, captions_are_written_as_lines_into_the_snapshot_dir) {
  EXPECT_FALSE(run("captions c.txt"));
  EXPECT_THAT(out_.str(), HasSubstr("t.script:1: captions: this run cannot list captions"));
  auto dir = std::filesystem::path(::testing::TempDir()) / "app_script_captions";
  std::filesystem::remove_all(dir);
  ctx_->setSnapshotDir(dir);
  int asked = 0;
  // The callback fills in the lines and returns an error text, empty for success; writing the file
  // is left to the command.
  ctx_->setCaptions([&](std::string& lines) {
    ++asked;
    lines = "stage.root.btn\tbutton\tPlay\nstage.root.zoom8\tlook\tbattery box\n";
    return std::string();
  });
  // The same file is written twice, and the comparison below expects one copy of the lines, so the
  // second run must replace the first and not append to it.
  ASSERT_TRUE(run("captions sub/c.txt\ncaptions sub/c.txt")) << out_.str();
  EXPECT_EQ(asked, 2);
  std::ifstream in(dir / "sub/c.txt");
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), "stage.root.btn\tbutton\tPlay\nstage.root.zoom8\tlook\tbattery box\n");
  // Captions keep to the same folder rule as snapshots.
  EXPECT_FALSE(run("captions ../app_script_captions_out.txt"));
  EXPECT_THAT(out_.str(), HasSubstr("is outside the snapshot folder"));
  EXPECT_FALSE(std::filesystem::exists(dir.parent_path() / "app_script_captions_out.txt"));
  ctx_->setCaptions([](std::string&) { return std::string("no fonts"); });
  EXPECT_FALSE(run("captions d.txt"));
  EXPECT_THAT(out_.str(), HasSubstr("d.txt: no fonts"));
  std::filesystem::remove_all(dir);
}

struct AssertCase {
  const char* line;
  bool passes;
  const char* message;  // part of the failure
};

// Each row runs as a script of its own against one prepared movie. Text is compared whole, so
// "Hello" does not match "Hello there"; a property that was never set reads as "undefined"; and a
// path that fails names the part at which the lookup stopped.
TEST_F(app_script_run, assertions_pass_or_fail_with_a_reason) {
  obj("root.spinner")->setProp("score", lf::Value::number(2.5));
  // The spinner is parked on frame 6 so that its frame and label stay fixed while the rows are
  // checked.
  clip("root.spinner")->gotoAndStop(6);
  const AssertCase cases[] = {
      {"assert-label root a", true, ""},
      {"assert-label root.spinner half", true, ""},  // frame 6 lies in the "half" section
      {"assert-label root b", false, "expected label 'b', root stands on frame 1 (label 'a')"},
      {"assert-label root.title a", false, "not a clip"},
      {"assert-frame root.spinner 6", true, ""},
      {"assert-frame root.spinner 5", false, "expected frame 5, root.spinner stands on frame 6"},
      {"assert-visible root.hidden false", true, ""},
      {"assert-visible root.btn true", true, ""},
      {"assert-visible root.btn false", false, "root.btn is visible"},
      {"assert-visible root.hidden true", false, "root.hidden is hidden"},
      {"assert-text root.title Hello there", true, ""},
      {"assert-text root.title Hello", false, "expected text 'Hello', found 'Hello there'"},
      {"assert-text root.btn Hello", false, "not a text field"},
      {"assert-prop root.spinner score 2.5", true, ""},
      {"assert-prop root.spinner score 2", false, "root.spinner.score is '2.5', expected '2'"},
      {"assert-prop root.spinner other undefined", true, ""},
      {"assert-exists stage", true, ""},
      {"assert-exists root.spinner", true, ""},
      {"assert-exists root.spinner.x", false, "no 'x' in root.spinner"},
      {"assert-exists root.title.x", false, "root.title is not a container"},
      {"assert-exists nobody", false, "the stage has no child 'nobody'"},
      {"assert-missing root.nobody", true, ""},
      {"assert-missing root.btn", false, "root.btn exists"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    auto r = runResult(c.line);
    EXPECT_EQ(r.ok, c.passes) << r.message;
    // A passing row has no message to compare; its empty text is a filler.
    if (!c.passes) {
      EXPECT_THAT(r.message, HasSubstr(c.message));
    }
  }
}

TEST_F(app_script_run, echo_writes_its_text) {
  ASSERT_TRUE(run("echo step one   done\necho")) << out_.str();
  // The inner spaces are kept, and an echo without text still writes an empty line.
  EXPECT_EQ(out_.str(), "step one   done\n\n");
}

TEST_F(app_script_run, parse_errors_are_printed_and_nothing_runs) {
  int fired = 0;
  loop_.callLater(10, [&] { ++fired; });
  EXPECT_FALSE(run("advance 100\nfrobnicate\nassert-frame root x"));
  EXPECT_EQ(out_.str(),
            "t.script:2: unknown command 'frobnicate'\n"
            "t.script:3: assert-frame: N must be a whole number, not 'x'\n");
  EXPECT_EQ(fired, 0);
}

TEST_F(app_script_run, other_modules_add_commands_to_a_registry) {
  std::map<std::string, std::string> record{{"coins", "40"}};
  // A command is a name, its arguments with their kinds, and a handler. The handler holds the
  // record by reference, so the record must live as long as scripts use this command.
  registry_.add({"assert-record",
                 {{"KEY", lf::script::ArgKind::Word}, {"VALUE", lf::script::ArgKind::Text}},
                 [&](Context&, const lf::script::Command& c) {
                   auto it = record.find(c.arg(0));
                   if (it == record.end()) return lf::script::Outcome::fail("no key " + c.arg(0));
                   if (it->second != c.arg(1))
                     return lf::script::Outcome::fail(c.arg(0) + " is " + it->second);
                   return lf::script::Outcome::pass();
                 }});
  EXPECT_TRUE(run("tap root.btn\nassert-record coins 40")) << out_.str();
  EXPECT_FALSE(run("assert-record coins 41"));
  EXPECT_EQ(out_.str(), "t.script:1: assert-record: coins is 40\n");
  // The usage text is put together from the command's name and its argument names.
  EXPECT_EQ(registry_.find("assert-record")->usage(), "assert-record KEY VALUE");
  // A handler that throws fails its line instead of ending the run.
  registry_.add({"explode", {}, [](Context&, const lf::script::Command&) -> lf::script::Outcome {
                   throw std::runtime_error("boom");
                 }});
  EXPECT_FALSE(run("explode"));
  EXPECT_EQ(out_.str(), "t.script:1: explode: error: boom\n");
}

TEST_F(app_script_run, root_names_the_context_root_or_the_stage_child_called_root) {
  EXPECT_EQ(obj("root").get(), root_.get());
  auto other = lf::make<lf::MovieClip>();
  ctx_->setRoot(other);
  // The new clip was never added to the stage, so it can be reached just through the context. A
  // root set there wins over the stage child of the same name, while "stage" still leads to the
  // stage.
  EXPECT_EQ(obj("root").get(), other.get());
  EXPECT_EQ(obj("stage").get(), stage_.get());
}

// ---------------------------------------------------------------- walkthrough words

TEST(app_script_parse, a_host_tag_keeps_the_line_for_its_host) {
  auto r = lf::script::parse("  [shell] tap root.a\ntap root.b\n", Registry::standard());
  ASSERT_TRUE(r.ok());
  ASSERT_EQ(r.script.commands.size(), 2u);
  EXPECT_EQ(r.script.commands[0].host, "shell");
  EXPECT_EQ(r.script.commands[0].arg(0), "root.a");
  // A line without a tag has an empty host, which marks it as meant for any host. The tag itself
  // is not counted among the arguments.
  EXPECT_EQ(r.script.commands[1].host, "");
}

TEST_F(app_script_run, tagged_lines_run_only_on_their_host_and_a_range_runs_alone) {
  int clicks = 0;
  obj("root.btn")->on(lf::ev::Click, [&clicks](lf::Event&) { ++clicks; });
  const std::string text = "[shell] tap root.btn\n[double] tap root.btn\ntap root.btn\n";
  ASSERT_TRUE(run(text)) << out_.str();
  EXPECT_EQ(clicks, 1);  // no host: tagged lines are skipped
  ctx_->setHosts({"shell"});
  ASSERT_TRUE(run(text)) << out_.str();
  // The second run adds two clicks, from the [shell] line and the untagged one, to the one click
  // from before.
  EXPECT_EQ(clicks, 3);
  // Commands 1 to 2 of the script: the [double] line (skipped) and the untagged one.
  auto p = lf::script::parse(text, registry_, "t.script");
  // The range counts from 0 and leaves out its end: 1, 3 covers the commands at indexes 1 and 2.
  auto r = lf::script::run(p.script, registry_, *ctx_, 1, 3);
  EXPECT_TRUE(r.ok);
  // A line skipped for its host does not count as run.
  EXPECT_EQ(r.commandsRun, 1);
  EXPECT_EQ(clicks, 4);
}

TEST_F(app_script_run, a_named_root_leads_to_what_its_finder_gives_now) {
  std::shared_ptr<lf::DisplayObject> level;
  // The finder is called when a path is resolved, not once at registration. That is why setting
  // the variable below is enough to make the name work, with no second addRoot.
  ctx_->addRoot("level", [&level] { return level; });
  EXPECT_FALSE(run("assert-exists level"));
  EXPECT_EQ(out_.str(), "t.script:1: assert-exists: there is no level now\n");
  level = root_;
  EXPECT_TRUE(run("tap level.btn\nassert-exists level.spinner")) << out_.str();
}

TEST_F(app_script_run, dial_taps_each_wheel_from_its_first_position) {
  std::map<std::string, int> taps;
  for (const char* w : {"w1", "w2"})
    obj((std::string("root.") + w).c_str())->on(lf::ev::Click, [&taps, w](lf::Event&) {
      ++taps[w];
    });
  ASSERT_TRUE(run("dial root w 3 1")) << out_.str();
  // Position p takes p - 1 taps, as a wheel starts on 1: 3 gives two taps and 1 gives none. A
  // wheel never tapped has no entry in the map, so this also proves that w2 was left alone.
  EXPECT_EQ(taps, (std::map<std::string, int>{{"w1", 2}}));
  ASSERT_TRUE(run("dial root w 1 4")) << out_.str();
  // The counts add up over both runs: w1 gets no further tap for position 1, and w2 gets three for
  // position 4.
  EXPECT_EQ(taps, (std::map<std::string, int>{{"w1", 2}, {"w2", 3}}));
  EXPECT_FALSE(run("dial root w 2 2 2"));  // no third wheel
  // Wheel names are the prefix plus a number from 1, so a third position asks for "w3".
  EXPECT_THAT(out_.str(), HasSubstr("t.script:1: dial: no 'w3' in root"));
  EXPECT_FALSE(run("dial root w 2 x"));
  EXPECT_THAT(out_.str(), HasSubstr("position 'x' must be 1 or more"));
}

TEST_F(app_script_run, assert_stored_reads_a_key_of_a_storage_file) {
  EXPECT_FALSE(run("assert-stored main.conf completed.Game1 true"));
  EXPECT_THAT(out_.str(), HasSubstr("this run has no storage folder"));
  const auto dir = std::filesystem::temp_directory_path() /
                   ("lf_script_store_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
  std::filesystem::create_directories(dir);
  ctx_->setStorageDir(dir);
  // Builds a record with an object inside it, so that the key "completed.Game1" has to be followed
  // through two levels.
  auto completed = lf::Object::make();
  completed->set("Game1", lf::Value(true));
  auto record = lf::Object::make();
  record->set("completed", lf::Value(completed));
  record->set("tcoin", lf::Value(55));
  const auto bytes = lf::amf::encode(lf::Value(record));
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before a script reads it.
  std::ofstream(dir / "main.conf", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  std::ofstream(dir / "bad.conf") << "\x0b";
  struct Case {
    const char* line;
    bool passes;
    const char* message;
  };
  // A missing key reads as "undefined" and can be asserted as such, whereas a missing file is a
  // failure. The file must be given as a plain name, so a path with "../" is refused.
  const Case cases[] = {
      {"assert-stored main.conf completed.Game1 true", true, ""},
      {"assert-stored main.conf tcoin 55", true, ""},
      {"assert-stored main.conf completed.Game4 undefined", true, ""},
      {"assert-stored main.conf tcoin 60", false, "main.conf tcoin is '55', expected '60'"},
      {"assert-stored other.conf tcoin 55", false, "no file"},
      {"assert-stored bad.conf tcoin 55", false, "bad.conf: "},
      {"assert-stored ../main.conf tcoin 55", false, "is not a file name of the storage folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(run(c.line), c.passes) << out_.str();
    if (!c.passes) {
      EXPECT_THAT(out_.str(), HasSubstr(c.message));
    }
  }
  std::filesystem::remove_all(dir);
}

TEST_F(app_script_run, step_marks_a_boundary_and_takes_only_no_quit) {
  // The second word is optional, and "no-quit" is accepted there while another word such as
  // "later" fails the line.
  EXPECT_TRUE(run("step opener\nstep cong no-quit")) << out_.str();
  EXPECT_FALSE(run("step cong later"));
  EXPECT_THAT(out_.str(), HasSubstr("t.script:1: step: step takes a NAME and no-quit"));
}

}  // namespace
