// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/kernel/stl_mesh.h"

#include "model/kernel/memory_stream.h"
#include "model/kernel/model_fault.h"
#include "model/model_limits.h"

#include <RWStl_Reader.hxx>
#include <Standard_ReadLineBuffer.hxx>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace pondrix::model {

namespace {

// A binary file: an 80-byte header, the triangle count, then 50 bytes a triangle.
constexpr std::size_t BINARY_HEADER_BYTES = 84;
constexpr std::size_t BINARY_TRIANGLE_BYTES = 50;
// How many of the first bytes tell text from binary.
constexpr std::size_t TEXT_PROBE_BYTES = 512;
// The longest line of STL text the reader takes.
constexpr std::size_t MAX_TEXT_LINE_BYTES = 4096;

// The reader hands over nodes and triangles; this keeps them, within the limit.
class TMeshCollector : public RWStl_Reader {
public:
    explicit TMeshCollector(double scale) : scale_(scale) {}

    Standard_Integer AddNode(const gp_XYZ& point) override
    {
        mesh_.nodes.push_back({point.X() * scale_, point.Y() * scale_, point.Z() * scale_});
        return static_cast<Standard_Integer>(mesh_.nodes.size() - 1);
    }

    void AddTriangle(Standard_Integer first, Standard_Integer second, Standard_Integer third) override
    {
        if (mesh_.triangles.size() >= MAX_MODEL_TRIANGLES) {
            tooMany_ = true;
            return;
        }
        mesh_.triangles.push_back({first, second, third});
    }

    bool TooMany() const { return tooMany_; }
    TMesh Take() { return std::move(mesh_); }

private:
    double scale_;
    TMesh mesh_;
    bool tooMany_ = false;
};

std::uint32_t ClaimedTriangles(std::string_view bytes)
{
    const auto* count = reinterpret_cast<const unsigned char*>(bytes.data() + 80);
    return std::uint32_t{count[0]} | std::uint32_t{count[1]} << 8 | std::uint32_t{count[2]} << 16 |
           std::uint32_t{count[3]} << 24;
}

// STL text begins with "solid", and its first bytes are all text, as a binary file's floats
// are not.
bool BeginsAsText(std::string_view bytes)
{
    const auto first = bytes.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos || !bytes.substr(first).starts_with("solid"))
        return false;
    const std::string_view start = bytes.substr(0, TEXT_PROBE_BYTES);
    return std::all_of(start.begin(), start.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte >= 0x20 && byte < 0x7F) || byte == '\t' || byte == '\r' || byte == '\n';
    });
}

std::string TooManyTriangles() { return "it has more than " + std::to_string(MAX_MODEL_TRIANGLES) + " triangles"; }

enum class StlKind { Text, Binary };

// A binary file whose size is that of the triangles it claims is binary, even where its header
// begins with "solid", as some writers' do.
StlKind KindOf(std::string_view bytes)
{
    if (bytes.size() >= BINARY_HEADER_BYTES) {
        const std::uint64_t claimed = ClaimedTriangles(bytes);
        const std::uint64_t held = (bytes.size() - BINARY_HEADER_BYTES) / BINARY_TRIANGLE_BYTES;
        if (BINARY_HEADER_BYTES + claimed * BINARY_TRIANGLE_BYTES == bytes.size())
            return StlKind::Binary;
        if (BeginsAsText(bytes))
            return StlKind::Text;
        if (claimed > held)
            throw TModelFault{"it claims " + std::to_string(claimed) + " triangles but holds only " +
                              std::to_string(held)};
    } else if (BeginsAsText(bytes)) {
        return StlKind::Text;
    }
    throw TModelFault{"it is not an STL file: it is neither STL text nor binary STL"};
}

}  // namespace

std::optional<std::string> StlBytesFault(std::string_view bytes)
{
    try {
        if (KindOf(bytes) == StlKind::Binary && ClaimedTriangles(bytes) > MAX_MODEL_TRIANGLES)
            return TooManyTriangles();
    } catch (const TModelFault& fault) {
        return fault.message;
    }
    return std::nullopt;
}

TMesh ReadStlMesh(std::string_view bytes, double millimetresPerUnit, const Message_ProgressRange& range,
                  TKernelProgress& progress)
{
    if (const auto fault = StlBytesFault(bytes))
        throw TModelFault{*fault};
    const StlKind kind = KindOf(bytes);
    TMeshCollector collector(millimetresPerUnit);
    TMemoryStream stream(bytes);
    bool read = false;
    if (kind == StlKind::Binary) {
        read = collector.ReadBinary(stream.Stream(), range);
    } else {
        // A text file may hold several solids, one after another.
        Standard_ReadLineBuffer lines(MAX_TEXT_LINE_BYTES);
        const auto end = static_cast<std::streampos>(static_cast<std::streamoff>(bytes.size()));
        read = true;
        std::istream& in = stream.Stream();
        while (read && in.good() && !collector.TooMany()) {
            const std::streampos before = in.tellg();
            read = collector.ReadAscii(in, lines, end, range);
            in >> std::ws;
            if (in.eof() || in.tellg() == before)
                break;
        }
    }
    progress.Check();
    if (collector.TooMany())
        throw TModelFault{TooManyTriangles()};
    if (!read)
        throw TModelFault{kind == StlKind::Binary ? "its binary STL cannot be read" : "its STL text cannot be read"};
    TMesh mesh = collector.Take();
    if (mesh.triangles.empty())
        throw TModelFault{"it holds no triangle"};
    return mesh;
}

}  // namespace pondrix::model
