// Full type texts come back from settings, caches and library replies. Whatever the text, the
// type it names (if any) must write a text that names the same type again, with the same
// contract, and the same network id where the type keeps one.
#include "types/FullTypeText.h"

#include <tamberlib/WalletTypes.h>

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const KtInfo::walletTypeWithAddressS parsed = fullTypeFromString(text);
    if (quint32(parsed.walletType) == WT_err_walletType) {
        if (!parsed.address.isEmpty() || !parsed.network.isEmpty())
            std::abort();
        return 0;
    }
    const QString written = fullTypeString(parsed);
    if (written.isEmpty())
        std::abort();
    const KtInfo::walletTypeWithAddressS again = fullTypeFromString(written);
    if (again.walletType != parsed.walletType || again.address != parsed.address)
        std::abort();
    const bool keepsNetwork = (quint32(parsed.walletType) & WTM_family) == BT_ethereumCustom;
    if (keepsNetwork && again.network != parsed.network)
        std::abort();
    return 0;
}
