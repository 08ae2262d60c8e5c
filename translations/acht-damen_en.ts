<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Application</name>
    <message>
        <source>Sucht, zählt und zeigt alle Belegungen eines N x N-Bretts (N = 4 bis 16) mit N Damen,
die einander nicht schlagen; auch mit Superdamen und als Spiel, in dem Sie die Damen
selbst setzen.
</source>
        <translation>Finds, counts and shows every placement of N queens on an N x N board (N = 4 to 16)
that do not attack each other; also with super queens, and as a game in which you
place the queens yourself.
</translation>
    </message>
    <message>
        <source>Sucht einen Rösselsprung über ein Brett von 4 x 4 bis 18 x 18 Feldern, der jedes Feld
genau einmal betritt, mit der Heuristik oder vollständig mit Lückentest; auch als
Spiel, in dem Sie den Weg selbst legen.
</source>
        <translation>Searches for a knight&apos;s tour over a board of 4 x 4 to 18 x 18 squares that enters
every square exactly once, by the heuristic or exhaustively with the gap test; also as
a game in which you lay the path yourself.
</translation>
    </message>
    <message>
        <source>Aufruf: %1 [OPTION]
</source>
        <translation>Usage: %1 [OPTION]
</translation>
    </message>
    <message>
        <source>  -h, --help     diese Hilfe zeigen
  -v, --version  die Version zeigen
Dazu versteht das Programm die Optionen von Qt, etwa -platform NAME oder -style NAME.
</source>
        <translation>  -h, --help     show this help
  -v, --version  show the version
The program also understands Qt&apos;s options, such as -platform NAME or -style NAME.
</translation>
    </message>
    <message>
        <source>Hilfe: %1 --help
</source>
        <translation>Help: %1 --help
</translation>
    </message>
    <message>
        <source>unbekannte Option &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unerwartetes Argument &apos;%1&apos;</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Acht-Damen-Problem</source>
        <translation>Eight Queens Puzzle</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine gültige ganze Zahl.</source>
        <translation>&apos;%1&apos; is not a valid whole number.</translation>
    </message>
    <message>
        <source>Rösselsprung</source>
        <translation>Knight&apos;s Tour</translation>
    </message>
</context>
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Schachbrett %1 × %2</source>
        <translation>Chessboard %1 × %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>BoardPages</name>
    <message>
        <source>Das PDF konnte nicht als „%1“ gespeichert werden: %2.</source>
        <translation>The PDF could not be saved as “%1”: %2.</translation>
    </message>
    <message>
        <source>Der Drucker hat das Drucken nicht begonnen.</source>
        <translation>The printer did not start printing.</translation>
    </message>
</context>
<context>
    <name>DurationText</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>GameForm</name>
    <message>
        <source>   Einstellungen</source>
        <translation>   Settings</translation>
    </message>
    <message>
        <source>Rösselsprung</source>
        <translation>Knight&apos;s Tour</translation>
    </message>
    <message>
        <source>Acht-Damen-Problem</source>
        <translation>Eight Queens Puzzle</translation>
    </message>
    <message>
        <source>Einzelschritt: F8 zeigt den nächsten Schritt.</source>
        <translation>Single steps: F8 shows the next step.</translation>
    </message>
    <message>
        <source>Nicht mehr anzeigen</source>
        <translation>Don&apos;t show again</translation>
    </message>
    <message>
        <source>Diese Stellung lässt sich nicht vervollständigen.</source>
        <translation>This position cannot be completed.</translation>
    </message>
    <message>
        <source>-arbeitsblatt.pdf</source>
        <translation>-worksheet.pdf</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Neues Spiel</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Hinweis</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>Bild &amp;speichern…</source>
        <translation>&amp;Save Picture…</translation>
    </message>
    <message>
        <source>Bild &amp;kopieren</source>
        <translation>&amp;Copy Picture</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Spielregeln</source>
        <translation>&amp;Rules</translation>
    </message>
    <message>
        <source>&amp;Tastenkürzel</source>
        <translation>&amp;Keyboard Shortcuts</translation>
    </message>
    <message>
        <source>&amp;Über Acht-Damen-Problem</source>
        <translation>&amp;About Eight Queens Puzzle</translation>
    </message>
    <message>
        <source>&amp;Lösen</source>
        <translation>&amp;Solve</translation>
    </message>
    <message>
        <source>&amp;Drucken…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern…</source>
        <translation>Save as P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Arbeitsblatt als PDF speichern…</source>
        <translation>Save &amp;Worksheet as PDF…</translation>
    </message>
</context>
<context>
    <name>LessonPages</name>
    <message>
        <source>Acht-Damen-Problem – %1</source>
        <translation>Eight Queens Puzzle – %1</translation>
    </message>
    <message>
        <source>Damen auf dem %1-Brett</source>
        <translation>Queens on the %1 board</translation>
    </message>
    <message>
        <source>Damen auf dem %1-Brett, Stellung %2</source>
        <translation>Queens on the %1 board, position %2</translation>
    </message>
    <message>
        <source>Damen auf dem %1-Brett, Belegung %2</source>
        <translation>Queens on the %1 board, placement %2</translation>
    </message>
    <message>
        <source>Rösselsprung auf %1 Feldern</source>
        <translation>Knight&apos;s tour on %1 squares</translation>
    </message>
    <message>
        <source>Rösselsprung auf %1 Feldern ab %2</source>
        <translation>Knight&apos;s tour on %1 squares from %2</translation>
    </message>
    <message>
        <source>Kein Rösselsprung gefunden.</source>
        <translation>No knight&apos;s tour found.</translation>
    </message>
    <message>
        <source>Weg: %1 – ein geschlossener Rösselsprung: Vom letzten Feld führt ein Springerzug zurück zum ersten.</source>
        <translation>Path: %1 – a closed tour: a knight&apos;s move leads from the last square back to the first.</translation>
    </message>
    <message>
        <source>Weg: %1</source>
        <translation>Path: %1</translation>
    </message>
    <message>
        <source>Stelle %1 Damen so auf das Brett, dass keine eine andere schlägt: keine zwei in derselben Reihe, Spalte oder Diagonale.</source>
        <translation>Place %1 queens on the board so that none attacks another: no two in the same row, column or diagonal.</translation>
    </message>
    <message>
        <source>Der Springer beginnt auf %1. Trage die Züge 2 bis %2 so ein, dass er mit Springerzügen jedes Feld genau einmal betritt.</source>
        <translation>The knight starts on %1. Write in the moves 2 to %2 so that it enters every square exactly once by knight&apos;s moves.</translation>
    </message>
    <message>
        <source>die %1 wesentlich verschiedenen Belegungen des %2-Bretts</source>
        <translation>the %1 essentially different placements of the %2 board</translation>
    </message>
    <message>
        <source>die %1 Belegungen des %2-Bretts</source>
        <translation>the %1 placements of the %2 board</translation>
    </message>
    <message>
        <source>Je Belegung von der obersten Reihe an die Spalte jeder Dame: 1 bis 9, dann A bis G für 10 bis 16.</source>
        <translation>Each placement gives, from the top row down, the column of each queen: 1 to 9, then A to G for 10 to 16.</translation>
    </message>
    <message>
        <source>Jede steht für ihre Klasse: die Belegungen, die durch Drehen und Spiegeln des Bretts aus ihr entstehen.</source>
        <translation>Each stands for its class: the placements that turning and mirroring the board make of it.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Tempo</source>
        <translation>&amp;Speed</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Tasten:&lt;/b&gt; Tab führt durch die Einstellungen zum Brett. Auf dem Brett bewegen die Pfeiltasten die Markierung, Leertaste oder Eingabe setzt dort wie ein Klick, N springt zum nächsten möglichen Feld. %1 zeigt einen Hinweis, %2 nimmt einen Zug zurück, %3 wiederholt ihn, %4 beginnt ein neues Spiel.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Keys:&lt;/b&gt; Tab goes through the settings to the board. On the board the arrow keys move the marker, Space or Enter acts there like a click, N jumps to the next possible square. %1 shows a hint, %2 takes a move back, %3 makes it again, %4 starts a new game.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Tasten:&lt;/b&gt; Tab führt durch die Einstellungen zum Brett. Auf dem Brett bewegen die Pfeiltasten die Markierung, Leertaste oder Eingabe setzt dort wie ein Klick. %1 zeigt einen Hinweis, %2 nimmt einen Zug zurück, %3 wiederholt ihn, %4 beginnt ein neues Spiel.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Keys:&lt;/b&gt; Tab goes through the settings to the board. On the board the arrow keys move the marker, Space or Enter acts there like a click. %1 shows a hint, %2 takes a move back, %3 makes it again, %4 starts a new game.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Rösselsprung:&lt;/b&gt; Der Springer soll jedes Feld des Bretts genau einmal betreten, Zug um Zug mit Springerzügen (zwei Felder in eine Richtung und eines quer dazu).&lt;/p&gt;&lt;p&gt;&lt;b&gt;Berechnung&lt;/b&gt; sucht einen solchen Weg vom Startfeld aus: mit der Heuristik (zuerst das Feld mit den wenigsten Weiterzügen) höchstens eine Sekunde lang, mit &lt;b&gt;Lückensuche&lt;/b&gt; vollständig, wobei jeder Weg verworfen wird, der ein freies Feld unerreichbar macht. &lt;b&gt;Abbruch&lt;/b&gt; hält die Suche an. Das Startfeld zählt X als Spalte von links und Y als Reihe von oben: Y = 1 ist die oberste Reihe, die das Brett mit der höchsten Zahl beschriftet.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Spielmodus:&lt;/b&gt; Das erste Feld ist frei wählbar, danach nur ein rot markiertes Feld einen Springerzug weiter; mit &lt;b&gt;Heuristik&lt;/b&gt; steht auf jedem die Zahl seiner Weiterzüge. Ein Klick auf ein betretenes Feld nimmt den Weg bis vor dieses Feld zurück. Gelöst ist das Spiel, wenn alle Felder betreten sind.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Knight&apos;s tour:&lt;/b&gt; the knight is to enter every square of the board exactly once, move by move with knight&apos;s moves (two squares in one direction and one across).&lt;/p&gt;&lt;p&gt;&lt;b&gt;Compute&lt;/b&gt; searches for such a path from the start square: with the heuristic (the square with the fewest onward moves first) for at most one second, with &lt;b&gt;Gap search&lt;/b&gt; exhaustively, dropping every path that leaves a free square unreachable. &lt;b&gt;Stop&lt;/b&gt; halts the search. The start square counts X as the column from the left and Y as the row from the top: Y = 1 is the top row, the one the board labels with the highest number.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Play mode:&lt;/b&gt; the first square is free to choose, after that only a square marked red, one knight&apos;s move on; with &lt;b&gt;Heuristic&lt;/b&gt; each shows its number of onward moves. A click on a square already entered takes the path back to just before it. The game is solved when every square has been entered.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Acht-Damen-Problem:&lt;/b&gt; N Damen sollen so auf einem N x N-Brett stehen, dass keine eine andere schlägt: keine zwei in derselben Reihe, Spalte oder Diagonale. &lt;b&gt;Superdamen&lt;/b&gt; ziehen zudem wie ein Springer.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Simulation&lt;/b&gt; sucht alle Belegungen: Sie setzt die Damen Reihe für Reihe und nimmt eine zurück, sobald keine freie Spalte bleibt. Sie zählt die Belegungen und listet sie in der &lt;b&gt;Belegungstabelle&lt;/b&gt;; ein Klick auf einen Eintrag zeigt die Belegung. &lt;b&gt;Abbruch&lt;/b&gt; hält die Suche an.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Spielmodus:&lt;/b&gt; Ein Klick setzt eine Dame oder nimmt sie weg; jede bedrohte Dame wird rot durchgestrichen. Gelöst ist das Spiel, wenn N Damen stehen und keine bedroht ist.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Eight queens puzzle:&lt;/b&gt; N queens are to stand on an N x N board so that none attacks another: no two in the same row, column or diagonal. &lt;b&gt;Super queens&lt;/b&gt; also move like a knight.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Simulation&lt;/b&gt; searches for every placement: it places the queens row by row and takes one back as soon as no free column is left. It counts the placements and lists them in the &lt;b&gt;Placement table&lt;/b&gt;; a click on an entry shows the placement. &lt;b&gt;Stop&lt;/b&gt; halts the search.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Play mode:&lt;/b&gt; a click places a queen or removes it; every attacked queen is crossed out in red. The game is solved when N queens stand and none is attacked.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Spielregeln</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>zur nächsten Einstellung, dann zum Brett</source>
        <translation>to the next setting, then to the board</translation>
    </message>
    <message>
        <source>Pfeiltasten</source>
        <translation>Arrow keys</translation>
    </message>
    <message>
        <source>die Markierung auf dem Brett bewegen</source>
        <translation>move the marker on the board</translation>
    </message>
    <message>
        <source>Leertaste, Eingabe</source>
        <translation>Space, Enter</translation>
    </message>
    <message>
        <source>auf dem markierten Feld ziehen wie mit einem Klick</source>
        <translation>move on the marked square as with a click</translation>
    </message>
    <message>
        <source>zum nächsten möglichen Feld springen</source>
        <translation>jump to the next possible square</translation>
    </message>
    <message>
        <source>Tastenkürzel</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Acht-Damen-Problem %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Das Acht-Damen-Problem und der Rösselsprung: suchen, zählen und selbst spielen.&lt;/p&gt;&lt;p&gt;Lizenz: GNU GPL Version 3 oder später (GPLv3+). Dies ist freie Software: Sie dürfen sie ändern und weitergeben. Es gibt keine Garantie, soweit das Gesetz es zulässt.&lt;/p&gt;&lt;p&gt;Gebaut mit Qt %2, läuft mit Qt %3.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Eight Queens Puzzle %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The eight queens puzzle and the knight&apos;s tour: search, count and play yourself.&lt;/p&gt;&lt;p&gt;License: GNU GPL version 3 or later (GPLv3+). This is free software: you are free to change and redistribute it. There is no warranty, to the extent permitted by law.&lt;/p&gt;&lt;p&gt;Built with Qt %2, running with Qt %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Über Acht-Damen-Problem</source>
        <translation>About Eight Queens Puzzle</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Lösen&lt;/b&gt; (%1) vervollständigt das Spiel von der Stellung aus, Zug um Zug im eingestellten Tempo; jeder Zug lässt sich zurücknehmen. Lässt sich die Stellung nicht vervollständigen, sagt es die Statuszeile.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Solve&lt;/b&gt; (%1) completes the game from the position on the board, move by move at the tempo set; every move can be undone. If the position cannot be completed, the status line says so.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Ansicht:&lt;/b&gt; %1 und %2 zeigen die nächste und die vorige Belegung der Tabelle, %3 dreht die gezeigte um eine Vierteldrehung, %4 spiegelt sie. &lt;b&gt;Nur wesentlich verschiedene&lt;/b&gt; (%5) listet eine Belegung je Klasse von Belegungen, die Drehen und Spiegeln ineinander überführen, mit der Zahl der Belegungen ihrer Klasse in Klammern: 15863724 (8). In der Tabelle steht ein Zeichen je Reihe, von der ersten Reihe an: die Ziffer oder der Buchstabe einer Reihe ist die Spalte ihrer Dame (1 bis 9, dann A = 10 bis G = 16).&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;View:&lt;/b&gt; %1 and %2 show the next and the previous placement of the table, %3 turns the one shown by a quarter, %4 mirrors it. &lt;b&gt;Essentially different only&lt;/b&gt; (%5) lists one placement per class of placements that turning and mirroring carry into each other, with the number of placements of its class in brackets: 15863724 (8). The table has one character per row, from the first row on: the digit or letter of a row is the column of its queen (1 to 9, then A = 10 to G = 16).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Ansicht:&lt;/b&gt; Der Weg des Spielmodus oder der zuletzt berechnete Rösselsprung Zug um Zug: %1 zeigt das leere Brett, %2 und %3 gehen einen Zug zurück und vor, %4 zeigt den ganzen Weg, %5 spielt ihn im eingestellten Tempo ab; &lt;b&gt;Weg zeigen&lt;/b&gt; (%6) zieht ihn als Linie über das Brett. Ein gelöster Weg heißt geschlossen, wenn vom letzten Feld ein Springerzug zurück zum ersten führt, sonst offen.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;View:&lt;/b&gt; the path of the play mode or the knight&apos;s tour computed last, move by move: %1 shows the empty board, %2 and %3 go one move back and forward, %4 shows the whole path, %5 plays it through at the tempo set; &lt;b&gt;Show Path&lt;/b&gt; (%6) draws it as a line over the board. A solved path is called closed when a knight&apos;s move leads from its last square back to the first, else open.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Hinweis&lt;/b&gt; (%1) markiert mit einem grünen Ring ein Feld, über das sich der Springerzug noch vollenden lässt; die Heuristik sucht es höchstens eine Sekunde lang. Lassen sich die vollständigen Springerzüge, die mit dem Weg beginnen, in einer halben Sekunde zählen, nennt die Statuszeile auch ihre Zahl.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Hint&lt;/b&gt; (%1) rings in green a square by way of which the knight&apos;s tour can still be completed; the heuristic searches for it for at most one second. Where the complete knight&apos;s tours that begin with the path can be counted within half a second, the status line also gives their number.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>das PDF-Dokument ließ sich nicht erstellen</source>
        <translation>the PDF document could not be made</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>der Ordner existiert nicht</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>der Ordner ist eine Datei</source>
        <translation>the folder is a file</translation>
    </message>
    <message>
        <source>unter diesem Namen steht ein Ordner</source>
        <translation>a folder has this name</translation>
    </message>
    <message>
        <source>keine Schreibberechtigung</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>Schreibfehler</source>
        <translation>write error</translation>
    </message>
    <message>
        <source>das Bild ließ sich nicht kodieren</source>
        <translation>the picture could not be encoded</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>cancelled</translation>
    </message>
</context>
<context>
    <name>PictureSaving</name>
    <message>
        <source>Das Bild kann nicht als „%1“ gespeichert werden: Bilder werden als PNG (.png) oder SVG (.svg) gespeichert.</source>
        <translation>The picture cannot be saved as “%1”: pictures are saved as PNG (.png) or SVG (.svg).</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht als „%1“ gespeichert werden: %2.</source>
        <translation>The picture could not be saved as “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>PlacementList</name>
    <message>
        <source>Belegung als Text kopieren</source>
        <translation>Copy placement as text</translation>
    </message>
</context>
<context>
    <name>PuzzleTexts</name>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Zug %1</source>
        <translation>move %1</translation>
    </message>
    <message>
        <source>Positionieren Sie %1 Superdamen auf dem Spielfeld!</source>
        <translation>Place %1 super queens on the board!</translation>
    </message>
    <message>
        <source>Positionieren Sie %1 Damen auf dem Spielfeld!</source>
        <translation>Place %1 queens on the board!</translation>
    </message>
    <message>
        <source>Gelöst! Keine der %1 Superdamen ist bedroht. In der Belegungstabelle steht diese Stellung als %2.</source>
        <translation>Solved! None of the %1 super queens is attacked. The placement table lists this placement as %2.</translation>
    </message>
    <message>
        <source>Gelöst! Keine der %1 Damen ist bedroht. In der Belegungstabelle steht diese Stellung als %2.</source>
        <translation>Solved! None of the %1 queens is attacked. The placement table lists this placement as %2.</translation>
    </message>
    <message>
        <source>Hinweis: Eine Dame auf %1 führt zu einer vollständigen Belegung.</source>
        <translation>Hint: a queen on %1 leads to a complete placement.</translation>
    </message>
    <message>
        <source>Kein Hinweis: Mit diesen Superdamen lässt sich keine vollständige Belegung mehr erreichen. Nehmen Sie Damen zurück (Rückgängig).</source>
        <translation>No hint: with these super queens no complete placement can be reached any more. Take queens back (Undo).</translation>
    </message>
    <message>
        <source>Kein Hinweis: Mit diesen Damen lässt sich keine vollständige Belegung mehr erreichen. Nehmen Sie Damen zurück (Rückgängig).</source>
        <translation>No hint: with these queens no complete placement can be reached any more. Take queens back (Undo).</translation>
    </message>
    <message>
        <source>Keine Dame steht auf dem Brett.</source>
        <translation>No queen is on the board.</translation>
    </message>
    <message>
        <source>Eine Dame auf %1.</source>
        <translation>One queen on %1.</translation>
    </message>
    <message>
        <source>%1 Damen auf %2.</source>
        <translation>%1 queens on %2.</translation>
    </message>
    <message>
        <source>Keine ist bedroht.</source>
        <translation>None is attacked.</translation>
    </message>
    <message>
        <source>Bedroht: %1.</source>
        <translation>Attacked: %1.</translation>
    </message>
    <message>
        <source>Dame, bedroht</source>
        <translation>queen, attacked</translation>
    </message>
    <message>
        <source>Dame</source>
        <translation>queen</translation>
    </message>
    <message>
        <source>damen-%1.png</source>
        <translation>queens-%1.png</translation>
    </message>
    <message>
        <source>Markieren Sie einen vollständigen Springerzug!</source>
        <translation>Mark a complete knight&apos;s tour!</translation>
    </message>
    <message>
        <source>Gelöst! Ihr Springerzug ist vollständig: Er betritt alle %1 Felder genau einmal.</source>
        <translation>Solved! Your knight&apos;s tour is complete: it enters all %1 squares exactly once.</translation>
    </message>
    <message>
        <source>Sackgasse: Von %1 aus erreicht der Springer kein freies Feld mehr, %2 Felder sind noch frei. Nehmen Sie Züge zurück (Rückgängig).</source>
        <translation>Dead end: from %1 the knight reaches no free square any more, %2 squares are still free. Take moves back (Undo).</translation>
    </message>
    <message>
        <source>Kein Springerzug: %1 ist von %2 aus nicht mit einem Springerzug zu erreichen. Die roten Punkte zeigen, wohin der Springer ziehen kann.</source>
        <translation>Not a knight&apos;s move: %1 cannot be reached from %2 with a knight&apos;s move. The red dots show where the knight can go.</translation>
    </message>
    <message>
        <source>Hinweis: Von %1 aus lässt sich ein vollständiger Springerzug legen.</source>
        <translation>Hint: a complete knight&apos;s tour can be laid from %1.</translation>
    </message>
    <message>
        <source>Hinweis: Über %1 lässt sich der Springerzug vollenden.</source>
        <translation>Hint: the knight&apos;s tour can be completed by way of %1.</translation>
    </message>
    <message>
        <source>Kein Hinweis: In einer Sekunde wurde kein vollständiger Springerzug von hier aus gefunden.</source>
        <translation>No hint: no complete knight&apos;s tour from here was found within one second.</translation>
    </message>
    <message>
        <source>Kein Hinweis: Auf diesem Brett gibt es keinen vollständigen Springerzug.</source>
        <translation>No hint: there is no complete knight&apos;s tour on this board.</translation>
    </message>
    <message>
        <source>Kein Hinweis: Von hier aus lässt sich der Springerzug nicht mehr vollenden. Nehmen Sie Züge zurück (Rückgängig).</source>
        <translation>No hint: the knight&apos;s tour cannot be completed from here any more. Take moves back (Undo).</translation>
    </message>
    <message>
        <source>Noch kein Feld genommen: Der Weg kann auf jedem Feld beginnen.</source>
        <translation>No square taken yet: the path may start on any square.</translation>
    </message>
    <message>
        <source>Weg mit einem Feld: %1.</source>
        <translation>Path of one square: %1.</translation>
    </message>
    <message>
        <source>Weg mit %1 Feldern: %2.</source>
        <translation>Path of %1 squares: %2.</translation>
    </message>
    <message>
        <source>Letzter Zug: %1 auf %2.</source>
        <translation>Last move: %1 on %2.</translation>
    </message>
    <message>
        <source>Der Weg ist vollständig.</source>
        <translation>The path is complete.</translation>
    </message>
    <message>
        <source>Kein Feld ist mehr erreichbar.</source>
        <translation>No square can be reached any more.</translation>
    </message>
    <message>
        <source>Mögliche nächste Felder: %1.</source>
        <translation>Possible next squares: %1.</translation>
    </message>
    <message>
        <source>möglich</source>
        <translation>possible</translation>
    </message>
    <message>
        <source>möglich, %1 Weiterzüge</source>
        <translation>possible, %1 onward moves</translation>
    </message>
    <message>
        <source>Leeres Brett.</source>
        <translation>Empty board.</translation>
    </message>
    <message>
        <source>springer-%1x%2.png</source>
        <translation>knight-%1x%2.png</translation>
    </message>
    <message>
        <source>Es ist ein geschlossener Springerweg: Vom letzten Feld führt ein Springerzug zurück zum ersten.</source>
        <translation>It is a closed knight&apos;s tour: a knight&apos;s move leads from the last square back to the first.</translation>
    </message>
    <message>
        <source>Es ist ein offener Springerweg: Vom letzten Feld führt kein Springerzug zurück zum ersten.</source>
        <translation>It is an open knight&apos;s tour: no knight&apos;s move leads from the last square back to the first.</translation>
    </message>
    <message numerus="yes">
        <source>Auf diesem Brett gibt es %n vollständige Springerzüge (jedes Anfangsfeld und jede Richtung für sich gezählt).</source>
        <translation>
            <numerusform>This board has exactly %n complete knight&apos;s tour (each start square and each direction counted on its own).</numerusform>
            <numerusform>This board has %n complete knight&apos;s tours (each start square and each direction counted on its own).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n vollständige Springerzüge beginnen mit diesem Weg.</source>
        <translation>
            <numerusform>Exactly %n complete knight&apos;s tour begins with this path.</numerusform>
            <numerusform>%n complete knight&apos;s tours begin with this path.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QueensMode</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Simulation abgebrochen: Bis dahin %1 Belegungen gefunden, die Zahl ist nicht vollständig.</source>
        <translation>Simulation stopped: %1 placements found until then, the count is not complete.</translation>
    </message>
    <message>
        <source>Simulation beendet: %1 Belegungen gefunden.</source>
        <translation>Simulation finished: %1 placements found.</translation>
    </message>
    <message>
        <source>Dauer: %1.</source>
        <translation>Time: %1.</translation>
    </message>
    <message>
        <source>Belegungen bisher: %1.</source>
        <translation>Placements so far: %1.</translation>
    </message>
</context>
<context>
    <name>QueensPanel</name>
    <message>
        <source>Einstellungen der Damen</source>
        <translation>Queens settings</translation>
    </message>
    <message>
        <source>Feldgröße</source>
        <translation>Board size</translation>
    </message>
    <message>
        <source>Dauer der letzten Suche</source>
        <translation>Time of the last search</translation>
    </message>
    <message>
        <source>0,00 s</source>
        <translation>0,00 s</translation>
    </message>
    <message>
        <source>Belegungen</source>
        <translation>Placements</translation>
    </message>
    <message>
        <source>Zahl der gefundenen Belegungen</source>
        <translation>Number of placements found</translation>
    </message>
    <message>
        <source>Sucht alle Belegungen des Bretts; ein zweiter Klick hält die Suche an.</source>
        <translation>Finds every placement on the board; a second click stops the search.</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Selbst Damen setzen: ein Klick auf ein Feld setzt oder nimmt eine Dame, jede bedrohte Dame wird rot durchgestrichen.</source>
        <translation>Place queens yourself: a click on a square puts a queen there or takes it away; every attacked queen is crossed out in red.</translation>
    </message>
    <message>
        <source>Spielmodus</source>
        <translation>Play mode</translation>
    </message>
    <message>
        <source>Zeigt die Suche Schritt für Schritt auf dem Brett; ohne sie ist die Suche schneller.</source>
        <translation>Shows the search step by step on the board; without it the search is faster.</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Trägt jede gefundene Belegung in die Liste unten ein.</source>
        <translation>Lists every placement found in the table below.</translation>
    </message>
    <message>
        <source>Belegungstabelle</source>
        <translation>Placement table</translation>
    </message>
    <message>
        <source>Felder je Seite des Bretts (4 bis 16), so viele Damen werden gesetzt.</source>
        <translation>Squares per side of the board (4 to 16); that many queens are placed.</translation>
    </message>
    <message>
        <source>Superdamen ziehen auch wie ein Springer: Sie dürfen einander auch nicht einen Rösselsprung entfernt stehen.</source>
        <translation>Super queens also move like a knight: no two may stand a knight&apos;s move apart either.</translation>
    </message>
    <message>
        <source>Superdamen</source>
        <translation>Super queens</translation>
    </message>
    <message>
        <source>Jede Zeile ist eine Belegung, von der obersten Reihe an: je Reihe die Spalte ihrer Dame, 1 bis 9, dann A = Spalte 10 bis G = Spalte 16. Ein Klick zeigt sie auf dem Brett; Strg+C kopiert das Bild des Bretts, Strg+Umschalt+C den Text.</source>
        <translation>Each line is a placement, from the top row down: for each row the column of its queen, 1 to 9, then A = column 10 to G = column 16. A click shows it on the board; Ctrl+C copies the board picture, Ctrl+Shift+C the text.</translation>
    </message>
</context>
<context>
    <name>QueensView</name>
    <message>
        <source>&amp;Nächste Stellung</source>
        <translation>&amp;Next Placement</translation>
    </message>
    <message>
        <source>&amp;Vorige Stellung</source>
        <translation>&amp;Previous Placement</translation>
    </message>
    <message>
        <source>&amp;Drehen</source>
        <translation>&amp;Turn</translation>
    </message>
    <message>
        <source>&amp;Spiegeln</source>
        <translation>&amp;Mirror</translation>
    </message>
    <message>
        <source>Nur &amp;wesentlich verschiedene</source>
        <translation>&amp;Essentially Different Only</translation>
    </message>
    <message>
        <source>Nur wesentlich verschiedene: %1 Klassen unter %2 Belegungen; in Klammern steht, wie viele Belegungen Drehen und Spiegeln aus jeder machen.</source>
        <translation>Essentially different only: %1 classes among %2 placements; the brackets say how many placements turning and mirroring make of each.</translation>
    </message>
    <message>
        <source>In Klammern steht, wie viele Belegungen Drehen und Spiegeln aus jeder machen.</source>
        <translation>The brackets say how many placements turning and mirroring make of each.</translation>
    </message>
    <message>
        <source>Nur wesentlich verschiedene: Es gibt mehr Klassen, gezeigt sind die ersten %1.</source>
        <translation>Essentially different only: there are more classes; the first %1 are shown.</translation>
    </message>
    <message>
        <source>Nur wesentlich verschiedene: %1 Klassen; die Tabelle der Belegungen ist nicht vollständig, die Liste der Klassen ist es.</source>
        <translation>Essentially different only: %1 classes; the table of placements is not complete, the list of classes is.</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>der Pfad führt über den Verweis eines anderen Benutzers in einem Ordner, in den alle schreiben dürfen</source>
        <translation>the path leads through another user&apos;s link in a folder that everyone may write to</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>SVG-Bild (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>Als PDF speichern</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
</context>
<context>
    <name>SearchTexts</name>
    <message>
        <source>Reihe %1: Dame auf %2</source>
        <translation>Row %1: queen on %2</translation>
    </message>
    <message>
        <source>Reihe %1: Dame von %2 genommen</source>
        <translation>Row %1: queen taken from %2</translation>
    </message>
    <message>
        <source>Reihe %1: %2 wird von der Dame auf %3 senkrecht bedroht</source>
        <translation>Row %1: %2 is attacked along its column by the queen on %3</translation>
    </message>
    <message>
        <source>Reihe %1: %2 wird von der Dame auf %3 schräg bedroht</source>
        <translation>Row %1: %2 is attacked diagonally by the queen on %3</translation>
    </message>
    <message>
        <source>Reihe %1: %2 wird von der Dame auf %3 im Rösselsprung bedroht</source>
        <translation>Row %1: %2 is attacked by a knight&apos;s move from the queen on %3</translation>
    </message>
    <message>
        <source>Reihe %1 hat kein freies Feld mehr: zurück zu Reihe %2</source>
        <translation>Row %1 has no free square left: back to row %2</translation>
    </message>
    <message>
        <source>Reihe %1 hat kein freies Feld: zurück zu Reihe %2</source>
        <translation>Row %1 has no free square: back to row %2</translation>
    </message>
    <message>
        <source>Zug %1 auf %2</source>
        <translation>Move %1 to %2</translation>
    </message>
    <message>
        <source>%1 (Weiterzüge: %2)</source>
        <translation>%1 (onward moves: %2)</translation>
    </message>
    <message>
        <source>Zug %1 auf %2, weiter nach %3</source>
        <translation>Move %1 to %2, on to %3</translation>
    </message>
    <message>
        <source>Zug auf %1 zurückgenommen</source>
        <translation>Move to %1 taken back</translation>
    </message>
    <message>
        <source>%1 wäre nicht mehr zu erreichen</source>
        <translation>%1 could no longer be reached</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Sackgassen auf %1, %2 und %3: Jedes hat nur noch ein freies Nachbarfeld</source>
        <translation>Dead ends on %1, %2 and %3: each has only one free neighbour left</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>Systemfehler %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>kein Platz mehr auf dem Gerät</source>
        <translation>no space left on the device</translation>
    </message>
    <message>
        <source>das Kontingent ist erschöpft</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>die Datei ist zu groß</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>Ein-/Ausgabefehler</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>der Name ist zu lang</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>die Datei oder ihr Ordner existiert nicht</source>
        <translation>the file or its folder does not exist</translation>
    </message>
    <message>
        <source>ein Teil des Pfads ist kein Ordner</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>unter diesem Namen steht ein Ordner</source>
        <translation>a folder has this name</translation>
    </message>
    <message>
        <source>die Verweise des Pfads bilden eine Schleife</source>
        <translation>the links of the path form a loop</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>no permission</translation>
    </message>
    <message>
        <source>zu viele offene Dateien</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>nicht genug Speicher</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>das Gerät gibt es nicht</source>
        <translation>the device does not exist</translation>
    </message>
    <message>
        <source>die Datei wird gerade ausgeführt</source>
        <translation>the file is being run</translation>
    </message>
    <message>
        <source>das Dateisystem ist schreibgeschützt</source>
        <translation>the file system is read-only</translation>
    </message>
</context>
<context>
    <name>Tempo</name>
    <message>
        <source>so schnell wie möglich</source>
        <translation>as fast as possible</translation>
    </message>
    <message>
        <source>Einzelschritt</source>
        <translation>Single steps</translation>
    </message>
    <message>
        <source>1 Zug je Sekunde</source>
        <translation>1 move per second</translation>
    </message>
    <message>
        <source>%1 Züge je Sekunde</source>
        <translation>%1 moves per second</translation>
    </message>
</context>
<context>
    <name>TempoMenu</name>
    <message>
        <source>&amp;Nächster Schritt</source>
        <translation>&amp;Next Step</translation>
    </message>
</context>
<context>
    <name>TourDisplay</name>
    <message>
        <source>Zeit: %1 s</source>
        <translation>Time: %1 s</translation>
    </message>
    <message>
        <source>Schritte: %1</source>
        <translation>Steps: %1</translation>
    </message>
    <message>
        <source>Tiefe: %1</source>
        <translation>Depth: %1</translation>
    </message>
    <message>
        <source>-X-</source>
        <translation>-X-</translation>
    </message>
</context>
<context>
    <name>TourMode</name>
    <message>
        <source>Abbruch</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Berechnung</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Rösselsprung von %1 aus gefunden.</source>
        <translation>Knight&apos;s tour from %1 found.</translation>
    </message>
    <message>
        <source>Berechnung abgebrochen: Der Weg ist nicht vollständig.</source>
        <translation>Computation stopped: the path is not complete.</translation>
    </message>
    <message>
        <source>Von %1 aus gibt es keinen Rösselsprung.</source>
        <translation>There is no knight&apos;s tour from %1.</translation>
    </message>
    <message>
        <source>Kein Rösselsprung von %1 aus: Die Heuristik hat in einer Sekunde keinen gefunden.</source>
        <translation>No knight&apos;s tour from %1: the heuristic found none within one second.</translation>
    </message>
    <message>
        <source>Die Suche läuft.</source>
        <translation>The search is running.</translation>
    </message>
    <message>
        <source>Kein Springerweg gefunden.</source>
        <translation>No knight&apos;s tour found.</translation>
    </message>
    <message>
        <source>Springerweg gefunden: %1.</source>
        <translation>Knight&apos;s tour found: %1.</translation>
    </message>
    <message>
        <source>Die Suche läuft, ihr Weg hat %1 Felder: %2.</source>
        <translation>The search is running, its path has %1 squares: %2.</translation>
    </message>
    <message>
        <source>&amp;Weg zeigen</source>
        <translation>Show &amp;Path</translation>
    </message>
</context>
<context>
    <name>TourPanel</name>
    <message>
        <source>Einstellungen des Springers</source>
        <translation>Knight settings</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Startfeld</source>
        <translation>Start square</translation>
    </message>
    <message>
        <source>X =</source>
        <translation>X =</translation>
    </message>
    <message>
        <source>Y =</source>
        <translation>Y =</translation>
    </message>
    <message>
        <source>Sucht einen Springerweg vom Startfeld aus; ein zweiter Klick hält die Suche an.</source>
        <translation>Searches a knight&apos;s tour from the start square; a second click stops the search.</translation>
    </message>
    <message>
        <source>Berechnung</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Selbst einen Weg legen: Feld für Feld mit Klicks, die möglichen nächsten Felder sind markiert.</source>
        <translation>Build a tour yourself: square by square with clicks; the possible next squares are marked.</translation>
    </message>
    <message>
        <source>Spielmodus</source>
        <translation>Play mode</translation>
    </message>
    <message>
        <source>Hilfe im Spielmodus: Jedes mögliche nächste Feld zeigt, wie viele Züge von dort weiterführen.</source>
        <translation>A hint in the puzzle: every possible next square shows how many moves lead on from there.</translation>
    </message>
    <message>
        <source>Heuristik</source>
        <translation>Heuristic</translation>
    </message>
    <message>
        <source>Sucht vollständig und verwirft jeden Weg, der ein Feld unerreichbar macht; sonst sucht die Regel von Warnsdorff höchstens eine Sekunde lang.</source>
        <translation>Searches exhaustively and drops every path that cuts off a square; otherwise Warnsdorff&apos;s rule searches for at most one second.</translation>
    </message>
    <message>
        <source>Lückensuche</source>
        <translation>Gap search</translation>
    </message>
    <message>
        <source>Spalte des Startfelds, von links gezählt (1 ist A), 1 bis zur Breite des Bretts.</source>
        <translation>Column of the start square, counted from the left (1 is A), 1 up to the board&apos;s width.</translation>
    </message>
    <message>
        <source>Startfeld X (Spalte)</source>
        <translation>Start square X (column)</translation>
    </message>
    <message>
        <source>Reihe des Startfelds, von oben gezählt (1 ist die oberste Reihe), 1 bis zur Höhe des Bretts.</source>
        <translation>Row of the start square, counted from the top (1 is the top row), 1 up to the board&apos;s height.</translation>
    </message>
    <message>
        <source>Startfeld Y (Reihe)</source>
        <translation>Start square Y (row)</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Ein Springer ist so zu 
ziehen, dass er auf 
dem Weg jedes 
mögliche Feld des 
Schachbretts genau 
einmal berührt.</source>
        <translation>Move a knight so 
that on its way it 
touches every 
square of the 
chessboard exactly 
once.</translation>
    </message>
    <message>
        <source>Sucht, ohne die Züge auf dem Brett zu zeigen; so ist die Suche schneller.</source>
        <translation>Searches without showing the moves on the board; so the search is faster.</translation>
    </message>
    <message>
        <source>ohne Animation</source>
        <translation>No animation</translation>
    </message>
    <message>
        <source>Spalten des Bretts (4 bis 18).</source>
        <translation>Columns of the board (4 to 18).</translation>
    </message>
    <message>
        <source>Reihen des Bretts (4 bis 18).</source>
        <translation>Rows of the board (4 to 18).</translation>
    </message>
</context>
<context>
    <name>TourReplay</name>
    <message>
        <source>Zum &amp;Anfang</source>
        <translation>To the &amp;Start</translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Vor</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>Zum &amp;Ende</source>
        <translation>To the &amp;End</translation>
    </message>
    <message>
        <source>A&amp;bspielen</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <source>Kein Weg zum Abspielen: Legen Sie einen Weg im Spielmodus oder lassen Sie einen Rösselsprung berechnen.</source>
        <translation>No path to play: lay a path in play mode or let a knight&apos;s tour be computed.</translation>
    </message>
    <message>
        <source>Zum Anfang: Der Weg hat %1 Züge.</source>
        <translation>At the start: the path has %1 moves.</translation>
    </message>
    <message>
        <source>Zug %1 von %2: %3.</source>
        <translation>Move %1 of %2: %3.</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <source>Lizenz GPLv3+: GNU GPL Version 3 oder später &lt;https://gnu.org/licenses/gpl.html&gt;
Dies ist freie Software: Sie dürfen sie ändern und weitergeben.
Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.
</source>
        <translation>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>Superdamen</source>
        <translation>super queens</translation>
    </message>
    <message>
        <source>Damen</source>
        <translation>queens</translation>
    </message>
    <message>
        <source>Die Datei %1 ist kein Prüfpunkt von &apos;acht-damen-cli count&apos;</source>
        <translation>The file %1 is not a checkpoint of &apos;acht-damen-cli count&apos;</translation>
    </message>
    <message>
        <source>Der Prüfpunkt %1 gehört zu einer anderen Zählung: %2</source>
        <translation>The checkpoint %1 belongs to another count: %2</translation>
    </message>
    <message>
        <source>N = %1, nicht N = %2</source>
        <translation>N = %1, not N = %2</translation>
    </message>
    <message>
        <source>%1, nicht %2</source>
        <translation>%1, not %2</translation>
    </message>
    <message>
        <source>Teil %1, nicht Teil %2</source>
        <translation>part %1, not part %2</translation>
    </message>
    <message>
        <source>Der Prüfpunkt %1 stammt von einer anderen Version des Zählers (Version %2 mit %3 Aufgaben, jetzt Version %4 mit %5)</source>
        <translation>The checkpoint %1 comes from another version of the counter (version %2 with %3 tasks, now version %4 with %5)</translation>
    </message>
    <message>
        <source>Der Prüfpunkt %1 konnte nicht geschrieben werden: %2</source>
        <translation>The checkpoint %1 could not be written: %2</translation>
    </message>
    <message>
        <source>die Standardausgabe ist geschlossen</source>
        <translation>standard output is closed</translation>
    </message>
    <message>
        <source>Hilfe: %1 --help</source>
        <translation>Help: %1 --help</translation>
    </message>
    <message>
        <source>Die Ausgabe konnte nicht geschrieben werden: %1</source>
        <translation>The output could not be written: %1</translation>
    </message>
    <message>
        <source>Strg+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>abgebrochen (%1); es gibt kein Ergebnis</source>
        <translation>stopped (%1); there is no result</translation>
    </message>
    <message>
        <source>%1 %2 ist keine ganze Zahl</source>
        <translation>%1 %2 is not a whole number</translation>
    </message>
    <message>
        <source>%1 %2 liegt außerhalb des Zahlenbereichs</source>
        <translation>%1 %2 is out of the range of numbers</translation>
    </message>
    <message>
        <source>%1 %2 liegt nicht zwischen %3 und %4</source>
        <translation>%1 %2 is not between %3 and %4</translation>
    </message>
    <message>
        <source>unbekannte Option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>Option %1 nimmt keinen Wert</source>
        <translation>option %1 takes no value</translation>
    </message>
    <message>
        <source>Option %1 braucht einen Wert</source>
        <translation>option %1 needs a value</translation>
    </message>
    <message>
        <source>Option %1 braucht zwei Werte: %2</source>
        <translation>option %1 needs two values: %2</translation>
    </message>
    <message>
        <source>Teil %1 hat nicht die Form K/M</source>
        <translation>part %1 is not of the form K/M</translation>
    </message>
    <message>
        <source>Teil K</source>
        <translation>part K</translation>
    </message>
    <message>
        <source>Teilanzahl M</source>
        <translation>number of parts M</translation>
    </message>
    <message>
        <source>Teil %1: M muss mindestens 1 sein</source>
        <translation>part %1: M must be at least 1</translation>
    </message>
    <message>
        <source>Teil %1: K muss zwischen 1 und %2 liegen</source>
        <translation>part %1: K must lie between 1 and %2</translation>
    </message>
    <message>
        <source>Threadanzahl</source>
        <translation>number of threads</translation>
    </message>
    <message>
        <source>&apos;--checkpoint&apos; braucht einen Dateinamen</source>
        <translation>&apos;--checkpoint&apos; needs a file name</translation>
    </message>
    <message>
        <source>Brettgröße</source>
        <translation>board size</translation>
    </message>
    <message>
        <source>überzähliges Argument %1</source>
        <translation>surplus argument %1</translation>
    </message>
    <message>
        <source>&apos;--sum&apos; nimmt nur Dateien und &apos;--json&apos;, kein N und keine Option des Zählens</source>
        <translation>&apos;--sum&apos; takes only files and &apos;--json&apos;, no N and no option of counting</translation>
    </message>
    <message>
        <source>&apos;--sum&apos; braucht mindestens eine Datei</source>
        <translation>&apos;--sum&apos; needs at least one file</translation>
    </message>
    <message>
        <source>Brettgröße N fehlt</source>
        <translation>board size N missing</translation>
    </message>
    <message>
        <source>%1 Tage</source>
        <translation>%1 days</translation>
    </message>
    <message>
        <source>noch etwa %1</source>
        <translation>about %1 left</translation>
    </message>
    <message>
        <source>Restzeit noch unbekannt</source>
        <translation>time left not yet known</translation>
    </message>
    <message>
        <source>count %1 [%2] %3 %, %4 vergangen, %5</source>
        <translation>count %1 [%2] %3 %, %4 gone, %5</translation>
    </message>
    <message>
        <source>Prüfpunkt %1: %2 von %3 Aufgaben gezählt; derselbe Befehl zählt dort weiter</source>
        <translation>checkpoint %1: %2 of %3 tasks counted; the same command continues there</translation>
    </message>
    <message>
        <source>Belegungen: %1
Wesentlich verschiedene: %2
</source>
        <translation>Placements: %1
Essentially different: %2
</translation>
    </message>
    <message>
        <source>Teil: %1 von %2
</source>
        <translation>Part: %1 of %2
</translation>
    </message>
    <message>
        <source>Sekunden: %1
</source>
        <translation>Seconds: %1
</translation>
    </message>
    <message>
        <source>Belegungen: %1
Wesentlich verschiedene: %2
Teile: %3
Sekunden (Summe der Teile): %4
</source>
        <translation>Placements: %1
Essentially different: %2
Parts: %3
Seconds (sum of the parts): %4
</translation>
    </message>
    <message>
        <source>unbekannter Befehl %1</source>
        <translation>unknown command %1</translation>
    </message>
    <message>
        <source>leerer Dateiname: &apos;--sum&apos; braucht die Namen der Dateien</source>
        <translation>empty file name: &apos;--sum&apos; needs the names of the files</translation>
    </message>
    <message>
        <source>Datei %1 lässt sich nicht lesen: %2</source>
        <translation>file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Datei %1 ist größer als %2 KiB und damit kein Ergebnis von &apos;acht-damen-cli count --json&apos;</source>
        <translation>file %1 is larger than %2 KiB and so no result of &apos;acht-damen-cli count --json&apos;</translation>
    </message>
    <message>
        <source>kein JSON-Objekt, wie count --json es schreibt (Byte %1)</source>
        <translation>no JSON object as count --json writes it (byte %1)</translation>
    </message>
    <message>
        <source>%1 ist keine ganze Zahl von %2 bis %3</source>
        <translation>%1 is no whole number from %2 to %3</translation>
    </message>
    <message>
        <source>%1 ist keine Sekundenzahl von 0 bis %2: %3</source>
        <translation>%1 is no number of seconds from 0 to %2: %3</translation>
    </message>
    <message>
        <source>%1 ist weder true noch false: %2</source>
        <translation>%1 is neither true nor false: %2</translation>
    </message>
    <message>
        <source>unbekannter Schlüssel %1</source>
        <translation>unknown key %1</translation>
    </message>
    <message>
        <source>Schlüssel %1 kommt doppelt vor</source>
        <translation>key %1 appears twice</translation>
    </message>
    <message>
        <source>Teil %1 von %2: K ist größer als M</source>
        <translation>part %1 of %2: K is larger than M</translation>
    </message>
    <message>
        <source>Schlüssel %1 fehlt</source>
        <translation>key %1 missing</translation>
    </message>
    <message>
        <source>&apos;unique&apos; ist größer als &apos;total&apos;</source>
        <translation>&apos;unique&apos; is larger than &apos;total&apos;</translation>
    </message>
    <message>
        <source>Datei %1 enthält kein Ergebnis von &apos;acht-damen-cli count --json&apos;: %2</source>
        <translation>file %1 holds no result of &apos;acht-damen-cli count --json&apos;: %2</translation>
    </message>
    <message>
        <source>Datei %1 zählt für N = %2, Datei %3 für N = %4</source>
        <translation>file %1 counts for N = %2, file %3 for N = %4</translation>
    </message>
    <message>
        <source>Datei %1 zählt %2, Datei %3 %4</source>
        <translation>file %1 counts %2, file %3 %4</translation>
    </message>
    <message>
        <source>Datei %1 ist ein Teil von %2, Datei %3 einer von %4</source>
        <translation>file %1 is a part of %2, file %3 one of %4</translation>
    </message>
    <message>
        <source>Teil %1/%2 kommt doppelt vor: in %3 und %4</source>
        <translation>part %1/%2 appears twice: in %3 and %4</translation>
    </message>
    <message>
        <source>die Summe der Teile passt nicht in 64 Bit: mehr als %1 Belegungen</source>
        <translation>the sum of the parts does not fit in 64 bits: more than %1 placements</translation>
    </message>
    <message>
        <source> und %1 weitere</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <source>es fehlen Teile: %1</source>
        <translation>parts are missing: %1</translation>
    </message>
    <message>
        <source>Aufruf: acht-damen-cli queens N [--super] [--table] [--json]
  Sucht alle Belegungen des N x N-Bretts mit N Damen, die einander nicht schlagen,
  wie die Simulation des Fensters (ohne Animation), und gibt Anzahl und Zeit aus.
  N          Brettgröße, 4 bis 16
  --super    Superdamen: auch keine zwei Damen einen Springerzug voneinander entfernt
  --table    auch die Belegungstabelle ausgeben (sortiert, höchstens 100000 Einträge,
             eine je Zeile)
  --json     ein JSON-Objekt ausgeben: n, super, count, seconds, progress (die Anzahlen,
             bei denen das Fenster Zeit und Anzahl anzeigt) und mit --table table
</source>
        <translation>Usage: acht-damen-cli queens N [--super] [--table] [--json]
  Finds every placement of N queens on the N x N board that do not attack each other,
  like the window&apos;s simulation (without animation), and prints the count and the time.
  N          board size, 4 to 16
  --super    super queens: also no two queens a knight&apos;s move apart
  --table    also print the table of placements (sorted, at most 100000 entries,
             one per line)
  --json     print one JSON object: n, super, count, seconds, progress (the counts at
             which the window shows the time and the count) and with --table table
</translation>
    </message>
    <message>
        <source>queens %1: %2 Belegungen, %3 s</source>
        <translation>queens %1: %2 placements, %3 s</translation>
    </message>
    <message>
        <source>Belegungen: %1
Sekunden: %2
</source>
        <translation>Placements: %1
Seconds: %2
</translation>
    </message>
    <message>
        <source>Belegung %1: %2 steht für keine Spalte (erlaubt sind 1 bis 9 und A bis G)</source>
        <translation>placement %1: %2 stands for no column (1 to 9 and A to G are allowed)</translation>
    </message>
    <message>
        <source>Belegung %1: Spalte %2 liegt außerhalb des Bretts mit %3 Spalten</source>
        <translation>placement %1: column %2 lies outside the board of %3 columns</translation>
    </message>
    <message>
        <source>Belegung %1 hat %2 Zeichen, das Brett %3 Zeilen</source>
        <translation>placement %1 has %2 characters, the board %3 rows</translation>
    </message>
    <message>
        <source>Bildart fehlt: queens oder tour</source>
        <translation>kind of picture missing: queens or tour</translation>
    </message>
    <message>
        <source>unbekannte Bildart %1 (queens oder tour)</source>
        <translation>unknown kind of picture %1 (queens or tour)</translation>
    </message>
    <message>
        <source>Option %1 gilt nur für render %2</source>
        <translation>option %1 applies only to render %2</translation>
    </message>
    <message>
        <source>Spaltenzahl</source>
        <translation>number of columns</translation>
    </message>
    <message>
        <source>Zeilenzahl</source>
        <translation>number of rows</translation>
    </message>
    <message>
        <source>Spaltenzahl SPALTEN fehlt</source>
        <translation>number of columns COLUMNS missing</translation>
    </message>
    <message>
        <source>Zeilenzahl ZEILEN fehlt</source>
        <translation>number of rows ROWS missing</translation>
    </message>
    <message>
        <source>Zeitbudget</source>
        <translation>time budget</translation>
    </message>
    <message>
        <source>Startspalte</source>
        <translation>start column</translation>
    </message>
    <message>
        <source>Startzeile</source>
        <translation>start row</translation>
    </message>
    <message>
        <source>Bilddatei fehlt: -o DATEI</source>
        <translation>picture file missing: -o FILE</translation>
    </message>
    <message>
        <source>Bilddatei %1: der Name ist kein gültiges UTF-8</source>
        <translation>picture file %1: the name is no valid UTF-8</translation>
    </message>
    <message>
        <source>Spalte und Zeile</source>
        <translation>column and row</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden: %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
    <message>
        <source>Aufruf: acht-damen-cli tour SPALTEN ZEILEN [--start C R] [--gap] [--budget MS] [--json]
  Sucht einen Rösselsprung wie die Berechnung des Fensters (ohne Animation) und gibt die
  Zugnummern aus (Zeilen von oben, Spalten von links), oder &quot;-X-&quot; auf jedem Feld, wenn
  keiner gefunden wurde; dazu die zurückgenommenen Züge, die Tiefe und die Sekunden.
  SPALTEN, ZEILEN  Brettgröße, je 4 bis 18
  --start C R      Startfeld wie in den Feldern des Fensters: Spalte von links, Zeile von
                   oben (Vorgabe 1 1); Zahlen außerhalb des Bretts werden zu 1
  --gap            Lückensuche: vollständige Suche mit Lückentest statt der Heuristik
  --budget MS      Zeitbudget der Heuristik in Millisekunden (Vorgabe 1000)
  --json           ein JSON-Objekt ausgeben: cols, rows, start (nach dem Begrenzen), search,
                   found, grid (null ohne Rösselsprung), steps, depth, stats (die Paare aus
                   Schritten und Tiefe, bei denen das Fenster seine Statistik zeigt),
                   entered (betretene Felder) und seconds
</source>
        <translation>Usage: acht-damen-cli tour COLUMNS ROWS [--start C R] [--gap] [--budget MS] [--json]
  Searches for a knight&apos;s tour like the window&apos;s computation (without animation) and
  prints the move numbers (rows from the top, columns from the left), or &quot;-X-&quot; on every
  square when none was found; also the moves taken back, the depth and the seconds.
  COLUMNS, ROWS    board size, 4 to 18 each
  --start C R      start square as in the window&apos;s fields: column from the left, row from
                   the top (default 1 1); numbers outside the board become 1
  --gap            gap search: exhaustive search with the gap test instead of the heuristic
  --budget MS      the heuristic&apos;s time budget in milliseconds (default 1000)
  --json           print one JSON object: cols, rows, start (after clamping), search,
                   found, grid (null without a tour), steps, depth, stats (the pairs of
                   steps and depth at which the window shows its statistics),
                   entered (squares entered) and seconds
</translation>
    </message>
    <message>
        <source>Schritte: %1
Tiefe: %2
Sekunden: %3
</source>
        <translation>Steps: %1
Depth: %2
Seconds: %3
</translation>
    </message>
    <message>
        <source>%1 %2 ist keine gültige ganze Zahl</source>
        <translation>%1 %2 is not a valid whole number</translation>
    </message>
    <message>
        <source>tour %1x%2: Schritte: %3, Tiefe: %4, %5 s</source>
        <translation>tour %1x%2: steps: %3, depth: %4, %5 s</translation>
    </message>
    <message>
        <source>Teil %1: count %2 hat nur %3 Aufgaben, M darf höchstens %3 sein</source>
        <translation>part %1: count %2 has only %3 tasks, M may be at most %3</translation>
    </message>
    <message>
        <source>%1,%2 GB</source>
        <translation>%1.%2 GB</translation>
    </message>
    <message>
        <source>count %1 braucht etwa %2 Arbeitsspeicher, dieser Rechner hat %3</source>
        <translation>count %1 needs about %2 of memory, this machine has %3</translation>
    </message>
    <message>
        <source>%1 %2/8</source>
        <translation>%1 %2/8</translation>
    </message>
    <message>
        <source>die Teile ergeben keine ganze Zahl wesentlich verschiedener Belegungen: sie stammen nicht aus derselben Zählung</source>
        <translation>the parts do not add up to a whole number of essentially different placements: they are not from the same count</translation>
    </message>
    <message>
        <source>die Teile ergeben mehr wesentlich verschiedene Belegungen als Belegungen: sie stammen nicht aus derselben Zählung</source>
        <translation>the parts add up to more essentially different placements than placements: they are not from the same count</translation>
    </message>
    <message>
        <source>ein Ordner</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>eine benannte Pipe (FIFO)</source>
        <translation>a named pipe (FIFO)</translation>
    </message>
    <message>
        <source>ein Gerät</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>Der Prüfpunkt %1 lässt sich nicht lesen: %2</source>
        <translation>The checkpoint %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Der Prüfpunkt %1 ist keine gewöhnliche Datei, sondern %2</source>
        <translation>The checkpoint %1 is no regular file but %2</translation>
    </message>
    <message>
        <source>Die Datei %1 ist größer als %2 KiB und damit kein Prüfpunkt von &apos;acht-damen-cli count&apos;</source>
        <translation>The file %1 is larger than %2 KiB and so no checkpoint of &apos;acht-damen-cli count&apos;</translation>
    </message>
    <message>
        <source>seine Prüfsumme passt nicht zu seinem Inhalt (verändert oder beschädigt)</source>
        <translation>its checksum does not match its content (changed or damaged)</translation>
    </message>
    <message>
        <source>Die Summe im Prüfpunkt %1 passt nicht in 64 Bit (mehr als %2 Belegungen hat keine Zählung); er bleibt, wie er war</source>
        <translation>The sum in the checkpoint %1 does not fit in 64 bits (no count has more than %2 placements); it is left as it was</translation>
    </message>
    <message>
        <source>ein Socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>Das Bild ließ sich nicht kodieren</source>
        <translation>The picture could not be encoded</translation>
    </message>
    <message>
        <source>Speichergröße %1 ist keine Größe wie 8G, 512M oder 16GiB</source>
        <translation>memory size %1 is no size such as 8G, 512M or 16GiB</translation>
    </message>
    <message>
        <source>count %1 braucht etwa %2 Arbeitsspeicher, --memory erlaubt %3</source>
        <translation>count %1 needs about %2 of memory, --memory allows %3</translation>
    </message>
    <message>
        <source>auch in Teilen passt count %1 nicht hinein</source>
        <translation>even in parts count %1 does not fit</translation>
    </message>
    <message>
        <source>in %1 Teilen passt jeder Teil in %2: count %3 --part K/%1 (K = 1 bis %1)</source>
        <translation>in %1 parts each part fits in %2: count %3 --part K/%1 (K = 1 to %1)</translation>
    </message>
    <message>
        <source>Der Ordner %1 lässt sich nicht lesen: %2</source>
        <translation>The folder %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Der Ordner %1 enthält keine Ergebnisse (keine .json-Datei)</source>
        <translation>The folder %1 holds no results (no .json file)</translation>
    </message>
    <message>
        <source>&apos;--plan&apos; zählt nichts und nimmt weder &apos;--part&apos; noch &apos;--checkpoint&apos;</source>
        <translation>&apos;--plan&apos; counts nothing and takes neither &apos;--part&apos; nor &apos;--checkpoint&apos;</translation>
    </message>
    <message>
        <source>Teile: %1
Speicher je Teil: höchstens %2
</source>
        <translation>Parts: %1
Memory per part: at most %2
</translation>
    </message>
    <message>
        <source>Speichergröße %1 ist zu groß (höchstens %2 Bytes)</source>
        <translation>memory size %1 is too large (at most %2 bytes)</translation>
    </message>
    <message>
        <source>Die Prüfsumme der Datei %1 passt nicht zu ihrem Inhalt: das Ergebnis wurde verändert oder ist beschädigt</source>
        <translation>The checksum of file %1 does not match its content: the result was changed or is damaged</translation>
    </message>
    <message>
        <source>ohne Prüfsumme (von einer früheren Version geschrieben), ungeprüft addiert: %1</source>
        <translation>without a checksum (written by an earlier version), added unchecked: %1</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei, sondern %2: kein Teil, übergangen</source>
        <translation>%1 is no regular file but %2: not a part, left out</translation>
    </message>
    <message>
        <source>Datei %1 ist eine benannte Pipe (FIFO), in die niemand schreibt (eine Sekunde lang gewartet)</source>
        <translation>file %1 is a named pipe (FIFO) that no one writes into (waited for a second)</translation>
    </message>
    <message>
        <source>Aufruf: acht-damen-cli count N [--super] [--threads T] [--part K/M] [--checkpoint DATEI]
                             [--memory GRÖSSE] [--plan] [--json]
        acht-damen-cli count --sum DATEI... [--json]
  Zählt alle Belegungen des N x N-Bretts mit N Damen, die einander nicht schlagen, und die
  wesentlich verschiedenen (Belegungen, die eine Drehung oder Spiegelung des Bretts
  ineinander überführt, zählen als eine), ohne die Reihenfolge des Fensters, auf allen
  Prozessorkernen; dazu die Sekunden.
  N            Brettgröße, 1 bis 27
  --super      Superdamen: auch keine zwei Damen einen Springerzug voneinander entfernt
  --threads T  so viele Threads zählen (1 bis 1024; Vorgabe: einer je Prozessorkern)
  --part K/M   nur den K-ten von M Teilen zählen (1 &lt;= K &lt;= M): die Ergebnisse der M Teile,
               etwa auf M Rechnern gezählt, ergeben zusammen die ganze Zählung. Ab N = 16
               (ohne --super) nimmt Teil K das K-te von M Stücken der festen Aufgaben,
               nebeneinanderliegende: je mehr Teile, desto weniger Speicher braucht einer;
               sonst jede M-te Aufgabe, von der K-ten an
  --memory GRÖSSE  höchstens so viel Arbeitsspeicher nehmen, etwa 8G, 512M oder 16GiB
               (K, M, G, T: 1000er-Stufen; Ki, Mi, Gi, Ti: 1024er-Stufen). Vorgabe: was
               der Rechner, ulimit -v und die Kontrollgruppe lassen. Passt die Zählung
               nicht hinein, endet sie vor dem Beginn mit Status 2 und nennt die
               kleinste Zahl M der Teile, von denen jeder hineinpasst
  --plan       nichts zählen, nur die kleinste Zahl M der Teile ausgeben, von denen
               jeder in den Speicher passt (mit --json: n, super, threads, memory in
               Bytes, parts)
  --checkpoint DATEI  die gezählten Aufgaben mit ihrer Summe in DATEI festhalten: zu
               Beginn, mindestens einmal je Minute, beim Abbruch (Strg+C) und am Ende;
               derselbe Befehl zählt später dort weiter und gibt die genaue Summe aus.
               Ein Prüfpunkt einer anderen Zählung (N, Art, Teil, Version des Zählers)
               wird abgelehnt (Status 2). Nach dem Ende bleibt er vollständig stehen:
               derselbe Befehl gibt dann gleich das Ergebnis aus
  --json       ein JSON-Objekt ausgeben: n, super, total (alle Belegungen), unique
               (wesentlich verschiedene), seconds (mit --checkpoint: aller Läufe
               zusammen), threads, part ([K, M]); der Anteil eines Teils an den
               wesentlich verschiedenen kann auf Achtel enden, dann steht deren Zahl
               in uniqueEighths (Text: &quot;12345 3/8&quot;); zuletzt sha256, die Prüfsumme
               des übrigen Inhalts
  --sum DATEI...  die mit --json gespeicherten Ergebnisse der Teile einer Zählung addieren
               (ein Ordner steht für seine .json-Dateien);
               sie müssen dasselbe N und dieselbe Art haben und zusammen jeden der M Teile
               genau einmal. Mit --json: n, super, total, unique, seconds (die Summe der
               Teile), parts (M). Angenommen wird nur, was count --json schreibt;
               Teile einer früheren Version ohne Prüfsumme werden mit einer Warnung
               addiert. Eine Datei, die fehlt, nicht lesbar oder kein solches Ergebnis
               ist oder deren Prüfsumme nicht passt, fehlende oder doppelte Teile,
               Achtel ohne ganze Summe und eine Summe über 64 Bit beenden mit Status 2.
</source>
        <translation>Usage: acht-damen-cli count N [--super] [--threads T] [--part K/M] [--checkpoint FILE]
                            [--memory SIZE] [--plan] [--json]
       acht-damen-cli count --sum FILE... [--json]
  Counts every placement of N queens on the N x N board that do not attack each other, and
  the essentially different ones (placements that a rotation or reflection of the board
  turns into each other count as one), not in the window&apos;s order, on every processor
  core; also the seconds.
  N            board size, 1 to 27
  --super      super queens: also no two queens a knight&apos;s move apart
  --threads T  count with this many threads (1 to 1024; default: one per processor core)
  --part K/M   count only the K-th of M parts (1 &lt;= K &lt;= M): the results of the M parts,
               counted on M machines for example, make up the whole count together. From
               N = 16 on (without --super) part K takes the K-th of M pieces of the count&apos;s
               fixed tasks, neighbouring ones: the more parts, the less memory each needs;
               otherwise every M-th task, from the K-th on
  --memory SIZE  take at most this much memory, such as 8G, 512M or 16GiB (K, M, G, T:
               steps of 1000; Ki, Mi, Gi, Ti: steps of 1024). Default: what the machine,
               ulimit -v and the control group allow. A count that does not fit ends
               before it starts, with status 2, and names the smallest number M of parts
               of which each fits
  --plan       count nothing, only print the smallest number M of parts of which each
               fits in memory (with --json: n, super, threads, memory in bytes, parts)
  --checkpoint FILE  keep the counted tasks with their sum in FILE: at the start, at
               least once a minute, when stopped (Ctrl+C) and at the end; the same
               command later continues there and prints the exact sum.
               A checkpoint of another count (N, kind, part, version of the counter)
               is refused (status 2). After the end it stays complete: the same
               command then prints the result at once
  --json       print one JSON object: n, super, total (all placements), unique
               (essentially different), seconds (with --checkpoint: of all runs
               together), threads, part ([K, M]); a part&apos;s share of the essentially
               different ones may end in eighths, then their number is in
               uniqueEighths (text: &quot;12345 3/8&quot;); last sha256, the checksum
               of the rest of the content
  --sum FILE...  add up the results of the parts of a count saved with --json (a folder
               stands for its .json files);
               they must have the same N and kind and together hold each of the M parts
               exactly once. With --json: n, super, total, unique, seconds (the sum of the
               parts), parts (M). Only what count --json writes is accepted; parts
               of an earlier version without a checksum are added with a warning. A
               file that is missing, unreadable or no such result or whose checksum
               does not match, missing or doubled parts, eighths that make no whole
               number and a sum beyond 64 bits end with status 2.
</translation>
    </message>
    <message>
        <source>Der Prüfpunkt %1 wird schon von einer anderen Zählung benutzt (Prozess %2 auf dem Rechner %3); sie hält ihn mit der Sperre %4, bis sie endet</source>
        <translation>The checkpoint %1 is already in use by another count (process %2 on the computer %3); it holds it with the lock %4 until it ends</translation>
    </message>
    <message>
        <source>Der Prüfpunkt %1 wird schon von einer anderen Zählung benutzt; sie hält ihn mit der Sperre %2, bis sie endet</source>
        <translation>The checkpoint %1 is already in use by another count; it holds it with the lock %2 until it ends</translation>
    </message>
    <message numerus="yes">
        <source>count %1 bekam nicht genug Speicher (mit %n Threads) und endet ohne Ergebnis</source>
        <translation>
            <numerusform>count %1 did not get enough memory (with %n thread) and ends without a result</numerusform>
            <numerusform>count %1 did not get enough memory (with %n threads) and ends without a result</numerusform>
        </translation>
    </message>
    <message>
        <source>%1,%2 MB</source>
        <translation>%1.%2 MB</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1,%2 kB</source>
        <translation>%1.%2 kB</translation>
    </message>
    <message numerus="yes">
        <source>count %1 braucht mit %n Threads etwa %2 Adressraum, das Limit des Adressraums (ulimit -v) lässt %3 frei</source>
        <translation>
            <numerusform>count %1 needs about %2 of address space with %n thread, the address-space limit (ulimit -v) leaves %3 free</numerusform>
            <numerusform>count %1 needs about %2 of address space with %n threads, the address-space limit (ulimit -v) leaves %3 free</numerusform>
        </translation>
    </message>
    <message>
        <source>count %1 braucht etwa %2 Arbeitsspeicher, das Limit der Kontrollgruppe (%4) lässt %3 frei</source>
        <translation>count %1 needs about %2 of memory, the control group&apos;s limit (%4) leaves %3 free</translation>
    </message>
    <message>
        <source>count %1: die kleinste Zahl der Teile, von denen jeder in %2 passt, wird ermittelt</source>
        <translation>count %1: working out the fewest parts of which each fits in %2</translation>
    </message>
    <message>
        <source>Teile für count %1 [%2] %3 %, %4 vergangen</source>
        <translation>parts of count %1 [%2] %3 %, %4 gone</translation>
    </message>
    <message numerus="yes">
        <source>%1 Bytes</source>
        <translation>
            <numerusform>%1 byte</numerusform>
            <numerusform>%1 bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>count %1 braucht in einem Stück Tabellen mit mehr Einträgen, als ihre 32-Bit-Indizes erreichen</source>
        <translation>count %1 in one piece needs tables with more entries than their 32-bit indices reach</translation>
    </message>
    <message>
        <source>Aufruf: acht-damen-cli render queens N [--placement TEXT] [--puzzle] [--super] [--crop]
                              -o DATEI
        acht-damen-cli render tour SPALTEN ZEILEN [--start C R] [--gap] [--budget MS]
                              [--path] [--crop] -o DATEI
  Zeichnet ein Brett, wie das Fenster es zeigt, als Bild: die ganze Brettfläche des
  Fensters (%1 x %2 Pixel).
  queens N          das Damenbrett N x N, N von 4 bis 16, wie nach einem Klick auf eine
                    Belegung der Tabelle
  --placement TEXT  die Belegung: je Zeile von oben die Spalte ihrer Dame, &quot;1&quot; bis &quot;9&quot;,
                    dann &quot;A&quot; bis &quot;G&quot; für 10 bis 16 (etwa 15863724); ohne: das leere Brett
  --puzzle          die Belegung als Stellung im Spielmodus: bedrohte Damen rot
                    durchgestrichen
  --super           im Spielmodus Superdamen: auch ein Springerzug bedroht
  tour SPALTEN ZEILEN  sucht einen Rösselsprung wie der Befehl tour (je 4 bis 18) und
                    zeichnet das Brett wie das Fenster nach der Berechnung: die
                    Zugnummern oder &quot;-X-&quot;, nach der Lückensuche mit der Statistikzeile
  --start C R, --gap, --budget MS
                    wie beim Befehl tour
  --path            dazu der Weg als Linie von Feldmitte zu Feldmitte, der Springer
                    auf dem letzten Feld, bei einem geschlossenen Rösselsprung der
                    Zug zurück zum ersten Feld gestrichelt
  --crop            nur das Brett mit Buchstaben, Zahlen und einem schmalen Rand
  -o DATEI          die Bilddatei; die Endung wählt das Format: .png (PNG), .svg
                    (SVG, Felder, Damen, Kreuze und Texte als Vektorgrafik) oder
                    .pdf (eine Seite A4, Letter in den USA, Kanada und anderen
                    Ländern, die es verwenden: eine Titelzeile, die Brett und
                    Belegung oder Weg nennt, und das Brett mit Buchstaben und
                    Zahlen als Vektorgrafik);
                    -o - schreibt ein PNG auf die Standardausgabe. Ein Gerät oder
                    eine benannte Pipe wird beschrieben, nicht ersetzt (ohne
                    Endung mit einem PNG, wie -o /dev/stdout)
</source>
        <translation>Usage: acht-damen-cli render queens N [--placement TEXT] [--puzzle] [--super] [--crop]
                             -o FILE
       acht-damen-cli render tour COLUMNS ROWS [--start C R] [--gap] [--budget MS]
                             [--path] [--crop] -o FILE
  Draws a board as the window shows it, as a picture: the window&apos;s whole board area
  (%1 x %2 pixels).
  queens N          the queens board N x N, N from 4 to 16, as after a click on a
                    placement of the table
  --placement TEXT  the placement: for each row from the top the column of its queen,
                    &quot;1&quot; to &quot;9&quot;, then &quot;A&quot; to &quot;G&quot; for 10 to 16 (such as 15863724);
                    without it: the empty board
  --puzzle          the placement as a position in play mode: attacked queens crossed
                    out in red
  --super           super queens in play mode: a knight&apos;s move attacks too
  tour COLUMNS ROWS  searches for a knight&apos;s tour like the command tour (4 to 18 each)
                    and draws the board as the window does after the computation: the
                    move numbers or &quot;-X-&quot;, after the gap search with the statistics line
  --start C R, --gap, --budget MS
                    as for the command tour
  --path            and the path as a line from square centre to square centre, the
                    knight on the last square, for a closed tour the move back to the
                    first square dashed
  --crop            only the board with its letters, numbers and a narrow margin
  -o FILE           the picture file; its ending chooses the format: .png (PNG), .svg
                    (SVG, squares, queens, crosses and texts as vector graphics) or
                    .pdf (one page of A4, of Letter in the USA, Canada and other
                    countries that use it: a title line naming the board and the
                    placement or path, and the board with its letters and numbers as
                    vector graphics);
                    -o - writes a PNG to standard output. A device or a named pipe
                    is written into, not replaced (with a PNG where the name has no
                    ending, as -o /dev/stdout)
</translation>
    </message>
    <message>
        <source>Bilddatei %1: unbekannter Dateityp (erlaubt sind .png, .svg und .pdf)</source>
        <translation>picture file %1: unknown file type (.png, .svg and .pdf are allowed)</translation>
    </message>
    <message>
        <source>Aufruf: acht-damen-cli BEFEHL [ARGUMENTE]
        acht-damen-cli --version   zeigt die Version
Befehle:
  queens   alle Belegungen des Damenproblems suchen und zählen
  tour     einen Rösselsprung suchen
  count    alle und die wesentlich verschiedenen Belegungen zählen,
           bis N = 27, auf allen Kernen und auf Rechner verteilbar
  tours    alle offenen oder geschlossenen Rösselsprünge eines Bretts genau zählen
  render   ein Brett als Bild zeichnen (PNG oder SVG), wie das Fenster es zeigt
Die Argumente eines Befehls zeigt: acht-damen-cli BEFEHL --help
</source>
        <translation>Usage: acht-damen-cli COMMAND [ARGUMENTS]
       acht-damen-cli --version   shows the version
Commands:
  queens   find and count every placement of the queens puzzle
  tour     search for a knight&apos;s tour
  count    count every and the essentially different placements,
           up to N = 27, on every core and spread over machines
  tours    count every open or closed knight&apos;s tour of a board exactly
  render   draw a board as a picture (PNG or SVG), as the window shows it
A command&apos;s arguments are shown by: acht-damen-cli COMMAND --help
</translation>
    </message>
    <message>
        <source>Aufruf: acht-damen-cli tours SPALTEN ZEILEN [--closed | --directed | --from C R]
                             [--threads T] [--memory GRÖSSE] [--json]
  Zählt die Rösselsprünge des Bretts genau: die Wege des Springers, die jedes Feld
  genau einmal betreten. Ohne Option jeden offenen Weg einmal, gleich von welchem Ende
  er ausgeht (auch einen, dessen Enden einen Springerzug auseinanderliegen); dazu die
  Sekunden. Gezählt wird Feld für Feld, mit allen Zuständen der Felder, die noch Züge
  erwarten, auf allen Prozessorkernen.
  SPALTEN, ZEILEN  Brettgröße, je 1 bis 1000 (mehr als 12 Felder auf beiden Seiten
               braucht mehr Speicher, als ein Rechner hat)
  --directed   jeden offenen Weg in beiden Richtungen zählen
  --closed     die geschlossenen Rösselsprünge: jeden Kreis einmal, gleich wo er beginnt
               und in welche Richtung er läuft
  --from C R   die Wege, die auf dem Feld C R beginnen, in ihrer Richtung: Spalte von
               links, Zeile von oben, wie in den Feldern des Fensters
  --threads T  so viele Threads zählen (1 bis 1024; Vorgabe: einer je Prozessorkern)
  --memory GRÖSSE  höchstens so viel Arbeitsspeicher nehmen, etwa 8G, 512M oder 16GiB
               (K, M, G, T: 1000er-Stufen; Ki, Mi, Gi, Ti: 1024er-Stufen). Vorgabe: was
               der Rechner, ulimit -v und die Kontrollgruppe lassen. Passt die Zählung
               nach der Schätzung ihrer Zustände nicht hinein, endet sie vor dem Beginn
               mit Status 2; wächst sie darüber hinaus, endet sie ohne Ergebnis
  --json       ein JSON-Objekt ausgeben: cols, rows, kind (paths, directed, closed oder
               from), from ([C, R], nur mit --from), count (eine Zahl, über 2^53 eine
               Zeichenkette aus Ziffern), seconds, threads, states (die meisten Zustände
               zugleich) und memory (die meisten Bytes zugleich)
</source>
        <translation>Usage: acht-damen-cli tours COLUMNS ROWS [--closed | --directed | --from C R]
                             [--threads T] [--memory SIZE] [--json]
  Counts the knight&apos;s tours of the board exactly: the knight&apos;s paths that enter every
  square exactly once. Without an option each open path once, whichever end it starts
  from (also one whose ends are a knight&apos;s move apart); with the seconds. It counts
  square by square, with every state of the squares that still await moves, on every
  processor core.
  COLUMNS, ROWS  board size, 1 to 1000 each (more than 12 squares on both sides
               needs more memory than any machine has)
  --directed   count each open path in both directions
  --closed     the closed tours: each cycle once, wherever it starts and whichever way
               it runs
  --from C R   the paths that start on square C R, in their direction: column from the
               left, row from the top, as in the window&apos;s fields
  --threads T  count with this many threads (1 to 1024; default: one per processor core)
  --memory SIZE  take at most this much memory, such as 8G, 512M or 16GiB
               (K, M, G, T: steps of 1000; Ki, Mi, Gi, Ti: steps of 1024). Default: what
               the machine, ulimit -v and the control group leave. A count that does not
               fit by the estimate of its states ends before it starts with status 2; one
               that grows beyond it ends without a result
  --json       write one JSON object: cols, rows, kind (paths, directed, closed or from),
               from ([C, R], only with --from), count (a number, above 2^53 a string of
               digits), seconds, threads, states (the most states at once) and memory
               (the most bytes at once)
</translation>
    </message>
    <message>
        <source>&apos;--closed&apos;, &apos;--directed&apos; und &apos;--from&apos; schließen einander aus</source>
        <translation>&apos;--closed&apos;, &apos;--directed&apos; and &apos;--from&apos; exclude each other</translation>
    </message>
    <message>
        <source>das Startfeld %1 %2 liegt nicht auf dem Brett mit %3 Spalten und %4 Zeilen</source>
        <translation>the start square %1 %2 is not on the board of %3 columns and %4 rows</translation>
    </message>
    <message>
        <source>%1 braucht mehr Arbeitsspeicher, als ein Rechner hat</source>
        <translation>%1 needs more memory than any machine has</translation>
    </message>
    <message>
        <source>%1 braucht etwa %2 Arbeitsspeicher, --memory erlaubt %3</source>
        <translation>%1 needs about %2 of memory, --memory allows %3</translation>
    </message>
    <message>
        <source>%1 braucht etwa %2 Arbeitsspeicher, dieser Rechner hat %3</source>
        <translation>%1 needs about %2 of memory, this machine has %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 braucht mit %n Threads etwa %2 Adressraum, das Limit des Adressraums (ulimit -v) lässt %3 frei</source>
        <translation>
            <numerusform>%1 needs about %2 of address space with %n thread, the address-space limit (ulimit -v) leaves %3 free</numerusform>
            <numerusform>%1 needs about %2 of address space with %n threads, the address-space limit (ulimit -v) leaves %3 free</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 braucht etwa %2 Arbeitsspeicher, das Limit der Kontrollgruppe (%4) lässt %3 frei</source>
        <translation>%1 needs about %2 of memory, the control group&apos;s limit (%4) leaves %3 free</translation>
    </message>
    <message>
        <source>%1: Vorbereitung, %2, %3 vergangen</source>
        <translation>%1: preparing, %2, %3 gone</translation>
    </message>
    <message>
        <source>%1: Feld %2 von %3 (%4 %), %5 Zustände, %6, %7 vergangen</source>
        <translation>%1: square %2 of %3 (%4 %), %5 states, %6, %7 gone</translation>
    </message>
    <message>
        <source>Geschlossene Rösselsprünge: %1
</source>
        <translation>Closed tours: %1
</translation>
    </message>
    <message>
        <source>Rösselsprünge ab Spalte %1, Zeile %2: %3
</source>
        <translation>Tours from column %1, row %2: %3
</translation>
    </message>
    <message>
        <source>Offene Rösselsprünge in beiden Richtungen: %1
</source>
        <translation>Open tours in both directions: %1
</translation>
    </message>
    <message>
        <source>Offene Rösselsprünge: %1
</source>
        <translation>Open tours: %1
</translation>
    </message>
    <message>
        <source>Die Zahl der Rösselsprünge von %1 passt nicht in 128 Bit; es gibt kein Ergebnis</source>
        <translation>The number of tours of %1 does not fit in 128 bits; there is no result</translation>
    </message>
    <message>
        <source>%1 brauchte mehr als die %2 Arbeitsspeicher, die es nehmen darf, und endet ohne Ergebnis</source>
        <translation>%1 needed more than the %2 of memory it may take and ends without a result</translation>
    </message>
    <message numerus="yes">
        <source>%1 bekam nicht genug Speicher (mit %n Threads) und endet ohne Ergebnis</source>
        <translation>
            <numerusform>%1 did not get enough memory (with %n thread) and ends without a result</numerusform>
            <numerusform>%1 did not get enough memory (with %n threads) and ends without a result</numerusform>
        </translation>
    </message>
</context>
</TS>
