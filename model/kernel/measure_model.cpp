// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/kernel/measure_model.h"

#include "model/kernel/isolated_measure.h"
#include "model/kernel/kernel_progress.h"
#include "model/kernel/line_drawing.h"
#include "model/kernel/mesh_measure.h"
#include "model/kernel/model_fault.h"
#include "model/kernel/solid_measure.h"
#include "model/kernel/step_shape.h"
#include "model/kernel/stl_mesh.h"
#include "model/sha256.h"

#include <Standard_Failure.hxx>

#include <exception>
#include <new>

namespace pondrix::model {

namespace {

// Measures a model in two steps that run apart. MeasureModelFile finds the format, reads and
// hashes the bytes and hands them to MeasureIsolated; MeasureModelBytes does the kernel's work on
// such bytes. There one TKernelProgress passes through reading, measuring and, if asked for,
// drawing, and its stages must be opened in order because each starts where the last ended. Faults
// and cancelling travel as exceptions and end in Fail.
constexpr double MILLIMETRES_PER_INCH = 25.4;

// Where each stage of the work ends, as a share of the whole.
constexpr double READ_END = 0.55;
constexpr double MEASURE_END = 0.75;
constexpr double DRAW_END = 1.0;

void MeasureStep(std::string_view text, const TModelRequest& request, TKernelProgress& progress, TModelMeasure& measure)
{
    const TopoDS_Shape shape = ReadStepShape(text, progress.Stage(READ_END), progress);
    // This stage covers 0.55 to 0.75 of the whole, so the kernel's own halfway point is told as
    // 0.65.
    const TSolidsMeasure solids = MeasureSolids(shape, progress.Stage(MEASURE_END), progress);
    measure.solids = solids.solids;
    measure.volume = solids.volume;
    measure.size = solids.size;
    if (request.drawing) {
        // The range is not needed here; the call moves the share on and throws if the caller has
        // cancelled.
        progress.Stage(DRAW_END);
        TDrawing drawing = DrawSolids(solids.measured, solids.size, progress);
        measure.drawing = std::move(drawing.segments);
        // A drawing that fails has its own fault, so the solids, volume and size stay valid
        // without it.
        measure.drawingFault = std::move(drawing.fault);
    }
}

void MeasureStl(std::string_view bytes, const TModelRequest& request, TKernelProgress& progress, TModelMeasure& measure)
{
    // The unit goes in with the reading, as MeasureMesh and DrawMesh are told none: a length of 2
    // in inches stands for 50.8.
    const double scale = request.stlUnit == StlUnit::Inches ? MILLIMETRES_PER_INCH : 1.0;
    const TMesh mesh = ReadStlMesh(bytes, scale, progress.Stage(READ_END), progress);
    // MeasureMesh takes no progress, so this is the last point to cancel before it runs.
    progress.Stage(MEASURE_END);
    const TMeshMeasure solid = MeasureMesh(mesh);
    measure.solids = solid.solids;
    measure.volume = solid.volume;
    measure.size = solid.size;
    if (request.drawing) {
        progress.Stage(DRAW_END);
        TDrawing drawing = DrawMesh(mesh, progress);
        measure.drawing = std::move(drawing.segments);
        measure.drawingFault = std::move(drawing.fault);
    }
}

// A measure that failed keeps only its hash.
void Fail(TModelMeasure& measure, std::string fault)
{
    // Taken out first, because the assignment below empties the whole measure, numbers already
    // stored included.
    std::string sha256 = std::move(measure.sha256);
    measure = TModelMeasure{};
    measure.sha256 = std::move(sha256);
    measure.fault = std::move(fault);
}

}  // namespace

void MeasureModelBytes(std::string_view bytes, ModelFormat format, const TModelRequest& request, TModelMeasure& measure)
{
    QuietKernel();
    try {
        TKernelProgress progress(request.progress);
        if (format == ModelFormat::Step)
            MeasureStep(bytes, request, progress, measure);
        else
            MeasureStl(bytes, request, progress, measure);
        // A caller who answers false even here cancels, and the finished numbers are dropped.
        progress.Stage(DRAW_END);
    } catch (const TModelFault& fault) {
        Fail(measure, fault.message);
    } catch (const TModelCancelled&) {
        Fail(measure, "its reading was cancelled");
        // Set after Fail, which would reset it.
        measure.cancelled = true;
    } catch (const Standard_Failure& failure) {
        // The message may be null or empty; the text then names only the exception's type.
        const char* what = failure.GetMessageString();
        Fail(measure, std::string("the kernel failed to read it (") + failure.DynamicType()->Name() +
                          (what && *what ? std::string(": ") + what : std::string()) + ")");
    } catch (const std::bad_alloc&) {
        // std::bad_alloc is a std::exception too, so its handler has to come before the general
        // one.
        Fail(measure, "there is not enough memory to read it");
    } catch (const std::exception& failure) {
        Fail(measure, std::string("the kernel failed to read it (") + failure.what() + ")");
    }
}

void MeasureModelFile(const TModelRequest& request, TModelMeasure& measure)
{
    measure = TModelMeasure{};
    const auto format = FormatOfName(request.path);
    if (!format) {
        measure.fault = "it is not a model file: its name ends in neither .step, .stp nor .stl";
        return;
    }
    TModelBytes file = ReadModelFile(request.path);
    if (!file.fault.empty()) {
        measure.fault = std::move(file.fault);
        return;
    }
    // Hashed before the measuring, so that a model which then fails can still be known by its
    // hash; the returns above leave it empty.
    measure.sha256 = Sha256Hex(file.bytes);
    MeasureIsolated(file.bytes, *format, request, measure);
}

}  // namespace pondrix::model
