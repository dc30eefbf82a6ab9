#pragma once
// Classification of wallet-type codes: the network a type belongs to, its chain family, its row of
// the wallet-type table and its custom-token group. The code layout and the table's rows are the
// library's (<tamberlib/WalletTypes.h>); every function here is pure and may run on any thread.
//
// Codes are taken as unsigned 32-bit values, so KtInfo::WalletTypeE, the library's walletTypeE and
// plain numbers all pass without a cast.

#include "types/KtInfo.h"

#include <QString>

// The network of a token code (token index, kind and custom flag cleared; chain index, family and
// bits 30 and 31 kept) for the families that have tokens; every other code unchanged.
KtInfo::WalletTypeE parentType(quint32 code);

// parentType, with every user-added EVM network mapped onto the one custom-EVM row (WT_ethCustom).
KtInfo::WalletTypeE networkRowType(quint32 code);

// The chain family (code & 0x1FE0000) with Velas EVM counted as BT_ethereum; in family 0 the coin
// number tells BT_ripple and BT_stellar from BT_bitcoin. TON gives 0x160000, which has no name.
KtInfo::BaseTypeE baseType(quint32 code);

// All eight family bits set. Also true for WT_any_walletType and WT_err_walletType.
bool isFiatType(quint32 code);

// A custom-token code (bit 29 set) without its token index (bits 0-11); WT_any_walletType and
// codes without the custom flag unchanged.
KtInfo::WalletTypeE typeWithoutTokenIndex(quint32 code);

// parentType, with the variant flag (bit 30) cleared too when clearFlag is true.
KtInfo::WalletTypeE parentTypeWithoutFlag(quint32 code, bool clearFlag);

// The list group holding the custom tokens of the type's network; WG_CustomNetwork or
// WG_CustomNetworkCustom for user-added EVM networks and their tokens; else WG_unknownGroup.
KtInfo::WalletGroupE customGroupOfType(quint32 code);

// The 8-character type id of the type's network row ("Ethereum" for an ERC20 token on Ethereum),
// else of the type's own row, else "EthCusto" for a user-added EVM network; else empty.
QString walletTypeName(quint32 code);

// The name of the custom-token kind in bits 25-28 ("ERC20" ... "ANY"; the custom flag is not looked
// at), or empty.
QString customKindName(quint32 code);
