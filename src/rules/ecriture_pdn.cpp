/*
 * Writes games as PDN text in two stages. PartieEcrite replays a game's moves to note each one in
 * the position it is played from, which gives a PartiePdn; EcrirePdn then turns that into tag
 * lines, a blank line and the move text. For the move text, Mots and MotsDeVariante call each
 * other to flatten the tree of variations into words, which Paragraphe wraps into lines. The
 * Effort is passed by reference through the noting of all the games, so they share one budget.
 */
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

// Quotes and backslashes get a backslash before them, or a quote in the value would end it early:
// a"b is written "a\"b".
std::string Ligne(std::string_view nom, std::string_view valeur) {
    std::string ligne = "[" + std::string(nom) + " \"";
    for (const char c : valeur) {
        if (c == '"' || c == '\\') ligne += '\\';
        ligne += c;
    }
    return ligne + "\"]\n";
}

// The first tag of that name, or null. The pointer leads into the game and lives no longer than it
// does.
const std::string* Valeur(const Partie& partie, std::string_view nom) {
    for (const Etiquette& etiquette : partie.etiquettes)
        if (etiquette.nom == nom) return &etiquette.valeur;
    return nullptr;
}

// Tells which of the game's own tags the last loop of Etiquettes must leave out.
bool Usuelle(std::string_view nom) {
    return std::any_of(Usuelles.begin(),
                       Usuelles.end(),
                       [nom](const EtiquetteUsuelle& e) { return e.nom == nom; }) ||
           EtiquetteDeChamp(nom);
}

std::vector<Etiquette> Etiquettes(const Partie& partie) {
    std::vector<Etiquette> etiquettes;
    for (const EtiquetteUsuelle& usuelle : Usuelles) {
        // A tag present with an empty value is kept empty; only an absent one gets the unknown
        // form.
        const std::string* valeur = Valeur(partie, usuelle.nom);
        etiquettes.push_back(
            Etiquette{std::string(usuelle.nom), valeur ? *valeur : std::string(usuelle.inconnue)});
    }
    // Taken from the game's fields, not from its list of tags, so that the tags agree with the
    // moves written.
    etiquettes.push_back({"Result", partie.resultat});
    etiquettes.push_back({"GameType", "20"});
    if (partie.regles == Regles::Classiques)
        etiquettes.push_back(
            Etiquette{std::string(EtiquetteRegles), std::string(NomDesRegles(Regles::Classiques))});
    // Written only for another starting position; without the tag, the game starts from the usual
    // one.
    if (partie.depart != PositionDeDepart())
        etiquettes.push_back({"FEN", EcrireFen(partie.depart)});
    // The remaining tags follow in their own order; the filter keeps those dealt with above from
    // appearing twice.
    for (const Etiquette& etiquette : partie.etiquettes)
        if (!Usuelle(etiquette.nom)) etiquettes.push_back(etiquette);
    return etiquettes;
}

// A word of the move text; a comment after ";" ends its line.
struct Mot {
    std::string texte;
    bool finDeLigne = false;
};

// Characters, not bytes: a comment in French is as wide as it reads.
std::size_t Largeur(std::string_view texte) {
    return static_cast<std::size_t>(std::count_if(texte.begin(), texte.end(), [](char c) {
        // In UTF-8, bytes of the form 10xxxxxx continue a character and are not counted: "é" is
        // two bytes, C3 A9, and counts for one.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Words joined by blanks into lines of at most LargeurLigne characters. A line never begins
// with "%", which would make it a line of escaped data.
class Paragraphe {
public:
    void Ajouter(const Mot& mot) {
        const std::size_t largeur = Largeur(mot.texte);
        // The 1 is the joining blank: after 77 characters a word of 2 makes 80 and stays, a word
        // of 3 goes to the next line. Words are never split, so one wider than the limit has a
        // line to itself, and one starting with "%" stays on the current line even past the limit.
        if (!ligne_.empty() && largeur_ + 1 + largeur > LargeurLigne && !mot.texte.starts_with('%'))
            Couper();
        largeur_ += (ligne_.empty() ? 0 : 1) + largeur;
        ligne_ += (ligne_.empty() ? "" : " ") + mot.texte;
        // Whatever followed on the same line would be read as part of the ";" comment.
        if (mot.finDeLigne) Couper();
    }
    std::string Texte() const { return texte_ + ligne_ + '\n'; }

private:
    void Couper() {
        texte_ += ligne_ + '\n';
        ligne_.clear();
        largeur_ = 0;
    }
    std::string texte_, ligne_;
    std::size_t largeur_ = 0;
};

// In braces, or after ";" when it holds a brace, as it was read.
Mot Commentaire(const std::string& commentaire) {
    // A "}" inside braces would close the comment too soon, so "a}b" becomes ";a}b" and must end
    // its line.
    if (commentaire.find('}') == std::string::npos) return {"{" + commentaire + "}"};
    return {";" + commentaire, true};
}

void Mots(const LignePdn& ligne, std::vector<Mot>& mots);

// "(" and ")" around the variation's words, ")" on a line of its own after a ";" comment.
void MotsDeVariante(const LignePdn& variante, std::vector<Mot>& mots) {
    // Gathered apart so that the parentheses join the first and last words, and no line break
    // comes between: "12. 32-28", "19-23" become "(12. 32-28", "19-23)".
    std::vector<Mot> dedans;
    Mots(variante, dedans);
    if (dedans.empty()) return mots.push_back({"()"});
    dedans.front().texte.insert(0, "(");
    if (dedans.back().finDeLigne) dedans.push_back({")"});
    else dedans.back().texte += ')';
    mots.insert(mots.end(), dedans.begin(), dedans.end());
}

// "12. 32-28", "19-23"; Black's move numbered "12... 19-23" when it opens the line or follows a
// comment or a variation. A number stays with its move on one line.
void Mots(const LignePdn& ligne, std::vector<Mot>& mots) {
    for (const std::string& commentaire : ligne.commentaires)
        mots.push_back(Commentaire(commentaire));
    // True at first, so that a line opened by Black shows its number.
    bool numeroter = true;
    for (std::size_t k = 0; k < ligne.coups.size(); ++k) {
        const CoupPdn& coup = ligne.coups[k];
        for (const std::string& commentaire : coup.avant) mots.push_back(Commentaire(commentaire));
        const LignePdn::Numero numero = ligne.NumeroDu(k);
        std::string texte = coup.texte;
        // Number and move form one word, which Paragraphe cannot break.
        if (numero.camp == Camp::Blanc) texte = std::to_string(numero.numero) + ". " + texte;
        else if (numeroter || !coup.avant.empty())
            texte = std::to_string(numero.numero) + "... " + texte;
        mots.push_back({texte});
        for (const int nag : coup.nags) mots.push_back({"$" + std::to_string(nag)});
        for (const std::string& commentaire : coup.apres) mots.push_back(Commentaire(commentaire));
        for (const LignePdn& variante : coup.variantes) MotsDeVariante(variante, mots);
        // Comments and variations interrupt the line, so Black's answer must repeat the number:
        // "12. 32-28 {...} 12... 19-23". The "$" marks do not.
        numeroter = !coup.apres.empty() || !coup.variantes.empty();
    }
}

} // namespace

std::optional<PartiePdn> PartieEcrite(const Partie& partie, Effort& effort) {
    PartiePdn ecrite;
    ecrite.etiquettes = Etiquettes(partie);
    // NumeroDu counts from this side: with Black to move first, move 0 is Black's and move 1 is
    // White's under the next number.
    ecrite.ligne.camp = partie.depart.trait;
    Position position = partie.depart;
    for (const Coup& coup : partie.coups) {
        // Noted before it is played, since the notation is worked out from the position the move
        // starts from.
        std::optional<std::string> texte = NoterCoupDeLaPartie(coup, position, effort);
        if (!texte) return std::nullopt;
        CoupPdn ecrit;
        ecrit.texte = std::move(*texte);
        ecrite.ligne.coups.push_back(std::move(ecrit));
        position.Jouer(coup);
    }
    ecrite.fin = partie.resultat;
    return ecrite;
}

std::string EcrirePdn(const PartiePdn& partie) {
    std::string texte;
    for (const Etiquette& etiquette : partie.etiquettes)
        texte += Ligne(etiquette.nom, etiquette.valeur);
    std::vector<Mot> mots;
    Mots(partie.ligne, mots);
    // The result closes the move text as its last word, and wraps like the others.
    if (!partie.fin.empty()) mots.push_back({partie.fin});
    Paragraphe paragraphe;
    for (const Mot& mot : mots) paragraphe.Ajouter(mot);
    return texte + "\n" + paragraphe.Texte();
}

std::string EcrirePdn(const std::vector<PartiePdn>& parties) {
    std::string texte;
    // Each game's text ends with a line break, so one more leaves a blank line between two games
    // and none before the first.
    for (const PartiePdn& partie : parties)
        texte += (texte.empty() ? "" : "\n") + EcrirePdn(partie);
    return texte;
}

std::string EcrirePdn(const Partie& partie) { return EcrirePdn(std::vector<Partie>{partie}); }

std::string EcrirePdn(const std::vector<Partie>& parties) {
    // The largest budget there is stands for no limit.
    Effort sansFin(std::numeric_limits<std::uint64_t>::max());
    return *EcrirePdn(parties, sansFin);
}

std::optional<std::string> EcrirePdn(const std::vector<Partie>& parties, Effort& effort) {
    std::vector<PartiePdn> ecrites;
    for (const Partie& partie : parties) {
        std::optional<PartiePdn> ecrite = PartieEcrite(partie, effort);
        // One game that cannot be noted gives up the whole text: the caller gets all the games or
        // nothing.
        if (!ecrite) return std::nullopt;
        ecrites.push_back(std::move(*ecrite));
    }
    return EcrirePdn(ecrites);
}

} // namespace Dames
