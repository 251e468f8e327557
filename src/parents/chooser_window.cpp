// The chooser's window: one big button per child, its picture above its name, in a grid that
// scrolls when there are many, and "Ohne Namen spielen" below. Arrow keys and Tab move between
// the buttons, Enter and Space choose, Escape closes; a child with Vorlesen hears its name as the
// focus reaches its button.
#include "parents/chooser_window.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QByteArray>
#include <QEvent>
#include <QGridLayout>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "toolkit/toolkit.h"

namespace {

constexpr int most_columns = 4;
constexpr int button_width = 200;
constexpr int button_height = 200;
constexpr int picture_width = 110;            // the avatar faces' 132 × 162, scaled down
constexpr int picture_height = 135;
constexpr int visible_rows = 2;               // more rows scroll
constexpr int avatar_faces = 100;
// A picture of the parent's own larger than this is not decoded (its header says how large).
constexpr int largest_picture_side = 6000;
constexpr int name_points = 16;
constexpr int title_points = 24;
// The button the keyboard is on stands out, for a child who looks for it.
constexpr const char* button_style =
    "QToolButton, QPushButton { background: white; border: 2px solid #a0a0a0; border-radius: 10px;"
    " padding: 6px 18px; }"
    "QToolButton:focus, QPushButton:focus { background: #fff4b0; border: 5px solid #1e64dc; }"
    "QToolButton:pressed, QPushButton:pressed { background: #ffe060; }";

// One of the game's avatar faces for a child without a picture: a different one for each of
// a hundred children in a row, the same one every day.
int default_face(long long id) {
    const long long n = id > 0 ? id - 1 : 0;
    return static_cast<int>(n * 7 % avatar_faces) + 1;
}

QImage own_picture(const std::string& png) {
    if (png.empty()) return {};
    QByteArray bytes(png.data(), static_cast<qsizetype>(png.size()));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "png");
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > largest_picture_side || size.height() > largest_picture_side) return {};
    QImage image;
    return reader.read(&image) ? image : QImage();
}

// Read as the game reads its pictures: the player's own folder before the data folder.
QImage game_face(int face) {
    PictureReader reader;
    if (!open_picture(reader, "avatar/videob_%d.bmp", face)) return {};
    QImage image(reader.width, reader.height, QImage::Format_ARGB32);
    for (int y = 0; y < reader.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < reader.width; ++x) row[x] = picture_pixel(reader, x, y);
    }
    close_picture(reader);
    return image;
}

QPixmap child_picture(const PlayerProfile& player) {
    QImage image = own_picture(player.picture_png);
    if (image.isNull())
        image = game_face(player.avatar >= 1 && player.avatar <= avatar_faces ? player.avatar : default_face(player.id));
    if (image.isNull()) return {};
    return QPixmap::fromImage(
        image.scaled(picture_width, picture_height, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QFont font_of(const QWidget* widget, int points, bool bold) {
    QFont font = widget->font();
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

}  // namespace

ChooserWindow::ChooserWindow(const std::vector<PlayerProfile>& players, bool every_name_spoken)
    : players_(players), every_name_spoken_(every_name_spoken),
      columns_(std::clamp(static_cast<int>(players.size()), 1, most_columns)) {
    setWindowTitle("Wer spielt heute?");
    setStyleSheet(button_style);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel("Wer spielt heute?", this);
    title->setFont(font_of(title, title_points, true));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);

    auto* grid_holder = new QWidget;
    auto* grid = new QGridLayout(grid_holder);
    grid->setSpacing(10);
    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (size_t i = 0; i < players_.size(); ++i) add_child_button(players_[i], static_cast<int>(i));
    for (size_t i = 0; i < buttons.size(); ++i)
        grid->addWidget(buttons[i], static_cast<int>(i) / columns_, static_cast<int>(i) % columns_);
    scroll_->setWidget(grid_holder);
    const int rows = std::min(visible_rows, (static_cast<int>(buttons.size()) + columns_ - 1) / columns_);
    const QMargins margins = grid->contentsMargins();
    const int scroll_bar = scroll_->verticalScrollBar()->sizeHint().width();
    scroll_->setMinimumSize(columns_ * (button_width + grid->spacing()) + margins.left() + margins.right() + scroll_bar,
                            rows * (button_height + grid->spacing()) + margins.top() + margins.bottom());
    layout->addWidget(scroll_, 1);
    add_no_name_button();
    layout->addWidget(buttons.back(), 0, Qt::AlignHCenter);
    if (!buttons.empty()) buttons.front()->setFocus();
}

void ChooserWindow::add_child_button(const PlayerProfile& player, int place) {
    auto* button = new QToolButton;
    button->setText(QString::fromStdString(player.name));
    // The pictures of the rows in view come with the window; the others follow once it is shown.
    if (place < visible_rows * columns_) button->setIcon(child_picture(player));
    button->setIconSize(QSize(picture_width, picture_height));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFixedSize(button_width, button_height);
    button->setFont(font_of(button, name_points, true));
    button->setFocusPolicy(Qt::StrongFocus);
    button->installEventFilter(this);
    connect(button, &QAbstractButton::clicked, this, [this, place] {
        chosen = {ChooserChoice::child, players_[static_cast<size_t>(place)]};
        accept();
    });
    buttons.push_back(button);
}

void ChooserWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (next_picture_ == 0) {
        next_picture_ = visible_rows * columns_;
        QTimer::singleShot(0, this, [this] { add_next_picture(); });
    }
}

// One picture per turn of the event loop, so the window answers while they come.
void ChooserWindow::add_next_picture() {
    if (next_picture_ >= static_cast<int>(players_.size())) return;
    buttons[static_cast<size_t>(next_picture_)]->setIcon(child_picture(players_[static_cast<size_t>(next_picture_)]));
    ++next_picture_;
    QTimer::singleShot(0, this, [this] { add_next_picture(); });
}

void ChooserWindow::add_no_name_button() {
    auto* button = new QPushButton("Ohne Namen spielen", this);
    button->setFont(font_of(button, name_points, false));
    button->setMinimumHeight(48);
    button->setAutoDefault(false);
    button->installEventFilter(this);
    connect(button, &QAbstractButton::clicked, this, [this] {
        chosen = {ChooserChoice::no_name, {}};
        accept();
    });
    buttons.push_back(button);
}

bool ChooserWindow::eventFilter(QObject* watched, QEvent* event) {
    const auto found = std::find(buttons.begin(), buttons.end(), watched);
    if (found == buttons.end()) return QDialog::eventFilter(watched, event);
    const int place = static_cast<int>(found - buttons.begin());
    if (event->type() == QEvent::FocusIn) focus_reached(place);
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        buttons[static_cast<size_t>(place)]->click();
        return true;
    }
    return move_focus(place, key->key());
}

// Left and right go along the buttons, up and down a row of the grid; "Ohne Namen spielen"
// lies below the last row.
bool ChooserWindow::move_focus(int from, int key) {
    const int last = static_cast<int>(buttons.size()) - 1;
    const int no_name = last;
    int to = from;
    switch (key) {
    case Qt::Key_Left: to = from - 1; break;
    case Qt::Key_Right: to = from + 1; break;
    case Qt::Key_Up: to = from == no_name ? no_name - 1 : from - columns_; break;
    case Qt::Key_Down: to = from + columns_ > no_name ? no_name : from + columns_; break;
    default: return false;
    }
    if (to >= 0 && to <= last) buttons[static_cast<size_t>(to)]->setFocus(Qt::TabFocusReason);
    return true;
}

void ChooserWindow::focus_reached(int place) {
    QAbstractButton* button = buttons[static_cast<size_t>(place)];
    const bool child = place < static_cast<int>(players_.size());
    if (child) scroll_->ensureWidgetVisible(button);
    // The window coming back to the front gives the same button its focus again: said once.
    if (place == focused_) return;
    focused_ = place;
    if (every_name_spoken_ || (child && players_[static_cast<size_t>(place)].settings.read_aloud))
        speak(button->text().toUtf8().constData());
}
