// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/SearchTexts.h"

#include <QStringList>

namespace {

QString named(Square square, int rows) {
    return QString::fromStdString(square.text(rows));
}

} // namespace

QString SearchTexts::queenSet(Square square, int n) {
    return tr("Reihe %1: Dame auf %2").arg(square.rowLabel(n)).arg(named(square, n));
}

QString SearchTexts::queenTaken(Square square, int n) {
    return tr("Reihe %1: Dame von %2 genommen").arg(square.rowLabel(n)).arg(named(square, n));
}

QString SearchTexts::attacked(Square square, Square by, queens::Threat threat, int n) {
    QString text;
    switch (threat) {
    case queens::Threat::Column:
        text = tr("Reihe %1: %2 wird von der Dame auf %3 senkrecht bedroht");
        break;
    case queens::Threat::Diagonal:
        text = tr("Reihe %1: %2 wird von der Dame auf %3 schräg bedroht");
        break;
    case queens::Threat::Knight:
        text = tr("Reihe %1: %2 wird von der Dame auf %3 im Rösselsprung bedroht");
        break;
    }
    return text.arg(square.rowLabel(n)).arg(named(square, n), named(by, n));
}

QString SearchTexts::rowExhausted(int row, bool hadFree, int n) {
    // The row above is the one the search goes back to; the board numbers it one higher.
    const int label = n + 1 - row;
    return (hadFree ? tr("Reihe %1 hat kein freies Feld mehr: zurück zu Reihe %2")
                    : tr("Reihe %1 hat kein freies Feld: zurück zu Reihe %2"))
        .arg(label)
        .arg(label + 1);
}

QString SearchTexts::entered(int move, Square square, std::span<const Candidate> next, int rows) {
    if (next.empty()) return tr("Zug %1 auf %2").arg(move).arg(named(square, rows));
    QStringList squares;
    for (const Candidate& c : next)
        squares << tr("%1 (Weiterzüge: %2)").arg(named(c.square, rows)).arg(c.onward);
    return tr("Zug %1 auf %2, weiter nach %3")
        .arg(move)
        .arg(named(square, rows), squares.join(QStringLiteral(", ")));
}

QString SearchTexts::takenBack(Square square, int rows) {
    return tr("Zug auf %1 zurückgenommen").arg(named(square, rows));
}

QString SearchTexts::unreachable(Square square, int rows) {
    return tr("%1 wäre nicht mehr zu erreichen").arg(named(square, rows));
}

QString SearchTexts::tooManyEnds(std::span<const Square, 3> squares, int rows) {
    return tr("Sackgassen auf %1, %2 und %3: Jedes hat nur noch ein freies Nachbarfeld")
        .arg(named(squares[0], rows), named(squares[1], rows), named(squares[2], rows));
}

QString SearchTexts::withProgress(const QString& step, const QString& progress) {
    if (step.isEmpty()) return progress;
    return tr("%1. %2").arg(step, progress);
}
