// Level files, the version list and the feeds served by nginx, as a static web server or a
// CDN serves them in production: every way such a server answers, through the real HTTP
// client, the shell's download and its loader. nginx runs as this test's own process on
// loopback ports; a test fails when it cannot start.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/movie/loader/bundle.h"
#include "tests/shell_hosting/suite.h"
#include "tests/shell_nginx/nginx_process.h"

namespace lf::shell::hostingtest {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFeed = "externaloffers/multipleoffers/newGamePromotion.xml";
constexpr const char* kNoMatch =
    "lanternfold-no-such-text";              // sub_filter's pattern: no body has it
constexpr uint64_t kHugeBytes = 1ull << 30;  // 1 GiB

std::string feedWith(const std::string& promoId) {
  return R"(<feed><NewGameLaunch id="NO"/><ChangeId id="1"/><MaxsessionId id="2"/>)"
         R"(<NewGameName id="Quill"/><PromoID id=")" +
         promoId + R"("/><Quillhaven id="1"/></feed>)";
}

void writeFile(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void writeFile(const fs::path& file, const std::vector<uint8_t>& bytes) {
  writeFile(file, std::string(bytes.begin(), bytes.end()));
}

bool run(const std::string& command) { return std::system(command.c_str()) == 0; }

// Body files of downloads on their way in, left in the storage folder.
std::vector<std::string> partFiles(const fs::path& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().starts_with(".download")) out.push_back(e.path().filename());
  return out;
}

// Kilobytes from /proc/self/status ("VmHWM", "VmRSS").
long statusKb(const std::string& key) {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.starts_with(key + ":")) return std::atol(line.c_str() + key.size() + 1);
  return -1;
}

class shellnginx : public ::testing::Test {
 public:
  static inline std::unique_ptr<test::NginxProcess> nginx;
  static inline fs::path content;  // what the server holds, in its published layout

  static fs::path site(const std::string& name) { return content / name; }
  static fs::path levels(const std::string& name) { return site(name) / kLevelFolder; }

  static void SetUpTestSuite() {
    if (test::NginxProcess::findBinary().empty()) return;  // each test says so and skips
    nginx = std::make_unique<test::NginxProcess>(test::NginxProcess::Options{.servers = 4});
    content = nginx->dir() / "content";
    // The published site: level files, the version list, the feed.
    for (int n : {30, 31})
      writeFile(levels("site") / ("Game" + std::to_string(n) + ".lfm"), bundleBytes(n));
    writeFile(levels("site") / "LevelVersionCheck.xml", std::string(kVersionList));
    writeFile(site("site") / kFeed, feedWith("com.example.first"));
    // The same, with every file also compressed beside it (gzip_static always sends these).
    ASSERT_TRUE(run("cp -r '" + site("site").string() + "' '" + site("gz").string() +
                    "' && find '" + site("gz").string() + "' -type f -exec gzip -k -9 {} +"));
    // A level file whose signature does not hold.
    std::vector<uint8_t> bad = bundleBytes(30);
    bad[bad.size() / 2] ^= 0x20;
    writeFile(levels("badsig") / "Game30.lfm", bad);
    // A level file of 1 GiB (a hole on disk).
    fs::create_directories(levels("huge"));
    ASSERT_TRUE(test::makeSparseFile(levels("huge") / "Game30.lfm", kHugeBytes));
    fs::create_directories(site("empty"));
    makeCertificates();

    const bool started = nginx->start([](const test::NginxProcess& n) {
      const std::string root = content.string();
      const std::string d = n.dir().string();
      const std::string p0 = std::to_string(n.port(0));
      auto alias = [&](const std::string& at, const std::string& folder, const std::string& more) {
        return "    location /" + at + "/ { alias " + root + "/" + folder + "/; " + more + " }\n";
      };
      const std::string noLength =
          std::string("sub_filter '") + kNoMatch + "' ''; sub_filter_types *; sub_filter_once off;";
      return
          // The origin: one folder of addresses for each way of answering.
          "  server {\n    listen 127.0.0.1:" + p0 + ";\n    absolute_redirect off;\n" +
          alias("plain", "site", "") +
          alias("gzip-forced", "gz", "gzip_static always; gunzip off;") +
          alias("gzip", "site",
                "gzip on; gzip_types application/octet-stream application/xml; "
                "gzip_min_length 1;") +
          alias("chunked", "site", noLength) +
          alias("close", "site", noLength + " chunked_transfer_encoding off;") +
          alias("slow", "site", "limit_rate " + std::to_string(slowRate()) + ";") +
          alias("slower", "site", "limit_rate " + std::to_string(slowRate()) + ";") +
          alias("slow-chunked", "site",
                noLength + " limit_rate " + std::to_string(slowRate()) + ";") +
          alias("badsig", "badsig", "") + alias("huge", "huge", "") +
          alias("sized", "sized", "") +
          alias("huge-chunked", "huge", noLength) + alias("missing", "empty", "") +
          "    location ~ ^/r301/(.*)$ { return 301 http://127.0.0.1:" + p0 +
          "/plain/$1; }\n"
          "    location ~ ^/r302/(.*)$ { return 302 http://127.0.0.1:" +
          p0 +
          "/plain/$1; }\n"
          "    location ~ ^/relative/(.*)$ { return 302 /plain/$1; }\n"
          "    location ~ ^/loop/(.*)$ { return 302 /loop/$1; }\n"
          "    location /e500/ { return 500; }\n"
          "    location /e503/ { return 503; }\n"
          "  }\n"
          // A caching proxy in front of the origin's plain folder, as a CDN is.
          "  proxy_cache_path " +
          d +
          "/cache keys_zone=lf:1m;\n"
          "  server {\n    listen 127.0.0.1:" +
          std::to_string(n.port(1)) +
          ";\n"
          "    location / { proxy_pass http://127.0.0.1:" +
          p0 +
          "/plain/; proxy_cache lf;\n"
          "      proxy_cache_valid 200 10m; proxy_ignore_headers Cache-Control Expires;\n"
          "      add_header X-Cache $upstream_cache_status; }\n  }\n"
          // HTTPS with a certificate of the test's own CA.
          "  server {\n    listen 127.0.0.1:" +
          std::to_string(n.port(2)) +
          " ssl;\n"
          "    ssl_certificate " +
          d + "/server.crt;\n    ssl_certificate_key " + d +
          "/server.key;\n"
          "    root " +
          root +
          "/site;\n  }\n"
          // A server that holds nothing but the feed, for the version list row.
          "  server {\n    listen 127.0.0.1:" +
          std::to_string(n.port(3)) +
          ";\n"
          "    root " +
          root + "/versioned;\n  }\n";
    });
    ASSERT_TRUE(started) << "nginx could not be started: " << nginx->error();
  }

  static void makeCertificates() {
    const std::string d = nginx->dir().string();
    const std::string ec = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes ";
    ASSERT_TRUE(run("cd '" + d + "' && openssl req -x509" + ec +
                    "-keyout ca.key -out ca.crt -days 2 -subj '/CN=Lanternfold test CA' "
                    "2>/dev/null && openssl req" +
                    ec +
                    "-keyout server.key -out server.csr -subj '/CN=127.0.0.1' 2>/dev/null && "
                    "printf 'subjectAltName=IP:127.0.0.1\\nbasicConstraints=CA:FALSE\\n' > ext.cnf"
                    " && openssl x509 -req -in server.csr -CA ca.crt -CAkey ca.key "
                    "-CAcreateserial -out server.crt -days 2 -extfile ext.cnf 2>/dev/null"))
        << "openssl could not make the test certificates";
  }

  static void TearDownTestSuite() {
    if (nginx) nginx->stop();
    nginx.reset();
  }

 protected:
  // Only a machine without nginx skips; an nginx that does not come up fails every test.
  void SetUp() override {
    if (!nginx) GTEST_SKIP() << "nginx is not installed: scripts/setup installs Debian's nginx";
    ASSERT_TRUE(nginx->running()) << "nginx could not be started: " << nginx->error();
  }

  // The slow folders' rate: a fifth of a level file a second, whatever the file's size (a build
  // with the sanitizers makes it several times larger). nginx counts a rate from the start of
  // the whole second in which the answer began, so up to two seconds' worth can go at once: the
  // transfer takes three to four seconds.
  static constexpr double kSlowSeconds = 5.0;
  static uint64_t slowRate() {
    return std::max<uint64_t>(1, static_cast<uint64_t>(bundleBytes(30).size() / kSlowSeconds));
  }

  static RunOptions at(const std::string& base) {
    RunOptions o;
    o.server = base;
    return o;
  }
  static std::string origin(const std::string& folder) { return nginx->baseUrl(0) + folder + "/"; }
};

// Every way a static server answers with the level file: downloaded, checked, stored, loaded;
// then the next level's background fetch, the same way.
TEST_F(shellnginx, the_level_downloads_however_the_server_sends_it) {
  struct Row {
    const char* name;
    const char* folder;
    std::string answer;  // how the access log shows the server's first answer
  };
  const Row rows[] = {
      {"plain", "plain", "200 enc=- len=" + std::to_string(bundleBytes(30).size())},
      {"gzip forced", "gzip-forced", "200 enc=gzip"},
      {"gzip on request", "gzip", "200 enc=gzip"},
      {"chunked", "chunked", "200 enc=- len=-"},
      {"close-delimited", "close", "200 enc=- len=-"},
      {"301 redirect", "r301", "301"},
      {"302 redirect", "r302", "302"},
      {"relative redirect", "relative", "302"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string answered = std::string("GET /") + row.folder +
                                 "/farrowmere_assets/assets3/Game30.lfm HTTP/1.1 " + row.answer;
    const int before = nginx->logged(answered);
    TempFolder dir;
    HostingRun run(dir.path(), at(origin(row.folder)));
    ASSERT_TRUE(run.toMap());
    run.openLevel(30);
    ASSERT_TRUE(run.waitNet([&] { return run.stored(30); }));
    // Checked at once: the next level's background fetch moves the same bar later.
    EXPECT_EQ(run.sh().clip("LoaderBar")->currentFrame(), 100) << "full once the file is stored";
    ASSERT_TRUE(run.waitHosted(30));
    EXPECT_EQ(nginx->logged(answered), before + 1) << "not answered so: " << nginx->accessLog();
    EXPECT_EQ(run.levelLabel(), "start");
    ASSERT_TRUE(run.playIntoRoom());
    ASSERT_TRUE(run.waitNet([&] { return !run.hosting().prefetching(); }));
    EXPECT_TRUE(run.stored(31)) << "the next level was fetched in the background";
    EXPECT_EQ(partFiles(dir.path()), std::vector<std::string>{});
  }
}

// Every failing answer ends on the retry notice with nothing stored, and the trace names it.
TEST_F(shellnginx, a_failing_answer_shows_the_retry_and_keeps_nothing) {
  struct Row {
    const char* name;
    const char* folder;
    const char* traced;
  };
  const Row rows[] = {
      {"redirect loop", "loop", "too many redirects"},
      {"not found", "missing", "status 404"},
      {"server error", "e500", "status 500"},
      {"unavailable", "e503", "status 503"},
      {"wrong signature", "badsig", "the downloaded file is refused"},
      {"1 GiB with a length", "huge", "too large"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempFolder dir;
    HostingRun run(dir.path(), at(origin(row.folder)));
    ASSERT_TRUE(run.toMap());
    TraceCapture trace;
    run.openLevel(30);
    ASSERT_TRUE(run.waitRetry());
    EXPECT_TRUE(trace.contains(row.traced));
    EXPECT_FALSE(run.stored(30));
    EXPECT_EQ(partFiles(dir.path()), std::vector<std::string>{});
    EXPECT_EQ(run.sh().clip("MC1")->numChildren(), 0);
  }
}

// A body cut short: nginx always sends what it states, so the project's own server cuts it.
TEST_F(shellnginx, a_body_cut_short_is_refused) {
  test::ContentServerProcess cut;
  const std::vector<uint8_t> level = bundleBytes(30);
  cut.writeFile(std::string(kLevelFolder) + "Game30.lfm", std::string(level.begin(), level.end()));
  ASSERT_TRUE(cut.start()) << cut.error();
  ASSERT_TRUE(cut.setFault(std::string(kLevelFolder) + "Game30.lfm", "truncate:5000"));
  TempFolder dir;
  HostingRun run(dir.path(), at(cut.baseUrl()));
  ASSERT_TRUE(run.toMap());
  TraceCapture trace;
  run.openLevel(30);
  ASSERT_TRUE(run.waitRetry());
  EXPECT_TRUE(trace.contains("truncated"));
  EXPECT_FALSE(run.stored(30));
  EXPECT_EQ(partFiles(dir.path()), std::vector<std::string>{});
}

// A slow body is no stall: it completes, however fast the harness's clock runs meanwhile.
TEST_F(shellnginx, a_slow_body_completes) {
  TempFolder dir;
  HostingRun run(dir.path(), at(origin("slow")));
  ASSERT_TRUE(run.toMap());
  const auto started = std::chrono::steady_clock::now();
  run.openLevel(30);
  run.loop.advance(60000);  // a minute of loop time while the body is on its way
  ASSERT_TRUE(run.waitHosted(30, 60000));
  EXPECT_TRUE(run.stored(30));
  // All but the first two seconds' worth of the rate came at the rate.
  EXPECT_GE(std::chrono::steady_clock::now() - started,
            std::chrono::milliseconds(static_cast<int>((kSlowSeconds - 2.0) * 1000.0 * 0.8)))
      << "the rate limit held the transfer back";
}

// Without a length the bar claims no share of the download while it moves: it stays at its
// start, its caption counts the bytes, and it is full only once the file is complete.
TEST_F(shellnginx, without_a_length_the_bar_counts_bytes_until_the_file_is_complete) {
  TempFolder dir;
  HostingRun run(dir.path(), at(origin("slow-chunked")));
  ASSERT_TRUE(run.toMap());
  run.openLevel(30);
  auto bar = run.sh().clip("LoaderBar");
  ASSERT_TRUE(bar);
  int highestFrame = 0;
  std::vector<std::string> captions;
  ASSERT_TRUE(run.waitNet(
      [&] {
        if (run.stored(30)) return true;
        highestFrame = std::max(highestFrame, bar->currentFrame());
        if (captions.empty() || captions.back() != bar->caption())
          captions.push_back(bar->caption());
        return false;
      },
      60000));
  EXPECT_EQ(bar->currentFrame(), 100) << "full once the file is stored";
  EXPECT_EQ(highestFrame, 1) << "no share shown before the file was complete";
  const auto counted = std::count_if(captions.begin(), captions.end(), [](const std::string& c) {
    return c.find("KB") != std::string::npos || c.find("MB") != std::string::npos;
  });
  EXPECT_GE(counted, 3) << "the caption followed the bytes";
  ASSERT_TRUE(run.waitHosted(30));
}

// 1 GiB without a length: cut off at the level file limit, held on disk and not in memory, and
// removed.
TEST_F(shellnginx, an_endless_body_is_refused_with_memory_bounded) {
  TempFolder dir;
  HostingRun run(dir.path(), at(origin("huge-chunked")));
  ASSERT_TRUE(run.toMap());
  // The peak so far is forgotten: from here VmHWM is this download's.
  { std::ofstream("/proc/self/clear_refs") << "5"; }
  const long baseline = statusKb("VmRSS");
  ASSERT_GT(baseline, 0);
  TraceCapture trace;
  run.openLevel(30);
  ASSERT_TRUE(run.waitRetry(120000));
  const long peak = statusKb("VmHWM");
  EXPECT_TRUE(trace.contains("too large"));
  EXPECT_LT(peak - baseline, 64 * 1024) << "peak " << peak << " kB, baseline " << baseline << " kB";
  EXPECT_FALSE(run.stored(30));
  EXPECT_EQ(partFiles(dir.path()), std::vector<std::string>{});
}

// Publishes, in the folder "sized", level 30 as built and a level 31 whose file is `bytes`
// long (its code padded), signed with the test key. Made in a child process, so that this
// process's memory never held the body.
void publishSized(const fs::path& folder, uint64_t bytes) {
  fs::create_directories(folder);
  writeFile(folder / "Game30.lfm", bundleBytes(30));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto key = movie::readSecretKeyFile(LF_TEST_SIGNING_KEY);
    movie::OpenedBundle built = key ? movie::openBundle(bundleBytes(31), key->publicKey())
                                    : movie::OpenedBundle{};
    if (!built) ::_exit(2);
    movie::BundleContents c = built.contents;
    const uint64_t rest = bytes - std::min<uint64_t>(bytes, packBundle(c, *key).size());
    c.code.resize(c.code.size() + static_cast<size_t>(rest), 0x5a);
    const std::vector<uint8_t> file = packBundle(c, *key);
    std::ofstream out(folder / "Game31.lfm", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    ::_exit(out ? 0 : 3);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  ASSERT_GE(fs::file_size(folder / "Game31.lfm"), bytes);
}

// A level file of 200 MB downloads, is checked and is stored with the memory of one of 1 MB:
// the body streams to disk, its check reads it back in blocks and it is renamed into place.
// Level 31 comes as the background fetch after level 30, which only stores it.
TEST_F(shellnginx, a_large_level_file_is_checked_and_stored_with_memory_bounded) {
  struct Size {
    const char* label;
    uint64_t bytes;
    long peakKb = 0;
  };
  Size sizes[] = {{"1 MB", 1ull << 20}, {"200 MB", 200ull << 20}};
  for (Size& size : sizes) {
    SCOPED_TRACE(size.label);
    publishSized(levels("sized"), size.bytes);
    TempFolder dir;
    HostingRun run(dir.path(), at(origin("sized")));
    ASSERT_TRUE(run.toMap());
    run.openLevel(30);
    ASSERT_TRUE(run.waitHosted(30));
    // The peak so far is forgotten: from here VmHWM is the fetch's.
    { std::ofstream("/proc/self/clear_refs") << "5"; }
    const long baseline = statusKb("VmRSS");
    ASSERT_TRUE(run.playIntoRoom());
    ASSERT_TRUE(run.waitNet([&] { return !run.hosting().prefetching(); }, 240000));
    size.peakKb = statusKb("VmHWM") - baseline;
    ASSERT_TRUE(run.stored(31));
    EXPECT_EQ(fs::file_size(dir.path() / "Game31.lfm"), fs::file_size(levels("sized") / "Game31.lfm"));
    EXPECT_EQ(partFiles(dir.path()), std::vector<std::string>{});
    fs::remove(levels("sized") / "Game31.lfm");
  }
  std::printf("peak memory above the level map's: %ld kB for a 1 MB level file, %ld kB for 200 MB\n",
              sizes[0].peakKb, sizes[1].peakKb);
  EXPECT_LE(sizes[1].peakKb - sizes[0].peakKb, 40 * 1024);
}

// Behind a caching proxy, a changed feed is seen at the next start.
TEST_F(shellnginx, a_changed_feed_passes_a_caching_proxy_at_the_next_start) {
  TempFolder dir;
  writeFile(site("site") / kFeed, feedWith("com.example.first"));
  const std::string proxy = nginx->baseUrl(1);
  const std::string feedAtOrigin = "GET /plain/externaloffers/multipleoffers/newGamePromotion.xml?";
  const int before = nginx->logged(feedAtOrigin);
  {
    HostingRun run(dir.path(), at(proxy));
    ASSERT_TRUE(run.waitNet([&] { return run.sh().PromoAirIDFullProm == "com.example.first"; }));
  }
  writeFile(site("site") / kFeed, feedWith("com.example.second"));
  HostingRun next(dir.path(), at(proxy));
  ASSERT_TRUE(next.waitNet([&] { return next.sh().PromoAirIDFullProm == "com.example.second"; }))
      << "the proxy's cached feed was served: " << next.sh().PromoAirIDFullProm;
  EXPECT_EQ(nginx->logged(feedAtOrigin), before + 2) << "each start's request reached the origin";
}

// A new version in the version list: the old file goes, the level downloads once and is reused.
TEST_F(shellnginx, a_new_version_is_downloaded_once_and_then_reused) {
  const fs::path served = site("versioned") / kLevelFolder;
  writeFile(served / "Game30.lfm", bundleBytes(30));
  writeFile(served / "LevelVersionCheck.xml", std::string("<versions><L30>4</L30></versions>"));
  TempFolder dir;
  {
    Storage s(dir.path());
    ASSERT_TRUE(s.writeBytes("Game30.lfm", bundleBytes(30)));  // version 1, installed earlier
  }
  const std::string base = nginx->baseUrl(3);
  const std::string level = "GET /farrowmere_assets/assets3/Game30.lfm ";
  const int before = nginx->logged(level);
  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    HostingRun run(dir.path(), at(base));
    ASSERT_TRUE(run.toMap());
    ASSERT_TRUE(run.waitNet([&] { return !run.hosting().listedVersions().empty(); }));
    run.openLevel(30);
    ASSERT_TRUE(run.waitHosted(30));
    EXPECT_EQ(run.sh().L[30], 4);
    EXPECT_EQ(nginx->logged(level), before + 1) << "downloaded at the first start only";
    run.sh().MainStorage();
  }
}

// HTTPS with a certificate of the test's CA: trusted through the CA file, refused without it.
TEST_F(shellnginx, https_trusts_the_given_ca_only) {
  const std::string base = nginx->baseUrl(2, "https");
  {
    TempFolder dir;
    RunOptions o = at(base);
    o.caFile = nginx->dir() / "ca.crt";
    HostingRun run(dir.path(), o);
    ASSERT_TRUE(run.toMap());
    run.openLevel(30);
    ASSERT_TRUE(run.waitHosted(30));
    EXPECT_TRUE(run.stored(30));
  }
  TempFolder dir;
  HostingRun run(dir.path(), at(base));  // the system's store does not know the test CA
  ASSERT_TRUE(run.toMap());
  TraceCapture trace;
  run.openLevel(30);
  ASSERT_TRUE(run.waitRetry());
  EXPECT_TRUE(trace.contains("the server's certificate is not trusted")) << [&] {
    std::string all;
    for (const auto& l : trace.lines()) all += l + "\n";
    return all;
  }();
  EXPECT_FALSE(run.stored(30));
}

}  // namespace
}  // namespace lf::shell::hostingtest

#ifdef LF_LANTERNFOLD_BIN
namespace lf::shell::hostingtest {
namespace {

struct Exited {
  int status = -1;
  std::string output;
};

// Runs the executable to its end (at most timeoutS), its output in the result.
Exited runExecutable(const std::vector<std::string>& args, const fs::path& outFile, int timeoutS) {
  std::vector<std::string> a = args;
  std::vector<char*> argv;
  for (std::string& s : a) argv.push_back(s.data());
  argv.push_back(nullptr);
  const auto started = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    const int fd = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, STDOUT_FILENO);
    dup2(fd, STDERR_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
  }
  Exited e;
  int status = 0;
  const auto deadline = started + std::chrono::seconds(timeoutS);
  pid_t r = 0;
  while ((r = waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  if (r == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    e.output = "(killed after " + std::to_string(timeoutS) + " s)\n";
  }
  e.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(outFile);
  std::stringstream text;
  text << in.rdbuf();
  e.output += text.str();
  return e;
}

// The game's executable, headless: level 30 is only on the server, which sends it at a rate that
// takes three to four seconds; the run opens it from the map and plays into its first room, and the next
// start finds it stored.
TEST_F(shellnginx, the_headless_executable_downloads_a_slow_level_and_keeps_it) {
  TempFolder dir;
  const fs::path storage = dir.path() / "storage";
  const std::string base = origin("slower");
  const std::string level = "GET /slower/farrowmere_assets/assets3/Game30.lfm ";
  const int before = nginx->logged(level);
  writeFile(dir.path() / "first.script",
            std::string("wait-label root lang 20000\n"
                        "tap root.Titlecontinue\n"
                        "wait-label root gameselection 2000\n"
                        "tap root.titlemove.nextBtn\n"
                        "advance 500\n"
                        "tap root.titlemove.TotalLevel.L30\n"
                        "wait-label root \"game page\" 2000\n"
                        // The level arrives over seconds of real time; the wait lets it.
                        "wait-label game start 60000\n"
                        "tap game.playbtn\n"
                        "assert-label game inst\n"
                        "tap game.backbtn\n"
                        "advance 50\n"
                        "assert-label game main1\n"));
  writeFile(dir.path() / "second.script", std::string("wait-label root gameselection 20000\n"
                                                      // The map opens at the page it was left on.
                                                      "advance 500\n"
                                                      "tap root.titlemove.TotalLevel.L30\n"
                                                      "wait-label root \"game page\" 2000\n"
                                                      "wait-label game start 5000\n"));
  auto args = [&](const char* script) {
    return std::vector<std::string>{LF_LANTERNFOLD_BIN, "--headless",
                                    "--storage",        storage.string(),
                                    "--server",         base,
                                    "--publisher-key",  testPublisherKey(),
                                    "--script",         (dir.path() / script).string()};
  };
  const Exited first = runExecutable(args("first.script"), dir.path() / "first.out", 240);
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_GE(nginx->answerSeconds(level), (kSlowSeconds - 2.0) * 0.8)
      << "the transfer took seconds of real time";
  EXPECT_TRUE(fs::exists(storage / "Game30.lfm"));
  EXPECT_EQ(nginx->logged(level), before + 1);
  const Exited second = runExecutable(args("second.script"), dir.path() / "second.out", 240);
  ASSERT_EQ(second.status, 0) << second.output;
  EXPECT_EQ(nginx->logged(level), before + 1) << "the stored file was used";
}

}  // namespace
}  // namespace lf::shell::hostingtest
#endif  // LF_LANTERNFOLD_BIN
