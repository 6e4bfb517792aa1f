#include "protocols/montrable.h"

#include <algorithm>

namespace Protocoles {

std::string TexteMontrable(std::string_view texte) {
    std::string montrable(texte);
    std::replace_if(
        montrable.begin(), montrable.end(), [](char c) { return c < ' ' || c > '~'; }, '?');
    return montrable;
}

} // namespace Protocoles
