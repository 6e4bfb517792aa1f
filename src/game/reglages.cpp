#include "game/feuille_damier.h"

#include <charconv>

namespace {

// The background items' tags and the words that store them.
struct Fond {
    int tag;
    const char* mot;
};
constexpr Fond Fonds[] = {
    {1, Reglage::BoisClair},
    {2, Reglage::BoisFonce},
    {3, Reglage::Liege},
    {4, Reglage::Parchemin},
};

// A whole number written in decimal, with an optional sign and nothing else.
std::optional<long> Entier(const std::string& texte) {
    const char* debut = texte.data();
    const char* fin = debut + texte.size();
    if (debut != fin && *debut == '+') ++debut;
    long valeur = 0;
    const auto [reste, erreur] = std::from_chars(debut, fin, valeur);
    if (erreur != std::errc() || reste != fin) return std::nullopt;
    return valeur;
}

// The options that came after the first five are written once chosen: a player who never
// chose one keeps the five values of the first version.
void EcrireSiChoisi(MagasinReglages& magasin, const char* nom, const std::string& valeur,
                    const std::string& defaut) {
    if (valeur != defaut || magasin.Lire(nom)) magasin.Ecrire(nom, valeur);
}

} // namespace

void TFeuilleDamier::FormCreate() {
    CouleurInverse = false;
    MenuSauvegarder.Enabled = false;
    Niveau = 1;
    EnGlissement = false;
    LireReglages(plateforme_.Reglages());
}

// The first game is the one saved in the file named at start-up (a saved game opened from
// the file manager) when it can be played, a new game otherwise.
void TFeuilleDamier::FormShow(const std::string& fichier) {
    if (!fichier.empty())
        if (const auto partie = LirePartie(fichier)) return MettreEnJeu(*partie, fichier);
    DebutPartie();
}

// Each value falls back by itself: one that is missing or unreadable leaves the others be.
void TFeuilleDamier::LireReglages(MagasinReglages& magasin) {
    const bool ouvert = magasin.Ouvrir();
    auto lire = [&](const char* nom) { return ouvert ? magasin.Lire(nom) : std::nullopt; };
    AppliquerEcran(lire(Reglage::Ecran));
    const auto damier = lire(Reglage::Damier);
    if (damier == Reglage::Uni) MenuDamierMarbreClick(&MenuDamierUni);
    if (damier == Reglage::Contraste) MenuDamierMarbreClick(&MenuDamierContraste);
    MenuCoupsPossibles.Checked = lire(Reglage::CoupsPossibles) == Reglage::Vrai;
    MenuNumeroCases.Checked = lire(Reglage::NumeroCases) == Reglage::Vrai;
    if (const auto pendule = lire(Reglage::Pendule))
        if (const auto cadence = LireCadence(*pendule)) ChoisirCadence(*cadence);
    const auto musique = lire(Reglage::Musique);
    MenuMusique.Checked = musique.has_value() && *musique != Reglage::Faux;
    AppliquerVitesse(lire(Reglage::Vitesse));
    AppliquerNiveau(lire(Reglage::Niveau));
    AppliquerForce(lire(Reglage::Force));
    AppliquerLangue(lire(Reglage::Langue));
    LireReglagesAnalyse(lire);
    if (ouvert) magasin.Fermer();
}

// A word that names no background leaves the window its plain face colour.
void TFeuilleDamier::AppliquerEcran(const std::optional<std::string>& valeur) {
    const std::string mot = valeur.value_or(Reglage::Parchemin);
    for (TMenuItem* item :
         {&MenuTextureBoisclair, &MenuTextureBoisFonce, &MenuTextureLiege, &MenuTextureParchemin})
        for (const Fond& fond : Fonds)
            if (item->Tag == fond.tag && mot == fond.mot) return MenuTextureBoisclairClick(item);
}

void TFeuilleDamier::AppliquerVitesse(const std::optional<std::string>& valeur) {
    const auto nombre = valeur ? Entier(*valeur) : std::nullopt;
    if (!nombre) return;
    Lente1Click(*nombre == 1 ? &Lente1 : *nombre == 2 ? &Normale1 : &Rapide1);
}

// The level item is checked without its handler, which would start a game.
void TFeuilleDamier::AppliquerNiveau(const std::optional<std::string>& valeur) {
    const auto nombre = valeur ? Entier(*valeur) : std::nullopt;
    if (!nombre) return;
    for (TMenuItem* item : {&Menuniveau1, &Menuniveau2, &Menuniveau3, &Menuniveau4})
        if (item->Tag == *nombre) Cocher(*item);
}

// A value that names no step leaves the whole engine.
void TFeuilleDamier::AppliquerForce(const std::optional<std::string>& valeur) {
    const int force = Expert::LireForce(valeur.value_or("")).value_or(Expert::ForceComplete);
    MenuForceClick(&MenuForces[static_cast<std::size_t>(force - 1)]);
}

bool TFeuilleDamier::EcrireReglages(MagasinReglages& magasin) {
    if (!magasin.Ouvrir()) return false;
    magasin.Ecrire(Reglage::Niveau, std::to_string(Niveau));
    magasin.Ecrire(Reglage::Force, std::to_string(Moteur.Force));
    const char* ecran = Reglage::BoisFonce;
    for (const Fond& fond : Fonds)
        if (fond.tag == TagFond) ecran = fond.mot;
    magasin.Ecrire(Reglage::Ecran, ecran);
    magasin.Ecrire(Reglage::Musique, MenuMusique.Checked ? Reglage::Vrai : Reglage::Faux);
    magasin.Ecrire(Reglage::Vitesse, Lente1.Checked ? "1" : Normale1.Checked ? "2" : "3");
    magasin.Ecrire(Reglage::Damier,
                   MenuDamierMarbre.Checked      ? Reglage::Marbre
                   : MenuDamierContraste.Checked ? Reglage::Contraste
                                                 : Reglage::Uni);
    EcrireSiChoisi(magasin,
                   Reglage::CoupsPossibles,
                   MenuCoupsPossibles.Checked ? Reglage::Vrai : Reglage::Faux,
                   Reglage::Faux);
    EcrireSiChoisi(magasin,
                   Reglage::NumeroCases,
                   MenuNumeroCases.Checked ? Reglage::Vrai : Reglage::Faux,
                   Reglage::Faux);
    EcrireSiChoisi(magasin, Reglage::Pendule, TexteCadence(Horloge.Cadence), TexteCadence({}));
    magasin.Ecrire(Reglage::Langue, MotLangue());
    EcrireReglagesAnalyse(magasin);
    return magasin.Fermer();
}

// The window covers the screen: moved away through its system menu, it comes back as soon
// as the mouse passes over its background.
void TFeuilleDamier::FormMouseMove(int, int) {
    if (TourJoueur && CurseurEcran != Curseur::Defaut) CurseurEcran = Curseur::Defaut;
    if (Left != 0 || Top != 0) Left = Top = 0;
}

// The long part of a hint is what follows its "|", if it has one.
void TFeuilleDamier::AfficherHint(const std::string& hint) {
    const auto barre = hint.find('|');
    PanelHint.Caption = barre == std::string::npos ? hint : hint.substr(barre + 1);
}
