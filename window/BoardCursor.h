// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRect>
#include <QWidget>

// What the keyboard and the hints add to the board on screen: a focus frame round the board area
// while the board has the keyboard focus, the outline of the cursor square while a puzzle takes
// keys, and a ring in the square a hint points at.
// It lies over the board surface as a see-through child that takes no mouse presses, so it
// never enters the surface: the board's pixels, its saved and copied pictures stay the board
// alone. Hidden while it has nothing to show, so it costs a running animation nothing.
class BoardCursor : public QWidget {
    Q_OBJECT
public:
    // Lies over board and follows its size.
    explicit BoardCursor(QWidget* board);

    // frame: the board has the focus; square: the cursor square as the board's painting places
    // it (right and bottom exclusive, outline included), or an empty rectangle for none.
    void showState(bool frame, const QRect& square);
    // The square a hint marks, placed as the cursor square; an empty rectangle for none.
    void showHint(const QRect& square);

    bool frameShown() const { return m_frame; }
    const QRect& square() const { return m_square; }
    const QRect& hint() const { return m_hint; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_frame = false;
    QRect m_square;
    QRect m_hint;
};
