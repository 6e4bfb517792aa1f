#include "explorer/construction.h"
#include "rules/notation.h"

#include <fstream>

namespace Explorateur {

namespace {

// Well within the reader's limit, so that a piece ends at a game's start however long the
// game where the limit falls.
constexpr std::size_t TailleMorceau = 1 << 20;

// Where a new game may start: a tag at the start of a line, outside any comment, after
// something that was not a tag.
class Decoupe {
public:
    bool Debut(const std::string& ligne) const {
        return profondeur_ == 0 && !precedenteEtiquette_ && ligne.starts_with('[');
    }
    void Lire(const std::string& ligne) {
        const bool etiquette = profondeur_ == 0 && ligne.starts_with('[');
        if (!etiquette)
            for (const char c : ligne) {
                if (c == '{') ++profondeur_;
                else if (c == '}' && profondeur_ > 0) --profondeur_;
            }
        if (etiquette || !ligne.empty()) precedenteEtiquette_ = etiquette;
    }

private:
    int profondeur_ = 0;
    bool precedenteEtiquette_ = false;
};

// One piece's games into the index; the reader's reason when the piece is no PDN.
std::optional<std::string> AjouterTexte(Index& index, const std::string& texte,
                                        Avancement& avancement) {
    const auto lues = Dames::LirePdn(texte);
    if (const auto* erreur = std::get_if<std::string>(&lues)) return *erreur;
    Dames::Effort effort(Dames::EffortDeLecture);
    for (const Dames::PartiePdn& lue : std::get<std::vector<Dames::PartiePdn>>(lues)) {
        const auto rejouee = Dames::Rejouer(lue, effort);
        const auto* partie = std::get_if<Dames::PartieRejouee>(&rejouee);
        if (!partie) {
            ++avancement.refusees;
            continue;
        }
        if (partie->refus) ++avancement.refusees;
        index.Ajouter(partie->partie);
        ++avancement.ajoutees;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> AjouterFichier(Index& index, const std::filesystem::path& chemin,
                                          const std::function<bool(const Avancement&)>& suivre,
                                          Avancement* bilan) {
    const std::string impossible = "Impossible de lire « " + chemin.string() + " » : ";
    std::error_code erreur;
    if (!std::filesystem::exists(chemin, erreur)) return impossible + "il n'existe pas.";
    if (!std::filesystem::is_regular_file(chemin, erreur))
        return impossible + "ce n'est pas un fichier.";
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier) return impossible + "il ne s'ouvre pas.";
    Avancement avancement;
    avancement.taille = std::filesystem::file_size(chemin, erreur);
    Decoupe decoupe;
    std::string morceau, ligne;
    bool arret = false;
    const auto vider = [&]() -> std::optional<std::string> {
        if (morceau.find_first_not_of(" \t\r\n") != std::string::npos)
            if (auto faute = AjouterTexte(index, morceau, avancement)) return faute;
        avancement.lus += morceau.size();
        morceau.clear();
        arret = suivre && !suivre(avancement);
        return std::nullopt;
    };
    while (!arret && std::getline(fichier, ligne)) {
        if (morceau.size() >= TailleMorceau && decoupe.Debut(ligne))
            if (auto faute = vider()) return impossible + *faute;
        decoupe.Lire(ligne);
        morceau += ligne;
        morceau += '\n';
    }
    if (!arret)
        if (auto faute = vider()) return impossible + *faute;
    if (bilan) *bilan = avancement;
    return std::nullopt;
}

} // namespace Explorateur
