/*
 * Reads a folder of PDN files into a list of games, makes the list rows from them, and deletes a
 * single game. LireJournal takes the files in order; DecouperParties cuts each into texts that are
 * parsed one by one, so a bad game costs only itself. Each game keeps its exact text, and
 * SupprimerDuJournal finds it again by that text in a fresh reading, so reading and deleting must
 * go on cutting in the same way.
 */
#include "game/journal/lecture.h"

#include "game/langue.h"
#include "game/savegame/ecriture_fichier.h"
#include "game/savegame/lecture_fichier.h"
#include "game/textes.h"

#include <algorithm>
#include <system_error>

namespace {

constexpr std::uintmax_t TailleMaxJournal = 4 * Dames::TailleMaxPdn;

// Only the first character counts: an empty line or an indented bracket is no tag.
bool LigneDEtiquette(std::string_view ligne) { return ligne.starts_with('['); }

std::vector<std::filesystem::path> FichiersDuJournal(const std::filesystem::path& dossier) {
    std::vector<std::filesystem::path> fichiers;
    std::error_code erreur;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception, hence an empty journal.
    for (const auto& entree : std::filesystem::directory_iterator(dossier, erreur))
        if (entree.path().extension() == ".pdn") fichiers.push_back(entree.path());
    // "2027-01.pdn" before "2027-02.pdn": the months in order.
    std::sort(fichiers.begin(), fichiers.end());
    return fichiers;
}

std::string Lieu(const std::filesystem::path& fichier, std::size_t numero) {
    return Traduire(QT_TRANSLATE_NOOP("Quadrelle", "%1, partie %2"),
                    {fichier.filename().string(), std::to_string(numero)});
}

void LireFichierDuJournal(const std::filesystem::path& fichier, TJournalLu& lu) {
    FichierLu octets = LireFichier(fichier.string(), TailleMaxJournal);
    // Gives the oversized file a reason, so that the test below handles it like a failed read.
    if (octets.tropGrand) octets.erreur = "Le fichier est trop grand pour le journal.";
    if (!octets.erreur.empty()) {
        lu.Erreurs.push_back(fichier.filename().string() + " : " + Traduire(octets.erreur.c_str()));
        return;
    }
    const std::vector<std::string> textes = DecouperParties(octets.contenu);
    for (std::size_t k = 0; k < textes.size(); ++k) {
        auto parties = Dames::LirePdn(textes[k]);
        if (const auto* raison = std::get_if<std::string>(&parties)) {
            lu.Erreurs.push_back(Lieu(fichier, k + 1) + " : " + Traduire(raison->c_str()));
            continue;
        }
        // Whatever the piece yields is stored with the whole piece's text, the unit that deletion
        // removes.
        for (Dames::PartiePdn& pdn : std::get<std::vector<Dames::PartiePdn>>(parties))
            lu.Parties.push_back({fichier, textes[k], std::move(pdn)});
    }
}

// The score puts White first. For "0-2" with the player Black, false != true holds, so the game is
// won; any unknown ending counts as in progress.
const char* ResultatDuJoueur(const std::string& fin, bool joueurNoir) {
    if (fin == "1-1") return QT_TRANSLATE_NOOP("Quadrelle", "Nulle");
    if (fin == "2-0" || fin == "0-2")
        return (fin == "2-0") != joueurNoir ? QT_TRANSLATE_NOOP("Quadrelle", "Gagnée")
                                            : QT_TRANSLATE_NOOP("Quadrelle", "Perdue");
    return QT_TRANSLATE_NOOP("Quadrelle", "En cours");
}

} // namespace

TJournalLu LireJournal(const std::filesystem::path& dossier) {
    TJournalLu lu;
    for (const auto& fichier : FichiersDuJournal(dossier)) LireFichierDuJournal(fichier, lu);
    return lu;
}

std::vector<std::string> DecouperParties(const std::string& contenu) {
    std::vector<std::string> parties;
    std::size_t debut = 0;
    // False at the start, so that text before the first tag is cut off as a piece; ligne > debut
    // avoids an empty piece when a tag opens the file.
    bool dansLesEtiquettes = false;
    for (std::size_t ligne = 0; ligne < contenu.size();) {
        // A last line without a newline gives npos, brought back here to the end of the text.
        const std::size_t fin = std::min(contenu.find('\n', ligne), contenu.size());
        const std::string_view texte(contenu.data() + ligne, fin - ligne);
        const bool etiquette = LigneDEtiquette(texte);
        // A tag after the moves of a game begins the next one.
        if (etiquette && !dansLesEtiquettes && ligne > debut) {
            parties.push_back(contenu.substr(debut, ligne - debut));
            debut = ligne;
        }
        // Blank lines, CRLF ones included, leave the flag alone, so a gap between tags does not
        // split a game.
        if (etiquette) dansLesEtiquettes = true;
        else if (!texte.empty() && texte != "\r") dansLesEtiquettes = false;
        ligne = fin + 1;
    }
    if (debut < contenu.size()) parties.push_back(contenu.substr(debut));
    return parties;
}

TLigneJournal LigneDuJournal(const TPartieDuJournal& partie, std::size_t rang) {
    const Dames::PartiePdn& pdn = partie.Pdn;
    const std::string blancs = pdn.Valeur("White").value_or("?");
    const std::string noirs = pdn.Valeur("Black").value_or("?");
    TLigneJournal ligne;
    // If both names or neither begin with the title, the player is taken to be White.
    ligne.JoueurNoir = blancs.starts_with(Texte::Titre) && !noirs.starts_with(Texte::Titre);
    ligne.Date = pdn.Valeur("Date").value_or("?");
    ligne.Adversaire = ligne.JoueurNoir ? blancs : noirs;
    ligne.Couleur = Traduire(ligne.JoueurNoir ? QT_TRANSLATE_NOOP("Quadrelle", "Noirs")
                                              : QT_TRANSLATE_NOOP("Quadrelle", "Blancs"));
    ligne.Resultat = Traduire(ResultatDuJoueur(pdn.ResultatEcrit(), ligne.JoueurNoir));
    ligne.Coups = static_cast<int>(pdn.ligne.coups.size());
    ligne.Revue = pdn.Valeur("Annotator").has_value();
    ligne.Rang = rang;
    return ligne;
}

std::optional<std::string> SupprimerDuJournal(const TPartieDuJournal& partie) {
    FichierLu lu = LireFichier(partie.Fichier.string(), TailleMaxJournal);
    if (!lu.erreur.empty()) return lu.erreur;
    std::vector<std::string> textes = DecouperParties(lu.contenu);
    // Among identical texts only the first is removed.
    const auto trouve = std::find(textes.begin(), textes.end(), partie.Texte);
    if (trouve == textes.end())
        return QT_TRANSLATE_NOOP("Quadrelle", "La partie n'est plus dans le journal.");
    textes.erase(trouve);
    std::string reste;
    for (const std::string& texte : textes) reste += texte;
    return EcrireEnEntier(partie.Fichier.string(), reste);
}
