#pragma once
// The downloaded installer of a new program version: the private folder it lands in, the file
// names it may have, the check of its detached Ed25519 signature against the build's installer
// key, the check of its version against the announced release and the running program, and its
// start once the running program has ended.
//
// The folder is $XDG_CACHE_HOME/HALVERN/Kettara/Update/ (~/.cache when XDG_CACHE_HOME is unset
// or not absolute), mode 0700, emptied before each download and when the program starts, and
// kept when it ends: a package installer may still read the file after the program closed.

#include <QByteArray>
#include <QString>
#include <QVariantMap>

namespace update_installer {

// Installers are at most this large.
inline constexpr qint64 kMaxInstallerBytes = qint64(512) * 1024 * 1024;
// The detached signature: R || S.
inline constexpr qint64 kSignatureBytes = 64;

// The folder's path (without a trailing "/").
QString folderPath();
// Makes the folder when missing and empties it; false when it is not a directory of this user
// with mode 0700 afterwards (a link, another owner, wider rights that cannot be taken back).
bool prepareFolder();

// The installer's file name from the address it was downloaded from: the part after the last
// "/"; empty when that part is not a name the program starts (letters, digits and "._+~-" only,
// no leading "." or "-", ending in ".AppImage" or ".deb").
QString installerName(const QString &address);

// Whether the build carries an installer key; without one no installer is ever accepted.
bool canVerify();
// Whether signature (64 bytes) is the installer key's Ed25519 signature of data; false when the
// build has no installer key.
bool signatureValid(const QByteArray &data, const QByteArray &signature);
// The same against another raw public key (32 bytes); tests and tools.
bool signatureValid(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKey);

// Writes data to the folder under name (mode 0600), replacing what is there; false when it
// cannot be written whole.
bool writeInstaller(const QString &path, const QByteArray &data);
// Reads the written file back and checks signature over its bytes; the file is deleted when the
// check fails or the file cannot be read.
bool checkInstaller(const QString &path, const QByteArray &signature);
// The version a Debian package's control file gives (dpkg-deb -f FILE Version); empty when it
// cannot be read. Other installers carry no version that can be read.
QString installerVersion(const QString &path);
// The version map (major, minor, revision, date) of a package version "A.B.C.D", with an epoch
// ("N:") and a Debian revision ("-R") allowed around it; empty when it has another form.
QVariantMap versionOfPackage(const QString &version);
// Why an installer of version (a package version) is refused: empty when it is the announced
// release (major, minor and revision, and the date when the announcement has one) and not older
// than the running program.
QString versionProblem(const QString &version, const QVariantMap &announced, const QVariantMap &running);
// Starts the checked installer detached in the folder once the process waitFor has ended (so that
// its single-instance lock and socket are free): a package through xdg-open, an AppImage itself
// (made executable for this user). A small starter process, detached at once, does the waiting.
// False when the starter did not start.
bool startInstaller(const QString &path, qint64 waitFor);

} // namespace update_installer
