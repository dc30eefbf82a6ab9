// Sequences of scanned codes given to a backup processor. The input names a data block and the
// chunk size its parts are cut by, then a list of steps: a part of the block, a part of a second
// block, a part with a forged set id, a changed part, raw bytes, or a reset. After every step the
// processor's state is consistent: size within bounds and equal to the model's rows, the parts held
// within 1 to size, complete exactly when all are held, and a complete set's data matches its set
// id.
#include "models/KtItemModel.h"
#include "quick/KtMobileQRProcessor.h"
#include "quick/KtQRBackupProcessor.h"
#include "types/Digests.h"

#include <QAbstractItemModel>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

namespace {

QByteArray shortDigest(const QByteArray& data)
{
    std::uint8_t digest[32];
    digests::DoubleSha256(reinterpret_cast<const std::uint8_t*>(data.constData()), std::size_t(data.size()), digest);
    return QByteArray(reinterpret_cast<const char*>(digest), 4);
}

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray part(quint32 version, quint32 number, quint32 count, const QByteArray& setId, const QByteArray& payload)
{
    return QByteArray("KETTARA", 8) + le32(version) + le32(number) + le32(count) + setId + shortDigest(payload)
        + payload;
}

struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool done() const { return at >= size; }
    uint8_t next() { return at < size ? data[at++] : 0; }
};

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{ data, size };
    const uint8_t first = in.next();
    const bool mobile = (first & 0x80) != 0;
    const quint32 version = mobile ? 2 : 1;
    const int chunk = first % 16 + 1;
    const int length = in.next() % 64 + 1;
    QByteArray block;
    for (int i = 0; i < length; ++i)
        block.append(char(in.next()));
    QByteArray other = block;
    std::reverse(other.begin(), other.end());
    other.append('!');

    KtQRBackupProcessor backup;
    KtMobileQRProcessor mobileProcessor;
    KtQRBackupProcessor& processor = mobile ? mobileProcessor : backup;
    QAbstractItemModel* model = processor.model();

    // The set id of the code being handed over, and of the last one the processor took.
    QByteArray offered;
    QByteArray taken;
    QObject::connect(&processor, &KtQRBackupProcessor::availableChanged, [&](uint idx) {
        if (idx != KtQRBackupProcessor::kResetIndex)
            taken = offered;
    });
    // A set announces itself complete only with all its parts.
    QObject::connect(&processor, &KtQRBackupProcessor::completeChanged, [&] {
        if (processor.complete())
            check(processor.available().size() == processor.size());
    });

    const auto partsOf = [&](const QByteArray& whole, const QByteArray& setId) {
        QList<QByteArray> parts;
        const auto count = quint32((whole.size() + chunk - 1) / chunk);
        for (quint32 i = 1; i <= count; ++i)
            parts.append(part(version, i, count, setId, whole.mid(qsizetype(i - 1) * chunk, chunk)));
        return parts;
    };
    const QList<QByteArray> parts = partsOf(block, shortDigest(block));
    const QList<QByteArray> otherParts = partsOf(other, shortDigest(other));
    QByteArray forgedId = shortDigest(block);
    forgedId[0] = char(forgedId.at(0) ^ 0x01);
    const QList<QByteArray> forgedParts = partsOf(block, forgedId);

    for (int steps = 0; !in.done() && steps < 256; ++steps) {
        const uint8_t op = in.next();
        QByteArray code;
        switch (op % 8) {
        case 0:
            processor.reset();
            break;
        case 1:
            code = forgedParts.at(in.next() % forgedParts.size());
            break;
        case 2: {
            const int n = in.next();
            for (int i = 0; i < n && !in.done(); ++i)
                code.append(char(in.next()));
            break;
        }
        case 3: {
            code = parts.at(in.next() % parts.size());
            const int at = in.next() % code.size();
            code[at] = char(code.at(at) ^ (in.next() | 1));
            break;
        }
        case 4:
            code = otherParts.at(in.next() % otherParts.size());
            break;
        default:
            code = parts.at((op >> 3) % parts.size());
            break;
        }
        if (op % 8 != 0) {
            offered = code.size() >= 24 ? code.mid(20, 4) : QByteArray();
            processor.onCodeDetected(code);
        }

        const int held = processor.size();
        check(held >= 0 && held <= KtQRBackupProcessor::kMaxParts);
        check(model->rowCount() == held);
        const QList<quint32> available = processor.available();
        check(available.size() <= held);
        for (quint32 number : available)
            check(number >= 1 && number <= quint32(held));
        check(processor.complete() == (held != 0 && available.size() == held));
        if (processor.complete())
            check(shortDigest(processor.backupData()) == taken);
        if (held == 0)
            check(available.isEmpty() && processor.backupData().isEmpty());
    }
    return 0;
}
