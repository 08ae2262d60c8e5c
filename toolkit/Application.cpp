/*
 * Limits how often pending messages are processed, shows message boxes and converts text to whole
 * numbers. The header's inline check counts callsUntilClockCheck down and comes to
 * MessagesDueByClock only at zero, where the tick count decides. The throttle's counters and the
 * message sink are plain globals without a lock.
 */
#include "toolkit/Application.h"

#include "util/Ticks.h"
#include "util/WholeNumber.h"

#include <QApplication>
#include <QMessageBox>

namespace {
uint32_t processInterval = 10;
uint32_t lastProcessed = 0;
constexpr uint32_t CallsPerClockCheck = 32;
MessageSink messageSink;
} // namespace

uint32_t toolkit_detail::callsUntilClockCheck = 0;

void SetProcessMessagesInterval(uint32_t milliseconds) {
    processInterval = milliseconds;
    toolkit_detail::callsUntilClockCheck = 0;
}

bool toolkit_detail::MessagesDueByClock() {
    // Returns before the counter is refilled, so it stays at zero and the next call comes here
    // again.
    if (processInterval == 0) return true;
    callsUntilClockCheck = CallsPerClockCheck;
    const uint32_t now = GetTickCount();
    // Unsigned subtraction survives the tick count's wrap: from 0xFFFFFFFB to 5 gives 10, which
    // reaches an interval of 10.
    if (now - lastProcessed < processInterval) return false;
    lastProcessed = now;
    return true;
}

void ProcessDueMessages() {
    QCoreApplication::processEvents();
}

MessageSink SetMessageSink(MessageSink sink) {
    MessageSink previous = std::move(messageSink);
    messageSink = std::move(sink);
    return previous;
}

void ShowMessage(const QString& text) {
    if (messageSink) {
        messageSink(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

ConvertError::ConvertError(const QString& message) : std::runtime_error(message.toStdString()) {}

QString ConvertError::message() const {
    return QString::fromStdString(what());
}

int32_t StrToInt(const QString& text) {
    if (const auto value = ParseWholeNumber(text.toStdString())) return *value;
    throw ConvertError(
        QCoreApplication::translate("Application", "'%1' ist keine gültige ganze Zahl.").arg(text));
}
