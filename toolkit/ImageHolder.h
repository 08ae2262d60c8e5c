// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QWidget>

// A hidden control that holds a picture stored with the window.
class ImageHolder : public QWidget {
public:
    ImageHolder(const QImage& picture, QWidget* parent) : QWidget(parent), m_picture(picture) {
        resize(picture.size()); // sized to its picture
        hide();
    }
    const QImage& picture() const { return m_picture; }

private:
    QImage m_picture;
};
