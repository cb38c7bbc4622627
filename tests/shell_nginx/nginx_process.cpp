/*
 * Starts nginx as a direct child on freshly picked loopback ports and reads its logs back for the
 * tests. start() checks the folder and the binary, then calls launch(), again with new ports when
 * one was taken. launch() fills ports_ before it calls the configuration function, which reads
 * them through port(). pid_ is above zero from the fork until launch() or stop() has reaped the
 * child. answerSeconds() parses the log format that launch() writes, so the two must change
 * together.
 */
#include "tests/shell_nginx/nginx_process.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace lf::test {

namespace {

using Clock = std::chrono::steady_clock;

// Ports the system chooses as free; closed again before nginx binds them (a start that loses
// one of them to another program is tried again with new ones).
std::vector<int> freePorts(int n) {
  // The sockets stay open until the last port is chosen, so the system cannot give the same port
  // twice. A failure returns a shorter list, which launch() detects by its size.
  std::vector<int> fds, ports;
  for (int i = 0; i < n; ++i) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    // The port is left at 0, which asks the system to choose one; getsockname then reads the
    // choice back.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
      if (fd >= 0) close(fd);
      break;
    }
    fds.push_back(fd);
    ports.push_back(ntohs(a.sin_port));
  }
  for (int fd : fds) close(fd);
  return ports;
}

bool accepts(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(port));
  const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  close(fd);
  return ok;
}

std::string readText(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

bool makeSparseFile(const std::filesystem::path& file, uint64_t size) {
  { std::ofstream out(file, std::ios::binary | std::ios::trunc); }
  // The stream above is closed by now, so the file exists with length 0 and resize_file extends it
  // without writing data.
  std::error_code ec;
  std::filesystem::resize_file(file, size, ec);
  return !ec;
}

std::string NginxProcess::findBinary() {
  for (const char* dir : {"/usr/sbin", "/usr/local/sbin", "/usr/bin"}) {
    const std::filesystem::path p = std::filesystem::path(dir) / "nginx";
    if (access(p.c_str(), X_OK) == 0) return p;
  }
  return {};
}

NginxProcess::NginxProcess(Options options) : options_(std::move(options)) {
  // mkdtemp replaces the X characters in place. If it fails, dir_ stays empty, which start()
  // reports and the destructor checks.
  std::string tmpl = (std::filesystem::temp_directory_path() / "lf-nginx-XXXXXX").string();
  if (mkdtemp(tmpl.data()) != nullptr) dir_ = tmpl;
}

NginxProcess::~NginxProcess() {
  // nginx must have ended before its folder is removed, or it could still write there.
  stop();
  std::error_code ec;
  if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
}

std::string NginxProcess::baseUrl(int i, const std::string& scheme) const {
  return scheme + "://127.0.0.1:" + std::to_string(port(i)) + "/";
}

int NginxProcess::logged(const std::string& text) const {
  std::ifstream in(accessLog());
  int n = 0;
  for (std::string line; std::getline(in, line);)
    if (line.find(text) != std::string::npos) ++n;
  return n;
}

double NginxProcess::answerSeconds(const std::string& text) const {
  std::ifstream in(accessLog());
  double seconds = -1;
  for (std::string line; std::getline(in, line);) {
    // rt= is the last field of the format, hence the search from the end; " rt=" is 4 characters,
    // so " rt=0.004" gives 0.004. Later matches overwrite earlier ones.
    const size_t rt = line.rfind(" rt=");
    if (line.find(text) != std::string::npos && rt != std::string::npos)
      seconds = std::atof(line.c_str() + rt + 4);
  }
  return seconds;
}

std::string NginxProcess::errorLog() const { return readText(dir_ / "error.log"); }

bool NginxProcess::start(const ConfigFn& http) {
  // The function is not called here: a running nginx keeps its ports and configuration.
  if (running()) return true;
  error_.clear();
  if (dir_.empty()) {
    error_ = "no folder for nginx's files";
    return false;
  }
  if (options_.binary.empty()) options_.binary = findBinary();
  if (options_.binary.empty()) {
    error_ = "nginx is not installed (scripts/setup installs Debian's nginx)";
    return false;
  }
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (launch(http)) return true;
    // launch() copies nginx's error log into error_, so a lost port shows up as this text. Other
    // failures are not retried.
    if (error_.find("Address already in use") == std::string::npos) return false;
  }
  return false;
}

bool NginxProcess::launch(const ConfigFn& http) {
  ports_ = freePorts(options_.servers);
  if (static_cast<int>(ports_.size()) != options_.servers) {
    error_ = "no free loopback port";
    return false;
  }
  const std::string d = dir_.string();
  for (const char* sub : {"body", "proxy", "fastcgi", "uwsgi", "scgi"})
    std::filesystem::create_directories(dir_ / "temp" / sub);
  // An "Address already in use" left from an earlier attempt would otherwise make start() retry an
  // unrelated failure.
  std::filesystem::remove(dir_ / "error.log");
  // One process in the foreground (no daemon, no master): its pid is the one fork gave.
  std::ofstream conf(dir_ / "nginx.conf", std::ios::trunc);
  conf << "daemon off;\nmaster_process off;\nworker_processes 1;\n"
       << "pid " << d << "/nginx.pid;\n"
       << "error_log " << d << "/error.log info;\n"
       << "events { worker_connections 128; }\n"
       << "http {\n"
       << "  log_format lf '$request $status enc=$sent_http_content_encoding "
          "len=$sent_http_content_length rt=$request_time';\n"
       << "  access_log " << d << "/access.log lf;\n"
       << "  client_body_temp_path " << d << "/temp/body;\n"
       << "  proxy_temp_path " << d << "/temp/proxy;\n"
       << "  fastcgi_temp_path " << d << "/temp/fastcgi;\n"
       << "  uwsgi_temp_path " << d << "/temp/uwsgi;\n"
       << "  scgi_temp_path " << d << "/temp/scgi;\n"
       << "  types { application/xml xml; text/plain txt; application/octet-stream lfm; }\n"
       << "  default_type application/octet-stream;\n"
       << "  sendfile on;\n"
       << http(*this) << "\n}\n";
  // Closing flushes the buffer, so a failed write shows in the stream's state before nginx reads
  // the file.
  conf.close();
  if (!conf) {
    error_ = "cannot write " + (dir_ / "nginx.conf").string();
    return false;
  }

  // Built before the fork, so the child allocates no memory before execv. args owns the strings
  // that argv points into.
  std::vector<std::string> args = {options_.binary,   "-p", d + "/",         "-c",
                                   d + "/nginx.conf", "-e", d + "/error.log"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid < 0) {
    error_ = "fork failed";
    return false;
  }
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // If the parent died before prctl took effect, no signal would come; a changed parent id
    // reveals that.
    if (getppid() != parent) _exit(127);
    // Keeps nginx from inheriting the test's open files and sockets; 0 to 2 stay open.
    close_range(3, ~0U, 0);
    execv(argv[0], argv.data());
    _exit(127);
  }
  pid_ = pid;
  const auto deadline = Clock::now() + std::chrono::milliseconds(options_.startTimeoutMs);
  for (;;) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      // The child is reaped, so stop() must not signal this id, which the system may reuse.
      pid_ = -1;
      error_ = "nginx exited at start (status " +
               std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + "): " + errorLog();
      return false;
    }
    bool all = true;
    for (int p : ports_) all = all && accepts(p);
    if (all) return true;
    if (Clock::now() >= deadline) {
      // Stopped first, so the error log read next is complete.
      stop();
      error_ = "nginx did not listen within " + std::to_string(options_.startTimeoutMs) +
               " ms: " + errorLog();
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void NginxProcess::stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  pid_t r = 0;
  while ((r = waitpid(pid_, &status, WNOHANG)) == 0 && Clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // 0 means still running at the deadline; the blocking wait after SIGKILL then reaps it.
  if (r == 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
  }
  pid_ = -1;
}

}  // namespace lf::test
