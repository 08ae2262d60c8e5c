// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/MessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>

namespace {
MessageSink messageSink;
bool optOutAnswer = false;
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

void setOptOutAnswer(bool ticked) {
    optOutAnswer = ticked;
}

bool showMessage(const QString& text, const QString& optOut) {
    if (messageSink) {
        messageSink(text);
        return optOutAnswer;
    }
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    auto* check = new QCheckBox(optOut, &box);
    box.setCheckBox(check);
    box.exec();
    return check->isChecked();
}
