#pragma once
// The call table of the Polkadot family, as the maker's backend signs it: the runtime's
// transaction version, the byte templates of the transfer calls and the signed-extension bytes.

#include <cstdint>
#include <map>
#include <vector>

namespace tamber {

struct polkadotCallTemplateS {
    std::vector<uint8_t> prefix; // the call's pallet and call index bytes
    std::vector<uint8_t> layout; // argument layout: 0 a destination, 1 an amount
};

struct polkadotCallTableS {
    uint32_t transactionVersion = 0;
    uint8_t keptByte = 0;
    std::map<uint32_t, polkadotCallTemplateS> templates; // by DotFunctionE
    std::vector<uint8_t> extension;

    // Usable only with at least one template.
    bool Usable() const { return !templates.empty(); }
};

} // namespace tamber
