// The support road of the real program (support in RoadProgram.h): `kettara` at the most detailed
// log level against the device emulator and the HTTPS fixture server as the maker's backend. The
// road: unlock with the global PIN; Settings (the preferences page) -> "Submit" of "Send log file
// to Kettara support:" -> a ticket number -> "Submit" -> the ticket check and the upload -> the
// "SUCCESS" alert. The log the backend got gunzips (Python's gzip) to text that holds the PIN in no
// form (as typed, hex or Base64).

#include "RoadProgram.h"

#include <QColor>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <memory>

class SupportRoadTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    std::unique_ptr<ktest::HttpsFixture> server_;
    std::unique_ptr<ktest::EmulatorProcess> emulator_;
    std::unique_ptr<ktest::RoadProgram> program_;
    const QString pin_ = QStringLiteral("road pin 8163");

    QString control(const QString& line) const { return emulator_->run(line); }
    int x(int at1920) const { return at1920 * program_->size().width() / 1920; }
    int y(int at1080) const { return at1080 * program_->size().height() / 1080; }

    // The bodies of the log requests the server saw, oldest first.
    QList<QJsonObject> submitted() const
    {
        QList<QJsonObject> bodies;
        const rapidjson::Document seen = server_->Log();
        for (const auto& entry : seen.GetArray())
            if (entry.HasMember("url")
                && std::string(entry["url"].GetString()).find("submitDebugLog") != std::string::npos)
                bodies << QJsonDocument::fromJson(entry["body"].GetString()).object();
        return bodies;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        ktest::RoadProgram::useHome(home_.path());
        server_ = std::make_unique<ktest::HttpsFixture>();
        emulator_ = std::make_unique<ktest::EmulatorProcess>(
            home_.path(), QStringLiteral("device"), QStringList{ QStringLiteral("--pin"), pin_ });
        QVERIFY(emulator_->running());
        QCOMPARE(control(QStringLiteral("version 3.3.0")), QStringLiteral("ok"));
        server_->Route("\"method\":\"POST\",\"path\":\"/api-live/blockChain/application/submitDebugLog\","
                       "\"reply\":{\"status\":200,\"body\":\"{\\\"errorCode\\\":null,\\\"responseBody\\\":"
                       "\\\"ok\\\"}\"}");
        program_ = std::make_unique<ktest::RoadProgram>(home_.path(), *emulator_, *server_);
        program_->setDebugLevel(5);
        QVERIFY(program_->start(QSize(1920, 1080)));
    }

    void cleanupTestCase()
    {
        program_.reset();
        emulator_.reset();
        server_.reset();
    }

    void unlock() { QVERIFY(program_->unlock(pin_)); }

    // Settings opens on the preferences page; scrolled to its end, its last row's "Submit" opens
    // the upload popup.
    void uploadPopup()
    {
        const QImage before = program_->grab();
        program_->clickAt(x(106), y(911));
        QVERIFY(program_->waitForScreen(QStringLiteral("settings"), [&](const QImage& i) {
            return ktest::colourDistance(i.pixel(x(200), y(911)), before.pixel(x(200), y(911))) > 40;
        }));
        ktest::xdotool({ "mousemove", "--window", program_->window(), QString::number(x(1200)),
            QString::number(y(700)) });
        for (int i = 0; i < 30; ++i)
            ktest::xdotool({ "click", "5" });
        QTest::qWait(800);
        program_->shot(QStringLiteral("preferences-end"));
        program_->clickAt(x(1708), y(943));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("upload"), [](const QImage& i) { return ktest::hasCard(i); }, 10000));
    }

    // A ticket typed and sent: the check, then the upload, then "SUCCESS".
    void submit()
    {
        program_->clickAt(x(960), y(580));
        QTest::qWait(300);
        program_->type(QStringLiteral("#4711"));
        QTest::qWait(300);
        const QImage form = program_->grab();
        program_->clickAt(x(901), y(758));
        QTRY_VERIFY_WITH_TIMEOUT(submitted().size() == 2, 60000);
        // "SUCCESS" rather than an error: only the success alert draws its ticket link in the accent
        // blue in the body's second line. Waited for as such: the upload's card closing is a card
        // too, and the alert comes after it.
        const auto ticketLink = [this](const QImage& i) {
            for (int at = x(820); at < x(1100); ++at) {
                const QColor c = QColor::fromRgb(i.pixel(at, y(565)));
                if (c.blue() > c.red() + 80)
                    return true;
            }
            return false;
        };
        QVERIFY2(program_->waitForScreen(QStringLiteral("success"),
                     [&](const QImage& i) { return ktest::hasCard(i) && i != form && ticketLink(i); }, 20000),
            "no ticket link in the alert");
        const QList<QJsonObject> bodies = submitted();
        QCOMPARE(bodies[0].value("ticketId").toString(), QStringLiteral("4711"));
        QCOMPARE(bodies[0].value("debugLog").toString(), QString());
        QCOMPARE(bodies[1].value("ticketId").toString(), QStringLiteral("4711"));
        const QByteArray packed = QByteArray::fromBase64(bodies[1].value("debugLog").toString().toLatin1());
        const std::optional<QStringList> read
            = ktest::runOracle("gzip_read.py", { QString::fromLatin1(packed.toHex()) });
        QVERIFY(read && read->size() == 1 && read->at(0) != QLatin1String("ERR"));
        const QByteArray log = QByteArray::fromHex(read->at(0).toLatin1());
        QVERIFY(log.size() > 0);
        const QByteArray pin = pin_.toUtf8();
        QByteArray requests;
        for (const QJsonObject& body : bodies)
            requests += QJsonDocument(body).toJson(QJsonDocument::Compact);
        for (const QByteArray& form : { pin, pin.toHex(), pin.toBase64() }) {
            QVERIFY2(!log.contains(form), form.constData());
            QVERIFY2(!requests.contains(form), form.constData());
        }
    }
};

QTEST_MAIN(SupportRoadTest)
#include "support.moc"
