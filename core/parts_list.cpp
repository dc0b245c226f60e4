// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/parts_list.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace pondrix {

// Builds the steps of a parts list and stores them packed as byte records in large blocks, with
// one pointer to the start of each record. Adding a step encodes it and copies the bytes into a
// block; indexing decodes a fresh PartsStep, so changing the result does not change the list.
// Copying and comparing work on the bytes without decoding. The stored pointers stay good because
// a block is never resized or moved once allocated.
std::optional<ShapeSide> SideOf(StepKind kind)
{
    if (kind == StepKind::Object) return ShapeSide::Objects;
    if (kind == StepKind::Aperture) return ShapeSide::Apertures;
    return std::nullopt;
}

std::optional<ShapeSide> AddedSide(const PartsStep& step)
{
    if (step.kind == StepKind::Model) return step.model.side;
    return SideOf(step.kind);
}

PartsStep PlainStep(StepKind kind)
{
    PartsStep step;
    step.kind = kind;
    return step;
}

PartsStep MaterialStep(std::string_view material, std::string_view density)
{
    PartsStep step = PlainStep(StepKind::Material);
    step.material = material;
    step.density = density;
    return step;
}

PartsStep DensityStep(std::string_view density)
{
    PartsStep step = PlainStep(StepKind::Density);
    step.density = density;
    return step;
}

PartsStep UnitsStep(Units units)
{
    PartsStep step = PlainStep(StepKind::Units);
    step.units = units;
    return step;
}

PartsStepView ViewOf(const PartsStep& step)
{
    return {step.kind,
            step.material,
            step.density,
            step.solid.type,
            step.solid.a,
            step.solid.b,
            step.solid.c,
            step.solid.quantity,
            step.units,
            step.volume,
            step.weight,
            step.error,
            {step.model.file, step.model.volume, step.model.sha256, step.model.side, step.model.quantity}};
}

PartsStep SolidStep(StepKind kind, const SolidTexts& solid)
{
    PartsStep step = PlainStep(kind);
    step.solid = solid;
    return step;
}

PartsStep ModelStep(const ModelTexts& model)
{
    PartsStep step = PlainStep(StepKind::Model);
    step.model = model;
    return step;
}

PartsStep PiecesStep(int pieces)
{
    PartsStep step = PlainStep(StepKind::Pieces);
    step.solid.quantity = pieces;
    return step;
}

PartsStep PriceStep(std::string_view price, std::string_view currency)
{
    PartsStep step = PlainStep(StepKind::Price);
    step.density = price;
    step.solid.type = currency;
    return step;
}

PartsStep PartStep(std::string_view part)
{
    PartsStep step = PlainStep(StepKind::Part);
    step.material = part;
    return step;
}

PartsStep NoteStep(std::string_view note)
{
    PartsStep step = PlainStep(StepKind::Note);
    step.material = note;
    return step;
}

// A step's record: its length, then the kind (and for a units step the units), the quantity
// and the nine texts, each number in 7-bit groups (the low group first, the high bit set on
// all but the last), each text after its length; a model step then has its side, its quantity
// and its three texts.
namespace {

constexpr std::size_t BLOCK_BYTES = 64 * 1024;

std::size_t NumberBytes(std::uint64_t value)
{
    std::size_t bytes = 1;
    for (; value >= 0x80; value >>= 7) ++bytes;
    return bytes;
}

char* PutNumber(char* out, std::uint64_t value)
{
    while (value >= 0x80) {
        *out++ = static_cast<char>((value & 0x7F) | 0x80);
        value >>= 7;
    }
    *out++ = static_cast<char>(value);
    return out;
}

// Moves the caller's pointer past the number, so successive reads walk through a record. It stops
// only at a byte below 0x80 and therefore needs a pointer to a number PutNumber wrote.
std::uint64_t TakeNumber(const char*& in)
{
    std::uint64_t value = 0;
    for (int shift = 0;; shift += 7) {
        // Through unsigned char, because a plain char may be signed and a byte with its high bit
        // set would then compare as below 0x80.
        const auto byte = static_cast<unsigned char>(*in++);
        // Widened before the shift, as groups beyond the fourth would not fit in 32 bits.
        value |= std::uint64_t{byte & 0x7Fu} << shift;
        if (byte < 0x80) return value;
    }
}

char* PutText(char* out, std::string_view text)
{
    out = PutNumber(out, text.size());
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

std::string_view TakeText(const char*& in)
{
    const auto size = static_cast<std::size_t>(TakeNumber(in));
    const std::string_view text(in, size);
    in += size;
    return text;
}

// The fields of a step in the order of its record.
template <typename Step, typename Visit>
void ForEachText(Step& step, Visit visit)
{
    // Encode and operator[] both go through this one list, which keeps the written and the read
    // order the same. A new text field of a step belongs here, or it is lost in storage and
    // ignored by comparison.
    for (auto* text : {&step.material, &step.density, &step.solid.type, &step.solid.a, &step.solid.b, &step.solid.c,
                       &step.volume, &step.weight, &step.error})
        visit(*text);
}

template <typename Step, typename Visit>
void ForEachModelText(Step& step, Visit visit)
{
    for (auto* text : {&step.model.file, &step.model.volume, &step.model.sha256}) visit(*text);
}

// Zigzag, so that a negative quantity stays short too.
std::uint64_t QuantityNumber(int quantity)
{
    const auto value = static_cast<std::int64_t>(quantity);
    return static_cast<std::uint64_t>((value << 1) ^ (value >> 63));
}

int TakeQuantity(const char*& in)
{
    const auto zigzag = TakeNumber(in);
    return static_cast<int>(static_cast<std::int64_t>(zigzag >> 1) ^ -static_cast<std::int64_t>(zigzag & 1));
}

// The bytes of a step's record after its length.
std::size_t BodyBytes(const PartsStep& step)
{
    std::size_t bytes = 1 + (step.kind == StepKind::Units ? 1 : 0) + NumberBytes(QuantityNumber(step.solid.quantity));
    const auto count = [&](const std::string& text) { bytes += NumberBytes(text.size()) + text.size(); };
    ForEachText(step, count);
    if (step.kind == StepKind::Model) {
        bytes += 1 + NumberBytes(QuantityNumber(step.model.quantity));
        ForEachModelText(step, count);
    }
    return bytes;
}

// The record, written where the room for it is.
void Encode(const PartsStep& step, std::size_t body, char* out)
{
    out = PutNumber(out, body);
    *out++ = static_cast<char>(step.kind);
    if (step.kind == StepKind::Units) *out++ = static_cast<char>(step.units);
    out = PutNumber(out, QuantityNumber(step.solid.quantity));
    const auto put = [&](const std::string& text) { out = PutText(out, text); };
    ForEachText(step, put);
    if (step.kind == StepKind::Model) {
        *out++ = static_cast<char>(step.model.side);
        out = PutNumber(out, QuantityNumber(step.model.quantity));
        ForEachModelText(step, put);
    }
}

// The whole record that starts there, its length included.
std::string_view RecordAt(const char* start)
{
    const char* body = start;
    const auto size = static_cast<std::size_t>(TakeNumber(body));
    return {start, static_cast<std::size_t>(body - start) + size};
}

}  // namespace

PartsList::PartsList(std::initializer_list<PartsStep> steps)
{
    for (const PartsStep& step : steps) push_back(step);
}

PartsList::PartsList(const PartsList& other)
{
    // The records are packed anew into this list's own blocks, so the copy shares no memory with
    // the other list.
    for (const char* start : other.starts_) Append(RecordAt(start));
}

PartsList& PartsList::operator=(const PartsList& other)
{
    if (this != &other) {
        // The copy is complete before anything here is replaced, so a failed allocation leaves
        // this list as it was.
        PartsList copy(other);
        *this = std::move(copy);
    }
    return *this;
}

PartsList::PartsList(PartsList&& other) noexcept
    : blocks_(std::move(other.blocks_)),
      next_(std::exchange(other.next_, nullptr)),
      blockLeft_(std::exchange(other.blockLeft_, 0)),
      starts_(std::move(other.starts_))
{
    // Leaves the source an empty list that can be filled again.
    other.clear();
}

PartsList& PartsList::operator=(PartsList&& other) noexcept
{
    blocks_ = std::move(other.blocks_);
    // The pointer still fits after the move, since moving the vector of blocks hands over the
    // blocks without relocating their bytes.
    next_ = std::exchange(other.next_, nullptr);
    blockLeft_ = std::exchange(other.blockLeft_, 0);
    starts_ = std::move(other.starts_);
    other.clear();
    return *this;
}

// A record goes at the end of the last block, or starts a new one; a record longer than a
// block has one of its own.
char* PartsList::Room(std::size_t bytes)
{
    // What remains of the old block is left unused: with 5,000 bytes free, a record of 6,000 opens
    // a new block.
    if (bytes > blockLeft_) {
        const std::size_t size = std::max(bytes, BLOCK_BYTES);
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
        next_ = blocks_.back().get();
        blockLeft_ = size;
    }
    char* room = next_;
    next_ += bytes;
    blockLeft_ -= bytes;
    return room;
}

void PartsList::Append(std::string_view record)
{
    char* room = Room(record.size());
    std::memcpy(room, record.data(), record.size());
    starts_.push_back(room);
}

// Encoded straight into its room, with no copy of its own.
void PartsList::push_back(const PartsStep& step)
{
    const std::size_t body = BodyBytes(step);
    char* room = Room(NumberBytes(body) + body);
    Encode(step, body, room);
    starts_.push_back(room);
}

void PartsList::clear()
{
    // The starts point into the blocks, so both go together; with no room left, the next append
    // allocates.
    starts_.clear();
    blocks_.clear();
    next_ = nullptr;
    blockLeft_ = 0;
}

PartsStep PartsList::operator[](std::size_t index) const
{
    PartsStep step;
    Get(index, step);
    return step;
}

void PartsList::Get(std::size_t index, PartsStep& step) const
{
    const PartsStepView view = View(index);
    step.kind = view.kind;
    // A step given from before keeps no units of its own: only a units step has any; nor any
    // model texts, which only a model step has.
    step.units = view.units;
    step.solid.quantity = view.quantity;
    step.material = view.material;
    step.density = view.density;
    step.solid.type = view.type;
    step.solid.a = view.a;
    step.solid.b = view.b;
    step.solid.c = view.c;
    step.volume = view.volume;
    step.weight = view.weight;
    step.error = view.error;
    step.model.file = view.model.file;
    step.model.volume = view.model.volume;
    step.model.sha256 = view.model.sha256;
    step.model.side = view.model.side;
    step.model.quantity = view.model.quantity;
}

// Each text taken in turn: the members of a braced list are worked out in their order, which
// is the order of the record.
PartsStepView PartsList::View(std::size_t index) const
{
    const char* in = starts_[index];
    TakeNumber(in);
    const auto kind = static_cast<StepKind>(*in++);
    const Units units = kind == StepKind::Units ? static_cast<Units>(*in++) : PartsStepView{}.units;
    const int quantity = TakeQuantity(in);
    PartsStepView step{kind,
                       TakeText(in),
                       TakeText(in),
                       TakeText(in),
                       TakeText(in),
                       TakeText(in),
                       TakeText(in),
                       quantity,
                       units,
                       TakeText(in),
                       TakeText(in),
                       TakeText(in),
                       {}};
    if (kind == StepKind::Model) {
        const auto side = static_cast<ShapeSide>(*in++);
        const int modelQuantity = TakeQuantity(in);
        step.model = {TakeText(in), TakeText(in), TakeText(in), side, modelQuantity};
    }
    return step;
}

StepKind PartsList::KindAt(std::size_t index) const
{
    const char* in = starts_[index];
    TakeNumber(in);
    return static_cast<StepKind>(*in);
}

bool PartsList::operator==(const PartsList& other) const
{
    // Encoding gives equal steps equal bytes, so comparing records compares every stored field;
    // lists of different lengths are unequal.
    return std::equal(starts_.begin(), starts_.end(), other.starts_.begin(), other.starts_.end(),
                      [](const char* a, const char* b) { return RecordAt(a) == RecordAt(b); });
}

}  // namespace pondrix
