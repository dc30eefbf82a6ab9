// KtLib: the update service's release check and its alerts.

#include "bridge/KtLib.h"
#include "bridge/UpdateAlerts.h"

#include <QDate>

#include <tamberlib/LibraryVersionSettings.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Sends a component's version to the library's update check on a worker thread and reports the
// outcome by signals. UpdateCheck settles which version to send: the caller's, the build's own, or
// the device's, read on the worker. updateCheckBody packs it into the library's record, makes the
// call and turns the reply either into alert signals or into release notes with the version the
// library left in the record. Version maps with the same six keys link these steps, so versionMap
// and versionRecord must agree on the key names.
const QString kFirmwareComponent = QStringLiteral("tamber_fmwr_TamberUSB");
const QString kApplicationComponent = QStringLiteral("tamber_appl_TamberUSB");
constexpr uint32_t kReplyBytes = 1048576;

QVariantMap versionMap(int major, int minor, int revision, const QDate& date, int protoMajor, int protoMinor)
{
    QVariantMap map;
    map.insert(QStringLiteral("major"), major);
    map.insert(QStringLiteral("minor"), minor);
    map.insert(QStringLiteral("revision"), revision);
    map.insert(QStringLiteral("date"), date);
    map.insert(QStringLiteral("protoMajor"), protoMajor);
    map.insert(QStringLiteral("protoMinor"), protoMinor);
    return map;
}

// A key missing from the map reads as 0, so an empty map gives an all-zero record. Values are cut
// to the width of their field: a major of 256 would be stored as 0.
firmwareVersionS versionRecord(const QVariantMap& map)
{
    firmwareVersionS v{};
    v.major = uint8_t(map.value(QStringLiteral("major")).toUInt());
    v.minor = uint8_t(map.value(QStringLiteral("minor")).toUInt());
    v.revision = uint16_t(map.value(QStringLiteral("revision")).toUInt());
    const QDate date = map.value(QStringLiteral("date")).toDate();
    // An invalid date is stored as 0, 0, 0. There is no month 0, so mapOfRecord turns that back
    // into an invalid QDate and "no date" survives the round trip.
    v.day = date.isValid() ? uint8_t(date.day()) : 0;
    v.month = date.isValid() ? uint8_t(date.month()) : 0;
    v.year = date.isValid() ? uint16_t(date.year()) : 0;
    v.protoMajor = uint8_t(map.value(QStringLiteral("protoMajor")).toUInt());
    v.protoMinor = uint8_t(map.value(QStringLiteral("protoMinor")).toUInt());
    v.viewOnly = false;
    v.reserved = 0;
    return v;
}

QVariantMap mapOfRecord(const firmwareVersionS& v)
{
    return versionMap(v.major, v.minor, v.revision, QDate(v.year, v.month, v.day), v.protoMajor, v.protoMinor);
}

} // namespace

// The second part packs minor and revision as minor * 100 + revision, the fourth packs month * 100
// + day. "1.203.2024.115" gives major 1, minor 2, revision 3 and 15 January 2024. The protocol
// version is not in the text and is fixed at 1.0.
QVariantMap KtLib::buildVersionMap(const QString& buildVersion)
{
    const QStringList parts = buildVersion.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return {};
    const int a = parts[0].toInt(), b = parts[1].toInt(), c = parts[2].toInt(), d = parts[3].toInt();
    return versionMap(a, b / 100, b % 100, QDate(c, d / 100, d % 100), 1, 0);
}

void KtLib::UpdateCheck(const QString& component, const QVariantMap& version, const QString& url, bool checkAlerts)
{
    QVariantMap current = version;
    // A version given by the caller wins; only an empty map is filled in. For a component that is
    // neither of the two constants an empty map stays empty and goes out as zeros.
    if (current.isEmpty() && component == kApplicationComponent)
        current = buildVersionMap(QStringLiteral(KETTARA_LIBRARY_VERSION));
    // The device's own version is read on the worker: the library may be busy with the device
    // (a question of another worker holds it until the device answers).
    const bool askDevice = current.isEmpty() && component == kFirmwareComponent;
    // Taken on the calling thread and captured by value, so a later change of the current device
    // does not redirect a check already started.
    const uchar device = currentDevice();
    // No signal is emitted in this case, so a caller must not count on an answer once finishing
    // has begun.
    if (isFinishing())
        return;
    launchWorker(
        QStringLiteral("UpdateCheck"),
        [this, component, current, url, checkAlerts, askDevice, device](ObjThread* thread) {
            beginWorker(thread);
            QVariantMap sent = current;
            if (askDevice) {
                const QVariantMap read = FirmwareVersion(device);
                // Rebuilt from the six keys because this map can also go out in updateChecked; a
                // value the device did not give becomes 0 or an invalid date.
                sent = versionMap(read.value(QStringLiteral("major")).toInt(),
                    read.value(QStringLiteral("minor")).toInt(), read.value(QStringLiteral("revision")).toInt(),
                    read.value(QStringLiteral("date")).toDate(), read.value(QStringLiteral("protoMajor")).toInt(),
                    read.value(QStringLiteral("protoMinor")).toInt());
            }
            updateCheckBody(component, sent, url, checkAlerts);
            endWorker(thread);
        },
        // Without a thread the device's version was not read: the answer carries the version given.
        [this, component, current, checkAlerts](KtInfo::ErrorCodeE err) {
            emit networkStatus(KtInfo::NS_Failed, err, QString(), KtInfo::WT_err_walletType);
            emit logIt(KtInfo::DL_Warning, QStringLiteral("Update check failed for %1").arg(component));
            if (!checkAlerts)
                emit updateChecked(err, QString(), component, current, {});
        });
}

// Runs on the worker. With checkAlerts set, updateChecked is not emitted, so a failed alert check
// shows only in networkStatus and the log.
void KtLib::updateCheckBody(const QString& component, QVariantMap version, const QString& url, bool checkAlerts)
{
    firmwareVersionS record = versionRecord(version);
    std::vector<char> reply(kReplyBytes, 0);
    // Goes in as the buffer's capacity and comes back as the reply's size, or as the size needed
    // when the status is EC_WRONG_LENGTH.
    uint32_t length = kReplyBytes;
    const QByteArray componentText = component.toUtf8();
    const QByteArray urlText = url.toUtf8();
    char* path = nullptr;
    // Everything is captured by reference, so a second run picks up the resized buffer, the new
    // length and the cleared path.
    auto call = [&] {
        return api.UpdateCheck(&path, component.isEmpty() ? nullptr : componentText.constData(), &record,
            reply.data(), &length, url.isEmpty() ? nullptr : urlText.constData(), uint8_t(checkAlerts));
    };
    uint16_t status = call();
    // One retry with the size the library asked for. A path from the first call is freed first, as
    // the second call may overwrite the pointer and leak it.
    if (status == KtInfo::EC_WRONG_LENGTH) {
        if (path)
            std::free(path);
        path = nullptr;
        reply.assign(length, 0);
        status = call();
    }
    // The library hands over a copy of the download path that is ours to free.
    QString updatePath;
    if (path) {
        updatePath = QString::fromUtf8(path);
        std::free(path);
    }
    // EC_DATA_MUST_BE_UPDATED is an answer, not a failure: networkStatus reports success, while
    // updateChecked still carries the original status.
    const bool answered = status == KtInfo::EC_NO_ERROR || status == KtInfo::EC_DATA_MUST_BE_UPDATED;
    // Keeps the copy below inside the buffer should the reported length exceed it.
    const size_t used = std::min(size_t(length), reply.size());
    QStringList releaseNotes;
    if (answered) {
        const QByteArray text(reply.data(), qsizetype(used));
        if (checkAlerts) {
            for (const updateAlertS& a : alertsFromReply(text))
                emit alert(component, a.severity, a.message, a.date);
        } else {
            // The notes come with their terminating zero.
            const qsizetype end = text.indexOf('\0');
            // "A\r\nB" followed by a zero gives the two lines A and B. Empty notes give a list
            // with one empty string, not an empty list.
            releaseNotes = QString::fromUtf8(end < 0 ? text : text.left(end)).split(QStringLiteral("\r\n"));
            // The call received the record by address, so it now holds what the library left
            // there. On failure the version that was sent is reported instead.
            version = mapOfRecord(record);
        }
        emit networkStatus(KtInfo::NS_OK, KtInfo::EC_NO_ERROR, QString(), KtInfo::WT_err_walletType);
    } else {
        emit networkStatus(KtInfo::NS_Failed, KtInfo::ErrorCodeE(status), QString(), KtInfo::WT_err_walletType);
        emit logIt(KtInfo::DL_Warning, QStringLiteral("Update check failed for %1").arg(component));
    }
    if (!checkAlerts)
        emit updateChecked(KtInfo::ErrorCodeE(status), updatePath, component, version, releaseNotes);
}
