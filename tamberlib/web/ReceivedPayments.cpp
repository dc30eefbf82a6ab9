/*
 * Builds a list of outputs from a wallet's transaction history: the service delivers the history,
 * and each confirmed transaction that pays one of the addresses becomes one entry.
 */
#include "web/ReceivedPayments.h"

#include "web/ReplyJson.h"

#include <tamberlib/StatusWords.h>

#include <set>

namespace tamber {

void AppendReceivedPayments(const std::vector<transactionDataS>& history,
    const std::vector<std::string>& addresses, std::vector<unspentOutputS>& outputs)
{
    const std::set<std::string> wanted(addresses.begin(), addresses.end());
    for (const transactionDataS& record : history) {
        if (record.status != TXS_inBlockchain)
            continue;
        // Kept apart from the sum so that a payment of amount zero still gives an entry.
        bool pays = false;
        uint256_t received;
        for (const transactionIoS& output : record.outputs) {
            // Amounts to several wanted addresses add up: outputs of 3 and 4 in one transaction
            // give a single entry of 7.
            if (wanted.count(output.address)) {
                pays = true;
                received += output.amount;
            }
        }
        if (!pays)
            continue;
        unspentOutputS unspent;
        unspent.txHash = record.hash;
        unspent.index = 0;
        unspent.amount = received;
        outputs.push_back(std::move(unspent));
    }
}

uint16_t UnspentFromReceivedPayments(WebService& service, walletTypeE type,
    const std::vector<std::string>& addresses, std::vector<unspentOutputS>* outputs, char* sourceInfo)
{
    constexpr uint64_t kSourceInfoRoom = 128;
    // Filled in before anything can fail, so the caller gets the source even with an error status.
    if (sourceInfo)
        CopyToBuffer(service.Setting(SI_nodeSite, type, true), sourceInfo, kSourceInfoRoom);
    if (!outputs)
        return EC_WRONG_PARAMETER_VALUE;
    std::vector<transactionDataS> history;
    if (uint16_t status = service.Transactions(type, addresses, &history, nullptr, nullptr);
        status != EC_NO_ERROR)
        return status;
    // Entries already in the caller's list stay; after a failed history request the list is
    // untouched.
    AppendReceivedPayments(history, addresses, *outputs);
    return EC_NO_ERROR;
}

} // namespace tamber
