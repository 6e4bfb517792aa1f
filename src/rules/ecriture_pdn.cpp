#include "rules/fen.h"
#include "rules/noms_regles.h"
#include "rules/notation.h"
#include "rules/pdn.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Dames {

namespace {

constexpr std::size_t LargeurLigne = 80;

// The tags every game carries, in the order PDN gives them, and what an unknown one says.
struct EtiquetteUsuelle {
    std::string_view nom, inconnue;
};
constexpr std::array<EtiquetteUsuelle, 6> Usuelles = {{{"Event", "?"},
                                                       {"Site", "?"},
                                                       {"Date", "????.??.??"},
                                                       {"Round", "?"},
                                                       {"White", "?"},
                                                       {"Black", "?"}}};

std::string Ligne(std::string_view nom, std::string_view valeur) {
    std::string ligne = "[" + std::string(nom) + " \"";
    for (const char c : valeur) {
        if (c == '"' || c == '\\') ligne += '\\';
        ligne += c;
    }
    return ligne + "\"]\n";
}

const std::string* Valeur(const Partie& partie, std::string_view nom) {
    for (const Etiquette& etiquette : partie.etiquettes)
        if (etiquette.nom == nom) return &etiquette.valeur;
    return nullptr;
}

bool Usuelle(std::string_view nom) {
    return std::any_of(Usuelles.begin(),
                       Usuelles.end(),
                       [nom](const EtiquetteUsuelle& e) { return e.nom == nom; }) ||
           EtiquetteDeChamp(nom);
}

std::string Etiquettes(const Partie& partie) {
    std::string texte;
    for (const EtiquetteUsuelle& usuelle : Usuelles) {
        const std::string* valeur = Valeur(partie, usuelle.nom);
        texte += Ligne(usuelle.nom, valeur ? *valeur : usuelle.inconnue);
    }
    texte += Ligne("Result", partie.resultat);
    texte += Ligne("GameType", "20");
    if (partie.regles == Regles::Classiques)
        texte += Ligne(EtiquetteRegles, NomDesRegles(Regles::Classiques));
    if (partie.depart != PositionDeDepart()) texte += Ligne("FEN", EcrireFen(partie.depart));
    for (const Etiquette& etiquette : partie.etiquettes)
        if (!Usuelle(etiquette.nom)) texte += Ligne(etiquette.nom, etiquette.valeur);
    return texte;
}

// Words joined by blanks into lines of at most LargeurLigne characters.
class Paragraphe {
public:
    void Ajouter(const std::string& mot) {
        if (!ligne_.empty() && ligne_.size() + 1 + mot.size() > LargeurLigne) {
            texte_ += ligne_ + '\n';
            ligne_.clear();
        }
        ligne_ += (ligne_.empty() ? "" : " ") + mot;
    }
    std::string Texte() const { return texte_ + ligne_ + '\n'; }

private:
    std::string texte_, ligne_;
};

void Noter(Paragraphe& paragraphe, const NoteDeCoup& note) {
    if (note.nag != 0) paragraphe.Ajouter("$" + std::to_string(note.nag));
    if (!note.commentaire.empty()) paragraphe.Ajouter("{" + note.commentaire + "}");
}

// "1. 32-28", "19-23", "2. 28x19"...; "1... 19-23" when Black moves first. A number stays
// with its move on one line, and its note after it. Nothing once the effort is spent.
std::optional<std::string> Coups(const Partie& partie, const std::vector<NoteDeCoup>& notes,
                                 Effort& effort) {
    Paragraphe paragraphe;
    Position position = partie.depart;
    int numero = 1;
    for (std::size_t k = 0; k < partie.coups.size(); ++k) {
        const Coup& coup = partie.coups[k];
        std::optional<std::string> mot = NoterCoupDeLaPartie(coup, position, effort);
        if (!mot) return std::nullopt;
        if (position.trait == Camp::Blanc) mot = std::to_string(numero) + ". " + *mot;
        else if (k == 0) mot = std::to_string(numero) + "... " + *mot;
        if (position.trait == Camp::Noir) ++numero;
        paragraphe.Ajouter(*mot);
        if (k < notes.size()) Noter(paragraphe, notes[k]);
        position.Jouer(coup);
    }
    paragraphe.Ajouter(partie.resultat);
    return paragraphe.Texte();
}

std::optional<std::string> EcrirePartie(const Partie& partie, const std::vector<NoteDeCoup>& notes,
                                        Effort& effort) {
    const std::optional<std::string> coups = Coups(partie, notes, effort);
    if (!coups) return std::nullopt;
    return Etiquettes(partie) + "\n" + *coups;
}

} // namespace

std::string EcrirePdn(const Partie& partie) { return EcrirePdn(partie, {}); }

std::string EcrirePdn(const Partie& partie, const std::vector<NoteDeCoup>& notes) {
    Effort sansFin(std::numeric_limits<std::uint64_t>::max());
    return *EcrirePartie(partie, notes, sansFin);
}

std::string EcrirePdn(const std::vector<Partie>& parties) {
    Effort sansFin(std::numeric_limits<std::uint64_t>::max());
    return *EcrirePdn(parties, sansFin);
}

std::optional<std::string> EcrirePdn(const std::vector<Partie>& parties, Effort& effort) {
    std::string texte;
    for (const Partie& partie : parties) {
        const std::optional<std::string> ecrite = EcrirePartie(partie, {}, effort);
        if (!ecrite) return std::nullopt;
        texte += (texte.empty() ? "" : "\n") + *ecrite;
    }
    return texte;
}

} // namespace Dames
