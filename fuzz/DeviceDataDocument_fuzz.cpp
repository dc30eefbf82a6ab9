// Device data arrives from files the user picks and from scanned codes. Any bytes name either no
// document or a set of known sections; bytes that name sections hold a document, bytes refused
// (too large, a text too long, no document) hold none, and a document's identifier that reads
// back is written again as the same "id".
#include "application/DeviceDataDocument.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const KtInfo::MobileDeviceDataTypeE sections = device_data::sectionsOf(bytes);
    if (sections != KtInfo::MDDT_error && (sections & ~0x1F) != 0)
        std::abort();
    const QJsonObject document = device_data::readDocument(bytes);
    if ((sections == KtInfo::MDDT_error) != document.isEmpty())
        std::abort();
    // Bytes refused before parsing hold no document; a refusal always has words.
    const device_data::Refusal refusal = device_data::refusalOf(bytes);
    if ((refusal == device_data::Refusal::None) == document.isEmpty())
        std::abort();
    if ((refusal == device_data::Refusal::None) != device_data::refusalText(refusal).isEmpty())
        std::abort();
    QByteArray id;
    if (device_data::readId(document, &id) && !id.isEmpty()) {
        QJsonObject again;
        device_data::writeId(again, id);
        QByteArray back;
        if (!device_data::readId(again, &back) || back != id)
            std::abort();
    }
    return 0;
}
