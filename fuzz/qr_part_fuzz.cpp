// One scanned code read as a backup part by both processors and as a text: whatever the bytes,
// decodePart answers one of the documented results, a part it accepts has a count and part number
// in range and the code's bytes after the header as its payload (and is held by a fresh processor
// unless it forms a forged set of one part), and the text processor reports one text without a
// zero character.
#include "quick/KtMobileQRProcessor.h"
#include "quick/KtQRBackupProcessor.h"
#include "quick/KtQRTextProcessor.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray code(reinterpret_cast<const char*>(data), qsizetype(size));
    KtQRBackupProcessor backup;
    KtMobileQRProcessor mobile;
    for (KtQRBackupProcessor* processor : { &backup, static_cast<KtQRBackupProcessor*>(&mobile) }) {
        qrBackupPartS part;
        const KtInfo::RestoreErrorE result = processor->decodePart(code, part);
        if (result < KtInfo::RE_noError || result > KtInfo::RE_crcError || result == KtInfo::RE_differentBackup)
            std::abort();
        if (result != KtInfo::RE_noError)
            continue;
        if (part.count < 1 || part.count > KtQRBackupProcessor::kMaxParts || part.partNumber < 1
            || part.partNumber > quint32(part.count) || part.payload != code.sliced(KtQRBackupProcessor::kHeaderBytes))
            std::abort();
        // A fresh processor holds the part, unless it is a set of one part whose set id is not
        // its payload's: that set is refused and nothing is held.
        processor->onCodeDetected(code);
        const bool forged = part.count == 1 && part.setId != KtQRBackupProcessor::shortDigest(part.payload);
        if (forged ? processor->size() != 0 || !processor->available().isEmpty()
                   : processor->size() != part.count || processor->available() != QList<quint32>{ part.partNumber })
            std::abort();
    }
    KtQRTextProcessor text;
    int texts = 0;
    QObject::connect(&text, &KtQRTextProcessor::codeProcessed, [&texts](const QString& value) {
        if (value.contains(QChar(u'\0')))
            std::abort();
        ++texts;
    });
    text.onCodeDetected(code);
    if (texts != 1)
        std::abort();
    return 0;
}
