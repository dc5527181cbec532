#!/usr/bin/python3
"""Shows what a screen reader gets from a window of the running program.

Starts the program on the accessibility bus, opens a window through its menu
(as a reader's user would, by the menu item's action) and prints that
window's accessible tree: role, name and description of every node.

    dbus-run-session -- xvfb-run -a /usr/bin/python3 tests/ui/zugang_baum.py build/ui/zerlavik
    ... zugang_baum.py build/ui/zerlavik "Körperinfo…" "Körperinfo"

Needs at-spi2-core, python3-gi and gir1.2-atspi-2.0 (Debian's python3, which
has the gi bindings). Exit code 1 when the
window did not show or a control has no name.
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# Roles whose nodes a reader announces as controls or results.
BEDIENROLLEN = {
    Atspi.Role.ENTRY, Atspi.Role.TEXT, Atspi.Role.SPIN_BUTTON, Atspi.Role.COMBO_BOX,
    Atspi.Role.LIST, Atspi.Role.TABLE, Atspi.Role.PUSH_BUTTON, Atspi.Role.CHECK_BOX,
    Atspi.Role.LABEL, Atspi.Role.MENU,
}


def warten(bedingung, sekunden=20.0):
    ende = time.monotonic() + sekunden
    while time.monotonic() < ende:
        wert = bedingung()
        if wert is not None:
            return wert
        time.sleep(0.2)
    return None


def kinder(knoten):
    for i in range(knoten.get_child_count()):
        kind = knoten.get_child_at_index(i)
        if kind is not None:
            yield kind


def suchen(knoten, passt, tiefe=0):
    if passt(knoten):
        return knoten
    if tiefe > 25:
        return None
    for kind in kinder(knoten):
        gefunden = suchen(kind, passt, tiefe + 1)
        if gefunden is not None:
            return gefunden
    return None


def programm(pid):
    desktop = Atspi.get_desktop(0)
    for app in kinder(desktop):
        try:
            if app.get_process_id() == pid:
                return app
        except gi.repository.GLib.Error:
            continue
    return None


def ausgeben(knoten, namenlos, tiefe=0):
    rolle = knoten.get_role()
    name = knoten.get_name() or ""
    beschreibung = knoten.get_description() or ""
    zeile = "  " * tiefe + f"[{knoten.get_role_name()}] \"{name}\""
    if beschreibung:
        zeile += f" – {beschreibung}"
    for relation in knoten.get_relation_set() or []:
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            for i in range(relation.get_n_targets()):
                zeile += f" (beschriftet von \"{relation.get_target(i).get_name()}\")"
    print(zeile)
    # A combo box's own popup list is read through the combo box.
    innen = rolle == Atspi.Role.LIST and knoten.get_parent().get_role() == Atspi.Role.COMBO_BOX
    if rolle in BEDIENROLLEN and not name.strip() and not innen:
        namenlos.append("  " * tiefe + knoten.get_role_name())
    if rolle in (Atspi.Role.LIST, Atspi.Role.TABLE, Atspi.Role.MENU):
        return  # their items are data, not controls
    for kind in kinder(knoten):
        ausgeben(kind, namenlos, tiefe + 1)


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    befehl = sys.argv[1]
    eintrag = sys.argv[2] if len(sys.argv) > 2 else "Großer Rechner…"
    titel = sys.argv[3] if len(sys.argv) > 3 else "Großer Rechner"
    umgebung = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                    QT_QPA_PLATFORM="xcb")
    prozess = subprocess.Popen([befehl], env=umgebung)
    try:
        app = warten(lambda: programm(prozess.pid))
        if app is None:
            print("Das Programm erscheint nicht auf dem Barrierefreiheits-Bus.", file=sys.stderr)
            return 1
        menuepunkt = warten(lambda: suchen(app, lambda k: k.get_role() == Atspi.Role.MENU_ITEM
                                           and k.get_name() == eintrag))
        if menuepunkt is None:
            print(f"Kein Menüpunkt \"{eintrag}\".", file=sys.stderr)
            return 1
        # A modal dialog runs its own event loop inside the action, so the
        # action's reply comes only once the dialog closes: do not wait for it.
        Atspi.set_timeout(1500, -1)
        try:
            menuepunkt.do_action(0)
        except gi.repository.GLib.Error:
            pass
        Atspi.set_timeout(-1, -1)
        # A top-level window of the program: "frame" or "dialog".
        fenster = warten(lambda: next((k for k in kinder(app) if k.get_name() == titel), None))
        if fenster is None:
            print(f"Das Fenster \"{titel}\" erscheint nicht.", file=sys.stderr)
            return 1
        namenlos = []
        ausgeben(fenster, namenlos)
        if namenlos:
            print("Ohne Namen:\n" + "\n".join(namenlos), file=sys.stderr)
            return 1
        return 0
    finally:
        prozess.terminate()
        try:
            prozess.wait(timeout=5)
        except subprocess.TimeoutExpired:
            prozess.kill()


if __name__ == "__main__":
    sys.exit(main())
