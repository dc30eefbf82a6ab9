/*
 * Carries a program update from its download address to a started installer. The steps are a
 * checked file name, a private and emptied folder, the written file, a signature check on what is
 * on disk, a version comparison, and a start delayed until this program has ended. The functions
 * share no state and report failure through false, an empty result or a message, so the caller
 * keeps the order. startInstaller checks neither signature nor version, so those checks have to
 * pass before it is called.
 */
#include "application/UpdateInstaller.h"

#include "bridge/KtLib.h"

#include <tamberlib/UpdateSigningSettings.h>

#include <QDate>
#include <QRegularExpression>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>

#include <openssl/evp.h>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <tuple>

namespace update_installer {

namespace {

bool nameCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '.' || u == '_'
        || u == '+' || u == '~' || u == '-';
}

bool isAppImage(const QString &name)
{
    return name.endsWith(QLatin1String(".AppImage"));
}

} // namespace

// A relative cache path counts as unset, as the XDG rules ask. Cleaning removes a trailing slash,
// so a base of "/tmp/c/" does not lead to a doubled one.
QString folderPath()
{
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.cache");
    return QDir::cleanPath(base) + QStringLiteral("/HALVERN/Kettara/Update");
}

bool prepareFolder()
{
    const QString path = folderPath();
    const QString parent = QFileInfo(path).path();
    if (!QDir().mkpath(parent))
        return false;
    const QByteArray native = QFile::encodeName(path);
    // Creating the folder with its final mode leaves no moment in which others could enter it. A
    // folder already there is accepted for now and judged by the checks that follow.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    // lstat does not follow links, so a symbolic link in the folder's place fails the directory
    // test even if it points to a directory.
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return false;
    // The mask includes the set-id and sticky bits, so a mode of 02700 is also reset to 0700.
    if ((info.st_mode & 07777) != 0700 && ::chmod(native.constData(), 0700) != 0)
        return false;

    QDirIterator entries(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    bool emptied = true;
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        // isDir() follows links. Without the second test a link to a directory would have its
        // target emptied; this way only the link is removed. Each removal stands before "&&
        // emptied", so one failure does not stop the rest.
        if (entry.isDir() && !entry.isSymLink())
            emptied = QDir(entry.filePath()).removeRecursively() && emptied;
        else
            emptied = QFile::remove(entry.filePath()) && emptied;
    }
    return emptied;
}

QString installerName(const QString &address)
{
    // Without a slash lastIndexOf gives -1 and the whole address is taken. A query stays in the
    // name, so "k.deb?x=1" is refused for its question mark.
    const QString name = address.mid(address.lastIndexOf(QLatin1Char('/')) + 1);
    // A leading dash could be taken for an option by a command given the name, and a leading dot
    // covers hidden names and "..".
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char('-')))
        return QString();
    for (const QChar c : name)
        if (!nameCharacter(c))
            return QString();
    const bool appImage = isAppImage(name) && name.size() > 9;
    const bool package = name.endsWith(QLatin1String(".deb")) && name.size() > 4;
    return appImage || package ? name : QString();
}

// An Ed25519 public key has 32 bytes. With a built-in key of another length the two-argument
// signatureValid refuses everything.
bool canVerify()
{
    return QByteArray::fromHex(KETTARA_UPDATE_SIGNING_KEY).size() == 32;
}

bool signatureValid(const QByteArray &data, const QByteArray &signature)
{
    return canVerify() && signatureValid(data, signature, QByteArray::fromHex(KETTARA_UPDATE_SIGNING_KEY));
}

bool signatureValid(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKey)
{
    if (signature.size() != kSignatureBytes || publicKey.size() != 32)
        return false;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
            reinterpret_cast<const unsigned char *>(publicKey.constData()), std::size_t(publicKey.size())),
        &EVP_PKEY_free);
    if (!key)
        return false;
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // The digest argument is null because Ed25519 does its own hashing. OpenSSL then accepts only
    // the one-shot verify call, so the data must be in memory as a whole.
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // Only 1 means a match; 0 is a mismatch and a negative value an error, so testing for non-zero
    // would accept errors.
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
               std::size_t(signature.size()), reinterpret_cast<const unsigned char *>(data.constData()),
               std::size_t(data.size()))
        == 1;
}

bool writeInstaller(const QString &path, const QByteArray &data)
{
    // The data goes to a temporary file that commit() renames into place, so the path does not
    // hold a half-written installer.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool checkInstaller(const QString &path, const QByteArray &signature)
{
    QFile file(path);
    bool valid = false;
    if (file.open(QIODevice::ReadOnly)) {
        // The bytes are read back from disk, so the check covers what was stored and not what was
        // downloaded into memory.
        const QByteArray written = file.readAll();
        valid = file.error() == QFileDevice::NoError && signatureValid(written, signature);
        file.close();
    }
    if (!valid)
        QFile::remove(path);
    return valid;
}

QString installerVersion(const QString &path)
{
    if (!path.endsWith(QLatin1String(".deb")))
        return QString();
    QProcess dpkg;
    dpkg.setProcessChannelMode(QProcess::SeparateChannels);
    dpkg.start(QStringLiteral("dpkg-deb"), { QStringLiteral("-f"), path, QStringLiteral("Version") });
    // False also means that the tool could not be started. After a timeout the killed process is
    // waited for, so that it has ended before the QProcess object goes.
    if (!dpkg.waitForFinished(30000)) {
        dpkg.kill();
        dpkg.waitForFinished();
        return QString();
    }
    if (dpkg.exitStatus() != QProcess::NormalExit || dpkg.exitCode() != 0)
        return QString();
    const QByteArray out = dpkg.readAllStandardOutput().trimmed();
    if (out.size() > 256 || out.contains('\n'))
        return QString();
    return QString::fromLatin1(out);
}

namespace {

// Orders versions: major, minor, revision, then the date (none before any).
std::tuple<int, int, int, qint64> versionKey(const QVariantMap &version)
{
    // Missing members count as 0. Tuples compare from the left, so 1.2.9 comes before 1.3.0
    // whatever their dates.
    const QDate date = version.value(QStringLiteral("date")).toDate();
    return { version.value(QStringLiteral("major")).toInt(), version.value(QStringLiteral("minor")).toInt(),
        version.value(QStringLiteral("revision")).toInt(), date.isValid() ? date.toJulianDay() : 0 };
}

QString versionText(const QVariantMap &version)
{
    return QStringLiteral("%1.%2.%3")
        .arg(version.value(QStringLiteral("major")).toInt())
        .arg(version.value(QStringLiteral("minor")).toInt())
        .arg(version.value(QStringLiteral("revision")).toInt());
}

} // namespace

QVariantMap versionOfPackage(const QString &version)
{
    // An epoch and a package suffix are allowed but not captured: "2:1.4.2024.0315-1" passes on
    // "1.4.2024.0315". The pattern checks only the shape, so the date is tested separately below.
    static const QRegularExpression form(QStringLiteral("^(?:[0-9]+:)?([0-9]{1,9}\\.[0-9]{1,9}\\.[0-9]{4}\\.[0-9]{4})(?:-[A-Za-z0-9.+~]+)?$"));
    const QRegularExpressionMatch match = form.match(version);
    if (!match.hasMatch())
        return {};
    const QVariantMap map = KtLib::buildVersionMap(match.captured(1));
    if (!map.value(QStringLiteral("date")).toDate().isValid())
        return {};
    return map;
}

QString versionProblem(const QString &version, const QVariantMap &announced, const QVariantMap &running)
{
    const QVariantMap found = versionOfPackage(version);
    if (found.isEmpty())
        return QStringLiteral("The update's version cannot be read");
    if (announced.isEmpty())
        return QStringLiteral("No update was announced for this download");
    auto [major, minor, revision, day] = versionKey(found);
    const auto [wantedMajor, wantedMinor, wantedRevision, wantedDay] = versionKey(announced);
    // The day is compared only if the announcement has one; without it any date of the announced
    // version is accepted.
    if (major != wantedMajor || minor != wantedMinor || revision != wantedRevision || (wantedDay != 0 && day != wantedDay))
        return QStringLiteral("The update is version %1, not the announced %2").arg(versionText(found), versionText(announced));
    // Only a strictly older version is refused, so the running version can be installed again.
    if (versionKey(found) < versionKey(running))
        return QStringLiteral("The update (%1) is older than this program (%2)").arg(versionText(found), versionText(running));
    return QString();
}

bool startInstaller(const QString &path, qint64 waitFor)
{
    const QString folder = QFileInfo(path).path();
    QStringList command;
    if (isAppImage(path)) {
        // writeInstaller leaves the file without execute permission, which an AppImage needs to
        // run.
        if (!QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
            return false;
        command = { path };
    } else {
        command = { QStringLiteral("xdg-open"), path };
    }
    // The pid and the command are the script's arguments, never part of its text.
    static const QString starter = QStringLiteral(
        "pid=$1; shift; while kill -0 \"$pid\" 2>/dev/null; do sleep 0.2; done; exec \"$@\"");
    // After "-c" and the script, the next argument becomes $0 and the pid becomes $1. The shift
    // leaves just the command in "$@". "kill -0" sends no signal and only tests whether the
    // process exists, which is repeated every 0.2 seconds.
    QStringList arguments { QStringLiteral("-c"), starter, QStringLiteral("kettara-update-starter"), QString::number(waitFor) };
    arguments += command;
    // Detached, the shell outlives this program, which it has to wait for. True means that the
    // shell started, not that the installer did.
    return QProcess::startDetached(QStringLiteral("/bin/sh"), arguments, folder);
}

} // namespace update_installer
