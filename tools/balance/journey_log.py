"""Reads what `ostrevan --autoplay` prints (one line per battle and per gallery, then a summary) and
folds the journeys of several seeds into one row per level.

A battle line:  level_12: won, 24.0 s, waves 4/4, hp left 64%, reward 120, gold 122, money 1, via map,
                shop asks 2300
A gallery line: level_9_bonus: gallery, 82.0 s, collected 410 money, gold 42, money 411
The summary:    journey: level_60 won; 60 battles, ...   (or "journey: level_34 lost 5 times in a row; ...")
"""

import re
from dataclasses import dataclass, field

BATTLE = re.compile(
    r"^(?P<level>level_\d+): (?P<outcome>won|lost), (?P<seconds>[\d.]+) s, waves (?P<waves>\d+)/(?P<of>\d+), "
    r"hp left (?P<hp>\d+)%, reward (?P<reward>\d+), gold (?P<gold>\d+), money (?P<money>\d+), "
    r"via (?P<via>next|map), shop asks (?P<asks>\d+)$")
GALLERY = re.compile(
    r"^(?P<level>level_\d+_bonus): gallery, (?P<seconds>[\d.]+) s, collected (?P<collected>\d+) money, "
    r"gold (?P<gold>\d+), money (?P<money>\d+)$")
SUMMARY = re.compile(r"^journey: (?P<reason>[^;]*);")
GOAL_WON = re.compile(r"^(level_\d+) won$")
STOPPED_AT = re.compile(r"^(level_\d+(?:_bonus)?) ")


def level_number(name):
    return int(name.split("_")[1])


@dataclass
class Battle:
    level: str
    won: bool
    seconds: float
    hp_left: int
    reward: int
    gold: int
    via_next: bool
    shop_asks: int
    spent_before: int = None  # gold spent in the shop since the previous line; None for the first
    money_spent_before: int = None  # money likewise (battles pay none; galleries' lines carry theirs)


@dataclass
class Gallery:
    level: str
    seconds: float
    collected: int


@dataclass
class Journey:
    seed: int
    battles: list = field(default_factory=list)
    galleries: list = field(default_factory=list)
    summary: str = ""
    wall: str = ""  # the level the journey stopped at, when it did not reach its goal

    @property
    def finished(self):
        return bool(self.summary)


def parse_journey(seed, lines):
    """One seed's journey from its output lines; lines it does not know are passed over."""
    journey = Journey(seed)
    gold = money = None
    for line in lines:
        line = line.rstrip("\n")
        if m := BATTLE.match(line):
            reward, after, money_after = int(m["reward"]), int(m["gold"]), int(m["money"])
            journey.battles.append(Battle(
                m["level"], m["outcome"] == "won", float(m["seconds"]), int(m["hp"]), reward, after,
                m["via"] == "next", int(m["asks"]), None if gold is None else gold + reward - after,
                None if money is None else money - money_after))
            gold, money = after, money_after
        elif m := GALLERY.match(line):
            journey.galleries.append(Gallery(m["level"], float(m["seconds"]), int(m["collected"])))
            gold, money = int(m["gold"]), int(m["money"])
        elif m := SUMMARY.match(line):
            journey.summary = line
            reason = m["reason"]
            if not GOAL_WON.match(reason):
                stopped = STOPPED_AT.match(reason)
                journey.wall = stopped[1] if stopped else (journey.battles[-1].level if journey.battles else "?")
    if not journey.finished and journey.battles:
        journey.wall = journey.battles[-1].level  # the game ended without its summary
    return journey


@dataclass
class LevelRow:
    level: str
    reached: int = 0     # seeds that played it
    won_by: int = 0      # seeds that won it
    tries: int = 0       # battles over all seeds
    wins: int = 0
    seconds: float = 0   # battle seconds over all seeds
    hp_left: list = field(default_factory=list)  # of the wins
    reward: int = 0      # gold paid over all seeds
    spent: int = 0       # gold spent in the shop just before its battles
    money_spent: int = 0  # money likewise
    shop_asks: list = field(default_factory=list)  # after each seed's last battle of it
    by_next: int = 0     # battles started by Next
    walls: list = field(default_factory=list)  # seeds that stopped here

    @property
    def win_rate(self):
        return 100.0 * self.wins / self.tries if self.tries else 0.0

    def mean(self, total):
        return total / self.reached if self.reached else 0.0


def level_rows(journeys, until=60):
    """One row per ordinary level 1..until, in order."""
    rows = {f"level_{n}": LevelRow(f"level_{n}") for n in range(1, until + 1)}
    for journey in journeys:
        seen = {}  # level: (won, the gold the shop asked after its last battle)
        for battle in journey.battles:
            row = rows.setdefault(battle.level, LevelRow(battle.level))
            row.tries += 1
            row.wins += battle.won
            row.seconds += battle.seconds
            row.reward += battle.reward
            row.spent += battle.spent_before or 0
            row.money_spent += battle.money_spent_before or 0
            row.by_next += battle.via_next
            if battle.won:
                row.hp_left.append(battle.hp_left)
            seen[battle.level] = (seen.get(battle.level, (False, 0))[0] or battle.won, battle.shop_asks)
        for level, (won, asks) in seen.items():
            rows[level].reached += 1
            rows[level].won_by += won
            rows[level].shop_asks.append(asks)
        if journey.wall in rows:
            rows[journey.wall].walls.append(journey.seed)
    return sorted(rows.values(), key=lambda row: level_number(row.level))


def outliers(rows, gap=20.0):
    """(level, why) for the levels that stand out: a win rate more than `gap` points below each
    neighbour that was played (one at the ends), or a wall where a journey stopped."""
    named = []
    played = [row for row in rows if row.tries]
    for i, row in enumerate(played):
        neighbours = [played[j].win_rate for j in (i - 1, i + 1) if 0 <= j < len(played)]
        if neighbours and all(row.win_rate < rate - gap for rate in neighbours):
            named.append((row.level, f"spike: win rate {row.win_rate:.0f}% against "
                          + " and ".join(f"{rate:.0f}%" for rate in neighbours) + " beside it"))
    for row in rows:
        if row.walls:
            named.append((row.level, "wall: the journey of seed " + ", ".join(map(str, row.walls))
                          + " stopped here"))
    return sorted(named, key=lambda item: level_number(item[0]))
