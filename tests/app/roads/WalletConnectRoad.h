#pragma once
// The WalletConnect dialog of the real program as a road drives it (support in RoadProgram.h), with
// its local peers: the relay (fixtures/WalletConnectRelay.h), a dApp of sign-client on it
// (walletconnect/WcDappTesting.h), the HTTPS fixture as the verify service and the maker's backend
// (its Ethereum nonce and broadcast reach ganache, chain 1), and a device emulator that signs as an
// EVM wallet does. The dialog opened from the side menu; a session proposed by the dApp, its link
// entered into the link field, the wallet switched on and Continue; personal_sign confirmed on the
// device (ethers recovers the wallet from the answer); eth_sendTransaction through the send dialog,
// signed on the device and mined by the node. Screens are saved as <prefix>-*.

#include "RoadProgram.h"
#include "fixtures/GanacheNode.h"
#include "fixtures/WalletConnectRelay.h"
#include "walletconnect/WcDappTesting.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <functional>

namespace ktest {

class WalletConnectRoad {
public:
    static inline const QString kDappName = QStringLiteral("Road dApp");
    static inline const QString kDappUrl = QStringLiteral("https://road.kettara.test");

    // account: the device's Ethereum wallet, "0x" and 40 hex digits in lower case.
    WalletConnectRoad(const RoadProgram& program, const EmulatorProcess& emulator, SignClientDapp& dapp,
        GanacheNode& node, HttpsFixture& server, const QString& account)
        : program_(program)
        , emulator_(emulator)
        , dapp_(dapp)
        , node_(node)
        , server_(server)
        , account_(account)
    {
    }

    // Before the program starts: the verify service vouches for the dApp's origin, the backend's
    // broadcast of Ethereum goes on to the node, and the program's settings switch WalletConnect on
    // with the local relay and verify service.
    static bool setUp(HttpsFixture& server, const GanacheNode& node, const WalletConnectRelay& relay)
    {
        const QJsonObject attestation{
            { "status", 200 },
            { "body",
                QStringLiteral("{\"attestationId\":\"a\",\"origin\":\"%1\",\"isScam\":false}").arg(kDappUrl) }
        };
        server.Route("\"method\":\"GET\",\"path\":\"/attestation/*\",\"reply\":"
            + QJsonDocument(attestation).toJson(QJsonDocument::Compact).toStdString());
        server.Route("\"method\":\"POST\",\"path\":\"/api-live/blockChain/ETH/sendTransaction\",\"reply\":"
            + QJsonDocument(QJsonObject{ { "forward", QString::fromStdString(node.BroadcastUrl()) } })
                  .toJson(QJsonDocument::Compact)
                  .toStdString());
        KtSettings settings;
        return settings.writeSetting(QStringLiteral("AppSettings.walletConnectEnabled"), true)
            && settings.writeSetting(
                QStringLiteral("programSettings.walletConnect.relayUrl"), QString::fromStdString(relay.Url()))
            && settings.writeSetting(QStringLiteral("programSettings.walletConnect.verifyUrl"),
                QString::fromStdString(server.Url("good", "", "127.0.0.1")))
            && settings.flush();
    }

    static QString hexText(const QString& text) { return QString::fromLatin1(text.toUtf8().toHex()); }

    int x(int at1920) const { return at1920 * program_.size().width() / 1920; }
    int y(int at1080) const { return at1080 * program_.size().height() / 1080; }
    QString control(const QString& line) const { return emulator_.run(line); }

    bool shows(const QString& name, const std::function<bool(const QImage&)>& check, int ms = 30000) const
    {
        return program_.showsSteady(name, check, ms);
    }

    // Waits for a popup whose title (its first blue band) is wider than min and narrower than max
    // pixels at 1920 x 1080, saved as name.
    bool titled(const QString& name, int min, int max = 2000, int ms = 30000) const
    {
        return shows(
            name,
            [&](const QImage& i) {
                const int width = titleWidth(i);
                return width > x(min) && width < x(max);
            },
            ms);
    }

    // Whether the dialog shows the verify service's green "Verified - Domain matched".
    bool verified(const QImage& image) const
    {
        int green = 0;
        for (int column = x(920); column < x(1130); ++column)
            for (int row = y(502); row < y(520); ++row) {
                const QRgb p = image.pixel(column, row);
                green += qGreen(p) > 150 && qGreen(p) > qRed(p) + 60 && qGreen(p) > qBlue(p) + 30;
            }
        return green > 40;
    }

    // Connected: the wallet list and Continue are gone, the card is shorter.
    bool connected(const QImage& image) const
    {
        const auto rows = cardRows(image);
        return rows.first > 0 && rows.second < y(700);
    }

    // A node's JSON-RPC result as JSON text.
    QString rpc(const std::string& method, const std::string& params) const
    {
        return QString::fromStdString(node_.Rpc(method, params));
    }
    int sentCount() const
    {
        return rpc("eth_getTransactionCount", "[\"" + account_.toStdString() + "\",\"latest\"]")
            .remove(QLatin1Char('"'))
            .toInt(nullptr, 16);
    }

    QJsonObject request(const QString& method, const QJsonArray& params) const
    {
        return { { "cmd", "request" }, { "chainId", "eip155:1" }, { "method", method },
            { "params", params } };
    }

    // The pointer out of the dialog's way (its rows show tooltips under it).
    void pointerAside() const { xdotool({ "mousemove", "--window", program_.window(), "40", "1000" }); }

    // WalletConnect in the side menu: the dialog's title in the accent blue.
    void open(const QString& prefix) const
    {
        program_.clickAt(x(133), y(525));
        QVERIFY(titled(prefix + QStringLiteral("-dialog"), 150));
    }

    // The dApp proposes a session; enter puts its link into the link field (focused, clicked):
    // the proposal comes up with the dApp's name, its verified origin and the wallet to switch on;
    // Continue settles the session with that account.
    void pair(const QString& prefix, const std::function<void(const QString&)>& enter) const
    {
        const QJsonObject proposed
            = dapp_.call({ { "cmd", "connect" }, { "name", kDappName }, { "url", kDappUrl },
                { "optionalNamespaces",
                    QJsonObject{ { "eip155",
                        QJsonObject{ { "chains", QJsonArray{ "eip155:1" } },
                            { "methods", QJsonArray{ "personal_sign", "eth_sendTransaction" } },
                            { "events", QJsonArray{ "accountsChanged" } } } } } } });
        const QString uri = proposed.value(QLatin1String("uri")).toString();
        QVERIFY2(uri.startsWith(QLatin1String("wc:")), qPrintable(uri));
        // The click goes to the link field once the field is there: below the camera's note,
        // which comes a moment after the dialog (its field filled, the card above and below it).
        const auto fieldAtClick = [this](const QImage& i) {
            const QRgb field = i.pixel(x(1200), y(616));
            return colourDistance(field, i.pixel(x(1200), y(590))) > 4
                && colourDistance(field, i.pixel(x(1200), y(645))) > 4;
        };
        QVERIFY(shows(prefix + QStringLiteral("-link-field"), fieldAtClick));
        program_.focus();
        program_.clickAt(x(960), y(616));
        QTest::qWait(300);
        enter(uri);
        pointerAside();
        QVERIFY(
            shows(prefix + QStringLiteral("-approving"), [this](const QImage& i) { return verified(i); }));
        // The wallet's switch, then Continue.
        const auto switchedOn = [this](const QImage& i) {
            int orange = 0;
            for (int column = x(680); column < x(720); ++column)
                for (int row = y(610); row < y(626); ++row) {
                    const QRgb p = i.pixel(column, row);
                    orange += qRed(p) > 180 && qGreen(p) > 70 && qGreen(p) < 160 && qBlue(p) < 80;
                }
            return orange > 20;
        };
        QVERIFY(!switchedOn(program_.grab()));
        program_.clickAt(x(692), y(618));
        QVERIFY(shows(prefix + QStringLiteral("-wallet-on"), switchedOn));
        program_.clickAt(x(901), y(695));
        const QJsonObject approved = dapp_.event(QStringLiteral("approved"));
        QVERIFY2(!approved.isEmpty(), "no settlement");
        const QJsonArray accounts = approved.value(QLatin1String("namespaces"))
                                        .toObject()
                                        .value(QLatin1String("eip155"))
                                        .toObject()
                                        .value(QLatin1String("accounts"))
                                        .toArray();
        QCOMPARE(accounts.size(), 1);
        QCOMPARE(accounts.first().toString().toLower(), QStringLiteral("eip155:1:") + account_);
        pointerAside();
        QVERIFY(
            shows(prefix + QStringLiteral("-connected"), [this](const QImage& i) { return connected(i); }));
    }

    // The password prompt of a data signature after the dialog (whose blue bands were before):
    // the wallet has none, so Return sends it, and the device is asked.
    void passThePrompt(const QString& name, const QList<BlueBand>& before) const
    {
        QVERIFY(program_.nextPopup(name, before));
        program_.focus();
        QTest::qWait(300);
        program_.key(QStringLiteral("Return"));
        QCOMPARE(control(QStringLiteral("wait 1 30000")), QStringLiteral("ok"));
    }

    // The result alert (a title between min and max pixels wide at 1920 x 1080) is up, saved as
    // name; its OK (Return) brings back the dialog whose blue bands were dialog, saved as back.
    void closeAlertBackTo(
        const QString& name, int min, int max, const QString& back, const QList<BlueBand>& dialog) const
    {
        QVERIFY(titled(name, min, max));
        program_.focus();
        program_.key(QStringLiteral("Return"));
        QVERIFY(shows(back, [&](const QImage& i) {
            return blueBands(i).size() == dialog.size()
                && titleWidth(i) == dialog.first().right - dialog.first().left;
        }));
    }

    // personal_sign of message: the prompt, the device shows the message and signs; ethers
    // recovers the wallet from the dApp's answer; "SUCCESS", whose OK brings the dialog back.
    void personalSign(const QString& prefix, const QString& message) const
    {
        QCOMPARE(control(QStringLiteral("ask 11 on")), QStringLiteral("ok"));
        const QList<BlueBand> dialog = blueBands(program_.grab());
        const QString tag = dapp_.send(request(QStringLiteral("personal_sign"),
            QJsonArray{ QStringLiteral("0x") + hexText(message), account_ }));
        passThePrompt(prefix + QStringLiteral("-sign-prompt"), dialog);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(control(QStringLiteral("lastsigning")), QStringLiteral("SDTDefau ") + hexText(message));
        program_.shot(prefix + QStringLiteral("-sign-device"));
        QCOMPARE(control(QStringLiteral("confirm")), QStringLiteral("ok"));
        const QJsonObject answer = dapp_.answer(tag);
        const QString signature = answer.value(QLatin1String("result")).toString();
        QVERIFY2(signature.startsWith(QLatin1String("0x")),
            QJsonDocument(answer).toJson(QJsonDocument::Compact).constData());
        const auto recovered = runOracle(QStringLiteral("evm.js"),
            { QStringLiteral("verify ") + hexText(message) + ' ' + signature.mid(2) });
        QVERIFY(recovered && recovered->size() == 1);
        QCOMPARE(QStringLiteral("0x") + recovered->first().toLower(), account_);
        closeAlertBackTo(prefix + QStringLiteral("-sign-success"), 100, 200,
            prefix + QStringLiteral("-sign-back"), dialog);
    }

    // eth_sendTransaction of value (a JSON-RPC quantity) to recipient (lower case): the send
    // dialog with the request, Send, the password, the device signs and the node mines it; the
    // dApp gets its hash; "SUCCESS", whose OK brings the dialog back, connected still.
    void sendTransaction(const QString& prefix, const QString& recipient, const QString& value) const
    {
        const int sent = sentCount();
        const QJsonObject nonce{ { "status", 200 },
            { "body",
                QString::fromUtf8(QJsonDocument(QJsonObject{ { "errorCode", QJsonValue() },
                                                    { "responseBody",
                                                        QJsonArray{ QJsonObject{ { "from", account_ },
                                                            { "nonce", QString::number(sent) } } } } })
                                      .toJson(QJsonDocument::Compact)) } };
        server_.Route("\"method\":\"POST\",\"path\":\"/api-live/blockChain/ETH/getNonce\",\"reply\":"
            + QJsonDocument(nonce).toJson(QJsonDocument::Compact).toStdString());
        const QList<BlueBand> dialog = blueBands(program_.grab());
        const QJsonObject tx{ { "from", account_ }, { "to", recipient }, { "value", value },
            { "gas", "0x5208" }, { "gasPrice", "0x4a817c800" } };
        const QString tag = dapp_.send(request(QStringLiteral("eth_sendTransaction"), QJsonArray{ tx }));
        QVERIFY(program_.nextPopup(prefix + QStringLiteral("-send-form"), dialog));
        QCOMPARE(control(QStringLiteral("ask 10 on")), QStringLiteral("ok"));
        const QList<BlueBand> form = blueBands(program_.grab());
        program_.clickAt(x(895), y(866));
        // The fee warnings that come up on the way are confirmed and the empty password is sent,
        // each popup with Return, until the device is asked.
        QList<BlueBand> before = form;
        for (int step = 0; step < 4 && control(QStringLiteral("pending")) != QLatin1String("1"); ++step) {
            QVERIFY(shows(prefix + QStringLiteral("-send-step%1").arg(step), [&](const QImage& i) {
                const QList<BlueBand> bands = blueBands(i);
                return bands.size() >= 2
                    && (bands.first().top != before.first().top || bands.last().top != before.last().top
                        || std::abs(bands.first().right - bands.first().left - before.first().right
                               + before.first().left)
                            > 4);
            }));
            before = blueBands(program_.grab());
            program_.focus();
            QTest::qWait(300);
            program_.key(QStringLiteral("Return"));
            control(QStringLiteral("wait 1 8000"));
        }
        program_.shot(prefix + QStringLiteral("-send-device"));
        QCOMPARE(control(QStringLiteral("pending")), QStringLiteral("1"));
        QCOMPARE(control(QStringLiteral("confirm")), QStringLiteral("ok"));
        const QJsonObject answer = dapp_.answer(tag);
        program_.shot(prefix + QStringLiteral("-send-answered"));
        const QString hash = answer.value(QLatin1String("result")).toString();
        QVERIFY2(QRegularExpression(QStringLiteral("^0x[0-9a-f]{64}$")).match(hash).hasMatch(),
            QJsonDocument(answer).toJson(QJsonDocument::Compact).constData());
        QCOMPARE(sentCount(), sent + 1);
        const QJsonObject receipt = QJsonDocument::fromJson(
            rpc("eth_getTransactionReceipt", "[\"" + hash.toStdString() + "\"]").toUtf8())
                                        .object();
        QCOMPARE(receipt.value(QLatin1String("status")).toString(), QStringLiteral("0x1"));
        QCOMPARE(receipt.value(QLatin1String("to")).toString().toLower(), recipient);
        const QJsonObject mined = QJsonDocument::fromJson(
            rpc("eth_getTransactionByHash", "[\"" + hash.toStdString() + "\"]").toUtf8())
                                      .object();
        QCOMPARE(mined.value(QLatin1String("value")).toString(), value);
        // "SUCCESS" ("Transaction generated successfully!").
        QVERIFY(titled(prefix + QStringLiteral("-send-success"), 100, 200));
        program_.focus();
        program_.key(QStringLiteral("Return"));
        const int dialogTitle = dialog.first().right - dialog.first().left;
        QVERIFY(shows(prefix + QStringLiteral("-send-back"),
            [&](const QImage& i) { return titleWidth(i) == dialogTitle; }));
    }

private:
    const RoadProgram& program_;
    const EmulatorProcess& emulator_;
    SignClientDapp& dapp_;
    GanacheNode& node_;
    HttpsFixture& server_;
    QString account_;
};

} // namespace ktest
