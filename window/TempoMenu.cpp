// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TempoMenu.h"

#include "window/Tempo.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

TempoMenu buildTempoMenu(QMenu* menu, QWidget* window, Tempo& tempo) {
    TempoMenu m;
    menu->setObjectName(QStringLiteral("tempoMenu"));
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    for (const int pause : Tempo::choices()) {
        QAction* choice = group->addAction(Tempo::name(pause));
        choice->setObjectName(pause == Tempo::SingleStep ? QStringLiteral("tempoSingleStep")
                                                         : QStringLiteral("tempo%1").arg(pause));
        choice->setCheckable(true);
        choice->setChecked(pause == tempo.pauseMs());
        QObject::connect(choice, &QAction::triggered, &tempo,
                         [&tempo, pause] { tempo.setPauseMs(pause); });
        menu->addAction(choice);
        m.choices << choice;
    }
    QObject::connect(&tempo, &Tempo::pauseChanged, menu, [choices = m.choices](int pause) {
        const std::span<const int> all = Tempo::choices();
        for (qsizetype i = 0; i < choices.size(); ++i)
            choices[i]->setChecked(all[static_cast<size_t>(i)] == pause);
    });
    menu->addSeparator();
    m.nextStep = new QAction(QCoreApplication::translate("TempoMenu", "&Nächster Schritt"), window);
    m.nextStep->setObjectName(QStringLiteral("nextStepAction"));
    m.nextStep->setShortcut(QKeySequence(Qt::Key_F8));
    m.nextStep->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(m.nextStep, &QAction::triggered, &tempo, &Tempo::nextStep);
    window->addAction(m.nextStep);
    menu->addAction(m.nextStep);
    return m;
}
