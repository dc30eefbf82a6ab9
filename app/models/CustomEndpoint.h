#pragma once
// The user's own explorer and node endpoints of one wallet type, as the settings hold them: seven
// fields joined by ";;", the service type number in decimal, then the explorer's three fields and
// the node's three fields (address, key, extra), each escaped as a settings key component.
//
// A value is only handed to the library when it is sound: a known service type, each address
// that is given an https address with a host and no user info (plain http only to this machine),
// and no control character in any field. Fields may hold API keys: nothing here logs them.

#include "types/KtInfo.h"

#include <QString>
#include <QStringList>

struct customEndpointS {
    KtInfo::WebServiceTypeE serviceType = KtInfo::WS_err_webServiceType;
    QStringList explorer; // address, key, extra, and an empty chain id: four entries
    QStringList node; // address, key, extra: three entries
};

enum class CustomEndpointVerdict {
    Usable,
    Empty, // no field at all
    Refused, // fields that must not reach the library
};

// Reads a stored value into *endpoint (filled only when the value is usable).
CustomEndpointVerdict parseCustomEndpoint(const QString& value, customEndpointS* endpoint);

// Whether an endpoint address may be given to the library: https with a host and no user info,
// or http to a loopback host.
bool isUsableEndpointAddress(const QString& address);
