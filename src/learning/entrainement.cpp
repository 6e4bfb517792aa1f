/*
 * Fits the evaluation's weights to game results by gradient descent, starting from the
 * hand-written evaluation. Entrainer splits the examples by game, fits the scale K, then for each
 * pass shuffles the training part and, batch by batch, has Lot compute gradients, Adam move the
 * weights and a decay pull the regions back. Score and Lot walk the same weight layout, given by
 * Place and DebutGlobaux, and must change together. EnTranches shares the losses and gradients out
 * among threads, each writing to its own slot. EnEntiers rounds the result once, at the end.
 */
#include "learning/entrainement.h"
#include "expert/evaluation.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <span>
#include <thread>

namespace Apprentissage {

namespace {

using Expert::NbGlobaux;
using Expert::NbRegions;

// The regions' weights come first, then the global terms'. Everywhere weights go in pairs, the
// first for a full board and the second for an empty one, hence the 2.
constexpr std::size_t DebutGlobaux = 2 * Expert::RegionsAppariees * Expert::IndicesParRegion;
// 100 a man sets the unit of every score here, the hundredth of a man; a king starts at three men.
constexpr double ValeurPion = 100;
constexpr double ValeurDame = 300;
// The hand-written evaluation's bonus of a runaway man, 30 and 15 a row: 15 a unit of the term.
constexpr double ValeurEchappe = 15;

double Sigmoide(double x) { return 1.0 / (1.0 + std::exp(-x)); }

// Sigmoide can saturate to exactly 0 or 1, where the logarithm would be infinite. The floor caps
// the loss of one position at -ln(1e-12), about 27.6.
double Entropie(double p, double y) {
    constexpr double Plancher = 1e-12;
    return -(y * std::log(std::max(p, Plancher)) + (1 - y) * std::log(std::max(1 - p, Plancher)));
}

// Maps the results 0, 1 and 2 to 0, 0.5 and 1. A drawn game thus costs least at a probability of
// 0.5, where its loss is still ln 2, about 0.69, and not 0.
double Cible(const Exemple& e) { return 0.5 * e.issue; }

// Index of the first weight of the pair for this region's content. Twin regions share their
// weights through RegionAppariee, so callers must multiply by SigneRegion themselves.
std::size_t Place(int region, const Exemple& e) {
    return 2 *
           (static_cast<std::size_t>(Expert::RegionAppariee(region)) * Expert::IndicesParRegion +
            e.indices[static_cast<std::size_t>(region)]);
}

// The work split in `fils` contiguous slices, each thread its own, the results taken in the
// slices' order: the sums do not depend on which thread finishes first.
template <typename Travail> void EnTranches(std::size_t taille, int fils, const Travail& travail) {
    // Ten items on three threads give the slices 0-3, 3-6 and 6-10, ends excluded, with no item
    // lost or taken twice. The jthreads join when the vector is destroyed, so the work is done on
    // return and may hold references to the caller's locals.
    const auto n = static_cast<std::size_t>(std::max(fils, 1));
    std::vector<std::jthread> fils_;
    for (std::size_t t = 0; t < n; ++t)
        fils_.emplace_back([&, t] { travail(t, taille * t / n, taille * (t + 1) / n); });
}

// `probabilite` is called from several threads at once and must only read what it shares. An empty
// list gives 0 where the mean would divide by zero.
double PerteMoyenne(const std::vector<Exemple>& exemples,
                    const std::vector<std::uint32_t>& lesquels, int fils,
                    const std::function<double(const Exemple&)>& probabilite) {
    if (lesquels.empty()) return 0;
    std::vector<double> sommes(static_cast<std::size_t>(std::max(fils, 1)));
    EnTranches(lesquels.size(), fils, [&](std::size_t t, std::size_t debut, std::size_t fin) {
        for (std::size_t k = debut; k < fin; ++k) {
            const Exemple& e = exemples[lesquels[k]];
            sommes[t] += Entropie(probabilite(e), Cible(e));
        }
    });
    return std::accumulate(sommes.begin(), sommes.end(), 0.0) /
           static_cast<double>(lesquels.size());
}

// K for which the hand-written evaluation best predicts the results: a golden-section search
// of the loss over log K.
double AjusterEchelle(const std::vector<Exemple>& exemples,
                      const std::vector<std::uint32_t>& lesquels, int fils) {
    const auto perte = [&](double logK) {
        const double k = std::exp(logK);
        return PerteMoyenne(
            exemples, lesquels, fils, [&](const Exemple& e) { return Sigmoide(e.main / k); });
    };
    // K is sought between 20 and 5000. The logarithm gives equal room to equal ratios and keeps K
    // positive.
    double a = std::log(20.0), b = std::log(5000.0);
    const double or_ = (std::sqrt(5.0) - 1) / 2;
    double c = b - or_ * (b - a), d = a + or_ * (b - a);
    double pc = perte(c), pd = perte(d);
    // Each round keeps one of the two inner points with its loss, so it needs only one new pass
    // over the examples. Forty rounds shrink the interval from ln 250, about 5.5, to some 2e-8.
    for (int k = 0; k < 40; ++k) {
        if (pc < pd) {
            // The old inner point must be handed over before the new one is computed from the
            // moved bound.
            b = d, d = c, pd = pc;
            c = b - or_ * (b - a), pc = perte(c);
        } else {
            a = c, c = d, pc = pd;
            d = a + or_ * (b - a), pd = perte(d);
        }
    }
    return std::exp((a + b) / 2);
}

// Running means of the gradient and of its square, one of each per weight. One object must serve
// the whole training, since `pas` and both means carry over from batch to batch.
struct Adam {
    std::vector<float> m, v;
    long long pas = 0;
    explicit Adam(std::size_t n) : m(n), v(n) {}

    void Appliquer(std::vector<float>& theta, const std::vector<float>& gradient, double taux) {
        constexpr double B1 = 0.9, B2 = 0.999, Epsilon = 1e-8;
        ++pas;
        // Makes up for means that start at 0. At the first step c1 is 0.1 and c2 0.001, so a
        // gradient g gives back g and g², and the weight moves by about `taux` whatever the size
        // of g.
        const double c1 = 1 - std::pow(B1, static_cast<double>(pas));
        const double c2 = 1 - std::pow(B2, static_cast<double>(pas));
        for (std::size_t k = 0; k < theta.size(); ++k) {
            m[k] = static_cast<float>(B1 * m[k] + (1 - B1) * gradient[k]);
            v[k] = static_cast<float>(B2 * v[k] + (1 - B2) * gradient[k] * gradient[k]);
            // Epsilon also covers a weight that has had no gradient yet: 0 / 1e-8 leaves it in
            // place, where 0 / 0 would spoil it.
            theta[k] -= static_cast<float>(taux * (m[k] / c1) / (std::sqrt(v[k] / c2) + Epsilon));
        }
    }
};

// Indices into the examples, not copies.
struct Partage {
    std::vector<std::uint32_t> apprentissage, controle;
};

// Held out by game, not by position: the positions of one game are alike.
Partage Partager(const std::vector<Exemple>& exemples, const ReglagesEntrainement& reglages) {
    Partage partage;
    const auto seuil = static_cast<std::uint64_t>(reglages.partControle * 1e6);
    for (std::uint32_t k = 0; k < exemples.size(); ++k) {
        // The draw depends only on the game's number and the graine, so a game falls whole on one
        // side and the split can be repeated. With partControle at 0.03, about 30000 values of h
        // in a million are held out.
        std::uint64_t h =
            (std::uint64_t{exemples[k].partie} << 32 | reglages.graine) * 0x9E3779B97F4A7C15ull;
        // The game's number sits in the upper 32 bits and a product carries only upwards; the
        // shift brings those bits down to the low ones.
        h ^= h >> 29;
        (h % 1000000 < seuil ? partage.controle : partage.apprentissage).push_back(k);
    }
    return partage;
}

// Leaves in each slice's vector the sum of its gradients, not their mean: the caller adds the
// slices and divides. `gradients` needs one vector per slice, as long as theta, and theta must not
// change during the call.
void Lot(const std::vector<Exemple>& exemples, std::span<const std::uint32_t> lot, double echelle,
         const std::vector<float>& theta, std::vector<std::vector<float>>& gradients, int fils) {
    EnTranches(lot.size(), fils, [&](std::size_t t, std::size_t debut, std::size_t fin) {
        std::vector<float>& g = gradients[t];
        std::fill(g.begin(), g.end(), 0.0f);
        for (std::size_t k = debut; k < fin; ++k) {
            const Exemple& e = exemples[lot[k]];
            // Derivative of the cross-entropy by the score: (p - y) / K. With a score of 0, White
            // winning and K = 200, it is (0.5 - 1) / 200 = -0.0025, negative so that the step
            // raises the score.
            const double d = (Sigmoide(Score(theta, e) / echelle) - Cible(e)) / echelle;
            const double f = e.pieces / double{Expert::PiecesAuDepart};
            for (int r = 0; r < NbRegions; ++r) {
                const std::size_t p = Place(r, e);
                g[p] += static_cast<float>(Expert::SigneRegion(r) * d * f);
                g[p + 1] += static_cast<float>(Expert::SigneRegion(r) * d * (1 - f));
            }
            for (std::size_t j = 0; j < NbGlobaux; ++j) {
                g[DebutGlobaux + 2 * j] += static_cast<float>(e.globaux[j] * d * f);
                g[DebutGlobaux + 2 * j + 1] += static_cast<float>(e.globaux[j] * d * (1 - f));
            }
        }
    });
}

// Where the squares' values of the hand-written evaluation go: each square's to one region
// holding it, chosen so that a square and its twin turned half a turn go to twin regions;
// the middle square of a row, which no choice pairs so, half to each of the two middle ones.
// Rows 0..9 to the blocks' first rows 2j, squares 0..4 of a row to the blocks' first k.
constexpr std::array<int, 10> BlocDeLaRangee = {0, 0, 1, 1, 1, 2, 2, 2, 3, 3};
// The -1 marks the middle square, which Part settles before it reads this table.
constexpr std::array<int, 5> BlocDeLaCase = {0, 1, -1, 2, 3};

// Share of a square's value that goes to `region`, numbered 4 times its block row plus its block
// column. Row 2, k 3 goes whole to region 6; row 2, k 2 goes half to region 5 and half to region
// 6. The shares of a square add up to 1, so no value is counted twice.
double Part(int rangee, int k, int region) {
    if (BlocDeLaRangee[static_cast<std::size_t>(rangee)] != region / 4) return 0;
    if (k == 2) return region % 4 == 1 || region % 4 == 2 ? 0.5 : 0;
    return BlocDeLaCase[static_cast<std::size_t>(k)] == region % 4 ? 1 : 0;
}

// Clamped before the cast, as a value beyond 16 bits would otherwise come out as another number.
std::vector<std::int16_t> EnEntiers(const std::vector<float>& theta) {
    std::vector<std::int16_t> poids(theta.size());
    for (std::size_t k = 0; k < theta.size(); ++k)
        poids[k] = static_cast<std::int16_t>(
            std::clamp(std::lround(theta[k] * Expert::Echelle), -32767L, 32767L));
    return poids;
}

} // namespace

// Each pair is blended by the share of pieces left: at half the starting pieces both weights count
// for 0.5.
double Score(std::span<const float> theta, const Exemple& e) {
    const double f = e.pieces / double{Expert::PiecesAuDepart};
    double s = 0;
    for (int r = 0; r < NbRegions; ++r) {
        const std::size_t k = Place(r, e);
        s += Expert::SigneRegion(r) * (f * theta[k] + (1 - f) * theta[k + 1]);
    }
    for (std::size_t g = 0; g < NbGlobaux; ++g)
        s += e.globaux[g] *
             (f * theta[DebutGlobaux + 2 * g] + (1 - f) * theta[DebutGlobaux + 2 * g + 1]);
    return s;
}

// The hand-written evaluation as weights, but for its hanging pieces: the squares' values of
// the men in the regions, material, steps and runaways.
std::vector<float> DepartALaMain() {
    std::vector<float> theta(Expert::NbPoidsAppris);
    for (int region = 0; region < Expert::RegionsAppariees; ++region)
        for (int indice = 0; indice < Expert::IndicesParRegion; ++indice) {
            double milieu = 0, finale = 0;
            // `indice` is read as a number in base 3, a digit per square from the lowest: 0 adds
            // nothing, 1 is a white man, 2 a black one. In region 1, indice 27 has only digit 3
            // set, to 1: a white man on row 1, k 2, square 8, of whose value Part gives this
            // region half.
            for (int p = 0, reste = indice; p < Expert::CasesParRegion; ++p, reste /= 3) {
                const int rangee = 2 * (region / 4) + p / 2, k = region % 4 + p % 2;
                const int numero = 5 * rangee + k + 1;
                const double part = Part(rangee, k, region);
                if (reste % 3 == 0 || part == 0) continue;
                const bool blanc = reste % 3 == 1;
                // The table is read from White's side, so a black man takes the value of the
                // square turned half a turn, with the sign reversed.
                const auto valeur = Expert::ValeurDuPionALaMain(
                    blanc ? numero : Dames::NbCasesJouables + 1 - numero);
                milieu += (blanc ? part : -part) * valeur.milieu;
                finale += (blanc ? part : -part) * valeur.finale;
            }
            const auto k = 2 * static_cast<std::size_t>(region * Expert::IndicesParRegion + indice);
            theta[k] = static_cast<float>(milieu);
            theta[k + 1] = static_cast<float>(finale);
        }
    const auto global = [&](Expert::Global g, double milieu, double finale) {
        theta[DebutGlobaux + 2 * static_cast<std::size_t>(g)] = static_cast<float>(milieu);
        theta[DebutGlobaux + 2 * static_cast<std::size_t>(g) + 1] = static_cast<float>(finale);
    };
    global(Expert::Pions, ValeurPion, ValeurPion);
    global(Expert::Dames_, ValeurDame, ValeurDame);
    // A step is worth four times as much at the empty-board end as at the full one.
    global(Expert::Pas, 1, 4);
    global(Expert::Echappees, ValeurEchappe, ValeurEchappe);
    return theta;
}

Exemple ExempleDe(const Echantillon& echantillon) {
    const Expert::Traits traits = Expert::LireTraits(echantillon.position);
    Exemple e;
    e.indices = traits.indices;
    e.globaux = traits.globaux;
    e.pieces = static_cast<std::uint8_t>(traits.pieces);
    e.issue = static_cast<std::uint8_t>(echantillon.issue);
    // The hand-written score is from the side to move; its sign is turned for Black, since the
    // targets are White's. A score of 150 with Black to move is stored as -150, and the clamp
    // keeps it within 16 bits.
    const int main = Expert::EvaluerALaMain(echantillon.position);
    e.main = static_cast<std::int16_t>(
        std::clamp(echantillon.position.trait == Dames::Camp::Blanc ? main : -main, -30000, 30000));
    e.partie = echantillon.partie;
    return e;
}

Resultat Entrainer(const std::vector<Exemple>& exemples, const ReglagesEntrainement& reglages,
                   const std::function<void(const Pertes&)>& montrer) {
    const Partage partage = Partager(exemples, reglages);
    Resultat resultat;
    // K is fitted on the training part alone, so the held-out games stay unseen, and then stays
    // fixed for all the losses and gradients below.
    resultat.echelle = AjusterEchelle(exemples, partage.apprentissage, reglages.fils);
    const double k = resultat.echelle;
    resultat.controleALaMain =
        PerteMoyenne(exemples, partage.controle, reglages.fils, [&](const Exemple& e) {
            return Sigmoide(e.main / k);
        });
    std::vector<float> theta = DepartALaMain();
    // Kept unchanged as the point the decay pulls towards.
    const std::vector<float> depart = theta;
    // Reads theta by reference, so each call measures the weights as they then are.
    const auto pertes = [&](int passe) {
        const auto probabilite = [&](const Exemple& e) { return Sigmoide(Score(theta, e) / k); };
        Pertes p{passe,
                 PerteMoyenne(exemples, partage.apprentissage, reglages.fils, probabilite),
                 PerteMoyenne(exemples, partage.controle, reglages.fils, probabilite)};
        resultat.courbe.push_back(p);
        if (montrer) montrer(p);
    };
    pertes(0);
    Adam adam(theta.size());
    std::vector<std::vector<float>> gradients(static_cast<std::size_t>(std::max(reglages.fils, 1)),
                                              std::vector<float>(theta.size()));
    std::vector<float> somme(theta.size());
    // A copy to shuffle, which leaves the order in which the losses are summed the same at every
    // pass.
    std::vector<std::uint32_t> ordre = partage.apprentissage;
    std::mt19937 hasard(reglages.graine);
    for (int passe = 1; passe <= reglages.passes; ++passe) {
        std::shuffle(ordre.begin(), ordre.end(), hasard);
        // The step shrinks along the passes, to settle on the last.
        const double taux = reglages.pas * (1 - (passe - 1.0) / reglages.passes);
        // The last batch takes what is left: 40000 positions in lots of 16384 end with one of
        // 7232. reglages.lot must be above 0, or `debut` would not advance.
        for (std::size_t debut = 0; debut < ordre.size(); debut += reglages.lot) {
            const auto lot =
                std::span(ordre).subspan(debut, std::min(reglages.lot, ordre.size() - debut));
            Lot(exemples, lot, k, theta, gradients, reglages.fils);
            const auto n = static_cast<float>(lot.size());
            for (std::size_t p = 0; p < theta.size(); ++p) {
                float g = 0;
                for (const auto& tranche : gradients) g += tranche[p];
                // Divides by the batch's real size, so a short last batch weighs its positions
                // properly.
                somme[p] = g / n;
            }
            // With 8 passes and a step of 2, `taux` is 2 in the first pass, 1.75 in the second and
            // 0.25 in the last.
            adam.Appliquer(theta, somme, taux);
            // The regions' weights go back a little towards the hand-written values at each
            // step, apart from Adam's scaling of the gradient: a content seen in a few
            // positions does not stray on their noise.
            const auto retour = static_cast<float>(taux / reglages.pas * reglages.regularisation);
            // Stops at DebutGlobaux, so the global terms are free of the pull. The share falls
            // with the step: at 1e-3 and 8 passes, it ends at 1.25e-4.
            for (std::size_t p = 0; p < DebutGlobaux; ++p)
                theta[p] -= retour * (theta[p] - depart[p]);
        }
        pertes(passe);
    }
    // The losses in the curve are those of the unrounded weights.
    resultat.poids = EnEntiers(theta);
    return resultat;
}

} // namespace Apprentissage
