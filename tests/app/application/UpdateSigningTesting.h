#pragma once
// Installers signed as the update service signs them: openssl pkeyutl's Ed25519 signature with the
// development installer key (or another key file), made in a scratch folder.

#include <QByteArray>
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

} // namespace ktest
