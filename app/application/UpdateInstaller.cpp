#include "application/UpdateInstaller.h"

#include <tamberlib/UpdateSigningSettings.h>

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
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return false;
    if ((info.st_mode & 07777) != 0700 && ::chmod(native.constData(), 0700) != 0)
        return false;

    QDirIterator entries(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    bool emptied = true;
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        if (entry.isDir() && !entry.isSymLink())
            emptied = QDir(entry.filePath()).removeRecursively() && emptied;
        else
            emptied = QFile::remove(entry.filePath()) && emptied;
    }
    return emptied;
}

QString installerName(const QString &address)
{
    const QString name = address.mid(address.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char('-')))
        return QString();
    for (const QChar c : name)
        if (!nameCharacter(c))
            return QString();
    const bool appImage = isAppImage(name) && name.size() > 9;
    const bool package = name.endsWith(QLatin1String(".deb")) && name.size() > 4;
    return appImage || package ? name : QString();
}

bool signatureValid(const QByteArray &data, const QByteArray &signature)
{
    return signatureValid(data, signature, QByteArray::fromHex(KETTARA_UPDATE_SIGNING_KEY));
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
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
               std::size_t(signature.size()), reinterpret_cast<const unsigned char *>(data.constData()),
               std::size_t(data.size()))
        == 1;
}

bool writeInstaller(const QString &path, const QByteArray &data)
{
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
        const QByteArray written = file.readAll();
        valid = file.error() == QFileDevice::NoError && signatureValid(written, signature);
        file.close();
    }
    if (!valid)
        QFile::remove(path);
    return valid;
}

bool startInstaller(const QString &path)
{
    const QString folder = QFileInfo(path).path();
    if (isAppImage(path)) {
        if (!QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
            return false;
        return QProcess::startDetached(path, {}, folder);
    }
    return QProcess::startDetached(QStringLiteral("xdg-open"), { path }, folder);
}

} // namespace update_installer
