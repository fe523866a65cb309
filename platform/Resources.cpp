#include "platform/Resources.h"

#include <map>
#include <mutex>
#include <string>

#include "platform/Text.h"

namespace {

struct Table {
    std::mutex mutex;
    std::map<std::string, std::string> entries;
};

Table& table()
{
    static Table t;
    return t;
}

std::string key(std::string_view name, std::string_view type)
{
    return AnsiUpperCase(name) + '\0' + AnsiUpperCase(type);
}

}   // namespace

void RegisterResource(std::string_view name, std::string_view type, std::string_view bytes)
{
    Table& t = table();
    std::lock_guard lock(t.mutex);
    t.entries.insert_or_assign(key(name, type), std::string(bytes));
}

std::optional<std::string_view> FindResource(std::string_view name, std::string_view type)
{
    Table& t = table();
    std::lock_guard lock(t.mutex);
    const auto it = t.entries.find(key(name, type));
    if (it == t.entries.end())
        return std::nullopt;
    return std::string_view(it->second);
}
