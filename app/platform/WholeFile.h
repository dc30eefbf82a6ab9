#pragma once
// Files the program writes for the user (settings files, transaction lists, pictures, printed
// pages): written whole or not at all. The bytes go to a new file beside the target, are flushed
// to the disk and then renamed over the target, so a failure at any step leaves the old file as
// it was; no step falls back to writing into the target itself. A temporary file that a writer
// killed in the middle left behind is removed by the next write of that target.

#include <QByteArray>
#include <QString>

namespace wholefile {

struct Outcome {
    bool ok = false;
    int error = 0; // the system's error number of the failed step
    QString reason; // the words for the user, empty on success
};

// Writes data as the whole content of the local file path. An existing file keeps its mode, a
// read-only one is not replaced; a symbolic link is followed to the file it names.
Outcome write(const QString &path, const QByteArray &data);

// The temporary name beside a target that write() and its callers' other writers use:
// ".NAME.<1 to 7 digits and small letters>.part".
QString temporaryBeside(const QString &path);
// Whether a file name has that form; for the target name when one is given.
bool isTemporaryName(const QString& name, const QString& targetName = QString());

// Removes the temporary files of that form that writers which have ended left in the folder (a
// save killed in the middle); a write removes those of its own target. Only regular files of this
// user are removed, and only while no writer of this program works in the folder: writers hold
// the folder's lock shared (flock) while their temporary file exists, a sweep takes it alone
// without waiting and removes nothing when it cannot. The number removed.
int removeLeftovers(const QString& folder);
// Moves a finished temporary file over the target (keeping the target's mode) and makes the
// rename durable; the temporary file is removed on failure.
Outcome replaceWith(const QString &temporary, const QString &path);

// The words for a system error number met while writing: "No space left on the device", "The
// folder is read-only", ... or the system's own text.
QString reason(int error);

// Why a folder cannot take a file of about `bytes` bytes now: the outcome of writing (and
// removing) a scratch file of that size there.
Outcome probeFolder(const QString &folder, qint64 bytes);

} // namespace wholefile
