// The NFT road of the real program (support in EtherRoad.h and SendRoad.h): `kettara` against the
// device emulator, whose Ethereum wallet holds the key of ganache's first account; ganache, on which
// two full ERC-721 collections are deployed, each minting its token 0 to another account and its
// token 1 to the wallet; the fixture backend, serving the wallet from ganache (its broadcast goes on
// to ganache) and the collections' texts; and the user's own Ethereum explorer on the fixture
// server, whose NFT transfer history holds the two mints. The road: unlock; "My NFTs" lists both
// items with their pictures; a search for the second collection leaves its item, whose details
// open; Send hands it to the send dialog; the receiver typed, Confirm, the password, the transfer
// confirmed on the device, "Sending" and "Success"; ganache mined it: token 1 of the second
// collection belongs to the receiver, that of the first still to the wallet.

#include "EtherRoad.h"
#include "SendRoad.h"
#include "types/FullTypeText.h"
#include "types/SettingsKeyParts.h"

#include <QBuffer>
#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace {

const QString kPassword = QStringLiteral("road-secret");
// The start of every request to the user's explorer: its chain id (the user's endpoints have no
// field for it) and the road's key.
const QString kExplorerHead = QStringLiteral("/api?chainid=&apikey=roadkey");

// The pictures of the two collections (and of their items): a square of one colour each.
const QColor kAlphaColour(230, 120, 30);
const QColor kBetaColour(160, 40, 200);

bool near(QRgb p, const QColor& colour)
{
    return ktest::colourDistance(p, colour.rgb()) < 30;
}

} // namespace

class NftRoadTest : public QObject, public ktest::EtherRoad {
    Q_OBJECT

    QString receiver_; // ganache's last account
    ktest::GanacheNode::Collection alpha_, beta_;
    QString nonceBefore_; // the wallet's nonce before the transfer

    int x(int at1920) const { return at1920 * program_->size().width() / 1920; }
    int y(int at1080) const { return at1080 * program_->size().height() / 1080; }

    static QString compact(const QJsonValue& value)
    {
        return QString::fromUtf8(value.isArray()
                ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    }
    // The explorer answers GET requests whose target starts with start with its list of records.
    void routeExplorer(const QString& start, const QJsonArray& records) const
    {
        const QJsonObject answer{ { "status", records.isEmpty() ? "0" : "1" },
            { "message", records.isEmpty() ? "No transactions found" : "OK" }, { "result", records } };
        routeRaw(QJsonObject{ { "method", "GET" }, { "path", start + QLatin1Char('*') },
            { "reply", QJsonObject{ { "status", 200 }, { "body", compact(answer) } } } });
    }

    // The explorer's record of the NFT transfer a mined mint made: token id of contract to owner.
    QJsonObject mintRecord(
        const std::string& hash, const std::string& contract, int token, const QString& owner) const
    {
        const std::string id = "[\"" + hash + "\"]";
        const QJsonObject tx = rpc("eth_getTransactionByHash", id).toObject();
        const QJsonObject receipt = rpc("eth_getTransactionReceipt", id).toObject();
        const QJsonObject block = rpc("eth_getBlockByNumber",
            "[\"" + receipt.value("blockNumber").toString().toStdString() + "\",false]")
                                      .toObject();
        const quint64 confirmations = decimal(rpc("eth_blockNumber")).toULongLong()
            - decimal(receipt.value("blockNumber")).toULongLong() + 1;
        return { { "blockNumber", decimal(receipt.value("blockNumber")) },
            { "timeStamp", decimal(block.value("timestamp")) }, { "hash", receipt.value("transactionHash") },
            { "nonce", decimal(tx.value("nonce")) }, { "from", "0x0000000000000000000000000000000000000000" },
            { "contractAddress", QString::fromStdString(contract).toLower() }, { "to", owner.toLower() },
            { "tokenID", QString::number(token) }, { "tokenName", "Collection" }, { "tokenSymbol", "NFT" },
            { "tokenDecimal", "0" }, { "gas", decimal(tx.value("gas")) },
            { "gasPrice", decimal(tx.value("gasPrice")) }, { "gasUsed", decimal(receipt.value("gasUsed")) },
            { "confirmations", QString::number(confirmations) } };
    }

    // A picture of one colour the fixture serves at path, as PNG.
    void routePicture(const QString& path, const QColor& colour) const
    {
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        routeRaw(QJsonObject{ { "method", "GET" }, { "path", path },
            { "reply",
                QJsonObject{ { "status", 200 }, { "headers", QJsonObject{ { "Content-Type", "image/png" } } },
                    { "base64", QString::fromLatin1(png.toBase64()) } } } });
    }
    QString fixtureUrl(const QString& path) const
    {
        return QString::fromStdString(server_->Url("good", path.toStdString(), "127.0.0.1"));
    }
    // The backend's details of a collection and of its token 1.
    QJsonObject collectionDetails(
        const std::string& contract, const QString& name, const QString& item, const QString& picture) const
    {
        // Named by the asset ids and token ids the program asks with.
        return { { "contract",
                     QStringLiteral("ETH~ERC721~") + QString::fromStdString(contract).mid(2).toLower() },
            { "name", name }, { "description", name + QStringLiteral(", deployed for the road") },
            { "imageUrl", fixtureUrl(picture) },
            { "projectUrl",
                QStringLiteral("https://") + name.section(QLatin1Char(' '), 0, 0).toLower()
                    + QStringLiteral(".example/") },
            { "sourceInfo", "" },
            { "items",
                QJsonArray{ QJsonObject{ { "id", "01" }, { "name", item },
                    { "description", item + QStringLiteral(" of ") + name },
                    { "imageUrl", fixtureUrl(picture) }, { "sourceInfo", "" } } } } };
    }

    // The requests the fixture logged whose target starts with start: "METHOD target body".
    QStringList requests(const QString& start) const
    {
        QStringList found;
        const rapidjson::Document log = server_->Log();
        for (const auto& entry : log.GetArray()) {
            const QString url
                = entry.HasMember("url") ? QString::fromUtf8(entry["url"].GetString()) : QString();
            if (url.startsWith(start))
                found.append(QString::fromUtf8(entry["method"].GetString()) + QLatin1Char(' ') + url
                    + QLatin1Char(' ')
                    + (entry.HasMember("body") && entry["body"].IsString()
                            ? QString::fromUtf8(entry["body"].GetString())
                            : QString()));
        }
        return found;
    }

    // The cards of the NFT grid showing a picture of that colour: the centres of the picture's runs
    // of rows in the list's column (x 350 to 1100 at 1920).
    QList<QPoint> pictures(const QImage& image, const QColor& colour) const
    {
        QList<QPoint> found;
        for (int row = y(280); row < y(1000); ++row) {
            int left = -1, right = -1;
            for (int column = x(350); column < x(1100); ++column)
                if (near(image.pixel(column, row), colour)) {
                    if (left < 0)
                        left = column;
                    right = column;
                }
            if (left < 0 || right - left > x(150))
                continue;
            if (!found.isEmpty() && qAbs(found.last().y() - row) < y(60))
                continue;
            found.append(QPoint((left + right) / 2, row + y(20)));
        }
        return found;
    }

private slots:
    void initTestCase()
    {
        startPeers(QStringLiteral("Ethereum"), kPassword);
        if (QTest::currentTestFailed())
            return;
        receiver_ = QString::fromStdString(node_->Accounts()[3].address);

        // Token 0 of each collection to another account, token 1 to the wallet: both collections
        // hold a token 1, and the wallet only those.
        const std::string other = node_->Accounts()[2].address;
        alpha_ = node_->DeployErc721("Alpha", "ALP", { other, sender_.toStdString() });
        beta_ = node_->DeployErc721("Beta", "BET", { other, sender_.toStdString() });
        QCOMPARE(alpha_.mints.size(), size_t(2));
        QCOMPARE(beta_.mints.size(), size_t(2));
        QCOMPARE(QString::fromStdString(node_->OwnerOf(beta_.contract, "1")).toLower(), sender_.toLower());
        // The wallet's account deployed and minted: the backend's nonce follows.
        routeNonce();

        // The explorer: no plain history, the NFT transfers of the wallet's two mints.
        routeExplorer(kExplorerHead, {});
        routeExplorer(kExplorerHead + QStringLiteral("&module=account&action=tokennfttx&"),
            QJsonArray{ mintRecord(alpha_.mints[1], alpha_.contract, 1, sender_),
                mintRecord(beta_.mints[1], beta_.contract, 1, sender_) });
        routePicture(QStringLiteral("/nft/alpha.png"), kAlphaColour);
        routePicture(QStringLiteral("/nft/beta.png"), kBetaColour);
        const QJsonArray details{
            collectionDetails(alpha_.contract, QStringLiteral("Alpha Circles"), QStringLiteral("Alpha one"),
                QStringLiteral("/nft/alpha.png")),
            collectionDetails(beta_.contract, QStringLiteral("Beta Squares"), QStringLiteral("Beta one"),
                QStringLiteral("/nft/beta.png")),
        };
        route(QStringLiteral("/api-live/blockChain/token/tokenDetailsInfo"), details);

        // The backend lists no history, and its broadcast goes on to ganache after a moment (so that
        // "Sending" shows).
        route(QStringLiteral("/api-live/blockChain/ETH/getTransactions"), QJsonArray{});
        routeRaw(QJsonObject{ { "method", "POST" }, { "path", "/api-live/blockChain/ETH/sendTransaction" },
            { "reply",
                QJsonObject{ { "forward", QString::fromStdString(node_->BroadcastUrl()) },
                    { "fault", "delay" }, { "delayMs", 2000 } } } });

        // The user's own explorer for Ethereum: the fixture server (its address, site text and key).
        {
            KtSettings settings;
            const QString endpoints = QStringLiteral("9;;%1;;road explorer;;roadkey;;;;;;")
                                          .arg(escapeKeyPart(fixtureUrl(QStringLiteral("/api"))));
            QVERIFY(settings.writeSetting(QStringLiteral("programSettings.customEndpoints.")
                    + fullTypeString(KtInfo::walletTypeWithAddressS(KtInfo::WT_ethereum)),
                endpoints));
            QVERIFY(settings.flush());
        }
        startProgram(kPassword);
    }

    void cleanupTestCase() { stopPeers(); }

    void unlock() { QVERIFY(program_->unlock(QStringLiteral("road pin"), QStringLiteral("nfts-unlocked"))); }

    // "My NFTs" in the side menu: the grid shows both items, each with its collection's picture.
    void myNfts()
    {
        program_->clickAt(x(106), y(423));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("nfts-grid"),
            [&](const QImage& i) {
                return pictures(i, kAlphaColour).size() == 1 && pictures(i, kBetaColour).size() == 1;
            },
            60000));
        // The holdings came from the user's explorer, the texts from the backend, the pictures from
        // the collections' addresses.
        QVERIFY(!requests(kExplorerHead + QStringLiteral("&module=account&action=tokennfttx&")).isEmpty());
        QVERIFY(!requests(QStringLiteral("/api-live/blockChain/token/tokenDetailsInfo")).isEmpty());
        QVERIFY(!requests(QStringLiteral("/nft/beta.png")).isEmpty());
    }

    // A search for the second collection's name in another case leaves its item alone, in the
    // grid's first place (so that the popups are read down a column clear of the page).
    void search()
    {
        program_->focus();
        program_->clickAt(x(1490), y(258));
        QTest::qWait(300);
        program_->type(QStringLiteral("bETA sQUARES"));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("nfts-search"),
            [&](const QImage& i) {
                const QList<QPoint> beta = pictures(i, kBetaColour);
                return pictures(i, kAlphaColour).isEmpty() && beta.size() == 1 && beta.first().x() < x(600);
            },
            20000));
    }

    // The second collection's item opens its details (its picture large in the popup); Send hands it
    // to the send dialog, whose Confirm (its last band of accent) stands at y 804. The receiver typed,
    // Confirm, the password, the transfer confirmed on the device, "Sending" and "Success".
    void sendSecondItem()
    {
        const QList<QPoint> beta = pictures(program_->grab(), kBetaColour);
        QCOMPARE(beta.size(), 1);
        program_->clickAt(beta.first().x(), beta.first().y());
        QVERIFY(program_->waitForScreen(
            QStringLiteral("nfts-details"),
            [&](const QImage& i) {
                return road_->card(i).first >= 0 && near(i.pixel(x(760), y(540)), kBetaColour);
            },
            20000));
        program_->clickAt(x(901), y(787));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("nfts-send-dialog"),
            [&](const QImage& i) {
                const QList<ktest::BlueBand> bands = road_->accentBands(i);
                return !near(i.pixel(x(760), y(540)), kBetaColour) && bands.size() >= 2
                    && qAbs(bands.last().centre().y() - y(804)) < y(12);
            },
            20000));
        nonceBefore_ = nonce();
        program_->focus();
        program_->clickAt(x(959), y(489));
        QTest::qWait(300);
        program_->type(receiver_);
        road_->confirmWithPassword(804, password_, QStringLiteral("nfts-send"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(control(QStringLiteral("confirm")), QStringLiteral("ok"));
        road_->sentAndSucceeded(QStringLiteral("nfts-send"));
    }

    // The one broadcast reached ganache and was mined: token 1 of the second collection belongs to
    // the receiver, that of the first still to the wallet, and the wallet's nonce went up by one.
    void transferred()
    {
        QCOMPARE(requests(QStringLiteral("/api-live/blockChain/ETH/sendTransaction")).size(), 1);
        QCOMPARE(QString::fromStdString(node_->OwnerOf(beta_.contract, "1")), receiver_);
        QCOMPARE(QString::fromStdString(node_->OwnerOf(alpha_.contract, "1")).toLower(), sender_.toLower());
        QCOMPARE(nonce().toInt(), nonceBefore_.toInt() + 1);
        program_->key(QStringLiteral("Return"));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("nfts-sent"), [this](const QImage& i) { return road_->card(i).first < 0; },
            20000));
    }
};

QTEST_MAIN(NftRoadTest)
#include "nfts.moc"
