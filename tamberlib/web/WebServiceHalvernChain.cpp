// The backend's chain operations. Until they are written the backend offers none of them.
#include "web/WebServiceHalvern.h"

#include <tamberlib/StatusWords.h>

namespace tamber {

uint16_t WebServiceHalvern::Balance(walletTypeE, const std::vector<std::string>&, const std::string&, BalanceReplyFunction)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t WebServiceHalvern::UnspentTransactions(
    walletTypeE, const std::vector<std::string>&, std::vector<unspentOutputS>*, bool, char*)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t WebServiceHalvern::Transactions(
    walletTypeE, const std::vector<std::string>&, std::vector<transactionDataS>*, const char*, std::string*)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t WebServiceHalvern::TransactionDetails(walletTypeE, const std::string&, transactionDataS*, char*)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t WebServiceHalvern::SendTransaction(walletTypeE, uint8_t*, uint32_t, bool)
{
    return EC_INS_NOT_SUPPORTED;
}

} // namespace tamber
