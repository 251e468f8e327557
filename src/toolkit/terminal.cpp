// The text terminal: printing like a console, the transcript, and reading one typed number.
#include "toolkit/internal.h"
#include "toolkit/toolkit.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <climits>

namespace {

constexpr size_t max_line = 255;            // typed characters kept per line
constexpr size_t max_typed_ahead = 4096;    // typed characters not yet read
constexpr size_t max_transcript = 1 << 20;  // bytes; the oldest part goes first

std::string transcript_text;
constexpr size_t max_since_mark = 1 << 16;  // bytes; what comes after is dropped
std::string since_mark;               // printed since mark_terminal_printing
int console_id = 0;                   // the attached terminal; 0: the form's first terminal
bool holding = false;                 // print_to keeps its text in held
std::string held;
bool reading = false;                 // read_number waits for its line
std::string line;                     // the line being read (Latin-1)
bool line_done = false;               // ENTER was typed
std::string typed_ahead;              // typed while no read was waiting (Latin-1 codes)

void keep_transcript(const std::string& text) {
    if (since_mark.size() < max_since_mark) since_mark += text.substr(0, max_since_mark - since_mark.size());
    transcript_text += text;
    if (transcript_text.size() > max_transcript)
        transcript_text.erase(0, transcript_text.size() - max_transcript / 2);
}

void show_end(QPlainTextEdit* terminal) {
    QTextCursor end = terminal->textCursor();
    end.movePosition(QTextCursor::End);
    terminal->setTextCursor(end);
    terminal->verticalScrollBar()->setValue(terminal->verticalScrollBar()->maximum());
}

// Text continues the last line; "\n" starts a new one.
void append(QPlainTextEdit* terminal, const QString& text) {
    if (!terminal || text.isEmpty()) return;
    QTextCursor end(terminal->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
    show_end(terminal);
}

void erase_last_character(QPlainTextEdit* terminal) {
    if (!terminal) return;
    QTextCursor end(terminal->document());
    end.movePosition(QTextCursor::End);
    end.deletePreviousChar();
    show_end(terminal);
}

QPlainTextEdit* console_terminal() {
    if (QPlainTextEdit* attached = terminal_widget_by_id(console_id)) return attached;
    for (int id = 1; *control_name(id); ++id)
        if (QPlainTextEdit* terminal = terminal_widget_by_id(id)) return terminal;
    return nullptr;
}

QString from_latin1(int code) { return QString(QChar(static_cast<char16_t>(code))); }

// Applies one typed character to the line being read: ENTER ends it, backspace edits it,
// the rest is echoed in the console.
void apply_typed(int code) {
    if (code == key_enter) {
        line_done = true;
    } else if (code == key_backspace) {
        if (line.empty()) return;
        line.pop_back();
        erase_last_character(console_terminal());
    } else if (line.size() < max_line) {
        line.push_back(static_cast<char>(code));
        append(console_terminal(), from_latin1(code));
    }
}

// Characters typed before the read started, up to the first ENTER; the rest stays queued.
void take_typed_ahead() {
    size_t used = 0;
    while (used < typed_ahead.size() && !line_done)
        apply_typed(static_cast<unsigned char>(typed_ahead[used++]));
    typed_ahead.erase(0, used);
}

// Keys typed while no line was read (during the waits before it) wait in the event ring, in
// their order: they go into the line up to its ENTER, and the rest stay queued for the next read.
void take_queued_keys() {
    int code = 0;
    while (!line_done && take_queued_key(code)) console_type(code);
}

bool line_finished() { return line_done; }

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Leading blanks, an optional sign, digits; clamped to the int range; anything after the
// digits is ignored; no digits give 0.
int line_number(const std::string& line) {
    size_t i = 0;
    while (i < line.size() && is_blank(line[i])) ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
    long long value = 0;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i)
        value = std::min(value * 10 + (line[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    if (negative) value = -value;
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, value)));
}

bool blank_line(const std::string& line) {
    for (char c : line)
        if (!is_blank(c)) return false;
    return true;
}

}  // namespace

void print_to(const char* name, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = format_text(format, args);
    va_end(args);
    std::erase(text, '\r');
    if (holding) {
        held += text;
        return;
    }
    keep_transcript(text);
    append(terminal_widget(name), QString::fromUtf8(text.c_str()));
}

void fresh_line(const char* name) {
    QPlainTextEdit* terminal = terminal_widget(name);
    if (!terminal || terminal->document()->lastBlock().text().trimmed().isEmpty()) return;
    print_to(name, "\n");
}

bool replace_line_end(const char* name, const char* was, const char* text) {
    QPlainTextEdit* terminal = terminal_widget(name);
    const QString ending = QString::fromUtf8(was);
    if (holding || !terminal || ending.isEmpty() || !terminal->document()->lastBlock().text().endsWith(ending))
        return false;
    QTextCursor end(terminal->document());
    end.movePosition(QTextCursor::End);
    end.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, static_cast<int>(ending.size()));
    end.insertText(QString::fromUtf8(text));
    show_end(terminal);
    keep_transcript(std::string("\n") + text);
    return true;
}

void hold_printing() {
    holding = true;
    held.clear();
}

const char* release_printing() {
    holding = false;
    return held.c_str();
}

void attach_console(Control terminal) { console_id = terminal.id; }

int read_number(const char* prompt, int fallback) {
    if (!is_running()) return fallback;
    if (prompt && *prompt) {
        keep_transcript(prompt);
        append(console_terminal(), QString::fromUtf8(prompt));
    }
    reading = true;
    line.clear();
    line_done = false;
    take_typed_ahead();
    take_queued_keys();
    const bool complete = line_done || wait_until(line_finished);
    reading = false;
    if (!complete) return fallback;
    return blank_line(line) ? fallback : line_number(line);
}

bool console_reading() { return reading; }

void console_type(int code) {
    if (code < 1 || code > 255) return;
    const bool editing = code == key_enter || code == key_backspace;
    if (!editing && (code < 32 || code == 127)) return;
    if (reading && !line_done) apply_typed(code);
    else if (typed_ahead.size() < max_typed_ahead) typed_ahead.push_back(static_cast<char>(code));
}

const char* terminal_transcript() { return transcript_text.c_str(); }
void clear_terminal_transcript() { transcript_text.clear(); }
void mark_terminal_printing() { since_mark.clear(); }
const std::string& printed_since_mark() { return since_mark; }

void reset_terminal() {
    transcript_text.clear();
    since_mark.clear();
    holding = false;
    held.clear();
    console_id = 0;
    reading = false;
    line.clear();
    line_done = false;
    typed_ahead.clear();
}
