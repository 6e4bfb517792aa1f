#include "game/journal/journal.h"

#include "game/savegame/ecriture_fichier.h"
#include "game/savegame/lecture_fichier.h"

#include <system_error>

void TJournal::Commencer(const std::filesystem::path& dossier, const std::string& date) {
    fichier_ = FichierDuMois(dossier, date);
    date_ = date;
    ecrit_.clear();
    resultat_ = "*";
    Signale = false;
}

void TJournal::Arreter() {
    fichier_.clear();
    ecrit_.clear();
}

std::optional<std::string> TJournal::Ecrire(const Dames::PartiePdn& partie) {
    std::error_code erreur;
    std::filesystem::create_directories(fichier_.parent_path(), erreur);
    std::string contenu;
    if (std::filesystem::exists(fichier_, erreur)) {
        // A journal past the size any file of games reads is left whole, not cut.
        FichierLu lu = LireFichier(fichier_.string(), 4 * Dames::TailleMaxPdn);
        if (lu.tropGrand)
            return QT_TRANSLATE_NOOP("Quadrelle", "Le fichier est trop grand pour le journal.");
        if (!lu.erreur.empty()) return lu.erreur;
        contenu = std::move(lu.contenu);
    }
    const std::string nouveau = TexteDuJournal(partie);
    if (auto raison = EcrireEnEntier(fichier_.string(), RemplacerPartie(contenu, ecrit_, nouveau)))
        return raison;
    ecrit_ = nouveau;
    resultat_ = partie.ResultatEcrit();
    return std::nullopt;
}

std::filesystem::path FichierDuMois(const std::filesystem::path& dossier, const std::string& date) {
    // "2027.01.04": the year and the month, joined as file names of months are.
    const std::string mois =
        date.size() >= 7 ? date.substr(0, 4) + "-" + date.substr(5, 2) : std::string("0000-00");
    return dossier / (mois + ".pdn");
}

std::string TexteDuJournal(const Dames::PartiePdn& partie) { return Dames::EcrirePdn(partie); }

std::string RemplacerPartie(const std::string& contenu, const std::string& ancien,
                            const std::string& nouveau) {
    if (!ancien.empty()) {
        // The last one: another window's game written since comes after ours.
        if (const std::size_t debut = contenu.rfind(ancien); debut != std::string::npos)
            return contenu.substr(0, debut) + nouveau + contenu.substr(debut + ancien.size());
    }
    if (contenu.empty()) return nouveau;
    // A blank line between two games, whatever the end of the file before.
    const std::string separation = contenu.ends_with("\n\n") ? ""
                                   : contenu.ends_with('\n') ? "\n"
                                                             : "\n\n";
    return contenu + separation + nouveau;
}
