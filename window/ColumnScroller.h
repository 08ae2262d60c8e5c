// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QRect>

class QScrollBar;
class QWidget;

// The settings column in a window lower than the column's settings: the column keeps the height
// they need and scrolls under the window's edge, by a scroll bar at its right, the mouse wheel
// over it, and to every control that takes the focus. In a window high enough it is the column
// as it stands, without a bar.
class ColumnScroller : public QObject {
    Q_OBJECT
public:
    ColumnScroller(QWidget* column, QWidget* window);

    // The column's place in the window and the height its settings need; returns the height the
    // column is given.
    int fit(const QRect& place, int neededHeight);
    bool scrolls() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scrollTo(int offset);
    void showFocused(QWidget* focused);

    QWidget* m_column;
    QScrollBar* m_bar;
    QRect m_place;
};
