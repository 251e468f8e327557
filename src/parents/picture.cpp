// A child's picture: the game's avatar faces, and a parent's own picture file checked before a
// byte of it is read, then scaled and cropped to the avatar's size.
#include "parents/picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "toolkit/toolkit.h"

// Through the toolkit's reader, so that a face of the parent's own folder stands in for the
// game's as it does in the game.
QPixmap avatar_pixmap(int face) {
    PictureReader reader;
    if (!open_picture(reader, "avatar/videob_%d.bmp", face)) return QPixmap();
    QImage image(reader.width, reader.height, QImage::Format_ARGB32);
    for (int y = 0; y < reader.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < reader.width; ++x) row[x] = picture_pixel(reader, x, y);
    }
    close_picture(reader);
    return QPixmap::fromImage(image);
}

QPixmap png_pixmap(const std::string& png) {
    QPixmap picture;
    picture.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<uint>(png.size()), "PNG");
    return picture;
}

namespace {

// The whole file, opened without waiting (a FIFO put in its place after the check answers at
// once) and checked again once open; "" with the problem set otherwise.
QByteArray read_regular_file(const QString& path, const QString& shown, QString& problem) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0) {
        problem = QString::fromUtf8("Die Datei %1 lässt sich nicht öffnen.").arg(shown);
        return {};
    }
    if (!S_ISREG(info.st_mode)) {
        problem = QString::fromUtf8("%1 ist keine gewöhnliche Bilddatei.").arg(shown);
        return {};
    }
    if (info.st_size > largest_picture_file) {
        problem = QString::fromUtf8("%1 ist zu groß (mehr als 20 MB).").arg(shown);
        return {};
    }
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > largest_picture_file) {
        if (fd >= 0) ::close(fd);
        problem = QString::fromUtf8("%1 ist keine gewöhnliche Bilddatei.").arg(shown);
        return {};
    }
    QByteArray bytes;
    char chunk[65536];
    ssize_t got = 0;
    while ((got = ::read(fd, chunk, sizeof chunk)) > 0 && bytes.size() <= largest_picture_file)
        bytes.append(chunk, static_cast<qsizetype>(got));
    ::close(fd);
    if (got < 0 || bytes.size() > largest_picture_file) {
        problem = QString::fromUtf8("%1 lässt sich nicht ganz lesen.").arg(shown);
        return {};
    }
    return bytes;
}

// Scaled to cover the avatar's size, its middle kept.
QImage avatar_sized(const QImage& image) {
    const QSize size(avatar_picture_width, avatar_picture_height);
    const QImage scaled = image.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return scaled.copy((scaled.width() - size.width()) / 2, (scaled.height() - size.height()) / 2, size.width(),
                       size.height());
}

}  // namespace

bool read_picture_file(const QString& path, std::string& png, QString& problem) {
    const QString shown = QFileInfo(path).fileName();
    QByteArray bytes = read_regular_file(path, shown, problem);
    if (!problem.isEmpty()) return false;
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();   // from the header, before anything is decoded
    if (!reader.canRead() || !size.isValid()) {
        problem = QString::fromUtf8("%1 ist kein Bild.").arg(shown);
        return false;
    }
    if (size.width() > largest_picture_side || size.height() > largest_picture_side) {
        problem = QString::fromUtf8("%1 ist zu groß (mehr als 10000 Bildpunkte an einer Seite).").arg(shown);
        return false;
    }
    if (static_cast<long long>(size.width()) * size.height() > most_picture_pixels) {
        problem = QString::fromUtf8("%1 ist zu groß (mehr als 50 Millionen Bildpunkte).").arg(shown);
        return false;
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        problem = QString::fromUtf8("%1 ist kein Bild.").arg(shown);
        return false;
    }
    QByteArray out;
    QBuffer out_buffer(&out);
    out_buffer.open(QIODevice::WriteOnly);
    avatar_sized(image).save(&out_buffer, "PNG");
    png.assign(out.constData(), static_cast<size_t>(out.size()));
    return true;
}
