/*
 * Draws a stage through one offscreen view, made on first need and then shared by pictures and
 * caption lists, so what the view remembers carries from one call to the next until newStart drops
 * it. Failures come back as text, with "" meaning success. Without LF_LEVELTEST_SNAPSHOTS the same
 * methods compile, but those that would draw or check a picture return a fixed error.
 */
#include "tests/levels/snapshots.h"

#ifdef LF_LEVELTEST_SNAPSHOTS
#include "app/frontend/fonts.h"
#include "app/frontend/frontend.h"
#endif

namespace lf::leveltest {

#ifdef LF_LEVELTEST_SNAPSHOTS
struct StageSnapshots::View {
  // Members are destroyed in reverse order: the view goes first, then the fonts it was created
  // with, then the SDL session.
  std::unique_ptr<frontend::SdlSession> sdl;
  std::unique_ptr<frontend::FontLibrary> fonts;
  std::unique_ptr<frontend::OffscreenView> view;
  std::string error;
};
#else
struct StageSnapshots::View {
  std::string error = "snapshots need the SDL front-end";
};
#endif

StageSnapshots::StageSnapshots(std::filesystem::path dir)
    : dir_(std::move(dir)), view_(std::make_unique<View>()) {}

// Defaulted here, where View is complete, since unique_ptr cannot delete the type the header only
// declares.
StageSnapshots::~StageSnapshots() = default;

bool StageSnapshots::supported() {
#ifdef LF_LEVELTEST_SNAPSHOTS
  return true;
#else
  return false;
#endif
}

std::filesystem::path StageSnapshots::folder(const std::string& run) {
  return std::filesystem::path(LF_LEVELTEST_SNAPSHOT_DIR) / run;
}

std::string StageSnapshots::verify(const std::filesystem::path& file) const {
#ifdef LF_LEVELTEST_SNAPSHOTS
  return frontend::verifyPng(dir_ / file);
#else
  (void)file;
  return view_->error;
#endif
}

std::string StageSnapshots::ensureView() {
#ifdef LF_LEVELTEST_SNAPSHOTS
  View& s = *view_;
  // A recorded error is kept: later calls return it without trying again, and newStart does not
  // clear it. After newStart with no error, the session and fonts are reused and just the 800x480
  // view is made anew.
  if (!s.view && s.error.empty()) {
    if (!s.sdl) s.sdl = frontend::SdlSession::start(false, &s.error);
    if (s.sdl) {
      if (!s.fonts) s.fonts = std::make_unique<frontend::FontLibrary>();
      s.view = frontend::OffscreenView::create(800, 480, *s.fonts, &s.error);
    }
  }
  // The fallback text keeps a failure that left no message from returning "", which callers take
  // as success.
  if (!s.view) return s.error.empty() ? std::string("no offscreen view") : s.error;
  return {};
#else
  return view_->error;
#endif
}

void StageSnapshots::newStart() {
#ifdef LF_LEVELTEST_SNAPSHOTS
  view_->view.reset();
#endif
}

std::string StageSnapshots::take(Stage& stage, const std::filesystem::path& file) {
#ifdef LF_LEVELTEST_SNAPSHOTS
  if (std::string err = ensureView(); !err.empty()) return err;
  std::filesystem::path target = file.is_absolute() ? file : dir_ / file;
  // With ec given, a failure to create the folder does not throw; the caller gets what snapshot
  // returns.
  std::error_code ec;
  std::filesystem::create_directories(target.parent_path(), ec);
  return view_->view->snapshot(stage, target);
#else
  (void)stage;
  (void)file;
  return view_->error;
#endif
}

std::string StageSnapshots::captions(Stage& stage, std::vector<ScreenCaption>& out,
                                     std::string* lines, std::vector<ScreenText>* texts) {
#ifdef LF_LEVELTEST_SNAPSHOTS
  // On this early return out, lines and texts keep what they held before.
  if (std::string err = ensureView(); !err.empty()) return err;
  const std::vector<frontend::ShownCaption> shown = view_->view->captions(stage);
  out.clear();
  for (const auto& c : shown)
    out.push_back({.path = c.path, .name = c.name, .symbol = c.symbol, .role = roleName(c.role),
                   .tappable = c.tappable, .bounds = c.bounds, .text = c.text, .rect = c.rect,
                   .size = c.size, .left = c.left, .textOver = c.textOver, .covered = c.covered,
                   .game = c.game, .hidden = c.hidden, .title = c.title, .number = c.number,
                   .uncovered = c.uncovered, .object = c.object, .order = c.order});
  if (lines) *lines = view_->view->wordLines(stage);
  if (texts) {
    texts->clear();
    for (const auto& t : view_->view->texts(stage))
      texts->push_back({.path = t.path, .text = t.text, .rect = t.rect, .order = t.order,
                        .object = t.object});
  }
  return {};
#else
  (void)stage;
  (void)out;
  (void)lines;
  (void)texts;
  return view_->error;
#endif
}

}  // namespace lf::leveltest
