#include "platform/Classes.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/Files.h"
#include "platform/SysUtils.h"

namespace {

[[noreturn]] void indexError(int index)
{
    throw EStringListError(FormatS("List index out of bounds (%s)", IntToStr(index)));
}

[[noreturn]] void insertError()
{
    throw EStringListError("Unable to insert a line");
}

[[noreturn]] void sortedError()
{
    throw EStringListError("Operation not allowed on sorted string list");
}

// The ANSI capitals of all 256 bytes, for the comparisons of sorting.
const std::array<unsigned char, 256>& upperTable()
{
    static const auto table = [] {
        std::array<unsigned char, 256> t{};
        for (unsigned b = 0; b < 256; ++b)
            t[b] = static_cast<unsigned char>(AnsiUpperChar(static_cast<char>(b)));
        return t;
    }();
    return table;
}

// Sorts lines stably by a sort key, then by CompareSorted. Each key is made once.
void sortLinesByKey(std::vector<AnsiString>& lines, TStringList::TSortKey key)
{
    std::vector<std::pair<AnsiString, std::uint32_t>> keys;
    keys.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) keys.emplace_back(key(lines[i]), static_cast<std::uint32_t>(i));
    std::stable_sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return TStringList::CompareSorted(lines[a.second], lines[b.second]) < 0;
    });
    std::vector<AnsiString> sorted;
    sorted.reserve(lines.size());
    for (const auto& k : keys) sorted.push_back(std::move(lines[k.second]));
    lines = std::move(sorted);
}

// Whether the lines are already in the order a sort by the key would give them;
// each line's key is made once.
bool inOrder(const std::vector<AnsiString>& lines, TStringList::TSortKey key)
{
    if (!key)
        return std::is_sorted(lines.begin(), lines.end(), [](const AnsiString& a, const AnsiString& b) {
            return TStringList::CompareSorted(a, b) < 0;
        });
    if (lines.empty())
        return true;
    AnsiString before = key(lines[0]);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        AnsiString k = key(lines[i]);
        if (k < before || (k == before && TStringList::CompareSorted(lines[i], lines[i - 1]) < 0))
            return false;
        before = std::move(k);
    }
    return true;
}

// Sorts lines stably in CompareSorted order. Each line gets a sort key made once:
// the capitals of its first 8 bytes packed into an integer, so most comparisons
// are one integer comparison; equal keys fall back to the whole lines.
void sortLines(std::vector<AnsiString>& lines, TStringList::TSortKey key)
{
    // Lines already in order (a shipped list, a list saved from a sorted one) stay as
    // they are: a stable sort would leave them so, at far greater cost.
    if (inOrder(lines, key))
        return;
    if (key) {
        sortLinesByKey(lines, key);
        return;
    }
    const auto& upper = upperTable();
    struct Key {
        std::uint64_t prefix;
        std::uint32_t index;
    };
    std::vector<Key> keys(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::uint64_t prefix = 0;
        const AnsiString& line = lines[i];
        for (std::size_t k = 0; k < 8; ++k)
            prefix = (prefix << 8) | (k < line.size() ? upper[static_cast<unsigned char>(line[k])] : 0u);
        keys[i] = {prefix, static_cast<std::uint32_t>(i)};
    }
    std::stable_sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        return TStringList::CompareSorted(lines[a.index], lines[b.index]) < 0;
    });
    std::vector<AnsiString> sorted;
    sorted.reserve(lines.size());
    for (const Key& k : keys)
        sorted.push_back(std::move(lines[k.index]));
    lines = std::move(sorted);
}

}   // namespace

std::vector<AnsiString> SplitLines(std::string_view text)
{
    std::vector<AnsiString> lines;
    std::size_t start = 0;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(text.substr(start, i - start));
            i += (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < n)
        lines.emplace_back(text.substr(start));
    return lines;
}

int TStringList::CompareWithKey(TSortKey key, std::string_view a, std::string_view b)
{
    if (key) {
        const AnsiString ka = key(a);
        const AnsiString kb = key(b);
        if (ka != kb) return ka < kb ? -1 : 1;
    }
    return CompareSorted(a, b);
}

void TStringList::SetSortKey(TSortKey key)
{
    if (key == sortKey_) return;
    sortKey_ = key;
    Compact();
    if (sorted_ && items_.size() > 1) {
        sortLines(items_, sortKey_);
        Changed();
    }
}

int TStringList::CompareSorted(std::string_view a, std::string_view b)
{
    const auto& upper = upperTable();
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char ua = upper[static_cast<unsigned char>(a[i])];
        const unsigned char ub = upper[static_cast<unsigned char>(b[i])];
        if (ua != ub)
            return ua < ub ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = 0; i < n; ++i) {
        const auto ba = static_cast<unsigned char>(a[i]);
        const auto bb = static_cast<unsigned char>(b[i]);
        if (ba != bb)
            return ba < bb ? -1 : 1;
    }
    return 0;
}

const AnsiString& TStringList::operator[](int index) const
{
    if (index < 0 || index >= Count())
        indexError(index);
    return items_[SlotOf(index)];
}

std::size_t TStringList::SlotOf(int index) const
{
    if (deleted_ == 0)
        return static_cast<std::size_t>(index);
    // The slot that holds the (index + 1)-th line in use.
    std::size_t pos = 0;
    int rest = index + 1;
    std::size_t step = 1;
    while (step * 2 < inUse_.size())
        step *= 2;
    for (; step > 0; step /= 2) {
        if (pos + step < inUse_.size() && inUse_[pos + step] < rest) {
            pos += step;
            rest -= inUse_[pos];
        }
    }
    return pos;   // the tree is 1-based: slot pos holds tree position pos + 1
}

void TStringList::Compact() const
{
    if (deleted_ == 0)
        return;
    std::size_t to = 0;
    for (std::size_t from = 0; from < items_.size(); ++from)
        if (!gone_[from]) {
            if (to != from)
                items_[to] = std::move(items_[from]);
            ++to;
        }
    items_.resize(to);
    inUse_.clear();
    gone_.clear();
    deleted_ = 0;
}

void TStringList::Put(int index, std::string_view s)
{
    if (sorted_)
        sortedError();
    if (index < 0 || index >= Count())
        indexError(index);
    Compact();
    items_[static_cast<std::size_t>(index)] = ShortString(s);
    Changed();
}

int TStringList::Add(std::string_view s)
{
    if (Count() >= MaxItems)
        insertError();
    Compact();
    AnsiString line = ShortString(s);
    std::size_t at = items_.size();
    if (sorted_)
        at = static_cast<std::size_t>(
            std::upper_bound(items_.begin(), items_.end(), line,
                             [this](const AnsiString& a, const AnsiString& b) {
                                 return CompareWithKey(sortKey_, a, b) < 0;
                             }) -
            items_.begin());
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
    Changed();
    return static_cast<int>(at);
}

void TStringList::Insert(int index, std::string_view s)
{
    if (sorted_)
        sortedError();
    if (index < 0 || index > Count())
        indexError(index);
    if (Count() >= MaxItems)
        insertError();
    Compact();
    items_.insert(items_.begin() + index, ShortString(s));
    Changed();
}

void TStringList::Delete(int index)
{
    if (index < 0 || index >= Count())
        indexError(index);
    if (deleted_ == 0 && static_cast<std::size_t>(index) + 1 == items_.size()) {
        items_.pop_back();
    } else {
        if (deleted_ == 0) {
            // A tree of slots that are all in use: position i counts the lowbit(i)
            // slots that end at it.
            inUse_.assign(items_.size() + 1, 0);
            for (std::size_t i = 1; i < inUse_.size(); ++i)
                inUse_[i] = static_cast<int>(i & (~i + 1));
            gone_.assign(items_.size(), false);
        }
        const std::size_t slot = SlotOf(index);
        gone_[slot] = true;
        AnsiString().swap(items_[slot]);
        for (std::size_t i = slot + 1; i < inUse_.size(); i += i & (~i + 1))
            --inUse_[i];
        ++deleted_;
        if (static_cast<std::size_t>(deleted_) * 2 > items_.size())
            Compact();
    }
    Changed();
}

void TStringList::Clear()
{
    loadCutShort_ = false;
    if (Count() == 0)
        return;
    Compact();
    items_.clear();
    Changed();
}

int TStringList::IndexOf(std::string_view s) const
{
    Compact();
    // Lines of another length are passed over at the cost of one comparison: a
    // blank pool line's orderings are looked up in the whole 3-letter list.
    const std::size_t length = s.size();
    const AnsiString* line = items_.data();
    const std::size_t count = items_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (line[i].size() == length && SameTextAZ(line[i], s))
            return static_cast<int>(i);
    return -1;
}

void TStringList::SetSorted(bool sorted)
{
    if (sorted == sorted_)
        return;
    sorted_ = sorted;
    Compact();
    if (sorted_ && items_.size() > 1) {
        sortLines(items_, sortKey_);
        Changed();
    }
}

AnsiString TStringList::Text() const
{
    Compact();
    std::size_t size = 0;
    for (const auto& line : items_)
        size += line.size() + 2;
    AnsiString out;
    out.reserve(size);
    for (const auto& line : items_) {
        out += line;
        out += "\r\n";
    }
    return out;
}

void TStringList::Assign(std::vector<AnsiString> lines)
{
    // One change notice for the whole replacement, also when it stops at the
    // item limit (the list then holds the lines added before it).
    const bool tooMany = lines.size() > static_cast<std::size_t>(MaxItems);
    if (tooMany)
        lines.resize(static_cast<std::size_t>(MaxItems));
    for (auto& line : lines)
        if (line.size() > MaxShortString)
            line.resize(MaxShortString);
    // Adding one by one to a sorted list puts each line after its equals, which
    // is what a stable sort of the whole gives.
    if (sorted_)
        sortLines(lines, sortKey_);
    const bool was = Count() > 0;
    Compact();
    items_ = std::move(lines);
    if (was || !items_.empty())
        Changed();
    if (tooMany)
        insertError();
}

void TStringList::SetText(std::string_view text)
{
    loadCutShort_ = false;
    Assign(SplitLines(text));
}

namespace {

// Splits a file's text into lines as it is read, keeping at most `capacity` lines of
// at most 255 characters each, so a load needs memory for what it keeps only. Stops
// at a byte 26, and as soon as a line beyond the capacity begins.
class LineReader {
public:
    explicit LineReader(std::size_t capacity) : capacity_(capacity) {}

    // false once nothing more is to be read.
    bool Feed(std::string_view chunk)
    {
        for (const char c : chunk) {
            if (afterCR_) {
                afterCR_ = false;
                if (c == '\n')
                    continue;   // the LF of a CR LF
            }
            if (c == '\x1A')
                return false;   // the end of the text
            if (c == '\r' || c == '\n') {
                if (!Begin())
                    return false;
                End();
                afterCR_ = c == '\r';
                continue;
            }
            if (!inLine_) {
                if (!Begin())
                    return false;
                inLine_ = true;
            }
            if (current_.size() < MaxShortString)
                current_.push_back(c);
            else
                lineCut = true;
        }
        return true;
    }

    // The lines read; true in full when the file held no more than the capacity.
    bool Finish()
    {
        if (!overflow_ && inLine_)
            End();
        return !overflow_;
    }

    std::vector<AnsiString> lines;
    bool lineCut = false;   // a line was longer than 255 characters

private:
    // A line begins: false when the list is full.
    bool Begin()
    {
        if (inLine_)
            return true;
        if (lines.size() >= capacity_) {
            overflow_ = true;
            return false;
        }
        return true;
    }
    void End()
    {
        lines.push_back(std::move(current_));
        current_.clear();
        inLine_ = false;
    }

    std::size_t capacity_;
    AnsiString current_;
    bool inLine_ = false;
    bool afterCR_ = false;
    bool overflow_ = false;
};

}   // namespace

void TStringList::LoadFromFile(std::string_view fileName)
{
    LineReader reader(static_cast<std::size_t>(MaxItems));
    const FileReadError error = ReadFileChunks(ResolveFileName(fileName), MaxListFileBytes,
                                               [&](std::string_view chunk) { return reader.Feed(chunk); });
    if (error == FileReadError::TooLarge)
        throw EFOpenError(FormatS("Cannot open file %s", fileName) + ": it is larger than "
                          + ByteBoundText(MaxListFileBytes));
    if (error != FileReadError::None)
        throw EFOpenError(FormatS("Cannot open file %s", fileName));
    const bool whole = reader.Finish();
    loadCutShort_ = !whole || reader.lineCut;
    // A list larger than the list can hold keeps the lines added before it and then
    // raises "Unable to insert a line" (Assign does both).
    if (!whole)
        reader.lines.emplace_back();
    Assign(std::move(reader.lines));
}

void TStringList::SaveToFile(std::string_view fileName) const
{
    WriteFileAtomic(ResolveFileName(fileName), Text(), fileName);
}

void TStringList::Changed()
{
    if (OnChange)
        OnChange();
}
