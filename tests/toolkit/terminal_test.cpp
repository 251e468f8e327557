#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "toolkit/testing.h"

namespace {

class Terminal : public testing::Test {
protected:
    // The order matters: the form needs the window, and find_control can find "term" only once the
    // form is built. Attaching it makes it the place where read_number shows its prompt and echo.
    void SetUp() override {
        testing_reset();
        open_window("t,xs=1305,ys=915");
        build_form(" <x=10><terminal=term,xs=927,lines=4,scrollback=1000,font=12x24>");
        attach_console(find_control("term"));
    }
};

TEST_F(Terminal, PrintContinuesTheLineAndNewlinesStartLines) {
    print_to("term", "\n Aufgabe %d:", 3);
    print_to("term", " %d + %d = ?", 4, 5);
    print_to("term", "\n!! Lösung war : %d  !!", 9);
    EXPECT_EQ(terminal_text("term"), "\n Aufgabe 3: 4 + 5 = ?\n!! Lösung war : 9  !!");
    EXPECT_EQ(transcript(), terminal_text("term"));
}

TEST_F(Terminal, TranscriptKeepsAllTerminalsAndWorksWithoutAForm) {
    print_to("term", "eins");
    print_to("other", " zwei");       // no such terminal: only the transcript has it
    EXPECT_EQ(transcript(), "eins zwei");
    EXPECT_EQ(std::string(terminal_transcript()), "eins zwei");
    EXPECT_EQ(terminal_text("term"), "eins");
    clear_transcript();
    EXPECT_EQ(transcript(), "");

    testing_reset();                  // no window, no form at all
    print_to("term", "\n neu starten ? \n  ");
    EXPECT_EQ(transcript(), "\n neu starten ? \n  ");
}

TEST_F(Terminal, KeepsTheNewestThousandLines) {
    // Each text starts with a newline, so an empty first line comes before the 1500 numbered ones.
    // The newest 1000 are then 501 to 1500.
    for (int i = 1; i <= 1500; ++i) print_to("term", "\nZeile %d", i);
    const std::string text = terminal_text("term");
    // Starts at 1 because the last line has no newline after it.
    int lines = 1;
    for (char c : text) lines += c == '\n';
    EXPECT_EQ(lines, 1000);
    EXPECT_EQ(text.substr(text.size() - 10), "Zeile 1500");
    EXPECT_EQ(text.find("Zeile 500\n"), std::string::npos);
    EXPECT_NE(text.find("Zeile 501\n"), std::string::npos);
}

// Blanks and one sign may lead, then digits count up to the first other character. A line with
// text but no leading number gives 0, not the fallback, and values out of range stop at the limits
// of int.
TEST_F(Terminal, ReadNumberTurnsTypedLinesIntoNumbers) {
    const struct {
        const char* typed;
        int expected;
    } cases[] = {
        {"", 77},                     // empty line: the fallback
        {"   ", 77},                  // blanks only look empty too
        {"40", 40},
        {"  -12", -12},
        {"+7", 7},
        {"12abc", 12},
        {"abc", 0},
        {"- 5", 0},
        {"0042", 42},
        {"2147483647", INT_MAX},
        {"99999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-99999999999999999999", INT_MIN},
    };
    for (const auto& c : cases) {
        post_text(c.typed);
        EXPECT_EQ(read_number("", 77), c.expected) << '"' << c.typed << '"';
    }
}

TEST_F(Terminal, BackspaceEditsTheLineAndTheEcho) {
    static constexpr int backspace = 8;
    print_to("term", "\n Neuen Wert eingeben :");
    // The line goes 19, 1, 125, then empty after three backspaces, then 3. Enter (13) ends the
    // read.
    set_idle_hook([] {
        for (int key : std::initializer_list<int>{'1', '9', backspace, '2', '5', backspace, backspace, backspace,
                        '3', 13})
            post_key(key);
    });
    EXPECT_EQ(read_number("", 0), 3);
    // Backspace takes away echoed characters only; the text printed before the read stays.
    EXPECT_EQ(terminal_text("term"), "\n Neuen Wert eingeben :3");
    EXPECT_TRUE(is_running());
}

TEST_F(Terminal, PromptIsShownAndTypedTextEchoed) {
    post_text("15");
    EXPECT_EQ(read_number(" Zahl? ", 0), 15);
    EXPECT_EQ(terminal_text("term"), " Zahl? 15");
    // The transcript has the prompt but not the typed echo.
    EXPECT_EQ(transcript(), " Zahl? ");
}

TEST_F(Terminal, LineHoldsAtMost255Characters) {
    const std::string long_line = "1" + std::string(300, '0');
    post_text(long_line.c_str());
    // The first 255 characters are kept, still far too large a number for int. With an empty
    // prompt the terminal holds nothing but their echo.
    EXPECT_EQ(read_number("", 5), INT_MAX);
    EXPECT_EQ(terminal_text("term").size(), 255u);

    // The 256th character is dropped, so a backspace removes the 255th.
    post_text((std::string(254, ' ') + "12" + "\b" + "7").c_str());
    // 254 blanks and the 1 fill the line and the 2 is dropped. The backspace removes the 1,
    // leaving 7; had the 2 been kept, the result would be 17.
    EXPECT_EQ(read_number("", 5), 7);
}

// A key typed while nobody reads is an ordinary key event in the ring; the next read takes the
// keys waiting there first, in their order, and leaves every other event queued.
TEST_F(Terminal, KeysGoToTheLineWhileReadingAndWaitInTheRingBefore) {
    post_key('4');                    // nobody reads: an ordinary key event
    post_click(5, 5);
    post_key('2');
    EXPECT_EQ(pending_events(), 3);
    set_idle_hook([] {
        post_key('8');                // typed while the line is read: into the line at once
        post_key(13);
    });
    EXPECT_EQ(read_number("", 0), 428);
    EXPECT_EQ(pending_events(), 1);
    set_idle_hook(nullptr);
    EXPECT_EQ(next_event(), click_code());
    // Keys beyond the line's ENTER stay for the next read, behind no other event.
    for (const int key : {int{'1'}, 13, int{'7'}, 13}) post_key(key);
    EXPECT_EQ(read_number("", 0), 1);
    EXPECT_EQ(pending_events(), 2);
    EXPECT_EQ(read_number("", 0), 7);
    EXPECT_EQ(pending_events(), 0);
}

TEST_F(Terminal, ClosingEndsTheReadWithTheFallback) {
    set_idle_hook([] {
        post_key('1');
        close_program();
    });
    // The 1 already typed is discarded: closing gives the fallback, not the unfinished line.
    EXPECT_EQ(read_number("", -3), -3);
    EXPECT_FALSE(is_running());
    post_text("5");
    EXPECT_EQ(read_number("", -4), -4);     // once closed it returns at once

    testing_reset();
    // With no window, hook or typed text, waiting would never end, so the read gives up and the
    // program counts as closed.
    EXPECT_EQ(read_number("", 6), 6);       // nothing typed and nothing can come
    EXPECT_FALSE(is_running());
}

}  // namespace
