// The control form: the control-bar markup parsed into widgets at pixel positions.
//
// Markup: plain text becomes labels; tags in angle brackets make controls
// (<updowncontrol=NAME,min=…,max=…,start=…,xs=…>, <button=NAME,LABEL,xs=…>,
// <terminal=NAME,xs=…,lines=…,scrollback=…,font=…>) or move the layout position
// (<x=N>, <save=ID>, <restore=ID>); "\n" starts the next line. Unknown tags are ignored.
//
// Layout rule. The markup is laid out on a grid of text lines line_height apart, starting
// at first_line_y; the controls are row_height tall and so reach into the next grid line,
// which the markup keeps free with its empty lines. Along a line, each control takes its xs,
// each blank takes blank_width and each label the measured width of its words. Labels are
// words joined by single blanks; a run of two or more blanks ends a label. Blanks are fixed
// steps rather than glyph advances, so a run of blanks is a gap of known width: the game puts
// its status areas into those gaps (the sound indicator between TON and OPTIONEN, the school
// year between "Klasse:" and "Note:"), and they stay free whatever the labels' face.
#include "toolkit/internal.h"
#include "toolkit/toolkit.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

constexpr int first_line_x = 10;
constexpr int first_line_y = 4;
constexpr int line_height = 17;
constexpr int row_height = 24;
constexpr int blank_width = 4;
constexpr int label_pixel_size = 13;
constexpr int terminal_margin = 2;    // between the terminal's frame and its text
constexpr int terminal_last_line_room = 1;
constexpr int default_scrollback = 1000;
constexpr size_t max_controls = click_event - first_control_code;   // codes stay in their range
// Positions and sizes in the form stay within this many pixels, whatever numbers the markup
// holds, so that no sum of them (Qt's own rectangles included) leaves the int range.
constexpr int max_extent = 1 << 20;

enum class ControlKind { label, updown, button, terminal };

struct FormControl {
    std::string name;
    ControlKind kind;
    QWidget* widget;                  // a child of the window surface
    TooltipText tooltip = nullptr;    // asked for the tooltip's text; null: none
};

std::vector<FormControl> controls;    // Control.id is the index + 1

// Just before Qt shows a control's tooltip (the help event reaches the control itself or
// passes up from a part of it, such as an up-down control's text field), the text is asked
// for anew.
class TooltipFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return false;
        for (const FormControl& control : controls)
            if (control.widget == target && control.tooltip != nullptr) {
                const char* text = control.tooltip();
                control.widget->setToolTip(QString::fromUtf8(text ? text : ""));
            }
        return false;
    }
};

struct Cursor {
    int x = first_line_x;
    int y = first_line_y;
};

// One tag: "kind=NAME" first, then key=value items and items without "=".
struct Tag {
    std::string kind;
    std::string name;
    std::map<std::string, std::string> values;
    std::vector<std::string> words;   // items without "=", in order
};

std::string trimmed(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}

std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// A font description may hold commas itself ("Courier New,points=20,bold"), so the key font
// takes the rest of the tag.
Tag parse_tag(const std::string& body) {
    Tag tag;
    size_t start = 0;
    bool first = true;
    while (start <= body.size()) {
        size_t comma = body.find(',', start);
        if (comma == std::string::npos) comma = body.size();
        std::string item = body.substr(start, comma - start);
        const size_t eq = item.find('=');
        const std::string key = eq == std::string::npos ? "" : lower(trimmed(item.substr(0, eq)));
        if (key == "font") {
            item = body.substr(start);
            comma = body.size();
        }
        start = comma + 1;
        const std::string value = eq == std::string::npos ? trimmed(item) : trimmed(item.substr(eq + 1));
        if (first) {
            tag.kind = eq == std::string::npos ? lower(value) : key;
            tag.name = value;
            first = false;
        } else if (eq == std::string::npos) {
            if (!value.empty()) tag.words.push_back(value);
        } else {
            tag.values[key] = value;
        }
    }
    return tag;
}

// Digits beyond the int range give its ends; text without digits gives 0.
int whole_number(const std::string& text) {
    return static_cast<int>(std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

int tag_number(const Tag& tag, const char* key, int fallback) {
    const auto found = tag.values.find(key);
    if (found == tag.values.end() || found->second.empty()) return fallback;
    return whole_number(found->second);
}

// A width: 0 .. max_extent.
int tag_width(const Tag& tag, const char* key, int fallback) {
    return std::clamp(tag_number(tag, key, fallback), 0, max_extent);
}

// On past something width pixels wide.
void advance(Cursor& at, int width) { at.x = std::min(at.x + std::min(width, max_extent), max_extent); }

QString qt_text(const std::string& text) { return QString::fromUtf8(text.c_str()); }

int control_code(size_t index) { return first_control_code + static_cast<int>(index); }

void add_control(const std::string& name, ControlKind kind, QWidget* widget) {
    controls.push_back(FormControl{name, kind, widget});
}

QFont label_font() {
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(label_pixel_size);
    return font;
}

QFont terminal_font(const std::string& desc) {
    if (desc.empty()) return QFontDatabase::systemFont(QFontDatabase::FixedFont);
    return font_for_description(desc.c_str());
}

// ---------------------------------------------------------------- the elements

void place_label(const std::string& text, Cursor& at) {
    if (controls.size() >= max_controls) return;
    auto* label = new QLabel(qt_text(text), window_surface());
    label->setFont(label_font());
    label->setContentsMargins(0, 0, 0, 0);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const int width = QFontMetrics(label->font()).horizontalAdvance(label->text());
    label->setGeometry(at.x, at.y, width, row_height);
    label->show();
    add_control(text, ControlKind::label, label);
    advance(at, width);
}

// Text between tags: labels of words joined by single blanks, blanks as fixed steps.
void place_text(const std::string& text, Cursor& at) {
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            advance(at, blank_width);
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && !(text[end] == ' ' && (end + 1 == text.size() || text[end + 1] == ' ')))
            ++end;
        place_label(text.substr(i, end - i), at);
        i = end;
    }
}

// The field left of the arrows shows the widest value of the range whole (a field scrolls a
// value wider than itself, so "12" at level 12 would show its first digit cut): in the labels'
// face, where need be in a field without its frame, which leaves the digits more room, and only
// then a pixel smaller at a time.
void fit_value_font(QSpinBox* spin) {
    constexpr int text_margins = 2 * 2 + 1;     // the field's own margins and its text cursor
    constexpr int smallest_pixel_size = 8;
    const auto* field = spin->findChild<QLineEdit*>();
    if (!field) return;
    QFont font = label_font();
    auto widest = [&] {
        const QFontMetrics metrics(font);
        return std::max(metrics.horizontalAdvance(QString::number(spin->minimum())),
                        metrics.horizontalAdvance(QString::number(spin->maximum())));
    };
    if (widest() > field->width() - text_margins) spin->setFrame(false);
    const int room = field->width() - text_margins;
    while (font.pixelSize() > smallest_pixel_size && widest() > room) font.setPixelSize(font.pixelSize() - 1);
    spin->setFont(font);
}

void place_updown(const Tag& tag, Cursor& at) {
    auto* spin = new QSpinBox(window_surface());
    spin->setRange(tag_number(tag, "min", 0), tag_number(tag, "max", 99));
    spin->setValue(tag_number(tag, "start", spin->minimum()));
    spin->setFont(label_font());
    const int width = tag_width(tag, "xs", 40);
    spin->setGeometry(at.x, at.y, width, row_height);
    const int code = control_code(controls.size());
    QObject::connect(spin, &QSpinBox::valueChanged, [code](int) { post_event(code); });
    spin->show();
    fit_value_font(spin);
    add_control(tag.name, ControlKind::updown, spin);
    advance(at, width);
}

void place_button(const Tag& tag, Cursor& at) {
    const std::string caption = tag.words.empty() ? tag.name : tag.words.front();
    auto* button = new QPushButton(qt_text(caption), window_surface());
    button->setFocusPolicy(Qt::NoFocus);   // keys are the game's, never a hidden button press
    const int width = tag_width(tag, "xs", 80);
    button->setGeometry(at.x, at.y, width, row_height);
    const int code = control_code(controls.size());
    QObject::connect(button, &QPushButton::clicked, [code] { post_event(code); });
    button->show();
    add_control(tag.name, ControlKind::button, button);
    advance(at, width);
}

void place_terminal(const Tag& tag, Cursor& at) {
    auto* terminal = new QPlainTextEdit(window_surface());
    terminal->setReadOnly(true);
    terminal->setFocusPolicy(Qt::NoFocus);
    terminal->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const auto font = tag.values.find("font");
    terminal->setFont(terminal_font(font == tag.values.end() ? "" : font->second));
    terminal->document()->setDocumentMargin(terminal_margin);
    terminal->setMaximumBlockCount(std::max(1, tag_number(tag, "scrollback", default_scrollback)));
    const int lines = std::max(1, tag_number(tag, "lines", 4));
    const int width = tag_width(tag, "xs", 400);
    // Qt's plain text view scrolls its last line into view only when one pixel is free below the
    // lines and both margins; without it the newest line sits one row up, the top line is
    // scrolled away and the bottom row stays empty.
    const int64_t text_height = int64_t{lines} * QFontMetrics(terminal->font()).lineSpacing();
    const int height = static_cast<int>(std::min<int64_t>(
        text_height + 2 * (terminal_margin + terminal->frameWidth()) + terminal_last_line_room, max_extent));
    terminal->setGeometry(at.x, at.y, width, height);
    terminal->show();
    add_control(tag.name, ControlKind::terminal, terminal);
    advance(at, width);
}

void apply_tag(const Tag& tag, Cursor& at, std::map<std::string, Cursor>& saved) {
    const bool full = controls.size() >= max_controls;
    if (tag.kind == "x") at.x = std::clamp(whole_number(tag.name), -max_extent, max_extent);
    else if (tag.kind == "save") saved[tag.name] = at;
    else if (tag.kind == "restore" && saved.count(tag.name)) at = saved[tag.name];
    else if (full) return;
    else if (tag.kind == "updowncontrol") place_updown(tag, at);
    else if (tag.kind == "button") place_button(tag, at);
    else if (tag.kind == "terminal") place_terminal(tag, at);
}

const FormControl* control_named(const char* name) {
    if (!name) return nullptr;
    const std::string wanted = trimmed(name);
    for (const FormControl& control : controls)
        if (control.name == wanted) return &control;
    return nullptr;
}

int control_index(const char* name) {
    const FormControl* control = control_named(name);
    return control ? static_cast<int>(control - controls.data()) : -1;
}

}  // namespace

void build_form(const char* markup) {
    if (!window_surface() || !markup) return;
    const std::string text = markup;
    Cursor at;
    std::map<std::string, Cursor> saved;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            at.x = first_line_x;
            at.y = std::min(at.y + line_height, max_extent);
            ++i;
        } else if (text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close == std::string::npos) break;    // an unclosed tag ends the markup
            apply_tag(parse_tag(text.substr(i + 1, close - i - 1)), at, saved);
            i = close + 1;
        } else {
            const size_t end = text.find_first_of("<\n", i);
            const size_t stop = end == std::string::npos ? text.size() : end;
            place_text(text.substr(i, stop - i), at);
            i = stop;
        }
    }
}

Control find_control(const char* name) {
    const int index = control_index(name);
    return Control{index < 0 ? 0 : index + 1};
}

int control_value(const char* name) {
    const FormControl* control = control_named(name);
    if (!control || control->kind != ControlKind::updown) return 0;
    return static_cast<QSpinBox*>(control->widget)->value();
}

bool event_is(int code, const char* name) {
    const int index = control_index(name);
    return index >= 0 && code == control_code(static_cast<size_t>(index));
}

QWidget* control_widget(const char* name) {
    const FormControl* control = control_named(name);
    return control ? control->widget : nullptr;
}

void set_tooltip(const char* name, TooltipText text) {
    const int index = control_index(name);
    if (index < 0) return;
    FormControl& control = controls[static_cast<size_t>(index)];
    if (control.tooltip == nullptr && text != nullptr)
        control.widget->installEventFilter(new TooltipFilter(control.widget));
    control.tooltip = text;
    if (text == nullptr) control.widget->setToolTip(QString());
}

QPlainTextEdit* terminal_widget(const char* name) {
    const FormControl* control = control_named(name);
    if (!control || control->kind != ControlKind::terminal) return nullptr;
    return static_cast<QPlainTextEdit*>(control->widget);
}

QPlainTextEdit* terminal_widget_by_id(int id) {
    if (id < 1 || id > static_cast<int>(controls.size())) return nullptr;
    const FormControl& control = controls[static_cast<size_t>(id - 1)];
    if (control.kind != ControlKind::terminal) return nullptr;
    return static_cast<QPlainTextEdit*>(control.widget);
}

const char* control_name(int id) {
    if (id < 1 || id > static_cast<int>(controls.size())) return "";
    return controls[static_cast<size_t>(id - 1)].name.c_str();
}

void reset_form() { controls.clear(); }
