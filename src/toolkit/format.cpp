/*
 * Turns a printf-style format and its arguments into a string: a first pass over a copied argument
 * list measures the length, a second prints.
 */
#include "toolkit/internal.h"

#include <cstdio>
#include <vector>

std::string format_text(const char* format, va_list args) {
    if (!format) return {};
    va_list probe;
    va_copy(probe, args);
    const int length = std::vsnprintf(nullptr, 0, format, probe);
    va_end(probe);
    if (length <= 0) return {};
    std::vector<char> text(static_cast<size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    return std::string(text.data(), static_cast<size_t>(length));
}
