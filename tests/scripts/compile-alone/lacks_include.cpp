// Uses std::vector, which only the batch's first file includes.
int lastOf(const std::vector<int> &values)
{
    return values.empty() ? 0 : values.back();
}
