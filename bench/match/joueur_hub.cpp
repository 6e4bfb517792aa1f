#include "match/joueur_hub.h"
#include "match/programme.h"
#include "protocols/cases_texte.h"
#include "protocols/hub_texte.h"

#include <cstdio>
#include <iostream>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;
using Protocoles::LigneHub;

// Beyond its own time, what a program may take to answer before it counts as silent.
constexpr auto Marge = 10s;
constexpr auto AttenteSansTemps = 120s;

class JoueurHub : public Joueur {
public:
    JoueurHub(std::string chemin, std::string niveau, std::string nom,
              std::chrono::milliseconds attente)
        : chemin_(std::move(chemin)), niveau_(std::move(niveau)), nom_(std::move(nom)),
          attente_(attente) {}
    ~JoueurHub() override {
        if (programme_) programme_->Ecrire("quit");
    }

    // The program started, its handshake, then the level; else the French reason.
    std::string Demarrer();
    void NouvellePartie(std::uint32_t) override { programme_->Ecrire("new-game"); }
    std::optional<Dames::Coup> Jouer(const Dames::SuiviNulle& partie) override;
    std::string Nom() const override { return nom_; }
    std::optional<Dames::Regles> SesRegles() const override { return Dames::Regles::Officielles; }
    bool SansReponse() const override { return muet_; }

private:
    // A program that fell silent loses the game it was playing and is started again for the
    // next, so that one hang does not lose it the rest of the match.
    void Relancer();
    // Lines up to the one that begins with the word, which is returned; nothing when the
    // program falls silent first.
    std::optional<LigneHub> Attendre(const std::string& commande, std::chrono::milliseconds delai);
    std::string PositionEtCoups(const Dames::SuiviNulle& partie) const;

    std::string chemin_, niveau_, nom_;
    std::chrono::milliseconds attente_;
    std::unique_ptr<Programme> programme_;
    bool muet_ = false;
};

std::optional<LigneHub> JoueurHub::Attendre(const std::string& commande,
                                            std::chrono::milliseconds delai) {
    while (const auto ligne = programme_->Lire(delai)) {
        LigneHub lue = Protocoles::LireLigneHub(*ligne);
        if (lue.commande == "error") std::cerr << nom_ << " : " << *ligne << '\n';
        if (lue.commande == commande) return lue;
    }
    std::cerr << nom_ << " ne répond pas « " << commande << " ».\n";
    return std::nullopt;
}

std::string JoueurHub::Demarrer() {
    std::string erreur;
    programme_ = Programme::Lancer(chemin_, {"hub"}, erreur);
    if (!programme_) return erreur;
    programme_->Ecrire("hub");
    if (!Attendre("wait", Marge)) return nom_ + " ne se présente pas en Hub.";
    programme_->Ecrire("init");
    if (!Attendre("ready", Marge)) return nom_ + " ne se dit pas prêt.";
    programme_->Ecrire("level " + niveau_);
    return {};
}

void JoueurHub::Relancer() {
    std::cerr << nom_ << " ne répond plus : il perd cette partie et il est relancé.\n";
    // Its input closed, a program that stays is ended.
    programme_.reset();
    if (const std::string raison = Demarrer(); !raison.empty())
        throw std::runtime_error(nom_ + " ne redémarre pas : " + raison);
}

// The game since its last capture or man's move, which is all that a repetition needs:
// that position and the king moves that lead from it to the current one.
std::string JoueurHub::PositionEtCoups(const Dames::SuiviNulle& partie) const {
    const auto passees = partie.Historique();
    const Dames::Position& depart = passees.empty() ? partie.Actuelle() : passees.front();
    std::string coups;
    for (std::size_t k = 0; k < passees.size(); ++k) {
        const Dames::Position& suivante =
            k + 1 < passees.size() ? passees[k + 1] : partie.Actuelle();
        if (const auto coup = CoupEntre(passees[k], suivante, Dames::Regles::Officielles))
            coups += (coups.empty() ? "" : " ") + Protocoles::NoterCoupHub(*coup);
    }
    std::string ligne = "pos pos=" + Protocoles::EcrirePosition(depart, Protocoles::AlphabetHub);
    if (!coups.empty()) ligne += " moves=" + Protocoles::ValeurHub(coups);
    return ligne;
}

std::optional<Dames::Coup> JoueurHub::Jouer(const Dames::SuiviNulle& partie) {
    programme_->Ecrire(PositionEtCoups(partie));
    programme_->Ecrire("go think");
    const auto fin = Attendre("done", attente_);
    muet_ = !fin;
    if (muet_) {
        Relancer();
        return std::nullopt;
    }
    const auto texte = fin->Valeur("move");
    if (!texte) return std::nullopt;
    auto coup = Protocoles::LireCoupHub(*texte, partie.Actuelle());
    if (const auto* raison = std::get_if<std::string>(&coup)) {
        std::cerr << nom_ << " : " << *raison << '\n';
        return std::nullopt;
    }
    return std::get<Dames::Coup>(coup);
}

} // namespace

std::variant<std::unique_ptr<Joueur>, std::string> CreerJoueurHub(const std::string& texte) {
    const std::string forme =
        "Un joueur Hub est « hub:temps=MS:PROGRAMME », « hub:profondeur=N:PROGRAMME » ou "
        "« hub:noeuds=N:PROGRAMME », pas « " +
        texte + " ».";
    const auto fin = texte.find(':', 4);
    if (!texte.starts_with("hub:") || fin == std::string::npos) return forme;
    const std::string limite = texte.substr(4, fin - 4);
    const std::string chemin = texte.substr(fin + 1);
    std::string niveau;
    std::chrono::milliseconds attente = AttenteSansTemps;
    if (const auto temps = Valeur(limite, "temps=")) {
        char secondes[32];
        std::snprintf(secondes, sizeof secondes, "%.3f", *temps / 1000.0);
        niveau = std::string("move-time=") + secondes;
        attente = std::chrono::milliseconds(*temps) + Marge;
    } else if (const auto profondeur = Valeur(limite, "profondeur=")) {
        niveau = "depth=" + std::to_string(*profondeur);
    } else if (const auto noeuds = Valeur(limite, "noeuds=")) {
        niveau = "nodes=" + std::to_string(*noeuds);
    } else {
        return forme;
    }
    auto joueur = std::make_unique<JoueurHub>(chemin, niveau, texte, attente);
    if (std::string raison = joueur->Demarrer(); !raison.empty()) return raison;
    return joueur;
}
