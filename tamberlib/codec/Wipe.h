#pragma once
// Overwriting secrets (passwords, PINs, keys, session keys) once they have been used.

#include <cstddef>
#include <string>
#include <vector>

namespace tamber {

// Overwrites n bytes at p with zeros in a way the compiler cannot drop.
void WipeBytes(void* p, std::size_t n);

inline void Wipe(std::string& s)
{
    WipeBytes(s.data(), s.size());
    s.clear();
}

inline void Wipe(std::vector<unsigned char>& v)
{
    WipeBytes(v.data(), v.size());
    v.clear();
}

// Holds a secret and wipes it when it goes out of scope.
template <typename T>
class WipeOnExit {
public:
    explicit WipeOnExit(T& secret) : secret_(secret) {}
    ~WipeOnExit() { Wipe(secret_); }
    WipeOnExit(const WipeOnExit&) = delete;
    WipeOnExit& operator=(const WipeOnExit&) = delete;

private:
    T& secret_;
};

}  // namespace tamber
