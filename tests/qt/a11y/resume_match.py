#!/usr/bin/python3
"""A match of the real program left in the middle of a hand and finished after a new start.

One seeded match (a journal holding only its start, with a seed of our own) is played
to its end with the mouse without a break; then, for each way of leaving in the table
below, the same match is played to the middle of its first hand, the program is left
that way, started again, the partner panel's "Resume the match" is clicked and the
match is finished with the mouse. The final score and the history file must be those
of the match played without a break.
Usage: resume_match.py PROGRAM WORK_FOLDER CLOSE_TOOL
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import time

from atspi_table import fail, pump, showing, walk
from mouse_user import MouseUser, click, listen, named, until

program, work, close_tool = sys.argv[1:4]
SEED = "seed=20261213"
# The high game rate: the computer players' turns pass quicker.
SETTINGS = b" 30 \r\n 0 \r\nPlayer\r\n 1 \r\n 0 \r\n 100 \r\n"


def quit_from_menu(a, process):
    item = until("Quit in the menus", lambda: named(a, "menu item", "Quit", must_show=False))
    # Its menu's title, on the menu bar.
    title = item.parent
    while title is not None and not showing(title):
        title = title.parent
    click(title)
    click(until("the menu open", lambda: named(a, "menu item", "Quit")))
    click(until("the question", lambda: named(a, "push button", "Yes")))


def close_box(a, process):
    subprocess.run([close_tool, "--close", "Tarnolux - Velmora"], check=True)


def kill(a, process):
    process.send_signal(signal.SIGKILL)


LEAVING = [("menu Quit", quit_from_menu), ("the close box", close_box), ("kill -9", kill)]


class Program:
    """The program in a folder of its own (where it keeps its files), started and ended."""

    def __init__(self, folder):
        self.folder = folder
        self.process = None

    def file(self, name):
        path = os.path.join(self.folder, name)
        return open(path, "rb").read() if os.path.exists(path) else None

    def start(self):
        log = open(os.path.join(self.folder, "log"), "ab")
        self.process = subprocess.Popen([os.path.join(self.folder, "velmora")], stderr=log)
        return until("the program on the accessibility bus", self.accessible)

    def accessible(self):
        import pyatspi
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            try:
                if a is not None and (a.name or "").lower() == "velmora" and a.get_process_id() == self.process.pid:
                    return a
            except Exception:
                pass
        return None

    def ended(self, seconds=30):
        end = time.time() + seconds
        while self.process.poll() is None:
            if time.time() > end:
                self.process.kill()
                fail("the program did not end")
            pump(0.1)
        return self.process.returncode


def folder(name, journal):
    path = os.path.join(work, name)
    os.mkdir(path)
    shutil.copy(program, os.path.join(path, "velmora"))
    open(os.path.join(path, "Config.qzd"), "wb").write(SETTINGS)
    open(os.path.join(path, "velmora-journal.txt"), "wb").write(journal)
    return Program(path)


def seeded_journal():
    """The start of a match as the program writes it, with the seed replaced by ours."""
    p = folder("seed", b"")
    os.remove(os.path.join(p.folder, "velmora-journal.txt"))
    MouseUser(p.start()).partner_panel()
    journal = until("the journal's start", lambda: (p.file("velmora-journal.txt") or b"").count(b"\n") >= 2 and
                    p.file("velmora-journal.txt"))
    p.process.kill()
    p.ended()
    return re.sub(rb"seed=\d+", SEED.encode(), journal)


def finish(p, a):
    """Resumes the match offered on the panel and plays it to its end: the result, the score and the history."""
    result = MouseUser(a).play(lambda u, at: False, resume=True)
    line = next((n.name for n in walk(a) if n.getRoleName() == "label" and n.description == "Status line"), "")
    score = re.search(r"\S+ \d+(?: \(\d+ sweeps?\))? \u00b7 \S+ \d+(?: \(\d+ sweeps?\))?, to \d+", line)
    return result, score.group(0) if score else None, p.file("velmora-history.jsonl")


def main():
    listen()
    journal = seeded_journal()
    print("the seeded match:", journal.decode().splitlines()[1])

    whole = folder("whole", journal)
    expected = finish(whole, whole.start())
    whole.process.terminate()
    whole.ended()
    print("without a break:", expected[0], "|", expected[1], "|", expected[2].count(b"\n"), "lines of history")
    if not expected[0] or not expected[2]:
        fail("the match played without a break has no result or no history")

    for what, leave in LEAVING:
        p = folder(re.sub(r"\W", "-", what), journal)
        a = p.start()
        user = MouseUser(a)
        # The middle of the first hand: the user's fourth card is awaited.
        user.play(lambda u, at: at == "turn" and u.hand_plays == 3, resume=True)
        choices = p.file("velmora-journal.txt").count(b"\n")
        leave(a, p.process)
        p.ended()
        left = p.file("velmora-journal.txt")
        if not left or left.count(b"\n") != choices:
            fail("%s: the journal was not left as it was (%r)" % (what, left))
        again = p.start()
        button = until("the offer to resume", lambda: next(
            (n for n in walk(again) if n.getRoleName() == "push button" and (n.name or "").startswith("Resume the match")),
            None))
        print("%s: offered %r" % (what, button.name))
        got = finish(p, again)
        p.process.terminate()
        p.ended()
        for name, a_value, b_value in zip(("the result", "the score", "the history"), got, expected):
            if a_value != b_value:
                fail("%s: %s differs from the match without a break:\n  %r\n  %r" % (what, name, a_value, b_value))
        if p.file("velmora-journal.txt") is not None:
            fail("%s: the finished match left its journal" % what)
        print("%s: the same match, the same score and history" % what)


if __name__ == "__main__":
    main()
