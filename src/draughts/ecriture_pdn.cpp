#include "draughts/fen.h"
#include "draughts/notation.h"
#include "draughts/pdn.h"

#include <algorithm>
#include <array>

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
// with its move on one line.
std::string Coups(const Partie& partie, const std::vector<NoteDeCoup>& notes) {
    Paragraphe paragraphe;
    Position position = partie.depart;
    int numero = 1;
    for (std::size_t k = 0; k < partie.coups.size(); ++k) {
        const Coup& coup = partie.coups[k];
        std::string mot = NoterCoupDeLaPartie(coup, position);
        if (position.trait == Camp::Blanc) mot = std::to_string(numero) + ". " + mot;
        else if (k == 0) mot = std::to_string(numero) + "... " + mot;
        if (position.trait == Camp::Noir) ++numero;
        paragraphe.Ajouter(mot);
        if (k < notes.size()) Noter(paragraphe, notes[k]);
        position.Jouer(coup);
    }
    paragraphe.Ajouter(partie.resultat);
    return paragraphe.Texte();
}

} // namespace

std::string EcrirePdn(const Partie& partie) { return EcrirePdn(partie, {}); }

std::string EcrirePdn(const Partie& partie, const std::vector<NoteDeCoup>& notes) {
    return Etiquettes(partie) + "\n" + Coups(partie, notes);
}

std::string EcrirePdn(const std::vector<Partie>& parties) {
    std::string texte;
    for (const Partie& partie : parties) texte += (texte.empty() ? "" : "\n") + EcrirePdn(partie);
    return texte;
}

} // namespace Dames
