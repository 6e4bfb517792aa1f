#include "match/joueurs.h"
#include "analysis/commun.h"
#include "expert/force.h"
#include "expert/poids.h"
#include "expert/temps.h"
#include "game/board/passerelle.h"
#include "game/tas.h"
#include "match/joueur_hub.h"
#include "rules/generation.h"

#include <charconv>
#include <chrono>

namespace {

struct Sans {
    bool finales = false;
    bool livre = false;
};

using Millisecondes = std::chrono::milliseconds;

// A clock for the game: so much time, given again every so many moves if told, and so much
// added after each move.
struct Cadence {
    Millisecondes temps{0};
    int coups = 0;
    Millisecondes increment{0};
};

class JoueurExpert : public Joueur {
public:
    JoueurExpert(Expert::Limites limites, std::optional<Cadence> pendule, Dames::Regles regles,
                 std::string nom, std::unique_ptr<Expert::Poids> poids, bool aLaMain, Sans sans,
                 int force, int fils)
        : moteur_(TailleTableMo), limites_(limites), pendule_(pendule), regles_(regles),
          nom_(std::move(nom)), poids_(std::move(poids)), force_(force) {
        if (poids_ || aLaMain) moteur_.ChoisirPoids(poids_.get());
        if (sans.finales) moteur_.UtiliserFinales(nullptr);
        if (sans.livre) moteur_.UtiliserLivre(nullptr);
        moteur_.ChoisirFils(fils);
    }

    // The game's number sets the step's noise: each game replays whichever thread plays it.
    void NouvellePartie(std::uint32_t graine) override {
        moteur_.NouvellePartie();
        moteur_.ChoisirForce(force_, graine);
        reste_ = pendule_ ? pendule_->temps : Millisecondes{0};
        joues_ = 0;
        tombe_ = false;
    }
    // On a clock, each move takes its share of what is left, as in a game over Hub.
    std::optional<Dames::Coup> Jouer(const Dames::SuiviNulle& partie) override {
        Expert::Limites limites = limites_;
        if (pendule_) {
            const int avantControle =
                pendule_->coups > 0 ? pendule_->coups - joues_ % pendule_->coups : 0;
            limites = Expert::LimitesDuCoup({reste_, pendule_->increment, avantControle},
                                            partie.Actuelle());
        }
        const auto debut = std::chrono::steady_clock::now();
        const auto resultat =
            moteur_.Chercher(partie.Actuelle(), regles_, partie.Historique(), limites);
        if (pendule_) Decompter(std::chrono::steady_clock::now() - debut);
        if (!resultat.trouve) return std::nullopt;
        return resultat.coup;
    }
    std::string Nom() const override { return nom_; }
    bool HorsDuTemps() const override { return tombe_; }

private:
    // The flag falls when the move ends past the time left; then come the increment and, at
    // the control, the next period's time.
    void Decompter(std::chrono::steady_clock::duration duree) {
        reste_ -= std::chrono::duration_cast<Millisecondes>(duree);
        if (reste_ < Millisecondes{0}) tombe_ = true;
        reste_ += pendule_->increment;
        ++joues_;
        if (pendule_->coups > 0 && joues_ % pendule_->coups == 0) reste_ += pendule_->temps;
    }

    static constexpr std::size_t TailleTableMo = 32;
    Expert::Moteur moteur_;
    Expert::Limites limites_;
    std::optional<Cadence> pendule_; // if it plays on a clock
    Millisecondes reste_{0};
    int joues_ = 0;
    bool tombe_ = false;
    Dames::Regles regles_;
    std::string nom_;
    std::unique_ptr<Expert::Poids> poids_;
    int force_;
};

// The first field of a text and the rest after its colon.
std::pair<std::string, std::string> Couper(const std::string& texte) {
    const auto fin = texte.find(':');
    if (fin == std::string::npos) return {texte, ""};
    return {texte.substr(0, fin), texte.substr(fin + 1)};
}

// "MS", "MS/COUPS", "MS+INC" or "MS/COUPS+INC", all above 0.
std::optional<Cadence> LireCadence(std::string texte) {
    Cadence cadence;
    if (const auto plus = texte.find('+'); plus != std::string::npos) {
        const auto increment = Valeur(texte.substr(plus + 1), "");
        if (!increment) return std::nullopt;
        cadence.increment = Millisecondes(*increment);
        texte.erase(plus);
    }
    if (const auto barre = texte.find('/'); barre != std::string::npos) {
        const auto coups = Valeur(texte.substr(barre + 1), "");
        if (!coups) return std::nullopt;
        cadence.coups = *coups;
        texte.erase(barre);
    }
    const auto temps = Valeur(texte, "");
    if (!temps) return std::nullopt;
    cadence.temps = Millisecondes(*temps);
    return cadence;
}

// ":fils=N" taken out of the text, 1 when it is not there; nothing when N is not a number of
// threads.
std::optional<int> OterFils(std::string& texte) {
    const auto ici = texte.find(":fils=");
    if (ici == std::string::npos) return 1;
    const auto fin = std::min(texte.find(':', ici + 1), texte.size());
    const auto fils = Valeur(texte.substr(ici + 1, fin - ici - 1), "fils=");
    texte.erase(ici, fin - ici);
    if (!fils || *fils > Expert::FilsMax) return std::nullopt;
    return fils;
}

std::optional<Expert::Limites> LireLimite(const std::string& limite) {
    Expert::Limites limites;
    if (const auto temps = Valeur(limite, "temps="))
        limites.temps = std::chrono::milliseconds(*temps);
    else if (const auto profondeur = Valeur(limite, "profondeur="))
        limites.profondeur = *profondeur;
    else if (const auto noeuds = Valeur(limite, "noeuds="))
        limites.noeuds = static_cast<std::uint64_t>(*noeuds);
    else return std::nullopt;
    return limites;
}

// "expert:[force=N:]LIMITE[:main|:poids=FICHIER][:sans-finales][:sans-livre][:fils=N]": the
// engine at a step of its ladder (the whole engine unless told), at a time, a depth or a number
// of nodes a move or on a clock (pendule=MS[/COUPS][+INC]: so many milliseconds for the game or
// for so many moves, so many added after each), with the weights built in, the hand-written
// evaluation, or the weights of a file; without the endgame tables, without the opening book;
// on N threads. A step with a budget of its own needs no limit.
std::variant<std::unique_ptr<Joueur>, std::string> CreerExpert(const std::string& nom,
                                                               Dames::Regles regles) {
    const std::string forme =
        "Un joueur expert est « expert:temps=MS », « expert:profondeur=N », "
        "« expert:noeuds=N » ou « expert:pendule=MS[/COUPS][+INC] », précédé ou non de "
        "« force=N: » et suivi ou non de « :main » ou « :poids=FICHIER », de « :sans-finales », "
        "« :sans-livre », « :fils=N » (de 1 à " +
        std::to_string(Expert::FilsMax) + "), pas « " + nom + " ».";
    std::string texte = nom;
    const auto fils = OterFils(texte);
    if (!fils) return forme;
    Sans sans;
    for (auto [option, drapeau] :
         {std::pair{":sans-finales", &sans.finales}, std::pair{":sans-livre", &sans.livre}})
        if (const auto ici = texte.find(option); ici != std::string::npos) {
            *drapeau = true;
            texte.erase(ici, std::string_view(option).size());
        }
    auto [limite, suite] = Couper(texte.substr(7));
    int force = Expert::ForceComplete;
    if (limite.starts_with("force=")) {
        const auto lue = Expert::LireForce(std::string_view(limite).substr(6));
        if (!lue) return Expert::RefusForce(limite.substr(6));
        force = *lue;
        std::tie(limite, suite) = Couper(suite);
    }
    const bool borne = Expert::ForceDe(force).noeuds > 0 || Expert::ForceDe(force).profondeur > 0;
    const auto pendule =
        limite.starts_with("pendule=") ? LireCadence(limite.substr(8)) : std::nullopt;
    const auto limites = (limite.empty() && borne) || pendule ? std::optional(Expert::Limites{})
                                                              : LireLimite(limite);
    if (!limites) return forme;
    std::unique_ptr<Expert::Poids> poids;
    if (suite.starts_with("poids=")) {
        auto lus = Expert::ChargerPoids(suite.substr(6));
        if (auto* erreur = std::get_if<std::string>(&lus)) return *erreur;
        poids = Expert::Deplier(std::get<std::vector<std::int16_t>>(lus));
    } else if (!suite.empty() && suite != "main") {
        return forme;
    }
    return std::make_unique<JoueurExpert>(
        *limites, pendule, regles, nom, std::move(poids), suite == "main", sans, force, *fils);
}

// The classic computer plays its turn in a game object without a screen, as "analyse ordi"
// does, on the board converted with the computer on the side to move; its move is the legal
// move that leads to the board it leaves.
class JoueurClassique : public Joueur {
public:
    explicit JoueurClassique(int niveau) : niveau_(static_cast<std::uint8_t>(niveau)) {}

    void NouvellePartie(std::uint32_t graine) override { graine_ = graine; }
    std::optional<Dames::Coup> Jouer(const Dames::SuiviNulle& partie) override;
    std::string Nom() const override { return "niveau=" + std::to_string(niveau_); }
    std::optional<Dames::Regles> SesRegles() const override { return Dames::Regles::Classiques; }

private:
    std::uint8_t niveau_;
    std::uint32_t graine_ = 0;
};

std::optional<Dames::Coup> JoueurClassique::Jouer(const Dames::SuiviNulle& partie) {
    const Dames::Position& avant = partie.Actuelle();
    const Dames::Camp ordi = avant.trait;
    const Dames::Camp joueur = Dames::Adversaire(ordi);
    const bool inverse = joueur == Dames::Camp::Noir;
    PartieSauvegardee sauvegarde;
    sauvegarde.Plateau = Dames::PlateauDeLaPosition(avant, inverse);
    sauvegarde.CouleurInverse = inverse;
    sauvegarde.Niveau = niveau_;
    sauvegarde.TasJoueur = CompterTas(sauvegarde.Plateau, PionJoueur, DameJoueur);
    sauvegarde.TasOrdi = CompterTas(sauvegarde.Plateau, PionOrdi, DameOrdi);

    PlateformeAnalyse plateforme;
    plateforme.graine = graine_++;
    TFeuilleDamier jeu(plateforme);
    plateforme.jeu = &jeu;
    jeu.PoserPartie(sauvegarde, "");
    jeu.Vitesse = 0;
    jeu.TourOrdinateur();
    auto apres = Dames::PositionDuPlateau(jeu.Plateau, inverse, joueur);
    if (!apres) return std::nullopt;
    // The game crowns the computer's man on the far row when the player's turn begins.
    apres->dames |= apres->De(ordi) & Dames::RangeesDames[Dames::Indice(ordi)];
    return CoupEntre(avant, *apres, Dames::Regles::Classiques);
}

} // namespace

std::optional<Dames::Coup> CoupEntre(const Dames::Position& avant, const Dames::Position& apres,
                                     Dames::Regles regles) {
    Dames::ListeCoups legaux;
    Dames::GenererCoups(avant, regles, legaux);
    for (const Dames::Coup& coup : legaux) {
        Dames::Position essai = avant;
        essai.Jouer(coup);
        if (essai == apres) return coup;
    }
    return std::nullopt;
}

std::optional<int> Valeur(const std::string& texte, const std::string& prefixe) {
    if (!texte.starts_with(prefixe)) return std::nullopt;
    int valeur = 0;
    const char* fin = texte.data() + texte.size();
    const auto [lu, erreur] = std::from_chars(texte.data() + prefixe.size(), fin, valeur);
    if (erreur != std::errc() || lu != fin || valeur <= 0) return std::nullopt;
    return valeur;
}

std::variant<std::unique_ptr<Joueur>, std::string> CreerJoueur(const std::string& texte,
                                                               Dames::Regles regles) {
    if (texte.starts_with("hub:")) return CreerJoueurHub(texte);
    if (const auto niveau = Valeur(texte, "niveau="); niveau && *niveau <= 3)
        return std::make_unique<JoueurClassique>(*niveau);
    if (texte.starts_with("expert:")) return CreerExpert(texte, regles);
    return "Un joueur est « niveau=1 » à « niveau=3 », « expert:temps=MS », "
           "« expert:profondeur=N », « expert:noeuds=N », « expert:force=N » ou "
           "« hub:temps=MS:PROGRAMME », pas « " +
           texte + " ».";
}
