// Bitcoin-family transactions prepared by the core for a wallet of an emulated device: the
// address forms the device lists, the default change address, the inputs chosen from the given
// unspent outputs, the fee written back, the previous transactions from the backend (the HTTPS
// fixture); signed by the device with the wallet's key and checked by bitcoinjs-lib.
#include "BitcoinSpendFixture.h"
#include "CoreFixture.h"

#include "fixtures/BackendFixture.h"

#include "codec/TextCodecs.h"
#include "core/BitcoinInputSelection.h"
#include "core/LibraryInstance.h"
#include "core/Wallet.h"
#include "currency/CurrencyBitCoin.h"
#include "emulator/SigningCommands.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/WalletTypes.h>

#include <cstring>
#include <functional>
#include <set>

namespace {

using ctest::Tokens;

// AddWallet stores the digest of these bytes and Sign sends the bytes themselves, so both have to
// use this one constant for the device to accept the request.
const std::vector<uint8_t> kBitcoinPassword = { 'p', 'w', '1' };

// A test follows a fixed order: AddWallet puts a key on the device, ServePrevious registers the
// backend's reply, Prepare lets the core build the transaction, and Sign has the device turn it
// into the signed one. The backend is shared by the tests of a suite, while the device and the
// signing commands are set up anew for each test.
class BitcoinGeneration : public ktest::CoreTest {
protected:
    // One backend for the suite; the core is made after it, so it asks the fixture.
    static void SetUpTestSuite()
    {
        // DefaultChange inherits these hooks as a suite of its own and shares the pointer.
        // Teardown sets it back to null, so whichever suite runs next builds a new fixture.
        if (backend == nullptr)
            backend = new ktest::BackendFixture();
    }
    static void TearDownTestSuite()
    {
        delete backend;
        backend = nullptr;
    }

    void SetUp() override
    {
        // Replies and requests left by the previous test go first, because PreviousAskedFor counts
        // requests and accepts exactly one.
        backend->Clear();
        CoreTest::SetUp();
        auto& device = Plug("hid:btc");
        emulator = device.emulator;
        commands = &device.commands;
        // The signing commands get the store shared by the device's own commands, so a wallet
        // added later through commands is one they can sign with.
        signing = std::make_unique<emu::SigningCommands>(*device.emulator, device.commands.SharedStore());
        signing->SetHook(ktest::BitcoinSigner());
        emulator->AutoResolveAfterPolls(1);
        commands->State()->addressTypes["LiteCoi1"] = { "PubKeyHa", "ScriptHa", "WPubKeyH" };
        ASSERT_EQ(Init(), 0);
        ASSERT_EQ(DeviceIds().size(), 1u);
        id = DeviceIds()[0];
    }

    // A wallet of the type on the device; its key's pay-to-public-key-hash address is the sender.
    ktest::SpendKey AddWallet(const std::string& typeId, tamber::CurrencyBitCoin& coin)
    {
        const emu::SecretKey secret = ktest::RandomSecret();
        emu::StoredWallet added;
        EXPECT_EQ(
            commands->Store().Add(typeId, secret, emu::PasswordDigest(kBitcoinPassword), {}, {}, &added),
            emu::WalletStore::AddResult::added);
        ktest::SpendKey key = ktest::MakeSpendKey(coin, secret);
        // The program names the wallet by the address the device shows.
        EXPECT_EQ(coin.AddressPayload(added.address, coin.AddressType(added.address.c_str())), key.keyHash);
        key.source = added.address;
        return key;
    }

    // Goes straight to the core's preparation step with the currency object for the type. Both
    // references carry results: the fee in parameters may be raised, and tx receives the unsigned
    // transaction or stays empty when the request is refused.
    uint16_t Prepare(walletTypeE type, const std::string& from, generateTransactionParameters& parameters,
        std::vector<uint8_t>& tx)
    {
        tamber::Wallet* core = tamber::LibraryCore();
        return core->PrepareBitcoinFamily(id, type, &tx, from.c_str(), &parameters, core->FindCurrency(type));
    }

    // The same buffer goes in prepared and comes out signed, so a test that needs the unsigned
    // form has to read it before this call. The sender must be the address text that AddWallet put
    // into key.source.
    uint16_t Sign(walletTypeE type, const std::string& from, std::vector<uint8_t>& tx)
    {
        auto device = tamber::LibraryCore()->Device(id);
        return device->GenerateTransaction(type, from.c_str(), kBitcoinPassword.data(),
            uint16_t(kBitcoinPassword.size()), &tx, uint256_t(100000000), nullptr, nullptr);
    }

    // The backend answers the previous-transaction request with these transactions, in order.
    static void ServePrevious(
        const std::string& ticker, const std::vector<const ktest::SpendableOutput*>& spent)
    {
        // Entries keep the order of spent, which matters because the core matches them with its
        // chosen inputs by position: the first entry belongs to the first input in key order.
        std::string body = "[";
        for (size_t i = 0; i < spent.size(); ++i)
            body += std::string(i ? "," : "") + "{\"txHash\":\"" + spent[i]->record.txHash
                + "\",\"hexStr\":\"" + ctest::Hex(spent[i]->raw) + "\"}";
        backend->Success("POST", "/api-live/blockChain/" + ticker + "/getRawTransaction", body + "]");
    }
    // The ids the core asked the backend for, as it wrote them.
    static std::string PreviousAskedFor(const std::string& ticker)
    {
        auto seen = backend->RequestsTo("/api-live/blockChain/" + ticker + "/getRawTransaction");
        // Anything but one well-formed request yields a text such as "(0 requests)", which cannot
        // equal a list of ids, so the test's comparison fails and shows the count.
        if (seen.size() != 1 || !seen[0].json.IsObject() || !seen[0].json.HasMember("txHash"))
            return "(" + std::to_string(seen.size()) + " requests)";
        return seen[0].json["txHash"].GetString();
    }

    static inline ktest::BackendFixture* backend = nullptr;
    // Declared before signing and therefore released after it, since signing was built from a
    // reference to this emulator.
    std::shared_ptr<emu::Emulator> emulator;
    emu::DeviceCommands* commands = nullptr;
    std::unique_ptr<emu::SigningCommands> signing;
    uint8_t id = 0;
};

transactionOutputRequestS Request(const std::string& destination, uint64_t amount)
{
    // Value-initialised, so the elements of amount above the first remain zero and the 64-bit
    // amount is the whole value.
    transactionOutputRequestS r{};
    std::snprintf(r.destination, sizeof r.destination, "%s", destination.c_str());
    r.amount[0] = amount;
    return r;
}

unspentInputS Given(const unspentOutputS& o)
{
    unspentInputS in{};
    std::snprintf(in.txid, sizeof in.txid, "%s", o.txHash.c_str());
    in.vout = int32_t(o.index);
    in.amount = o.amount.low64();
    std::snprintf(in.address, sizeof in.address, "%s", o.address.c_str());
    in.addressType = o.addressType;
    return in;
}

// The record points into outputs and inputs, which must outlive it.
generateTransactionParameters BitcoinParameters(const std::vector<transactionOutputRequestS>& outputs,
    const std::vector<unspentInputS>& inputs, uint64_t fee, const char* changeAddress = nullptr)
{
    generateTransactionParameters p;
    std::memset(&p, 0, sizeof p);
    p.bitcoin.outputs = outputs.data();
    p.bitcoin.outputCount = outputs.size();
    p.bitcoin.fee = fee;
    p.bitcoin.fetchPreviousTransactions = 1;
    p.bitcoin.changeAddress = changeAddress;
    // A null pointer with a count of zero tells the core that the caller has no unspent outputs at
    // hand, and the core then asks the backend's getUnspent for them.
    p.bitcoin.inputs = inputs.empty() ? nullptr : inputs.data();
    p.bitcoin.inputCount = inputs.size();
    return p;
}

std::string RandomAddress(tamber::CurrencyBitCoin& coin, uint8_t type)
{
    const ctest::Bytes hash = ctest::RandomHash(20);
    return coin.EncodeAddress(hash.data(), 20, type, true);
}

// The outputs hold 240000 together. In the second case payment and fee need 238000, and leaving
// out even the smallest amount, 30000, would give only 210000, so all four inputs must be taken.
TEST_F(BitcoinGeneration, SpendsGivenOutputsInKeyOrderSignedByTheDevice)
{
    tamber::CurrencyBitCoin btc;
    const ktest::SpendKey key = AddWallet("BitCoin1", btc);
    // Four outputs paying the key in its three forms; the one with the smallest key covers the
    // payment on its own in the first case, all of them are needed in the second.
    auto held
        = ktest::MakeSpendableOutputs("btc", key, { { 2, 50000 }, { 3, 70000 }, { 4, 30000 }, { 2, 90000 } });
    ASSERT_EQ(held.size(), 4u);
    const auto byKey = ktest::ByKey(held);
    // This is the amount of the output whose key sorts first, not the lowest amount. The ids
    // change with the random key, so it can be any of the four values and the payment is computed
    // from it.
    const uint64_t smallest = byKey[0]->record.amount.low64();

    struct Case {
        const char* name;
        uint64_t pay, fee;
        size_t inputs;
        bool upperCaseIds; // as some services list them
    };
    // If the first amount is 50000, the payment is 48453, and 50000 - 48453 - 1000 leaves 547 as
    // change. The second case leaves 240000 - 237000 - 1000 = 2000.
    const Case cases[] = {
        { "the first key alone", smallest - 1000 - 547, 1000, 1, false },
        { "every output", 240000 - 1000 - 2000, 1000, 4, true },
    };
    std::vector<std::string> lines;
    std::vector<std::vector<const ktest::SpendableOutput*>> spentLists;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<transactionOutputRequestS> outputs = { Request(RandomAddress(btc, 4), c.pay) };
        std::vector<unspentInputS> inputs;
        for (const auto& o : held) {
            // A copy is altered, so held keeps the lower-case ids from which the expected texts
            // are built. Raising all ids together does not change their order, as digits sort
            // before letters in either case.
            unspentOutputS record = o.record;
            if (c.upperCaseIds)
                record.txHash = ctest::Upper(record.txHash);
            inputs.push_back(Given(record));
        }
        // The pointers lead into held, so held must not grow or be reassigned while spentLists is
        // in use.
        const std::vector<const ktest::SpendableOutput*> spent(byKey.begin(), byKey.begin() + long(c.inputs));
        backend->Clear();
        ServePrevious("BTC", spent);
        auto parameters = BitcoinParameters(outputs, inputs, c.fee);
        std::vector<uint8_t> tx;
        ASSERT_EQ(Prepare(WT_bitCoin, key.source, parameters, tx), EC_NO_ERROR);
        EXPECT_EQ(parameters.bitcoin.fee, c.fee);
        std::string ids;
        for (const auto* o : spent)
            ids += (ids.empty() ? "" : ",") + o->record.txHash;
        EXPECT_EQ(PreviousAskedFor("BTC"), ids) << "the chosen ids in lower case, in key order";
        ASSERT_EQ(Sign(WT_bitCoin, key.source, tx), EC_NO_ERROR);
        lines.push_back(ktest::VerifyLine(tx, spent));
        spentLists.push_back(spent);
    }
    const auto answers = ktest::RunOracle("bitcoin_verify.js", lines);
    ASSERT_EQ(answers.size(), lines.size());
    for (size_t i = 0; i < answers.size(); ++i) {
        SCOPED_TRACE(answers[i]);
        const auto tokens = Tokens(answers[i]);
        // The checks read token 0 as the verdict, 2 as the fee, 3 as the outputs joined by commas
        // and 4 as the inputs, each written id:index.
        ASSERT_EQ(tokens.size(), 5u);
        EXPECT_EQ(tokens[0], "ok");
        EXPECT_EQ(tokens[2], std::to_string(cases[i].fee));
        std::string inputs;
        for (size_t k = 0; k < spentLists[i].size(); ++k)
            inputs += (k ? "," : "") + spentLists[i][k]->record.txHash + ":"
                + std::to_string(spentLists[i][k]->record.index);
        EXPECT_EQ(tokens[4], inputs);
        // The change (547, just above the dust limit, or 2000) goes to the script-hash form of
        // the sender, which the device lists.
        const std::string changeScript = ctest::Hex(ktest::ScriptForForm(key, 3));
        // The leading comma requires an output before this one, so the change has to follow the
        // payment, and the colon ends the script so that a longer one cannot match.
        EXPECT_NE(tokens[3].find("," + changeScript + ":"), std::string::npos);
    }
}

// The payment is 97954, which with the fee of 1500 leaves exactly 546 of the 100000. That is at
// the dust limit and not above it, so the rest goes to the fee, giving 2046.
TEST_F(BitcoinGeneration, DustChangeIsFoldedIntoTheFeeWrittenBack)
{
    tamber::CurrencyBitCoin btc;
    const ktest::SpendKey key = AddWallet("BitCoin1", btc);
    auto held = ktest::MakeSpendableOutputs("btc", key, { { 2, 100000 } });
    ASSERT_EQ(held.size(), 1u);
    const std::vector<transactionOutputRequestS> outputs
        = { Request(RandomAddress(btc, 2), 100000 - 1500 - 546) };
    const std::vector<unspentInputS> inputs = { Given(held[0].record) };
    ServePrevious("BTC", { &held[0] });
    auto parameters = BitcoinParameters(outputs, inputs, 1500);
    std::vector<uint8_t> tx;
    ASSERT_EQ(Prepare(WT_bitCoin, key.source, parameters, tx), EC_NO_ERROR);
    EXPECT_EQ(parameters.bitcoin.fee, 1500u + 546u);
    ASSERT_EQ(Sign(WT_bitCoin, key.source, tx), EC_NO_ERROR);
    const auto answers = ktest::RunOracle("bitcoin_verify.js", { ktest::VerifyLine(tx, { &held[0] }) });
    ASSERT_EQ(answers.size(), 1u);
    const auto tokens = Tokens(answers[0]);
    ASSERT_EQ(tokens.size(), 5u) << answers[0];
    EXPECT_EQ(tokens[2], "2046");
    EXPECT_EQ(tokens[3].find(','), std::string::npos) << "no change output";
}

// The type selects the currency in the core, while typeId names the same kind of wallet on the
// device, in its store and in its list of address forms. The two must agree.
struct ChangeCase {
    const char* name;
    walletTypeE type;
    const char* typeId;
    std::vector<std::string> deviceForms;
    uint8_t changeForm; // 2 the sender itself, 3 its script-hash form
};

void PrintTo(const ChangeCase& c, std::ostream* os)
{
    *os << c.name;
}

// The device's answer is kept per wallet type, so each case gets a device of its own.
class DefaultChange : public BitcoinGeneration, public ::testing::WithParamInterface<ChangeCase> { };

TEST_P(DefaultChange, FollowsTheFormsTheDeviceLists)
{
    const ChangeCase& c = GetParam();
    commands->State()->addressTypes[c.typeId] = c.deviceForms;
    auto* coin = dynamic_cast<tamber::CurrencyBitCoin*>(tamber::LibraryCore()->FindCurrency(c.type));
    ASSERT_NE(coin, nullptr);
    const ktest::SpendKey key = AddWallet(c.typeId, *coin);
    const auto held = ktest::MakeSpendableOutputs("btc", key, { { 2, 500000 } });
    ASSERT_EQ(held.size(), 1u);
    ServePrevious(coin->Ticker(), { &held[0] });
    const std::vector<transactionOutputRequestS> outputs = { Request(RandomAddress(*coin, 2), 100000) };
    const std::vector<unspentInputS> inputs = { Given(held[0].record) };
    auto parameters = BitcoinParameters(outputs, inputs, 1000);
    std::vector<uint8_t> tx;
    ASSERT_EQ(Prepare(c.type, key.source, parameters, tx), EC_NO_ERROR);
    transactionDataS decoded;
    ASSERT_TRUE(coin->DecodeTransaction(tx.data(), uint32_t(tx.size()), false, &decoded));
    ASSERT_EQ(decoded.outputs.size(), 2u);
    const std::string& change = decoded.outputs[1].address;
    const uint8_t form = coin->AddressType(change.c_str());
    // Form 8 counts as 2 here, and the payload check that follows requires it to carry the same
    // key hash.
    EXPECT_EQ(form == 8 ? 2 : form, c.changeForm) << change;
    // For form 3 the payload is the hash of the form 4 script, so the change address wraps that
    // script. For form 2 it is the plain key hash.
    EXPECT_EQ(coin->AddressPayload(change, form),
        c.changeForm == 2 ? key.keyHash : ktest::Hash160(ktest::ScriptForForm(key, 4)));
    EXPECT_EQ(decoded.outputs[1].amount, uint256_t(399000));
}

// The last argument makes each case's name part of the test name, so the names must be unique and,
// as GoogleTest demands, free of spaces, unlike the case names in the other tables.
INSTANTIATE_TEST_SUITE_P(Forms, DefaultChange,
    ::testing::Values(ChangeCase{ "BitcoinWithScriptHash", WT_bitCoin, "BitCoin1",
                          { "PubKeyHa", "ScriptHa", "WPubKeyH" }, 3 },
        ChangeCase{ "BitcoinWithout", WT_bitCoin, "BitCoin1", { "PubKeyHa", "WPubKeyH" }, 2 },
        // Bitcoin Cash passes its script-hash forms over.
        ChangeCase{ "BitcoinCash", WT_bitCoinCash, "BcCash01",
            { "PubKeyHa", "ScriptHa", "Bch1____", "BchPsh1_" }, 2 }),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST_F(BitcoinGeneration, RefusedRequestsLeaveTheFeeAlone)
{
    tamber::CurrencyBitCoin btc;
    const ktest::SpendKey key = AddWallet("BitCoin1", btc);
    // Made up rather than built from a real transaction, which is enough because every case ends
    // in a refusal and no previous transaction is served.
    unspentOutputS held;
    held.txHash = std::string(64, 'd');
    held.amount = 10000;
    held.addressType = 2;
    const std::string good = RandomAddress(btc, 2);
    struct Case {
        const char* name;
        std::vector<transactionOutputRequestS> outputs;
        const char* changeAddress;
        uint16_t status;
    };
    // The last case misses by one: 9001 plus the fee of 1000 needs 10001, and the output holds
    // 10000. The others are refused for a wrong value, whatever the funds.
    const Case cases[] = {
        { "no outputs", {}, nullptr, EC_WRONG_PARAMETER_VALUE },
        { "a destination of another chain", { Request("0x52908400098527886E0F7030069857D2E4169EE7", 100) },
            nullptr, EC_WRONG_PARAMETER_VALUE },
        { "a change address that is none", { Request(good, 100) }, "not-an-address",
            EC_WRONG_PARAMETER_VALUE },
        { "more than the outputs hold", { Request(good, 9001) }, nullptr, EC_CANDIDATE_AMOUNT_TOO_LOW },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<unspentInputS> inputs = { Given(held) };
        auto parameters = BitcoinParameters(c.outputs, inputs, 1000, c.changeAddress);
        std::vector<uint8_t> tx;
        EXPECT_EQ(Prepare(WT_bitCoin, key.source, parameters, tx), c.status);
        EXPECT_EQ(parameters.bitcoin.fee, 1000u);
        EXPECT_TRUE(tx.empty());
    }
}

// Each output holds 40000 and 61000 is needed, so the core takes the two with the smallest keys,
// byKey[0] and byKey[1], and never needs the third.
TEST_F(BitcoinGeneration, PreviousTransactionsThatDoNotMatchAreRefused)
{
    tamber::CurrencyBitCoin btc;
    const ktest::SpendKey key = AddWallet("BitCoin1", btc);
    auto held = ktest::MakeSpendableOutputs("btc", key, { { 2, 40000 }, { 4, 40000 }, { 2, 40000 } });
    ASSERT_EQ(held.size(), 3u);
    const auto byKey = ktest::ByKey(held);
    struct Case {
        const char* name;
        // Kept as a function because each round clears the backend first; a reply registered while
        // the table is built would be lost.
        std::function<void()> serve;
        // Zero means that no particular code is expected, just any failure.
        uint16_t status;
    };
    const Case cases[] = {
        { "one entry for two inputs", [&] { ServePrevious("BTC", { byKey[0] }); },
            EC_REFERENCED_DATA_NOT_FOUND },
        { "an entry of another transaction",
            [&] {
                // The count is right, but the second entry belongs to the output that is not
                // chosen, so the refusal comes from the id and not from the number of entries.
                ServePrevious("BTC", { byKey[0], byKey[2] });
            },
            EC_WRONG_DATA },
        { "the backend's failure",
            [&] { backend->Envelope("POST", "/api-live/blockChain/BTC/getRawTransaction", 3009, "null"); },
            0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend->Clear();
        c.serve();
        const std::vector<transactionOutputRequestS> outputs = { Request(RandomAddress(btc, 2), 60000) };
        std::vector<unspentInputS> inputs;
        for (const auto& o : held)
            inputs.push_back(Given(o.record));
        auto parameters = BitcoinParameters(outputs, inputs, 1000);
        std::vector<uint8_t> tx;
        const uint16_t status = Prepare(WT_bitCoin, key.source, parameters, tx);
        if (c.status != 0)
            EXPECT_EQ(status, c.status);
        else
            EXPECT_NE(status, EC_NO_ERROR);
        EXPECT_TRUE(tx.empty());
    }
}

TEST_F(BitcoinGeneration, WithoutGivenOutputsTheWalletsFormsAreAskedFor)
{
    tamber::CurrencyBitCoin btc;
    const ktest::SpendKey key = AddWallet("BitCoin1", btc);
    auto held = ktest::MakeSpendableOutputs("btc", key, { { 4, 80000 } });
    ASSERT_EQ(held.size(), 1u);
    const std::string native = btc.AddressForType(key.source, 4, nullptr);
    // Just one of the three addresses asked for has an output. Its id comes in upper case, while
    // the request for previous transactions must carry it in lower case.
    backend->Success("POST", "/api-live/blockChain/BTC/getUnspent",
        "[{\"address\":\"" + native + "\",\"txHash\":\"" + ctest::Upper(held[0].record.txHash)
            + "\",\"vOut\":" + std::to_string(held[0].record.index) + ",\"amount\":\"80000\",\"type\":21}]");
    ServePrevious("BTC", { &held[0] });
    const std::vector<transactionOutputRequestS> outputs = { Request(RandomAddress(btc, 2), 50000) };
    // No pointer into the temporary list is kept, because an empty list is stored as null.
    auto parameters = BitcoinParameters(outputs, {}, 1000);
    std::vector<uint8_t> tx;
    ASSERT_EQ(Prepare(WT_bitCoin, key.source, parameters, tx), EC_NO_ERROR);

    auto asked = backend->RequestsTo("/api-live/blockChain/BTC/getUnspent");
    ASSERT_EQ(asked.size(), 1u);
    ASSERT_TRUE(
        asked[0].json.IsObject() && asked[0].json.HasMember("address") && asked[0].json["address"].IsString())
        << asked[0].body;
    // The backend takes the addresses joined with commas.
    std::set<std::string> addresses;
    // Gathered in a set, since the order in which the core lists the forms is not part of what is
    // checked.
    for (const std::string& a : tamber::SplitString(asked[0].json["address"].GetString(), ',', false))
        addresses.insert(a);
    EXPECT_EQ(
        addresses, (std::set<std::string>{ key.source, btc.AddressForType(key.source, 3, nullptr), native }));
    EXPECT_EQ(PreviousAskedFor("BTC"), held[0].record.txHash);

    ASSERT_EQ(Sign(WT_bitCoin, key.source, tx), EC_NO_ERROR);
    const auto answers = ktest::RunOracle("bitcoin_verify.js", { ktest::VerifyLine(tx, { &held[0] }) });
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(Tokens(answers[0])[0], "ok") << answers[0];
}

} // namespace
