// SPDX-License-Identifier: GPL-3.0-or-later
// The start of the challenge's counting programs as bench/build-tour-references.sh builds them:
// their own source, compiled with its main renamed to tableMain, is linked to this file, which
// runs the whole table as their main does (no arguments) or counts the boards given, each as
// COLS ROWS, with their own counting function, which prints "A(ROWS,COLS) = COUNT".
// REFERENCE_COUNT names that function (A390833 for open tours, A392000 for closed ones).
#include <cstdlib>
#include <iostream>

#ifndef REFERENCE_COUNT
#error "REFERENCE_COUNT must name the reference's counting function"
#endif

void REFERENCE_COUNT(int rows, int cols);
int tableMain();

int main(int argc, char* argv[]) {
    if (argc == 1) return tableMain();
    if (argc % 2 == 0) {
        std::cerr << "usage: " << argv[0] << " [COLS ROWS]...\n";
        return 2;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        const int cols = std::atoi(argv[i]);
        const int rows = std::atoi(argv[i + 1]);
        // Their boards are bit masks of one 64-bit word.
        if (cols < 1 || rows < 1 || cols * rows > 64) {
            std::cerr << argv[0] << ": no board " << argv[i] << " x " << argv[i + 1] << "\n";
            return 2;
        }
        REFERENCE_COUNT(rows, cols);
    }
    return 0;
}
