// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A model file measured as the window measures it, drawing included, with the time each stage
// took: reading the file and the kernel's reading (to 0.55 of the progress), measuring (to
// 0.75) and drawing (to 1). With --in-process the kernel runs in this process, for callgrind,
// which counts a forked child's instructions apart.
//   model_bench FILE [--in-process]
#include "model/kernel/measure_model.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

using namespace pondrix::model;

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3 || (argc == 3 && std::strcmp(argv[2], "--in-process") != 0)) {
        std::fprintf(stderr, "usage: model_bench FILE [--in-process]\n");
        return 2;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const auto seconds = [start] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    // When progress was first told each stage had ended; a stage told no end ended with the
    // whole.
    double readEnd = -1, measureEnd = -1;
    TModelRequest request;
    request.path = argv[1];
    request.progress = [&](double done) {
        if (done >= 0.55 && readEnd < 0)
            readEnd = seconds();
        if (done >= 0.75 && measureEnd < 0)
            measureEnd = seconds();
        return true;
    };
    TModelMeasure measure;
    if (argc == 3) {
        const TModelBytes file = ReadModelFile(request.path);
        const auto format = FormatOfName(request.path);
        if (!file.fault.empty() || !format) {
            std::fprintf(stderr, "%s: %s\n", argv[1], file.fault.c_str());
            return 1;
        }
        MeasureModelBytes(file.bytes, *format, request, measure);
    } else {
        MeasureModelFile(request, measure);
    }
    const double end = seconds();
    if (readEnd < 0)
        readEnd = end;
    if (measureEnd < 0)
        measureEnd = end;
    std::printf(
        "{\"file\": \"%s\", \"fault\": \"%s\", \"solids\": %zu, \"volume_mm3\": %.9g, "
        "\"read_s\": %.3f, \"measure_s\": %.3f, \"draw_s\": %.3f, \"total_s\": %.3f, "
        "\"segments\": %zu, \"drawing_fault\": \"%s\"}\n",
        argv[1], measure.fault.c_str(), measure.solids, measure.volume, readEnd, measureEnd - readEnd, end - measureEnd,
        end, measure.drawing.size(), measure.drawingFault.c_str());
    return measure.fault.empty() ? 0 : 1;
}
