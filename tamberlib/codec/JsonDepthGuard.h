#pragma once
// The nesting limit of JSON read from outside, and the handler wrapper that keeps a reader to it
// and to finite numbers (used by ReadJsonEvents of codec/JsonRead.h).

#include <rapidjson/rapidjson.h>

#include <cmath>
#include <cstdint>

namespace tamber {

// The deepest nesting of arrays and objects accepted: the formats read here nest a few levels,
// and whatever walks a document afterwards may recurse this deep without harm. "[[]]" nests two.
inline constexpr unsigned kJsonDepthLimit = 64;

// Passes a reader's events on to handler while the nesting stays within kJsonDepthLimit and every
// number is a finite double: the reader takes a literal beyond a double's range (many digits
// before a large exponent) for infinity without an error of its own.
template <typename Handler> class JsonDepthGuard {
public:
    explicit JsonDepthGuard(Handler& inner)
        : inner_(inner)
    {
    }

    bool Null() { return inner_.Null(); }
    bool Bool(bool b) { return inner_.Bool(b); }
    bool Int(int i) { return inner_.Int(i); }
    bool Uint(unsigned u) { return inner_.Uint(u); }
    bool Int64(int64_t i) { return inner_.Int64(i); }
    bool Uint64(uint64_t u) { return inner_.Uint64(u); }
    bool Double(double d)
    {
        if (!std::isfinite(d)) {
            tooBig_ = true;
            return false;
        }
        return inner_.Double(d);
    }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool copy)
    {
        return inner_.RawNumber(text, length, copy);
    }
    bool String(const char* text, rapidjson::SizeType length, bool copy)
    {
        return inner_.String(text, length, copy);
    }
    bool Key(const char* text, rapidjson::SizeType length, bool copy)
    {
        return inner_.Key(text, length, copy);
    }
    bool StartObject() { return Enter() && inner_.StartObject(); }
    bool EndObject(rapidjson::SizeType members)
    {
        --depth_;
        return inner_.EndObject(members);
    }
    bool StartArray() { return Enter() && inner_.StartArray(); }
    bool EndArray(rapidjson::SizeType elements)
    {
        --depth_;
        return inner_.EndArray(elements);
    }

    bool TooDeep() const { return tooDeep_; }
    // A number did not fit a finite double.
    bool TooBig() const { return tooBig_; }

private:
    bool Enter()
    {
        if (depth_ == kJsonDepthLimit) {
            tooDeep_ = true;
            return false;
        }
        ++depth_;
        return true;
    }

    Handler& inner_;
    unsigned depth_ = 0;
    bool tooDeep_ = false;
    bool tooBig_ = false;
};

} // namespace tamber
