// Each test file runs the root window over the scripted device (application/UnlockedTesting.h), en_US,
// in a profile of its own, with the HTTPS fixture server as the maker's backend (the library reads its
// host when it loads: the server starts first and the runner starts again with the host set). QML
// reaches the backend as the context property `marketBackend`:
//
//   serve(delayMs)        answers the rates requests: rates/CryptoFiatValueBatch with the market data
//                         of BTC, ETH, LTC and DOGE in euros (figures and the four lists, a seeded random
//                         walk of a year of hourly points ending at the last full hour), after delayMs
//                         milliseconds when it is above 0, the supported lists and
//                         rates/CryptoMarketCap
//   clear()               forgets the routes and the log
//   host()                the backend's host and port
//   requests(path)        how many requests reached the path
//   pageParts(url)        the market page's address as Python's urllib.parse reads it: scheme, host,
//                         path and each query key with its decoded values

#include "application/UnlockedTesting.h"
#include "application/UpdateServiceTesting.h"
#include "bridge/BridgeTesting.h"
#include "support/MarketHistory.h"
#include "support/QuickRoot.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QVariantMap>

namespace {

[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();

QJsonObject plain(const QString& body)
{
    return QJsonObject{ { "status", 200 }, { "body", body } };
}

void route(const QString& method, const QString& path, const QJsonObject& reply)
{
    ktest::routeUpdateService(QJsonObject{ { "method", method }, { "path", path }, { "reply", reply } });
}

class MarketBackend : public QObject {
    Q_OBJECT

public:
    explicit MarketBackend(QObject* parent)
        : QObject(parent)
    {
    }

    Q_INVOKABLE void serve(int delayMs)
    {
        const qint64 end = QDateTime::currentSecsSinceEpoch() / 3600 * 3600;
        const QJsonArray reply{
            ktest::marketRecord("BTC", 7, 40000, end, QJsonObject{ { "milPercent24h", 2360000 } },
                QJsonObject{ { "milTradingVol24h", 30000000000000.0 }, { "totalSupply", 21000000 },
                    { "circulatingSupply", 19500000 }, { "milBtcValue", 1000000 } }),
            ktest::marketRecord("ETH", 11, 2000, end,
                QJsonObject{ { "milPercent24h", -3140000 }, { "milPercentBtc24h", 1250000 } },
                QJsonObject{ { "milTradingVol24h", 9000000000000.0 }, { "totalSupply", "unknown" }, { "circulatingSupply", 120000000 },
                    { "milBtcValue", 50000 } }),
            ktest::marketRecord("LTC", 13, 80, end, QJsonObject{ { "milPercent24h", 1000000 } },
                QJsonObject{ { "totalSupply", "above 2^53" }, { "circulatingSupply", 75000000 } }),
            ktest::marketRecord("DOGE", 17, 0.1, end, QJsonObject{ { "milPercent24h", 1000000 } },
                QJsonObject{ { "totalSupply", "below 2^64 - 1" }, { "circulatingSupply", 146000000000.0 } }),
        };
        // Supplies that a double cannot hold: Ether's is the count of all 64 bits set (unknown),
        // Litecoin's 2^53 + 1 and Dogecoin's 2^64 - 2.
        QJsonObject answer = plain(QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact))
                                       .replace(QStringLiteral("\"totalSupply\":\"unknown\""),
                                           QStringLiteral("\"totalSupply\":18446744073709551615"))
                                       .replace(QStringLiteral("\"totalSupply\":\"above 2^53\""),
                                           QStringLiteral("\"totalSupply\":9007199254740993"))
                                       .replace(QStringLiteral("\"totalSupply\":\"below 2^64 - 1\""),
                                           QStringLiteral("\"totalSupply\":18446744073709551614")));
        if (delayMs > 0) {
            answer["fault"] = "delay";
            answer["delayMs"] = delayMs;
        }
        // The value requests wait for the lists of supported codes.
        route("GET", "/api-live/rates/SupportedCrypto", plain(R"({"currencies":["BTC","ETH","LTC","DOGE"]})"));
        route("GET", "/api-live/rates/SupportedFiat", plain(R"({"currencies":["EUR","USD"]})"));
        route("POST", "/api-live/rates/CryptoMarketCap",
            plain(R"({"btc":"780000000000","eth":"240000000000","ltc":"6000000000","doge":"14600000000"})"));
        route("POST", "/api-live/rates/CryptoFiatValueBatch", answer);
    }

    Q_INVOKABLE void clear() { ktest::updateService().Clear(); }

    // The host and port the backend listens on.
    Q_INVOKABLE QString host()
    {
        return QStringLiteral("127.0.0.1:%1").arg(ktest::updateService().Port("good"));
    }

    Q_INVOKABLE int requests(const QString& path) { return ktest::updateServiceRequests(path); }

    Q_INVOKABLE QVariantMap pageParts(const QString& url)
    {
        QProcess python;
        python.start(QStringLiteral("python3"),
            { QStringLiteral("-c"),
                QStringLiteral("import json, sys, urllib.parse as p\n"
                               "u = p.urlsplit(sys.argv[1])\n"
                               "print(json.dumps({'scheme': u.scheme, 'host': u.netloc, 'path': u.path,"
                               " 'query': p.parse_qs(u.query, keep_blank_values=True),"
                               " 'keys': [k for k, _ in p.parse_qsl(u.query, keep_blank_values=True)]}))"),
                url });
        if (!python.waitForFinished(30000) || python.exitCode() != 0)
            return {};
        return QJsonDocument::fromJson(python.readAllStandardOutput()).object().toVariantMap();
    }
};

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    ktest::installUnlockedRoot(engine);
    engine->rootContext()->setContextProperty(QStringLiteral("marketBackend"), new MarketBackend(engine));
}

#include "QuickSetupRoot.moc"
