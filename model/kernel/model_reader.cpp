// SPDX-FileCopyrightText: 2027 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The model reader: the process that the programs start to read and measure one model.
#include "model/kernel/isolated_measure.h"

int main(int argc, char** argv) { return pondrix::model::RunModelReader(argc, argv); }
