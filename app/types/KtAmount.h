#pragma once
// KtAmount: an amount in a coin's smallest unit, 256 bits wide, with a state byte that says how
// far the amount is known.
//
// The value is a uint256_t (four 64-bit words, the most significant first). Arithmetic wraps
// modulo 2^256; where a sign matters the value reads as two's complement (bit 255 set means
// negative), while division, ordering and every text form treat it as unsigned.
//
// The state: Valid (0) the value is exact; Partial (1) it was computed from at least one amount
// that was not valid (shown as a total with a warning); Empty (2) there is no value (the words
// are then normally zero). A default KtAmount is the empty amount.
//
// QML sees it as the value type "ktAmount": it stores it in properties and hands it to KtValue
// and to the application object, which do the arithmetic. No operation here tests for a zero
// divisor; dividing by zero raises the uint256_t error, so callers test the divisor first.

#include <QMetaType>
#include <QtQml/qqmlregistration.h>

#include "types/Uint256Metatype.h"

#include <cstdint>

class KtAmount {
    Q_GADGET
    QML_VALUE_TYPE(ktAmount)

public:
    enum State : std::uint8_t {
        Valid = 0,
        Partial = 1,
        Empty = 2,
    };

    // The empty amount: value 0, state Empty.
    KtAmount() = default;
    // A valid amount of the number, which is left zero.
    KtAmount(uint256_t&& number)
        : value(std::move(number))
        , state(Valid)
    {
    }
    // A valid amount of the number (upper bits zero).
    explicit KtAmount(std::uint64_t number)
        : value(number)
        , state(Valid)
    {
    }

    KtAmount(const KtAmount&) = default;
    KtAmount& operator=(const KtAmount&) = default;
    // Moving copies the state and leaves the source's value zero (the uint256_t move does that);
    // moving an amount onto itself changes nothing.
    KtAmount(KtAmount&&) noexcept = default;
    KtAmount& operator=(KtAmount&&) noexcept = default;

    bool isValid() const { return state == Valid; }
    bool isPartial() const { return state == Partial; }
    bool isEmpty() const { return state == Empty; }
    std::uint64_t low64() const { return value.low64(); }

    // The state of a result computed from two amounts: valid when both are valid, empty when both
    // are empty, partial otherwise.
    static std::uint8_t combinedState(std::uint8_t a, std::uint8_t b)
    {
        if (a == Valid && b == Valid)
            return Valid;
        if (a == Empty && b == Empty)
            return Empty;
        return Partial;
    }
    // The state of a result computed from this amount and a plain number.
    std::uint8_t stateWithNumber() const { return state == Valid ? Valid : Partial; }

    friend KtAmount operator+(const KtAmount& a, const KtAmount& b)
    {
        return { a.value + b.value, combinedState(a.state, b.state) };
    }
    friend KtAmount operator-(const KtAmount& a, const KtAmount& b)
    {
        return { a.value - b.value, combinedState(a.state, b.state) };
    }
    friend KtAmount operator*(const KtAmount& a, const KtAmount& b)
    {
        return { a.value * b.value, combinedState(a.state, b.state) };
    }
    friend KtAmount operator/(const KtAmount& a, const KtAmount& b)
    {
        return { a.value / b.value, combinedState(a.state, b.state) };
    }

    friend KtAmount operator+(const KtAmount& a, const uint256_t& b)
    {
        return { a.value + b, a.stateWithNumber() };
    }
    friend KtAmount operator-(const KtAmount& a, const uint256_t& b)
    {
        return { a.value - b, a.stateWithNumber() };
    }
    friend KtAmount operator*(const KtAmount& a, const uint256_t& b)
    {
        return { a.value * b, a.stateWithNumber() };
    }
    friend KtAmount operator/(const KtAmount& a, const uint256_t& b)
    {
        return { a.value / b, a.stateWithNumber() };
    }

    // Adds a number in place, the carry taken through all 256 bits. An empty amount first becomes
    // valid when its value is zero and partial otherwise; a valid or partial amount keeps its state.
    KtAmount& operator+=(std::uint64_t number)
    {
        if (state == Empty)
            state = value == uint256_t() ? Valid : Partial;
        value += uint256_t(number);
        return *this;
    }

    // Equal values and equal states.
    friend bool operator==(const KtAmount& a, const KtAmount& b)
    {
        return a.state == b.state && a.value == b.value;
    }
    friend bool operator!=(const KtAmount& a, const KtAmount& b) { return !(a == b); }
    // The ordering is that of the unsigned values; the state takes no part.
    friend bool operator<(const KtAmount& a, const KtAmount& b) { return a.value < b.value; }
    friend bool operator>(const KtAmount& a, const KtAmount& b) { return a.value > b.value; }
    friend bool operator<=(const KtAmount& a, const KtAmount& b) { return a.value <= b.value; }
    friend bool operator>=(const KtAmount& a, const KtAmount& b) { return a.value >= b.value; }

    uint256_t value;
    std::uint8_t state = Empty;

private:
    KtAmount(uint256_t&& number, std::uint8_t resultState)
        : value(std::move(number))
        , state(resultState)
    {
    }
};

Q_DECLARE_METATYPE(KtAmount)
