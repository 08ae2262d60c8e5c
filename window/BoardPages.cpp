// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/BoardPages.h"

#include "widgets/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QPrinter>

void printPages(QWidget* parent, const std::vector<PageContent>& pages) {
    if (pages.empty()) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(paperFor());
    printer.setDocName(pages.front().title);
    if (!askPrinter(parent, printer)) return;
    if (!paintPages(printer, pages))
        showMessage(QCoreApplication::translate("BoardPages",
                                                "Der Drucker hat das Drucken nicht begonnen."));
}

void savePagesAsPdf(QWidget* parent, const QString& suggestedName,
                    const std::vector<PageContent>& pages) {
    if (pages.empty()) return;
    const QString fileName = askPdfFileName(parent, suggestedName);
    if (fileName.isEmpty()) return;
    const QString reason = writePdf(fileName, pages, paperFor(), pages.front().title);
    if (!reason.isEmpty())
        showMessage(QCoreApplication::translate("BoardPages",
                                                "Das PDF konnte nicht als „%1“ gespeichert "
                                                "werden: %2.")
                        .arg(QDir::toNativeSeparators(fileName), reason));
}
