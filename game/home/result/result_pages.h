#pragma once

#include "game/home/result/result_content_controller_base.h"

namespace orvale {

/// The page of a shift that lasted until dawn. The clock strikes five, unless the player leaves first.
class ResultSuccessController : public ResultContentControllerBase {
    Task<> PlaySeAsync() override;

    ORVALE_FIELDS(ResultSuccessController, ResultContentControllerBase)
};

/// The page of a shift that was lost.
class ResultFailureController : public ResultContentControllerBase {
    Task<> PlaySeAsync() override;

    ORVALE_FIELDS(ResultFailureController, ResultContentControllerBase)
};

}  // namespace orvale
