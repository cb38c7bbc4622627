/*
 * Forks and execs the server with its stdout on a pipe, and learns the port from the first line it
 * prints. The content folder exists from construction on, so files can be written before start(),
 * while fault changes need a running process because they travel as HTTP POSTs to that port. A
 * positive pid_ is what counts as running; stop() reaps the child and resets pid_ and port_, after
 * which start() may be called again.
 */
#include "tools/content-server/testing/content_server_process.h"

#include <fcntl.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace lf::test {

namespace {

// mkdtemp replaces the XXXXXX in place. An empty path means failure, which start() reports as "no
// content folder".
std::filesystem::path makeTempFolder() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "lf-content-XXXXXX").string();
  if (mkdtemp(tmpl.data()) == nullptr) return {};
  return tmpl;
}

}  // namespace

std::string ContentServerProcess::defaultBinary() {
#ifdef LF_CONTENT_SERVER_BIN
  return LF_CONTENT_SERVER_BIN;
#else
  return "content-server";
#endif
}

ContentServerProcess::ContentServerProcess() : ContentServerProcess(Options{}) {}

ContentServerProcess::ContentServerProcess(Options options) : options_(std::move(options)) {
  if (options_.binary.empty()) options_.binary = defaultBinary();
  if (options_.root.empty()) {
    root_ = makeTempFolder();
    // Set only for a folder made here, so the destructor does not delete one the caller gave.
    ownRoot_ = !root_.empty();
  } else {
    root_ = options_.root;
  }
}

ContentServerProcess::~ContentServerProcess() {
  // The server ends before its folder goes; the error_code overload keeps a failed removal from
  // throwing out of the destructor.
  stop();
  if (ownRoot_) {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
}

bool ContentServerProcess::start() {
  if (running()) return true;
  error_.clear();
  if (root_.empty()) {
    error_ = "no content folder";
    return false;
  }
  // Everything the child needs is prepared before fork: after it, only exec-safe calls.
  std::vector<std::string> args = {options_.binary, "--root", root_.string(), "--port", "0"};
  for (const std::string& f : options_.faults) {
    args.push_back("--fault");
    args.push_back(f);
  }
  std::vector<char*> argv;
  // These pointers lead into the strings of args, so args must not change from here until execv.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) {
    error_ = "pipe failed";
    return false;
  }
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid < 0) {
    close(out[0]);
    close(out[1]);
    error_ = "fork failed";
    return false;
  }
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // If the parent died before prctl took effect, no signal would come; a changed parent pid
    // shows that case.
    if (getppid() != parent) _exit(127);
    dup2(out[1], STDOUT_FILENO);
    // The copy on stdout lies below 3 and stays open; other inherited descriptors are closed.
    close_range(3, ~0U, 0);
    execv(argv[0], argv.data());
    _exit(127);
  }
  // While the parent held this write end, read would not report end of file when the child exits
  // early.
  close(out[1]);
  pid_ = pid;

  // Read the first line: "listening on 127.0.0.1:<port>".
  std::string line;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(options_.startTimeoutMs);
  while (line.find('\n') == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{out[0], POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
    char buf[256];
    const ssize_t n = read(out[0], buf, sizeof buf);
    if (n <= 0) break;
    line.append(buf, static_cast<size_t>(n));
  }
  close(out[0]);
  const std::string prefix = "listening on 127.0.0.1:";
  const size_t at = line.find(prefix);
  if (at == std::string::npos) {
    error_ = "content-server did not start (" + options_.binary + "): " + line;
    stop();
    return false;
  }
  port_ = std::atoi(line.c_str() + at + prefix.size());
  return port_ > 0;
}

int ContentServerProcess::stop() {
  if (pid_ <= 0) return -1;
  kill(pid_, SIGTERM);
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  pid_t r = 0;
  while ((r = waitpid(pid_, &status, WNOHANG)) == 0 &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Zero means the child was still running at the deadline. Once killed by a signal it has no exit
  // status, and the result is -1.
  if (r == 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
  }
  pid_ = -1;
  port_ = 0;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ContentServerProcess::baseUrl() const {
  return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

std::string ContentServerProcess::url(std::string_view path) const {
  if (!path.empty() && path[0] == '/') path.remove_prefix(1);
  return baseUrl() + std::string(path);
}

void ContentServerProcess::writeFile(std::string_view relPath, std::string_view bytes) const {
  // relative_path() drops a leading "/", since joining an absolute path would replace root_
  // altogether.
  const std::filesystem::path p = root_ / std::filesystem::path(relPath).relative_path();
  std::filesystem::create_directories(p.parent_path());
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool ContentServerProcess::control(const std::string& target) {
  if (!running()) return false;
  httplib::Client client("127.0.0.1", port_);
  client.set_connection_timeout(5);
  auto res = client.Post(target.c_str());
  return res && res->status == 200;
}

bool ContentServerProcess::setFault(std::string_view path, std::string_view mode) {
  // Encoding keeps a "&" inside a redirect target from starting a new query parameter.
  return control("/__control/fault?path=" + httplib::detail::encode_query_param(std::string(path)) +
                 "&mode=" + httplib::detail::encode_query_param(std::string(mode)));
}

bool ContentServerProcess::clearFault(std::string_view path) {
  return control("/__control/clear?path=" + httplib::detail::encode_query_param(std::string(path)));
}

bool ContentServerProcess::clearFaults() { return control("/__control/clear"); }

}  // namespace lf::test
