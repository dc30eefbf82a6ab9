// A build that was not asked for the development update keys trusts none of the committed keys:
// an installer signed with the committed installer key is refused, and the fixture server's
// "update" kind (a leaf of the committed update certificate) does not verify as the update host,
// while the same downloader still reaches the test CA's server.

#include "application/UpdateInstaller.h"
#include "application/UpdateSigningTesting.h"
#include "services/Downloader.h"
#include "services/TlsTrust.h"

#include "fixtures/HttpsFixture.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The raw Ed25519 public key of a private key file (the last 32 bytes of its DER form).
QByteArray publicKeyOf(const QString& key)
{
    QProcess openssl;
    openssl.start("openssl", { "pkey", "-in", key, "-pubout", "-outform", "DER" });
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        return {};
    return openssl.readAllStandardOutput().right(32);
}

} // namespace

class UpdateKeysDefaultBuildTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

private slots:
    void initTestCase() { QVERIFY(folder_.isValid()); }

    void anInstallerSignedWithTheCommittedKeyIsRefused()
    {
        const QByteArray script = "#!/bin/sh\necho installed\n";
        const QByteArray signature
            = ktest::signInstaller(script, ktest::updateDevelopmentKey(), folder_.path());
        QCOMPARE(signature.size(), 64);
        // The signature itself is good: the committed key's own check takes it.
        QVERIFY(
            update_installer::signatureValid(script, signature, publicKeyOf(ktest::updateDevelopmentKey())));

        QVERIFY(!update_installer::canVerify());
        QVERIFY(!update_installer::signatureValid(script, signature));
        const QString path = folder_.filePath("kettara_9.100.2027.0101-1_amd64.deb");
        QVERIFY(update_installer::writeInstaller(path, script));
        QVERIFY(!update_installer::checkInstaller(path, signature));
        QVERIFY(!QFile::exists(path));
    }

    void theCommittedUpdateCertificateIsNotTrusted()
    {
        ktest::HttpsFixture server;
        server.TrustTestCa();
        server.Route(R"("method":"GET","path":"/release","reply":{"body":"3.304"})");
        QVERIFY(tlstrust::updateAuthorities().isEmpty());

        // The update host at the given kind's port: the outcome of a request to it, and its body.
        auto fetch = [&server](const char* kind) -> std::pair<QNetworkReply::NetworkError, QByteArray> {
            qputenv("KETTARA_UPDATE_HOST", QByteArray("localhost:") + QByteArray::number(server.Port(kind)));
            Downloader downloader;
            QSignalSpy done(&downloader, &Downloader::downloadDone);
            downloader.download(QString::fromStdString(server.Url(kind, "/release")));
            if (!done.wait(20000))
                return { QNetworkReply::UnknownNetworkError, QByteArray("no answer") };
            return { done.first().at(0).value<QNetworkReply::NetworkError>(), downloader.receivedData() };
        };
        const auto update = fetch("update");
        QCOMPARE(update.first, QNetworkReply::SslHandshakeFailedError);
        QVERIFY(update.second.isEmpty());
        // An update host whose certificate the system's authorities (here the test CA) sign.
        const auto good = fetch("good");
        QCOMPARE(good.first, QNetworkReply::NoError);
        QCOMPARE(good.second, QByteArray("3.304"));
        qunsetenv("KETTARA_UPDATE_HOST");
    }
};

QTEST_GUILESS_MAIN(UpdateKeysDefaultBuildTest)
#include "UpdateKeysDefaultBuild_e2e.moc"
