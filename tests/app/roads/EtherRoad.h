#pragma once
// The peers of a road that sends Ethereum (support in RoadProgram.h): the HTTPS fixture server as the
// maker's backend (emulator-run.json), ganache on Ethereum's own chain id (the one the program signs
// for) and the device emulator, whose Ethereum wallet holds the key of ganache's first account with
// the road's password and which signs as Ethereum wants; the backend's answers for that wallet read
// from ganache. A road's test class derives from it beside QObject.

#include "RoadProgram.h"
#include "SendRoad.h"
#include "fixtures/GanacheNode.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>

namespace ktest {

class EtherRoad {
protected:
    QTemporaryDir home_;
    std::unique_ptr<HttpsFixture> server_;
    std::unique_ptr<EmulatorProcess> emulator_;
    std::unique_ptr<GanacheNode> node_;
    QString sender_; // the wallet: "0x" and 40 hex digits, as the device shows it
    std::unique_ptr<RoadProgram> program_;
    std::unique_ptr<SendRoad> road_; // the send dialog's popups, read in the theme the program runs in

    QString control(const QString& line) const { return emulator_->run(line); }

    // The peers started, the emulator's wallet types (device names, "Ethereum" first) set and its
    // Ethereum wallet made with password; the backend answers its balance and nonce from ganache.
    void startPeers(const QString& types, const QString& password)
    {
        QVERIFY(home_.isValid());
        RoadProgram::useHome(home_.path());
        server_ = std::make_unique<HttpsFixture>(kFixtureSourceDir, "emulator-run.json");
        node_ = std::make_unique<GanacheNode>(1);
        emulator_ = std::make_unique<EmulatorProcess>(home_.path(), QStringLiteral("device"),
            QStringList{ QStringLiteral("--pin"), QStringLiteral("road pin") });
        QVERIFY(emulator_->running());
        QCOMPARE(control(QStringLiteral("name Road Kettara")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("version 3.3.0")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("types ") + types), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("savedtypes ") + types), QStringLiteral("ok"));
        const QString key = QString::fromStdString(node_->Accounts()[0].key.substr(2));
        const QString address = control(QStringLiteral("wallet Ethereum %1 %2").arg(key, password));
        QVERIFY2(address.size() == 40, qPrintable(address));
        sender_ = QStringLiteral("0x") + address;
        QCOMPARE(sender_.toLower(), QString::fromStdString(node_->Accounts()[0].address).toLower());
        QCOMPARE(control(QStringLiteral("signer evm")), QStringLiteral("ok"));
        const QString balance
            = decimal(rpc("eth_getBalance", "[\"" + sender_.toStdString() + "\",\"latest\"]"));
        QVERIFY2(balance.size() > 18, qPrintable(balance));
        route(QStringLiteral("/api-live/blockChain/ETH/getBalances"),
            QJsonArray{ QJsonObject{ { "address", address.toUpper() }, { "totalBalance", balance },
                { "availableBalance", balance } } });
        routeNonce();
    }
    // The backend answers the wallet's nonce as ganache has it now (after the road's own sends from
    // the wallet's account, say); that nonce.
    QString routeNonce() const
    {
        const QString now = nonce();
        route(QStringLiteral("/api-live/blockChain/ETH/getNonce"),
            QJsonArray{ QJsonObject{ { "from", sender_ }, { "nonce", now } } });
        return now;
    }
    // The program started in the dark theme against the peers, at 1920 x 1080.
    void startProgram(const QString& password)
    {
        QVERIFY(RoadProgram::useTheme(QStringLiteral("dark")));
        program_ = std::make_unique<RoadProgram>(home_.path(), *emulator_, *server_);
        road_ = std::make_unique<SendRoad>(*program_, *emulator_, password);
        QVERIFY(program_->start(QSize(1920, 1080)));
    }
    // The program ended, then the peers.
    void stopPeers()
    {
        road_.reset();
        program_.reset();
        emulator_.reset();
        node_.reset();
        server_.reset();
    }

    void routeRaw(const QJsonObject& route) const
    {
        const QByteArray members = QJsonDocument(route).toJson(QJsonDocument::Compact);
        server_->Route(members.mid(1, members.size() - 2).toStdString());
    }
    // The fixture answers a POST to path with the backend's envelope around body, after delayMs.
    void route(const QString& path, const QJsonValue& body, int delayMs = 0) const
    {
        const QJsonObject envelope{ { "errorCode", QJsonValue() }, { "responseBody", body } };
        QJsonObject reply{ { "status", 200 },
            { "body", QString::fromUtf8(QJsonDocument(envelope).toJson(QJsonDocument::Compact)) } };
        if (delayMs > 0) {
            reply.insert("fault", "delay");
            reply.insert("delayMs", delayMs);
        }
        routeRaw(QJsonObject{ { "method", "POST" }, { "path", path }, { "reply", reply } });
    }

    // A JSON-RPC answer of ganache's.
    QJsonValue rpc(const std::string& method, const std::string& params = "[]") const
    {
        return QJsonDocument::fromJson("[" + QByteArray::fromStdString(node_->Rpc(method, params)) + "]")
            .array()
            .at(0);
    }
    // A JSON-RPC quantity ("0x" and hex digits, up to 256 bits) in decimal; empty when it is none.
    static QString decimal(const QJsonValue& quantity) { return RoadProgram::decimal(quantity.toString()); }
    // The wallet's nonce on ganache.
    QString nonce() const
    {
        return decimal(rpc("eth_getTransactionCount", "[\"" + sender_.toStdString() + "\",\"latest\"]"));
    }
};

} // namespace ktest
