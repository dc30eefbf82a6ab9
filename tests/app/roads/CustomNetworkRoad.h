#pragma once
// The custom network page of a real `kettara` in advanced mode on a road (support in
// RoadProgram.h): Settings -> "Add/Modify custom networks" -> "Add new custom network" -> the chain
// picker, a chain of the backend's EVM chain list found by its id -> the form filled from it, its
// endpoint green in the RPC menu -> Save, which checks the endpoint against the node -> "SUCCESS".
// Places are given at 1920 x 1080 and scaled to the window's size; screenshots are named with the
// road's prefix.

#include "RoadProgram.h"
#include "bridge/SignedListTesting.h"

#include <QColor>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTest>

#include <functional>
#include <string>
#include <utility>

namespace ktest {

class CustomNetworkRoad {
public:
    CustomNetworkRoad(const RoadProgram& program, const QString& prefix = QString())
        : program_(program)
        , prefix_(prefix)
    {
    }

    // The backend's EVM chain list: one chain of that name, short name and id, whose RPC endpoint
    // is rpc and whose explorer is at explorer.
    static void routeChainList(HttpsFixture& server, const QString& name, const QString& shortName,
        int chainId, const QString& rpc, const QString& explorer)
    {
        const QString chains
            = QStringLiteral("{\"errorCode\":null,\"responseBody\":[{\"name\":\"%1\",\"shortName\":\"%2\","
                             "\"chainId\":%3,\"decimals\":18,\"testnet\":false,\"status\":0,\"rpc\":[\"%4\"],"
                             "\"explorer\":[{\"name\":\"%1 explorer\",\"url\":\"%5\"}]}]}")
                  .arg(name, shortName, QString::number(chainId), rpc, explorer);
        server.Route("\"method\":\"POST\",\"path\":\"/api-live/blockChain/crypto/evmChainList\","
                     "\"reply\":{\"status\":200,\"body\":"
            + quote(chains) + "}");
    }

    // A popup over the page: its rows that differ from the dimmed page, read down the column
    // between the settings menu and the form (clear of the form's lines); -1 and -1 when none.
    std::pair<int, int> card(const QImage& image) const
    {
        const auto rows = cardRowsAt(image, x(760));
        return rows.second - rows.first > 100 ? rows : std::pair<int, int>{ -1, -1 };
    }

    // Settings in the left menu opens "Application settings"; its "Add/Modify custom networks"
    // shows the page.
    void page(const QString& name) const
    {
        QVERIFY(clickChanges(x(106), y(911), prefix_ + QStringLiteral("settings-") + name, x(200), y(911)));
        QVERIFY(clickChanges(x(520), y(525), prefix_ + name, x(473), y(525)));
    }

    // Settings in the left menu opens the preferences: their "Advanced mode:" switch turned on
    // (stored() tells when the program has stored it so, false before), then "Add/Modify custom
    // networks" shows the page, where the chain of that id is picked and saved (pickChain, save).
    void addInAdvancedMode(const std::function<bool()>& stored, const QString& chainId) const
    {
        QVERIFY(clickChanges(x(106), y(911), prefix_ + QStringLiteral("settings"), x(200), y(911)));
        QVERIFY(!stored());
        program_.clickAt(x(1731), y(543));
        QTRY_VERIFY_WITH_TIMEOUT(stored(), 10000);
        QVERIFY(clickChanges(x(520), y(525), prefix_ + QStringLiteral("page"), x(473), y(525)));
        pickChain(chainId);
        if (QTest::currentTestFailed())
            return;
        save();
    }

    // Whether a pixel of the area (at 1920 x 1080) passes check.
    bool anyIn(const QImage& image, int left, int top, int right, int bottom,
        const std::function<bool(const QColor&)>& check) const
    {
        for (int px = x(left); px < x(right); ++px)
            for (int py = y(top); py < y(bottom); ++py)
                if (check(QColor::fromRgb(image.pixel(px, py))))
                    return true;
        return false;
    }

    // Whether the combo box's list shows an entry's text at row y (at 1080): pixels far from the
    // colour at the row's left edge, where the names begin, in either theme.
    bool entryAt(const QImage& image, int rowAt1080) const
    {
        const QColor edge = QColor::fromRgb(image.pixel(x(1140), y(rowAt1080)));
        return anyIn(image, 1150, rowAt1080 - 8, 1280, rowAt1080 + 8,
            [&](const QColor& c) { return colourDistance(c.rgb(), edge.rgb()) > 100; });
    }

    // The network combo box opens under it, "Add new custom network" first, then the predefined
    // Ethereum and Ripple; the fourth entry, when there is one, at row 467.
    QImage openCombo(const QString& name) const
    {
        program_.clickAt(x(1450), y(335));
        if (!program_.waitForScreen(prefix_ + name, [this](const QImage& i) { return entryAt(i, 434); }))
            return {};
        return program_.grab();
    }

    // Save is in the accent blue while it can be pressed.
    bool saveEnabled(const QImage& image) const
    {
        const QColor c = QColor::fromRgb(image.pixel(x(831), y(935)));
        return c.blue() > c.red() + 80;
    }

    // The chain ids of the custom networks in the program's settings.
    static QStringList storedNetworks()
    {
        const QString root = QStringLiteral("programSettings.customNetworks");
        QStringList ids;
        KtSettings settings;
        for (const QString& type : settings.enumerateKeys(root, true))
            ids += settings.enumerateKeys(root + QLatin1Char('.') + type);
        return ids;
    }

    // Clicks at (cx, cy) and waits until the pixel at (px, py) changes colour; the screen is saved
    // as name.
    bool clickChanges(int cx, int cy, const QString& name, int px, int py, int ms = 10000) const
    {
        const QRgb before = program_.grab().pixel(px, py);
        program_.clickAt(cx, cy);
        return program_.waitForScreen(
            name, [&](const QImage& i) { return colourDistance(i.pixel(px, py), before) > 40; }, ms);
    }

    // "Add new custom network" opens the empty form; the chain picker next to the chain ID lists
    // the backend's chains; the chain of that id, found by it, fills the form with its one
    // endpoint, green in the RPC menu.
    void pickChain(const QString& chainId) const
    {
        const QImage open = openCombo(QStringLiteral("combo-open"));
        QVERIFY(!open.isNull());
        QVERIFY(!entryAt(open, 467));
        QVERIFY(clickChanges(x(1253), y(368), prefix_ + QStringLiteral("form"), x(1200), y(435)));
        QVERIFY(clickChanges(x(1755), y(435), prefix_ + QStringLiteral("picker"), x(1387), y(553)));
        program_.clickAt(x(1556), y(520));
        QTest::qWait(300);
        program_.type(chainId);
        QTest::qWait(1000);
        program_.shot(prefix_ + QStringLiteral("picker-search"));
        program_.clickAt(x(1517), y(587));
        // Save turns the accent blue once the form is complete.
        QVERIFY(program_.waitForScreen(
            prefix_ + QStringLiteral("form-filled"), [this](const QImage& i) { return saveEnabled(i); }));
        // The RPC menu beside the URL: the chain's endpoint with its probe's green mark.
        program_.clickAt(x(1755), y(563));
        QVERIFY(program_.waitForScreen(prefix_ + QStringLiteral("rpc-menu"), [this](const QImage& i) {
            return anyIn(i, 1133, 630, 1145, 642, [](const QColor& c) { return c.green() > c.red() + 60; });
        }));
        // Picking it there puts its URL into the field again and closes the menu.
        program_.clickAt(x(1222), y(636));
        QVERIFY(program_.waitForScreen(prefix_ + QStringLiteral("rpc-picked"), [this](const QImage& i) {
            return saveEnabled(i)
                && !anyIn(i, 1133, 630, 1145, 642, [](const QColor& c) { return c.green() > c.red() + 60; });
        }));
    }

    // Save checks the endpoint against the node (its chain id is the one typed) and stores the
    // network: "SUCCESS"; its OK (Return) leaves the page as it was at first.
    void save() const
    {
        program_.clickAt(x(909), y(935));
        QVERIFY(program_.waitForScreen(
            prefix_ + QStringLiteral("success"), [this](const QImage& i) { return card(i).first > 0; },
            30000));
        program_.focus();
        program_.key(QStringLiteral("Return"));
        QVERIFY(program_.waitForScreen(prefix_ + QStringLiteral("success-closed"),
            [this](const QImage& i) { return card(i).first < 0; }));
    }

private:
    int x(int at1920) const { return at1920 * program_.size().width() / 1920; }
    int y(int at1080) const { return at1080 * program_.size().height() / 1080; }

    const RoadProgram& program_;
    QString prefix_;
};

} // namespace ktest
