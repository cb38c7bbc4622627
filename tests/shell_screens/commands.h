// Script commands for runs of the shell, on top of the standard ones (app/script): assertions on
// the stored main record, the shell's fields, the sounds the null backend recorded, the
// analytics log and the app's quit; and the runner that plays a script on a ShellRun.
//
//   assert-record KEY VALUE            the stored record's KEY, as text
//   assert-record-contains KEY VALUE   the stored list KEY holds VALUE
//   assert-field NAME VALUE            a shell field, as text
//   assert-playing CLASS N             N sounds of CLASS are playing
//   clear-sounds                       forgets the sounds played so far
//   assert-played CLASS N              N plays of CLASS since clear-sounds
//   assert-analytics EVENT ITEM N      N events EVENT with item ITEM ("*": any) in the log
//   assert-x PATH X                    an object's x position
//   assert-links KIND N                N links of KIND opened (url, mail, share, ...)
//   assert-quit true|false             the app asked to end
//   deactivate, activate               the app to the background and back (standard commands)
#pragma once

#include <filesystem>
#include <string>

#include "app/script/script.h"
#include "shell/frame/tests/shell_run.h"

namespace lf::shell::screens_e2e {

lf::script::Registry shellRegistry(testing::ShellRun& run);

// Runs the script file `name` (in this folder's scripts/) on the run; snapshots go to
// `snapshotDir` when the build can draw them. "" when it passed, else what went wrong.
std::string runScript(testing::ShellRun& run, const std::string& name,
                      const std::filesystem::path& snapshotDir);

// The build draws snapshots (the SDL front-end is there).
bool canSnapshot();

}  // namespace lf::shell::screens_e2e
