#pragma once

#include <string>

#include "framework/core/managers/custom_component.h"

namespace orvale {

/// A key of the music list, and when it starts, counted from the start of its element.
struct PreStartWarningSound {
    int millisecond = 0;
    std::string accessKey;

    ORVALE_RECORD(PreStartWarningSound, millisecond, accessKey)
};

/// One entry in the lists of a `PreStartWarningController`.
class PreStartWarningElementBase : public CustomComponent {
public:
    /// Plays even after the player has asked to skip, which ends that skip.
    bool IsForce() const { return _isForce; }
    bool IsDisableSkipButton() const { return _isDisableSkipButton; }

    virtual Task<> PlayAsync() = 0;

    /// Ends the element at once.
    virtual void Skip() { IsSkip = _isComplete = true; }
    void ResetForReplay() { IsSkip = _isComplete = false; }
    virtual void ResetToInitialState() {}
    virtual bool IsComplete() const { return _isComplete; }

    bool IsSkip = false;

protected:
    bool IsPassedOver() const { return IsSkip && !_isForce; }

    bool _isComplete = false;

private:
    bool _isForce = false;
    bool _isDisableSkipButton = false;

    ORVALE_FIELDS(PreStartWarningElementBase, CustomComponent, _isForce, _isDisableSkipButton)
};

}  // namespace orvale
