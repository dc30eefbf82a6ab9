/*
 * Checks scanned codes and gathers their payloads until the set is whole. onCodeDetected passes
 * each code to the virtual decodePart, compares the result with the set in progress and stores it
 * in parts, a map whose ascending keys give the payload order. The first accepted part fixes setId
 * and size_, and reset clears both. Signals go out after the state they report has changed, since
 * the parts model reads back from the processor when it receives them.
 */
#include "quick/KtQRBackupProcessor.h"

#include "quick/KtBackupModel.h"
#include "types/Digests.h"

#include <QtEndian>

#include <cstring>

namespace {

constexpr char kMagic[8] = { 'K', 'E', 'T', 'T', 'A', 'R', 'A', '\0' };

quint32 fieldAt(const QByteArray& data, int offset)
{
    return qFromLittleEndian<quint32>(data.constData() + offset);
}

} // namespace

quint32 KtQRBackupProcessor::shortDigest(const QByteArray& data)
{
    std::uint8_t digest[32];
    digests::DoubleSha256(reinterpret_cast<const std::uint8_t*>(data.constData()), std::size_t(data.size()), digest);
    return qFromLittleEndian<quint32>(digest);
}

QByteArray KtQRBackupProcessor::encodePart(
    quint32 version, quint32 partNumber, quint32 count, quint32 setId, const QByteArray& payload)
{
    // The fields fill all 28 header bytes: 8 of magic, then five numbers of 4 bytes each.
    QByteArray part(kHeaderBytes, '\0');
    char* header = part.data();
    std::memcpy(header, kMagic, sizeof kMagic);
    qToLittleEndian(version, header + 8);
    qToLittleEndian(partNumber, header + 12);
    qToLittleEndian(count, header + 16);
    qToLittleEndian(setId, header + 20);
    qToLittleEndian(shortDigest(payload), header + 24);
    return part + payload;
}

KtQRBackupProcessor::KtQRBackupProcessor(QObject* parent)
    : QRProcessor(parent)
    , model_(new KtBackupModel(this))
{
    connect(this, &KtQRBackupProcessor::sizeChanged, model_, &KtBackupModel::onSizeChanged);
    connect(this, &KtQRBackupProcessor::availableChanged, model_, &KtBackupModel::onAvailableChanged);
}

KtQRBackupProcessor::~KtQRBackupProcessor()
{
    // The model was made without a parent, so no QObject deletes it along with the processor.
    delete model_;
}

QList<quint32> KtQRBackupProcessor::available() const
{
    return parts.keys();
}

bool KtQRBackupProcessor::complete() const
{
    // Without the test for 0, a processor that holds nothing would count as complete.
    return size_ != 0 && parts.size() == size_;
}

KtItemModel* KtQRBackupProcessor::model() const
{
    return model_;
}

bool KtQRBackupProcessor::holds(quint32 partNumber) const
{
    return parts.contains(partNumber);
}

KtInfo::RestoreErrorE KtQRBackupProcessor::decodePart(const QByteArray& data, qrBackupPartS& part)
{
    return decodePartOfVersion(data, part, 1);
}

KtInfo::RestoreErrorE KtQRBackupProcessor::decodePartOfVersion(
    const QByteArray& data, qrBackupPartS& part, quint32 version)
{
    // The length is tested first, because the comparison and each fieldAt below read within the
    // header unchecked. A code of exactly 28 bytes passes and has an empty payload.
    if (data.size() < kHeaderBytes || std::memcmp(data.constData(), kMagic, sizeof kMagic) != 0)
        return KtInfo::RE_notBackup;
    if (fieldAt(data, 8) != version)
        return KtInfo::RE_wrongBackupVersion;
    const QByteArray payload = data.sliced(kHeaderBytes);
    if (shortDigest(payload) != fieldAt(data, 24))
        return KtInfo::RE_crcError;
    const quint32 partNumber = fieldAt(data, 12);
    const quint32 count = fieldAt(data, 16);
    // The range is checked while the numbers are unsigned, so the cast of count to int cannot
    // overflow. Part 6 of 5 is refused, as is a count of 4097; part is written only once every
    // check has passed.
    if (count < 1 || count > quint32(kMaxParts) || partNumber < 1 || partNumber > count)
        return KtInfo::RE_notBackup;
    part.partNumber = partNumber;
    part.count = int(count);
    part.setId = fieldAt(data, 20);
    part.payload = payload;
    return KtInfo::RE_noError;
}

bool KtQRBackupProcessor::setIdMatches(const qrBackupPartS& part) const
{
    // Works on a copy, so a part that fails the check never enters parts.
    QMap<quint32, QByteArray> all = parts;
    all.insert(part.partNumber, part.payload);
    QByteArray data;
    for (const QByteArray& payload : std::as_const(all))
        data.append(payload);
    return shortDigest(data) == part.setId;
}

void KtQRBackupProcessor::onCodeDetected(QByteArray data)
{
    qrBackupPartS part;
    const KtInfo::RestoreErrorE result = decodePart(data, part);
    if (result != KtInfo::RE_noError) {
        emit errorDetected(result);
        return;
    }
    // A part of another set, or one whose count differs from its set's.
    if ((setId != 0 && setId != part.setId) || (size_ != 0 && part.count != size_)) {
        emit errorDetected(KtInfo::RE_differentBackup);
        return;
    }
    if (parts.contains(part.partNumber))
        return;
    // The last missing part: the whole data must match the set id before the set is complete.
    if (parts.size() + 1 == part.count && !setIdMatches(part)) {
        emit errorDetected(KtInfo::RE_crcError);
        reset();
        return;
    }
    // Reached only by a new part that passed every check. With nothing held, setId and size_ are
    // both 0, so the first part of any set gets here, and a set of one part has already been
    // checked against its set id.
    setId = part.setId;
    parts.insert(part.partNumber, part.payload);
    if (part.count != size_) {
        size_ = part.count;
        // Sent before availableChanged, so that the model has a row for the part by the time it is
        // reported.
        emit sizeChanged();
    }
    emit availableChanged(part.partNumber);
    if (parts.size() == size_)
        emit completeChanged();
}

void KtQRBackupProcessor::reset()
{
    // Taken before the parts are cleared, as complete() could no longer tell afterwards.
    const bool wasComplete = complete();
    if (!parts.isEmpty()) {
        parts.clear();
        emit availableChanged(kResetIndex);
    }
    if (size_ != 0) {
        size_ = 0;
        emit sizeChanged();
    }
    setId = 0;
    if (wasComplete)
        emit completeChanged();
}

QByteArray KtQRBackupProcessor::backupData() const
{
    QByteArray data;
    for (const QByteArray& payload : parts)
        data.append(payload);
    return data;
}
