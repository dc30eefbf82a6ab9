#pragma once
// Cardano staking on a road of the real `kettara` (support in RoadProgram.h), as a person does it:
// the device emulator's Cardano wallet (a fixed key and a password, signed as the hardware does)
// and the fixture backend with the wallet's one unspent output, its stake address, the stake pools
// and the DReps; each broadcast is recorded and answered after a moment. The wallet card's menu,
// "Staking", "Delegate"; the pool list searched, a pool's details, its "Delegate"; the send dialog
// in its delegation form, its Confirm, the password, the device's confirmation and "Success"; the
// broadcast read by the reference library. Places are given at 1920 x 1080 and scaled to the
// window's size.

#include "BackendRoutes.h"
#include "RoadProgram.h"

#include <rapidjson/document.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QTest>

namespace ktest {

class StakingRoad {
public:
    struct Pool {
        const char* id;
        const char* name;
        const char* ticker;
        const char* hash;
    };
    // The pools the backend lists; the pool delegation searches "road" and clicks the second.
    static constexpr Pool kPools[] = {
        { "pool1alpha", "Alpha", "ALP", "abc1a0b1c2d3e4f5a6b7c8d9e0f1a2b3c4d5e6f7a8b9c0d1e2f3a4b5" },
        { "pool1road", "Road Runner", "RRN", "b2c3d4e5f6a7b8c9d0e1f2a3b4c5d6e7f8a9b0c1d2e3f4a5b6c7d8e9" },
        { "pool1roadside", "Roadside", "RSD", "c3d4e5f6a7b8c9d0e1f2a3b4c5d6e7f8a9b0c1d2e3f4a5b6c7d8e9f0" },
        { "pool1zulu", "Zulu", "ZUL", "e4f5a6b7c8d9e0f1a2b3c4d5e6f7a8b9c0d1e2f3a4b5c6d7e8f9a0b1" },
    };
    // The pool the delegation clicks.
    static constexpr const Pool& kClickedPool = kPools[2];

    struct Drep {
        const char* id;
        const char* name;
        const char* hash;
    };
    static constexpr Drep kDreps[] = {
        { "drep1road", "Road Council", "aa11aa11aa11aa11aa11aa11aa11aa11aa11aa11aa11aa11aa11aa11" },
        { "drep1other", "Other Voice", "bb22bb22bb22bb22bb22bb22bb22bb22bb22bb22bb22bb22bb22bb22" },
    };

    static constexpr int kEpoch = 500;
    // The fixture's routes the backend starts from.
    static constexpr const char* kRoutes = "emulator-run.json";

    StakingRoad(const RoadProgram& program, const EmulatorProcess& emulator, HttpsFixture& server)
        : program_(program)
        , emulator_(emulator)
        , server_(server)
    {
    }

    // The wallet's password, typed when it signs.
    static QString password() { return QStringLiteral("stake-road-1"); }

    // A device that supports these wallet types (Cardano among them), Cardano with its Byron and
    // Shelley addresses; false when the emulator refuses.
    static bool supportCardano(const EmulatorProcess& device, const QStringList& types)
    {
        return device.run(QStringLiteral("types ") + types.join(QLatin1Char(' '))) == QLatin1String("ok")
            && device.run(QStringLiteral("addresstypes Cardano1 AdaByron AdaShell")) == QLatin1String("ok");
    }

    // The Cardano wallet of the fixed key and the password made on the device; its base address and
    // key hashes as the reference library makes them from the key text the device answers.
    void addWallet()
    {
        const QString keyText = emulator_.run(
            QStringLiteral("wallet Cardano1 %1 %2")
                .arg(QStringLiteral("8888888888888888888888888888888888888888888888888888888888888888"),
                    password()));
        const QByteArray key = QByteArray::fromBase64(keyText.toLatin1());
        QVERIFY2(key.size() == 96, qPrintable(keyText));
        const auto addresses = runOracle(QStringLiteral("cardano.js"),
            { QStringLiteral("addr %1 1").arg(QString::fromLatin1(key.toHex())) });
        QVERIFY(addresses && addresses->size() == 1);
        shelley_ = addresses->at(0).section(QLatin1Char(' '), 0, 0);
        QVERIFY2(shelley_.startsWith(QLatin1String("addr1")), qPrintable(addresses->at(0)));
        const auto hashes = runOracle(QStringLiteral("cardano.js"),
            { QStringLiteral("keys %1").arg(QString::fromLatin1(key.toHex())) });
        QVERIFY(hashes && hashes->size() == 1);
        paymentHash_ = hashes->at(0).section(QLatin1Char(' '), 0, 0);
        stakeHash_ = hashes->at(0).section(QLatin1Char(' '), 1, 1);
        QCOMPARE(stakeHash_.size(), 56);
    }

    const QString& stakeHash() const { return stakeHash_; }

    void route(const QString& path, const QJsonValue& body, int delayMs = 0) const
    {
        routeEnvelope(server_, QStringLiteral("/api-live/") + path, body, delayMs);
    }

    // The wallet's stake address as the chain knows it: registered or not, the pool it is
    // delegated to (empty: none) and its vote (a DRep kind).
    void routeStaking(bool registered, const char* pool, int vote) const
    {
        const QJsonObject delegation{ { "poolHash", pool }, { "epoch", *pool ? kEpoch : 0 } };
        route(QStringLiteral("blockChain/ADA/getStakingInfo"),
            QJsonArray{ QJsonObject{ { "address", shelley_ }, { "stakeAddressRegistered", registered },
                { "stakeReward", "0" }, { "currentlyDelegatedTo", delegation },
                { "nextDelegatedTo", delegation },
                { "delegatedRepresentative", QJsonObject{ { "type", vote }, { "hash", "" } } } } });
    }

    // The wallet's funds (one output of 25 ADA on its base address), its unregistered stake
    // address, the pools, the DReps and the chain's deposit and epoch, over the fixture's routes of
    // kRoutes; the lists of fee levels and of chain data that Cardano's entries join also hold
    // otherFees and otherChains (those of chains a road adds beside the recorded ones).
    void routeCardano(const QJsonArray& otherFees = {}, const QJsonArray& otherChains = {}) const
    {
        route(QStringLiteral("blockChain/ADA/getBalances"),
            QJsonArray{ QJsonObject{ { "address", shelley_ }, { "totalBalance", "25000000" },
                { "availableBalance", "25000000" } } });
        route(QStringLiteral("blockChain/ADA/getUnspent"),
            QJsonArray{ QJsonObject{ { "address", shelley_ }, { "txHash", QString(64, QLatin1Char('d')) },
                { "vOut", 0 }, { "amount", "25000000" } } });
        routeStaking(false, "", 0);
        route(QStringLiteral("blockChain/ADA/getTransactions"), QJsonArray{});
        route(QStringLiteral("blockChain/ADA/sendTransaction"), QStringLiteral("ok"), 2000);
        QJsonArray pools;
        for (const Pool& p : kPools)
            pools.append(QJsonObject{ { "currency", "ADA" },
                { "details",
                    QJsonObject{ { "id", p.id }, { "name", p.name },
                        { "description", QStringLiteral("Pool %1 of the chain").arg(pools.size() + 1) },
                        { "ticker", p.ticker }, { "hash", p.hash }, { "fixedCost", "340000000" },
                        { "margin", 250 }, { "pledge", "1000000000" },
                        { "retirement", QJsonObject{ { "announced", 0 }, { "effectiveFrom", 0 } } },
                        { "activeStake", "5000000000" }, { "saturationLevel", 20000 } } } });
        route(QStringLiteral("rates/StakePoolInfo"), pools);
        QJsonArray dreps;
        for (const Drep& d : kDreps)
            dreps.append(QJsonObject{ { "id", d.id }, { "hash", d.hash }, { "isScript", 0 }, { "active", 1 },
                { "deposit", 500000000 }, { "amount", 2000000 }, { "paymentAddress", QJsonValue() },
                { "givenName", d.name }, { "objectives", QJsonValue() }, { "motivations", QJsonValue() },
                { "qualifications", QJsonValue() }, { "imageUrl", QJsonValue() } });
        route(QStringLiteral("rates/DrepInfo"),
            QJsonArray{ QJsonObject{ { "currency", "ADA" }, { "details", dreps } } });
        // Cardano's fee levels and chain data beside those of the fixture's other chains.
        QJsonArray fees
            = fixtureEntries(QLatin1String(kRoutes), QStringLiteral("/api-live/rates/feeRecommendation"));
        for (const QJsonValue& entry : otherFees)
            fees.append(entry);
        fees.append(QJsonObject{
            { "tag", "ADA" }, { "fees", QJsonObject{ { "min", "40" }, { "avg", "44" }, { "max", "60" } } } });
        route(QStringLiteral("rates/feeRecommendation"), fees);
        QJsonArray chains
            = fixtureEntries(QLatin1String(kRoutes), QStringLiteral("/api-live/rates/CryptoInfoBatch"));
        for (const QJsonValue& entry : otherChains)
            chains.append(entry);
        chains.append(
            QJsonObject{ { "currency", "ADA" }, { "headBlockNumber", 1000 }, { "keyDeposit", 2000000 },
                { "poolDeposit", 500000000 }, { "minPoolCost", 340000000 }, { "curEpoch", kEpoch } });
        route(QStringLiteral("rates/CryptoInfoBatch"), chains);
    }

    // The device ready for the road: the wallet types supported (Cardano among them), the Cardano
    // wallet added (addWallet) and signing as Cardano's chain does; the backend answers its routes
    // (routeCardano, beside the other chains' entries given).
    void setUp(const QStringList& types, const QJsonArray& otherFees = {}, const QJsonArray& otherChains = {})
    {
        QVERIFY(supportCardano(emulator_, types));
        addWallet();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(emulator_.run(QStringLiteral("signer cardano")), QStringLiteral("ok"));
        routeCardano(otherFees, otherChains);
    }

    // Cardano chosen in the header (saved as shot-header), its wallet's card with its balance
    // (shot-card).
    bool walletShown(const QString& shot) const
    {
        return program_.selectCurrency(shot + QStringLiteral("-header"), cardanoBlue)
            && cardShown(shot + QStringLiteral("-card"));
    }

    // The Cardano blue of its coin.
    static bool cardanoBlue(QRgb p)
    {
        return qBlue(p) > 230 && qRed(p) < 40 && qGreen(p) > 100 && qGreen(p) < 135;
    }

    // The rows of the list screen (pools or DReps): bands of lines below its header whose colour,
    // at the column x 1000, differs from the page's below the list.
    int listRows(const QImage& image) const
    {
        const QRgb page = image.pixel(program_.x(1000), program_.y(1000));
        int rows = 0;
        bool inRow = false;
        for (int row = program_.y(340); row < program_.y(980); ++row) {
            const bool face = colourDistance(image.pixel(program_.x(1000), row), page) > 4;
            rows += face && !inRow;
            inRow = face;
        }
        return rows;
    }

    // The pixels of an area (at 1920 x 1080) drawn in light text.
    int brightPixels(const QImage& image, int left, int top, int right, int bottom) const
    {
        int count = 0;
        for (int row = program_.y(top); row < program_.y(bottom); ++row)
            for (int column = program_.x(left); column < program_.x(right); ++column)
                count += qGray(image.pixel(column, row)) > 150;
        return count;
    }

    // The Cardano wallet's card shows its balance (the page of Cardano chosen in the header).
    bool cardShown(const QString& shot) const
    {
        return program_.waitForScreen(
            shot, [this](const QImage& i) { return brightPixels(i, 345, 444, 400, 462) > 20; }, 30000, 1000);
    }

    // A popup whose title (its first band of accent blue) and default button (its last) stand at
    // these lines (at 1080).
    bool popupAt(const QImage& image, int title, int button) const
    {
        const QList<BlueBand> bands = blueBands(image);
        return bands.size() >= 2 && qAbs(bands.first().centre().y() - program_.y(title)) < program_.y(12)
            && qAbs(bands.last().centre().y() - program_.y(button)) < program_.y(12);
    }

    // The card's menu, "Staking" and, with governance, its "Governance"; then the entry at the
    // line given (at 1080) of the last submenu opened.
    void menuEntry(const QString& shot, bool governance, int entry) const
    {
        const QImage before = program_.grab();
        program_.clickAt(program_.x(578), program_.y(357));
        QVERIFY(program_.waitForScreen(shot + QStringLiteral("-menu"), [&](const QImage& i) {
            return colourDistance(i.pixel(program_.x(640), program_.y(450)),
                       before.pixel(program_.x(640), program_.y(450)))
                > 6;
        }));
        // "Staking" is offered once no delegation of the wallet is pending.
        QVERIFY(program_.waitForScreen(
            shot + QStringLiteral("-offered"),
            [this](const QImage& i) { return brightPixels(i, 580, 378, 640, 394) > 30; }, 40000, 300));
        const QImage menu = program_.grab();
        program_.clickAt(program_.x(609), program_.y(386));
        QVERIFY(program_.waitForScreen(shot + QStringLiteral("-staking"), [&](const QImage& i) {
            return colourDistance(i.pixel(program_.x(790), program_.y(450)),
                       menu.pixel(program_.x(790), program_.y(450)))
                > 6;
        }));
        if (governance) {
            const QImage staking = program_.grab();
            program_.clickAt(program_.x(758), program_.y(488));
            QVERIFY(program_.waitForScreen(shot + QStringLiteral("-governance"), [&](const QImage& i) {
                return colourDistance(i.pixel(program_.x(852), program_.y(530)),
                           staking.pixel(program_.x(852), program_.y(530)))
                    > 6;
            }));
        }
        program_.clickAt(program_.x(governance ? 915 : 749), program_.y(entry));
    }

    // The send dialog in its delegation form: its title "Delegate" and a blue label of its form at
    // these lines (at 1080), the pool popup's blue tabs gone. (The pointer may rest on Confirm,
    // which then shows its lighter hover colour.)
    bool sendDialog(const QImage& image, int title, int label) const
    {
        const QList<BlueBand> bands = blueBands(image);
        if (bands.isEmpty() || qAbs(bands.first().centre().y() - program_.y(title)) > program_.y(12)
            || accentBlue(image.pixel(program_.x(838), program_.y(485))))
            return false;
        for (const BlueBand& band : bands)
            if (qAbs(band.centre().y() - program_.y(label)) < program_.y(10))
                return true;
        return false;
    }

    // The send dialog in its delegation form (its title "Delegate", a blue label of its form and
    // Confirm at these lines, at 1080), Confirm, the password and the device's confirmation,
    // "Sending", then "Success" (saved as shot-*); the transactions broadcast, oldest first.
    QStringList delegated(const QString& shot, int title, int label, int confirm) const
    {
        const int before = broadcastsOf(server_, QStringLiteral("ADA")).size();
        if (!program_.waitForScreen(
                shot + QStringLiteral("-send"),
                [=, this](const QImage& i) { return sendDialog(i, title, label); }, 20000, 600))
            return {};
        program_.clickAt(program_.x(897), program_.y(confirm));
        if (!program_.waitForScreen(
                shot + QStringLiteral("-password"), [this](const QImage& i) { return popupAt(i, 401, 686); },
                20000, 300))
            return {};
        if (!program_.typeIntoField(940, 602, 690, 1180, password()))
            return {};
        program_.key(QStringLiteral("Return"));
        if (emulator_.run(QStringLiteral("wait 1 30000")) != QLatin1String("ok"))
            return {};
        // The transaction shown while the device asks: a white card with its blue title.
        const auto white = [this](const QImage& i) {
            const QList<BlueBand> bands = blueBands(i);
            return qGray(i.pixel(program_.x(620), program_.y(540))) > 230 && !bands.isEmpty()
                && bands.first().top > program_.y(300) && bands.first().bottom < program_.y(480);
        };
        if (!program_.waitForScreen(shot + QStringLiteral("-device"), white, 10000, 300)
            || emulator_.run(QStringLiteral("confirm")) != QLatin1String("ok"))
            return {};
        // "Sending" on a white card while the backend takes the broadcast, then "Success".
        if (!program_.waitForScreen(
                shot + QStringLiteral("-sending"),
                [&](const QImage& i) {
                    const QList<BlueBand> bands = blueBands(i);
                    return qGray(i.pixel(program_.x(620), program_.y(520))) > 230 && !bands.isEmpty()
                        && qAbs(bands.first().centre().y() - program_.y(475)) < program_.y(12);
                },
                20000, 200))
            return {};
        if (!program_.waitForScreen(
                shot + QStringLiteral("-success"), [this](const QImage& i) { return popupAt(i, 467, 620); },
                30000, 300))
            return {};
        const QStringList sent = broadcastsOf(server_, QStringLiteral("ADA"));
        return sent.size() == before + 1 ? sent : QStringList();
    }

    // The reference library's reading of a broadcast: its parts (hash, witnesses, certificates),
    // every witness verified over the body's hash by the wallet's payment and stake keys.
    QStringList readBroadcast(const QString& hex) const
    {
        const auto read = runOracle(QStringLiteral("cardano.js"), { QStringLiteral("tx %1 1").arg(hex) });
        if (!read || read->size() != 1)
            return {};
        const QStringList parts = read->at(0).split(QLatin1Char('|'));
        if (parts.size() != 4 || parts[0].size() != 64
            || parts.mid(1, 2)
                != QStringList{ QStringLiteral("vkey:%1:ok").arg(paymentHash_),
                    QStringLiteral("vkey:%1:ok").arg(stakeHash_) }) {
            qWarning().noquote() << "the reference read" << read->at(0);
            return {};
        }
        return parts;
    }

    // The pool of the list's row at that line (at 1080) clicked; once its popup shows (its blue ID
    // tab; saved as shot), its Delegate.
    void poolDelegate(const QString& shot, int row) const
    {
        program_.clickAt(program_.x(1000), program_.y(row));
        QVERIFY(program_.waitForScreen(
            shot,
            [this](const QImage& i) {
                return popupAt(i, 307, 779) && accentBlue(i.pixel(program_.x(838), program_.y(485)));
            },
            20000, 300));
        program_.clickAt(program_.x(897), program_.y(779));
    }

    // Staking, Delegate from the wallet card's menu: the pool list searched for "road" (two of four
    // pools), the second pool clicked, its popup's Delegate; the delegation confirmed on the device
    // registers the stake key and delegates it to the clicked pool, which the chain then takes; the
    // "Success" closed. The screens are saved as shot-*.
    void delegateToPool(const QString& shot) const
    {
        menuEntry(shot + QStringLiteral("-pool"), false, 413);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(program_.waitForScreen(
            shot + QStringLiteral("-pools"), [this](const QImage& i) { return listRows(i) == 4; }, 20000,
            300));
        QVERIFY(program_.typeIntoField(923, 268, 360, 900, QStringLiteral("road")));
        QVERIFY(program_.waitForScreen(
            shot + QStringLiteral("-pools-road"), [this](const QImage& i) { return listRows(i) == 2; }, 20000,
            300));
        poolDelegate(shot + QStringLiteral("-pool-popup"), 419);
        if (QTest::currentTestFailed())
            return;
        // Its deposit's label shows: the stake key is registered with the delegation.
        const QStringList sent = delegated(shot + QStringLiteral("-pool"), 307, 508, 779);
        QVERIFY(!sent.isEmpty());
        const QStringList read = readBroadcast(sent.last());
        QVERIFY(!read.isEmpty());
        // A wallet that has not voted abstains with its first delegation.
        QCOMPARE(read[3],
            QStringLiteral("reg:%1,deleg:%1:%2,vote:%1:2:")
                .arg(stakeHash_, QLatin1String(kClickedPool.hash)));
        // The chain takes the transaction.
        statusAnswersBefore_ = statusAnswers();
        route(QStringLiteral("blockChain/ADA/getTransactionStatus"),
            QJsonArray{ QJsonObject{ { "id", read[0].toUpper() }, { "txStatus", "inBlockchain" } },
                QJsonObject{ { "id", read[0] }, { "txStatus", "inBlockchain" } } });
        program_.key(QStringLiteral("Return"));
        QVERIFY(program_.waitForScreen(
            shot + QStringLiteral("-pool-closed"), [](const QImage& i) { return blueBands(i).isEmpty(); },
            20000, 300));
    }

    // Waits, at most ms, until the backend has answered a question for Cardano's transaction
    // status since the last delegation's was routed "inBlockchain": the program's check of its
    // pending send, which comes 20 s after the send on its own timer (later on a loaded machine);
    // until its answer the wallet's delegation is busy and its menu offers no Staking.
    bool statusAnsweredSinceTheChainTookIt(int ms) const
    {
        QElapsedTimer clock;
        clock.start();
        while (statusAnswers() <= statusAnswersBefore_ && clock.elapsed() < ms)
            QTest::qWait(200);
        return statusAnswers() > statusAnswersBefore_;
    }

private:
    // The backend's answers to questions for Cardano's transaction status so far.
    int statusAnswers() const
    {
        int answered = 0;
        const rapidjson::Document log = server_.Log();
        for (const auto& entry : log.GetArray())
            answered += entry.HasMember("url") && entry.HasMember("status")
                && QString::fromUtf8(entry["url"].GetString())
                    == QLatin1String("/api-live/blockChain/ADA/getTransactionStatus");
        return answered;
    }

    const RoadProgram& program_;
    const EmulatorProcess& emulator_;
    HttpsFixture& server_;
    QString shelley_; // the wallet's base address
    QString paymentHash_, stakeHash_; // its key hashes, in hex
    mutable int statusAnswersBefore_ = 0;
};

} // namespace ktest
