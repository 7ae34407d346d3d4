"""What the readers of a running trv share: walking the accessibility tree (AT-SPI) and running
a menu command as a screen reader's user would."""
import time

import pyatspi
from gi.repository import Atspi, GLib


def suchen(obj, passt, tiefe=0):
    """The first object below obj (obj included) for which passt holds, or None."""
    if obj is None or tiefe > 40:
        return None
    try:
        if passt(obj):
            return obj
        for i in range(obj.childCount):
            gefunden = suchen(obj.getChildAtIndex(i), passt, tiefe + 1)
            if gefunden is not None:
                return gefunden
    except Exception:  # an object that went away while it was walked
        pass
    return None


def alle(obj, passt, tiefe=0):
    """Every object below obj (obj included) for which passt holds, in tree order."""
    if obj is None or tiefe > 40:
        return []
    try:
        gefunden = [obj] if passt(obj) else []
        for i in range(obj.childCount):
            gefunden += alle(obj.getChildAtIndex(i), passt, tiefe + 1)
        return gefunden
    except Exception:  # an object that went away while it was walked
        return []


def warten(passt, sekunden=30):
    """The first object of any application for which passt holds, waiting up to sekunden."""
    ende = time.time() + sekunden
    while time.time() < ende:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            gefunden = suchen(desktop.getChildAtIndex(i), passt)
            if gefunden is not None:
                return gefunden
        time.sleep(0.5)
    return None


def menuepunkt(namen):
    """The menu item with one of the names, or None."""
    return warten(lambda o: o.getRole() == pyatspi.ROLE_MENU_ITEM and o.name in namen)


def ausloesen(obj):
    """Runs the object's first action. A command that opens a modal window answers only when the
    window is closed, so the call does not wait for the answer."""
    Atspi.set_timeout(2000, -1)
    try:
        obj.queryAction().doAction(0)
    except GLib.GError:
        pass
    Atspi.set_timeout(25000, -1)
