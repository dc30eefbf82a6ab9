#pragma once
// Reads a device request in its one exact form, piece by piece: fixed texts, JSON strings and
// numbers. The first piece out of place stops the reading and names where it went wrong.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace emu {

class RequestScanner {
public:
    // The text without the spaces that padded it to whole cipher blocks.
    explicit RequestScanner(const std::vector<uint8_t>& data);

    // Each step does nothing once a step has failed.
    RequestScanner& Literal(std::string_view text);
    // A JSON string; its contents unescaped into out.
    RequestScanner& String(std::string& out);
    // Decimal digits, bare or between double quotes; quoted tells which.
    RequestScanner& Digits(std::string& out, bool& quoted);
    // Whether text comes next (nothing is read).
    bool Next(std::string_view text) const;
    // True when every step matched and the whole text was read.
    bool End();

    bool Ok() const { return problem_.empty(); }
    const std::string& Problem() const { return problem_; }
    const std::string& Text() const { return text_; }

private:
    void Fail(const std::string& what);

    std::string text_;
    size_t at_ = 0;
    std::string problem_;
};

} // namespace emu
