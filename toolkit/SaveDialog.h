// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <functional>

class QWidget;

// The dialog that asks where to save a picture, offering suggestedName; an empty answer when
// the user cancels. Tests replace it with an answer of their own.
QString askPictureFileName(QWidget* parent, const QString& suggestedName);

using SaveNameSource = std::function<QString(const QString& suggestedName)>;
// Returns the previous source; an empty source restores the real dialog.
SaveNameSource setSaveNameSource(SaveNameSource source);
