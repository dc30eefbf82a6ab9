// Transaction parameters, generation, signing, sizes, ids and sending with the library's functions
// swapped: the parameter block each family gets, the fields refused before any library call, the
// values written back to the parameter object (queued, before the answer, never to an object that
// is gone), the exchange signature, the Bitcoin inputs of a signing, and the broadcast's statuses.

#include "BridgeTesting.h"
#include "bridge/KtLib.h"
#include "bridge/SecretBytes.h"
#include "bridge/TransactionParameters.h"
#include "types/ByteEncoders.h"

#include <QTest>

#include <tamberlib/EthCallE.h>

#include <cstring>
#include <mutex>

// The tests drive a real KtLib through a table of stand-alone functions that note their calls as
// text lines and return statuses set beforehand. A bridge test sets those statuses, calls the
// bridge, spins the event loop until the expected number of signals has been turned into lines,
// and then compares these lines with the noted calls. The packing tests need no bridge: they call
// PackedParameters directly and read the block through its view. The scripted functions can run on
// the bridge's workers, so the call list has a lock. The other globals have none and rely on being
// set before a call and read after its answer. The slot init() puts the statuses and the call list
// back before every test and data row.
Q_DECLARE_METATYPE(KtInfo::ErrorCodeE)

namespace {

using ErrorCode = KtInfo::ErrorCodeE;

// ---- scripted library functions ----
std::mutex callLock;
// Guarded by callLock, because workers append while the test thread reads. Go through note() and
// callLines() outside init().
QStringList calls; // one line per library call
// The status of every scripted function except decoding and the exchange notice. 0x9000 is the
// success value, and the tests expect it to arrive as EC_NO_ERROR.
uint16_t answer = 0x9000;
// Separate from answer, so that a transaction can be sent with success while the notice that
// follows it fails.
uint16_t exchangeAnswer = 0x9000;
// Separate from answer, so that a signing can be refused although the decoding before it worked,
// and the other way round.
uint16_t decodeAnswer = 0x9000;
// A plain byte copy. Pointers in it, such as customData, lead to memory of the caller that may be
// gone once the call returns, so after an answer compare just its plain fields.
generateTransactionParameters seenBlock; // the block of the last generation, as the library got it
// Needed beside seenExchange, which keeps its earlier contents when a generation passes no
// exchange record.
bool sawExchange = false;
exchangeSigInfoS seenExchange;
QByteArray seenTicker;
uint64_t seenMultiplier[4];
QByteArray sendBuffer; // what the library got to send
QByteArray sendReply; // the reply text the service writes over it (none when empty)
transactionSizeParameters seenSize;
QByteArray idAnswer; // what TransactionIdFromData writes
std::vector<transactionIoS> decodedInputs;
// What the library writes back into the block of a generation.
std::function<void(generateTransactionParameters*)> fillIn;

// Takes the lock for the append alone, so a scripted function may go on to fillIn, which can
// block, without holding up a reader of the list.
void note(const QString& line)
{
    std::lock_guard l(callLock);
    calls.append(line);
}

// Hands out a copy made under the lock, so the caller can index and compare it while a worker
// appends further calls.
QStringList callLines()
{
    std::lock_guard l(callLock);
    return calls;
}

// Lower case, without a prefix or leading zeros: 0x9000 becomes "9000" and 0 becomes "0". The
// expected lines throughout the tests depend on this form.
QString hex(uint64_t v)
{
    return QString::number(v, 16);
}

// Gives the table a Finish entry that can be called and leaves no line in the call list.
void noFinish() { }

// Of the password only the length is noted, so "pass" shows as 4. A failing call still leaves the
// byte AA in the output. An answer line with empty data therefore proves that the bridge drops the
// output of a failed generation rather than passing it on.
uint16_t sGenerate(uint8_t device, uint32_t type, std::vector<uint8_t>* out, const char* from, const uint8_t*,
    uint16_t passwordLength, generateTransactionParameters* p, const exchangeSigInfoS* exchange)
{
    note(QStringLiteral("Generate %1 %2 %3 %4 %5")
             .arg(device)
             .arg(hex(type), QString::fromLatin1(from))
             .arg(passwordLength)
             .arg(exchange ? hex(exchange->sigType) : QStringLiteral("none")));
    // Copied before fillIn runs, so seenBlock shows what the bridge packed and not what the
    // library wrote back.
    std::memcpy(&seenBlock, p, sizeof seenBlock);
    sawExchange = exchange != nullptr;
    if (exchange)
        seenExchange = *exchange;
    // Values are filled in on success alone. The callback runs on the thread of the library call,
    // which noWriteBackToAnObjectThatIsGone relies on.
    if (answer == 0x9000 && fillIn)
        fillIn(p);
    *out = answer == 0x9000 ? std::vector<uint8_t>{ 1, 2, 3 } : std::vector<uint8_t>{ 0xAA };
    return answer;
}

// Takes neither a password nor an exchange record. Unlike sGenerate it leaves the output untouched
// on failure.
uint16_t sGenerateUnsigned(uint8_t device, uint32_t type, std::vector<uint8_t>* out, const char* from,
    generateTransactionParameters* p)
{
    note(QStringLiteral("Unsigned %1 %2 %3").arg(device).arg(hex(type), QString::fromLatin1(from)));
    std::memcpy(&seenBlock, p, sizeof seenBlock);
    if (answer == 0x9000 && fillIn)
        fillIn(p);
    if (answer == 0x9000)
        *out = { 4, 5 };
    return answer;
}

// Fills in the inputs whatever decodeAnswer says. With a failing status the bridge thus has inputs
// at hand that it must ignore, which the second half of the Bitcoin signing test checks.
uint16_t sDecode(uint8_t device, uint32_t type, const uint8_t* data, uint32_t length, uint8_t isSigned,
    transactionDataS* out)
{
    note(QStringLiteral("Decode %1 %2 %3 %4")
             .arg(device)
             .arg(hex(type))
             .arg(QByteArray(reinterpret_cast<const char*>(data), int(length)).toHex())
             .arg(isSigned));
    out->inputs = decodedInputs;
    out->hash = "decoded";
    return decodeAnswer;
}

// Notes the type, the bytes to sign and the exchange kind as one line, and keeps the ticker and
// the multiplier apart for comparison. The password again shows as its length.
uint16_t sSign(uint8_t device, uint32_t type, const char* from, const uint8_t*, uint16_t passwordLength,
    const std::vector<uint8_t>* data, std::vector<uint8_t>* out, const uint64_t multiplier[4],
    const char* ticker, const exchangeSigInfoS* exchange)
{
    note(QStringLiteral("Sign %1 %2 %3 %4 %5 %6")
             .arg(device)
             .arg(hex(type), QString::fromLatin1(from))
             .arg(passwordLength)
             .arg(QByteArray(reinterpret_cast<const char*>(data->data()), int(data->size())).toHex())
             .arg(exchange ? hex(exchange->sigType) : QStringLiteral("none")));
    // Reads up to the NUL, so a ticker field without an end would show as a longer text. A null
    // pointer and an empty text both compare equal to an empty QByteArray.
    seenTicker = QByteArray(ticker);
    std::memcpy(seenMultiplier, multiplier, sizeof seenMultiplier);
    // A refusal leaves the unsigned bytes in the output, as the library's signing does.
    *out = answer == 0x9000 ? std::vector<uint8_t>{ 9, 9 } : *data;
    return answer;
}

// Returns before touching either output when refused, so both signature and key must then reach
// the answer empty.
uint16_t sSignData(uint8_t device, uint32_t type, uint8_t kind, const char* from, const uint8_t*, uint16_t,
    const std::vector<uint8_t>* data, std::vector<uint8_t>* signature, std::vector<uint8_t>* publicKey)
{
    note(QStringLiteral("SignData %1 %2 %3 %4 %5")
             .arg(device)
             .arg(hex(type))
             .arg(kind)
             .arg(QString::fromLatin1(from),
                 QByteArray(reinterpret_cast<const char*>(data->data()), int(data->size())).toHex()));
    // On success the two outputs get different bytes, 51 and 50, so that a swap of signature and
    // key would show in the answer line.
    if (answer != 0x9000)
        return answer;
    *signature = { 0x51 };
    *publicKey = { 0x50 };
    return answer;
}

uint16_t sSize(uint8_t device, uint32_t type, const transactionSizeParameters* p, int32_t* size)
{
    note(QStringLiteral("Size %1 %2").arg(device).arg(hex(type)));
    // The copy keeps the pointers of the record as they are. The size test compares them with the
    // address of its own variable and so sees whether the bridge handed that address through.
    std::memcpy(&seenSize, p, sizeof seenSize);
    *size = 321;
    return answer;
}

// Follows a two-step protocol: *outLength comes in as the room and goes out as the length needed.
// With a nine-byte idAnswer and room 0 the call sets 9 and returns 0x6700, and a second call with
// room 9 copies the bytes and returns answer. An empty idAnswer fits a room of 0, so the first
// call already succeeds.
uint16_t sTransactionId(uint32_t type, const uint8_t*, uint32_t length, char* out, uint32_t* outLength)
{
    // Noted before *outLength changes, so the line shows the room the caller offered.
    note(QStringLiteral("Id %1 %2 %3").arg(hex(type)).arg(length).arg(*outLength));
    if (*outLength < uint32_t(idAnswer.size())) {
        *outLength = uint32_t(idAnswer.size());
        return 0x6700;
    }
    std::memcpy(out, idAnswer.constData(), size_t(idAnswer.size()));
    *outLength = uint32_t(idAnswer.size());
    return answer;
}

// The buffer is both input and output: the reply text overwrites the transaction from its start. A
// caller that still needs the transaction afterwards must hold a second copy.
uint16_t sSend(uint32_t type, uint8_t* buffer, uint64_t length, uint8_t flag)
{
    note(QStringLiteral("Send %1 %2 %3").arg(hex(type)).arg(length).arg(flag));
    // Taken before the reply overwrites the buffer, otherwise sendBuffer would hold the reply
    // text.
    sendBuffer = QByteArray(reinterpret_cast<const char*>(buffer), qsizetype(length));
    // The bytes the library writes over the transaction when the service gave a reply text (its
    // NUL included; the library's own cut of a text is its tests').
    if (!sendReply.isEmpty())
        std::memcpy(buffer, sendReply.constData(), std::min(size_t(sendReply.size()), size_t(length)));
    return answer;
}

// Has its own status and notes the exchange id in hexadecimal, so 0x5A appears as "ExchangeSent
// 5a".
uint16_t sExchangeSent(uint64_t id)
{
    note(QStringLiteral("ExchangeSent %1").arg(hex(id)));
    return exchangeAnswer;
}

// Builds a fresh table for each KtLib. Entries not set here keep what TlApi gives them, so a test
// that reaches another library function has to add its entry first.
TlApi scriptedApi()
{
    TlApi api;
    api.Finish = noFinish;
    api.GenerateTransaction = sGenerate;
    api.GenerateUnsignedTransaction = sGenerateUnsigned;
    api.DecodeTransaction = sDecode;
    api.SignTransactionData = sSign;
    api.SignData = sSignData;
    api.TransactionSize = sSize;
    api.TransactionIdFromData = sTransactionId;
    api.SendTransaction = sSend;
    api.ExchangeTransactionSent = sExchangeSent;
    return api;
}

// A parameter object as the send flow's: its values, and what came back to it, on its thread.
class TestParameters : public QObject, public TransactionParameterSource {
public:
    // Returned for whatever wallet type is asked. A test can thus fill several families at once
    // and let the type decide which one is read.
    transactionParametersS values;
    QStringList received; // "generated <type>", "inputs <n>", with the thread they came on
    QList<chosenInputS> inputs;
    transactionParametersS generated;

    transactionParametersS transactionParameters(quint32) override { return values; }
    // Keeps the values and logs the call. The logged type is the full wallet type, token index
    // included, unlike the type that the library functions get.
    void acceptGeneratedParameters(quint32 walletType, const transactionParametersS& g) override
    {
        generated = g;
        received.append(QStringLiteral("generated %1%2").arg(hex(walletType), threadMark()));
    }
    void acceptChosenInputs(const QList<chosenInputS>& in) override
    {
        inputs = in;
        received.append(QStringLiteral("inputs %1%2").arg(in.size()).arg(threadMark()));
    }
    // The object whose thread and lifetime the write-back has to respect. Here it is the parameter
    // source itself.
    QObject* parametersObject() override { return this; }

private:
    // Empty when the call arrives on the object's own thread. Any other thread adds " elsewhere",
    // which breaks the comparison of the received lines, so every such comparison also checks the
    // thread.
    QString threadMark() const
    {
        return QThread::currentThread() == thread() ? QString() : QStringLiteral(" elsewhere");
    }
};

// Every answer in arrival order, one line each.
class Answers : public QObject {
public:
    // All connections are queued with this object as context, so lines grows on the test thread
    // while its event loop runs and needs no lock. Pass parameters only if the object outlives the
    // answers, because the first handler reads it when an answer is delivered.
    Answers(KtLib* lib, TestParameters* parameters = nullptr)
    {
        auto add = [this](const QString& line) { lines.append(line); };
        connect(
            lib, &KtLib::transactionGenerated, this,
            [this, add, parameters](
                ErrorCode err, uchar device, KtInfo::WalletTypeE type, QByteArray data, QString from) {
                // What the parameter object had received when the answer came.
                add(QStringLiteral("generated %1 %2 %3 %4 %5 [%6]")
                        .arg(hex(err))
                        .arg(device)
                        .arg(hex(quint32(type)), QString::fromLatin1(data.toHex()), from,
                            parameters ? parameters->received.join(',') : QString()));
                last = data;
            },
            Qt::QueuedConnection);
        // Device and sender are left out of this line, and so is the state of the parameter
        // object. A write-back after an unsigned generation must be checked separately.
        connect(
            lib, &KtLib::unsignedTransactionGenerated, this,
            [add](ErrorCode err, uchar, KtInfo::WalletTypeE type, QByteArray data, QString) {
                add(QStringLiteral("unsigned %1 %2 %3")
                        .arg(hex(err), hex(quint32(type)), QString::fromLatin1(data.toHex())));
            },
            Qt::QueuedConnection);
        connect(
            lib, &KtLib::dataSigned, this,
            [add](ErrorCode err, uchar, KtInfo::WalletTypeE type, QByteArray signature, QByteArray key,
                QString from, KtInfo::SignDataTypeE kind) {
                add(QStringLiteral("signed %1 %2 %3 %4 %5 %6")
                        .arg(hex(err), hex(quint32(type)), QString::fromLatin1(signature.toHex()),
                            QString::fromLatin1(key.toHex()), from)
                        .arg(int(kind)));
            },
            Qt::QueuedConnection);
        connect(
            lib, &KtLib::transactionSent, this,
            [add](ErrorCode err, KtInfo::WalletTypeE type, QByteArray data, qulonglong id, bool testOnly,
                QString replacing, QString context) {
                add(QStringLiteral("sent %1 %2 %3 %4 %5 %6 %7")
                        .arg(hex(err), hex(quint32(type)), QString::fromLatin1(data.toHex()), hex(id))
                        .arg(testOnly)
                        .arg(replacing, context));
            },
            Qt::QueuedConnection);
        connect(
            lib, &KtLib::broadcastRefused, this,
            [add](KtInfo::WalletTypeE type, QString reason, QString context) {
                add(QStringLiteral("refused %1 %2 %3").arg(hex(quint32(type)), reason, context));
            },
            Qt::QueuedConnection);
        // The text argument is left out. Status comes first, then the error and the wallet type in
        // hexadecimal, as in "network 0 9000 ffffffff".
        connect(
            lib, &KtLib::networkStatus, this,
            [add](KtInfo::NetworkStatusE status, ErrorCode err, QString, KtInfo::WalletTypeE type) {
                add(QStringLiteral("network %1 %2 %3")
                        .arg(int(status))
                        .arg(hex(quint32(err)), hex(quint32(type))));
            },
            Qt::QueuedConnection);
        connect(
            lib, &KtLib::logIt, this,
            [add](KtInfo::DebugLevelE level, QString message) {
                add(QStringLiteral("log %1 %2").arg(int(level)).arg(message));
            },
            Qt::QueuedConnection);
    }
    QStringList lines;
    QByteArray last;
};

// The observer may be called on a worker, while the test clears and reads the list on its own
// thread.
std::mutex wipeLock;
QList<QPair<size_t, bool>> wipes; // length, all zero

// Looks at the bytes at the moment of the call, so an entry such as {4, true} says that a
// four-byte secret was already all zero when it was reported.
void observeWipe(const uint8_t* data, size_t size)
{
    bool zero = true;
    for (size_t i = 0; i < size; ++i)
        zero = zero && data[i] == 0;
    std::lock_guard l(wipeLock);
    wipes.append({ size, zero });
}

KtAmount amount(uint64_t v)
{
    return KtAmount(v);
}

// The least significant word first, as the block holds amounts.
QString words(const uint64_t (&w)[4])
{
    return QStringLiteral("%1 %2 %3 %4").arg(hex(w[0]), hex(w[1]), hex(w[2]), hex(w[3]));
}

constexpr quint32 kEthereum = 0x1000000;
// The parts combine by OR to 0x23000007: the network's bit 0x1000000 merges into the 0x22000000 of
// the token kind. Tests of the type sent to the library depend on which of these parts is removed.
constexpr quint32 kErc20OnEthereum = 0x22000000 | kEthereum | 0x7; // token index 7
constexpr quint32 kCustomNetwork = 0x1020000 | 0x3000; // the user-added network of index 3
// Combines to 0x23023002, where 3 is the network's index and 2 the token's. Both indices are
// nonzero and different, so that removing the wrong one shows.
constexpr quint32 kErc20OnCustom = 0x22000000 | kCustomNetwork | 0x2;
constexpr quint32 kVelasEvm = 0xC0000;
constexpr quint32 kTron = 0xA0000;
// Combines to 0x220a0004.
constexpr quint32 kTrc20 = 0x22000000 | kTron | 0x4;
constexpr quint32 kSolana = 0x120000;
constexpr quint32 kCardano = 0xE0000;
constexpr quint32 kBnb = 0x80000;
constexpr quint32 kCryptoOrg = 0x140000;
constexpr quint32 kPolkadot = 0x100000;
constexpr quint32 kStellar = 0x7;
constexpr quint32 kRipple = 0x6;
constexpr quint32 kEos = 0x60000;
constexpr quint32 kBitcoin = 0;
constexpr quint32 kLitecoin = 3;
constexpr quint32 kTon = 0x160000;

// Mixed case on purpose of the comparison: the packed call data must carry this text unchanged.
const QString kContract = QStringLiteral("0xdAC17F958D2ee523a2206206994597C13D831ec7");
// A Base58 text of 32 bytes, and one of 31.
const QString kMint = QStringLiteral("EPjFWdd5AufqSSqeM2qN1xzybapC8G4wEGGkZwyTDt1v");
// Valid Base58 of the wrong length, which separates a length check from a check of the alphabet.
const QString kShortBase58 = QString::fromStdString(encodeBase58(std::vector<uint8_t>(31, 0x5C)));

// Order of the arguments: transaction id, output index, value, address, flag. The flag becomes the
// addressType of the packed input record.
chosenInputS input(const QString& txId, int index, uint64_t value, const QString& address, quint8 flag)
{
    return chosenInputS{ txId, index, uint256_t(value), address, flag };
}

} // namespace

// The slots share the globals above and run one after another. A slot with the suffix _data
// supplies the rows for the slot of the same name.
class KtLibTransactionsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. The other seen values,
    // sendBuffer and sendReply keep their contents, so a test should read them only after a call
    // of its own and set the reply when it matters.
    void init()
    {
        std::lock_guard l(callLock);
        calls.clear();
        answer = exchangeAnswer = decodeAnswer = 0x9000;
        std::memset(&seenBlock, 0, sizeof seenBlock);
        sawExchange = false;
        fillIn = nullptr;
        decodedInputs.clear();
        idAnswer.clear();
    }

    // ---- the parameter block ----

    void bitcoinBlockWithAndWithoutInputs()
    {
        // Packs once without inputs and once with three, each into a PackedParameters of its own,
        // because the views are references into that object.
        transactionParametersS p;
        p.bitcoin.destination = QStringLiteral("bc1qdestination");
        p.bitcoin.changeAddress = QStringLiteral("bc1qchange");
        // The constructor takes the most significant word first, while the block holds the least
        // significant first. The amount therefore reads "1234 5 0 0" in the block.
        p.bitcoin.amount = KtAmount(uint256_t(0, 0, 5, 0x1234)); // above 64 bits
        p.bitcoin.fee = amount(777);
        PackedParameters none;
        QCOMPARE(none.pack(kLitecoin, p), KtInfo::EC_NO_ERROR);
        const auto& b = none.view().bitcoin;
        // Without chosen inputs the block has a null list and a count of 0, while the single
        // output is still there.
        QCOMPARE(b.inputs, nullptr);
        QCOMPARE(b.inputCount, 0u);
        QCOMPARE(b.outputCount, 1u);
        QCOMPARE(QByteArray(b.outputs->destination), QByteArray("bc1qdestination"));
        QCOMPARE(words(b.outputs->amount), QStringLiteral("1234 5 0 0"));
        QCOMPARE(b.fee, 777u);
        QCOMPARE(b.fetchPreviousTransactions, 1);
        QCOMPARE(QByteArray(b.changeAddress), QByteArray("bc1qchange"));

        // The second input has the longest texts that fit, 95 characters for the id and 128 for
        // the address. One character more of either is refused in refusedFields.
        p.bitcoin.inputs = { input(QString(64, QLatin1Char('a')), 0, 1000, "addr0", 4),
            input(QString(95, QLatin1Char('b')), 7, 2000, QString(128, QLatin1Char('c')), 2),
            input(QStringLiteral("cd"), 2, 3000, "addr2", 0) };
        PackedParameters three;
        QCOMPARE(three.pack(kBitcoin, p), KtInfo::EC_NO_ERROR);
        // Pins the size of the record shared with the library: 744 bytes for three inputs is 248
        // bytes each. A changed field or alignment in unspentInputS fails here.
        QCOMPARE(three.inputRecords().size() * sizeof(unspentInputS), size_t(744));
        const auto& t = three.view().bitcoin;
        QCOMPARE(t.inputCount, 3u);
        // The middle record is checked most closely, because a wrong record size or a text running
        // over its field would damage it first.
        QCOMPARE(t.inputs[1].vout, 7);
        QCOMPARE(t.inputs[1].amount, 2000u);
        QCOMPARE(QByteArray(t.inputs[1].txid), QByteArray(95, 'b'));
        QCOMPARE(QByteArray(t.inputs[1].address), QByteArray(128, 'c'));
        QCOMPARE(t.inputs[0].addressType, 4);
        QCOMPARE(QByteArray(t.inputs[2].address), QByteArray("addr2"));
    }

    // Each row gives the wallet type, the call and the contract, then the expected selector, call
    // data and ticker. The ticker put in is "LONGTICKER", so "LONGTICK" shows the cut to eight
    // characters and an empty ticker shows that the field was left out.
    void evmCalls_data()
    {
        QTest::addColumn<quint32>("type");
        QTest::addColumn<int>("call");
        QTest::addColumn<QString>("contract");
        QTest::addColumn<QByteArray>("customData");
        QTest::addColumn<quint32>("selector");
        QTest::addColumn<QByteArray>("callData");
        QTest::addColumn<QByteArray>("ticker");
        const QByteArray contract = kContract.toLatin1();
        // A coin transfer without a call ignores contract and custom data even when both are
        // filled, so values left over from an earlier token transfer do not reach the block.
        QTest::newRow("native coin") << kEthereum << int(KtInfo::ETHC_None) << kContract
                                     << QByteArray("ignored") << 0u << QByteArray() << QByteArray();
        // The token type alone turns a missing call into a transfer, and the contract address then
        // travels as text in the custom data field.
        QTest::newRow("ERC-20 without a call is a transfer")
            << kErc20OnEthereum << int(KtInfo::ETHC_None) << kContract << QByteArray()
            << quint32(ETHC_Transfer) << contract << QByteArray("LONGTICK");
        QTest::newRow("approve") << kErc20OnEthereum << int(KtInfo::ETHC_Approve) << kContract << QByteArray()
                                 << quint32(ETHC_Approve) << contract << QByteArray("LONGTICK");
        // The six decoded bytes go out as they are, with selector 1 and no ticker. The contract
        // address does not take their place.
        QTest::newRow("own call data")
            << kEthereum << int(KtInfo::ETHC_Unknown) << kContract << QByteArray::fromHex("a9059cbb00ff")
            << 1u << QByteArray::fromHex("a9059cbb00ff") << QByteArray();
        // The same call as in the next row, with another contract, becomes a plain transfer. The
        // address is given in capitals and without "0x", so the choice must not depend on the
        // spelling, and the text is still passed on as given.
        QTest::newRow("safe transfer of a plain-transfer contract")
            << kEthereum << int(KtInfo::ETHC_SafeTransferFrom)
            << QStringLiteral("06012C8CF97BEAD5DEAE237070F9587F8E7A266D") << QByteArray()
            << quint32(ETHC_Transfer) << QByteArray("06012C8CF97BEAD5DEAE237070F9587F8E7A266D")
            << QByteArray("LONGTICK");
        QTest::newRow("safe transfer of another contract")
            << kEthereum << int(KtInfo::ETHC_SafeTransferFrom) << kContract << QByteArray()
            << quint32(ETHC_SafeTransferFrom) << contract << QByteArray("LONGTICK");
        // Although the type is a token, a broken call must not fall back to a transfer: the
        // selector is all ones and neither contract nor ticker is packed.
        QTest::newRow("a broken call carries nothing")
            << kErc20OnEthereum << int(KtInfo::ETHC_errCall) << kContract << QByteArray() << 0xFFFFFFFFu
            << QByteArray() << QByteArray();
        QTest::newRow("Velas EVM packs as Ethereum")
            << kVelasEvm << int(KtInfo::ETHC_Transfer) << kContract << QByteArray() << quint32(ETHC_Transfer)
            << contract << QByteArray("LONGTICK");
    }

    void evmCalls()
    {
        QFETCH(quint32, type);
        QFETCH(int, call);
        QFETCH(QString, contract);
        QFETCH(QByteArray, customData);
        QFETCH(quint32, selector);
        QFETCH(QByteArray, callData);
        QFETCH(QByteArray, ticker);
        transactionParametersS p;
        auto& e = p.ethereum;
        e.destination = QStringLiteral("0x8ba1f109551bD432803012645Ac136ddd64DBA72");
        e.amount = amount(5);
        e.gasLimit = amount(21000);
        e.gasPrice = amount(30);
        // All 256 bits set stands for a nonce left open, and the block then holds -1. The priority
        // fee is not set here and must come out as -1 too.
        e.nonce = KtAmount(uint256_t(~0ull, ~0ull, ~0ull, ~0ull));
        e.chainId = 1337;
        e.multiplier = amount(1000000);
        e.currencyTicker = QStringLiteral("LONGTICKER");
        e.callFunction = KtInfo::EthCallE(call);
        e.currencyAddress = contract;
        e.customData = customData;
        PackedParameters packed;
        QCOMPARE(packed.pack(type, p), KtInfo::EC_NO_ERROR);
        const auto& b = packed.view().evm;
        QCOMPARE(b.callFunction, selector);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(b.customData), int(b.customDataLength)), callData);
        // Pointer and length must agree: empty call data is a null pointer, not a pointer to
        // nothing.
        QCOMPARE(b.customData == nullptr, callData.isEmpty());
        QCOMPARE(QByteArray(b.currencyTicker), ticker);
        QCOMPARE(b.nonce, -1);
        QCOMPARE(b.priorityFee, -1);
        QCOMPARE(b.gasLimit, 21000u);
        QCOMPARE(b.gasPrice, 30u);
        QCOMPARE(b.chainId, 1337);
        QCOMPARE(b.multiplier[0], 1000000u);
        QCOMPARE(QByteArray(b.destination), e.destination.toLatin1());
    }

    // Expected are the transfer type in the block and whether its 32 hash bytes are other than
    // zero. All-zero bytes mean that the hash was left open.
    void solanaHashAndMint_data()
    {
        QTest::addColumn<QString>("hash");
        QTest::addColumn<QString>("mint");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("hashSet");
        const QString hexHash = QStringLiteral("0x") + QString(64, QLatin1Char('a'));
        QTest::newRow("Base58 hash, coin") << kMint << QString() << 0 << true;
        QTest::newRow("hexadecimal hash with 0x") << hexHash << QString() << 0 << true;
        // A hash of the wrong length is treated like a missing one and packing succeeds. A mint of
        // the same 31 bytes is refused in refusedFields.
        QTest::newRow("Base58 of 31 bytes leaves the hash open") << kShortBase58 << QString() << 0 << false;
        QTest::newRow("no hash") << QString() << QString() << 0 << false;
        QTest::newRow("a token's mint makes a token transfer") << QString() << kMint << 1 << false;
        // In Base58 each leading '1' stands for one zero byte, so 32 of them decode to 32 zero
        // bytes. Such a mint has a valid length but means no token, hence type 0.
        QTest::newRow("a zero mint sends the coin")
            << QString() << QString(32, QLatin1Char('1')) << 0 << false;
    }

    void solanaHashAndMint()
    {
        QFETCH(QString, hash);
        QFETCH(QString, mint);
        QFETCH(int, type);
        QFETCH(bool, hashSet);
        transactionParametersS p;
        p.solana.destination = QStringLiteral("9WzDXwBbmkg8ZTbNMqUxvQRAyrZzDsGYdLVL9zYtAWWM");
        p.solana.refBlockHash = hash;
        p.solana.currencyAddress = mint;
        // Forty characters go in and 32 must come out. The comparison reads up to the NUL, so it
        // also shows that the cut text is ended.
        p.solana.currencyTicker = QString(40, QLatin1Char('T'));
        PackedParameters packed;
        QCOMPARE(packed.pack(kSolana, p), KtInfo::EC_NO_ERROR);
        const auto& b = packed.view().solana;
        QCOMPARE(int(b.type), type);
        const QByteArray blockHash(reinterpret_cast<const char*>(b.refBlockHash), 32);
        QCOMPARE(blockHash != QByteArray(32, '\0'), hashSet);
        QCOMPARE(QByteArray(b.currencyTicker), QByteArray(32, 'T'));
        QCOMPARE(b.instructions, nullptr);
        // The chosen hash comes back as Base58.
        transactionParametersS back;
        packed.generatedValues(kSolana, &back);
        // Only the Base58 row can be compared as text. The hash given in hexadecimal would come
        // back in Base58 and so differ from its input.
        if (hashSet && hash == kMint)
            QCOMPARE(back.solana.refBlockHash, kMint);
    }

    // Prepared instructions go to the library as pointers to lists. Lists left empty, here
    // signatures and lookup tables, must be null pointers rather than pointers to empty lists.
    void solanaPreparedListsAreTheBlocks()
    {
        transactionParametersS p;
        p.solana.type = KtInfo::SF_CustomInstructions;
        p.solana.prepared.instructions.resize(2);
        p.solana.prepared.staticKeys = { std::vector<uint8_t>(32, 1) };
        // The header entries map by position: entry 0 becomes numRequiredSignatures and entry 2
        // becomes numReadonlyUnsigned. Different values make a swap visible.
        p.solana.prepared.header[0] = 1;
        p.solana.prepared.header[2] = 2;
        PackedParameters packed;
        QCOMPARE(packed.pack(kSolana, p), KtInfo::EC_NO_ERROR);
        const auto& b = packed.view().solana;
        QCOMPARE(b.type, 254);
        QVERIFY(b.instructions && b.instructions->size() == 2);
        QVERIFY(b.staticKeys && b.staticKeys->size() == 1);
        QCOMPARE(b.signatures, nullptr);
        QCOMPARE(b.lookupTables, nullptr);
        QCOMPARE(b.numRequiredSignatures, 1);
        QCOMPARE(b.numReadonlyUnsigned, 2);
    }

    // One parameter object collects the fields of all these families, and each pack reads the
    // family its type names. The values are placed at limits or at open markers where a family has
    // them, since the field widths differ between families.
    void accountFamiliesByFieldName()
    {
        transactionParametersS p;
        p.tron.destination = "TJRabPrwbZy45sbavfcjinPJC18kjpRTv8";
        // Sixty-four set bits are enough to mark the time stamp as open here, and the block gets
        // -1. The fee limit is never set and must give -1 as well.
        p.tron.timeStamp = KtAmount(uint256_t(~0ull));
        p.tron.refBlockBytes = 0xFFFFFFFF;
        p.tron.refBlockHash = KtAmount(uint256_t(0x0102030405060708ull));
        p.tron.currencyAddress = "TR7NHqjeKQxGTCi8q8ZY4pL8otSzgjLj6t";
        // The Tron block holds 39 characters of the ticker, unlike the 32 of Solana and Cardano.
        // Signing has its own limit of 32 for the same text.
        p.tron.currencyTicker = QString(45, QLatin1Char('U'));
        PackedParameters tron;
        QCOMPARE(tron.pack(kTrc20, p), KtInfo::EC_NO_ERROR);
        QCOMPARE(tron.view().tron.callFunction, quint32(ETHC_Transfer));
        QCOMPARE(QByteArray(tron.view().tron.currencyTicker), QByteArray(39, 'U'));
        QCOMPARE(tron.view().tron.feeLimit, -1);
        QCOMPARE(tron.view().tron.timeStamp, -1);
        // The number is stored with its lowest byte first, so 0x0102030405060708 begins with 8.
        QCOMPARE(tron.view().tron.refBlockHash[0], 8);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(tron.view().tron.customData),
                     int(tron.view().tron.customDataLength)),
            p.tron.currencyAddress.toLatin1());

        p.bnb.destination = "bnb1grpf0955h0ykzq3ar5nmum7y6gdfl6lxfn46h2";
        p.bnb.memo = "memo";
        p.bnb.networkId = "Binance-Chain-Tigris";
        // Fifteen characters are the most that fit, and sixteen are refused rather than cut.
        p.bnb.currencyAddress = QString(15, QLatin1Char('B'));
        p.bnb.callFunction = KtInfo::BNBC_TransferOut;
        p.bnb.sourceNum = 714;
        PackedParameters bnb;
        QCOMPARE(bnb.pack(kBnb, p), KtInfo::EC_NO_ERROR);
        QCOMPARE(QByteArray(bnb.view().bnb.memo), QByteArray("memo"));
        QCOMPARE(QByteArray(bnb.view().bnb.networkId), QByteArray("Binance-Chain-Tigris"));
        QCOMPARE(bnb.view().bnb.callFunction, 0x800819C0u);
        // An expiry that is not set goes out as all ones, not as 0.
        QCOMPARE(bnb.view().bnb.expireTime, ~0ull);
        QCOMPARE(bnb.view().bnb.sourceNum, 714u);

        p.cryptoOrg.destination = "cro1w2kvwrzp23aq54n3amwav4yy4a9ahq2kz2wtmj";
        // The names differ between the two sides for this family: gasPrice goes to feeAmount,
        // currencyAddress to denomination, nonce to sequence and timeOutBlock to timeoutHeight.
        p.cryptoOrg.gasPrice = amount(5000);
        p.cryptoOrg.gasLimit = amount(200000);
        p.cryptoOrg.currencyAddress = "basecro";
        // The longest memo that fits. With 257 characters packing is refused.
        p.cryptoOrg.memo = QString(256, QLatin1Char('m'));
        p.cryptoOrg.nonce = amount(12);
        p.cryptoOrg.timeOutBlock = KtAmount(uint256_t(~0ull));
        PackedParameters cro;
        QCOMPARE(cro.pack(kCryptoOrg, p), KtInfo::EC_NO_ERROR);
        const auto& c = cro.view().cryptoOrg;
        QCOMPARE(c.feeAmount, 5000u);
        QCOMPARE(c.gasLimit, 200000u);
        QCOMPARE(QByteArray(c.denomination), QByteArray("basecro"));
        QCOMPARE(c.sequence, 12u);
        QCOMPARE(QByteArray(c.memo), QByteArray(256, 'm'));
        QCOMPARE(c.timeoutHeight, ~0ull);
        // The account number and the chain id were not set. The first is marked open with all
        // ones, the second stays an empty text.
        QCOMPARE(c.accountNumber, ~0ull);
        QCOMPARE(c.chainId[0], '\0');

        p.eos.destination = "receiver1111";
        p.eos.destinationOwner = "EOSowner";
        p.eos.memo = "eos memo";
        // A negative stake must survive, so the field has to stay signed on the whole way.
        p.eos.netStake = -3;
        p.eos.refBlockNum = 77;
        PackedParameters eos;
        QCOMPARE(eos.pack(kEos, p), KtInfo::EC_NO_ERROR);
        QCOMPARE(QByteArray(eos.view().eos.destinationOwner), QByteArray("EOSowner"));
        QCOMPARE(QByteArray(eos.view().eos.destinationActive), QByteArray());
        QCOMPARE(QByteArray(eos.view().eos.memo), QByteArray("eos memo"));
        QCOMPARE(eos.view().eos.netStake, -3);
        QCOMPARE(eos.view().eos.refBlockNum, 77u);

        p.cardano.destination = "addr1destination";
        // Fifty-six hexadecimal digits make 28 bytes, so index 27 is the last one and must hold
        // AA.
        p.cardano.poolHash = QString(56, QLatin1Char('a'));
        // A leading byte 01 and 56 digits make 29 bytes: index 0 holds 1 and index 28 holds BB.
        p.cardano.delegatedRep = "01" + QString(56, QLatin1Char('b'));
        p.cardano.currencyTicker = QString(40, QLatin1Char('A'));
        p.cardano.ttl = 3600;
        p.cardano.delegation = KtInfo::DT_Delegate;
        PackedParameters ada;
        QCOMPARE(ada.pack(kCardano, p), KtInfo::EC_NO_ERROR);
        QCOMPARE(ada.view().cardano.poolHash[27], 0xAA);
        QCOMPARE(ada.view().cardano.delegatedRep[0], 1);
        QCOMPARE(ada.view().cardano.delegatedRep[28], 0xBB);
        QCOMPARE(QByteArray(ada.view().cardano.currencyTicker), QByteArray(32, 'A'));
        QCOMPARE(ada.view().cardano.ttl, 3600u);
        QCOMPARE(ada.view().cardano.delegation, 4u);
        QCOMPARE(QByteArray(ada.view().cardano.outputs->destination), QByteArray("addr1destination"));

        p.polkadot.destination = "15oF4uVJwmo4TdGW7VfQxNLavjCXviqxT9S1MgbjMNHr6Sp5";
        p.polkadot.type = KtInfo::DF_BalanceSendKeepAlive;
        p.polkadot.tip = amount(3);
        p.polkadot.era = 64;
        p.polkadot.nonce = amount(9);
        PackedParameters dot;
        QCOMPARE(dot.pack(kPolkadot, p), KtInfo::EC_NO_ERROR);
        QCOMPARE(dot.view().polkadot.type, 1);
        QCOMPARE(dot.view().polkadot.tip, 3u);
        QCOMPARE(dot.view().polkadot.era, 64u);
        QCOMPARE(dot.view().polkadot.nonce, 9);

        p.stellar.destination = "GA";
        p.stellar.memo = "hello";
        // The value 0xFF must reach the block unchanged, so the field may not be reduced to a yes
        // or no.
        p.stellar.createDestination = 0xFF;
        PackedParameters xlm;
        QCOMPARE(xlm.pack(kStellar, p), KtInfo::EC_NO_ERROR);
        QCOMPARE(xlm.view().stellar.createDestination, 0xFF);
        QCOMPARE(QByteArray(xlm.view().stellar.memo), QByteArray("hello"));
        p.ripple.destination = "rA";
        p.ripple.destinationTag = "12345";
        PackedParameters xrp;
        QCOMPARE(xrp.pack(kRipple, p), KtInfo::EC_NO_ERROR);
        QCOMPARE(QByteArray(xrp.view().ripple.destinationTag), QByteArray("12345"));
    }

    // Most values are one step past what the packing tests accept: 129 characters where 128 fit,
    // 96 where 95 fit, 16 where 15 fit, 257 where 256 fit. The others have a wrong length, digits
    // outside the alphabet, or a wallet type that has no parameter block.
    void refusedFields_data()
    {
        QTest::addColumn<quint32>("type");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        const QString long129 = QString(129, QLatin1Char('d'));
        QTest::newRow("Ethereum destination") << kEthereum << "destination" << long129;
        QTest::newRow("Bitcoin destination") << kBitcoin << "destination" << long129;
        QTest::newRow("Cardano destination") << kCardano << "destination" << long129;
        QTest::newRow("Bitcoin input id") << kBitcoin << "inputTxId" << QString(96, QLatin1Char('a'));
        QTest::newRow("Bitcoin input address") << kBitcoin << "inputAddress" << long129;
        QTest::newRow("BNB token symbol") << kBnb << "currencyAddress" << QString(16, QLatin1Char('B'));
        QTest::newRow("Crypto.org denomination")
            << kCryptoOrg << "currencyAddress" << QString(16, QLatin1Char('c'));
        QTest::newRow("Crypto.org memo") << kCryptoOrg << "memo" << QString(257, QLatin1Char('m'));
        QTest::newRow("Cardano token unit") << kCardano << "currencyAddress" << long129;
        // 58 digits are valid hexadecimal but give 29 bytes for a field of 28. The two rows after
        // it have a digit outside the alphabet and an odd count of digits.
        QTest::newRow("Cardano pool hash too long")
            << kCardano << "poolHash" << QString(58, QLatin1Char('a'));
        QTest::newRow("Cardano pool hash not hexadecimal")
            << kCardano << "poolHash" << QString(56, QLatin1Char('g'));
        QTest::newRow("Cardano pool hash of odd length")
            << kCardano << "poolHash" << QString(55, QLatin1Char('a'));
        QTest::newRow("Cardano DRep too long") << kCardano << "delegatedRep" << QString(60, QLatin1Char('b'));
        QTest::newRow("Solana mint of 31 bytes") << kSolana << "currencyAddress" << kShortBase58;
        QTest::newRow("Solana mint not Base58") << kSolana << "currencyAddress" << QStringLiteral("0OIl");
        QTest::newRow("a family without an arm") << kTon << "destination" << QString("EQ");
        QTest::newRow("fiat") << 0x1FE0000u << "destination" << QString("x");
    }

    // Checks each refusal twice: on PackedParameters itself and through both generation calls of
    // the bridge.
    void refusedFields()
    {
        QFETCH(quint32, type);
        QFETCH(QString, field);
        QFETCH(QString, value);
        TestParameters parameters;
        transactionParametersS& p = parameters.values;
        // A valid input has to exist before the two input rows can overwrite its id or address.
        p.bitcoin.inputs = { input("ab", 0, 1, "addr", 0) };
        // The value goes into every family that has a field of this name, and the wallet type
        // decides which of them is read.
        if (field == "destination")
            p.bitcoin.destination = p.ethereum.destination = p.cardano.destination = value;
        else if (field == "inputTxId")
            p.bitcoin.inputs[0].txId = value;
        else if (field == "inputAddress")
            p.bitcoin.inputs[0].address = value;
        else if (field == "currencyAddress")
            p.bnb.currencyAddress = p.cryptoOrg.currencyAddress = p.cardano.currencyAddress
                = p.solana.currencyAddress = value;
        else if (field == "memo")
            p.cryptoOrg.memo = value;
        else if (field == "poolHash")
            p.cardano.poolHash = value;
        else if (field == "delegatedRep")
            p.cardano.delegatedRep = value;
        PackedParameters packed;
        QCOMPARE(packed.pack(type, p), KtInfo::EC_WRONG_PARAMETER_VALUE);
        // A refusal must leave no half-filled block: all bytes, padding included, are compared
        // with zero.
        QCOMPARE(
            QByteArray(reinterpret_cast<const char*>(&packed.view()), sizeof(generateTransactionParameters)),
            QByteArray(sizeof(generateTransactionParameters), '\0'));

        // Through the bridge: the answer, and no library call.
        KtLib lib(scriptedApi());
        Answers answers(&lib, &parameters);
        lib.GenerateTransaction(2, KtInfo::WalletTypeE(type), "from", "pw", &parameters);
        lib.GenerateUnsignedTransaction(2, KtInfo::WalletTypeE(type), "from", &parameters);
        QTRY_COMPARE(answers.lines.size(), 2);
        // The two answers can come in either order. Sorting puts "generated" before "unsigned", so
        // the indices below are fixed.
        answers.lines.sort(); // two workers
        // Status 6af0 is the refused parameter value. The two spaces after the type enclose the
        // empty transaction data, and the empty brackets show that nothing was written back.
        QCOMPARE(answers.lines[0], QStringLiteral("generated 6af0 2 %1  from []").arg(hex(type)));
        QCOMPARE(answers.lines[1], QStringLiteral("unsigned 6af0 %1 ").arg(hex(type)));
        QVERIFY(callLines().isEmpty());
        QVERIFY(parameters.received.isEmpty());
    }

    void writtenBackValues()
    {
        generateTransactionParameters b;
        std::memset(&b, 0, sizeof b);
        transactionParametersS p;
        p.ethereum.gasLimit = amount(1);
        p.tron.currencyTicker = "kept";
        // Packs p, lets fill change the block as the library would, and copies the generated
        // values into a duplicate of p. Starting from p lets verify see both what was replaced and
        // what must stay. A failing QCOMPARE leaves the lambda alone, so the checks after it still
        // run.
        auto check = [&](quint32 type, auto fill, auto verify) {
            PackedParameters packed;
            QCOMPARE(packed.pack(type, p), KtInfo::EC_NO_ERROR);
            fill(packed.block());
            transactionParametersS out = p;
            packed.generatedValues(type, &out);
            verify(out);
        };
        check(
            kEthereum, [](generateTransactionParameters* g) { g->evm.nonce = 41; },
            [](const transactionParametersS& o) {
                QCOMPARE(o.ethereum.nonce, KtAmount(uint64_t(41)));
                QCOMPARE(o.ethereum.gasLimit, KtAmount(uint64_t(1))); // not written back
            });
        check(
            kTron,
            [](generateTransactionParameters* g) {
                g->tron.expiration = 5;
                g->tron.timeStamp = 6;
                g->tron.refBlockBytes = 7;
                const uint64_t hash = 0x1122334455667788ull;
                // Copied in the machine's own byte order, so the value read back has to equal the
                // same 64-bit number.
                std::memcpy(g->tron.refBlockHash, &hash, 8);
            },
            [](const transactionParametersS& o) {
                QCOMPARE(o.tron.expiration.low64(), 5u);
                QCOMPARE(o.tron.timeStamp.low64(), 6u);
                QCOMPARE(o.tron.refBlockBytes, 7u);
                QCOMPARE(o.tron.refBlockHash.low64(), 0x1122334455667788ull);
                QCOMPARE(o.tron.currencyTicker, QStringLiteral("kept"));
            });
        check(
            kCardano,
            [](generateTransactionParameters* g) {
                g->cardano.ttl = 99;
                g->cardano.fee = 170000;
            },
            [](const transactionParametersS& o) {
                QCOMPARE(o.cardano.ttl, 99u);
                QCOMPARE(o.cardano.fee.low64(), 170000u);
            });
        check(
            kCryptoOrg,
            [](generateTransactionParameters* g) {
                // Goes the way back of the packing: sequence returns as nonce and timeoutHeight as
                // timeOutBlock.
                g->cryptoOrg.sequence = 3;
                g->cryptoOrg.timeoutHeight = 1000;
            },
            [](const transactionParametersS& o) {
                QCOMPARE(o.cryptoOrg.nonce.low64(), 3u);
                QCOMPARE(o.cryptoOrg.timeOutBlock.low64(), 1000u);
            });
        check(
            kEos,
            [](generateTransactionParameters* g) {
                g->eos.expiration = 11;
                g->eos.refBlockNum = 12;
                g->eos.refBlockPrefix = 13;
            },
            [](const transactionParametersS& o) {
                QCOMPARE(o.eos.expiration.low64(), 11u);
                QCOMPARE(o.eos.refBlockNum, 12u);
                QCOMPARE(o.eos.refBlockPrefix.low64(), 13u);
            });
        check(
            kBnb,
            [](generateTransactionParameters* g) {
                g->bnb.nonce = 21;
                g->bnb.accountNumber = 22;
            },
            [](const transactionParametersS& o) {
                QCOMPARE(o.bnb.nonce.low64(), 21u);
                QCOMPARE(o.bnb.accountNumber.low64(), 22u);
            });
        check(
            kStellar,
            [](generateTransactionParameters* g) {
                g->stellar.nonce = 31;
                // Shows that the library's decision about creating the destination comes back too,
                // next to the nonce.
                g->stellar.createDestination = 1;
            },
            [](const transactionParametersS& o) {
                QCOMPARE(o.stellar.nonce.low64(), 31u);
                QCOMPARE(o.stellar.createDestination, 1);
            });
        check(
            kBitcoin, [](generateTransactionParameters* g) { g->bitcoin.fee = 1546; },
            [](const transactionParametersS& o) { QCOMPARE(o.bitcoin.fee.low64(), 1546u); });
        check(
            kPolkadot, [](generateTransactionParameters* g) { g->polkadot.nonce = 8; },
            [](const transactionParametersS& o) { QCOMPARE(o.polkadot.nonce.low64(), 8u); });
        check(
            kRipple, [](generateTransactionParameters* g) { g->ripple.nonce = 4; },
            [](const transactionParametersS& o) { QCOMPARE(o.ripple.nonce.low64(), 4u); });
    }

    // ---- generation and signing ----

    void generationSendsTheNetworkAndWritesBackBeforeTheAnswer()
    {
        // Runs three generations in a row on one bridge: a successful one, a failing one and an
        // unsigned one. The line numbers in answers count on from one step to the next.
        KtLib lib(scriptedApi());
        TestParameters parameters;
        parameters.values.ethereum.destination = "0x8ba1f109551bD432803012645Ac136ddd64DBA72";
        parameters.values.ethereum.currencyAddress = kContract;
        Answers answers(&lib, &parameters);
        fillIn = [](generateTransactionParameters* p) { p->evm.nonce = 17; };
        // The observer is shared by all SecretBytes, so it is set just before the generation and
        // taken away again below. Otherwise later wipes would go into the list too.
        SecretBytes::wipeObserver = observeWipe;
        {
            std::lock_guard l(wipeLock);
            wipes.clear();
        }
        lib.GenerateTransaction(1, KtInfo::WalletTypeE(kErc20OnEthereum), "0xsender", "pass", &parameters);
        QTRY_COMPARE(answers.lines.size(), 1);
        // The part in brackets is what the parameter object had received when the answer was
        // delivered. With the write-back inside it, the order of the two is proven: a receiver of
        // the answer already finds the new nonce.
        QCOMPARE(answers.lines[0],
            QStringLiteral("generated 9000 1 %1 010203 0xsender [generated %1]").arg(hex(kErc20OnEthereum)));
        QCOMPARE(parameters.generated.ethereum.nonce.low64(), 17u);
        // The signal names the full type 23000007, while the library gets the network 1000000. The
        // token survives in the block as the transfer call checked next.
        QCOMPARE(callLines(), QStringList({ "Generate 1 1000000 0xsender 4 none" }));
        QCOMPARE(seenBlock.evm.callFunction, quint32(ETHC_Transfer));
        {
            std::lock_guard l(wipeLock);
            QVERIFY(!wipes.isEmpty());
            // The first wipe reported must be the four bytes of "pass", already zero.
            QCOMPARE(wipes.first(), (QPair<size_t, bool>(4, true)));
        }
        SecretBytes::wipeObserver = nullptr;

        // A token of a user-added network keeps the network's index; a failure writes nothing back.
        parameters.received.clear();
        answer = 0x6985;
        lib.GenerateTransaction(1, KtInfo::WalletTypeE(kErc20OnCustom), "0xsender", "", &parameters);
        QTRY_COMPARE(answers.lines.size(), 2);
        QCOMPARE(
            answers.lines[1], QStringLiteral("generated 6985 1 %1  0xsender []").arg(hex(kErc20OnCustom)));
        // From 0x23023002 the token kind and the token index 2 are removed, but 0x3000 stays,
        // because it selects which user-added network is meant.
        QCOMPARE(callLines().last(), QStringLiteral("Generate 1 1023000 0xsender 0 none"));

        answer = 0x9000;
        lib.GenerateUnsignedTransaction(3, KtInfo::WalletTypeE(kTrc20), "Tsender", &parameters);
        QTRY_COMPARE(answers.lines.size(), 3);
        QCOMPARE(answers.lines[2], QStringLiteral("unsigned 9000 %1 0405").arg(hex(kTrc20)));
        QCOMPARE(callLines().last(), QStringLiteral("Unsigned 3 a0000 Tsender"));
        // Waits, because the unsigned answer line does not show the write-back. The list was
        // cleared before the failing call, so one entry also proves that the failure added none.
        QTRY_COMPARE(parameters.received, QStringList({ QStringLiteral("generated %1").arg(hex(kTrc20)) }));
    }

    // Deletes the parameter object in the middle of a library call, so the write-back finds its
    // target gone.
    void noWriteBackToAnObjectThatIsGone()
    {
        KtLib lib(scriptedApi());
        auto* parameters = new TestParameters;
        // Made without the parameter object, since the handler would otherwise read it after its
        // deletion.
        Answers answers(&lib);
        // Runs on a worker. The blocking call makes that worker wait until the test thread, which
        // is spinning its event loop below, has deleted the object. On the test thread itself this
        // would lock up.
        fillIn = [parameters](generateTransactionParameters* p) {
            p->evm.nonce = 5;
            // The object goes while the library works.
            QMetaObject::invokeMethod(
                parameters, [parameters] { delete parameters; }, Qt::BlockingQueuedConnection);
        };
        lib.GenerateTransaction(1, KtInfo::WalletTypeE(kEthereum), "0xsender", "", parameters);
        QTRY_COMPARE(answers.lines.size(), 1);
        QVERIFY(answers.lines[0].startsWith("generated 9000"));
        // Keeps the event loop running a little longer, so that a write-back queued late would
        // still be delivered inside this test and not pass unnoticed.
        QTest::qWait(50);
    }

    void exchangeSignature()
    {
        KtLib lib(scriptedApi());
        TestParameters parameters;
        parameters.values.bitcoin.destination = "bc1qpartner";
        Answers answers(&lib, &parameters);
        exchangeRecordS record;
        record.sigType = KtInfo::EST_changeNow;
        // The payload is longer than the field. A mark at the first byte and a check of index 511
        // show that the field is filled from its start and up to that index.
        record.payload = QByteArray(600, 'p'); // cut to the field
        record.payload[0] = 'F';
        record.destType = KtInfo::WT_ethereum;
        record.destMultiplier = uint256_t(1000000000000000000ull);
        // The record gets its creation time from the value the cache hands in, not from a clock
        // read by the test.
        lib.exchangeRecords().update([&](ExchangeRecordCache::Records& records, const QDateTime& now) {
            record.created = now;
            records.insert(0xABCDEF, record);
        });
        lib.GenerateTransaction(1, KtInfo::WalletTypeE(kBitcoin), "1sender", "", &parameters, 0xABCDEF);
        QTRY_COMPARE(answers.lines.size(), 1);
        QVERIFY(sawExchange);
        QCOMPARE(seenExchange.sigType, 1u);
        QCOMPARE(seenExchange.sigData[0], 'F');
        QCOMPARE(seenExchange.sigData[511], 'p');
        QCOMPARE(seenExchange.sigDestType, quint32(KtInfo::WT_ethereum));
        QCOMPARE(seenExchange.sigDestMultiplier, uint256_t(1000000000000000000ull));
        // The last two values are the empty password's length 0 and the exchange kind 1.
        QCOMPARE(callLines().last(), QStringLiteral("Generate 1 0 1sender 0 1"));

        // Id 0: no record passed. An id without a record: refused with a warning, nothing sent.
        lib.GenerateTransaction(1, KtInfo::WalletTypeE(kBitcoin), "1sender", "", &parameters, 0);
        QTRY_COMPARE(answers.lines.size(), 2);
        QVERIFY(!sawExchange);
        // Taken before the two refused calls. The count must not change, so not even the decoding
        // that starts a signing may happen.
        const int before = int(callLines().size());
        lib.GenerateTransaction(1, KtInfo::WalletTypeE(kBitcoin), "1sender", "", &parameters, 0x77);
        lib.SignTransactionData(1, KtInfo::WalletTypeE(kBitcoin), "ab", "1sender", "", &parameters, 0x77, 1);
        // Each refused call gives two lines, a warning and an answer, so four lines join the two
        // from before. Two jobs can mix their lines, hence the search by text instead of by index.
        QTRY_COMPARE(answers.lines.size(), 6);
        QCOMPARE(answers.lines.mid(2).filter("log").size(), 2);
        QVERIFY(answers.lines.mid(2).contains("log 2 No exchange record for txID 77"));
        QCOMPARE(answers.lines.mid(2).filter("generated 6a83 1 0  1sender").size(), 2);
        QCOMPARE(callLines().size(), before);
    }

    // Each row has the expected signing call, ticker and multiplier. The multiplier is written as
    // hexadecimal words, lowest first: 1000 shows as "3e8 0 0 0".
    void signingTakesTheUnitOfTheFamily_data()
    {
        QTest::addColumn<quint32>("type");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QByteArray>("ticker");
        QTest::addColumn<QString>("multiplier");
        QTest::newRow("EVM token: at most 8 characters")
            << kErc20OnEthereum << "Sign 1 1000000 from 0 abcd none" << QByteArray("EEEEEEEE") << "3e8 0 0 0";
        QTest::newRow("user-added network: its row")
            << kErc20OnCustom << "Sign 1 1020000 from 0 abcd none" << QByteArray("EEEEEEEE") << "3e8 0 0 0";
        // The multiplier 5 0 0 7 has its lowest and highest word set, which shows that all four
        // words are passed. Tron keeps the token kind in the signing type, while the EVM rows
        // reduce it to the network.
        QTest::newRow("Tron token: at most 32")
            << kTrc20 << "Sign 1 220a0000 from 0 abcd none" << QByteArray(32, 'T') << "5 0 0 7";
        QTest::newRow("Cardano") << (0x26000000 | kCardano | 3) << "Sign 1 260e0000 from 0 abcd none"
                                 << QByteArray("ADA") << "6 0 0 0";
        QTest::newRow("Solana") << kSolana << "Sign 1 120000 from 0 abcd none" << QByteArray("SOL")
                                << "9 0 0 0";
        // Has no unit of its own, so the default handed to the call is used: 42 is 2a in
        // hexadecimal.
        QTest::newRow("other families: the default")
            << kRipple << "Sign 1 6 from 0 abcd none" << QByteArray() << "2a 0 0 0";
    }

    void signingTakesTheUnitOfTheFamily()
    {
        QFETCH(quint32, type);
        QFETCH(QString, call);
        QFETCH(QByteArray, ticker);
        QFETCH(QString, multiplier);
        TestParameters parameters;
        parameters.values.ethereum.currencyTicker = "EEEEEEEEEE";
        parameters.values.ethereum.multiplier = amount(1000);
        parameters.values.tron.currencyTicker = QString(40, QLatin1Char('T'));
        parameters.values.tron.multiplier = KtAmount(uint256_t(7, 0, 0, 5));
        parameters.values.cardano.currencyTicker = "ADA";
        parameters.values.cardano.multiplier = amount(6);
        parameters.values.solana.currencyTicker = "SOL";
        parameters.values.solana.multiplier = amount(9);
        KtLib lib(scriptedApi());
        Answers answers(&lib, &parameters);
        // The last argument, 42, is the default multiplier. It must appear for Ripple alone, while
        // the other rows take theirs from the parameter object.
        lib.SignTransactionData(
            1, KtInfo::WalletTypeE(type), QByteArray::fromHex("abcd"), "from", "", &parameters, 0, 42);
        QTRY_COMPARE(answers.lines.size(), 1);
        QCOMPARE(answers.lines[0], QStringLiteral("generated 9000 1 %1 0909 from []").arg(hex(type)));
        QCOMPARE(callLines().size(), 2);
        // A signing decodes first, with the token index removed: 0x23000007 gives 23000000. The
        // low bits are cleared for token types only, because for a coin they are part of the type:
        // Ripple's 6 would otherwise become 0.
        QCOMPARE(callLines()[0],
            QStringLiteral("Decode 1 %1 abcd 0").arg(hex(type & (type & 0x20000000 ? ~0xFFFu : ~0u))));
        QCOMPARE(callLines()[1], call);
        QCOMPARE(seenTicker, ticker);
        QCOMPARE(words(seenMultiplier), multiplier);
    }

    // The inputs are taken from the decoded bytes before the device is asked, so the parameter
    // object learns them even if the user then refuses.
    void bitcoinSigningReplacesTheInputsAlsoWhenRefused()
    {
        TestParameters parameters;
        parameters.values.bitcoin.inputs = { input("old", 0, 1, "old", 0) };
        transactionIoS a;
        a.detail = "11aa";
        a.index = 1;
        a.amount = uint256_t(5000);
        a.address = "bc1qfirst";
        a.addressType = 4;
        // Starts as a copy of the first input, and then every field but the amount gets a
        // different value. Mixed-up records would therefore show.
        transactionIoS b = a;
        b.detail = "22bb";
        b.index = 0;
        b.address = "1second";
        b.addressType = 2;
        decodedInputs = { a, b };
        answer = 0x6985; // the user refused on the device
        KtLib lib(scriptedApi());
        Answers answers(&lib, &parameters);
        lib.SignTransactionData(
            4, KtInfo::WalletTypeE(kLitecoin), "ab", "Lsender", "pw", &parameters, 0, 100000000);
        QTRY_COMPARE(answers.lines.size(), 1);
        // The scripted signing left the unsigned bytes in its output, yet the data in the answer
        // is empty. Unsigned bytes must not be mistaken for a signed transaction.
        QCOMPARE(answers.lines[0], QStringLiteral("generated 6985 4 3  Lsender [inputs 2]"));
        QCOMPARE(parameters.inputs.size(), 2);
        QCOMPARE(parameters.inputs[0].txId, QStringLiteral("11aa"));
        QCOMPARE(parameters.inputs[0].outputIndex, 1);
        QCOMPARE(parameters.inputs[0].amount, uint256_t(5000));
        QCOMPARE(parameters.inputs[0].address, QStringLiteral("bc1qfirst"));
        QCOMPARE(parameters.inputs[0].flag, 4);
        QCOMPARE(parameters.inputs[1].address, QStringLiteral("1second"));

        // Bytes that do not decode keep the inputs.
        parameters.received.clear();
        // The decoder still supplies two inputs, so the empty brackets below come from the status.
        // Signing goes on regardless, as the answer holds its 6985 and not the decoder's 6a80.
        decodeAnswer = 0x6A80;
        lib.SignTransactionData(
            4, KtInfo::WalletTypeE(kLitecoin), "ab", "Lsender", "pw", &parameters, 0, 100000000);
        QTRY_COMPARE(answers.lines.size(), 2);
        QCOMPARE(answers.lines[1], QStringLiteral("generated 6985 4 3  Lsender []"));
    }

    // The library gets the type without the token but with the network's index, and the answer
    // names the full type. The text "hi" appears in the call as 6869.
    void signData()
    {
        KtLib lib(scriptedApi());
        Answers answers(&lib);
        lib.SignData(2, KtInfo::WalletTypeE(kErc20OnCustom), "hi", "0xme", "pw", KtInfo::SignDataTypeE(1));
        QTRY_COMPARE(answers.lines.size(), 1);
        QCOMPARE(answers.lines[0], QStringLiteral("signed 9000 %1 51 50 0xme 1").arg(hex(kErc20OnCustom)));
        QCOMPARE(callLines(), QStringList({ "SignData 2 1023000 1 0xme 6869" }));
        answer = 0x6985;
        lib.SignData(2, KtInfo::WalletTypeE(kEthereum), "hi", "0xme", "pw", KtInfo::SignDataTypeE(1));
        QTRY_COMPARE(answers.lines.size(), 2);
        // The three spaces in a row stand for an empty signature and an empty key.
        QCOMPARE(answers.lines[1], QStringLiteral("signed 6985 1000000   0xme 1"));
    }

    // ---- sizes, ids ----

    void transactionSizeRecords()
    {
        KtLib lib(scriptedApi());
        uint feeSize = 0;
        int size = 0;
        QCOMPARE(lib.TransactionSize(1, KtInfo::WalletTypeE(kBitcoin), 2, 1, true,
                     { KtInfo::AddressTypeE(4), KtInfo::AddressTypeE(4) }, { KtInfo::AddressTypeE(2) },
                     KtAmount(), KtInfo::DT_None, &feeSize, &size),
            KtInfo::EC_NO_ERROR);
        QCOMPARE(size, 321);
        QCOMPARE(seenSize.bitcoin.numInputs, 2u);
        QCOMPARE(seenSize.bitcoin.numOutputs, 1u);
        QCOMPARE(seenSize.bitcoin.signedData, 1);
        // The bridge hands the caller's own pointer through, so the library writes the fee size
        // straight into the caller's variable.
        QCOMPARE(seenSize.bitcoin.virtualSize, &feeSize);
        QCOMPARE(callLines().last(), QStringLiteral("Size 1 0"));

        lib.TransactionSize(1, KtInfo::WalletTypeE(kCardano), 3, 2, false, {}, {}, KtAmount(),
            KtInfo::DT_Delegate, &feeSize, &size);
        QCOMPARE(seenSize.cardano.delegation, 4u);
        QCOMPARE(seenSize.cardano.numInputs, 3u);
        // Empty lists of address types become null pointers, while the counts 3 and 2 are still
        // given.
        QCOMPARE(seenSize.cardano.inputTypes, nullptr);
        QCOMPARE(seenSize.cardano.feeSize, &feeSize);

        lib.TransactionSize(1, KtInfo::WalletTypeE(kPolkadot), 0, 0, true, {}, {},
            KtAmount(uint256_t(0, 0, 9, 0x1234)), KtInfo::DT_None, &feeSize, &size);
        // The record has a 64-bit amount, so of the two words given, 9 and 0x1234, the low one is
        // passed.
        QCOMPARE(seenSize.polkadot.amount, 0x1234u);
        QCOMPARE(seenSize.polkadot.nonce, 0u);
        QCOMPARE(seenSize.polkadot.size, &feeSize);

        lib.TransactionSize(1, KtInfo::WalletTypeE(0x2E000000 | kTron | 9), 0, 0, true, {}, {}, KtAmount(),
            KtInfo::DT_None, &feeSize, &size);
        // The token index 9 is removed from the type sent, and the kind of contract is told in the
        // record instead.
        QCOMPARE(seenSize.tron.contractKind, 3);
        QCOMPARE(callLines().last(), QStringLiteral("Size 1 2e0a0000"));

        lib.TransactionSize(1, KtInfo::WalletTypeE(kEthereum), 1, 1, true, {}, {}, amount(5), KtInfo::DT_None,
            &feeSize, &size);
        // An EVM wallet has no size record of its own: all bytes stay zero, and the address of
        // feeSize is not passed either.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&seenSize), sizeof seenSize),
            QByteArray(sizeof seenSize, '\0'));
    }

    void transactionIdGrowsOnceAndDropsTrailingZeros()
    {
        KtLib lib(scriptedApi());
        // Nine bytes, of which the last three are NUL. The library asks for room for all nine, but
        // the id must end after "abc123".
        idAnswer = QByteArray("abc123") + QByteArray(3, '\0');
        QString id = "stale";
        QCOMPARE(
            lib.TransactionIdFromData(KtInfo::WalletTypeE(kErc20OnEthereum), "xy", &id), KtInfo::EC_NO_ERROR);
        QCOMPARE(id, QStringLiteral("abc123"));
        // The first call offers no room and learns the length 9, the second succeeds. The token
        // index is gone from the type.
        QCOMPARE(callLines(), QStringList({ "Id 23000000 2 0", "Id 23000000 2 9" }));
        answer = 0x6A80;
        QCOMPARE(lib.TransactionIdFromData(KtInfo::WalletTypeE(kBitcoin), "xy", &id), KtInfo::EC_WRONG_DATA);
        // A failure must clear the id left from the call before, so that it cannot be taken for
        // the id of the new data.
        QCOMPARE(id, QString());
    }

    // ---- sending ----

    void sendingStatuses_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<qulonglong>("exchangeId");
        QTest::addColumn<int>("notice");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("recordKept");
        QTest::addColumn<QByteArray>("reply");
        const QString sent = QStringLiteral("sent %1 1000000 c0ffee %2 0 replaced ctx");
        // A reply text on success is not reported as a refusal, and the answer still carries
        // c0ffee although the reply overwrote the library's buffer.
        QTest::newRow("sent") << 0x9000 << qulonglong(0) << 0x9000
                              << QStringList({ sent.arg("9000", "0"), "network 0 9000 ffffffff" }) << true
                              << QByteArray("id");
        // The second network line belongs to the exchange notice. Once that has succeeded, the
        // record is removed.
        QTest::newRow("sent with an exchange")
            << 0x9000 << qulonglong(0x5A) << 0x9000
            << QStringList({ sent.arg("9000", "5a"), "network 0 9000 ffffffff", "network 0 9000 ffffffff" })
            << false << QByteArray();
        // The transaction itself counts as sent. The failed notice gives its own network line,
        // this time with the wallet type, and a warning, and the record stays.
        QTest::newRow("the partner not told")
            << 0x9000 << qulonglong(0x5A) << 0x6AF0
            << QStringList({ sent.arg("9000", "5a"), "network 0 9000 ffffffff", "network 2 6af0 1000000",
                   "log 2 ExchangeTransactionSent failed for txID 5a" })
            << true << QByteArray();
        // Nothing was sent, so the exchange notice is not made and its record is kept.
        QTest::newRow("no service") << 0x9789 << qulonglong(0x5A) << 0x9000
                                    << QStringList({ sent.arg("9789", "5a"), "network 2 9789 ffffffff",
                                           "log 2 Send transaction failed for 1000000" })
                                    << true << QByteArray();
        QTest::newRow("refused by the service")
            << 0x6602 << qulonglong(0) << 0x9000
            << QStringList({ sent.arg("6602", "0"), "network 2 6602 ffffffff",
                   "log 2 Send transaction failed for 1000000" })
            << true << QByteArray();
        // The network's reason, told just before the answer, as the library wrote it: one that
        // fills the library's room (the transaction's three bytes: two characters and the NUL) is
        // whole, since the library marks a text it cut with "…" itself.
        QTest::newRow("refused with a reason")
            << 0x6602 << qulonglong(0) << 0x9000
            << QStringList({ "refused 1000000 n ctx", sent.arg("6602", "0"), "network 2 6602 ffffffff",
                   "log 2 Send transaction failed for 1000000" })
            << true << QByteArray("n", 2);
        QTest::newRow("refused with a reason filling the room")
            << 0x6602 << qulonglong(0) << 0x9000
            << QStringList({ "refused 1000000 no ctx", sent.arg("6602", "0"), "network 2 6602 ffffffff",
                   "log 2 Send transaction failed for 1000000" })
            << true << QByteArray("no", 3);
        // The line break before the reason is dropped, so "a" alone is reported.
        QTest::newRow("refused with a reason in white space")
            << 0x6602 << qulonglong(0) << 0x9000
            << QStringList({ "refused 1000000 a ctx", sent.arg("6602", "0"), "network 2 6602 ffffffff",
                   "log 2 Send transaction failed for 1000000" })
            << true << QByteArray("\na", 3);
        QTest::newRow("any other status fails too")
            << 0x6AF0 << qulonglong(0x5A) << 0x9000
            << QStringList({ sent.arg("6af0", "5a"), "network 2 6af0 ffffffff",
                   "log 2 Send transaction failed for 1000000" })
            << true << QByteArray();
    }

    void sendingStatuses()
    {
        QFETCH(int, status);
        QFETCH(qulonglong, exchangeId);
        QFETCH(int, notice);
        QFETCH(QStringList, lines);
        QFETCH(bool, recordKept);
        QFETCH(QByteArray, reply);
        sendReply = reply;
        answer = uint16_t(status);
        exchangeAnswer = uint16_t(notice);
        KtLib lib(scriptedApi());
        // A record for 5a is stored in every row, also where the exchange id is 0, so that a
        // removal without cause would be seen.
        lib.exchangeRecords().update([](ExchangeRecordCache::Records& records, const QDateTime& now) {
            exchangeRecordS r;
            r.created = now;
            records.insert(0x5A, r);
        });
        Answers answers(&lib);
        const QByteArray data = QByteArray::fromHex("c0ffee");
        lib.SendTransaction(KtInfo::WalletTypeE(kEthereum), data, exchangeId, false, "replaced", "ctx");
        QTRY_COMPARE(answers.lines.size(), lines.size());
        // After the expected count is reached, a short wait lets a surplus line arrive, which the
        // comparison of the whole list would then catch.
        QTest::qWait(20);
        QCOMPARE(answers.lines, lines);
        QCOMPARE(sendBuffer, data);
        QCOMPARE(callLines().first(), QStringLiteral("Send 1000000 3 0"));
        // The exchange notice requires both a successful sending and an id other than 0.
        QCOMPARE(callLines().contains("ExchangeSent 5a"), status == 0x9000 && exchangeId != 0);
        exchangeRecordS r;
        QCOMPARE(lib.exchangeRecords().find(0x5A, &r), recordKept);
    }

    // The library gets the token kind without the index, 23000000, and the test flag as 1, while
    // the answer repeats the full type. The two spaces at the end of the line come from the empty
    // replacement and context texts.
    void sendingATestOnlyTransactionOfAToken()
    {
        KtLib lib(scriptedApi());
        Answers answers(&lib);
        lib.SendTransaction(KtInfo::WalletTypeE(kErc20OnEthereum), "ab", 0, true, QString(), QString());
        QTRY_COMPARE(answers.lines.size(), 2);
        QCOMPARE(callLines(), QStringList({ "Send 23000000 2 1" }));
        QCOMPARE(answers.lines[0], QStringLiteral("sent 9000 %1 6162 0 1  ").arg(hex(kErc20OnEthereum)));
    }
};

// Supplies an application object without a user interface. Its event loop is what delivers the
// queued signals and write-backs the tests wait for.
QTEST_GUILESS_MAIN(KtLibTransactionsTest)
#include "KtLibTransactions_test.moc"
