#pragma once

#include <queue>
#include <string>
#include <vector>

#include "framework/core/collections/serializable_dictionary.h"
#include "framework/core/managers/custom_component.h"
#include "framework/core/state/cts_helper.h"
#include "framework/media/audio/audio_data.h"
#include "framework/presentation/controls/button_ex.h"
#include "framework/presentation/text/text_controller.h"

namespace orvale {

enum class InGameTipType { Begin, BeginHard, Start, Dangerous };
BOOST_DESCRIBE_ENUM(InGameTipType, Begin, BeginHard, Start, Dangerous)

/// The panel in which the company's messages are typed out, one after another. It waits while a popup is open.
class InGameTipsController final : public CustomComponent {
public:
    Task<> InitializeAsync(float deltaTime) override;

    /// After those that were asked for earlier.
    void Show(InGameTipType type);
    bool IsShow() const { return _isShow; }

    /// Drops the tip that is showing, with all its remaining texts.
    void OnSkipTip() { _showCtsHelper.Dispose(); }

private:
    void OnUpdate() override;
    void OnDestroy() override;

    Task<> ProcessQueueAsync();
    Task<> ShowTip(InGameTipType tipType);
    Task<> TypeAsync(TextId text, CancellationToken skipped);
    std::vector<TextId> DecipheringTipe(InGameTipType tipType) const;

    Ref<SceneObject> _tipsObject;
    Ref<TextController> _textController;
    Ref<ButtonEx> _skipButton;

    /// The ids of each tip's texts, with commas between them.
    SerializableDictionary<InGameTipType, std::string> _tips;

    Ref<AudioData> _audioData;
    std::queue<InGameTipType> _tipQueue;
    CtsHelper _showCtsHelper;
    bool _isProcessing = false;
    bool _isPause = false;
    bool _isShow = false;

    ORVALE_FIELDS(InGameTipsController, CustomComponent, _tipsObject, _textController, _skipButton, _tips)
};

}  // namespace orvale
