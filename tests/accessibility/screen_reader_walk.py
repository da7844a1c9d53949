"""The program as a screen reader sees it, through the desktop's accessibility bus (AT-SPI).

Started by run_screen_reader_test.sh with the program already running on a virtual display.
Checks that every focusable control of the three windows, and of each calculator page once its
tab is shown, has a role and a German name, that the fields of a page have names of their own,
that a result label's text after "Start", the failure box's message and the worked solution
("Rechenweg", described by its page) can be read, and then
does one task by keyboard alone: open the example file, list it, open the calculator and compute
a photometric distance, reading the results through the bus.

Every wait polls with a time limit; a failure exits with status 1 and says what was missing.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = float(os.environ.get("ZENITOR_A11Y_TIMEOUT", "30"))
APPLICATION = os.environ.get("ZENITOR_A11Y_APPLICATION", "zenitor")

# Parts of a control that are no control of their own: a table's cells, a list's rows, a tab
# of a notebook (named by its caption), the scroll bars.
PARTS = {
    pyatspi.ROLE_TABLE_CELL,
    pyatspi.ROLE_LIST_ITEM,
    pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_SCROLL_BAR,
    pyatspi.ROLE_COLUMN_HEADER,
    pyatspi.ROLE_ROW_HEADER,
    pyatspi.ROLE_TABLE_COLUMN_HEADER,
    pyatspi.ROLE_TABLE_ROW_HEADER,
}
# Containers whose many parts are not descended into.
NOT_DESCENDED = {pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_TREE_TABLE}

failures = []


def fail(message):
    failures.append(message)
    print("FEHLER: " + message, flush=True)


def poll(what, probe, timeout=TIMEOUT):
    """Calls probe until it returns something true, and returns that; gives up after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            result = probe()
        except Exception:  # the tree changes while it is read
            result = None
        if result:
            return result
        if time.monotonic() > deadline:
            print("Zeit abgelaufen: " + what, flush=True)
            sys.exit(1)
        pause()


def pause(seconds=0.1):
    """Waits, handing the events of the bus to their listeners meanwhile."""
    context = GLib.MainContext.default()
    until = time.monotonic() + seconds
    while time.monotonic() < until:
        if not context.iteration(False):
            time.sleep(0.01)


def children(accessible):
    try:
        return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]
    except Exception:
        return []


def states(accessible):
    return accessible.getState()


def showing(accessible):
    state = states(accessible)
    return state.contains(pyatspi.STATE_SHOWING) and state.contains(pyatspi.STATE_VISIBLE)


def walk(accessible, descend_all=False):
    """The showing objects below the accessible, depth first."""
    for child in children(accessible):
        if child is None or not showing(child):
            continue
        yield child
        if descend_all or child.getRole() not in NOT_DESCENDED:
            yield from walk(child, descend_all)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app is not None and app.name == APPLICATION:
            return app
    return None


def window(title):
    app = application()
    if app is None:
        return None
    for frame in children(app):
        if frame is not None and frame.name == title and showing(frame):
            return frame
    return None


def find(root, role, name=None, contains=None):
    for accessible in walk(root):
        if accessible.getRole() != role:
            continue
        if name is not None and accessible.name != name:
            continue
        if contains is not None and contains not in accessible.name:
            continue
        return accessible
    return None


def described(accessible):
    return "%s „%s“" % (accessible.getRoleName(), accessible.name)


def is_german_name(name):
    # A name a screen reader can say: some letters, not only a sign such as ">".
    return any(character.isalpha() for character in name)


def check_focusable_controls(root, where):
    """Every focusable control below root has a role and a German name; returns them."""
    controls = []
    for accessible in walk(root):
        role = accessible.getRole()
        if role in PARTS or not states(accessible).contains(pyatspi.STATE_FOCUSABLE):
            continue
        controls.append(accessible)
        if role in (pyatspi.ROLE_UNKNOWN, pyatspi.ROLE_INVALID):
            fail("%s: Steuerelement ohne Rolle: %s" % (where, described(accessible)))
        if not is_german_name(accessible.name):
            fail("%s: Steuerelement ohne Namen: %s" % (where, described(accessible)))
    if not controls:
        fail("%s: keine Steuerelemente gefunden" % where)
    return controls


def press(accessible):
    action = accessible.queryAction()
    for index in range(action.nActions):
        if action.getName(index) in ("Press", "press", "click", "SetFocus", "Toggle", "toggle"):
            action.doAction(index)
            return
    action.doAction(0)


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def set_text(accessible, value):
    accessible.queryEditableText().setTextContents(value)


def tab_list(root, notebook):
    """The row of tabs of the notebook of that name (the row itself is named after its current
    tab)."""
    for accessible in walk(root):
        if accessible.name == notebook and accessible.getRole() != pyatspi.ROLE_PAGE_TAB_LIST:
            for child in children(accessible):
                if child is not None and child.getRole() == pyatspi.ROLE_PAGE_TAB_LIST:
                    return child
    return None


def selected_tab(tab_list):
    for tab in children(tab_list):
        if tab is not None and states(tab).contains(pyatspi.STATE_SELECTED):
            return tab
    return None


def page_tabs(tab_list):
    """The tabs of a row, without its scroll buttons."""
    return [tab for tab in children(tab_list)
            if tab is not None and tab.getRole() == pyatspi.ROLE_PAGE_TAB]


def choose_tab(tab_list, caption):
    tabs = page_tabs(tab_list)
    names = [tab.name for tab in tabs]
    if caption not in names:
        fail("Reiter „%s“ fehlt unter %s" % (caption, names))
        return
    press(tabs[names.index(caption)])
    poll("Reiter „%s“ gewählt" % caption,
         lambda: (selected_tab(tab_list) or tab_list).name == caption)


def page_of(tab_list):
    """What a notebook shows: the notebook itself, whose hidden pages are not showing."""
    return tab_list.parent


# -- The windows as the screen reader sees them ------------------------------------------------

def check_main_window():
    main = poll("Hauptfenster am Bus", lambda: window("Zenitor Sek I + II"), timeout=60)
    controls = check_focusable_controls(main, "Hauptfenster")
    names = [accessible.name for accessible in controls]
    for expected in ("kleine Sterndatenbank", "Stern-Rechner", "Schließen"):
        if expected not in names:
            fail("Hauptfenster: „%s“ fehlt unter %s" % (expected, names))
    return main


def check_database_window(main):
    press(poll("„kleine Sterndatenbank“",
               lambda: find(main, pyatspi.ROLE_PUSH_BUTTON, "kleine Sterndatenbank")))
    database = poll("Sterndatenbank am Bus", lambda: window("Sterndatenbank"))
    controls = check_focusable_controls(database, "Sterndatenbank")
    names = [accessible.name for accessible in controls]
    for expected in ("Sternname", "Rektaszension in Stunden", "Entfernung in Parsec",
                     "Dateiname", "Stern erfassen", "Beispieldatei", "Extras"):
        if expected not in names:
            fail("Sterndatenbank: „%s“ fehlt unter %s" % (expected, names))
    # The work controls appear with the example file.
    press(find(database, pyatspi.ROLE_PUSH_BUTTON, "Beispieldatei"))
    poll("Blättern-Knöpfe sichtbar",
         lambda: find(database, pyatspi.ROLE_PUSH_BUTTON, "Blättern: nächster Datensatz"))
    check_focusable_controls(database, "Sterndatenbank mit Beispieldatei")
    press(find(database, pyatspi.ROLE_PUSH_BUTTON, "Ende"))
    poll("Sterndatenbank geschlossen", lambda: window("Sterndatenbank") is None)


def calculator_pages(calculator):
    """Shows each calculator page in turn and yields (caption path, page object)."""
    groups = poll("Reiter des Rechners", lambda: tab_list(calculator, "Gruppen des Rechners"))
    for group in [tab.name for tab in page_tabs(groups)]:
        choose_tab(groups, group)
        group_page = page_of(groups)
        pages = poll("Seiten von „%s“" % group,
                     lambda: tab_list(group_page, "Seiten von " + group))
        for title in [tab.name for tab in page_tabs(pages)]:
            choose_tab(pages, title)
            page = page_of(pages)
            inner = tab_list(page, "Seiten von " + title)
            if inner is None:
                yield "%s › %s" % (group, title), page
                continue
            for sub in [tab.name for tab in page_tabs(inner)]:
                choose_tab(inner, sub)
                yield "%s › %s › %s" % (group, title, sub), page_of(inner)


def check_calculator(main):
    press(poll("„Stern-Rechner“", lambda: find(main, pyatspi.ROLE_PUSH_BUTTON, "Stern-Rechner")))
    calculator = poll("Rechner am Bus",
                      lambda: window("Zenitor-Testv. von www.zenitor.example.org"))
    shown = 0
    for where, page in calculator_pages(calculator):
        shown += 1
        controls = check_focusable_controls(page, where)
        fields = [c.name for c in controls if c.getRole() == pyatspi.ROLE_TEXT
                  and states(c).contains(pyatspi.STATE_EDITABLE)]
        if len(set(fields)) != len(fields):
            fail("%s: Felder mit gleichem Namen: %s" % (where, fields))
        if not any(c.getRole() == pyatspi.ROLE_PUSH_BUTTON and c.name == "Start"
                   for c in controls):
            fail("%s: kein „Start“" % where)
    if shown < 15:
        fail("Rechner: nur %d Seiten gezeigt" % shown)
    return calculator


def field(root, name):
    return poll("Feld „%s“" % name, lambda: find(root, pyatspi.ROLE_TEXT, name))


def show_page(calculator, group, title):
    """Shows the page of the group through the bus; returns what its notebook shows."""
    groups = tab_list(calculator, "Gruppen des Rechners")
    choose_tab(groups, group)
    pages = tab_list(page_of(groups), "Seiten von " + group)
    choose_tab(pages, title)
    return page_of(pages)


def check_result_label(calculator):
    """"Start" on the equation-of-time page: its result labels are read with their texts."""
    page = show_page(calculator, "Umrechnungen", "Zeitgleichung")
    for name, value in (("Tag T des Datums", "21"), ("Monat Mo des Datums, 1 bis 12", "3"),
                        ("Stunde h der Uhrzeit in MEZ", "12"), ("Minute m der Uhrzeit in MEZ", "0"),
                        ("geographische Länge λ in Grad, östliche Länge negativ", "-13")):
        set_text(field(page, name), value)
    announced = []

    def heard(event):
        if "Zeitgleichung" in (event.source.name or ""):
            announced.append(event.source.name)

    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name")
    press(find(page, pyatspi.ROLE_PUSH_BUTTON, "Start"))
    label = poll("Zeitgleichung mit Wert",
                 lambda: find(page, pyatspi.ROLE_LABEL, contains="Zeitgleichung E in Minuten: "))
    print("gelesen: " + label.name, flush=True)
    if not any(character.isdigit() for character in label.name):
        fail("Zeitgleichung ohne Zahl: " + label.name)
    # What a screen reader is told when the label changes.
    poll("Zeitgleichung angesagt", lambda: label.name in announced)
    pyatspi.Registry.deregisterEventListener(heard, "object:property-change:accessible-name")
    print("angesagt: " + announced[-1], flush=True)


def check_failure_box(calculator):
    """A text that is no number: the failure box is read with its message."""
    page = show_page(calculator, "Gesetze", "3.Kepl.Gesetz")
    set_text(field(page, "Umlaufzeit T1 des ersten Körpers in Jahren"), "zwölf")
    press(find(page, pyatspi.ROLE_PUSH_BUTTON, "Start"))

    def box():
        app = application()
        for frame in children(app):
            if frame is None or not showing(frame):
                continue
            if frame.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG):
                return frame
        return None

    alert = poll("Fehlermeldung am Bus", box)
    texts = [a.name for a in walk(alert, descend_all=True) if a.getRole() == pyatspi.ROLE_LABEL]
    print("Fehlermeldung: %s %s" % (alert.name, texts), flush=True)
    if not any("zwölf" in text for text in texts + [alert.name]):
        fail("Fehlermeldung ohne ihren Text: %s" % texts)
    press(poll("„OK“", lambda: find(alert, pyatspi.ROLE_PUSH_BUTTON, "OK")))
    poll("Fehlermeldung geschlossen", lambda: box() is None)


def check_worked_solution(calculator):
    """"Rechenweg" shows the worked solution, named "Rechenweg" and described by its page."""
    page = show_page(calculator, "Gesetze", "3.Kepl.Gesetz")
    # The button that shows and hides it is checkable: a check box to the bus.
    buttons = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX)

    def button():
        return next((a for a in walk(calculator)
                     if a.getRole() in buttons and a.name == "Rechenweg"), None)

    def solution():
        return next((a for a in walk(calculator)
                     if a.getRole() not in buttons and a.name == "Rechenweg"), None)

    press(poll("„Rechenweg“", button))
    text = poll("Rechenweg am Bus", solution)
    print("Rechenweg: %s, %s" % (text.getRoleName(), text.description), flush=True)
    if "3.Kepl.Gesetz" not in (text.description or ""):
        fail("Rechenweg ohne seine Seite in der Beschreibung: „%s“" % text.description)
    press(button())
    poll("Rechenweg verborgen", lambda: solution() is None)
    return page


# -- One task by keyboard alone -----------------------------------------------------------------

def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers"] + list(keys), check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "20", "--", text], check=True)


def give_focus(title):
    """Gives the window the keyboard focus, as a desktop's window manager gives it to a program
    just started; the virtual display has no window manager."""
    pattern = "^" + title.replace("+", "\\+").replace(".", "\\.") + "$"
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", pattern,
                    "windowfocus", "--sync"], check=True, timeout=TIMEOUT)


def focused(root):
    """The innermost control with the focus: a notebook reports the focus of its row of tabs,
    and the current tab of every row calls itself focused."""
    found = None
    for accessible in walk(root):
        if (accessible.getRole() != pyatspi.ROLE_PAGE_TAB
                and states(accessible).contains(pyatspi.STATE_FOCUSED)):
            found = accessible
    return found


def is_control(accessible, role, name):
    if accessible.getRole() != role:
        return False
    if role == pyatspi.ROLE_PAGE_TAB_LIST:  # named after its notebook
        return accessible.parent is not None and accessible.parent.name == name
    return accessible.name == name


def tab_to(title, role, name, most=60):
    """Presses Tab until the focus, as the bus reports it, is on the control."""
    visited = []
    for _ in range(most):
        current = poll("Fokus in „%s“" % title, lambda: focused(window(title)), timeout=10)
        if is_control(current, role, name):
            return current
        visited.append(described(current))
        key("Tab")
        time.sleep(0.05)  # the next key press after the focus moved
        poll("Fokus bewegt", lambda: focused(window(title)) is not None, timeout=10)
    fail("„%s“ in „%s“ nicht mit der Tab-Taste erreicht; der Fokus war auf: %s"
         % (name, title, ", ".join(visited)))
    sys.exit(1)


def space_on(title, role, name):
    tab_to(title, role, name)
    key("space")


def keyboard_task():
    main_title = "Zenitor Sek I + II"
    database_title = "Sterndatenbank"
    calculator_title = "Zenitor-Testv. von www.zenitor.example.org"
    give_focus(main_title)
    space_on(main_title, pyatspi.ROLE_PUSH_BUTTON, "kleine Sterndatenbank")
    poll("Sterndatenbank per Tastatur", lambda: window(database_title))
    space_on(database_title, pyatspi.ROLE_PUSH_BUTTON, "Beispieldatei")
    space_on(database_title, pyatspi.ROLE_PUSH_BUTTON, "Dateiinhalt ausgeben")
    table = poll("Übersicht", lambda: find(window(database_title), pyatspi.ROLE_TABLE,
                                            "Übersicht der Sterne"))
    cells = poll("Sirius in der Übersicht",
                 lambda: [c.name for c in walk(table, descend_all=True) if c.name == "Sirius"])
    print("gelistet: %s" % cells, flush=True)
    space_on(database_title, pyatspi.ROLE_PUSH_BUTTON, "Ende")
    poll("Hauptfenster vorn", lambda: window(database_title) is None)
    space_on(main_title, pyatspi.ROLE_PUSH_BUTTON, "Stern-Rechner")
    calculator = poll("Rechner per Tastatur", lambda: window(calculator_title))

    # The notebooks: Tab to their rows, arrow keys to their pages.
    def open_tab(tab_list_name, caption):
        tabs = tab_to(calculator_title, pyatspi.ROLE_PAGE_TAB_LIST, tab_list_name)
        # Right to the last tab, then left: the row does not wrap round.
        seen = []
        for direction in ("Right", "Left"):
            for _ in range(tabs.childCount):
                shown = (selected_tab(tabs) or tabs).name
                if shown == caption:
                    return
                seen.append(shown)
                key(direction)
                deadline = time.monotonic() + 2
                while (selected_tab(tabs) or tabs).name == shown and time.monotonic() < deadline:
                    time.sleep(0.05)
                if (selected_tab(tabs) or tabs).name == shown:
                    break  # the end of the row
        fail("Reiter „%s“ nicht mit den Pfeiltasten erreicht; gezeigt waren: %s"
             % (caption, ", ".join(seen)))
        sys.exit(1)

    open_tab("Gruppen des Rechners", "Entfernungen")
    open_tab("Seiten von Entfernungen", "fotometrisch")
    open_tab("Seiten von fotometrisch", "m und M")
    tab_to(calculator_title, pyatspi.ROLE_TEXT, "scheinbare Helligkeit m in Größenklassen")
    key("ctrl+a")
    type_text("1")
    tab_to(calculator_title, pyatspi.ROLE_TEXT, "absolute Helligkeit M in Größenklassen")
    key("ctrl+a")
    type_text("-4")
    space_on(calculator_title, pyatspi.ROLE_PUSH_BUTTON, "Start")
    parsecs = field(window(calculator_title), "Entfernung r in Parsec")
    distance = poll("Entfernung berechnet", lambda: text_of(parsecs))
    modulus = text_of(field(window(calculator_title), "Entfernungsmodul m − M in Größenklassen"))
    print("per Tastatur: m − M = %s, r = %s pc" % (modulus, distance), flush=True)
    if not distance.startswith("100"):
        fail("Entfernung „%s“ statt 100 pc" % distance)
    if not modulus.startswith("5"):
        fail("Entfernungsmodul „%s“ statt 5" % modulus)


def main():
    started = check_main_window()
    keyboard_task()  # while the main window still has the focus it gets at start
    check_database_window(started)
    calculator = check_calculator(started)
    check_result_label(calculator)
    check_failure_box(calculator)
    check_worked_solution(calculator)
    if failures:
        print("%d Fehler" % len(failures), flush=True)
        return 1
    print("Alles am Bus lesbar.", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
