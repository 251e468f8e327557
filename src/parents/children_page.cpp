// The page "Kinder": the children of the journal, each with its name, picture and settings;
// added, renamed and removed (after asking what goes with it).
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "parents/pages.h"
#include "parents/picture.h"

namespace {

// Lets a parent edit the children through a list and a form that share this state. Selecting a row
// fills the form from window.players; a change travels back through take_form into a copy of the
// profile, then save writes it to the journal, rereads the players and rebuilds the list, which
// fills the form again. Picture and settings of a selected child are stored at once, its name only
// on the save button. The list's rows must stand in the order of window.players, because a row
// number is used directly as an index there.
struct ChildrenPage {
    explicit ChildrenPage(ParentsWindow& shown) : window(shown) {}
    ParentsWindow& window;
    QListWidget* list = nullptr;
    QLineEdit* name = nullptr;
    QComboBox* avatar = nullptr;
    QLabel* preview = nullptr;
    QCheckBox* read_aloud = nullptr;
    QCheckBox* helps = nullptr;
    QCheckBox* sound = nullptr;
    QPushButton* add = nullptr;
    QPushButton* save = nullptr;
    QPushButton* remove = nullptr;
    QPushButton* own_picture = nullptr;
    std::string picture_png;          // a picture of the parent's own, while it is chosen
    long long shown_id = 0;           // the child in the form; 0: a new one
};

// The pointer leads into window.players, so it must not be used after the players are reread;
// callers copy the profile first. Null means that no row is selected, which the form treats as a
// new child. The upper bound matters while the players are already reread but the list still has
// its old rows.
const PlayerProfile* selected_player(const ChildrenPage& page) {
    const int row = page.list->currentRow();
    if (row < 0 || row >= static_cast<int>(page.window.players.size())) return nullptr;
    return &page.window.players[static_cast<size_t>(row)];
}

// A child's own picture, else its face; null for neither.
QPixmap picture_of(const std::string& picture_png, int avatar) {
    if (!picture_png.empty()) return png_pixmap(picture_png);
    return avatar > 0 ? avatar_pixmap(avatar) : QPixmap();
}

void show_picture(ChildrenPage& page) {
    const QPixmap picture = picture_of(page.picture_png, page.avatar->currentData().toInt());
    page.preview->setPixmap(picture);
    // The text has to come after setPixmap: a QLabel holds either a picture or a text, and setting
    // the pixmap, even a null one, would clear the words again.
    if (picture.isNull()) page.preview->setText("(kein Bild)");
}

// The form shows the selected child, or a blank one for a new child.
void fill_form(ChildrenPage& page) {
    const PlayerProfile* player = selected_player(page);
    const PlayerProfile blank;
    const PlayerProfile& shown = player ? *player : blank;
    page.shown_id = shown.id;
    page.name->setText(from_utf8(shown.name));
    page.picture_png = shown.picture_png;
    // findData gives -1 for a face that is not among the choices, and the form then falls back to
    // entry 0, "kein Bild". A child with its own picture is stored with avatar 0 and so lands on
    // that entry too.
    const int avatar_index = page.avatar->findData(shown.avatar);
    page.avatar->setCurrentIndex(avatar_index < 0 ? 0 : avatar_index);
    page.read_aloud->setChecked(shown.settings.read_aloud);
    page.helps->setChecked(shown.settings.helps);
    page.sound->setChecked(shown.settings.sound);
    // Without a selected child there is nothing to change or remove; adding stays possible.
    page.save->setEnabled(player != nullptr);
    page.remove->setEnabled(player != nullptr);
    show_picture(page);
}

// Rebuilds the rows from window.players, so the players must be reread before this is called. The
// child to select is found by its id, since its row may have changed. keep_id is passed by value
// on purpose: clearing the list can run fill_form through currentRowChanged, and that resets
// shown_id.
void fill_list(ChildrenPage& page, long long keep_id) {
    page.list->clear();
    int keep_row = -1;
    for (const PlayerProfile& player : page.window.players) {
        if (player.id == keep_id) keep_row = page.list->count();
        const QPixmap picture = picture_of(player.picture_png, player.avatar);
        page.list->addItem(new QListWidgetItem(QIcon(picture), from_utf8(player.name)));
    }
    // Still -1 when no player has keep_id: no row is selected and the form turns blank.
    page.list->setCurrentRow(keep_row);
    // Called directly as well, because currentRowChanged is not emitted when the row stays at -1.
    fill_form(page);
}

// The form's picture and settings put into player; the name too.
void take_form(const ChildrenPage& page, PlayerProfile& player) {
    player.name = page.name->text().trimmed().toStdString();
    player.picture_png = page.picture_png;
    // An own picture and a face exclude each other: with a picture present the face is stored as
    // 0, whatever the choice shows.
    player.avatar = page.picture_png.empty() ? page.avatar->currentData().toInt() : 0;
    player.settings.read_aloud = page.read_aloud->isChecked();
    player.settings.helps = page.helps->isChecked();
    player.settings.sound = page.sound->isChecked();
}

// Takes the profile by value, so it stays usable for the id and the message after the players are
// reread. On failure it returns before the list is rebuilt, and the form keeps what was entered.
void save(ChildrenPage& page, PlayerProfile player) {
    StoreState state = StoreState::open;
    std::string problem;
    if (!save_player(page.window.journal.c_str(), player, state, problem)) {
        // A specific problem text goes before the general text for the state.
        say(page.window, from_utf8(problem.empty() ? store_state_text(state) : problem));
        return;
    }
    reread_players(page.window);
    fill_list(page, player.id);
    say(page.window, QString::fromUtf8("%1 ist gespeichert.").arg(from_utf8(player.name)));
}

// The form as the player: a new one, or a change of the selected one.
void store(ChildrenPage& page, PlayerProfile player) {
    take_form(page, player);
    save(page, player);
}

// A selected child's picture and settings are kept as soon as they change; its name waits for
// "Speichern", so that a name half typed is never stored, nor lost.
void keep_settings(ChildrenPage& page) {
    const PlayerProfile* player = selected_player(page);
    if (!player) return;
    const QString typed = page.name->text();
    PlayerProfile changed = *player;
    take_form(page, changed);
    // Puts the stored name back over the typed one. With "Anna" stored and "Annab" in the field,
    // "Anna" is written, and "Annab" returns to the field below, after save has refilled the form.
    changed.name = player->name;
    save(page, changed);
    page.name->setText(typed);
}

QString removal_question(const std::string& name, int runs, int tasks) {
    const QString child = from_utf8(name);
    // With no runs the number of tasks is not looked at.
    if (runs == 0) return QString::fromUtf8("%1 löschen? Es sind noch keine Durchgänge gespeichert.").arg(child);
    const QString run_words = runs == 1 ? QString::fromUtf8("ihren 1 Durchgang") : QString::fromUtf8("ihre %1 Durchgänge").arg(runs);
    const QString task_words = tasks == 1 ? QString::fromUtf8("1 Aufgabe") : QString::fromUtf8("%1 Aufgaben").arg(tasks);
    // One arg call with three strings fills the places in a single pass, so a name that itself
    // contains "%2" is not replaced again. One run with 12 tasks reads "Anna und ihren 1 Durchgang
    // mit 12 Aufgaben löschen?".
    return QString::fromUtf8("%1 und %2 mit %3 löschen?").arg(child, run_words, task_words);
}

bool removal_confirmed(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, QString::fromUtf8("Kind löschen"), question, QMessageBox::NoButton, parent);
    box.setObjectName("remove_question");
    QPushButton* yes = box.addButton(QString::fromUtf8("&Löschen"), QMessageBox::DestructiveRole);
    QPushButton* no = box.addButton(QString::fromUtf8("&Behalten"), QMessageBox::RejectRole);
    yes->setObjectName("remove_yes");
    no->setObjectName("remove_no");
    // Enter keeps the child, and so does Escape, which goes to the only button with the reject
    // role.
    box.setDefaultButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

// Counts the records first, so that the question can name what would be lost; if counting fails,
// nothing is asked or removed.
void remove_selected(ChildrenPage& page) {
    const PlayerProfile* player = selected_player(page);
    if (!player) return;
    // A copy, because the name and id are still needed after the dialog and after the players are
    // reread.
    const PlayerProfile chosen = *player;
    int runs = 0, tasks = 0;
    const char* journal = page.window.journal.c_str();
    if (!journal_state_shown(page.window, count_player_records(journal, chosen.id, runs, tasks))) return;
    if (!removal_confirmed(page.list, removal_question(chosen.name, runs, tasks))) return;
    if (!journal_state_shown(page.window, remove_player(journal, chosen.id))) return;
    reread_players(page.window);
    // Id 0 stands for a new child, so no row is selected and the form is blank.
    fill_list(page, 0);
    say(page.window, QString::fromUtf8("%1 ist gelöscht.").arg(from_utf8(chosen.name)));
}

void choose_own_picture(ChildrenPage& page) {
    const QString path = QFileDialog::getOpenFileName(page.list, QString::fromUtf8("Eigenes Bild wählen"), QString(),
                                                      QString::fromUtf8("Bilder (*.png *.jpg *.jpeg *.bmp *.gif)"),
                                                      nullptr, QFileDialog::DontUseNativeDialog);
    if (path.isEmpty()) return;
    std::string png;
    QString problem;
    if (!read_picture_file(path, png, problem)) {
        say(page.window, problem);
        return;
    }
    // Reached only after a successful read, so a failed one leaves the former picture in place.
    // For a new child the picture just waits in the form, as keep_settings does nothing without a
    // selection.
    page.picture_png = png;
    show_picture(page);
    keep_settings(page);
}

void fill_avatar_choice(QComboBox* avatar) {
    avatar->addItem(QString::fromUtf8("kein Bild"), 0);
    for (int face = 1; face <= last_avatar_face; ++face) {
        const QPixmap picture = avatar_pixmap(face);
        // The face number is kept as the entry's data, because faces without a picture are left
        // out: if face 3 is missing, face 4 stands at index 3.
        if (!picture.isNull()) avatar->addItem(QIcon(picture), QString::fromUtf8("Gesicht %1").arg(face), face);
    }
    avatar->setIconSize(QSize(33, 40));
}

QCheckBox* check_box(const char* text, const char* object_name) {
    auto* box = new QCheckBox(QString::fromUtf8(text));
    box->setObjectName(object_name);
    return box;
}

// Creates the form's widgets and puts their pointers into page, so it must run before the signals
// are connected to them.
QLayout* form_of(ChildrenPage& page) {
    auto* form = new QFormLayout();
    page.name = new QLineEdit();
    page.name->setObjectName("child_name");
    page.name->setMaxLength(40);
    auto* name_label = new QLabel("&Name:");
    name_label->setBuddy(page.name);
    form->addRow(name_label, page.name);
    page.avatar = new QComboBox();
    page.avatar->setObjectName("avatar_choice");
    fill_avatar_choice(page.avatar);
    auto* avatar_label = new QLabel("Gesi&cht:");
    avatar_label->setBuddy(page.avatar);
    page.own_picture = named_button("&Eigenes Bild…", "own_picture");
    auto* picture_row = new QHBoxLayout();
    picture_row->addWidget(page.avatar, 1);
    picture_row->addWidget(page.own_picture);
    form->addRow(avatar_label, picture_row);
    page.preview = new QLabel();
    page.preview->setObjectName("picture_preview");
    page.preview->setFixedSize(avatar_picture_width, avatar_picture_height);
    form->addRow(QString(), page.preview);
    page.read_aloud = check_box("&Vorlesen", "read_aloud");
    page.helps = check_box("H&ilfen", "helps");
    page.sound = check_box("&TON", "sound");
    auto* settings = new QHBoxLayout();
    settings->addWidget(page.read_aloud);
    settings->addWidget(page.helps);
    settings->addWidget(page.sound);
    settings->addStretch(1);
    form->addRow(QString::fromUtf8("Einstellungen:"), settings);
    return form;
}

}  // namespace

QWidget* make_children_page(ParentsWindow& window) {
    QWidget* widget = page_widget("children_page");
    auto* page = owned_by(widget, new ChildrenPage(window));
    page->list = new QListWidget();
    page->list->setObjectName("children_list");
    page->list->setIconSize(QSize(avatar_picture_width / 4, avatar_picture_height / 4));
    auto* list_label = new QLabel("Die Kin&der:");
    list_label->setBuddy(page->list);
    page->add = named_button("Kind hin&zufügen", "add_child");
    page->save = named_button("&Speichern", "save_child");
    page->remove = named_button("Kind l&öschen…", "remove_child");

    auto* left = new QVBoxLayout();
    left->addWidget(list_label);
    left->addWidget(page->list, 1);
    auto* right = new QVBoxLayout();
    right->addLayout(form_of(*page));
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(page->add);
    buttons->addWidget(page->save);
    buttons->addWidget(page->remove);
    buttons->addStretch(1);
    right->addLayout(buttons);
    right->addStretch(1);
    auto* layout = new QHBoxLayout(widget);
    layout->addLayout(left, 1);
    layout->addLayout(right, 2);

    // Also fires when fill_list clears the list or selects a row, not only when the parent does.
    QObject::connect(page->list, &QListWidget::currentRowChanged, widget, [page] { fill_form(*page); });
    // activated comes only from the user's choice, not from setCurrentIndex; otherwise filling the
    // form would drop an own picture and store the child again.
    QObject::connect(page->avatar, &QComboBox::activated, widget, [page] {
        page->picture_png.clear();   // a face chosen takes the place of an own picture
        show_picture(*page);
        keep_settings(*page);
    });
    // clicked, not toggled: setChecked in fill_form must not start another save.
    for (QCheckBox* setting : {page->read_aloud, page->helps, page->sound})
        QObject::connect(setting, &QCheckBox::clicked, widget, [page] { keep_settings(*page); });
    QObject::connect(page->own_picture, &QPushButton::clicked, widget, [page] { choose_own_picture(*page); });
    // Starts from an empty profile but takes the name, picture and settings now in the form, even
    // if those belong to a selected child, which itself stays unchanged.
    QObject::connect(page->add, &QPushButton::clicked, widget, [page] { store(*page, PlayerProfile{}); });
    QObject::connect(page->save, &QPushButton::clicked, widget, [page] {
        // Starts from the stored profile, so its id and whatever the form does not show are
        // carried over.
        if (const PlayerProfile* player = selected_player(*page)) store(*page, *player);
    });
    QObject::connect(page->remove, &QPushButton::clicked, widget, [page] { remove_selected(*page); });
    window.on_players_changed.push_back([page] { fill_list(*page, page->shown_id); });
    return widget;
}
