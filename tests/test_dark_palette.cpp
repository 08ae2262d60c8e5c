// SPDX-License-Identifier: GPL-3.0-or-later
// Both windows under a dark desktop palette (Fusion, light texts on dark grey): every label,
// check box, field, button and list draws its text with a contrast ratio of at least 4.5
// against the background it is painted on.
#include "DarkPalette.h"
#include "WindowFixture.h"

#include <QStyleFactory>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

double luminance(QRgb c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// The contrast ratio of two colours as the web's accessibility guidelines define it (1 to 21).
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of the image have: the background the text stands on.
QRgb mostCommon(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// The text's area of each kind of control, as it is painted.
QImage textArea(QWidget* w) {
    if (auto* list = qobject_cast<QAbstractScrollArea*>(w))
        return list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QPalette::ColorRole textRole(QWidget* w) {
    if (qobject_cast<QPushButton*>(w)) return QPalette::ButtonText;
    if (qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w)) return QPalette::WindowText;
    return QPalette::Text;
}

} // namespace

class DarkPaletteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkDesktopPalette());
    }

    void textsKeepTheirContrast_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::newRow("queens") << ProgramMode::Queens;
        QTest::newRow("knight's tour") << ProgramMode::KnightsTour;
    }
    void textsKeepTheirContrast() {
        QFETCH(ProgramMode, mode);
        WindowFixture f(mode);
        if (mode == ProgramMode::Queens) { // a run fills the list of placements
            findCheckBox(*f.window, "animationCheck")->setChecked(false);
            QTest::mouseClick(findButton(*f.window, "startButton"), Qt::LeftButton);
            QTRY_VERIFY(!f.window->running());
            QVERIFY(findList(*f.window, "placementList")->count() > 0);
            QCoreApplication::processEvents(); // the list lays its entries out
        }
        int checked = 0;
        for (QWidget* w : f.window->findChildren<QWidget*>()) {
            const bool textControl =
                qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) ||
                qobject_cast<QLineEdit*>(w) || qobject_cast<PlacementList*>(w) ||
                qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QPushButton*>(w);
            if (!textControl || !w->isVisible() || !w->isEnabled()) continue;
            if (auto* label = qobject_cast<QLabel*>(w); label && label->text().isEmpty()) continue;
            const QImage painted = textArea(w);
            const QRgb background = mostCommon(painted);
            const QRgb text = w->palette().color(textRole(w)).rgb();
            const QString what =
                w->objectName().isEmpty() ? w->parentWidget()->objectName() : w->objectName();
            QVERIFY2(contrast(text, background) >= 4.5,
                     qPrintable(QStringLiteral("%1: text %2 on %3")
                                    .arg(what, QColor(text).name(), QColor(background).name())));
            // And the text is really painted in a colour that stands out.
            double best = 1;
            for (int y = 0; y < painted.height(); ++y)
                for (int x = 0; x < painted.width(); ++x)
                    best = std::max(best, contrast(painted.pixel(x, y), background));
            QVERIFY2(best >= 4.5, qPrintable(what));
            ++checked;
        }
        QVERIFY(checked >= 8);
    }
};

QTEST_MAIN(DarkPaletteTest)
#include "test_dark_palette.moc"
