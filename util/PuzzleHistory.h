// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "util/Square.h"

#include <optional>
#include <utility>
#include <vector>

// What a puzzle keeps besides its position: the positions undo and redo go back to, and the
// last hint with the position it was given for. Position is a value with ==.
template <typename Position> class PuzzleHistory {
public:
    // Nothing to undo or redo, and no hint.
    void clear() {
        m_undo.clear();
        m_redo.clear();
        m_hint.reset();
    }

    // A move has left before behind: undo goes back to it, and what redo would make is gone.
    void moved(Position before) {
        m_undo.push_back(std::move(before));
        m_redo.clear();
    }

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }

    // The last move taken back (made again): now becomes the position before (after) it, which
    // redo (undo) then goes back from; false, with now as it was, when there is none. Either
    // ends the hint.
    bool undo(Position& now) { return step(m_undo, m_redo, now); }
    bool redo(Position& now) { return step(m_redo, m_undo, now); }

    // A hint was given for the position at: its square (none: nothing leads on).
    void hinted(std::optional<Square> square, Position at) { m_hint = Hint{square, std::move(at)}; }
    // The hint's square while the position is the one it was given for.
    std::optional<Square> hint(const Position& now) const {
        if (!m_hint || !(m_hint->at == now)) return std::nullopt;
        return m_hint->square;
    }

private:
    struct Hint {
        std::optional<Square> square;
        Position at;
    };

    bool step(std::vector<Position>& from, std::vector<Position>& to, Position& now) {
        if (from.empty()) return false;
        to.push_back(std::move(now));
        now = std::move(from.back());
        from.pop_back();
        m_hint.reset();
        return true;
    }

    std::vector<Position> m_undo;
    std::vector<Position> m_redo;
    std::optional<Hint> m_hint;
};
