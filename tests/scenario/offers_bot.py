#!/usr/bin/env python3
"""Plays the shop gift's slot machine and the balloon cat's five-fold offer through the conversation mode.

These need a player who looks before acting: the gift's prize is a draw (a cat or gems; the upgrade is
offered only for some), and the balloon cat picks one of its three outcomes at random, so the bot taps
balloon after balloon until the offer it wants shows. Each scenario starts from a saved record of
tests/scenario/saves (copied into both save slots, loaded with --save-files).

  gift       the due shop gift drops a gift box; its slot machine shows the prize the box placed, and the
             upgrade (when offered) pays it once more through the desktop's immediate grant
  5x         the five-fold offer, granted at once by the desktop's immediate grant
  5x-video   the same through a scripted fake plug-in whose video plays over many frames (ads switched on
             by a small backend of the bot's own)
  5x-closed  the fake plug-in's video is closed before its reward: nothing is granted

Usage: offers_bot.py --binary PATH --scenario gift|5x|5x-video|5x-closed
"""

import argparse
import json
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from play_bot import Backend, Game, poll  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SAVES = os.path.join(HERE, "saves")
CLOCK = "2026-12-23T09:00:00+08:00"
SHOP_BUTTON = "CanvasMain/SideRight/RightMenu/RectShop"
BALLOON = "CanvasMain/NinjaCatAnchor/Figure/Balloon"
FIVE_FOLD = "PopupAdsFree5X"
FREE_GEM_CLOSE = "PopupAdsFreeGem//ButtonClose"


def start(binary, save, data_dir, extra_args=(), edit=None):
    """Starts the game on a saved record (edited first by edit(record) when given) and logs in."""
    with open(os.path.join(SAVES, save)) as source:
        record = json.load(source)
    if edit:
        edit(record)
    for slot in ("GameSave1.dat", "GameSave2.dat"):
        with open(os.path.join(data_dir, slot), "w") as target:
            json.dump(record, target)
    game = Game(binary, data_dir, CLOCK, ["--save-files", *extra_args])
    for _ in range(200):
        state = game.dump()
        loader = state.get("loader")
        if (state.get("field") and loader and not loader["initializing"] and loader["userLogin"]
                and not loader["overlayActive"]):
            return game
        if loader and loader["overlayActive"] and not loader["userLogin"]:
            try:
                game.send("tap-ui SceneLoader/GameCheck/Toggle")
                game.send("tap-ui SceneLoader/GameLogin/ButtonLogin")
            except RuntimeError:
                pass
        game.send("wait 10")
    raise AssertionError("the saved game did not start")


def cat_level(cat_id):
    return int(cat_id.split("_")[1])


def scenario_gift(game):
    game.send("wait 1s")  # the main screen's buttons have come up
    game.send(f"tap-ui {SHOP_BUTTON}")
    game.send("wait 1s")
    game.send("expect shop.open == true")
    game.send("expect shop.giftDue == true")
    gems = game.dump()["counters"]["freeGem"]
    game.send("tap-ui PopupShop//ButtonGift")
    game.send("wait 1s")
    game.send("expect shop.giftDue == false")
    game.send("expect shop.giftTarget contains 2026-12-23T11:00")
    game.send("expect field.at.6_4.box == Gift")  # the one free platform of the record
    game.send("tap-ui PopupShop//ButtonClose")
    game.send("wait 1s")
    game.send("tap-platform 6 4")
    game.send("wait 3")
    game.send("expect gift.open == true")
    game.send("expect gift.playing == true")
    game.send("expect gift.upgradeShown == false")
    state = poll(game, lambda s: not s["gift"]["playing"], "the reels' stop", 10, 30)
    gift, place = state["gift"], state["field"]["at"]["6_4"]
    assert gift["boxType"] == "Gift", gift
    if "Cat" in gift["id"]:
        assert place["cat"] == gift["id"], ("the slot machine shows another cat than the box placed", gift, place)
    else:
        assert gift["id"] == "101", gift
        assert state["counters"]["freeGem"] == gems + gift["parameter"], ("gems", gems, gift, state["counters"])
    print(f"gift: the box placed {gift['id']} x{gift['parameter']}; upgrade offered: {gift['upgradeShown']}")
    if not gift["upgradeShown"]:
        return
    game.send("tap-ui PopupGift//ButtonUpgrade")  # the desktop grants the video's reward at once
    game.send("wait 3")
    upgraded = poll(game, lambda s: not s["gift"]["playing"], "the second stop of the reels", 10, 30)
    assert not upgraded["gift"]["upgradeShown"], "the upgrade is offered once"
    if "Cat" in gift["id"]:
        cat = upgraded["field"]["at"]["6_4"]["cat"]
        assert cat == upgraded["gift"]["id"] and cat_level(cat) == cat_level(gift["id"]) + 1, (gift, upgraded["gift"], cat)
    else:
        assert upgraded["counters"]["freeGem"] == gems + 2 * gift["parameter"], upgraded["counters"]


def meet_five_fold_offer(game, tries=40):
    """Taps the balloon cat each time it floats by until its five-fold offer shows."""
    met = 0
    for _ in range(tries * 130):  # a balloon comes by every 90 to 128 s; look once a second
        game.send("wait 1s")
        try:
            game.send(f"tap-ui {BALLOON}")
        except RuntimeError:
            continue  # not on the screen right now
        met += 1
        game.send("wait 1s")  # the popup has grown in
        opened = game.dump()["popups"]["open"]
        if FIVE_FOLD in opened:
            return game.dump()
        if "PopupAdsFreeGem" in opened:
            game.send(f"tap-ui {FREE_GEM_CLOSE}")
            game.send("wait 1s")
        if met >= tries:
            break
    raise AssertionError(f"the balloon cat's five-fold offer did not show in {met} taps on it")


def scenario_five_fold(game):
    state = meet_five_fold_offer(game)
    assert not state["boosts"]["runProfit5X"], state["boosts"]
    game.send(f"tap-ui {FIVE_FOLD}//ButtonVideo")
    game.send("wait 3")
    game.send("expect boosts.runProfit5X == true")
    game.send(f"expect popups.open !contains {FIVE_FOLD}")
    print("5x: the desktop's immediate grant started the five-fold boost")


def scenario_five_fold_video(game, rewarded=True):
    state = meet_five_fold_offer(game)
    end_before = state["boosts"]["profit5XEnd"]
    game.send(f"tap-ui {FIVE_FOLD}//ButtonVideo")
    poll(game, lambda s: s["boosts"]["timeScale"] == 0, "the video's show (time scale 0)", 1, 60)
    closed = poll(game, lambda s: s["boosts"]["timeScale"] != 0, "the video's close", 20, 200)
    if rewarded:
        assert closed["boosts"]["runProfit5X"], closed["boosts"]
        assert FIVE_FOLD not in closed["popups"]["open"], closed["popups"]
        print("5x-video: the scripted video's reward started the five-fold boost")
    else:
        assert not closed["boosts"]["runProfit5X"], ("granted without a reward", closed["boosts"])
        assert closed["boosts"]["profit5XEnd"] == end_before, closed["boosts"]
        assert FIVE_FOLD in closed["popups"]["open"], ("the offer should stay as it was", closed["popups"])
        print("5x-closed: a video closed before its reward granted nothing")


SCENARIOS = {
    "gift": ("shop-one-free-place.json", scenario_gift, None),
    "5x": ("shop-best-cat-10.json", scenario_five_fold, None),
    "5x-video": ("shop-best-cat-10.json", scenario_five_fold_video, "rewarded-video.plugin"),
    "5x-closed": ("shop-best-cat-10.json", lambda game: scenario_five_fold_video(game, rewarded=False),
                  "rewarded-video-unfinished.plugin"),
}


def play_saved(binary, name, save, run, plugin=None, edit=None):
    """Plays run(game) on a saved record (edited by edit(record) when given); with a plug-in script of
    scripts/, on the phone's code paths behind a backend of the bot's own. Returns the exit code."""
    backend = Backend() if plugin else None
    extra = ["--backend", backend.url, "--plugin", "fake:" + os.path.join(HERE, "scripts", plugin)] if plugin else []
    data_dir = tempfile.mkdtemp(prefix="catmerge-saved-")
    game = None
    try:
        game = start(binary, save, data_dir, extra, edit)
        run(game)
    except Exception as failure:  # every failure ends the same way: its message, then the game's log
        print(f"{name}: FAILED: {failure!r}", file=sys.stderr)
        if game:
            game.close()
            print("the game's last log lines:\n" + game.log_tail(), file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)
        if backend:
            backend.stop()
    game.close()
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--scenario", choices=sorted(SCENARIOS), required=True)
    args = parser.parse_args()
    save, run, plugin = SCENARIOS[args.scenario]
    return play_saved(args.binary, args.scenario, save, run, plugin)


if __name__ == "__main__":
    sys.exit(main())
