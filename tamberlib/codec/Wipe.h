#pragma once
// Overwriting secrets (passwords, PINs, keys, session keys) once they have been used.

#include <algorithm>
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

// Makes room for at least capacity bytes in v; when its buffer must grow, the old buffer is wiped
// before it is freed, so no copy of what v held stays behind.
inline void ReserveWiping(std::vector<unsigned char>& v, std::size_t capacity)
{
    if (capacity <= v.capacity())
        return;
    std::vector<unsigned char> larger;
    larger.reserve(capacity);
    larger.assign(v.begin(), v.end());
    WipeBytes(v.data(), v.size());
    v.swap(larger);
}

// Appends n bytes at p to v, wiping v's old buffer when it has to grow.
inline void AppendWiping(std::vector<unsigned char>& v, const unsigned char* p, std::size_t n)
{
    if (v.size() + n > v.capacity())
        ReserveWiping(v, std::max(v.size() + n, v.capacity() * 2));
    v.insert(v.end(), p, p + n);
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
