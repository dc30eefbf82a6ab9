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
    explicit TrustingAccessManager(QObject *parent)
        : QNetworkAccessManager(parent)
        , authorities_(tlstrust::baseAuthorities())
    {
    }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &original, QIODevice *data) override
    {
        QNetworkRequest request(original);
        if (request.url().scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0) {
            QSslConfiguration configuration = request.sslConfiguration();
            configuration.setCaCertificates(authorities_);
            configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
            request.setSslConfiguration(configuration);
        }
        return QNetworkAccessManager::createRequest(op, request, data);
    }

private:
    const QList<QSslCertificate> authorities_;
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
