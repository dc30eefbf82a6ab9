#include "currency/BitcoinTransactionReader.h"
#include "currency/CurrencyTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

using ctest::Bytes;

// The wallet's key hash and its addresses.
const Bytes kKeyHash = ctest::HexBytes("751e76e8199196d454941c45d1b3a323f1433bd6");
const char* kSourcePkh = "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH";
const char* kSourceWpkh = "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4";
const char* kSourceShWpkh = "3JvL6Ymt8MVWiCNHC7oWU6nLeHNJKLZGLN";

Bytes Id(tamber::CurrencyBitCoin& coin, const Bytes& tx)
{
    // Hash of the serialisation without witness data.
    Bytes id(32);
    tamber::Sha256Context sha;
    tamber::Sha256Init(&sha);
    tamber::Sha256Update(&sha, tx.data(), tx.size());
    coin.FinishTransactionHash(&sha, id.data(), 32);
    return id;
}

std::string TxHashText(const Bytes& id)
{
    Bytes reversed(id.rbegin(), id.rend());
    return ctest::Hex(reversed);
}

// A previous transaction whose output `index` pays `value` to `script`, with a witness input.
Bytes Previous(const Bytes& script, uint64_t value, uint32_t index, bool witness = true)
{
    ctest::TxIn in;
    in.txid = ctest::RandomHash(32);
    in.index = 3;
    if (witness)
        in.witness = { ctest::RandomHash(71), ctest::RandomHash(33) };
    std::vector<ctest::TxOut> outs;
    for (uint32_t i = 0; i <= index; ++i)
        outs.push_back(
            { i == index ? value : 777, i == index ? script : ctest::PayToKeyHash(ctest::RandomHash()) });
    return ctest::Serialise({ in }, outs, 99);
}

// A built unsigned transaction with one P2PKH input and the given outputs.
struct Built {
    uint16_t status;
    Bytes bytes;
    Bytes previous;
};

Built BuildOne(tamber::CurrencyBitCoin& coin, const std::vector<transactionIoS>& outputs,
    uint64_t inputValue = 100000, const char* source = kSourcePkh)
{
    // A previous transaction without witness data, so its id is the hash of its bytes.
    const Bytes prev = Previous(ctest::PayToKeyHash(kKeyHash), inputValue, 1, false);
    unspentOutputS in;
    in.txHash = TxHashText(Id(coin, prev));
    in.index = 1;
    in.amount = uint256_t(inputValue);
    in.addressType = 2;
    in.previousTransaction = prev;
    Built b;
    b.previous = prev;
    b.status = coin.BuildUnsignedTransaction(source, b.bytes, { in }, outputs);
    return b;
}

transactionIoS Pay(const std::string& address, uint64_t amount)
{
    transactionIoS o;
    o.address = address;
    o.amount = uint256_t(amount);
    return o;
}

TEST(BuildUnsignedTransaction, WritesTheUnsignedForm)
{
    tamber::CurrencyBitCoin btc;
    const Built b = BuildOne(btc, { Pay(kSourceWpkh, 90000) });
    ASSERT_EQ(b.status, 0x9000);

    Bytes expected;
    ctest::U32(expected, 0xFEED0001);
    ctest::U32(expected, 0); // total length, below
    ctest::U32(expected, 1);
    ctest::U32(expected, 1);
    expected.insert(expected.end(), b.previous.begin(), b.previous.end());
    ctest::U32(expected, 1); // version
    expected.push_back(1);
    const Bytes id = Id(btc, b.previous);
    expected.insert(expected.end(), id.begin(), id.end());
    ctest::U32(expected, 1);
    expected.push_back(25);
    const Bytes inScript = ctest::PayToKeyHash(kKeyHash);
    expected.insert(expected.end(), inScript.begin(), inScript.end());
    ctest::U32(expected, 0xFFFFFFFD);
    expected.push_back(1);
    ctest::U64(expected, 90000);
    const Bytes outScript = ctest::PayToWitness(0, kKeyHash);
    expected.push_back(static_cast<uint8_t>(outScript.size()));
    expected.insert(expected.end(), outScript.begin(), outScript.end());
    ctest::U32(expected, 0); // lock time
    ctest::U32(expected, 1); // signature-hash type
    ctest::U32(expected, 0xFEED0002);
    ctest::U32(expected, 4);
    const uint32_t total = static_cast<uint32_t>(expected.size());
    std::memcpy(expected.data() + 4, &total, 4);
    expected.resize(48 + b.previous.size() + 34 + 66 + 97 + 105 + 1 + 1 + 12, 0);
    EXPECT_EQ(ctest::Hex(b.bytes), ctest::Hex(expected));
}

TEST(BuildUnsignedTransaction, CoinOptionsReachTheBytes)
{
    // Bitcoin Cash: sequence 0xFFFFFFFF, signature-hash type 0x41 and the CashAddr output type.
    tamber::CurrencyBitCoinCash bch;
    const Built b = BuildOne(bch,
        { Pay("bitcoincash:qp63uahgrxged4z5jswyt5dn5v3lzsem6cy4spdc2h", 5000),
            Pay("3CNHUhP3uyB9EUtRLsmvFUmvGdjGdkTxJw", 6000) });
    ASSERT_EQ(b.status, 0x9000);
    tamber::BitcoinTransactionReader reader(
        false, [&](tamber::Sha256Context* s, uint8_t* o, uint64_t c) { bch.FinishTransactionHash(s, o, c); });
    ASSERT_TRUE(reader.Feed(b.bytes.data(), b.bytes.size()));
    ASSERT_TRUE(reader.Finish());
    EXPECT_EQ(reader.SigHashType(), 0x41u);
    EXPECT_EQ(reader.Inputs().at(0).sequence, 0xFFFFFFFFu);
    EXPECT_EQ(reader.Outputs().at(0).addressType, 8);
    EXPECT_EQ(reader.Outputs().at(1).addressType, 3);

    tamber::CurrencyDash dash;
    // The same key hash in Dash's own form pays a Dash pay-to-script-hash destination.
    const Built d = BuildOne(dash, { Pay("7d5vJtfDixGnEFRNcVSRarmaCBZeScHACn", 5000) }, 100000,
        "XmN7PQYWKn5MJFna5fRYgP6mxT2F7xpekE");
    EXPECT_EQ(d.status, 0x9000);
    tamber::BitcoinTransactionReader dashReader(false,
        [&](tamber::Sha256Context* s, uint8_t* o, uint64_t c) { dash.FinishTransactionHash(s, o, c); });
    ASSERT_TRUE(dashReader.Feed(d.bytes.data(), d.bytes.size()) && dashReader.Finish());
    EXPECT_EQ(dashReader.Inputs().at(0).sequence, 0xFFFFFFFFu);
    EXPECT_EQ(dashReader.Outputs().at(0).addressType, 3);
}

TEST(BuildUnsignedTransaction, RefusesWhatCannotBeWritten)
{
    tamber::CurrencyBitCoin btc;
    const Bytes prev = Previous(ctest::PayToKeyHash(kKeyHash), 1000, 0, false);
    unspentOutputS good;
    good.txHash = TxHashText(Id(btc, prev));
    good.index = 0;
    good.amount = uint256_t(1000);
    good.addressType = 2;
    good.previousTransaction = prev;
    const std::vector<transactionIoS> pay = { Pay(kSourceWpkh, 500) };

    struct Case {
        const char* what;
        const char* source;
        std::vector<unspentOutputS> inputs;
        std::vector<transactionIoS> outputs;
        uint16_t status;
    };
    unspentOutputS badType = good;
    badType.addressType = 5;
    unspentOutputS badHash = good;
    badHash.txHash = good.txHash.substr(2);
    unspentOutputS nonHex = good;
    nonHex.txHash[0] = 'g';
    unspentOutputS noPrevious = good;
    noPrevious.previousTransaction.clear();
    unspentOutputS wrongIndex = good;
    wrongIndex.index = 1; // the previous transaction has one output only

    const Case cases[] = {
        { "no outputs", kSourcePkh, { good }, {}, 0x6AF0 },
        { "input type", kSourcePkh, { badType }, pay, 0x6A80 },
        { "short id", kSourcePkh, { badHash }, pay, 0x6A80 },
        { "id not hex", kSourcePkh, { nonHex }, pay, 0x6A80 },
        { "mixed previous", kSourcePkh, { good, noPrevious }, pay, 0x6A80 },
        { "unparsable source", "nonsense", { good }, pay, 0x6A80 },
        { "destination of another chain", kSourcePkh, { good },
            { Pay("DFpN6QqFfUm3gKNaxN6tNcab1FArL9cZLE", 5) }, 0x6A80 },
        { "no previous transactions", kSourcePkh, { noPrevious }, pay, 0x9301 },
        { "spent output missing", kSourcePkh, { wrongIndex }, pay, 0x9301 },
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> out;
        EXPECT_EQ(btc.BuildUnsignedTransaction(c.source, out, c.inputs, c.outputs), c.status) << c.what;
    }
    // An amount that does not fit the 64-bit value field does not read back as requested.
    std::vector<transactionIoS> huge = { Pay(kSourceWpkh, 5) };
    huge[0].amount = uint256_t(1, 0, 0, 5);
    std::vector<uint8_t> out;
    EXPECT_EQ(btc.BuildUnsignedTransaction(kSourcePkh, out, { good }, huge), 0x9301);
}

TEST(BuildUnsignedTransaction, InputScriptsFollowTheInputType)
{
    tamber::CurrencyBitCoin btc;
    struct Case {
        const char* source;
        uint8_t type;
        Bytes spentScript;
        Bytes inputScript;
    };
    Bytes shProgram = { 0x00, 0x14 };
    shProgram.insert(shProgram.end(), kKeyHash.begin(), kKeyHash.end());
    Bytes wpkhInput = { 0x00, 0x00, 0x14 };
    wpkhInput.insert(wpkhInput.end(), kKeyHash.begin(), kKeyHash.end());
    // The P2SH output that the wrapped witness program commits to.
    const Bytes shHash = btc.AddressPayload(kSourceShWpkh, 3);
    const Case cases[] = {
        { kSourcePkh, 2, ctest::PayToKeyHash(kKeyHash), ctest::PayToKeyHash(kKeyHash) },
        { kSourceWpkh, 3, ctest::PayToScriptHash(shHash), shProgram },
        { kSourceWpkh, 4, ctest::PayToWitness(0, kKeyHash), wpkhInput },
    };
    for (const Case& c : cases) {
        const Bytes prev = Previous(c.spentScript, 5000, 0, false);
        unspentOutputS in;
        in.txHash = TxHashText(Id(btc, prev));
        in.amount = uint256_t(5000);
        in.addressType = c.type;
        in.previousTransaction = prev;
        std::vector<uint8_t> out;
        ASSERT_EQ(btc.BuildUnsignedTransaction(c.source, out, { in }, { Pay(kSourcePkh, 4000) }), 0x9000);
        tamber::BitcoinTransactionReader reader(
            false, [&](tamber::Sha256Context* s, uint8_t* o, uint64_t cap) {
                btc.FinishTransactionHash(s, o, cap);
            });
        ASSERT_TRUE(reader.Feed(out.data(), out.size()) && reader.Finish());
        const tamber::ScriptHead& script = reader.Inputs().at(0).script;
        EXPECT_EQ(ctest::Hex(Bytes(script.bytes, script.bytes + script.stored)), ctest::Hex(c.inputScript));
        EXPECT_EQ(reader.Inputs().at(0).addressType, c.type);

        transactionDataS decoded;
        ASSERT_TRUE(btc.DecodeTransaction(out.data(), out.size(), false, &decoded));
        ASSERT_EQ(decoded.inputs.size(), 1u);
        EXPECT_EQ(decoded.inputs[0].address,
            c.type == 2       ? kSourcePkh
                : c.type == 3 ? kSourceShWpkh
                              : kSourceWpkh);
        EXPECT_EQ(decoded.inputs[0].amount, uint256_t(5000));
        EXPECT_EQ(decoded.inputs[0].detail, ctest::Upper(in.txHash));
        EXPECT_EQ(decoded.feeUnits, 1000u);
        EXPECT_EQ(decoded.outputs.at(0).address, kSourcePkh);
    }
}

struct SizeCase {
    const char* coin;
    uint32_t inputs, outputs;
    bool isSigned;
    std::vector<uint8_t> inputTypes, outputTypes;
    uint32_t size, virtualSize;
};

TEST(TransactionSize, EstimatesSignedAndUnsignedSizes)
{
    const SizeCase cases[] = {
        { "btc", 1, 1, false, {}, {}, 38 + 74 + 1 + 1 + 20, 0 },
        { "dash", 1, 1, true, {}, {}, 34 + 66 + 97 + 14, 0 },
        { "btc", 1, 1, true, {}, {}, 34 + 66 + 97 + 105 + 14, 0 },
        { "bch", 2, 3, true, {}, {}, 34 * 3 + 163 * 2 + 14, 0 },
        { "btc", 0, 1, true, {}, {}, 0, 0 },
        { "btc", 1, 0, true, {}, {}, 0, 0 },
        { "btc", 253, 1, false, {}, {}, 38 + 74 * 253 + 3 + 1 + 20, 0 },
        { "btc", 2, 4, true, { 2, 4 }, { 3, 4, 5, 6 }, 34 * 4 + 268 * 2 + 14,
            1 + 1 + 12 + 149 + 68 + 32 + 31 + 43 + 43 },
        { "btc", 1, 1, true, { 3 }, { 8 }, 316, 14 + 93 + 34 },
        { "btc", 1, 1, true, { 2 }, { 7 }, 0, 0 },
        { "btc", 1, 1, true, { 6 }, { 2 }, 0, 0 },
        { "btc", 1, 1, true, { 0 }, { 2 }, 0, 0 },
    };
    for (const SizeCase& c : cases) {
        auto coin = ctest::MakeCoin(c.coin);
        transactionSizeParameters p{};
        uint32_t virtualSize = 12345;
        p.bitcoin = { c.inputs, c.outputs, static_cast<uint8_t>(c.isSigned),
            c.inputTypes.empty() ? nullptr : c.inputTypes.data(),
            c.outputTypes.empty() ? nullptr : c.outputTypes.data(), &virtualSize };
        EXPECT_EQ(coin->TransactionSize(&p), c.size) << c.coin << " " << c.inputs << "/" << c.outputs;
        EXPECT_EQ(virtualSize, c.virtualSize) << c.coin << " " << c.inputs << "/" << c.outputs;
    }
    tamber::CurrencyBitCoin btc;
    EXPECT_EQ(btc.TransactionSize(nullptr), 0u);
}

TEST(ParseTransaction, ReadsTheUnsignedForm)
{
    tamber::CurrencyBitCoin btc;
    const Built b = BuildOne(btc,
        { Pay(kSourceWpkh, 60000),
            Pay("bc1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vqzk5jj0", 30000) });
    ASSERT_EQ(b.status, 0x9000);
    tamber::parsedTransactionS parsed;
    const uint32_t answer = btc.ParseTransaction(
        b.bytes.data(), b.bytes.size(), &parsed, false, nullptr, uint256_t(1), nullptr);
    EXPECT_EQ(answer, 34u * 2 + 66 + 97 + 105 + 14);
    EXPECT_EQ(parsed.parsed, 1);
    EXPECT_EQ(parsed.fee, 10000);
    EXPECT_EQ(parsed.feeUnitPrice, 1u);
    EXPECT_EQ(parsed.multiplier, uint256_t(100000000));
    EXPECT_EQ(parsed.tickerText, "BTC");
    // The padding is not part of the form.
    EXPECT_EQ(parsed.size, b.bytes.size() - (b.bytes.size() - parsed.size));
    EXPECT_TRUE(std::all_of(b.bytes.begin() + parsed.size, b.bytes.end(), [](uint8_t x) { return x == 0; }));
    EXPECT_NE(b.bytes[parsed.size - 4], 0); // the last output type
    ASSERT_EQ(parsed.outputs.size(), 2u);
    EXPECT_EQ(parsed.outputs[0].address, kSourceWpkh);
    EXPECT_EQ(parsed.outputs[0].amount, uint256_t(60000));
    EXPECT_EQ(parsed.outputs[0].detail, "BTC");
    EXPECT_EQ(parsed.outputs[0].addressType, 4);
    EXPECT_EQ(parsed.outputs[1].addressType, 6);
    // Without a record the answer is the same.
    EXPECT_EQ(
        btc.ParseTransaction(b.bytes.data(), b.bytes.size(), nullptr, false, nullptr, uint256_t(1), nullptr),
        answer);
}

// Splits a built form into its parts by the layout: header, previous transaction, transaction,
// trailer (signature-hash type, marker, types).
struct Parts {
    Bytes header, previous, tx, trailer;
};

Parts Split(const Built& b, size_t outputs)
{
    Parts p;
    const size_t prevStart = 16, txStart = prevStart + b.previous.size();
    const size_t trailer = 8 + 4 * outputs;
    uint32_t total;
    std::memcpy(&total, b.bytes.data() + 4, 4);
    p.header.assign(b.bytes.begin(), b.bytes.begin() + prevStart);
    p.previous = b.previous;
    p.tx.assign(b.bytes.begin() + txStart, b.bytes.begin() + total - trailer);
    p.trailer.assign(b.bytes.begin() + total - trailer, b.bytes.begin() + total);
    return p;
}

Bytes Join(const std::vector<Bytes>& parts)
{
    Bytes out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST(ParseTransaction, UnsignedFormEdgeCases)
{
    tamber::CurrencyBitCoin btc;
    const Built b = BuildOne(btc, { Pay(kSourcePkh, 1000) });
    ASSERT_EQ(b.status, 0x9000);
    const Parts p = Split(b, 1);
    auto parse = [&](const Bytes& bytes, tamber::parsedTransactionS* out = nullptr) {
        return btc.ParseTransaction(bytes.data(), bytes.size(), out, false, nullptr, uint256_t(1), nullptr);
    };
    ASSERT_NE(parse(Join({ p.header, p.previous, p.tx, p.trailer })), 0u);

    // Without the type list the outputs keep their script types.
    tamber::parsedTransactionS parsed;
    const Bytes noMarker
        = Join({ p.header, p.previous, p.tx, Bytes(p.trailer.begin(), p.trailer.begin() + 4) });
    EXPECT_NE(parse(noMarker, &parsed), 0u);
    EXPECT_EQ(parsed.size, noMarker.size());
    EXPECT_EQ(parsed.outputs.at(0).address, kSourcePkh);
    Bytes zeros = noMarker;
    zeros.resize(zeros.size() + 40, 0);
    EXPECT_NE(parse(zeros, &parsed), 0u);
    EXPECT_EQ(parsed.size, noMarker.size());

    // A previous transaction whose hash differs from the spent id.
    Bytes otherPrevious = p.previous;
    otherPrevious[otherPrevious.size() - 1] ^= 1; // the lock time
    EXPECT_EQ(parse(Join({ p.header, otherPrevious, p.tx, p.trailer })), 0u);
    // A spent index that differs from the recorded one.
    Bytes header = p.header;
    header[12] = 0;
    EXPECT_EQ(parse(Join({ header, p.previous, p.tx, p.trailer })), 0u);
    // Two previous transactions for one input.
    header = p.header;
    header[8] = 2;
    EXPECT_EQ(parse(Join({ header, p.previous, Bytes{ 1, 0, 0, 0 }, p.previous, p.tx, p.trailer })), 0u);
    // A listed type that the script does not pay.
    for (uint8_t listed : { 3, 4, 5, 9, 24 }) {
        Bytes trailer = p.trailer;
        trailer[8] = listed;
        EXPECT_EQ(parse(Join({ p.header, p.previous, p.tx, trailer })), 0u) << int(listed);
    }
    // Cut anywhere before the signature-hash type ends: no transaction.
    const Bytes whole = Join({ p.header, p.previous, p.tx, p.trailer });
    for (size_t cut : { size_t(0), size_t(3), size_t(16), size_t(17), p.header.size() + p.previous.size() + 5,
             whole.size() - p.trailer.size() - 1, whole.size() - p.trailer.size() + 3 }) {
        EXPECT_EQ(parse(Bytes(whole.begin(), whole.begin() + cut)), 0u) << cut;
    }
    // The signed parse of the bare transaction does not need previous transactions.
    EXPECT_EQ(btc.ParseTransaction(p.tx.data(), p.tx.size(), &parsed, true, nullptr, uint256_t(1), nullptr),
        p.tx.size());
    EXPECT_EQ(parsed.fee, -1);
    // ... but the unsigned parse does.
    EXPECT_EQ(parse(Join({ p.tx, p.trailer })), 0u);
}

TEST(ParseTransaction, WitnessDataDoesNotChangeTheId)
{
    tamber::CurrencyBitCoin btc;
    ctest::TxIn in;
    in.txid = ctest::RandomHash(32);
    in.witness = { ctest::RandomHash(72), ctest::RandomHash(33) };
    ctest::TxIn in2 = in;
    in2.index = 1;
    in2.witness.clear(); // an input without witness items among witness inputs
    std::vector<ctest::TxOut> outs
        = { { 5000, ctest::PayToWitness(0, kKeyHash) }, { 6000, ctest::PayToKeyHash(kKeyHash) } };
    const Bytes withWitness = ctest::Serialise({ in, in2 }, outs);
    const Bytes without = ctest::Serialise({ in, in2 }, outs, 0, 2, false);
    char a[65], b[65];
    uint32_t ca = 65, cb = 65;
    ASSERT_EQ(btc.TransactionIdFromData(withWitness.data(), withWitness.size(), a, &ca), 0x9000);
    ASSERT_EQ(btc.TransactionIdFromData(without.data(), without.size(), b, &cb), 0x9000);
    EXPECT_STREQ(a, b);
    tamber::parsedTransactionS parsed;
    EXPECT_EQ(btc.ParseTransaction(
                  withWitness.data(), withWitness.size(), &parsed, true, nullptr, uint256_t(1), nullptr),
        withWitness.size());
    // Bytes after the transaction are left alone.
    Bytes longer = withWitness;
    longer.insert(longer.end(), { 1, 2, 3 });
    EXPECT_EQ(
        btc.ParseTransaction(longer.data(), longer.size(), nullptr, true, nullptr, uint256_t(1), nullptr),
        withWitness.size());
    // A zero input count followed by anything but 0x01.
    Bytes badFlag = withWitness;
    badFlag[5] = 0x02;
    EXPECT_EQ(
        btc.ParseTransaction(badFlag.data(), badFlag.size(), nullptr, true, nullptr, uint256_t(1), nullptr),
        0u);
    // An output paying a non-standard script is no destination.
    std::vector<ctest::TxOut> odd = { { 5000, Bytes{ 0x6A, 0x01, 0x00 } } };
    const Bytes opReturn = ctest::Serialise({ in }, odd);
    EXPECT_EQ(
        btc.ParseTransaction(opReturn.data(), opReturn.size(), nullptr, true, nullptr, uint256_t(1), nullptr),
        0u);
}

TEST(BitcoinTransactionReader, ResumesInsideEveryField)
{
    tamber::CurrencyBitCoin btc;
    const Built b = BuildOne(btc, { Pay(kSourceWpkh, 60000), Pay(kSourcePkh, 100) });
    ASSERT_EQ(b.status, 0x9000);
    auto finish
        = [&](tamber::Sha256Context* s, uint8_t* o, uint64_t c) { btc.FinishTransactionHash(s, o, c); };
    tamber::BitcoinTransactionReader whole(false, finish);
    ASSERT_TRUE(whole.Feed(b.bytes.data(), b.bytes.size()) && whole.Finish());
    for (size_t piece : { size_t(1), size_t(2), size_t(3), size_t(7), size_t(31), size_t(33) }) {
        tamber::BitcoinTransactionReader split(false, finish);
        for (size_t at = 0; at < b.bytes.size() && !split.Complete(); at += piece)
            ASSERT_TRUE(split.Feed(b.bytes.data() + at, std::min(piece, b.bytes.size() - at))) << piece;
        ASSERT_TRUE(split.Finish()) << piece;
        EXPECT_EQ(split.Consumed(), whole.Consumed()) << piece;
        EXPECT_EQ(0, std::memcmp(split.TransactionId(), whole.TransactionId(), 32)) << piece;
        EXPECT_EQ(split.Fee(), whole.Fee());
        ASSERT_EQ(split.Outputs().size(), 2u);
        EXPECT_EQ(split.Outputs()[1].addressType, 2);
        EXPECT_EQ(split.Outputs()[0].value, 60000u);
    }
}

} // namespace

namespace {

TEST(DecodeTransaction, OutputsWorthMoreThanTheInputsGiveNoFee)
{
    tamber::CurrencyBitCoin btc;
    const Built b = BuildOne(btc, { Pay(kSourcePkh, 1000) }, 600);
    ASSERT_EQ(b.status, 0x9000);
    transactionDataS decoded;
    ASSERT_TRUE(btc.DecodeTransaction(b.bytes.data(), b.bytes.size(), false, &decoded));
    EXPECT_EQ(decoded.feeUnits, 0u);
    EXPECT_EQ(decoded.feeUnitPrice, 0u);
    tamber::parsedTransactionS parsed;
    btc.ParseTransaction(b.bytes.data(), b.bytes.size(), &parsed, false, nullptr, uint256_t(1), nullptr);
    EXPECT_EQ(parsed.fee, -1);
}

TEST(DecodeTransaction, NamesTheKeyOfSignedInputs)
{
    tamber::CurrencyBitCoin btc;
    // The generator point (private key 1), uncompressed and compressed.
    const Bytes full = ctest::HexBytes("0479be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798483"
                                       "ada7726a3c4655da4fbfc0e1108a8fd17b448a6855419"
                                       "9c47d08ffb10d4b8");
    const Bytes compressed
        = ctest::HexBytes("0279be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798");
    auto pushes = [](const std::vector<Bytes>& items) {
        Bytes s;
        for (const auto& item : items) {
            s.push_back(static_cast<uint8_t>(item.size()));
            s.insert(s.end(), item.begin(), item.end());
        }
        return s;
    };
    ctest::TxIn legacy;
    legacy.txid = ctest::RandomHash(32);
    legacy.script = pushes({ ctest::RandomHash(72), full });
    ctest::TxIn witness;
    witness.txid = ctest::RandomHash(32);
    witness.witness = { ctest::RandomHash(71), compressed };
    ctest::TxIn wrapped = witness;
    wrapped.script = pushes({ ctest::PayToWitness(0, kKeyHash) });
    const std::vector<ctest::TxOut> outs = { { 1000, ctest::PayToKeyHash(kKeyHash) } };
    const Bytes tx = ctest::Serialise({ legacy, witness, wrapped }, outs);
    transactionDataS decoded;
    ASSERT_TRUE(btc.DecodeTransaction(tx.data(), tx.size(), true, &decoded));
    ASSERT_EQ(decoded.inputs.size(), 3u);
    EXPECT_EQ(
        decoded.inputs[0].address, "1EHNa6Q4Jz2uvNExL497mE43ikXhwF6kZm"); // the uncompressed key's address
    EXPECT_EQ(decoded.inputs[0].addressType, 2);
    EXPECT_EQ(decoded.inputs[1].address, kSourceWpkh);
    EXPECT_EQ(decoded.inputs[2].address, kSourceShWpkh);
    EXPECT_EQ(decoded.size, tx.size());
    // Without previous transactions the fee is unknown: none, never 2^64 - 1 units.
    EXPECT_EQ(decoded.feeUnits, 0u);
    EXPECT_EQ(decoded.feeUnitPrice, 0u);

    // An input script of no standard form cannot be named.
    ctest::TxIn odd = legacy;
    odd.script = pushes({ ctest::RandomHash(72), ctest::RandomHash(20) });
    const Bytes oddTx = ctest::Serialise({ odd }, outs);
    EXPECT_FALSE(btc.DecodeTransaction(oddTx.data(), oddTx.size(), true, &decoded));
    EXPECT_FALSE(btc.DecodeTransaction(oddTx.data(), oddTx.size(), true, nullptr));
}

} // namespace
