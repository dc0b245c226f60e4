// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/kernel/step_shape.h"

#include "model/kernel/longest_chain.h"
#include "model/kernel/memory_stream.h"
#include "model/kernel/model_fault.h"
#include "model/kernel/step_text.h"
#include "model/model_limits.h"

#include <IFSelect_ReturnStatus.hxx>
#include <Interface_EntityIterator.hxx>
#include <Interface_Graph.hxx>
#include <Interface_Static.hxx>
#include <Message_ProgressScope.hxx>
#include <STEPControl_Reader.hxx>
#include <StepData_StepModel.hxx>
#include <StepRepr_NextAssemblyUsageOccurrence.hxx>
#include <StepBasic_ProductDefinition.hxx>
#include <XSControl_WorkSession.hxx>

#include <mutex>
#include <vector>

namespace pondrix::model {

namespace {

// The reader's settings are the kernel's global state: one file is read at a time.
std::mutex& ReaderLock()
{
    // Made on the first call, which the language keeps to one thread, and then shared by all
    // callers.
    static std::mutex lock;
    return lock;
}

// Each entity leads to those it refers to; the transfer follows these references, one call
// deeper for each.
void CheckReferences(const Handle(StepData_StepModel) & model, const Interface_Graph& graph)
{
    const int count = model->NbEntities();
    // The model numbers its entities from 1 and the lists count from 0, so entity 1 has its
    // references at index 0, and those are stored less one as well.
    std::vector<std::vector<int>> refers(static_cast<std::size_t>(count));
    for (int number = 1; number <= count; ++number) {
        std::vector<int>& to = refers[static_cast<std::size_t>(number - 1)];
        for (Interface_EntityIterator shared = graph.Shareds(model->Value(number)); shared.More(); shared.Next())
            to.push_back(model->Number(shared.Value()) - 1);
    }
    const TChains chains = LongestChain(refers, MAX_STEP_REFERENCE_DEPTH);
    if (chains.circular)
        throw TModelFault{"it is damaged: an entity refers to itself through others"};
    if (chains.longest > MAX_STEP_REFERENCE_DEPTH)
        throw TModelFault{"its entities refer to one another more than " + std::to_string(MAX_STEP_REFERENCE_DEPTH) +
                          " deep"};
}

// Each part leads to the parts its assembly uses.
void CheckAssemblies(const Handle(StepData_StepModel) & model)
{
    const int count = model->NbEntities();
    std::vector<std::vector<int>> uses(static_cast<std::size_t>(count));
    for (int number = 1; number <= count; ++number) {
        const auto usage = Handle(StepRepr_NextAssemblyUsageOccurrence)::DownCast(model->Value(number));
        // The cast gives a null handle for an entity of any other type; only assembly usages link
        // a part to its parent.
        if (usage.IsNull())
            continue;
        const int assembly = model->Number(usage->RelatingProductDefinition());
        const int part = model->Number(usage->RelatedProductDefinition());
        // Number gives 0 for an entity that is not in the model, which would become index -1
        // below. With assembly 7 using part 12, uses[6] gains 11.
        if (assembly > 0 && part > 0)
            uses[static_cast<std::size_t>(assembly - 1)].push_back(part - 1);
    }
    const TChains chains = LongestChain(uses, MAX_ASSEMBLY_DEPTH);
    if (chains.circular)
        throw TModelFault{"it is damaged: an assembly contains itself"};
    if (chains.longest > MAX_ASSEMBLY_DEPTH)
        throw TModelFault{"its assemblies nest more than " + std::to_string(MAX_ASSEMBLY_DEPTH) + " deep"};
}

}  // namespace

TopoDS_Shape ReadStepShape(std::string_view text, const Message_ProgressRange& range, TKernelProgress& progress)
{
    // Looked at before the lock is taken, so a text refused here neither waits for another read
    // nor touches the kernel's settings.
    if (const auto fault = StepTextFault(text))
        throw TModelFault{*fault};
    // Held until the function returns, because the transfer depends on the settings as much as the
    // parsing does.
    const std::lock_guard<std::mutex> one(ReaderLock());
    // Shapes come in millimetres whatever the file's own length unit.
    Interface_Static::SetCVal("xstep.cascade.unit", "MM");
    STEPControl_Reader reader;
    TMemoryStream stream(text);
    // Parsing tells no progress; it takes about as long as the transfer.
    Message_ProgressScope scope(range, "Reading STEP", 10);
    // The name is only a label for the reader; the bytes come from the stream, which reads them in
    // place.
    if (reader.ReadStream("model.step", stream.Stream()) != IFSelect_RetDone)
        throw TModelFault{"its STEP text cannot be read"};
    // The range returned is dropped at once, which marks its steps done. Parsing takes 4 of the
    // 10, the checks 1 and the transfer 5.
    scope.Next(4);
    progress.Check();
    const Handle(StepData_StepModel) model = reader.StepModel();
    if (model.IsNull())
        throw TModelFault{"its STEP text cannot be read"};
    // Both checks must come before TransferRoots: the transfer recurses along these links, so a
    // circle or a very long chain could exhaust the stack.
    CheckReferences(model, reader.WS()->Graph());
    CheckAssemblies(model);
    scope.Next(1);
    progress.Check();
    reader.TransferRoots(scope.Next(5));
    // Stands before the count of shapes, so that a transfer stopped by a cancel ends as cancelled
    // and not as a model without solids.
    progress.Check();
    if (reader.NbShapes() == 0)
        throw TModelFault{"it holds no solid"};
    // Several roots come back together as one compound; a single one comes back as it is.
    return reader.OneShape();
}

}  // namespace pondrix::model
