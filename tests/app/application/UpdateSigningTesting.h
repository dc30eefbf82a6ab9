#pragma once
// Installers signed as the update service signs them: openssl pkeyutl's Ed25519 signature with the
// development installer key (or another key file), made in a scratch folder; and Debian packages of
// a given version to sign.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QProcess>
#include <QString>

namespace ktest {

inline const QString &updateDevelopmentKey()
{
    static const QString key = QStringLiteral(KETTARA_SOURCE_DIR "/tests/fixtures/update/UpdateSigningDevelopment.key");
    return key;
}

// openssl pkeyutl's Ed25519 signature of data with a private key file; empty when it fails.
inline QByteArray signInstaller(const QByteArray &data, const QString &key, const QString &folder)
{
    const QString in = folder + "/to-sign";
    const QString out = folder + "/signature";
    QFile file(in);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return {};
    file.close();
    QProcess openssl;
    openssl.start("openssl", { "pkeyutl", "-sign", "-rawin", "-inkey", key, "-in", in, "-out", out });
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        return {};
    QFile signature(out);
    return signature.open(QIODevice::ReadOnly) ? signature.readAll() : QByteArray();
}

// A Debian package of the given control Version, made by dpkg-deb in folder; empty when it fails.
inline QByteArray debianPackage(const QString &version, const QString &folder)
{
    const QString root = folder + "/package-" + version;
    if (!QDir().mkpath(root + "/DEBIAN"))
        return {};
    QFile control(root + "/DEBIAN/control");
    if (!control.open(QIODevice::WriteOnly))
        return {};
    control.write("Package: kettara\nVersion: " + version.toUtf8()
        + "\nArchitecture: all\nMaintainer: Halvern <support@halvern.com>\nDescription: test package\n");
    control.close();
    const QString out = root + ".deb";
    QProcess dpkg;
    dpkg.start("dpkg-deb", { "--build", "--root-owner-group", root, out });
    if (!dpkg.waitForFinished(60000) || dpkg.exitCode() != 0)
        return {};
    QFile package(out);
    return package.open(QIODevice::ReadOnly) ? package.readAll() : QByteArray();
}

} // namespace ktest
