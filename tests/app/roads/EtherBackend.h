#pragma once
// The maker's backend of a road (the HTTPS fixture server) answering for Ethereum from ganache: its
// routes set in the backend's envelope, the node's JSON-RPC answers, what the program broadcast, and
// the broadcasts forwarded to the node.

#include "BackendRoutes.h"
#include "RoadProgram.h"
#include "fixtures/GanacheNode.h"
#include "fixtures/HttpsFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace ktest {

class EtherBackend {
public:
    EtherBackend(HttpsFixture& server, GanacheNode& node)
        : server_(server)
        , node_(node)
    {
    }

    // A route of the fixture server, given as its JSON object.
    void routeRaw(const QJsonObject& route) const { routeReply(server_, route); }

    // The fixture answers a POST to path (whose body holds bodyContains, when given) with the
    // backend's envelope around body, after delayMs.
    void route(
        const QString& path, const QJsonValue& body, int delayMs = 0, const QString& bodyContains = {}) const
    {
        routeEnvelope(server_, path, body, delayMs, bodyContains);
    }

    // A JSON-RPC answer of the node's.
    QJsonValue rpc(const std::string& method, const std::string& params = "[]") const
    {
        return QJsonDocument::fromJson("[" + QByteArray::fromStdString(node_.Rpc(method, params)) + "]")
            .array()
            .at(0);
    }

    // A JSON-RPC quantity ("0x" and hex digits, up to 256 bits) in decimal; empty when it is none.
    static QString decimal(const QJsonValue& quantity) { return RoadProgram::decimal(quantity.toString()); }

    // The node's count of the address's mined transactions, in decimal.
    QString nonce(const QString& address) const
    {
        return decimal(rpc("eth_getTransactionCount", "[\"" + address.toStdString() + "\",\"latest\"]"));
    }

    // The backend's balance and nonce of the Ethereum wallet (its address without "0x"), read
    // from the node now; the balance in decimal.
    QString routeWallet(const QString& address) const
    {
        const QString balance
            = decimal(rpc("eth_getBalance", "[\"0x" + address.toStdString() + "\",\"latest\"]"));
        route(QStringLiteral("/api-live/blockChain/ETH/getBalances"),
            QJsonArray{ QJsonObject{ { "address", address.toUpper() }, { "totalBalance", balance },
                { "availableBalance", balance } } });
        route(QStringLiteral("/api-live/blockChain/ETH/getNonce"),
            QJsonArray{ QJsonObject{
                { "from", QStringLiteral("0x") + address }, { "nonce", nonce("0x" + address) } } });
        return balance;
    }

    // Ethereum broadcasts the backend takes go on to the node, which answers for it.
    void forwardBroadcasts() const
    {
        routeRaw(QJsonObject{ { "method", "POST" }, { "path", "/api-live/blockChain/ETH/sendTransaction" },
            { "reply", QJsonObject{ { "forward", QString::fromStdString(node_.BroadcastUrl()) } } } });
    }

    // The signed transactions the program broadcast for the ticker, in hex, oldest first.
    QStringList broadcasts(const QString& ticker) const { return broadcastsOf(server_, ticker); }

    // The bodies of the requests the backend received at path, oldest first.
    QStringList bodies(const QString& path) const { return requestBodies(server_, path); }

private:
    HttpsFixture& server_;
    GanacheNode& node_;
};

} // namespace ktest
