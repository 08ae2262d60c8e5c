// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/Pages.h"

#include "files/SafeFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <array>

namespace {

constexpr qreal MarginMm = 15;
constexpr qreal GapMm = 5;              // between the parts of a page, and between columns
constexpr qreal MaxCanvasPixelMm = 0.5; // so that a board square is at most 2 cm
constexpr qreal TitlePoints = 14;
constexpr qreal TextPoints = 10;

QFont paperFont(qreal points, bool bold = false) {
    QFont font;
    font.setFamilies(verdanaFamilies());
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont entryFont() {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Courier New")});
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(TextPoints);
    return font;
}

// The page's drawing space in device pixels, and how many of them make a millimetre.
struct Sheet {
    QPainter& painter;
    qreal width;
    qreal height;
    qreal mm;
};

// Draws text wrapped at the sheet's width from y on; returns where the next part starts.
qreal drawParagraph(const Sheet& sheet, qreal y, const QString& text, const QFont& font) {
    if (text.isEmpty()) return y;
    sheet.painter.setFont(font);
    sheet.painter.setPen(Qt::black);
    const QRectF space(0, y, sheet.width, sheet.height - y);
    QRectF used;
    sheet.painter.drawText(space, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text, &used);
    return used.bottom() + GapMm * sheet.mm;
}

// Draws the picture at the top of the space from y on, centred; returns where the next part
// starts.
qreal drawPicture(const Sheet& sheet, qreal y, const PageContent& page) {
    const QRect area = page.area;
    if (!page.paint || area.isEmpty() || y >= sheet.height) return y;
    const qreal scale = std::min({sheet.width / area.width(), (sheet.height - y) / area.height(),
                                  MaxCanvasPixelMm * sheet.mm});
    QPainter& painter = sheet.painter;
    painter.save();
    painter.translate((sheet.width - area.width() * scale) / 2, y);
    painter.scale(scale, scale);
    painter.translate(-area.topLeft());
    painter.setClipRect(area);
    {
        Canvas canvas(painter);
        canvas.setShownArea(area);
        page.paint(canvas);
    }
    painter.restore();
    return y + area.height() * scale + GapMm * sheet.mm;
}

// Draws entries from first on in columns into the space from y down; returns how many it drew.
qsizetype drawEntries(const Sheet& sheet, qreal y, const QStringList& entries, qsizetype first) {
    const QFont font = entryFont();
    const QFontMetricsF metrics(font, sheet.painter.device());
    qreal widest = 0;
    for (const QString& entry : entries)
        widest = std::max(widest, metrics.horizontalAdvance(entry));
    const qreal gap = GapMm * sheet.mm;
    const qsizetype columns =
        std::max<qsizetype>(1, qsizetype((sheet.width + gap) / (widest + gap)));
    const qsizetype rows = qsizetype((sheet.height - y) / metrics.lineSpacing());
    if (rows < 1) return 0;
    const qsizetype count = std::min(entries.size() - first, columns * rows);
    sheet.painter.setFont(font);
    sheet.painter.setPen(Qt::black);
    for (qsizetype i = 0; i < count; ++i)
        sheet.painter.drawText(
            QPointF(qreal(i / rows) * (widest + gap),
                    y + qreal(i % rows) * metrics.lineSpacing() + metrics.ascent()),
            entries[first + i]);
    return count;
}

} // namespace

QPageSize paperFor(const QLocale& locale) {
    // The territories whose usual paper is Letter.
    static constexpr std::array<QLocale::Territory, 14> LetterTerritories{
        QLocale::UnitedStates, QLocale::Canada,     QLocale::Mexico,    QLocale::Belize,
        QLocale::Guatemala,    QLocale::ElSalvador, QLocale::Nicaragua, QLocale::CostaRica,
        QLocale::Panama,       QLocale::Colombia,   QLocale::Venezuela, QLocale::Chile,
        QLocale::Philippines,  QLocale::PuertoRico};
    const bool usesLetter = std::find(LetterTerritories.begin(), LetterTerritories.end(),
                                      locale.territory()) != LetterTerritories.end();
    return QPageSize(usesLetter ? QPageSize::Letter : QPageSize::A4);
}

bool paintPages(QPagedPaintDevice& device, const std::vector<PageContent>& pages) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const Sheet sheet{painter, qreal(device.width()), qreal(device.height()),
                      device.logicalDpiY() / 25.4};
    bool firstPage = true;
    for (const PageContent& page : pages) {
        qsizetype listed = 0;
        // The text and the picture on the content's first page; entries that do not fit go on
        // under the title of the pages after it.
        for (bool continued = false; !continued || listed < page.entries.size(); continued = true) {
            if (!firstPage && !device.newPage()) return false;
            firstPage = false;
            qreal y = drawParagraph(sheet, 0, page.title, paperFont(TitlePoints, true));
            const qreal underTitle = y;
            if (!continued) {
                y = drawParagraph(sheet, y, page.text, paperFont(TextPoints));
                y = drawPicture(sheet, y, page);
            }
            const qsizetype drawn = drawEntries(sheet, y, page.entries, listed);
            // Not even a fresh page under its title holds an entry: the rest stay unlisted.
            if (drawn == 0 && y == underTitle) break;
            listed += drawn;
        }
    }
    return painter.end();
}

QByteArray pdfDocument(const std::vector<PageContent>& pages, const QPageSize& paper,
                       const QString& title) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(paper);
        writer.setPageMargins(QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                              QPageLayout::Millimeter);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Acht-Damen-Problem"));
        if (!paintPages(writer, pages)) return {};
    }
    return data;
}

QString writePdf(const QString& fileName, const std::vector<PageContent>& pages,
                 const QPageSize& paper, const QString& title,
                 const std::function<bool()>& cancelled) {
    const QByteArray data = pdfDocument(pages, paper, title);
    if (data.isEmpty())
        return QCoreApplication::translate("Pages", "das PDF-Dokument ließ sich nicht erstellen");
    return writeFileData(fileName, data, cancelled);
}
