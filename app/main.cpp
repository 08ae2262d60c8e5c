// Program start: one window in the mode this program was built for.
#include "window/TForm10.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

namespace {
constexpr int StartMode = START_MODE; // 0 queens, 1 knight's tour
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QObject::tr("Acht-Damen-Problem"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
    TForm10 form(StartMode);
    // Centred on the screen.
    const QRect screen = form.screen()->availableGeometry();
    form.move(screen.center() - form.rect().center());
    form.show();
    return app.exec();
}
