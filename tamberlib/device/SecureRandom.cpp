#include "device/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>

namespace tamber {

bool SecureRandomBytes(uint8_t* out, size_t n)
{
    while (n > 0) {
        ssize_t got = getrandom(out, n, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        out += got;
        n -= size_t(got);
    }
    return true;
}

} // namespace tamber
