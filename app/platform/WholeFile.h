#pragma once
// Files the program writes for the user (settings files, transaction lists, pictures, printed
// pages): written whole or not at all. The bytes go to a new file beside the target, are flushed
// to the disk and then renamed over the target, so a failure at any step leaves the old file as
// it was; no step falls back to writing into the target itself. A new file is the user's alone
// (0600): what the program writes for the user names the device and its wallets. The temporary
// file carries the program's mark (".NAME.kettara-<32 hexadecimal digits>.part"), which no other
// program's file has by chance; one that a writer killed in the middle left behind is removed by
// the next write of that target. Outside the program's own folders a file without the mark is
// never removed.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace wholefile {

struct Outcome {
    bool ok = false;
    int error = 0; // the system's error number of the failed step
    QString reason; // the words for the user, empty on success
};

// Writes data as the whole content of the local file path. A new file is made owner-only (0600),
// an existing file keeps its mode, a read-only one is not replaced, nor another user's in a shared
// folder (replaceWith). A chain of symbolic links (any number up to the system's 40) is followed to
// the file at its end, resolved once: the temporary file is made beside that file and renamed over
// it. A save that cannot be made leaves no temporary file and says why (a chain that goes round in
// a circle, a link into a folder that does not exist).
Outcome write(const QString& path, const QByteArray& data);

// The folder a write of path makes its temporary file in: the path's own, or that of the file at
// the end of its links.
QString folderOfWrite(const QString& path);

// A new temporary name beside a target, carrying the program's mark:
// ".NAME.kettara-<32 hexadecimal digits, 128 random bits>.part". A target name too long for the
// mark to fit in a file name is shortened in it.
QString temporaryBeside(const QString& path);
// Whether a file name carries the mark; of the target name when one is given.
bool isTemporaryName(const QString& name, const QString& targetName = QString());
// Whether a file name has the form that releases before the mark wrote:
// ".NAME.<1 to 7 digits and small letters>.part". Only the program's own folders, where nothing
// else writes, take it for the program's: a user's own files elsewhere have that form.
bool isUnmarkedTemporaryName(const QString& name);

// Which leftovers a sweep takes.
enum class Leftovers {
    Marked, // only files carrying the mark: any folder of the user's
    MarkedAndUnmarked, // those and the earlier unmarked form: the program's own folders only
};

// Removes the temporary files that writers which have ended left in the folder (a save killed in
// the middle); a write removes the marked ones of its own target. Only regular files of this user
// are removed, and only while no writer of this program works in the folder: writers hold the
// folder's lock shared (flock) while their temporary file exists, a sweep takes it alone without
// waiting and removes nothing when it cannot. The number removed.
int removeLeftovers(const QString& folder, Leftovers kinds = Leftovers::Marked);
// A folder to sweep and what a sweep takes there.
struct Sweep {
    QString folder;
    Leftovers kinds;
};
// The sweeps of the program's own folders (own: every leftover form) and of the user's folders the
// program saves into (users: the marked ones only). Paths are cleaned; empty, relative and resource
// (":/...") ones are left out, and a folder named twice is swept once, as the program's own when it
// is one.
QList<Sweep> sweepsOf(const QStringList& own, const QStringList& users);

// Moves a finished temporary file over the target (the file at the end of path's links, keeping its
// mode) and makes the rename durable; the temporary file is removed on failure. A temporary that is
// not one of the target's marked temporary names beside it is neither moved nor removed (EINVAL).
// Another user's file in a shared folder (one with the sticky bit, as /tmp) is never replaced: "The
// file belongs to another user".
Outcome replaceWith(const QString& temporary, const QString& path);

// The words for a system error number met while writing: "No space left on the device", "The
// folder is read-only", ... or the system's own text.
QString reason(int error);

// Why a folder cannot take a file of about `bytes` bytes now: the outcome of writing (and
// removing) a scratch file of that size there.
Outcome probeFolder(const QString& folder, qint64 bytes);

} // namespace wholefile
