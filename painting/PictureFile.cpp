// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/PictureFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QSvgGenerator>

// Encoding into memory first means that every byte reaches the file through the checked writes
// below, and an encoder never meets a failing write (libpng would print its own English message
// on stderr).
QByteArray encodePicture(PictureFormat format, QSize size, const QRect& area,
                         const std::function<void(Canvas&)>& paint) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (format == PictureFormat::Png) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::white);
        {
            Canvas canvas(&picture);
            canvas.setShownArea(area);
            paint(canvas);
        }
        if (!picture.copy(area).save(&buffer, "PNG")) return {};
    } else {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setResolution(96); // a pixel of the PNG is a pixel on a usual screen
        generator.setSize(area.size());
        generator.setViewBox(area);
        generator.setTitle(QStringLiteral("Acht-Damen-Problem"));
        Canvas canvas(&generator);
        // What the view box leaves out would still be in the file, only hidden.
        canvas.setShownArea(area);
        // The white area the raster picture starts from.
        canvas.setPenColor(Qt::white);
        canvas.setBrushColor(Qt::white);
        canvas.rectangle(0, 0, size.width(), size.height());
        canvas.setPenColor(Qt::black);
        paint(canvas);
    }
    return data;
}

std::optional<PictureFormat> pictureFormatOf(const QString& fileName) {
    if (fileName.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) return PictureFormat::Png;
    if (fileName.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) return PictureFormat::Svg;
    return std::nullopt;
}

QString writePicture(const QString& fileName, PictureFormat format, QSize size, const QRect& area,
                     const std::function<void(Canvas&)>& paint,
                     const std::function<bool()>& cancelled) {
    const QByteArray data = encodePicture(format, size, area, paint);
    if (data.isEmpty())
        return QCoreApplication::translate("PictureFile", "das Bild ließ sich nicht kodieren");
    return writeFileData(fileName, data, cancelled);
}
