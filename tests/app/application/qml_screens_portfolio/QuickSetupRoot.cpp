// The portfolio screen inside the real root window over the scripted device (application/
// UnlockedTesting.h), en_US, in a profile of its own, with the HTTPS fixture server as the maker's
// backend (the server starts first and the runner starts again with its host set). Every Bitcoin
// address holds 0.001 BTC and every Ethereum address 0.0005 ETH; the backend values them at 40000 EUR
// and 2000 EUR, so the portfolio holds 40.00 EUR of Bitcoin and 1.00 EUR of Ether. QML reaches
// the backend as the context property `portfolioBackend`:
//
//   serve(rates)     answers the rates requests with those values (and the supported lists); with
//                    rates false the values' answer names no currency (no exchange rate known)
//   requests(path)   how many requests reached the path

#include "application/UnlockedTesting.h"
#include "application/UpdateServiceTesting.h"
#include "bridge/BridgeTesting.h"
#include "support/QuickRoot.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>

#include <string>
#include <thread>
#include <unordered_map>

namespace {

[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();

constexpr uint64_t kBitcoinSatoshis = 100000;
constexpr uint64_t kEtherWei = 500000000000000;

uint16_t fundedBalance(uint32_t walletType, const std::vector<std::string>& addresses,
    const std::string& contract, tlBalanceDoneF done)
{
    if (!done)
        return KtInfo::EC_WRONG_PARAMETER_VALUE;
    std::unordered_map<std::string, balanceReply> balances;
    for (const std::string& address : addresses) {
        balanceReply reply{};
        if (contract.empty() && walletType == KtInfo::WT_bitCoin)
            reply.simple.balance = reply.simple.available = kBitcoinSatoshis;
        if (contract.empty() && walletType == KtInfo::WT_ethereum)
            reply.big.balance[0] = reply.big.available[0] = kEtherWei;
        balances.emplace(address, reply);
    }
    std::thread([done = std::move(done), balances = std::move(balances)] {
        done(KtInfo::EC_NO_ERROR, balances);
    }).detach();
    return KtInfo::EC_NO_ERROR;
}

QJsonObject plain(const QString& body)
{
    return QJsonObject{ { "status", 200 }, { "body", body } };
}

void route(const QString& method, const QString& path, const QJsonObject& reply)
{
    ktest::routeUpdateService(QJsonObject{ { "method", method }, { "path", path }, { "reply", reply } });
}

QJsonObject rate(const QString& code, double euros, double changeMilPercent)
{
    const double mil = euros * 1e6;
    QJsonObject euro{ { "toFiat", "EUR" }, { "fiatMilUnits", mil }, { "min24hMilUnits", mil },
        { "max24hMilUnits", mil } };
    return QJsonObject{ { "from", code }, { "changes", QJsonObject{ { "milPercent24h", changeMilPercent } } },
        { "extraInfo", QJsonObject{} }, { "to", QJsonArray{ euro } } };
}

class PortfolioBackend : public QObject {
    Q_OBJECT

public:
    explicit PortfolioBackend(QObject* parent)
        : QObject(parent)
    {
    }

    Q_INVOKABLE void serve(bool rates = true)
    {
        const QJsonArray values
            = rates ? QJsonArray{ rate("BTC", 40000, 2360000), rate("ETH", 2000, -3140000) } : QJsonArray{};
        route("GET", "/api-live/rates/SupportedCrypto", plain(R"({"currencies":["BTC","ETH"]})"));
        route("GET", "/api-live/rates/SupportedFiat", plain(R"({"currencies":["EUR","USD"]})"));
        route("POST", "/api-live/rates/CryptoMarketCap", plain(R"({"btc":"780000000000"})"));
        route("POST", "/api-live/rates/CryptoFiatValueBatch",
            plain(QString::fromUtf8(QJsonDocument(values).toJson(QJsonDocument::Compact))));
    }

    Q_INVOKABLE int requests(const QString& path) { return ktest::updateServiceRequests(path); }
};

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    TlApi api = ktest::unlockedApi();
    api.WalletBalance = fundedBalance;
    ktest::installUnlockedRoot(engine, api);
    engine->rootContext()->setContextProperty(QStringLiteral("portfolioBackend"), new PortfolioBackend(engine));
}

#include "QuickSetupRoot.moc"
