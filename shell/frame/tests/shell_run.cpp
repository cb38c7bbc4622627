/*
 * Builds a complete shell around a virtual clock, drives it through the stage's pointer input and
 * reads back what it wrote to disk. Time moves only when a test advances the loop, so waits cost
 * no real time and give repeatable results. Stored files are read straight from the folder, not
 * through the run's Storage, so a test sees what a next start would find.
 */
#include "shell/frame/tests/shell_run.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <random>

#include "platform/amf/amf3.h"
#include "platform/display/draw.h"
#include "shell/frame/start.h"

namespace lf::shell::testing {

TempFolder::TempFolder() {
  std::random_device rd;
  path_ = std::filesystem::temp_directory_path() /
          ("lf-shell-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
  std::filesystem::create_directories(path_);
}

// The error_code form does not report a failed removal by throwing, which would end the program
// from a destructor.
TempFolder::~TempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

namespace {
ServicesConfig servicesFor(const std::filesystem::path& folder, ServicesConfig c) {
  c.storageFolder = folder;
  c.headless = true;
  c.links.launch = false;
  return c;
}
}  // namespace

// Members are built in the header's order, not this list's: the loop and its scope come before
// what uses them, and the mixer before the reference to its backend. The shell starts in the body
// because shellConfig is initialised last.
ShellRun::ShellRun(const std::filesystem::path& dir, RunOptions options)
    : folder(dir),
      storage(dir),
      services(loop, servicesFor(dir, options.services)),
      mixer(loop, std::make_unique<NullSoundBackend>(loop)),
      sounds(mixer),
      soundBackend(static_cast<NullSoundBackend&>(mixer.backend())),
      stage(Stage::create(800, 480, &loop)),
      shellConfig(options.shell) {
  if (options.start) start();
}

// The shell leaves the stage and both are released while the loop, services and sounds still
// exist.
ShellRun::~ShellRun() {
  if (shell) shell->removeFromParent();
  shell.reset();
  stage.reset();
}

void ShellRun::start() {
  shell = startShell(*stage, servicesFrom(loop, storage, services, nullptr, &sounds, shellConfig));
}

std::string ShellRun::label() const { return shell ? shell->currentFrameLabel() : ""; }

// The label is checked before each step, so a shell already standing there returns the current
// time without advancing.
double ShellRun::runToLabel(const std::string& wanted, double maxMs) {
  const double end = loop.now() + maxMs;
  while (loop.now() <= end) {
    if (label() == wanted) return loop.now();
    loop.advance(1);
  }
  return -1;
}

// Leaves the pointer down, for buttons that act on the press itself; tap also releases at the same
// point.
bool ShellRun::press(const std::string& path) {
  auto target = shell ? shell->lookup(path) : nullptr;
  if (!target) return false;
  auto p = findTapPoint(*stage, *target);
  if (!p) return false;
  stage->pointerMove(p->x, p->y);
  stage->pointerDown(p->x, p->y);
  return true;
}

bool ShellRun::tap(const std::string& path) {
  auto target = shell ? shell->lookup(path) : nullptr;
  if (!target) return false;
  auto p = findTapPoint(*stage, *target);
  if (!p) return false;
  stage->pointerMove(p->x, p->y);
  stage->pointerDown(p->x, p->y);
  stage->pointerUp(p->x, p->y);
  return true;
}

// A missing, empty or undecodable file gives the same undefined value.
Value ShellRun::storedFile(const std::string& name) const {
  std::vector<uint8_t> bytes = fileBytes(folder / name);
  if (bytes.empty()) return Value();
  amf::DecodeResult r = amf::decode(bytes);
  return r.ok ? r.value : Value();
}

Value ShellRun::storedRecord() const { return storedFile(Progress::kMainFile); }

// The earlier sink gets nothing while this one is set, so nested captures must end in reverse
// order.
TraceCapture::TraceCapture() {
  previous_ = setTraceSink([this](TraceLevel level, std::string_view tag, std::string_view msg) {
    if (level >= TraceLevel::Warn) lines_.push_back(std::string(tag) + ": " + std::string(msg));
  });
}

TraceCapture::~TraceCapture() { setTraceSink(previous_); }

bool TraceCapture::contains(const std::string& text) const {
  for (const auto& l : lines_)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

std::vector<uint8_t> fileBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return {};
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

bool drawnOnTop(const Stage& stage, const DisplayObject& target, std::string* why) {
  const Rect b = target.stageBounds();
  const double x = b.x + b.width / 2, y = b.y + b.height / 2;
  const DisplayObject* top = nullptr;
  // Later items are drawn over earlier ones, so the last match wins. Bounds are compared, not
  // shapes, and nearly transparent items are skipped.
  for (const DrawItem& item : buildDrawList(stage))
    if (!item.blank && item.alpha > 0.05 && x >= item.bounds.x && y >= item.bounds.y &&
        x <= item.bounds.x + item.bounds.width && y <= item.bounds.y + item.bounds.height)
      top = item.object;
  for (const DisplayObject* o = top; o; o = o->parent())
    if (o == &target) return true;
  if (why) *why = pathOf(target) + " lies under " + (top ? pathOf(*top) : std::string("nothing"));
  return false;
}

// The order of the colours does not matter: black and white give (1 + 0.05) / (0 + 0.05) = 21,
// equal colours 1.
double contrastRatio(uint32_t a, uint32_t b) {
  auto luminance = [](uint32_t rgb) {
    auto channel = [](uint32_t c) {
      const double v = static_cast<double>(c & 0xff) / 255.0;
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(rgb >> 16) + 0.7152 * channel(rgb >> 8) + 0.0722 * channel(rgb);
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace lf::shell::testing
