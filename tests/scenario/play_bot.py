#!/usr/bin/env python3
"""A bot that plays the game through the automation driver's conversation mode.

It starts `catmerge --headless --script -`, looks at the dump after every move and acts as a patient
player would: it closes popups, opens boxes and merges the first pair of cats of one kind it finds. The
scenarios below use it to reach states that a fixed script cannot reach reliably (where the boxes land
depends on the random draws), then check the game with the driver's own `expect`.

The `rewarded` scenario runs the game on its phone code paths: a small operations backend of the bot's
own (an HTTP server on 127.0.0.1, in a thread) switches ads on and hands out an invitation code with
rewarded-video spots, and a scripted fake plug-in (scripts/rewarded-video.plugin) logs in and plays the
rewarded videos over many frames.

Usage: play_bot.py --binary PATH --tables DIR --scenario offline|pace|rewarded|longplay [--clock ISO]
"""

import argparse
import http.server
import json
import os
import queue
import shutil
import subprocess
import sys
import tempfile
import threading



def close_button(popup):
    """The close button of a popup, by its eUI member name: every popup names it ButtonClose, and the
    popup's object is named after its template ("NewCat" -> "PopupNewCat")."""
    name = popup if popup.startswith("Popup") else "Popup" + popup
    return name + "//ButtonClose"


# The longest a single command may take before the bot gives up on a game that hangs (seconds of the
# machine's clock: a guard against a stuck process, never a measure of the game).
COMMAND_TIMEOUT = 300


class CommandError(RuntimeError):
    """The game answered a command with an error line."""

    def __init__(self, command, message):
        super().__init__(f"'{command}': {message}")
        self.message = message


class Game:
    """One running game, driven a command at a time."""

    def __init__(self, binary, data_dir, clock, extra_args=()):
        self.log = tempfile.TemporaryFile(mode="w+")
        self.process = subprocess.Popen(
            [binary, "--headless", "--clock", clock, "--data-dir", data_dir, *extra_args, "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, text=True)
        # The answers are read in a thread, so a game that stops answering cannot hang the bot.
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line.rstrip("\n"))
        self.lines.put(None)

    def send(self, command, timeout=COMMAND_TIMEOUT):
        """Runs one command; returns the lines it printed before its answer, or raises on an error."""
        try:
            self.process.stdin.write(command + "\n")
            self.process.stdin.flush()
        except (BrokenPipeError, ValueError):
            raise RuntimeError(f"the game ended before '{command}'") from None
        printed = []
        while True:
            try:
                line = self.lines.get(timeout=timeout)
            except queue.Empty:
                raise RuntimeError(f"no answer to '{command}' within {timeout} s") from None
            if line is None:
                raise RuntimeError(f"the game ended during '{command}'")
            if line == "ok":
                return printed
            if line.startswith("error: "):
                raise CommandError(command, line[7:])
            printed.append(line)

    def send_failing(self, command, fragment):
        """Runs a command that must fail with `fragment` in its error; returns the error."""
        try:
            self.send(command)
        except CommandError as error:
            if fragment not in error.message:
                raise AssertionError(f"'{command}' failed, but not with '{fragment}': {error.message}")
            return error.message
        raise AssertionError(f"'{command}' succeeded; it should have failed with '{fragment}'")

    def dump(self):
        return json.loads(self.send("dump -")[0])

    def log_tail(self, lines=40):
        self.log.flush()
        self.log.seek(0)
        return "".join(self.log.readlines()[-lines:])

    def close(self):
        try:
            self.send("quit", timeout=60)
        except RuntimeError:
            pass
        try:
            self.process.stdin.close()
        except (BrokenPipeError, ValueError):
            pass
        try:
            return self.process.wait(timeout=60)
        except subprocess.TimeoutExpired:
            self.process.kill()
            return self.process.wait()


def cat_level(cat_id):
    return int(cat_id.split("_")[1]) if cat_id else 0


def best_cat(state):
    return max((cat_level(p["cat"]) for p in state["field"]["at"].values()), default=0)


# Boxes a tap did not open (something on the screen covers them), so the bot stops trying them.
covered_boxes = set()
# Every such tap that opened nothing else either (no popup came instead): a player would see the box
# ignore the finger. The long play allows none.
missed_taps = []


def step(game, state):
    """One move of the bot, chosen from the dump. Returns what it did, for the log."""
    for popup in state["popups"]["open"]:
        try:
            if popup == "Daily" and not state["record"].get("IsTodayGetDaily", True):
                # An uncollected calendar shows no close button: the player takes the day's reward.
                game.send("tap-ui PopupDaily//ButtonCollect")
                game.send("wait 2s")
                return "collected the daily reward"
            game.send("tap-ui " + close_button(popup))
        except CommandError:
            # Its close button is still on its way in (or it closes by itself): give it time.
            game.send("wait 1s")
            return "waited for " + popup
        game.send("wait 2s")
        return "closed " + popup
    field = state["field"]["at"]
    for location, place in field.items():
        if place["box"] != "None" and location not in covered_boxes:
            game.send("tap-platform " + location.replace("_", " "))
            game.send("wait 1s")
            after = game.dump()
            if after["field"]["at"][location]["box"] != "None":
                covered_boxes.add(location)
                print(f"the box at {location} did not open on a tap", file=sys.stderr)
                if not after["popups"]["open"]:
                    missed_taps.append((location, after["frame"], after["field"]["at"][location]))
            return "opened the box at " + location
    by_kind = {}
    for location, place in field.items():
        if place["cat"] and place["catState"] in ("Idle", "IdleTutorial"):
            by_kind.setdefault(place["cat"], []).append(location)
    for kind, places in sorted(by_kind.items(), key=lambda item: cat_level(item[0])):
        if len(places) >= 2:
            source, target = places[0], places[1]
            game.send(f"drag-cat {source.replace('_', ' ')} {target.replace('_', ' ')}")
            game.send("wait 2s")
            return f"merged {kind} from {source} onto {target}"
    game.send("wait 2s")
    return "waited"


def play_until(game, best_level, max_moves=600):
    for _ in range(max_moves):
        state = game.dump()
        if not state.get("field") or state["loader"]["initializing"]:
            game.send("wait 10")  # the main scene is still being built
            game.send("wait 1s")  # and it swallows touches for its first second
            continue
        if state["loader"]["overlayActive"] and not state["loader"]["userLogin"]:
            # A first start asks to accept the agreement and log in, once the login panel shows.
            try:
                game.send("tap-ui SceneLoader/GameCheck/Toggle")
                game.send("tap-ui SceneLoader/GameLogin/ButtonLogin")
            except RuntimeError:
                pass
            game.send("wait 3")
            continue
        if best_cat(state) >= best_level and not state["popups"]["open"]:
            return state
        step(game, state)
    raise RuntimeError(f"no cat of level {best_level} after {max_moves} moves")


def scenario_offline(game):
    """Three hours away pay the capped offline earnings once, in the offline popup."""
    # Offline earnings start with the level-4 tip.
    state = play_until(game, 4)
    assert "CatLv4" in state["tutorial"]["tips"], state["tutorial"]
    with open(TABLES + "/ValueTable.json") as table:
        values = json.load(table)["Common"]
    with open(TABLES + "/CatTable.json") as table:
        cats = json.load(table)
    field_profit = sum(cats[p["cat"]]["Profit"] for p in state["field"]["at"].values() if p["cat"])
    capped_minutes = values["OfflineMax"]  # no max-away power-up yet
    expected = capped_minutes * field_profit // 4
    money_before = state["counters"]["money"]

    game.send("pause")
    game.send("advance-clock 3h")
    game.send("resume")
    game.send("wait 1s")
    game.send("expect popups.open contains Offline")
    if SHOTS:
        game.send("screenshot " + os.path.join(SHOTS, "offline-3h.png"))
    credited = game.dump()["counters"]["money"] - money_before
    # The cats go on paying during the second waited; the offline part is exact.
    one_second_of_income = field_profit
    assert expected <= credited <= expected + one_second_of_income, (expected, credited)

    # Closing the popup pays nothing more, and so does the next return without time away.
    game.send("tap-ui " + close_button("Offline"))
    game.send("wait 1s")
    game.send("expect popups.open !contains Offline")
    money_after_close = game.dump()["counters"]["money"]
    game.send("pause")
    game.send("resume")
    game.send("wait 1s")
    game.send("expect popups.open !contains Offline")
    assert game.dump()["counters"]["money"] - money_after_close <= one_second_of_income
    print(f"offline: {credited} coins for {capped_minutes} capped minutes (expected {expected})")


# Items of a power-up for each of its five levels, as the record counts them (1, 3, 8, 28, 128 in all).
POWER_UP_NEEDS = (1, 2, 5, 20, 100)
MAX_AWAY_ITEM = "19011"


def power_up_level(state, item_id):
    count = state["record"]["Items"].get(item_id, {}).get("Count", 0)
    level, reached = 0, 0
    for need in POWER_UP_NEEDS:
        reached += need
        if count < reached:
            break
        level += 1
    return level


def offline_amount(state, away_minutes=None):
    """The capped offline earnings of an absence (at least three hours unless away_minutes says), from the
    shipped tables, the max-away power-up and the cats on the field; and the field's profit per payout."""
    with open(TABLES + "/ValueTable.json") as table:
        values = json.load(table)["Common"]
    with open(TABLES + "/CatTable.json") as table:
        cats = json.load(table)
    field_profit = sum(cats[p["cat"]]["Profit"] for p in state["field"]["at"].values() if p["cat"])
    minutes = values["OfflineMax"] + 240 * power_up_level(state, MAX_AWAY_ITEM)
    if away_minutes is not None:
        minutes = min(minutes, away_minutes)
    return minutes * field_profit // 4, field_profit


def poll(game, done, what, frames_per_poll, max_polls):
    """Runs frames until done(dump) holds; returns that dump, or fails naming what did not happen."""
    for _ in range(max_polls):
        state = game.dump()
        if done(state):
            return state
        game.send(f"wait {frames_per_poll}")
    raise AssertionError(f"{what} did not happen within {frames_per_poll * max_polls} frames")


def scenario_rewarded(game):
    """A rewarded video doubles the offline earnings; game time stands still while the video plays."""
    state = play_until(game, 4)
    assert "CatLv4" in state["tutorial"]["tips"], state["tutorial"]
    assert BACKEND.asked("update.act.php"), f"the game never asked for its update record: {BACKEND.requests}"
    amount, field_profit = offline_amount(state)
    money_before = state["counters"]["money"]

    game.send("pause")
    game.send("advance-clock 3h")
    game.send("resume")
    game.send("wait 1s")
    game.send("expect popups.open contains Offline")
    state = game.dump()
    credited = state["counters"]["money"] - money_before
    assert amount <= credited <= amount + field_profit, ("first payment", amount, credited)
    assert state["boosts"]["timeScale"] == 1, state["boosts"]

    game.send("tap-ui PopupOffline/PopupGroup/ButtonGroup/ButtonDouble")
    try:
        shown = poll(game, lambda s: s["boosts"]["timeScale"] == 0, "the video's show (time scale 0)", 1, 30)
    except AssertionError as failure:
        state = game.dump()
        raise AssertionError(
            f"{failure}; money {state['counters']['money'] - money_before - credited:+} since the popup "
            f"showed (+{amount} means the whole video played within one frame), popups "
            f"{state['popups']['open']}, backend requests {BACKEND.requests} (ads need the update "
            "record and the team to switch them on)") from None
    money_at_show = shown["counters"]["money"]
    assert "Offline" in shown["popups"]["open"], shown["popups"]

    # While the video shows, game time stands still: a wait for one second of it runs out of frames.
    game.send_failing("wait 1s", "time scale 0")
    state = game.dump()
    assert state["frame"] > shown["frame"], "the failed wait ran no frames"
    assert state["counters"]["money"] == money_at_show, ("paid while the video showed", money_at_show,
                                                         state["counters"])
    assert "Offline" in state["popups"]["open"], state["popups"]

    # The reward arrives while the video still covers the screen: the amount once more, exactly.
    rewarded = poll(game, lambda s: s["counters"]["money"] != money_at_show, "the video's reward", 10, 200)
    assert rewarded["counters"]["money"] - money_at_show == amount, ("second payment", amount,
                                                                     rewarded["counters"]["money"] - money_at_show)
    assert rewarded["boosts"]["timeScale"] == 0, ("time ran before the close", rewarded["boosts"])
    assert "Offline" in rewarded["popups"]["open"], rewarded["popups"]

    # Still standing until the close; nothing is paid a third time meanwhile.
    game.send_failing("wait 1s", "time scale 0")
    state = game.dump()
    assert state["counters"]["money"] == rewarded["counters"]["money"], ("paid again before the close",
                                                                        state["counters"])
    assert "Offline" in state["popups"]["open"], ("the popup closed while time stood still", state["popups"])

    closed = poll(game, lambda s: s["boosts"]["timeScale"] != 0, "the video's close", 10, 200)
    assert closed["boosts"]["timeScale"] == 1, ("the time scale after the close", closed["boosts"])
    # The doubled amount counts up on game time, so the popup is still there when the video closes.
    assert "Offline" in closed["popups"]["open"], closed["popups"]

    # Then it closes by itself, without a tap.
    waited = 0.0
    while "Offline" in game.dump()["popups"]["open"]:
        if waited >= 20:
            raise AssertionError(f"the offline popup was still open {waited} game seconds after the close")
        game.send("wait 0.5s")
        waited += 0.5
    assert waited > 0, "the popup closed in the frame the video closed, before its count-up"
    money_after = game.dump()["counters"]["money"]
    income = money_after - rewarded["counters"]["money"]
    assert 0 <= income <= field_profit * (waited + 1), ("paid more than the cats' income after the close",
                                                        income, waited)
    print(f"rewarded: the video paid {amount} coins a second time; the popup closed "
          f"{waited} game seconds after the video")


def scenario_pace(game):
    """Prints how much game time a patient player needs to reach each cat level (balance check)."""
    for level in (3, 4, 5, 6):
        state = play_until(game, level, max_moves=2000)
        print(f"cat level {level}: frame {state['frame']}, player level {state['counters']['level']}")


FRAMES_PER_SECOND = 45


class LongPlay:
    """The long play's bookkeeping: game time over restarts, how often each popup opened, and the checks
    that hold after every popup close."""

    def __init__(self, game):
        self.game = game
        self.frames_before = 0  # frames of the processes that ended (restarts)
        self.openings = {}
        self.seen_open = set()

    def seconds(self, state):
        return (self.frames_before + state["frame"]) / FRAMES_PER_SECOND

    def note(self, state):
        open_now = set(state["popups"]["open"])
        for popup in open_now - self.seen_open:
            self.openings[popup] = self.openings.get(popup, 0) + 1
        self.seen_open = open_now

    def check_line(self, state):
        """The line never keeps entries with nothing open for more than a second of game time."""
        line = state["popups"]["line"]
        if line["waitingSince"] is None or state["popups"]["open"]:
            return
        self.game.send("wait 1s")
        later = self.game.dump()
        waiting = later["popups"]["line"]
        assert not (waiting["busy"] and not later["popups"]["open"] and
                    waiting["waitingSince"] == line["waitingSince"]), \
            ("the popup line stalled: entries waiting with nothing open for a second", later["popups"])

    def check_unlocks(self, state):
        """Every unlock the tutorial promises for the cat levels reached has happened."""
        tips = state["tutorial"]["tips"]
        for level in range(3, min(best_cat(state), 8) + 1):
            assert f"CatLv{level}" in tips, (f"cat level {best_cat(state)} reached without CatLv{level}", tips)

    def play(self, until_seconds=None, until_level=None, max_moves=20000):
        """Plays (merging, opening boxes, closing every popup) until the game time or cat level."""
        for _ in range(max_moves):
            state = self.game.dump()
            self.note(state)
            if not state.get("field") or state["loader"]["initializing"]:
                self.game.send("wait 10")  # the main scene is still being built
                self.game.send("wait 1s")  # and it swallows touches for its first second
                continue
            if state["loader"]["overlayActive"] and not state["loader"]["userLogin"]:
                try:
                    self.game.send("tap-ui SceneLoader/GameCheck/Toggle")
                    self.game.send("tap-ui SceneLoader/GameLogin/ButtonLogin")
                except RuntimeError:
                    pass
                self.game.send("wait 3")
                continue
            done_time = until_seconds is not None and self.seconds(state) >= until_seconds
            done_level = until_level is not None and best_cat(state) >= until_level
            if (done_time or done_level) and not state["popups"]["open"]:
                self.check_line(state)
                self.check_unlocks(state)
                return state
            did = self.move(state)
            if did.startswith("closed"):
                after = self.game.dump()
                self.note(after)
                self.check_line(after)
            elif did == "waited":
                self.idle(state)
        raise RuntimeError(f"the long play did not reach {until_seconds} s / cat level {until_level}")

    def move(self, state):
        """One move of the player (a player model of its own overrides it); returns what it did."""
        return step(self.game, state)

    def idle(self, state):
        """Nothing was to be done: let the box cloner work."""
        self.game.send("wait 3s")

    def absence(self, hours):
        """Leaves for hours and comes back: the welcome-back popup shows once, the money is paid once."""
        state = self.game.dump()
        amount, field_profit = offline_amount(state, hours * 60)
        money_before = state["counters"]["money"]
        opened_before = self.openings.get("Offline", 0)
        self.game.send("pause")
        self.game.send(f"advance-clock {hours}h")
        self.game.send("resume")
        # Other popups due at the return (a new day, a level) go first; the bot closes them.
        shown = None
        for _ in range(40):
            self.game.send("wait 1s")
            state = self.game.dump()
            self.note(state)
            if "Offline" in state["popups"]["open"]:
                shown = state
                break
            if state["popups"]["open"]:
                step(self.game, state)
        assert shown, ("no welcome-back popup after the absence", state["popups"])
        credited = shown["counters"]["money"] - money_before
        waited = 45  # at most the game seconds the loop above can have run
        assert amount <= credited <= amount + field_profit * waited, ("offline pay", amount, credited)
        self.game.send("tap-ui " + close_button("Offline"))
        self.game.send("wait 1s")
        closed = self.game.dump()
        self.note(closed)
        self.check_line(closed)
        self.game.send("wait 3s")
        later = self.game.dump()
        assert later["counters"]["money"] - closed["counters"]["money"] <= field_profit * 4, \
            "the absence was paid a second time"
        assert self.openings.get("Offline", 0) == opened_before + 1, "the welcome-back popup showed once"
        return amount

    def restart(self, binary, data_dir):
        """Quits the game and starts it again at the same moment, on the same saves."""
        state = self.game.dump()
        self.frames_before += state["frame"]
        self.game.close()
        self.game = Game(binary, data_dir, state["now"])
        self.seen_open = set()
        covered_boxes.clear()  # a new start covers nothing the old one did
        return self.game


def scenario_longplay(game):
    """Ninety minutes and more of game time: cat level 8, two absences (the second across the 08:00
    rollover), a restart in the middle, and the popup line never stalls."""
    play = LongPlay(game)
    play.play(until_level=4)  # offline earnings start with the level-4 tip
    play.play(until_seconds=25 * 60)
    first = play.absence(3)
    play.restart(ARGS.binary, ARGS.data_dir)
    play.play(until_seconds=50 * 60)
    before = play.game.dump()
    day = before["record"]["LoginDays"] if "LoginDays" in before["record"] else None
    # Away overnight: from the afternoon to the next morning, past 08:00.
    second = play.absence(20)
    after = play.game.dump()
    if day is not None:
        assert after["record"]["LoginDays"] == day + 1, ("the 08:00 rollover counted a new day", day)
    assert after["record"]["Tommorow"] > before["record"]["Tommorow"], "the next rollover moved on a day"
    state = play.play(until_seconds=90 * 60, until_level=8)
    state = play.play(until_level=8) if best_cat(state) < 8 else state
    state = play.play(until_seconds=90 * 60) if play.seconds(state) < 90 * 60 else state
    assert best_cat(state) >= 8, best_cat(state)
    play.check_unlocks(state)
    assert not missed_taps, ("boxes that ignored a tap", missed_taps)
    line = state["popups"]["line"]
    assert not line["busy"] or state["popups"]["open"], ("entries left in the line at the end", state["popups"])
    for popup in ("NewCat", "LevelUp", "Offline"):
        assert play.openings.get(popup, 0) > 0, (popup, play.openings)
    print(f"longplay: {play.seconds(state) / 60:.0f} game minutes, cat level {best_cat(state)}, "
          f"player level {state['counters']['level']}, absences paid {first} and {second}, "
          f"popups opened {dict(sorted(play.openings.items()))}")


class Backend:
    """The operations backend of the rewarded scenario: ads on, one invitation code with rewarded spots."""

    # One code for the update record and the team: three rewarded-video spots and an allowance of 5 a day
    # (a range of one value, so the play field's random draws stay those of a run without ads).
    INVITATION = {"id": "1", "invitationCode": "BOT-RV", "appType": "fake", "appID": "bot-app",
                  "rewardVideoSlots": "rv-1,rv-2,rv-3", "remark": "play bot", "channel": "31",
                  "lowerLimit": 5, "upperLimit": 5}
    REPLIES = {
        "/backendNew/classes/action/update.act.php": {
            "id": "1", "code": 1, "version": "1", "adEnable": "1", "approvalVersion": 0, "channel": "31",
            "invitationCode": INVITATION, "msg": "ok"},
        "/backendNew/classes/action/team.act.php": {
            "code": 0, "team": {"id": "1", "channel": "31", "team": "bots", "adEnable": "1",
                                "invitationCode": INVITATION}},
    }

    def __init__(self):
        self.requests = []
        backend = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                path = self.path.split("?", 1)[0]
                backend.requests.append(self.path)
                reply = backend.REPLIES.get(path)
                body = json.dumps(reply if reply is not None else {"code": -1, "msg": "unknown"}).encode()
                self.send_response(200 if reply is not None else 404)
                self.send_header("Content-Type", "application/json")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def asked(self, endpoint):
        return any(endpoint in request for request in self.requests)

    def stop(self):
        self.server.shutdown()
        self.server.server_close()


SCENARIOS = {"offline": scenario_offline, "pace": scenario_pace, "rewarded": scenario_rewarded,
             "longplay": scenario_longplay}
TABLES = ""
BACKEND = None
ARGS = None
PLUGIN_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "scripts", "rewarded-video.plugin")


SHOTS = None  # --shots: where the scenario saves pictures


def main():
    global TABLES, BACKEND
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--tables", required=True)
    parser.add_argument("--scenario", choices=sorted(SCENARIOS), required=True)
    parser.add_argument("--clock", default="2026-12-23T09:00:00+08:00")
    parser.add_argument("--lang", help="the device language of the run (zh_TW, zh_CN, ja_JP, en_US)")
    parser.add_argument("--shots", help="a folder for pictures of the screens the scenario reaches")
    args = parser.parse_args()
    TABLES = args.tables
    global SHOTS
    SHOTS = args.shots
    extra_args = ["--lang", args.lang] if args.lang else []
    if args.scenario == "rewarded":
        BACKEND = Backend()
        extra_args += ["--backend", BACKEND.url, "--plugin", "fake:" + PLUGIN_SCRIPT]
    data_dir = tempfile.mkdtemp(prefix="catmerge-bot-")
    global ARGS
    ARGS = argparse.Namespace(binary=args.binary, data_dir=data_dir)
    game = Game(args.binary, data_dir, args.clock, extra_args)
    try:
        SCENARIOS[args.scenario](game)
    except Exception as failure:  # every failure ends the same way: its message, then the game's log
        print(f"{args.scenario}: FAILED: {failure!r}", file=sys.stderr)
        game.close()
        print("the game's last log lines:\n" + game.log_tail(), file=sys.stderr)
        return 1
    finally:
        if not os.environ.get("CATMERGE_BOT_KEEP"):
            shutil.rmtree(data_dir, ignore_errors=True)
        else:
            print("kept " + data_dir, file=sys.stderr)
        if BACKEND:
            BACKEND.stop()
    # The exit code also counts the login taps the bot tried before the login panel showed, and the
    # waits the rewarded scenario makes fail on purpose; the scenario's own checks decide.
    game.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
