#pragma once
// The reply of the backend's endpoint list: a JSON envelope {"errorCode", "responseBody"} whose
// body is an array of entries, each signed on its own by the backend's key:
//   {"currency": asset id, "endpointType": integer,
//    "explorerInfo": {"url", "providerName", "apiKey"}, "rpcInfo": {"url", "providerName", "apiKey"},
//    "signature": hexadecimal text}
// The signed message is the currency text, the endpoint type in decimal, then the explorer's and
// the node's url, providerName and apiKey, each its text or "null" when it is no text. Entries that
// are malformed, name an unknown currency or do not verify are dropped one by one.

#include "codec/Secp256k1Verify.h"
#include "web/optWebServiceSettingS.h"

#include <cstdint>
#include <string_view>

namespace tamber {

// verifyError: the reply's certificate-check result (0 when the connection was trusted; otherwise
// the body is not read). Answers 0x9000 with the verified entries in out, or the failure status
// (0x6385 untrusted connection, 0x6602 not the expected envelope, the mapped backend error) with
// out left empty.
uint16_t ReadEndpointList(int32_t verifyError, std::string_view body,
    const uint8_t (&publicKey)[kCompressedKeySize], EndpointListMap& out);

} // namespace tamber
