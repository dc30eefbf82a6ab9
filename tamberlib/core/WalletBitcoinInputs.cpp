// Bitcoin-family preparation of the unsigned transaction generation: the outputs asked for, the
// unspent outputs the transaction spends, the change and the previous transactions of the inputs.

#include "core/BitcoinInputSelection.h"
#include "core/Wallet.h"
#include "currency/CurrencyBitCoin.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/StatusWords.h>
#include <tamberlib/WalletTypes.h>

#include <algorithm>
#include <cstring>

namespace tamber {

namespace {

constexpr uint32_t kTestnetBit = 0x40000000;
// Room for the previous transactions of a usual spend; a larger answer is asked for again.
constexpr uint32_t kPreviousTransactionsRoom = 256 * 1024;

bool IsBitcoinCash(walletTypeE type)
{
    return (uint32_t(type) & ~kTestnetBit) == WT_bitCoinCash;
}

} // namespace

std::map<uint8_t, std::string> Wallet::WalletAddressForms(
    uint8_t device, walletTypeE type, const std::string& address)
{
    std::map<uint8_t, std::string> forms;
    const DeviceTable::DevicePtr module = Device(device);
    Currency* coin = FindCurrency(type);
    if (!module || !coin)
        return forms;
    std::vector<uint8_t> codes(32);
    uint16_t count = uint16_t(codes.size());
    uint16_t status = module->WalletAddressTypes(type, codes.data(), &count);
    if (status == EC_WRONG_LENGTH && count > codes.size()) {
        codes.resize(count);
        status = module->WalletAddressTypes(type, codes.data(), &count);
    }
    if (status != EC_NO_ERROR)
        return forms;
    for (size_t i = 0; i < count && i < codes.size(); ++i) {
        if (IsBitcoinCash(type) && (codes[i] == AT_PSH || codes[i] == AT_BCHPSH))
            continue;
        std::string form = coin->AddressForType(address, codes[i], nullptr);
        if (!form.empty())
            forms[codes[i]] = std::move(form);
    }
    return forms;
}

uint16_t Wallet::PrepareBitcoinFamily(uint8_t device, walletTypeE type, std::vector<uint8_t>* transaction,
    const char* from, generateTransactionParameters* parameters, Currency* coin)
{
    auto* rules = dynamic_cast<CurrencyBitCoin*>(coin);
    if (rules == nullptr || transaction == nullptr || from == nullptr || parameters == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    bitcoinTransactionParametersS& p = parameters->bitcoin;
    const std::string fromAddress = coin->ValidatedAddress(from);
    if (fromAddress.empty())
        return EC_WRONG_PARAMETER_VALUE;
    WebService* service = FindService(type);

    const std::map<uint8_t, std::string> forms = WalletAddressForms(device, type, fromAddress);
    std::string change = forms.count(AT_PSH) != 0 && !IsBitcoinCash(type)
        ? coin->AddressForType(fromAddress, AT_PSH, nullptr)
        : fromAddress;
    if (p.changeAddress != nullptr && p.changeAddress[0] != '\0') {
        change = coin->ValidatedAddress(p.changeAddress);
        if (change.empty())
            return EC_WRONG_PARAMETER_VALUE;
    }
    if (p.outputs == nullptr || p.outputCount == 0)
        return EC_WRONG_PARAMETER_VALUE;

    std::vector<transactionIoS> outputs;
    uint256_t outputSum;
    for (uint64_t i = 0; i < p.outputCount; ++i) {
        const transactionOutputRequestS& request = p.outputs[i];
        const uint256_t amount = AmountFromWords(request.amount);
        outputSum += amount;
        const std::string destination(
            request.destination, strnlen(request.destination, sizeof request.destination));
        const std::string address = coin->ValidatedAddress(destination.c_str());
        if (address.empty())
            return EC_WRONG_PARAMETER_VALUE;
        outputs.push_back(BuildOutput(address, amount));
    }

    std::vector<unspentOutputS> candidates;
    if (p.inputs != nullptr && p.inputCount != 0) {
        for (uint64_t i = 0; i < p.inputCount; ++i) {
            const unspentInputS& given = p.inputs[i];
            unspentOutputS candidate;
            candidate.txHash.assign(given.txid, strnlen(given.txid, sizeof given.txid));
            candidate.index = uint32_t(given.vout);
            candidate.amount = given.amount;
            candidate.address.assign(given.address, strnlen(given.address, sizeof given.address));
            candidate.addressType = given.addressType;
            candidates.push_back(std::move(candidate));
        }
    } else {
        if (service == nullptr)
            return EC_REFERENCED_DATA_NOT_FOUND;
        if (forms.empty())
            return EC_WRONG_PARAMETER_VALUE;
        std::vector<std::string> addresses;
        for (const auto& [code, text] : forms)
            addresses.push_back(text);
        const uint16_t status = service->UnspentTransactions(type, addresses, &candidates, false, nullptr);
        if (status != EC_NO_ERROR)
            return status;
    }

    BitcoinSelection selection;
    const uint256_t needed = outputSum + uint256_t(p.fee);
    const uint16_t selected = SelectBitcoinInputs(std::move(candidates), needed, &selection);
    if (selected != EC_NO_ERROR)
        return selected;
    uint64_t fee = p.fee;
    if (!ApplyChange(selection.total - needed, rules->DustLimit(), change, outputs, fee))
        return EC_WRONG_PARAMETER_VALUE;
    p.fee = fee;

    if (p.fetchPreviousTransactions != 0) {
        if (service == nullptr)
            return EC_REFERENCED_DATA_NOT_FOUND;
        std::vector<std::string> ids;
        for (const unspentOutputS& input : selection.chosen)
            ids.push_back(input.txHash);
        std::vector<uint8_t> reply(kPreviousTransactionsRoom);
        uint32_t length = uint32_t(reply.size());
        uint16_t status = service->RawTransactions(type, ids, reply.data(), &length);
        if (status == EC_WRONG_LENGTH && length > reply.size()) {
            reply.resize(length);
            status = service->RawTransactions(type, ids, reply.data(), &length);
        }
        if (status != EC_NO_ERROR)
            return status;
        const uint16_t attached = AttachPreviousTransactions(
            selection.chosen, ReadPreviousTransactions(reply.data(), std::min<size_t>(length, reply.size())));
        if (attached != EC_NO_ERROR)
            return attached;
    }
    return rules->BuildUnsignedTransaction(from, *transaction, selection.chosen, outputs);
}

} // namespace tamber
