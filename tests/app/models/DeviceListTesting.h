#pragma once
// Helpers of the device list's tests against the real library: the library's callback handed to
// the device list as the composition root does it (directly when the library calls back on the
// list's thread, queued from the library's own threads), and an ordered record of the list's
// signals.

#include "models/KtDevices.h"
#include "support/EmulatorProcess.h"

#include <tamberlib/TamberLib.h>

#include <QAbstractItemModel>
#include <QByteArray>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>

namespace ktest {

// The device list the library's callback goes to; null: the callback is not handed on.
inline std::atomic<KtDevices*>& callbackTarget()
{
    static std::atomic<KtDevices*> target{ nullptr };
    return target;
}

// How many removals the library has called back.
inline std::atomic<int>& removalsHeard()
{
    static std::atomic<int> count{ 0 };
    return count;
}

inline void relayDeviceCallback(void*, uint32_t kind, void* data)
{
    if (kind == CBM_DeviceAdded)
        DeviceArrivals::noteArrival(data);
    KtDevices* devices = callbackTarget().load();
    if (!devices || kind > CBM_DeviceListChanged) {
        if (kind == CBM_DeviceRemoved)
            ++removalsHeard();
        return;
    }
    const QByteArray parameters
        = kind == CBM_DeviceListChanged ? QByteArray() : QByteArray(1, char(*static_cast<const uint8_t*>(data)));
    // Direct on the list's own thread, queued from any other, as an automatic connection delivers.
    QMetaObject::invokeMethod(
        devices, [devices, kind, parameters] { devices->onDeviceSignal(callbackMsgE(kind), parameters); },
        Qt::AutoConnection);
    if (kind == CBM_DeviceRemoved)
        ++removalsHeard();
}

// The list's signals as one line each, in the order they were emitted (direct connections).
class DeviceListEvents : public QObject, public QStringList {
public:
    explicit DeviceListEvents(KtDevices* devices)
    {
        connect(devices, &KtDevices::currentRemoved, this, [this] { append("currentRemoved"); });
        connect(devices, &KtDevices::refreshNeeded, this, [this] { append("refreshNeeded"); });
        connect(devices, &KtDevices::deviceConnectionChange, this,
            [this](KtInfo::DeviceConnectionChangeE change, uchar device) {
                append(QStringLiteral("change %1 %2").arg(int(change)).arg(int(device)));
            });
        connect(devices, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) { append(QStringLiteral("insert %1-%2").arg(first).arg(last)); });
        connect(devices, &QAbstractItemModel::rowsInserted, this, [this] { append("inserted"); });
        connect(devices, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { append(QStringLiteral("remove %1-%2").arg(first).arg(last)); });
        connect(devices, &QAbstractItemModel::rowsRemoved, this, [this] { append("removed"); });
        connect(devices, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                QStringList names;
                for (int role : roles)
                    names << QString::number(role);
                append(QStringLiteral("data %1-%2 [%3]").arg(from.row()).arg(to.row()).arg(names.join(',')));
            });
    }
    // The events that start with prefix.
    QStringList only(const QString& prefix) const
    {
        QStringList found;
        for (const QString& line : *this)
            if (line.startsWith(prefix))
                found << line;
        return found;
    }
};

} // namespace ktest
