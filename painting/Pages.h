// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "painting/Canvas.h"

#include <QByteArray>
#include <QLocale>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Pages for paper, drawn onto any paged device (a printer, a PDF writer) as vector drawing.

// The paper the users of a locale have at hand: Letter in the territories that use it (the
// United States, Canada, Mexico, ...), A4 everywhere else.
QPageSize paperFor(const QLocale& locale = QLocale());

// What one page shows, from the top: a title line in bold, a text under it (wrapped at the
// page's width), a picture, and entries in columns. Any of them may be left empty.
struct PageContent {
    QString title;
    QString text;
    // The picture, painted on a fresh canvas of whose coordinates area is shown, as large as the
    // page allows under the texts (a square of the board at most 2 cm).
    std::function<void(Canvas&)> paint;
    QRect area;
    // Listed in columns under the rest, top to bottom and then left to right, continued on
    // further pages under the title again as long as they need.
    QStringList entries;
};

// Draws the pages onto device from its current page on, each further page after newPage().
// False when the device could not be painted on (a printer that failed to start).
bool paintPages(QPagedPaintDevice& device, const std::vector<PageContent>& pages);

// The pages as a PDF document on paper, with title as the document's title; empty when it
// could not be made.
QByteArray pdfDocument(const std::vector<PageContent>& pages, const QPageSize& paper,
                       const QString& title);

// Writes that document into fileName as writeFileData writes (files/SafeFile.h: through
// QSaveFile, cancelled asked last). Returns an empty text, or why the file could not be written
// (German, for a message).
QString writePdf(const QString& fileName, const std::vector<PageContent>& pages,
                 const QPageSize& paper, const QString& title,
                 const std::function<bool()>& cancelled = {});
