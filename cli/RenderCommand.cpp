// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardPicture.h"
#include "board/BoardView.h"
#include "board/Geometry.h"
#include "board/KnightPath.h"
#include "board/LessonPages.h"
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Output.h"
#include "cli/RunWatch.h"
#include "cli/Texts.h"
#include "cli/TourSupport.h"
#include "files/PathLinks.h"
#include "painting/Pages.h"
#include "painting/PictureFile.h"
#include "queens/PlacementText.h"
#include "queens/QueenSet.h"
#include "queens/QueensSearch.h"

#include <QGuiApplication>
#include <algorithm>
#include <limits>
#include <memory>
#include <optional>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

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

// True when path names (through links too) something that is neither a regular file nor a
// folder: a FIFO, a device, or the pipe behind /dev/stdout.
bool isSpecialFile(const std::string& path) {
#if defined(Q_OS_UNIX)
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) &&
           !S_ISDIR(status.st_mode);
#else
    (void)path;
    return false;
#endif
}

bool isStandardOutput(const QString& file) {
    return file == QLatin1String("-") || file == QLatin1String("/dev/stdout");
}

enum class Kind { Queens, Tour };

struct RenderOptions {
    Kind kind = Kind::Queens;
    int cols = 0;
    int rows = 0;
    QString placement;
    bool puzzle = false;
    bool superQueens = false;
    int startCol = 1;
    int startRow = 1;
    bool gap = false;
    uint32_t budget = knight::TimeBudget;
    bool path = false;
    bool crop = false;
    bool pdf = false;
    QString file;
    PictureFormat format = PictureFormat::Png;
};

std::string text(const QString& s) {
    return s.toStdString();
}

// The placement text must give one column of the board for each of its n rows. It is checked
// byte for byte as typed: a character that is no column is named whole, a byte-order mark too.
void checkPlacement(const std::string& placement, int n) {
    const std::string shown = cli::quoted(placement);
    for (size_t i = 0; i < placement.size();) {
        const size_t length = std::max<size_t>(1, cli::characterLength(placement.substr(i)));
        const int col = length == 1 ? columnOfChar(placement[i]) : 0;
        const std::string what = cli::quoted(placement.substr(i, length));
        if (col == 0)
            throw cli::ArgumentError(cli::fill(
                cli::translate("cli",
                               "Belegung %1: %2 steht für keine Spalte (erlaubt sind 1 bis 9 "
                               "und A bis G)"),
                {shown, what}));
        if (col > n)
            throw cli::ArgumentError(cli::fill(
                cli::translate("cli", "Belegung %1: Spalte %2 liegt außerhalb des Bretts mit %3 "
                                      "Spalten"),
                {shown, what, std::to_string(n)}));
        i += length;
    }
    if (placement.size() != size_t(n))
        throw cli::ArgumentError(
            cli::fill(cli::translate("cli", "Belegung %1 hat %2 Zeichen, das Brett %3 Zeilen"),
                      {shown, std::to_string(placement.size()), std::to_string(n)}));
}

RenderOptions parseOptions(cli::Arguments& arguments) {
    RenderOptions options;
    const std::vector<cli::Arguments::Value> positional = arguments.positionals();
    const std::string kind = positional.empty() ? std::string() : positional.front().text;
    if (positional.empty())
        arguments.fail(arguments.end(), cli::ArgumentError(cli::translate(
                                            "cli", "Bildart fehlt: queens oder tour")));
    else if (kind == "tour")
        options.kind = Kind::Tour;
    else if (kind != "queens")
        arguments.fail(positional.front().index,
                       cli::ArgumentError(cli::fill(
                           cli::translate("cli", "unbekannte Bildart %1 (queens oder tour)"),
                           {cli::quoted(kind)})));
    // Without a kind there is no telling which sizes and options belong.
    if (kind == "queens" || kind == "tour") {
        const bool queens = options.kind == Kind::Queens;
        // Options of the other kind of picture: each option and whether it belongs to queens.
        constexpr std::pair<const char*, bool> ofQueens[] = {
            {"placement", true}, {"puzzle", true}, {"super", true}, {"gap", false},
            {"budget", false},   {"start", false}, {"path", false}};
        for (const auto& [name, forQueens] : ofQueens)
            if (arguments.isSet(name) && forQueens != queens)
                arguments.fail(
                    arguments.firstIndex(name),
                    cli::ArgumentError(cli::fill(
                        cli::translate("cli", "Option %1 gilt nur für render %2"),
                        {cli::quoted(std::string("--") + name), forQueens ? "queens" : "tour"})));

        const size_t sizes = queens ? 1 : 2;
        for (size_t i = 1; i < positional.size(); ++i)
            arguments.check(positional[i].index, [&] {
                const std::string& value = positional[i].text;
                if (i > sizes)
                    throw cli::ArgumentError(cli::fill(
                        cli::translate("cli", "überzähliges Argument %1"), {cli::quoted(value)}));
                if (queens)
                    options.cols = options.rows =
                        cli::wholeNumberArgumentIn(value, cli::translate("cli", "Brettgröße"),
                                                queens::MinBoardSize, queens::MaxBoardSize);
                else if (i == 1)
                    options.cols =
                        cli::wholeNumberArgumentIn(value, cli::translate("cli", "Spaltenzahl"),
                                                knight::MinSide, knight::MaxSide);
                else
                    options.rows =
                        cli::wholeNumberArgumentIn(value, cli::translate("cli", "Zeilenzahl"),
                                                knight::MinSide, knight::MaxSide);
            });
        if (positional.size() < 2)
            arguments.fail(
                arguments.end(),
                cli::ArgumentError(queens ? cli::translate("cli", "Brettgröße N fehlt")
                                          : cli::translate("cli", "Spaltenzahl SPALTEN fehlt")));
        else if (positional.size() < sizes + 1)
            arguments.fail(arguments.end(),
                           cli::ArgumentError(cli::translate("cli", "Zeilenzahl ZEILEN fehlt")));

        // The last --placement counts; it needs a valid size to be checked against.
        const std::vector<cli::Arguments::Value> placement = arguments.values("placement");
        if (queens && !placement.empty()) {
            options.placement = QString::fromStdString(placement.back().text);
            if (options.cols != 0)
                arguments.check(placement.back().index,
                                [&] { checkPlacement(placement.back().text, options.cols); });
        }
        options.puzzle = arguments.isSet("puzzle");
        options.superQueens = arguments.isSet("super");
        options.gap = arguments.isSet("gap");
        options.path = arguments.isSet("path");
        for (const cli::Arguments::Value& budget : arguments.values("budget"))
            arguments.check(budget.index, [&] {
                options.budget = static_cast<uint32_t>(
                    cli::wholeNumberArgumentIn(budget.text, cli::translate("cli", "Zeitbudget"), 0,
                                            std::numeric_limits<int32_t>::max()));
            });
        const std::vector<cli::Arguments::Value> start = arguments.values("start");
        if (!queens && start.size() >= 2) { // the last --start C R counts
            const cli::Arguments::Value& col = start[start.size() - 2];
            const cli::Arguments::Value& row = start.back();
            arguments.check(col.index, [&] {
                options.startCol =
                    cli::startValue(col.text, cli::translate("cli", "Startspalte"), options.cols);
            });
            arguments.check(row.index, [&] {
                options.startRow =
                    cli::startValue(row.text, cli::translate("cli", "Startzeile"), options.rows);
            });
        }
    }
    options.crop = arguments.isSet("crop");

    const std::vector<cli::Arguments::Value> output = arguments.values("output");
    if (output.empty())
        arguments.fail(arguments.end(),
                       cli::ArgumentError(cli::translate("cli", "Bilddatei fehlt: -o DATEI")));
    else
        arguments.check(output.back().index, [&] {
            // Qt names files in UTF-8: other bytes would become another name.
            if (!cli::isValidUtf8(output.back().text))
                throw cli::ArgumentError(cli::fill(
                    cli::translate("cli", "Bilddatei %1: der Name ist kein gültiges UTF-8"),
                    {cli::quoted(output.back().text)}));
            options.file = QString::fromStdString(output.back().text);
            // "-" (or /dev/stdout, which must not be replaced even where stdout is a file): a PNG
            // on standard output, for a pipe.
            if (isStandardOutput(options.file)) return;
            options.pdf = options.file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
            if (options.pdf) return;
            const std::optional<PictureFormat> format = pictureFormatOf(options.file);
            // A pipe, a FIFO or a device has no ending to choose by (-o /dev/stdout): a PNG.
            if (!format && isSpecialFile(output.back().text)) return;
            if (!format)
                throw cli::ArgumentError(cli::fill(
                    cli::translate("cli", "Bilddatei %1: unbekannter Dateityp (erlaubt sind .png, "
                                          ".svg und .pdf)"),
                    {cli::quoted(output.back().text)}));
            options.format = *format;
        });
    arguments.throwFirstError();
    return options;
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
    RenderOptions options;
    try {
        options = parseOptions(arguments);
    } catch (const cli::ArgumentError& error) {
        return cli::reportArgumentError(error, "render");
    }

    // Ctrl+C, SIGTERM or SIGHUP at any point, in the search, the painting or the writing, ends
    // the command with no file.
    const cli::InterruptWatch interruptWatch;

    // Painting needs fonts, so a GUI application, without a display unless one is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fontconfig takes its language from the locale and warns on stderr about a value it cannot
    // read (LANG=1); the tool's texts are in its own language, German or English.
    if (qEnvironmentVariableIsEmpty("FC_LANG")) qputenv("FC_LANG", cli::languageTag().c_str());
    static int argc = 1;
    static char name[] = "acht-damen-cli";
    static char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);
    cli::installTranslations();
    // A name refused as it stands (links in a loop, another user's link in /tmp) is refused at
    // once with status 2, as count refuses such a checkpoint, before any search or painting.
    const QString refused = isStandardOutput(options.file) ? QString() : refusedPath(options.file);
    if (!refused.isEmpty()) {
        cli::printError(
            cli::fill(cli::translate("cli", "Die Datei %1 konnte nicht geschrieben werden: %2"),
                      {cli::quoted(text(options.file)), text(refused)}));
        return cli::ExitBadArguments;
    }

    const BoardImages images = loadBoardImages();
    BoardView view = makeBoardView(options.cols, options.rows, images);
    queens::QueenSet queens;

    std::function<void(Canvas&)> paint;
    auto run = std::make_unique<knight::TourRun>();
    uint32_t runTick = 0;
    if (options.kind == Kind::Queens && options.puzzle) {
        for (qsizetype r = 0; r < options.placement.size(); ++r)
            queens.place(Square(columnOfChar(options.placement[r].toLatin1()), int(r) + 1));
        view.queens = &queens;
        view.superQueens = options.superQueens;
        paint = [&](Canvas& canvas) {
            paintQueensArea(canvas, BoardAreaWidth, BoardAreaHeight, view);
        };
    } else if (options.kind == Kind::Queens) {
        paint = [&](Canvas& canvas) {
            paintReplayedPlacement(canvas, BoardAreaWidth, BoardAreaHeight, view,
                                   options.placement);
        };
    } else {
        run->timeBudget = options.budget;
        const cli::Stopwatch stopwatch;
        cli::ProgressTourHooks hooks(*run, stopwatch);
        runTick = monotonicMs();
        knight::prepareRun(*run, options.cols, options.rows,
                           knight::TourPos(options.startCol, options.startRow), monotonicMs());
        knight::searchTour(*run, options.gap, hooks);
        hooks.clearLine();
        paint = [&](Canvas& canvas) {
            paintTourAfterRun(canvas, BoardAreaWidth, BoardAreaHeight, view, *run, options.gap,
                              runTick);
            if (options.path) drawRunPath(canvas, BoardAreaWidth, BoardAreaHeight, *run);
        };
    }

    const QRect whole(0, 0, BoardAreaWidth, BoardAreaHeight);
    const QRect area =
        options.crop ? labelledBoardRect(whole.width(), whole.height(), options.cols, options.rows)
                     : whole;
    if (cli::InterruptWatch::interrupted()) return cli::reportInterrupted();
    if (isStandardOutput(options.file)) {
        const QByteArray data = encodePicture(options.format, whole.size(), area, paint);
        if (data.isEmpty()) {
            cli::printError(cli::translate("cli", "Das Bild ließ sich nicht kodieren"));
            return cli::ExitWriteFailed;
        }
        if (cli::InterruptWatch::interrupted()) return cli::reportInterrupted();
        return cli::writeOutput(std::string_view(data.constData(), size_t(data.size())));
    }
    // On paper the labelled board stands under a title line that names it and what it shows.
    const PageContent page =
        options.kind == Kind::Tour
            ? tourPicturePage(*run, paint)
            : queensPicturePage(options.cols, options.placement, options.puzzle, paint);
    // A signal up to the last moment drops the file; one after it finds the picture complete.
    const QString reason = options.pdf
                               ? writePdf(options.file, {page}, paperFor(), page.title,
                                          &cli::InterruptWatch::interrupted)
                               : writePicture(options.file, options.format, whole.size(), area,
                                              paint, &cli::InterruptWatch::interrupted);
    if (!reason.isEmpty() && cli::InterruptWatch::interrupted()) return cli::reportInterrupted();
    if (!reason.isEmpty()) {
        cli::printError(
            cli::fill(cli::translate("cli", "Die Datei %1 konnte nicht geschrieben werden: %2"),
                      {cli::quoted(text(options.file)), text(reason)}));
        return cli::ExitWriteFailed;
    }
    return cli::ExitOk;
}

std::string renderUsage() {
    return usageText();
}
