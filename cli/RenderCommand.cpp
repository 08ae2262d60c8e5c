// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardPicture.h"
#include "board/BoardView.h"
#include "board/Geometry.h"
#include "board/KnightPath.h"
#include "board/LessonPages.h"
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Output.h"
#include "cli/RenderOptions.h"
#include "cli/RunWatch.h"
#include "cli/Texts.h"
#include "cli/ToolApplication.h"
#include "cli/TourSupport.h"
#include "files/PathLinks.h"
#include "painting/Pages.h"
#include "painting/PictureFile.h"
#include "queens/QueenSet.h"
#include "queens/QueensSearch.h"

#include <QGuiApplication>

#include <functional>
#include <memory>

namespace {

std::string usageText() {
    return cli::fill(
        cli::translate(
            "cli",
            "Aufruf: acht-damen-cli render queens N [--placement TEXT] [--puzzle] [--super] "
            "[--crop]\n"
            "                              -o DATEI\n"
            "        acht-damen-cli render tour SPALTEN ZEILEN [--start C R] [--gap] [--budget "
            "MS]\n"
            "                              [--path] [--crop] -o DATEI\n"
            "  Zeichnet ein Brett, wie das Fenster es zeigt, als Bild: die ganze Brettfläche des\n"
            "  Fensters (%1 x %2 Pixel).\n"
            "  queens N          das Damenbrett N x N, N von 4 bis 16, wie nach einem Klick auf "
            "eine\n"
            "                    Belegung der Tabelle\n"
            "  --placement TEXT  die Belegung: je Zeile von oben die Spalte ihrer Dame, \"1\" bis "
            "\"9\",\n"
            "                    dann \"A\" bis \"G\" für 10 bis 16 (etwa 15863724); ohne: das "
            "leere "
            "Brett\n"
            "  --puzzle          die Belegung als Stellung im Spielmodus: bedrohte Damen rot\n"
            "                    durchgestrichen\n"
            "  --super           im Spielmodus Superdamen: auch ein Springerzug bedroht\n"
            "  tour SPALTEN ZEILEN  sucht einen Rösselsprung wie der Befehl tour (je 4 bis 18) "
            "und\n"
            "                    zeichnet das Brett wie das Fenster nach der Berechnung: die\n"
            "                    Zugnummern oder \"-X-\", nach der Lückensuche mit der "
            "Statistikzeile\n"
            "  --start C R, --gap, --budget MS\n"
            "                    wie beim Befehl tour\n"
            "  --path            dazu der Weg als Linie von Feldmitte zu Feldmitte, der Springer\n"
            "                    auf dem letzten Feld, bei einem geschlossenen Rösselsprung der\n"
            "                    Zug zurück zum ersten Feld gestrichelt\n"
            "  --crop            nur das Brett mit Buchstaben, Zahlen und einem schmalen Rand\n"
            "  -o DATEI          die Bilddatei; die Endung wählt das Format: .png (PNG), .svg\n"
            "                    (SVG, Felder, Damen, Kreuze und Texte als Vektorgrafik) oder\n"
            "                    .pdf (eine Seite A4, Letter in den USA, Kanada und anderen\n"
            "                    Ländern, die es verwenden: eine Titelzeile, die Brett und\n"
            "                    Belegung oder Weg nennt, und das Brett mit Buchstaben und\n"
            "                    Zahlen als Vektorgrafik);\n"
            "                    -o - schreibt ein PNG auf die Standardausgabe. Ein Gerät oder\n"
            "                    eine benannte Pipe wird beschrieben, nicht ersetzt (ohne\n"
            "                    Endung mit einem PNG, wie -o /dev/stdout)\n"),
        {std::to_string(BoardAreaWidth), std::to_string(BoardAreaHeight)});
}

// The application that painting needs: fonts come with a GUI application, which runs without a
// display unless one is asked for.
std::unique_ptr<QGuiApplication> startPaintingApplication() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fontconfig takes its language from the locale and warns on stderr about a value it cannot
    // read (LANG=1); the tool's texts are in its own language, German or English.
    if (qEnvironmentVariableIsEmpty("FC_LANG")) qputenv("FC_LANG", cli::languageTag().c_str());
    return cli::startToolApplication<QGuiApplication>();
}

std::string text(const QString& s) {
    return s.toStdString();
}

int reportNotWritten(const QString& file, const QString& reason, int status) {
    cli::printError(
        cli::fill(cli::translate("cli", "Die Datei %1 konnte nicht geschrieben werden: %2"),
                  {cli::quoted(text(file)), text(reason)}));
    return status;
}

// The board the picture shows, as the window shows it: a queens board with its placement or
// puzzle, or the board after a tour search, which the constructor runs.
class RenderedBoard {
public:
    explicit RenderedBoard(const cli::RenderOptions& options)
        : m_options(options), m_images(loadBoardImages()),
          m_view(makeBoardView(options.cols, options.rows, m_images)) {
        if (options.kind == cli::RenderKind::Queens && options.puzzle) {
            for (const Square sq : options.placement.squaresOn(options.cols))
                m_queens.place(sq);
            m_view.queens = &m_queens;
            m_view.superQueens = options.superQueens;
        } else if (options.kind == cli::RenderKind::Tour) {
            searchTour();
        }
    }
    RenderedBoard(const RenderedBoard&) = delete;
    RenderedBoard& operator=(const RenderedBoard&) = delete;

    void paint(Canvas& canvas) const {
        if (m_options.kind == cli::RenderKind::Queens && m_options.puzzle)
            paintQueensArea(canvas, BoardAreaWidth, BoardAreaHeight, m_view);
        else if (m_options.kind == cli::RenderKind::Queens)
            paintReplayedPlacement(canvas, BoardAreaWidth, BoardAreaHeight, m_view,
                                   m_options.placement);
        else {
            paintTourAfterRun(canvas, BoardAreaWidth, BoardAreaHeight, m_view, *m_run,
                              m_options.gap, m_runTick);
            if (m_options.path) drawRunPath(canvas, BoardAreaWidth, BoardAreaHeight, *m_run);
        }
    }

    // The page of the picture on paper, where paint draws the board.
    PageContent page(const std::function<void(Canvas&)>& paint) const {
        return m_options.kind == cli::RenderKind::Tour
                   ? tourPicturePage(*m_run, paint)
                   : queensPicturePage(m_options.cols, m_options.placement, m_options.puzzle,
                                       paint);
    }

private:
    void searchTour() {
        m_run->timeBudget = m_options.budget;
        const cli::Stopwatch stopwatch;
        cli::ProgressTourHooks hooks(*m_run, stopwatch);
        m_runTick = monotonicMs();
        knight::prepareRun(*m_run, m_options.cols, m_options.rows,
                           knight::TourPos(m_options.startCol, m_options.startRow), monotonicMs());
        knight::searchTour(*m_run, m_options.gap, hooks);
        hooks.clearLine();
    }

    const cli::RenderOptions& m_options;
    const BoardImages m_images;
    queens::QueenSet m_queens;
    BoardView m_view;
    const std::unique_ptr<knight::TourRun> m_run = std::make_unique<knight::TourRun>();
    uint32_t m_runTick = 0;
};

// Writes the picture of the board's area to the file or standard output; returns the exit
// status.
int writeRendered(const cli::RenderOptions& options, const RenderedBoard& board,
                  const QRect& area) {
    const std::function<void(Canvas&)> paint = [&board](Canvas& canvas) { board.paint(canvas); };
    const QSize whole(BoardAreaWidth, BoardAreaHeight);
    if (cli::isStandardOutput(options.file)) {
        const QByteArray data = encodePicture(options.format, whole, area, paint);
        if (data.isEmpty()) {
            cli::printError(cli::translate("cli", "Das Bild ließ sich nicht kodieren"));
            return cli::ExitWriteFailed;
        }
        if (cli::InterruptWatch::interrupted()) return cli::reportInterrupted();
        return cli::writeOutput(std::string_view(data.constData(), size_t(data.size())));
    }
    // On paper the labelled board stands under a title line that names it and what it shows.
    const PageContent page = options.pdf ? board.page(paint) : PageContent();
    // A signal up to the last moment drops the file; one after it finds the picture complete.
    const QString reason = options.pdf ? writePdf(options.file, {page}, paperFor(), page.title,
                                                  &cli::InterruptWatch::interrupted)
                                       : writePicture(options.file, options.format, whole, area,
                                                      paint, &cli::InterruptWatch::interrupted);
    if (!reason.isEmpty() && cli::InterruptWatch::interrupted()) return cli::reportInterrupted();
    if (!reason.isEmpty()) return reportNotWritten(options.file, reason, cli::ExitWriteFailed);
    return cli::ExitOk;
}

} // namespace

int runRenderCommand(const std::vector<std::string>& args) {
    cli::Arguments arguments(args,
                             {{"output", 1, nullptr, 'o'},
                              {"placement", 1},
                              {"puzzle"},
                              {"super"},
                              {"gap"},
                              {"start", 2, QT_TRANSLATE_NOOP("cli", "Spalte und Zeile")},
                              {"budget", 1},
                              {"path"},
                              {"crop"}},
                             true);
    if (arguments.helpWanted()) return cli::writeOutput(usageText());
    cli::RenderOptions options;
    try {
        options = cli::parseRenderOptions(arguments);
    } catch (const cli::ArgumentError& error) {
        return cli::reportArgumentError(error, "render");
    }

    // Ctrl+C, SIGTERM or SIGHUP at any point, in the search, the painting or the writing, ends
    // the command with no file.
    const cli::InterruptWatch interruptWatch;
    const auto application = startPaintingApplication();
    // A name refused as it stands (links in a loop, another user's link in /tmp) is refused at
    // once with status 2, as count refuses such a checkpoint, before any search or painting.
    const QString refused =
        cli::isStandardOutput(options.file) ? QString() : refusedPath(options.file);
    if (!refused.isEmpty()) return reportNotWritten(options.file, refused, cli::ExitBadArguments);

    const RenderedBoard board(options);
    const QRect area = options.crop ? labelledBoardRect(BoardAreaWidth, BoardAreaHeight,
                                                        options.cols, options.rows)
                                    : QRect(0, 0, BoardAreaWidth, BoardAreaHeight);
    if (cli::InterruptWatch::interrupted()) return cli::reportInterrupted();
    return writeRendered(options, board, area);
}

// Lets main() add this text to the general help, since usageText() is visible in this file alone.
std::string renderUsage() {
    return usageText();
}
