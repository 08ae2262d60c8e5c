// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace {
MessageSink messageSink;
} // namespace

MessageSink setMessageSink(MessageSink sink) {
    MessageSink previous = std::move(messageSink);
    messageSink = std::move(sink);
    return previous;
}

void showMessage(const QString& text) {
    if (messageSink) {
        messageSink(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}
