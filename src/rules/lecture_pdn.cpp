#include "rules/encodage.h"
#include "rules/fen.h"
#include "rules/pdn.h"
#include "rules/resultats.h"
#include "rules/texte.h"
#include "rules/traduisible.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace Dames {

namespace {

constexpr std::string_view Blancs = " \t\n\v\f\r";
// What ends a word of the move text besides a blank: a tag, a comment, a variation.
constexpr std::string_view FinsDeMot = " \t\n\v\f\r[{(;)";

struct ErreurPdn {
    std::string raison;
};

// The marks players write after a move, and the numeric annotation each stands for.
struct MarqueEcrite {
    std::string_view marque;
    int nag;
};
constexpr std::array<MarqueEcrite, 6> Marques = {
    {{"!", 1}, {"?", 2}, {"!!", 3}, {"??", 4}, {"!?", 5}, {"?!", 6}}};
constexpr int NagMax = 255;
// Far past the moves of any game: a number beyond says nothing of one.
constexpr int NumeroMax = 100'000;

// The line being read, and the number written before its first move, if any.
struct EnLecture {
    LignePdn& ligne;
    int profondeur = 0;
    std::optional<int> numero;
    Camp camp = Camp::Blanc;
    std::size_t ouverture = 0; // where a variation's "(" is
};

// Who moves first in the game when its first move has no number: its FEN tag says.
Camp CampDuDepart(const PartiePdn& partie) {
    const auto fen = partie.Valeur("FEN");
    if (!fen) return Camp::Blanc;
    const auto position = LireFen(*fen);
    const auto* lue = std::get_if<Position>(&position);
    return lue ? lue->trait : Camp::Blanc;
}

// Reads the text from start to end, each game closed by its result or by the tags of the next.
class Lecteur {
public:
    explicit Lecteur(std::string_view texte) : texte_(texte) {}

    std::vector<PartiePdn> Lire() {
        while (Sauter(Blancs) < texte_.size()) {
            if (texte_[i_] == '[') Etiquette();
            else if (texte_[i_] == ')')
                Refuser(Traduire(QT_TRANSLATE_NOOP(
                    "Quadrelle", "« ) » ferme une variante qui n'a pas été ouverte.")));
            else Element(principale_);
        }
        Clore();
        return std::move(parties_);
    }

private:
    std::size_t Sauter(std::string_view quoi) {
        i_ = std::min(texte_.find_first_not_of(quoi, i_), texte_.size());
        return i_;
    }
    bool DebutDeLigne() const { return i_ == 0 || texte_[i_ - 1] == '\n'; }
    void SauterLigne() { i_ = std::min(texte_.find('\n', i_), texte_.size()); }

    [[noreturn]] void Refuser(const std::string& raison) const {
        throw ErreurPdn{ALaLigne(LigneDe(texte_, i_), raison)};
    }

    // [Nom "valeur"], where the value may hold \" and \\.
    void Etiquette() {
        const LignePdn& ligne = courante_.ligne;
        if (!ligne.coups.empty() || (!courante_.etiquettes.empty() && !ligne.commentaires.empty()))
            Clore();
        ++i_;
        Sauter(Blancs);
        const std::size_t debut = i_;
        while (i_ < texte_.size() &&
               (std::isalnum(static_cast<unsigned char>(texte_[i_])) || texte_[i_] == '_'))
            ++i_;
        const std::string nom(texte_.substr(debut, i_ - debut));
        Sauter(Blancs);
        if (nom.empty() || i_ >= texte_.size() || texte_[i_] != '"')
            Refuser(Traduire(
                QT_TRANSLATE_NOOP("Quadrelle", "une étiquette s'écrit [Nom \"valeur\"].")));
        std::string valeur;
        for (++i_; i_ < texte_.size() && texte_[i_] != '"'; ++i_) {
            if (texte_[i_] == '\\' && i_ + 1 < texte_.size()) ++i_;
            if (texte_[i_] == '\n')
                Refuser(Traduire(
                    QT_TRANSLATE_NOOP("Quadrelle", "la valeur de l'étiquette %1 n'est pas fermée."),
                    {nom}));
            valeur += texte_[i_];
        }
        ++i_;
        Sauter(Blancs);
        if (i_ >= texte_.size() || texte_[i_] != ']')
            Refuser(Traduire(
                QT_TRANSLATE_NOOP("Quadrelle", "l'étiquette %1 n'est pas fermée par « ] »."),
                {nom}));
        ++i_;
        courante_.etiquettes.push_back({nom, valeur});
    }

    // What may come in a line of moves, at i_.
    void Element(EnLecture& ligne) {
        const char c = texte_[i_];
        if (c == '{') Commenter(ligne, Commentaire());
        else if (c == ';') Commenter(ligne, CommentaireDeLigne());
        else if (c == '%' && DebutDeLigne()) SauterLigne();
        else if (c == '(') Variante(ligne);
        else Mot(ligne);
    }

    std::string Commentaire() {
        const std::size_t fin = texte_.find('}', i_);
        if (fin == std::string_view::npos)
            Refuser(Traduire(
                QT_TRANSLATE_NOOP("Quadrelle", "le commentaire « { » n'est jamais fermé.")));
        std::string commentaire(texte_.substr(i_ + 1, fin - i_ - 1));
        i_ = fin + 1;
        return commentaire;
    }

    // ";" and the rest of the line, without the carriage returns of a CR LF.
    std::string CommentaireDeLigne() {
        const std::size_t debut = i_ + 1;
        SauterLigne();
        std::string_view commentaire = texte_.substr(debut, i_ - debut);
        while (commentaire.ends_with('\r')) commentaire.remove_suffix(1);
        return std::string(commentaire);
    }

    // A comment belongs to the move before it; before a line's first move, to that move.
    static void Commenter(EnLecture& ligne, std::string commentaire) {
        if (ligne.ligne.coups.empty()) ligne.ligne.commentaires.push_back(std::move(commentaire));
        else ligne.ligne.coups.back().apres.push_back(std::move(commentaire));
    }

    // A variation hangs on the move before it, and starts at that move's number unless it
    // writes its own.
    void Variante(EnLecture& ligne) {
        if (ligne.ligne.coups.empty())
            Refuser(
                Traduire(QT_TRANSLATE_NOOP("Quadrelle", "une variante « ( » ne suit aucun coup.")));
        if (ligne.profondeur >= ProfondeurMaxVariantes)
            Refuser(Traduire(QT_TRANSLATE_NOOP("Quadrelle",
                                               "les variantes s'emboîtent plus de %1 fois : une "
                                               "partie annotée en a bien moins."),
                             {std::to_string(ProfondeurMaxVariantes)}));
        const std::size_t debut = i_++;
        const LignePdn::Numero numero = ligne.ligne.NumeroDu(ligne.ligne.coups.size() - 1);
        LignePdn variante{numero.numero, numero.camp, {}, {}};
        EnLecture dedans{variante, ligne.profondeur + 1, std::nullopt, Camp::Blanc, debut};
        while (Sauter(Blancs) < texte_.size() && texte_[i_] != ')' && texte_[i_] != '[')
            Element(dedans);
        if (i_ >= texte_.size() || texte_[i_] != ')') RefuserOuverte(debut);
        ++i_;
        ligne.ligne.coups.back().variantes.push_back(std::move(variante));
    }

    // A move, with or without its number ("12.", "12...") and its marks ("!", "?!"); a mark
    // or a numeric annotation ("$3") alone; or the result that ends the game.
    void Mot(EnLecture& ligne) {
        const std::size_t fin = std::min(texte_.find_first_of(FinsDeMot, i_), texte_.size());
        std::string_view mot = texte_.substr(i_, fin - i_);
        i_ = fin;
        mot = SansNumeros(ligne, mot);
        if (mot.starts_with('$')) return Annoter(ligne, Nag(mot), mot);
        const std::size_t marque = mot.find_last_not_of("!?") + 1;
        const std::string_view marques = mot.substr(marque);
        mot.remove_suffix(marques.size());
        // A mark on a result says nothing of a move.
        if (const auto resultat = ResultatLu(mot)) return Finir(ligne, *resultat);
        // The dots some write for White's move before Black's: "12. ... 28x19".
        if (!mot.empty() && mot.find_first_not_of('.') == std::string_view::npos) {
            if (ligne.numero && ligne.ligne.coups.empty()) ligne.camp = Camp::Noir;
        } else if (!mot.empty()) {
            Jouer(ligne, mot);
        }
        if (!marques.empty()) Annoter(ligne, NagDeLaMarque(marques), marques);
    }

    // The numbers before a move, "12." or "12...": the first move of a line takes the last.
    std::string_view SansNumeros(EnLecture& ligne, std::string_view mot) const {
        for (;;) {
            const std::size_t chiffres = mot.find_first_not_of("0123456789");
            if (chiffres == 0 || chiffres == std::string_view::npos || mot[chiffres] != '.')
                return mot;
            const std::size_t points =
                std::min(mot.find_first_not_of('.', chiffres), mot.size()) - chiffres;
            if (ligne.ligne.coups.empty()) {
                int numero = 0;
                const auto lu = std::from_chars(mot.data(), mot.data() + chiffres, numero);
                if (lu.ec != std::errc{} || numero < 1 || numero > NumeroMax)
                    Refuser(Traduire(QT_TRANSLATE_NOOP("Quadrelle",
                                                       "%1 n'est pas un numéro de coup (de 1 "
                                                       "à %2)."),
                                     {Cite(mot.substr(0, chiffres)), EnChiffres(NumeroMax)}));
                ligne.numero = numero;
                ligne.camp = points == 1 ? Camp::Blanc : Camp::Noir;
            }
            mot.remove_prefix(chiffres + points);
        }
    }

    int Nag(std::string_view mot) const {
        int nag = -1;
        const auto lu = std::from_chars(mot.data() + 1, mot.data() + mot.size(), nag);
        if (lu.ec != std::errc{} || lu.ptr != mot.data() + mot.size() || nag < 0 || nag > NagMax)
            Refuser(Traduire(QT_TRANSLATE_NOOP("Quadrelle",
                                               "%1 n'est pas une annotation numérique ($0 à "
                                               "$%2)."),
                             {Cite(mot), std::to_string(NagMax)}));
        return nag;
    }

    int NagDeLaMarque(std::string_view marques) const {
        for (const MarqueEcrite& ecrite : Marques)
            if (ecrite.marque == marques) return ecrite.nag;
        Refuser(Traduire(QT_TRANSLATE_NOOP("Quadrelle",
                                           "%1 n'est pas une annotation : !, ?, !!, ??, !? ou "
                                           "?!."),
                         {Cite(marques)}));
    }

    void Annoter(EnLecture& ligne, int nag, std::string_view ecrite) const {
        if (ligne.ligne.coups.empty())
            Refuser(Traduire(QT_TRANSLATE_NOOP("Quadrelle", "l'annotation %1 ne suit aucun coup."),
                             {Cite(ecrite)}));
        ligne.ligne.coups.back().nags.push_back(nag);
    }

    // The first move of a line takes its number, and the comments written before it.
    void Jouer(EnLecture& ligne, std::string_view texte) {
        LignePdn& lue = ligne.ligne;
        if (lue.coups.empty()) {
            if (ligne.numero) {
                lue.numero = *ligne.numero;
                lue.camp = ligne.camp;
            } else if (ligne.profondeur == 0) {
                lue.camp = CampDuDepart(courante_);
            }
        }
        CoupPdn coup;
        coup.texte = texte;
        if (lue.coups.empty()) coup.avant = std::exchange(lue.commentaires, {});
        lue.coups.push_back(std::move(coup));
    }

    [[noreturn]] void RefuserOuverte(std::size_t ouverture) {
        i_ = ouverture;
        Refuser(Traduire(QT_TRANSLATE_NOOP("Quadrelle", "la variante « ( » n'est jamais fermée.")));
    }

    // The result ends the game, never a variation: one that a result follows is left open,
    // unless a ")" closes it further on.
    void Finir(const EnLecture& ligne, std::string_view resultat) {
        if (ligne.profondeur > 0 && texte_.find(')', i_) == std::string_view::npos)
            RefuserOuverte(ligne.ouverture);
        if (ligne.profondeur > 0)
            Refuser(
                Traduire(QT_TRANSLATE_NOOP("Quadrelle", "le résultat %1 est dans une variante."),
                         {Cite(resultat)}));
        courante_.fin = resultat;
        Clore();
    }

    // Comments after the last game's result are its own.
    void Clore() {
        PartiePdn& partie = courante_;
        if (!partie.etiquettes.empty() || !partie.ligne.coups.empty() || !partie.fin.empty()) {
            if (parties_.size() == MaxPartiesPdn)
                Refuser(Traduire(QT_TRANSLATE_NOOP("Quadrelle",
                                                   "le texte a plus de %1 parties : un recueil de "
                                                   "parties en tient bien moins."),
                                 {EnChiffres(MaxPartiesPdn)}));
            parties_.push_back(std::move(partie));
        } else if (!partie.ligne.commentaires.empty() && !parties_.empty()) {
            LignePdn& derniere = parties_.back().ligne;
            auto& commentaires =
                derniere.coups.empty() ? derniere.commentaires : derniere.coups.back().apres;
            for (std::string& commentaire : partie.ligne.commentaires)
                commentaires.push_back(std::move(commentaire));
        }
        courante_ = {};
        principale_.numero.reset();
        principale_.camp = Camp::Blanc;
    }

    std::string_view texte_;
    std::size_t i_ = 0;
    PartiePdn courante_;
    EnLecture principale_{courante_.ligne, 0, std::nullopt, Camp::Blanc, 0};
    std::vector<PartiePdn> parties_;
};

std::variant<std::vector<PartiePdn>, std::string> LireTexte(std::string_view texte) {
    if (SansBlancs(texte).empty())
        return QT_TRANSLATE_NOOP("Quadrelle", "Le texte est vide : ni position FEN ni partie PDN.");
    try {
        std::vector<PartiePdn> parties = Lecteur(texte).Lire();
        if (parties.empty())
            return QT_TRANSLATE_NOOP("Quadrelle",
                                     "Ce texte ne contient aucune partie : ni étiquette ni coup.");
        return parties;
    } catch (const ErreurPdn& erreur) {
        return erreur.raison;
    }
}

} // namespace

std::optional<std::string> PartiePdn::Valeur(std::string_view nom) const {
    const auto etiquette = std::find_if(
        etiquettes.begin(), etiquettes.end(), [nom](const Etiquette& e) { return e.nom == nom; });
    if (etiquette == etiquettes.end()) return std::nullopt;
    return etiquette->valeur;
}

std::string PartiePdn::ResultatEcrit() const {
    return Valeur("Result").value_or(fin.empty() ? "*" : fin);
}

std::variant<std::vector<PartiePdn>, std::string> LirePdn(std::string_view octets) {
    std::string texte;
    if (auto erreur = EnUtf8(octets, texte)) return *erreur;
    return LireTexte(texte);
}

std::variant<std::vector<PartiePdn>, std::string> LireFenOuPdn(std::string_view octets) {
    std::string texte;
    if (auto erreur = EnUtf8(octets, texte)) return *erreur;
    if (!RessembleAFen(texte)) return LireTexte(texte);
    const auto position = LireFen(texte);
    if (const auto* erreur = std::get_if<std::string>(&position)) return *erreur;
    PartiePdn partie;
    partie.etiquettes.push_back({"FEN", EcrireFen(std::get<Position>(position))});
    return std::vector<PartiePdn>{partie};
}

} // namespace Dames
