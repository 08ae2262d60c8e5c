#pragma once
#include <QListView>
#include <QStringList>
#include <functional>

class QStringListModel;

// A single-selection list of texts filled from a string list in one call. Backed by a string
// model with uniform item heights, so that 100000 entries appear at once.
class ListBox : public QListView {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    void setItems(const QStringList& items); // replaces the items; nothing selected afterwards
    void clear();
    int count() const;
    QString item(int index) const;
    int itemIndex() const; // the selected entry, or -1
    void setItemIndex(int index);
    QRect itemRect(int index) const;
    void setItemHeight(int pixels);

    // OnClick: a mouse click on an entry, or a selection moved with the keyboard.
    std::function<void()> onClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QStringListModel* m_model;
    int m_itemHeight = 14;
};
