#!/usr/bin/env python3
"""Plays stage 1 against the economy numbers and prints the pace.

A simple model of a player who is present: every box is opened at once,
two cats of a level are merged as soon as they exist, the shop (from cat
level 6) buys the coin row with the most level-1 equivalents per coin
whenever a place is free, the free discount is taken on the row that has
it, and the shop gift box is taken every two hours. No gacha power-ups, no
decorations, no boosts, no adverts, no balloon cat: what a player gets
without any of them. Rare boxes (1 % of the machine's boxes from cat
level 4) and gift boxes use the slot tables' expected prizes.

Usage: balance_sim.py [--taps N] [--hours H] [--boxlv L]
  --taps N   taps on the box machine per second (each takes 1 s off)
"""

import argparse
import random

import economy
import layout
import tables_data

LEVEL_COST_GCN = 1.175
DISCOUNT = 0.8
BOX_TIMER = 10.0
GIFT_HOURS = 2


def exp_need(level):
    # a level missing from the table needs 0, as in the game
    return tables_data.exp_table().get(level, 0)


class Player:
    def __init__(self, taps, boxlv, rng):
        self.rng = rng
        self.taps = taps
        self.boxlv = boxlv
        self.t = 0.0
        self.cats = [0] * (economy.CAT_COUNT + 2)  # count per level
        self.money = 0.0
        self.level = 1
        self.xp = 0
        self.xp_total = 0
        self.needs = tables_data.exp_table()
        self.xp_curve = []  # (time, experience gained so far), once a minute
        self.max_cat = 0
        self.timer = BOX_TIMER
        self.bought = [0] * (economy.CAT_COUNT + 2)
        self.next_gift = None
        self.events = []  # (time, text)
        self.cat_times = {}
        self.cat_exp = {}  # experience gathered when the first cat of a level appeared
        self.level_times = {1: 0.0}
        self.buys = 0
        self.boxes = 0

    # -- field -------------------------------------------------------
    def places(self):
        return layout.cat_places(self.level)

    def used(self):
        return sum(self.cats)

    def free(self):
        return self.places() - self.used()

    def income_per_sec(self):
        return sum(economy.profit(lv) * n for lv, n in enumerate(self.cats) if n) / 4.0

    def add_cat(self, lv):
        lv = max(1, min(lv, economy.CAT_COUNT))
        self.cats[lv] += 1
        self.note_cat(lv)
        self.merge_all()

    def note_cat(self, lv):
        if lv > self.max_cat:
            self.max_cat = lv
            self.cat_times.setdefault(lv, self.t)
            self.cat_exp.setdefault(lv, self.xp_total)
            if lv >= 6 and self.next_gift is None:
                self.next_gift = self.t  # the shop gift is due when the shop opens

    def merge_all(self):
        merged = True
        while merged:
            merged = False
            for lv in range(1, economy.CAT_COUNT):
                if self.cats[lv] >= 2:
                    self.cats[lv] -= 2
                    self.cats[lv + 1] += 1
                    self.gain_exp(economy.exp(lv))
                    self.note_cat(lv + 1)
                    merged = True
                    break

    def gain_exp(self, n):
        self.xp += n
        self.xp_total += n
        need = self.needs.get(self.level, 0)
        if self.xp >= need:
            self.xp -= need
            self.level += 1
            self.level_times.setdefault(self.level, self.t)

    # -- prizes ------------------------------------------------------
    def slot_prize(self, rows, base_plus):
        total = sum(r[2] for r in rows)
        pick = self.rng.uniform(0, total)
        for task, param, cnum in rows:
            pick -= cnum
            if pick <= 0:
                break
        if task == 2:
            return None
        cap = self.max_cat - 1 if task == 1 else self.max_cat
        lv = min(max(base_plus + self.boxlv + 1, self.max_cat - param), cap)
        return lv if lv >= 1 else None

    def open_box(self, kind):
        self.boxes += 1
        if kind == "rare":
            lv = self.slot_prize(tables_data.SLOT_RARE, 1)
        elif kind == "gift":
            lv = self.slot_prize(tables_data.SLOT_GIFT, 2)
        else:
            lv = self.boxlv + 1
        if lv:
            self.add_cat(lv)

    # -- shop --------------------------------------------------------
    def price(self, lv):
        p = economy.cost(lv) * LEVEL_COST_GCN ** self.bought[lv]
        if lv == self.max_cat - 5:
            p *= DISCOUNT
        return p

    def shop(self):
        if self.max_cat < 6:
            return
        while self.free() > 0:
            rows = range(1, self.max_cat - 4)
            best = max(rows, key=lambda lv: 2 ** (lv - 1) / self.price(lv))
            p = self.price(best)
            if self.money < p:
                return
            self.money -= p
            self.bought[best] += 1
            self.buys += 1
            self.add_cat(best)

    # -- time --------------------------------------------------------
    def step(self, dt):
        self.t += dt
        if int(self.t) % 60 == 0:
            self.xp_curve.append((self.t, self.xp_total))
        self.money += self.income_per_sec() * dt
        self.timer -= dt * (1 + self.taps)
        if self.timer <= 0:
            if self.free() > 0:
                rare = self.max_cat >= 4 and self.rng.random() <= 0.01
                self.open_box("rare" if rare else "common")
                self.timer = BOX_TIMER
            else:
                self.timer = 0  # the machine waits, full
        if self.next_gift is not None and self.t >= self.next_gift and self.free() > 0:
            self.open_box("gift")
            self.next_gift = self.t + GIFT_HOURS * 3600
        self.shop()


def run(taps, hours, boxlv, seed):
    rng = random.Random(seed)
    p = Player(taps, boxlv, rng)
    # tutorial: two boxes at once, then the machine's tip state
    p.add_cat(1)
    p.add_cat(1)
    dt = 1.0
    while p.t < hours * 3600:
        p.step(dt)
    return p


def fmt(seconds):
    if seconds is None:
        return "-"
    if seconds < 3600:
        return "%dm%02ds" % (seconds // 60, seconds % 60)
    return "%dh%02dm" % (seconds // 3600, (seconds % 3600) // 60)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--taps", type=float, default=0.0)
    ap.add_argument("--hours", type=float, default=24.0)
    ap.add_argument("--boxlv", type=int, default=0)
    ap.add_argument("--runs", type=int, default=5)
    args = ap.parse_args()
    runs = [run(args.taps, args.hours, args.boxlv, seed) for seed in range(args.runs)]

    def median(values):
        values = sorted(v for v in values if v is not None)
        if not values:
            return None
        return values[len(values) // 2]

    print("cat level  reached at (median of %d runs)" % args.runs)
    for lv in range(2, economy.CAT_COUNT + 1):
        m = median([r.cat_times.get(lv) for r in runs])
        if m is not None:
            print("  %2d  %s" % (lv, fmt(m)))
    print("player level reached at")
    for lv in range(2, 60):
        m = median([r.level_times.get(lv) for r in runs])
        if m is not None:
            print("  %2d  %s  places %d" % (lv, fmt(m), layout.cat_places(lv)))
    r = runs[0]
    print("after %.1f h: money %.3g, income %.3g/s, boxes %d, buys %d, level %d, best cat %d"
          % (args.hours, r.money, r.income_per_sec(), r.boxes, r.buys, r.level, r.max_cat))


if __name__ == "__main__":
    main()
