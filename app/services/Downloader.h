#pragma once
// The program's HTTPS client for requests outside the library (the update download, EVM endpoint
// probes, the WalletConnect attestation): one request at a time, the whole body collected in
// memory, progress while it arrives and one downloadDone at the end.
//
// Only https is sent (anything else ends as ProtocolUnknownError with nothing sent); an owner
// that probes a node the user may run on this machine lets http to a loopback host through as
// well (setLoopbackHttpAllowed). A body
// longer than the owner's cap (16 MiB unless set), or a Content-Length above it, ends the request
// as UnknownContentError with the data cleared. A request during which nothing arrives for the
// idle time (30 s unless set), or that has not ended by its deadline (2 min unless set), ends as
// TimeoutError. A reply is complete when the network layer finished it without error: an HTTP/2
// stream's end, an HTTP/1.1 length or last chunk. Only an HTTP/1.x body that runs to the end of
// the connection (no length, no chunks) ends as RemoteHostClosedError, since it may have been cut
// short unseen.
// A request that ends with any error hands back no data. Redirects are followed only within the
// same https origin. GUI thread only.

#include <QByteArray>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QTimer>

class Downloader : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kDefaultMaxSize = 16 * 1024 * 1024;
    static constexpr int kDefaultIdleTimeoutMs = 30000;
    static constexpr int kDefaultDeadlineMs = 120000;

    explicit Downloader(QObject *parent = nullptr);
    ~Downloader() override;

    // An empty body sends a GET, else a POST of it (the caller gives its content type in headers).
    void download(const QString &address, const QMap<QString, QString> &headers = {}, const QByteArray &body = {});
    bool isDownloading() const;
    // Aborts the running request: it ends as OperationCanceledError.
    void abort();

    const QByteArray &receivedData() const { return receivedData_; }
    QString address() const { return address_; }

    void setMaxSize(qint64 bytes) { maxSize_ = bytes; }
    qint64 maxSize() const { return maxSize_; }
    void setIdleTimeout(int ms) { idleTimeoutMs_ = ms; }
    // The longest a request may run from its start; taken by the next request.
    void setDeadline(int ms) { deadlineMs_ = ms; }
    int deadline() const { return deadlineMs_; }
    // Whether http to localhost or a loopback address is sent too (off unless set).
    void setLoopbackHttpAllowed(bool allowed) { loopbackHttp_ = allowed; }

signals:
    void downloadDone(QNetworkReply::NetworkError finished, QString address);
    void downloadPart(qlonglong received, qlonglong total);

private slots:
    void downloadFinished(QNetworkReply *reply);
    void downloadProgress(qlonglong received, qlonglong total);

private:
    enum class Cut { None, TooLarge, Idle, Deadline };
    void cut(Cut why);

    QNetworkAccessManager *manager_ = nullptr;
    QNetworkReply *reply_ = nullptr;
    QByteArray receivedData_;
    QString address_;
    qint64 maxSize_ = kDefaultMaxSize;
    int idleTimeoutMs_ = kDefaultIdleTimeoutMs;
    int deadlineMs_ = kDefaultDeadlineMs;
    QTimer idle_;
    QTimer deadline_;
    Cut cut_ = Cut::None;
    bool loopbackHttp_ = false;
};
