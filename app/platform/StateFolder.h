#pragma once
// The program's per-user state folder: $XDG_STATE_HOME/HALVERN/Kettara (the home folder's
// .local/state when XDG_STATE_HOME is unset or not an absolute path), where the debug log goes
// until the user picks an output folder.

#include <QString>

namespace state_folder {

// The folder's path; it is made (user-only access, 0700) when missing. Empty when it cannot be made.
QString ensure();
// The folder's path, whether it exists or not.
QString path();

} // namespace state_folder
