#pragma once
// The user's data folder on Linux (the XDG base directory rules) and the private files the library
// keeps in it: folders 0700, files 0600, every write to a temporary file in the same folder that is
// flushed to the disk and then renamed over the old file, so that a failed write leaves the old
// file as it was.

#include <cstdint>
#include <string>
#include <vector>

namespace tamber {

// $XDG_DATA_HOME when it is set to an absolute path, else the home folder followed by
// "/.local/share" ($HOME, else the password database). No trailing separator. Empty when no
// home folder is known.
std::string XdgDataHome();

// Creates every missing folder along an absolute path with mode 0700 (folders that exist keep
// their mode). False when the path is not absolute or a piece cannot be created or is no folder.
bool CreatePrivateFolderPath(const std::string& path);

// Replaces the file at path with the bytes: a temporary file (mode 0600) in the same folder is
// written, flushed with fsync, renamed over path, and the folder is flushed. On failure the
// temporary file is removed, the file at path is left as it was, the result is false and error
// holds the reason (when error is given).
bool WritePrivateFile(const std::string& path, const std::string& bytes, std::string* error = nullptr);

// The whole content of a regular file; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& bytes);

// The names of the regular files in a folder, in the order the system lists them (no ".", "..",
// folders or other kinds of entries). A missing folder gives an empty list.
std::vector<std::string> RegularFilesIn(const std::string& folder);

// Removes a file; true when it was removed.
bool RemoveFile(const std::string& path);

} // namespace tamber
