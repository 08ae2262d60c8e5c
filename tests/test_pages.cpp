// SPDX-License-Identifier: GPL-3.0-or-later
// Pages for paper: the worksheets and lists painted onto a printer and a PDF writer, read back
// through poppler's tools, the paper of each territory, and the worksheets' boards as pixels.
#include "PathPixels.h"
#include "WhiteImage.h"
#include "board/BoardView.h"
#include "board/LessonPages.h"
#include "painting/Pages.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

namespace {

// What a poppler tool prints for the arguments; the test fails where it fails.
QString poppler(const QString& tool, const QStringList& args) {
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qFatal("%s failed", qPrintable(tool));
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pageCount(const QString& pdf) {
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages: +(\\d+)\n"))
                                              .match(poppler(QStringLiteral("pdfinfo"), {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// Every placement of n queens in the table's order, by a plain search of the test's own.
void placements(int n, int row, std::string& columns, std::vector<std::string>& all) {
    if (row == n) {
        all.push_back(columns);
        return;
    }
    for (int col = 1; col <= n; ++col) {
        bool free = true;
        for (int above = 0; above < row && free; ++above) {
            const int other = columns[size_t(above)] - '0';
            free = other != col && std::abs(other - col) != row - above;
        }
        if (!free) continue;
        columns.push_back(char('0' + col));
        placements(n, row + 1, columns, all);
        columns.pop_back();
    }
}

// The page's picture as the window's board area would hold it.
QImage pictureOf(const PageContent& page) {
    QImage image = whiteImage(838, 729);
    Canvas canvas(&image);
    page.paint(canvas);
    canvas.flush();
    return image;
}

// Whether the inner 12 x 12 pixels of the square at the board's corner (left, top) hold
// something dark.
bool darkInMiddle(const QImage& image, QPoint corner, int col, int row) {
    for (int y = 14; y < 26; ++y)
        for (int x = 14; x < 26; ++x)
            if (qGray(image.pixel(corner.x() + 40 * (col - 1) + x,
                                  corner.y() + 40 * (row - 1) + y)) < 100)
                return true;
    return false;
}

} // namespace

class PagesTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        for (const char* tool : {"pdftotext", "pdfinfo"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                     "poppler-utils missing: scripts/setup.sh test installs them");
    }

    // Letter where the territory uses it, A4 everywhere else.
    void paperOfTheTerritory_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("letter");
        for (const char* name : {"en_US", "en_CA", "fr_CA", "es_MX", "es_CO", "en_PH"})
            QTest::newRow(name) << name << true;
        for (const char* name : {"de_DE", "de_AT", "en_GB", "fr_FR", "ja_JP", "C"})
            QTest::newRow(name) << name << false;
    }
    void paperOfTheTerritory() {
        QFETCH(QString, locale);
        QFETCH(bool, letter);
        QCOMPARE(paperFor(QLocale(locale)).id(), letter ? QPageSize::Letter : QPageSize::A4);
    }

    // A list longer than a page goes on over further pages, each under the title; every entry
    // stands on them once, numbered. Painted onto a printer (Qt Print Support) and onto a PDF
    // writer alike.
    void listOverPages() {
        for (const bool printer : {true, false})
            listOverPagesOf(printer);
    }

private:
    void listOverPagesOf(bool printer) {
        std::vector<std::string> all;
        std::string columns;
        placements(9, 0, columns, all);
        QCOMPARE(all.size(), size_t(352)); // the published count for n = 9
        std::vector<queens::Placement> listed;
        for (const std::string& text : all) {
            listed.emplace_back();
            for (const char column : text)
                listed.back().append(column - '0');
        }
        const std::vector<PageContent> pages{placementListSheet(9, listed, false)};
        const QString pdf = m_dir.filePath(QStringLiteral("list.pdf"));
        if (printer) {
            QPrinter device(QPrinter::HighResolution);
            device.setOutputFormat(QPrinter::PdfFormat);
            device.setOutputFileName(pdf);
            device.setPageSize(QPageSize(QPageSize::A5));
            QVERIFY(paintPages(device, pages));
        } else {
            QPdfWriter device(pdf);
            device.setPageSize(QPageSize(QPageSize::A5));
            QVERIFY(paintPages(device, pages));
        }
        const int count = pageCount(pdf);
        QVERIFY2(count > 1, qPrintable(QString::number(count)));
        const QString text = poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        // The title line wraps on this small paper.
        QCOMPARE(text.count(QStringLiteral("Acht-Damen-Problem – die 352 Belegungen des")), count);
        for (size_t i = 0; i < all.size(); ++i) {
            const QString entry =
                QStringLiteral("%1. %2").arg(i + 1).arg(QString::fromStdString(all[i]));
            QCOMPARE(text.count(QRegularExpression(QStringLiteral("(^|\\s)") +
                                                   QRegularExpression::escape(entry) +
                                                   QStringLiteral("\\s"))),
                     1);
        }
    }

private slots:
    // Worksheets: the empty queens board with its task, and the knight board with only its start
    // square taken (the number 1 in its middle, nothing in the others), with its task.
    void worksheets() {
        const BoardImages images = loadBoardImages();
        const PageContent queens = emptyQueensSheet(8, images);
        const PageContent knight = pathStartSheet(6, 5, Square(3, 2), images);
        QVERIFY(queens.entries.isEmpty() && knight.entries.isEmpty());
        const QImage empty = pictureOf(queens);
        const QImage start = pictureOf(knight);
        const QPoint queensCorner((838 - 320) / 2, (729 - 320) / 2);
        const QPoint knightCorner((838 - 240) / 2, (729 - 200) / 2);
        for (int c = 1; c <= 8; ++c)
            for (int r = 1; r <= 8; ++r)
                QVERIFY(!darkInMiddle(empty, queensCorner, c, r));
        for (int c = 1; c <= 6; ++c)
            for (int r = 1; r <= 5; ++r)
                QCOMPARE(darkInMiddle(start, knightCorner, c, r), c == 3 && r == 2);
        // The page shows the labelled board: the letters below, the numbers left of it.
        QVERIFY(knight.area.contains(QRect(knightCorner - QPoint(20, 0), QSize(262, 220))));

        const QByteArray document =
            pdfDocument({queens, knight}, QPageSize(QPageSize::A4), QStringLiteral("Blätter"));
        QVERIFY(!document.isEmpty());
        const QString pdf = m_dir.filePath(QStringLiteral("sheets.pdf"));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(document) == document.size());
        file.close();
        QCOMPARE(pageCount(pdf), 2);
        const QString text = poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        for (const char* expected :
             {"Acht-Damen-Problem – Damen auf dem 8 × 8-Brett", "Stelle 8 Damen so auf das Brett",
              "Acht-Damen-Problem – Rösselsprung auf 6 × 5 Feldern ab C4",
              "Der Springer beginnt auf C4. Trage die Züge 2 bis 30"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    }

    // The texts that name a board, a placement and a path.
    void boardTexts() {
        QCOMPARE(queensBoardText(8, {1, 5, 8, 6, 3, 7, 2, 4}),
                 QStringLiteral("Damen auf dem 8 × 8-Brett, Belegung 15863724"));
        QCOMPARE(queensBoardText(8, {1, 5, 8, 6, 3, 7, 4, 2}, true),
                 QStringLiteral("Damen auf dem 8 × 8-Brett, Stellung 15863742"));
        QCOMPARE(queensBoardText(10, {3, 6, 9, 1, 4, 7, 10, 2, 5, 8}),
                 QStringLiteral("Damen auf dem 10 × 10-Brett, Belegung 369147A258"));
        const Square start(1, 1);
        QCOMPARE(tourBoardText(6, 5, &start),
                 QStringLiteral("Rösselsprung auf 6 × 5 Feldern ab A5"));
        QCOMPARE(pathDescription({}, 4, 4), QStringLiteral("Kein Rösselsprung gefunden."));
        QCOMPARE(pathDescription({Square(1, 1), Square(3, 2)}, 5, 5), QStringLiteral("Weg: A5 C4"));
        knight::TourPath closed;
        for (const pathpixels::Place p : pathpixels::squaresOf(pathpixels::ClosedTour6, 6))
            closed.push_back(Square(p.col, p.row));
        QCOMPARE(pathDescription(closed, 6, 6),
                 QStringLiteral("Weg: ") + pathpixels::ClosedTour6 +
                     QStringLiteral(" – ein geschlossener Rösselsprung: Vom letzten Feld führt "
                                    "ein Springerzug zurück zum ersten."));
    }
};

QTEST_MAIN(PagesTest)
#include "test_pages.moc"
