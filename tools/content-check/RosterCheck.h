#pragma once

class ContentCatalogs;
class ContentReport;
class RecordFields;

// "characters.json" and "enemies.json": the four heroes and the fifteen enemies the game's classes
// stand for, with figures a battle can run on, and a hero damage type that counters every enemy.
class RosterCheck {
public:
    void run(const ContentCatalogs& catalogs, ContentReport& report) const;

private:
    void checkHeroes(const ContentCatalogs& catalogs, ContentReport& report) const;
    void checkHero(const RecordFields& hero, ContentReport& report) const;
    void checkEnemies(const ContentCatalogs& catalogs, ContentReport& report) const;
    void checkEnemy(const RecordFields& enemy, const ContentCatalogs& catalogs) const;
};
