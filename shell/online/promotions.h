// Promotion movies and two of the promotions that show them.
//
// A promotion movie is downloaded content with code, so it goes the way of every movie that is
// not in the app package: download, verify (a bundle signed with the publisher key, carrying the
// promotion mark: level number 0), store, load from the verified bytes. A cached file is
// verified again before each load, and one that fails is deleted. The shell hands itself only
// to a movie that loaded this way.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/movie/loader/loader.h"
#include "platform/net/feeds.h"
#include "platform/net/http.h"

namespace lf::shell {
class Shell;
}

namespace lf::shell::online {

class Online;

// The level number a promotion bundle carries: no level file can pass for a promotion.
inline constexpr uint32_t kPromotionMark = 0;

// The bytes are a promotion movie signed with the publisher key. *why says why not.
bool verifyPromotionMovie(const movie::MovieHost& host, std::span<const uint8_t> bytes,
                          std::string* why);

// One promotion movie and its cache file in the storage folder.
class PromoMovie {
 public:
  using Done = std::function<void(bool ok)>;
  using Loaded = std::function<void(std::shared_ptr<movie::Loader>)>;

  PromoMovie(Online& o, std::string cacheName);
  ~PromoMovie();

  const std::string& cacheName() const { return cacheName_; }
  bool cached() const;
  // Downloads from url; only a verified movie is stored. done(false) on any failure (what was
  // cached before stays).
  void download(const std::string& url, Done done);
  // Reads the cached file, verifies it and loads it; a file that fails is deleted. loaded gets
  // the loader on completion only.
  void load(Loaded loaded, Done failed = nullptr);
  // Download, verify and load without touching the cache (the icon copy).
  void fetchAndLoad(const std::string& url, Loaded loaded);
  void remove();
  // The loader of the movie on show, if any.
  std::shared_ptr<movie::Loader> loader;

 private:
  void loadBytes(std::vector<uint8_t> bytes, Loaded loaded, Done failed);
  Online& o_;
  std::string cacheName_;
  HttpRequest request_;
  std::shared_ptr<movie::Loader> pending_;  // a load under way
};

// The new-release promotion in the new-release button area (started by PromoteGame only).
class NewReleasePromotion {
 public:
  explicit NewReleasePromotion(Online& o);
  void PromoteGame();
  void PromoteXML_Complete(std::string_view text);
  void ChangePromo();
  void load_Promotion();
  void loadPromotion();
  void Promo_READ_Complete(const std::shared_ptr<movie::Loader>& l);
  void ChangeOrder();
  void CheckPromoNum();
  void navToPromotion();
  void relabel();  // the loaded promotion's texts in the current language

  PromoMovie movie;

 private:
  void readEntry(bool withName);
  Online& o_;
  Shell& sh_;
  XmlDocument feed_;
  HttpRequest request_;
};

// The full-screen promotion in FullMc (started by PromoteGameFull only).
class FullPromotion {
 public:
  explicit FullPromotion(Online& o);
  void PromoteGameFull();
  void CheckPromoNumFull();
  void PromoteXMLFull_Complete(std::string_view text);
  void AssignmentsFull();
  void ChangePromoFull();
  void load_PromotionFull();
  void Promo_READ_CompleteFull(const std::shared_ptr<movie::Loader>& l);
  void navToPromotionFull();
  void clsPromotion();
  void ShowFullPromotion() {}
  // A draw in 1..4 (0 only for a fraction of exactly 0); replaceable for tests.
  std::function<double()> fraction;

  PromoMovie movie;

 private:
  void decide(const std::string& appId);
  Online& o_;
  Shell& sh_;
  XmlDocument feed_;
  HttpRequest request_;
};

}  // namespace lf::shell::online
