// The Cardano preparation of the core: what it refuses before it asks the network, and that a
// refused network request ends it with the caller's record as it was.
#include "CoreFixture.h"

#include "core/LibraryInstance.h"
#include "core/Wallet.h"
#include "currency/CardanoTesting.h"

#include "fixtures/BackendFixture.h"

#include <tamberlib/DelegationTaskE.h>
#include <tamberlib/StatusWords.h>
#include <tamberlib/WalletTypes.h>

#include <cstring>

namespace {

// One backend serves the whole suite, while each test starts with that backend cleared and with
// its own plugged and initialized device. Prepare calls the core's PrepareCardano directly, so a
// test can look at the status, the transaction buffer and the caller's parameters once the call
// returns.
class CardanoGeneration : public ktest::CoreTest {
protected:
    static void SetUpTestSuite()
    {
        if (backend == nullptr)
            backend = new ktest::BackendFixture();
    }
    static void TearDownTestSuite()
    {
        delete backend;
        // Back to null so that SetUpTestSuite makes a new backend if the suite runs again in the
        // same process, as with --gtest_repeat.
        backend = nullptr;
    }
    void SetUp() override
    {
        // The backend outlives each test, so replies set earlier would otherwise still be there.
        backend->Clear();
        CoreTest::SetUp();
        Plug("hid:ada");
        ASSERT_EQ(Init(), 0);
        id = DeviceIds().at(0);
    }

    uint16_t Prepare(const std::string& from, generateTransactionParameters& parameters, std::vector<uint8_t>& tx)
    {
        tamber::Wallet* core = tamber::LibraryCore();
        return core->PrepareCardano(id, WT_cardano, &tx, from.c_str(), &parameters, core->FindCurrency(WT_cardano));
    }

    static inline ktest::BackendFixture* backend = nullptr;
    uint8_t id = 0;
};

TEST_F(CardanoGeneration, RefusedBeforeAndAtTheNetworkStep)
{
    tamber::CurrencyCardano cardano;
    const std::string from = cardanotest::KeyText(cardanotest::Random(96));
    const std::string recipient = cardano.AddressForType(cardanotest::KeyText(cardanotest::Random(96)), 16, nullptr);
    transactionOutputRequestS good{}, bad{};
    std::snprintf(good.destination, sizeof good.destination, "%s", recipient.c_str());
    good.amount[0] = 2000000;
    std::snprintf(bad.destination, sizeof bad.destination, "%s", "0x52908400098527886E0F7030069857D2E4169EE7");
    bad.amount[0] = 2000000;
    unspentInputS held{};
    std::snprintf(held.txid, sizeof held.txid, "%s", std::string(64, 'a').c_str());
    held.amount = 5000000;
    held.addressType = 16;

    struct Case {
        const char* name;
        const transactionOutputRequestS* output;
        uint32_t delegation;
        const char* changeAddress;
        bool networkRefused; // else a refusal before any request
    };
    // The first and last cases differ only in the delegation flag: without outputs, staking work
    // alone is enough to get past the parameter check.
    const Case cases[] = {
        { "neither outputs nor staking work", nullptr, 0, nullptr, false },
        { "a destination of another chain", &bad, 0, nullptr, false },
        { "a change address that is none", &good, 0, "not-an-address", false },
        { "the network information refused", &good, 0, nullptr, true },
        { "a delegation without outputs, network information refused", nullptr, DT_Delegate, nullptr, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend->Clear();
        // With POST requests answered by status 500, a case that passes the parameter checks still
        // ends at the network step.
        backend->Raw("POST", "/*", 500, "no");
        generateTransactionParameters p;
        std::memset(&p, 0, sizeof p);
        p.cardano.outputs = c.output;
        p.cardano.outputCount = c.output ? 1 : 0;
        p.cardano.fee = 170000;
        p.cardano.ttl = UINT64_MAX;
        p.cardano.changeAddress = c.changeAddress;
        p.cardano.inputs = &held;
        p.cardano.inputCount = 1;
        p.cardano.delegation = c.delegation;
        // A marker that no real deposit in these cases equals, so any write to the field shows in
        // the last check.
        p.cardano.deposit = 77;
        std::vector<uint8_t> tx;
        const uint16_t status = Prepare(from, p, tx);
        // A parameter refusal must give its exact status. For a refused network only failure is
        // required, not which one.
        if (c.networkRefused)
            EXPECT_NE(status, EC_NO_ERROR);
        else
            EXPECT_EQ(status, EC_WRONG_PARAMETER_VALUE);
        // Both kinds of refusal must leave no partly built transaction behind.
        EXPECT_TRUE(tx.empty());
        EXPECT_EQ(p.cardano.fee, 170000u);
        EXPECT_EQ(p.cardano.ttl, UINT64_MAX);
        EXPECT_EQ(p.cardano.deposit, 77u) << "the deposit is written only after the network answered";
    }
}

} // namespace
