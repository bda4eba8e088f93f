"""The patient player of the balance run, on top of the long-play bot of tests/scenario/play_bot.py.

It plays as the pace in docs/balance.md assumes a player plays, without adverts: it opens every box and
merges every pair at once (the long-play bot's moves), takes the day's login reward when the calendar
opens, buys in the shop from cat level 6 (the coin row with the most level-1 cats per coin whenever a
place is free, taking the free discount on the row that has it, and the free gift box whenever it is
due) and spends its gems on the gacha from cat level 4 (the free draw when it is due, a ten-plus-one
draw when it holds 600 gems, otherwise a single draw when it holds 60) and takes the reward of every
reached achievement. It never taps the box machine unless told to, never watches a video and leaves the
balloon cat and the wheels alone.

Each dump it looks at may become a row of the balance table (see `Sample`): one a game minute, and one
at every new best cat and player level, gacha draw, daily reward, shop gift and night.
"""

import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "scenario"))
import play_bot  # noqa: E402
from play_bot import CommandError, LongPlay, best_cat, step  # noqa: E402

SHOP_BUTTON = "CanvasMain/SideRight/RightMenu/RectShop"
GACHA_BUTTON = "CanvasMain//ButtonGacha"
# Nothing but waiting for this long (no box, merge, purchase or draw) means the game stands still.
STALL_SECONDS = 20 * 60
SAMPLE_SECONDS = 60


class Sample:
    """One row of the balance table."""

    FIELDS = ("play_seconds", "clock", "best_cat", "player_level", "exp", "coins", "coins_per_second",
              "gems", "platforms", "places", "free_places", "boxes", "merges", "purchases", "gift_boxes",
              "draws", "daily_rewards", "achievements", "nights")

    @staticmethod
    def of(play, state):
        counters = state["counters"]
        field = state["field"]["at"]
        # The ground feet (plate 0) carry the tower and hold nothing: they are platforms, not places.
        places = sum(1 for place in field.values() if place["plate"] != 0)
        return {"play_seconds": round(play.seconds(state), 1), "clock": state["now"],
                "best_cat": best_cat(state), "player_level": counters["level"], "exp": counters["exp"],
                "coins": counters["money"], "coins_per_second": counters["moneyPer"],
                "gems": counters["freeGem"] + counters["buyGem"], "platforms": len(field), "places": places,
                "free_places": state["field"]["free"], **play.counts, "nights": play.nights}


class PatientPlayer(LongPlay):
    # A change of any of these makes a row of its own (between the rows of every game minute).
    MARKED = ("best_cat", "player_level", "draws", "daily_rewards", "gift_boxes", "achievements", "nights")

    def __init__(self, game, tables, taps_per_wait=0, trace=False):
        super().__init__(game)
        self.trace = trace
        with open(os.path.join(tables, "ValueTable.json"), encoding="utf-8") as table:
            values = json.load(table)["Common"]
        self.one_draw, self.ten_draws = values["Gem1GachaCost"], values["Gem10GachaCost"]
        self.taps_per_wait = taps_per_wait
        self.counts = {"boxes": 0, "merges": 0, "purchases": 0, "gift_boxes": 0, "draws": 0,
                       "daily_rewards": 0, "achievements": 0}
        self.nights = 0
        self.rows = []
        self.last_progress = 0.0
        self.stopped_shopping = None  # (what it could not do, when, best cat) at the shop's last close
        self.discount_tried = None
        self.buy_tried, self.buy_tries = None, 0

    # -- the table ---------------------------------------------------
    def note(self, state):
        super().note(state)
        if not state.get("field") or not state.get("counters"):
            return
        row = Sample.of(self, state)
        last = self.rows[-1] if self.rows else None
        if (last is None or row["play_seconds"] - last["play_seconds"] >= SAMPLE_SECONDS
                or any(row[key] != last[key] for key in self.MARKED)):
            self.rows.append(row)

    def progressed(self, state):
        self.last_progress = self.seconds(state)

    # -- moves -------------------------------------------------------
    def move(self, state):
        did = self.choose(state)
        if self.trace:
            print(f"{self.seconds(state):8.0f} s  {did}", flush=True)
        return did

    def choose(self, state):
        screen = (state.get("gacha") or {}).get("screen", "none")
        if screen != "none":
            return self.reveal(screen)
        open_now = state["popups"]["open"]
        if open_now == ["IAP"]:
            return self.draw(state)
        if open_now == ["Shop"]:
            return self.shop(state)
        if "Achievement" in open_now and set(open_now) <= {"Achievement", "PopupGetFreeGem"}:
            return self.achievements(state)
        did = step(self.game, state)
        if did.startswith("opened the box"):
            self.counts["boxes"] += 1
            self.progressed(state)
        elif did.startswith("merged"):
            self.counts["merges"] += 1
            self.progressed(state)
        elif did == "collected the daily reward":
            self.counts["daily_rewards"] += 1
        return did

    def idle(self, state):
        """Nothing on the field to do: the gacha or the shop, else wait for the box machine."""
        if self.seconds(state) - self.last_progress > STALL_SECONDS:
            raise RuntimeError(f"the game stood still for {STALL_SECONDS // 60} game minutes: nothing to open, "
                               f"merge or buy (field free {state['field']['free']}, popups {state['popups']})")
        tips = state["tutorial"]["tips"]
        if "CatLv4" in tips and self.wants_draw(state):
            self.tap(GACHA_BUTTON, "wait 1s")
            return
        if self.achievement_waits(state):
            hand = state["handMenu"]
            if not hand["open"]:
                self.tap("CatHandMenu//ButtonPaw", "wait 1s")
            self.tap("CatHandMenu//ButtonAchievement", "wait 2s")
            return
        if "CatLv6" in tips and self.wants_shop(state):
            self.tap(SHOP_BUTTON, "wait 1s")
            return
        # A box the long-play bot found covered (a floating coin number over it, for a moment) is tried
        # again: over hours, a place given up for good would shrink the tower.
        play_bot.covered_boxes.clear()
        for _ in range(self.taps_per_wait):
            self.tap("tap-cloner", None)
        self.game.send("wait 3s")

    def tap_in_list(self, button):
        """Taps a button of a scrolling list, dragging the list first while the button lies outside what
        the list shows (as a player drags the shop's list to the row it wants)."""
        for _ in range(12):
            try:
                self.game.send("tap-ui " + button)
                return True
            except CommandError as error:
                point = re.search(r"\(([-\d.e]+), ([-\d.e]+)\) is", error.message)
                shown = re.search(r"shows x ([-\d.]+) to ([-\d.]+), y ([-\d.]+) to ([-\d.]+)", error.message)
                window = re.search(r"outside the (\d+)x(\d+) window", error.message)
                if not point or not (shown or window):
                    raise
                y = float(point.group(2))
                if shown:
                    left, right, top, bottom = (float(value) for value in shown.groups())
                else:
                    left, right, top, bottom = 0, float(window.group(1)), 0, float(window.group(2))
                x, middle = (left + right) / 2, (top + bottom) / 2
                # The list runs on a little after the finger leaves it: half the way, slowly, each time.
                reach = (bottom - top) * 0.4
                shift = max(-reach, min(reach, (middle - y) / 2))
                self.game.send(f"drag {x:.0f} {middle - shift / 2:.0f} {x:.0f} {middle + shift / 2:.0f} 30")
                self.game.send("wait 2s")  # the list comes to rest
        if self.trace:
            print(f"could not scroll to {button}: {error.message}", flush=True)
        return False

    def tap(self, target, then):
        """Taps a button (or runs a play-field command); a button that is not there is no failure."""
        try:
            self.game.send(target if target.startswith("tap-") else "tap-ui " + target)
        except CommandError:
            pass
        if then:
            self.game.send(then)

    # -- gacha -------------------------------------------------------
    def gems(self, state):
        return state["counters"]["freeGem"] + state["counters"]["buyGem"]

    def wants_draw(self, state):
        return state["gacha"]["freeDue"] or self.gems(state) >= self.one_draw

    def draw(self, state):
        """In the gacha menu: the free draw, ten-plus-one or one, else close it."""
        gems = self.gems(state)
        for due, button in ((state["gacha"]["freeDue"], "ButtonFree"), (gems >= self.ten_draws, "ButtonTen"),
                            (gems >= self.one_draw, "ButtonOne")):
            if due:
                try:
                    self.game.send("tap-ui PopupIAP//" + button)
                except CommandError:
                    continue  # not offered right now (the free draw's button waits for its time)
                self.game.send("wait 2")
                self.counts["draws"] += 1
                self.progressed(state)
                return "drew with " + button
        self.tap("PopupIAP//ButtonClose", "wait 1s")
        return "closed IAP"

    def reveal(self, screen):
        """Through the draw's screens: the machine, each item (or skip to the summary), the summary."""
        buttons = {"start": ("PopupGachaStart//Touch",),
                   "show": ("PopupGachaShow//ButtonCheck", "PopupGachaShow//ButtonSkip",
                            "PopupGachaShow//ButtonOpen"),
                   "final": ("PopupGachaFinal//ButtonCheck",)}[screen]
        for button in buttons:
            try:
                self.game.send("tap-ui " + button)
            except CommandError:
                continue
            self.game.send("wait 2s")
            return "tapped " + button
        self.game.send("wait 1s")  # the screen's buttons are still on their way in
        return "waited for the gacha's " + screen

    # -- shop --------------------------------------------------------
    def discount_open(self, state, row):
        """The free discount can still be taken on this row (the row of the best cat ever minus 5)."""
        return (row["level"] == best_cat_ever(state) - 5 and not row["discount"]
                and (row["id"], row["price"]) != self.discount_tried)

    def best_row(self, state):
        """The coin row with the most level-1 cats per coin (the discount counted where it can be taken),
        and its price then."""
        rows = [row for row in state["shop"]["rows"] if row["kind"] == "coin"]
        if not rows:
            return None, 0

        def price(row):
            return row["price"] * 0.8 if self.discount_open(state, row) else row["price"]

        row = max(rows, key=lambda row: 2 ** (row["level"] - 1) / price(row))
        return row, price(row)

    def shopping(self, state):
        """What the player would do in the shop now (None: nothing), as a comparable value."""
        if state["field"]["free"] <= 0:
            return None
        if state["shop"]["giftDue"]:
            return ("gift", state["shop"]["giftTarget"])
        row, price = self.best_row(state)
        if row and state["counters"]["money"] >= price:
            return ("buy", row["id"], row["price"])
        return None

    def wants_shop(self, state):
        """Something to do in the shop, other than what it could not do when it last closed. While the
        shop is closed its rows are those of its last opening, so it is looked into again a minute on."""
        wanted = self.shopping(state)
        if not wanted:
            return False
        closed_with, closed_at, closed_best = self.stopped_shopping or (None, -1e9, 0)
        return (wanted != closed_with or best_cat_ever(state) != closed_best
                or self.seconds(state) - closed_at >= SAMPLE_SECONDS)

    @staticmethod
    def bought(state, cat_id):
        buys = state["record"]["StageDatas"].get("1", {}).get("CatBuyStates", {})
        return buys.get(cat_id, {}).get("MoneyTimes", 0)

    def shop(self, state):
        """In the shop: the gift, the discount, the purchase, else close it. Each counts once the game
        shows it happened."""
        wanted = self.shopping(state)
        if wanted and wanted[0] == "gift":
            self.tap("PopupShop//ButtonGift", "wait 1s")
            if not self.game.dump()["shop"]["giftDue"]:
                self.counts["gift_boxes"] += 1
                self.progressed(state)
                return "took the shop gift"
            wanted = None
        elif wanted:
            row, _ = self.best_row(state)
            if self.discount_open(state, row):
                self.discount_tried = (row["id"], row["price"])  # tried once at this price
                self.tap_in_list(f"ShopElement_{row['id']}//ButtonDiscount")
                # The row's button follows the lower price at the next change of the money, within a second.
                self.game.send("wait 1s")
                return "took the discount on " + row["id"]
            before = self.bought(state, row["id"])
            if self.tap_in_list(f"ShopElement_{row['id']}//ButtonBuy"):
                self.game.send("wait 1")
                after = self.game.dump()
                if self.bought(after, row["id"]) > before:
                    self.counts["purchases"] += 1
                    self.progressed(state)
                    return f"bought {row['id']} for {row['price']}"
                # A row's button follows a lower price only at the next change of the money: a few
                # seconds more before giving up on it.
                attempt = (row["id"], row["price"])
                self.buy_tries = self.buy_tries + 1 if attempt == self.buy_tried else 1
                self.buy_tried = attempt
                if self.buy_tries < 3:
                    self.game.send("wait 2s")
                    return f"waited for the buy button of {row['id']}"
                if self.trace:
                    print(f"the purchase did not happen: money {after['counters']['money']}, free "
                          f"{after['field']['free']}, popups {after['popups']['open']}, row "
                          f"{[r for r in after['shop']['rows'] if r['id'] == row['id']]}", flush=True)
        self.stopped_shopping = (wanted or self.shopping(state), self.seconds(state), best_cat_ever(state))
        self.tap("PopupShop//ButtonClose", "wait 1s")
        return "closed Shop" + (f" without {wanted}" if wanted else "")

    # -- achievements ------------------------------------------------
    @staticmethod
    def achievement_waits(state):
        """The hand menu marks a reached achievement whose reward waits to be taken."""
        hand = state.get("handMenu") or {}
        return bool(hand.get("shown") and hand.get("markers", {}).get("ButtonAchievement"))

    def achievements(self, state):
        """In the achievements: each reached rank's reward taken (without the video that doubles it),
        then the popup and the hand menu closed."""
        if "PopupGetFreeGem" in state["popups"]["open"]:
            self.tap("PopupGetFreeGem//ButtonTake", "wait 1s")
            self.counts["achievements"] += 1
            return "took an achievement's reward"
        for row in state["achievements"]:
            if row["state"] == "Achieved":
                path = f"PopupAchievement/PopupGroup/ScrollList/Viewport/Content/{row['id']}/GetPlace/ButtonGet"
                if self.tap_in_list(path):
                    self.game.send("wait 1s")
                    return "opened the reward of " + row["id"]
        self.tap("PopupAchievement//ButtonClose", "wait 1s")
        if (self.game.dump().get("handMenu") or {}).get("open"):
            self.tap("CatHandMenu//ButtonPaw", "wait 1s")
        return "closed Achievement"

    # -- nights ------------------------------------------------------
    def night(self, hours):
        """Away for the night: the long-play bot's absence (the welcome-back popup shows once and pays the
        capped offline earnings once), then the day's reward when the calendar opens."""
        self.absence(hours)
        self.nights += 1
        self.progressed(self.game.dump())


def best_cat_ever(state):
    """The best cat the player ever had (the shop's rows follow it, not the cats on the field now)."""
    stage = state["record"]["StageDatas"].get("1", {})
    max_cat = stage.get("MaxCat", "")
    return max(play_bot.cat_level(max_cat) if max_cat else 0, best_cat(state))
