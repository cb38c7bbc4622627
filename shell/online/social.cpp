/*
 * Panels that lead from the shell to outside pages. The network buttons of the panels all end in
 * MakerLinks, which takes the address from the link table and passes it to Online::openLink, while
 * the mail buttons go to Online::openMail. The panels add their own effects around that call: a
 * click sound, a follow flag, or nothing in the contact row. Store tiles take another way,
 * building a store page link from their index. Listeners are attached by the frame 1 scripts, and
 * the handlers look up the shell at the time of the tap.
 */
#include "shell/online/social.h"

#include "shell/frame/shell.h"
#include "shell/online/online.h"

namespace lf::shell::online {

namespace {
// A name that finds no button is skipped, so one list of names can serve panels that lack some of
// them.
template <class C, class F>
void onTap(MovieClip& panel, std::string_view path, C* obj, F fn) {
  if (auto b = find<DisplayObject>(&panel, path)) b->addEventListener(ev::Click, obj, fn);
}

// The follow flags live on the shell and in the record; the file gets them with the next write.
void follow(Shell& sh, bool& flag) {
  // Set before toRecord, so that the record receives true; a later tap just repeats it.
  flag = true;
  sh.toRecord(flag);
}
}  // namespace

// ---- the maker's links ----

void MakerLinks::EmailOstrel() { o_.openMail(); }
// This and the next three read the table at the tap, so a changed entry works without binding
// again. An empty entry opens nothing.
void MakerLinks::FbOstrel() { o_.openLink(o_.links.table.socialPage); }
void MakerLinks::TweetOstrel() { o_.openLink(o_.links.table.shortMessagePage); }
void MakerLinks::InstaOstrel() { o_.openLink(o_.links.table.photoPage); }
void MakerLinks::WatsappOstrel() { o_.openLink(o_.links.table.messagingChannel); }

// The listeners are bound to links by address, so pass the MakerLinks that lives in Online and not
// a temporary.
void bindContactRow(MovieClip& row, MakerLinks& links) {
  if (auto mail = row.getChildByName("mailostrel")) mail->setVisible(true);
  onTap(row, "mailostrel", &links, &MakerLinks::EmailOstrel);
  onTap(row, "fbostrel", &links, &MakerLinks::FbOstrel);
  onTap(row, "tweetostrel", &links, &MakerLinks::TweetOstrel);
  onTap(row, "instaostrel", &links, &MakerLinks::InstaOstrel);
  onTap(row, "watsappostrel", &links, &MakerLinks::WatsappOstrel);
}

// ---- follow panel ----

void SocialFollowPanel::init() {
  addFrameScript(1, [this] {
    setVisible(false);
    onTap(*this, "mcClose", this, &SocialFollowPanel::closeBTNFun);
    onTap(*this, "fbBtn", this, &SocialFollowPanel::fbClick);
    onTap(*this, "twitBtn", this, &SocialFollowPanel::twitClick);
    onTap(*this, "instaBtn", this, &SocialFollowPanel::instaClick);
    onTap(*this, "whatBtn", this, &SocialFollowPanel::whatClick);
  });
}

void SocialFollowPanel::closeBTNFun() {
  if (Shell* sh = shellOf(this)) sh->ClickSound();
  setVisible(false);
}

// The flag stands for the tap, not for a real follow: it is set before the link opens, and
// openLink reports no result. The two handlers below work alike with flags of their own.
void SocialFollowPanel::fbClick() {
  Shell* sh = shellOf(this);
  if (!sh) return;
  follow(*sh, sh->socA);
  sh->online().makerLinks.FbOstrel();
  sh->ClickSound();
}

void SocialFollowPanel::twitClick() {
  Shell* sh = shellOf(this);
  if (!sh) return;
  follow(*sh, sh->socB);
  sh->online().makerLinks.TweetOstrel();
  sh->ClickSound();
}

void SocialFollowPanel::instaClick() {
  Shell* sh = shellOf(this);
  if (!sh) return;
  follow(*sh, sh->socC);
  sh->online().makerLinks.InstaOstrel();
  sh->ClickSound();
}

// This network has no follow flag, so the tap changes nothing in the record.
void SocialFollowPanel::whatClick() {
  Shell* sh = shellOf(this);
  if (!sh) return;
  sh->online().makerLinks.WatsappOstrel();
  sh->ClickSound();
}

// ---- contact panel ----

void ContactPanel::init() {
  addFrameScript(1, [this] {
    // Unlike the follow panel, this one doesn't hide itself here; its visibility is left to the
    // code that places it.
    stop();
    onTap(*this, "btnClose", this, &ContactPanel::closeFun);
    onTap(*this, "mailostrel", this, &ContactPanel::EmailOstrel);
    onTap(*this, "fbostrel", this, &ContactPanel::FbOstrel);
    onTap(*this, "tweetostrel", this, &ContactPanel::TweetOstrel);
    onTap(*this, "instaostrel", this, &ContactPanel::InstaOstrel);
    onTap(*this, "Wappostrel", this, &ContactPanel::WappFOstrel);
  });
}

void ContactPanel::closeFun() {
  if (Shell* sh = shellOf(this)) sh->ClickSound();
  setVisible(false);
}

namespace {
// A contact panel's link, then its click.
void linkAndClick(const DisplayObject* panel, void (MakerLinks::*link)()) {
  // The member pointer selects the link, so the five handlers below share one shell check and one
  // order of link and click.
  Shell* sh = shellOf(panel);
  if (!sh) return;
  (sh->online().makerLinks.*link)();
  sh->ClickSound();
}
}  // namespace

void ContactPanel::EmailOstrel() { linkAndClick(this, &MakerLinks::EmailOstrel); }
void ContactPanel::FbOstrel() { linkAndClick(this, &MakerLinks::FbOstrel); }
void ContactPanel::TweetOstrel() { linkAndClick(this, &MakerLinks::TweetOstrel); }
void ContactPanel::InstaOstrel() { linkAndClick(this, &MakerLinks::InstaOstrel); }
void ContactPanel::WappFOstrel() { linkAndClick(this, &MakerLinks::WatsappOstrel); }

// ---- contact row panel ----

void ContactRowPanel::init() {
  addFrameScript(1, [this] {
    stop();
    onTap(*this, "btnClose", this, &ContactRowPanel::closeFun);
    // The close button is bound before this lookup, so it works even where there is no shell or no
    // row.
    Shell* sh = shellOf(this);
    auto row = child("via");
    if (sh && row) bindContactRow(*row, sh->online().makerLinks);
  });
}

void ContactRowPanel::closeFun() {
  if (Shell* sh = shellOf(this)) sh->ClickSound();
  setVisible(false);
}

// ---- store tiles ----

void StoreTile::init() {
  addFrameScript(1, [this] {
    // A tile that has no shell yet waits for the Added event and tries again then.
    if (!followLanguage()) addEventListener(ev::Added, this, &StoreTile::onStage);
    onTap(*this, "hmc", this, &StoreTile::hmcFun);
  });
}

// Tiles 2 and 3 show the current language; a tile built away from the shell takes it when it
// is added to it.
bool StoreTile::followLanguage() {
  // True means that nothing is left to wait for, which holds for tile 1 at once. False is returned
  // only when the shell can't be found yet.
  if (index_ <= 1) return true;
  Shell* sh = shellOf(this);
  if (!sh) return false;
  sh->online().toLanguage(child("txt"));
  return true;
}

void StoreTile::onStage() {
  // The listener goes only after success: a tile added to a parent that is itself outside the
  // shell keeps it for the next Added event.
  if (followLanguage()) removeEventListener(ev::Added, this, &StoreTile::onStage);
}

void StoreTile::hmcFun() {
  Shell* sh = shellOf(this);
  // The index is checked before it is used on the table: tiles 1 to 3 read entries 0 to 2, and any
  // other index gives neither click nor link.
  if (!sh || index_ < 1 || index_ > 3) return;
  sh->ClickSound();
  LinkDispatcher& links = sh->online().links;
  sh->online().openLink(links.storePage(links.table.storeTileApps[static_cast<size_t>(index_ - 1)]));
}

}  // namespace lf::shell::online
