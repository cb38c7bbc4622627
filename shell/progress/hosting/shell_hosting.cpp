// The Shell's level-hosting operations: each hands over to the shell's Hosting.
#include "shell/frame/shell.h"
#include "shell/progress/hosting/hosting.h"

namespace lf::shell {

// The Hosting is made on first use and kept for later calls. It has to be owned by a shared_ptr:
// its handlers take weak_from_this(), which would be empty for a plain object, and every click
// would then be dropped without a word.
hosting::Hosting& Shell::hosting() {
  if (!hosting_) hosting_ = std::make_shared<hosting::Hosting>(*this);
  return *hosting_;
}

// Any of these calls may be the one that creates the Hosting, so none needs a set-up step before
// it.
void Shell::newLevelLoader() { hosting().newLoader(); }
void Shell::CheckFileValidate() { hosting().CheckFileValidate(); }
void Shell::Llod() { hosting().Llod(); }
void Shell::homebtn_fun() { hosting().homebtn_fun(); }
void Shell::refFun1() { hosting().refFun1(); }
void Shell::DeleteFile(int32_t level) { hosting().DeleteFile(level); }
void Shell::DeleteFileCheck(int32_t level) { hosting().DeleteFileCheck(level); }
void Shell::levelLanguageChanged() { hosting().levelLanguageChanged(); }
void Shell::gamesoundcong() { hosting().gamesoundcong(); }
void Shell::Ratingfun1() { hosting().Ratingfun1(); }
void Shell::onclickNextprew1() { hosting().onclickNextprew1(); }
void Shell::onclickNextLevel1() { hosting().onclickNextLevel1(); }
void Shell::onclickNextFun() { hosting().onclickNextFun(); }
void Shell::levelSkip_Main() { hosting().levelSkip_Main(); }
void Shell::rateusFun() { hosting().rateusFun(); }
void Shell::levelVersionCheckFun() { hosting().levelVersionCheckFun(); }
void Shell::main_langfun() { hosting().main_langfun(); }
void Shell::pauseHostedLevel() { hosting().pauseHostedLevel(); }
void Shell::resumeHostedLevel() { hosting().resumeHostedLevel(); }
// The one operation here with a result, which is passed back unchanged.
bool Shell::closeLevelViewOnBack() { return hosting().closeLevelViewOnBack(); }
void Shell::resetpause() { hosting().resetpause(); }
void Shell::shared_object(int32_t level) { hosting().shared_object(level); }
void Shell::MainMenu() { hosting().MainMenu(); }

}  // namespace lf::shell
