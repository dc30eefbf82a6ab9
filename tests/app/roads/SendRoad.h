#pragma once
// The send dialog of a real `kettara` on a road (support in RoadProgram.h), as a person uses it: the
// wallet card's send button, the receiver and the amount typed, the fee's slider on High, Confirm,
// the wallet's password, the device's confirmation through the emulator's control socket,
// "Sending" and "Success" (or the refusal's alert). What the screens show is read from their
// pixels; what the backend received from the fixture server's log. Also the Litecoin wallet a send
// spends from: a key made here on the device, paid by a coinbase output of litecoind's, with the
// backend's routes that serve that output. Places are given at 1920 x 1080 and scaled to the
// window's size.

#include "BackendRoutes.h"
#include "RoadProgram.h"
#include "currency/LitecoinRegtestNode.h"
#include "fixtures/GanacheNode.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QStringList>
#include <QTest>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace ktest {

// Where the send dialog of a currency has its fields (the rows at 1080): the destination, the
// amount, the fee's slider and the Confirm button; its card is at least minHeight high.
struct SendForm {
    int to, amount, slider, confirm, minHeight;
};
// Ethereum's dialog has a gas-limit field above the slider; Litecoin's has none.
inline constexpr SendForm kEtherForm{ 434, 509, 676, 833, 600 };
inline constexpr SendForm kLitecoinForm{ 476, 551, 634, 791, 540 };

// The fee slider's levels, by the column (at 1920) of their mark.
enum class FeeLevel { Low = 790, Normal = 852, High = 915 };

// The accent blue of titles and buttons in either theme (the light theme's is deeper).
inline bool sendAccent(QRgb p)
{
    return qBlue(p) > 230 && qRed(p) < 120 && qGreen(p) < 150;
}

// Litecoin's coin in the header.
inline bool litecoinBlue(QRgb p)
{
    return qRed(p) < 65 && qGreen(p) >= 80 && qGreen(p) <= 105 && qBlue(p) >= 135 && qBlue(p) <= 165;
}

// A JSON-RPC answer of a ganache node's.
inline QJsonValue ganacheRpc(GanacheNode& node, const std::string& method, const std::string& params = "[]")
{
    return QJsonDocument::fromJson("[" + QByteArray::fromStdString(node.Rpc(method, params)) + "]")
        .array()
        .at(0);
}

// A JSON-RPC quantity ("0x" and hex digits, up to 256 bits) in decimal, by Python's integers;
// empty when it is none.
inline QString quantityDecimal(const QJsonValue& quantity)
{
    return RoadProgram::decimal(quantity.toString());
}

// A Litecoin wallet of the device and the one output it owns.
struct LitecoinWallet {
    QString address; // the device's wallet
    QString receiver; // another key's address, to send to
    QString receiverScript; // its output script, in hex
    QString txid; // the output's transaction
    int vout = 0;
    qint64 output = 0; // in litoshi
};

class SendRoad {
public:
    SendRoad(const RoadProgram& program, const EmulatorProcess& emulator, HttpsFixture& server)
        : program_(program)
        , control_([&emulator](const QString& line) { return emulator.run(line); })
        , server_(&server)
    {
    }
    // The send dialog of a program whose device is played through control (one command of the
    // emulator's control socket, its answer) and whose backend is no fixture of the test's: the
    // screens and the device only, no routes.
    SendRoad(const RoadProgram& program, std::function<QString(const QString&)> control)
        : program_(program)
        , control_(std::move(control))
    {
    }

    // The theme the program runs in (the dark one unless set).
    void setLight(bool light) { light_ = light; }

    // The backend's routes and what it received (BackendRoutes.h).
    void routeRaw(const QJsonObject& route) const { routeReply(*server_, route); }
    void route(const QString& path, const QJsonValue& body, int delayMs = 0) const
    {
        routeEnvelope(*server_, path, body, delayMs);
    }
    QStringList broadcasts(const QString& ticker) const { return broadcastsOf(*server_, ticker); }

    QList<BlueBand> accentBands(const QImage& image) const { return ktest::accentBands(image, sendAccent); }
    // How wide a popup's title (its first band of accent) is; 0 without one.
    int titleWidth(const QImage& image) const
    {
        const QList<BlueBand> bands = accentBands(image);
        return bands.isEmpty() ? 0 : bands.first().right - bands.first().left;
    }

    // A popup over the dimmed window: its top and bottom rows, read down the column at x 745 (clear
    // of the page's text behind the send popups) as the rows below the header whose colour differs
    // from the page's at the window's foot (a dark popup differs from the dimmed page by a few
    // levels only); -1 and -1 when there is none.
    std::pair<int, int> card(const QImage& image) const
    {
        const QRgb page = image.pixel(program_.x(745), program_.y(1060));
        int top = -1, bottom = -1;
        for (int row = program_.y(100); row < program_.y(1060); ++row)
            if (colourDistance(image.pixel(program_.x(745), row), page) > 5) {
                if (top < 0)
                    top = row;
                bottom = row;
            }
        return bottom - top > program_.y(150) ? std::pair<int, int>{ top, bottom }
                                              : std::pair<int, int>{ -1, -1 };
    }
    int cardHeight(const QImage& image) const
    {
        const auto rows = card(image);
        return rows.first < 0 ? 0 : rows.second - rows.first;
    }
    // The popup is drawn inverted (light on the dark theme, dark on the light one): the
    // transaction shown while the device asks, and "Sending".
    bool invertedCard(const QImage& image) const
    {
        const auto rows = card(image);
        if (rows.first < 0)
            return false;
        const int face = qGray(image.pixel(program_.x(745), (rows.first + rows.second) / 2));
        return light_ ? face < 80 : face > 200;
    }
    // The send dialog: a card about 580 (Litecoin) or 660 (Ethereum) px high with its title and
    // Confirm in the accent blue.
    bool sendDialog(const QImage& image, const SendForm& form) const
    {
        const int height = cardHeight(image);
        const QList<BlueBand> bands = accentBands(image);
        return height > program_.y(form.minHeight) && height < program_.y(720) && bands.size() >= 2
            && qAbs(bands.last().centre().y() - program_.y(form.confirm)) < program_.y(12);
    }
    // The speed-up dialog: its "Speed up" button, a pill in the accent blue at its foot, under its
    // title "Speed Up" and the currency, which begins about 45 px left of the send dialog's "Send".
    bool speedupDialog(const QImage& image) const
    {
        int blue = 0;
        for (int column = program_.x(840); column < program_.x(955); ++column)
            blue += sendAccent(image.pixel(column, program_.y(841)));
        const QList<BlueBand> bands = accentBands(image);
        return blue > program_.x(60) && !bands.isEmpty() && bands.first().left < program_.x(822);
    }
    // The speed-up's "Speed up" button.
    void clickSpeedup() const { program_.clickAt(program_.x(895), program_.y(841)); }
    // The password popup: a dark card about 350 px high whose last blue band is its Send button.
    bool passwordPopup(const QImage& image) const
    {
        const int height = cardHeight(image);
        const QList<BlueBand> bands = accentBands(image);
        return height > program_.y(300) && height < program_.y(420) && !invertedCard(image)
            && !bands.isEmpty() && bands.last().top > program_.y(650) && bands.last().top < program_.y(700);
    }
    // The title width of a dark alert (a card lower than 420 px); 0 without one.
    int alertTitle(const QImage& image) const
    {
        return card(image).first >= 0 && !invertedCard(image) && cardHeight(image) < program_.y(420)
            ? titleWidth(image)
            : 0;
    }
    // The lines of text in an alert's body (bands of rows between the title and the button that
    // hold ink far from the card's colour) and the width of the widest.
    std::pair<int, int> bodyLines(const QImage& image) const
    {
        const QList<BlueBand> bands = accentBands(image);
        if (bands.size() < 2)
            return { 0, 0 };
        const QRgb face = image.pixel(program_.x(745), bands.first().bottom + program_.y(60));
        int lines = 0, widest = 0;
        bool inLine = false;
        for (int row = bands.first().bottom + program_.y(30); row < bands.last().top - program_.y(20);
             ++row) {
            int left = -1, right = -1;
            for (int column = program_.x(640); column < program_.x(1280); ++column)
                if (colourDistance(image.pixel(column, row), face) > 100) {
                    if (left < 0)
                        left = column;
                    right = column;
                }
            lines += left >= 0 && !inLine;
            inLine = left >= 0;
            widest = std::max(widest, right - left);
        }
        return { lines, widest };
    }

    // The outgoing rows of the transaction list panel at the right: bands of rows between y 170 and
    // 400 whose text is drawn in the red of a sent amount.
    int sentRows(const QImage& image) const
    {
        int rows = 0;
        bool inRow = false;
        for (int row = program_.y(170); row < program_.y(400); ++row) {
            int red = 0;
            for (int column = program_.x(1630); column < program_.x(1900); ++column) {
                const QRgb p = image.pixel(column, row);
                red += qRed(p) > 180 && qGreen(p) < 110 && qBlue(p) < 110;
            }
            rows += red > 4 && !inRow;
            inRow = red > 4;
        }
        return rows;
    }

    // How far the pixels of an area (at 1920 x 1080) differ between two pictures: the count of
    // pixels more than 40 apart.
    int changed(const QImage& a, const QImage& b, int left, int top, int right, int bottom) const
    {
        int count = 0;
        for (int row = program_.y(top); row < program_.y(bottom); ++row)
            for (int column = program_.x(left); column < program_.x(right); ++column)
                count += colourDistance(a.pixel(column, row), b.pixel(column, row)) > 40;
        return count;
    }

    // The wallet card's send button opens the dialog of the currency whose coin (colour) is
    // selected in the header; the receiver and the amount are typed into its fields, the fee's
    // slider set to the level (High unless given). The screens are saved as shot-*.
    void fillForm(const SendForm& form, bool (*coin)(QRgb), const QString& receiver, const QString& amount,
        const QString& shot, FeeLevel level = FeeLevel::High) const
    {
        QVERIFY(program_.waitForScreen(
            shot + QStringLiteral("-grid"),
            [&](const QImage& i) { return card(i).first < 0 && headerCoin(i, coin) >= 0; }, 20000, 300));
        openAndType(form, receiver, amount, shot);
        if (!QTest::currentTestFailed())
            chooseFee(form.slider, level, shot);
    }

    // The selected currency's wallet card's send button, and the receiver and the amount typed into
    // the dialog's fields (saved as shot-dialog).
    void openAndType(
        const SendForm& form, const QString& receiver, const QString& amount, const QString& shot) const
    {
        program_.clickAt(program_.x(527), program_.y(456));
        QVERIFY(program_.waitForScreen(
            shot + QStringLiteral("-dialog"), [&](const QImage& i) { return sendDialog(i, form); }, 20000,
            500));
        program_.focus();
        program_.clickAt(program_.x(959), program_.y(form.to));
        QTest::qWait(300);
        program_.type(receiver);
        program_.clickAt(program_.x(900), program_.y(form.amount));
        QTest::qWait(300);
        program_.type(amount);
    }

    // The fee slider whose marks are on row sliderY (at 1080) moved from the level it shows, at,
    // to the level (the send dialog opens at Normal, the speed-up dialog at Low; nothing when the
    // two are the same); saved as shot-low, shot-normal or shot-high.
    void chooseFee(int sliderY, FeeLevel level, const QString& shot, FeeLevel at = FeeLevel::Normal) const
    {
        if (level == at)
            return;
        const QImage before = program_.grab();
        const int to = int(level);
        const int from = int(at);
        program_.clickAt(program_.x(to), program_.y(sliderY));
        const QString name = level == FeeLevel::High ? QStringLiteral("-high")
            : level == FeeLevel::Low                 ? QStringLiteral("-low")
                                                     : QStringLiteral("-normal");
        // The marks of both levels drawn anew: the chosen one lit, the other one no longer.
        QVERIFY(program_.waitForScreen(
            shot + name,
            [&](const QImage& i) {
                return changed(i, before, to - 25, sliderY - 8, to + 30, sliderY + 10) > 40
                    && changed(i, before, from - 25, sliderY - 8, from + 30, sliderY + 10) > 40;
            },
            10000, 300));
    }

    // Confirm, the wallet's password typed into its popup (none for a wallet without one) and
    // Send; true once the device asks for the signature, the transaction shown on the light card
    // meanwhile (saved as shot-device).
    void confirmWithPassword(const SendForm& form, const QString& password, const QString& shot) const
    {
        confirmWithPassword(form.confirm, password, shot);
    }
    // The same for a dialog whose Confirm is at confirmY (at 1080).
    void confirmWithPassword(int confirmY, const QString& password, const QString& shot) const
    {
        program_.clickAt(program_.x(895), program_.y(confirmY));
        passwordUntilTheDeviceAsks(password, shot);
    }
    // The password popup, once it shows, given the wallet's password and Return: true once the
    // device asks for the signature (saved as shot-password and shot-device).
    void passwordUntilTheDeviceAsks(const QString& password, const QString& shot) const
    {
        QVERIFY(program_.waitForScreen(
            shot + QStringLiteral("-password"), [this](const QImage& i) { return passwordPopup(i); }, 20000,
            300));
        program_.clickAt(program_.x(940), program_.y(592));
        QTest::qWait(300);
        if (!password.isEmpty()) {
            const QImage empty = program_.grab();
            program_.type(password);
            // The field shows a dot for each character.
            QVERIFY(program_.waitForScreen(
                shot + QStringLiteral("-password-typed"),
                [&](const QImage& i) { return changed(i, empty, 690, 580, 1190, 605) > 60; }, 10000, 300));
        }
        program_.key(QStringLiteral("Return"));
        QCOMPARE(control_(QStringLiteral("wait 1 30000")), QStringLiteral("ok"));
        QVERIFY(program_.waitForScreen(
            shot + QStringLiteral("-device"),
            [this](const QImage& i) { return invertedCard(i) && cardHeight(i) > program_.y(380); }, 10000,
            300));
    }

    // The form filled (fillForm), Confirm and the password (confirmWithPassword): the device asks
    // for the signature.
    void untilTheDeviceAsks(const SendForm& form, bool (*coin)(QRgb), const QString& receiver,
        const QString& amount, const QString& password, const QString& shot,
        FeeLevel level = FeeLevel::High) const
    {
        fillForm(form, coin, receiver, amount, shot, level);
        if (!QTest::currentTestFailed())
            confirmWithPassword(form, password, shot);
    }

    // "Sending" while the backend takes the broadcast, then "Success" with its one line (saved as
    // shot-sending and shot-success).
    void sentAndSucceeded(const QString& shot) const
    {
        // "Sending": a small inverted card (the transaction's card is higher) while the backend takes
        // the broadcast.
        int sending = 0;
        QVERIFY(program_.waitForScreen(
            shot + QStringLiteral("-sending"),
            [&](const QImage& i) {
                sending = titleWidth(i);
                return invertedCard(i) && cardHeight(i) < program_.y(300) && sending > program_.x(125)
                    && sending < program_.x(165);
            },
            20000, 300));
        // Then "Success" on a card of the theme's own, with its OK button and one line ("Transaction
        // sent successfully!", about 295 px wide).
        alertShown(shot + QStringLiteral("-success"), 120, 160, 270, 320, 30000);
    }

    // An alert (saved as shot) whose title is between titleFrom and titleTo px wide, with its OK
    // button and one line of text between lineFrom and lineTo px wide: a text of that length.
    void alertShown(const QString& shot, int titleFrom, int titleTo, int lineFrom, int lineTo, int ms) const
    {
        int title = 0;
        QVERIFY2(program_.waitForScreen(
                     shot,
                     [&](const QImage& i) {
                         title = alertTitle(i);
                         return title > program_.x(titleFrom) && title < program_.x(titleTo)
                             && accentBands(i).size() == 2;
                     },
                     ms, 500),
            qPrintable(QString::number(title)));
        const auto [lines, width] = bodyLines(program_.grab());
        QCOMPARE(lines, 1);
        QVERIFY2(
            width > program_.x(lineFrom) && width < program_.x(lineTo), qPrintable(QString::number(width)));
    }

    // The alert of a send refused on the device: "Error" with one line, "You cancelled the action
    // on your device.", about 400 px wide (saved as shot).
    void refusalShown(const QString& shot) const { alertShown(shot, 60, 110, 375, 425, 20000); }

    // The whole send of a currency: the form, the password, the device's confirmation, "Sending"
    // and "Success" (saved as shot-*); the one transaction broadcast for the ticker since the
    // earlier ones, in hex. broadcast, when given, is called with it as soon as the backend has
    // it, before the program hears the backend's answer.
    void sendConfirmed(const SendForm& form, bool (*coin)(QRgb), const QString& receiver,
        const QString& amount, const QString& password, const QString& ticker, const QString& shot,
        QString* sent, const std::function<void(const QString&)>& broadcast = {}) const
    {
        const int earlier = int(broadcasts(ticker).size());
        fillForm(form, coin, receiver, amount, shot);
        if (QTest::currentTestFailed())
            return;
        confirmWithPassword(form, password, shot);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(control_(QStringLiteral("confirm")), QStringLiteral("ok"));
        if (broadcast) {
            QTRY_COMPARE_WITH_TIMEOUT(int(broadcasts(ticker).size()), earlier + 1, 30000);
            broadcast(broadcasts(ticker).last());
        }
        sentAndSucceeded(shot);
        if (QTest::currentTestFailed())
            return;
        const QStringList all = broadcasts(ticker);
        QCOMPARE(all.size(), earlier + 1);
        *sent = all.last();
    }

    // litecoind started in regtest mode (with -txindex, on ports of the test's own; started is set
    // once it runs) and the device's Litecoin wallet funded by it (fundLitecoin).
    void startLitecoin(
        LitecoinRegtestNode& node, bool* started, const QString& password, LitecoinWallet* wallet) const
    {
        QVERIFY2(LitecoinRegtestNode::Installed(), "litecoind and litecoin-cli (Debian package litecoind)");
        *started = node.Start("-disablewallet -txindex");
        QVERIFY2(*started, "litecoind did not start");
        fundLitecoin(node, password, wallet);
    }

    // A Litecoin wallet made on the device (a random key and password) and one matured coinbase
    // output of node's paying its key hash; the backend serves that output, its transaction and
    // an empty history, and takes a broadcast after a moment (so that "Sending" shows). The
    // node is started with -txindex.
    void fundLitecoin(LitecoinRegtestNode& node, const QString& password, LitecoinWallet* wallet) const
    {
        QByteArray secret(32, '\0'), other(32, '\0');
        for (int i = 0; i < 32; ++i) {
            secret[i] = char(std::rand() & 0xFF);
            other[i] = char(std::rand() & 0xFF);
        }
        wallet->address = control_(
            QStringLiteral("wallet LiteCoi1 %1 %2").arg(QString::fromLatin1(secret.toHex()), password));
        QVERIFY2(wallet->address.startsWith(QLatin1Char('L')), qPrintable(wallet->address));
        const auto answers = runOracle(QStringLiteral("bitcoin_family.js"),
            { QStringLiteral("keyhash ltc ") + QString::fromLatin1(secret.toHex()),
                QStringLiteral("key ltc p2pkh ") + QString::fromLatin1(other.toHex()),
                QStringLiteral("keyhash ltc ") + QString::fromLatin1(other.toHex()) });
        QVERIFY(answers && answers->size() == 3);
        wallet->receiver = answers->at(1).section(QLatin1Char(' '), 0, 0);
        wallet->receiverScript = QStringLiteral("76a914") + answers->at(2) + QStringLiteral("88ac");
        const std::string script = "76a914" + answers->at(0).toStdString() + "88ac";
        node.Cli("generatetodescriptor 1 \"raw(" + script + ")\"");
        node.Cli("generatetodescriptor 101 \"raw(0014" + std::string(40, '1') + ")\"");
        const QJsonObject scan = QJsonDocument::fromJson(
            QByteArray::fromStdString(node.Cli("scantxoutset start '[\"raw(" + script + ")\"]'")))
                                     .object();
        const QJsonArray unspents = scan.value("unspents").toArray();
        QCOMPARE(unspents.size(), 1);
        const QJsonObject output = unspents.at(0).toObject();
        wallet->output = qint64(output.value("amount").toDouble() * 1e8 + 0.5);
        wallet->txid = output.value("txid").toString();
        wallet->vout = output.value("vout").toInt();
        const QString amount = QString::number(wallet->output);
        route(QStringLiteral("/api-live/blockChain/LTC/getBalances"),
            QJsonArray{ QJsonObject{ { "address", wallet->address }, { "totalBalance", amount },
                { "availableBalance", amount } } });
        route(QStringLiteral("/api-live/blockChain/LTC/getUnspent"),
            QJsonArray{ QJsonObject{ { "address", wallet->address }, { "txHash", wallet->txid },
                { "vOut", wallet->vout }, { "amount", amount }, { "type", 16 } } });
        route(QStringLiteral("/api-live/blockChain/LTC/getRawTransaction"),
            QJsonArray{ QJsonObject{ { "txHash", wallet->txid },
                { "hexStr",
                    QString::fromStdString(
                        node.Cli("getrawtransaction " + wallet->txid.toStdString())) } } });
        route(QStringLiteral("/api-live/blockChain/LTC/getTransactions"), QJsonArray{});
        route(QStringLiteral("/api-live/blockChain/LTC/sendTransaction"), QStringLiteral("ok"), 2000);
    }

    // What litecoind makes of a broadcast Litecoin transaction (in hex): it takes it into its
    // mempool, at a fee rate (litoshi a virtual byte) near rate, paying amount litoshi to the
    // wallet's receiver, and mines it into the next block.
    static void litecoinMined(LitecoinRegtestNode& node, const LitecoinWallet& wallet, const QString& sent,
        double rate, qint64 amount)
    {
        const QString txid
            = QString::fromStdString(node.Cli("sendrawtransaction " + sent.toStdString() + " 2>&1"));
        QVERIFY2(txid.size() == 64, qPrintable(txid));
        const QJsonObject entry = QJsonDocument::fromJson(
            QByteArray::fromStdString(node.Cli("getmempoolentry " + txid.toStdString())))
                                      .object();
        const double fee = entry.value("fees").toObject().value("base").toDouble() * 1e8;
        const double paidRate = fee / entry.value("vsize").toDouble();
        qInfo() << "fee" << fee << "vsize" << entry.value("vsize").toInt() << "rate" << paidRate;
        QVERIFY2(qAbs(paidRate - rate) < 2, qPrintable(QString::number(paidRate)));
        const QJsonObject decoded = QJsonDocument::fromJson(
            QByteArray::fromStdString(node.Cli("decoderawtransaction " + sent.toStdString())))
                                        .object();
        qint64 paid = 0;
        for (const QJsonValue& out : decoded.value("vout").toArray())
            if (out.toObject().value("scriptPubKey").toObject().value("hex").toString()
                == wallet.receiverScript)
                paid += qint64(out.toObject().value("value").toDouble() * 1e8 + 0.5);
        QCOMPARE(paid, amount);
        node.Cli("generatetodescriptor 1 \"raw(0014" + std::string(40, '1') + ")\"");
        const QJsonObject mined = QJsonDocument::fromJson(
            QByteArray::fromStdString(node.Cli("getrawtransaction " + txid.toStdString() + " true")))
                                      .object();
        QCOMPARE(mined.value("confirmations").toInt(), 1);
    }

private:
    const RoadProgram& program_;
    std::function<QString(const QString&)> control_;
    HttpsFixture* server_ = nullptr;
    bool light_ = false;
};

} // namespace ktest
