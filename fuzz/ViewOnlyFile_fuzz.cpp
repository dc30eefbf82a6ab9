// A view-only device file (read from the user's data folder, or given as a backup to restore).
#include "device/ViewOnlyState.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool SameStored(const tamber::ViewOnlyState& a, const tamber::ViewOnlyState& b)
{
    return a.userData == b.userData && a.passId == b.passId && a.uniqueId == b.uniqueId
        && a.deviceData == b.deviceData && a.encryptedWallets == b.encryptedWallets;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const tamber::PasswordKeys keys = tamber::KeysOfPassword(nullptr, 0);

    tamber::ViewOnlyState state;
    if (!state.ReadState(text))
        return 0;
    // What a file gives is written back and read again unchanged, whether or not its list opens.
    const tamber::ViewOnlyState asRead = state;
    const std::string written = state.WriteState(keys.walletKey);
    tamber::ViewOnlyState again;
    if (!again.ReadState(written) || !SameStored(again, asRead))
        std::abort();

    // A list that the empty password opens survives a save under that password.
    if (state.DecryptWallets(nullptr, 0)) {
        const std::string saved = state.WriteState(keys.walletKey);
        tamber::ViewOnlyState reread;
        if (!reread.ReadState(saved) || !reread.DecryptWallets(nullptr, 0) || reread.wallets != state.wallets)
            std::abort();
        if (reread.WriteState(keys.walletKey) != saved)
            std::abort();
    }
    return 0;
}
