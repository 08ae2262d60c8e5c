// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/BoardAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QWidget>
#include <utility>
#include <vector>

namespace {

QHash<const QObject*, const BoardReading*>& readings() {
    static QHash<const QObject*, const BoardReading*> all;
    return all;
}

class BoardInterface;

// One square as a table cell: its name ("C5"), what stands on it, its place on the screen.
class SquareCell final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    SquareCell(BoardInterface& board, Square square) : m_board(board), m_square(square) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_square.col - 1; }
    int rowIndex() const override { return m_square.row - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

    Square square() const { return m_square; }

private:
    BoardInterface& m_board;
    Square m_square;
};

class BoardInterface final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardInterface(QWidget* board) : QAccessibleWidget(board, QAccessible::Table) {}
    ~BoardInterface() override { dropCells(); }

    const BoardReading* reading() const { return readings().value(object()); }
    QWidget* board() const { return widget(); }

    QString text(QAccessible::Text t) const override {
        const BoardReading* r = reading();
        if (!r) return QAccessibleWidget::text(t);
        switch (t) {
        case QAccessible::Name:
            return QCoreApplication::translate("BoardAccessible", "Schachbrett %1 × %2")
                .arg(r->readCols())
                .arg(r->readRows());
        case QAccessible::Description:
            return r->positionText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    int childCount() const override { return columnCount() * rowCount(); }
    QAccessibleInterface* child(int index) const override {
        const int cols = columnCount();
        if (index < 0 || index >= childCount()) return nullptr;
        return cellAt(index / cols, index % cols);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || child->role() != QAccessible::Cell || child->parent() != this) return -1;
        const auto* cell = static_cast<const SquareCell*>(child);
        return (cell->square().row - 1) * columnCount() + cell->square().col - 1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* cell = child(i); cell->rect().contains(x, y)) return cell;
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const BoardReading* r = reading();
        if (!r || !widget()->hasFocus()) return nullptr;
        if (const std::optional<Square> cursor = r->cursorSquare())
            return cellAt(cursor->row - 1, cursor->col - 1);
        return nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        const int cols = columnCount(), rows = rowCount();
        if (row < 0 || row >= rows || column < 0 || column >= cols) return nullptr;
        if (m_cellCols != cols || m_cellRows != rows) {
            // Another board: its squares are other cells.
            dropCells();
            m_cellCols = cols;
            m_cellRows = rows;
            m_cells.assign(static_cast<size_t>(cols * rows), 0);
        }
        QAccessible::Id& id = m_cells[static_cast<size_t>(row * cols + column)];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(
                new SquareCell(const_cast<BoardInterface&>(*this), Square(column + 1, row + 1)));
        return QAccessible::accessibleInterface(id);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override {
        return QString(QChar(Square(column + 1, 1).columnLetter()));
    }
    QString rowDescription(int row) const override {
        return QString::number(Square(1, row + 1).rowLabel(rowCount()));
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override {
        const BoardReading* r = reading();
        return r ? r->readCols() : 0;
    }
    int rowCount() const override {
        const BoardReading* r = reading();
        return r ? r->readRows() : 0;
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    void dropCells() const {
        for (const QAccessible::Id id : m_cells)
            if (id != 0) QAccessible::deleteAccessibleInterface(id);
        m_cells.clear();
        m_cellCols = m_cellRows = 0;
    }

    // The registered cells, row by row, 0 where none was asked for yet.
    mutable std::vector<QAccessible::Id> m_cells;
    mutable int m_cellCols = 0;
    mutable int m_cellRows = 0;
};

bool SquareCell::isValid() const {
    return m_board.isValid() && m_square.onBoard(m_board.columnCount(), m_board.rowCount());
}

QAccessibleInterface* SquareCell::parent() const {
    return &m_board;
}

QAccessibleInterface* SquareCell::table() const {
    return &m_board;
}

QString SquareCell::text(QAccessible::Text t) const {
    const BoardReading* r = m_board.reading();
    if (!r) return {};
    const QString name = QString::fromStdString(m_square.text(r->readRows()));
    switch (t) {
    case QAccessible::Name:
        return QCoreApplication::translate("BoardAccessible", "%1: %2")
            .arg(name, r->squareText(m_square));
    case QAccessible::Description:
        return r->squareText(m_square);
    default:
        return {};
    }
}

QRect SquareCell::rect() const {
    const BoardReading* r = m_board.reading();
    if (!r) return {};
    const QRect local = r->squareArea(m_square);
    return {m_board.board()->mapToGlobal(local.topLeft()), local.size()};
}

QAccessible::State SquareCell::state() const {
    QAccessible::State s;
    s.focusable = true;
    const BoardReading* r = m_board.reading();
    if (r && m_board.board()->hasFocus()) {
        const std::optional<Square> cursor = r->cursorSquare();
        s.focused = cursor && *cursor == m_square;
    }
    return s;
}

QAccessibleInterface* boardFactory(const QString&, QObject* object) {
    if (object && object->isWidgetType() && readings().contains(object))
        return new BoardInterface(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void registerBoardReading(QWidget* board, const BoardReading* reading) {
    static bool factoryInstalled = false;
    if (!factoryInstalled) QAccessible::installFactory(boardFactory);
    factoryInstalled = true;
    readings().insert(board, reading);
}

void unregisterBoardReading(QWidget* board) {
    readings().remove(board);
}

namespace {

AccessibleEventSink& eventSink() {
    static AccessibleEventSink sink;
    return sink;
}

// Nobody listens unless a screen reader (or a test) does.
bool listened() {
    return eventSink() || QAccessible::isActive();
}

void send(QAccessibleEvent& event) {
    if (eventSink())
        eventSink()(&event);
    else
        QAccessible::updateAccessibility(&event);
}

} // namespace

AccessibleEventSink setAccessibleEventSink(AccessibleEventSink sink) {
    return std::exchange(eventSink(), std::move(sink));
}

void announcePosition(QWidget* board) {
    if (!listened()) return;
    QAccessibleEvent name(board, QAccessible::NameChanged);
    send(name);
    QAccessibleEvent description(board, QAccessible::DescriptionChanged);
    send(description);
    // The square under the cursor may have changed with the move.
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(board))
        if (QAccessibleInterface* cell = face->focusChild()) {
            QAccessibleEvent square(cell, QAccessible::NameChanged);
            send(square);
        }
}

void announceCursor(QWidget* board) {
    if (!listened()) return;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(board);
    if (!face) return;
    if (QAccessibleInterface* cell = face->focusChild()) {
        QAccessibleEvent focus(cell, QAccessible::Focus);
        send(focus);
    }
}
