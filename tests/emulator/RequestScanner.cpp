/*
 * Walks a request text from front to back with one position and one problem text as its whole
 * state. A step that matches moves the position past its piece; the first that doesn't records the
 * problem, which turns the later steps into no-ops. Callers can therefore chain steps freely and
 * ask End once, but values read along the way count only if End returns true.
 */
#include "emulator/RequestScanner.h"

#include <cctype>

namespace emu {

RequestScanner::RequestScanner(const std::vector<uint8_t>& data)
    : text_(data.begin(), data.end())
{
    while (!text_.empty() && text_.back() == ' ')
        text_.pop_back();
}

void RequestScanner::Fail(const std::string& what)
{
    // The position is still the start of the failed piece, not the offending character inside it.
    if (problem_.empty())
        problem_ = what + " at " + std::to_string(at_) + " of \"" + text_.substr(0, 200) + "\"";
}

bool RequestScanner::Next(std::string_view text) const
{
    // The position never passes the end of the text, so substr cannot throw; at the very end it
    // gives an empty view.
    return Ok() && std::string_view(text_).substr(at_, text.size()) == text;
}

RequestScanner& RequestScanner::Literal(std::string_view text)
{
    if (!Ok())
        return *this;
    if (!Next(text))
        Fail("expected '" + std::string(text) + "'");
    else
        at_ += text.size();
    return *this;
}

// out is cleared even after an earlier failure, and may hold a partial string if this step fails.
RequestScanner& RequestScanner::String(std::string& out)
{
    out.clear();
    if (!Ok())
        return *this;
    if (at_ >= text_.size() || text_[at_] != '"') {
        Fail("expected a string");
        return *this;
    }
    for (size_t i = at_ + 1; i < text_.size(); ++i) {
        const char c = text_[i];
        if (c == '"') {
            at_ = i + 1;
            return *this;
        }
        if (static_cast<unsigned char>(c) < 0x20) {
            Fail("a control character in a string");
            return *this;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        // Leaves the loop, not a switch, so a text ending in a backslash is reported as
        // unterminated.
        if (++i >= text_.size())
            break;
        switch (text_[i]) {
        case '"':
        case '\\':
        case '/':
            out += text_[i];
            break;
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'u': {
            if (i + 4 >= text_.size() || text_.compare(i + 1, 2, "00") != 0
                || !std::isxdigit(uint8_t(text_[i + 3])) || !std::isxdigit(uint8_t(text_[i + 4]))) {
                Fail("an escape the device does not read");
                return *this;
            }
            out += char(std::stoi(text_.substr(i + 3, 2), nullptr, 16));
            i += 4;
            break;
        }
        default:
            Fail("an unknown escape");
            return *this;
        }
    }
    Fail("an unterminated string");
    return *this;
}

RequestScanner& RequestScanner::Digits(std::string& out, bool& quoted)
{
    out.clear();
    if (!Ok())
        return *this;
    quoted = at_ < text_.size() && text_[at_] == '"';
    size_t i = at_ + (quoted ? 1 : 0);
    while (i < text_.size() && text_[i] >= '0' && text_[i] <= '9')
        out += text_[i++];
    // "0" passes, "007" and an empty number do not. Length is not limited here; the digits stay
    // text so that the caller can judge the range.
    if (out.empty() || (out.size() > 1 && out[0] == '0')) {
        Fail("expected a decimal number");
        return *this;
    }
    if (quoted) {
        if (i >= text_.size() || text_[i] != '"') {
            Fail("an unterminated number text");
            return *this;
        }
        ++i;
    }
    at_ = i;
    return *this;
}

// Text left over counts as a failure too, so Problem() has a reason whenever this returns false.
bool RequestScanner::End()
{
    if (Ok() && at_ != text_.size())
        Fail("more text after the request");
    return Ok();
}

} // namespace emu
