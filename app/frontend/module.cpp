// The front-end module's entry: the window, the sound device and offscreen pictures behind the
// interface of module.h.
#include "app/frontend/module.h"

#include <SDL.h>

#include <optional>

#include "app/frontend/fonts.h"
#include "app/frontend/frontend.h"
#include "app/frontend/renderer.h"
#include "platform/sound/sound.h"
#ifdef LF_HAVE_SDL_MIXER
#include "platform/sound/music_cache.h"
#include "platform/sound/sdl_mixer_backend.h"
#endif

namespace lf::frontend {

namespace {

// Puts SDL, the fonts, the window and the offscreen pictures behind the abstract interfaces that
// the executable calls through. A front-end holds one SDL session and one font library, which
// start() makes in that order and the destructor drops in reverse. Windows and views borrow that
// font library, while each view owns its offscreen canvas through the object it wraps.
class SdlPictureView : public PictureView {
 public:
  explicit SdlPictureView(std::unique_ptr<OffscreenView> view) : view_(std::move(view)) {}
  std::string snapshot(const Stage& stage, const std::filesystem::path& file) override {
    return view_->snapshot(stage, file);
  }
  std::string captionLines(const Stage& stage) override {
    return view_->wordLines(stage);
  }
  void setDebugCaptions(bool on) override { view_->setDebugCaptions(on); }

 private:
  std::unique_ptr<OffscreenView> view_;
};

class SdlFrontend : public Frontend {
 public:
  ~SdlFrontend() override {
    fonts_.reset();  // its fonts close before SDL_ttf does
    session_.reset();
  }
  std::string start(bool video) override {
    // A repeated call changes nothing, so the first successful call settles whether there is
    // video.
    if (session_) return "";
    std::string err;
    session_ = SdlSession::start(video, &err);
    if (!session_) return err.empty() ? std::string("SDL did not start") : err;
    // Filled only once the session exists; describeFonts, offscreen and runWindow dereference it
    // unchecked, so they need a successful start first.
    fonts_.emplace();
    return "";
  }
  std::string describeFonts() override { return fonts_->describe(); }
  bool showWarning(const std::string& title, const std::string& text) override {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(),
                                    nullptr) == 0;
  }
  std::string verifyPng(const std::filesystem::path& file) override {
    // Qualified to reach the free function: the plain name would call this method again without
    // end.
    return lf::frontend::verifyPng(file);
  }
  std::unique_ptr<SoundBackend> openSound([[maybe_unused]] Loop& loop) override {
#ifdef LF_HAVE_SDL_MIXER
    return SdlMixerBackend::open(loop, SdlMixerBackend::defaultSoundFonts(),
                                 SdlMixerBackend::Synthesis::AsItPlays, MusicCache::defaultDir());
#else
    return nullptr;
#endif
  }
  std::unique_ptr<PictureView> offscreen(int width, int height, std::string* error) override {
    auto view = OffscreenView::create(width, height, *fonts_, error);
    if (!view) return nullptr;
    return std::make_unique<SdlPictureView>(std::move(view));
  }
  int runWindow(Stage& stage, Loop& loop, const WindowOptions& opts,
                std::ostream& err) override {
    return lf::frontend::runWindow(stage, loop, *fonts_, opts, err);
  }

 private:
  std::unique_ptr<SdlSession> session_;
  std::optional<FontLibrary> fonts_;
};

}  // namespace

}  // namespace lf::frontend

// The C linkage keeps the name unmangled, so that dlsym finds it by kFrontendEntry. The caller
// owns the returned object.
extern "C" __attribute__((visibility("default"))) lf::frontend::Frontend* lf_frontend_create() {
  return new lf::frontend::SdlFrontend();
}
