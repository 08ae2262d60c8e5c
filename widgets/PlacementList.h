// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "queens/Placement.h"

#include <QListView>
#include <vector>

class PlacementListModel;
class FixedHeightDelegate;

// A single-selection list of placements filled in one call. It holds the placements (and, where
// it lists one per class of the board's symmetries, each class's size); an entry's text is made
// only when it is shown, read out or copied, and all items have one height, so that 100000
// entries appear at once.
class PlacementList : public QListView {
    Q_OBJECT
public:
    explicit PlacementList(QWidget* parent = nullptr);

    // Replaces the items; nothing selected afterwards. With classSizes (one per item) each entry
    // shows its class's size after it in brackets ("15863724 (8)").
    void setItems(std::vector<queens::Placement> items, std::vector<int> classSizes = {});
    void clear();
    int count() const;
    queens::Placement placement(int index) const; // an empty placement for no entry
    QString item(int index) const;                // the entry's text as the list shows it
    int itemIndex() const;                        // the selected entry, or -1
    void setItemIndex(int index);
    QRect itemRect(int index) const;
    void setItemHeight(int pixels);

signals:
    // A mouse click on an entry, or a selection moved with the keyboard.
    void itemChosen();

public slots:
    // The chosen entry's placement as text onto the clipboard (Ctrl+Shift+C, or the context
    // menu).
    void copyItemText();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    PlacementListModel* m_model;
    FixedHeightDelegate* m_delegate;
};
