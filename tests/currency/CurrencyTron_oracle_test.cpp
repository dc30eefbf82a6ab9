#include "TronTesting.h"

#include "currency/TronTransaction.h"

#include "support/Random.h"

#include <tamberlib/EthCallE.h>

// In a namespace of its own, so that the helpers' names stay out of the other files of its batch.
namespace tron_oracle_test {

using namespace ttest;

namespace {

std::string Lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

Bytes RandomAddress()
{
    const auto random = ktest::RandomBytes(20);
    Bytes bytes;
    // Reserved before the first byte goes in: GCC 12 takes the growth of a short vector for a
    // copy past its end (-Warray-bounds).
    bytes.reserve(1 + random.size());
    bytes.push_back(0x41);
    bytes.insert(bytes.end(), random.begin(), random.end());
    return bytes;
}

} // namespace

TEST(TronOracle, AddressesBothWays)
{
    std::vector<Bytes> addresses;
    std::vector<std::string> lines;
    for (int i = 0; i < 300; ++i) {
        addresses.push_back(RandomAddress());
        lines.push_back("fromhex " + Hex(addresses.back()));
    }
    const auto texts = ktest::RunOracle("tron.js", lines);
    ASSERT_EQ(texts.size(), lines.size());
    std::vector<std::string> back;
    for (size_t i = 0; i < addresses.size(); ++i) {
        EXPECT_EQ(tamber::TronBytesToAddress(addresses[i]), texts[i]);
        back.push_back("tohex " + texts[i]);
    }
    const auto hexes = ktest::RunOracle("tron.js", back);
    ASSERT_EQ(hexes.size(), back.size());
    tamber::CurrencyTron trx;
    for (size_t i = 0; i < addresses.size(); ++i) {
        EXPECT_EQ(Lower(tamber::TronAddressToHex(texts[i])), hexes[i]);
        EXPECT_EQ(trx.AddressType(texts[i].c_str()), 2);
    }
}

TEST(TronOracle, RawDataAndIdsOfBuiltTransactions)
{
    tamber::CurrencyTron trx;
    struct Case {
        tamber::tronTransactionS t;
        std::string line;
    };
    std::vector<Case> cases;
    const char* kinds[] = { "transfer", "asset", "trigger" };
    for (int i = 0; i < 150; ++i) {
        Case c;
        auto& t = c.t;
        const int kind = i % 3;
        t.owner = RandomAddress();
        t.to = RandomAddress();
        t.amount = uint256_t(kind == 2 ? 0 : ktest::Rng()() >> 12);
        t.refBlockBytes = static_cast<uint16_t>(ktest::Rng()());
        const auto hash = ktest::RandomBytes(8);
        std::copy(hash.begin(), hash.end(), t.refBlockHash.begin());
        t.timeStamp = 1600000000000 + ktest::Rng()() % 100000000000;
        t.expiration = t.timeStamp + 60000;
        t.feeLimit = 1 + ktest::Rng()() % 2000000000;
        std::string extra = "0 00";
        if (kind == 0) {
            t.contractKind = tamber::TRON_Transfer;
        } else if (kind == 1) {
            t.contractKind = tamber::TRON_TransferAsset;
            const std::string id = std::to_string(1000000 + ktest::Rng()() % 9000000);
            t.assetOrData.assign(id.begin(), id.end());
            extra = "0 " + Hex(t.assetOrData);
        } else {
            t.contractKind = tamber::TRON_Trigger;
            t.assetOrData = TransferCall(Hex(RandomAddress()).substr(2), ktest::Rng()());
            extra = std::to_string(t.feeLimit) + " " + Hex(t.assetOrData);
        }
        char ref[5];
        std::snprintf(ref, sizeof ref, "%04x", t.refBlockBytes);
        c.line = std::string("raw ") + kinds[kind] + " " + Hex(t.owner) + " " + Hex(t.to) + " "
            + t.amount.str(10) + " " + ref + " " + Hex(Bytes(t.refBlockHash.begin(), t.refBlockHash.end()))
            + " " + std::to_string(t.expiration) + " " + std::to_string(t.timeStamp) + " " + extra;
        cases.push_back(c);
    }
    std::vector<std::string> lines;
    for (const Case& c : cases)
        lines.push_back(c.line);
    const auto answers = ktest::RunOracle("tron.js", lines);
    ASSERT_EQ(answers.size(), lines.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        Bytes raw;
        tamber::TronSerializeRawData(cases[i].t, raw);
        const size_t space = answers[i].find(' ');
        ASSERT_NE(space, std::string::npos) << answers[i];
        EXPECT_EQ(Hex(raw), answers[i].substr(0, space)) << lines[i];
        // The id of the signed form is the reference's id of the raw data.
        tamber::tronTransactionS signedForm = cases[i].t;
        signedForm.signature = Bytes(65, 7);
        Bytes bytes;
        tamber::TronSerializeRawData(signedForm, bytes);
        char id[65];
        uint32_t capacity = sizeof id;
        ASSERT_EQ(trx.TransactionIdFromData(bytes.data(), bytes.size(), id, &capacity), EC_NO_ERROR);
        EXPECT_EQ(Lower(id), answers[i].substr(space + 1)) << lines[i];
        // And it reads back to the same record.
        tamber::tronTransactionS back;
        ASSERT_TRUE(tamber::TronParseTransaction(raw.data(), raw.size(), back, false));
        EXPECT_EQ(back.contractKind, cases[i].t.contractKind);
        EXPECT_EQ(back.owner, cases[i].t.owner);
        if (cases[i].t.contractKind != tamber::TRON_Trigger) {
            EXPECT_EQ(back.to, cases[i].t.to);
            EXPECT_EQ(back.amount, cases[i].t.amount);
        } else {
            EXPECT_EQ(back.callKind, ETHC_Transfer);
            EXPECT_EQ(back.contract, cases[i].t.to);
            EXPECT_EQ(back.feeLimit, cases[i].t.feeLimit);
        }
    }
}

TEST(TronOracle, Trc20TransferDataReadsAsTheTokenTransfer)
{
    std::vector<std::pair<Bytes, uint64_t>> cases;
    std::vector<std::string> lines;
    for (int i = 0; i < 200; ++i) {
        const Bytes to = RandomAddress();
        const uint64_t amount = ktest::Rng()() >> (ktest::Rng()() % 64);
        cases.emplace_back(to, amount);
        lines.push_back("trc20 " + Hex(to).substr(2) + " " + std::to_string(amount));
    }
    const auto answers = ktest::RunOracle("tron.js", lines);
    ASSERT_EQ(answers.size(), lines.size());
    tamber::CurrencyTron trx;
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(Hex(TransferCall(Hex(cases[i].first).substr(2), cases[i].second)), answers[i]);
        Request r;
        r.kind = 1;
        r.to = kTokenHex;
        r.custom = HexBytes(answers[i]);
        const Bytes built = [&] {
            tronTransactionParametersS p = Parameters(r);
            Bytes out;
            trx.BuildAccountTransaction(
                Address(kOwnerHex).c_str(), out, reinterpret_cast<generateTransactionParameters*>(&p), {});
            return out;
        }();
        tamber::parsedTransactionS parsed;
        ASSERT_NE(
            trx.ParseTransaction(built.data(), built.size(), &parsed, false, nullptr, uint256_t(1), nullptr),
            0u);
        ASSERT_EQ(parsed.outputs.size(), 1u);
        EXPECT_EQ(parsed.outputs[0].address, tamber::TronBytesToAddress(cases[i].first));
        EXPECT_EQ(parsed.outputs[0].amount, uint256_t(cases[i].second));
    }
}

} // namespace tron_oracle_test
