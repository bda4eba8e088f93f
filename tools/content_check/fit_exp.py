#!/usr/bin/env python3
"""Fits the experience table to the pace of the cats.

The player level is meant to follow the best cat: level p is reached half
way (in experience) between the first cat of level p - 1 and the first cat
of level p, so level-ups fall between the new-cat moments and the tower has
about four more places than the best cat's level. balance_sim is run with
the current table, the experience X(c) gathered when the first cat of level
c appears is read, and the need of level p becomes (X(p + 1) - X(p - 1)) / 2.
The places a level opens feed back into the pace, so this repeats a few
times. Levels past the simulated range grow by 30 % a level up to the
32-bit ceiling, which the game never reaches. Prints the table as a Python
list for tables_data.EXP_NEEDS.
"""

import balance_sim
import economy
import tables_data

HOURS = 140
CEILING = 2_000_000_000


def fit_once(seeds):
    runs = [balance_sim.run(0, HOURS, 0, seed) for seed in seeds]
    anchors = [r.cat_exp for r in runs]
    needs = {1: economy.exp(1)}  # the first merge is the first level-up
    for p in range(2, economy.CAT_COUNT):
        values = sorted((a[p + 1] - a[p - 1]) / 2 for a in anchors if p + 1 in a and p - 1 in a)
        if values:
            needs[p] = max(1, values[len(values) // 2])
    return needs


def smooth(needs):
    out = {}
    last = 0
    for p in range(1, economy.MAX_PLAYER_LEVEL + 1):
        if p in needs:
            v = economy.nice(needs[p])
        else:
            v = economy.nice(last * 1.3)
        v = min(max(v, last), CEILING)
        out[p] = v
        last = v
    out[economy.MAX_PLAYER_LEVEL] = CEILING
    return out


def main():
    for _ in range(3):
        needs = smooth(fit_once(seeds=(1, 2, 3)))
        tables_data.EXP_NEEDS = [needs[p] for p in range(1, economy.MAX_PLAYER_LEVEL + 1)]
    print("EXP_NEEDS = [")
    row = []
    for v in tables_data.EXP_NEEDS:
        row.append(str(v))
        if len(row) == 8:
            print("    " + ", ".join(row) + ",")
            row = []
    if row:
        print("    " + ", ".join(row) + ",")
    print("]")


if __name__ == "__main__":
    main()
