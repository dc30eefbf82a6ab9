// The password store on a Secret Service of the test's own (gnome-keyring on a private session
// bus): blobs that OpenSSL opens with the key read back by secret-tool, the key made once and only
// by a protect request, refused blobs, a replaced key, a locked collection, a service that stops
// answering, deletion while a request runs, no library and no service at all.

#include "platform/KtBiometricsSecret.h"
#include "platform/SecretBlob.h"
#include "support/PrivateKeyring.h"
#include "support/ProgramTesting.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <memory>
#include <random>

namespace {

const ktest::PrivateKeyringSession keyringSession;

const QByteArray kKeyringPassword = "keyring-password";

struct Outcome {
    enum Kind { none, encrypted, decrypted, cancelled } kind = none;
    QByteArray data;
    int error = -1;
};

// Starts one request and waits for its one answer.
Outcome answerOf(KtBiometricsSecret &store, const QByteArray &data, bool encrypt, int waitMs = 30000)
{
    QSignalSpy encrypted(&store, &KtBiometrics::encrypted), decrypted(&store, &KtBiometrics::decrypted),
        cancelled(&store, &KtBiometrics::cancelled);
    store.processData(data, encrypt, false);
    QElapsedTimer clock;
    clock.start();
    while (encrypted.isEmpty() && decrypted.isEmpty() && cancelled.isEmpty() && clock.elapsed() < waitMs)
        QTest::qWait(10);
    Outcome outcome;
    if (!encrypted.isEmpty())
        outcome = { Outcome::encrypted, encrypted.at(0).at(0).toByteArray(), -1 };
    else if (!decrypted.isEmpty())
        outcome = { Outcome::decrypted, decrypted.at(0).at(0).toByteArray(), -1 };
    else if (!cancelled.isEmpty())
        outcome = { Outcome::cancelled, {}, cancelled.at(0).at(0).toInt() };
    // Exactly one answer, and nothing after it.
    QTest::qWait(50);
    if (encrypted.size() + decrypted.size() + cancelled.size() != 1)
        outcome.kind = Outcome::none;
    return outcome;
}

int availabilityOf(KtBiometricsSecret &store, qint64 *elapsed = nullptr)
{
    QSignalSpy answers(&store, &KtBiometrics::bioAvailability);
    QElapsedTimer clock;
    clock.start();
    store.checkAvailability();
    if (!answers.wait(30000))
        return -1;
    if (elapsed)
        *elapsed = clock.elapsed();
    return answers.at(0).at(0).toInt();
}

const QStringList kKeyAttribute{ QStringLiteral("credential"), QStringLiteral("KettaraPassAccount1_1") };

// The key text as the keyring holds it.
QByteArray storedKeyText()
{
    return ktest::runTool(QStringLiteral("secret-tool"), QStringList{ QStringLiteral("lookup") } + kKeyAttribute)
        .value_or(QByteArray());
}

// The number of key items, locked ones too.
int keyItemCount()
{
    const QByteArray listing = ktest::runTool(QStringLiteral("secret-tool"),
        QStringList{ QStringLiteral("search"), QStringLiteral("--all") } + kKeyAttribute)
                                   .value_or(QByteArray("?"));
    return int(listing.count("\n[")) + (listing.startsWith('[') ? 1 : 0);
}

// OpenSSL's reading of a blob under a key given as hex text; nothing when it refuses the blob.
std::optional<QByteArray> opensslOpen(const QByteArray &keyText, const QByteArray &blob)
{
    if (blob.size() < 16)
        return std::nullopt;
    return ktest::runTool(QStringLiteral("openssl"),
        { QStringLiteral("enc"), QStringLiteral("-d"), QStringLiteral("-aes-256-cbc"), QStringLiteral("-K"),
            QString::fromLatin1(keyText), QStringLiteral("-iv"), QString::fromLatin1(blob.left(16).toHex()) },
        blob.mid(16));
}

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (char &c : bytes)
        c = char(ktest::rng()() & 0xFF);
    return bytes;
}

} // namespace

class SecretStoreTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ktest::KeyringDaemon> daemon;

    void startDaemon(bool replace = false)
    {
        auto fresh = std::make_unique<ktest::KeyringDaemon>(kKeyringPassword, replace);
        QVERIFY2(fresh->ready, "gnome-keyring-daemon did not take the Secret Service's name");
        if (daemon)
            daemon->stop();
        daemon = std::move(fresh);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(!ktest::keyringFolder().isEmpty());
        startDaemon();
    }

    void cleanupTestCase()
    {
        if (daemon)
            daemon->stop();
    }

    void availableWithTheService()
    {
        KtBiometricsSecret store;
        QCOMPARE(availabilityOf(store), int(KtInfo::BA_Available));
    }

    void openBeforeAnyKeyIsRefusedAndMakesNone()
    {
        KtBiometricsSecret store;
        const Outcome outcome = answerOf(store, QByteArray(32, '\x01'), false);
        QCOMPARE(outcome.kind, Outcome::cancelled);
        QCOMPARE(outcome.error, int(KtInfo::BE_UnknownError));
        QCOMPARE(keyItemCount(), 0);
    }

    void blobsOpenWithTheStoredKey()
    {
        KtBiometricsSecret store;
        const QByteArray password = QStringLiteral("pässwörd \u20ac-").toUtf8();
        const Outcome first = answerOf(store, password, true);
        QCOMPARE(first.kind, Outcome::encrypted);
        QCOMPARE(keyItemCount(), 1);
        const QByteArray keyText = storedKeyText();
        QCOMPARE(keyText.size(), 64);
        QVERIFY(QByteArray::fromHex(keyText).toHex() == keyText);

        // The blob: a vector and whole blocks, which OpenSSL opens with the keyring's key.
        QCOMPARE(first.data.size(), 16 + 16 * ((password.size() + 16) / 16));
        QCOMPARE(opensslOpen(keyText, first.data).value_or("(refused)"), password);
        const Outcome second = answerOf(store, password, true);
        QCOMPARE(second.kind, Outcome::encrypted);
        QVERIFY(second.data != first.data);
        QVERIFY(second.data.left(16) != first.data.left(16));
        QCOMPARE(keyItemCount(), 1);

        for (const QByteArray &blob : { first.data, second.data }) {
            const Outcome opened = answerOf(store, blob, false);
            QCOMPARE(opened.kind, Outcome::decrypted);
            QCOMPARE(opened.data, password);
        }

        // Random data of every length up to three blocks, the empty data too.
        for (int size = 0; size <= 48; size += 1 + int(ktest::rng()() % 5)) {
            const QByteArray data = randomBytes(size);
            const Outcome sealed = answerOf(store, data, true);
            QCOMPARE(sealed.kind, Outcome::encrypted);
            QVERIFY(sealed.data.size() >= 32 && sealed.data.size() % 16 == 0);
            QCOMPARE(opensslOpen(keyText, sealed.data).value_or("(refused)"), data);
            QCOMPARE(answerOf(store, sealed.data, false).data, data);
        }
    }

    void malformedBlobsAreRefused_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        QTest::newRow("15 bytes") << 15;
        QTest::newRow("vector only") << 16;
        QTest::newRow("part of a block") << 31;
        QTest::newRow("one block and a byte") << 33;
        QTest::newRow("bad padding") << -1;
    }

    void malformedBlobsAreRefused()
    {
        QFETCH(int, size);
        KtBiometricsSecret store;
        QByteArray blob;
        if (size >= 0) {
            blob = randomBytes(size);
        } else {
            // A blob whose last block OpenSSL refuses under the stored key.
            const QByteArray keyText = storedKeyText();
            do
                blob = randomBytes(48);
            while (opensslOpen(keyText, blob));
        }
        const Outcome outcome = answerOf(store, blob, false);
        QCOMPARE(outcome.kind, Outcome::cancelled);
        QCOMPARE(outcome.error, int(KtInfo::BE_UnknownError));
        QCOMPARE(keyItemCount(), 1);
    }

    void aReplacedKeyDoesNotOpenOldBlobs()
    {
        KtBiometricsSecret store;
        const QByteArray data = "old password";
        const Outcome old = answerOf(store, data, true);
        QCOMPARE(old.kind, Outcome::encrypted);
        const QByteArray oldKey = storedKeyText();

        QVERIFY(ktest::runTool(QStringLiteral("secret-tool"), QStringList{ QStringLiteral("clear") } + kKeyAttribute));
        QCOMPARE(keyItemCount(), 0);
        // Without the key item an open request fails and makes none.
        Outcome refused = answerOf(store, old.data, false);
        QCOMPARE(refused.kind, Outcome::cancelled);
        QCOMPARE(refused.error, int(KtInfo::BE_UnknownError));
        QCOMPARE(keyItemCount(), 0);

        // The next protect request makes a new key.
        const Outcome fresh = answerOf(store, data, true);
        QCOMPARE(fresh.kind, Outcome::encrypted);
        const QByteArray newKey = storedKeyText();
        QCOMPARE(newKey.size(), 64);
        QVERIFY(newKey != oldKey);
        QCOMPARE(answerOf(store, fresh.data, false).data, data);
        // The old blob under the new key: refused whenever its padding does not check out, which is
        // what OpenSSL says of it too.
        const Outcome reopened = answerOf(store, old.data, false);
        if (const std::optional<QByteArray> garbage = opensslOpen(newKey, old.data)) {
            QCOMPARE(reopened.kind, Outcome::decrypted);
            QCOMPARE(reopened.data, *garbage);
            QVERIFY(reopened.data != data);
        } else {
            QCOMPARE(reopened.kind, Outcome::cancelled);
            QCOMPARE(reopened.error, int(KtInfo::BE_UnknownError));
        }
    }

    void aLockedCollectionCancelsAndKeepsTheKey()
    {
        KtBiometricsSecret store;
        const QByteArray data = "kept";
        const Outcome sealed = answerOf(store, data, true);
        QCOMPARE(sealed.kind, Outcome::encrypted);
        const QByteArray key = storedKeyText();

        QVERIFY(ktest::lockDefaultCollection());
        // The unlock prompt cannot be shown here, so it fails at once.
        QElapsedTimer clock;
        clock.start();
        Outcome refused = answerOf(store, sealed.data, false);
        QCOMPARE(refused.kind, Outcome::cancelled);
        QCOMPARE(refused.error, int(KtInfo::BE_Cancelled));
        refused = answerOf(store, data, true);
        QCOMPARE(refused.kind, Outcome::cancelled);
        QCOMPARE(refused.error, int(KtInfo::BE_Cancelled));
        QVERIFY2(clock.elapsed() < 20000, "a failed prompt ends the request without waiting for the deadline");
        QCOMPARE(keyItemCount(), 1);

        // Unlocked again by a new daemon given the password: the same key opens the blob.
        startDaemon(true);
        QCOMPARE(storedKeyText(), key);
        const Outcome opened = answerOf(store, sealed.data, false);
        QCOMPARE(opened.kind, Outcome::decrypted);
        QCOMPARE(opened.data, data);
        QCOMPARE(keyItemCount(), 1);
    }

    void aStoreThatMakesItsKeyInALockedCollectionIsCancelled()
    {
        QVERIFY(ktest::runTool(QStringLiteral("secret-tool"), QStringList{ QStringLiteral("clear") } + kKeyAttribute));
        QVERIFY(ktest::lockDefaultCollection());
        KtBiometricsSecret store;
        const Outcome refused = answerOf(store, "x", true);
        QCOMPARE(refused.kind, Outcome::cancelled);
        QCOMPARE(refused.error, int(KtInfo::BE_Cancelled));
        QCOMPARE(keyItemCount(), 0);
        startDaemon(true);
        QCOMPARE(answerOf(store, "x", true).kind, Outcome::encrypted);
        QCOMPARE(keyItemCount(), 1);
    }

    void aServiceThatStopsAnsweringTimesOut()
    {
        KtBiometricsSecret store;
        store.setDeadline(std::chrono::milliseconds(1500));
        const Outcome sealed = answerOf(store, "later", true);
        QCOMPARE(sealed.kind, Outcome::encrypted);

        QCOMPARE(::kill(pid_t(daemon->pid()), SIGSTOP), 0);
        QElapsedTimer clock;
        clock.start();
        const Outcome open = answerOf(store, sealed.data, false, 20000);
        const Outcome protect = answerOf(store, "later", true, 20000);
        QCOMPARE(::kill(pid_t(daemon->pid()), SIGCONT), 0);
        QCOMPARE(open.kind, Outcome::cancelled);
        QCOMPARE(open.error, int(KtInfo::BE_Timeout));
        QCOMPARE(protect.kind, Outcome::cancelled);
        QCOMPARE(protect.error, int(KtInfo::BE_Timeout));
        QVERIFY(clock.elapsed() >= 2 * 1500 - 100);

        // Requests queued behind a stuck one each keep their own deadline.
        QCOMPARE(::kill(pid_t(daemon->pid()), SIGSTOP), 0);
        QSignalSpy cancelled(&store, &KtBiometrics::cancelled);
        store.processData(sealed.data, false, false);
        store.processData(sealed.data, false, false);
        QTRY_COMPARE_WITH_TIMEOUT(cancelled.size(), 2, 20000);
        QCOMPARE(::kill(pid_t(daemon->pid()), SIGCONT), 0);
        for (const QList<QVariant> &answer : cancelled)
            QCOMPARE(answer.at(0).toInt(), int(KtInfo::BE_Timeout));

        // The service answers again.
        store.setDeadline(KtBiometricsSecret::kDefaultDeadline);
        QCOMPARE(answerOf(store, sealed.data, false).data, QByteArray("later"));
    }

    void deletionWhileARequestRunsAnswersNothing()
    {
        auto store = std::make_unique<KtBiometricsSecret>();
        const Outcome sealed = answerOf(*store, "gone", true);
        QCOMPARE(sealed.kind, Outcome::encrypted);
        int answers = 0;
        const auto count = [&answers] { ++answers; };
        connect(store.get(), &KtBiometrics::decrypted, this, count);
        connect(store.get(), &KtBiometrics::cancelled, this, count);

        // One request stuck in the service, one queued behind it.
        QCOMPARE(::kill(pid_t(daemon->pid()), SIGSTOP), 0);
        store->processData(sealed.data, false, false);
        store->processData(sealed.data, false, false);
        QTest::qWait(200);
        QElapsedTimer clock;
        clock.start();
        store.reset();
        const qint64 deleting = clock.elapsed();
        QCOMPARE(::kill(pid_t(daemon->pid()), SIGCONT), 0);
        QTest::qWait(300);
        QCOMPARE(answers, 0);
        QVERIFY2(deleting < 5000, "deletion cancels the running call instead of waiting for it");

        // A request answered by the store's thread but not yet delivered is dropped with it.
        store = std::make_unique<KtBiometricsSecret>();
        connect(store.get(), &KtBiometrics::decrypted, this, count);
        store->processData(sealed.data, false, false);
        QThread::msleep(1500);
        store.reset();
        QTest::qWait(100);
        QCOMPARE(answers, 0);
    }

    // A system without libsecret: the service is running, but the store cannot reach it.
    void withoutTheLibraryNothingIsAvailable()
    {
        KtBiometricsSecret store(nullptr, "libkettara-no-such-secret-library.so.0");
        QCOMPARE(availabilityOf(store), int(KtInfo::BA_Unavailable));
        for (const bool encrypt : { true, false }) {
            const Outcome refused = answerOf(store, "x", encrypt);
            QCOMPARE(refused.kind, Outcome::cancelled);
            QCOMPARE(refused.error, int(KtInfo::BE_UnknownError));
        }
        // The store that loads it still works beside it.
        KtBiometricsSecret working;
        QCOMPARE(availabilityOf(working), int(KtInfo::BA_Available));
    }

    // Last: the daemon goes.
    void withoutAServiceNothingIsAvailable()
    {
        daemon->stop();
        daemon.reset();
        KtBiometricsSecret store;
        qint64 elapsed = -1;
        QCOMPARE(availabilityOf(store, &elapsed), int(KtInfo::BA_Unavailable));
        QVERIFY2(elapsed < 10000, "nothing on the bus can start a service, so the answer comes at once");
        const Outcome refused = answerOf(store, "x", true);
        QCOMPARE(refused.kind, Outcome::cancelled);
        QCOMPARE(refused.error, int(KtInfo::BE_UnknownError));
    }
};

QTEST_GUILESS_MAIN(SecretStoreTest)
#include "SecretStore_e2e_test.moc"
