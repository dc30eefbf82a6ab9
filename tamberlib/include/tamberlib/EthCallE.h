#pragma once
// Kinds of EVM call data. Where a call has a function selector, the value is that selector.

#include <cstdint>

enum EthCallE : uint32_t {
    ETHC_None = 0,                     // no call data: a plain coin transfer
    ETHC_Unknown = 1,                  // call data made by the caller, or an unknown selector
    ETHC_Transfer = 0xA9059CBB,        // transfer(address,uint256)
    ETHC_Approve = 0x095EA7B3,         // approve(address,uint256)
    ETHC_TransferFrom = 0x23B872DD,    // transferFrom(address,address,uint256)
    ETHC_SafeTransferFrom = 0x42842E0E,  // safeTransferFrom(address,address,uint256)
    ETHC_TransferOut = 0xAA7415F5,     // transferOut(address,address,uint256,uint64) of the BSC token hub
    ETHC_errCall = 0xFFFFFFFF,         // malformed call data
};
