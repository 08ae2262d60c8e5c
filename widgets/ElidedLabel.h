// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLabel>

// A line of plain text that shows as much of its text as its width holds, cut off with an
// ellipsis, and gives the whole text as its tooltip and its accessible name. It elides anew
// whenever its width or its font changes.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void setFullText(const QString& text);
    // The whole text, whatever part of it is shown.
    const QString& fullText() const { return m_fullText; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void elide();

    QString m_fullText;
};
