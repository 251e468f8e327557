// The chooser's window: a big button with picture and name per child, and "Ohne Namen
// spielen", chosen by mouse or keyboard; for run_chooser and the chooser's tests.
#pragma once

#include <QDialog>

#include <vector>

#include "parents/chooser.h"

class QAbstractButton;
class QScrollArea;

class ChooserWindow : public QDialog {
public:
    ChooserWindow(const std::vector<PlayerProfile>& players, bool every_name_spoken);

    ChooserChoice chosen;                       // set when a button is chosen; closed until then
    std::vector<QAbstractButton*> buttons;      // the children's in order, "Ohne Namen spielen" last

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void add_child_button(const PlayerProfile& player, int place);
    void add_no_name_button();
    bool move_focus(int from, int key);
    void focus_reached(int place);
    void add_next_picture();

    std::vector<PlayerProfile> players_;
    bool every_name_spoken_;
    int columns_;
    QScrollArea* scroll_ = nullptr;
    int focused_ = -1;                          // the button that had the focus last
    int next_picture_ = 0;                      // the next child whose picture is to come; 0 before the window is shown
};
