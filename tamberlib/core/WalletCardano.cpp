// Cardano preparation of the unsigned transaction generation: the outputs asked for, deposits,
// refunds and withdrawals, the unspent outputs the transaction spends with the change they need,
// the time to live and the token's signed description.

#include "core/BitcoinInputSelection.h"
#include "core/CardanoPreparation.h"
#include "core/Wallet.h"
#include "codec/WalletTypeCodes.h"
#include "currency/CurrencyCardano.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/DelegationTaskE.h>
#include <tamberlib/StatusWords.h>

#include <cstring>

namespace tamber {

namespace {

constexpr uint64_t kDefaultTimeToLive = 3600;

unspentOutputS EntryOf(const unspentInputS& given)
{
    unspentOutputS entry;
    entry.txHash.assign(given.txid, strnlen(given.txid, sizeof given.txid));
    entry.index = uint32_t(given.vout);
    entry.amount = given.amount;
    entry.address.assign(given.address, strnlen(given.address, sizeof given.address));
    entry.addressType = given.addressType;
    return entry;
}

} // namespace

uint16_t Wallet::PrepareCardano(uint8_t device, walletTypeE type, std::vector<uint8_t>* transaction,
    const char* from, generateTransactionParameters* parameters, Currency* coin)
{
    auto* rules = dynamic_cast<CurrencyCardano*>(coin);
    if (rules == nullptr || transaction == nullptr || from == nullptr || parameters == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    cardanoTransactionParametersS& p = parameters->cardano;
    const std::string fromAddress = coin->ValidatedAddress(from);
    if (fromAddress.empty())
        return EC_WRONG_PARAMETER_VALUE;
    WebService* service = FindService(type);

    CardanoSelectionRequest request;
    request.changeAddress = coin->AddressForType(fromAddress, AT_CardanoShelley, nullptr);
    request.unit = CardanoTokenUnit(
        std::string(p.currencyAddress, strnlen(p.currencyAddress, sizeof p.currencyAddress)).c_str());
    if (p.changeAddress != nullptr && p.changeAddress[0] != '\0') {
        request.changeAddress = coin->ValidatedAddress(p.changeAddress);
        if (request.changeAddress.empty())
            return EC_WRONG_PARAMETER_VALUE;
    }
    if ((p.outputs == nullptr || p.outputCount == 0) && p.delegation == 0)
        return EC_WRONG_PARAMETER_VALUE;

    std::vector<transactionIoS> outputs;
    for (uint64_t i = 0; p.outputs != nullptr && i < p.outputCount; ++i) {
        const transactionOutputRequestS& wanted = p.outputs[i];
        const uint256_t amount = AmountFromWords(wanted.amount);
        if (amount == uint256_t(0))
            continue;
        if (request.unit.empty()) {
            request.adaNeeded += amount;
        } else {
            request.tokenNeeded += amount;
            request.adaNeeded += uint256_t(kCardanoTokenOutputLovelace);
        }
        const std::string destination(wanted.destination, strnlen(wanted.destination, sizeof wanted.destination));
        const std::string address = coin->ValidatedAddress(destination.c_str());
        if (address.empty())
            return EC_WRONG_PARAMETER_VALUE;
        outputs.push_back(BuildOutput(address, amount, request.unit));
    }

    currencyExtraInfoS network;
    const uint16_t informed = awaitedCurrencyInfo(parentType(type), &network);
    if (informed != EC_NO_ERROR)
        return informed;
    const uint64_t keyDeposit = network.family.cardano.keyDeposit;
    const uint64_t currentSlot = network.headBlockNumber;

    p.deposit = 0;
    if (p.delegation & DT_Register) {
        request.adaNeeded += uint256_t(keyDeposit);
        p.deposit = keyDeposit;
    }
    if (p.delegation & DT_Unregister) {
        request.adaAvailable += uint256_t(keyDeposit);
        p.deposit = keyDeposit;
    }
    if (p.delegation & DT_Withdraw)
        request.adaAvailable += uint256_t(p.withdrawAmount);
    request.fee = p.fee;
    request.spendAll = (p.delegation & DT_FixByron) != 0;

    std::vector<unspentOutputS> entries;
    if (p.inputs != nullptr && p.inputCount != 0) {
        for (uint64_t i = 0; i < p.inputCount; ++i)
            entries.push_back(EntryOf(p.inputs[i]));
    } else {
        if (service == nullptr)
            return EC_REFERENCED_DATA_NOT_FOUND;
        std::vector<std::string> addresses;
        if (p.delegation != 0 && p.delegation != DT_FixByron) {
            // Staking work spends from the staking address alone.
            if (!request.changeAddress.empty())
                addresses.push_back(request.changeAddress);
        } else {
            for (const auto& [code, text] : WalletAddressForms(device, type, from))
                addresses.push_back(text);
        }
        if (addresses.empty())
            return EC_WRONG_PARAMETER_VALUE;
        const uint16_t status = service->UnspentTransactions(type, addresses, &entries, false, nullptr);
        if (status != EC_NO_ERROR)
            return status;
    }

    CardanoSelection selection;
    const uint16_t selected = SelectCardanoInputs(request, GroupCardanoEntries(entries), &selection);
    if (selected != EC_NO_ERROR)
        return selected;
    outputs.insert(outputs.end(), selection.change.begin(), selection.change.end());
    p.fee = selection.fee;

    // The token's description is fetched before the time to live becomes absolute, so that a
    // failure leaves the caller's relative value in the record.
    std::vector<uint8_t> tokenBlob;
    if (!request.unit.empty()) {
        const uint16_t status = SignedTokenBlob(type, request.unit, &tokenBlob, nullptr);
        if (status != EC_NO_ERROR)
            return status;
    }
    p.delegation &= ~uint32_t(DT_FixByron);
    const uint64_t relative = p.ttl == UINT64_MAX ? kDefaultTimeToLive : p.ttl;
    p.ttl = currentSlot + relative;
    const uint16_t built = rules->BuildUnsignedTransaction(from, transaction, outputs, selection.inputs, p, tokenBlob);
    p.ttl = relative;
    return built;
}

} // namespace tamber
