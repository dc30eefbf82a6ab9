#pragma once
// The sender of one device read of the wallet model (a status word, a password identifier): made
// on the GUI thread without a thread of its own, held by the read, emitting from the worker.

#include <QObject>

class WalletReadRelay : public QObject
{
    Q_OBJECT

signals:
    void finished(quint16 value);
};
