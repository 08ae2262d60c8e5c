// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// What answers in place of the dialogs; empty members leave their dialog shown.
struct DialogAnswers {
    MessageSink message;
    bool optOut = false;
    SaveNameSource saveName;
    PrinterSource printer;
};

DialogAnswers& answers() {
    static DialogAnswers given;
    return given;
}

// The one message box, with or without the check box.
bool messageBox(const QString& text, const QString* optOut) {
    if (const MessageSink& sink = answers().message) {
        sink(text);
        return optOut && answers().optOut;
    }
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    QCheckBox* check = optOut ? new QCheckBox(*optOut, &box) : nullptr;
    if (check) box.setCheckBox(check);
    box.exec();
    return check && check->isChecked();
}

} // namespace

MessageSink setMessageSink(MessageSink sink) {
    return std::exchange(answers().message, std::move(sink));
}

SaveNameSource setSaveNameSource(SaveNameSource source) {
    return std::exchange(answers().saveName, std::move(source));
}

PrinterSource setPrinterSource(PrinterSource source) {
    return std::exchange(answers().printer, std::move(source));
}

void setOptOutAnswer(bool ticked) {
    answers().optOut = ticked;
}

void showMessage(const QString& text) {
    messageBox(text, nullptr);
}

bool showMessage(const QString& text, const QString& optOut) {
    return messageBox(text, &optOut);
}

QString askPictureFileName(QWidget* parent, const QString& suggestedName) {
    if (const SaveNameSource& source = answers().saveName) return source(suggestedName);
    QFileDialog dialog(parent, QCoreApplication::translate("SaveDialog", "Bild speichern"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QCoreApplication::translate("SaveDialog", "PNG-Bild (*.png)"),
                           QCoreApplication::translate("SaveDialog", "SVG-Bild (*.svg)")});
    // A name typed without an ending gets the one of the chosen type.
    dialog.setDefaultSuffix(QStringLiteral("png"));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& f) {
        dialog.setDefaultSuffix(f.contains(QLatin1String("*.svg")) ? QStringLiteral("svg")
                                                                   : QStringLiteral("png"));
    });
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

QString askPdfFileName(QWidget* parent, const QString& suggestedName) {
    if (const SaveNameSource& source = answers().saveName) return source(suggestedName);
    QFileDialog dialog(parent, QCoreApplication::translate("SaveDialog", "Als PDF speichern"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QCoreApplication::translate("SaveDialog", "PDF-Dokument (*.pdf)")});
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

bool askPrinter(QWidget* parent, QPrinter& printer) {
    if (const PrinterSource& source = answers().printer) return source(printer);
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}
