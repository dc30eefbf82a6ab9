#include <string>

std::size_t lengthOf(const std::string &text)
{
    return text.size();
}
