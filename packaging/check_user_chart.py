#!/usr/bin/python3
"""The installed program, started by an archer in a folder without charts, reads the wood chart the
archer edited in their own chart folder: its wood window's answer, as a screen reader finds it, is the
edited record's; and F1 on the wood window's Help button opens the archer's own help file at the
wood topic, whose heading is HEADING. Its Print there loads the installed printing module, whose answer,
with no print service where the program looks for one, is the print service's. Run as that archer.
Usage: check_user_chart.py WORKDIR SPINE SHAFT HEADING"""

import os
import sys

from desktop import Desktop, Failure, poll
from quillmar import HELP, MAIN, WOOD, Quillmar


def main():
    workdir, spine, shaft, heading = sys.argv[1:5]
    with Desktop(workdir) as desktop, Quillmar(desktop, "/usr/bin/quillmar", os.path.expanduser("~"),
                                               env={"CUPS_SERVER": "/nonexistent/quillmar-no-cups.sock"},
                                               log=os.path.join(workdir, "quillmar.log")) as q:
        q.key("alt+w")
        q.expect_front(WOOD)
        q.expect_hidden(MAIN)
        q.key("alt+o")
        q.expect_answer_panel(True)
        screen = q.wood_screen()
        if (screen["spine"], screen["shaft"]) != (spine, shaft):
            raise Failure(f"the wood window shows SPINE {screen['spine']!r}, SHAFT {screen['shaft']!r}; "
                          f"the archer's chart says {spine!r}, {shaft!r}")
        print(f"check_user_chart: the installed program shows the archer's chart: SPINE {spine}, SHAFT {shaft}")
        q.key("alt+p")
        q.answer(text="The print service (CUPS) is not running: start it, then print again.", icon="stop")
        q.expect_front(WOOD)
        print("check_user_chart: the installed program's Print loads the printing module and meets no print service")
        q.focus_to(WOOD, "push button", "Help")
        q.key("F1")
        q.expect_front(HELP)
        poll(f"the help viewer at the archer's own topic {heading!r}", lambda: q.help_topic() == heading, timeout=10)
        print(f"check_user_chart: the installed program's help viewer shows the archer's own help file: {heading}")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print(f"check_user_chart: {failure}")
        sys.exit(1)
