#pragma once

#include <map>
#include <string>
#include <vector>

class ContentCatalogs;
class ContentReport;

// "shopItems.json": the categories the shop lists, the items the heroes read (weapon upgrades per
// hero, super-attack items, "sa-" upgrades), each hero's own tab, the helpers, prices that can be paid,
// upgrade steps that improve, unlock levels that exist, and nothing sold that the battle does not
// read or that does not fight.
class ShopCheck {
public:
    void run(const ContentCatalogs& catalogs, ContentReport& report);

private:
    struct Param {
        std::string name;
        std::string title;
        std::vector<int> priceType;
        std::vector<int> price;
        std::vector<int> value;
    };
    struct Item {
        std::string category;
        std::string name;
        std::string title;
        std::string image;
        int priceOpening = 0;
        std::string lvlOpening;
        std::vector<Param> params;
    };
    struct LevelFacts {
        int number = 0;
        std::vector<int> characters;
    };

    void readLevels(const ContentCatalogs& catalogs);
    void readItems(const ContentCatalogs& catalogs, ContentReport& report);
    void checkItem(const Item& item, ContentReport& report) const;
    void checkParam(const Item& item, const Param& param, ContentReport& report) const;
    void checkSharedNames(ContentReport& report) const;
    void checkHeroItems(ContentReport& report) const;
    void checkHeroTabs(ContentReport& report) const;
    void checkHelpers(ContentReport& report) const;
    void checkParamsTheBattleReads(ContentReport& report) const;
    void checkWeaponsThatFight(const ContentCatalogs& catalogs, ContentReport& report) const;
    static std::string heroTab(std::size_t heroIndex);
    // The weapon upgrade of hero N repeated in the hero's tab "weapons" + N.
    bool isHeroTabCopy(const Item& item) const;
    static bool sameRecord(const Item& a, const Item& b);
    const Item* find(const std::string& category, const std::string& name) const;

    std::vector<std::string> heroes_;
    std::map<std::string, LevelFacts> levels_;
    std::vector<Item> items_;
};
