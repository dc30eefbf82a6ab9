#include "codec/Wipe.h"

#include <openssl/crypto.h>

namespace tamber {

void WipeBytes(void* p, std::size_t n)
{
    if (p != nullptr && n > 0)
        OPENSSL_cleanse(p, n);
}

}  // namespace tamber
