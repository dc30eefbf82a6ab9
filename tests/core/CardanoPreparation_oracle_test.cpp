// Cardano transactions whose inputs and change our selection chose, built by our rules and read
// by cardano-serialization-lib: the outputs with their tokens, the fee, the certificates and
// withdrawals, and the balance of ADA in and out (deposits and refunds included).
#include "core/BitcoinInputSelection.h"
#include "core/CardanoPreparation.h"

#include "currency/CardanoTesting.h"

#include <tamberlib/DelegationTaskE.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using cardanotest::Hex;
using cardanotest::KeyText;
using cardanotest::Random;

// The ADA that accompanies each token output, taken from the library so that the expected figures
// follow its value.
constexpr uint64_t kMinAda = tamber::kCardanoTokenOutputLovelace;
// Counted as ADA needed when a key is registered and as ADA available when it is deregistered.
constexpr uint64_t kKeyDeposit = 2000000;

struct Asset {
    uint64_t amount;
    std::string unit; // empty: ADA
};
// One unspent output of the wallet. Its assets become separate entries that share a transaction id
// and index.
struct Held {
    std::vector<Asset> assets;
    bool byron = false; // held at the wallet's Byron address
};
struct Case {
    const char* name;
    std::vector<Held> held;
    int tokenSent; // -1 ADA only, else the index of the unit sent
    // Amounts of ADA when tokenSent is -1, else amounts of the token.
    std::vector<uint64_t> pay;
    uint64_t fee;
    uint32_t delegation;
    uint64_t withdraw;
    // Expected: outputs (after the requested ones) as "unit:amount" or "ada:amount", the fee after.
    std::vector<std::string> change;
    uint64_t feeAfter;
};

// The first 56 characters are the policy id in hex and the rest is the asset name; the expected
// strings below put a dot between them.
const std::string kUnits[] = { std::string(56, 'a') + "01", std::string(56, 'b') + "02" };

// Each case runs through selection, building and parsing first, and its body is queued as one
// line. The reference then reads all bodies in one run, and answer i is compared with built[i].
TEST(CardanoPreparationOracle, ChosenTransactionsBalanceAndReadAsBuilt)
{
    tamber::CurrencyCardano cardano;
    // In the first case 3200000 - 2000000 - 200001 leaves 999999, one short of an output, so the
    // fee becomes 200001 + 999999 = 1200000. One unit less fee leaves 1000000, which gets an
    // output. The token case pays kMinAda three times: for the recipient, for the returned foreign
    // token and for the 15 - 10 = 5 left of the sent one.
    const Case cases[] = {
        { "ADA change just below one ADA goes to the fee", { { { { 3200000, "" } } } }, -1, { 2000000 },
            200001, 0, 0, {}, 1200000 },
        { "ADA change of one ADA gets an output", { { { { 3200000, "" } } } }, -1, { 2000000 }, 200000, 0, 0,
            { "ada:1000000" }, 200000 },
        { "a token sent with a foreign token returned",
            { { { { 9000000, "" }, { 15, kUnits[0] }, { 2, kUnits[1] } } } }, 0, { 10 }, 180000, 0, 0,
            { "1:2", "0:5", "ada:" + std::to_string(9000000 - 3 * kMinAda - 180000) }, 180000 },
        { "registration and delegation without outputs", { { { { 5000000, "" } } } }, -1, {}, 190000,
            DT_Register | DT_Delegate, 0, { "ada:" + std::to_string(5000000 - kKeyDeposit - 190000) },
            190000 },
        { "deregistration refund and reward withdrawal", { { { { 1500000, "" } } } }, -1, { 3000000 }, 170000,
            DT_Unregister | DT_Withdraw, 700000,
            { "ada:" + std::to_string(1500000 + kKeyDeposit + 700000 - 3000000 - 170000) }, 170000 },
        { "moving Byron funds spends every output",
            { { { { 2000000, "" } }, true }, { { { 3000000, "" } } },
                { { { 1700000, "" }, { 4, kUnits[1] } }, true } },
            -1, {}, 200000, DT_FixByron, 0, { "1:4", "ada:" + std::to_string(6700000 - kMinAda - 200000) },
            200000 },
    };

    struct Built {
        const Case* c;
        std::string expected; // outputs part of the reference's answer
        uint64_t adaIn;
        uint64_t deposit, refund;
    };
    std::vector<Built> built;
    std::vector<std::string> lines;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The wallet as the device names it: its key text.
        const std::string key = KeyText(Random(96));
        const std::string shelley = cardano.AddressForType(key, AT_CardanoShelley, nullptr);
        const std::string byron = cardano.AddressForType(key, AT_CardanoByron, nullptr);
        ASSERT_FALSE(shelley.empty());
        ASSERT_FALSE(byron.empty());

        std::vector<unspentOutputS> entries;
        for (const Held& h : c.held) {
            const std::string txid = Hex(Random(32));
            for (const Asset& a : h.assets) {
                unspentOutputS e;
                // The same id and index on every asset mark the entries as parts of one output.
                e.txHash = txid;
                e.index = 1;
                e.amount = a.amount;
                // A token entry carries its unit in the address field, so only the ADA entry tells
                // whether the output is held at the Byron or the Shelley address.
                e.address = a.unit.empty() ? (h.byron ? byron : shelley) : a.unit;
                e.addressType
                    = a.unit.empty() ? (h.byron ? AT_CardanoByron : AT_CardanoShelley) : AT_CardanoToken;
                entries.push_back(e);
            }
        }
        tamber::CardanoSelectionRequest request;
        request.changeAddress = shelley;
        request.unit = c.tokenSent < 0 ? "" : kUnits[c.tokenSent];
        request.fee = c.fee;
        // The Byron case requests no outputs, so everything spent, less the fee, must come back as
        // change to the Shelley address.
        request.spendAll = (c.delegation & DT_FixByron) != 0;
        std::vector<transactionIoS> outputs;
        std::string expected;
        const std::string recipient = cardano.AddressForType(KeyText(Random(96)), AT_CardanoShelley, nullptr);
        const std::string recipientHex = Hex(cardano.DecodeCardanoAddress(recipient).raw);
        for (uint64_t amount : c.pay) {
            outputs.push_back(tamber::BuildOutput(recipient, amount, request.unit));
            if (request.unit.empty()) {
                // The fee is not added here, since the request carries it in its own field.
                request.adaNeeded += amount;
                expected += (expected.empty() ? "" : ",") + recipientHex + ":" + std::to_string(amount);
            } else {
                request.tokenNeeded += amount;
                // A token payment needs ADA too: sending 10 tokens asks for 10 of the unit and
                // kMinAda of ADA.
                request.adaNeeded += kMinAda;
                expected += (expected.empty() ? "" : ",") + recipientHex + ":" + std::to_string(kMinAda) + ":"
                    + request.unit.substr(0, 56) + "." + request.unit.substr(56) + ":"
                    + std::to_string(amount);
            }
        }
        uint64_t deposit = 0, refund = 0;
        if (c.delegation & DT_Register) {
            request.adaNeeded += kKeyDeposit;
            deposit = kKeyDeposit;
        }
        if (c.delegation & DT_Unregister) {
            request.adaAvailable += kKeyDeposit;
            refund = kKeyDeposit;
        }
        if (c.delegation & DT_Withdraw)
            request.adaAvailable += c.withdraw;

        tamber::CardanoSelection selection;
        ASSERT_EQ(
            tamber::SelectCardanoInputs(request, tamber::GroupCardanoEntries(entries), &selection), 0x9000);
        EXPECT_EQ(selection.fee, c.feeAfter);
        std::vector<std::string> change;
        const std::string shelleyHex = Hex(cardano.DecodeCardanoAddress(shelley).raw);
        // Change follows the requested outputs both in the transaction and in the expected text,
        // because the reference's list is compared in order.
        for (const auto& o : selection.change) {
            outputs.push_back(o);
            EXPECT_EQ(o.address, shelley);
            change.push_back(o.detail.empty() ? "ada:" + std::to_string(o.amount.low64())
                                              : std::string(o.detail == kUnits[0] ? "0" : "1") + ":"
                        + std::to_string(o.amount.low64()));
            expected += (expected.empty() ? "" : ",") + shelleyHex + ":"
                + (o.detail.empty() ? std::to_string(o.amount.low64())
                                    : std::to_string(kMinAda) + ":" + o.detail.substr(0, 56) + "."
                            + o.detail.substr(56) + ":" + std::to_string(o.amount.low64()));
        }
        // The order counts here as well: foreign tokens, then the rest of the sent token, then
        // ADA.
        EXPECT_EQ(change, c.change);
        uint64_t adaIn = 0;
        for (const auto& in : selection.inputs)
            adaIn += in.amount.low64();

        // DT_FixByron only steers the selection through spendAll, so it is taken out of the flags
        // the transaction is built with.
        cardanoTransactionParametersS p
            = cardanotest::Parameters(selection.fee, c.delegation & ~uint32_t(DT_FixByron));
        // One field holds either the deposit or the refund, which works because no case both
        // registers and deregisters.
        p.deposit = deposit != 0 ? deposit : refund;
        p.withdrawAmount = c.withdraw;
        std::vector<uint8_t> tx;
        ASSERT_EQ(
            cardano.BuildUnsignedTransaction(key.c_str(), &tx, outputs, selection.inputs, p, {}), 0x9000);
        tamber::cardanoTransactionS parsed;
        ASSERT_TRUE(cardano.ParseTransactionCbor(tx.data(), uint32_t(tx.size()), parsed, false));
        // The built form goes on after the body, so the parsed body length decides where to cut.
        lines.push_back("body " + Hex(std::vector<uint8_t>(tx.begin(), tx.begin() + parsed.bodyLength)));
        built.push_back({ &c, expected, adaIn, deposit, refund });
    }

    const auto answers = ktest::RunOracle("cardano.js", lines);
    ASSERT_EQ(answers.size(), built.size());
    for (size_t i = 0; i < built.size(); ++i) {
        const Built& b = built[i];
        SCOPED_TRACE(b.c->name);
        std::vector<std::string> parts;
        // Splits at each bar and keeps empty parts, so that a transaction without certificates or
        // withdrawals still has its fields at fixed positions.
        for (size_t at = 0, bar;; at = bar + 1) {
            bar = answers[i].find('|', at);
            parts.push_back(answers[i].substr(at, bar == std::string::npos ? std::string::npos : bar - at));
            if (bar == std::string::npos)
                break;
        }
        ASSERT_EQ(parts.size(), 7u) << answers[i];
        EXPECT_EQ(parts[2], b.expected);
        EXPECT_EQ(parts[3], std::to_string(b.c->feeAfter));
        // ADA in (with refund and withdrawal) = ADA out + fee + deposit, by the reference's reading.
        uint64_t out = 0;
        // An output reads address:lovelace, with :unit:amount after it for a token. The number
        // between the first two colons is summed; when there is no second colon or no further
        // comma, the count passed to substr is huge and is cut at the end of the string.
        for (size_t at = 0; at < parts[2].size();) {
            const size_t comma = parts[2].find(',', at);
            const std::string output = parts[2].substr(at, comma - at);
            const size_t colon = output.find(':');
            out += std::stoull(output.substr(colon + 1, output.find(':', colon + 1) - colon - 1));
            at = comma == std::string::npos ? parts[2].size() : comma + 1;
        }
        // For the deregistration case: 1500000 + 2000000 + 700000 = 4200000 in, and 3000000 +
        // 1030000 in outputs + 170000 fee + 0 deposit out.
        EXPECT_EQ(b.adaIn + b.refund + b.c->withdraw, out + std::stoull(parts[3]) + b.deposit);
        // Registration or deregistration must be the first certificate, and matching at position 0
        // keeps "unreg:" from passing as "reg:". A delegation may follow a registration, so it is
        // searched for anywhere.
        EXPECT_EQ(parts[5].rfind("reg:", 0) == 0, (b.c->delegation & DT_Register) != 0) << parts[5];
        EXPECT_EQ(parts[5].rfind("unreg:", 0) == 0, (b.c->delegation & DT_Unregister) != 0) << parts[5];
        EXPECT_EQ(parts[5].find("deleg:") != std::string::npos, (b.c->delegation & DT_Delegate) != 0)
            << parts[5];
        EXPECT_EQ(parts[6].empty(), (b.c->delegation & DT_Withdraw) == 0) << parts[6];
    }
}

} // namespace
