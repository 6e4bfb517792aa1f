#include "study/score.h"
#include "rules/traduisible.h"

#include <algorithm>
#include <cstdlib>

namespace Etude {

std::string TexteScore(int pourLesBlancs) {
    if (Expert::EstGain(pourLesBlancs))
        return pourLesBlancs > 0 ? QT_TRANSLATE_NOOP("Quadrelle", "gain des Blancs")
                                 : QT_TRANSLATE_NOOP("Quadrelle", "gain des Noirs");
    // Tenths, rounded half away from zero, so that -0,04 reads "0,0" as +0,04 does.
    const int dixiemes = (std::abs(pourLesBlancs) + 5) / 10;
    const char* signe = dixiemes == 0 ? "" : pourLesBlancs > 0 ? "+" : "-";
    return signe + std::to_string(dixiemes / 10) + "," + std::to_string(dixiemes % 10);
}

std::string TexteScoreTraduit(int pourLesBlancs) {
    std::string texte = Traduire(TexteScore(pourLesBlancs).c_str());
    //: the decimal separator of a score, as in +0,3
    const std::string virgule = Traduire(QT_TRANSLATE_NOOP("Quadrelle", ","));
    if (const auto ou = texte.find(','); ou != std::string::npos) texte.replace(ou, 1, virgule);
    return texte;
}

std::string CommentaireEval(int pourLesBlancs) {
    if (Expert::EstGain(pourLesBlancs)) {
        const int demiCoups = Expert::Gain - std::abs(pourLesBlancs);
        const int coups = (demiCoups + 1) / 2;
        return "[%eval #" + std::string(pourLesBlancs < 0 ? "-" : "") + std::to_string(coups) + "]";
    }
    const int centiemes = std::abs(pourLesBlancs);
    const std::string fraction = std::to_string(100 + centiemes % 100).substr(1);
    return "[%eval " + std::string(pourLesBlancs < 0 ? "-" : "") + std::to_string(centiemes / 100) +
           "." + fraction + "]";
}

namespace {

bool EstEval(const std::string& commentaire) {
    return commentaire.starts_with("[%eval ") && commentaire.ends_with(']') &&
           commentaire.find(']') == commentaire.size() - 1;
}

void NoterScore(std::vector<std::string>& commentaires, int pourLesBlancs) {
    std::erase_if(commentaires, EstEval);
    commentaires.push_back(CommentaireEval(pourLesBlancs));
}

// The engine's move in the stead of the one played, with the score its position had.
void Proposer(Dames::LignePdn& ligne, std::size_t k, const CoupRevu& revu) {
    Dames::CoupPdn& coup = ligne.coups[k];
    for (const Dames::LignePdn& variante : coup.variantes)
        if (!variante.coups.empty() && variante.coups.front().texte == revu.meilleur) return;
    const Dames::LignePdn::Numero numero = ligne.NumeroDu(k);
    Dames::LignePdn variante{numero.numero, numero.camp, {}, {}};
    Dames::CoupPdn meilleur;
    meilleur.texte = revu.meilleur;
    NoterScore(meilleur.apres, revu.camp == Dames::Camp::Blanc ? revu.score : -revu.score);
    variante.coups.push_back(std::move(meilleur));
    coup.variantes.push_back(std::move(variante));
}

} // namespace

void AnnoterPartie(Dames::PartiePdn& partie, const std::vector<CoupRevu>& revus) {
    Dames::LignePdn& ligne = partie.ligne;
    for (std::size_t k = 0; k < revus.size() && k < ligne.coups.size(); ++k) {
        const CoupRevu& revu = revus[k];
        Dames::CoupPdn& coup = ligne.coups[k];
        const int nag = NagDeLaMarque(revu.marque);
        if (nag != 0 && std::find(coup.nags.begin(), coup.nags.end(), nag) == coup.nags.end())
            coup.nags.push_back(nag);
        NoterScore(coup.apres, revu.ApresPourLesBlancs());
        if (revu.marque != Marque::Aucune && !revu.meilleur.empty()) Proposer(ligne, k, revu);
    }
}

} // namespace Etude
