#include "device/WalletStatusBits.h"

#include <tamberlib/WalletListEntry.h>

namespace tamber {

uint16_t ParseWalletStatus(const rapidjson::Value& value)
{
    if (!value.IsObject())
        return WS_incomplete;
    const auto set = [&](const char* name, bool& found) {
        auto member = value.FindMember(name);
        found = member != value.MemberEnd();
        return found && member->value.IsInt64() && member->value.GetInt64() == 1;
    };
    bool hasHidden = false, hasBackedUp = false, hasSecure = false;
    const bool hidden = set("hidden", hasHidden);
    const bool backedUp = set("backedUp", hasBackedUp);
    const bool secure = set("secure", hasSecure);
    if (!hasHidden || !hasBackedUp || !hasSecure)
        return WS_incomplete;
    return uint16_t((hidden ? WS_hidden : 0) | (secure ? WS_secure : 0) | (backedUp ? WS_backedUp : 0));
}

std::string WalletStatusMembers(uint16_t bits, uint16_t mask)
{
    std::string pieces;
    const auto piece = [&](uint16_t bit, const char* name) {
        if (mask & bit) {
            pieces += " \"";
            pieces += name;
            pieces += "\": ";
            pieces += (bits & bit) ? '1' : '0';
            pieces += ',';
        }
    };
    piece(WS_hidden, "hidden");
    piece(WS_backedUp, "backedUp");
    piece(WS_secure, "secure");
    if (!pieces.empty())
        pieces.pop_back();
    return pieces;
}

} // namespace tamber
