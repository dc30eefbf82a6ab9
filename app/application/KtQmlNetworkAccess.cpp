#include "application/KtQmlNetworkAccess.h"

#include "services/TlsTrust.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QQmlEngine>
#include <QSslConfiguration>
#include <QSslSocket>

namespace {

class TrustingAccessManager : public QNetworkAccessManager {
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &original, QIODevice *data) override
    {
        QNetworkRequest request(original);
        if (request.url().scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0) {
            // The engine makes its access managers as it starts; the authorities are read when
            // the first HTTPS request is made.
            if (!authoritiesRead_) {
                authorities_ = tlstrust::baseAuthorities();
                authoritiesRead_ = true;
            }
            QSslConfiguration configuration = request.sslConfiguration();
            configuration.setCaCertificates(authorities_);
            configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
            request.setSslConfiguration(configuration);
            // Over HTTP/1.1 only. With HTTP/2 allowed, the first request to a host carries the
            // protocol's negotiation and the others to that host wait for its outcome; the picture
            // loader cancels the requests of pictures no longer shown (closed, then deleted), and a
            // first one cancelled before it was sent left the others waiting for good: tiles made
            // and made again as a list fills kept their spinners. Over HTTP/1.1 the others go out
            // on connections of their own.
            request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        }
        return QNetworkAccessManager::createRequest(op, request, data);
    }

private:
    QList<QSslCertificate> authorities_;
    bool authoritiesRead_ = false;
};

} // namespace

QNetworkAccessManager *KtQmlNetworkAccessFactory::create(QObject *parent)
{
    return new TrustingAccessManager(parent);
}

void KtQmlNetworkAccessFactory::install(QQmlEngine *engine)
{
    static KtQmlNetworkAccessFactory factory;
    engine->setNetworkAccessManagerFactory(&factory);
}
