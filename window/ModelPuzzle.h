// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "window/Puzzle.h"
#include "window/PuzzleTexts.h"

// What the window's Puzzle asks that a puzzle's model (queens::PlacingPuzzle,
// knight::PathPuzzle) answers alike: its start, undo and redo, the hint's square, and the texts
// PuzzleTexts makes of the model alone.
template <typename Model> class ModelPuzzle : public Puzzle {
public:
    Model& model() { return m_model; }
    const Model& model() const { return m_model; }

    void restart() override { m_model.restart(); }
    bool undo() override { return m_model.undo(); }
    bool redo() override { return m_model.redo(); }
    bool canUndo() const override { return m_model.canUndo(); }
    bool canRedo() const override { return m_model.canRedo(); }
    std::optional<Square> hintSquare() const override { return m_model.hintSquare(); }
    QString instruction() const override { return PuzzleTexts::instruction(m_model); }
    PuzzleStatus status() const override { return PuzzleTexts::status(m_model); }
    QString pictureFileName() const override { return PuzzleTexts::pictureFileName(m_model); }

protected:
    ~ModelPuzzle() = default;

    Model m_model;
};
