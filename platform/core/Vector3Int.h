#pragma once
// A point or extent of whole numbers in three axes: grid coordinates and footprints measured in
// cells. Listed fields x, y, z, so a component field of this type shows in the inspector and in
// the scenario runner's field query as {"x":..,"y":..,"z":..}.
#include "platform/core/Fields.h"
#include "platform/core/Math.h"

struct Vector3Int {
    CS_FIELDS(x, y, z)
    int x = 0, y = 0, z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}

    Vector3 ToVector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    friend constexpr bool operator==(const Vector3Int&, const Vector3Int&) = default;
    friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
};
