#pragma once
// The one way a transaction-parameter object declares a property: the Q_PROPERTY (READ, WRITE,
// NOTIFY, FINAL), its accessor, its compare-and-notify setter, its change signal and its field
// with the value it starts with. Declared in property order, the properties number their signals
// in the same order.
//
// A setter compares before it assigns: texts by content (a null and an empty text are equal),
// amounts on all 256 bits and the state, byte arrays by their bytes, numbers and enumerations by
// value; an equal value assigns nothing and signals nothing. Setters neither check nor clamp.

#include "types/KtAmount.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// How a property of type T is stored, compared and assigned. A byte-array pointer property holds
// its own array: reading gives the array's address (never null), writing copies the bytes given.
template <typename T> struct TpField {
    using Stored = T;
    using Arg = const T&;
    static T read(const Stored& stored) { return stored; }
    static bool same(const Stored& stored, Arg value) { return stored == value; }
    static void assign(Stored& stored, Arg value) { stored = value; }
};

template <> struct TpField<QByteArray*> {
    using Stored = QByteArray;
    using Arg = const QByteArray*;
    static QByteArray* read(const Stored& stored) { return const_cast<QByteArray*>(&stored); }
    static bool same(const Stored& stored, Arg value) { return value ? stored == *value : stored.isEmpty(); }
    static void assign(Stored& stored, Arg value) { stored = value ? *value : QByteArray(); }
};

namespace tp {
// 2^64-1 as a valid amount: all ones in the low 64 bits, the rest zero.
inline KtAmount allOnes64() { return KtAmount(~std::uint64_t(0)); }
inline KtAmount valid(std::uint64_t value) { return KtAmount(value); }
} // namespace tp

// TP_PROPERTY(type, name, Name, initial...): the field starts as type{initial...}.
#define TP_PROPERTY(Type, name, Name, ...)                                                                   \
    Q_PROPERTY(Type name READ name WRITE set##Name NOTIFY name##Changed FINAL)                               \
public:                                                                                                      \
    Type name() const { return TpField<Type>::read(name##_); }                                              \
    void set##Name(TpField<Type>::Arg value)                                                                 \
    {                                                                                                        \
        if (TpField<Type>::same(name##_, value))                                                             \
            return;                                                                                          \
        TpField<Type>::assign(name##_, value);                                                               \
        emit name##Changed();                                                                                \
    }                                                                                                        \
    Q_SIGNAL void name##Changed();                                                                           \
                                                                                                             \
private:                                                                                                     \
    TpField<Type>::Stored name##_ { __VA_ARGS__ };
