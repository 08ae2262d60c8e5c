#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what the project installs and packages: installs build/ into a staging folder, checks
# that every expected file is there, validates the desktop entries, the AppStream metainfo and
# the man pages, checks that the icon generator remakes the SVG icons, builds the Debian package,
# checks its contents and control fields, unpacks it and runs the programs from it.
# Every failed check is named; the script ends with status 1 if any failed.
set -euo pipefail
cd "$(dirname "$0")/.."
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
          share/man/man6/acht-damen.6 share/man/man6/springer.6 share/man/man1/acht-damen-cli.1)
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
for f in "$root"/share/man/man*/*; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$f" 2>&1 >/dev/null) || true
    [ -z "$warnings" ] || fail "man page ${f#"$work/stage"}: $warnings"
    grep -q "$version" "$f" || fail "man page ${f#"$work/stage"} does not name version $version"
done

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
    depends=$(field Depends)
    for d in fonts-dejavu-core libqt6widgets6 libqt6gui6 libqt6core6; do
        case ", $depends," in *", $d "* | *", $d,"*) ;; *) fail "$d not in Depends: $depends" ;; esac
    done

    step "programs from the unpacked package"
    dpkg-deb -x "$deb" "$work/unpacked"
    bin="$work/unpacked/usr/bin"
    for program in acht-damen-cli acht-damen springer; do
        # No display: the window programs must answer --version before they need one.
        if out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=none "$bin/$program" --version 2>&1); then
            [ "$out" = "$program $version" ] || fail "$program --version printed '$out'"
        else
            fail "$program --version ended with status $?: $out"
        fi
    done
fi

if [ "$failures" -gt 0 ]; then
    echo "check-install: $failures check(s) failed" >&2
    exit 1
fi
echo "check-install: all checks passed"
