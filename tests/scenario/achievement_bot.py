#!/usr/bin/env python3
"""Takes an achievement's reward twice by video, through the scripted fake plug-in's rewarded video.

The player (tests/scenario/saves/shop-best-cat-10.json, an empty tower, so no income moves the money)
has opened ten boxes and the box chain's first rank (ACH10_1, 1000 coins) waits to be taken. The bot
opens the achievements from the cat hand menu, presses the row's take button and then the reward
popup's double button. A small backend of the bot's own switches ads on; the plug-in script decides how
the video ends:

  double        the video earns its reward: nothing is paid while it shows, then the reward twice,
                the achievement completed and its next rank in progress
  closed        the video is closed before its end: nothing is paid, the achievement stays reached and
                uncollected, and taking it afterwards pays it once
  failed        the video fails after it showed: the same as closed, after the message saying why

Usage: achievement_bot.py --binary PATH --scenario double|closed|failed
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from offers_bot import play_saved  # noqa: E402
from play_bot import poll  # noqa: E402

ACHIEVEMENT = "ACH10_1"
REWARD = 1000  # coins of ACH10_1 in the achievement table
ROW_TAKE = f"PopupAchievement/PopupGroup/ScrollList/Viewport/Content/{ACHIEVEMENT}/GetPlace/ButtonGet"
PLUGINS = {"double": "rewarded-video.plugin", "closed": "rewarded-video-unfinished.plugin",
           "failed": "rewarded-video-failed.plugin"}


def reached(record):
    """Ten boxes opened: the box chain's first rank is reached and waits to be taken."""
    stage = record["StageDatas"]["1"]
    stage["AchievementRecords"]["OpenBoxTimes"] = 10
    stage["AchievementNowStates"][ACHIEVEMENT]["RewardState"] = 1  # Achieved


def achievement(state, achievement_id):
    rows = [row for row in state["achievements"] if row["id"] == achievement_id]
    return rows[0] if rows else None


def open_reward_popup(game):
    """From the main screen to the reward popup of the reached achievement."""
    game.send("wait 1s")
    state = game.dump()
    assert achievement(state, ACHIEVEMENT)["state"] == "Achieved", state["achievements"]
    assert state["handMenu"]["markers"]["ButtonAchievement"], state["handMenu"]
    game.send("tap-ui CatHandMenu//ButtonPaw")
    game.send("wait 1s")
    game.send("tap-ui CatHandMenu//ButtonAchievement")
    game.send("wait 2s")
    game.send("expect popups.open contains Achievement")
    game.send(f"tap-ui {ROW_TAKE}")
    game.send("wait 1s")
    game.send("expect popups.open contains PopupGetFreeGem")
    return game.dump()["counters"]["money"]


def watch_double(game):
    """Presses the double button; returns the dumps at the video's show and at its close."""
    game.send("tap-ui PopupGetFreeGem//ButtonDouble")
    shown = poll(game, lambda s: s["boosts"]["timeScale"] == 0, "the video's show (time scale 0)", 1, 60)
    assert "PopupGetFreeGem" not in shown["popups"]["open"], ("the reward popup closes before the video",
                                                             shown["popups"])
    return shown


def scenario_double(game):
    money = open_reward_popup(game)
    shown = watch_double(game)
    assert shown["counters"]["money"] == money, ("paid before the video's reward", money, shown["counters"])
    assert achievement(shown, ACHIEVEMENT)["state"] == "Achieved", shown["achievements"]

    # The reward arrives while the video still covers the screen: the achievement pays twice, once.
    rewarded = poll(game, lambda s: s["counters"]["money"] != money, "the video's reward", 10, 200)
    assert rewarded["counters"]["money"] - money == 2 * REWARD, ("doubled reward", money, rewarded["counters"])
    assert rewarded["boosts"]["timeScale"] == 0, ("time ran before the close", rewarded["boosts"])
    assert achievement(rewarded, ACHIEVEMENT)["state"] == "Completed", rewarded["achievements"]
    assert achievement(rewarded, "ACH10_2")["state"] == "Processing", rewarded["achievements"]

    closed = poll(game, lambda s: s["boosts"]["timeScale"] != 0, "the video's close", 10, 200)
    game.send("wait 1s")
    after = game.dump()
    assert after["counters"]["money"] == money + 2 * REWARD, ("paid again after the close", money,
                                                              closed["counters"], after["counters"])
    assert not after["handMenu"]["markers"]["ButtonAchievement"], after["handMenu"]
    game.send("expect record.StageDatas.1.AchievementNowStates.ACH10_1.RewardState == 2")
    print(f"double: nothing was paid while the video showed, then {2 * REWARD} coins at its reward")


def scenario_unrewarded(game, says_why=False):
    money = open_reward_popup(game)
    watch_double(game)
    closed = poll(game, lambda s: s["boosts"]["timeScale"] != 0, "the video's end", 10, 200)
    game.send("wait 1s")
    after = game.dump()
    assert after["counters"]["money"] == money, ("paid without the video's reward", money, closed["counters"],
                                                after["counters"])
    assert achievement(after, ACHIEVEMENT)["state"] == "Achieved", after["achievements"]
    assert achievement(after, "ACH10_2") is None, ("the next rank came without a reward", after["achievements"])
    game.send("expect record.StageDatas.1.AchievementNowStates.ACH10_1.RewardState == 1")

    # A failed video says why in a message; the player closes it.
    assert ("Tip" in after["popups"]["open"]) == says_why, after["popups"]
    if says_why:
        game.send("tap-ui PopupTip//ButtonClose")
        game.send("wait 1s")
    # Still there to take: taking it now pays it once.
    game.send("expect popups.open == [\"Achievement\"]")
    game.send(f"tap-ui {ROW_TAKE}")
    game.send("wait 1s")
    game.send("tap-ui PopupGetFreeGem//ButtonTake")
    game.send("wait 1s")
    taken = game.dump()
    assert taken["counters"]["money"] == money + REWARD, ("taken after the video", money, taken["counters"])
    assert achievement(taken, ACHIEVEMENT)["state"] == "Completed", taken["achievements"]
    print("unrewarded: the video paid nothing; the achievement stayed reached and was taken afterwards once")


SCENARIOS = {"double": scenario_double, "closed": scenario_unrewarded,
             "failed": lambda game: scenario_unrewarded(game, says_why=True)}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--scenario", choices=sorted(SCENARIOS), required=True)
    args = parser.parse_args()
    return play_saved(args.binary, args.scenario, "shop-best-cat-10.json", SCENARIOS[args.scenario],
                      PLUGINS[args.scenario], edit=reached)


if __name__ == "__main__":
    sys.exit(main())
