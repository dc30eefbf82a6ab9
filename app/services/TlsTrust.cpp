#include "services/TlsTrust.h"

#include <QDateTime>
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

namespace {

// What the environment names, with each file's or folder's size and modification time: the list
// read from them is read again only when this changes.
QString environmentStamp()
{
    QString stamp;
    auto add = [&stamp](const QString &path) {
        const QFileInfo info(path);
        stamp += path + QLatin1Char('\n') + QString::number(info.size()) + QLatin1Char(' ')
            + QString::number(info.lastModified().toMSecsSinceEpoch()) + QLatin1Char('\n');
    };
    add(QString::fromLocal8Bit(qgetenv("SSL_CERT_FILE")));
    const QString folders = QString::fromLocal8Bit(qgetenv("SSL_CERT_DIR"));
    for (const QString &folder : folders.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        add(folder);
    return stamp;
}

QList<QSslCertificate> environmentAuthorities()
{
    QList<QSslCertificate> list;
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

} // namespace

// Reading and parsing the system's few hundred certificates costs more than a request to a
// nearby host, so the lists are read once and kept; the environment's again when it changes.
QList<QSslCertificate> baseAuthorities()
{
    static QMutex lock;
    static bool systemRead = false;
    static QList<QSslCertificate> system;
    static QString stamp;
    static QList<QSslCertificate> fromEnvironment;
    const QString now = environmentStamp();
    QMutexLocker locked(&lock);
    if (!systemRead) {
        system = QSslConfiguration::systemCaCertificates();
        systemRead = true;
    }
    if (now != stamp) {
        fromEnvironment = environmentAuthorities();
        stamp = now;
    }
    return system + fromEnvironment;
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
