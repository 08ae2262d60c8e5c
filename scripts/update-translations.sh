#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings translations/acht-damen_en.ts up to date with the texts in the sources (lupdate): new
# texts appear unfinished, texts gone from the sources are dropped; and acht-damen_de.ts, which
# holds only the texts with a number (%n), for their German plural forms. Then translate the new
# ones (Qt Linguist: linguist translations/acht-damen_en.ts, and the German forms in
# translations/acht-damen_de.ts) until lupdate reports none unfinished; test_translations fails
# while any is.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate6 || command -v lupdate || true)
[ -x /usr/lib/qt6/bin/lupdate ] && lupdate=/usr/lib/qt6/bin/lupdate
if [ -z "$lupdate" ]; then
    echo "lupdate fehlt: scripts/setup.sh run installiert es (qt6-l10n-tools)" >&2
    exit 1
fi
# The same folders and options as translations/CMakeLists.txt. No line numbers: they would
# change the file at every edit of a source.
"$lupdate" -no-obsolete -locations none -source-language de -target-language en \
    -I . -extensions cpp,h,ui app window board painting widgets files cli util spread -ts translations/acht-damen_en.ts
"$lupdate" -pluralonly -no-obsolete -locations none -source-language de -target-language de \
    -I . -extensions cpp,h,ui app window board painting widgets files cli util spread -ts translations/acht-damen_de.ts
