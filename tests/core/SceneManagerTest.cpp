/*
 * Checks how scenes are loaded from a build list of named builder functions. A LoadScene request
 * takes effect over the following frame, so Frames is called before the active scene is looked at.
 * A refused request must leave the active scene as it was.
 */
#include "CoreFixture.h"

TEST_F(CoreTest, LoadsByIndexAndNameAndRefusesUnknownScenes) {
    std::vector<std::string> built;
    SceneManager::SetBuildList(
        {{"Starter", [&] { built.push_back("Starter"); }}, {"Level1", [&] { built.push_back("Level1"); }}});
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
    SceneManager::LoadSceneNow(0);
    SceneManager::LoadScene("Level1");
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    testing::internal::CaptureStderr();
    // The list holds indices 0 and 1, so 5 is out of range; both bad requests must name their
    // target on stderr.
    SceneManager::LoadScene(5);
    SceneManager::LoadScene("Nope");
    std::string err = testing::internal::GetCapturedStderr();
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Level1");
    EXPECT_NE(err.find("build index 5"), std::string::npos);
    EXPECT_NE(err.find("Nope"), std::string::npos);
    EXPECT_EQ(built, (std::vector<std::string>{"Starter", "Level1"}));
}

TEST_F(CoreTest, ReloadingASceneResetsItsState) {
    struct Counter : public Component {
        CS_COMPONENT(Counter, Component, n)
    public:
        int n = 0;
        void Update() override { ++n; }
    };
    SceneManager::SetBuildList({{"s", [] { GameObject::Create("c")->AddComponent<Counter>(); }}});
    SceneManager::LoadSceneNow(0);
    Frames(5);
    EXPECT_EQ(FindObjectOfType<Counter>()->n, 5);
    SceneManager::LoadScene(SceneManager::GetActiveScene().name);
    Frames(1);
    EXPECT_EQ(FindObjectOfType<Counter>()->n, 0) << "the reloaded scene's Update runs from the next frame";
    Frames(1);
    EXPECT_EQ(FindObjectOfType<Counter>()->n, 1);
    // One Counter is left: the reload removes the old object as well as building a new one.
    EXPECT_EQ(World::Current().FindObjectsOfType<Counter>().size(), 1u);
}
