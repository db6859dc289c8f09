#include "game/lost_content.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_set>

#include "handling/vehicle_columns.h"

namespace torqlet {
namespace {

// How much of the file's start is looked at for its encoding.
constexpr std::size_t kEncodingSample = 4096;

// What the file is when it is no 8-bit text, or "" when it is.
std::string WideEncoding(std::string_view bytes) {
    const auto startsWith = [&](std::string_view mark) { return bytes.starts_with(mark); };
    using namespace std::string_view_literals;
    if (startsWith("\xFF\xFE\0\0"sv))
        return "UTF-32 (byte-order mark FF FE 00 00)";
    if (startsWith("\0\0\xFE\xFF"sv))
        return "UTF-32 (byte-order mark 00 00 FE FF)";
    if (startsWith("\xFF\xFE"sv))
        return "UTF-16 (byte-order mark FF FE)";
    if (startsWith("\xFE\xFF"sv))
        return "UTF-16 (byte-order mark FE FF)";
    const std::string_view sample = bytes.substr(0, kEncodingSample);
    std::size_t zeros[2] = {0, 0};
    for (std::size_t i = 0; i < sample.size(); ++i) {
        if (sample[i] == '\0')
            ++zeros[i % 2];
    }
    const std::size_t pairs = sample.size() / 2;
    if (pairs < 2)
        return "";
    // Text in UTF-16 has a zero in every second byte wherever it is plain ASCII.
    for (int at = 0; at < 2; ++at) {
        if (zeros[at] * 10 >= pairs * 7 && zeros[1 - at] * 10 <= pairs)
            return at == 1 ? "UTF-16 (little-endian, without byte-order mark)"
                           : "UTF-16 (big-endian, without byte-order mark)";
    }
    if ((zeros[0] + zeros[1]) * 10 >= sample.size())
        return "binary data (one byte in " + std::to_string(sample.size() / (zeros[0] + zeros[1])) +
               " is zero)";
    return "";
}

bool IsComment(std::string_view line, DataFileKind kind) {
    if (line.empty())
        return false;
    return line[0] == (kind == DataFileKind::Handling ? ';' : '#');
}

bool IsBlankOrTab(char c) {
    return c == ' ' || c == '\t';
}

// A one in every byte of a word: times a byte value, that value in every byte.
constexpr std::uint64_t kEachByte = 0x0101010101010101ull;

// The zero bytes of a word, as the top bit of each: exact, with no carry between bytes.
std::uint64_t ZeroBytes(std::uint64_t word) {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    return ~(((word & kLow7) + kLow7) | word | kLow7);
}

// The blanks and tabs of a word, as the top bit of each byte.
std::uint64_t BlankBytes(std::uint64_t word) {
    return ZeroBytes(word ^ (kEachByte * ' ')) | ZeroBytes(word ^ (kEachByte * '\t'));
}

// The line's blank- and tab-separated fields, counted up to `limit` + 1; extraStart is where the
// one after the limit starts. Every handling line is counted, so the line is taken 8 bytes at a
// time (a field starts where a byte that is no blank follows a blank) until the word that holds
// the field after the limit, which is then found byte by byte.
std::size_t CountFields(std::string_view line, std::size_t limit, std::size_t& extraStart) {
    std::size_t count = 0;
    std::size_t at = 0;
    bool afterBlank = true;  // the line's start counts as a blank
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kTopBits = 0x8080808080808080ull;
        for (; at + 8 <= line.size(); at += 8) {
            std::uint64_t word;
            std::memcpy(&word, line.data() + at, sizeof word);
            const std::uint64_t blanks = BlankBytes(word);
            // In memory order the lowest byte comes first: shifted up, each byte sees the one
            // before it.
            const std::uint64_t blankBefore = (blanks << 8) | (afterBlank ? 0x80u : 0u);
            const std::uint64_t starts = ~blanks & kTopBits & blankBefore;
            // One bit per byte, summed into the top byte by one multiplication: a library call
            // where the processor has no population count of its own.
            const auto found = static_cast<std::size_t>(((starts >> 7) * kEachByte) >> 56);
            if (count + found > limit)
                break;
            count += found;
            afterBlank = (blanks >> 63) != 0;
        }
    }
    for (; at < line.size() && count <= limit; ++at) {
        const bool blank = IsBlankOrTab(line[at]);
        if (!blank && afterBlank) {
            if (count == limit)
                extraStart = at;
            ++count;
        }
        afterBlank = blank;
    }
    return count;
}

// Fields after the last column of a handling line: the reader takes its columns and drops the
// rest, which the save does not write.
bool HasFieldsAfterLastColumn(std::string_view line, std::size_t& extraStart) {
    std::size_t needed = kVehicleColumnCount;
    if (const SpecialColumns* special = SpecialColumnsStartingWith(line[0])) {
        line.remove_prefix(1);
        ++extraStart;
        needed = 1 + static_cast<std::size_t>(special->valueCount);
    }
    std::size_t at = 0;
    const bool extra = CountFields(line, needed, at) > needed;
    extraStart += at;
    return extra;
}

// hasZero: whether the file has a zero byte anywhere; most have none, and their lines need not be
// searched for one.
void CheckLine(std::string_view line, int number, DataFileKind kind, bool hasZero,
               const FileFindings& findings) {
    const std::size_t zero = hasZero ? line.find('\0') : std::string_view::npos;
    if (zero == 0) {
        findings.Removed(number, "line starts with a zero byte: the whole line is not read", line);
        return;
    }
    // What the reader sees of the line ends at a zero byte.
    const std::string_view read = line.substr(0, zero);
    // Blanks after a carriage return are no loss: the save writes none at the end of a line.
    const std::size_t carriageReturn = read.find('\r');
    if (carriageReturn != std::string_view::npos &&
        read.find_first_not_of(" \t\r", carriageReturn) != std::string_view::npos) {
        findings.Removed(number, "text after a carriage return inside the line is not read", line);
        return;
    }
    std::size_t extraStart = 0;
    if (kind == DataFileKind::Handling && HasFieldsAfterLastColumn(read, extraStart)) {
        findings.Removed(
            number,
            "fields after the last column are not read: " + Shortened(read.substr(extraStart)),
            line);
        return;
    }
    if (zero != std::string_view::npos &&
        line.find_first_not_of(std::string_view("\0 \t\r", 4), zero) != std::string_view::npos) {
        findings.Removed(number, "text after a zero byte inside the line is not read", line);
    }
}

}  // namespace

void FindContentSaveLoses(std::string_view bytes, DataFileKind kind,
                          const std::vector<Finding>& readerFindings,
                          const FileFindings& findings) {
    if (!findings.Wanted() || bytes.empty())
        return;
    const std::string encoding = WideEncoding(bytes);
    if (!encoding.empty()) {
        findings.Removed(0,
                         "the file is " + encoding +
                             ", not 8-bit text: Torqlet cannot read it, and a save would lose "
                             "everything in it",
                         {});
        return;
    }
    std::unordered_set<int> removedLines;
    for (const Finding& finding : readerFindings) {
        if (finding.fate == LineFate::Removed)
            removedLines.insert(finding.line);
    }
    const bool hasZero = bytes.find('\0') != std::string_view::npos;
    int number = 1;
    for (std::size_t start = 0; start < bytes.size(); ++number) {
        std::size_t end = bytes.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (line.ends_with('\r') && end < bytes.size())
            line.remove_suffix(1);
        start = next;
        if (line.empty() || IsComment(line, kind) || removedLines.contains(number))
            continue;
        CheckLine(line, number, kind, hasZero, findings);
    }
}

}  // namespace torqlet
