#pragma once

// The command lines of the learning tools: a first word, then "--name value" pairs.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Apprentissage {

class Options {
public:
    // Throws std::runtime_error with the French reason (and the usage) on a name not in
    // `noms`, a name twice or a name without its value.
    Options(const std::vector<std::string>& arguments, const std::vector<std::string>& noms,
            const std::string& usage);

    const std::string& Premier() const { return premier_; }
    std::optional<std::string> Texte(const std::string& nom) const;
    // A whole number in [min, max], or the default; throws on anything else.
    long long Entier(const std::string& nom, long long defaut, long long min, long long max) const;
    double Reel(const std::string& nom, double defaut, double min, double max) const;

private:
    std::string premier_;
    std::map<std::string, std::string> valeurs_;
};

} // namespace Apprentissage
