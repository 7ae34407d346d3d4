#!/usr/bin/python3
"""Reads the schedule window of a running trv through AT-SPI, as a screen reader does.

Opens the window through the accessible menu item (in English), then prints the table's column headers and,
per row, the check state and the name of every cell. Exits 1 when the window or its table
cannot be reached.
"""
import sys

import pyatspi

from atspi_hilfe import ausloesen, menuepunkt, warten

menue = menuepunkt(("Display Connector Schedule",))
if menue is None:
    sys.exit("the menu item of the connector schedule was not found")
ausloesen(menue)
tabelle = warten(lambda o: o.getRole() == pyatspi.ROLE_TABLE
                 and o.getState().contains(pyatspi.STATE_SHOWING)
                 and o.queryTable().nColumns == 6)
if tabelle is None:
    sys.exit("the schedule table was not found")
t = tabelle.queryTable()
print("table", tabelle.name)
print("headers", "|".join(t.getColumnDescription(c) for c in range(t.nColumns)))
print("rows", t.nRows)
for r in range(t.nRows):
    zellen = [t.getAccessibleAt(r, c) for c in range(t.nColumns)]
    haken = "checked" if zellen[0].getState().contains(pyatspi.STATE_CHECKED) else "unchecked"
    print("row %d %s|%s" % (r, haken, "|".join(z.name for z in zellen[1:])))
    # The first cell is read as the status text of the program's language.
    print("status %d %s" % (r, zellen[0].name))
