// The password manager over the password store on a Secret Service of the test's own, with
// stand-in device and wallet lists: one request at a time, refusals before the store is known
// to be available, a second store of one wallet replacing the first, the stored form and what
// loading makes of it (malformed groups removed, malformed entries skipped, "ERC20"), removing
// everything, and the availability answers.

#include "PassManTesting.h"
#include "application/KtPassMan.h"
#include "application/StoredCredentials.h"
#include "bridge/KtLib.h"
#include "services/KtSettings.h"
#include "support/PrivateKeyring.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QTest>

#include <memory>

namespace {

// Drives KtPassMan objects against a keyring daemon started for the run, over settings, device
// rows and wallet rows that the tests control. A test stores or requests a password, takes the
// outcome from an Answers recorder, then reads the settings text directly or builds another
// manager to see what gets loaded from it. The session object sits at namespace scope, so it is
// constructed before main and outlives the test object and the daemon that object owns.
const ktest::PrivateKeyringSession keyringSession;

using passmantest::Answer;
using passmantest::Answers;
using storedcredentials::kRoot;

constexpr uchar kDevice = 3;
// Sixteen bytes that enter the settings only as a SHA-256 digest, see tableKey().
const QByteArray kIdentifier = QByteArray::fromHex("0102030405060708090a0b0c0d0e0f10");
const QString kBtcAddress = QStringLiteral("bc1qexampleaddress0");
// The mixed case matters: entries are named by a hash of these exact characters, so the same
// address in another case gives another entry name.
const QString kEthAddress = QStringLiteral("0xAbCdEf0123456789aBcDeF0123456789AbCdEf01");

// toHex() writes lower-case digits, two per byte, so a 32-byte digest becomes the 64 characters
// that name a stored entry.
QString hexOf(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

} // namespace

// The daemon is shared by the whole run, while init() rebuilds the settings and both lists for
// each test. Managers hold raw pointers to these members, so they are kept as locals of the test
// functions and are gone before init() replaces what they point to.
class KtPassManTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ktest::KeyringDaemon> daemon;
    // Declared ahead of the two lists that receive its address, so it is destroyed after them.
    KtLib lib;
    std::unique_ptr<KtSettings> settings;
    std::unique_ptr<passmantest::StandInDevices> devices;
    std::unique_ptr<passmantest::StandInWallets> wallets;

    // Gives a manager that has already reported the store available, or null when it did not,
    // which callers check before use. With false the manager is left as constructed, before any
    // availability answer.
    std::unique_ptr<KtPassMan> makeManager(bool makeAvailable = true)
    {
        auto manager = std::make_unique<KtPassMan>(settings.get(), nullptr, wallets.get(), devices.get());
        // The availability answer is also what makes the manager load its table, so a test must
        // write its entries to the settings before this call.
        if (makeAvailable && passmantest::availabilityOf(*manager) != int(KtInfo::BA_Available))
            return nullptr;
        return manager;
    }

    // The 32 raw bytes under which the device's passwords are filed. The settings group is their
    // base64url form: 32 bytes make 11 blocks of 4, so 44 characters, the last one a padding "=".
    QByteArray tableKey() const { return QCryptographicHash::hash(kIdentifier, QCryptographicHash::Sha256); }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("HALVERN"));
        QCoreApplication::setApplicationName(QStringLiteral("Kettara"));
        daemon = std::make_unique<ktest::KeyringDaemon>("keyring-password");
        // A failed check here makes Qt Test skip the test functions, so they can rely on a running
        // daemon.
        QVERIFY(daemon->ready);
    }

    // Qt Test calls this before each test function and before each row of a data-driven one, so no
    // row sees entries left by the one before.
    void init()
    {
        settings = std::make_unique<KtSettings>();
        settings->removeSetting(kRoot);
        devices = std::make_unique<passmantest::StandInDevices>(&lib);
        devices->rows = { { kDevice, kIdentifier, 7 } };
        wallets = std::make_unique<passmantest::StandInWallets>(&lib);
        // The last number is the identifier saved with a password and compared on later use: the
        // Ethereum wallet's entry starts with "2". The order counts too, as one test changes
        // rows[1].
        wallets->rows = { { KtInfo::WT_bitCoin, kBtcAddress, 1 }, { KtInfo::WT_ethereum, kEthAddress, 2 } };
    }

    void cleanupTestCase()
    {
        // The pointer is valid here even after the restart in the last test, which leaves a new
        // daemon in its place.
        daemon->stop();
    }

    void oneRequestAtATime()
    {
        auto manager = makeManager();
        QVERIFY(manager);
        Answers answers(manager.get());
        manager->storePassword(kDevice, KtInfo::WT_bitCoin, kBtcAddress, QStringLiteral("first"), false);
        // Refused at once while the first runs, and the first is untouched.
        manager->storePassword(kDevice, KtInfo::WT_ethereum, kEthAddress, QStringLiteral("second"), false);
        // Refused although it concerns the wallet being stored: the limit is one request per
        // manager, not one per wallet.
        manager->requestPassword(kDevice, KtInfo::WT_bitCoin, kBtcAddress);
        // Nothing waits between the calls and this count, so both refusals have to be reported
        // before the calls return.
        QCOMPARE(answers.count(), 2);
        for (const QString &address : { kEthAddress, kBtcAddress }) {
            const Answer refused = answers.next(0);
            QCOMPARE(refused.kind, Answer::cancelled);
            QCOMPARE(refused.error, int(KtInfo::BE_DontUse));
            QCOMPARE(refused.address, address);
        }
        const Answer stored = answers.next();
        QCOMPARE(stored.kind, Answer::stored);
        QCOMPARE(stored.walletType, quint32(KtInfo::WT_bitCoin));
        QCOMPARE(stored.address, kBtcAddress);
        // Stored without persisting, so this is answered from the manager's own table.
        QVERIFY(manager->isPassAvailable(kDevice, KtInfo::WT_bitCoin, kBtcAddress));
        // Addresses are found without regard to case; the hash is of the address as given.
        QVERIFY(!manager->isPassAvailable(kDevice, KtInfo::WT_bitCoin, kBtcAddress.toUpper()));

        // Accepted now because the store has been answered, which ends the one running request.
        manager->requestPassword(kDevice, KtInfo::WT_bitCoin, kBtcAddress);
        const Answer back = answers.next();
        QCOMPARE(back.kind, Answer::available);
        QCOMPARE(back.password, QStringLiteral("first"));
        QCOMPARE(back.address, kBtcAddress);
        // Not persisted: nothing in the settings.
        QVERIFY(settings->enumerateKeys(kRoot, true).isEmpty());
    }

    void refusedBeforeAvailabilityAndWithoutIdentifiers()
    {
        auto manager = makeManager(false);
        Answers answers(manager.get());
        // The daemon is already running; what is missing is an availability answer received by
        // this manager.
        manager->storePassword(kDevice, KtInfo::WT_bitCoin, kBtcAddress, QStringLiteral("pw"), false);
        QCOMPARE(answers.next(0).error, int(KtInfo::BE_DontUse));
        QCOMPARE(passmantest::availabilityOf(*manager), int(KtInfo::BA_Available));

        // A wallet the wallet list does not know, a device the device list does not know (its
        // global password then has no identifier either), a wallet of a device without a hash.
        manager->storePassword(kDevice, KtInfo::WT_bitCoin, QStringLiteral("unknown"), QStringLiteral("pw"), false);
        // An empty address stands for the device's global password rather than a wallet's.
        manager->storePassword(9, KtInfo::WT_bitCoin, QString(), QStringLiteral("pw"), false);
        manager->storePassword(9, KtInfo::WT_bitCoin, kBtcAddress, QStringLiteral("pw"), false);
        // Device and wallet are both listed here, but no password is held: the store refused at
        // the start was not kept for later.
        manager->requestPassword(kDevice, KtInfo::WT_bitCoin, kBtcAddress);
        // One refusal from before availability plus the four just made. The first was already
        // taken with next(), so count() gives the total received, not what is left to take.
        QCOMPARE(answers.count(), 5);
        for (int i = 0; i < 4; ++i) {
            const Answer refused = answers.next(0);
            QCOMPARE(refused.kind, Answer::cancelled);
            QCOMPARE(refused.error, int(KtInfo::BE_DontUse));
        }
    }

    void aSecondStoreReplacesTheFirst()
    {
        auto manager = makeManager();
        QVERIFY(manager);
        Answers answers(manager.get());
        for (const QString &password : { QStringLiteral("one"), QStringLiteral("two") }) {
            manager->storePassword(kDevice, KtInfo::WT_ethereum, kEthAddress, password, true);
            // Waiting inside the loop is required: a second store sent before this answer would be
            // refused instead of replacing the first.
            QCOMPARE(answers.next().kind, Answer::stored);
        }
        // One persistent entry, in the stored form.
        const QString group = QString::fromLatin1(tableKey().toBase64(QByteArray::Base64UrlEncoding));
        QCOMPARE(group.size(), 44);
        QCOMPARE(settings->enumerateKeys(kRoot, true), QStringList{ group });
        // With true, enumerateKeys() lists child groups; with false, as below for the hash, it
        // lists values. The full path is root, device group, wallet type, address hash.
        QCOMPARE(settings->enumerateKeys(kRoot + u'.' + group, true), QStringList{ QStringLiteral("Ethereum") });
        const QString hash = hexOf(QCryptographicHash::hash(kEthAddress.toUtf8(), QCryptographicHash::Sha256));
        const QString typeGroup = kRoot + u'.' + group + QStringLiteral(".Ethereum");
        QCOMPARE(settings->enumerateKeys(typeGroup, false), QStringList{ hash });
        const QStringList value = settings->readSetting(typeGroup + u'.' + hash).toString().split(QStringLiteral(";;"));
        QCOMPARE(value.size(), 2);
        QCOMPARE(value[0], QStringLiteral("2"));
        // 64 lower-case characters, or 32 bytes. The blob of the longer password "loaded" in the
        // loading test has the same size, so these lengths do not show in it.
        QVERIFY(value[1].size() == 64 && value[1] == value[1].toLower());

        manager->requestPassword(kDevice, KtInfo::WT_ethereum, kEthAddress);
        QCOMPARE(answers.next().password, QStringLiteral("two"));

        // A new manager loads the entry once the store is available, and opens it.
        auto later = makeManager();
        QVERIFY(later);
        QVERIFY(later->isPassAvailable(kDevice, KtInfo::WT_ethereum, kEthAddress));
        Answers laterAnswers(later.get());
        later->requestPassword(kDevice, KtInfo::WT_ethereum, kEthAddress);
        QCOMPARE(laterAnswers.next().password, QStringLiteral("two"));

        // A changed identifier: not offered, refused.
        wallets->rows[1].passId = 3;
        QVERIFY(!later->isPassAvailable(kDevice, KtInfo::WT_ethereum, kEthAddress));
        later->requestPassword(kDevice, KtInfo::WT_ethereum, kEthAddress);
        QCOMPARE(laterAnswers.next(0).error, int(KtInfo::BE_DontUse));
    }

    void loadingStoredEntries_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("typeGroup");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("loaded");
        // Separates the two kinds of rejection: false with loaded false means the whole group is
        // deleted, true with loaded false means just the entry is passed over.
        QTest::addColumn<bool>("groupKept");
        const QString good = QString::fromLatin1(QCryptographicHash::hash(kIdentifier, QCryptographicHash::Sha256)
                                                     .toBase64(QByteArray::Base64UrlEncoding));
        const QString hash = hexOf(QCryptographicHash::hash(kEthAddress.toUtf8(), QCryptographicHash::Sha256));
        // The value's blob is put in by the test: "BLOB".
        QTest::newRow("well formed") << good << "Ethereum" << hash << "2;;BLOB" << true << true;
        QTest::newRow("ERC20") << good << "ERC20" << hash << "2;;BLOB" << true << true;
        QTest::newRow("erc20") << good << "erc20" << hash << "2;;BLOB" << true << true;
        QTest::newRow("token type reduced to its network") << good << "Ethereum~ERC20" << hash << "2;;BLOB" << true << true;
        // Parts after the second are ignored, so the blob is still read from its own place.
        QTest::newRow("extra parts") << good << "Ethereum" << hash << "2;;BLOB;;x" << true << true;
        QTest::newRow("no separator") << good << "Ethereum" << hash << "2" << false << true;
        QTest::newRow("identifier not a number") << good << "Ethereum" << hash << "x;;BLOB" << false << true;
        // 258 is 256 + 2, so cutting it to 8 bits would give 2, the wallet's real identifier, and
        // the entry would load. The range has to be checked before narrowing.
        QTest::newRow("identifier above 8 bits") << good << "Ethereum" << hash << "258;;BLOB" << false << true;
        QTest::newRow("blob not hex") << good << "Ethereum" << hash << "2;;zz" << false << true;
        // The right length with wrong digits; the next row has the reverse, valid digits for 31
        // bytes instead of 32.
        QTest::newRow("hash not hex") << good << "Ethereum" << QString(64, u'g') << "2;;BLOB" << false << true;
        QTest::newRow("hash too short") << good << "Ethereum" << hash.left(62) << "2;;BLOB" << false << true;
        // Four characters long, so the length is acceptable and "*" alone makes the group invalid.
        QTest::newRow("group not base64") << "AAA*" << "Ethereum" << hash << "2;;BLOB" << false << false;
        // Drops the closing "=" and leaves 43 characters, so an unpadded name is rejected even
        // though its digits are intact.
        QTest::newRow("group length not divisible by 4") << good.left(43) << "Ethereum" << hash << "2;;BLOB" << false << false;
        // Passes the length rule but decodes to no bytes, so it cannot be a device's key.
        QTest::newRow("group of padding only") << "====" << "Ethereum" << hash << "2;;BLOB" << false << false;
    }

    // Makes a genuine blob, clears the settings, plants the row's entry around that blob, and lets
    // a new manager load it. A rejection is then due to the row's form and not to a blob that
    // cannot be opened.
    void loadingStoredEntries()
    {
        QFETCH(QString, group);
        QFETCH(QString, typeGroup);
        QFETCH(QString, entry);
        QFETCH(QString, value);
        QFETCH(bool, loaded);
        QFETCH(bool, groupKept);

        QByteArray blob;
        // A real blob of the password: stored by a persisting manager, taken from its entry.
        {
            auto maker = makeManager();
            QVERIFY(maker);
            Answers answers(maker.get());
            maker->storePassword(kDevice, KtInfo::WT_ethereum, kEthAddress, QStringLiteral("loaded"), true);
            QCOMPARE(answers.next().kind, Answer::stored);
            const QString key = storedcredentials::entryKey(tableKey(),
                { quint32(KtInfo::WT_ethereum), QCryptographicHash::hash(kEthAddress.toUtf8(), QCryptographicHash::Sha256), {}, 2 });
            // section() from index 1 keeps what follows the first ";;", so "2;;" plus 64 digits
            // yields the 64 digits.
            blob = settings->readSetting(key).toString().section(QStringLiteral(";;"), 1).toLatin1();
            QCOMPARE(blob.size(), 64);
            // Without this the maker's own valid entry would be loaded as well, and the rows
            // expecting a rejection would find the password available.
            QVERIFY(settings->removeSetting(kRoot));
        }
        const QString entryKey = kRoot + u'.' + group + u'.' + typeGroup + u'.' + entry;
        // Replaces in a copy, leaving the fetched value alone. Rows without the marker, such as
        // "2" or "2;;zz", are written unchanged.
        QVERIFY(settings->writeSetting(entryKey, QString(value).replace(QStringLiteral("BLOB"), QString::fromLatin1(blob))));

        // Built after the entry is written, since the table is read when the store is first
        // reported available.
        auto manager = makeManager();
        QVERIFY(manager);
        QCOMPARE(manager->isPassAvailable(kDevice, KtInfo::WT_ethereum, kEthAddress), loaded);
        QCOMPARE(settings->enumerateKeys(kRoot, true).contains(group), groupKept);
        // Skipped entries stay where they are.
        QCOMPARE(settings->readSetting(entryKey).isValid(), groupKept);
        if (loaded) {
            Answers answers(manager.get());
            // Being listed shows only that the entry was parsed; the request also proves that its
            // blob opens to the right password.
            manager->requestPassword(kDevice, KtInfo::WT_ethereum, kEthAddress);
            QCOMPARE(answers.next().password, QStringLiteral("loaded"));
        }
    }

    void removingEverything()
    {
        auto manager = makeManager();
        QVERIFY(manager);
        Answers answers(manager.get());
        manager->storePassword(kDevice, KtInfo::WT_bitCoin, QString(), QStringLiteral("global"), true);
        QCOMPARE(answers.next().kind, Answer::stored);
        manager->storePassword(kDevice, KtInfo::WT_bitCoin, kBtcAddress, QStringLiteral("wallet"), true);
        QCOMPARE(answers.next().kind, Answer::stored);
        QVERIFY(manager->isGlobalPassStored());
        QVERIFY(manager->isPassAvailable(kDevice, KtInfo::WT_bitCoin, QString()));
        // Same device and wallet type, yet two groups: the global password is filed under a key of
        // its own, apart from the wallet's.
        QCOMPARE(settings->enumerateKeys(kRoot, true).size(), 2);

        QVERIFY(manager->removeAllStoredPasswords());
        QVERIFY(!manager->isGlobalPassStored());
        QVERIFY(!manager->isPassAvailable(kDevice, KtInfo::WT_bitCoin, QString()));
        QVERIFY(!manager->isPassAvailable(kDevice, KtInfo::WT_bitCoin, kBtcAddress));
        QVERIFY(settings->enumerateKeys(kRoot, true).isEmpty());
        // Looks for loose values directly under the root, which the group listing above would not
        // show.
        QVERIFY(settings->enumerateKeys(kRoot, false).isEmpty());
        // The checks above could pass on a cleared table alone; a new manager shows that nothing
        // comes back from the settings.
        auto later = makeManager();
        QVERIFY(later);
        QVERIFY(!later->isGlobalPassStored());
    }

    // Last: the daemon stops and starts again.
    void availabilityFollowsEveryAnswerAndLoadsOnce()
    {
        // Loads the table now, while the settings are empty, so the entry that another manager
        // writes below stays unknown to this one.
        auto manager = makeManager();
        QVERIFY(manager);
        Answers answers(manager.get());
        manager->storePassword(kDevice, KtInfo::WT_bitCoin, kBtcAddress, QStringLiteral("pw"), true);
        QCOMPARE(answers.next().kind, Answer::stored);

        // An entry written meanwhile by another manager.
        {
            auto other = makeManager();
            QVERIFY(other);
            Answers otherAnswers(other.get());
            other->storePassword(kDevice, KtInfo::WT_ethereum, kEthAddress, QStringLiteral("other"), true);
            QCOMPARE(otherAnswers.next().kind, Answer::stored);
        }

        // No service: unavailable at once, and stores are refused.
        daemon->stop();
        QCOMPARE(passmantest::availabilityOf(*manager), int(KtInfo::BA_Unavailable));
        manager->storePassword(kDevice, KtInfo::WT_bitCoin, kBtcAddress, QStringLiteral("pw"), false);
        QCOMPARE(answers.next(0).error, int(KtInfo::BE_DontUse));
        // The table outlives the service: the refused store changed nothing, and this lookup does
        // not need the daemon.
        QVERIFY(manager->isPassAvailable(kDevice, KtInfo::WT_bitCoin, kBtcAddress));
        auto unavailable = makeManager(false);
        QCOMPARE(passmantest::availabilityOf(*unavailable), int(KtInfo::BA_Unavailable));
        // The entry is in the settings, but this manager has had no available answer and so has
        // loaded nothing.
        QVERIFY(!unavailable->isPassAvailable(kDevice, KtInfo::WT_bitCoin, kBtcAddress));

        // Available again: the table is not loaded a second time.
        daemon = std::make_unique<ktest::KeyringDaemon>("keyring-password");
        QVERIFY(daemon->ready);
        QCOMPARE(passmantest::availabilityOf(*manager), int(KtInfo::BA_Available));
        QVERIFY(!manager->isPassAvailable(kDevice, KtInfo::WT_ethereum, kEthAddress));
        QVERIFY(manager->isPassAvailable(kDevice, KtInfo::WT_bitCoin, kBtcAddress));
        manager->requestPassword(kDevice, KtInfo::WT_bitCoin, kBtcAddress);
        QCOMPARE(answers.next().password, QStringLiteral("pw"));
        // The manager that never was available loads both at its first available answer.
        QCOMPARE(passmantest::availabilityOf(*unavailable), int(KtInfo::BA_Available));
        QVERIFY(unavailable->isPassAvailable(kDevice, KtInfo::WT_ethereum, kEthAddress));
        QVERIFY(unavailable->isPassAvailable(kDevice, KtInfo::WT_bitCoin, kBtcAddress));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(KtPassManTest)
#include "KtPassMan_test.moc"
