// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/SaveDialog.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace {
SaveNameSource saveNameSource;
} // namespace

SaveNameSource setSaveNameSource(SaveNameSource source) {
    SaveNameSource previous = std::move(saveNameSource);
    saveNameSource = std::move(source);
    return previous;
}

QString askPictureFileName(QWidget* parent, const QString& suggestedName) {
    if (saveNameSource) return saveNameSource(suggestedName);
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
