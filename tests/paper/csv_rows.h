// The rows of a CSV file as a spreadsheet program splits them, each a list of its fields.
#pragma once

#include <string>
#include <vector>

// The CSV's rows as a spreadsheet program reads them: a line break outside quotes, with or
// without a carriage return before it, ends a row; inside quotes it belongs to the field.
inline std::vector<std::vector<std::string>> spreadsheet_rows(const std::string& text) {
    std::vector<std::vector<std::string>> rows(1);
    std::string field;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') field += text[++i];
            else if (c == '"') quoted = false;
            else field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ';' || c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            rows.back().push_back(field);
            field.clear();
            if (c == '\r') ++i;
            if (c != ';') rows.emplace_back();
        } else {
            field += c;
        }
    }
    if (rows.back().empty()) rows.pop_back();
    return rows;
}
