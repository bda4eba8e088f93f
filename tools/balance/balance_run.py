#!/usr/bin/env python3
"""Plays the real game headless for some game hours and shows its balance as a table and plots.

A patient player (tools/balance/player.py) plays a new game through the automation driver with a fixed
seed and a virtual clock: sessions of --session-hours of play, each followed by a night away of
--night-hours (across the 08:00 rollover, so every morning brings the daily calendar), until --hours of
play. It writes into --out:

  balance.csv          one row a game minute and one at every new best cat and player level (the
                       first seed)
  balance-seeds.csv    when each seed reached each best cat and player level, with median and range
  balance-cats.png     the best cat's and the player's level over play time, with the promised pace
  balance-money.png    coins and gems over play time
  balance-tower.png    platforms and places for cats over play time

and prints when each cat and player level was reached. It fails (exit code 1) when the game stands
still for 20 game minutes, the popup line stalls or the game stops answering.

Usage: balance_run.py --binary build/ci/bin/catmerge [--hours 8] [--seed 1] [--seeds 1] [--out DIR]
                      [--taps N]
"""

import argparse
import csv
import os
import shutil
import statistics
import sys
import tempfile

from player import PatientPlayer, Sample, play_bot
import plots

HERE = os.path.dirname(os.path.abspath(__file__))
TABLES = os.path.join(HERE, "..", "..", "assets", "bundles", "table")


def play(args, seed, data_dir):
    game = play_bot.Game(args.binary, data_dir, args.clock, ["--seed", str(seed)])
    player = PatientPlayer(game, args.tables, args.taps, args.trace)
    try:
        played = 0.0
        while played < args.hours * 3600:
            played = min(played + args.session_hours * 3600, args.hours * 3600)
            player.play(until_seconds=played, max_moves=10 ** 7)
            print(f"{played / 3600:.2f} h played: best cat {player.rows[-1]['best_cat']}, "
                  f"player level {player.rows[-1]['player_level']}", flush=True)
            if played < args.hours * 3600:
                player.night(args.night_hours)
        final = Sample.of(player, player.game.dump())
        if not player.rows or player.rows[-1]["play_seconds"] != final["play_seconds"]:
            player.rows.append(final)
        return player.rows, None
    except Exception as failure:  # the rows so far are still worth plotting
        log = player.game.log_tail()
        return player.rows, f"{failure!r}\nthe game's last log lines:\n{log}"
    finally:
        player.game.close()


def write_csv(rows, path):
    with open(path, "w", newline="", encoding="utf-8") as out:
        writer = csv.DictWriter(out, fieldnames=Sample.FIELDS)
        writer.writeheader()
        writer.writerows(rows)


def first_times(rows, key):
    """{level: play seconds} of the first row at or above each level of key."""
    times = {}
    for row in rows:
        for level in range(1, row[key] + 1):
            times.setdefault(level, row["play_seconds"])
    return times


def clock_text(seconds):
    if seconds < 3600:
        return f"{int(seconds // 60)}m{int(seconds % 60):02d}s"
    return f"{int(seconds // 3600)}h{int(seconds % 3600 // 60):02d}m"


def play_seed(args, seed):
    data_dir = tempfile.mkdtemp(prefix="catmerge-balance-")
    try:
        rows, failure = play(args, seed, data_dir)
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)
    if not failure and (not rows or rows[-1]["play_seconds"] < args.hours * 3600):
        failure = f"the run did not cover {args.hours} h of play"
    return rows, failure


def summary(rows):
    last = rows[-1]
    return (f"after {clock_text(last['play_seconds'])} of play: best cat {last['best_cat']}, player level "
            f"{last['player_level']}, {last['platforms']} platforms ({last['places']} places), "
            f"{last['coins']} coins, {last['gems']} gems, {last['boxes']} boxes, {last['merges']} merges, "
            f"{last['purchases']} purchases, {last['gift_boxes']} gift boxes, {last['draws']} draws, "
            f"{last['daily_rewards']} daily rewards, {last['achievements']} achievement rewards, "
            f"{last['nights']} nights")


def write_seeds(runs, path):
    """When each seed's player first reached each best cat and player level, and the median and range."""
    with open(path, "w", newline="", encoding="utf-8") as out:
        writer = csv.writer(out)
        seeds = sorted(runs)
        writer.writerow(["what", "level"] + [f"seed {seed}" for seed in seeds] + ["median", "min", "max"])
        lines = []
        for key, what in (("best_cat", "best cat"), ("player_level", "player level")):
            times = {seed: first_times(runs[seed], key) for seed in seeds}
            for level in sorted(set().union(*times.values())):
                reached = [times[seed][level] for seed in seeds if level in times[seed]]
                row = [times[seed].get(level, "") for seed in seeds]
                writer.writerow([what, level] + row + [statistics.median(reached), min(reached), max(reached)])
                lines.append(f"{what} {level:2d}: {clock_text(statistics.median(reached))} "
                             f"({clock_text(min(reached))} - {clock_text(max(reached))}, "
                             f"{len(reached)} of {len(seeds)} seeds)")
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--tables", default=TABLES, help="the content tables the binary ships")
    parser.add_argument("--hours", type=float, default=8, help="game hours of play (nights not counted)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--seeds", type=int, default=1,
                        help="play this many seeds from --seed on; the first is plotted, all are summed up")
    parser.add_argument("--clock", default="2026-12-23T19:00:00+08:00",
                        help="the virtual clock's start (an evening: the first night crosses 08:00)")
    parser.add_argument("--session-hours", type=float, default=4, help="play before each night away")
    parser.add_argument("--night-hours", type=float, default=10)
    parser.add_argument("--taps", type=int, default=0, help="taps on the box machine at each idle wait of 3 s")
    parser.add_argument("--out", default="balance-out")
    parser.add_argument("--trace", action="store_true", help="print every move of the player")
    args = parser.parse_args()
    play_bot.TABLES = args.tables
    play_bot.ARGS = argparse.Namespace(binary=args.binary)
    os.makedirs(args.out, exist_ok=True)
    runs, failures, written = {}, [], []
    for seed in range(args.seed, args.seed + args.seeds):
        rows, failure = play_seed(args, seed)
        if rows:
            runs[seed] = rows
            print(f"seed {seed}: " + summary(rows), flush=True)
        if failure:
            failures.append(f"seed {seed}: {failure}")
    first = runs.get(args.seed)
    if first:
        write_csv(first, os.path.join(args.out, "balance.csv"))
        written = [os.path.join(args.out, "balance.csv")] + plots.draw_all(first, args.out)
    if runs:
        seeds_path = os.path.join(args.out, "balance-seeds.csv")
        for line in write_seeds(runs, seeds_path):
            print(line)
        written.append(seeds_path)
    missing = [path for path in written if os.path.getsize(path) == 0]
    if not failures and (not first or missing or len(written) < 5):
        failures.append(f"files missing or empty: {missing or written}")
    if failures:
        print("balance: FAILED: " + "\n".join(failures), file=sys.stderr)
        return 1
    print("wrote " + ", ".join(written))
    return 0


if __name__ == "__main__":
    sys.exit(main())
