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
