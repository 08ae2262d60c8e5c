// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/PictureFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

// Why a file could not be opened or written; the system's own texts are English here.
QString FailureReason(const QString& fileName) {
    const QFileInfo file(fileName);
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists())
        return QCoreApplication::translate("PictureFile", "der Ordner existiert nicht");
    if (!folder.isDir())
        return QCoreApplication::translate("PictureFile", "der Ordner ist eine Datei");
    if (file.isDir())
        return QCoreApplication::translate("PictureFile", "unter diesem Namen steht ein Ordner");
    if (!folder.isWritable() || (file.exists() && !file.isWritable()))
        return QCoreApplication::translate("PictureFile", "keine Schreibberechtigung");
    return QCoreApplication::translate("PictureFile", "Schreibfehler");
}

} // namespace

std::optional<PictureFormat> pictureFormatOf(const QString& fileName) {
    if (fileName.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) return PictureFormat::Png;
    if (fileName.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) return PictureFormat::Svg;
    return std::nullopt;
}

QString writePicture(const QString& fileName, PictureFormat format, QSize size, const QRect& area,
                     const std::function<void(Canvas&)>& paint) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return FailureReason(fileName);
    bool encoded = true;
    if (format == PictureFormat::Png) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::white);
        {
            Canvas canvas(&picture);
            paint(canvas);
        }
        encoded = picture.copy(area).save(&file, "PNG");
    } else {
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        generator.setResolution(96); // a pixel of the PNG is a pixel on a usual screen
        generator.setSize(area.size());
        generator.setViewBox(area);
        generator.setTitle(QStringLiteral("Acht-Damen-Problem"));
        Canvas canvas(&generator);
        // The white area the raster picture starts from.
        canvas.setPenColor(Qt::white);
        canvas.setBrushColor(Qt::white);
        canvas.rectangle(0, 0, size.width(), size.height());
        canvas.setPenColor(Qt::black);
        paint(canvas);
    }
    if (!encoded || !file.commit()) return FailureReason(fileName);
    return {};
}
