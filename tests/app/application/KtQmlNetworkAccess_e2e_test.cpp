// The interface's network access (the managers the QML engine loads pictures through) against the
// HTTPS fixture server: the test CA trusted as the program's own requests trust it and a peer that
// does not verify refused; a request cancelled before its answer, as the picture loader cancels
// those of pictures no longer shown, holds back none of the requests after it to the same host.

#include "application/KtQmlNetworkAccess.h"

#include "fixtures/HttpsFixture.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// The paths the server logged, in the order it received them.
QStringList loggedPaths(ktest::HttpsFixture& server)
{
    QStringList paths;
    const rapidjson::Document log = server.Log();
    for (const auto& entry : log.GetArray()) {
        if (entry.HasMember("url"))
            paths.append(QString::fromUtf8(entry["url"].GetString()));
    }
    return paths;
}

} // namespace

class KtQmlNetworkAccessTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ktest::HttpsFixture> server_;

    QUrl url(const char* kind, const char* path) const
    {
        return QUrl(QString::fromStdString(server_->Url(kind, path, "127.0.0.1")));
    }

    // A request as the picture loader makes it.
    QNetworkRequest picture(const char* kind, const char* path) const
    {
        QNetworkRequest request(url(kind, path));
        request.setAttribute(QNetworkRequest::HttpPipeliningAllowedAttribute, true);
        return request;
    }

    static std::unique_ptr<QNetworkAccessManager> manager()
    {
        KtQmlNetworkAccessFactory factory;
        return std::unique_ptr<QNetworkAccessManager>(factory.create(nullptr));
    }

    // The error a reply ended with, or -1 when it did not end in time.
    static int ending(QNetworkReply* reply, int ms = 15000)
    {
        if (!reply->isFinished()) {
            QSignalSpy finished(reply, &QNetworkReply::finished);
            if (!finished.wait(ms))
                return -1;
        }
        return int(reply->error());
    }

private slots:
    void initTestCase()
    {
        server_ = std::make_unique<ktest::HttpsFixture>();
        server_->TrustTestCa();
    }

    void init()
    {
        server_->Clear();
        for (const char* path : { "/first.png", "/second.png", "/third.png" }) {
            server_->Route(std::string("\"method\":\"GET\",\"path\":\"") + path
                + "\",\"reply\":{\"status\":200,\"headers\":{\"Content-Type\":\"image/"
                  "png\"},\"body\":\"png\"}");
        }
        server_->Route(
            "\"method\":\"GET\",\"path\":\"/held.png\",\"reply\":{\"fault\":\"hold\",\"body\":\"late\"}");
    }

    void cleanup() { server_->Release(); }

    void peersVerified_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("error");
        QTest::newRow("the test CA's certificate") << "good" << int(QNetworkReply::NoError);
        QTest::newRow("an unknown authority") << "unknownca" << int(QNetworkReply::SslHandshakeFailedError);
        QTest::newRow("a self-signed certificate")
            << "selfsigned" << int(QNetworkReply::SslHandshakeFailedError);
        QTest::newRow("another host's certificate")
            << "wronghost" << int(QNetworkReply::SslHandshakeFailedError);
        QTest::newRow("an expired certificate") << "expired" << int(QNetworkReply::SslHandshakeFailedError);
    }

    void peersVerified()
    {
        QFETCH(QString, kind);
        QFETCH(int, error);
        const auto access = manager();
        std::unique_ptr<QNetworkReply> reply(access->get(picture(kind.toLatin1().constData(), "/first.png")));
        QCOMPARE(ending(reply.get()), error);
        if (error == int(QNetworkReply::NoError))
            QCOMPARE(reply->readAll(), QByteArray("png"));
        else
            QVERIFY(!loggedPaths(*server_).contains(QStringLiteral("/first.png")));
    }

    // The first request to the host cancelled at each stage as the picture loader cancels one
    // (closed, then deleted once it has ended), then three more to it (the first picture's again
    // among them): each is sent and answered.
    void aCancelledRequestHoldsBackNoOther_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::newRow("as soon as it is made") << "made";
        QTest::newRow("once its connection is encrypted") << "encrypted";
        QTest::newRow("while the server holds its answer") << "held";
    }

    void aCancelledRequestHoldsBackNoOther()
    {
        QFETCH(QString, stage);
        const auto access = manager();
        const char* firstPath = stage == "held" ? "/held.png" : "/first.png";
        QPointer<QNetworkReply> cancelled = access->get(picture("good", firstPath));
        bool cancelledEnded = false;
        QNetworkReply::NetworkError cancelledError = QNetworkReply::NoError;
        connect(cancelled, &QNetworkReply::finished, this, [&, reply = cancelled.data()] {
            cancelledEnded = true;
            cancelledError = reply->error();
            reply->deleteLater();
        });
        if (stage == "encrypted") {
            QSignalSpy encrypted(cancelled.data(), &QNetworkReply::encrypted);
            QVERIFY(encrypted.wait(15000));
        } else if (stage == "held") {
            QTRY_VERIFY_WITH_TIMEOUT(loggedPaths(*server_).contains(QStringLiteral("/held.png")), 15000);
        }
        QVERIFY(cancelled && !cancelledEnded);
        cancelled->close();

        std::vector<std::unique_ptr<QNetworkReply>> next;
        for (const char* path : { "/second.png", "/third.png", "/first.png" })
            next.emplace_back(access->get(picture("good", path)));
        for (const auto& reply : next) {
            QCOMPARE(ending(reply.get()), int(QNetworkReply::NoError));
            QCOMPARE(reply->readAll(), QByteArray("png"));
        }
        QVERIFY(cancelledEnded);
        QCOMPARE(cancelledError, QNetworkReply::OperationCanceledError);
        QTRY_VERIFY(!cancelled);
        const QStringList logged = loggedPaths(*server_);
        QVERIFY2(
            logged.contains(QStringLiteral("/second.png")) && logged.contains(QStringLiteral("/third.png")),
            qPrintable(logged.join(' ')));
    }
};

QTEST_MAIN(KtQmlNetworkAccessTest)

#include "KtQmlNetworkAccess_e2e_test.moc"
