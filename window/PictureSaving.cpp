// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/PictureSaving.h"

#include "painting/PictureFile.h"
#include "widgets/Dialogs.h"

#include <QCoreApplication>
#include <QDir>

void saveBoardPicture(QWidget* parent, const QString& suggestedName,
                      const std::function<QImage()>& picture) {
    const QString fileName = askPictureFileName(parent, suggestedName);
    if (fileName.isEmpty()) return;
    const QString shownName = QDir::toNativeSeparators(fileName);
    const std::optional<PictureFormat> format = pictureFormatOf(fileName);
    if (!format) {
        showMessage(QCoreApplication::translate(
                        "PictureSaving",
                        "Das Bild kann nicht als „%1“ gespeichert werden: Bilder werden als PNG "
                        "(.png) oder SVG (.svg) gespeichert.")
                        .arg(shownName));
        return;
    }
    // The SVG embeds the surface as one picture of its size, so it shows exactly what the
    // PNG shows, whatever the board holds.
    const QImage surface = picture();
    const QString reason =
        writePicture(fileName, *format, surface.size(), surface.rect(),
                     [&surface](Canvas& canvas) { canvas.drawImage(0, 0, surface); });
    if (!reason.isEmpty())
        showMessage(QCoreApplication::translate(
                        "PictureSaving", "Das Bild konnte nicht als „%1“ gespeichert werden: %2.")
                        .arg(shownName, reason));
}
