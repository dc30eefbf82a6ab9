// The per-device transaction cache: its stored text read and written (round trips of every chain
// family with texts full of the separators and escapes, the defaults of values written without
// their last fields, broken values), an annotation written through the model and read back on the
// next device switch, and a process killed at the broadcast's answer and in the middle of a burst
// of writes, after which the settings file holds what was acknowledged.

#include "HistoryTesting.h"
#include "SendTesting.h"

#include "models/TransactionCacheFormat.h"
#include "support/ProgramTesting.h"
#include "types/FullTypeText.h"
#include "types/WalletTypeTable.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <array>
#include <csignal>
#include <limits>

using namespace sendtest;

namespace {

// The environment variable that turns this same executable into the child. killChildWhen sets it
// to a mode and main reads it: any non-empty value leads to runChild, an empty or unset one runs
// the tests.
const char *const kChildMode = "KETTARA_CACHE_CHILD";

// The type lookup for the tests that call the text format directly, with no model behind it. The
// number is taken as it stands and turned into the text by the type table, and the way back keeps
// just walletType, so nothing depends on which wallets a device holds.
CacheTypeLookup plainLookup()
{
    CacheTypeLookup lookup;
    lookup.fullTypeOfNumber = [](quint32 type) { return fullTypeString(KtInfo::walletTypeWithAddressS(KtInfo::WalletTypeE(type))); };
    lookup.typeOfFullType = [](const KtInfo::walletTypeWithAddressS &t) { return quint32(t.walletType); };
    return lookup;
}

// Zero to eleven characters, so empty texts come up as well. The alphabet mixes the separators and
// the backslash with plain characters. The capital Z matters for EVM addresses, where reading
// lowers the case and the difference has to show.
QString randomText()
{
    static const QString alphabet = QStringLiteral(";~_|\\./\"aZ9 é");
    QString text;
    const int n = int(ktest::rng()() % 12);
    for (int i = 0; i < n; ++i)
        text.append(alphabet.at(int(ktest::rng()() % alphabet.size())));
    return text;
}

quint64 random64()
{
    return ktest::rng()();
}

// Fills the fields of every family whatever the type is, so a round trip can also show what a
// family does not store: inputs set here must come back empty for anything but the Bitcoin family.
// The enumerations get fixed known values, because an unknown number is read back as a default and
// would not compare equal.
StoredTransaction randomRecord(const QString &fullType)
{
    StoredTransaction r;
    r.fullType = fullType;
    r.description = randomText();
    r.tag = randomText();
    // Whole seconds, because the stored text has no smaller part ("2026-01-02 03:04:05");
    // milliseconds would not survive the trip.
    r.time = QDateTime(QDate(2026, 3, 1), QTime(12, 30, 45));
    r.from = randomText();
    r.to = randomText();
    // Four 64-bit parts fill the whole 256 bits, so the decimal text is tried up to its longest
    // values.
    r.amount = KtAmount(uint256_t(random64(), random64(), random64(), random64()));
    r.fee = random64();
    r.feePrice = random64();
    r.replaced = random64() & 1;
    // The stored courses: sent, no answer to the broadcast, never reached the network.
    r.course = std::array{SendCourse::Sent, SendCourse::Unanswered, SendCourse::NotSent}[random64() % 3];
    r.memo = randomText();
    r.transactionType = KtInfo::TT_Approve;
    r.status = KtInfo::TS_Rejected;
    r.cpuStake = qint64(random64());
    // A fixed negative number, and the lowest qint64 two lines below, make sure that the sign and
    // the signed limit are tried in every record, not just when the random numbers happen to hit
    // them.
    r.netStake = -5;
    r.ramBytesValue = qint64(random64());
    r.ramValue = std::numeric_limits<qint64>::min();
    r.nonce = qint64(random64());
    r.chainId = qint64(random64());
    r.callFunction = KtInfo::ETHC_TransferFrom;
    r.contract = randomText();
    // Three inputs, so that the separator between inputs is tried as well as the one between the
    // parts of an input. The id and the address are random texts which may contain either of them.
    for (int i = 0; i < 3; ++i)
        r.inputs.append(txInputS{randomText(), quint32(random64()), uint256_t(random64()), randomText(), quint8(random64())});
    // Two flags at once: the delegation is stored as a combined number and has to come back whole.
    r.delegation = KtInfo::DT_Delegate | KtInfo::DT_Withdraw;
    r.registrationFee = random64();
    r.delegatedTo = randomText();
    r.delegatedRep = randomText();
    r.delegatedRepType = quint32(random64());
    r.withdrawAmount = random64();
    r.tip = KtAmount(uint256_t(random64()));
    r.dotNonce = random64();
    r.dotFunction = KtInfo::DF_BalanceSend;
    r.solFunction = KtInfo::SF_TransferToken;
    r.solBlockHash = randomText();
    r.croNonce = qint64(random64());
    return r;
}

// Puts a list of inputs into one text, so that a single comparison covers every part and a failure
// prints both lists. An input FF, 2, 5, 1x, 2 gives "[FF|2|5|1x|2]". The arg calls are chained, so
// an id or address holding a mark like %3 would be filled in by a later call; randomText has no
// percent sign.
QString inputsText(const QList<txInputS> &inputs)
{
    QStringList parts;
    for (const txInputS &in : inputs)
        parts.append(QStringLiteral("[%1|%2|%3|%4|%5]").arg(in.txid).arg(in.outputIndex).arg(QString::fromStdString(in.amount.str())).arg(in.address).arg(in.kind));
    return parts.join(u',');
}

// The least a record needs here: a type the table knows, since a record with an unknown type gives
// an empty stored text, and the pending status.
StoredTransaction pendingRecord()
{
    StoredTransaction r;
    r.fullType = QStringLiteral("BitCoin1");
    r.status = KtInfo::TS_Pending;
    return r;
}

// A child of the test: writes records and says after each one that it was saved.
int runChild(const QByteArray &mode)
{
    Program program({0});
    // The parent does not stop at this line but keeps it, so it appears in the message of a failed
    // check and tells a bad setup from a bad write. The flush is needed with every line: stdout is
    // a pipe here and therefore buffered, and SIGKILL would throw away what is still in the
    // buffer.
    std::fputs(program.filled ? "ready\n" : "not filled\n", stdout);
    std::fflush(stdout);
    if (mode == "burst") {
        // Far more records than the parent waits for. It stops at a number from 0 to 119, so the
        // kill falls while writes are still going on.
        for (int i = 0; i < 400; ++i) {
            StoredTransaction r;
            r.fullType = QStringLiteral("BitCoin1");
            r.description = QStringLiteral("burst %1 ").arg(i) + QString(100, u'x');
            // The line "saved i" goes out after the save returned true, so a number the parent has
            // read stands for a record that must be in the file. A refused save ends the child
            // with 2, and the parent then misses the line it waits for.
            if (!program.model->saveCachedTransaction(QStringLiteral("ID%1").arg(i), r))
                return 2;
            std::fprintf(stdout, "saved %d\n", i);
            std::fflush(stdout);
        }
    } else if (mode == "chain") {
        // The replacement of AA is finished: the chain and AA's record leave the file.
        const StoredTransaction r = pendingRecord();
        // Each step needs the one before it, and the first that fails ends the child with 3. AA is
        // saved, its replacement BB is written straight into the settings, and both are flushed.
        // Making the device current then has the model read them, after which the chain must have
        // two members, AA and BB.
        if (!program.model->saveCachedTransaction(QStringLiteral("AA"), r)
            || !program.settings->writeSetting(
                QStringLiteral("curDevice.txReplacements.AA"), QStringLiteral("BB"))
            || !program.settings->flush() || !txtest::makeCurrent(program.lib, kDevice)
            || program.model->replacementChainOf(QStringLiteral("AA")).size() != 2)
            return 3;
        // Plays the library's answer with the new history. Both records spend the same 2000 of A,
        // bb paying 900 to X and aa 1000, so they exclude each other. The next line is printed as
        // soon as the emit returns; the removal therefore has to be in the file by then, with no
        // later event to finish it.
        emit program.lib.transactionsFilled(KtInfo::EC_NO_ERROR,
            KtInfo::walletTypeWithAddressS(KtInfo::WT_bitCoin), { QStringLiteral("A") },
            { histtest::record("bb", { histtest::io("A", 2000) }, { histtest::io("X", 900) }, 6, 1),
                histtest::record("aa", { histtest::io("A", 2000) }, { histtest::io("X", 1000) }) },
            QStringLiteral("fixture"));
        std::fputs("removed\n", stdout);
        std::fflush(stdout);
    } else {
        // Every other mode ends up here; the parent asks for "sent". The pending record is put in
        // place before the answer is emitted, under the id in upper case, while the answer brings
        // it in lower case.
        StoredTransaction r = pendingRecord();
        program.model->setPendingTransactionForTest(QStringLiteral("C0FFEE"), r);
        // The handler never returns, so nothing the model would do after the signal can take
        // place. If the record is found in the file later, it was written before the interface was
        // told, which is the order this mode is there to prove.
        QObject::connect(program.model.get(), &KtTransactions::transactionSent, [] {
            std::fputs("sent\n", stdout);
            std::fflush(stdout);
            // Waits here for the end.
            for (;;)
                QThread::sleep(1);
        });
        emit program.lib.transactionSent(KtInfo::EC_NO_ERROR, KtInfo::WT_bitCoin, QByteArray("c0ffee"), 0, false, QString(), QStringLiteral("KtTransactions"));
    }
    // Keeps the process alive until the kill. Were it to return, Program's destructor would run
    // and the test would see an orderly end instead of a sudden one.
    for (;;)
        QThread::sleep(1);
}

} // namespace

// The tests share one settings folder, and records written by one Program or by a child are still
// there for the next. Each test therefore uses ids of its own, and the order of the slots counts,
// since Qt Test runs them as declared: annotationWrittenAndReadBack expects exactly its four
// records, so no test that leaves records may come before it.
class KtTransactionsCacheTest : public QObject {
    Q_OBJECT

    std::unique_ptr<settingstest::ConfigFolder> config;

    // Starts the child, reads its lines until stop says so, then kills it; its lines.
    QStringList killChildWhen(const QByteArray &mode, const std::function<bool(const QString &)> &stop)
    {
        QProcess child;
        // The child starts from the test's own environment, with two variables set on top.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildMode), QString::fromLatin1(mode));
        // Replaces any ASAN_OPTIONS the test itself was started with, so other options given there
        // do not reach the child.
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        child.setProcessEnvironment(env);
        // The child's error output goes to the test's own, which leaves standard output as a clean
        // channel of lines to be matched.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // No arguments are passed on: the mode travels in the environment alone, and main looks at
        // it before Qt Test starts.
        child.start(QCoreApplication::applicationFilePath(), {});
        QStringList lines;
        if (!child.waitForStarted(10000))
            return lines;
        // Sixty seconds for the whole talk with the child. Each wait below lasts at most one
        // second, so the limit is looked at again even when the child stays silent.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 60000) {
            // The buffered lines are asked about first. waitForReadyRead waits for new data and
            // would sit out its second although a complete line had already arrived.
            if (!child.canReadLine() && !child.waitForReadyRead(1000))
                continue;
            bool stopped = false;
            while (child.canReadLine()) {
                const QString line = QString::fromLatin1(child.readLine()).trimmed();
                lines.append(line);
                // stop sees the lines in order, once each, up to the one it accepts, so it may
                // keep state of its own; the burst test notes the last number this way. Lines
                // behind the accepted one stay in the buffer and are collected after the kill.
                if (stop(line)) {
                    stopped = true;
                    break;
                }
            }
            if (stopped)
                break;
        }
        ::kill(pid_t(child.processId()), SIGKILL);
        // SIGKILL cannot be caught, so no destructor and no last flush runs in the child. Waiting
        // for its end matters to the callers: they open the same settings next and must not meet a
        // process still writing. After a time-out the child is killed too, and the caller notices
        // that its line is missing.
        child.waitForFinished(10000);
        // What the child said between the line that stopped it and its death (a loaded machine
        // delivers the kill late) follows.
        for (const QByteArray& rest : child.readAllStandardOutput().split('\n'))
            if (!rest.trimmed().isEmpty())
                lines.append(QString::fromLatin1(rest.trimmed()));
        return lines;
    }

    // A send awaits its answer while the device's identifier is being read on another thread,
    // held in the read until the test lets it go (one permit of the source's release).
    static bool awaitSendWhileTheKeyIsRead(Program& p, const QString& id, std::unique_ptr<QThread>& switcher)
    {
        // Set before the thread starts, so that the read made by this select is the one held. The
        // select needs a thread of its own because it stays blocked in that read.
        p.source.holdNext = true;
        switcher.reset(QThread::create([&p] { p.source.select(kDevice); }));
        switcher->start();
        // Once this permit arrives the read has begun and cannot end by itself, so the key is
        // certainly still missing when the caller goes on. On failure one permit is given back so
        // that the thread is not left blocked. On success the caller owes that release, and a wait
        // for the switcher.
        if (!p.source.entered.tryAcquire(1, 20000)) {
            p.source.release.release();
            return false;
        }
        StoredTransaction r;
        r.fullType = QStringLiteral("BitCoin1");
        r.status = KtInfo::TS_Pending;
        p.model->setPendingTransactionForTest(id, r);
        return true;
    }

private slots:
    void initTestCase()
    {
        // Has to come before the first Program, and lives as long as the test object so that later
        // tests and the children find the same settings.
        config = std::make_unique<settingstest::ConfigFolder>();
    }

    void roundTripOfEveryFamily_data()
    {
        // Each row carries the type as text, the way it heads a stored value. The test derives the
        // number and the family from it and picks its comparisons by family, so a new family needs
        // a row here and a branch there.
        QTest::addColumn<QString>("fullType");
        QTest::newRow("Bitcoin") << "BitCoin1";
        QTest::newRow("Litecoin") << fullTypeString(KtInfo::walletTypeWithAddressS(KtInfo::WT_liteCoin));
        QTest::newRow("EOS") << fullTypeString(KtInfo::walletTypeWithAddressS(KtInfo::WalletTypeE(0x60000)));
        QTest::newRow("Cardano") << fullTypeString(KtInfo::walletTypeWithAddressS(KtInfo::WalletTypeE(0xE0000)));
        QTest::newRow("Polkadot") << fullTypeString(KtInfo::walletTypeWithAddressS(KtInfo::WT_polkadot));
        QTest::newRow("Solana") << fullTypeString(KtInfo::walletTypeWithAddressS(KtInfo::WalletTypeE(0x120000)));
        QTest::newRow("Crypto.org") << fullTypeString(KtInfo::walletTypeWithAddressS(KtInfo::WalletTypeE(0x140000)));
        QTest::newRow("Ethereum") << "Ethereum";
        QTest::newRow("XRP") << fullTypeString(KtInfo::walletTypeWithAddressS(KtInfo::WT_ripple));
    }

    void roundTripOfEveryFamily()
    {
        QFETCH(QString, fullType);
        QVERIFY(!fullType.isEmpty());
        const quint32 type = quint32(fullTypeFromString(fullType).walletType);
        const quint32 base = quint32(baseType(type));
        // Fifty records for each family, because a single random one may hold no separator at all.
        for (int round = 0; round < 50; ++round) {
            const StoredTransaction r = randomRecord(fullType);
            const QString value = transactionCacheValue(r);
            quint32 readType = 0;
            const StoredTransaction back = transactionFromCacheValue(value, plainLookup(), &readType);
            // The number comes from the first field of the text by way of the lookup, so this
            // checks the type apart from the text compared next.
            QCOMPARE(readType, type);
            QCOMPARE(back.fullType, fullType);
            QCOMPARE(back.description, r.description);
            QCOMPARE(back.tag, r.tag);
            QCOMPARE(back.time, r.time);
            QCOMPARE(back.memo, r.memo);
            QCOMPARE(back.amount.value, r.amount.value);
            QCOMPARE(back.fee, r.fee);
            QCOMPARE(back.feePrice, r.feePrice);
            QCOMPARE(back.transactionType, r.transactionType);
            QCOMPARE(back.status, r.status);
            QCOMPARE(back.replaced, r.replaced);
            QCOMPARE(back.course, r.course);
            // Addresses of this family are normalised as they are read, so what comes back is
            // compared with the normalised form: "aZ9" is expected as "az9".
            if (base == KtInfo::BT_ethereum) {
                // EVM addresses come back in lower case without "0x".
                QCOMPARE(back.from, r.from.toLower().startsWith("0x") ? r.from.toLower().mid(2) : r.from.toLower());
                QCOMPARE(back.nonce, r.nonce);
                QCOMPARE(back.chainId, r.chainId);
                QCOMPARE(back.callFunction, r.callFunction);
                QCOMPARE(back.contract, r.contract);
            } else {
                QCOMPARE(back.from, r.from);
                QCOMPARE(back.to, r.to);
            }
            // The inputs belong to the stored text of the Bitcoin family alone. The record had
            // three in every case, so an empty list shows that they were left out.
            if (base == KtInfo::BT_bitcoin)
                QCOMPARE(inputsText(back.inputs), inputsText(r.inputs));
            else
                QVERIFY(back.inputs.isEmpty());
            if (base == KtInfo::BT_eos) {
                QCOMPARE(back.cpuStake, r.cpuStake);
                QCOMPARE(back.netStake, r.netStake);
                QCOMPARE(back.ramBytesValue, r.ramBytesValue);
                QCOMPARE(back.ramValue, r.ramValue);
            }
            if (base == KtInfo::BT_cardano) {
                QCOMPARE(back.delegation, r.delegation);
                QCOMPARE(back.registrationFee, r.registrationFee);
                QCOMPARE(back.delegatedTo, r.delegatedTo);
                QCOMPARE(back.withdrawAmount, r.withdrawAmount);
                QCOMPARE(back.delegatedRepType, r.delegatedRepType);
                QCOMPARE(back.delegatedRep, r.delegatedRep);
            }
            if (base == KtInfo::BT_polkadot) {
                QCOMPARE(back.dotNonce, r.dotNonce);
                QCOMPARE(back.dotFunction, r.dotFunction);
                QCOMPARE(back.tip.value, r.tip.value);
            }
            if (base == KtInfo::BT_solana) {
                QCOMPARE(back.solFunction, r.solFunction);
                QCOMPARE(back.solBlockHash, r.solBlockHash);
            }
            if (base == KtInfo::BT_cryptoOrg)
                QCOMPARE(back.croNonce, r.croNonce);
            // Written again, the text is the same (EVM addresses once they are read in their case).
            const QString again = transactionCacheValue(back);
            // For EVM the first text may hold "aZ" and the second "az", so they need not match.
            // From the second on the text must stay the same for every family, which the next
            // comparison checks by one more read and write.
            if (base != KtInfo::BT_ethereum)
                QCOMPARE(again, value);
            QCOMPARE(transactionCacheValue(transactionFromCacheValue(again, plainLookup())), again);
        }
    }

    void plainTextsAreWrittenAsTheyAre()
    {
        StoredTransaction r;
        r.fullType = QStringLiteral("BitCoin1");
        r.description = QStringLiteral("rent");
        r.tag = QStringLiteral("home");
        r.time = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5));
        r.from = QStringLiteral("1From");
        r.to = QStringLiteral("1To");
        r.amount = KtAmount(std::uint64_t(1500));
        r.fee = 226;
        r.feePrice = 1;
        r.memo = QStringLiteral("note");
        r.transactionType = KtInfo::TT_Transfer;
        r.status = KtInfo::TS_Pending;
        r.inputs = {txInputS{QStringLiteral("AB"), 1, uint256_t(700), QString(), 2}, txInputS{QStringLiteral("CD"), 0, uint256_t(900), QStringLiteral("1Me"), 4}};
        // Shows the whole layout, eleven fields joined by ";;": type, description and tag with
        // "~~" between them, time, from, to, amount, fee, fee price, memo, type and status as
        // "0_1", then the inputs. Inputs are joined by "||" and their parts by "_"; the empty
        // address of the first leaves "700__2". Files already stored use this layout, so a change
        // here means they would read differently.
        QCOMPARE(transactionCacheValue(r), QStringLiteral("BitCoin1;;rent~~home;;2026-01-02 03:04:05;;1From;;1To;;1500;;226;;1;;note;;0_1;;AB_1_700__2||CD_0_900_1Me_4"));
        // A separator inside a text is escaped, so the fields still split where they should.
        r.memo = QStringLiteral("a;;b~~c_d||e");
        // The count stays at eleven although the memo contains ";;". A semicolon gets a backslash
        // in front, which parts the two, and "~", "_" and "|" become a backslash with their two
        // hexadecimal digits, as in "\7e". The memo is the ninth field, hence at(8).
        QCOMPARE(transactionCacheValue(r).split(QStringLiteral(";;")).size(), 11);
        QCOMPARE(transactionCacheValue(r).split(QStringLiteral(";;")).at(8), QStringLiteral("a\\;\\;b\\7e\\7ec\\5fd\\7c\\7ce"));
        QCOMPARE(transactionFromCacheValue(transactionCacheValue(r), plainLookup()).memo, r.memo);
        // A type that names nothing is not written.
        r.fullType = QStringLiteral("NoSuchType");
        QVERIFY(transactionCacheValue(r).isEmpty());
    }

    // A stored EVM address loses every leading "0x" as it is read, in any case, so that reading
    // what was written gives the same address again.
    void evmAddressesLoseEveryPrefix()
    {
        // The fourth field is "0x0x;Ab" and the fifth "0X0xCd". Taking off one prefix would leave
        // "0x;ab", which the next read would shorten again, so the address would change from one
        // start to the next. With both gone it is ";ab" and stays so. The single semicolon is no
        // separator.
        const QString doubled = QStringLiteral("Ethereum;;;;;;0x0x;Ab;;0X0xCd;;5;;1;;1;;m;;0_0");
        const StoredTransaction evm = transactionFromCacheValue(doubled, plainLookup());
        QCOMPARE(evm.from, QStringLiteral(";ab"));
        QCOMPARE(evm.to, QStringLiteral("cd"));
        const StoredTransaction again = transactionFromCacheValue(transactionCacheValue(evm), plainLookup());
        QCOMPARE(again.from, evm.from);
        QCOMPARE(again.to, evm.to);
    }

    void defaultsOfShortValues_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        // expected: type status nonce chainId call dotNonce dotFunction repType croNonce solFunction inputs
        const QString ten = QStringLiteral(";;;;2026-01-02 03:04:05;;a;;b;;5;;1;;1;;m;;0_0");
        // The text named ten holds fields F1 to F9, which with the type in front makes ten fields
        // and no part for the chain. An EVM record then reads nonce -1 and the highest qint64 as
        // its chain id, values that differ from a stored 0.
        QTest::newRow("EVM without its chain part") << "Ethereum" + ten << "0 0 -1 9223372036854775807 -1459249989 - - - - -";
        QTest::newRow("Polkadot without its chain part") << fullTypeString(KtInfo::walletTypeWithAddressS(KtInfo::WT_polkadot)) + ten
                                                         << "0 0 - - - 18446744073709551615 1 - - -";
        QTest::newRow("Cardano without the DRep kind") << fullTypeString(KtInfo::walletTypeWithAddressS(KtInfo::WalletTypeE(0xE0000))) + ten + ";;4;;2000000;;pool"
                                                       << "0 0 - - - - - 255 - -";
        QTest::newRow("Crypto.org without its nonce") << fullTypeString(KtInfo::walletTypeWithAddressS(KtInfo::WalletTypeE(0x140000))) + ten
                                                      << "0 0 - - - - - - -1 -";
        QTest::newRow("Solana without its instruction") << fullTypeString(KtInfo::walletTypeWithAddressS(KtInfo::WalletTypeE(0x120000))) + ten
                                                        << "0 0 - - - - - - - 0";
        // With no F9 the status is 1, pending, whereas a written "0_0" gives 0. The next row has a
        // type but no status in F9: 13 is kept and the status again becomes 1.
        QTest::newRow("without F9: a pending transfer") << "BitCoin1;;;;2026-01-02 03:04:05;;a;;b;;5;;1;;1;;m" << "0 1 - - - - - - - -";
        QTest::newRow("F9 without status: pending") << "BitCoin1;;;;;;a;;b;;5;;1;;1;;m;;13" << "13 1 - - - - - - - -";
        QTest::newRow("F0 \"0\" is the Bitcoin number") << "0;;;;;;a;;b;;5;;1;;1;;m;;0_0;;AA_1_5_x_2" << "0 0 - - - - - - - -";
    }

    void defaultsOfShortValues()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        // Starts from a number no row expects. Zero is a real type here, so a read that left the
        // variable alone would otherwise look right for the last row.
        quint32 type = 0xFFFFFFFF;
        const StoredTransaction r = transactionFromCacheValue(value, plainLookup(), &type);
        const quint32 base = quint32(baseType(type));
        // Fields of other families are shown as "-", so a row states just the defaults that matter
        // to its type. The inputs are not part of this text; the row that begins with "0;;" has
        // its own check for them below.
        auto when = [](bool applies, const QString &text) { return applies ? text : QStringLiteral("-"); };
        const QString got = QStringList{QString::number(int(r.transactionType)), QString::number(int(r.status)),
                                        when(base == KtInfo::BT_ethereum, QString::number(r.nonce)),
                                        when(base == KtInfo::BT_ethereum, QString::number(r.chainId)),
                                        when(base == KtInfo::BT_ethereum, QString::number(r.callFunction)),
                                        when(base == KtInfo::BT_polkadot, QString::number(r.dotNonce)),
                                        when(base == KtInfo::BT_polkadot, QString::number(int(r.dotFunction))),
                                        when(base == KtInfo::BT_cardano, QString::number(r.delegatedRepType)),
                                        when(base == KtInfo::BT_cryptoOrg, QString::number(r.croNonce)),
                                        when(base == KtInfo::BT_solana, QString::number(int(r.solFunction)))}
                                .join(u' ');
        QCOMPARE(got, expected);
        if (value.startsWith(QLatin1String("0;;"))) {
            QCOMPARE(type, 0u);
            QCOMPARE(r.fullType, QStringLiteral("BitCoin1"));
            QCOMPARE(r.inputs.size(), 1);
        }
        // The amount read back is valid; a value without it is empty.
        QVERIFY(r.amount.isValid());
        // This value ends after the from address. An absent amount has to be told apart from a
        // stored one, so it reads as empty.
        QVERIFY(transactionFromCacheValue(QStringLiteral("BitCoin1;;;;;;a"), plainLookup()).amount.isEmpty());
    }

    void brokenValues_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected"); // fee feePrice amount type status inputs
        // Holds the type, description, time and both addresses, so each row goes on with the
        // amount, fee, fee price, memo, and type with status. A broken number falls back by itself
        // and the fields around it keep their values: with fee "-1" and fee price "3" the result
        // is 0 and 3.
        const QString head = QStringLiteral("BitCoin1;;;;;;a;;b;;");
        QTest::newRow("a negative unsigned number") << head + "5;;-1;;3;;;;0_0" << "0 3 5 0 0 0";
        // 18446744073709551616 is 2^64, one too many, and reads 0. The fee price beside it is the
        // highest value that fits and is kept.
        QTest::newRow("a number above 64 bits") << head + "5;;18446744073709551616;;18446744073709551615;;;;0_0" << "0 18446744073709551615 5 0 0 0";
        QTest::newRow("a plus sign, spaces, hexadecimal in a 64-bit field") << head + "5;;+1;; 2;;;;0_0" << "0 0 5 0 0 0";
        QTest::newRow("an amount with junk or above 256 bits") << head + "12x;;1;;1;;;;0_0" << "1 1 0 0 0 0";
        // The amount has a wider syntax than the 64-bit fields: "0xff" is accepted and gives 255,
        // while in the row before "12x" gives 0.
        QTest::newRow("an amount in hexadecimal") << head + "0xff;;1;;1;;;;0_0" << "1 1 255 0 0 0";
        QTest::newRow("an amount of 2^256") << head + "115792089237316195423570985008687907853269984665640564039457584007913129639936;;1;;1;;;;0_0"
                                            << "1 1 0 0 0 0";
        QTest::newRow("unknown type and status take their defaults") << head + "5;;1;;1;;;;300_9" << "1 1 5 0 1 0";
        // 65549 is 65536 + 13. Cut down to 16 bits it would turn into 13, a type that exists, so
        // the range has to be checked before the number is narrowed.
        QTest::newRow("type above 16 bits") << head + "5;;1;;1;;;;65549_0" << "1 1 5 0 0 0";
        // "A_1_2_x" has four parts and is dropped, "B_1_2_y_3" is kept, and the empty piece after
        // the last "||" does not count, which leaves one input.
        QTest::newRow("inputs with fewer than five parts dropped") << head + "5;;1;;1;;;;0_0;;A_1_2_x||B_1_2_y_3||" << "1 1 5 0 0 1";
        // 4294967296 is 2^32. The input itself stays and just its index becomes 0, unlike an input
        // that lacks a part.
        QTest::newRow("an input index above 32 bits reads 0") << head + "5;;1;;1;;;;0_0;;A_4294967296_2_x_3" << "1 1 5 0 0 1";
    }

    void brokenValues()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        const StoredTransaction r = transactionFromCacheValue(value, plainLookup());
        QCOMPARE(QStringList({QString::number(r.fee), QString::number(r.feePrice), QString::fromStdString(r.amount.value.str()),
                              QString::number(int(r.transactionType)), QString::number(int(r.status)), QString::number(r.inputs.size())})
                     .join(u' '),
                 expected);
        // The input that is left has index 1 in the row with dropped parts, which also proves that
        // B survived and not some mixture, and 0 in the row whose index is too large.
        if (!r.inputs.isEmpty())
            QCOMPARE(r.inputs.first().outputIndex, value.contains("4294967296") ? 0u : 1u);
    }

    void enumerationsOutOfRange()
    {
        const QString ten = QStringLiteral(";;;;;;a;;b;;5;;1;;1;;m;;0_0;;");
        // The EVM part is nonce, chain id, call and contract joined by "_". The nonce may be
        // negative, so -3 is kept; the chain id is one below the lowest qint64 and reads 0.
        const StoredTransaction evm = transactionFromCacheValue("Ethereum" + ten + "-3_-9223372036854775809_77_c", plainLookup());
        QCOMPARE(evm.nonce, qint64(-3));
        QCOMPARE(evm.chainId, qint64(0)); // below the signed range
        QCOMPARE(evm.callFunction, int(KtInfo::ETHC_Transfer)); // no call the program knows
        const StoredTransaction dot = transactionFromCacheValue(fullTypeString(KtInfo::walletTypeWithAddressS(KtInfo::WT_polkadot)) + ten + "7;;9;;3",
                                                                plainLookup());
        // Polkadot keeps its extra values in separate fields. An unknown function number takes the
        // default without disturbing the nonce in front of it.
        QCOMPARE(dot.dotNonce, quint64(7));
        QCOMPARE(dot.dotFunction, KtInfo::DF_BalanceSendKeepAlive);
        const StoredTransaction ada = transactionFromCacheValue(fullTypeString(KtInfo::walletTypeWithAddressS(KtInfo::WalletTypeE(0xE0000))) + ten + "65536000",
                                                                plainLookup());
        QCOMPARE(ada.delegation, 0);
    }

    // A description edited on a history row is written under the row's id, and the next device
    // switch reads it back, ids normalised by their chain.
    void annotationWrittenAndReadBack()
    {
        Program p({0, int(KtInfo::WT_ethereum), 0x120000});
        QVERIFY(p.filled);
        transactionRowS btc = txtest::row(KtInfo::WT_bitCoin, QStringLiteral("AB12"), KtInfo::TD_Received, QStringLiteral("1x"), QStringLiteral("1y"));
        btc.inputs = {txInputS{QStringLiteral("FF"), 2, uint256_t(5), QStringLiteral("1x"), 2}};
        transactionRowS eth = txtest::row(KtInfo::WT_ethereum, QStringLiteral("0XAA"), KtInfo::TD_Sent, QStringLiteral("0xAbC"), QStringLiteral("0xDeF"));
        eth.nonce = 7;
        p.model->appendRowsForTest({btc, eth});
        // Editing one role stores the whole record of the row, not the edited text alone; that is
        // why the inputs and the nonce can be checked after the switch. The semicolon is written
        // with a backslash, and the empty tag leaves "~~" directly before the separator.
        QVERIFY(p.model->setData(p.model->index(0, 0), QStringLiteral("rent; paid"), KtTransactions::DescriptionRole));
        QVERIFY(p.model->setData(p.model->index(1, 0), QStringLiteral("swap"), KtTransactions::TagRole));
        QVERIFY(p.stored(QStringLiteral("AB12")).toString().startsWith(QStringLiteral("BitCoin1;;rent\\; paid~~;;")));
        QVERIFY(!p.stored(QStringLiteral("0XAA")).isNull());
        // Stored by hand in another case: upper-cased except for Solana.
        QVERIFY(p.settings->writeSetting(QStringLiteral("curDevice.transactions.5solKey"),
                                         fullTypeString(KtInfo::walletTypeWithAddressS(KtInfo::WalletTypeE(0x120000))) + ";;;;;;a;;b"));
        QVERIFY(p.settings->writeSetting(QStringLiteral("curDevice.transactions.cc"), QStringLiteral("BitCoin1;;x")));

        // Switching away has to empty the model first. With the count at 0 in between, the four
        // records seen after switching back must come from the settings and not from memory: AB12,
        // 0XAA, 5solKey and CC.
        QVERIFY(txtest::makeCurrent(p.lib, 0xFF));
        QCOMPARE(p.model->pendingTransactionCount(), 0);
        QVERIFY(txtest::makeCurrent(p.lib, kDevice));
        QCOMPARE(p.model->pendingTransactionCount(), 4);
        bool found = false;
        QCOMPARE(p.model->pendingTransaction(QStringLiteral("AB12"), &found).description, QStringLiteral("rent; paid"));
        QVERIFY(found);
        QCOMPARE(inputsText(p.model->pendingTransaction(QStringLiteral("AB12")).inputs), QStringLiteral("[FF|2|5|1x|2]"));
        const StoredTransaction e = p.model->pendingTransaction(QStringLiteral("0XAA"), &found);
        QVERIFY(found);
        QCOMPARE(e.tag, QStringLiteral("swap"));
        QCOMPARE(e.from, QStringLiteral("abc"));
        QCOMPARE(e.to, QStringLiteral("def"));
        QCOMPARE(e.nonce, qint64(7));
        p.model->pendingTransaction(QStringLiteral("5solKey"), &found);
        QVERIFY(found);
        QCOMPARE(p.model->pendingTransaction(QStringLiteral("CC")).description, QStringLiteral("x"));
    }

    // Sent while the device's settings cannot be written (its identifier did not read): the
    // record stays in memory and is written once the device's key is in place.
    void recordWithoutTheDeviceKeyIsWrittenLater()
    {
        Program p({ 0 });
        QVERIFY(p.filled);
        {
            // The mutex guards the identifiers, which the source may read from another thread. It
            // is held for the removal and let go before select is called.
            QMutexLocker locker(&p.source.mutex);
            p.source.ids.remove(kDevice);
        }
        p.source.select(kDevice);
        // Makes sure of the starting point: without an identifier a write for the current device
        // is refused. If this write went through, the rest would prove nothing.
        QVERIFY(!p.settings->writeSetting(QStringLiteral("curDevice.probe"), 1));
        StoredTransaction r;
        r.fullType = QStringLiteral("BitCoin1");
        r.status = KtInfo::TS_Pending;
        p.model->setPendingTransactionForTest(QStringLiteral("FEED01"), r);
        QSignalSpy sent(p.model.get(), &KtTransactions::transactionSent);
        emit p.lib.transactionSent(KtInfo::EC_NO_ERROR, KtInfo::WT_bitCoin, QByteArray("feed01"), 0, false,
            QString(), QStringLiteral("KtTransactions"));
        // The interface is told at once although nothing is stored yet. The identifier failed to
        // read, so there is no write to wait for; while a read is still under way the signal comes
        // after the write, as the next test shows.
        QCOMPARE(sent.count(), 1);
        QVERIFY(p.stored(QStringLiteral("FEED01")).isNull());
        bool found = false;
        p.model->pendingTransaction(QStringLiteral("FEED01"), &found);
        QVERIFY(found);
        QVERIFY(p.model->rowCount() > 0);

        // The second select finds an identifier, and the record kept in memory is written then.
        // That may happen in a later event, hence the repeated check.
        p.source.setId(kDevice, QByteArray::fromHex("0a0b0c0d"));
        p.source.select(kDevice);
        QTRY_VERIFY(!p.stored(QStringLiteral("FEED01")).isNull());
        QVERIFY(p.stored(QStringLiteral("FEED01")).toString().startsWith(QStringLiteral("BitCoin1;;")));
    }

    // The broadcast's answer comes while the device's identifier is still being read: the GUI
    // thread does not wait for the key, the record is written once it is there, and the interface
    // hears of the send with the record already in the file.
    void answerWhileTheKeyIsReadComesAfterTheWrite()
    {
        Program p({ 0 });
        QVERIFY(p.filled);
        // Declared after p and so destroyed before it, since the thread works on p by reference.
        std::unique_ptr<QThread> switcher;
        QVERIFY(awaitSendWhileTheKeyIsRead(p, QStringLiteral("BEEF01"), switcher));
        // Filled inside the signal, so it holds what the file contained at that moment. It stays
        // invalid as long as the signal has not come, and also if the signal came before the
        // record was stored; in both cases the check below runs out of time.
        QVariant storedAtTheAnswer;
        connect(p.model.get(), &KtTransactions::transactionSent, this,
            [&] { storedAtTheAnswer = p.stored(QStringLiteral("BEEF01")); });
        // Lets the identifier go while the answer is on its way; the order does not matter.
        std::unique_ptr<QThread> releaser(QThread::create([&p] { p.source.release.release(); }));
        releaser->start();
        emit p.lib.transactionSent(KtInfo::EC_NO_ERROR, KtInfo::WT_bitCoin, QByteArray("beef01"), 0, false,
            QString(), QStringLiteral("KtTransactions"));
        QVERIFY(releaser->wait(20000));
        QVERIFY(switcher->wait(20000));
        QTRY_VERIFY_WITH_TIMEOUT(storedAtTheAnswer.isValid(), 20000);
        QVERIFY(storedAtTheAnswer.toString().startsWith(QStringLiteral("BitCoin1;;")));
    }

    // The identifier comes in right after the answer's write was refused, before the model looks
    // at the key again: the interface still hears of the send with the record in the file.
    void keyComingRightAfterTheRefusedWriteStillWritesFirst()
    {
        Program p({ 0 });
        QVERIFY(p.filled);
        std::unique_ptr<QThread> switcher;
        QVERIFY(awaitSendWhileTheKeyIsRead(p, QStringLiteral("BEEF02"), switcher));
        bool refused = false;
        bool keyInPlace = false;
        // The hook runs inside the emit, between the refused write and the model's next look at
        // the key. It lets the read go and waits for the switching thread to end, so the key is
        // certainly there when the model looks. A model that merely waited for the key to be
        // announced could miss it in this gap.
        p.model->setAfterRefusedWriteForTest([&] {
            refused = true;
            p.source.release.release();
            keyInPlace = switcher->wait(20000) && !p.settings->deviceKeyPending();
        });
        // A list, not a single value, because the number of times the interface is told is checked
        // too.
        QList<QVariant> storedAtTheAnswers;
        connect(p.model.get(), &KtTransactions::transactionSent, this,
            [&] { storedAtTheAnswers.append(p.stored(QStringLiteral("BEEF02"))); });
        emit p.lib.transactionSent(KtInfo::EC_NO_ERROR, KtInfo::WT_bitCoin, QByteArray("beef02"), 0, false,
            QString(), QStringLiteral("KtTransactions"));
        QVERIFY(refused);
        QVERIFY(keyInPlace);
        QTRY_VERIFY_WITH_TIMEOUT(!storedAtTheAnswers.isEmpty(), 20000);
        QVERIFY(storedAtTheAnswers.first().toString().startsWith(QStringLiteral("BitCoin1;;")));
        // Told once: the key's own announcement, taken in after, does not tell it again.
        QCoreApplication::sendPostedEvents();
        // The events still queued have been delivered by now, so a second signal set off by them
        // would show up as a second entry.
        QCOMPARE(storedAtTheAnswers.size(), 1);
    }

    // Killed right after the broadcast's answer reached the interface: the record is in the file.
    void killedAtTheAnswerKeepsTheRecord()
    {
        const QStringList lines = killChildWhen("sent", [](const QString &line) { return line == QLatin1String("sent"); });
        QVERIFY2(lines.contains(QStringLiteral("sent")), qPrintable(lines.join(u'|')));
        // A new Program on the same folder stands for the next start after the kill. It loads the
        // record by itself, with no switch of device.
        Program p({0});
        QVERIFY(p.filled);
        QVERIFY(!p.stored(QStringLiteral("C0FFEE")).isNull());
        bool found = false;
        QCOMPARE(p.model->pendingTransaction(QStringLiteral("C0FFEE"), &found).status, KtInfo::TS_Pending);
        QVERIFY(found);
    }

    // Killed right after a finished replacement was taken in: the chain and the replaced record
    // do not come back.
    void killedAfterAChainEndedKeepsItRemoved()
    {
        const QStringList lines
            = killChildWhen("chain", [](const QString& line) { return line == QLatin1String("removed"); });
        QVERIFY2(lines.contains(QStringLiteral("removed")), qPrintable(lines.join(u'|')));
        Program p({ 0 });
        QVERIFY(p.filled);
        // The record, the stored link and the chain in the model are checked one by one: a link
        // left behind would bring the chain back even with the record gone.
        QVERIFY(p.stored(QStringLiteral("AA")).isNull());
        QVERIFY(p.settings->readSetting(QStringLiteral("curDevice.txReplacements.AA")).isNull());
        QVERIFY(p.model->replacementChainOf(QStringLiteral("AA")).isEmpty());
    }

    // Killed at random points of a burst: every acknowledged record is there, the file reads.
    void killedInABurstKeepsWhatWasAcknowledged()
    {
        for (int round = 0; round < 20; ++round) {
            const int stopAt = int(ktest::rng()() % 120);
            // Starts below every possible stopAt, so the check after the child fails if no "saved"
            // line came, even when stopAt is 0.
            int acknowledged = -1;
            const QStringList lines = killChildWhen("burst", [&](const QString &line) {
                if (!line.startsWith(QLatin1String("saved ")))
                    return false;
                acknowledged = line.mid(6).toInt();
                return acknowledged >= stopAt;
            });
            QVERIFY2(acknowledged >= stopAt, qPrintable(lines.join(u'|')));
            // The last record the child said it saved before the kill reached it.
            int lastSaved = acknowledged;
            // The child may have saved more between the accepted line and its death. Those lines
            // were added at the end of the list, and the upper limit below has to count them.
            for (const QString& line : lines)
                if (line.startsWith(QLatin1String("saved ")))
                    lastSaved = std::max(lastSaved, line.mid(6).toInt());
            Program p({0});
            QStringList keys = p.settings->enumerateKeys(QStringLiteral("curDevice.transactions"));
            // The folder also holds records of the tests before, such as C0FFEE, which must not
            // enter the count.
            keys.removeIf([](const QString &key) { return !key.startsWith(QLatin1String("ID"), Qt::CaseInsensitive); });
            // Checks up to the accepted line, which the child had printed after its save returned.
            for (int i = 0; i <= acknowledged; ++i)
                QVERIFY2(keys.contains(QStringLiteral("ID%1").arg(i), Qt::CaseInsensitive), qPrintable(QStringLiteral("round %1: ID%2").arg(round).arg(i)));
            // Nothing beyond what was saved, and the one being saved as the kill came.
            QVERIFY2(keys.size() <= lastSaved + 2,
                qPrintable(QStringLiteral("round %1: %2 records, the last said saved %3")
                        .arg(round)
                        .arg(keys.size())
                        .arg(lastSaved)));
            // Clears the round's records. Left in place, they would satisfy the next round's check
            // whatever its child had written. The flush is needed because that child is another
            // process and reads the file.
            for (const QString &key : keys)
                QVERIFY(p.settings->removeSetting(QStringLiteral("curDevice.transactions.") + key));
            QVERIFY(p.settings->flush());
        }
    }
};

int main(int argc, char **argv)
{
    // Both ways need the application object: the tests ask it for the path of the executable, and
    // the child runs its Program under it.
    QCoreApplication app(argc, argv);
    // Looked at before Qt Test starts, so a child never runs the tests itself and cannot start
    // children of its own.
    const QByteArray mode = qgetenv(kChildMode);
    if (!mode.isEmpty())
        return runChild(mode);
    KtTransactionsCacheTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "KtTransactionsCache_test.moc"
