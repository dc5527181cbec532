#!/usr/bin/env bash
# Builds and checks the Debian package; one step per call, run by ctest:
#   PaketPruefen.sh bauen CPACK BAUVERZEICHNIS ARBEIT VERSION  cpack into ARBEIT
#   PaketPruefen.sh inhalt ARBEIT VERSION                control fields, file list
#   PaketPruefen.sh lintian ARBEIT VERSION               no lintian error
#   PaketPruefen.sh starten ARBEIT VERSION               the unpacked programs run
set -uo pipefail

schritt=$1
shift

fehler() {
  echo "FEHLER: $*" >&2
  exit 1
}

paket() {
  local deb="$1/zerlavik_$2_amd64.deb"
  [ -f "$deb" ] || fehler "$deb fehlt (Schritt bauen)"
  echo "$deb"
}

case "$schritt" in
bauen)
  cpack=$1 bau=$2 arbeit=$3 version=$4
  rm -rf "$arbeit"
  mkdir -p "$arbeit"
  # The targets are built already; cpack only installs, strips and packs.
  "$cpack" -G DEB --config "$bau/CPackConfig.cmake" -B "$arbeit/cpack" || fehler "cpack schlug fehl"
  mv "$arbeit/cpack/zerlavik_${version}_amd64.deb" "$arbeit/" || fehler "cpack schrieb kein zerlavik_${version}_amd64.deb"
  ;;

inhalt)
  deb=$(paket "$1" "$2")
  version=$2
  info=$(dpkg-deb --info "$deb") || fehler "dpkg-deb --info schlug fehl"
  echo "$info"
  feld() { dpkg-deb --field "$deb" "$1"; }
  [ "$(feld Package)" = zerlavik ] || fehler "Package: $(feld Package)"
  [ "$(feld Version)" = "$version" ] || fehler "Version: $(feld Version)"
  [ "$(feld Architecture)" = amd64 ] || fehler "Architecture: $(feld Architecture)"
  [ "$(feld Section)" = math ] || fehler "Section: $(feld Section)"
  [[ "$(feld Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fehler "Maintainer: $(feld Maintainer)"
  beschreibung=$(feld Description)
  grep -q "^finite fields GF(p^q)" <<<"$beschreibung" || fehler "Kurzbeschreibung fehlt"
  grep -q "Zerlavik computes finite fields" <<<"$beschreibung" || fehler "englische Beschreibung fehlt"
  grep -q "Zerlavik berechnet endliche Körper" <<<"$beschreibung" || fehler "deutsche Beschreibung fehlt"

  # The libraries come from dpkg-shlibdeps; nothing of the build tools.
  abhaengig=$(feld Depends)
  for name in libc6 'libstdc\+\+6' libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libexpat1 \
    'libflint-?[0-9.]+' 'libntl[0-9]+' qt6-translations-l10n fonts-dejavu-core; do
    grep -Eq "(^|, |\| )$name( |,|$)" <<<"$abhaengig" || fehler "Depends nennt $name nicht: $abhaengig"
  done
  namen=$(tr ',|' '\n\n' <<<"$abhaengig" | sed 's/(.*)//; s/ //g')
  werkzeuge=$(grep -E '^(gcc(-[0-9]+)?|g\+\+(-[0-9]+)?|clang.*|cmake|ninja-build|make|build-essential|.*-dev|libgtest.*|libbenchmark.*)$' <<<"$namen")
  [ -z "$werkzeuge" ] || fehler "Depends nennt Bauwerkzeuge: $werkzeuge"

  # Every file with its mode (links with their target), and nothing else.
  inhalt=$(dpkg-deb --contents "$deb") || fehler "dpkg-deb --contents schlug fehl"
  echo "$inhalt"
  dateien=$(awk '$1 !~ /^d/ { z = $1 " " $6; for (i = 7; i <= NF; i++) z = z " " $i; print z }' <<<"$inhalt" | sort)
  erwartet=$(sort <<'LISTE'
-rwxr-xr-x ./usr/bin/zerlavik
-rwxr-xr-x ./usr/bin/zerlavik-cli
-rwxr-xr-x ./usr/libexec/zerlavik/zerlavik-cli-bild
-rw-r--r-- ./usr/share/applications/io.github.zerlavik.Zerlavik.desktop
-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/io.github.zerlavik.Zerlavik.svg
-rw-r--r-- ./usr/share/metainfo/io.github.zerlavik.Zerlavik.metainfo.xml
-rw-r--r-- ./usr/share/zerlavik/doc/index.html
-rw-r--r-- ./usr/share/zerlavik/doc/handbuch/handbuch.doc
-rw-r--r-- ./usr/share/doc/zerlavik/copyright
-rw-r--r-- ./usr/share/doc/zerlavik/changelog.gz
lrwxrwxrwx ./usr/share/doc/zerlavik/handbuch.doc -> ../../zerlavik/doc/handbuch/handbuch.doc
lrwxrwxrwx ./usr/share/doc/zerlavik/index.html -> ../../zerlavik/doc/index.html
-rw-r--r-- ./usr/share/man/man1/zerlavik.1.gz
-rw-r--r-- ./usr/share/man/man1/zerlavik-cli.1.gz
LISTE
)
  if [ "$dateien" != "$erwartet" ]; then
    diff <(echo "$erwartet") <(echo "$dateien") >&2
    fehler "Der Inhalt des Pakets weicht ab (< erwartet, > im Paket)"
  fi
  ! awk '$1 ~ /^d/ && $1 != "drwxr-xr-x"' <<<"$inhalt" | grep -q . || fehler "Ordner mit anderen Rechten als 755"
  ! awk '$2 != "root/root"' <<<"$inhalt" | grep -q . || fehler "Dateien, die nicht root gehören"
  ;;

lintian)
  deb=$(paket "$1" "$2")
  # Errors fail; warnings are shown (the report lists the ones left).
  lintian --fail-on error --display-info "$deb"
  ;;

starten)
  deb=$(paket "$1" "$2")
  wurzel=$(mktemp -d)
  trap 'rm -rf "$wurzel"' EXIT
  dpkg-deb -x "$deb" "$wurzel" || fehler "dpkg-deb -x schlug fehl"
  bin=$wurzel/usr/bin
  export XDG_CONFIG_HOME=$wurzel/einstellungen QT_QPA_PLATFORM=offscreen

  # The command line program, and through it its picture helper, which it
  # finds under ../libexec/zerlavik.
  analyse=$("$bin/zerlavik-cli" analyse 2 'x^4+x+1') || fehler "zerlavik-cli analyse endete mit $?"
  echo "$analyse"
  # x^4+x+1 is primitive over GF(2): x has the order 2^4 - 1 = 15.
  for zeile in 'Irreduzibel: +ja' 'Primitiv: +ja' 'Ordnung von x: +15'; do
    grep -Eq "^$zeile$" <<<"$analyse" || fehler "analyse: Zeile \"$zeile\" fehlt"
  done
  "$bin/zerlavik-cli" export 4 'x^2+x+1' --format png -o "$wurzel/mul.png" || fehler "PNG-Export endete mit $?"
  [ "$(head -c 8 "$wurzel/mul.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fehler "mul.png ist kein PNG"

  # The window runs for a moment (timeout ends it: 124).
  timeout 4 "$bin/zerlavik"
  status=$?
  [ $status -eq 124 ] || fehler "zerlavik endete nach dem Start mit $status, statt zu laufen"

  # Its Hilfe menu, started outside any source folder, finds the installed
  # documents. A desktop opens them (an opener on the search path notes what
  # it is given); the offscreen platform has no opener, and the program then
  # names the document it found in its error, which the test run writes out.
  mkdir -p "$wurzel/oeffner" "$wurzel/anderswo"
  printf '#!/bin/sh\necho "$1" >> "%s/geoeffnet"\n' "$wurzel" >"$wurzel/oeffner/xdg-open"
  chmod +x "$wurzel/oeffner/xdg-open"
  meldung=$(cd "$wurzel/anderswo" &&
    PATH="$wurzel/oeffner:$PATH" ZERLAVIK_TESTLAUF='Handbuch;Quellcode-Dokumentation' timeout 30 "$bin/zerlavik" 2>&1)
  status=$?
  echo "$meldung"
  [ $status -eq 0 ] || fehler "Testlauf der Hilfe endete mit $status"
  ! grep -q "ist nicht vorhanden" <<<"$meldung" || fehler "Die Hilfe fand ein Dokument nicht"
  sleep 1
  gefunden=$( (sed -n 's|^file://||p' "$wurzel/geoeffnet" 2>/dev/null
    sed -n 's|^zerlavik: Fehler: Das Dokument \(/[^ ]*\) konnte nicht geöffnet werden.*|\1|p' <<<"$meldung") | sort)
  erwartet=$(printf '%s\n' "$wurzel/usr/share/zerlavik/doc/handbuch/handbuch.doc" \
    "$wurzel/usr/share/zerlavik/doc/index.html" | sort)
  [ "$gefunden" = "$erwartet" ] || fehler "Die Hilfe fand \"$gefunden\" statt \"$erwartet\""
  # Without the installed documents the error names the working directory's.
  mv "$wurzel/usr/share/zerlavik/doc" "$wurzel/weg"
  meldung=$(cd "$wurzel/anderswo" && ZERLAVIK_TESTLAUF='Handbuch' timeout 30 "$bin/zerlavik" 2>&1)
  grep -q "Das Dokument $wurzel/anderswo/doc/handbuch/handbuch.doc ist nicht vorhanden" <<<"$meldung" ||
    fehler "Ohne installierte Dokumente meldete die Hilfe \"$meldung\""
  mv "$wurzel/weg" "$wurzel/usr/share/zerlavik/doc"

  # A menu entry the window does not have is named, not ignored.
  meldung=$(ZERLAVIK_TESTLAUF='Gibt es nicht' timeout 30 "$bin/zerlavik" 2>&1)
  status=$?
  [ $status -eq 1 ] && grep -q "Den Menüeintrag „Gibt es nicht“ gibt es nicht." <<<"$meldung" ||
    fehler "Unbekannter Menüeintrag: Status $status, Meldung \"$meldung\""
  ;;

*)
  fehler "unbekannter Schritt $schritt"
  ;;
esac
