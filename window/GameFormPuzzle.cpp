// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle's side of the form: a puzzle switched on and off, its moves by click, undo, redo
// and the hint.
#include "window/GameForm.h"

#include "board/Geometry.h"
#include "widgets/BoardSurface.h"
#include "widgets/Dialogs.h"
#include "window/PuzzleSolver.h"
#include "window/SettingsFile.h"

#include "ui_GameForm.h"

void GameForm::puzzleToggled(bool on) {
    if (!on) {
        // The last picture stays on screen until the next repaint.
        m_state.playing = false;
        showCursor();
        showStatus({});
        emit stateChanged();
        return;
    }
    m_state.playing = true;
    // Every puzzle, a new game too, starts with the cursor on the top-left square.
    m_cursor = Square(1, 1);
    m_puzzle->restart();
    // The emptied board stands behind the message box.
    repaintBoard();
    // Fixed at the start: a later change of the options does not change it.
    const QString instruction = m_puzzle->instruction();
    showStatus(instruction);
    emit stateChanged();
    if (m_quietStart || m_instructionsOff) return;
    if (showMessage(instruction, tr("Nicht mehr anzeigen"))) {
        m_instructionsOff = true;
        if (m_remembersPlace)
            if (const std::unique_ptr<QSettings> settings = openSettings())
                settings->setValue(QStringLiteral("instructionsOff"), true);
    }
    repaintBoard();
}

void GameForm::newGame() {
    if (running()) return;
    m_quietStart = true;
    if (m_state.playing)
        puzzleToggled(true);
    else
        m_mode->setPuzzleChecked(true);
    m_quietStart = false;
}

void GameForm::undo() {
    if (running() || !m_state.playing || !m_puzzle->undo()) return;
    showUndone();
}

void GameForm::redo() {
    if (running() || !m_state.playing || !m_puzzle->redo()) return;
    showUndone();
}

void GameForm::showUndone() {
    repaintBoard();
    showStatus(m_puzzle->status().text);
    emit stateChanged();
}

std::optional<Square> GameForm::hintSquare() const {
    if (!m_state.playing) return std::nullopt;
    return m_puzzle->hintSquare();
}

void GameForm::showHint() {
    if (running() || !m_state.playing) return;
    showStatus(m_puzzle->askedHint().text);
    showCursor();
}

void GameForm::solve() {
    if (running() || !m_state.playing) return;
    SolveResult result;
    {
        const RunningScope run(*this);
        m_mode->lesson().showStopCaption();
        m_tempo.startRun();
        result = solvePuzzle(*m_puzzle, [this](Square square) {
            repaintBoard();
            m_tempo.afterStep(square, true, m_state.run);
            return !m_state.stopAsked();
        });
    }
    endRun();
    if (!m_state.playing) return; // the window was closed meanwhile
    if (result.outcome != SolveResult::Stuck)
        showStatus(m_puzzle->status().text);
    else if (result.moves == 0 && result.definite)
        showStatus(tr("Diese Stellung lässt sich nicht vervollständigen."));
    else
        showStatus(result.text);
    showCursor();
    emit stateChanged();
}

void GameForm::onBoardPressed(QPoint pos) {
    // While "Lösen" makes its moves, the board is its own.
    if (!m_state.playing || running()) return;
    // Every mouse button acts alike, with or without modifier keys.
    const BoardSize size = m_puzzle->boardSize();
    const std::optional<Square> hit =
        squareAt(pos.x(), pos.y(), boardOrigin(size), size.cols, size.rows);
    if (!hit) return;
    m_cursor = *hit;
    actOnSquare(*hit);
}

void GameForm::actOnSquare(Square square) {
    const bool moved = m_puzzle->move(square);
    repaintBoard();
    if (!moved) {
        showStatus(m_puzzle->wrongMoveText(square));
        return;
    }
    const PuzzleStatus status = m_puzzle->status();
    showStatus(status.text);
    emit stateChanged();
    // One square changed, so a solved board cannot have been solved before this move.
    if (status.solved) showMessage(status.text);
}
