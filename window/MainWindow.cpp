// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/MainWindow.h"

#include "util/Version.h"
#include "widgets/ElidedLabel.h"
#include "window/GameForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

namespace {

// An action's first key as the platform writes it ("Ctrl+Z").
QString keyOf(const QAction* action) {
    return action->shortcut().toString(QKeySequence::NativeText);
}

} // namespace

MainWindow::MainWindow(ProgramMode mode, QWidget* parent)
    : QMainWindow(parent), m_form(new GameForm(mode)) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(m_form->windowTitle());
    setWindowIcon(m_form->windowIcon());
    // The form keeps its own designed size and look; the bars around it follow the desktop.
    setCentralWidget(m_form);
    m_form->leaveShortcutsToMenu();
    m_menu = buildGameMenu(menuBar(), this);
    QMenu* view = addMenuBeforeHelp(menuBar(), m_menu, tr("&Ansicht"));
    view->setObjectName(QStringLiteral("viewMenu"));
    m_viewActions = m_form->buildViewMenu(*view, *this);
    // A window whose mode shows nothing more has no such menu.
    if (m_viewActions.isEmpty()) delete view;
    m_tempoMenu =
        buildTempoMenu(addMenuBeforeHelp(menuBar(), m_menu, tr("&Tempo")), this, m_form->tempo());
    // A long text is cut at the window's edge instead of widening the window; its tooltip and
    // its accessible name hold it whole.
    m_status = new ElidedLabel(statusBar());
    m_status->setObjectName(QStringLiteral("statusLine"));
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusBar()->addWidget(m_status, 1);
    statusBar()->setSizeGripEnabled(true);

    connect(m_menu.newGame, &QAction::triggered, m_form, &GameForm::newGame);
    connect(m_menu.undo, &QAction::triggered, m_form, &GameForm::undo);
    connect(m_menu.redo, &QAction::triggered, m_form, &GameForm::redo);
    connect(m_menu.hint, &QAction::triggered, m_form, &GameForm::showHint);
    connect(m_menu.solve, &QAction::triggered, m_form, &GameForm::solve);
    connect(m_menu.savePicture, &QAction::triggered, m_form, &GameForm::savePicture);
    connect(m_menu.copyPicture, &QAction::triggered, m_form, &GameForm::copyPicture);
    connect(m_menu.print, &QAction::triggered, m_form, &GameForm::printBoard);
    connect(m_menu.savePdf, &QAction::triggered, m_form, &GameForm::saveBoardPdf);
    connect(m_menu.saveWorksheet, &QAction::triggered, m_form, &GameForm::saveWorksheet);
    connect(m_menu.quit, &QAction::triggered, this, &QWidget::close);
    connect(m_menu.rules, &QAction::triggered, this, &MainWindow::showRules);
    connect(m_menu.shortcuts, &QAction::triggered, this, &MainWindow::showShortcuts);
    connect(m_menu.about, &QAction::triggered, this, &MainWindow::showAbout);
    connect(m_form, &GameForm::stateChanged, this, &MainWindow::updateActions);
    connect(m_form, &GameForm::statusChanged, m_status, &ElidedLabel::setFullText);
    updateActions();

    // The form at its designed size, the bars added to the window's height.
    ensurePolished();
    const int bars = menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
    setMinimumSize(m_form->minimumSize() + QSize(0, bars));
    resize(m_form->size() + QSize(0, bars));
}

MainWindow::~MainWindow() = default;

QString MainWindow::statusText() const {
    return m_status->fullText();
}

bool MainWindow::restorePlace() {
    return m_form->restorePlace();
}

void MainWindow::placeForFirstStart() {
    m_form->placeForFirstStart();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The form stops a run and stores its place and options, as it does as a window of its own.
    QCloseEvent formClose;
    QCoreApplication::sendEvent(m_form, &formClose);
    event->setAccepted(formClose.isAccepted());
}

void MainWindow::updateActions() {
    const bool idle = !m_form->running();
    const bool playing = m_form->playing();
    m_menu.newGame->setEnabled(idle);
    m_menu.undo->setEnabled(idle && playing && m_form->canUndo());
    m_menu.redo->setEnabled(idle && playing && m_form->canRedo());
    m_menu.hint->setEnabled(idle && playing);
    m_menu.solve->setEnabled(idle && playing);
    m_menu.savePicture->setEnabled(idle);
    m_menu.copyPicture->setEnabled(idle);
    m_menu.print->setEnabled(idle);
    m_menu.savePdf->setEnabled(idle);
    m_menu.saveWorksheet->setEnabled(idle);
}

void MainWindow::showTextWindow(const char* objectName, const QString& title, const QString& text) {
    // One of each: asked again, the open one comes to the front.
    auto* box = findChild<QMessageBox*>(QLatin1String(objectName));
    if (!box) {
        box = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Close, this);
        box->setObjectName(QLatin1String(objectName));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setTextFormat(Qt::RichText);
        // Not modal: a run or a game goes on while it is open.
        box->setWindowModality(Qt::NonModal);
    }
    box->show();
    box->raise();
    box->activateWindow();
}

void MainWindow::showRules() {
    const bool knight = m_form->mode() == ProgramMode::KnightsTour;
    // N jumps only where the puzzle names the squares it may take next: the path puzzle.
    const QString keys =
        (knight ? tr("<p><b>Tasten:</b> Tab führt durch die Einstellungen zum Brett. Auf dem "
                     "Brett bewegen die Pfeiltasten die Markierung, Leertaste oder Eingabe setzt "
                     "dort wie ein Klick, N springt zum nächsten möglichen Feld. %1 zeigt einen "
                     "Hinweis, %2 nimmt einen Zug zurück, %3 wiederholt ihn, %4 beginnt ein "
                     "neues Spiel.</p>")
                : tr("<p><b>Tasten:</b> Tab führt durch die Einstellungen zum Brett. Auf dem "
                     "Brett bewegen die Pfeiltasten die Markierung, Leertaste oder Eingabe setzt "
                     "dort wie ein Klick. %1 zeigt einen Hinweis, %2 nimmt einen Zug zurück, %3 "
                     "wiederholt ihn, %4 beginnt ein neues Spiel.</p>"))
            .arg(keyOf(m_menu.hint), keyOf(m_menu.undo), keyOf(m_menu.redo), keyOf(m_menu.newGame));
    const QString rules =
        knight
            ? tr("<p><b>Rösselsprung:</b> Der Springer soll jedes Feld des Bretts genau einmal "
                 "betreten, Zug um Zug mit Springerzügen (zwei Felder in eine Richtung und eines "
                 "quer dazu).</p>"
                 "<p><b>Berechnung</b> sucht einen solchen Weg vom Startfeld aus: mit der "
                 "Heuristik (zuerst das Feld mit den wenigsten Weiterzügen) höchstens eine "
                 "Sekunde lang, mit <b>Lückensuche</b> vollständig, wobei jeder Weg verworfen "
                 "wird, der ein freies Feld unerreichbar macht. <b>Abbruch</b> hält die Suche "
                 "an. Das Startfeld zählt X als Spalte von links und Y als Reihe von oben: Y = 1 "
                 "ist die oberste Reihe, die das Brett mit der höchsten Zahl beschriftet.</p>"
                 "<p><b>Spielmodus:</b> Das erste Feld ist frei wählbar, danach nur ein rot "
                 "markiertes Feld einen Springerzug weiter; mit <b>Heuristik</b> steht auf jedem "
                 "die Zahl seiner Weiterzüge. Ein Klick auf ein betretenes Feld nimmt den Weg "
                 "bis vor dieses Feld zurück. Gelöst ist das Spiel, wenn alle Felder betreten "
                 "sind.</p>")
            : tr("<p><b>Acht-Damen-Problem:</b> N Damen sollen so auf einem N x N-Brett stehen, "
                 "dass keine eine andere schlägt: keine zwei in derselben Reihe, Spalte oder "
                 "Diagonale. <b>Superdamen</b> ziehen zudem wie ein Springer.</p>"
                 "<p><b>Simulation</b> sucht alle Belegungen: Sie setzt die Damen Reihe für Reihe "
                 "und nimmt eine zurück, sobald keine freie Spalte bleibt. Sie zählt die "
                 "Belegungen und listet sie in der <b>Belegungstabelle</b>; ein Klick auf einen "
                 "Eintrag zeigt die Belegung. <b>Abbruch</b> hält die Suche an.</p>"
                 "<p><b>Spielmodus:</b> Ein Klick setzt eine Dame oder nimmt sie weg; jede "
                 "bedrohte Dame wird rot durchgestrichen. Gelöst ist das Spiel, wenn N Damen "
                 "stehen und keine bedroht ist.</p>");
    // The knight's hint tells more than its square.
    const QString hint =
        knight ? tr("<p><b>Hinweis</b> (%1) markiert mit einem grünen Ring ein Feld, über das sich "
                    "der Springerzug noch vollenden lässt; die Heuristik sucht es höchstens eine "
                    "Sekunde lang. Lassen sich die vollständigen Springerzüge, die mit dem Weg "
                    "beginnen, in einer halben Sekunde zählen, nennt die Statuszeile auch ihre "
                    "Zahl.</p>")
                     .arg(keyOf(m_menu.hint))
               : QString();
    const QString solve =
        tr("<p><b>Lösen</b> (%1) vervollständigt das Spiel von der Stellung aus, Zug um Zug im "
           "eingestellten Tempo; jeder Zug lässt sich zurücknehmen. Lässt sich die Stellung "
           "nicht vervollständigen, sagt es die Statuszeile.</p>")
            .arg(keyOf(m_menu.solve));
    showTextWindow("rulesWindow", tr("Spielregeln"), rules + keys + hint + solve + viewHelp());
}

QString MainWindow::viewHelp() const {
    if (m_viewActions.size() < 5) return {};
    if (m_form->mode() == ProgramMode::KnightsTour)
        return tr("<p><b>Ansicht:</b> Der Weg des Spielmodus oder der zuletzt berechnete "
                  "Rösselsprung Zug um Zug: %1 zeigt das leere Brett, %2 und %3 gehen einen Zug "
                  "zurück und vor, %4 zeigt den ganzen Weg, %5 spielt ihn im eingestellten Tempo "
                  "ab; <b>Weg zeigen</b> (%6) zieht ihn als Linie über das Brett. Ein gelöster Weg "
                  "heißt geschlossen, wenn vom letzten Feld ein Springerzug zurück zum ersten "
                  "führt, sonst offen.</p>")
            .arg(keyOf(m_viewActions[0]), keyOf(m_viewActions[1]), keyOf(m_viewActions[2]),
                 keyOf(m_viewActions[3]), keyOf(m_viewActions[4]), keyOf(m_viewActions.value(5)));
    return tr("<p><b>Ansicht:</b> %1 und %2 zeigen die nächste und die vorige Belegung der "
              "Tabelle, %3 dreht die gezeigte um eine Vierteldrehung, %4 spiegelt sie. <b>Nur "
              "wesentlich verschiedene</b> (%5) listet eine Belegung je Klasse von Belegungen, "
              "die Drehen und Spiegeln ineinander überführen, mit der Zahl der Belegungen ihrer "
              "Klasse in Klammern: 15863724 (8). In der Tabelle steht ein Zeichen je Reihe, von "
              "der ersten Reihe an: die Ziffer oder der Buchstabe einer Reihe ist die Spalte "
              "ihrer Dame (1 bis 9, dann A = 10 bis G = 16).</p>")
        .arg(keyOf(m_viewActions[0]), keyOf(m_viewActions[1]), keyOf(m_viewActions[2]),
             keyOf(m_viewActions[3]), keyOf(m_viewActions[4]));
}

void MainWindow::showShortcuts() {
    QString rows;
    const auto row = [&rows](const QString& key, const QString& what) {
        rows += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(key.toHtmlEscaped(), what.toHtmlEscaped());
    };
    for (const QAction* action :
         {m_menu.newGame, m_menu.undo, m_menu.redo, m_menu.hint, m_menu.solve, m_menu.savePicture,
          m_menu.copyPicture, m_menu.print, m_menu.savePdf, m_menu.saveWorksheet, m_menu.quit,
          m_menu.rules, m_tempoMenu.nextStep})
        row(keyOf(action), action->text().remove(u'&'));
    for (const QAction* action : std::as_const(m_viewActions))
        row(keyOf(action), action->text().remove(u'&'));
    row(tr("Tab"), tr("zur nächsten Einstellung, dann zum Brett"));
    row(tr("Pfeiltasten"), tr("die Markierung auf dem Brett bewegen"));
    row(tr("Leertaste, Eingabe"), tr("auf dem markierten Feld ziehen wie mit einem Klick"));
    if (m_form->mode() == ProgramMode::KnightsTour)
        row(QStringLiteral("N"), tr("zum nächsten möglichen Feld springen"));
    showTextWindow("shortcutsWindow", tr("Tastenkürzel"),
                   QStringLiteral("<table cellspacing=\"4\">%1</table>").arg(rows));
}

void MainWindow::showAbout() {
    const QString text =
        tr("<p><b>Acht-Damen-Problem %1</b></p>"
           "<p>Das Acht-Damen-Problem und der Rösselsprung: suchen, zählen und selbst "
           "spielen.</p>"
           "<p>Lizenz: GNU GPL Version 3 oder später (GPLv3+). Dies ist freie Software: Sie "
           "dürfen sie ändern und weitergeben. Es gibt keine Garantie, soweit das Gesetz es "
           "zulässt.</p>"
           "<p>Gebaut mit Qt %2, läuft mit Qt %3.</p>")
            .arg(QString::fromLatin1(ProgramVersion), QStringLiteral(QT_VERSION_STR),
                 QString::fromLatin1(qVersion()));
    showTextWindow("aboutWindow", tr("Über Acht-Damen-Problem"), text);
}
