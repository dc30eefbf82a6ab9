#pragma once
// The maker's signed lists besides the endpoint list (EndpointList.h): events and banners. Each
// reply is the backend's envelope {"errorCode", "responseBody"}; each item carries its own
// signature (see codec/BackendSignature.h) and an item that is malformed or does not verify is
// dropped alone, the list as a whole still succeeding.
//
// Events: "responseBody" is an array of {"name", "description", "elements": [...]}; an element
// {"qmlId", "baseTheme", "marginLeft", "marginRight", "marginTop", "marginBottom", "rotation",
// "image", "signature"} is signed over qmlId, the five integers in decimal and image.
//
// Banners: "responseBody" is {"signature", "banners": [...]}; a banner {"name", "description",
// "link", "image", "signature"} is signed over name, description, link and image; the list's
// signature is over the Keccak-256 digest of the banners' signature texts in order.

#include "codec/Secp256k1Verify.h"

#include <tamberlib/bannersInfoS.h>
#include <tamberlib/signedEventListT.h>

#include <cstdint>
#include <vector>

namespace tamber {

using SigningKey = uint8_t[kCompressedKeySize];

// The key the backend signs its lists with (from the build settings).
const SigningKey& BackendSigningKey();

// True when the bytes are a point of the curve in compressed form.
bool SigningKeyParses(const SigningKey& key);

// verifyError: the reply's certificate-check result (0 when the connection was trusted; otherwise
// the body is not read). 0x9000 with the events (each with its verified elements), or 0x6385,
// 0x6602 (no envelope, or a null "responseBody"), the mapped backend error; out is emptied first.
// A key that does not parse, or a "responseBody" that is no array, gives 0x9000 and no events.
uint16_t ReadEventList(
    int32_t verifyError, const std::vector<char>& body, const SigningKey& key, signedEventListT& out);

// 0x9000 with the banners that verified one by one and the list digest as bundleId; 0x9301 when
// the list's own signature fails (the verified banners stay, bundleId is empty); or 0x6385, 0x6602
// (no envelope, "responseBody" no object or without a text "signature" or a member "banners"), the
// mapped backend error with out empty. A key that does not parse, or "banners" that is no array,
// gives 0x9000 and nothing.
uint16_t ReadBannerList(
    int32_t verifyError, const std::vector<char>& body, const SigningKey& key, bannersInfoS& out);

} // namespace tamber
