// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/work/list_saving.h"

#include "format/list_limits.h"
#include "window/base/whole_file.h"

#include <exception>
#include <utility>

namespace pondrix {

namespace {

// Making the text takes half of the 1000: 50 of 200 steps written gives 50 * 500 / 200 = 125.
constexpr int WRITTEN_PER_MILLE = 500;

}  // namespace

TListSaving::TListSaving(QString path, const PartsList& steps, std::string decimalSeparator,
                         std::vector<PartsStep> trailing)
    : path_(std::move(path)),
      steps_(steps),
      decimalSeparator_(std::move(decimalSeparator)),
      trailing_(std::move(trailing))
{}

void TListSaving::Run()
{
    const auto why = [this](const QString& reason) {
        fault_ = QStringLiteral("The parts list could not be saved to '%1': %2").arg(path_, reason).toStdString();
    };
    // A standard exception, such as a failed allocation, becomes the fault text instead of leaving
    // Run.
    try {
        std::string text;
        const std::size_t steps = steps_.size() + trailing_.size();
        const auto progress = [this, steps](std::size_t written) {
            perMille_.store(int(written * WRITTEN_PER_MILLE / std::max<std::size_t>(steps, 1)),
                            std::memory_order_relaxed);
        };
        // The whole text is made before the file is touched, so a list over the limits leaves the
        // file alone. Cancel is looked at once, after that, and then leaves written_ false and
        // fault_ empty.
        if (const auto tooLarge = format::WriteSavedList(text, steps_, decimalSeparator_, trailing_, progress)) {
            why(QString::fromStdString(*tooLarge) + QStringLiteral(", and Open would refuse it"));
        } else if (!cancelled_) {
            perMille_ = WRITTEN_PER_MILLE;
            const QString fault = WriteWholeFile(path_, text);
            written_ = fault.isEmpty();
            if (!written_)
                why(fault);
        }
    } catch (const std::exception& failure) {
        why(QString::fromLocal8Bit(failure.what()));
    }
    // Reached after a fault or Cancel too, so 1000 says that Run is ending, not that the file was
    // written.
    perMille_ = 1000;
}

}  // namespace pondrix
