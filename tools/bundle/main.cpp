// bundle: makes and checks signed level files.
//
//   bundle keygen --out KEYFILE
//   bundle pack --key KEYFILE (--level N | --promotion) --description FILE.json --code FILE.so
//               -o OUT
//   bundle verify --pubkey HEX FILE
#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/movie/loader/abi.h"
#include "platform/movie/loader/bundle.h"
#include "platform/movie/movie.h"

namespace {

using namespace lf::movie;

// The level number a promotion movie's bundle carries; no level file has it, so the app can
// tell the two apart by the signed header.
constexpr uint32_t kPromotionLevel = 0;

std::string what(uint32_t level) {
  return level == kPromotionLevel ? "promotion movie" : "level " + std::to_string(level);
}

std::optional<std::vector<uint8_t>> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "bundle: " << path << ": cannot be read\n";
    return std::nullopt;
  }
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Writes through a temp file in the same folder, so a failed run leaves no half-written file.
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  const std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
      std::cerr << "bundle: " << tmp << ": cannot be written\n";
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    std::cerr << "bundle: " << path << ": " << ec.message() << "\n";
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

int keygen(const std::string& out) {
  SecretKey key = SecretKey::generate();
  std::string error;
  if (!writeSecretKeyFile(out, key, &error)) {
    std::cerr << "bundle: " << error << "\n";
    return 1;
  }
  std::cout << key.publicKey().hex() << "\n";
  return 0;
}

int pack(const std::string& keyFile, uint32_t level, const std::string& descriptionFile,
         const std::string& codeFile, const std::string& out) {
  std::string error;
  auto key = readSecretKeyFile(keyFile, &error);
  if (!key) {
    std::cerr << "bundle: " << error << "\n";
    return 1;
  }
  auto description = readFile(descriptionFile);
  auto code = readFile(codeFile);
  if (!description || !code) return 1;

  BundleContents c;
  c.level = level;
  c.description.assign(description->begin(), description->end());
  c.code = std::move(*code);
  // Refuse what the app would refuse after download: a broken description, or code that is
  // not a shared object.
  lf::MovieLoad movie = lf::parseMovie(c.description, descriptionFile);
  if (!movie) {
    std::cerr << "bundle: " << movie.error << "\n";
    return 1;
  }
  if (c.code.size() < 4 || c.code[0] != 0x7f || c.code[1] != 'E' || c.code[2] != 'L' ||
      c.code[3] != 'F') {
    std::cerr << "bundle: " << codeFile << ": not a shared object\n";
    return 1;
  }
  // The header states the interface the module itself was built against, whatever this tool
  // was built with: the app refuses a file of another interface before it opens the code.
  const std::optional<uint32_t> stamped = codeInterfaceVersion(c.code);
  if (!stamped) {
    std::cerr << "bundle: " << codeFile
              << ": states no engine interface (not built with LF_MOVIE_MODULE)\n";
    return 1;
  }
  c.interfaceVersion = *stamped;
  if (!writeFile(out, packBundle(c, *key))) return 1;
  std::cout << out << ": " << what(level) << ", engine interface " << c.interfaceVersion
            << ", signed by " << key->publicKey().hex() << "\n";
  return 0;
}

int verify(const std::string& pubkey, const std::string& file) {
  std::string error;
  auto key = parsePublicKey(pubkey, &error);
  if (!key) {
    std::cerr << "bundle: " << error << "\n";
    return 2;
  }
  auto bytes = readFile(file);
  if (!bytes) return 2;
  OpenedBundle b = openBundle(*bytes, *key);
  if (!b) {
    std::cerr << file << ": " << b.error << "\n";
    return 1;
  }
  std::cout << file << ": good: " << what(b.contents.level) << ", engine interface "
            << b.contents.interfaceVersion << ", description " << b.contents.description.size()
            << " bytes, code " << b.contents.code.size() << " bytes\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Makes and checks signed level files"};
  app.require_subcommand(1);

  std::string keyOut;
  auto* kg = app.add_subcommand("keygen", "Make a signing key; prints its public key (hex)");
  kg->add_option("--out", keyOut, "Secret key file to create (mode 0600)")->required();

  std::string keyFile, descriptionFile, codeFile, out;
  uint32_t level = kPromotionLevel;
  auto* pk = app.add_subcommand("pack", "Pack and sign a level file or a promotion movie");
  pk->add_option("--key", keyFile, "Secret key file")->required()->check(CLI::ExistingFile);
  auto* levelOpt =
      pk->add_option("--level", level, "Level number")->check(CLI::Range(1u, 100000u));
  bool promotion = false;
  auto* promoOpt =
      pk->add_flag("--promotion", promotion, "Pack a promotion movie (it carries level number 0)");
  levelOpt->excludes(promoOpt);
  pk->add_option("--description", descriptionFile, "Movie description (JSON)")
      ->required()
      ->check(CLI::ExistingFile);
  pk->add_option("--code", codeFile, "Code module (.so)")->required()->check(CLI::ExistingFile);
  pk->add_option("-o,--out", out, "Bundle file to write")->required();

  std::string pubkey, file;
  auto* vf = app.add_subcommand("verify", "Check a level file's signature and header");
  vf->add_option("--pubkey", pubkey, "Publisher public key (64 hex digits)")->required();
  vf->add_option("file", file, "Level file")->required();

  CLI11_PARSE(app, argc, argv);
  if (*kg) return keygen(keyOut);
  if (*pk) {
    if (!*levelOpt && !promotion) {
      std::cerr << "bundle: pack needs --level N or --promotion\n";
      return 1;
    }
    return pack(keyFile, level, descriptionFile, codeFile, out);
  }
  return verify(pubkey, file);
}
