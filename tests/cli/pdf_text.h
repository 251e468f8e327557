// A printed PDF read back with poppler's pdftotext: the text of its pages, and every word with
// its place.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/program.h"

// Runs of white space made one blank, none at the ends.
inline std::string tidy(const std::string& text) {
    // The last character of out serves as the memory: a blank goes in only after a non-blank, so
    // "\n a \t b " becomes "a b ", and the loop after it takes off the one blank that can be left
    // at the end.
    std::string out;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\f';
        if (blank) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The text of every page, as pdftotext lays it out.
inline std::vector<std::string> page_texts(const std::string& pdf) {
    const Outcome run = run_command("pdftotext -layout '" + pdf + "' -");
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has one to
    // return; after a failure the caller goes on with whatever was read.
    EXPECT_EQ(run.exit_code, 0) << run.err;
    std::vector<std::string> pages;
    std::stringstream all(run.out);
    std::string page;
    // pdftotext ends a page with a form feed. Blank pages are dropped, so an index here is a page
    // number only while no blank page comes before it.
    while (std::getline(all, page, '\f'))
        if (!tidy(page).empty()) pages.push_back(page);
    return pages;
}

inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    std::string line;
    while (std::getline(in, line))
        if (!tidy(line).empty()) lines.push_back(tidy(line));
    return lines;
}

// ---------------------------------------------------------------- words and their places

struct Word {
    int page = 0;                     // 1 first
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // points from the page's top-left corner
    std::string text;
};

struct Layout {
    double width = 0, height = 0;     // every page is A4
    int pages = 0;
    std::vector<Word> words;
};

// Gives 0 for a missing attribute. The 2 steps over the equals sign and the opening quote, and
// atof stops at the closing quote.
inline double attribute(const std::string& tag, const std::string& name) {
    const size_t at = tag.find(name + "=\"");
    return at == std::string::npos ? 0.0 : std::atof(tag.c_str() + at + name.size() + 2);
}

inline std::string unescaped(std::string text) {
    // The ampersand comes last: "&amp;lt;" must end as "&lt;", and would end as "<" if it were
    // replaced first.
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities)
        for (size_t at; (at = text.find(entity)) != std::string::npos;) text.replace(at, std::strlen(entity), plain);
    return text;
}

inline Layout read_layout(const std::string& pdf) {
    const Outcome run = run_command("pdftotext -bbox '" + pdf + "' -");
    EXPECT_EQ(run.exit_code, 0) << run.err;
    Layout layout;
    std::stringstream in(run.out);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find("<page ") != std::string::npos) {
            // Words follow the tag of their page, so the count so far is the page number they get.
            ++layout.pages;
            layout.width = attribute(line, "width");
            layout.height = attribute(line, "height");
        } else if (line.find("<word ") != std::string::npos) {
            const size_t open = line.find('>') + 1;
            const size_t close = line.find("</word>");
            layout.words.push_back({layout.pages, attribute(line, "xMin"), attribute(line, "yMin"),
                                    attribute(line, "xMax"), attribute(line, "yMax"),
                                    unescaped(line.substr(open, close - open))});
        }
    }
    return layout;
}

// An inch is 72 points or 25.4 mm, so the 210 mm width of A4 is about 595.3 points.
constexpr double points_per_mm = 72.0 / 25.4;
