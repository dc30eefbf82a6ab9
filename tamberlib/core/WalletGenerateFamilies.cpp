// The preparation of the account families: each completes the fields that the caller left open
// and ends with the build of the chain's rules.

#include "codec/JsonTextMap.h"
#include "codec/TextCodecs.h"
#include "codec/WalletTypeCodes.h"
#include "core/GenerationSteps.h"
#include "core/Wallet.h"
#include "currency/Currency.h"
#include "currency/CurrencyEthereum.h"
#include "currency/CurrencyPolkadot.h"
#include "currency/EvmCallData.h"
#include "currency/TronAddresses.h"
#include "web/WebService.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/EthCallE.h>
#include <tamberlib/StatusWords.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace tamber {
namespace {

// Completes the parameter records of the account-based chains and hands them to the builders. A
// preparation typically checks the destination, asks the service for fields that hold an open mark
// such as kFill64, -1 or a fill byte, looks up the signed record of a token and builds last. The
// order matters, because values are written into the caller's record itself and later steps read
// them from there. keptCallData outlives the call, with one buffer per thread.
constexpr size_t kMaxMemo = 128;

// Call data that the caller's record points at after an EVM or TRC-20 token call: kept per
// calling thread until that thread's next generation, so the record never points into a
// temporary of a finished call.
thread_local std::vector<uint8_t> keptCallData;

std::string Decoded(const generationS& g, const std::string& text)
{
    return g.coin->ValidatedAddress(text.c_str());
}

template <size_t N> bool AllBytes(const uint8_t (&bytes)[N], uint8_t value)
{
    return std::all_of(bytes, bytes + N, [value](uint8_t b) { return b == value; });
}

// 128 characters pass and 129 fail. strnlen stops after 129, so a longer text is not read to its
// end. A null memo counts as none.
bool MemoTooLong(const char* memo)
{
    return memo != nullptr && strnlen(memo, kMaxMemo + 1) > kMaxMemo;
}

uint16_t NetworkInformation(const generationS& g, currencyExtraInfoS& info)
{
    return g.core.awaitedCurrencyInfo(parentType(g.type), &info);
}

// The request keeps pointers to the record and to the custom data fields, so these must live until
// CallDataStep is done.
evmCallRequestS CallRequest(uint32_t callFunction, evmTransactionParametersS& record,
    const uint8_t** customData, uint32_t* customDataLength, const char* sender, std::string recipient)
{
    evmCallRequestS request;
    request.callFunction = callFunction;
    request.parameters = &record;
    request.customData = customData;
    request.customDataLength = customDataLength;
    request.sender = sender;
    request.recipient = std::move(recipient);
    return request;
}

// Builds the token call data; on success the record's custom data points at the kept call data.
uint16_t CallDataStep(evmCallRequestS& request, std::string& contract)
{
    // Built in a buffer of its own, because the custom data that comes in may still point at
    // keptCallData from this thread's last call; that is replaced once the build has succeeded.
    std::vector<uint8_t> callData;
    const uint16_t status = BuildEvmCallData(request, callData, contract);
    if (status == EC_NO_ERROR && !callData.empty())
        keptCallData = std::move(callData); // the buffer moves, the record's pointer stays valid
    return status;
}

// The account sequence step for the field, then the build (XRP and Stellar).
uint16_t SequenceThenBuild(const generationS& g, uint64_t* sequence)
{
    if (const uint16_t status = AccountSequenceStep(g, g.fromAddress, sequence); status != EC_NO_ERROR)
        return status;
    return BuildStep(g, g.from, {});
}

} // namespace

uint16_t PrepareRipple(generationS& g)
{
    auto& p = g.parameters->ripple;
    if (Decoded(g, FieldText(p.destination)).empty())
        return EC_WRONG_PARAMETER_VALUE;
    return SequenceThenBuild(g, &p.nonce);
}

uint16_t PrepareStellar(generationS& g)
{
    auto& p = g.parameters->stellar;
    const std::string destination = Decoded(g, FieldText(p.destination));
    if (destination.empty())
        return EC_WRONG_PARAMETER_VALUE;
    // 0xFF leaves the choice open: an address the network does not know gives 1, so that the
    // account is created, and a known one gives 0. Values from 2 to 0xFE fail the test below.
    if (p.createDestination == 0xFF) {
        bool exists = false;
        if (const uint16_t status = g.core.AddressExists(g.type, destination.c_str(), &exists);
            status != EC_NO_ERROR)
            return status;
        p.createDestination = exists ? 0 : 1;
    }
    if (p.createDestination > 1)
        return EC_WRONG_PARAMETER_VALUE;
    return SequenceThenBuild(g, &p.nonce);
}

// The builder is given the account name, not g.from; the name is read from the JSON text that
// WalletUserData returns behind the user part.
uint16_t PrepareEos(generationS& g)
{
    auto& p = g.parameters->eos;
    std::vector<uint8_t> buffer(2048);
    uint16_t total = uint16_t(buffer.size()), userLength = 0;
    uint16_t status
        = g.core.WalletUserData(g.device, g.type, g.from, buffer.data(), &total, &userLength, nullptr);
    // total now holds the size needed, so a single retry follows with a buffer of that size.
    if (status == EC_WRONG_LENGTH) {
        buffer.assign(total, 0);
        status = g.core.WalletUserData(g.device, g.type, g.from, buffer.data(), &total, &userLength, nullptr);
    }
    if (status != EC_NO_ERROR)
        return status;
    // A userLength above total would make the length computed below wrap to a huge value; one
    // equal to total means that no text follows the user part.
    if (total > buffer.size() || userLength >= total)
        return EC_REFERENCED_DATA_NOT_FOUND;
    const TextMap extra = JsonTextToStringMap(
        std::string_view(reinterpret_cast<const char*>(buffer.data()) + userLength, total - userLength));
    const auto account = extra.find("account");
    if (account == extra.end() || account->second.empty())
        return EC_REFERENCED_DATA_NOT_FOUND;

    const std::string destination = Decoded(g, FieldText(p.destination));
    if (destination.empty())
        return EC_WRONG_PARAMETER_VALUE;
    if (p.ramBytesValue != 0 && p.ramValue != 0)
        return EC_WRONG_PARAMETER_VALUE;
    // A set destinationOwner means that the destination is a new account, so its name must still
    // be free. Without destinationActive, the owner serves for both.
    if (p.destinationOwner != nullptr && *p.destinationOwner != '\0') {
        bool exists = false;
        if (status = g.core.AddressExists(g.type, destination.c_str(), &exists); status != EC_NO_ERROR)
            return status;
        if (exists)
            return EC_DF_NAME_ALREADY_EXISTS;
        if (g.coin->ValidatedAddress(p.destinationOwner).empty())
            return EC_WRONG_PARAMETER_VALUE;
        if (p.destinationActive != nullptr && *p.destinationActive != '\0') {
            if (g.coin->ValidatedAddress(p.destinationActive).empty())
                return EC_WRONG_PARAMETER_VALUE;
        } else {
            p.destinationActive = p.destinationOwner;
        }
    }
    // One open field is enough to refresh all three, so that number and prefix come from the same
    // head block. Bytes 2 and 3 of the id, say 0x12 and 0x34, give the number 0x1234; bytes 8 to
    // 11 are read lowest first, so 01 02 03 04 gives 0x04030201.
    if (p.expiration == kFill64 || p.refBlockNum == kFill32 || p.refBlockPrefix == kFill64) {
        currencyExtraInfoS info{};
        if (status = NetworkInformation(g, info); status != EC_NO_ERROR)
            return status;
        const uint8_t* id = info.headBlockId;
        p.expiration = info.headBlockTime + 600;
        p.refBlockNum = (uint32_t(id[2]) << 8) | id[3];
        p.refBlockPrefix
            = uint32_t(id[8]) | uint32_t(id[9]) << 8 | uint32_t(id[10]) << 16 | uint32_t(id[11]) << 24;
    }
    return BuildStep(g, account->second.c_str(), {});
}

// BNBC_TransferOut differs from the other calls: its destination is not checked here, an open
// expireTime is filled in, and it cannot be built without a signed token record.
uint16_t PrepareBnb(generationS& g)
{
    auto& p = g.parameters->bnb;
    const bool transferOut = p.callFunction == BNBC_TransferOut;
    if (Decoded(g, FieldText(p.destination)).empty() && !transferOut)
        return EC_WRONG_PARAMETER_VALUE;
    if (MemoTooLong(p.memo))
        return EC_WRONG_PARAMETER_VALUE;
    uint16_t status = AccountSequenceStep(g, g.fromAddress, &p.nonce);
    if (status != EC_NO_ERROR)
        return status;
    if (p.accountNumber == kFill64)
        if (status = AccountNumberStep(g, g.fromAddress, &p.accountNumber); status != EC_NO_ERROR)
            return status;

    // The network's chain id serves this call only: the caller's pointer is put back before
    // returning, so the record never points into this call's network record.
    currencyExtraInfoS info{};
    const char* const callerNetworkId = p.networkId;
    // Puts the pointer back on every return, errors included. Declared after info, it is destroyed
    // first, while the network record still exists.
    struct restoreS {
        bnbTransactionParametersS& p;
        const char* value;
        ~restoreS() { p.networkId = value; }
    } restore{ p, callerNetworkId };
    const bool noNetworkId = p.networkId == nullptr || *p.networkId == '\0';
    if (noNetworkId || (p.expireTime == kFill64 && transferOut)) {
        if (status = NetworkInformation(g, info); status != EC_NO_ERROR)
            return status;
        if (noNetworkId)
            p.networkId = info.networkId;
        if (transferOut && p.expireTime == kFill64)
            p.expireTime = info.headBlockTime + 3600;
    }
    std::vector<uint8_t> blob;
    const std::string symbol = FieldText(p.currencyAddress);
    // An ordinary transfer of the native coin needs no record, but a transfer out does. The
    // comparison reaches the terminator, so "BNB-1" counts as a token, not as BNB.
    if ((!symbol.empty() && std::strncmp(symbol.c_str(), "BNB", 15) != 0) || transferOut) {
        if (status = g.core.SignedTokenBlob(g.type, symbol.empty() ? "BNB" : symbol, &blob, nullptr);
            status != EC_NO_ERROR)
            return status;
        if (transferOut && blob.empty())
            return EC_REFERENCED_DATA_NOT_FOUND;
    }
    return BuildStep(g, g.from, blob);
}

// Three kinds of call meet here: a TRX transfer, an ETHC_Unknown call that passes without a
// destination check, and a token call, where customData arrives holding the token's contract
// address or asset id and contractKind tells which.
uint16_t PrepareTron(generationS& g)
{
    auto& p = g.parameters->tron;
    std::string tokenText;
    uint16_t status = EC_NO_ERROR;
    if (p.callFunction == ETHC_None) {
        // A TRX transfer: the destination is the recipient.
        if (Decoded(g, FieldText(p.destination)).empty())
            return EC_WRONG_PARAMETER_VALUE;
        p.contractKind = 0;
    } else if (p.callFunction == ETHC_Unknown) {
        p.contractKind = 0xF0;
    } else {
        const std::string destination = Decoded(g, FieldText(p.destination));
        if (destination.empty())
            return EC_WRONG_PARAMETER_VALUE;
        p.contractKind = TronAddressKind(
            reinterpret_cast<const char*>(p.customData), p.customData == nullptr ? 0 : p.customDataLength);
        if (p.contractKind == 1) {
            // 42 hex digits starting with 41 are a TRON address with its network byte; without
            // that byte, the remaining 40 digits are the 20-byte address that EVM call data uses.
            std::string recipient = TronAddressToHex(destination);
            if (recipient.size() == 42 && recipient.compare(0, 2, "41") == 0)
                recipient.erase(0, 2);
            // The call-data step works on the EVM record; the two share destination and amount.
            evmTransactionParametersS evm{};
            std::memcpy(evm.destination, p.destination, sizeof evm.destination);
            std::memcpy(evm.amount, p.amount, sizeof evm.amount);
            evmCallRequestS request
                = CallRequest(p.callFunction, evm, &p.customData, &p.customDataLength, g.from, recipient);
            if (status = CallDataStep(request, tokenText); status != EC_NO_ERROR)
                return status;
            // After the call-data step the EVM record's destination is the contract, so it
            // replaces the recipient here, in the form that destinationType asks for or, failing
            // that, as it stands. The amount is copied back because the step works on the EVM
            // record's copy.
            std::memcpy(p.amount, evm.amount, sizeof p.amount);
            const std::string contract = FieldText(evm.destination);
            const std::string callerForm = g.coin->AddressForType(contract, p.destinationType, nullptr);
            SetFieldText(p.destination, callerForm.empty() ? contract : callerForm);
        } else if (p.contractKind == 3) {
            tokenText.assign(reinterpret_cast<const char*>(p.customData), p.customDataLength);
        } else if (p.contractKind == 0xFF) {
            // Neither a contract nor an asset id: the builder would write the text itself as the
            // contract.
            return EC_WRONG_PARAMETER_VALUE;
        }
    }
    std::vector<uint8_t> blob;
    if (!tokenText.empty())
        if (status = g.core.SignedTokenBlob(g.type, tokenText, &blob, nullptr); status != EC_NO_ERROR)
            return status;
    const bool fillHash = AllBytes(p.refBlockHash, 0xFF);
    // Unlike for EOS, each open field is filled on its own. Head block time 1700000000 becomes
    // 1700000000000 in milliseconds, block number 0x12345 is cut to its low 16 bits, 0x2345, and
    // the hash part starts at byte 8 of the block id.
    if (p.timeStamp == -1 || p.refBlockBytes == kFill32 || fillHash) {
        currencyExtraInfoS info{};
        if (status = NetworkInformation(g, info); status != EC_NO_ERROR)
            return status;
        if (p.timeStamp == -1)
            p.timeStamp = int64_t(info.headBlockTime) * 1000;
        if (p.refBlockBytes == kFill32)
            p.refBlockBytes = uint32_t(info.headBlockNumber & 0xFFFF);
        if (fillHash)
            std::memcpy(p.refBlockHash, info.headBlockId + 8, sizeof p.refBlockHash);
    }
    // Must follow the time stamp step, as it counts from that value: 600000 milliseconds are ten
    // minutes.
    if (p.expiration == -1)
        p.expiration = p.timeStamp + 600000;
    return BuildStep(g, g.from, blob);
}

// The record's destination changes its meaning on the way: it is the recipient at first and the
// contract once a token call is built. destinationType is noted before the text is overwritten, so
// that the caller's address form can be restored.
uint16_t PrepareEvm(generationS& g)
{
    auto& p = g.parameters->evm;
    auto* evm = dynamic_cast<CurrencyEthereum*>(g.coin);
    if (evm == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    const std::string given = FieldText(p.destination);
    p.destinationType = g.coin->AddressType(given.c_str());
    std::string destination = Decoded(g, given);
    if (p.callFunction == ETHC_Approve && destination.empty())
        destination = evm->CrossChainContractAddress();
    const bool transferOut = p.callFunction == ETHC_TransferOut;
    // A transfer out names a recipient on the other chain, so the text stays as given for
    // CrossChainAddressToHex instead of being judged by this chain's rules.
    if (!transferOut) {
        if (destination.empty())
            return EC_WRONG_PARAMETER_VALUE;
        SetFieldText(p.destination, destination);
    }
    // Noted now because the next step overwrites the mark. A fetched count of 5 with nonceFloor 7
    // becomes 7, while 9 stays 9; a nonce the caller chose is not raised.
    const bool fetchNonce = uint64_t(p.nonce) == kFill64;
    uint16_t status = AccountSequenceStep(g, g.fromAddress, reinterpret_cast<uint64_t*>(&p.nonce));
    if (status != EC_NO_ERROR)
        return status;
    // The service's count may lag behind the sender's own transactions that still wait: a nonce
    // one of them holds would replace it.
    if (fetchNonce && p.nonceFloor > 0 && p.nonce < p.nonceFloor)
        p.nonce = p.nonceFloor;
    // Stays zeroed unless this is a transfer out, so other requests carry 0 as headBlockTime and
    // relayFee.
    currencyExtraInfoS info{};
    if (transferOut) {
        if (status = NetworkInformation(g, info); status != EC_NO_ERROR)
            return status;
        if (g.core.FindCurrency(evm->CrossChainWalletType()) == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
    }
    evmCallRequestS request = CallRequest(p.callFunction, p, &p.customData, &p.customDataLength, g.from,
        g.coin->AddressForType(destination, AT_PKH, nullptr));
    request.headBlockTime = int64_t(info.headBlockTime);
    request.relayFee = info.family.evm.relayFee;
    request.crossChainContract = evm->CrossChainContractAddress();
    request.crossChainRecipient = evm->CrossChainAddressToHex(FieldText(p.destination));
    std::string contract;
    // The status is held back until the destination has been rewritten, so a failed build gets the
    // caller's address form back too.
    status = CallDataStep(request, contract);
    // The destination goes back to the form the caller used (for a token call it is the contract
    // now); a form the rules cannot write keeps the text as it is.
    const std::string current = FieldText(p.destination);
    const std::string callerForm = g.coin->AddressForType(current, p.destinationType, nullptr);
    if (!callerForm.empty())
        SetFieldText(p.destination, callerForm);
    if (status != EC_NO_ERROR)
        return status;
    std::vector<uint8_t> blob;
    // Without a contract there is no token record to look up. A transfer out is stricter than
    // other token calls: it needs a verified record that also names somewhere to transfer to.
    if (!contract.empty()) {
        bool canTransfer = false;
        if (status = g.core.SignedTokenBlob(g.type, contract, &blob, &canTransfer); status != EC_NO_ERROR)
            return status;
        if (transferOut && (blob.empty() || !canTransfer))
            return EC_REFERENCED_DATA_NOT_FOUND;
    }
    return BuildStep(g, g.from, blob);
}

// createAccount is a result of this method: the caller's value is reset, and it becomes 1 when the
// recipient's token account has yet to be created.
uint16_t PrepareSolana(generationS& g)
{
    auto& p = g.parameters->solana;
    p.createAccount = 0;
    std::vector<uint8_t> blob;
    uint16_t status = EC_NO_ERROR;
    if (p.type != SF_CustomInstructions) {
        const std::string destination = FieldText(p.destination);
        const uint8_t kind = g.coin->AddressType(destination.c_str());
        if (kind == AT_errType)
            return EC_WRONG_PARAMETER_VALUE;
        // An all-zero currencyAddress stands for SOL itself, which is refused for a token account
        // address.
        if (AllBytes(p.currencyAddress, 0)) {
            if (kind == AT_SolanaToken)
                return EC_WRONG_PARAMETER_VALUE;
        } else {
            const std::string mint = Base58Encode(p.currencyAddress, sizeof p.currencyAddress, 0);
            if (status = g.core.SignedTokenBlob(g.type, mint, &blob, nullptr); status != EC_NO_ERROR)
                return status;
            // Tokens are held in an account that belongs to one owner and one mint. For a wallet
            // address that account is derived here; a token account address is used as it stands.
            std::string account = destination;
            if (kind == AT_Solana)
                account = g.coin->AddressForType(destination, AT_SolanaToken, mint.c_str());
            bool exists = false;
            if (g.core.AddressExists(g.type, account.c_str(), &exists) != EC_NO_ERROR)
                return EC_REFERENCED_DATA_NOT_FOUND;
            // A token account address does not reveal its owner, so a missing one cannot be
            // created from it and the call ends.
            if (!exists) {
                if (kind == AT_SolanaToken)
                    return EC_NO_INFORMATION_GIVEN;
                p.createAccount = 1;
            }
        }
    }
    if (AllBytes(p.refBlockHash, 0)) {
        currencyExtraInfoS info{};
        if (status = NetworkInformation(g, info); status != EC_NO_ERROR)
            return status;
        std::memcpy(p.refBlockHash, info.headBlockId, sizeof p.refBlockHash);
    }
    return BuildStep(g, g.from, blob);
}

// The bech32 form serves the account lookups, while the builder gets the sender as given. Account
// number and chain id are taken from the network whatever the record held; sequence and
// timeoutHeight are filled in when open.
uint16_t PrepareCryptoOrg(generationS& g)
{
    auto& p = g.parameters->cryptoOrg;
    const std::string bech32 = g.coin->AddressForType(g.fromAddress, AT_B32, nullptr);
    if (bech32.empty())
        return EC_WRONG_PARAMETER_VALUE;
    if (MemoTooLong(p.memo))
        return EC_WRONG_PARAMETER_VALUE;
    uint16_t status = AccountSequenceStep(g, bech32, &p.sequence);
    if (status != EC_NO_ERROR)
        return status;
    if (status = AccountNumberStep(g, bech32, &p.accountNumber); status != EC_NO_ERROR)
        return status;
    currencyExtraInfoS info{};
    if (status = NetworkInformation(g, info); status != EC_NO_ERROR)
        return status;
    SetFieldText(p.chainId, FieldText(info.networkId));
    // With the head block at 1000, the transaction times out at height 1360.
    if (p.timeoutHeight == kFill64)
        p.timeoutHeight = info.headBlockNumber + 360;
    return BuildStep(g, g.from, {});
}

// The network record is fetched each time, because the signed payload depends on the runtime
// version, the genesis hash and a recent block. BuildStep has no place for these, so the chain's
// own builder is called directly.
uint16_t PreparePolkadot(generationS& g)
{
    auto& p = g.parameters->polkadot;
    auto* dot = dynamic_cast<CurrencyPolkadot*>(g.coin);
    if (dot == nullptr || Decoded(g, FieldText(p.destination)).empty())
        return EC_WRONG_PARAMETER_VALUE;
    currencyExtraInfoS info{};
    uint16_t status = NetworkInformation(g, info);
    if (status != EC_NO_ERROR)
        return status;
    if (status = AccountSequenceStep(g, g.fromAddress, reinterpret_cast<uint64_t*>(&p.nonce));
        status != EC_NO_ERROR)
        return status;
    const auto& chain = info.family.polkadot;
    // The reported length is capped at the array's size, so the copy stays inside the network
    // record.
    const std::vector<uint8_t> runtime(chain.runtimeData,
        chain.runtimeData + std::min<size_t>(chain.runtimeDataLength, sizeof chain.runtimeData));
    std::array<uint8_t, 32> genesis{}, block{};
    std::memcpy(genesis.data(), chain.genesisHash, genesis.size());
    std::memcpy(block.data(), info.headBlockId, block.size());
    return dot->BuildUnsignedTransaction(
        g.from, g.transaction, p, runtime, chain.specVersion, genesis, block, info.headBlockNumber);
}

} // namespace tamber
