#!/usr/bin/env python3
"""The balance report: plays the whole-game journey (`ostrevan --autoplay --headless --fast`) for
several seeds in parallel processes, each on a data directory of its own, and writes one row per
level (win rate, tries, battle seconds, hit points left, gold earned, spent and still asked by the
shop, money spent, starts by Next) as Markdown and CSV, a PNG chart of the difficulty curve, and the levels that
stand out (a win rate more than 20 points below both neighbours, or a wall where a journey stopped).

    balance_report.py --game build/release/game/ostrevan --seeds 8 --out build/balance
    balance_report.py --logs build/balance --out build/balance   (the report again from saved logs)

Each seed's output is kept as OUT/seed-N.txt. Exit status 0 when every journey reached its goal,
3 when one stopped short (the report names where), 1 when a game could not run to its summary.
"""

import argparse
import csv
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import journey_log  # noqa: E402
import png_chart  # noqa: E402

STOPPED_SHORT = 3  # the game's own status for a journey that did not reach its goal


def seed_list(text):
    """"8" is seeds 1 to 8; "3-5" and "1,4,9" name them."""
    if "," in text:
        return [int(part) for part in text.split(",")]
    if "-" in text:
        first, last = text.split("-")
        return list(range(int(first), int(last) + 1))
    return list(range(1, int(text) + 1))


class Progress:
    """The journeys' latest lines, shown as one line on standard error while they run."""

    def __init__(self, seeds):
        self.lock = threading.Lock()
        self.level = {seed: "-" for seed in seeds}
        self.battles = 0
        self.done = 0
        self.started = time.monotonic()

    def saw(self, seed, line):
        with self.lock:
            if line.startswith("journey:"):
                self.done += 1
            elif line.startswith("level_"):
                self.level[seed] = line.split(":")[0].replace("level_", "")
                self.battles += ": gallery, " not in line

    def show(self, final=False):
        with self.lock:
            where = " ".join(f"{seed}:{level}" for seed, level in self.level.items())
            line = (f"balance: {self.done}/{len(self.level)} journeys done, {self.battles} battles, "
                    f"{time.monotonic() - self.started:.0f} s; at {where}")
        sys.stderr.write("\r" + line[:160].ljust(160) + ("\n" if final else ""))
        sys.stderr.flush()


def run_journey(game, seed, until, log_path, progress):
    """Plays one seed's journey; its output lines go to `log_path`. The game's exit status."""
    data = tempfile.mkdtemp(prefix=f"ostrevan-balance-{seed}-")
    command = [game, "--headless", "--fast", "--autoplay", "--seed", str(seed), "--data-dir", data]
    if until != 60:
        command += ["--autoplay-until", str(until)]
    environment = dict(os.environ, SDL_AUDIODRIVER="dummy")
    try:
        with open(log_path, "w") as log, subprocess.Popen(
                command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=environment) as played:
            for line in played.stdout:
                log.write(line)
                progress.saw(seed, line)
        return played.returncode
    finally:
        shutil.rmtree(data, ignore_errors=True)


def run_journeys(game, seeds, until, out, jobs):
    """Every seed's journey, `jobs` at a time; {seed: exit status}."""
    progress = Progress(seeds)
    statuses = {}
    pending = list(seeds)
    running = []

    def start(seed):
        thread = threading.Thread(target=lambda: statuses.__setitem__(
            seed, run_journey(game, seed, until, os.path.join(out, f"seed-{seed}.txt"), progress)))
        thread.start()
        running.append(thread)

    while pending or running:
        while pending and len(running) < jobs:
            start(pending.pop(0))
        time.sleep(0.2)
        running[:] = [thread for thread in running if thread.is_alive()]
        progress.show()
    progress.show(final=True)
    return statuses


def read_logs(folder, seeds=None):
    """{seed: lines} of the OUT/seed-N.txt files in `folder` (those of `seeds` when named)."""
    logs = {}
    for name in sorted(os.listdir(folder)):
        if name.startswith("seed-") and name.endswith(".txt"):
            seed = int(name[len("seed-"):-len(".txt")])
            if seeds is None or seed in seeds:
                with open(os.path.join(folder, name)) as file:
                    logs[seed] = file.readlines()
    return logs


COLUMNS = ["level", "seeds", "won by", "win %", "tries", "battle s", "hp left %", "gold earned",
           "gold spent", "shop asks", "money spent", "by next"]


def table_rows(rows):
    """The table's cells per level: per-seed means, a blank where no seed played it."""
    cells = []
    for row in rows:
        if not row.tries:
            cells.append([row.level.replace("level_", ""), "0"] + [""] * (len(COLUMNS) - 2))
            continue
        hp = f"{sum(row.hp_left) / len(row.hp_left):.0f}" if row.hp_left else ""
        asks = f"{sum(row.shop_asks) / len(row.shop_asks):.0f}" if row.shop_asks else ""
        cells.append([row.level.replace("level_", ""), str(row.reached), str(row.won_by), f"{row.win_rate:.0f}",
                      f"{row.tries / row.reached:.2f}", f"{row.mean(row.seconds):.1f}", hp,
                      f"{row.mean(row.reward):.0f}", f"{row.mean(row.spent):.0f}", asks,
                      f"{row.mean(row.money_spent):.1f}", str(row.by_next)])
    return cells


def write_report(journeys, out, until):
    rows = journey_log.level_rows(journeys, until)
    named = journey_log.outliers(rows)
    cells = table_rows(rows)
    with open(os.path.join(out, "balance.csv"), "w", newline="") as file:
        writer = csv.writer(file)
        writer.writerow(COLUMNS)
        writer.writerows(cells)
    png_chart.draw_chart(rows, named, os.path.join(out, "balance.png"), len(journeys))

    battles = sum(len(j.battles) for j in journeys)
    by_next = sum(row.by_next for row in rows)
    seconds = sum(b.seconds for j in journeys for b in j.battles) + sum(g.seconds for j in journeys
                                                                         for g in j.galleries)
    lines = [f"# Journey balance: {len(journeys)} seeds, levels 1 to {until}", "",
             "Per level, means per seed that played it; win % is wins over tries; gold spent is the shop's "
             "take just before the level's battles; shop asks is the gold its open upgrade steps still cost "
             "after the level; money spent is the shop's take of money just before the level's battles; "
             "by next counts the battles started by the game over's Next (no energy).", "",
             "| " + " | ".join(COLUMNS) + " |", "|" + "---|" * len(COLUMNS)]
    lines += ["| " + " | ".join(cell) + " |" for cell in cells]
    lines += ["", f"{battles} battles, {by_next} started by Next (energy saved: {by_next}), "
              f"{battles - by_next} paid from the map; {seconds:.0f} battle and gallery seconds.", ""]
    for journey in journeys:
        lines.append(f"- seed {journey.seed}: {journey.summary or 'no summary (the game stopped)'}")
        for gallery in journey.galleries:
            lines.append(f"  - {gallery.level}: {gallery.seconds:.0f} s, {gallery.collected} money")
    lines += ["", "## Levels that stand out", ""]
    lines += [f"- {level}: {why}" for level, why in named] or ["- none"]
    with open(os.path.join(out, "balance.md"), "w") as file:
        file.write("\n".join(lines) + "\n")
    return named


def main(arguments=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--game", help="the ostrevan binary (to play the journeys)")
    parser.add_argument("--logs", help="a folder of seed-N.txt to report on instead of playing")
    parser.add_argument("--seeds", help="N (seeds 1..N), A-B or A,B,C (default: 3 to play, all logs to read)")
    parser.add_argument("--until", type=int, default=60, help="the goal level (default 60)")
    parser.add_argument("--jobs", type=int, default=4, help="journeys at a time (default 4)")
    parser.add_argument("--out", required=True, help="the folder for the logs, balance.md/.csv/.png")
    options = parser.parse_args(arguments)
    if not options.game and not options.logs:
        parser.error("give --game to play the journeys or --logs to read them")
    seeds = seed_list(options.seeds) if options.seeds else None
    os.makedirs(options.out, exist_ok=True)
    statuses = {}
    if options.logs:
        logs = read_logs(options.logs, seeds)
    else:
        seeds = seeds or seed_list("3")
        statuses = run_journeys(os.path.abspath(options.game), seeds, options.until, options.out, options.jobs)
        logs = read_logs(options.out, seeds)
    journeys = [journey_log.parse_journey(seed, lines) for seed, lines in sorted(logs.items())]
    if not journeys:
        print("balance: no journey logs", file=sys.stderr)
        return 1
    named = write_report(journeys, options.out, options.until)
    for level, why in named:
        print(f"{level}: {why}")
    print(f"balance: {os.path.join(options.out, 'balance.md')}, balance.csv, balance.png")
    crashed = [seed for seed, status in statuses.items() if status not in (0, STOPPED_SHORT)]
    crashed += [j.seed for j in journeys if not j.finished and j.seed not in crashed]
    if crashed:
        print("balance: no summary from seed " + ", ".join(map(str, crashed)), file=sys.stderr)
        return 1
    return STOPPED_SHORT if any(j.wall for j in journeys) else 0


if __name__ == "__main__":
    sys.exit(main())
