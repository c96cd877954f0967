#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace orvale {

/// Runs callbacks in its next update, each once and the latest first. It outlives scenes.
class FrameDelayHelper : public Component {
public:
    /// Makes one when there is none.
    static Ref<FrameDelayHelper> Instance();

    /// The callback is dropped if the token is cancelled by then.
    void StartDelayFrame(std::function<void()> callback, CancellationToken cancellationToken = {});

private:
    struct Entry {
        std::function<void()> callback;
        CancellationToken token;
    };

    void OnUpdate() override;

    std::vector<Entry> _callbacks;

    ORVALE_FIELDS(FrameDelayHelper, Component)
};

}  // namespace orvale
