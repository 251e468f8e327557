// Every control of every page is reached by Tab, and the window fits a 1024 × 600 screen.
#include <QAbstractButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <QLabel>

#include <map>
#include <set>

#include "window_fixture.h"

namespace {

// What the page offers to the keyboard: enabled, shown, taking focus by Tab, its own focus.
std::set<QWidget*> controls_of(QWidget* page) {
    // findChildren searches all depths, and isVisible is false on pages that are not current, so a
    // page must be shown before it is passed in. A widget with a focus proxy hands its focus on
    // and could not be found as the focus widget itself.
    std::set<QWidget*> controls;
    for (QWidget* widget : page->findChildren<QWidget*>())
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
            widget->focusProxy() == nullptr)
            controls.insert(widget);
    return controls;
}

// The class name is added because a widget without an object name could not be told apart in the
// failure message.
std::string names_of(const std::set<QWidget*>& widgets) {
    std::string names;
    for (const QWidget* widget : widgets)
        names += " " + widget->objectName().toStdString() + "(" + widget->metaObject()->className() + ")";
    return names;
}

TEST_F(ParentsWindowTest, TabReachesEveryEnabledControlOfEveryPage) {
    store_fixture_run(journal, "Anna", "2027-01-02 10:00:00", {{"2027-01-02 10:00:05", 1101, "1 + 1 = ??", "falsch", "3"}});
    open_window();
    // Without an active window QApplication::focusWidget() may be null, and the key presses below
    // would have no target.
    QApplication::setActiveWindow(window);
    auto* tabs = find<QTabWidget>("pages");
    for (int index = 0; index < tabs->count(); ++index) {
        SCOPED_TRACE(tabs->tabText(index).toStdString());
        tabs->setCurrentIndex(index);
        QApplication::processEvents();
        std::set<QWidget*> unreached = controls_of(tabs->currentWidget());
        // An empty set would let the page pass without a single Tab being tried.
        ASSERT_FALSE(unreached.empty());
        // Starting from the tab bar gives every page the same entry point, whatever had the focus
        // on the page before.
        tabs->tabBar()->setFocus();
        // The limit of 200 steps ends the loop when focus goes round in a circle that misses a
        // control; what is left is then named.
        for (int step = 0; step < 200 && !unreached.empty(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // The parents of the focused widget are struck off too, so a container counts as
            // reached when the focus lands on a widget inside it.
            for (QWidget* focus = QApplication::focusWidget(); focus; focus = focus->parentWidget()) unreached.erase(focus);
        }
        EXPECT_TRUE(unreached.empty()) << "not reached:" << names_of(unreached);
    }
}

// The letter after "&" in a control's text, lower case; 0 for none.
QChar mnemonic_of(const QString& text) {
    // Only the first "&" counts: "&Neu" gives n, while a text that ends in its "&" gives the null
    // character.
    const qsizetype at = text.indexOf('&');
    return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
}

TEST_F(ParentsWindowTest, NoTwoControlsShownTogetherShareTheirAltLetter) {
    store_fixture_run(journal, "Anna", "2027-01-02 10:00:00", {{"2027-01-02 10:00:05", 1101, "1 + 1 = ??", "falsch", "3"}});
    open_window();
    auto* tabs = find<QTabWidget>("pages");
    for (int index = 0; index < tabs->count(); ++index) {
        SCOPED_TRACE(tabs->tabText(index).toStdString());
        tabs->setCurrentIndex(index);
        QApplication::processEvents();
        QStringList texts;
        // The tab titles are collected together with the page's labels and buttons, because they
        // are on screen at the same time and compete for the same letters.
        for (const QTabBar* bar : window->findChildren<QTabBar*>())
            if (bar->isVisible())
                for (int tab = 0; tab < bar->count(); ++tab) texts << bar->tabText(tab);
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (label->isVisible()) texts << label->text();
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (button->isVisible()) texts << button->text();
        std::map<QChar, QString> taken;
        int letters = 0;
        for (const QString& text : texts) {
            const QChar letter = mnemonic_of(text);
            if (letter.isNull()) continue;
            ++letters;
            // emplace does not overwrite, so on a clash place still points to the earlier text and
            // the message can name both.
            const auto [place, fresh] = taken.emplace(letter, text);
            EXPECT_TRUE(fresh) << text.toStdString() << " and " << place->second.toStdString();
        }
        // Each tab title and at least two controls of the page must have a letter; otherwise a
        // window without any letters would pass.
        EXPECT_GE(letters, tabs->count() + 2);
    }
}

TEST_F(ParentsWindowTest, TheWindowFitsASmallScreenAndCanBeResized) {
    open_window();
    // The minimum size hint is what the layout needs at least, so both it and the size actually
    // opened have to fit.
    const QSize smallest = window->minimumSizeHint();
    EXPECT_LE(smallest.width(), 1024);
    EXPECT_LE(smallest.height(), 600 - 60) << "room for the frame and a panel";
    EXPECT_LE(window->width(), 1024);
    EXPECT_LE(window->height(), 600 - 60);
    // 700 is higher than the small screen, which shows that the limits above do not come from a
    // fixed size.
    window->resize(1000, 700);
    EXPECT_EQ(window->size(), QSize(1000, 700));
}

}  // namespace
