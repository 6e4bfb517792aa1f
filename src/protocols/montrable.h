#pragma once

#include <string>
#include <string_view>

namespace Protocoles {

// What another program wrote (its name, its chat, a message or a field quoted) as a log or an
// error may show it: the protocols speak ASCII, and any other byte, a terminal's escape
// sequence among them, becomes '?'.
std::string TexteMontrable(std::string_view texte);

} // namespace Protocoles
