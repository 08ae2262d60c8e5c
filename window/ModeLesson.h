// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

class QAction;
class QMenu;
class QWidget;
template <typename T> class QList;
struct PageContent;

// What a mode offers for learning with it beyond the run and the puzzle: its entries of the
// menu "Ansicht", its worksheets, and the start button while a play of its own goes on.
class ModeLesson {
public:
    // The mode's entries into menu, their keys working wherever the focus is in window; the
    // actions in the menu's order, none when the mode offers none. Each is enabled by the mode.
    virtual QList<QAction*> buildViewMenu(QMenu& menu, QWidget& window) = 0;
    // The worksheets of the board as it stands, for "Arbeitsblatt als PDF speichern…".
    virtual std::vector<PageContent> worksheetPages() const = 0;
    // A play of the mode's own ("Lösen", a replay) has started: the start button, which stops
    // it, shows the caption it has under a run.
    virtual void showStopCaption() = 0;

protected:
    ~ModeLesson() = default;
};
