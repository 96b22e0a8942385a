#!/usr/bin/env bash
# The shared-mime-info package of Voralune: valid against the document type that
# shared-mime-info itself ships, compiled by update-mime-database, and read back through
# GLib's content-type detection so that real projects and templates get their types.
# Usage: mime-test.sh SOURCE_DIR
set -euo pipefail

src=$1
xml=$src/packaging/linux/com.halvmark.Voralune.mime.xml
desktop=$src/packaging/linux/com.halvmark.Voralune.desktop
metainfo=$src/packaging/linux/com.halvmark.Voralune.metainfo.xml

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# The document type is declared inside the system's own freedesktop.org.xml.
sed -n '/<!DOCTYPE mime-info \[/,/^\]>/p' /usr/share/mime/packages/freedesktop.org.xml | sed '1d;$d' >"$tmp/mime-info.dtd"
[ -s "$tmp/mime-info.dtd" ] || fail "no document type found in freedesktop.org.xml"
xmllint --noout --dtdvalid "$tmp/mime-info.dtd" "$xml"

mkdir -p "$tmp/share/mime/packages" "$tmp/none" "$tmp/files"
cp "$xml" "$tmp/share/mime/packages/com.halvmark.Voralune.xml"
export XDG_DATA_HOME=$tmp/share XDG_DATA_DIRS=$tmp/none GIO_USE_VFS=local
update-mime-database "$tmp/share/mime"

content_type() { gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'; }
expect() {
  local got
  got=$(content_type "$1")
  [ "$got" = "$2" ] || fail "$(basename "$1") is '$got', expected $2"
}

cp "$src/support/samples/horizontal-styled.vrlp" "$tmp/files/compressed.vrlp"
printf '<?xml version="1.0"?><XMLProject-list></XMLProject-list>\n' >"$tmp/files/plain.vrlp"
cp "$(find "$src/support/templates" -name '*.cbc' | head -n 1)" "$tmp/files/template.cbc"
# A compressed project saved without its name is recognised by its first bytes.
cp "$src/support/samples/horizontal-styled.vrlp" "$tmp/files/download"

expect "$tmp/files/compressed.vrlp" application/x-voralune-project
expect "$tmp/files/plain.vrlp" application/x-voralune-project
expect "$tmp/files/template.cbc" application/x-voralune-css-template
expect "$tmp/files/download" application/x-voralune-project

# Every type the desktop entry and the metainfo announce is one this package defines.
defined=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$xml" | sort)
from_desktop=$(sed -n 's/^MimeType=//p' "$desktop" | tr ';' '\n' | sed '/^$/d' | sort)
from_metainfo=$(sed -n 's/.*<mediatype>\(.*\)<\/mediatype>.*/\1/p' "$metainfo" | sort)
[ "$from_desktop" = "$defined" ] || fail "desktop entry types ($from_desktop) differ from the package ($defined)"
[ "$from_metainfo" = "$defined" ] || fail "metainfo types ($from_metainfo) differ from the package ($defined)"
echo "mime types: ok"
