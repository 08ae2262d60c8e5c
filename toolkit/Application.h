#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <stdexcept>

// Lets the platform process all pending messages, at most once per interval (milliseconds).
// The searches call this at every yield point, millions of times; the throttle keeps the window
// responsive at screen rate without slowing them down. An interval of 0 processes every time.
void SetProcessMessagesInterval(uint32_t milliseconds);

namespace toolkit_detail {
extern uint32_t callsUntilClockCheck;
bool MessagesDueByClock();
} // namespace toolkit_detail

// Whether the yield point calling this processes messages (then it must call
// ProcessDueMessages): for callers that have to finish their drawing first. Counts as the
// throttle's call, like ProcessMessages.
inline bool MessagesDue() {
    // The clock is read only every few calls: even that read would be a noticeable share of a
    // search step.
    if (toolkit_detail::callsUntilClockCheck > 0) {
        --toolkit_detail::callsUntilClockCheck;
        return false;
    }
    return toolkit_detail::MessagesDueByClock();
}

// Processes all pending messages now; after MessagesDue() has said so.
void ProcessDueMessages();

inline void ProcessMessages() {
    if (MessagesDue()) ProcessDueMessages();
}

// The modal message box with one OK button. Tests replace it with a recorder.
void ShowMessage(const QString& text);
using MessageSink = std::function<void(const QString&)>;
// Returns the previous sink; an empty sink restores the real message box.
MessageSink SetMessageSink(MessageSink sink);

// The conversion of a control's text to a whole number.
class ConvertError : public std::runtime_error {
public:
    explicit ConvertError(const QString& message);
    QString message() const;
};
// Throws ConvertError naming the text when it is not a whole number in the 32-bit range.
int32_t StrToInt(const QString& text);
