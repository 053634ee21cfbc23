/*
 * Checks that each shop item can be unlocked, bought and put to use. The run first loads the hero
 * names, the levels and the items into members, and the checks after that only read them, so
 * loading must stay ahead. Single items are examined first, then the relations between them:
 * shared names, the items each hero needs, the hero tabs, the helpers, and whether the parameters
 * and weapons sold matter in battle. Items are appended and not cleared by the run, so it expects
 * a fresh object. Most of the checks leave a fault alone when an earlier one has reported it.
 */
#include "tools/content-check/ShopCheck.h"

#include "tools/content-check/ContentCatalogs.h"
#include "tools/content-check/ContentReport.h"
#include "tools/content-check/RecordFields.h"

#include <algorithm>

namespace {

const char* const file = ContentCatalogs::shop;
const char* const weapons = "weapons";
const char* const superattack = "superattack";
const char* const helpers = "helpers";
// The two values allowed in "priceType". An entry that is no integer is read as 0, which matches
// neither.
constexpr int gold = 1;
constexpr int money = 2;

std::string itemTag(const std::string& category, const std::string& name) {
    return "\"" + category + "\" item \"" + name + "\"";
}

// An entry that is no integer becomes 0 instead of being dropped, so that positions still match
// across the price, type and value lists: [100, "x", 300] gives 100, 0, 300. The 0 is not reported
// here; checkParam refuses it as a price or a price type.
std::vector<int> readIntegers(const Json::Value& values) {
    std::vector<int> integers;
    for (const auto& value : values) {
        integers.push_back(value.isInt() ? value.asInt() : 0);
    }
    return integers;
}

} // namespace

void ShopCheck::run(const ContentCatalogs& catalogs, ContentReport& report) {
    if (catalogs.document(file).isNull()) {
        return;
    }
    // The order of this list gives the heroes their numbers: the entry at index 0 is hero 1, with
    // the tab "weapons1" and the upgrade "sa-1".
    heroes_ = catalogs.heroNames();
    readLevels(catalogs);
    readItems(catalogs, report);
    for (const auto& item : items_) {
        checkItem(item, report);
    }
    checkSharedNames(report);
    checkHeroItems(report);
    checkHeroTabs(report);
    checkHelpers(report);
    checkParamsTheBattleReads(report);
    checkWeaponsThatFight(catalogs, report);
}

void ShopCheck::readLevels(const ContentCatalogs& catalogs) {
    catalogs.forEachLevel([&](const std::string&, const Json::Value& level) {
        // Bonus levels are left out, so an item whose "lvlOpening" names one is reported as naming
        // no level. A flag that is absent or no boolean counts as not bonus.
        const bool bonus = level["isBonus"].isBool() && level["isBonus"].asBool();
        if (level["name"].isString() && !bonus) {
            // A level without an integer number is stored with 0, and a later level of the same
            // name replaces the earlier one. The second list holds the numbers of the heroes who
            // fight there.
            levels_[level["name"].asString()] = {level["number"].isInt() ? level["number"].asInt() : 0,
                                                 readIntegers(level["characters"])};
        }
    });
}

void ShopCheck::readItems(const ContentCatalogs& catalogs, ContentReport& report) {
    const Json::Value& shop = catalogs.document(file);
    // These categories must exist, even if empty. With four heroes the loop adds "weapons1" to
    // "weapons4".
    std::vector<std::string> listed = {weapons, superattack, helpers};
    for (std::size_t i = 1; i <= heroes_.size(); ++i) {
        listed.push_back(weapons + std::to_string(i));
    }
    for (const auto& category : listed) {
        if (!shop.isMember(category)) {
            report.add(file, "the shop lists the category \"" + category + "\", which is missing");
        }
    }
    // All categories in the document are read, not just the required ones, so an item under an
    // unlisted category goes through the same item checks.
    for (const auto& category : shop.getMemberNames()) {
        if (!shop[category].isArray()) {
            report.add(file, "category \"" + category + "\" should be an array");
            continue;
        }
        for (const auto& record : shop[category]) {
            // The raw name is used only to label reports, with "?" when it is no string. The item
            // itself takes its name through RecordFields, which reports the wrong kind.
            const std::string name = record["name"].isString() ? record["name"].asString() : "?";
            const RecordFields fields(record, file, itemTag(category, name), report);
            Item item{category,
                      fields.text("name"),
                      fields.text("title"),
                      fields.text("image"),
                      fields.integer("priceOpening"),
                      fields.text("lvlOpening"),
                      {}};
            // An absent "param" gives an empty array and leaves the item without parameters, which
            // checkItem reports.
            for (const auto& param : fields.array("param")) {
                const RecordFields paramFields(param, file, fields.where() + ", parameter", report);
                item.params.push_back({paramFields.text("name"), paramFields.text("title"),
                                       readIntegers(paramFields.array("priceType")),
                                       readIntegers(paramFields.array("price")),
                                       readIntegers(paramFields.array("value"))});
            }
            // Later checks hold pointers to these stored items, so the collection must not change
            // once reading is over.
            items_.push_back(std::move(item));
        }
    }
}

void ShopCheck::checkItem(const Item& item, ContentReport& report) const {
    const std::string tag = itemTag(item.category, item.name);
    if (item.name.empty() || item.title.empty() || item.image.empty()) {
        report.add(file, tag + " needs a name, a title and an image");
    }
    if (item.priceOpening < 0) {
        report.add(file, tag + ": \"priceOpening\" is negative");
    }
    // The shop shows the unlock level as the text after "level_", so the name must be exactly that.
    const auto level = levels_.find(item.lvlOpening);
    if (level == levels_.end()) {
        report.add(file, tag + ": \"lvlOpening\" \"" + item.lvlOpening + "\" names no level of the map");
    } else if (item.lvlOpening != "level_" + std::to_string(level->second.number)) {
        report.add(file, tag + ": \"lvlOpening\" should be \"level_" + std::to_string(level->second.number) +
                             "\", the shop shows the number after \"level_\"");
    }
    if (item.params.empty()) {
        report.add(file, tag + " has no parameter to buy");
    }
    for (const auto& param : item.params) {
        checkParam(item, param, report);
    }
}

void ShopCheck::checkParam(const Item& item, const Param& param, ContentReport& report) const {
    const std::string tag = itemTag(item.category, item.name) + ", parameter \"" + param.name + "\"";
    if (param.name.empty() || param.title.empty()) {
        report.add(file, tag + " needs a name and a title");
    }
    const std::size_t steps = param.price.size();
    // The three lists are read side by side, one position per step. Without the return below, 3
    // prices with 2 values would make the loop read past the end of the values.
    if (steps == 0 || param.priceType.size() != steps || param.value.size() != steps) {
        report.add(file, tag + ": \"priceType\", \"price\" and \"value\" should hold one entry per step");
        return;
    }
    for (std::size_t step = 0; step < steps; ++step) {
        if (param.priceType[step] != gold && param.priceType[step] != money) {
            report.add(file, tag + ", step " + std::to_string(step + 1) + ": price type " +
                                 std::to_string(param.priceType[step]) +
                                 " is neither gold (1) nor money (2)");
        }
        if (param.price[step] <= 0) {
            report.add(file, tag + ", step " + std::to_string(step + 1) + " has no price");
        }
        // Each bought step replaces the value of the one before, so a step that does not raise it
        // makes the upgrade worse.
        if (item.category != superattack && step > 0 && param.value[step] <= param.value[step - 1]) {
            report.add(file, tag + ", step " + std::to_string(step + 1) + " does not raise the value");
        }
    }
}

// Names are unique, except that a hero id names both its weapon upgrade and its super-attack item:
// the heroes read the first, the super-attack purchase credits the hero named by the second. The two
// then share the saved unlock, and their parameters must not share saved progress. A hero's tab
// repeats the weapon upgrade (checked by checkHeroTabs), which does not count as a second name.
void ShopCheck::checkSharedNames(ContentReport& report) const {
    // Holds pointers into the stored items, grouped by name in the order in which they were read.
    std::map<std::string, std::vector<const Item*>> byName;
    for (const auto& item : items_) {
        if (!isHeroTabCopy(item)) {
            byName[item.name].push_back(&item);
        }
    }
    for (const auto& [name, items] : byName) {
        if (items.size() == 1) {
            continue;
        }
        // The fixed positions rely on jsoncpp listing member names in sorted order, which puts
        // "superattack" before "weapons" when the items are read. Another reading order would make
        // a proper pair fail this test. The name is not compared with the heroes here;
        // checkHeroItems reports a weapon item that belongs to none.
        const bool heroPair =
            items.size() == 2 && items[0]->category == superattack && items[1]->category == weapons;
        if (!heroPair) {
            report.add(file,
                       "the item name \"" + name + "\" is used " + std::to_string(items.size()) + " times");
            // The comparisons below are meant for exactly one super-attack item and one weapon
            // item, so other repeats stop here.
            continue;
        }
        if (items[0]->priceOpening != items[1]->priceOpening ||
            items[0]->lvlOpening != items[1]->lvlOpening) {
            report.add(file, "the weapon and super-attack items of \"" + name +
                                 "\" share one saved unlock and must unlock alike");
        }
        // Each parameter of one item is compared with each of the other, since their order and
        // number may differ.
        for (const auto& param : items[0]->params) {
            for (const auto& other : items[1]->params) {
                if (param.name == other.name) {
                    report.add(file, "the weapon and super-attack items of \"" + name +
                                         "\" both have a parameter \"" + param.name +
                                         "\"; they would share its saved progress");
                }
            }
        }
    }
}

void ShopCheck::checkHeroItems(ContentReport& report) const {
    for (std::size_t i = 0; i < heroes_.size(); ++i) {
        const std::string& hero = heroes_[i];
        // Only the main "weapons" category counts here; the copy in the hero's own tab is
        // checkHeroTabs's concern.
        const Item* weapon = find(weapons, hero);
        if (weapon == nullptr) {
            report.add(file, "\"weapons\" has no upgrade item for " + hero);
        } else {
            for (const char* param : {"damage", "holder"}) {
                const bool found = std::any_of(weapon->params.begin(), weapon->params.end(),
                                               [&](const Param& p) { return p.name == param; });
                if (!found) {
                    report.add(file,
                               itemTag(weapons, hero) + " has no parameter \"" + std::string(param) + "\"");
                }
            }
            // Starting the unlock level introduces the item's hero, who must fight there.
            const auto level = levels_.find(weapon->lvlOpening);
            const int number = static_cast<int>(i) + 1;
            // An unknown level is passed over because checkItem has reported it. For the hero at
            // index 2 the number is 3, so a level whose characters are 1 and 2 is reported.
            if (level != levels_.end() &&
                std::find(level->second.characters.begin(), level->second.characters.end(), number) ==
                    level->second.characters.end()) {
                report.add(file, itemTag(weapons, hero) + " is introduced on " + weapon->lvlOpening +
                                     ", where the hero does not fight");
            }
        }
        if (find(superattack, hero) == nullptr) {
            report.add(file, "\"superattack\" has no item for " + hero);
        }
        const std::string upgrade = "sa-" + std::to_string(i + 1);
        // The upgrade is accepted in any category, and the first match is the one examined.
        // checkHeroTabs separately wants it in the hero's own tab.
        const auto sa = std::find_if(items_.begin(), items_.end(),
                                     [&](const Item& item) { return item.name == upgrade; });
        if (sa == items_.end()) {
            report.add(file, "no item \"" + upgrade + "\" upgrades the super attack of " + hero);
            // There is no item to look into, so the parameter test below must not be reached.
            continue;
        }
        const bool found = std::any_of(sa->params.begin(), sa->params.end(),
                                       [](const Param& p) { return p.name == "saValueToUsing"; });
        if (!found) {
            report.add(file, itemTag(sa->category, upgrade) + " has no parameter \"saValueToUsing\"");
        }
    }
    // The reverse of the loop above: it starts from the items and finds those in "weapons" whose
    // name is not on the hero list.
    for (const auto& item : items_) {
        if (item.category == weapons &&
            std::find(heroes_.begin(), heroes_.end(), item.name) == heroes_.end()) {
            report.add(file, itemTag(weapons, item.name) +
                                 " is no hero; the level that unlocks it introduces it as one");
        }
    }
}

// "weapons" lists every hero's weapon upgrade (the battle introduces a hero by it, and the shop's weapon
// tab shows them all); "weapons" + N is hero N's own tab: the same weapon upgrade, record for record
// (both rows show one saved progress), and the hero's super-attack power "sa-" + N, nothing else.
void ShopCheck::checkHeroTabs(ContentReport& report) const {
    for (std::size_t i = 0; i < heroes_.size(); ++i) {
        const std::string tab = heroTab(i);
        const std::string& hero = heroes_[i];
        const std::string upgrade = "sa-" + std::to_string(i + 1);
        const Item* copy = find(tab, hero);
        const Item* weapon = find(weapons, hero);
        if (copy == nullptr) {
            // When the main item is absent there is nothing to compare with, and checkHeroItems
            // has already reported that.
            report.add(file, "\"" + tab + "\" has no copy of the weapon upgrade of " + hero);
        } else if (weapon != nullptr && !sameRecord(*copy, *weapon)) {
            report.add(file, itemTag(tab, hero) + " should repeat " + itemTag(weapons, hero) +
                                 " exactly; both rows show one saved progress");
        }
        if (find(tab, upgrade) == nullptr) {
            report.add(file, "\"" + tab + "\" has no \"" + upgrade + "\" for " + hero);
        }
        // Together with the two lookups above, this leaves the tab with the hero's weapon upgrade
        // and super-attack upgrade and nothing else.
        for (const auto& item : items_) {
            if (item.category == tab && item.name != hero && item.name != upgrade) {
                report.add(file, itemTag(tab, item.name) + " is not an upgrade of " + hero);
            }
        }
    }
}

// Turns a position counted from 0 into a tab counted from 1: index 0 gives "weapons1". It must
// build the same names as the required list in readItems.
std::string ShopCheck::heroTab(std::size_t heroIndex) {
    return weapons + std::to_string(heroIndex + 1);
}

// Only the hero's own tab qualifies. "character-2" inside "weapons1" is no copy, so
// checkSharedNames counts it as another use of the name.
bool ShopCheck::isHeroTabCopy(const Item& item) const {
    const auto hero = std::find(heroes_.begin(), heroes_.end(), item.name);
    return hero != heroes_.end() &&
           item.category == heroTab(static_cast<std::size_t>(hero - heroes_.begin()));
}

// The category is left out because it differs between an item and its copy. Parameters must match
// in order as well as content.
bool ShopCheck::sameRecord(const Item& a, const Item& b) {
    const auto sameParam = [](const Param& x, const Param& y) {
        return x.name == y.name && x.title == y.title && x.priceType == y.priceType && x.price == y.price &&
               x.value == y.value;
    };
    return a.name == b.name && a.title == b.title && a.image == b.image && a.priceOpening == b.priceOpening &&
           a.lvlOpening == b.lvlOpening &&
           std::equal(a.params.begin(), a.params.end(), b.params.begin(), b.params.end(), sameParam);
}

// A helper is placed on the field as many times as the value of its first parameter's current step;
// the mine and the spikes are named by the battle, every other helper slows the enemies down.
void ShopCheck::checkHelpers(ContentReport& report) const {
    int slowing = 0;
    for (const auto& item : items_) {
        if (item.category != helpers) {
            continue;
        }
        // The comparison adds 1 for a helper other than the two named ones and 0 for those.
        slowing += item.name != "mine" && item.name != "spikes";
        // front needs a list that is not empty, so the two tests before it must stay first. Only
        // the first step is tested, as checkParam wants later steps to rise above it.
        if (!item.params.empty() && !item.params.front().value.empty() &&
            item.params.front().value.front() < 1) {
            report.add(file, itemTag(helpers, item.name) + " places nothing on its first step");
        }
    }
    for (const char* helper : {"mine", "spikes"}) {
        if (find(helpers, helper) == nullptr) {
            report.add(file, "\"helpers\" has no \"" + std::string(helper) + "\"");
        }
    }
    if (slowing == 0) {
        report.add(file, "\"helpers\" has no slowing obstacle");
    }
}

// A bought step is worth something only when the battle reads it: a hero adds "damage" and "holder" of
// its weapon upgrade to its first weapon and "saValueToUsing" of "sa-" + N to its super attack, the
// super-attack purchase credits "count" items, and the field places a helper by its first parameter.
// Anything else (the old "Charge", "pointSaPerKilling": kills charge nothing) would sell nothing.
void ShopCheck::checkParamsTheBattleReads(ContentReport& report) const {
    const std::vector<std::string> weaponReads = {"damage", "holder"};
    const std::vector<std::string> superAttackReads = {"saValueToUsing"};
    const std::vector<std::string> itemReads = {"count"};
    for (const auto& item : items_) {
        const bool hero = std::find(heroes_.begin(), heroes_.end(), item.name) != heroes_.end();
        // Stays null when no list of names applies, as for helpers, which are handled on the spot,
        // and the item is then skipped.
        const std::vector<std::string>* reads = nullptr;
        // The category has to be tested before the hero name: a super-attack item also bears a
        // hero's name and would otherwise be held to "damage" and "holder".
        if (item.category == superattack) {
            reads = &itemReads;
        } else if (item.category == helpers) {
            // Starts at 1 because the first parameter is used whatever its name is.
            for (std::size_t i = 1; i < item.params.size(); ++i) {
                report.add(file, itemTag(item.category, item.name) + ", parameter \"" + item.params[i].name +
                                     "\": the field places a helper by its first parameter alone; "
                                     "nothing in the battle reads this one");
            }
        } else if (hero) {
            reads = &weaponReads;
        } else if (item.name.rfind("sa-", 0) == 0) {
            reads = &superAttackReads;
        }
        if (reads == nullptr) {
            continue;
        }
        for (const auto& param : item.params) {
            if (std::find(reads->begin(), reads->end(), param.name) == reads->end()) {
                report.add(file, itemTag(item.category, item.name) + ", parameter \"" + param.name +
                                     "\": nothing in the battle reads it, so the shop would sell nothing");
            }
        }
    }
}

// Only a hero's first weapon fights, and its upgrades are sold under the hero's name; an item named
// after a weapon upgrades nothing that fights.
void ShopCheck::checkWeaponsThatFight(const ContentCatalogs& catalogs, ContentReport& report) const {
    const Json::Value& roster = catalogs.document(ContentCatalogs::characters);
    if (!roster.isObject() || !roster["characters"].isArray()) {
        return; // the roster's own check reports it
    }
    for (const auto& hero : roster["characters"]) {
        // A record that is no object is replaced by jsoncpp's shared null value, for which the
        // loop below runs zero times.
        const Json::Value& weaponList = hero.isObject() ? hero["weapons"] : Json::Value::nullSingleton();
        for (Json::ArrayIndex i = 0; weaponList.isArray() && i < weaponList.size(); ++i) {
            const Json::Value& weapon = weaponList[i];
            if (!weapon.isObject() || !weapon["name"].isString() || !hero["name"].isString()) {
                continue;
            }
            // All categories are searched and the loop does not stop at a match, so each item
            // named after the weapon gets its own report.
            for (const auto& item : items_) {
                if (item.name != weapon["name"].asString()) {
                    continue;
                }
                // The index is shown counted from 1: index 1 reads as "weapon 2" and gets the
                // message that it never fights, while index 0 is pointed to the hero's name.
                report.add(file, itemTag(item.category, item.name) + " upgrades weapon " +
                                     std::to_string(i + 1) + " of " + hero["name"].asString() +
                                     (i == 0 ? "; the first weapon's upgrades are sold under the hero's name"
                                             : ", which never fights: only a hero's first weapon does"));
            }
        }
    }
}

// Gives the first match, or null when there is none, so callers must test the result. The pointer
// leads into the stored items and lasts only while they are unchanged.
const ShopCheck::Item* ShopCheck::find(const std::string& category, const std::string& name) const {
    const auto found = std::find_if(items_.begin(), items_.end(), [&](const Item& item) {
        return item.category == category && item.name == name;
    });
    return found == items_.end() ? nullptr : &*found;
}
