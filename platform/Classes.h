#pragma once
// TStringList: the class library's string list, with the load, save and lookup
// rules the games rely on.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/Text.h"

class TStringList {
public:
    // The most items a list holds; adding past it raises "Unable to insert a line".
    static constexpr int MaxItems = 32767;

    TStringList() = default;
    explicit TStringList(bool sorted) : sorted_(sorted) {}

    int Count() const { return static_cast<int>(items_.size()) - deleted_; }
    const AnsiString& operator[](int index) const;   // "List index out of bounds (<index>)"
    void Put(int index, std::string_view s);

    // Adds a line (cut to 255 characters); a sorted list puts it in its
    // alphabetical place. Returns its index.
    int Add(std::string_view s);
    // Insert and Put keep the list's order, so a sorted list refuses them
    // ("Operation not allowed on sorted string list").
    void Insert(int index, std::string_view s);
    void Delete(int index);
    void Clear();

    // Index of the first line equal to s with a-z folded to A-Z and nothing else
    // folded; a linear scan from the first line. -1 when none.
    int IndexOf(std::string_view s) const;

    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);

    // The order of a sorted list can follow a language: a sort key maps a line to
    // the bytes it is filed by, and lines are ordered by their keys, then as
    // CompareSorted orders them; equal lines keep the order they came in. Without
    // a key (the default), CompareSorted alone. Setting a key re-sorts the list.
    using TSortKey = AnsiString (*)(std::string_view line);
    void SetSortKey(TSortKey key);
    // The order of two lines under a sort key (CompareSorted when key is null).
    static int CompareWithKey(TSortKey key, std::string_view a, std::string_view b);

    // The lines joined, each followed by CR LF.
    AnsiString Text() const;
    // Replaces the lines by those of text, split at CR LF, lone CR or lone LF.
    void SetText(std::string_view text);

    // Loads a file (a relative name is resolved in the current directory, letter
    // case ignored). Opening it first: failure raises EFOpenError("Cannot open file
    // <name>") and leaves the list untouched. Then the list is emptied and each line
    // added; lines end at CR LF, lone CR or lone LF, a last line needs no end, the
    // text ends at a byte 26, and a line is cut to 255 characters.
    void LoadFromFile(std::string_view fileName);
    // Whether the latest LoadFromFile kept less than the file held: a line cut to 255
    // characters, or lines past MaxItems left out. SetText and Clear make it false.
    bool LoadCutShort() const { return loadCutShort_; }
    // Writes Text() whole; never leaves a half-written file. EFCreateError or EWriteError.
    void SaveToFile(std::string_view fileName) const;

    const std::vector<AnsiString>& Items() const
    {
        Compact();
        return items_;
    }

    // Runs after every change of the lines; a load or SetText runs it once.
    std::function<void()> OnChange;

    // The order a sorted list keeps: letters compared without regard to case
    // (ANSI upper-casing), then by byte.
    static int CompareSorted(std::string_view a, std::string_view b);

private:
    void Changed();
    // Replaces the lines (each cut to 255 characters, sorted when the list is).
    // Past MaxItems it keeps the first MaxItems lines and raises "Unable to insert a line".
    void Assign(std::vector<AnsiString> lines);
    // A line deleted from the middle leaves its slot in items_ and is counted in a
    // Fenwick tree of the slots still in use, so a delete and a read by index cost
    // the logarithm of the count, not a move of every later line (a pool of 32,758
    // blank lines is drawn through one delete at a time). Every other operation
    // first closes the gaps (Compact), as do the deletes once half the slots are gaps.
    void Compact() const;
    std::size_t SlotOf(int index) const;
    mutable std::vector<AnsiString> items_;
    mutable std::vector<int> inUse_;       // the Fenwick tree (1-based); empty: no gaps
    mutable std::vector<bool> gone_;       // the slots deleted, while there are gaps
    mutable int deleted_ = 0;
    bool sorted_ = false;
    bool loadCutShort_ = false;
    TSortKey sortKey_ = nullptr;
};

// Splits text into lines at CR LF, lone CR or lone LF; a last line needs no end.
std::vector<AnsiString> SplitLines(std::string_view text);
