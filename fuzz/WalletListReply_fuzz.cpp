// Wallet-list replies of both forms into packed records; every record must read back whole.
#include "device/WalletListReply.h"

#include <tamberlib/WalletListEntry.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint32_t details = data[0] == 0xFF ? WLD_all : data[0];
    const std::vector<uint8_t> reply(data + 1, data + size);
    tamber::WalletListSource source;
    source.fromDevice = [](uint32_t type, const std::string& address) {
        return type == 0xC0000 && !address.empty() ? address + address : address;
    };
    source.status = [](const std::string& address) { return uint16_t(address.size()); };
    source.userData
        = [](const std::string& address, std::vector<uint8_t>& userData, std::string& extra, uint8_t& id) {
              userData.assign(address.begin(), address.end());
              extra = "{}";
              id = 1;
              return address.size() % 2 == 0;
          };
    std::vector<uint8_t> out;
    tamber::ParseWalletList(reply, details, 0xC0000, out, source);
    for (size_t at = 0; at < out.size();) {
        WalletListEntry head;
        if (out.size() - at < sizeof head)
            __builtin_trap();
        std::memcpy(&head, out.data() + at, sizeof head);
        if (head.userDataLength > head.dataLength
            || out.size() - at - sizeof head < size_t(head.addressLength) + head.dataLength)
            __builtin_trap();
        at += sizeof head + head.addressLength + head.dataLength;
    }
    return 0;
}
