#pragma once
// The win screen's row of stars: how many light up follows the level's completion (two from 75 %,
// three when every cell is filled; weaker levels keep the configured count), and they light one
// after another, half a second apart, each with a punch, a colour change, a vibration and a sound.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Image;

class UIStars : public Component {
    CS_COMPONENT(UIStars, Component, starImg, starCount, starColor)
public:
    std::vector<Ref<Image>> starImg; // in lighting order
    int starCount = 1;               // kept when the level earns fewer than two stars
    Color starColor = Color::Hex(0xFFD21F);

    // Decides the count from GameManager's completion fraction and starts lighting the stars.
    void FindCountOfStars();

private:
    void LightStar(int index);
};
