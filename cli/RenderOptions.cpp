// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/RenderOptions.h"

#include "cli/BoardSizes.h"
#include "cli/Texts.h"
#include "cli/TourSupport.h"
#include "queens/PlacementText.h"
#include "queens/QueensSearch.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

namespace cli {
namespace {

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

// The placement text as typed must give one column of the board for each of its n rows. It is
// read byte for byte: a character that is no column is named whole, a byte-order mark too.
queens::Placement typedPlacement(const std::string& text, int n) {
    const queens::PlacementReading reading = queens::readPlacement(text, n);
    using Fault = queens::PlacementReading::Fault;
    if (reading.fault == Fault::None) return reading.placement;
    const std::string shown = quoted(text);
    if (reading.fault == Fault::Length)
        throw ArgumentError(
            fill(translate("cli", "Belegung %1 hat %2 Zeichen, das Brett %3 Zeilen"),
                 {shown, std::to_string(text.size()), std::to_string(n)}));
    const std::string rest = text.substr(reading.at);
    const std::string what = quoted(rest.substr(0, std::max<size_t>(1, characterLength(rest))));
    if (reading.fault == Fault::NoColumn)
        throw ArgumentError(
            fill(translate("cli", "Belegung %1: %2 steht für keine Spalte (erlaubt sind 1 bis 9 "
                                  "und A bis G)"),
                 {shown, what}));
    throw ArgumentError(
        fill(translate("cli", "Belegung %1: Spalte %2 liegt außerhalb des Bretts mit %3 Spalten"),
             {shown, what, std::to_string(n)}));
}

// The kind of picture, the first positional value; empty when there is none.
std::string readKind(Arguments& arguments, const std::vector<Arguments::Value>& positional,
                     RenderOptions& options) {
    const std::string kind = positional.empty() ? std::string() : positional.front().text;
    if (positional.empty())
        arguments.fail(arguments.end(),
                       ArgumentError(translate("cli", "Bildart fehlt: queens oder tour")));
    else if (kind == "tour")
        options.kind = RenderKind::Tour;
    else if (kind != "queens")
        arguments.fail(
            positional.front().index,
            ArgumentError(fill(translate("cli", "unbekannte Bildart %1 (queens oder tour)"),
                               {quoted(kind)})));
    return kind;
}

// Options of the other kind of picture are refused.
void refuseOtherKindsOptions(Arguments& arguments, bool queens) {
    // Each option and whether it belongs to queens.
    constexpr std::pair<const char*, bool> ofQueens[] = {
        {"placement", true}, {"puzzle", true}, {"super", true}, {"gap", false},
        {"budget", false},   {"start", false}, {"path", false}};
    for (const auto& [name, forQueens] : ofQueens)
        if (arguments.isSet(name) && forQueens != queens)
            arguments.fail(arguments.firstIndex(name),
                           ArgumentError(fill(
                               translate("cli", "Option %1 gilt nur für render %2"),
                               {quoted(std::string("--") + name), forQueens ? "queens" : "tour"})));
}

// The board's size after the kind: N for queens, SPALTEN ZEILEN for a tour.
void readSizes(Arguments& arguments, const std::vector<Arguments::Value>& positional,
               RenderOptions& options) {
    const std::vector<Arguments::Value> values(positional.begin() + 1, positional.end());
    if (options.kind == RenderKind::Queens) {
        options.cols = options.rows =
            readBoardSizes(arguments, values,
                           squareBoardSize(queens::MinBoardSize, queens::MaxBoardSize))
                .front();
        return;
    }
    const std::vector<int32_t> sizes =
        readBoardSizes(arguments, values, rectangleBoardSize(knight::MinSide, knight::MaxSide));
    options.cols = sizes[0];
    options.rows = sizes[1];
}

// The last --placement counts; it needs a valid size to be checked against.
void readPlacement(Arguments& arguments, RenderOptions& options) {
    const std::vector<Arguments::Value> placement = arguments.values("placement");
    if (options.kind != RenderKind::Queens || placement.empty() || options.cols == 0) return;
    arguments.check(placement.back().index, [&] {
        options.placement = typedPlacement(placement.back().text, options.cols);
    });
}

// The last --start C R counts, clamped to the board.
void readStart(Arguments& arguments, RenderOptions& options) {
    const std::vector<Arguments::Value> start = arguments.values("start");
    if (options.kind != RenderKind::Tour || start.size() < 2) return;
    const Arguments::Value& col = start[start.size() - 2];
    const Arguments::Value& row = start.back();
    arguments.check(col.index, [&] {
        options.startCol = startValue(col.text, translate("cli", "Startspalte"), options.cols);
    });
    arguments.check(row.index, [&] {
        options.startRow = startValue(row.text, translate("cli", "Startzeile"), options.rows);
    });
}

// The picture's file and its format: the last -o counts.
void readOutput(Arguments& arguments, RenderOptions& options) {
    const std::vector<Arguments::Value> output = arguments.values("output");
    if (output.empty()) {
        arguments.fail(arguments.end(),
                       ArgumentError(translate("cli", "Bilddatei fehlt: -o DATEI")));
        return;
    }
    const std::string& name = output.back().text;
    arguments.check(output.back().index, [&] {
        // Qt names files in UTF-8: other bytes would become another name.
        if (!isValidUtf8(name))
            throw ArgumentError(
                fill(translate("cli", "Bilddatei %1: der Name ist kein gültiges UTF-8"),
                     {quoted(name)}));
        options.file = QString::fromStdString(name);
        // "-" (or /dev/stdout, which must not be replaced even where stdout is a file): a PNG
        // on standard output, for a pipe.
        if (isStandardOutput(options.file)) return;
        options.pdf = options.file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
        if (options.pdf) return;
        const std::optional<PictureFormat> format = pictureFormatOf(options.file);
        // A pipe, a FIFO or a device has no ending to choose by (-o /dev/stdout): a PNG.
        if (!format && isSpecialFile(name)) return;
        if (!format)
            throw ArgumentError(fill(translate("cli", "Bilddatei %1: unbekannter Dateityp "
                                                      "(erlaubt sind .png, .svg und .pdf)"),
                                     {quoted(name)}));
        options.format = *format;
    });
}

} // namespace

bool isStandardOutput(const QString& file) {
    return file == QLatin1String("-") || file == QLatin1String("/dev/stdout");
}

RenderOptions parseRenderOptions(Arguments& arguments) {
    RenderOptions options;
    const std::vector<Arguments::Value> positional = arguments.positionals();
    const std::string kind = readKind(arguments, positional, options);
    // Without a kind there is no telling which sizes and options belong.
    if (kind == "queens" || kind == "tour") {
        refuseOtherKindsOptions(arguments, options.kind == RenderKind::Queens);
        readSizes(arguments, positional, options);
        readPlacement(arguments, options);
        options.puzzle = arguments.isSet("puzzle");
        options.superQueens = arguments.isSet("super");
        options.gap = arguments.isSet("gap");
        options.path = arguments.isSet("path");
        options.budget = readBudget(arguments, options.budget);
        readStart(arguments, options);
    }
    options.crop = arguments.isSet("crop");
    readOutput(arguments, options);
    arguments.throwFirstError();
    return options;
}

} // namespace cli
