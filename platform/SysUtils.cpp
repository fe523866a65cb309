#include "platform/SysUtils.h"

AnsiString FormatS(std::string_view fmt, std::string_view arg)
{
    const auto at = fmt.find("%s");
    if (at == std::string_view::npos)
        return AnsiString(fmt);
    AnsiString out;
    out.reserve(fmt.size() + arg.size());
    out.append(fmt.substr(0, at));
    out.append(arg);
    out.append(fmt.substr(at + 2));
    return out;
}
