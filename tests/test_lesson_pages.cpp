// SPDX-License-Identifier: GPL-3.0-or-later
// The board on paper from the window: the PDF page as pdftoppm renders it against the board's
// PNG, printing through the print dialog's seam, and the worksheet's placements as pdftotext
// reads them.
#include "LessonFixture.h"
#include "Poppler.h"

#include <QPrinter>
#include <QTemporaryDir>

namespace {

// Whether the pixel is not the page's or the board area's white.
bool inked(QRgb p) {
    return qRed(p) < 235 || qGreen(p) < 235 || qBlue(p) < 235;
}

// The smallest rectangle holding every inked pixel of image from row top down.
QRect inkedBox(const QImage& image, int top = 0) {
    QRect box;
    for (int y = top; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (inked(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

// The first row below the title line's ink that holds none.
int belowTitle(const QImage& page) {
    int y = 0;
    const auto rowInked = [&page](int row) {
        for (int x = 0; x < page.width(); ++x)
            if (inked(page.pixel(x, row))) return true;
        return false;
    };
    while (y < page.height() && !rowInked(y))
        ++y;
    while (y < page.height() && rowInked(y))
        ++y;
    return y;
}

} // namespace

class LessonPagesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        for (const char* tool : {"pdftoppm", "pdftotext"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                     "poppler-utils missing: scripts/setup.sh test installs them");
    }
    void pdfShowsTheBoard();
    void printGoesThroughTheDialog();
    void worksheetListsThePlacements();
};

void LessonPagesTest::pdfShowsTheBoard() {
    QTemporaryDir dir;
    Lesson f(ProgramMode::Queens);
    runQueens(f, 8);
    PlacementList* list = findList(f.form(), "placementList");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->itemRect(3).center());
    QString asked;
    const SaveNameSource previous = setSaveNameSource([&](const QString& suggested) {
        asked = suggested;
        return dir.filePath(suggested);
    });
    QVERIFY(f.trigger("savePictureAction"));
    QVERIFY(f.trigger("savePdfAction"));
    setSaveNameSource(previous);
    QCOMPARE(asked, QStringLiteral("damen-8.pdf"));
    QVERIFY(poppler(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                     QStringLiteral("-singlefile"), dir.filePath(QStringLiteral("damen-8.pdf")),
                     dir.filePath(QStringLiteral("page"))}));
    const QImage png = QImage(dir.filePath("damen-8.png")).convertToFormat(QImage::Format_RGB32);
    const QImage page = QImage(dir.filePath("page.png")).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!png.isNull() && !page.isNull());
    // The board's ink on the page, below the title, is the picture's ink, only larger.
    const QRect from = inkedBox(png);
    const QRect to = inkedBox(page, belowTitle(page));
    QVERIFY(to.width() > from.width() / 2);
    const double sx = double(to.width()) / from.width(), sy = double(to.height()) / from.height();
    QCOMPARE(qRound(100 * sx), qRound(100 * sy));
    const BoardOrigin o = boardOriginFor(png.width(), png.height(), 8, 8);
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            const QPoint at = WindowFixture::squareCentre(o, Square(c, r));
            const QRgb want = png.pixel(at);
            const QRgb got = page.pixel(to.left() + qRound((at.x() - from.left()) * sx),
                                        to.top() + qRound((at.y() - from.top()) * sy));
            QVERIFY2(std::abs(qRed(want) - qRed(got)) < 48 &&
                         std::abs(qGreen(want) - qGreen(got)) < 48 &&
                         std::abs(qBlue(want) - qBlue(got)) < 48,
                     qPrintable(QStringLiteral("square %1, %2").arg(c).arg(r)));
        }
}

void LessonPagesTest::printGoesThroughTheDialog() {
    QTemporaryDir dir;
    Lesson f(ProgramMode::KnightsTour);
    const QString file = dir.filePath(QStringLiteral("printed.pdf"));
    QString docName;
    const PrinterSource previous = setPrinterSource([&](QPrinter& printer) {
        docName = printer.docName();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    });
    QVERIFY(f.trigger("printAction"));
    setPrinterSource(previous);
    QCOMPARE(docName, QStringLiteral("Acht-Damen-Problem – Rösselsprung auf 8 × 8 Feldern"));
    QFile printed(file);
    QVERIFY(printed.open(QIODevice::ReadOnly));
    QVERIFY(printed.read(5) == "%PDF-");
}

void LessonPagesTest::worksheetListsThePlacements() {
    QTemporaryDir dir;
    Lesson f(ProgramMode::Queens);
    runQueens(f, 6);
    const SaveNameSource previous =
        setSaveNameSource([&](const QString& suggested) { return dir.filePath(suggested); });
    QVERIFY(f.trigger("saveWorksheetAction"));
    setSaveNameSource(previous);
    QString words;
    QVERIFY(poppler(QStringLiteral("pdftotext"),
                    {dir.filePath(QStringLiteral("damen-6-arbeitsblatt.pdf")), QStringLiteral("-")},
                    &words));
    // The four placements of the 6 x 6 board, on the page after the empty board's.
    for (const char* placement : {"246135", "362514", "415263", "531642"})
        QVERIFY2(words.contains(QLatin1String(placement)), qPrintable(words));
    QVERIFY(words.contains(QChar(u'\f')));

    // Listed one per class, the sheet lists the classes: the 6 x 6 board has one, of four.
    QVERIFY(f.trigger("classesAction"));
    setSaveNameSource([&](const QString& suggested) { return dir.filePath(suggested); });
    QVERIFY(f.trigger("saveWorksheetAction"));
    setSaveNameSource(previous);
    QVERIFY(poppler(QStringLiteral("pdftotext"),
                    {dir.filePath(QStringLiteral("damen-6-arbeitsblatt.pdf")), QStringLiteral("-")},
                    &words));
    QVERIFY2(words.contains(QLatin1String("246135")), qPrintable(words));
    for (const char* placement : {"362514", "415263", "531642"})
        QVERIFY2(!words.contains(QLatin1String(placement)), qPrintable(words));
}

QTEST_MAIN(LessonPagesTest)
#include "test_lesson_pages.moc"
