// Cardano transactions signed by the emulated device as the hardware signs them (the emulator's
// Cardano signer), through the library, which reads the signed form back and compares it with what
// it sent. The reference library (@emurgo/cardano-serialization-lib-nodejs) then reads the signed
// transaction, checks every witness's signature over the body's hash and names the keys that signed:
// the wallet's payment key for Shelley inputs, its key and chain code for Byron inputs, and its stake
// key wherever a certificate needs it.

#include "CoreFixture.h"

#include "currency/CardanoTesting.h"
#include "emulator/ChainSigners.h"
#include "emulator/SigningCommands.h"
#include "emulator/WalletKeys.h"
#include "support/Oracle.h"

#include <tamberlib/DelegationTaskE.h>
#include <tamberlib/WalletTypes.h>

#include <cstring>

namespace {

using cardanotest::Bytes;

const Bytes kCardanoPassword = { 'a', 'd', 'a', '-', 'p', 'a', 's', 's' };

class CardanoDeviceSigning : public ktest::CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        ktest::EmulatedDevice& device = Plug("/dev/hidraw-cardano");
        signing = std::make_unique<emu::SigningCommands>(*device.emulator, device.commands.SharedStore());
        signing->SetHook(emu::CardanoChainSigner());
        device.emulator->AutoResolveAfterPolls(1);
        ASSERT_EQ(Init(), TLI_Ok);
        id = DeviceIds().at(0);
        ASSERT_EQ(device.commands.Store().Add(
                      "Cardano1", std::nullopt, emu::PasswordDigest(kCardanoPassword), {}, {}, &wallet),
            emu::WalletStore::AddResult::added);
        keyText = tamber::CurrencyCardano().DecodeCardanoAddress(wallet.address).raw;
        ASSERT_EQ(keyText.size(), 96u);
    }
    void TearDown() override
    {
        EXPECT_THAT(signing->Violations(), ::testing::IsEmpty());
        CoreTest::TearDown();
    }

    uint16_t Sign(const Bytes& unsignedForm, Bytes& out)
    {
        uint64_t words[4] = { 1000000, 0, 0, 0 };
        return tl_SignTransactionData(id, WT_cardano, wallet.address.c_str(), kCardanoPassword.data(),
            uint16_t(kCardanoPassword.size()), &unsignedForm, &out, words, nullptr, nullptr);
    }

    std::unique_ptr<emu::SigningCommands> signing;
    emu::StoredWallet wallet;
    Bytes keyText; // payment key, chain code, stake key
    uint8_t id = 0;
};

TEST_F(CardanoDeviceSigning, WitnessesReadAndVerifyWithTheReference)
{
    using namespace cardanotest;
    tamber::CurrencyCardano cardano;
    const std::string shelley = cardano.AddressForType(wallet.address, AT_CardanoShelley, nullptr);
    const std::string byron = cardano.AddressForType(wallet.address, AT_CardanoByron, nullptr);
    const std::string other = cardano.AddressForType(KeyText(Random(96)), AT_CardanoShelley, nullptr);
    ASSERT_FALSE(shelley.empty());
    ASSERT_FALSE(byron.empty());
    const Bytes pool = Random(28), drep = Random(28);
    const std::string paymentHash = Hex(KeyHash(keyText.data()));
    const std::string stakeHash = Hex(KeyHash(keyText.data() + 64));

    struct Case {
        const char* name;
        std::string input; // the spent output's address
        uint32_t delegation;
        uint64_t deposit, fee;
        // The reference's witnesses and certificates.
        std::vector<std::string> witnesses;
        std::string certificates;
    };
    const std::string vkeyPayment = "vkey:" + paymentHash + ":ok";
    const std::string vkeyStake = "vkey:" + stakeHash + ":ok";
    const Case cases[] = {
        { "a payment from a Shelley address", shelley, 0, 0, 2000000, { vkeyPayment }, "" },
        { "a payment from a Byron address", byron, 0, 0, 2000000, { "boot:" + byron + ":ok" }, "" },
        { "registration and pool delegation", shelley, DT_Register | DT_Delegate, 2000000, 1000000,
            { vkeyPayment, vkeyStake }, "reg:" + stakeHash + ",deleg:" + stakeHash + ":" + Hex(pool) },
        { "registration alone needs no stake key", shelley, DT_Register, 2000000, 1000000, { vkeyPayment },
            "reg:" + stakeHash },
        { "vote delegation", shelley, DT_DelegateRep, 0, 1000000, { vkeyPayment, vkeyStake },
            "vote:" + stakeHash + ":0:" + Hex(drep) },
    };
    std::vector<std::string> lines;
    std::vector<Bytes> signedForms;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cardanoTransactionParametersS p = Parameters(c.fee, c.delegation);
        p.deposit = c.deposit;
        std::memcpy(p.poolHash, pool.data(), 28);
        p.delegatedRep[0] = 0;
        std::memcpy(p.delegatedRep + 1, drep.data(), 28);
        const uint64_t out = 5000000 - c.fee - c.deposit;
        Bytes unsignedForm;
        ASSERT_EQ(cardano.BuildUnsignedTransaction(wallet.address.c_str(), &unsignedForm,
                      { Output(c.delegation ? shelley : other, out) }, { Unspent(5000000, c.input) }, p, {}),
            EC_NO_ERROR);
        Bytes signedForm;
        ASSERT_EQ(Sign(unsignedForm, signedForm), EC_NO_ERROR);
        // The body is signed as it came.
        tamber::cardanoTransactionS sent;
        ASSERT_TRUE(
            cardano.ParseTransactionCbor(unsignedForm.data(), uint32_t(unsignedForm.size()), sent, false));
        ASSERT_GT(signedForm.size(), sent.bodyLength);
        EXPECT_EQ(signedForm[0], 0x84);
        EXPECT_TRUE(
            std::equal(unsignedForm.begin(), unsignedForm.begin() + sent.bodyLength, signedForm.begin() + 1));
        lines.push_back("tx " + Hex(signedForm) + " 1");
        signedForms.push_back(signedForm);
    }
    const std::vector<std::string> answers = ktest::RunOracle("cardano.js", lines);
    ASSERT_EQ(answers.size(), std::size(cases));
    for (size_t i = 0; i < answers.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // Our transaction id is the reference's hash of the body.
        char txid[65];
        uint32_t capacity = sizeof txid;
        ASSERT_EQ(cardano.TransactionIdFromData(
                      signedForms[i].data(), uint32_t(signedForms[i].size()), txid, &capacity),
            EC_NO_ERROR);
        std::string expected = txid;
        std::transform(expected.begin(), expected.end(), expected.begin(), ::tolower);
        for (const std::string& witness : c.witnesses)
            expected += "|" + witness;
        expected += "|" + c.certificates;
        EXPECT_EQ(answers[i], expected);
    }
}

// What is no unsigned Cardano transaction is refused by the device (Cardano's signer and the demo's
// signer of each chain alike; the demo's signs a transaction as Cardano's does), and the library
// passes the device's refusal on with nothing to broadcast.
TEST_F(CardanoDeviceSigning, UnreadableTransactionsAreRefused)
{
    using namespace cardanotest;
    tamber::CurrencyCardano cardano;
    const std::string shelley = cardano.AddressForType(wallet.address, AT_CardanoShelley, nullptr);
    Bytes unsignedForm;
    ASSERT_EQ(cardano.BuildUnsignedTransaction(wallet.address.c_str(), &unsignedForm,
                  { Output(shelley, 3000000) }, { Unspent(5000000, shelley) }, Parameters(2000000), {}),
        EC_NO_ERROR);
    tamber::cardanoTransactionS sent;
    ASSERT_TRUE(
        cardano.ParseTransactionCbor(unsignedForm.data(), uint32_t(unsignedForm.size()), sent, false));

    const emu::SigningHook signer = emu::CardanoChainSigner();
    emu::SignRequest request;
    request.command = emu::SigningCommands::kGenerateTransaction;
    request.type = "Cardano1";
    request.key = { wallet.typeId, wallet.address, wallet.key, emu::Curve::ed25519 };
    struct Case {
        const char* name;
        Bytes data;
        std::string address;
    };
    const Case cases[] = {
        { "the body without the input types",
            Bytes(unsignedForm.begin(), unsignedForm.begin() + sent.bodyLength), wallet.address },
        { "an EVM list", { 0xC3, 0x01, 0x02, 0x03 }, wallet.address },
        { "nothing", {}, wallet.address },
        { "a wallet without its key text", unsignedForm, shelley },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        request.data = c.data;
        request.key.address = c.address;
        const emu::SignOutcome outcome = signer(request);
        EXPECT_EQ(outcome.status, 0x6A80);
        EXPECT_TRUE(outcome.bytes.empty());
    }

    // The demo's signer, which signs each chain's transactions as it wants, refuses them too and
    // signs the whole form as Cardano's own signer does.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("each chain's: ") + c.name);
        request.data = c.data;
        request.key.address = c.address;
        EXPECT_EQ(emu::EachChainSigner()(request).status, 0x6A80);
    }
    request.data = unsignedForm;
    request.key.address = wallet.address;
    const emu::SignOutcome own = signer(request);
    ASSERT_EQ(own.status, 0x9000);
    const emu::SignOutcome each = emu::EachChainSigner()(request);
    EXPECT_EQ(each.status, 0x9000);
    EXPECT_EQ(each.bytes, own.bytes);

    // The same refusal through the library, after the user confirmed.
    signing->SetHook([signer](const emu::SignRequest& r) {
        emu::SignRequest cut = r;
        cut.data.resize(3);
        return signer(cut);
    });
    Bytes out;
    EXPECT_EQ(Sign(unsignedForm, out), 0x6A80);
}

} // namespace
