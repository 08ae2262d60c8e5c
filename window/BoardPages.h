// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QString>

class QPagedPaintDevice;
class QWidget;

// The board on paper: one page with a title line and the board's picture below it, as large as
// the page allows, printed or saved as a PDF document.

// The page onto device.
void paintBoardPage(QPagedPaintDevice& device, const QString& title, const QImage& picture);

// The print dialog, then the page onto the printer the user chose.
void printBoardPage(QWidget* parent, const QString& title, const QImage& picture);

// The save dialog (suggestedName first), then the page as a PDF document into the file chosen;
// what goes wrong is said in a message box.
void saveBoardPdf(QWidget* parent, const QString& suggestedName, const QString& title,
                  const QImage& picture);
