// Tron and Solana transaction requests against the real library: tronweb's raw transactions and
// @solana/web3.js's legacy and version-0 transactions decoded by the library with the emulator as
// the current device (the TRC-20 token looked up with the fixture backend), and the Solana
// instruction form; the parameter objects compared with the values the fixtures were built from.

#include "TransactionRequestTesting.h"

#include "bridge/BridgeTesting.h"
#include "support/EmulatorProcess.h"
#include "types/ByteEncoders.h"

#include <tamberlib/TamberLib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Objects of one source file are initialised in the order they are defined, so this call runs
// before preloaded is constructed and before the tests start. Its result is not read again, hence
// maybe_unused.
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
const ktest::PreloadedStandIns preloaded;

using Bytes = std::vector<uint8_t>;

Bytes hexBytes(const QString &hex)
{
    return fromHexString(hex.toStdString());
}

// An invalid amount becomes the word "invalid", so a comparison with a number fails with a
// readable text instead of printing a value that was not set.
QString decimal(const KtAmount &a)
{
    return a.isValid() ? QString::fromStdString(a.value.str(10)) : QStringLiteral("invalid");
}

QByteArray randomBytes(int n)
{
    QByteArray b(n, '\0');
    for (char &c : b)
        c = char(ktest::rng()() & 0xFF);
    return b;
}

// The prepared transaction a web3.js fixture describes.
solanaPreparedS expectedPrepared(const QJsonObject &f)
{
    // Builds the expected value from the fixture's hex alone, without the application's decoder,
    // so a decoding error cannot appear on both sides of the comparison.
    solanaPreparedS p;
    for (const QJsonValue &ix : f["instructions"].toArray()) {
        solanaInstructionS instruction;
        // Each account is entered as SAR_ReadOnly whatever its part in the transaction; the counts
        // of signers and read-only accounts are checked through the header instead.
        for (const QJsonValue &key : ix["keys"].toArray())
            instruction.accounts.push_back(solanaAccountS{hexBytes(key.toString()), SAR_ReadOnly});
        instruction.data = hexBytes(ix["data"].toString());
        p.instructions.push_back(instruction);
    }
    for (const QJsonValue &s : f["signatures"].toArray())
        p.signatures.push_back(hexBytes(s.toString()));
    for (const QJsonValue &k : f["accountKeys"].toArray())
        p.staticKeys.push_back(hexBytes(k.toString()));
    // The three counts of a Solana message header, in wire order: required signatures, read-only
    // signed accounts, read-only unsigned accounts.
    for (int i = 0; i < 3; ++i)
        p.header[i] = uint8_t(f["header"].toArray().at(i).toInt());
    p.lookupTables = hexBytes(f["lookups"].toString());
    return p;
}

// Filled by solanaForeignSecondEntry before use. Being at namespace scope, it outlives the local
// KtLib that is built from it.
TlApi seamApi;
// The library's decoding, with a second input entry that is not a version-0 table.
uint16_t decodeWithForeignEntry(uint8_t device, uint32_t type, const uint8_t *data, uint32_t length, uint8_t isSigned,
    transactionDataS *out)
{
    // The real decoding runs first and its status is returned unchanged; the result is altered
    // only after success (0x9000) and only when there is a result to write to.
    const uint16_t status = tl_DecodeTransaction(device, type, data, length, isSigned, out);
    if (status == 0x9000 && out) {
        // Resizing to two keeps the first entry as decoded, whether the library gave one entry or
        // more, so the second entry is the only part that differs.
        out->inputs.resize(2);
        out->inputs[1].address = "v1";
    }
    return status;
}
// Takes the place of Finish in the altered function table: a call through the second KtLib then
// leaves the library running for the rig, which still uses it.
void finishNothing() {}

} // namespace

// initTestCase builds the rig and the fixtures once, and the tests share its engine and parameter
// objects. A test passes a request to dispatchRequest, which decodes it into tron() or solana()
// and announces it with generateTransactionRequest; the test then compares the parameter object
// with the fixture. Each accepted request is closed with answer(), and the refusal tests first
// plant a marker value, because the parameter objects keep what an earlier test left in them.
class WalletConnectTronSolanaRequestsE2eTest : public QObject {
    Q_OBJECT

    std::unique_ptr<wctest::DeviceRig> session;
    // server, lib and rig point into session and are not owned here; they are valid from
    // initTestCase until cleanupTestCase resets it.
    ktest::HttpsFixture *server = nullptr;
    KtLib *lib = nullptr;
    uchar device = 0xFF;
    wctest::RequestRig *rig = nullptr;

    QString owner, recipient, contract; // base58 Tron addresses
    // The recipient's 20 bytes as 40 hex digits, without the leading 41 of a Tron address.
    QString recipientHex;
    QString trxRaw, trc20Raw, callRaw, callData;
    QJsonObject legacy, v0;

    // These accessors dereference rig unchecked, so they may be used only once initTestCase has
    // set it.
    TestEngine &engine() { return *rig->engine; }
    TPTron &tron() { return *rig->params.tron(); }
    TPSolana &solana() { return *rig->params.solana(); }
    // Answers the request with empty values. It is also used after Solana requests, with the same
    // wallet type argument.
    void answer() { engine().generateTransactionReply({}, {}, KtInfo::WT_tron, {}); }

    static QJsonObject tronParams(const QString &address, const QString &raw)
    {
        // The transaction object sits inside a second object of the same name, so the path to the
        // raw data is transaction.transaction.raw_data_hex. The engine's pending entry is later
        // compared with this inner object as a whole.
        const QJsonObject inner{{"raw_data_hex", raw}, {"txID", "ab"}, {"visible", false}};
        return QJsonObject{{"address", address}, {"transaction", QJsonObject{{"transaction", inner}}}};
    }

private slots:
    void initTestCase()
    {
        session = std::make_unique<wctest::DeviceRig>();
        // start() returns an error text, empty on success. On a failure QCOMPARE leaves the
        // function here, before pointers are taken from a rig that did not start.
        QCOMPARE(session->start(), QString());
        server = session->server.get();
        lib = session->lib;
        device = session->device;
        rig = session->rig.get();

        // Tron: a TRX transfer, a TRC-20 transfer and a call of unknown data, built offline by tronweb.
        const QString ownerHex = "41" + randomBytes(20).toHex(), contractHex = "41" + randomBytes(20).toHex();
        // Kept without the 41 prefix because the TRC-20 call encodes the bare 20 bytes, while the
        // oracle's other commands take the 21-byte form and get the prefix added.
        recipientHex = randomBytes(20).toHex();
        const auto addresses = ktest::runOracle(
            "tron.js", {"fromhex " + ownerHex, "fromhex 41" + recipientHex, "fromhex " + contractHex, "trc20 " + recipientHex + " 2500000"});
        QVERIFY(addresses && addresses->size() == 4);
        owner = addresses->at(0);
        recipient = addresses->at(1);
        contract = addresses->at(2);
        // Four selector bytes, deadbeef, that are not those of a token transfer (a9059cbb), and 8
        // random bytes: 12 bytes of call data that must come back as an unknown call.
        callData = "deadbeef" + QString(randomBytes(8).toHex());
        // Block bytes, block hash, expiration and timestamp, shared by the three transactions;
        // tronRequests expects these same values. The expiration is 60000 ms, one minute, after
        // the timestamp.
        const QString common = "ab12 00112233aabbccdd 1700000060000 1700000000000";
        // The replies come in the order of the commands: the TRX transfer, the token transfer with
        // fee limit 150000000 and the unknown call with 90000000. The transfer command takes no
        // fee limit.
        const auto raws = ktest::runOracle("tron.js",
            {"raw transfer " + ownerHex + " 41" + recipientHex + " 1500000 " + common,
                "raw trigger " + ownerHex + " " + contractHex + " 0 " + common + " 150000000 " + addresses->at(3),
                "raw trigger " + ownerHex + " " + contractHex + " 0 " + common + " 90000000 " + callData});
        QVERIFY(raws && raws->size() == 3);
        // The raw data is the first field of each reply line; what follows the first space is
        // dropped.
        trxRaw = raws->at(0).section(' ', 0, 0);
        trc20Raw = raws->at(1).section(' ', 0, 0);
        callRaw = raws->at(2).section(' ', 0, 0);
        // Must be in place before the token row is dispatched, since the ticker and multiplier
        // come from this answer: USDT with 6 decimals gives the multiplier 10^6 = 1000000.
        wctest::routeTokenSearch(*server, contract, 200, wctest::signedTokenRecord(contract, "USDT", 6, 0));

        const auto sol = ktest::runOracle("wc_solana.js", {"legacy 3", "v0 5"});
        QVERIFY(sol && sol->size() == 2);
        legacy = QJsonDocument::fromJson(sol->at(0).toUtf8()).object();
        v0 = QJsonDocument::fromJson(sol->at(1).toUtf8()).object();
        // QJsonDocument yields an empty object for text it cannot parse, so this also catches a
        // malformed oracle reply.
        QVERIFY(!legacy.isEmpty() && !v0.isEmpty());

        // Only the owner is permitted for Tron; tronRefusals relies on the recipient being absent.
        // For Solana both fee payers are entered, as each fixture has its own.
        engine().permittedWallets.insert(KtInfo::WT_tron, {owner});
        engine().permittedWallets.insert(KtInfo::WT_solana, {legacy["feePayer"].toString(), v0["feePayer"].toString()});
    }

    void cleanupTestCase() { session.reset(); }

    void tronRequests_data()
    {
        // Qt Test calls a data function after initTestCase, so the rows may use the raw
        // transactions and addresses built there.
        QTest::addColumn<QString>("raw");
        QTest::addColumn<int>("callFunction");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("currencyAddress");
        QTest::addColumn<QString>("ticker");
        QTest::addColumn<QString>("multiplier");
        QTest::addColumn<int>("currencyType");
        QTest::addColumn<qint64>("feeLimit");
        // A transfer carries no fee limit: the library reports its default one.
        const qint64 kTransferFeeLimit = 1000000000;

        QTest::newRow("TRX") << trxRaw << int(KtInfo::ETHC_None) << recipient << "1500000" << "" << "TRX" << "1000000"
                             << int(KtInfo::CCT_None) << kTransferFeeLimit;
        // For a token transfer the destination and amount are those inside the call data, and the
        // contract called moves to the currency address. For the unknown call below, the contract
        // is the destination itself, with amount 0 and TRX as currency.
        QTest::newRow("TRC-20 transfer") << trc20Raw << int(KtInfo::ETHC_Transfer) << recipient << "2500000" << contract
                                         << "USDT" << "1000000" << int(KtInfo::CCT_Erc20) << qint64(150000000);
        QTest::newRow("call of kind 1") << callRaw << int(KtInfo::ETHC_Unknown) << contract << "0" << "" << "TRX"
                                        << "1000000" << int(KtInfo::CCT_None) << qint64(90000000);
        // The same TRX transfer as a signed transaction (raw data and signature): only the
        // second decoding reads it.
        const QByteArray raw = QByteArray::fromHex(trxRaw.toLatin1());
        // The signed form is a protobuf message: 0x0a opens field 1, the raw data, as a
        // length-delimited value, and the length must follow before the bytes.
        QByteArray signedTx("\x0a", 1);
        // Writes the length as a varint, seven bits at a time with the lowest first, and 0x80 set
        // while more follow. A length of 200 gives 0xC8 (0x48 | 0x80) and then 0x01; a length up
        // to 127 takes one byte.
        for (qsizetype n = raw.size(); ; n >>= 7) {
            signedTx.append(char((n & 0x7F) | (n > 0x7F ? 0x80 : 0)));
            if (n <= 0x7F)
                break;
        }
        // 0x12 opens field 2, the signature, and 0x41 is its length, 65. The bytes are random, so
        // the row expects the request to be accepted without a signature that verifies.
        signedTx += raw + QByteArray("\x12\x41", 2) + randomBytes(65);
        QTest::newRow("decodes only as signed") << QString(signedTx.toHex()) << int(KtInfo::ETHC_None) << recipient
                                                << "1500000" << "" << "TRX" << "1000000" << int(KtInfo::CCT_None)
                                                << kTransferFeeLimit;
    }

    void tronRequests()
    {
        QFETCH(QString, raw);
        QFETCH(int, callFunction);
        QFETCH(QString, destination);
        QFETCH(QString, amount);
        QFETCH(QString, currencyAddress);
        QFETCH(QString, ticker);
        QFETCH(QString, multiplier);
        QFETCH(int, currencyType);
        QFETCH(qint64, feeLimit);

        // Entries of earlier rows would otherwise show up in the comparison of keys at the end.
        engine().pendingTronTransactions.clear();
        QSignalSpy requests(&engine(), &WalletConnectBase::generateTransactionRequest);
        // Sent in lower case, while the signal must carry the owner as permitted: the address has
        // to be matched without regard to case and then replaced by the stored spelling.
        const QJsonObject params = tronParams(owner.toLower(), raw);
        QVERIFY(engine().dispatchRequest(7, "topicA", KtInfo::WT_tron, "tron_signTransaction", params));
        // The signal may come after dispatchRequest has returned, as the token row needs a lookup
        // at the backend first; hence the wait of up to ten seconds.
        QVERIFY(!requests.isEmpty() || requests.wait(10000));
        // Answered before the comparisons, because a failing QCOMPARE returns from the function
        // and would leave the request open for the next row.
        answer();
        QCOMPARE(requests.first().at(3).toString(), owner);
        QCOMPARE(requests.first().at(4).toBool(), false);
        QCOMPARE(int(tron().callFunction()), callFunction);
        QCOMPARE(tron().destination(), destination);
        QCOMPARE(decimal(tron().amount()), amount);
        QCOMPARE(tron().currencyAddress(), currencyAddress);
        QCOMPARE(tron().currencyTicker(), ticker);
        QCOMPARE(decimal(tron().multiplier()), multiplier);
        QCOMPARE(int(tron().currencyType()), currencyType);
        // The currency defaults apply exactly when no token is involved.
        QCOMPARE(tron().useCurrencyDefaults(), currencyType == KtInfo::CCT_None);
        QCOMPARE(tron().feeLimit(), feeLimit);
        QCOMPARE(decimal(tron().timeStamp()), QString("1700000000000"));
        QCOMPARE(decimal(tron().expiration()), QString("1700000060000"));
        // The two block bytes are read with the high byte first, ab 12 as 0xAB12, the opposite of
        // the hash below.
        QCOMPARE(tron().refBlockBytes(), uint(0xAB12));
        QCOMPARE(decimal(tron().refBlockHash()), QString::number(0xDDCCBBAA33221100ull)); // the eight bytes, low first
        if (currencyType != KtInfo::CCT_None) {
            const QStringList searches = wctest::tokenSearchBodies(*server);
            QVERIFY(!searches.isEmpty());
            QCOMPARE(searches.last(), QStringLiteral("{ \"type\":\"Tron___1~ANY\", \"contractAddress\":\"%1\"}").arg(contract));
        }
        if (callFunction == KtInfo::ETHC_Unknown) {
            // The call's contract message, which holds the call data.
            QVERIFY((*tron().customData()).contains(QByteArray::fromHex(callData.toLatin1())));
            QVERIFY(QByteArray::fromHex(raw.toLatin1()).contains((*tron().customData())));
        } else {
            QVERIFY((*tron().customData()).isEmpty());
        }
        // The key is the request id directly followed by the topic. The entry is still there after
        // answer(), and it holds the inner transaction object, not the wrapper around it.
        QCOMPARE(engine().pendingTronTransactions.keys(), QStringList{"7topicA"});
        QCOMPARE(engine().pendingTronTransactions.value("7topicA"), params["transaction"]["transaction"].toObject());
    }

    void tronRefusals()
    {
        QSignalSpy requests(&engine(), &WalletConnectBase::generateTransactionRequest);
        QSignalSpy errors(&engine(), &WalletConnectBase::sessionError);
        tron().reset();
        // A marker: if a refused request had already written its parameters, the destination would
        // no longer read "untouched".
        tron().setDestination("untouched");
        const QJsonObject inner{{"raw_data_hex", trxRaw}};
        // These four are turned down without a session error. In the first, raw_data_hex stands
        // one level too high; the odd-digit row adds a single 0 to otherwise good data.
        const struct {
            const char *name;
            QJsonValue params;
        } refused[] = {{"wrapper without the inner object", QJsonObject{{"address", owner}, {"transaction", inner}}},
            {"address not permitted", tronParams(recipient, trxRaw)}, {"odd digits", tronParams(owner, trxRaw + "0")},
            {"not an object", QJsonArray{tronParams(owner, trxRaw)}}};
        for (const auto &r : refused)
            QVERIFY2(!engine().dispatchRequest(1, "t", KtInfo::WT_tron, "tron_signTransaction", r.params), r.name);
        QCOMPARE(errors.size(), 0);
        QCOMPARE(tron().destination(), QString("untouched"));
        // Bytes no decoding reads: the session error.
        QVERIFY(!engine().dispatchRequest(1, "t", KtInfo::WT_tron, "tron_signTransaction", tronParams(owner, "0a0b0c")));
        // The bytes 0a 0b 0c are proper hex but promise a field of 11 bytes and supply one, so the
        // request fails in decoding and, unlike the four above, reports an error.
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().first().toString(), QString("Error decoding transaction data"));
        QCOMPARE(requests.size(), 0);
    }

    // Two requests with the same id and topic leave one entry: the later transaction.
    void tronPendingEntryReplaced()
    {
        // Starts from an empty map, so the size of 1 below counts only the entries made here.
        engine().pendingTronTransactions.clear();
        QVERIFY(engine().dispatchRequest(9, "topicB", KtInfo::WT_tron, "tron_signTransaction", tronParams(owner, trxRaw)));
        answer();
        QVERIFY(engine().dispatchRequest(9, "topicB", KtInfo::WT_tron, "tron_signTransaction", tronParams(owner, callRaw)));
        answer();
        QCOMPARE(engine().pendingTronTransactions.size(), 1);
        QCOMPARE(engine().pendingTronTransactions.value("9topicB")["raw_data_hex"].toString(), callRaw);
        // The session's end drops them.
        engine().closeSession();
        QVERIFY(engine().pendingTronTransactions.isEmpty());
    }

    void solanaSerialized_data()
    {
        QTest::addColumn<QJsonObject>("fixture");
        QTest::newRow("legacy") << legacy;
        QTest::newRow("version 0 with a lookup table") << v0;
    }

    void solanaSerialized()
    {
        QFETCH(QJsonObject, fixture);
        QSignalSpy requests(&engine(), &WalletConnectBase::generateTransactionRequest);
        // Only the base64 transaction is sent; the fee payer that the signal reports must
        // therefore come out of the decoded bytes.
        QVERIFY(engine().dispatchRequest(3, "t", KtInfo::WT_solana, "solana_signTransaction",
            QJsonObject{{"transaction", fixture["base64"].toString()}}));
        // No wait is needed: the signal has to be emitted before dispatchRequest returns.
        QCOMPARE(requests.size(), 1);
        answer();
        QCOMPARE(requests.first().at(3).toString(), fixture["feePayer"].toString());
        // On this path the hash is reported in upper case, so the fixture's text is raised before
        // comparing. The instruction form hands it on unchanged.
        QCOMPARE(solana().refBlockHash(), fixture["blockhash"].toString().toUpper());
        QCOMPARE(solana().type(), KtInfo::SF_CustomInstructions);
        const solanaPreparedS expected = expectedPrepared(fixture);
        const solanaPreparedS &got = solana().prepared();
        QVERIFY(got.instructions == expected.instructions);
        QVERIFY(got.signatures == expected.signatures);
        QVERIFY(got.staticKeys == expected.staticKeys);
        // Wrapped in byte arrays because the header is a plain array of three bytes, which has no
        // comparison by content.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(got.header), 3),
            QByteArray(reinterpret_cast<const char *>(expected.header), 3));
        QVERIFY(got.lookupTables == expected.lookupTables);
        QCOMPARE(got.lookupTables.empty(), fixture["lookups"].toString().isEmpty());
    }

    void solanaInstructionShape_data()
    {
        QTest::addColumn<QJsonObject>("params");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<QList<int>>("signatureSizes"); // 0: 64 zero bytes

        // The rows all start from the legacy fixture's instruction form, except the last, and
        // change one thing in a copy.
        const QJsonObject shape = legacy["shape"].toObject();
        QTest::newRow("web3.js form") << shape << true << QList<int>{64};
        const auto withSignatures = [&](const QJsonArray &signatures) {
            QJsonObject o = shape;
            o["signatures"] = signatures;
            return o;
        };
        const auto numbers = [](int n, int value) {
            QJsonArray a;
            for (int i = 0; i < n; ++i)
                a.append(value);
            return a;
        };
        // The six entries must yield two signatures: one of 64 zero bytes, listed as 0, and then a
        // filled one of 64. A list of the wrong length does not refuse the request, whereas a
        // number that fits no byte does, in the next row.
        QTest::newRow("null, 63 and 65 numbers")
            << withSignatures({QJsonObject{{"signature", QJsonValue::Null}},
                   QJsonObject{{"signature", QJsonObject{{"data", numbers(63, 1)}}}},
                   QJsonObject{{"signature", QJsonObject{{"data", numbers(65, 1)}}}}, QJsonObject{}, 5,
                   QJsonObject{{"signature", QJsonObject{{"data", numbers(64, 7)}}}}})
            << true << QList<int>{0, 64};
        QTest::newRow("signature byte 256") << withSignatures({QJsonObject{{"signature", QJsonObject{{"data", numbers(64, 256)}}}}})
                                            << false << QList<int>{};
        // QJsonObject and QJsonArray hand out copies, so the changed instruction must be put back
        // into the list and the list into the object, or the edit would be lost.
        const auto withData = [&](const QJsonValue &data) {
            QJsonObject o = shape;
            QJsonArray list = o["instructions"].toArray();
            QJsonObject first = list.at(0).toObject();
            first["data"] = data;
            list[0] = first;
            o["instructions"] = list;
            return o;
        };
        // A string is accepted but yields no bytes: the test reads the same member with toArray(),
        // which is empty for a string, and so expects empty data.
        QTest::newRow("data as a string") << withData("0102") << true << QList<int>{64};
        // Each bad element stands after a good 2, so checking only the first would miss it. Forced
        // into a byte, 300 would turn into 44, -1 into 255 and 1.5 into 1, and different data
        // would be signed.
        for (const QJsonValue &bad : {QJsonValue(256), QJsonValue(300), QJsonValue(-1), QJsonValue(1.5), QJsonValue("1")})
            QTest::addRow("data element %s", qPrintable(QJsonDocument(QJsonArray{bad}).toJson(QJsonDocument::Compact)))
                << withData(QJsonArray{2, bad}) << false << QList<int>{};
        QJsonObject foreign = shape;
        // 32 bytes of value 9 make a well-formed key, so only the missing permission can refuse
        // this row.
        foreign["feePayer"] = QString::fromStdString(encodeBase58(Bytes(32, 9)));
        QTest::newRow("fee payer not permitted") << foreign << false << QList<int>{};
        QJsonObject badKey = shape;
        QJsonArray list = badKey["instructions"].toArray();
        QJsonObject first = list.at(0).toObject();
        first["programId"] = "0OIl";
        list[0] = first;
        badKey["instructions"] = list;
        QTest::newRow("program id not base58") << badKey << false << QList<int>{};
        QTest::newRow("transaction a number") << QJsonObject{{"transaction", 5}} << false << QList<int>{};
    }

    void solanaInstructionShape()
    {
        QFETCH(QJsonObject, params);
        QFETCH(bool, handled);
        QFETCH(QList<int>, signatureSizes);

        solana().reset();
        solana().setRefBlockHash("untouched");
        QSignalSpy requests(&engine(), &WalletConnectBase::generateTransactionRequest);
        QSignalSpy errors(&engine(), &WalletConnectBase::sessionError);
        QCOMPARE(engine().dispatchRequest(3, "t", KtInfo::WT_solana, "solana_signTransaction", params), handled);
        QCOMPARE(requests.size(), handled ? 1 : 0);
        // Refusals of this form are silent too: no session error, and the marker hash stays in
        // place.
        QCOMPARE(errors.size(), 0);
        if (!handled) {
            QCOMPARE(solana().refBlockHash(), QString("untouched"));
            return;
        }
        answer();
        QCOMPARE(solana().refBlockHash(), params["recentBlockhash"].toString());
        const solanaPreparedS &got = solana().prepared();
        const QJsonArray instructions = params["instructions"].toArray();
        QCOMPARE(got.instructions.size(), size_t(instructions.size()));
        for (int i = 0; i < instructions.size(); ++i) {
            const QJsonObject ix = instructions.at(i).toObject();
            solanaInstructionS expected;
            for (const QJsonValue &key : ix["keys"].toArray()) {
                Bytes bytes;
                QVERIFY(decodeBase58(key["pubkey"].toString().toStdString(), bytes));
                expected.accounts.push_back(solanaAccountS{bytes, SAR_ReadOnly});
            }
            Bytes program;
            QVERIFY(decodeBase58(ix["programId"].toString().toStdString(), program));
            // The program id comes as one more account after the instruction's keys, so an
            // instruction with two keys yields three accounts.
            expected.accounts.push_back(solanaAccountS{program, SAR_ReadOnly});
            for (const QJsonValue &b : ix["data"].toArray())
                expected.data.push_back(uint8_t(b.toInt()));
            QVERIFY(got.instructions[i] == expected);
        }
        // 64 zero bytes are listed as 0, which tells an empty place apart from a real signature of
        // the same size.
        QList<int> sizes;
        for (const Bytes &s : got.signatures)
            sizes.append(s == Bytes(64, 0) ? 0 : int(s.size()));
        QCOMPARE(sizes, signatureSizes);
        // Holds for the rows whose single signature came from web3.js unchanged. The row expecting
        // {0, 64} is left out, since its first entry has no bytes to compare.
        if (signatureSizes == QList<int>{64} && !params["signatures"].toArray().isEmpty()) {
            Bytes first;
            for (const QJsonValue &b : params["signatures"][0]["signature"]["data"].toArray())
                first.push_back(uint8_t(b.toInt()));
            QVERIFY(got.signatures.front() == first);
        }
        QVERIFY(got.staticKeys.empty());
        QVERIFY(got.lookupTables.empty());
        // The three counts packed as decimal digits, 1 * 100 + 0 * 10 + 1: one required signature,
        // no read-only signer, one read-only unsigned account.
        QCOMPARE(int(got.header[0]) * 100 + int(got.header[1]) * 10 + int(got.header[2]), 101);
    }

    // A second input entry that is not a version-0 table: the session error.
    void solanaForeignSecondEntry()
    {
        // The real function table is copied and two entries are exchanged, so the other calls
        // still reach the library while the rig's own lib keeps its table.
        seamApi = lib->libraryFunctions();
        seamApi.DecodeTransaction = decodeWithForeignEntry;
        seamApi.Finish = finishNothing;
        KtLib seamLib(seamApi);
        seamLib.setCurrentDevice(device);
        TestEngine seamEngine(&seamLib, rig->currencies.get(), &rig->params);
        // The same permitted wallets and a transaction that solanaSerialized sees accepted: the
        // altered second entry is the only thing left that can cause the error.
        seamEngine.permittedWallets = engine().permittedWallets;
        QSignalSpy requests(&seamEngine, &WalletConnectBase::generateTransactionRequest);
        QSignalSpy errors(&seamEngine, &WalletConnectBase::sessionError);
        QVERIFY(!seamEngine.dispatchRequest(
            3, "t", KtInfo::WT_solana, "solana_signTransaction", QJsonObject{{"transaction", legacy["base64"].toString()}}));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(requests.size(), 0);
        seamLib.shutdown();
    }
};

// The moc output is included after this line because the Q_OBJECT class is defined in a source
// file, not in a header.
QTEST_MAIN(WalletConnectTronSolanaRequestsE2eTest)
#include "WalletConnectTronSolanaRequests_e2e_test.moc"
