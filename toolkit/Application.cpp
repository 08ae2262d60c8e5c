#include "toolkit/Application.h"

#include "util/Ticks.h"
#include "util/WholeNumber.h"

#include <QApplication>
#include <QMessageBox>

namespace {
uint32_t processInterval = 10;
uint32_t lastProcessed = 0;
// Throttle checks read the clock only every few calls: the clock read would otherwise be
// a noticeable share of a search step.
uint32_t callsUntilClockCheck = 0;
constexpr uint32_t CallsPerClockCheck = 32;
MessageSink messageSink;
} // namespace

void SetProcessMessagesInterval(uint32_t milliseconds)
{
    processInterval = milliseconds;
    callsUntilClockCheck = 0;
}

void ProcessMessages()
{
    if (processInterval != 0) {
        if (callsUntilClockCheck > 0) {
            --callsUntilClockCheck;
            return;
        }
        callsUntilClockCheck = CallsPerClockCheck;
        const uint32_t now = GetTickCount();
        if (now - lastProcessed < processInterval) return;
        lastProcessed = now;
    }
    QCoreApplication::processEvents();
}

MessageSink SetMessageSink(MessageSink sink)
{
    MessageSink previous = std::move(messageSink);
    messageSink = std::move(sink);
    return previous;
}

void ShowMessage(const QString& text)
{
    if (messageSink) {
        messageSink(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

ConvertError::ConvertError(const QString& message) : std::runtime_error(message.toStdString()) {}

QString ConvertError::message() const { return QString::fromStdString(what()); }

int32_t StrToInt(const QString& text)
{
    if (const auto value = ParseWholeNumber(text.toStdString())) return *value;
    throw ConvertError(QCoreApplication::translate("Application", "'%1' ist keine gültige ganze Zahl.")
                           .arg(text));
}
