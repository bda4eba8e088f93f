"""The numbers behind the stage-1 economy, in one place.

make_tables.py writes the table files from these functions and
balance_sim.py plays the game against them, so the table files, the
simulation and docs/balance.md always describe the same economy.
"""

CAT_COUNT = 40  # cat kinds of stage 1 (five album pages of eight)

# Income of one payout (a cat pays every 4 s, every 2 s under speed-up).
PROFIT_BASE = 4  # the level-1 kitten earns 1 coin per second
PROFIT_GROWTH = 2.2  # each level earns 2.2x the one below: merging pays

# Shop price of a cat = its payout x COST_PAYOUTS(level): the number of
# payouts the cat needs to earn its own price back.
COST_PAYOUTS_BASE = 100
COST_PAYOUTS_GROWTH = 1.16  # payback time grows 16 % a level: later levels take longer

# Experience granted by merging two cats of a level (the consumed level).
EXP_BASE = 2
EXP_GROWTH = 1.45

MAX_PLAYER_LEVEL = 99  # ValueTable.MaxLevel; ExpTable covers 1..99


def nice(value):
    """Round to three significant digits (1234567 -> 1230000)."""
    if value < 1000:
        return int(round(value))
    digits = len(str(int(value)))
    scale = 10 ** (digits - 3)
    return int(round(value / scale)) * scale


def profit(level):
    return nice(PROFIT_BASE * PROFIT_GROWTH ** (level - 1))


def cost(level):
    payouts = COST_PAYOUTS_BASE * COST_PAYOUTS_GROWTH ** (level - 1)
    return nice(profit(level) * payouts)


def exp(level):
    return nice(EXP_BASE * EXP_GROWTH ** (level - 1))


EXP_NEED_BASE = 6
EXP_NEED_GROWTH = 1.35


def exp_need(level):
    return nice(EXP_NEED_BASE * EXP_NEED_GROWTH ** (level - 1))

# ValueTable.MaxMoney: the ceiling of item counts and shop prices. 10^18
# leaves a factor of 9 below the 64-bit limit for money that is added
# without a ceiling.
MAX_MONEY = 1_000_000_000_000_000_000
