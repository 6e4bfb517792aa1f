#include "rules/encodage.h"
#include "rules/fen.h"
#include "rules/pdn.h"
#include "rules/resultats.h"
#include "rules/texte.h"
#include "rules/traduisible.h"

#include <algorithm>
#include <cctype>

namespace Dames {

namespace {

constexpr std::string_view Blancs = " \t\n\v\f\r";
// What ends a word of the move text besides a blank: a tag, a comment, a variation.
constexpr std::string_view FinsDeMot = " \t\n\v\f\r[{(;)";

struct ErreurPdn {
    std::string raison;
};

// Reads the text from start to end, each game closed by its result or by the tags of the next.
class Lecteur {
public:
    explicit Lecteur(std::string_view texte) : texte_(texte) {}

    std::vector<PartiePdn> Lire() {
        while (Sauter(Blancs) < texte_.size()) {
            const char c = texte_[i_];
            if (c == '[') Etiquette();
            else if (c == '{') Commentaire();
            else if (c == ';' || (c == '%' && DebutDeLigne())) SauterLigne();
            else if (c == '(') Variante();
            else if (c == ')')
                Refuser(Traduire(QT_TRANSLATE_NOOP(
                    "Quadrelle", "« ) » ferme une variante qui n'a pas été ouverte.")));
            else Mot();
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
        if (!courante_.coups.empty()) Clore();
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

    void Commentaire() {
        const std::size_t fin = texte_.find('}', i_);
        if (fin == std::string_view::npos)
            Refuser(Traduire(
                QT_TRANSLATE_NOOP("Quadrelle", "le commentaire « { » n'est jamais fermé.")));
        i_ = fin + 1;
    }

    // A variation, which may hold others and comments, is another line of play: set aside.
    void Variante() {
        const std::size_t debut = i_;
        int profondeur = 0;
        do {
            const char c = texte_[i_];
            if (c == '{') {
                Commentaire();
                continue;
            }
            if (c == '(') ++profondeur;
            else if (c == ')') --profondeur;
            ++i_;
        } while (profondeur > 0 && i_ < texte_.size());
        if (profondeur > 0) {
            i_ = debut;
            Refuser(
                Traduire(QT_TRANSLATE_NOOP("Quadrelle", "la variante « ( » n'est jamais fermée.")));
        }
    }

    // A move, with or without its number ("12.", "12...") and its marks ("!", "?!"); a
    // numeric annotation ("$3"); or the result that ends the game.
    void Mot() {
        const std::size_t fin = std::min(texte_.find_first_of(FinsDeMot, i_), texte_.size());
        std::string_view mot = texte_.substr(i_, fin - i_);
        i_ = fin;
        // "$3", or the dots some write for White's move before Black's: "12. ... 28x19".
        if (mot.starts_with('$') || mot.find_first_not_of('.') == std::string_view::npos) return;
        const std::size_t chiffres = mot.find_first_not_of("0123456789");
        if (chiffres != 0 && chiffres != std::string_view::npos && mot[chiffres] == '.')
            mot.remove_prefix(std::min(mot.find_first_not_of('.', chiffres), mot.size()));
        while (!mot.empty() && (mot.back() == '!' || mot.back() == '?')) mot.remove_suffix(1);
        if (mot.empty()) return;
        if (const auto resultat = ResultatLu(mot)) {
            courante_.fin = *resultat;
            Clore();
        } else courante_.coups.emplace_back(mot);
    }

    void Clore() {
        if (!courante_.etiquettes.empty() || !courante_.coups.empty() || !courante_.fin.empty()) {
            if (parties_.size() == MaxPartiesPdn)
                Refuser(Traduire(QT_TRANSLATE_NOOP("Quadrelle",
                                                   "le texte a plus de %1 parties : un recueil de "
                                                   "parties en tient bien moins."),
                                 {EnChiffres(MaxPartiesPdn)}));
            parties_.push_back(std::move(courante_));
        }
        courante_ = {};
    }

    std::string_view texte_;
    std::size_t i_ = 0;
    PartiePdn courante_;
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
