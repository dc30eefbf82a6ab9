#include "services/TlsTrust.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#ifndef KETTARA_UPDATE_HOST
#define KETTARA_UPDATE_HOST ""
#endif

namespace tlstrust {

QString updateHost()
{
    const QByteArray fromEnvironment = qgetenv("KETTARA_UPDATE_HOST");
    return QString::fromLatin1(fromEnvironment.isEmpty() ? QByteArray(KETTARA_UPDATE_HOST) : fromEnvironment).toLower();
}

bool isUpdateHost(const QUrl &url)
{
    if (url.scheme() != QLatin1String("https"))
        return false;
    const QString configured = updateHost();
    if (configured.isEmpty())
        return false;
    const QUrl wanted(QStringLiteral("https://") + configured);
    return wanted.isValid() && !wanted.host().isEmpty()
        && url.host().compare(wanted.host(), Qt::CaseInsensitive) == 0 && url.port(443) == wanted.port(443);
}

QList<QSslCertificate> baseAuthorities()
{
    QList<QSslCertificate> list = QSslConfiguration::systemCaCertificates();
    const QString file = QString::fromLocal8Bit(qgetenv("SSL_CERT_FILE"));
    if (!file.isEmpty())
        list += QSslCertificate::fromPath(file, QSsl::Pem);
    const QString folders = QString::fromLocal8Bit(qgetenv("SSL_CERT_DIR"));
    for (const QString &folder : folders.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Readable);
        for (const QFileInfo &entry : entries)
            list += QSslCertificate::fromPath(entry.filePath(), QSsl::Pem);
    }
    return list;
}

QList<QSslCertificate> updateAuthorities()
{
    QFile file(QStringLiteral(":/UpdateCert.crt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QSslCertificate::fromData(file.readAll(), QSsl::Pem);
}

QSslConfiguration configurationFor(const QUrl &url)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> authorities = baseAuthorities();
    if (isUpdateHost(url))
        authorities += updateAuthorities();
    configuration.setCaCertificates(authorities);
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    return configuration;
}

} // namespace tlstrust
