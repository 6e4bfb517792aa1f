/*
 * Converts between Hub text and the program's own data, for whole lines and for single moves.
 * LireLigneHub cuts a line into words with Mot and sorts them into command, values and flags;
 * ValeurHub prepares one value for the way out. NoterCoupHub writes a move, and LireCoupHub finds
 * the legal move a text names by comparing it with the generated ones. Moves hold bit indexes
 * where the text holds square numbers, so both directions convert.
 */
#include "protocols/hub_texte.h"
#include "rules/generation.h"

#include <algorithm>
#include <charconv>

namespace Protocoles {

namespace {

constexpr char Deplacement = '-';
constexpr char Prise = 'x';
constexpr char Guillemet = '"';

bool Blanc(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// One word of the line, a quoted value taken whole (up to the line's end when not closed).
std::string_view Mot(std::string_view& reste) {
    // reste must start on a non-blank, as LireLigneHub sees to: on a blank the word would be empty
    // and the caller's loop would not advance.
    std::size_t fin = 0;
    bool entre = false;
    while (fin < reste.size() && (entre || !Blanc(reste[fin]))) {
        // A quote may open inside a word, so moves="32-28 19-23" stays in one piece.
        if (reste[fin] == Guillemet) entre = !entre;
        ++fin;
    }
    const std::string_view mot = reste.substr(0, fin);
    reste.remove_prefix(fin);
    return mot;
}

std::string SansGuillemets(std::string_view valeur) {
    std::string sans;
    for (char c : valeur)
        if (c != Guillemet) sans += c;
    return sans;
}

std::string Erreur(std::string_view texte, const std::string& raison) {
    return "Coup Hub « " + std::string(texte) + " » : " + raison;
}

// The squares of the text, in order, or nothing when a field is not a square's number.
std::optional<std::vector<int>> Cases(std::string_view texte, char separateur) {
    std::vector<int> cases;
    while (true) {
        const auto fin = texte.find(separateur);
        const std::string_view champ = texte.substr(0, fin);
        int numero = 0;
        const auto [lu, erreur] =
            std::from_chars(champ.data(), champ.data() + champ.size(), numero);
        // An empty field, as in "32--28", is refused, and so is one with something after its
        // digits, as in "28a".
        if (champ.empty() || erreur != std::errc() || lu != champ.data() + champ.size() ||
            numero < 1 || numero > Dames::NbCasesJouables)
            return std::nullopt;
        cases.push_back(Dames::BitDeCase(numero));
        if (fin == std::string_view::npos) return cases;
        texte.remove_prefix(fin + 1);
    }
}

} // namespace

std::optional<std::string> LigneHub::Valeur(std::string_view cle) const {
    const auto trouvee = valeurs.find(cle);
    if (trouvee == valeurs.end()) return std::nullopt;
    return trouvee->second;
}

bool LigneHub::Drapeau(std::string_view nom) const {
    return std::find(drapeaux.begin(), drapeaux.end(), nom) != drapeaux.end();
}

LigneHub LireLigneHub(std::string_view ligne) {
    LigneHub lue;
    std::string_view reste = ligne;
    while (!reste.empty()) {
        if (Blanc(reste.front())) {
            reste.remove_prefix(1);
            continue;
        }
        const std::string_view mot = Mot(reste);
        const auto egal = mot.find('=');
        // The first word is the command even when it holds an '='. Later words are cut at their
        // first '=', and a key given twice keeps its last value: "level time=60 time=30" gives 30.
        if (lue.commande.empty()) lue.commande = SansGuillemets(mot);
        else if (egal == std::string_view::npos) lue.drapeaux.push_back(SansGuillemets(mot));
        else lue.valeurs[std::string(mot.substr(0, egal))] = SansGuillemets(mot.substr(egal + 1));
    }
    return lue;
}

std::string ValeurHub(std::string_view valeur) {
    // none_of is true of an empty value, which does need quotes, hence the separate test.
    if (!valeur.empty() && std::none_of(valeur.begin(), valeur.end(), Blanc))
        return std::string(valeur);
    return Guillemet + std::string(valeur) + Guillemet;
}

std::string NoterCoupHub(const Dames::Coup& coup) {
    const auto numero = [](int bit) { return std::to_string(Dames::CaseDuBit(bit)); };
    if (!coup.EstPrise()) return numero(coup.depart) + Deplacement + numero(coup.arrivee);
    std::string texte = numero(coup.depart) + Prise + numero(coup.arrivee);
    // A bitboard keeps no order of capture, so the pieces come out as PourChaque visits them;
    // LireCoupHub compares them as a set, whatever their order.
    Dames::PourChaque(coup.prises, [&](int bit) { texte += Prise + numero(bit); });
    return texte;
}

std::variant<Dames::Coup, std::string> LireCoupHub(std::string_view texte,
                                                   const Dames::Position& position) {
    const bool prise = texte.find(Prise) != std::string_view::npos;
    const auto cases = Cases(texte, prise ? Prise : Deplacement);
    if (!cases || cases->size() < 2 || (!prise && cases->size() != 2))
        return Erreur(texte, "ni un déplacement comme 32-28 ni une prise comme 28x19x23.");
    // The first two squares are the start and the end, the others the pieces taken: "28x19x23"
    // leaves 23 alone in prises.
    Dames::Bitboard prises = 0;
    for (std::size_t k = 2; k < cases->size(); ++k) prises |= Dames::Bit((*cases)[k]);
    Dames::ListeCoups legaux;
    Dames::GenererCoups(position, Dames::Regles::Officielles, legaux);
    std::vector<Dames::Coup> trouves;
    // With two squares the pieces taken are not compared, so "28x19" matches each legal capture
    // from 28 to 19, and more than one is refused below.
    for (const Dames::Coup& coup : legaux)
        if (coup.depart == (*cases)[0] && coup.arrivee == (*cases)[1] && coup.EstPrise() == prise &&
            (cases->size() == 2 || coup.prises == prises))
            trouves.push_back(coup);
    if (trouves.empty()) return Erreur(texte, "ce coup n'est pas permis dans cette position.");
    if (trouves.size() > 1)
        return Erreur(texte, "plusieurs prises vont de là à là ; donnez les pièces prises.");
    return trouves.front();
}

} // namespace Protocoles
