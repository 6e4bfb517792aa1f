/*
 * Reads a saved game, from a path or from its contents, into a PartieLue, or returns a text that
 * says why it could not. The first line chooses between two layouts, in which each value sits at a
 * fixed line number. The helpers throw ErreurLecture on a bad number, and LirePartie catches it
 * and returns its reason. Verifier runs last, whichever layout was read.
 */
#include "savegame/cp1252.h"
#include "savegame/partie_lue.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr const char* EnTeteActuel = "Fichier de sauvegarde";
// A saved game is about a kilobyte; anything far larger is not one.
constexpr long TailleMaxFichier = 1 << 20;

struct ErreurLecture {
    std::string raison;
};

// Owns a copy of the lines, without their LF or CRLF endings. A last line with no ending is kept,
// and a final newline adds no empty line after it.
class Lignes {
public:
    explicit Lignes(const std::string& contenu) {
        std::size_t debut = 0;
        while (debut < contenu.size()) {
            std::size_t fin = contenu.find('\n', debut);
            if (fin == std::string::npos) fin = contenu.size();
            std::string ligne = contenu.substr(debut, fin - debut);
            if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
            lignes_.push_back(std::move(ligne));
            debut = fin + 1;
        }
    }
    // Lines are numbered from 1; past the end of the file a line reads as empty.
    std::string operator[](std::size_t numero) const {
        return numero >= 1 && numero <= lignes_.size() ? lignes_[numero - 1] : std::string();
    }

private:
    std::vector<std::string> lignes_;
};

// Accepts leading spaces and a plus sign, then needs digits right to the end: " +12" is 12, but
// "12 " and an empty line throw. The bounds keep the same range whether long has 32 or 64 bits.
long Entier(const std::string& texte) {
    std::size_t debut = texte.find_first_not_of(' ');
    if (debut == std::string::npos) debut = texte.size();
    if (debut < texte.size() && texte[debut] == '+') ++debut;
    long valeur = 0;
    const char* fin = texte.data() + texte.size();
    const auto [ptr, ec] = std::from_chars(texte.data() + debut, fin, valeur);
    if (ec != std::errc() || ptr != fin || valeur < INT32_MIN || valeur > INT32_MAX)
        throw ErreurLecture{"'" + texte + "' n'est pas une valeur entière correcte"};
    return valeur;
}

// Keeps the low eight bits: 260 becomes 4 and -1 becomes 255.
std::uint8_t Octet(long valeur) { return static_cast<std::uint8_t>(valeur & 0xFF); }

// Removes one space at most. Entier would refuse it, and comparisons with "Zero" or "Noir" would
// fail.
std::string SansBlancFinal(std::string ligne) {
    if (!ligne.empty() && ligne.back() == ' ') ligne.pop_back();
    return ligne;
}

std::uint8_t EntierOuZero(const std::string& ligne) {
    return ligne == "Zero" ? 0 : Octet(Entier(ligne));
}

PartieLue LireActuelle(const Lignes& lignes) {
    PartieLue partie;
    for (int carre = 0; carre < NbCases; ++carre) partie.Plateau[carre] = Octet(Entier(lignes[3 + carre]));
    partie.Message = Cp1252VersUtf8(lignes[103]);
    partie.TasJoueur = Octet(Entier(lignes[104]));
    partie.TasOrdi = Octet(Entier(lignes[105]));
    // Any other text, or no line at all, means false.
    partie.CouleurInverse = lignes[106] == "COULEURINVERSE=true";
    // Only the character after "niveau=" counts.
    const std::string niveau = lignes[107];
    // "niveau=" takes seven characters, so "niveau=2" yields "2". A shorter line yields an empty
    // text, which Entier refuses.
    partie.Niveau = Octet(Entier(niveau.size() >= 8 ? niveau.substr(7, 1) : std::string()));
    return partie;
}

// The older layout, which the game still reads but never writes.
PartieLue LireAncienne(const Lignes& lignes) {
    constexpr std::uint8_t AncienneCaseClaire = 5;
    PartieLue partie;
    for (int carre = 0; carre < NbCases; ++carre) {
        const std::uint8_t code = EntierOuZero(SansBlancFinal(lignes[23 + carre]));
        // The older layout marks light squares with its own code, translated here because Verifier
        // wants HorsJeu on them.
        partie.Plateau[carre] = code == AncienneCaseClaire ? HorsJeu : code;
    }
    partie.TasJoueur = EntierOuZero(SansBlancFinal(lignes[146]));
    partie.TasOrdi = EntierOuZero(SansBlancFinal(lignes[147]));
    partie.CouleurInverse = SansBlancFinal(lignes[148]) == "Noir";
    partie.Niveau = Octet(Entier(SansBlancFinal(lignes[149])));
    return partie;
}

bool CodeConnu(std::uint8_t code) {
    return code <= DameOrdi || code == CaseQuittee;
}

// The game trusts its board, its piles and its level: a file that would break them is
// refused whole rather than played.
void Verifier(const PartieLue& partie) {
    for (int carre = 0; carre < NbCases; ++carre) {
        const std::uint8_t code = partie.Plateau[carre];
        // A square is dark when its row and column add up to an odd number: 1 and 10 are dark, 0
        // and 11 are light.
        const bool foncee = (carre % 10 + carre / 10) % 2 == 1;
        const bool valide = foncee ? CodeConnu(code) : code == HorsJeu;
        if (!valide)
            throw ErreurLecture{"Partie endommagée : la case " + std::to_string(carre) +
                                " contient le code " + std::to_string(code) + "."};
    }
    if (partie.TasJoueur > PiecesParCamp || partie.TasOrdi > PiecesParCamp)
        throw ErreurLecture{"Partie endommagée : un tas de pièces prises dépasse 20."};
    if (partie.Niveau < 1 || partie.Niveau > 3)
        throw ErreurLecture{"Partie endommagée : le niveau " + std::to_string(partie.Niveau) +
                            " n'existe pas."};
}

} // namespace

ResultatLecture LirePartie(const std::string& contenu) {
    try {
        const Lignes lignes(contenu);
        // Any first line but the current heading is taken for the older layout, so a file of
        // another kind is refused only by its values.
        PartieLue partie = lignes[1] == EnTeteActuel ? LireActuelle(lignes) : LireAncienne(lignes);
        Verifier(partie);
        return partie;
    } catch (const ErreurLecture& erreur) {
        return erreur.raison;
    }
}

ResultatLecture LireFichierPartie(const std::string& chemin) {
    // The pointer closes the file on every return. Binary mode leaves line endings as they are,
    // for Lignes to handle.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> fichier(std::fopen(chemin.c_str(), "rb"),
                                                                  &std::fclose);
    if (!fichier) {
        if (errno == ENOENT) return std::string("Fichier introuvable");
        if (errno == EACCES) return std::string("Accès au fichier refusé");
        return "Erreur E/S " + std::to_string(errno);
    }
    std::string contenu;
    char tampon[4096];
    std::size_t lus;
    while ((lus = std::fread(tampon, 1, sizeof tampon, fichier.get())) > 0) {
        contenu.append(tampon, lus);
        // Checked after each block, so no more than the limit and one block is ever held.
        if (static_cast<long>(contenu.size()) > TailleMaxFichier)
            return std::string("Partie endommagée : le fichier est bien trop grand.");
    }
    // fread returns 0 both at the end and on an error, and only ferror tells them apart.
    if (std::ferror(fichier.get())) return "Erreur E/S " + std::to_string(errno);
    return LirePartie(contenu);
}
