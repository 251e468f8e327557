// Fonts: the game's font names mapped onto installed faces, and text drawn glyph by glyph.
#include "toolkit/internal.h"
#include "toolkit/toolkit.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct NamedFont {
    const char* name;                  // as the game writes it, in lower case
    const char* family;
    QFont::StyleHint hint;             // what to fall back on when the family is missing
    int pixel_size;
};

// The names must stay in lower case, since they are compared with descriptions that lower_trimmed
// has already lowered. The first entry doubles as the font for unknown ids in font_by_id, so
// moving it changes that fallback.
constexpr NamedFont named_fonts[] = {
    {"arial20", "Liberation Sans", QFont::SansSerif, 20},
    {"arial28", "Liberation Sans", QFont::SansSerif, 28},
    {"crnew48", "Liberation Mono", QFont::Monospace, 48},
    {"9x15", "DejaVu Sans Mono", QFont::Monospace, 13},   // cells of 8 × 15 pixels
    {"12x24", "DejaVu Sans Mono", QFont::Monospace, 20},  // cells of 12 × 24 pixels
    {"7x13", "DejaVu Sans Mono", QFont::Monospace, 12},   // cells of 7 × 14 pixels
    {"arial16", "Liberation Sans", QFont::SansSerif, 16},
};

struct SystemFace {
    const char* face;                  // the face the game asks for, in lower case
    const char* family;                // the metric-compatible face installed here
    QFont::StyleHint hint;
};

constexpr SystemFace system_faces[] = {
    {"courier new", "Liberation Mono", QFont::Monospace},
    {"new roman", "Liberation Serif", QFont::Serif},
    {"times new roman", "Liberation Serif", QFont::Serif},
    {"arial", "Liberation Sans", QFont::SansSerif},
};

// Taken for a face missing from the table, and so for an empty description too.
constexpr SystemFace fallback_face = {"", "Liberation Sans", QFont::SansSerif};
constexpr int fallback_pixel_size = 20;

struct LoadedFont {
    std::string description;           // lower case, trimmed
    QFont font;
};
// Entries are only appended here, so an id handed out keeps naming the same font.
std::vector<LoadedFont> loaded_fonts;  // index: font id − 1

// Bytes pass through unsigned char because isspace and tolower are undefined for negative values,
// which UTF-8 bytes beyond ASCII have where char is signed. Text of blanks alone gives an empty
// string.
std::string lower_trimmed(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    std::string result = text.substr(begin, end - begin);
    for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

// Monochrome glyphs: every painted pixel has exactly the pen's colour.
QFont monochrome_font(const char* family, QFont::StyleHint hint) {
    QFont font(QString::fromLatin1(family));
    font.setStyleHint(hint, QFont::NoAntialias);
    font.setStyleStrategy(QFont::NoAntialias);
    // Full hinting fits the outlines to the pixel grid, which keeps stems even when no blended
    // edge can soften them.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// Matches the whole name, already trimmed and lowered. The reference points into a constant table,
// so it stays valid.
const SystemFace& system_face(const std::string& face) {
    for (const SystemFace& entry : system_faces)
        if (face == entry.face) return entry;
    return fallback_face;
}

// "Face,points=N[,bold]": the face, then items in any order.
QFont system_font(const std::string& description) {
    size_t comma = description.find(',');
    const SystemFace& face = system_face(lower_trimmed(description.substr(0, comma)));
    QFont font = monochrome_font(face.family, face.hint);
    // Holds unless a valid points item follows, as setPointSize replaces the pixel size.
    font.setPixelSize(fallback_pixel_size);
    while (comma != std::string::npos) {
        const size_t start = comma + 1;
        comma = description.find(',', start);
        // After the last comma the length is counted from npos and is far too large; substr cuts
        // it at the end of the text, and the loop then stops.
        const std::string item = lower_trimmed(description.substr(start, comma - start));
        if (item == "bold") font.setBold(true);
        if (item.rfind("points=", 0) == 0) {
            // Skips the seven characters of "points=", so "points=20" gives 20. Text without a
            // number gives 0 and leaves the size as it was.
            const int points = std::atoi(item.c_str() + 7);
            if (points > 0) font.setPointSize(points);
        }
    }
    return font;
}

// Expects a description already trimmed and lowered; otherwise one font would be stored under
// several ids. A known description gives its old id, a new one is resolved once and appended.
int font_id_for(const std::string& description) {
    for (size_t i = 0; i < loaded_fonts.size(); ++i)
        if (loaded_fonts[i].description == description) return static_cast<int>(i) + 1;
    loaded_fonts.push_back({description, font_for_description(description.c_str())});
    return static_cast<int>(loaded_fonts.size());
}

// Id 0 or one past the end gives the first named font, registering it if need be. The font is
// returned by value, so later growth of the vector cannot affect it.
QFont font_by_id(int id) {
    if (id < 1 || static_cast<size_t>(id) > loaded_fonts.size()) id = font_id_for(named_fonts[0].name);
    return loaded_fonts[static_cast<size_t>(id) - 1].font;
}

}  // namespace

// Named fonts are tried before the "Face,points=N" form. "Courier New,points=20,bold" matches none
// of them and becomes bold Liberation Mono at 20 points.
QFont font_for_description(const char* desc) {
    const std::string description = lower_trimmed(desc ? desc : "");
    for (const NamedFont& entry : named_fonts) {
        if (description != entry.name) continue;
        QFont font = monochrome_font(entry.family, entry.hint);
        font.setPixelSize(entry.pixel_size);
        return font;
    }
    return system_font(description);
}

// Called on an empty list, this gives the table's fonts the ids 1 to 7 in order; calling it again
// adds nothing.
void register_builtin_fonts() {
    for (const NamedFont& entry : named_fonts) font_id_for(entry.name);
}

Font load_font(const char* desc) {
    return Font{font_id_for(lower_trimmed(desc ? desc : ""))};
}

// Only the id is kept; print_text looks the font up when it draws.
void use_font(Font font) {
    set_current_area_font(font.id);
}

void use_font_named(const char* desc) {
    use_font(load_font(desc));
}

void print_text(int x, int y, int colour, const char* text) {
    QImage* image = drawing_target();
    if (!image || image->isNull() || !text) return;
    const QFont font = font_by_id(current_area_font());
    // drawText at a point does not break lines, so each is drawn by itself. An empty line still
    // takes its height.
    const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    // The rows the glyphs may reach, with a line's height to spare above and below.
    const QFontMetrics metrics(font, image);
    const int line_height = metrics.height();
    // With y 100, a line height of 15 and two lines, this spans 85 to 145, while the lines
    // themselves take 100 to 130.
    keep_shown_rows(long{y} - line_height, long{y} + (lines.size() + 1) * line_height);
    {
        // The inner block ends the painter before the image is set as the target again.
        QPainter painter(image);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font);
        // The low 24 bits are red, green and blue; whatever stands above them is replaced by full
        // opacity.
        painter.setPen(QColor(static_cast<QRgb>(0xff000000u | (static_cast<unsigned>(colour) & 0xffffffu))));
        // y is the top of the first line, whereas drawText wants the baseline, hence the ascent.
        for (qsizetype i = 0; i < lines.size(); ++i)
            painter.drawText(x, y + metrics.ascent() + static_cast<int>(i) * metrics.height(), lines[i]);
    }
    set_drawing_target(image);  // the painter may have moved the picture's storage
}

// The text is formatted before it is split, so line breaks coming from the arguments also start
// new lines.
void print_at(int x, int y, int colour, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = format_text(format, args);
    va_end(args);
    print_text(x, y, colour, text.c_str());
}
