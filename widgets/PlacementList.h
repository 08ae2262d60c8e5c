// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QListView>
#include <string>
#include <vector>

class TextListModel;
class FixedHeightDelegate;

// A single-selection list of texts filled in one call. The texts stay as they are handed over
// (Latin-1) and become QStrings only when shown, and all items have one height, so that 100000
// entries appear at once.
class PlacementList : public QListView {
    Q_OBJECT
public:
    explicit PlacementList(QWidget* parent = nullptr);

    void
    setItems(std::vector<std::string> items); // replaces the items; nothing selected afterwards
    void clear();
    int count() const;
    QString item(int index) const;
    int itemIndex() const; // the selected entry, or -1
    void setItemIndex(int index);
    QRect itemRect(int index) const;
    void setItemHeight(int pixels);

signals:
    // A mouse click on an entry, or a selection moved with the keyboard.
    void itemChosen();

public slots:
    // The chosen entry's text onto the clipboard (Ctrl+Shift+C, or the context menu).
    void copyItemText();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    TextListModel* m_model;
    FixedHeightDelegate* m_delegate;
};
