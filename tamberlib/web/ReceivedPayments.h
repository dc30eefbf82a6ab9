#pragma once
// Unspent outputs of account chains, made from the payments a history shows.

#include "web/WebService.h"

#include <tamberlib/transactionDataS.h>
#include <tamberlib/unspentOutputS.h>

#include <string>
#include <vector>

namespace tamber {

// One output per successful history record that pays any of the addresses: the record's hash,
// index 0 and the sum paid to them. Failed, pending and purely outgoing records give none.
void AppendReceivedPayments(const std::vector<transactionDataS>& history,
    const std::vector<std::string>& addresses, std::vector<unspentOutputS>& outputs);

// Unspent outputs of a node client: its node site text into sourceInfo (a 128-byte buffer, when
// given; 0x6AF0 without outputs), then its own history of the addresses (slot Transactions, no
// cursor) turned into received payments. A failed history is answered unchanged.
uint16_t UnspentFromReceivedPayments(WebService& service, walletTypeE type,
    const std::vector<std::string>& addresses, std::vector<unspentOutputS>* outputs, char* sourceInfo);

} // namespace tamber
