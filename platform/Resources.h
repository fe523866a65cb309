#pragma once
// Resources carried inside the executable (the built-in sounds, pictures, icons).

#include <optional>
#include <string_view>

void RegisterResource(std::string_view name, std::string_view type, std::string_view bytes);
// The bytes of the resource of that name and type (names compared without regard to case).
std::optional<std::string_view> FindResource(std::string_view name, std::string_view type);
