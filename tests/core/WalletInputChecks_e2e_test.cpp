// Checks of typed input per family, exchange orders made by an emulated device, its data items laid
// out in one buffer, and the wallet types' rules asked through the library interface.

#include "CoreFixture.h"

#include "codec/TextCodecs.h"
#include "currency/CardanoTesting.h"
#include "currency/EvmTesting.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/InputType.h>
#include <tamberlib/WalletTypes.h>

#include <cstring>
#include <functional>

namespace {

// Gives each test one emulated device that the library has already found, and a view of both
// sides: tl_ calls go in through id, while commands reaches the emulator's own wallet store and
// state. commands points into the device object that Plug() returned by reference, so it is valid
// only while that object lives. A fatal failure in SetUp() keeps the test body from running, so
// bodies may rely on both members being set.
class InputCoreTest : public ktest::CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        ktest::EmulatedDevice& device = Plug("/dev/hidraw-input");
        commands = &device.commands;
        device.emulator->AutoResolveAfterPolls(1);
        // The device is plugged in before Init(), so the library's list is expected to hold it at
        // once; the count is checked before element 0 is read.
        ASSERT_EQ(Init(), TLI_Ok);
        ASSERT_EQ(DeviceIds().size(), 1u);
        id = DeviceIds()[0];
    }
    std::string WalletAddress(const std::string& typeId)
    {
        emu::StoredWallet added;
        // The wallet goes straight into the emulator's store, without a library call. ASSERT
        // macros need a function returning void, so a failed add is only recorded here and the
        // test goes on with whatever address added holds.
        EXPECT_EQ(commands->Store().Add(typeId, std::nullopt, {}, {}, {}, &added),
            emu::WalletStore::AddResult::added);
        return added.address;
    }

    emu::DeviceCommands* commands = nullptr;
    uint8_t id = 0;
};

TEST_F(InputCoreTest, InputsPerFamily)
{
    tamber::CurrencyCardano cardano;
    const std::string cardanoKey = cardanotest::KeyText(cardanotest::Random(96));
    const std::string shelley = cardano.AddressForType(cardanoKey, AT_CardanoShelley, nullptr);
    const std::string stake = cardano.AddressForType(cardanoKey, AT_CardanoShelleyJustStake, nullptr);
    const std::string bitcoin = WalletAddress("BitCoin1");
    std::string damagedBitcoin = bitcoin;
    // The replacement must differ from what is there: a final 'a' becomes 'b', anything else
    // becomes 'a'. Both letters belong to Base58 and the length stays the same, so the checksum
    // has to catch the change.
    damagedBitcoin.back() = damagedBitcoin.back() == 'a' ? 'b' : 'a';
    const std::string ethereum = WalletAddress("Ethereum");
    const std::string solana = WalletAddress("Solana_1");
    const std::string key32 = tamber::HexEncode(std::vector<uint8_t>(32, 0x5A), false);
    const std::string key33 = tamber::HexEncode(std::vector<uint8_t>(33, 0x5A), false);
    // All four texts consist of hexadecimal digits, so length alone decides. For Cardano, 56
    // digits are the 28 bytes of a policy id and 120 add an asset name of 32 bytes; 55 and 122
    // fall just outside.
    const std::string hex55(55, 'a'), hex56(56, 'b'), hex120(120, 'c'), hex122(122, 'd');
    const std::string tronContract = "41" + std::string(40, 'a');

    struct Case {
        uint32_t type;
        uint8_t input;
        std::string text;
        uint16_t status;
    };
    // Text that fails the type's rules is wrong data, an unknown input kind such as 3 is a wrong
    // parameter, and the error wallet type is a condition not satisfied. The BNB rows bound both
    // halves of the token name: eight characters before the single hyphen pass and nine do not;
    // three or four after it pass, none or five do not. The text 0OIl holds just the characters
    // that Base58 leaves out.
    const std::vector<Case> cases = {
        { WT_bitCoin, IT_address, bitcoin, EC_NO_ERROR },
        { WT_bitCoin, IT_address, damagedBitcoin, EC_WRONG_DATA },
        { WT_bitCoin, IT_address, "", EC_WRONG_DATA },
        { WT_ethereum, IT_address, ethereum, EC_NO_ERROR },
        { WT_ethereum, IT_address, ethereum.substr(0, ethereum.size() - 1), EC_WRONG_DATA },
        { WT_cardano, IT_address, shelley, EC_NO_ERROR },
        // A valid address of the chain that is no destination.
        { WT_cardano, IT_address, stake, EC_WRONG_DATA },
        { WT_bitCoin, IT_privateKey, key32, EC_NO_ERROR },
        { WT_bitCoin, IT_privateKey, "0x" + key32, EC_NO_ERROR },
        { WT_bitCoin, IT_privateKey, key33, EC_WRONG_DATA },
        { WT_bitCoin, IT_privateKey, "not a key at all, honestly", EC_WRONG_DATA },
        { WT_ethereum, IT_privateKey, key32 + key32, EC_NO_ERROR },
        { WT_ethereum, IT_contractAddress, ethereum, EC_NO_ERROR },
        { WT_ethereum, IT_contractAddress, "0x1234", EC_WRONG_DATA },
        { WT_solana, IT_contractAddress, solana, EC_NO_ERROR },
        { WT_solana, IT_contractAddress, "0OIl", EC_WRONG_DATA },
        { WT_bnb, IT_contractAddress, "ABC-12F", EC_NO_ERROR },
        { WT_bnb, IT_contractAddress, "ABCDEFGH-1234", EC_NO_ERROR },
        { WT_bnb, IT_contractAddress, "-ABC", EC_WRONG_DATA },
        { WT_bnb, IT_contractAddress, "ABCDEFGHI-1234", EC_WRONG_DATA },
        { WT_bnb, IT_contractAddress, "ABC-12345", EC_WRONG_DATA },
        { WT_bnb, IT_contractAddress, "ABC-", EC_WRONG_DATA },
        { WT_bnb, IT_contractAddress, "A-B-C", EC_WRONG_DATA },
        { WT_bnb, IT_contractAddress, "ABC", EC_WRONG_DATA },
        { WT_tron, IT_contractAddress, tronContract, EC_NO_ERROR },
        { WT_tron, IT_contractAddress, "1002000", EC_NO_ERROR },
        { WT_tron, IT_contractAddress, "100200", EC_WRONG_DATA },
        { WT_cardano, IT_contractAddress, hex55, EC_WRONG_DATA },
        { WT_cardano, IT_contractAddress, hex56, EC_NO_ERROR },
        { WT_cardano, IT_contractAddress, hex120, EC_NO_ERROR },
        { WT_cardano, IT_contractAddress, hex122, EC_WRONG_DATA },
        { WT_cardano, IT_contractAddress, hex55 + "g", EC_WRONG_DATA },
        { WT_bitCoin, IT_contractAddress, bitcoin, EC_WRONG_DATA },
        { WT_bitCoin, 3, bitcoin, EC_WRONG_PARAMETER_VALUE },
        { WT_err_walletType, IT_address, bitcoin, EC_CONDITIONS_NOT_SATISFIED },
        { WT_err_walletType, IT_contractAddress, bitcoin, EC_CONDITIONS_NOT_SATISFIED },
    };
    for (const Case& c : cases)
        EXPECT_EQ(tl_IsInputValid(id, c.type, c.input, c.text.c_str()), c.status)
            << std::hex << c.type << " " << int(c.input) << " " << c.text;
    // Null is a wrong parameter, while the empty text in the table is wrong data.
    EXPECT_EQ(tl_IsInputValid(id, WT_bitCoin, IT_address, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(
        tl_IsInputValid(uint8_t(id + 1), WT_bitCoin, IT_address, bitcoin.c_str()), EC_WRONG_PARAMETER_VALUE);
}

TEST_F(InputCoreTest, ExchangeOrderMadeByTheDevice)
{
    uint64_t exchangeId = 0;
    const char partner[] = "CHGNOW01";
    // The first character lands in the lowest byte: 'C' (0x43) in bits 0 to 7, and the final '1'
    // in bits 56 to 63. Widening to 64 bits must come before the shift, since shifting a 32-bit
    // int by 32 or more is undefined. Stopping at eight leaves out the array's NUL.
    for (int i = 0; i < 8; ++i)
        exchangeId |= uint64_t(uint8_t(partner[i])) << (8 * i);
    // 2^64 + 5 units: the words come least significant first.
    const uint64_t amount[4] = { 5, 1, 0, 0 };
    char out[64] = {};
    uint32_t length = sizeof out;
    ASSERT_EQ(tl_CreateExchangeTransactionID(
                  id, exchangeId, "BTC", "ETH", amount, "from-address", "to-address", nullptr, out, &length),
        EC_NO_ERROR);
    // This length leaves out the NUL, unlike the one from tl_AddressToType: a NUL within the 20
    // characters would fail the digit check on the next line.
    EXPECT_EQ(length, 20u);
    EXPECT_EQ(std::string(out, length).find_first_not_of("0123456789ABCDEFabcdef"), std::string::npos);
    // The amount is 1 * 2^64 + 5 in decimal. The null refund address reaches the device as an
    // empty text. Whole maps are compared, so an extra or missing field fails too.
    const std::map<std::string, std::string> expected = {
        { "exchangeID", "CHGNOW01" },
        { "fromCurrency", "BTC" },
        { "toCurrency", "ETH" },
        { "fromAmount", "18446744073709551621" },
        { "fromAddress", "from-address" },
        { "toAddress", "to-address" },
        { "refundAddress", "" },
    };
    EXPECT_EQ(commands->State()->lastExchangeOrder, expected);

    EXPECT_EQ(
        tl_CreateExchangeTransactionID(id, exchangeId, nullptr, "ETH", amount, "", "", "", out, &length),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(
        tl_CreateExchangeTransactionID(id, exchangeId, "BTC", nullptr, amount, "", "", "", out, &length),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_CreateExchangeTransactionID(id, exchangeId, "BTC", "ETH", nullptr, "", "", "", out, &length),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_CreateExchangeTransactionID(id, exchangeId, "BTC", "ETH", amount, "", "", "", out, nullptr),
        EC_WRONG_PARAMETER_VALUE);
    // Still one after the four refusals, so the device counted none of them as an order.
    EXPECT_EQ(commands->State()->exchangeOrders, 1);
}

TEST_F(InputCoreTest, DeviceDataInOneBuffer)
{
    // No items: the header alone.
    uint64_t length = 0;
    // length is both the room offered and the size needed. With 0 the call reports the header's
    // size; repeated with that value it offers enough room, and the null buffer becomes the reason
    // for refusal.
    EXPECT_EQ(tl_DeviceDataList(id, 0, nullptr, &length), EC_WRONG_LENGTH);
    EXPECT_EQ(length, sizeof(deviceDataBlockS));
    EXPECT_EQ(tl_DeviceDataList(id, 0, nullptr, &length), EC_WRONG_PARAMETER_VALUE);
    // The count starts at 99, so reading 0 afterwards shows that the call wrote it.
    deviceDataBlockS empty{ 99, nullptr };
    EXPECT_EQ(tl_DeviceDataList(id, 0, &empty, &length), EC_NO_ERROR);
    EXPECT_EQ(empty.count, 0u);

    // The different lengths, 4, 1 and 6 bytes, make a wrong offset or a swapped length visible.
    const std::vector<std::vector<uint8_t>> certificates
        = { { 'c', 'e', 'r', 't' }, { 'x' }, { 'l', 'o', 'n', 'g', 'e', 'r' } };
    for (const auto& certificate : certificates) {
        uint32_t itemId = 0;
        ASSERT_EQ(
            tl_DeviceDataAdd(id, 0, certificate.data(), uint32_t(certificate.size()), &itemId), EC_NO_ERROR);
    }
    std::vector<deviceDataItemS> listed;
    ASSERT_EQ(tamber::LibraryCore()->Device(id)->DeviceDataList(0, &listed), EC_NO_ERROR);
    ASSERT_EQ(listed.size(), certificates.size());
    // The size is one header, three entries and 4 + 1 + 6 = 11 data bytes, with no padding or
    // terminators between the items.
    uint64_t needed = sizeof(deviceDataBlockS) + listed.size() * sizeof(deviceDataEntryS);
    for (const auto& item : listed)
        needed += item.data.size();

    length = needed - 1;
    EXPECT_EQ(tl_DeviceDataList(id, 0, nullptr, &length), EC_WRONG_LENGTH);
    EXPECT_EQ(length, needed);
    // One buffer with room to spare; every pointer points into it.
    std::vector<uint64_t> storage(needed / 8 + 4, 0xEEEEEEEEEEEEEEEEull);
    // The 64-bit words keep the start aligned for the structures laid over it. Dividing by 8 drops
    // at most 7 bytes and four extra words add 32, so at least 25 bytes are spare. The fill
    // pattern keeps an unwritten field from passing as zero.
    auto* block = reinterpret_cast<deviceDataBlockS*>(storage.data());
    const auto* begin = reinterpret_cast<const uint8_t*>(storage.data());
    length = storage.size() * 8;
    ASSERT_EQ(tl_DeviceDataList(id, 0, block, &length), EC_NO_ERROR);
    EXPECT_EQ(length, needed);
    ASSERT_EQ(block->count, listed.size());
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(block->items), begin + sizeof(deviceDataBlockS));
    // The data begins right after the last entry, and next moves on by each item's exact length.
    // If the items are listed in the order added, their data starts 0, 4 and 5 bytes into that
    // area.
    const uint8_t* next = begin + sizeof(deviceDataBlockS) + listed.size() * sizeof(deviceDataEntryS);
    for (size_t i = 0; i < listed.size(); ++i) {
        SCOPED_TRACE(i);
        const deviceDataEntryS& entry = block->items[i];
        EXPECT_EQ(entry.type, 0);
        EXPECT_EQ(entry.id, listed[i].id);
        EXPECT_EQ(entry.data, next);
        // A mismatch must end the test here, because the next line reads entry.length bytes from
        // the buffer.
        ASSERT_EQ(entry.length, listed[i].data.size());
        EXPECT_EQ(std::vector<uint8_t>(entry.data, entry.data + entry.length), listed[i].data);
        next += entry.length;
    }
    EXPECT_EQ(tl_DeviceDataList(id, 0, block, nullptr), EC_WRONG_PARAMETER_VALUE);
    // A kind the device does not keep is its own refusal.
    length = storage.size() * 8;
    EXPECT_EQ(tl_DeviceDataList(id, 7, block, &length), EC_WRONG_PARAMETER_VALUE);
}

TEST_F(InputCoreTest, RulesOfAWalletType)
{
    const std::string bitcoin = WalletAddress("BitCoin1");
    // The address type is itself the result, with no status beside it, so bad text, null, an
    // unknown device and the error wallet type all come back as AT_errType.
    EXPECT_EQ(tl_AddressType(id, WT_bitCoin, bitcoin.c_str()), AT_PKH);
    EXPECT_EQ(tl_AddressType(id, WT_bitCoin, "nonsense"), AT_errType);
    EXPECT_EQ(tl_AddressType(id, WT_bitCoin, nullptr), AT_errType);
    EXPECT_EQ(tl_AddressType(uint8_t(id + 1), WT_bitCoin, bitcoin.c_str()), AT_errType);
    EXPECT_EQ(tl_AddressType(id, WT_err_walletType, bitcoin.c_str()), AT_errType);

    // A one-input one-output legacy transaction: its id is the reversed double SHA-256.
    const std::vector<uint8_t> tx = tamber::HexDecode("0100000001" + std::string(64, '1') + "00000000" + "00"
        + "ffffffff" + "01" + "e803000000000000" + "1976a914" + std::string(40, '2') + "88ac" + "00000000");
    // The 85 bytes of tx hold one input with an empty script and one output of 1000 units (e803 is
    // 0x03E8, least significant byte first). The id takes 64 digits and a NUL, hence 65.
    char txId[65];
    uint32_t capacity = sizeof txId;
    ASSERT_EQ(
        tl_TransactionIdFromData(WT_bitCoin, tx.data(), uint32_t(tx.size()), txId, &capacity), EC_NO_ERROR);
    EXPECT_EQ(std::strlen(txId), 64u);
    EXPECT_EQ(tl_TransactionIdFromData(WT_bitCoin, nullptr, 0, txId, &capacity), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_TransactionIdFromData(WT_err_walletType, tx.data(), uint32_t(tx.size()), txId, &capacity),
        EC_CONDITIONS_NOT_SATISFIED);

    // An unsigned EVM transfer built by the rules reads back with its recipient and amount.
    tamber::CurrencyEthereum ethereum;
    const std::string destination = etest::RandomAddressHex();
    const std::vector<uint8_t> transfer
        = etest::Build(ethereum, etest::Parameters(destination, uint256_t(777)));
    transactionDataS decoded;
    EXPECT_EQ(tl_DecodeTransaction(id, WT_ethereum, transfer.data(), uint32_t(transfer.size()), 0, &decoded),
        EC_NO_ERROR);
    ASSERT_EQ(decoded.outputs.size(), 1u);
    EXPECT_EQ(decoded.outputs[0].amount, uint256_t(777));
    EXPECT_EQ(tl_DecodeTransaction(id, WT_ethereum, transfer.data(), 5, 0, &decoded), EC_WRONG_DATA);
    EXPECT_EQ(
        tl_DecodeTransaction(id, WT_err_walletType, transfer.data(), uint32_t(transfer.size()), 0, &decoded),
        EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(tl_DecodeTransaction(id, WT_ethereum, transfer.data(), uint32_t(transfer.size()), 0, nullptr),
        EC_WRONG_PARAMETER_VALUE);

    transactionSizeParameters size{};
    size.bitcoin.numInputs = 1;
    size.bitcoin.numOutputs = 1;
    size.bitcoin.signedData = 1;
    int32_t bytes = 0;
    ASSERT_EQ(tl_TransactionSize(id, WT_bitCoin, &size, &bytes), EC_NO_ERROR);
    // The input script in tx is empty, while a signed input also carries a signature and a public
    // key, so the size must exceed those 85 bytes.
    EXPECT_GT(bytes, int32_t(tx.size()));
    EXPECT_EQ(tl_TransactionSize(id, WT_err_walletType, &size, &bytes), EC_RECORD_NOT_FOUND);
    EXPECT_EQ(tl_TransactionSize(id, WT_bitCoin, &size, nullptr), EC_WRONG_PARAMETER_VALUE);
}

// Counts whose size does not fit the interface's signed 32-bit size are refused; the size and the
// record's own result are then 0. Zero counts size nothing and are no refusal.
TEST_F(InputCoreTest, TransactionSizesBeyondASignedSizeAreRefused)
{
    const uint8_t oneType[] = { AT_PKH };
    uint32_t written = 0;
    struct Case {
        const char* what;
        uint32_t type;
        std::function<void(transactionSizeParameters&)> fill;
        uint16_t status;
        int32_t size;
    };
    const auto bitcoin = [&](uint32_t inputs, uint32_t outputs, uint8_t isSigned, const uint8_t* types) {
        // The counts and the list pointer are copied, since this inner lambda runs after the outer
        // one has returned. written is captured by reference, so the library call reports into the
        // test's own variable.
        return [=, &written](transactionSizeParameters& p) {
            p.bitcoin = { inputs, outputs, isSigned, types, types, &written };
        };
    };
    const auto cardano = [&](uint32_t inputs, uint32_t outputs) {
        return [=, &written](transactionSizeParameters& p) {
            p.cardano = { inputs, outputs, 0, 1, nullptr, nullptr, &written };
        };
    };
    // The largest signed size is 2147483647. With 56512724 outputs the sum is 38 * 56512724 + 100
    // = 2147483612; one more output makes 2147483650, which is over. For Cardano, 99 * 20000000 =
    // 1980000000 bytes of outputs fit beside one input, 1980000347 in all, but not beside twenty
    // million inputs. With the one-entry type list, the counts must be refused before the list is
    // walked, or the read would run past its end.
    const Case cases[] = {
        { "Bitcoin, all ones", WT_bitCoin, bitcoin(~0u, ~0u, 1, nullptr), EC_WRONG_PARAMETER_VALUE, 0 },
        { "Bitcoin, all ones, type lists of one entry (not read)", WT_bitCoin, bitcoin(~0u, ~0u, 1, oneType),
            EC_WRONG_PARAMETER_VALUE, 0 },
        { "Bitcoin, the most outputs that fit", WT_bitCoin, bitcoin(1, 56512724, 0, nullptr), EC_NO_ERROR,
            38 * 56512724 + 74 + 1 + 5 + 20 },
        { "Bitcoin, one output more", WT_bitCoin, bitcoin(1, 56512725, 0, nullptr), EC_WRONG_PARAMETER_VALUE,
            0 },
        { "Bitcoin, no inputs", WT_bitCoin, bitcoin(0, 1, 1, nullptr), EC_NO_ERROR, 0 },
        { "Cardano, all ones", WT_cardano, cardano(~0u, ~0u), EC_WRONG_PARAMETER_VALUE, 0 },
        { "Cardano, twenty million of each", WT_cardano, cardano(20000000, 20000000),
            EC_WRONG_PARAMETER_VALUE, 0 },
        { "Cardano, twenty million outputs", WT_cardano, cardano(1, 20000000), EC_NO_ERROR,
            33 + 40 + 99 * 20000000 + 136 + 138 },
        { "Stellar, all ones", WT_stellar,
            [&](transactionSizeParameters& p) {
                p.stellar = { ~0u, ~0u, 1, &written };
            },
            EC_WRONG_PARAMETER_VALUE, 0 },
    };
    for (const Case& c : cases) {
        transactionSizeParameters parameters{};
        c.fill(parameters);
        // Neither 12345 nor -7 is an expected result, so the checks below show that the call wrote
        // both values, even when it refused.
        written = 12345;
        int32_t size = -7;
        EXPECT_EQ(tl_TransactionSize(id, c.type, &parameters, &size), c.status) << c.what;
        EXPECT_EQ(size, c.size) << c.what;
        // No Bitcoin case here gives a virtual size: that needs both type lists and counts in range.
        EXPECT_EQ(written, c.type == WT_bitCoin ? 0u : uint32_t(c.size)) << c.what;
    }
}

// Before tl_Init every function refuses, and tl_TransactionIdFromData needs no device at all.
using UninitialisedCoreTest = ktest::CoreTest;

// The base fixture is needed here because InputCoreTest calls Init() in its SetUp(), and the first
// calls must run before that.
TEST_F(UninitialisedCoreTest, RuleFunctionsBeforeAndWithoutDevices)
{
    const std::vector<uint8_t> tx(10);
    char out[65];
    uint32_t capacity = sizeof out;
    EXPECT_EQ(
        tl_TransactionIdFromData(WT_bitCoin, tx.data(), 10, out, &capacity), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(tl_AddressType(0, WT_bitCoin, "x"), AT_errType);
    EXPECT_EQ(tl_IsInputValid(1, WT_bitCoin, IT_address, "x"), EC_CONDITIONS_NOT_SATISFIED);
    char* path = nullptr;
    EXPECT_EQ(
        tl_UpdateCheck(&path, nullptr, nullptr, nullptr, nullptr, nullptr, 0), EC_CONDITIONS_NOT_SATISFIED);
    ASSERT_EQ(Init(), TLI_Ok);
    ASSERT_TRUE(DeviceIds().empty());
    // The same ten zero bytes that were refused before Init() now get a status about their
    // content, with no device attached.
    EXPECT_EQ(tl_TransactionIdFromData(WT_bitCoin, tx.data(), 10, out, &capacity), EC_WRONG_CHECKSUM);
}

} // namespace
