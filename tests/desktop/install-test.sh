#!/usr/bin/env bash
# Installs the build into a fresh prefix and uses it from there: every file lands in its
# place, the installed tree satisfies AppStream, and the installed voralune-cli finds its
# support files in share/voralune and exports a sample menu with them.
# Usage: install-test.sh SOURCE_DIR BUILD_DIR WITH_DESIGNER(0|1)
set -euo pipefail

src=$1
build=$2
with_designer=$3

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
share=$prefix/share

fail() { echo "FAIL: $*" >&2; exit 1; }
need() { [ -f "$1" ] || fail "missing ${1#"$prefix"/}"; }

"${VRLN_CMAKE:-cmake}" --install "$build" --prefix "$prefix" >"$tmp/install.log" || { cat "$tmp/install.log" >&2; fail "cmake --install"; }

[ -x "$prefix/bin/voralune-cli" ] || fail "bin/voralune-cli is not installed as a program"
need "$share/applications/com.halvmark.Voralune.desktop"
need "$share/mime/packages/com.halvmark.Voralune.xml"
need "$share/icons/hicolor/scalable/apps/com.halvmark.Voralune.svg"
need "$share/metainfo/com.halvmark.Voralune.metainfo.xml"

# The support files are installed whole and unchanged (one diff: the clipart alone is thousands of
# files). Files only in the installed tree, such as the translations, are fine.
[ -n "$(find "$src/support" -type f -print -quit)" ] || fail "no support files in the source tree"
differences=$(diff -rq "$src/support" "$share/voralune" | grep -v "^Only in $share/voralune" || true)
[ -z "$differences" ] || fail "share/voralune differs from support: $(echo "$differences" | head -n 3)"

if [ "$with_designer" = 1 ]; then
  [ -x "$prefix/bin/voralune" ] || fail "bin/voralune is not installed as a program"
  compgen -G "$share/voralune/lang/*.qm" >/dev/null || fail "no translations in share/voralune/lang"
else
  [ ! -e "$prefix/bin/voralune" ] || fail "bin/voralune installed although the designer is not built"
fi

# The metainfo, the desktop entry it launches and the icon, checked together as installed.
appstreamcli validate-tree --no-net "$prefix" >"$tmp/tree.log" 2>&1 || { cat "$tmp/tree.log" >&2; fail "appstreamcli validate-tree"; }

# The installed program has no support/ folder beside it, so only share/voralune can serve it.
[ ! -e "$prefix/bin/support" ] || fail "bin/support should not be installed"
cd "$tmp"
"$prefix/bin/voralune-cli" export "$share/voralune/samples/horizontal-styled.vrlp" \
  --out "$tmp/site/index.html" --subfolder menu_files
need "$tmp/site/index.html"
script=$(find "$tmp/site/menu_files" -name 'mbjs*.js' | head -n 1)
sheet=$(find "$tmp/site/menu_files" -name 'mbcs*.css' | head -n 1)
[ -s "$script" ] || fail "no menu script written"
[ -s "$sheet" ] || fail "no menu style sheet written"
grep -q "menu_files/$(basename "$script")" "$tmp/site/index.html" || fail "the page does not load its script"
grep -q "menu_files/$(basename "$sheet")" "$tmp/site/index.html" || fail "the page does not load its style sheet"
# The menu script opens with the installed run-time script, minified for published pages.
need "$share/voralune/script.min.js"
head -c "$(stat -c %s "$share/voralune/script.min.js")" "$script" | cmp -s - "$share/voralune/script.min.js" ||
  fail "the menu script does not start with share/voralune/script.min.js"
echo "install: ok"
