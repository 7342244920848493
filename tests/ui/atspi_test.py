#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда «Ладовик»
"""The windows as a screen reader meets them over AT-SPI: roles, names, the
panels' "press" action that begins work, the rows in note order, the about
window's names and the song window's controls. Run on a private D-Bus session and Xvfb:
    dbus-run-session -- xvfb-run -a atspi_test.py LADOVIK"""

import os
import subprocess
import sys
import time

import pyatspi

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL " + what)


def find(node, predicate, depth=0):
    if node is None or depth > 12:
        return None
    if predicate(node):
        return node
    for child in node:
        found = find(child, predicate, depth + 1)
        if found is not None:
            return found
    return None


def named(name, role=None):
    return lambda node: node.name == name and (role is None or node.getRoleName() == role)


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return {}
    return {action.getName(i): action.getDescription(i) for i in range(action.nActions)}


def do(node, name):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            return action.doAction(i)
    raise LookupError(name)


def states(node):
    return {pyatspi.stateToString(state) for state in node.getState().getStates()}


# Generous: under the sanitizers, beside a full parallel suite, the bus answers slowly.
def wait_for(what, probe, seconds=30):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = probe()
        if found:
            return found
        time.sleep(0.1)
    check(False, what)
    return None


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "ladovik":
            return app
    return None


# The accessibility bus first, so the program finds it when it starts.
pyatspi.Registry.getDesktop(0)
program = subprocess.Popen([sys.argv[1]], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
try:
    app = wait_for("the program on the accessibility bus", application)
    main = app and wait_for("the main window", lambda: find(app, named("Транспонирование аккордов", "frame")))
    if main is None:
        sys.exit(1)

    results = find(main, named("Аккорды во всех тональностях"))
    notes = find(main, named("Ноты"))
    for panel in (results, notes):
        check(panel is not None and panel.getRoleName() == "panel", "the panels are panels")
        check(panel is not None and actions(panel).get("Press") == "Начать работу", "a waiting panel offers Press")
    check(results.description == "Пробел или Enter: начать работу", "the panel says how to begin by key")
    check("focusable" in states(results), "the waiting panel takes the focus")

    line = find(main, lambda node: node.getRoleName() == "text")
    check(line is not None and "enabled" not in states(line), "the input line waits")
    do(results, "Press")
    wait_for("Press begins work", lambda: "enabled" in states(line))
    check("Press" not in actions(results), "a begun panel offers nothing to press")
    check(find(main, named("Подсказка", "label")) is not None, "the hint line is there")

    line.queryEditableText().setTextContents("Am/Dm/E")
    do(find(main, named("Выполнить", "push button")), "Press")
    rows = wait_for("the rows", lambda: [row.name for row in results] if results[0].name != "A:" else None)
    check(rows == ["A: Am/Dm/E", "B: Bm/Dm#/F", "H: Hm/Em/F#", "C: Cm/Fm/G", "C#: Cm#/Fm#/G#", "D: Dm/Gm/A",
                   "D#: Dm#/Gm#/B", "E: Em/Am/H", "F: Fm/Bm/C", "F#: Fm#/Hm/C#", "G: Gm/Cm/D", "G#: Gm#/Cm#/D#"],
          "the rows read in note order: %s" % rows)

    service = find(main, named("Сервис", "popup menu"))
    check(service is not None and service[0].name == "Исправить запись", "Исправить запись comes first in Сервис")

    do(find(main, named("О программе", "menu item")), "Press")
    about = wait_for("the about window", lambda: find(app, named("О программе", "dialog")))
    if about is not None:
        check(find(about, named("О программе «Ладовик»", "panel")) is not None, "the about panel is named")
        check(find(about, named("Рисунок: гриф гитары с аккордом")) is not None, "the picture is named")

    # The song window: every control named, and the result there to read.
    do(find(main, named("Песня…", "menu item")), "Press")
    song = wait_for("the song window", lambda: find(app, named("Песня", "frame")))
    if song is not None:
        source = find(song, named("Текст песни", "text"))
        shift = find(song, named("Сдвиг, полутонов", "spin button"))
        result = find(song, named("Результат", "text"))
        check(source is not None and shift is not None and result is not None,
              "the song's text, shift and result are named")
        for name in ("Открыть файл песни", "Копировать результат в буфер обмена", "Сохранить результат в файл",
                     "Напечатать результат", "Сохранить результат в PDF", "Закрыть окно"):
            check(find(song, named(name, "push button")) is not None, "the button %s is named" % name)
        for name in ("Сдвиг на полутоны", "В тональность", "Под каподастр"):
            check(find(song, named(name, "radio button")) is not None, "the choice %s is named" % name)
        if source is not None and shift is not None and result is not None:
            source.queryEditableText().setTextContents("Am   Dm\nЛа-ла\n")
            shift.queryValue().currentValue = 2
            wait_for("the song's result", lambda: result.queryText().getText(0, -1) == "Hm   Em\nЛа-ла\n")
finally:
    program.terminate()
    program.wait(10)

print("atspi: %d failed" % len(failures))
sys.exit(1 if failures else 0)
