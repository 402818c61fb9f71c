#pragma once
#include <functional>

struct CustomerLevelItemProperties;

// A café preparation stage.
class IStageStart {
public:
    virtual ~IStageStart() = default;
    // Begins the stage; it calls `triggerNext` once when it is done.
    virtual void Activate(std::function<void()> triggerNext) = 0;
    // Applies the option the player chose on the order panel.
    virtual void Do(const CustomerLevelItemProperties& option) = 0;
    // Ends the stage, which then calls its callback.
    virtual void OnFinished() = 0;
};
