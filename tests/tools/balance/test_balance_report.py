"""The balance report: its reading of journey logs, the levels it names, the files it writes, and one
short run of the real game (when OSTREVAN_BINARY names it)."""

import csv
import os
import struct
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "balance"))
import balance_report  # noqa: E402
import journey_log  # noqa: E402


def battle(level, won, gold, reward=100, via="map", asks=500, hp=80, seconds=20.0, money=1):
    return (f"level_{level}: {'won' if won else 'lost'}, {seconds:.1f} s, waves 3/3, hp left {hp}%, "
            f"reward {reward}, gold {gold}, money {money}, via {via}, shop asks {asks}\n")


def summary(reason):
    return f"journey: {reason}; 5 battles, 5 won, 0 galleries, 100.0 battle s, 0.0 gallery s\n"


# Three journeys to level 5: seed 1 wins everything, seed 2 loses level 3 three times, seed 3 is
# stopped by level 5 (lost five times in a row). Level 3 wins 3 of 6 tries, 50 points below both
# neighbours; level 5 wins 2 of 7, far below its one neighbour, and is a wall.
LOGS = {
    1: [battle(n, True, 100 * n) for n in range(1, 6)] + [summary("level_5 won")],
    2: [battle(1, True, 100), battle(2, True, 200), battle(3, False, 300), battle(3, False, 400),
        battle(3, False, 500, via="next"), battle(3, True, 600), battle(4, True, 700), battle(5, True, 800),
        summary("level_5 won")],
    3: [battle(n, True, 100 * n) for n in range(1, 5)] + [battle(5, False, 500) for _ in range(5)]
       + [summary("level_5 lost 5 times in a row")],
}


class JourneyLogTest(unittest.TestCase):
    def journeys(self):
        return [journey_log.parse_journey(seed, lines) for seed, lines in LOGS.items()]

    def test_rows_count_tries_wins_and_the_gold_spent_between_battles(self):
        rows = {row.level: row for row in journey_log.level_rows(self.journeys(), until=5)}
        self.assertEqual([rows["level_3"].tries, rows["level_3"].wins, rows["level_3"].reached,
                          rows["level_3"].won_by], [6, 3, 3, 3])
        self.assertAlmostEqual(rows["level_5"].win_rate, 200 / 7)
        self.assertEqual(rows["level_5"].won_by, 2)
        self.assertEqual(rows["level_3"].by_next, 1)
        # Gold after the battle before + the reward - gold after: 100 + 100 - 200 (seed 1, level 2).
        first = journey_log.parse_journey(9, [battle(1, True, 150), battle(2, True, 120, reward=50)])
        self.assertEqual([b.spent_before for b in first.battles], [None, 80])
        self.assertEqual(first.wall, "level_2")  # no summary: the game stopped there
        # Money: the money of the line before (a gallery's, with its loot) - the money after.
        paid = journey_log.parse_journey(9, [
            battle(1, True, 150), "level_1_bonus: gallery, 80.0 s, collected 410 money, gold 150, money 411\n",
            battle(2, True, 250, money=396), battle(3, True, 350, money=396)])
        self.assertEqual([b.money_spent_before for b in paid.battles], [None, 15, 0])
        self.assertEqual(journey_log.level_rows([paid], until=3)[1].money_spent, 15)

    def test_a_spike_below_both_neighbours_and_a_wall_are_named(self):
        named = journey_log.outliers(journey_log.level_rows(self.journeys(), until=5))
        self.assertEqual([level for level, _ in named], ["level_3", "level_5", "level_5"])
        self.assertIn("spike: win rate 50%", named[0][1])
        self.assertIn("wall: the journey of seed 3 stopped here", named[2][1])

    def test_a_dip_of_twenty_points_or_one_neighbour_only_is_no_spike(self):
        rows = [journey_log.LevelRow(f"level_{n}", reached=1, tries=10, wins=wins)
                for n, wins in enumerate([10, 8, 10, 7, 5], start=1)]
        # Level 2 is exactly 20 points below; level 4 is far below level 3 but not below level 5.
        self.assertEqual(journey_log.outliers(rows), [])


class ReportFilesTest(unittest.TestCase):
    def test_logs_give_a_table_a_chart_and_a_stopped_status(self):
        with tempfile.TemporaryDirectory() as folder:
            for seed, lines in LOGS.items():
                with open(os.path.join(folder, f"seed-{seed}.txt"), "w") as file:
                    file.writelines(lines)
            status = balance_report.main(["--logs", folder, "--out", folder, "--until", "5"])
            self.assertEqual(status, balance_report.STOPPED_SHORT)
            with open(os.path.join(folder, "balance.csv")) as file:
                table = list(csv.DictReader(file))
            self.assertEqual([row["level"] for row in table], ["1", "2", "3", "4", "5"])
            self.assertEqual([table[2]["win %"], table[2]["tries"], table[4]["won by"]], ["50", "2.00", "2"])
            with open(os.path.join(folder, "balance.md")) as file:
                report = file.read()
            self.assertIn("- level_5: wall: the journey of seed 3 stopped here", report)
            with open(os.path.join(folder, "balance.png"), "rb") as file:
                png = file.read()
            self.assertEqual(png[:8], b"\x89PNG\r\n\x1a\n")
            width, height = struct.unpack(">II", png[16:24])
            self.assertGreater(width, 400)
            self.assertGreater(height, 400)


@unittest.skipUnless(os.environ.get("OSTREVAN_BINARY"), "OSTREVAN_BINARY names the game to play")
class PlayedJourneysTest(unittest.TestCase):
    def test_two_seeds_to_level_3_each_win_every_level(self):
        with tempfile.TemporaryDirectory() as folder:
            status = balance_report.main(["--game", os.environ["OSTREVAN_BINARY"], "--seeds", "2", "--until", "3",
                                          "--jobs", "2", "--out", folder])
            self.assertEqual(status, 0)
            with open(os.path.join(folder, "balance.csv")) as file:
                table = list(csv.DictReader(file))
            self.assertEqual([(row["level"], row["seeds"], row["won by"]) for row in table],
                             [("1", "2", "2"), ("2", "2", "2"), ("3", "2", "2")])
            self.assertTrue(all(float(row["battle s"]) > 0 for row in table))
            for seed in (1, 2):
                with open(os.path.join(folder, f"seed-{seed}.txt")) as file:
                    self.assertTrue(file.read().splitlines()[-1].startswith("journey: level_3 won"))


if __name__ == "__main__":
    unittest.main()
