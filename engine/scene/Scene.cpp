/*
 * Gives a new scene the size of the design area.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/DesignResolution.h"

namespace engine {

Scene::Scene() {
    setContentSize(DesignResolution::designSize);
}

} // namespace engine
