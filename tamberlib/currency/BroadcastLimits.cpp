#include "currency/BroadcastLimits.h"

#include "codec/WalletTypeCodes.h"

namespace tamber {

uint32_t LongestBroadcast(walletTypeE type)
{
    switch (baseType(type)) {
    case BT_bitcoin:
        return kLongestBitcoinBroadcast;
    case BT_ethereum:
    case BT_ethereumCustom:
        return kLongestEvmBroadcast;
    case BT_tron:
        return kLongestTronBroadcast;
    case BT_cardano:
        return kLongestCardanoBroadcast;
    case BT_solana:
        return kLongestSolanaBroadcast;
    case BT_eos:
        return kLongestEosBroadcast;
    case BT_ripple:
    case BT_stellar:
    case BT_bnb:
    case BT_polkadot:
    case BT_cryptoOrg:
    case WTF_ton:
        return kLongestTransferBroadcast;
    default:
        return kLongestBitcoinBroadcast;
    }
}

} // namespace tamber
