/*
 * Reads the level map into plain Level records and checks the campaign they form. Reading comes
 * first and turns values of the wrong kind into neutral ones, so the checks work on typed data.
 * Checks that compare levels with each other follow, then those that look at one level at a time;
 * they only read the members and add to the report. The members are filled by a run and not
 * cleared, so one object serves one run.
 */
#include "tools/content-check/LevelMapCheck.h"

#include "tools/content-check/ContentCatalogs.h"
#include "tools/content-check/ContentReport.h"
#include "tools/content-check/RecordFields.h"

#include <algorithm>
#include <deque>

namespace {

const char* const file = ContentCatalogs::levelMap;
// Kinds and bosses are numbered from 1 up to these limits; 0 in "boss" stands for a level without
// one.
constexpr int enemyKinds = 12;
constexpr int bossKinds = 3;

// Map levels that run as training lessons while they have not been won, and the heroes each needs.
const std::map<int, std::vector<int>> lessonHeroes = {
    {1, {1}}, {3, {1, 2}}, {6, {1, 2}}, {10, {3}}, {14, {4}}};

bool contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

std::string levelTag(const std::string& name) {
    return "level \"" + name + "\"";
}

} // namespace

void LevelMapCheck::run(const ContentCatalogs& catalogs, ContentReport& report) {
    if (catalogs.document(file).isNull()) {
        return;
    }
    const auto heroes = catalogs.heroNames();
    // Stays empty when the catalog gives no heroes, and checkHeroes() then leaves out the catalog
    // lookup.
    heroNames_ = {heroes.begin(), heroes.end()};
    catalogs.forEachLevel([&](const std::string& group, const Json::Value& record) {
        const std::string name = record["name"].isString() ? record["name"].asString() : "?";
        const RecordFields fields(record, file, "group \"" + group + "\", " + levelTag(name), report);
        levels_.push_back(read(group, fields));
    });
    if (levels_.empty()) {
        report.add(file, "holds no levels");
        // The checks below rely on this return: checkNameOrder() and checkReachable() take the
        // first group without asking whether there is one.
        return;
    }
    // Filled only after the last level was read, because the pointers lead into levels_ and would
    // dangle if the vector grew again. When a name is repeated, emplace keeps the first level that
    // has it.
    for (const auto& level : levels_) {
        byName_.emplace(level.name, &level);
    }
    checkNames(report);
    checkNumbers(report);
    checkNameOrder(report);
    checkReachable(report);
    checkHeroesStay(report);
    checkEveryEnemyPlays(report);
    for (const auto& level : levels_) {
        checkWaves(level, report);
        checkBoss(level, report);
        checkBonus(level, report);
        checkHeroes(level, report);
    }
}

LevelMapCheck::Level LevelMapCheck::read(const std::string& group, const RecordFields& fields) {
    Level level;
    level.group = group;
    level.name = fields.text("name");
    level.number = fields.integer("number");
    for (const auto& target : fields.array("way")) {
        // A target that is not a string becomes an empty name instead of being dropped, so that
        // checkReachable() still gets to look it up.
        level.way.push_back(target.isString() ? target.asString() : std::string());
    }
    level.isBonus = fields.flag("isBonus");
    level.boss = fields.integer("boss");
    fields.number("hardValue"); // only its kind matters here: the battle model does not read it
    level.waves = readWaves(fields);
    for (const auto& hero : fields.array("characters")) {
        // As with enemy kinds, a value that is not an integer becomes 0 and stays in the list for
        // the later checks to see.
        level.characters.push_back(hero.isInt() ? hero.asInt() : 0);
    }
    return level;
}

// The game reads waves "wave1" to "waveK" for K members, whatever the members are called, so a
// member named otherwise is silently lost and its place is an empty wave.
std::vector<std::vector<int>> LevelMapCheck::readWaves(const RecordFields& fields) {
    const Json::Value& members = fields.object("waves");
    std::vector<std::vector<int>> waves;
    // With the members "wave1" and "wave3" the size is 2: "wave1" is read, "wave2" is reported and
    // stored empty, and "wave3" is never looked at.
    for (Json::ArrayIndex i = 1; i <= members.size(); ++i) {
        const std::string name = "wave" + std::to_string(i);
        std::vector<int> kinds;
        if (!members.isMember(name)) {
            fields.problem("\"waves\" has " + std::to_string(members.size()) + " members but no \"" + name +
                           "\"");
        } else if (!members[name].isArray()) {
            fields.problem("\"" + name + "\" should be an array");
        } else {
            for (const auto& kind : members[name]) {
                // 0 lies outside the range of enemy kinds, so checkWaves() reports the entry with
                // the number of its wave.
                kinds.push_back(kind.isInt() ? kind.asInt() : 0);
            }
        }
        // Stored even when it is missing or malformed, so that wave i is always at index i - 1;
        // checkBoss() picks waves by that index.
        waves.push_back(kinds);
    }
    return waves;
}

void LevelMapCheck::checkNames(ContentReport& report) const {
    std::map<std::string, int> seen;
    for (const auto& level : levels_) {
        if (level.name.empty()) {
            // Names the group, since there is no level name to point to.
            report.add(file, "a level of group \"" + level.group + "\" has no name");
        } else if (++seen[level.name] == 2) {
            report.add(file, levelTag(level.name) + " appears more than once");
        }
    }
}

// Ordinary levels are numbered 1 to N without gaps; a bonus gallery carries the number of the level
// that opens it, and galleries are told apart by their numbers.
void LevelMapCheck::checkNumbers(ContentReport& report) const {
    std::map<int, int> ordinary;
    std::map<int, int> bonus;
    for (const auto& level : levels_) {
        // The conditional picks one of the two maps, and the count in the picked map goes up.
        // Apart, a gallery may share the number of the level that opens it without being taken for
        // a duplicate.
        ++(level.isBonus ? bonus : ordinary)[level.number];
    }
    for (const auto& [number, count] : ordinary) {
        if (count > 1) {
            report.add(file, std::to_string(count) + " levels have the number " + std::to_string(number));
        }
    }
    for (const auto& [number, count] : bonus) {
        if (count > 1) {
            report.add(file,
                       std::to_string(count) + " bonus levels have the number " + std::to_string(number));
        }
    }
    // The map is sorted, so its last key is the highest number. The numbers 1, 2 and 4 give 4, and
    // the loop reports 3; without ordinary levels it is 0 and the loop does not run.
    const int last = ordinary.empty() ? 0 : ordinary.rbegin()->first;
    for (int number = 1; number <= last; ++number) {
        if (ordinary.count(number) == 0) {
            report.add(file, "no level has the number " + std::to_string(number));
        }
    }
}

// The next level is the first one, in name order, numbered above the current one: names must sort
// in the order of play within a group.
void LevelMapCheck::checkNameOrder(ContentReport& report) const {
    // Both maps sort by plain string comparison, where "level-10" comes before "level-2". Levels
    // 10 and 2 with these names would be reported, while "level-02" would sort as played.
    std::map<std::string, std::map<std::string, int>> groups;
    for (const auto& level : levels_) {
        groups[level.group].emplace(level.name, level.number);
    }
    for (const auto& [group, levels] : groups) {
        const std::pair<const std::string, int>* previous = nullptr;
        for (const auto& entry : levels) {
            // Equal numbers pass, because a gallery carries the number of its opener and may stand
            // next to it in the same group.
            if (previous != nullptr && entry.second < previous->second) {
                report.add(file, "in group \"" + group + "\", " + levelTag(entry.first) + " (number " +
                                     std::to_string(entry.second) + ") sorts after " +
                                     levelTag(previous->first) + " (number " +
                                     std::to_string(previous->second) + ")");
            }
            previous = &entry;
        }
    }
    // The first group is the first by name, not by its place in the file.
    const auto& firstGroup = groups.begin()->second;
    if (!firstGroup.empty() && firstGroup.begin()->second != 1) {
        report.add(file, "the first level of the first group, " + levelTag(firstGroup.begin()->first) +
                             ", is not level 1; a new player starts there");
    }
}

// Searches breadth first from the first level by name of the first group by name, the same start
// that checkNameOrder() expects to be level 1. Whatever the search has not met is reported.
void LevelMapCheck::checkReachable(ContentReport& report) const {
    std::map<std::string, std::set<std::string>> groups;
    for (const auto& level : levels_) {
        groups[level.group].insert(level.name);
    }
    const std::string& start = *groups.begin()->second.begin();
    std::set<std::string> reached = {start};
    std::deque<std::string> queue = {start};
    while (!queue.empty()) {
        // The lookup cannot fail: the start comes from levels_, and a target is queued only after
        // it was found in byName_. The reference leads to the level and not into the queue, so it
        // outlives the pop below.
        const Level& level = *byName_.at(queue.front());
        queue.pop_front();
        for (const auto& target : level.way) {
            if (byName_.count(target) == 0) {
                // Each level is expanded once, so a broken way is reported once for each time its
                // level lists it.
                report.add(file, levelTag(level.name) + " opens \"" + target + "\", which is no level");
            } else if (reached.insert(target).second) {
                queue.push_back(target);
            }
        }
    }
    for (const auto& level : levels_) {
        if (reached.count(level.name) == 0) {
            report.add(file, levelTag(level.name) + " cannot be reached from " + levelTag(start));
        }
    }
}

// A hero who has joined the team fights on in every later ordinary level.
void LevelMapCheck::checkHeroesStay(ContentReport& report) const {
    // Sorts the levels by number, whatever their order in the file. Galleries stay out, so a
    // different team there breaks nothing; of several levels with one number the first is kept.
    std::map<int, const Level*> ordinary;
    for (const auto& level : levels_) {
        if (!level.isBonus) {
            ordinary.emplace(level.number, &level);
        }
    }
    const Level* previous = nullptr;
    for (const auto& [number, level] : ordinary) {
        if (previous != nullptr) {
            // Compares neighbours only. With heroes 1 and 2 in level 4 and only hero 1 in levels 5
            // and 6, level 5 is reported and level 6 is not, as it matches the level before it.
            for (int hero : previous->characters) {
                if (!contains(level->characters, hero)) {
                    report.add(file, levelTag(level->name) + " leaves out hero " + std::to_string(hero) +
                                         ", who fought in " + levelTag(previous->name));
                }
            }
        }
        previous = level;
    }
}

// Every enemy kind and boss of the game fights somewhere in the campaign.
void LevelMapCheck::checkEveryEnemyPlays(ContentReport& report) const {
    std::set<int> kinds;
    std::set<int> bosses;
    for (const auto& level : levels_) {
        for (const auto& wave : level.waves) {
            kinds.insert(wave.begin(), wave.end());
        }
        // Levels without a boss put 0 into the set, which does no harm because the loop below
        // starts at 1.
        bosses.insert(level.boss);
    }
    for (int kind = 1; kind <= enemyKinds; ++kind) {
        if (kinds.count(kind) == 0) {
            report.add(file, "enemy kind " + std::to_string(kind) + " appears in no wave");
        }
    }
    for (int boss = 1; boss <= bossKinds; ++boss) {
        if (bosses.count(boss) == 0) {
            report.add(file, "boss " + std::to_string(boss) + " holds no level");
        }
    }
}

void LevelMapCheck::checkWaves(const Level& level, ContentReport& report) const {
    for (std::size_t i = 0; i < level.waves.size(); ++i) {
        for (int kind : level.waves[i]) {
            if (kind < 1 || kind > enemyKinds) {
                report.add(file, levelTag(level.name) + ", wave " + std::to_string(i + 1) + ": " +
                                     std::to_string(kind) + " is no enemy kind (1 to 12)");
            }
        }
        // Empty waves pass in a level with a boss, since boss 2 cannot do without them;
        // checkBoss() decides which ones must be empty.
        if (level.waves[i].empty() && level.boss == 0) {
            report.add(file, levelTag(level.name) + ", wave " + std::to_string(i + 1) + " is empty");
        }
    }
    // A gallery is expected to have no waves, and checkBonus() holds it to that.
    if (!level.isBonus && level.waves.empty()) {
        report.add(file, levelTag(level.name) + " has no waves and would be won at once");
    }
}

// The respawn check brings boss 1 with the last wave, boss 2 with wave 4 and boss 3 with wave 2.
// Boss 2 retreats twice and walks back in only when the wave due after its retreat is empty; a
// wave there would come instead and leave the level waiting for a boss that never returns.
void LevelMapCheck::checkBoss(const Level& level, ContentReport& report) const {
    const std::string tag = levelTag(level.name);
    const std::size_t waves = level.waves.size();
    switch (level.boss) {
    case 0:
    case 1:
        break;
    case 2:
        // Waves 5 and 6 are at indexes 4 and 5. The size is tested first, which keeps both
        // accesses inside the vector.
        if (waves < 6 || !level.waves[4].empty() || !level.waves[5].empty()) {
            report.add(file, tag + ": boss 2 comes with wave 4 and needs empty waves 5 and 6 to walk back in "
                                   "after each of its two retreats");
        }
        // Starts at wave 7: a level with eight waves gets a report for wave 7 and another for wave
        // 8.
        for (std::size_t i = 6; i < waves; ++i) {
            report.add(file,
                       tag + ": wave " + std::to_string(i + 1) + " comes only after boss 2 is destroyed");
        }
        break;
    case 3:
        if (waves < 2) {
            report.add(file,
                       tag + ": boss 3 comes with wave 2 and the level has only " + std::to_string(waves));
        }
        break;
    default:
        report.add(file, tag + ": boss " + std::to_string(level.boss) + " does not exist (1 to " +
                             std::to_string(bossKinds) + ")");
    }
    // Only the keys of lessonHeroes, which are level numbers, matter here; checkHeroes() uses the
    // lists behind them.
    if (level.boss != 0 && lessonHeroes.count(level.number) != 0) {
        report.add(file, tag + " is a training lesson and cannot hold a boss");
    }
    if (level.boss != 0 && level.isBonus) {
        report.add(file, tag + " is a bonus gallery and cannot hold a boss");
    }
}

void LevelMapCheck::checkBonus(const Level& level, ContentReport& report) const {
    if (!level.isBonus) {
        return;
    }
    const std::string tag = levelTag(level.name);
    if (!level.waves.empty()) {
        report.add(file, tag + " is a bonus gallery; its waves would never come");
    }
    // Both conditions must hold for one and the same opener: a gallery with number 3 passes if
    // ordinary level 3 names it in its way. A way from level 4, or from another gallery, does not
    // count.
    const bool openedByItsNumber = std::any_of(levels_.begin(), levels_.end(), [&](const Level& opener) {
        return !opener.isBonus && opener.number == level.number &&
               std::find(opener.way.begin(), opener.way.end(), level.name) != opener.way.end();
    });
    if (!openedByItsNumber) {
        report.add(file, tag + " should carry the number of the level that opens it, so that the next level "
                               "after the gallery is the one after that level");
    }
}

void LevelMapCheck::checkHeroes(const Level& level, ContentReport& report) const {
    const std::string tag = levelTag(level.name);
    if (level.characters.empty()) {
        report.add(file, tag + " has no heroes");
    }
    std::set<int> seen;
    for (int hero : level.characters) {
        // The catalog names its heroes by this pattern, so hero 2 is looked up as "character-2".
        const std::string name = "character-" + std::to_string(hero);
        // Without the first test an empty catalog would bring a report for every hero of every
        // level.
        if (!heroNames_.empty() && heroNames_.count(name) == 0) {
            report.add(file, tag + ": hero " + std::to_string(hero) + " is not in the character catalog");
        }
        if (!seen.insert(hero).second) {
            report.add(file, tag + ": hero " + std::to_string(hero) + " is listed twice");
        }
    }
    const auto lesson = lessonHeroes.find(level.number);
    // A gallery shares the number of its opener, so without this test the gallery opened by level
    // 3 would be asked for the heroes of that lesson.
    if (level.isBonus || lesson == lessonHeroes.end()) {
        return;
    }
    for (int hero : lesson->second) {
        // Level 3 needs heroes 1 and 2; a team of only hero 1 gives one report, for hero 2.
        // Further heroes in the team are allowed.
        if (!contains(level.characters, hero)) {
            report.add(file, tag + " runs a training lesson that needs hero " + std::to_string(hero));
        }
    }
}
