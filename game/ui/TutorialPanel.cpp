/*
 * Reads the three finished flags when the panel is created, and later passes ChangeStatus on to
 * the tutorials that are assigned.
 */
#include "game/ui/TutorialPanel.h"

#include "game/flow/SaveKeys.h"
#include "game/shelf/TutorialBase.h"
#include "game/ui/FixedPanel.h"
#include "platform/core/GameObject.h"

void TutorialPanel::Awake() {
    _fixedPanel = GetComponent<FixedPanel>();
    // The values are not used; the reads are made because they create a missing key.
    for (const IntSaveKey* key :
         {&SaveKeys::StandartFinished, &SaveKeys::SandwichFinished, &SaveKeys::JarFinished})
        ReadKey(*key);
}

void TutorialPanel::ChangeStatusOfTutorials() {
    for (const Ref<TutorialBase>* t : {&compStandartTutorial, &compSandwichTutorial, &compJarTutorial})
        if (*t) (*t)->ChangeStatus();
}

FixedPanel* TutorialPanel::fixedPanel() const {
    return _fixedPanel.Get();
}
