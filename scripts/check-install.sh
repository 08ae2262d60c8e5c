#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what the project installs and packages: installs build/ into a staging folder, checks
# that every expected file is there, validates the desktop entries, the AppStream metainfo and
# the man pages, checks that the icon generator remakes the SVG icons, builds the Debian package,
# checks its contents and control fields, has lintian check it, unpacks it and runs the programs
# from it.
# Every failed check is named; the script ends with status 1 if any failed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
scripts/build.sh

work=build/check-install
rm -rf "$work"
mkdir -p "$work"
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}
step() {
    echo "== $*"
}

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)
[ -n "$version" ] || { echo "FAILED: no project version in build/CMakeCache.txt" >&2; exit 1; }
stem=invalid.acht_damen_problem

# Every file the installation must hold, relative to the prefix.
expected=(bin/acht-damen bin/springer bin/acht-damen-cli
          share/man/man6/acht-damen.6.gz share/man/man6/springer.6.gz
          share/man/man1/acht-damen-cli.1.gz
          share/man/de/man6/acht-damen.6.gz share/man/de/man6/springer.6.gz
          share/man/de/man1/acht-damen-cli.1.gz
          share/doc/acht-damen-problem/copyright share/doc/acht-damen-problem/changelog.gz
          share/lintian/overrides/acht-damen-problem)
for program in acht-damen springer; do
    id="$stem.${program//-/_}"
    expected+=("share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
               "share/icons/hicolor/scalable/apps/$program.svg")
    for size in 16 22 24 32 48 64 128 256; do
        expected+=("share/icons/hicolor/${size}x${size}/apps/$program.png")
    done
done

step "install into $work/stage"
DESTDIR="$PWD/$work/stage" cmake --install build --prefix /usr >/dev/null
root="$work/stage/usr"
for f in "${expected[@]}"; do
    [ -f "$root/$f" ] || fail "not installed: /usr/$f"
done
for f in "$root"/bin/*; do
    [ -x "$f" ] || fail "not executable: ${f#"$work/stage"}"
done
for png in "$root"/share/icons/hicolor/*x*/apps/*.png; do
    size=$(basename "$(dirname "$(dirname "$png")")")
    file -b "$png" | grep -q "PNG image data, ${size/x/ x }," ||
        fail "${png#"$work/stage"} is not a ${size} PNG: $(file -b "$png")"
done

step "desktop entries"
for f in "$root"/share/applications/*.desktop; do
    desktop-file-validate "$f" || fail "desktop-file-validate ${f#"$work/stage"}"
done

step "AppStream metainfo"
for f in "$root"/share/metainfo/*.xml; do
    appstreamcli validate --no-net "$f" || fail "appstreamcli validate ${f#"$work/stage"}"
    grep -q "<release version=\"$version\"" "$f" || fail "${f#"$work/stage"} has no release $version"
done

step "man pages"
for f in "$root"/share/man/man*/* "$root"/share/man/de/man*/*; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$f" 2>&1 >/dev/null) || true
    [ -z "$warnings" ] || fail "man page ${f#"$work/stage"}: $warnings"
    zgrep -q "$version" "$f" || fail "man page ${f#"$work/stage"} does not name version $version"
done

# man finds the page of the user's language: English by default, German for a German user
# (LANGUAGE, which man-db reads also where no German locale is installed).
# man answers with the absolute path.
manroot=$(cd "$root/share/man" && pwd)
for page in acht-damen-cli springer acht-damen; do
    en=$(MANPATH="$root/share/man" LANGUAGE=en LANG=C.UTF-8 man -w "$page" 2>/dev/null) || true
    de=$(MANPATH="$root/share/man" LANGUAGE=de LANG=C.UTF-8 man -w "$page" 2>/dev/null) || true
    [[ "$en" == "$manroot/man"* ]] || fail "man -w $page in English finds '$en'"
    [[ "$de" == "$manroot/de/man"* ]] || fail "man -w $page in German finds '$de'"
done

step "licence and changelog"
cmp -s LICENSE /usr/share/common-licenses/GPL-3 || fail "LICENSE is not Debian's GPL-3 text"
doc="$root/share/doc/acht-damen-problem"
grep -qx "License: GPL-3.0+" "$doc/copyright" || fail "copyright names no GPL-3.0+ licence"
# The newest entry is this version, and the file is what Debian's tools read.
zcat "$doc/changelog.gz" > "$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] ||
    fail "changelog.gz does not start with version $version"

step "icons remade by resources/make_icons.py"
python3 resources/make_icons.py --out "$work/icons"
diff -r "$work/icons" packaging/icons || fail "packaging/icons differs from what resources/make_icons.py makes"

step "Debian package"
rm -f build/*.deb
(cd build && cpack -G DEB >/dev/null) || fail "cpack -G DEB"
debs=(build/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "cpack made no single .deb in build/"
else
    deb=${debs[0]}
    echo "$deb"
    dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./usr/||' > "$work/deb-contents"
    for f in "${expected[@]}"; do
        grep -qxF "$f" "$work/deb-contents" || fail "not in the package: /usr/$f"
    done
    field() { dpkg-deb -f "$deb" "$1"; }
    [ "$(field Package)" = acht-damen-problem ] || fail "package name: $(field Package)"
    [ "$(field Version)" = "$version" ] || fail "package version: $(field Version)"
    [ "$(field Maintainer)" = Acht-Damen-Problem ] || fail "maintainer: $(field Maintainer)"
    [ "$(field Section)" = math ] || fail "section: $(field Section)"
    depends=$(field Depends)
    for d in fonts-dejavu-core libqt6widgets6 libqt6gui6 libqt6core6; do
        case ", $depends," in *", $d "* | *", $d,"*) ;; *) fail "$d not in Depends: $depends" ;; esac
    done

    step "lintian"
    # Every error, warning and note counts, overridden ones aside (each override gives its
    # reason). Lintian's remark on stderr that it runs as root (as CI does) does not.
    if ! report=$(lintian -I --fail-on none "$deb" 2>"$work/lintian.err"); then
        fail "lintian failed: $(cat "$work/lintian.err")"
    elif [ -n "$report" ]; then
        fail "lintian -I reports:"$'\n'"$report"
    fi

    step "programs from the unpacked package"
    dpkg-deb -x "$deb" "$work/unpacked"
    bin="$work/unpacked/usr/bin"
    # The licence line in each language, from the translation built into the programs.
    declare -A licence=(
        [C.UTF-8]="Lizenz GPLv3+: GNU GPL Version 3 oder später <https://gnu.org/licenses/gpl.html>"
        [en_US.UTF-8]="License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>")
    for program in acht-damen-cli acht-damen springer; do
        for locale in C.UTF-8 en_US.UTF-8; do
            # No display: the window programs must answer --version before they need one.
            if out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_MESSAGES LC_ALL="$locale" \
                     QT_QPA_PLATFORM=none "$bin/$program" --version 2>&1); then
                [ "$(head -n 2 <<<"$out")" = "$program $version"$'\n'"${licence[$locale]}" ] ||
                    fail "$program --version under $locale printed '$out'"
            else
                fail "$program --version under $locale ended with status $?: $out"
            fi
        done
    done
    # Nor does a wrong option need a display, whatever platform Qt would choose.
    for program in acht-damen springer; do
        status=0
        out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin/$program" --bogus 2>&1) || status=$?
        [ "$status" = 2 ] && [ "$(head -n 1 <<<"$out")" = "$program: unbekannte Option '--bogus'" ] ||
            fail "$program --bogus without a display ended with status $status: $out"
    done
fi

if [ "$failures" -gt 0 ]; then
    echo "check-install: $failures check(s) failed" >&2
    exit 1
fi
echo "check-install: all checks passed"
