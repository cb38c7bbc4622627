// The panels that send the player to the maker: the follow panel offered after some level
// completions, the two contact panels (support mail and the maker's four pages), and the three
// store tiles. Every button hands a link to the platform's link opening; the panels bind their
// own buttons when their first frame is built and stay as they are when a link opens.
#pragma once

#include "platform/display/display.h"

namespace lf::shell::online {

class Online;

// The maker's links, silent: the support mail and the four pages.
class MakerLinks {
 public:
  explicit MakerLinks(Online& o) : o_(o) {}
  void EmailOstrel();
  void FbOstrel();
  void TweetOstrel();
  void InstaOstrel();
  void WatsappOstrel();

 private:
  Online& o_;
};

// The follow panel (`socialPopUps`): three of its network buttons also set a follow flag.
class SocialFollowPanel : public MovieClip {
 public:
  void closeBTNFun();
  void fbClick();
  void twitClick();
  void instaClick();
  void whatClick();

 protected:
  void init() override;
};

// The contact panel (`mailpop`): support mail and the four pages, each with a click sound.
class ContactPanel : public MovieClip {
 public:
  void closeFun();
  void EmailOstrel();
  void FbOstrel();
  void TweetOstrel();
  void InstaOstrel();
  void WappFOstrel();

 protected:
  void init() override;
};

// The contact row panel (the shell's `contactPage`): the same links in a row `via`, silent;
// only its close button clicks.
class ContactRowPanel : public MovieClip {
 public:
  void closeFun();

 protected:
  void init() override;
};

// Binds the taps of a contact row's five buttons to the maker's links and shows its mail
// button (the contact row panel and the news panel).
void bindContactRow(MovieClip& row, MakerLinks& links);

// A store tile for another app of the maker (1..3); tile 1 keeps its first label.
class StoreTile : public MovieClip {
 public:
  explicit StoreTile(int index) : index_(index) {}
  void hmcFun();
  void onStage();

 protected:
  void init() override;

 private:
  bool followLanguage();
  int index_;
};

}  // namespace lf::shell::online
