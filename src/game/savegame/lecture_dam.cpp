#include "game/savegame/lecture_dam.h"

#include "game/savegame/cp1252.h"
#include "game/savegame/lecture_fichier.h"
#include "game/savegame/montrable.h"
#include "rules/texte.h"

#include <charconv>
#include <climits>
#include <vector>

namespace {

// A saved game is about a kilobyte; anything far larger is not one.
constexpr std::uintmax_t TailleMaxFichier = 1 << 20;
// A message quotes this much of a line at most, and the message panel shows no more.
constexpr std::size_t LongueurCitee = 40;
constexpr std::size_t LongueurMessage = 80;
constexpr std::uint8_t AncienneCaseClaire = 5;

struct ErreurLecture {
    std::string raison;
};

// A line of the file as a message may quote it.
std::string Citation(const std::string& ligne) {
    return TexteMontrable(Cp1252VersUtf8(ligne), LongueurCitee);
}

[[noreturn]] void Refuser(int numero, const std::string& raison) {
    throw ErreurLecture{Dames::ALaLigne(numero, raison)};
}

// The lines that a layout reads, numbered from 1; the rest of the file is never looked at.
class Lignes {
public:
    explicit Lignes(const std::string& contenu) {
        std::size_t debut = 0;
        while (debut < contenu.size() && lignes_.size() < Dam::LignesAnciennes) {
            std::size_t fin = contenu.find('\n', debut);
            if (fin == std::string::npos) fin = contenu.size();
            std::string ligne = contenu.substr(debut, fin - debut);
            if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
            lignes_.push_back(std::move(ligne));
            debut = fin + 1;
        }
    }
    bool Actuelle() const { return !lignes_.empty() && lignes_[0] == Dam::EnTete; }
    // Every line of the layout must be there: a game cut short is no game.
    const std::string& operator[](int numero) const {
        if (static_cast<std::size_t>(numero) > lignes_.size()) {
            if (lignes_.empty())
                throw ErreurLecture{QT_TRANSLATE_NOOP("Quadrelle", "Le fichier est vide")};
            const int attendues = Actuelle() ? Dam::LignesActuelles : Dam::LignesAnciennes;
            throw ErreurLecture{Traduire(
                QT_TRANSLATE_NOOP("Quadrelle",
                                  "Partie incomplète : le fichier n'a que %1 lignes sur %2"),
                {std::to_string(lignes_.size()), std::to_string(attendues)})};
        }
        return lignes_[static_cast<std::size_t>(numero) - 1];
    }

private:
    std::vector<std::string> lignes_;
};

// A whole number as the game's runtime reads one: blanks before it, a sign, 32 bits.
long Entier(const std::string& texte, int numero) {
    std::size_t debut = texte.find_first_not_of(' ');
    if (debut == std::string::npos) debut = texte.size();
    if (debut < texte.size() && texte[debut] == '+') ++debut;
    long valeur = 0;
    const char* fin = texte.data() + texte.size();
    const auto [ptr, ec] = std::from_chars(texte.data() + debut, fin, valeur);
    if (ec != std::errc() || ptr != fin || valeur < INT_MIN || valeur > INT_MAX)
        Refuser(
            numero,
            Traduire(QT_TRANSLATE_NOOP("Quadrelle", "'%1' n'est pas une valeur entière correcte"),
                     {Citation(texte)}));
    return valeur;
}

std::uint8_t Octet(long valeur) { return static_cast<std::uint8_t>(valeur & 0xFF); }

std::string SansBlancFinal(std::string ligne) {
    if (!ligne.empty() && ligne.back() == ' ') ligne.pop_back();
    return ligne;
}

std::uint8_t EntierOuZero(const std::string& ligne, int numero) {
    return ligne == "Zero" ? 0 : Octet(Entier(ligne, numero));
}

// The checks below keep out what the game cannot play or draw; each names the line at fault
// and quotes it as written.

void VerifierCase(int carre, std::uint8_t code, const std::string& ligne, int numero) {
    const bool foncee = (carre % 10 + carre / 10) % 2 == 1;
    const bool connu = code <= DameOrdi || code == CaseQuittee;
    if (foncee ? !connu : code != HorsJeu)
        Refuser(
            numero,
            Traduire(QT_TRANSLATE_NOOP("Quadrelle", "la case %1 ne peut pas contenir le code %2"),
                     {std::to_string(carre), Citation(ligne)}));
}

std::uint8_t Tas(std::uint8_t valeur, const std::string& ligne, int numero) {
    if (valeur > PiecesParCamp)
        Refuser(numero,
                Traduire(QT_TRANSLATE_NOOP(
                             "Quadrelle",
                             "un tas de pièces prises ne peut pas compter %1 pièces (20 au plus)"),
                         {Citation(ligne)}));
    return valeur;
}

std::uint8_t Niveau(std::uint8_t valeur, const std::string& texte, int numero) {
    if (valeur < 1 || valeur > Dam::NiveauMax)
        Refuser(numero,
                Traduire(QT_TRANSLATE_NOOP("Quadrelle", "le niveau %1 n'existe pas (1, 2, 3 ou 4)"),
                         {Citation(texte)}));
    return valeur;
}

PartieSauvegardee LireActuelle(const Lignes& lignes) {
    PartieSauvegardee partie;
    for (int carre = 0; carre < NbCases; ++carre) {
        const int numero = 3 + carre;
        std::uint8_t& code = partie.Plateau[static_cast<std::size_t>(carre)];
        code = Octet(Entier(lignes[numero], numero));
        VerifierCase(carre, code, lignes[numero], numero);
    }
    partie.Message = TexteMontrable(Cp1252VersUtf8(lignes[103]), LongueurMessage);
    partie.TasJoueur = Tas(Octet(Entier(lignes[104], 104)), lignes[104], 104);
    partie.TasOrdi = Tas(Octet(Entier(lignes[105], 105)), lignes[105], 105);
    partie.CouleurInverse = lignes[106] == Dam::CouleurInverseVraie;
    // Only the character after "niveau=" counts.
    const std::string& ligne = lignes[107];
    const std::string chiffre = ligne.size() >= 8 ? ligne.substr(7, 1) : std::string();
    partie.Niveau = Niveau(Octet(Entier(chiffre, 107)), chiffre, 107);
    return partie;
}

// The older layout, which the game still reads but never writes. Its lines lose one blank
// at their end before they are read.
PartieSauvegardee LireAncienne(const Lignes& lignes) {
    PartieSauvegardee partie;
    for (int carre = 0; carre < NbCases; ++carre) {
        const int numero = 23 + carre;
        const std::uint8_t lu = EntierOuZero(SansBlancFinal(lignes[numero]), numero);
        std::uint8_t& code = partie.Plateau[static_cast<std::size_t>(carre)];
        code = lu == AncienneCaseClaire ? HorsJeu : lu;
        VerifierCase(carre, code, lignes[numero], numero);
    }
    partie.TasJoueur = Tas(EntierOuZero(SansBlancFinal(lignes[146]), 146), lignes[146], 146);
    partie.TasOrdi = Tas(EntierOuZero(SansBlancFinal(lignes[147]), 147), lignes[147], 147);
    partie.CouleurInverse = SansBlancFinal(lignes[148]) == "Noir";
    const std::string niveau = SansBlancFinal(lignes[149]);
    partie.Niveau = Niveau(Octet(Entier(niveau, 149)), niveau, 149);
    return partie;
}

std::string TropGrand() {
    return QT_TRANSLATE_NOOP("Quadrelle", "Ce fichier est bien trop grand pour être une partie");
}

} // namespace

ResultatLecture LirePartie(const std::string& contenu) {
    try {
        const Lignes lignes(contenu);
        return lignes.Actuelle() ? LireActuelle(lignes) : LireAncienne(lignes);
    } catch (const ErreurLecture& erreur) {
        return erreur.raison;
    }
}

ResultatLecture LireFichierPartie(const std::string& chemin) {
    FichierLu lu = LireFichier(chemin, TailleMaxFichier);
    if (lu.tropGrand) return TropGrand();
    if (!lu.erreur.empty()) return lu.erreur;
    return LirePartie(lu.contenu);
}
