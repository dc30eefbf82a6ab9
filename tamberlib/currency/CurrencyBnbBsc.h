#pragma once
// Rules of BNB Smart Chain: the EVM rules with ticker "BNB" and chain id 56, plus the transfer
// to the BNB Beacon Chain through the chain's token hub contract (the hub call transferOut).

#include "currency/CurrencyEthereum.h"

namespace tamber {

class CurrencyBnbBsc : public CurrencyEthereum {
public:
    CurrencyBnbBsc();

    // The token hub system contract (40 hexadecimal characters, no "0x").
    std::string CrossChainContractAddress() const override;
    walletTypeE CrossChainWalletType() const override;
    // A BNB Beacon Chain address as the upper-case hexadecimal text of its 20 bytes; empty when
    // the text is no Beacon Chain address of this network.
    std::string CrossChainAddressToHex(const std::string& address) const override;
    // The Beacon Chain address of the 20 bytes of a hexadecimal text.
    std::string CrossChainAddressFromHex(const std::string& hex) const override;
    std::vector<uint32_t> KnownCallSelectors() const override;

private:
    std::string BeaconChainPrefix() const;
};

}  // namespace tamber
