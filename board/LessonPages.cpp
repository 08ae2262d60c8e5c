// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/LessonPages.h"

#include "board/BoardPicture.h"
#include "board/BoardText.h"
#include "board/Geometry.h"
#include "board/TourDisplay.h"
#include "queens/PlacementText.h"

#include <QCoreApplication>

namespace {

QString size(int cols, int rows) {
    return QString::number(cols) + QStringLiteral(" × ") + QString::number(rows);
}

QString text(const queens::Placement& placement) {
    return QString::fromStdString(queens::placementText(placement));
}

} // namespace

QString lessonTitle(const QString& what) {
    return QCoreApplication::translate("LessonPages", "Acht-Damen-Problem – %1").arg(what);
}

QString queensBoardText(int n, const queens::Placement& placement, bool position) {
    if (placement.empty())
        return QCoreApplication::translate("LessonPages", "Damen auf dem %1-Brett").arg(size(n, n));
    return (position
                ? QCoreApplication::translate("LessonPages", "Damen auf dem %1-Brett, Stellung %2")
                : QCoreApplication::translate("LessonPages", "Damen auf dem %1-Brett, Belegung %2"))
        .arg(size(n, n), text(placement));
}

QString tourBoardText(int cols, int rows, const Square* start) {
    if (!start)
        return QCoreApplication::translate("LessonPages", "Rösselsprung auf %1 Feldern")
            .arg(size(cols, rows));
    return QCoreApplication::translate("LessonPages", "Rösselsprung auf %1 Feldern ab %2")
        .arg(size(cols, rows), QString::fromStdString(start->text(rows)));
}

QString pathDescription(const knight::TourPath& path, int cols, int rows) {
    if (path.empty())
        return QCoreApplication::translate("LessonPages", "Kein Rösselsprung gefunden.");
    QStringList squares;
    for (const Square sq : path)
        squares << QString::fromStdString(sq.text(rows));
    const QString joined = squares.join(QLatin1Char(' '));
    if (knight::isClosedTour(path, cols, rows))
        return QCoreApplication::translate(
                   "LessonPages",
                   "Weg: %1 – ein geschlossener Rösselsprung: Vom letzten Feld führt ein "
                   "Springerzug zurück zum ersten.")
            .arg(joined);
    return QCoreApplication::translate("LessonPages", "Weg: %1").arg(joined);
}

PageContent picturePage(const QString& what, const QString& text,
                        std::function<void(Canvas&)> paint, const QRect& area) {
    PageContent page;
    page.title = lessonTitle(what);
    page.text = text;
    page.paint = std::move(paint);
    page.area = area;
    return page;
}

PageContent boardPage(const QString& what, const QString& text, std::function<void(Canvas&)> paint,
                      int cols, int rows) {
    return picturePage(what, text, std::move(paint),
                       labelledBoardRect(BoardAreaWidth, BoardAreaHeight, cols, rows));
}

PageContent queensPicturePage(int n, const queens::Placement& placement, bool position,
                              std::function<void(Canvas&)> paint) {
    return boardPage(queensBoardText(n, placement, position), QString(), std::move(paint), n, n);
}

PageContent tourPicturePage(const knight::TourRun& run, std::function<void(Canvas&)> paint) {
    const int cols = run.tourCols, rows = run.tourRows;
    return boardPage(
        tourBoardText(cols, rows, &run.startPos),
        pathDescription(run.found ? knight::runPath(run) : knight::TourPath(), cols, rows),
        std::move(paint), cols, rows);
}

PageContent emptyQueensSheet(int n, const BoardImages& images) {
    return boardPage(
        queensBoardText(n, queens::Placement()),
        QCoreApplication::translate(
            "LessonPages", "Stelle %1 Damen so auf das Brett, dass keine eine andere "
                           "schlägt: keine zwei in derselben Reihe, Spalte oder Diagonale.")
            .arg(n),
        [n, &images](Canvas& canvas) {
            paintQueensArea(canvas, BoardAreaWidth, BoardAreaHeight, makeBoardView(n, n, images));
        },
        n, n);
}

PageContent pathStartSheet(int cols, int rows, Square start, const BoardImages& images) {
    const QString task =
        QCoreApplication::translate(
            "LessonPages",
            "Der Springer beginnt auf %1. Trage die Züge 2 bis %2 so ein, dass er mit "
            "Springerzügen jedes Feld genau einmal betritt.")
            .arg(QString::fromStdString(start.text(rows)))
            .arg(cols * rows);
    return boardPage(
        tourBoardText(cols, rows, &start), task,
        [cols, rows, start, &images](Canvas& canvas) {
            paintKnightArea(canvas, BoardAreaWidth, BoardAreaHeight,
                            makeBoardView(cols, rows, images));
            prepareTourCanvas(canvas);
            canvas.setBrushStyle(Canvas::BrushStyle::Clear);
            const BoardOrigin origin = boardOriginFor(BoardAreaWidth, BoardAreaHeight, cols, rows);
            drawCentredText(canvas, squareLeft(origin, start), squareTop(origin, start),
                            wholeNumberText(1));
            canvas.setFontBold(false);
            canvas.setBrushStyle(Canvas::BrushStyle::Solid);
        },
        cols, rows);
}

PageContent placementListSheet(int n, const std::vector<queens::Placement>& placements,
                               bool onePerClass) {
    PageContent page;
    const QString count = QString::number(placements.size());
    page.title = lessonTitle(
        (onePerClass
             ? QCoreApplication::translate(
                   "LessonPages", "die %1 wesentlich verschiedenen Belegungen des %2-Bretts")
             : QCoreApplication::translate("LessonPages", "die %1 Belegungen des %2-Bretts"))
            .arg(count, size(n, n)));
    page.text = QCoreApplication::translate(
        "LessonPages", "Je Belegung von der obersten Reihe an die Spalte jeder Dame: 1 bis 9, "
                       "dann A bis G für 10 bis 16.");
    if (onePerClass)
        page.text +=
            QLatin1Char(' ') +
            QCoreApplication::translate(
                "LessonPages", "Jede steht für ihre Klasse: die Belegungen, die durch Drehen und "
                               "Spiegeln des Bretts aus ihr entstehen.");
    const int width = int(count.size());
    for (size_t i = 0; i < placements.size(); ++i)
        page.entries << QStringLiteral("%1. %2").arg(i + 1, width).arg(text(placements[i]));
    return page;
}
