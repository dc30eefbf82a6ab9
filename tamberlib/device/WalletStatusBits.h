#pragma once
// A wallet's status object as a device writes it ({"hidden", "backedUp", "secure"}, each 1 when
// set) and the status bits it stands for.

#include <rapidjson/document.h>

#include <cstdint>
#include <string>

namespace tamber {

// 1 hidden + 2 secure + 4 backedUp, a member counting only when it is the integer 1; 0xFFFF when
// the value is no object or lacks one of the three members.
uint16_t ParseWalletStatus(const rapidjson::Value& value);

// The members of a status write for the bits selected by mask, in the order hidden, backedUp,
// secure: ` "hidden": 1, "secure": 0` (each piece led by a space); empty when mask selects none.
std::string WalletStatusMembers(uint16_t bits, uint16_t mask);

} // namespace tamber
