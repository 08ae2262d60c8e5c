// SPDX-License-Identifier: GPL-3.0-or-later
// acht-damen-cli render for a lesson: the knight's path drawn over the tour (--path), and the
// board on a page of paper (-o x.pdf), read back through poppler's tools as a reader sees it.
#include "CliRun.h"
#include "LiteralTourSearch.h"
#include "PathPixels.h"
#include "Poppler.h"
#include "RenderRun.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>

using pathpixels::Place;

namespace {

// The board's top-left corner in the window's board area of 838 x 729 pixels: centred, its
// squares 40 pixels.
QPoint boardCorner(int cols, int rows) {
    return {(838 - 40 * cols) / 2, (729 - 40 * rows) / 2};
}

// The tour the gap search finds, by the test's own search.
std::vector<Place> literalTour(int cols, int rows, int startCol, int startRow) {
    LiteralTourSearch search(cols, rows);
    search.run(startCol, startRow);
    std::vector<Place> path(size_t(search.found ? cols * rows : 0));
    for (int col = 1; col <= cols && search.found; ++col)
        for (int row = 1; row <= rows; ++row)
            path[size_t(search.number(col, row) - 1)] = {col, row};
    return path;
}

bool hasInk(const QImage& image, int y) {
    for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 160) return true;
    return false;
}

// The board in a picture: the tallest run of rows with dark pixels (the board with its row
// numbers; the title, the text lines and the letters below stand apart from it), from its
// top to its bottom outline, and its right outline.
struct BoardBand {
    int top = 0;
    int bottom = -1;
    int right = -1;
};
BoardBand boardBand(const QImage& image) {
    BoardBand best;
    for (int y = 0; y < image.height();) {
        if (!hasInk(image, y)) {
            ++y;
            continue;
        }
        const int top = y;
        while (y < image.height() && hasInk(image, y))
            ++y;
        if (y - 1 - top > best.bottom - best.top) best = {top, y - 1, -1};
    }
    for (int y = best.top; y <= best.bottom; ++y)
        for (int x = image.width() - 1; x > best.right; --x)
            if (qGray(image.pixel(x, y)) < 160) best.right = x;
    return best;
}

// The mean colour of the square block of side pixels around point.
std::array<double, 3> meanColour(const QImage& image, QPointF point, int side) {
    std::array<double, 3> sum{};
    const int left = qRound(point.x()) - side / 2, top = qRound(point.y()) - side / 2;
    for (int y = top; y < top + side; ++y)
        for (int x = left; x < left + side; ++x) {
            const QRgb p = image.pixel(x, y);
            sum[0] += qRed(p);
            sum[1] += qGreen(p);
            sum[2] += qBlue(p);
        }
    for (double& channel : sum)
        channel /= side * side;
    return sum;
}

} // namespace

class RenderPaperTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString file(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        for (const char* tool : {"pdftoppm", "pdftotext", "pdfinfo"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                     "poppler-utils missing: scripts/setup.sh test installs them");
    }

    // --path over the tour the gap search finds (the test's own search says which): the line's
    // colour at the middle of every move, none of it without --path, the knight on the last
    // square, and the move back to the first square dashed only when the tour is closed.
    void pathOverTheTour_data() {
        QTest::addColumn<QSize>("board");
        QTest::addColumn<QPoint>("start"); // column and row from the top, as --start takes them
        QTest::addColumn<bool>("closed");
        QTest::newRow("8 x 5 from C3: a closed tour") << QSize(8, 5) << QPoint(3, 3) << true;
        QTest::newRow("7 x 6 from C4: a closed tour") << QSize(7, 6) << QPoint(3, 3) << true;
        QTest::newRow("6 x 6 from A6: an open tour") << QSize(6, 6) << QPoint(1, 1) << false;
    }
    void pathOverTheTour() {
        QFETCH(QSize, board);
        QFETCH(QPoint, start);
        QFETCH(bool, closed);
        const int cols = board.width(), rows = board.height();
        const int startCol = start.x(), startRow = start.y();
        const std::vector<Place> tour = literalTour(cols, rows, startCol, startRow);
        QCOMPARE(pathpixels::closedTour(tour, cols, rows), closed);
        const QStringList args{QStringLiteral("tour"),    QString::number(cols),
                               QString::number(rows),     QStringLiteral("--start"),
                               QString::number(startCol), QString::number(startRow),
                               QStringLiteral("--gap")};
        const QImage plain = render(args, file(QStringLiteral("plain.png")));
        const QImage drawn =
            render(QStringList(args) << QStringLiteral("--path"), file(QStringLiteral("path.png")));
        QVERIFY(!plain.isNull() && !drawn.isNull());
        const QPoint corner = boardCorner(cols, rows);
        for (size_t i = 1; i < tour.size(); ++i) {
            const QPointF middle =
                (pathpixels::centre(corner, tour[i - 1]) + pathpixels::centre(corner, tour[i])) / 2;
            QCOMPARE(pathpixels::pixelAt(drawn, middle, 1), pathpixels::LineColour);
            QVERIFY(pathpixels::pixelAt(plain, middle, 1) != pathpixels::LineColour);
        }
        const QPointF last = pathpixels::centre(corner, tour.back());
        QCOMPARE(pathpixels::pixelAt(drawn, last, 1), qRgb(0, 0, 0));
        QCOMPARE(pathpixels::pixelAt(drawn, last + QPointF(-9, 9), 1), qRgb(255, 255, 255));
        QCOMPARE(pathpixels::pixelAt(drawn, last + QPointF(pathpixels::TokenRadius, 0), 1),
                 pathpixels::LineColour);
        const pathpixels::ClosingLine closing = pathpixels::closingLine(drawn, 1, corner, tour);
        if (closed)
            QVERIFY(closing.coloured > 0 && closing.other > 0 && closing.changes >= 4);
        else
            QCOMPARE(closing.coloured, 0);
    }

    // Where the search finds no tour, --path draws nothing over the "-X-".
    void noPathWithoutATour() {
        const QStringList args{QStringLiteral("tour"), QStringLiteral("4"), QStringLiteral("4"),
                               QStringLiteral("--crop")};
        const QImage plain = render(args, file(QStringLiteral("none.png")));
        QVERIFY(!plain.isNull());
        QCOMPARE(render(QStringList(args) << QStringLiteral("--path"),
                        file(QStringLiteral("none-path.png"))),
                 plain);
    }

    // -o x.pdf: one page with the title line naming the program, the board and its placement or
    // start, the path as text, and the board as the PNG shows it: every square's colour (and
    // what stands on it) at the same place of the board, scaled.
    void pdfShowsTheBoard_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QPoint>("sample"); // the point of each square compared, from its corner
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("queens 8 with a placement")
            << QStringList{"queens", "8", "--placement", "15863724"} << QPoint(20, 20)
            << QStringList{"Acht-Damen-Problem – Damen auf dem 8 × 8-Brett, Belegung"};
        QTest::newRow("queens 5, the empty board, cropped")
            << QStringList{"queens", "5", "--crop"} << QPoint(20, 20)
            << QStringList{"Acht-Damen-Problem – Damen auf dem 5 × 5-Brett"};
        QTest::newRow("tour 6 x 6, gap search, with its path")
            << QStringList{"tour", "6", "6", "--gap", "--path"} << QPoint(5, 5)
            << QStringList{"Acht-Damen-Problem – Rösselsprung auf 6 × 6 Feldern ab A6",
                           "Weg: A6 C5 E4 F2 D1"};
        QTest::newRow("tour 5 x 5 from C3")
            << QStringList{"tour", "5", "5", "--start", "3", "3"} << QPoint(5, 5)
            << QStringList{"Rösselsprung auf 5 × 5 Feldern ab C3"};
    }
    void pdfShowsTheBoard() {
        QFETCH(QStringList, args);
        QFETCH(QPoint, sample);
        QFETCH(QStringList, texts);
        QStringList whole = args;
        whole.removeAll(QStringLiteral("--crop"));
        const QImage png = render(whole, file(QStringLiteral("board.png")));
        const QString pdf = file(QStringLiteral("board.pdf"));
        const CliResult result =
            runCli(QStringList{QStringLiteral("render")} << args << QStringLiteral("-o") << pdf);
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.err, QString());
        QString info, text;
        QVERIFY(poppler(QStringLiteral("pdfinfo"), {pdf}, &info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages: +1\n"))),
                 qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
        QVERIFY(poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &text));
        for (const QString& expected : texts)
            QVERIFY2(text.contains(expected), qPrintable(text));

        QVERIFY(poppler(QStringLiteral("pdftoppm"),
                        {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                         QStringLiteral("-singlefile"), pdf, file(QStringLiteral("page"))}));
        const QImage page =
            QImage(file(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!png.isNull() && !page.isNull());
        const BoardBand onPng = boardBand(png), onPage = boardBand(page);
        const double scale = double(onPage.bottom - onPage.top) / (onPng.bottom - onPng.top);
        // A square of the board is at most 2 cm on paper: 78.7 pixels at 100 dpi.
        QVERIFY2(scale > 1 && scale * 40 < 80, qPrintable(QString::number(scale)));
        const int cols = args[1].toInt(),
                  rows = args[0] == QLatin1String("tour") ? args[2].toInt() : cols;
        const QPoint corner = boardCorner(cols, rows);
        for (int c = 1; c <= cols; ++c)
            for (int r = 1; r <= rows; ++r) {
                const QPointF at(corner.x() + 40 * (c - 1) + sample.x(),
                                 corner.y() + 40 * (r - 1) + sample.y());
                const QPointF onPaper(onPage.right - (onPng.right - at.x()) * scale,
                                      onPage.top + (at.y() - onPng.top) * scale);
                const std::array<double, 3> expected = meanColour(png, at, 5);
                const std::array<double, 3> shown = meanColour(page, onPaper, int(5 * scale));
                for (size_t i = 0; i < 3; ++i)
                    QVERIFY2(qAbs(expected[i] - shown[i]) < 24,
                             qPrintable(QStringLiteral("square %1%2: %3 against %4")
                                            .arg(QChar('A' + c - 1))
                                            .arg(rows + 1 - r)
                                            .arg(shown[i])
                                            .arg(expected[i])));
            }
    }

    // The paper is the one the user's territory uses: Letter in the United States, Canada and
    // Mexico, A4 in Germany, Britain and where no territory is set; the title line is in the
    // user's language.
    void paperOfTheTerritory_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QString>("title");
        const QString german = QStringLiteral("Acht-Damen-Problem – Damen auf dem 6 × 6-Brett");
        const QString english = QStringLiteral("Eight Queens Puzzle – Queens on the 6 × 6 board");
        struct Row {
            const char* territory;
            const char* locale;
            const char* paper;
            bool english;
        };
        for (const Row& row : {Row{"Germany", "de_DE.UTF-8", "595 x 842 pts (A4)", false},
                               Row{"no territory", "C.UTF-8", "595 x 842 pts (A4)", false},
                               Row{"Britain", "en_GB.UTF-8", "595 x 842 pts (A4)", true},
                               Row{"United States", "en_US.UTF-8", "612 x 792 pts (letter)", true},
                               Row{"Canada, French", "fr_CA.UTF-8", "612 x 792 pts (letter)", true},
                               Row{"Mexico", "es_MX.UTF-8", "612 x 792 pts (letter)", true}})
            QTest::newRow(row.territory)
                << QString::fromLatin1(row.locale) << QString::fromLatin1(row.paper)
                << (row.english ? english : german);
    }
    void paperOfTheTerritory() {
        QFETCH(QString, locale);
        QFETCH(QString, paper);
        QFETCH(QString, title);
        const QString pdf = file(QStringLiteral("paper.pdf"));
        CliOptions options;
        options.environment = {QStringLiteral("LANGUAGE"), QStringLiteral("LC_ALL=") + locale};
        const CliResult result = runCli({QStringLiteral("render"), QStringLiteral("queens"),
                                         QStringLiteral("6"), QStringLiteral("-o"), pdf},
                                        options);
        QCOMPARE(result.exitCode, 0);
        QString info, text;
        QVERIFY(poppler(QStringLiteral("pdfinfo"), {pdf}, &info));
        QVERIFY2(info.contains(paper), qPrintable(info));
        QVERIFY2(
            info.contains(QStringLiteral("Title: ") + QStringLiteral(" ").repeated(10) + title),
            qPrintable(info));
        QVERIFY(poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &text));
        QVERIFY2(text.startsWith(title), qPrintable(text));
    }
};

QTEST_MAIN(RenderPaperTest)
#include "test_render_paper.moc"
