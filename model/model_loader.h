// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The model module, loaded the first time a model is read, so that the geometry kernel is not
// loaded when a program starts. The window and pondrix-batch load it alike.
#pragma once

#include "model/model_entry.h"

#include <string>
#include <vector>

namespace pondrix::model {

// Where a program looks for the module: beside itself (a build tree), then in the installed
// private library folder.
std::vector<std::string> ModelModulePaths();

struct TModelModule {
    MeasureEntry measure = nullptr;
    std::string failure;  // why no path gave a module of this build; empty once loaded
};

// The module of the first path that loads and was built with this MODEL_ABI. A module is
// never unloaded.
TModelModule LoadModelModule(const std::vector<std::string>& paths);

// What reading a model gave: the module's measure, or, where no module could be loaded, the
// one message that says so (and an empty measure).
struct TModelReading {
    TModelMeasure measure;
    std::string moduleFault;
};

// Reads and measures the model with the program's module, loaded on the first call.
TModelReading ReadModel(const TModelRequest& request);

// The one message for a module that could not be loaded, with the reason given.
std::string ModuleFaultMessage(const std::string& reason);

}  // namespace pondrix::model
