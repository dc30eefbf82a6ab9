// The update service's alert list. Any reply gives alerts only when it is a JSON array, never more
// than it has elements.
#include "bridge/UpdateAlerts.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray reply(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<updateAlertS> alerts = alertsFromReply(reply);
    if (!alerts.isEmpty() && !reply.contains('['))
        std::abort();
    if (alerts.size() > reply.count('{'))
        std::abort();
    return 0;
}
