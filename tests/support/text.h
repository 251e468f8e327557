// Looking into what the program printed.
#pragma once

#include <string>

#include "toolkit/testing.h"

inline bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// How often part stands in text, overlapping ones counted.
inline int count_of(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Whether the terminals were given part.
inline bool said(const std::string& part) { return contains(transcript(), part); }
