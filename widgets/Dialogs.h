// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

// The program's modal dialogs: the message box with one OK button (and, below its text, a check
// box), and the dialog that asks where to save a picture. Tests answer them through one seam
// instead, so that no test ever blocks on a dialog: each answer set replaces its dialog, an
// empty one restores it.

// The message box; with optOut, the check box captioned so, and true when the user ticked it.
void showMessage(const QString& text);
bool showMessage(const QString& text, const QString& optOut);

// The save dialog offering suggestedName; an empty answer when the user cancels.
QString askPictureFileName(QWidget* parent, const QString& suggestedName);

// The save dialog for a PDF document offering suggestedName; empty when the user cancels.
QString askPdfFileName(QWidget* parent, const QString& suggestedName);

// The print dialog for printer: true when the user chose to print.
bool askPrinter(QWidget* parent, QPrinter& printer);

// The answers tests give in place of the dialogs; each setter returns the previous answer.
// The save name answers both save dialogs.
using MessageSink = std::function<void(const QString&)>;
using SaveNameSource = std::function<QString(const QString& suggestedName)>;
using PrinterSource = std::function<bool(QPrinter& printer)>;
MessageSink setMessageSink(MessageSink sink);
SaveNameSource setSaveNameSource(SaveNameSource source);
PrinterSource setPrinterSource(PrinterSource source);
// Whether the check box counts as ticked while a message sink answers.
void setOptOutAnswer(bool ticked);
