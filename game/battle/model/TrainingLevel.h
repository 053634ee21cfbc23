#pragma once

#include "game/battle/model/Enemy.h"
#include "game/battle/model/Level.h"

// What the lessons share: the type text, the victory reported as a training victory (which may
// lead to the shop), the stock of super-attack items a lesson hands out, and the lesson hooks on
// the enemies it stops and points at.
class TrainingLevel : public Level {
public:
    using Level::Level;

    std::string getLvlType() override;

protected:
    void raiseVictory() override;
    // The player's stock of `hero`'s super-attack items becomes the lesson's.
    static void stockSuperAttack(const std::string& hero);
    // The lessons' own selection: every hero unselected, then the named one selected.
    void selectOnly(const std::string& name);
    // Lessons 4 and 5: helpers, a stock of items for the new hero, the heroes, and the waves at once.
    void introduceHero(const std::string& hero);
    // The enemy's position hook forwards the position to the scene, then lets the lesson `watch`
    // the enemy (to stop it and point at something).
    template <class Self, class Watch> void watchPosition(Self* self, Enemy& enemy, Watch watch) {
        const long id = enemy.id;
        Enemy* const watched = &enemy; // the hook is raised by the enemy itself
        enemy.onUpdatePosition =
            whileAlive(self, [id, watched, watch](Self& level, engine::Vec2 point, int order) {
                level.onUpdateEnemyPosition(id, point, order);
                watch(level, *watched);
            });
    }
};
