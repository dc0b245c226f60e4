// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/kernel/measure_record.h"

#include "model/model_limits.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace pondrix::model {

namespace {

// A record is its kind, the length of its body as eight bytes, then the body. A measure's body
// holds its numbers as their bytes and its texts after their lengths; both ends of the pipe
// are the same program.
constexpr char PROGRESS = 'P';
constexpr char MEASURE = 'M';
constexpr std::size_t HEAD_BYTES = 1 + sizeof(std::uint64_t);
// The longest body a measure has: its texts are short, its drawing is bounded.
constexpr std::uint64_t MAX_BODY_BYTES = 64 * 1024 + (MAX_DRAWING_SEGMENTS + 1) * sizeof(TSegment);

// Copies the value's memory as it stands, so it suits only trivially copyable types; a std::string
// has to go through PutText.
template <typename Value>
void Put(std::string& out, const Value& value)
{
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    out.append(bytes, sizeof value);
}

// The text "abc" takes eleven bytes, eight for its length and three for itself; an empty text
// still takes eight.
void PutText(std::string& out, const std::string& text)
{
    Put(out, static_cast<std::uint64_t>(text.size()));
    out += text;
}

std::string Record(char kind, const std::string& body)
{
    std::string record(1, kind);
    Put(record, static_cast<std::uint64_t>(body.size()));
    return record + body;
}

// Reads a body from its start, as far as it goes.
class TBody {
public:
    // Holds a view, not a copy, so the bytes must outlive the reader.
    explicit TBody(std::string_view body) : rest_(body) {}

    template <typename Value>
    bool Take(Value& value)
    {
        if (rest_.size() < sizeof value)
            return false;
        // Copied rather than cast, since a value after a text may start at any address.
        std::memcpy(&value, rest_.data(), sizeof value);
        rest_.remove_prefix(sizeof value);
        return true;
    }

    bool TakeText(std::string& text)
    {
        std::uint64_t size = 0;
        // The length is checked against what is left before anything is allocated for it. On
        // failure the length may already be taken, so the body cannot be read further.
        if (!Take(size) || size > rest_.size())
            return false;
        text.assign(rest_.substr(0, size));
        rest_.remove_prefix(size);
        return true;
    }

    bool Done() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

// Takes the fields in the order and widths MeasureRecord puts them; a change to one needs the same
// change in the other.
std::optional<TModelMeasure> ReadMeasure(std::string_view bytes)
{
    TBody body(bytes);
    TModelMeasure measure;
    std::uint8_t cancelled = 0;
    std::uint64_t solids = 0;
    std::uint64_t segments = 0;
    if (!body.TakeText(measure.fault) || !body.Take(cancelled) || !body.TakeText(measure.sha256) ||
        !body.Take(solids) || !body.Take(measure.volume) || !body.Take(measure.size) || !body.Take(segments) ||
        segments > MAX_DRAWING_SEGMENTS)
        return std::nullopt;
    measure.cancelled = cancelled != 0;
    measure.solids = static_cast<std::size_t>(solids);
    // The count was held to MAX_DRAWING_SEGMENTS above, so a wrong one cannot ask for unbounded
    // memory here.
    measure.drawing.resize(static_cast<std::size_t>(segments));
    for (TSegment& segment : measure.drawing)
        if (!body.Take(segment.x1) || !body.Take(segment.y1) || !body.Take(segment.x2) || !body.Take(segment.y2))
            return std::nullopt;
    // Bytes left over mean that the two sides disagree about the layout, so the whole measure is
    // refused.
    if (!body.TakeText(measure.drawingFault) || !body.Done())
        return std::nullopt;
    return measure;
}

}  // namespace

std::string ProgressRecord(double done)
{
    std::string body;
    Put(body, done);
    return Record(PROGRESS, body);
}

std::string MeasureRecord(const TModelMeasure& measure)
{
    std::string body;
    PutText(body, measure.fault);
    Put(body, static_cast<std::uint8_t>(measure.cancelled));
    PutText(body, measure.sha256);
    Put(body, static_cast<std::uint64_t>(measure.solids));
    Put(body, measure.volume);
    Put(body, measure.size);
    Put(body, static_cast<std::uint64_t>(measure.drawing.size()));
    for (const TSegment& segment : measure.drawing) {
        Put(body, segment.x1);
        Put(body, segment.y1);
        Put(body, segment.x2);
        Put(body, segment.y2);
    }
    PutText(body, measure.drawingFault);
    return Record(MEASURE, body);
}

// The bytes may be cut anywhere; an unfinished record stays in pending_ until a later call
// completes it. After a false answer pending_ is not trimmed, so the reader is of no further use.
bool TRecordReader::Add(std::string_view bytes)
{
    pending_.append(bytes);
    return TakeRecords();
}

bool TRecordReader::TakeRecords()
{
    std::size_t at = 0;
    while (pending_.size() - at >= HEAD_BYTES) {
        const char kind = pending_[at];
        std::uint64_t size = 0;
        std::memcpy(&size, pending_.data() + at + 1, sizeof size);
        // The measure is the last record, so another head after it is a fault. The length is
        // judged before its body is awaited, so a huge one does not make pending_ grow.
        if ((kind != PROGRESS && kind != MEASURE) || size > MAX_BODY_BYTES || measure_)
            return false;
        // A progress record is 17 bytes; if 12 have come, 3 of its 8 body bytes are there and the
        // loop waits.
        if (pending_.size() - at - HEAD_BYTES < size)
            break;
        const std::string_view body(pending_.data() + at + HEAD_BYTES, static_cast<std::size_t>(size));
        if (kind == PROGRESS) {
            double done = 0;
            if (body.size() != sizeof done)
                return false;
            std::memcpy(&done, body.data(), sizeof done);
            // When several progress records come together, only the newest is kept.
            progress_ = done;
        } else {
            measure_ = ReadMeasure(body);
            if (!measure_)
                return false;
        }
        at += HEAD_BYTES + static_cast<std::size_t>(size);
    }
    // Erased once, after the loop, because body is a view into pending_ and at counts from its
    // start.
    pending_.erase(0, at);
    return true;
}

// Empties the slot as it answers, so a value is handed out once and nullopt means nothing new.
std::optional<double> TRecordReader::TakeProgress() { return std::exchange(progress_, std::nullopt); }

}  // namespace pondrix::model
