"""The numbers that all sites share: how a shift is paced and what it pays."""

from art.description import COOP, EXTRA, HARD, NORMAL, Grade

from .documents import write_table

POWER = {NORMAL: 5, HARD: 3, EXTRA: 3, COOP: 5}

# Anomalies are drawn by category: their grade, or this one if they need two players.
START, TEAMWORK = 0, 4

# The weights of what follows each category. A shift opens plainly, and a fright is seldom followed by another.
SOLO_CYCLE = {
    START: {Grade.PLAIN: 1},
    Grade.PLAIN: {Grade.PLAIN: 3, Grade.SUBTLE: 3, Grade.FRIGHT: 4},
    Grade.SUBTLE: {Grade.PLAIN: 5, Grade.SUBTLE: 1, Grade.FRIGHT: 4},
    Grade.FRIGHT: {Grade.PLAIN: 5, Grade.SUBTLE: 4, Grade.FRIGHT: 1},
}
COOP_CYCLE = {current: following | {TEAMWORK: 5} for current, following in SOLO_CYCLE.items()} | {
    START: SOLO_CYCLE[START],
    TEAMWORK: {Grade.PLAIN: 4, Grade.SUBTLE: 3, Grade.FRIGHT: 3, TEAMWORK: 1},
}

# The average seconds between anomalies in each of the shift's five hours. The last band outlasts the shift.
PAUSES = {
    NORMAL: (40, 35, 30, 25, 21),
    HARD: (31, 27, 23, 20, 17),
    EXTRA: (27, 24, 21, 18, 16),
    COOP: (28, 25, 22, 19, 17),
}
BAND_ENDS = (120, 240, 360, 480, 3600)
PAUSE_SPREAD = 0.15

# Amounts in yen by their row in the table of amounts.
BONUSES = {Grade.PLAIN: 300, Grade.SUBTLE: 500, Grade.FRIGHT: 400, TEAMWORK: 600}
WAGES = {NORMAL: (101, 1200), HARD: (102, 1500), EXTRA: (103, 1900), COOP: (104, 1400)}
ALLOWANCES = {1: (201, 1000), 2: (202, 1500), 3: (203, 2000), 4: (204, 3000)}
TAX_BRACKETS = ((301, 10_000, 5.0), (302, 20_000, 10.21), (303, 30_000, 20.42), (304, 99_000_000, 33.0))
PER_YEN = {"JPY": 1, "USD": 0.01, "TWD": 0.2, "CNY": 0.05, "THB": 0.25, "KRW": 10, "IDR": 100}

# The factor on a bonus for a report within so many seconds.
PROMPTNESS = ((15, 2.0), (30, 1.5), (60, 1.2), (120, 1.0), (3600, 0.5))


def milliseconds(seconds):
    return round(seconds * 1000)


def category(anomaly):
    """Also the row of the anomaly's bonus."""
    return TEAMWORK if anomaly.level == COOP else int(anomaly.impression)


def numbered(rows, first=1):
    return [{"Id": number} | row for number, row in enumerate(rows, first)]


def _cycle(weights):
    return numbered(
        {"CurrentCategory": current, "NextCategory": following, "Weight": weight}
        for current, choices in weights.items()
        for following, weight in choices.items()
    )


def _time_bands():
    return numbered(
        {
            "DifficultyLevel": level,
            "SwitchingId": band,
            "SwitchingTime": milliseconds(BAND_ENDS[band]),
            "MinTime": milliseconds(pause * (1 - PAUSE_SPREAD)),
            "MaxTime": milliseconds(pause * (1 + PAUSE_SPREAD)),
        }
        for level, pauses in PAUSES.items()
        for band, pause in enumerate(pauses)
    )


def _amounts():
    amounts = [*BONUSES.items(), *WAGES.values(), *ALLOWANCES.values(), *(bracket[:2] for bracket in TAX_BRACKETS)]
    return [{"Id": row} | {name: round(yen * rate, 2) for name, rate in PER_YEN.items()} for row, yen in amounts]


def bake():
    write_table("anomaly_cycle", _cycle(SOLO_CYCLE))
    write_table("anomaly_cycle_multi", _cycle(COOP_CYCLE))
    write_table("anomaly_time", _time_bands())
    write_table("salary_localization", _amounts())
    steps = ({"Threshold": milliseconds(seconds), "Rate": round(factor * 1000)} for seconds, factor in PROMPTNESS)
    write_table("salary_bonus_rate", numbered(steps))
    brackets = ({"TaxId": row, "Rate": round(percent * 1000)} for row, _, percent in TAX_BRACKETS)
    write_table("salary_tax_rate", numbered(brackets))
