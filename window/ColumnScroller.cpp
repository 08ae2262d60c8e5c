// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ColumnScroller.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>

ColumnScroller::ColumnScroller(QWidget* column, QWidget* window)
    : QObject(window), m_column(column), m_bar(new QScrollBar(Qt::Vertical, window)) {
    m_bar->setObjectName(QStringLiteral("settingsScrollBar"));
    m_bar->setFocusPolicy(Qt::NoFocus);
    m_bar->hide();
    connect(m_bar, &QScrollBar::valueChanged, this, &ColumnScroller::scrollTo);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { showFocused(now); });
    m_column->installEventFilter(this);
}

bool ColumnScroller::scrolls() const {
    return m_bar->isVisibleTo(m_bar->parentWidget());
}

int ColumnScroller::fit(const QRect& place, int neededHeight) {
    m_place = place;
    const int height = std::max(place.height(), neededHeight);
    const int hidden = height - place.height();
    m_bar->setRange(0, hidden);
    m_bar->setPageStep(place.height());
    m_bar->setSingleStep(20);
    if (hidden > 0) {
        const int barWidth = m_bar->sizeHint().width();
        m_bar->setGeometry(place.right() - barWidth + 1, place.top(), barWidth, place.height());
        m_bar->show();
        m_bar->raise();
    } else {
        m_bar->hide();
    }
    m_column->setGeometry(place.left(), place.top() - m_bar->value(), place.width(), height);
    return height;
}

void ColumnScroller::scrollTo(int offset) {
    m_column->move(m_place.left(), m_place.top() - offset);
}

void ColumnScroller::showFocused(QWidget* focused) {
    if (!scrolls() || !focused || !m_column->isAncestorOf(focused)) return;
    const QRect inColumn(focused->mapTo(m_column, QPoint()), focused->size());
    const int offset = m_bar->value();
    // The control whole within the window's height, moved no further than needed.
    if (inColumn.top() < offset)
        m_bar->setValue(inColumn.top());
    else if (inColumn.bottom() >= offset + m_place.height())
        m_bar->setValue(inColumn.bottom() + 1 - m_place.height());
}

bool ColumnScroller::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_column && event->type() == QEvent::Wheel && scrolls()) {
        QApplication::sendEvent(m_bar, event);
        return true;
    }
    return QObject::eventFilter(watched, event);
}
