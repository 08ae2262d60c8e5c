// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/PlacementList.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

#include <QKeyEvent>
#include <QStyledItemDelegate>

class TextListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_texts.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
        const std::string& text = m_texts[static_cast<size_t>(index.row())];
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    }
    void setTexts(std::vector<std::string> texts) {
        beginResetModel();
        m_texts = std::move(texts);
        endResetModel();
    }

private:
    std::vector<std::string> m_texts;
};

class FixedHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height};
    }
    int height = 14;
};

PlacementList::PlacementList(QWidget* parent)
    : QListView(parent), m_model(new TextListModel(this)) {
    setModel(m_model);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_delegate = new FixedHeightDelegate(this);
    setItemDelegate(m_delegate);
    connect(this, &QListView::clicked, this, &PlacementList::itemChosen);
}

void PlacementList::setItems(std::vector<std::string> items) {
    m_model->setTexts(std::move(items));
    clearSelection();
    setCurrentIndex(QModelIndex());
}

void PlacementList::clear() {
    setItems({});
}

int PlacementList::count() const {
    return m_model->rowCount();
}

QString PlacementList::item(int index) const {
    return m_model->index(index).data().toString();
}

int PlacementList::itemIndex() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void PlacementList::setItemIndex(int index) {
    if (index < 0 || index >= count()) {
        clearSelection();
        return;
    }
    setCurrentIndex(m_model->index(index));
}

QRect PlacementList::itemRect(int index) const {
    return visualRect(m_model->index(index));
}

void PlacementList::setItemHeight(int pixels) {
    m_delegate->height = pixels;
    doItemsLayout();
}

bool PlacementList::event(QEvent* event) {
    // Ctrl+C is the window's (the board's picture), as everywhere outside text fields; the
    // list's own copy of the entry's text has Ctrl+Shift+C and the context menu.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->ignore();
        return true;
    }
    return QListView::event(event);
}

void PlacementList::copyItemText() {
    const int index = itemIndex();
    if (index < 0) return;
    // An entry may carry a note after its placement ("15863724 (8)": its class's size); the
    // clipboard gets the placement alone, as it can be typed in again.
    const QString entry = item(index);
    QGuiApplication::clipboard()->setText(entry.section(u' ', 0, 0));
}

void PlacementList::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* copy =
        menu.addAction(tr("Belegung als Text kopieren"), this, &PlacementList::copyItemText);
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copy->setEnabled(itemIndex() >= 0);
    menu.exec(event->globalPos());
}

void PlacementList::keyPressEvent(QKeyEvent* event) {
    if (event->keyCombination() ==
        QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_C)) {
        copyItemText();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        event->ignore(); // left to the window
        return;
    }
    const QModelIndex before = currentIndex();
    QListView::keyPressEvent(event);
    if (currentIndex() != before) emit itemChosen();
}
