// Unsigned transaction generation: the entry checks, the dispatch on the chain family and the
// steps that several families share.

#include "codec/AssetIds.h"
#include "codec/SignedTokenRecord.h"
#include "codec/WalletTypeCodes.h"
#include "core/AwaitedReply.h"
#include "core/GenerationSteps.h"
#include "core/Wallet.h"
#include "currency/Currency.h"
#include "currency/CurrencyEthereum.h"
#include "web/WebService.h"

#include <tamberlib/StatusWords.h>

#include <string>

namespace tamber {

// Turns a sender and a caller's parameter record into an unsigned transaction. The entry method
// checks device, currency and sender address, packs them into a generationS and hands over to the
// preparation of the chain family. The steps below are shared by those preparations:
// AccountSequenceStep and AccountNumberStep fill in what the service knows of the account,
// SignedTokenBlob finds the signed record of a token, and BuildStep ends the work with the
// currency's own builder.
uint16_t Wallet::GenerateUnsignedTransaction(uint8_t device, walletTypeE type,
    std::vector<uint8_t>* transaction, const char* from, generateTransactionParameters* parameters)
{
    if (!Device(device) || parameters == nullptr || from == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    Currency* coin = FindCurrency(type);
    if (coin == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    const uint32_t family = baseType(type);
    std::string fromAddress = coin->ValidatedAddress(from);
    if (fromAddress.empty() || transaction == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    // g carries the sender both as the caller wrote it and in its checked form. The service in it
    // may be null, so the steps that need one test it themselves.
    generationS g{ *this, device, type, transaction, from, std::move(fromAddress), parameters, coin,
        FindService(type) };

    switch (family) {
    case BT_bitcoin:
        return PrepareBitcoinFamily(device, type, transaction, from, parameters, coin);
    case BT_stellar:
        return PrepareStellar(g);
    case BT_ripple:
        return PrepareRipple(g);
    case BT_eos:
        return PrepareEos(g);
    case BT_bnb:
        return PrepareBnb(g);
    case BT_tron:
        return PrepareTron(g);
    case BT_cardano:
        return PrepareCardano(device, type, transaction, from, parameters, coin);
    case BT_polkadot:
        return PreparePolkadot(g);
    case BT_solana:
        return PrepareSolana(g);
    case BT_cryptoOrg:
        return PrepareCryptoOrg(g);
    case BT_ethereum:
    case BT_ethereumCustom:
        return PrepareEvm(g);
    default:
        return EC_WRONG_PARAMETER_VALUE;
    }
}

// EC_NO_ERROR with an empty blob means that no verified record was found; the caller decides
// whether it can go on without one. canTransfer keeps its value when no record of usable length
// turns up, so the caller must set it beforehand.
uint16_t Wallet::SignedTokenBlob(
    walletTypeE type, const std::string& token, std::vector<uint8_t>* blob, bool* canTransfer)
{
    if (blob == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    std::string network;
    if (baseType(type) == BT_ethereumCustom)
        if (const auto* evm = dynamic_cast<const CurrencyEthereum*>(FindCurrency(type)))
            network = std::to_string(evm->ChainId());
    const std::string query = TokenTypeId(walletTypeE(parentType(type) | WTM_kind), network);
    tokenSearchFilterS filter;
    filter.contractAddress = token.c_str();
    filter.signedBlob = true;
    std::vector<tokenSearchResultS> results;
    const uint16_t status = TokenSearch(query.c_str(), &filter, &results);
    if (status != EC_NO_ERROR)
        return status;
    blob->clear();
    if (results.empty())
        return status;
    const tokenSearchResultS& first = results.front();
    if (first.signedBlobLength != 0 && first.signedBlobLength <= sizeof first.signedBlob) {
        blob->assign(first.signedBlob, first.signedBlob + first.signedBlobLength);
        // A blob that fails verification is dropped as if the token had none, while canTransfer is
        // still set; PrepareEvm therefore tests both.
        if (VerifySignedBlob(*blob).empty())
            blob->clear();
        if (canTransfer != nullptr)
            *canTransfer = !first.canTransferTo.empty();
    }
    return status;
}

// kFill64 marks a field left open; another value, 0 included, is the caller's choice and stays,
// with no request made.
uint16_t AccountSequenceStep(const generationS& g, const std::string& address, uint64_t* field)
{
    if (*field != kFill64)
        return EC_NO_ERROR;
    if (g.service == nullptr)
        return EC_REFERENCED_DATA_NOT_FOUND;
    return g.service->OutboundTransactionsCount(g.type, address, field);
}

uint16_t AccountNumberStep(const generationS& g, const std::string& address, uint64_t* accountNumber)
{
    if (g.service == nullptr)
        return EC_REFERENCED_DATA_NOT_FOUND;
    struct answerS {
        bool found = false;
        uint64_t accountNumber = 0;
    };
    auto reply = MakeAwaitedReply<answerS>();
    // The callback captures reply and address by value, so it does not depend on this frame's
    // variables. It finishes the reply on failure too, since the wait below relies on that.
    const uint16_t started = g.service->Balance(g.type, { address }, std::string(),
        [reply, address](uint16_t status, const std::unordered_map<std::string, balanceReply>& balances) {
            reply->status = status;
            if (status == EC_NO_ERROR)
                if (auto found = balances.find(address); found != balances.end()) {
                    reply->value.found = true;
                    reply->value.accountNumber = found->second.cosmos.accountId;
                }
            reply->Finish();
        });
    if (started != EC_NO_ERROR)
        return started;
    // An answer that does not name the sender has no account number for it.
    if (const uint16_t status = AwaitFoundReply(*reply); status != EC_NO_ERROR)
        return status;
    *accountNumber = reply->value.accountNumber;
    return EC_NO_ERROR;
}

// sender is separate from g.from because EOS builds with the account name found in the wallet's
// data.
uint16_t BuildStep(const generationS& g, const char* sender, const std::vector<uint8_t>& blob)
{
    return g.coin->BuildAccountTransaction(sender, *g.transaction, g.parameters, blob);
}

} // namespace tamber
