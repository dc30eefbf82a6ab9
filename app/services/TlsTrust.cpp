#include "services/TlsTrust.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <optional>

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
    // A certificate folder holds each certificate under its own name and again under its hash
    // links, and SSL_CERT_FILE often names a bundle in that folder: each file is read once.
    QList<QSslCertificate> list;
    QSet<QString> read;
    auto readFile = [&](const QString &path) {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        if (canonical.isEmpty() || read.contains(canonical))
            return;
        read.insert(canonical);
        list += QSslCertificate::fromPath(canonical, QSsl::Pem);
    };
    const QString file = QString::fromLocal8Bit(qgetenv("SSL_CERT_FILE"));
    if (!file.isEmpty())
        readFile(file);
    const QString folders = QString::fromLocal8Bit(qgetenv("SSL_CERT_DIR"));
    for (const QString &folder : folders.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Readable);
        for (const QFileInfo &entry : entries)
            readFile(entry.filePath());
    }
    return list;
}

// The lists joined, each certificate once: every connection hands the whole list to its TLS
// context, one certificate at a time.
QList<QSslCertificate> joined(const QList<QSslCertificate> &first, const QList<QSslCertificate> &second)
{
    QList<QSslCertificate> all;
    all.reserve(first.size() + second.size());
    QSet<QSslCertificate> seen;
    for (const QList<QSslCertificate> *part : { &first, &second }) {
        for (const QSslCertificate &certificate : *part) {
            if (!seen.contains(certificate)) {
                seen.insert(certificate);
                all.append(certificate);
            }
        }
    }
    return all;
}

} // namespace

// Reading and parsing the system's few hundred certificates costs more than a request to a
// nearby host, so the lists are read once and kept; the environment's again when it changes.
QList<QSslCertificate> baseAuthorities()
{
    static QMutex lock;
    static QList<QSslCertificate> system;
    // The environment's stamp when the list was last made; none before the first call.
    static std::optional<QString> stamp;
    static QList<QSslCertificate> all;
    const QString now = environmentStamp();
    QMutexLocker locked(&lock);
    if (stamp != now) {
        if (!stamp)
            system = QSslConfiguration::systemCaCertificates();
        stamp = now;
        all = joined(system, environmentAuthorities());
    }
    return all;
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
