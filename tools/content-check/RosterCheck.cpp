/*
 * Checks that the hero and enemy records have the expected names and usable figures. Each record
 * is wrapped in a RecordFields, which reports a member of the wrong kind and hands back zero or an
 * empty string, so the range tests that follow see a plain value. The names collected on the way
 * are compared with the expected list once all records are read. Nothing is kept between the two
 * halves; the enemy half reads the hero catalog again to learn the damage types.
 */
#include "tools/content-check/RosterCheck.h"

#include "tools/content-check/ContentCatalogs.h"
#include "tools/content-check/ContentReport.h"
#include "tools/content-check/RecordFields.h"

#include <set>
#include <string>
#include <vector>

namespace {

constexpr std::size_t weaponsPerHero = 3; // each hero class has three attack, idle and death animations
constexpr float burstShotInterval = 0.1f; // seconds between the shots of Arsus's burst
constexpr int bossTwoLastStop = 1000;     // boss 2 stands near the field's right edge, about x 1670

// Counts from 1, so "boss-" with 3 gives "boss-1", "boss-2" and "boss-3".
std::vector<std::string> numbered(const std::string& prefix, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) {
        names.push_back(prefix + std::to_string(i));
    }
    return names;
}

// Reads the raw JSON and passes over unusable records, since checkHeroes reports those. With no
// hero catalog the set is empty, and checkEnemy then reports the type of each enemy.
std::set<std::string> heroDamageTypes(const ContentCatalogs& catalogs) {
    std::set<std::string> types;
    for (const auto& hero : catalogs.document(ContentCatalogs::characters)["characters"]) {
        if (hero.isObject() && hero["typeDamage"].isString()) {
            types.insert(hero["typeDamage"].asString());
        }
    }
    return types;
}

// Reports the expected names that are missing and the names given twice (the loaders keep the first).
void checkNames(const std::vector<std::string>& found, const std::vector<std::string>& expected,
                const char* file, const std::string& what, ContentReport& report) {
    std::set<std::string> seen;
    for (const auto& name : found) {
        // insert gives false for a name already in the set, so the first use passes and each later
        // one is reported. A name outside the expected list gets no report here.
        if (!seen.insert(name).second) {
            report.add(file, what + " \"" + name + "\" appears twice; the second is ignored");
        }
    }
    for (const auto& name : expected) {
        if (seen.count(name) == 0) {
            report.add(file, what + " \"" + name + "\" is missing");
        }
    }
}

} // namespace

void RosterCheck::run(const ContentCatalogs& catalogs, ContentReport& report) const {
    checkHeroes(catalogs, report);
    checkEnemies(catalogs, report);
}

void RosterCheck::checkHeroes(const ContentCatalogs& catalogs, ContentReport& report) const {
    const char* const file = ContentCatalogs::characters;
    // Looking up a member of a null document gives null in jsoncpp, so the reference can be taken
    // before the test below.
    const Json::Value& heroes = catalogs.document(file)["characters"];
    if (catalogs.document(file).isNull()) {
        return;
    }
    if (!heroes.isArray()) {
        report.add(file, "\"characters\" should be an array");
        return;
    }
    std::vector<std::string> names;
    std::set<std::string> types;
    for (const auto& hero : heroes) {
        const RecordFields fields(
            hero, file, "hero \"" + (hero["name"].isString() ? hero["name"].asString() : "?") + "\"", report);
        names.push_back(fields.text("name"));
        const std::string type = fields.text("typeDamage");
        // The type is inserted only when it is not empty. Of two heroes with the same type, the
        // later one is reported.
        if (type.empty() || !types.insert(type).second) {
            fields.problem("needs a damage type of its own");
        }
        checkHero(fields, report);
    }
    checkNames(names, numbered("character-", 4), file, "hero", report);
}

void RosterCheck::checkHero(const RecordFields& hero, ContentReport& report) const {
    if (hero.text("title").empty()) {
        hero.problem("has no title");
    }
    // An absent figure reads as 0, so "hp" and "saValueToUsing" must be present, while
    // "pointSaPerKilling" may be left out.
    if (hero.integer("hp") <= 0 || hero.integer("saValueToUsing") <= 0 ||
        hero.integer("pointSaPerKilling") < 0) {
        hero.problem("needs hit points and a super-attack value above 0");
    }
    // Both ends are allowed, and an absent chance reads as 0 and passes.
    const double chance = hero.number("chanceDropMoney");
    if (chance < 0.0 || chance > 1.0) {
        hero.problem("\"chanceDropMoney\" is a probability from 0 to 1");
    }
    const Json::Value& weapons = hero.array("weapons");
    // A wrong count does not end the check; the weapons that are there are still examined one by
    // one.
    if (weapons.size() != weaponsPerHero) {
        hero.problem("should have " + std::to_string(weaponsPerHero) + " weapons, one per set of animations");
    }
    for (const auto& weapon : weapons) {
        const RecordFields fields(weapon, ContentCatalogs::characters,
                                  hero.where() + ", weapon \"" +
                                      (weapon["name"].isString() ? weapon["name"].asString() : "?") + "\"",
                                  report);
        if (fields.text("name").empty()) {
            fields.problem("has no name; the name chooses how its shots are drawn");
        }
        // The test stops at the first figure that fails, so the members after it are not read by
        // it.
        if (fields.integer("damage") <= 0 || fields.integer("holder") <= 0 ||
            fields.integer("bulletsInShot") <= 0 || fields.number("rechargeTime") <= 0.0 ||
            fields.number("delayShot") <= 0.0) {
            fields.problem("needs damage, holder, bullets per shot, recharge time and shot delay above 0");
        }
        if (fields.integer("circleScaterWidth") < 0 || fields.integer("circleScaterHeight") < 0) {
            fields.problem("has a negative scatter");
        }
        // Every volley of Arsus restarts his burst, so a delay shorter than the burst cuts it short.
        const float burst = static_cast<float>(fields.integer("bulletsInShot") - 1) * burstShotInterval;
        if (hero.text("name") == "character-1" && fields.number("delayShot") < burst) {
            fields.problem("fires again before its burst of " +
                           std::to_string(fields.integer("bulletsInShot")) + " shots is over");
        }
    }
}

void RosterCheck::checkEnemies(const ContentCatalogs& catalogs, ContentReport& report) const {
    const char* const file = ContentCatalogs::enemies;
    const Json::Value& root = catalogs.document(file);
    if (root.isNull()) {
        return;
    }
    // One list of names serves both arrays, so a name used in "enemies" and again in "bosses"
    // counts as given twice.
    std::vector<std::string> names;
    for (const char* list : {"enemies", "bosses"}) {
        if (!root[list].isArray()) {
            report.add(file, "\"" + std::string(list) + "\" should be an array");
            // The other array is still checked, and checkNames later reports the names that the
            // unusable one should have supplied.
            continue;
        }
        for (const auto& enemy : root[list]) {
            const RecordFields fields(
                enemy, file, "enemy \"" + (enemy["name"].isString() ? enemy["name"].asString() : "?") + "\"",
                report);
            names.push_back(fields.text("name"));
            checkEnemy(fields, catalogs);
        }
    }
    auto expected = numbered("enemy-", 12);
    const auto bosses = numbered("boss-", 3);
    expected.insert(expected.end(), bosses.begin(), bosses.end());
    checkNames(names, expected, file, "enemy", report);
}

void RosterCheck::checkEnemy(const RecordFields& enemy, const ContentCatalogs& catalogs) const {
    if (enemy.text("title").empty()) {
        enemy.problem("has no title");
    }
    // Absent figures read as 0 and fail here, whereas absent loot passes the next test.
    if (enemy.integer("hp") <= 0 || enemy.number("movementSpeed") <= 0.0 || enemy.integer("damage") <= 0 ||
        enemy.integer("attackSpeed") <= 0 || enemy.number("scale") <= 0.0) {
        enemy.problem("needs hit points, speed, damage, attack interval and scale above 0");
    }
    if (enemy.integer("loot") < 0) {
        enemy.problem("has negative loot");
    }
    const auto types = heroDamageTypes(catalogs);
    // The enemy's type must equal some hero's "typeDamage" letter for letter.
    if (types.count(enemy.text("type")) == 0) {
        enemy.problem("has the type \"" + enemy.text("type") + "\", which no hero's hits carry");
    }
    // After each retreat boss 2 walks back in only while it has not stopped; a stop distance it can
    // reach would leave it standing outside the field for good.
    if (enemy.text("name") == "boss-2" && enemy.integer("stopDistance") > bossTwoLastStop) {
        enemy.problem("\"stopDistance\" should stay below " + std::to_string(bossTwoLastStop));
    }
}
