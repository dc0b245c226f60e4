// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the model module is asked and what it answers: the one entry point the program looks
// up, and the types it passes. The module and the programs are built together, so the types
// are plain C++; MODEL_ABI changes whenever they do.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace pondrix::model {

inline constexpr int MODEL_ABI = 1;

// STL carries no unit: its numbers are millimetres or inches, as the user says.
enum class StlUnit { Millimetres, Inches };

struct TModelRequest {
    std::string path;
    StlUnit stlUnit = StlUnit::Millimetres;
    bool drawing = true;  // whether to make the line drawing
    // Told the share of the work done, from 0 to 1, now and then, on the thread that reads;
    // reading stops soon after it answers false. May be empty.
    std::function<bool(double done)> progress;
};

// A line of the drawing, in millimetres on the drawing's plane, y upwards.
struct TSegment {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    bool operator==(const TSegment&) const = default;
};

struct TModelMeasure {
    // Why the model was not measured ("it holds no solid"), to follow the file's name; empty
    // when it was.
    std::string fault;
    bool cancelled = false;  // reading stopped because progress said so; fault says so too
    std::string sha256;      // of the file's bytes, once they were read
    std::size_t solids = 0;
    double volume = 0;              // mm³, summed over the solids
    std::array<double, 3> size{};   // the bounding box's sides along x, y and z, mm
    std::vector<TSegment> drawing;  // the visible edges seen from the front, right and top
    std::string drawingFault;       // why there is no drawing, when there is none
};

// extern "C" void pondrix_measure_model(const TModelRequest&, TModelMeasure&): never throws.
using MeasureEntry = void (*)(const TModelRequest& request, TModelMeasure& measure);
inline constexpr const char* MEASURE_ENTRY = "pondrix_measure_model";
// extern "C" int pondrix_model_abi(): the MODEL_ABI the module was built with.
using AbiEntry = int (*)();
inline constexpr const char* ABI_ENTRY = "pondrix_model_abi";

}  // namespace pondrix::model
