// The transactions road of the real program (support in RoadProgram.h and HistoryRows.h): `kettara`
// against the device emulator (one Bitcoin wallet of a fixed address) and the fixture backend,
// whose recorded history of that address holds 200 transactions. The road: unlock; Bitcoin in the
// header, the history panel's header opens the transactions screen; Export, a name typed into the
// file dialog: the file equals the history's golden file (en_US, UTC); searches typed into the
// field narrow the table.

#include "HistoryRows.h"
#include "RoadProgram.h"
#include "bridge/SignedListTesting.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QTemporaryDir>

#include <memory>

namespace {

const QString kAddress = QStringLiteral("1B24iGFavkZybLz35jnwi5SPQ5zUzjf5B");
const QString kLoner = QStringLiteral("1KFHE7w8BhaENAswwryaoccDb6qcT6DbYY");
const QStringList kPartners{ QStringLiteral("3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy"),
    QStringLiteral("bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq"),
    QStringLiteral("1BoatSLRHtKNngkdXEeobR76b53LETtpyT") };
constexpr int kRows = 200;

QJsonObject part(const QString& address, qint64 amount, int vOut, int type)
{
    return { { "address", address }, { "amount", QString::number(amount) }, { "vOut", vOut },
        { "type", type } };
}

// The recorded history of the wallet: 200 transactions seven hours apart, newest first, sends
// (even rows) and receipts (odd rows) in turn with three partners; row 17 comes from a partner
// of its own.
QByteArray history()
{
    QJsonArray list;
    for (int i = 0; i < kRows; ++i) {
        const QString partner = i == 17 ? kLoner : kPartners.at(i % 3);
        const qint64 amount = 100000 + 3700 * i;
        const qint64 fee = 5000 + 10 * i;
        const qint64 held = 4000000 + 1000 * i;
        QJsonObject tx{ { "id",
                            QString::fromLatin1(QCryptographicHash::hash(
                                "road-" + QByteArray::number(i), QCryptographicHash::Sha256)
                                                    .toHex()) },
            { "time", QString::number(1765800000 - 25200LL * i) }, { "size", 225 },
            { "confirmations", 10 + i } };
        if (i % 2 == 0) {
            tx["inputs"] = QJsonArray{ part(kAddress, held, 0, 16) };
            tx["outputs"] = QJsonArray{ part(partner, amount, 0, partner.startsWith('3') ? 18 : 16),
                part(kAddress, held - amount - fee, 1, 16) };
        } else {
            tx["inputs"] = QJsonArray{ part(partner, held, 1, 16) };
            tx["outputs"]
                = QJsonArray{ part(kAddress, amount, 0, 16), part(partner, held - amount - fee, 1, 16) };
        }
        list.append(tx);
    }
    const QJsonObject body{ { "errorCode", QJsonValue::Null }, { "responseBody", list },
        { "metadata", QJsonObject{ { "providedBy", "Recorded explorer" } } } };
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

} // namespace

class TransactionsRoadTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    std::unique_ptr<ktest::HttpsFixture> server_;
    std::unique_ptr<ktest::EmulatorProcess> emulator_;
    std::unique_ptr<ktest::RoadProgram> program_;
    QString pictures_;
    QString documents_;

    QString control(const QString& line) const { return emulator_->run(line); }
    QList<ktest::HistoryRow> panel(const QImage& image) const
    {
        return ktest::panelRows(image, program_->size());
    }
    QList<ktest::HistoryRow> table(const QImage& image) const
    {
        return ktest::tableRows(image, program_->size());
    }
    static int rows(const QList<ktest::HistoryRow>& list) { return int(list.size()); }
    static QString kinds(const QList<ktest::HistoryRow>& list) { return ktest::rowKinds(list); }
    int x(int at1920) const { return at1920 * program_->size().width() / 1920; }
    int y(int at1080) const { return at1080 * program_->size().height() / 1080; }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        ktest::RoadProgram::useHome(home_.path());
        pictures_ = ktest::RoadProgram::usePicturesFolder(home_.path());
        QVERIFY(!pictures_.isEmpty());
        qputenv("TZ", "UTC");
        qputenv("LANG", "en_US.UTF-8");
        qputenv("LC_ALL", "en_US.UTF-8");
        server_ = std::make_unique<ktest::HttpsFixture>(ktest::kFixtureSourceDir, "emulator-run.json");
        server_->Route(
            "\"method\":\"POST\",\"path\":\"/api-live/blockChain/BTC/getTransactions\",\"reply\":{\"status\":"
            "200,\"body\":"
            + ktest::quote(QString::fromUtf8(history())) + "}");
        emulator_ = std::make_unique<ktest::EmulatorProcess>(home_.path(), QStringLiteral("device"),
            QStringList{ QStringLiteral("--wallets"), QStringLiteral("BitCoin1"), QStringLiteral("--seed"),
                QStringLiteral("kettara-run"), QStringLiteral("--pin"), QStringLiteral("road pin") });
        QVERIFY(emulator_->running());
        QCOMPARE(control(QStringLiteral("version 3.3.0")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("addresses BitCoin1")), kAddress);
        QVERIFY(ktest::RoadProgram::useTheme(QStringLiteral("dark")));
        program_ = std::make_unique<ktest::RoadProgram>(home_.path(), *emulator_, *server_);
        documents_ = home_.path() + QStringLiteral("/Documents");
        QVERIFY(QDir().mkpath(documents_));
        program_->setWorkingFolder(documents_);
        QVERIFY(program_->start(QSize(1920, 1080)));
    }

    void cleanupTestCase()
    {
        program_.reset();
        emulator_.reset();
        server_.reset();
    }

    // Bitcoin in the header fills the history panel; its header opens the transactions screen,
    // newest first: sends and receipts in turn.
    void screenFromThePanel()
    {
        QVERIFY(program_->unlock(QStringLiteral("road pin"), QStringLiteral("transactions-unlocked")));
        int at = -1;
        QVERIFY(program_->waitForScreen(
            QStringLiteral("transactions-header"),
            [&](const QImage& i) {
                return (at = ktest::headerCoin(i, ktest::bitcoinOrange)) >= 0;
            },
            40000, 300));
        program_->clickAt(at, y(30));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("transactions-panel"), [this](const QImage& i) { return rows(panel(i)) >= 6; },
            30000));
        program_->clickAt(x(1765), y(137));
        QVERIFY2(program_->waitForScreen(QStringLiteral("transactions-screen"),
                     [this](const QImage& i) { return kinds(table(i)) == QLatin1String("SRSRSRSRSRSRSR"); }),
            qPrintable(kinds(table(program_->grab()))));
    }

    // Export: the file dialog takes a name typed into it; the file written holds the whole
    // history, byte for byte the golden file, and Python's csv reads 17 fields on every line.
    void exported()
    {
        const QImage screen = program_->grab();
        program_->clickAt(x(1741), y(268));
        QVERIFY(program_->saveThroughDialog(
            QStringLiteral("history export"), QStringLiteral("transactions-export"), screen));
        const QString written = documents_ + QStringLiteral("/history export.csv");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(written), 20000);
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QFile golden(QStringLiteral(KETTARA_SOURCE_DIR "/tests/app/roads/transactions-export.csv"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        QCOMPARE(text, golden.readAll());

        const std::optional<QString> out = ktest::RoadProgram::python(
            QStringLiteral("import csv, sys\n"
                           "rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))\n"
                           "print(len(rows), sorted(set(len(r) for r in rows)))"),
            { written });
        QVERIFY(out);
        QCOMPARE(out->trimmed(), QStringLiteral("201 [17]"));

        // The alert reports it over the dimmed screen; Return closes it.
        QVERIFY(program_->waitForScreen(QStringLiteral("transactions-exported"),
            [this](const QImage& i) { return rows(table(i)) == 0; }));
        program_->key(QStringLiteral("Return"));
        QVERIFY(program_->waitForScreen(QStringLiteral("transactions-export-closed"),
            [this](const QImage& i) { return rows(table(i)) >= 6; }));
    }

    // A search typed into the field narrows the table: a partner's address its transactions, sends
    // and receipts in turn but for the row of the other partner; the other partner's address its one
    // receipt.
    void search()
    {
        program_->focus();
        program_->clickAt(x(923), y(268));
        QTest::qWait(300);
        program_->type(QStringLiteral("1BoatSLRH"));
        QVERIFY2(program_->waitForScreen(QStringLiteral("transactions-search-partner"),
                     [this](const QImage& i) {
                         return kinds(table(i)).startsWith(QLatin1String("SRSRSSRSRSRS"));
                     }),
            qPrintable(kinds(table(program_->grab()))));
        program_->key(QStringLiteral("ctrl+a"));
        program_->key(QStringLiteral("BackSpace"));
        program_->type(kLoner.left(8));
        QVERIFY2(program_->waitForScreen(QStringLiteral("transactions-search-loner"),
                     [this](const QImage& i) { return kinds(table(i)) == QLatin1String("R"); }),
            qPrintable(kinds(table(program_->grab()))));
    }
};

QTEST_MAIN(TransactionsRoadTest)
#include "transactions.moc"
