// The downloader against the HTTPS fixture server: GET and POST with their headers, a request
// that replaces a running one, certificates that do not verify, plain http (never sent), bodies
// above the cap, a server that never answers, a transfer that outlasts its deadline, a body cut
// short, replies over HTTP/2 (with and without a length), the owner going mid-request, and the
// update certificate, trusted for the update host only.

#include "services/Downloader.h"
#include "services/TlsTrust.h"

#include "fixtures/HttpsFixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QSslConfiguration>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// moc does not read raw strings: inside one, a slash and a star would start a comment for it and a
// backslash escape a quote. Routes spell "*" as \u002a and bodies use no escaped quotes.

namespace {

using Error = QNetworkReply::NetworkError;

// The requests the server logged for a kind.
int requestsOf(ktest::HttpsFixture &server, const char *kind)
{
    // The log is fetched anew on each call and held in a local, because the entries the loop walks
    // live inside this document.
    const rapidjson::Document log = server.Log();
    int count = 0;
    // An entry without a "method" is not counted, and the && keeps its "kind" from being read,
    // since rapidjson asserts on a missing member. The conditional binds looser than the &&, so a
    // matching entry adds 1.
    for (const auto &entry : log.GetArray())
        count += entry.HasMember("method") && entry["kind"] == kind ? 1 : 0;
    return count;
}

// The first value logged under a header name, or a null string when the entry has no such header.
QString header(const rapidjson::Value &entry, const char *name)
{
    const auto &headers = entry["headers"].GetArray();
    // The headers are one flat array, name then value. Testing i + 1 keeps a lone last name from
    // being read past the end: with five elements, i takes 0 and 2 only.
    for (rapidjson::SizeType i = 0; i + 1 < headers.Size(); i += 2) {
        // HTTP header names have no case, and HTTP/2 sends them in lower case, so the name is
        // compared without regard to it.
        if (QString::fromUtf8(headers[i].GetString()).compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(headers[i + 1].GetString());
    }
    return {};
}

} // namespace

// Each test follows one pattern: tell the server what to answer, start a request, then read its
// outcome from a spy on downloadDone and, where it matters, from the server's log. The server and
// the process environment are shared by all the tests, so a test that changes SSL_CERT_FILE,
// SSL_CERT_DIR or KETTARA_UPDATE_HOST has to put things back for those that follow.
class DownloaderTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ktest::HttpsFixture> server_;

    // The address of a target on the server's endpoint of that kind. Tests compare it, as text,
    // with the address that downloadDone reports.
    QString url(const char *kind, const char *target, const char *host = "localhost") const
    {
        return QString::fromStdString(server_->Url(kind, target, host));
    }

    // The outcome of one request: the error of its downloadDone and the address it named.
    static std::pair<Error, QString> finish(QSignalSpy &done, int ms = 20000)
    {
        // QSignalSpy::wait() waits for a new signal, so an outcome already recorded is looked for
        // first; waiting for it would run out the time. Error(-1) is no value of the enum, so a
        // request that reports nothing differs from each error a test names.
        if (done.isEmpty() && !done.wait(ms))
            return { Error(-1), QString() };
        // This reads the oldest record of the spy. A test that sends a second request must clear
        // the spy before it, or it would get the first outcome again.
        return { done.first().at(0).value<Error>(), done.first().at(1).toString() };
    }

private slots:
    void initTestCase()
    {
        // The server has to exist before its authority can be named, and it stays up until the
        // test object goes.
        server_ = std::make_unique<ktest::HttpsFixture>();
        server_->TrustTestCa();
        // A value inherited from the caller's environment would change which host counts as the
        // update host.
        qunsetenv("KETTARA_UPDATE_HOST");
    }

    // Qt Test runs this before every test function and again before every data row, so the request
    // counts of each start from zero.
    void init() { server_->Clear(); }

    void getAndPostWithTheirHeaders()
    {
        // Route() takes the members of a JSON object without the braces around them.
        server_->Route(R"("method":"GET","path":"/release.json","reply":{"status":200,"body":"{'v':1}"})");
        server_->Route(R"("method":"POST","path":"/rpc","reply":{"status":200,"body":"{'result':'0x1'}"})");
        Downloader downloader;
        QVERIFY(!downloader.isDownloading());
        QSignalSpy done(&downloader, &Downloader::downloadDone);
        QSignalSpy parts(&downloader, &Downloader::downloadPart);

        // No body is given, so this goes out as a GET. The header value has a letter outside
        // ASCII, so that its encoding on the wire shows.
        downloader.download(url("good", "/release.json"), { { "X-Kettara-Test", "ä one" } });
        QVERIFY(downloader.isDownloading());
        QCOMPARE(finish(done), std::make_pair(QNetworkReply::NoError, url("good", "/release.json")));
        QVERIFY(!downloader.isDownloading());
        QCOMPARE(downloader.receivedData(), QByteArray("{'v':1}"));
        QVERIFY(!parts.isEmpty());
        // The body {'v':1} is 7 bytes long, and the last progress report gives 7 for both of its
        // numbers.
        QCOMPARE(parts.last().at(0).toLongLong(), 7);
        QCOMPARE(parts.last().at(1).toLongLong(), 7);

        // Without this, finish() would return the GET's outcome at once, before the POST had run.
        done.clear();
        const QByteArray call = R"({"jsonrpc":"2.0","id":1,"method":"eth_chainId","params":[]})";
        // Giving a body turns the request into a POST, as the log shows below.
        downloader.download(url("good", "/rpc"), { { "Content-Type", "application/json" } }, call);
        QCOMPARE(finish(done).first, QNetworkReply::NoError);
        QCOMPARE(downloader.receivedData(), QByteArray("{'result':'0x1'}"));

        const rapidjson::Document log = server_->Log();
        // The two requests ran one after the other, so entry 0 is the GET and entry 1 the POST,
        // and neither was sent twice.
        QCOMPARE(log.Size(), 2u);
        QCOMPARE(QString(log[0]["method"].GetString()), QStringLiteral("GET"));
        // The server reads header bytes as Latin-1: the value went as UTF-8.
        QCOMPARE(header(log[0], "X-Kettara-Test").toLatin1(), QStringLiteral("ä one").toUtf8());
        QCOMPARE(QString(log[1]["method"].GetString()), QStringLiteral("POST"));
        QCOMPARE(QByteArray(log[1]["body"].GetString()), call);
        QCOMPARE(header(log[1], "Content-Type"), QStringLiteral("application/json"));
    }

    void aNewRequestEndsTheRunningOneFirst()
    {
        // The delay of 3000 ms is far longer than the 300 ms waited below, so this request is
        // still open when the next one replaces it.
        server_->Route(R"("method":"GET","path":"/slow","reply":{"fault":"delay","delayMs":3000,"body":"slow"})");
        server_->Route(R"("method":"GET","path":"/fast","reply":{"body":"fast"})");
        Downloader downloader;
        QSignalSpy done(&downloader, &Downloader::downloadDone);
        downloader.download(url("good", "/slow"));
        // The event loop has to run for the first request to get under way.
        QTest::qWait(300);
        downloader.download(url("good", "/fast"));
        // No event loop runs between download() and this check, so the cancellation must have been
        // emitted inside that call.
        QCOMPARE(done.size(), 1); // reported at once, with its own address
        QCOMPARE(done.at(0).at(0).value<Error>(), QNetworkReply::OperationCanceledError);
        QCOMPARE(done.at(0).at(1).toString(), url("good", "/slow"));
        // finish() would return the cancelled request, the first record; the second outcome is
        // waited for by count.
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 2, 20000);
        QCOMPARE(done.at(1).at(0).value<Error>(), QNetworkReply::NoError);
        QCOMPARE(done.at(1).at(1).toString(), url("good", "/fast"));
        QCOMPARE(downloader.receivedData(), QByteArray("fast"));
    }

    void certificatesThatDoNotVerify_data()
    {
        QTest::addColumn<QString>("kind");
        // Each name serves twice, as the name of the row and as the kind of endpoint the test
        // connects to.
        for (const char *kind : { "expired", "wronghost", "unknownca", "selfsigned", "notyet" })
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }

    void certificatesThatDoNotVerify()
    {
        QFETCH(QString, kind);
        // Any method and path is answered, so a request that got past the handshake would bring
        // back a body and be logged.
        server_->Route(R"("method":"*","path":"/\u002a","reply":{"body":"secret"})");
        Downloader downloader;
        QSignalSpy done(&downloader, &Downloader::downloadDone);
        downloader.download(url(kind.toLatin1().constData(), "/file"));
        QCOMPARE(finish(done).first, QNetworkReply::SslHandshakeFailedError);
        QVERIFY(downloader.receivedData().isEmpty());
        // The handshake fails before any HTTP is sent, so the server has logged no request for
        // this endpoint.
        QCOMPARE(requestsOf(*server_, kind.toLatin1().constData()), 0);
    }

    void plainHttpIsNeverSent_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("http") << QString();
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd");
        QTest::newRow("no scheme") << QStringLiteral("localhost/x");
        QTest::newRow("empty") << QStringLiteral("");
    }

    void plainHttpIsNeverSent()
    {
        QFETCH(QString, address);
        // A null address stands for the plain endpoint, whose address is asked of the server here.
        if (address.isNull())
            address = url("plain", "/file");
        server_->Route(R"("method":"*","path":"/\u002a","reply":{"body":"x"})");
        Downloader downloader;
        QSignalSpy done(&downloader, &Downloader::downloadDone);
        // A body is passed as well, so a POST is refused in the same way.
        downloader.download(address, {}, "body");
        QCOMPARE(done.size(), 0); // reported from the event loop, as every outcome
        QCOMPARE(finish(done), std::make_pair(QNetworkReply::ProtocolUnknownError, address));
        QVERIFY(!downloader.isDownloading());
        // A request sent in spite of the reported error gets time to reach the server's log before
        // the count is read.
        QTest::qWait(200);
        QCOMPARE(requestsOf(*server_, "plain"), 0);
    }

    // An owner that lets http to this machine through sends it there, and nowhere else.
    void loopbackHttpWhenAllowed_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("sent");
        QTest::newRow("127.0.0.1") << QStringLiteral("127.0.0.1") << true;
        QTest::newRow("localhost") << QStringLiteral("localhost") << true;
        // Host names have no case, so this spelling must be let through like the lower-case one.
        QTest::newRow("LocalHost") << QStringLiteral("LocalHost") << true;
        // The .invalid domain is reserved and never resolves, and the expected error is the one
        // for a refused scheme, not for a host that was not found.
        QTest::newRow("another host") << QStringLiteral("node.kettara.invalid") << false;
        // An address of a local network is still another machine.
        QTest::newRow("private address") << QStringLiteral("10.0.0.1") << false;
    }

    void loopbackHttpWhenAllowed()
    {
        QFETCH(QString, host);
        QFETCH(bool, sent);
        server_->Route(R"("method":"POST","path":"/rpc","reply":{"status":200,"body":"{'result':'0x10'}"})");
        const QString address = url("plain", "/rpc", host.toLatin1().constData());
        QVERIFY(address.startsWith(QLatin1String("http://")));
        Downloader downloader;
        // The option is set on this one object, before its request; the strict one below leaves it
        // at its default.
        downloader.setLoopbackHttpAllowed(true);
        QSignalSpy done(&downloader, &Downloader::downloadDone);
        downloader.download(address, { { "Content-Type", "application/json" } }, "{}");
        if (sent) {
            QCOMPARE(finish(done), std::make_pair(QNetworkReply::NoError, address));
            QCOMPARE(downloader.receivedData(), QByteArray("{'result':'0x10'}"));
            QCOMPARE(requestsOf(*server_, "plain"), 1);
        } else {
            // The refusal looks the same as with the option off: the same error, with the address
            // as it was given.
            QCOMPARE(finish(done), std::make_pair(QNetworkReply::ProtocolUnknownError, address));
            QVERIFY(downloader.receivedData().isEmpty());
        }

        // Without the option the same address is never sent.
        server_->Clear();
        // The route is set again after the clearing, so a request that did go out would be
        // answered. The count below starts from 0 even in the rows that sent one above.
        server_->Route(R"("method":"POST","path":"/rpc","reply":{"status":200,"body":"x"})");
        Downloader strict;
        QSignalSpy refused(&strict, &Downloader::downloadDone);
        strict.download(address, {}, "{}");
        QCOMPARE(finish(refused), std::make_pair(QNetworkReply::ProtocolUnknownError, address));
        QTest::qWait(200);
        QCOMPARE(requestsOf(*server_, "plain"), 0);
    }

    void bodiesAboveTheCap_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("chunked");
        // With an announced length the excess can be known from the headers; in the other two rows
        // it shows only as the bytes arrive. The cap has to hold both ways.
        QTest::newRow("announced length") << QStringLiteral("good") << false;
        QTest::newRow("chunked") << QStringLiteral("good") << true;
        QTest::newRow("HTTP/2, no length") << QStringLiteral("h2") << true;
    }

    void bodiesAboveTheCap()
    {
        QFETCH(QString, kind);
        QFETCH(bool, chunked);
        server_->Route(QStringLiteral(R"("method":"GET","path":"/huge","reply":{"fault":"huge","size":3000000,"chunked":%1})")
                           .arg(chunked ? "true" : "false")
                           .toStdString());
        Downloader downloader;
        // The cap is 1,048,576 bytes against a body of 3,000,000, so the limit is passed well
        // before the end.
        downloader.setMaxSize(1 << 20);
        QSignalSpy done(&downloader, &Downloader::downloadDone);
        downloader.download(url(kind.toLatin1().constData(), "/huge"));
        QCOMPARE(finish(done).first, QNetworkReply::UnknownContentError);
        QVERIFY(downloader.receivedData().isEmpty());

        // Within the cap the same body arrives whole.
        done.clear();
        // The same object is used again, which also shows that a request stopped at the cap does
        // not spoil the next one.
        downloader.setMaxSize(Downloader::kDefaultMaxSize);
        downloader.download(url(kind.toLatin1().constData(), "/huge"));
        // The whole body has to arrive this time, so the wait is longer than the usual 20 s.
        QCOMPARE(finish(done, 60000).first, QNetworkReply::NoError);
        QCOMPARE(downloader.receivedData().size(), 3000000);
    }

    void aServerThatNeverAnswersTimesOut_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("target");
        // The two rows stall at different stages: in the first the request is sent and gets no
        // reply, in the second the TLS handshake itself is never answered.
        QTest::newRow("no reply") << QStringLiteral("good") << QStringLiteral("/never");
        QTest::newRow("no handshake") << QStringLiteral("silent") << QStringLiteral("/x");
    }

    void aServerThatNeverAnswersTimesOut()
    {
        QFETCH(QString, kind);
        QFETCH(QString, target);
        server_->Route(R"("method":"GET","path":"/never","reply":{"fault":"noanswer"})");
        Downloader downloader;
        // 800 ms is far below the 20 s that finish() waits, so the downloader's own timeout is
        // what ends the request.
        downloader.setIdleTimeout(800);
        QSignalSpy done(&downloader, &Downloader::downloadDone);
        downloader.download(QStringLiteral("https://localhost:%1%2").arg(server_->Port(kind.toStdString())).arg(target));
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(finish(done).first, QNetworkReply::TimeoutError);
        // The clock starts just after download(), so it may read a little less than 800 ms; the
        // bound leaves 100 ms for that.
        QVERIFY(clock.elapsed() >= 700);
    }

    // A trickle keeps the idle timer from running out; the deadline ends it all the same.
    void aStalledTransferEndsAtItsDeadline_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("HTTP/1.1") << QStringLiteral("good");
        QTest::newRow("HTTP/2") << QStringLiteral("h2");
    }

    void aStalledTransferEndsAtItsDeadline()
    {
        QFETCH(QString, kind);
        server_->Route(QStringLiteral(R"("method":"GET","path":"/slow","reply":{"fault":"trickle","intervalMs":200,"body":"%1"})")
                           .arg(QString(200, QLatin1Char('s')))
                           .toStdString());
        Downloader downloader;
        QCOMPARE(downloader.deadline(), Downloader::kDefaultDeadlineMs);
        // The pieces come 200 ms apart, so an idle limit of 5000 ms is never reached. Both limits
        // report TimeoutError, and this gap leaves the deadline as the only one that can have run
        // out.
        downloader.setIdleTimeout(5000);
        downloader.setDeadline(1500);
        QSignalSpy parts(&downloader, &Downloader::downloadPart);
        QSignalSpy done(&downloader, &Downloader::downloadDone);
        QElapsedTimer clock;
        clock.start();
        downloader.download(url(kind.toLatin1().constData(), "/slow"));
        QCOMPARE(finish(done).first, QNetworkReply::TimeoutError);
        // Bytes were arriving (the body takes 40 s), and the request ended at its deadline.
        QVERIFY(!parts.isEmpty());
        // The lower bound allows 100 ms below the 1500 ms deadline. The upper one is half the 40 s
        // the body needs, so ending with the body cannot pass for ending at the deadline.
        QVERIFY2(clock.elapsed() >= 1400 && clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!downloader.isDownloading());
        // A request that failed hands back none of what had arrived.
        QVERIFY(downloader.receivedData().isEmpty());
    }

    // HTTP/2 ends each body with its stream: a reply without a length is whole; over HTTP/1.1 the
    // same reply comes in chunks.
    void repliesWithAndWithoutALength_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("noLength");
        QTest::newRow("HTTP/2, length") << QStringLiteral("h2") << false;
        QTest::newRow("HTTP/2, no length") << QStringLiteral("h2") << true;
        QTest::newRow("HTTP/1.1, chunked") << QStringLiteral("good") << true;
    }

    void repliesWithAndWithoutALength()
    {
        QFETCH(QString, kind);
        QFETCH(bool, noLength);
        // 70,003 bytes are more than the 65,535 of HTTP/2's default flow-control window, so the
        // body spans several frames. The different last bytes show a lost tail.
        const QByteArray body = QByteArray(70000, 'b') + "end";
        server_->Route(QStringLiteral(R"("method":"GET","path":"/whole","reply":{"noLength":%1,"base64":"%2"})")
                           .arg(noLength ? "true" : "false", QString::fromLatin1(body.toBase64()))
                           .toStdString());
        Downloader downloader;
        QSignalSpy done(&downloader, &Downloader::downloadDone);
        downloader.download(url(kind.toLatin1().constData(), "/whole"));
        QCOMPARE(finish(done).first, QNetworkReply::NoError);
        QCOMPARE(downloader.receivedData(), body);
        // A single logged request shows that the body came whole the first time, with no repeat.
        QCOMPARE(requestsOf(*server_, kind.toLatin1().constData()), 1);
    }

    void aBodyCutShortIsNeverASuccess_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("fault");
        // The rows pair a way of ending the reply early with an endpoint, and the same fault is
        // tried on two endpoints, since how the connection closes can change what the client sees.
        QTest::newRow("cut") << QStringLiteral("dirty") << QStringLiteral("cut");
        QTest::newRow("eof without TLS close") << QStringLiteral("dirty") << QStringLiteral("eof");
        QTest::newRow("eof, no length") << QStringLiteral("good") << QStringLiteral("eof");
        QTest::newRow("closed") << QStringLiteral("good") << QStringLiteral("close");
        QTest::newRow("slammed") << QStringLiteral("slam") << QStringLiteral("close");
    }

    void aBodyCutShortIsNeverASuccess()
    {
        QFETCH(QString, kind);
        QFETCH(QString, fault);
        server_->Route(QStringLiteral(R"("method":"GET","path":"/part","reply":{"fault":"%1","body":"%2"})")
                           .arg(fault, QString(4000, QLatin1Char('z')))
                           .toStdString());
        Downloader downloader;
        QSignalSpy done(&downloader, &Downloader::downloadDone);
        downloader.download(QStringLiteral("https://localhost:%1/part").arg(server_->Port(kind.toStdString())));
        const Error error = finish(done).first;
        // How the cut is noticed differs between rows, so any error will do. Error(-1) is ruled
        // out by name: a request that never reported would otherwise pass as a failure.
        QVERIFY2(error != QNetworkReply::NoError && error != Error(-1), qPrintable(QString::number(int(error))));
        QVERIFY(downloader.receivedData().isEmpty());
    }

    // An error status with a body: the body is not handed back as if it were the answer.
    void anErrorStatusHandsBackNothing_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<Error>("error");
        QTest::newRow("404") << 404 << QNetworkReply::ContentNotFoundError;
        QTest::newRow("500") << 500 << QNetworkReply::InternalServerError;
        QTest::newRow("503") << 503 << QNetworkReply::ServiceUnavailableError;
    }

    void anErrorStatusHandsBackNothing()
    {
        QFETCH(int, status);
        QFETCH(Error, error);
        // The calls to arg() are chained because the form that takes several values at once
        // accepts strings only, and the status is an int.
        server_->Route(QStringLiteral(R"("method":"GET","path":"/status","reply":{"status":%1,"body":"%2"})")
                           .arg(status)
                           .arg(QString(3000, QLatin1Char('e')))
                           .toStdString());
        Downloader downloader;
        QSignalSpy done(&downloader, &Downloader::downloadDone);
        downloader.download(url("good", "/status"));
        QCOMPARE(finish(done).first, error);
        QVERIFY(downloader.receivedData().isEmpty());
    }

    void theOwnerGoingMidRequest()
    {
        server_->Route(R"("method":"GET","path":"/never","reply":{"fault":"noanswer"})");
        // Held by pointer so that it can be destroyed while its request is open.
        auto downloader = std::make_unique<Downloader>();
        QSignalSpy done(downloader.get(), &Downloader::downloadDone);
        downloader->download(url("good", "/never"));
        // The request must have reached the server first; otherwise the downloader would be
        // destroyed before anything was in flight.
        QTRY_COMPARE_WITH_TIMEOUT(requestsOf(*server_, "good"), 1, 10000);
        QVERIFY(downloader->isDownloading());
        downloader.reset(); // aborts and waits; nothing is reported
        // The spy outlives the object it watched and keeps its records, so a signal sent during
        // destruction would be counted here.
        QCOMPARE(done.size(), 0);
    }

    void aRedirectStaysOnItsOrigin()
    {
        // This is the same server and port under another host name, which makes it another origin.
        // It would answer /moved as well, so following the redirect would bring back "here".
        const QString elsewhere = url("good", "/moved", "127.0.0.1");
        server_->Route(QStringLiteral(R"("method":"GET","path":"/old","reply":{"status":302,"headers":{"Location":"%1"}})")
                           .arg(elsewhere)
                           .toStdString());
        // A relative Location keeps scheme, host and port, so this redirect stays on its origin
        // and is followed.
        server_->Route(R"("method":"GET","path":"/same","reply":{"status":302,"headers":{"Location":"/moved"}})");
        server_->Route(R"("method":"GET","path":"/moved","reply":{"body":"here"})");
        Downloader downloader;
        QSignalSpy done(&downloader, &Downloader::downloadDone);
        downloader.download(url("good", "/same"));
        QCOMPARE(finish(done).first, QNetworkReply::NoError);
        QCOMPARE(downloader.receivedData(), QByteArray("here"));

        done.clear();
        downloader.download(url("good", "/old"));
        QVERIFY(finish(done).first != QNetworkReply::NoError);
        QVERIFY(downloader.receivedData() != QByteArray("here"));
    }

    void theUpdateCertificateIsTrustedForTheUpdateHostOnly()
    {
        server_->Route(R"("method":"GET","path":"/update.txt","reply":{"body":"3.304"})");
        const QString port = QString::number(server_->Port("update"));
        // The variable holds host and port together, so another port on the same host is not the
        // update host.
        qputenv("KETTARA_UPDATE_HOST", QStringLiteral("localhost:%1").arg(port).toLatin1());
        Downloader downloader;
        QSignalSpy done(&downloader, &Downloader::downloadDone);
        downloader.download(url("update", "/update.txt"));
        QCOMPARE(finish(done).first, QNetworkReply::NoError);
        QCOMPARE(downloader.receivedData(), QByteArray("3.304"));

        // The same server under another name is not the update host.
        done.clear();
        // Only the name in the address has changed; the server, port and certificate are those
        // that just passed. The failure thus comes from the comparison with the update host.
        downloader.download(url("update", "/update.txt", "127.0.0.1"));
        QCOMPARE(finish(done).first, QNetworkReply::SslHandshakeFailedError);

        // Named the update host (in a new run: the host is read per request, connections are
        // kept per access manager), the other name verifies.
        qputenv("KETTARA_UPDATE_HOST", QStringLiteral("127.0.0.1:%1").arg(port).toLatin1());
        Downloader next;
        QSignalSpy nextDone(&next, &Downloader::downloadDone);
        next.download(url("update", "/update.txt", "127.0.0.1"));
        QCOMPARE(finish(nextDone).first, QNetworkReply::NoError);
        // ... and no other host trusts the update certificate.
        QVERIFY(tlstrust::isUpdateHost(QUrl(url("update", "/x", "127.0.0.1"))));
        // Here the host matches and the port does not.
        QVERIFY(!tlstrust::isUpdateHost(QUrl(url("good", "/x", "127.0.0.1"))));
        // Here host and port both match, and the scheme alone rules it out.
        QVERIFY(!tlstrust::isUpdateHost(QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(port))));
        qunsetenv("KETTARA_UPDATE_HOST");
    }

    // The authorities named by the environment are read again when the file named changes (another
    // file, or the same one rewritten), and the next request trusts what it now says.
    void trustFollowsTheEnvironment()
    {
        server_->Route(R"("method":"GET","path":"/t","reply":{"status":200,"body":"ok"})");
        QFile caFile(QString::fromStdString(server_->CaFile()));
        QVERIFY(caFile.open(QIODevice::ReadOnly));
        const QByteArray caText = caFile.readAll();
        const QList<QSslCertificate> ca = QSslCertificate::fromData(caText, QSsl::Pem);
        QVERIFY(!ca.isEmpty());
        // The list is asked for anew on each call, so each check sees the environment and the file
        // as they are at that moment.
        auto trusted = [&] { return tlstrust::baseAuthorities().contains(ca.first()); };
        // A new Downloader for each fetch means a new connection: one kept from an earlier request
        // would skip the handshake that is being tested.
        auto fetch = [&] {
            Downloader downloader;
            QSignalSpy done(&downloader, &Downloader::downloadDone);
            downloader.download(url("good", "/t"));
            return finish(done).first;
        };
        // The starting point, left by initTestCase(): the fixture's authority is in the list, so
        // its absence below comes from the change of file.
        QVERIFY(trusted());

        QTemporaryDir folder;
        const QString named = folder.filePath(QStringLiteral("anchors.pem"));
        QFile empty(named);
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        // The file named now exists but holds no certificate, so the fixture's authority drops out
        // of the list.
        qputenv("SSL_CERT_FILE", QFile::encodeName(named));
        QVERIFY(!trusted());
        QCOMPARE(fetch(), QNetworkReply::SslHandshakeFailedError);

        // The variable keeps its value and only the contents of the file change. A list remembered
        // by file name alone would still lack the authority here.
        QFile rewritten(named);
        QVERIFY(rewritten.open(QIODevice::WriteOnly));
        QCOMPARE(rewritten.write(caText), caText.size());
        // Closing writes out what QFile has buffered; the check that follows reads the file by its
        // name.
        rewritten.close();
        QVERIFY(trusted());
        QCOMPARE(fetch(), QNetworkReply::NoError);

        // The folder is removed when the test returns, and the file named by the variable goes
        // with it, so the fixture's authority is named again first.
        server_->TrustTestCa();
        QVERIFY(trusted());
    }

    // A certificate folder as the system keeps one (each certificate under its name and under a
    // hash link, a bundle of them beside), named by SSL_CERT_DIR with SSL_CERT_FILE naming that
    // bundle through a link: every certificate is trusted, and listed once, its own or the system's.
    void eachAuthorityIsListedOnce()
    {
        QFile caFile(QString::fromStdString(server_->CaFile()));
        QVERIFY(caFile.open(QIODevice::ReadOnly));
        const QByteArray caText = caFile.readAll();
        const QList<QSslCertificate> ca = QSslCertificate::fromData(caText, QSsl::Pem);
        QVERIFY(!ca.isEmpty());
        const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();

        QTemporaryDir folder;
        // True only if every byte was accepted; the file is closed as the lambda returns, before
        // anything reads it.
        auto write = [&](const QString &name, const QByteArray &text) {
            QFile file(folder.filePath(name));
            return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
        };
        QByteArray bundle = caText;
        // One of the system's own certificates goes into the bundle too, so a copy from the folder
        // meets the one in the system's list.
        if (!system.isEmpty())
            bundle += system.first().toPem();
        QVERIFY(write(QStringLiteral("test-ca.pem"), caText));
        QVERIFY(write(QStringLiteral("bundle.crt"), bundle));
        // With the links in place the fixture's authority is found in four entries of the folder:
        // test-ca.pem, its hash link, the bundle and the link to the bundle. SSL_CERT_FILE leads
        // to it a fifth time, and it must still be listed once.
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("test-ca.pem")), folder.filePath(QStringLiteral("0a1b2c3d.0"))));
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("bundle.crt")), folder.filePath(QStringLiteral("link-to-bundle.crt"))));
        // qgetenv() returns an empty value both for an unset variable and for one set to nothing,
        // so whether it was set is kept apart.
        const bool hadFolders = qEnvironmentVariableIsSet("SSL_CERT_DIR");
        const QByteArray folders = qgetenv("SSL_CERT_DIR");
        qputenv("SSL_CERT_FILE", QFile::encodeName(folder.filePath(QStringLiteral("link-to-bundle.crt"))));
        qputenv("SSL_CERT_DIR", QFile::encodeName(folder.path()));
        // The list is taken while both variables name the folder and checked only after they are
        // put back: a failing QCOMPARE returns from the test at once and would skip the restoring.
        const QList<QSslCertificate> listed = tlstrust::baseAuthorities();
        // The folders named before, as the other tests found them.
        if (hadFolders)
            qputenv("SSL_CERT_DIR", folders);
        else
            qunsetenv("SSL_CERT_DIR");
        server_->TrustTestCa();

        QCOMPARE(listed.count(ca.first()), 1);
        // The system's certificates stay in the list although both variables are set, and the one
        // copied into the bundle is not counted twice.
        for (const QSslCertificate &certificate : system)
            QCOMPARE(listed.count(certificate), 1);
        // A set drops repeats, so equal sizes mean that no certificate at all is listed twice,
        // including any that the checks above do not name.
        QCOMPARE(QSet<QSslCertificate>(listed.begin(), listed.end()).size(), listed.size());
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it has to be
// included after the class, as the next line does.
QTEST_MAIN(DownloaderTest)
#include "Downloader_e2e_test.moc"
