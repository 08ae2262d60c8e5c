#pragma once
// A shown window in either mode, with every yield point processing events and message boxes
// recorded instead of shown.
#include "toolkit/Application.h"
#include "toolkit/PaintBox.h"
#include "window/TForm10.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

struct WindowFixture {
    std::unique_ptr<TForm10> form;
    QStringList messages;
    MessageSink previousSink;

    explicit WindowFixture(int mode) {
        SetProcessMessagesInterval(0);
        QApplication::setQuitOnLastWindowClosed(false);
        previousSink = SetMessageSink([this](const QString& text) { messages << text; });
        form = std::make_unique<TForm10>(mode);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCoreApplication::processEvents();
    }
    ~WindowFixture() { SetMessageSink(previousSink); }

    QRgb pixel(int x, int y) const { return form->PB1->surface().pixel(x, y); }

    void clickBoard(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(form->PB1, button, Qt::NoModifier, QPoint(x, y));
    }
};

// Runs action once, from inside a running search, as soon as ready() holds at a yield point.
inline void DuringRun(TForm10& w, std::function<bool()> ready, std::function<void()> action) {
    auto* timer = new QTimer(&w);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        if (!ready()) return;
        timer->stop();
        timer->deleteLater();
        action();
    });
    timer->start();
}

inline const QRgb White = qRgb(255, 255, 255);
inline const QRgb SilverRgb = qRgb(192, 192, 192);
inline const QRgb Black = qRgb(0, 0, 0);
inline const QRgb RedRgb = qRgb(255, 0, 0);
