// Protected blobs of remembered passwords as the password store opens them, under a fixed key and
// under a key text taken from the input.
#include "platform/SecretBlob.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    secretblob::Key key{};
    for (size_t i = 0; i < key.size(); ++i)
        key[i] = uint8_t(i * 7 + 1);
    secretblob::WipedBytes opened;
    if (secretblob::open(key, data, size, opened)) {
        if (size < 32 || size % 16 != 0 || opened.size() > size - 17)
            std::abort();
        // What opens seals again into a blob that opens to it.
        std::vector<uint8_t> blob;
        secretblob::WipedBytes back;
        if (!secretblob::seal(key, opened.data(), opened.size(), blob) || !secretblob::open(key, blob.data(), blob.size(), back)
            || back.size() != opened.size() || (back.size() && std::memcmp(back.data(), opened.data(), back.size()) != 0))
            std::abort();
    } else if (!opened.empty()) {
        std::abort();
    }
    // The input as a key text: accepted only as 64 hex digits, and then written back the same.
    secretblob::Key fromText{};
    if (secretblob::keyFromText(reinterpret_cast<const char*>(data), size, fromText)) {
        char text[secretblob::kKeyTextSize + 1];
        secretblob::keyToText(fromText, text);
        for (size_t i = 0; i < secretblob::kKeyTextSize; ++i)
            if (text[i] != (data[i] >= 'A' && data[i] <= 'F' ? char(data[i] - 'A' + 'a') : char(data[i])))
                std::abort();
    }
    return 0;
}
