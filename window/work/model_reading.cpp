// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/work/model_reading.h"

#include <cmath>

namespace pondrix {

TModelReadingJob::TModelReadingJob(model::TModelRequest request) : request_(std::move(request))
{
    // The callback also carries Cancel back to the reader, as a false return; a done of 0.4256
    // stores 426. It holds this, so the job must stay in place.
    request_.progress = [this](double done) {
        perMille_ = static_cast<int>(std::lround(done * 1000));
        return !cancelled_;
    };
}

void TModelReadingJob::Run()
{
    result_ = model::ReadModel(request_);
    perMille_ = 1000;
}

}  // namespace pondrix
