// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the own materials file. Reading never throws; each material kept has a
// readable name that no other kept material has, and a positive, finite density; the box's
// text about the faults is UTF-8. The materials kept, written with either decimal separator,
// read back to the same materials without a fault, and write the same bytes again. Written
// over the file as it was read, they read back the same too, with every row the reading
// skipped still in the file and what it never reached still at its end.
#include "core/utf8_text.h"
#include "format/materials_file.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

namespace {

using namespace pondrix;
using namespace pondrix::format;

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

std::string Written(const OwnMaterials& materials, std::string_view separator)
{
    std::ostringstream out;
    WriteMaterialsFile(out, materials, separator);
    return std::move(out).str();
}

void CheckRoundTrip(const OwnMaterials& materials, std::string_view separator)
{
    const std::string bytes = Written(materials, separator);
    const TMaterialsFile again = ReadMaterialsFile(bytes);
    Check(again.faults.empty());
    Check(again.materials == materials);
    Check(Written(again.materials, separator) == bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const TMaterialsFile file = ReadMaterialsFile(bytes);
    std::set<std::string> names;
    for (const OwnMaterial& material : file.materials) {
        Check(!material.name.empty() && IsUtf8(material.name));
        Check(names.insert(material.name).second);
        Check(std::isfinite(material.density) && material.density > 0);
    }
    Check(IsUtf8(MaterialsFaultsText("materials.csv", file)));
    CheckRoundTrip(file.materials, ".");
    CheckRoundTrip(file.materials, ",");
    if (file.form.read) {
        std::ostringstream out;
        WriteMaterialsFile(out, file.materials, ".", file.form);
        const std::string over = std::move(out).str();
        Check(over.starts_with(file.form.header));
        Check(over.ends_with(file.form.unread));
        for (const TKeptRow& row : file.form.kept)
            Check(over.find(row.bytes) != std::string::npos);
        if (over.size() <= MAX_MATERIALS_FILE_BYTES)
            Check(ReadMaterialsFile(over).materials == file.materials);
    }
    return 0;
}
