#pragma once
class ScenarioRunner;

// Lets scripts point at objects with a collider: the screen point of the collider's centre.
void AddPhysicsLocator(ScenarioRunner& runner);
