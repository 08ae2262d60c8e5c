// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "files/SafeFile.h"
#include "painting/Canvas.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

// Pictures written to files: PNG, or SVG through QSvgGenerator.
enum class PictureFormat { Png, Svg };

// The format a file name's ending asks for (".png", ".svg", in any case); none for others.
std::optional<PictureFormat> pictureFormatOf(const QString& fileName);

// The picture as its file holds it, painted as writePicture paints it; empty when it could not
// be encoded.
QByteArray encodePicture(PictureFormat format, QSize size, const QRect& area,
                         const std::function<void(Canvas&)>& paint);

// Paints a picture of the given size (paint draws on a fresh canvas over a white area; what lies
// wholly outside area is left out) and writes its rectangle area into fileName in format, through
// QSaveFile: a failed write (a full disk included) leaves the old file as it was and no new or
// temporary file behind. cancelled, when given, is asked last and drops the file when it says true.
// Returns an empty text, or why the file could not be written (German, for a message).
QString writePicture(const QString& fileName, PictureFormat format, QSize size, const QRect& area,
                     const std::function<void(Canvas&)>& paint,
                     const std::function<bool()>& cancelled = {});
