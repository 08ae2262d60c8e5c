// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/KeyActions.h"

#include <QKeyEvent>
#include <QWidget>

namespace {

class ReturnKeyFilter : public QObject {
public:
    ReturnKeyFilter(QWidget* target, std::function<void()> action)
        : QObject(target), m_action(std::move(action)) {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        m_action();
        return true;
    }

private:
    std::function<void()> m_action;
};

} // namespace

void onReturnKey(QWidget* target, std::function<void()> action) {
    new ReturnKeyFilter(target, std::move(action));
}
