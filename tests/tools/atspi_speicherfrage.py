#!/usr/bin/python3
"""Reads the save question of a running trv through AT-SPI, as a screen reader does.

Calculates the open project through the menu (which changes it), ends the program through the
menu, and prints the question's window name, texts and buttons; then answers with the button
named by the argument, which keeps the program running. Exits 1 when a step cannot be reached.
usage: atspi_speicherfrage.py CALCULATION EXIT CANCEL  (the menu and button names of the language)
"""
import sys

import pyatspi

from atspi_hilfe import alle, ausloesen, menuepunkt, warten

berechnung, beenden, abbrechen = sys.argv[1:4]

befehl = menuepunkt((berechnung,))
if befehl is None:
    sys.exit("the menu item '%s' was not found" % berechnung)
ausloesen(befehl)
befehl = menuepunkt((beenden,))
if befehl is None:
    sys.exit("the menu item '%s' was not found" % beenden)
ausloesen(befehl)


def ist_frage(o):
    return (o.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)
            and o.getState().contains(pyatspi.STATE_SHOWING)
            and any(k.name == abbrechen for k in alle(o, lambda x: x.getRole() == pyatspi.ROLE_PUSH_BUTTON)))


frage = warten(ist_frage)
if frage is None:
    sys.exit("no question with a button '%s' appeared" % abbrechen)
print("window", frage.name)
for text in alle(frage, lambda o: o.getRole() == pyatspi.ROLE_LABEL and o.name):
    print("text", text.name)
knoepfe = alle(frage, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON)
for knopf in knoepfe:
    print("button", knopf.name)
ausloesen(next(k for k in knoepfe if k.name == abbrechen))
