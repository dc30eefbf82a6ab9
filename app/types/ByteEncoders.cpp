/*
 * Turns bytes into text and back by forwarding to the codec, with the alphabet and splitting mode
 * fixed here. Only decodeBase58 reports failure apart from its result; the decoders that return a
 * vector give an empty one for failure and for empty text alike, so a caller that must tell them
 * apart checks the text itself.
 */
#include "types/ByteEncoders.h"

#include "codec/TextCodecs.h"

namespace {

constexpr int kBitcoinAlphabet = 0;

} // namespace

std::string encodeBase58(const std::vector<uint8_t>& bytes)
{
    return tamber::Base58Encode(bytes.data(), bytes.size(), kBitcoinAlphabet);
}

bool decodeBase58(const std::string& text, std::vector<uint8_t>& out)
{
    // The codec reads a text up to its first NUL; here the whole text must be base58.
    if (text.find('\0') != std::string::npos)
        return false;
    return tamber::Base58Decode(std::string_view(text), out, kBitcoinAlphabet);
}

std::string encodeBase32(const std::vector<uint8_t>& bytes)
{
    return tamber::Base32Encode(bytes);
}

std::vector<uint8_t> decodeBase32(const std::string& text)
{
    return tamber::Base32Decode(text);
}

std::vector<uint8_t> decodeBase64(const std::string& text)
{
    return tamber::Base64Decode(text);
}

std::string toHexString(const std::vector<uint8_t>& bytes, bool lowerCase)
{
    return tamber::HexEncode(bytes, lowerCase);
}

uint8_t hexPairToByte(const char* pair)
{
    // A wrong digit is not reported: "1g" gives 0x10, so the caller checks the digits first.
    return tamber::HexPairToByte(pair);
}

std::vector<uint8_t> fromHexString(const std::string& text)
{
    return tamber::HexDecode(text);
}

std::vector<std::string> splitString(const std::string& text, char delimiter)
{
    // With false the empty pieces stay: "a,,b," cut at a comma gives "a", "" and "b".
    return tamber::SplitString(text, delimiter, false);
}
