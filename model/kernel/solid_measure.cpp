// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/kernel/solid_measure.h"

#include "model/kernel/model_fault.h"
#include "model/kernel/zero_volume.h"
#include "model/model_limits.h"

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <Message_ProgressScope.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace pondrix::model {

namespace {

// Turns a B-rep shape into a count of solids, their summed volume and their common bounding box.
// SolidsOf first gathers the solids and refuses open shells, so that the measuring loop sees
// closed bodies. The loop then takes each solid's volume through a cache shared by all placements
// of the same part, widens one box and collects the solids in a compound for drawing. A fault ends
// the work by exception, so no partial measure is returned.
std::string TooManySolids() { return "it has more than " + std::to_string(MAX_MODEL_SOLIDS) + " solids"; }

std::string OpenShell() { return "a shell of it is not closed"; }

// The solids, and the closed shells outside any solid made solids; at most one more than the
// limit, as a shape that places a part many times over may hold more than can be counted.
std::vector<TopoDS_Shape> SolidsOf(const TopoDS_Shape& shape)
{
    std::vector<TopoDS_Shape> solids;
    for (TopExp_Explorer solid(shape, TopAbs_SOLID); solid.More() && solids.size() <= MAX_MODEL_SOLIDS; solid.Next()) {
        // Walks the solid's direct children, so an inner shell that bounds a cavity must be closed
        // just as the outer one must.
        for (TopoDS_Iterator shell(solid.Current()); shell.More(); shell.Next())
            if (shell.Value().ShapeType() == TopAbs_SHELL && !BRep_Tool::IsClosed(shell.Value()))
                throw TModelFault{OpenShell()};
        solids.push_back(solid.Current());
    }
    // The last argument makes the explorer pass over shells inside solids; without it each solid's
    // own shells would be counted a second time.
    for (TopExp_Explorer shell(shape, TopAbs_SHELL, TopAbs_SOLID); shell.More() && solids.size() <= MAX_MODEL_SOLIDS;
         shell.Next()) {
        if (!BRep_Tool::IsClosed(shell.Current()))
            throw TModelFault{OpenShell()};
        BRepBuilderAPI_MakeSolid made(TopoDS::Shell(shell.Current()));
        if (!made.IsDone())
            throw TModelFault{OpenShell()};
        solids.push_back(made.Solid());
    }
    if (solids.size() > MAX_MODEL_SOLIDS)
        throw TModelFault{TooManySolids()};
    // An empty list here means no solid and no shell was found; a face still present tells loose
    // surfaces from a shape with nothing to measure.
    if (solids.empty()) {
        TopExp_Explorer face(shape, TopAbs_FACE);
        throw TModelFault{face.More() ? "it holds no solid, only surfaces" : "it holds no solid"};
    }
    return solids;
}

// A part placed many times is measured once: its volume does not depend on where it is, only
// on whether the placement mirrors it.
class TVolumes {
public:
    double Of(const TopoDS_Shape& solid)
    {
        // The TShape is the geometry apart from its placement, so 100 copies of a bolt placed
        // alike but for position share one entry. Orientation and mirroring stay in the key
        // because they can change the volume's sign. The bare pointer holds as a key because the
        // caller's list of solids keeps the geometry alive.
        const auto key = std::make_tuple(solid.TShape().get(), static_cast<int>(solid.Orientation()),
                                         solid.Location().Transformation().IsNegative());
        const auto known = volumes_.find(key);
        if (known != volumes_.end())
            return known->second;
        GProp_GProps properties;
        // The properties are taken at the default density of 1, so the mass is the volume.
        BRepGProp::VolumeProperties(solid, properties);
        return volumes_[key] = properties.Mass();
    }

private:
    std::map<std::tuple<const void*, int, bool>, double> volumes_;
};

}  // namespace

TSolidsMeasure MeasureSolids(const TopoDS_Shape& shape, const Message_ProgressRange& range, TKernelProgress& progress)
{
    const std::vector<TopoDS_Shape> solids = SolidsOf(shape);
    TSolidsMeasure measure;
    measure.solids = solids.size();
    BRep_Builder builder;
    TopoDS_Compound all;
    builder.MakeCompound(all);
    Message_ProgressScope scope(range, "Measuring", static_cast<double>(solids.size()));
    TVolumes volumes;
    Bnd_Box box;
    long double volume = 0;
    for (const TopoDS_Shape& solid : solids) {
        progress.Check();
        const double own = volumes.Of(solid);
        // Tested for each solid, as a sum could hide a bad one: 5 and -2 would add up to 3.
        // Written as a negation so that NaN is refused too.
        if (!(own > 0))
            throw TModelFault{"it encloses zero or negative volume"};
        volume += own;
        // The two flags leave out any stored triangulation and the shape's tolerances, so the box
        // follows the geometry itself.
        BRepBndLib::AddOptimal(solid, box, false, false);
        builder.Add(all, solid);
        scope.Next();
    }
    double xLow = 0, yLow = 0, zLow = 0, xHigh = 0, yHigh = 0, zHigh = 0;
    // Get throws on a void box; SolidsOf returns at least one solid, so something has been added
    // by now.
    box.Get(xLow, yLow, zLow, xHigh, yHigh, zHigh);
    measure.size = {xHigh - xLow, yHigh - yLow, zHigh - zLow};
    measure.volume = static_cast<double>(volume);
    CheckVolume(measure.volume, measure.size);
    measure.measured = all;
    return measure;
}

}  // namespace pondrix::model
