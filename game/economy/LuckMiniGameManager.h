#pragma once
// The rules of the lucky-cups game on every ninth level: every cup shows its content, one cup a
// locked product and the others coins (all coins once no locked product is left); the player
// shuffles, picks one cup for free, and may open each other cup for a rewarded video.
//
// One per level scene that can open the game, on the cups' rig; every opening of the panel starts
// a new game on the rig's active cups.
#include <vector>

#include "game/services/CameraKey.h"
#include "platform/core/Component.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"

class Item;
class LuckMiniGamesPanel;
class LuckyCups;
class Transform;

class LuckMiniGameManager : public Component {
    CS_COMPONENT(LuckMiniGameManager, Component, isActive, firstUsed, cameraKey, compLuckMiniGamePanel,
                 compCupsContainer, luckyCups, cloneDeActiveItemsList)
public:
    static constexpr int ShuffleMoves = 10;
    // Seconds of the whole shuffle: closing, then ten swaps.
    static constexpr float ShuffleSeconds = 0.3f + ShuffleMoves * 0.3f;

    bool isActive = false;  // a cup may be picked
    bool firstUsed = false; // the free pick is taken
    CameraKey cameraKey = CameraKey::LuckMiniGame;
    Ref<LuckMiniGamesPanel> compLuckMiniGamePanel;
    Ref<Transform> compCupsContainer;
    std::vector<Ref<LuckyCups>> luckyCups; // the cups not opened yet in this game
    std::vector<Ref<Item>> cloneDeActiveItemsList;

    static LuckMiniGameManager* Ins();

    void OpenMiniGame(LuckMiniGamesPanel& panel);
    // Closes the cups and swaps pairs of them; picks are taken once it is over.
    void StartShuffle();
    void StopShuffle();
    void OpenAllRV();
    // A locked product for the product cup: taken from the draw pile, or, with fewer than two
    // left there, any locked product; none when no locked product is left.
    Ref<Item> GetRandomItem();

    // A forward Fisher-Yates shuffle in place.
    template <class T> static void Shuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i + 1 < count; ++i) {
            const int j = Random::Range(i, count);
            std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
        }
    }
    // `count` elements from distinct positions of `list`.
    template <class T> static std::vector<T> GetUniqueRandomElements(const std::vector<T>& list, int count) {
        std::vector<T> copy = list;
        Shuffle(copy);
        if (count < static_cast<int>(copy.size())) copy.resize(static_cast<size_t>(count < 0 ? 0 : count));
        return copy;
    }

    bool Holds(const LuckyCups& cup) const;
    void Remove(const LuckyCups& cup);

    // Picks with the held pointer; the developer key R draws and logs a product.
    void Update() override;

private:
    void Pick(LuckyCups& cup);
    void SwapTwoCups();
    // The cup a video was asked for during the current hold of the pointer: a hold asks once.
    Ref<LuckyCups> _askedThisHold;
};
