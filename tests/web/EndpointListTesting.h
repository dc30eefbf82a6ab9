#pragma once
// Building the backend's endpoint-list replies in tests, each entry signed with a test key.

#include "codec/SignedTokenTesting.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ktest {

// One side of an entry: each member as a JSON literal ("null", a number, or a quoted text
// without escapes).
struct endpointSideS {
    std::string url = "null", providerName = "null", apiKey = "null";
};

inline std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// What a member contributes to the signed message: its text, or "null" when it is no text.
inline std::string MessagePart(const std::string& literal)
{
    if (literal.size() >= 2 && literal.front() == '"')
        return literal.substr(1, literal.size() - 2);
    return "null";
}

struct endpointEntryS {
    std::string currency;
    int64_t endpointType = 0;
    endpointSideS explorer, rpc;
};

inline std::string EndpointMessage(const endpointEntryS& entry)
{
    return entry.currency + std::to_string(entry.endpointType) + MessagePart(entry.explorer.url)
        + MessagePart(entry.explorer.providerName) + MessagePart(entry.explorer.apiKey)
        + MessagePart(entry.rpc.url) + MessagePart(entry.rpc.providerName) + MessagePart(entry.rpc.apiKey);
}

// r, s and the recovery byte (65 bytes) over the entry's message.
inline Bytes EndpointSignature(const endpointEntryS& entry, const Bytes& privateKey)
{
    const std::string message = EndpointMessage(entry);
    return Sign(Bytes(message.begin(), message.end()), privateKey);
}

inline std::string SideJson(const endpointSideS& side)
{
    return "{\"url\":" + side.url + ",\"providerName\":" + side.providerName + ",\"apiKey\":" + side.apiKey
        + "}";
}

inline std::string EntryJson(const endpointEntryS& entry, const std::string& signatureText)
{
    return "{\"currency\":" + Quoted(entry.currency) + ",\"endpointType\":"
        + std::to_string(entry.endpointType) + ",\"explorerInfo\":" + SideJson(entry.explorer)
        + ",\"rpcInfo\":" + SideJson(entry.rpc) + ",\"signature\":" + Quoted(signatureText) + "}";
}

inline std::string SignedEntryJson(const endpointEntryS& entry, const Bytes& privateKey)
{
    return EntryJson(entry, ToHex(EndpointSignature(entry, privateKey)));
}

inline std::string EndpointListBody(const std::vector<std::string>& entries)
{
    std::string body = "{\"errorCode\":null,\"responseBody\":[";
    for (std::size_t i = 0; i < entries.size(); ++i)
        body += (i ? "," : "") + entries[i];
    return body + "]}";
}

} // namespace ktest
