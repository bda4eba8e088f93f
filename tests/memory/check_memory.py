#!/usr/bin/env python3
"""The game's memory against its budget.

Plays the first minute of a new game headless at a phone's screen size (1080x1920): the login, the
tutorial, the first merges and the first popups, drawing the screen into a picture every few seconds as a
window would, so every picture the player sees is decoded. Then reads the game's `--memory-report` and
fails when the peak resident set or the decoded pictures exceed tests/memory/budget.json.

With --soak HOURS it instead plays HOURS game hours (the box machine tapped, income running, a night
away every third hour, a screen drawn each hour), reads the resident set after each hour from the driver's dump key `memory`, and fails when it grows
by more than the budget's `soakGrowthMB` after the first night away.

Usage: check_memory.py --binary build/ci/bin/catmerge [--budget tests/memory/budget.json] [--soak 2]
"""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
FIRST_MINUTES = os.path.join(HERE, "..", "scenario", "scripts", "play-merge-to-level3.script")
CLOCK = "2026-12-23T09:00:00+08:00"
FRAMES_PER_HOUR = 45 * 3600
NIGHT_EVERY = 3  # hours
FIRST_NIGHT = NIGHT_EVERY  # the index of the hour after it in the curve


def minute_script(shots):
    """The first-minutes script without its checks, a screenshot after every wait of game seconds."""
    lines, count = [], 0
    with open(FIRST_MINUTES, encoding="utf-8") as source:
        for line in source:
            line = line.strip()
            if not line or line.startswith("#") or line.startswith("expect") or line == "quit":
                continue
            lines.append(line)
            if shots and line.startswith("wait") and line.endswith("s"):
                lines.append("screenshot " + os.path.join(shots, "shot-%03d.png" % count))
                count += 1
    lines += ["wait 20s"] + (["screenshot " + os.path.join(shots, "last.png")] if shots else []) + ["quit"]
    return "\n".join(lines) + "\n"


def run_minute(binary, folder):
    script = os.path.join(folder, "minute.script")
    with open(script, "w", encoding="utf-8") as out:
        out.write(minute_script(folder))
    run = subprocess.run([binary, "--headless", "--window", "1080x1920", "--clock", CLOCK, "--data-dir",
                          os.path.join(folder, "data"), "--memory-report", "--script", script],
                         capture_output=True, text=True, timeout=600)
    found = re.search(r"^memory-report (\{.*\})$", run.stderr, re.MULTILINE)
    if run.returncode != 0 or not found:
        sys.exit("check_memory: the run failed (exit %d)\n%s\n%s" % (run.returncode, run.stdout, run.stderr))
    return json.loads(found.group(1))


def run_soak(binary, folder, hours):
    game = subprocess.Popen([binary, "--headless", "--window", "540x960", "--clock", CLOCK, "--data-dir",
                             os.path.join(folder, "data"), "--script", "-"],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def ask(command, may_fail=False):
        game.stdin.write(command + "\n")
        game.stdin.flush()
        answer = game.stdout.readline().strip()
        if answer.startswith("error") and not may_fail:
            sys.exit("check_memory: '%s' answered %s" % (command, answer))
        return answer

    # The first minutes as a new player plays them (the tutorial and the first merges); they end on the
    # album, which the player closes before playing on (left open, it would take the first night's back
    # key, and a popup first opened by a later back key would read as growth).
    for command in minute_script(None).splitlines():
        if not command.startswith(("screenshot", "quit")):
            ask(command)
    for command in ("tap-ui PopupAlbum//ButtonClose", "wait 1s"):
        ask(command)
    curve = []
    for hour in range(1, hours + 1):
        # An hour of play: the machine tapped now and then; every third hour the player is away for the
        # night (8 hours, past the 08:00 rollover) and comes back to the welcome-back popup.
        for _ in range(12):
            for _ in range(5):
                ask("tap-cloner", may_fail=True)  # hidden while a popup covers it
            ask("wait %d" % (FRAMES_PER_HOUR // 12))
        if hour % NIGHT_EVERY == 0:
            for command in ("pause", "advance-clock 8h", "resume", "wait 3s", "back", "wait 1s"):
                ask(command, may_fail=command == "back")
        ask("screenshot " + os.path.join(folder, "hour-%d.png" % hour))
        game.stdin.write("dump -\n")
        game.stdin.flush()
        dumped = json.loads(game.stdout.readline())
        if not game.stdout.readline().startswith("ok"):
            sys.exit("check_memory: the dump was not answered")
        curve.append(dumped["memory"]["residentMB"])
        print("hour %d: resident %.1f MB" % (hour, curve[-1]), flush=True)
    ask("quit")
    game.wait(timeout=60)
    return curve


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--budget", default=os.path.join(HERE, "budget.json"))
    parser.add_argument("--soak", type=int, default=0, help="game hours of a soak instead of the first minute")
    args = parser.parse_args()
    with open(args.budget, encoding="utf-8") as source:
        budget = json.load(source)
    with tempfile.TemporaryDirectory(prefix="catmerge-memory-") as folder:
        if args.soak:
            curve = run_soak(args.binary, folder, args.soak)
            # The first night away opens the screens of a new day for the first time (welcome back, the
            # rollover's popups); from the hour after it on, nothing new may pile up.
            settled = curve[FIRST_NIGHT] if len(curve) > FIRST_NIGHT + 1 else curve[0]
            growth = max(curve) - settled
            print("growth after the first night: %.1f MB (budget %.1f MB)" % (growth, budget["soakGrowthMB"]))
            if growth > budget["soakGrowthMB"]:
                sys.exit("check_memory: the resident set grew by %.1f MB after the first night" % growth)
            return
        report = run_minute(args.binary, folder)
    print(json.dumps(report, indent=2))
    failures = [key for key in ("peakResidentMB", "imagesMB") if report[key] > budget[key]]
    for key in failures:
        print("check_memory: %s is %.1f MB, over the budget of %.1f MB" % (key, report[key], budget[key]))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
