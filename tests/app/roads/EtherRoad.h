#pragma once
// The peers of a road that sends Ethereum (support in RoadProgram.h): the HTTPS fixture server as the
// maker's backend (emulator-run.json), ganache on Ethereum's own chain id (the one the program signs
// for) and the device emulator, whose Ethereum wallet holds the key of ganache's first account with
// the road's password and which signs as Ethereum wants; the backend's answers for that wallet read
// from ganache. A road's test class derives from it beside QObject.

#include "EtherBackend.h"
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
    QString password_; // the Ethereum wallet's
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
        const QString balance = backend().routeWallet(address);
        QVERIFY2(balance.size() > 18, qPrintable(balance));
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
        password_ = password;
        road_ = std::make_unique<SendRoad>(*program_, *emulator_, *server_);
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

    // The backend's routes and ganache's answers (EtherBackend.h).
    EtherBackend backend() const { return EtherBackend(*server_, *node_); }
    void routeRaw(const QJsonObject& route) const { backend().routeRaw(route); }
    void route(const QString& path, const QJsonValue& body, int delayMs = 0) const
    {
        backend().route(path, body, delayMs);
    }
    QJsonValue rpc(const std::string& method, const std::string& params = "[]") const
    {
        return backend().rpc(method, params);
    }
    static QString decimal(const QJsonValue& quantity) { return EtherBackend::decimal(quantity); }
    // The wallet's nonce on ganache.
    QString nonce() const { return backend().nonce(sender_); }
};

} // namespace ktest
