/*
 * Both lists answer straight from their public rows at each call, so a test sets the manager's
 * data by filling rows and may change it between calls; no model signal goes out for such a
 * change. Answers joins three of the manager's signals into one sequence: its spies record from
 * construction on, so it has to exist before the call whose answer is awaited, and next then hands
 * the answers out. availabilityOf makes a call and waits for its signal by itself.
 */
#pragma once
// Helpers of the password manager's tests: stand-ins of the device and wallet lists that answer
// the lookups the manager makes (rows, password identifiers, identifier hashes), and waits for the
// manager's answers.

#include "application/KtPassMan.h"
#include "models/KtDevices.h"
#include "models/KtWallets.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QList>
#include <QSignalSpy>
#include <QTest>

namespace passmantest {

class StandInDevices : public KtDevices
{
public:
    struct Row {
        uchar id;
        QByteArray identifier;
        int passId;
    };

    explicit StandInDevices(KtLib *bridge)
        : KtDevices(bridge)
    {
    }

    QList<Row> rows;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : int(rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // The refused cases give an invalid QVariant, which toInt reads as 0.
        if (!index.isValid() || index.row() >= rows.size() || role != KtPassMan::kDevicePassIdRole)
            return {};
        return rows[index.row()].passId;
    }
    // With duplicate ids the first row wins; -1 means no such device.
    int rowOfDevice(uchar device) const override
    {
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].id == device)
                return i;
        return -1;
    }
    // An unknown device gives an empty array, while a row with an empty identifier still gives a
    // 32-byte hash, so the two stay distinguishable.
    QByteArray deviceIdHash(uchar device) const override
    {
        const int row = rowOfDevice(device);
        return row < 0 ? QByteArray() : QCryptographicHash::hash(rows[row].identifier, QCryptographicHash::Sha256);
    }
};

class StandInWallets : public KtWallets
{
public:
    struct Row {
        KtInfo::WalletTypeE type;
        QString address;
        int passId;
    };

    explicit StandInWallets(KtLib *bridge)
        : KtWallets(bridge, nullptr, nullptr, nullptr, nullptr)
    {
    }

    QList<Row> rows;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : int(rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= rows.size() || role != KtPassMan::kWalletPassIdRole)
            return {};
        return rows[index.row()].passId;
    }
    // Both type and address must match, the address in any letter case: "0xAB" finds "0xab", but
    // not under another type.
    int findAddress(KtInfo::WalletTypeE walletType, const QString &address) const override
    {
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].type == walletType && rows[i].address.compare(address, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
};

// What the manager answered to one call.
struct Answer {
    enum Kind { none, available, stored, cancelled } kind = none;
    // Stays -1 except for a cancelled answer, whose signal carries the code.
    int error = -1;
    quint32 walletType = 0;
    QString address;
    QString password;
};

// Watches every answer of a manager.
class Answers
{
public:
    explicit Answers(KtPassMan *manager)
        : available(manager, &KtPassMan::passAvailable)
        , stored(manager, &KtPassMan::passStored)
        , cancelled(manager, &KtPassMan::passCancelled)
    {
    }

    int count() const { return int(available.size() + stored.size() + cancelled.size()); }

    // The next answer after the ones already taken; none when nothing came within the time.
    Answer next(int waitMs = 30000)
    {
        QElapsedTimer clock;
        clock.start();
        // qWait runs the event loop, which lets queued answers arrive; one already recorded is
        // taken without waiting.
        while (count() <= taken && clock.elapsed() < waitMs)
            QTest::qWait(10);
        if (count() <= taken)
            return {};
        ++taken;
        // Answers come one at a time: the kind whose count grew.
        Answer a;
        // taken is the sum of the three counters, so some spy holds an unread entry here and the
        // last branch needs no check. With unread answers of several kinds, available goes first,
        // then stored, whatever their order of arrival.
        if (available.size() > availableTaken) {
            const QList<QVariant> &args = available.at(availableTaken++);
            a = { Answer::available, -1, args.at(0).toUInt(), args.at(1).toString(), args.at(2).toString() };
        } else if (stored.size() > storedTaken) {
            const QList<QVariant> &args = stored.at(storedTaken++);
            a = { Answer::stored, -1, args.at(0).toUInt(), args.at(1).toString(), {} };
        } else {
            const QList<QVariant> &args = cancelled.at(cancelledTaken++);
            a = { Answer::cancelled, args.at(0).toInt(), args.at(1).toUInt(), args.at(2).toString(), {} };
        }
        return a;
    }

    QSignalSpy available, stored, cancelled;

private:
    int taken = 0, availableTaken = 0, storedTaken = 0, cancelledTaken = 0;
};

// The availability answer of a manager.
inline int availabilityOf(KtPassMan &manager)
{
    // wait looks for a signal that arrives while it runs, so the answer has to come after the call
    // has returned; -1 means none came within 30 seconds.
    QSignalSpy answers(&manager, &KtPassMan::bioAvailability);
    manager.biometricsAvailability();
    if (!answers.wait(30000))
        return -1;
    return answers.at(0).at(0).toInt();
}

} // namespace passmantest
