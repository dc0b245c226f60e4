// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/model_loader.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <filesystem>
#include <mutex>

namespace pondrix::model {

namespace {

// The folder of the running program; empty if it cannot be told.
std::filesystem::path ProgramFolder()
{
    // The error_code overload reports a failure here instead of throwing; the result is then an
    // empty path.
    std::error_code failure;
    // On Linux this link names the running executable, so the answer does not depend on the
    // current folder or on how the program was started.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failure);
    return failure ? std::filesystem::path() : program.parent_path();
}

bool Exists(const std::string& path)
{
    struct stat status {};
    // stat follows links, so a dangling link counts as missing.
    return ::stat(path.c_str(), &status) == 0;
}

}  // namespace

std::vector<std::string> ModelModulePaths()
{
    const std::filesystem::path folder = ProgramFolder();
    if (folder.empty())
        return {};
    const std::filesystem::path file = PONDRIX_MODEL_MODULE;
    // The order is the preference, as LoadModelModule takes the first that works. lexically_normal
    // folds ".." in the text alone: "/a/bin/../lib" becomes "/a/lib".
    return {(folder / file).string(), (folder / PONDRIX_MODULE_FROM_PROGRAM / file).lexically_normal().string()};
}

TModelModule LoadModelModule(const std::vector<std::string>& paths)
{
    // This reason survives only for an empty list; otherwise each path that fails overwrites it,
    // and the last one's reason is reported.
    TModelModule module{nullptr, "no place to look for it is known"};
    for (const std::string& path : paths) {
        if (!Exists(path)) {
            module.failure = path + " is missing";
            continue;
        }
        // Never closed: the kernel's static objects stay for the program's life.
        void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        // RTLD_NOW resolves the module's symbols during dlopen, so an unresolved one ends up here
        // and not in the middle of a reading.
        if (!handle) {
            // dlerror clears its message when called, so it is called once and the pointer kept;
            // it may be null.
            const char* reason = ::dlerror();
            module.failure = reason ? reason : path + " does not load";
            continue;
        }
        const auto abi = reinterpret_cast<AbiEntry>(::dlsym(handle, ABI_ENTRY));
        const auto measure = reinterpret_cast<MeasureEntry>(::dlsym(handle, MEASURE_ENTRY));
        if (!abi || !measure) {
            module.failure = path + " lacks the model module's entry points";
            continue;
        }
        // Must come before measure is called: the request and the answer are plain C++ structs,
        // whose layout has to agree on both sides.
        if (abi() != MODEL_ABI) {
            module.failure = path + " was built for another version of the program";
            continue;
        }
        return {measure, {}};
    }
    return module;
}

std::string ModuleFaultMessage(const std::string& reason)
{
    return "Models cannot be read: the model module could not be loaded (" + reason + ").";
}

TModelReading ReadModel(const TModelRequest& request)
{
    static std::once_flag loaded;
    static TModelModule module;
    // Threads that arrive during the first load wait for it. A failed load is kept like a good
    // one, so later calls repeat its message without trying again.
    std::call_once(loaded, [] { module = LoadModelModule(ModelModulePaths()); });
    TModelReading reading;
    // The measure stays at its defaults here, so a caller must look at moduleFault before trusting
    // a volume of 0.
    if (!module.measure) {
        reading.moduleFault = ModuleFaultMessage(module.failure);
        return reading;
    }
    module.measure(request, reading.measure);
    return reading;
}

}  // namespace pondrix::model
