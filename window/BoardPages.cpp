// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/BoardPages.h"

#include "files/SafeFile.h"
#include "widgets/Dialogs.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

void paintBoardPage(QPagedPaintDevice& device, const QString& title, const QImage& picture) {
    QPainter painter(&device);
    const QRect page = painter.viewport();
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(14);
    painter.setFont(font);
    const QRect titleBox = painter.boundingRect(page, Qt::AlignHCenter | Qt::AlignTop, title);
    painter.drawText(page, Qt::AlignHCenter | Qt::AlignTop, title);
    // Below the title, a line's height apart, the picture at the largest size that fits.
    const int top = titleBox.bottom() + titleBox.height();
    const QSize room(page.width(), page.bottom() - top);
    const QSize size = picture.size().scaled(room, Qt::KeepAspectRatio);
    const QRect target(page.left() + (page.width() - size.width()) / 2, top, size.width(),
                       size.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
}

void printBoardPage(QWidget* parent, const QString& title, const QImage& picture) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    if (!askPrinter(parent, printer)) return;
    paintBoardPage(printer, title, picture);
}

void saveBoardPdf(QWidget* parent, const QString& suggestedName, const QString& title,
                  const QImage& picture) {
    const QString fileName = askPdfFileName(parent, suggestedName);
    if (fileName.isEmpty()) return;
    // Made in memory, then written as a whole through the safe file: a failed write leaves no
    // half document behind.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        pdf.setCreator(QCoreApplication::applicationName());
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        pdf.setResolution(300);
        paintBoardPage(pdf, title, picture);
    }
    const QString reason = writeFileData(fileName, buffer.data());
    if (!reason.isEmpty())
        showMessage(QCoreApplication::translate("BoardPages",
                                                "Das PDF konnte nicht als „%1“ gespeichert "
                                                "werden: %2.")
                        .arg(QDir::toNativeSeparators(fileName), reason));
}
