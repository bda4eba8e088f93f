"""The balance run's plots (matplotlib, drawn into PNG files without a window).

Play time runs on a logarithmic axis in the level plots, so the first minute, the first quarter of an
hour and the eighth hour read equally well; the promised pace (the idle player of docs/balance.md) is
drawn beside the measured one.
"""

import os

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
from matplotlib.ticker import FixedLocator, FuncFormatter, MaxNLocator, NullLocator  # noqa: E402

# The pace docs/balance.md promises for an idle player (best cat level: play minutes), and the places
# for cats at each player level it gives (player level: (play minutes, places)).
PROMISED_CATS = {3: 1, 5: 3, 6: 6, 8: 13, 10: 37, 12: 95, 15: 300, 20: 960}
PROMISED_PLAYER = {5: (3, 10), 8: (11, 13), 10: (31, 15), 12: (80, 17), 15: (260, 20), 20: (900, 25)}

MINUTE_TICKS = [0.5, 1, 2, 5, 10, 15, 30, 60, 120, 240, 480, 960]
DPI = 110


def minute_label(minutes, _position=None):
    if minutes < 1:
        return f"{int(minutes * 60)} s"
    if minutes < 60:
        return f"{minutes:g} min"
    return f"{minutes / 60:g} h"


def log_time_axis(axis, last_minutes):
    axis.set_xscale("log")
    axis.set_xlim(0.4, max(last_minutes * 1.1, 2))
    # 15 minutes sits too close to 10 on an axis that runs for hours.
    ticks = [t for t in MINUTE_TICKS if t <= last_minutes * 1.1 and (t != 15 or last_minutes <= 60)]
    axis.xaxis.set_major_locator(FixedLocator(ticks))
    axis.xaxis.set_major_formatter(FuncFormatter(minute_label))
    axis.xaxis.set_minor_locator(NullLocator())
    axis.set_xlabel("play time (game open; nights away not counted)")


def hour_axis(axis, last_hours):
    axis.set_xlim(0, max(last_hours, 0.1))
    axis.set_xlabel("play time (hours; nights away not counted)")


def nights(rows):
    """Play times (minutes) at which the player left for a night."""
    marks, count = [], 0
    for row in rows:
        if row["nights"] > count:
            marks.append(row["play_seconds"] / 60)
            count = row["nights"]
    return marks


def mark_nights(axis, rows, in_hours=False):
    for index, minutes in enumerate(nights(rows)):
        at = minutes / 60 if in_hours else minutes
        axis.axvline(at, color="#7a7a9a", linestyle=":", linewidth=1.2,
                     label="a night away (10 h)" if index == 0 else None)


def save(figure, out, name):
    path = os.path.join(out, name)
    figure.tight_layout()
    figure.savefig(path, dpi=DPI)
    plt.close(figure)
    return path


def cats_plot(rows, out):
    minutes = [max(row["play_seconds"], 1) / 60 for row in rows]
    figure, axis = plt.subplots(figsize=(9, 5.2))
    axis.step(minutes, [row["best_cat"] for row in rows], where="post", color="#d9480f", linewidth=2,
              label="best cat (measured)")
    axis.step(minutes, [row["player_level"] for row in rows], where="post", color="#1c7ed6", linewidth=2,
              label="player level (measured)")
    axis.plot(list(PROMISED_CATS.values()), list(PROMISED_CATS.keys()), "o", color="#d9480f", mfc="white",
              markersize=8, markeredgewidth=2, label="best cat promised (docs/balance.md)")
    axis.plot([m for m, _ in PROMISED_PLAYER.values()], list(PROMISED_PLAYER.keys()), "s", color="#1c7ed6",
              mfc="white", markersize=7, markeredgewidth=2, label="player level promised")
    mark_nights(axis, rows)
    log_time_axis(axis, minutes[-1])
    axis.set_ylabel("level")
    axis.yaxis.set_major_locator(MaxNLocator(integer=True))
    axis.set_ylim(0, max(max(row["best_cat"] for row in rows), max(row["player_level"] for row in rows)) + 2)
    axis.grid(True, which="major", alpha=0.3)
    axis.legend(loc="upper left", fontsize=9)
    axis.set_title("Cat level and player level over play time")
    return save(figure, out, "balance-cats.png")


def money_plot(rows, out):
    hours = [row["play_seconds"] / 3600 for row in rows]
    figure, (coins, gems) = plt.subplots(2, 1, figsize=(9, 6.4), sharex=True)
    coins.plot(hours, [max(row["coins"], 1) for row in rows], color="#f08c00", linewidth=2, label="coins held")
    coins.plot(hours, [max(row["coins_per_second"], 1) for row in rows], color="#5c940d", linewidth=1.5,
               label="income (coins a second)")
    coins.set_yscale("log")
    coins.set_ylabel("coins")
    coins.grid(True, alpha=0.3)
    mark_nights(coins, rows, in_hours=True)
    coins.legend(loc="upper left", fontsize=9)
    coins.set_title("Coins and gems over play time")
    gems.plot(hours, [row["gems"] for row in rows], color="#ae3ec9", linewidth=2, label="gems held")
    draws = [row["draws"] for row in rows]
    gems_twin = gems.twinx()
    gems_twin.step(hours, draws, where="post", color="#868e96", linewidth=1.2, label="gacha draws (count)")
    gems_twin.set_ylabel("draws")
    gems_twin.yaxis.set_major_locator(MaxNLocator(integer=True))
    gems_twin.set_ylim(bottom=0)
    mark_nights(gems, rows, in_hours=True)
    gems.set_ylabel("gems")
    gems.grid(True, alpha=0.3)
    handles = gems.get_legend_handles_labels()
    twin_handles = gems_twin.get_legend_handles_labels()
    gems.legend(handles[0] + twin_handles[0], handles[1] + twin_handles[1], loc="upper left", fontsize=9)
    hour_axis(gems, hours[-1])
    return save(figure, out, "balance-money.png")


def tower_plot(rows, out):
    hours = [row["play_seconds"] / 3600 for row in rows]
    figure, axis = plt.subplots(figsize=(9, 4.6))
    axis.step(hours, [row["platforms"] for row in rows], where="post", color="#495057", linewidth=2,
              label="platforms (with the ground feet)")
    axis.step(hours, [row["places"] for row in rows], where="post", color="#2b8a3e", linewidth=2,
              label="places for cats")
    axis.step(hours, [row["places"] - row["free_places"] for row in rows], where="post", color="#2b8a3e",
              linewidth=1, alpha=0.6, label="places taken (cats and boxes)")
    axis.plot([m / 60 for m, _ in PROMISED_PLAYER.values()], [p for _, p in PROMISED_PLAYER.values()], "s",
              color="#2b8a3e", mfc="white", markersize=7, markeredgewidth=2, label="places promised")
    mark_nights(axis, rows, in_hours=True)
    hour_axis(axis, hours[-1])
    axis.set_ylabel("count")
    axis.yaxis.set_major_locator(MaxNLocator(integer=True))
    axis.set_ylim(0, max(row["platforms"] for row in rows) * 1.35 + 2)  # room above for the legend
    axis.grid(True, alpha=0.3)
    axis.legend(loc="upper right", fontsize=9, ncol=2)
    axis.set_title("The tower over play time")
    return save(figure, out, "balance-tower.png")


def draw_all(rows, out):
    return [cats_plot(rows, out), money_plot(rows, out), tower_plot(rows, out)]
