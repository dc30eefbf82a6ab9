#include "services/Downloader.h"

#include "services/TlsTrust.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkRequest>
#include <QThread>
#include <QUrl>

namespace {

// Whether a reply's body is delimited by the connection's end (HTTP/1.x with neither a length nor
// chunks). HTTP/2 frames every body: its stream's end is the body's end.
bool endsWithTheConnection(QNetworkReply *reply)
{
    if (reply->attribute(QNetworkRequest::Http2WasUsedAttribute).toBool())
        return false;
    if (reply->hasRawHeader("Content-Length"))
        return false;
    if (reply->rawHeader("Transfer-Encoding").toLower().contains("chunked"))
        return false;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // These carry no body at all.
    return !(status == 204 || status == 304 || (status >= 100 && status < 200));
}

} // namespace

Downloader::Downloader(QObject *parent)
    : QObject(parent)
    , manager_(new QNetworkAccessManager(this))
{
    connect(manager_, &QNetworkAccessManager::finished, this, &Downloader::downloadFinished);
    idle_.setSingleShot(true);
    connect(&idle_, &QTimer::timeout, this, [this] { cut(Cut::Idle); });
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] { cut(Cut::Deadline); });
}

Downloader::~Downloader()
{
    disconnect(manager_, &QNetworkAccessManager::finished, this, &Downloader::downloadFinished);
    idle_.stop();
    deadline_.stop();
    if (reply_ && !reply_->isFinished()) {
        reply_->abort();
        while (!reply_->isFinished()) {
            QThread::msleep(10);
            QCoreApplication::processEvents();
        }
    }
    delete reply_;
    reply_ = nullptr;
    manager_->blockSignals(true);
}

void Downloader::download(const QString &address, const QMap<QString, QString> &headers, const QByteArray &body)
{
    // The running request ends first, reported with its own address.
    if (reply_)
        reply_->abort();
    receivedData_.clear();
    address_ = address;
    cut_ = Cut::None;

    const QUrl url = QUrl::fromEncoded(address.toLocal8Bit(), QUrl::TolerantMode);
    const bool loopback = url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
        || QHostAddress(url.host()).isLoopback();
    const bool allowed = url.scheme() == QLatin1String("https")
        || (loopbackHttp_ && loopback && url.scheme() == QLatin1String("http"));
    if (!allowed || url.host().isEmpty()) {
        // Nothing leaves the machine in the clear.
        QMetaObject::invokeMethod(
            this, [this, address] { emit downloadDone(QNetworkReply::ProtocolUnknownError, address); }, Qt::QueuedConnection);
        return;
    }

    QNetworkRequest request(url);
    for (auto it = headers.constBegin(); it != headers.constEnd(); ++it)
        request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    request.setSslConfiguration(tlstrust::configurationFor(url));
    // A redirect stays on the same https origin: the trust given to this host goes nowhere else.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);

    reply_ = body.isEmpty() ? manager_->get(request) : manager_->post(request, body);
    QNetworkReply *reply = reply_;
    reply->setProperty("downloaderAddress", address);
    connect(reply, &QNetworkReply::downloadProgress, this, &Downloader::downloadProgress);
    connect(reply, &QNetworkReply::redirected, this, [reply, url](const QUrl &target) {
        const QUrl next = url.resolved(target);
        if (next.scheme() == url.scheme() && next.host().compare(url.host(), Qt::CaseInsensitive) == 0
            && next.port(443) == url.port(443))
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        if (reply != reply_)
            return;
        bool known = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && length > maxSize_)
            cut(Cut::TooLarge);
    });
    connect(reply, &QNetworkReply::uploadProgress, this, [this] {
        if (idle_.isActive())
            idle_.start(idleTimeoutMs_);
    });
    idle_.start(idleTimeoutMs_);
    deadline_.start(deadlineMs_);
}

bool Downloader::isDownloading() const
{
    return reply_ && !reply_->isFinished();
}

void Downloader::abort()
{
    if (reply_)
        reply_->abort();
}

void Downloader::cut(Cut why)
{
    if (!reply_ || reply_->isFinished())
        return;
    cut_ = why;
    reply_->abort();
}

void Downloader::downloadProgress(qlonglong received, qlonglong total)
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply || reply != reply_)
        return;
    idle_.start(idleTimeoutMs_);
    receivedData_ += reply->readAll();
    if (receivedData_.size() > maxSize_) {
        // Also when the reply has already arrived whole: its completion reports the cut.
        cut_ = Cut::TooLarge;
        if (!reply->isFinished())
            reply->abort();
        return;
    }
    emit downloadPart(received, total);
}

void Downloader::downloadFinished(QNetworkReply *reply)
{
    QNetworkReply::NetworkError error = reply->error();
    const bool current = reply == reply_;
    if (current) {
        idle_.stop();
        deadline_.stop();
        if (cut_ == Cut::None && error == QNetworkReply::NoError && endsWithTheConnection(reply)) {
            // Qt does not tell whether the server closed TLS: a body that runs to the end of the
            // connection may have been cut short unseen.
            error = QNetworkReply::RemoteHostClosedError;
            receivedData_.clear();
        }
        if (cut_ == Cut::TooLarge) {
            error = QNetworkReply::UnknownContentError;
            receivedData_.clear();
        } else if (cut_ == Cut::Idle || cut_ == Cut::Deadline) {
            error = QNetworkReply::TimeoutError;
        }
        cut_ = Cut::None;
        reply_ = nullptr;
        // A request that failed hands back nothing: a part of a body is no body.
        if (error != QNetworkReply::NoError)
            receivedData_.clear();
    }
    reply->deleteLater();
    emit downloadDone(error, current ? address_ : reply->property("downloaderAddress").toString());
}
