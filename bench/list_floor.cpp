// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the paths that grow with a list: what any program must do with the same CSV.
//   list_floor LIST            reads LIST (or "-" for standard input), parses every field with
//                              std::from_chars and writes two numbers a row with std::to_chars
//                              to standard output, as pondrix-batch and Open read a list and
//                              write two totals a step
//   list_floor --save LIST OUT reads LIST whole into rows of fields, then writes the same bytes
//                              to OUT and syncs it, as Save writes a list it holds
// Both read in 64 KiB blocks and keep only the row being read (--save keeps every row, as a
// window keeps its list). Under callgrind, the work is in RunFloor and in WriteRows, so that
// --toggle-collect counts it without the start.
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t BLOCK_BYTES = 64 * 1024;

// Splits a text into records and fields as spreadsheets write CSV: a field in double quotes
// may hold separators, line ends and doubled quotes. The separator is "," or ";", whichever
// comes first.
class TFloorReader {
public:
    explicit TFloorReader(int fd) : fd_(fd), buffer_(BLOCK_BYTES) {}

    // The next record's fields, views into the reader's buffer or its store of unquoted
    // fields, valid until the next call; false at the end.
    bool Next(std::vector<std::string_view>& fields)
    {
        spans_.clear();
        quotedUsed_ = 0;
        start_ = position_;
        if (!More())
            return false;
        for (;;) {
            if (Peek() == '"')
                ReadQuoted();
            else
                ReadPlain();
            const int after = More() ? buffer_[position_++] : '\n';
            if (separator_ == 0 && (after == ',' || after == ';'))
                separator_ = static_cast<char>(after);
            if (after == separator_)
                continue;
            if (after == '\r' && More() && buffer_[position_] == '\n')
                ++position_;
            break;
        }
        fields.clear();
        for (const TSpan& span : spans_)
            fields.push_back(span.quoted < 0 ? std::string_view(buffer_.data() + start_ + span.begin, span.size)
                                             : std::string_view(unquoted_[std::size_t(span.quoted)]));
        return true;
    }

private:
    // A field as an offset from the start of its record, or the index of its unquoted text.
    struct TSpan {
        std::size_t begin;
        std::size_t size;
        int quoted;
    };

    int Peek() { return More() ? buffer_[position_] : -1; }

    // Whether a byte is left, reading more where the buffer is used up: the record begun is
    // moved to the front first.
    bool More()
    {
        if (position_ < end_)
            return true;
        const std::size_t kept = end_ - start_;
        if (kept == buffer_.size())
            buffer_.resize(buffer_.size() * 2);
        std::memmove(buffer_.data(), buffer_.data() + start_, kept);
        position_ = end_ = kept;
        start_ = 0;
        const ssize_t got = read(fd_, buffer_.data() + end_, buffer_.size() - end_);
        if (got <= 0)
            return false;
        end_ += static_cast<std::size_t>(got);
        return true;
    }

    bool EndsField(char c) const
    {
        return c == separator_ || c == '\n' || c == '\r' || (separator_ == 0 && (c == ',' || c == ';'));
    }

    void ReadPlain()
    {
        const std::size_t begin = position_ - start_;
        while (More() && !EndsField(buffer_[position_]))
            ++position_;
        spans_.push_back({begin, position_ - start_ - begin, -1});
    }

    void ReadQuoted()
    {
        if (quotedUsed_ == unquoted_.size())
            unquoted_.emplace_back();
        std::string& text = unquoted_[quotedUsed_++];
        text.clear();
        ++position_;
        while (More()) {
            const char c = buffer_[position_++];
            if (c == '"') {
                if (!More() || buffer_[position_] != '"')
                    break;
                ++position_;
            }
            text.push_back(c);
        }
        spans_.push_back({0, 0, int(quotedUsed_ - 1)});
    }

    int fd_;
    std::vector<char> buffer_;
    std::size_t start_ = 0;
    std::size_t position_ = 0;
    std::size_t end_ = 0;
    char separator_ = 0;
    std::vector<TSpan> spans_;
    std::vector<std::string> unquoted_;
    std::size_t quotedUsed_ = 0;
};

class TOutput {
public:
    explicit TOutput(int fd) : fd_(fd) { text_.reserve(2 * BLOCK_BYTES); }
    ~TOutput() { Flush(); }
    std::string& Text() { return text_; }
    void FlushIfFull()
    {
        if (text_.size() >= BLOCK_BYTES)
            Flush();
    }
    void Flush()
    {
        std::size_t done = 0;
        while (done < text_.size()) {
            const ssize_t wrote = write(fd_, text_.data() + done, text_.size() - done);
            if (wrote <= 0)
                break;
            done += static_cast<std::size_t>(wrote);
        }
        text_.clear();
    }

private:
    int fd_;
    std::string text_;
};

void AppendNumber(std::string& out, float value)
{
    char digits[64];
    const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 10);
    out.append(digits, written.ptr);
}

}  // namespace

// Every field that reads as a number is one; each row's numbers make a volume, and the volume
// times the first of them a weight. Two numbers a row are written.
extern "C" __attribute__((noinline)) long RunFloor(int in, int out)
{
    TFloorReader reader(in);
    TOutput output(out);
    std::vector<std::string_view> fields;
    long rows = 0;
    float volume = 0;
    while (reader.Next(fields)) {
        float product = 1;
        float first = 0;
        int numbers = 0;
        for (std::string_view field : fields) {
            float value = 0;
            const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
            if (error == std::errc() && end == field.data() + field.size()) {
                product *= value;
                if (numbers++ == 0)
                    first = value;
            }
        }
        if (numbers > 0)
            volume += product * 1e-9f;
        std::string& text = output.Text();
        AppendNumber(text, volume);
        text.push_back(',');
        AppendNumber(text, volume * first);
        text.push_back('\n');
        output.FlushIfFull();
        ++rows;
    }
    return rows;
}

namespace {

bool NeedsQuotes(std::string_view field, char separator)
{
    for (char c : field)
        if (c == separator || c == '"' || c == '\n' || c == '\r')
            return true;
    return false;
}

}  // namespace

// The rows' fields joined by the separator, a field in quotes where it must be, one write and
// a sync.
extern "C" __attribute__((noinline)) bool WriteRows(const std::vector<std::vector<std::string>>& rows, char separator,
                                                    int out)
{
    std::string text;
    for (const std::vector<std::string>& row : rows) {
        bool first = true;
        for (const std::string& field : row) {
            if (!first)
                text.push_back(separator);
            first = false;
            if (!NeedsQuotes(field, separator)) {
                text.append(field);
                continue;
            }
            text.push_back('"');
            for (char c : field) {
                if (c == '"')
                    text.push_back('"');
                text.push_back(c);
            }
            text.push_back('"');
        }
        text.push_back('\n');
    }
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = write(out, text.data() + done, text.size() - done);
        if (wrote <= 0)
            return false;
        done += static_cast<std::size_t>(wrote);
    }
    return fsync(out) == 0;
}

int main(int argc, char** argv)
{
    const bool save = argc == 4 && std::strcmp(argv[1], "--save") == 0;
    if (argc != 2 && !save) {
        std::fprintf(stderr, "usage: list_floor LIST | list_floor --save LIST OUT\n");
        return 2;
    }
    const char* listPath = argv[save ? 2 : 1];
    const int in = std::strcmp(listPath, "-") == 0 ? 0 : open(listPath, O_RDONLY);
    if (in < 0) {
        std::perror(listPath);
        return 2;
    }
    if (!save) {
        std::fprintf(stderr, "%ld rows\n", RunFloor(in, 1));
        return 0;
    }
    TFloorReader reader(in);
    std::vector<std::string_view> fields;
    std::vector<std::vector<std::string>> rows;
    while (reader.Next(fields))
        rows.emplace_back(fields.begin(), fields.end());
    const int out = open(argv[3], O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || !WriteRows(rows, ',', out)) {
        std::perror(argv[3]);
        return 1;
    }
    std::fprintf(stderr, "%zu rows\n", rows.size());
    return close(out) == 0 ? 0 : 1;
}
