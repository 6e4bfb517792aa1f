#include "platform/ligne_journal.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <sstream>

namespace {

// Letters folded to lower case, ASCII ones only: a name's accents compare as written.
std::string Minuscules(std::string texte) {
    for (char& c : texte) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return texte;
}

// What the filter's words are looked for in.
std::string TexteCherche(const TLigneJournal& ligne) {
    return Minuscules(ligne.Date + " " + ligne.Adversaire + " " + ligne.Couleur + " " +
                      ligne.Resultat);
}

bool Correspond(const std::string& texte, const std::string& filtre) {
    std::istringstream mots(Minuscules(filtre));
    std::string mot;
    while (mots >> mot)
        if (texte.find(mot) == std::string::npos) return false;
    return true;
}

bool Avant(const TLigneJournal& a, const TLigneJournal& b, ColonneJournal colonne) {
    switch (colonne) {
    case ColonneJournal::Date: return a.Date < b.Date;
    case ColonneJournal::Adversaire: return Minuscules(a.Adversaire) < Minuscules(b.Adversaire);
    case ColonneJournal::Couleur: return a.JoueurNoir < b.JoueurNoir;
    case ColonneJournal::Resultat: return a.Resultat < b.Resultat;
    case ColonneJournal::Coups: return a.Coups < b.Coups;
    case ColonneJournal::Revue: return a.Revue < b.Revue;
    }
    return false;
}

} // namespace

std::vector<std::size_t> ClasserJournal(const std::vector<TLigneJournal>& lignes,
                                        ColonneJournal colonne, bool croissant,
                                        const std::string& filtre) {
    std::vector<std::size_t> ordre;
    for (std::size_t k = 0; k < lignes.size(); ++k)
        if (Correspond(TexteCherche(lignes[k]), filtre)) ordre.push_back(k);
    std::stable_sort(ordre.begin(), ordre.end(), [&](std::size_t a, std::size_t b) {
        const TLigneJournal& x = lignes[a];
        const TLigneJournal& y = lignes[b];
        if (Avant(x, y, colonne)) return croissant;
        if (Avant(y, x, colonne)) return !croissant;
        return croissant ? x.Rang < y.Rang : x.Rang > y.Rang;
    });
    return ordre;
}
