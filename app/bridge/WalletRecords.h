#pragma once
// The wallet records a device's wallet list is written as (<tamberlib/WalletListEntry.h>), read
// with every length checked against the part of the buffer the library filled.

#include "types/KtInfo.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

struct WalletRecord {
    QString address;
    quint32 walletType = 0;
    quint16 status = 0;
    quint8 passId = 0;
    QByteArray userData;
    QVariantMap extraFields;
};

// The records of the first size bytes of data (size no more than data's length, else the walk
// fails). False, with no records, when a record's header or lengths run past the end or its
// user data is longer than its data; EC_WRONG_DATA is the caller's answer then.
bool readWalletRecords(const QByteArray& data, quint32 size, QList<WalletRecord>* records);
