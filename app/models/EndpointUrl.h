#pragma once
// The endpoints a user may give for a network (node RPC, block explorer): an absolute https URL
// with a host and no user name or password in it, or plain http towards this machine only
// (127.0.0.0/8, ::1, "localhost": a user's own node). The library applies the same rule.

#include <QString>

bool isUsableEndpointUrl(const QString &url);
