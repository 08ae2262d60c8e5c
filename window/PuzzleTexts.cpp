// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/PuzzleTexts.h"

#include "knight/PathHint.h"
#include "knight/PathPuzzle.h"
#include "queens/PlacementText.h"
#include "queens/PlacingPuzzle.h"

#include <QStringList>
#include <algorithm>
#include <limits>

namespace {

QString squareName(Square square, int rows) {
    return QString::fromStdString(square.text(rows));
}

QString squareList(const std::vector<Square>& squares, int rows) {
    QStringList names;
    for (const Square sq : squares)
        names << squareName(sq, rows);
    return names.join(QStringLiteral(", "));
}

} // namespace

QString PuzzleTexts::emptySquare() {
    return tr("leer");
}

QString PuzzleTexts::moveSquare(int move) {
    return tr("Zug %1").arg(move);
}

QString PuzzleTexts::instruction(const queens::PlacingPuzzle& puzzle) {
    const int n = puzzle.size();
    return puzzle.superQueens() ? tr("Positionieren Sie %1 Superdamen auf dem Spielfeld!").arg(n)
                                : tr("Positionieren Sie %1 Damen auf dem Spielfeld!").arg(n);
}

PuzzleStatus PuzzleTexts::status(const queens::PlacingPuzzle& puzzle) {
    // A queen can always be taken back or placed: the puzzle has no dead end.
    const std::optional<queens::Placement> solved = puzzle.solvedPlacement();
    if (!solved) return {};
    const QString placement = QString::fromStdString(queens::placementText(*solved));
    const int n = puzzle.size();
    return {puzzle.superQueens() ? tr("Gelöst! Keine der %1 Superdamen ist bedroht. In der "
                                      "Belegungstabelle steht diese Stellung als %2.")
                                       .arg(n)
                                       .arg(placement)
                                 : tr("Gelöst! Keine der %1 Damen ist bedroht. In der "
                                      "Belegungstabelle steht diese Stellung als %2.")
                                       .arg(n)
                                       .arg(placement),
            true};
}

QString PuzzleTexts::hint(const queens::PlacingPuzzle& puzzle, std::optional<Square> square) {
    if (square)
        return tr("Hinweis: Eine Dame auf %1 führt zu einer vollständigen Belegung.")
            .arg(squareName(*square, puzzle.size()));
    return puzzle.superQueens()
               ? tr("Kein Hinweis: Mit diesen Superdamen lässt sich keine vollständige "
                    "Belegung mehr erreichen. Nehmen Sie Damen zurück (Rückgängig).")
               : tr("Kein Hinweis: Mit diesen Damen lässt sich keine vollständige Belegung "
                    "mehr erreichen. Nehmen Sie Damen zurück (Rückgängig).");
}

QString PuzzleTexts::queensText(const std::vector<Square>& queens, int n) {
    if (queens.empty()) return tr("Keine Dame steht auf dem Brett.");
    if (queens.size() == 1) return tr("Eine Dame auf %1.").arg(squareList(queens, n));
    return tr("%1 Damen auf %2.").arg(queens.size()).arg(squareList(queens, n));
}

QString PuzzleTexts::position(const queens::PlacingPuzzle& puzzle) {
    const int n = puzzle.size();
    const std::vector<Square> queens = puzzle.queens().squares(n);
    QString text = queensText(queens, n);
    if (queens.empty()) return text;
    const std::vector<Square> attacked = puzzle.attacked();
    text += QLatin1Char(' ');
    text += attacked.empty() ? tr("Keine ist bedroht.")
                             : tr("Bedroht: %1.").arg(squareList(attacked, n));
    return text;
}

QString PuzzleTexts::queenSquare(bool attacked) {
    return attacked ? tr("Dame, bedroht") : tr("Dame");
}

QString PuzzleTexts::square(const queens::PlacingPuzzle& puzzle, Square square) {
    if (!puzzle.queens().has(square)) return emptySquare();
    const std::vector<Square> attacked = puzzle.attacked();
    return queenSquare(std::find(attacked.begin(), attacked.end(), square) != attacked.end());
}

QString PuzzleTexts::pictureFileName(const queens::PlacingPuzzle& puzzle) {
    // In the user's language, as every other text; %1 is the board's size.
    return tr("damen-%1.png").arg(puzzle.size());
}

QString PuzzleTexts::instruction(const knight::PathPuzzle&) {
    return tr("Markieren Sie einen vollständigen Springerzug!");
}

QString PuzzleTexts::tourKind(bool closed) {
    return closed ? tr("Es ist ein geschlossener Springerweg: Vom letzten Feld führt ein "
                       "Springerzug zurück zum ersten.")
                  : tr("Es ist ein offener Springerweg: Vom letzten Feld führt kein Springerzug "
                       "zurück zum ersten.");
}

PuzzleStatus PuzzleTexts::status(const knight::PathPuzzle& puzzle) {
    if (puzzle.complete())
        return {tr("Gelöst! Ihr Springerzug ist vollständig: Er betritt alle %1 Felder genau "
                   "einmal.")
                        .arg(puzzle.cols() * puzzle.rows()) +
                    QLatin1Char(' ') + tourKind(puzzle.closedTour()),
                true};
    if (!puzzle.deadEnd()) return {};
    const std::optional<Square> last = puzzle.lastSquare();
    return {tr("Sackgasse: Von %1 aus erreicht der Springer kein freies Feld mehr, %2 Felder "
               "sind noch frei. Nehmen Sie Züge zurück (Rückgängig).")
                .arg(last ? squareName(*last, puzzle.rows()) : QString())
                .arg(puzzle.freeSquares()),
            false};
}

QString PuzzleTexts::wrongMove(const knight::PathPuzzle& puzzle, Square square) {
    const std::optional<Square> last = puzzle.lastSquare();
    if (!last || puzzle.moveAt(square) != 0 || puzzle.isCandidate(square)) return {};
    return tr("Kein Springerzug: %1 ist von %2 aus nicht mit einem Springerzug zu erreichen. Die "
              "roten Punkte zeigen, wohin der Springer ziehen kann.")
        .arg(squareName(square, puzzle.rows()), squareName(*last, puzzle.rows()));
}

QString PuzzleTexts::hint(const knight::PathPuzzle& puzzle, const knight::PathHint& found,
                          std::optional<uint64_t> tours) {
    const bool first = puzzle.lastMove() == 0;
    switch (found.outcome) {
    case knight::PathHint::Found: {
        QString text =
            first ? tr("Hinweis: Von %1 aus lässt sich ein vollständiger Springerzug legen.")
                        .arg(squareName(found.square, puzzle.rows()))
                  : tr("Hinweis: Über %1 lässt sich der Springerzug vollenden.")
                        .arg(squareName(found.square, puzzle.rows()));
        // %n takes an int; a count beyond it (none within the count's budget) goes unsaid.
        if (tours && *tours <= uint64_t(std::numeric_limits<int>::max()))
            text += QLatin1Char(' ') + toursText(first, static_cast<int>(*tours));
        return text;
    }
    case knight::PathHint::OutOfTime:
        return tr("Kein Hinweis: In einer Sekunde wurde kein vollständiger Springerzug von hier "
                  "aus gefunden.");
    case knight::PathHint::NoTour:
        break;
    }
    return first ? tr("Kein Hinweis: Auf diesem Brett gibt es keinen vollständigen Springerzug.")
                 : tr("Kein Hinweis: Von hier aus lässt sich der Springerzug nicht mehr "
                      "vollenden. Nehmen Sie Züge zurück (Rückgängig).");
}

QString PuzzleTexts::toursText(bool wholeBoard, int tours) {
    return wholeBoard ? tr("Auf diesem Brett gibt es %n vollständige Springerzüge (jedes "
                           "Anfangsfeld und jede Richtung für sich gezählt).",
                           nullptr, tours)
                      : tr("%n vollständige Springerzüge beginnen mit diesem Weg.", nullptr, tours);
}

QString PuzzleTexts::pathText(const std::vector<Square>& path, int rows) {
    QStringList moves;
    for (size_t k = 0; k < path.size(); ++k)
        moves << QStringLiteral("%1 %2").arg(k + 1).arg(squareName(path[k], rows));
    return moves.join(QStringLiteral(", "));
}

QString PuzzleTexts::position(const knight::PathPuzzle& puzzle) {
    const int rows = puzzle.rows();
    const int last = puzzle.lastMove();
    if (last == 0) return tr("Noch kein Feld genommen: Der Weg kann auf jedem Feld beginnen.");
    const std::vector<Square> path = puzzle.path();
    QString text = last == 1 ? tr("Weg mit einem Feld: %1.").arg(pathText(path, rows))
                             : tr("Weg mit %1 Feldern: %2.").arg(last).arg(pathText(path, rows));
    text += QLatin1Char(' ');
    text += tr("Letzter Zug: %1 auf %2.").arg(last).arg(squareName(path.back(), rows));
    text += QLatin1Char(' ');
    const std::vector<Square> candidates = puzzle.candidates();
    if (puzzle.complete())
        text += tr("Der Weg ist vollständig.");
    else if (candidates.empty())
        text += tr("Kein Feld ist mehr erreichbar.");
    else
        text += tr("Mögliche nächste Felder: %1.").arg(squareList(candidates, rows));
    return text;
}

QString PuzzleTexts::square(const knight::PathPuzzle& puzzle, Square square, bool onwardShown) {
    if (const int move = puzzle.moveAt(square); move > 0) return moveSquare(move);
    if (!puzzle.isCandidate(square)) return emptySquare();
    if (!onwardShown) return tr("möglich");
    return tr("möglich, %1 Weiterzüge").arg(puzzle.onwardCount(square));
}

QString PuzzleTexts::emptyKnightBoard() {
    return tr("Leeres Brett.");
}

QString PuzzleTexts::pictureFileName(const knight::PathPuzzle& puzzle) {
    // In the user's language, as every other text; %1 and %2 are the board's width and height.
    return tr("springer-%1x%2.png").arg(puzzle.cols()).arg(puzzle.rows());
}
