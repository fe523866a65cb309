#pragma once
// Resources carried inside the executable (the built-in sounds, pictures, icons).

#include <optional>
#include <string_view>

// Registers (a copy of) the bytes under name and type; a second registration
// of the same name and type replaces the first.
void RegisterResource(std::string_view name, std::string_view type, std::string_view bytes);
// The bytes of the resource of that name and type (name and type compared
// without regard to case); valid until the same name and type is registered again.
std::optional<std::string_view> FindResource(std::string_view name, std::string_view type);
