// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "painting/Pages.h"

#include <QString>
#include <vector>

class QWidget;

// The board on paper: pages (painting/Pages.h) printed or saved as a PDF document, through the
// program's dialogs; what goes wrong is said in a message box.

// The print dialog, then the pages onto the printer the user chose.
void printPages(QWidget* parent, const std::vector<PageContent>& pages);

// The save dialog (suggestedName first), then the pages as a PDF document into the file chosen.
void savePagesAsPdf(QWidget* parent, const QString& suggestedName,
                    const std::vector<PageContent>& pages);
