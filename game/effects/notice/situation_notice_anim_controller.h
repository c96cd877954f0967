#pragma once

#include "framework/core/state/cts_helper.h"
#include "game/effects/notice/situation_notice_base.h"

namespace orvale {

/// A message that is typed once its frame has opened, and stays a while after the last letter.
class SituationNoticeAnimController final : public SituationNoticeBase {
private:
    void Setup() override;
    void OnClose() override;
    void OnNoticeOpenAfter(const AnimationObjectPtr& prev, const AnimationObjectPtr& current) override;

    /// Gives the content the size of the whole message, for good.
    void FreezeLayout();
    Task<> PlayTypewriterAsync();

    float _typewriterInterval = 0.05f;
    CtsHelper _typewriterCtsHelper;

    ORVALE_FIELDS(SituationNoticeAnimController, SituationNoticeBase, _typewriterInterval)
};

}  // namespace orvale
