// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QString>
#include <functional>

class QWidget;

// The board's picture into a file the user picks in the save dialog (suggestedName first), as
// PNG or SVG by the name's ending; what goes wrong is said in a message box. picture is asked
// for once the name is chosen.
void saveBoardPicture(QWidget* parent, const QString& suggestedName,
                      const std::function<QImage()>& picture);
