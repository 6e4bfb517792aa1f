#include "expert/force.h"
#include "expert/evaluation.h"
#include "expert/hachage.h"
#include "expert/structure.h"
#include "rules/nulles.h"
#include "rules/traduisible.h"

#include <array>
#include <charconv>

namespace Expert {

namespace {

// Tuned with the match runner until each step scores 65 to 85 % against the one below; the
// figures are in the help (niveaux.html).
constexpr std::array<Force, NbForces> Forces = {{
    {QT_TRANSLATE_NOOP("Quadrelle", "Débutant"), 0, 1, Jugement::Materiel, 100, 1},
    {QT_TRANSLATE_NOOP("Quadrelle", "Novice"), 0, 2, Jugement::Materiel, 80, 1},
    {QT_TRANSLATE_NOOP("Quadrelle", "Apprenti"), 0, 2, Jugement::Materiel, 72, 2},
    {QT_TRANSLATE_NOOP("Quadrelle", "Amateur"), 0, 2, Jugement::Materiel, 64, 2},
    {QT_TRANSLATE_NOOP("Quadrelle", "Joueur de club"), 0, 2, Jugement::Materiel, 25, 0},
    {QT_TRANSLATE_NOOP("Quadrelle", "Joueur confirmé"), 0, 3, Jugement::Materiel, 25, 0},
    {QT_TRANSLATE_NOOP("Quadrelle", "Fort joueur"), 600, 0, Jugement::Appris, 17, 0},
    {QT_TRANSLATE_NOOP("Quadrelle", "Candidat maître"), 1600, 0, Jugement::Appris, 10, 0},
    {QT_TRANSLATE_NOOP("Quadrelle", "Maître"), 5000, 0, Jugement::Appris, 0, 0},
    {QT_TRANSLATE_NOOP("Quadrelle", "Grand maître"), 28000, 0, Jugement::Appris, 0, 0},
    {QT_TRANSLATE_NOOP("Quadrelle", "Moteur entier"), 0, 0, Jugement::Appris, 0, 0},
}};

constexpr int ValeurPion = 100;
constexpr int ValeurDame = 300;
constexpr int ParRangee = 3;

template <Dames::Camp C> int Materiel(const Dames::Position& position) {
    const Dames::Bitboard miens = position.De(C);
    const Dames::Bitboard pions = miens & ~position.dames;
    int valeur =
        ValeurPion * Dames::Compter(pions) + ValeurDame * Dames::Compter(miens & position.dames);
    Dames::PourChaque(
        pions, [&](int bit) { valeur += ParRangee * LieuDe(Dames::CaseDuBit(bit), C).avance; });
    return valeur;
}

} // namespace

const Force& ForceDe(int numero) { return Forces[static_cast<std::size_t>(numero - 1)]; }

std::optional<int> LireForce(std::string_view texte) {
    int numero = 0;
    const char* fin = texte.data() + texte.size();
    const auto [lu, erreur] = std::from_chars(texte.data(), fin, numero);
    if (texte.empty() || erreur != std::errc() || lu != fin || numero < 1 || numero > NbForces)
        return std::nullopt;
    return numero;
}

std::string RefusForce(std::string_view texte) {
    return "La force de l'expert va de 1 à " + std::to_string(NbForces) + ", pas « " +
           std::string(texte) + " ».";
}

Affaiblissement AffaiblissementDe(int numero, std::uint64_t graine) {
    const Force& force = ForceDe(numero);
    return {force.jugement, force.bruit, force.prises, graine};
}

int EvaluerMateriel(const Dames::Position& position) {
    if (Dames::FinaleDe(position) != Dames::Finale::Aucune) return 0;
    const int blanc = Materiel<Dames::Camp::Blanc>(position);
    const int noir = Materiel<Dames::Camp::Noir>(position);
    return position.trait == Dames::Camp::Blanc ? blanc - noir : noir - blanc;
}

int EvaluerAffaibli(const Dames::Position& position, const Affaiblissement& affaiblissement,
                    const Poids* poids) {
    int score = affaiblissement.jugement == Jugement::Materiel  ? EvaluerMateriel(position)
                : affaiblissement.jugement == Jugement::ALaMain ? EvaluerALaMain(position)
                                                                : Evaluer(position, poids);
    if (affaiblissement.bruit > 0) {
        const auto tirage = Melanger(Cle(position) ^ affaiblissement.graine);
        const auto etendue = static_cast<std::uint64_t>(2 * affaiblissement.bruit + 1);
        score += static_cast<int>(tirage % etendue) - affaiblissement.bruit;
    }
    return score;
}

} // namespace Expert
