// The desktop icons, drawn from the logo at each size rather than scaled from its picture, so
// the large ones stay sharp.
#include "media_tool.h"

#include <QImage>
#include <QPainter>

#include <filesystem>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

QImage icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const double scale = static_cast<double>(size) / logo_height;
    painter.translate((size - logo_width * scale) / 2, 0);
    painter.scale(scale, scale);
    paint_logo(painter);
    return image;
}

}  // namespace

bool make_icons(const std::string& folder) {
    for (const int size : icon_sizes) {
        const std::string side = std::to_string(size);
        const fs::path apps = fs::path(folder) / (side + "x" + side) / "apps";
        std::error_code error;
        fs::create_directories(apps, error);
        if (error || !icon(size).save(QString::fromStdString((apps / "zifflor.png").string()), "PNG")) return false;
    }
    return true;
}
