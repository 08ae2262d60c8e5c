// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/ListBox.h"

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

ListBox::ListBox(QWidget* parent) : QListView(parent), m_model(new TextListModel(this)) {
    setModel(m_model);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_delegate = new FixedHeightDelegate(this);
    setItemDelegate(m_delegate);
    connect(this, &QListView::clicked, this, &ListBox::itemChosen);
}

void ListBox::setItems(std::vector<std::string> items) {
    m_model->setTexts(std::move(items));
    clearSelection();
    setCurrentIndex(QModelIndex());
}

void ListBox::clear() {
    setItems({});
}

int ListBox::count() const {
    return m_model->rowCount();
}

QString ListBox::item(int index) const {
    return m_model->index(index).data().toString();
}

int ListBox::itemIndex() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ListBox::setItemIndex(int index) {
    if (index < 0 || index >= count()) {
        clearSelection();
        return;
    }
    setCurrentIndex(m_model->index(index));
}

QRect ListBox::itemRect(int index) const {
    return visualRect(m_model->index(index));
}

void ListBox::setItemHeight(int pixels) {
    m_delegate->height = pixels;
    doItemsLayout();
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    const QModelIndex before = currentIndex();
    QListView::keyPressEvent(event);
    if (currentIndex() != before) emit itemChosen();
}
