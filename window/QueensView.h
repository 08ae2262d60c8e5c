// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "queens/Placement.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

class ModeHost;
class PlacementList;
class QAction;
class QMenu;
class QWidget;

// The queens window's entries of the menu "Ansicht": the listed placements walked one by one,
// the placement shown turned or mirrored, and the list of one placement per class of the
// board's eight symmetries, each with its class's size ("15863724 (8)").
class QueensView {
    Q_DECLARE_TR_FUNCTIONS(QueensView)
public:
    // showChosen shows the list's chosen entry as a click on it does; showPlacement shows a
    // placement that the list does not hold.
    QueensView(ModeHost& host, PlacementList& list, std::function<void()> showChosen,
               std::function<void(const queens::Placement&)> showPlacement);

    // The entries into menu, their keys working in window; the actions in the menu's order.
    QList<QAction*> build(QMenu& menu, QWidget& window);
    // A run on the n x n board has made the table (complete: every placement of the board is in
    // it), or the list was emptied.
    void tableMade(std::vector<queens::Placement> table, bool complete, int n = 0,
                   bool superQueens = false);
    void tableCleared() { tableMade({}, true); }
    // Each entry enabled when it can act: no run, and a list to act on.
    void updateActions(bool idle);
    // The table of the last run, and whether the list shows one placement per class of it.
    const std::vector<queens::Placement>& table() const { return m_table; }
    bool classesShown() const;
    // The placements the list shows, in its order: the table, or one placement per class.
    std::vector<queens::Placement> listed() const;

private:
    void step(int by);
    void showImage(bool turn);
    void showClasses(bool on);
    // The list shows the table, or one placement per class with its class's size.
    void fillList();

    ModeHost& m_host;
    PlacementList& m_list;
    std::function<void()> m_showChosen;
    std::function<void(const queens::Placement&)> m_showPlacement;
    std::vector<queens::Placement> m_table;
    bool m_complete = true;
    int m_size = 0;
    bool m_superQueens = false;
    bool m_classesCut = false; // the classes go on past the list's limit
    QAction* m_next = nullptr;
    QAction* m_previous = nullptr;
    QAction* m_turn = nullptr;
    QAction* m_mirror = nullptr;
    QAction* m_classes = nullptr;
};
