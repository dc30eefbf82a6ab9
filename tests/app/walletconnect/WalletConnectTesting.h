#pragma once
// Random keys and topics for the WalletConnect tests, from the run's seeded generator.

#include "support/ProgramTesting.h"

#include <QByteArray>
#include <QString>

namespace ktest {

inline QByteArray randomKey()
{
    QByteArray key(32, '\0');
    for (char &c : key)
        c = char(rng()());
    return key;
}

// 64 lower-case hex digits.
inline QString randomTopic()
{
    return QString::fromLatin1(randomKey().toHex());
}

} // namespace ktest
