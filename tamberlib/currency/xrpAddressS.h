#pragma once
// A decoded XRP Ledger address: a classic address or an X-address with its destination tag.

#include <tamberlib/AddressTypes.h>

#include <cstdint>
#include <vector>

namespace tamber {

struct xrpAddressS {
    uint8_t type = AT_errType; // AT_PKH classic, AT_XRipple X-address, AT_errType invalid
    uint8_t hasTag = 0; // the X-address carries a destination tag
    std::vector<uint8_t> accountId; // 20 bytes
    uint64_t tag = 0; // destination tag of an X-address
};

} // namespace tamber
