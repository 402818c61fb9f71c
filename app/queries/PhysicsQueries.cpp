/*
 * Gives scripts a screen point for objects with a collider by projecting the centre of the first
 * enabled collider's bounds through the main camera.
 */
#include "app/queries/PhysicsQueries.h"

#include "app/ScenarioRunner.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

void AddPhysicsLocator(ScenarioRunner& runner) {
    runner.AddLocator([](GameObject& o) -> std::optional<Vector2> {
        Collider* collider = nullptr;
        for (Collider* c : o.GetComponents<Collider>())
            if (c->enabled()) {
                collider = c;
                break;
            }
        Camera* cam = Camera::main();
        if (!collider || !cam) return std::nullopt;
        Vector3 p = cam->WorldToScreenPoint(collider->bounds().center);
        // At or behind the camera, x and y point at nothing visible; nullopt lets later locators
        // try.
        if (p.z <= 0) return std::nullopt;
        return Vector2(p.x, p.y);
    });
}
