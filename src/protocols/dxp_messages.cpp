#include "protocols/dxp_messages.h"
#include "protocols/cases_texte.h"
#include "rules/generation.h"

#include <algorithm>

namespace Protocoles {

namespace {

constexpr char Blanc = 'W', Noir = 'Z';
constexpr char Ouverture = 'A', PositionDonnee = 'B';

char Lettre(Dames::Camp camp) { return camp == Dames::Camp::Blanc ? Blanc : Noir; }

std::string Nombre(int valeur, int chiffres) {
    std::string texte = std::to_string(valeur);
    return std::string(static_cast<std::size_t>(chiffres) -
                           std::min(texte.size(), std::size_t(chiffres)),
                       '0') +
           texte;
}

std::string Nom(std::string nom) {
    nom.resize(LongueurNom, ' ');
    return nom;
}

std::string Ecrire(const DemandePartie& m) {
    std::string texte = "R" + m.version + Nom(m.nom) + Lettre(m.campSuiveur) +
                        ChampMinutes(m.centiemes) + Nombre(m.coups, 3);
    if (!m.depart) return texte + Ouverture;
    return texte + PositionDonnee + EcrirePosition(*m.depart, AlphabetDxp);
}
std::string Ecrire(const AcceptationPartie& m) {
    return "A" + Nom(m.nom) + Nombre(static_cast<int>(m.code), 1);
}
std::string Ecrire(const CoupDxp& m) {
    std::string texte = "M" + Nombre(m.secondes, 4) + Nombre(m.depart, 2) + Nombre(m.arrivee, 2) +
                        Nombre(static_cast<int>(m.prises.size()), 2);
    for (int prise : m.prises) texte += Nombre(prise, 2);
    return texte;
}
std::string Ecrire(const FinPartie& m) {
    return "E" + Nombre(static_cast<int>(m.raison), 1) + (m.encore ? "0" : "1");
}
std::string Ecrire(const Discussion& m) { return "C" + m.texte; }
std::string Ecrire(const DemandeRetour& m) { return "B" + Nombre(m.coup, 3) + Lettre(m.trait); }
std::string Ecrire(const RetourRepondu& m) { return "K" + Nombre(static_cast<int>(m.code), 1); }

// Reads the fields of a message in turn; the first fault is kept and the rest read nothing.
class Lecteur {
public:
    explicit Lecteur(std::string_view texte) : reste_(texte.substr(1)), texte_(texte) {}

    std::string_view Champ(std::size_t largeur, const char* quoi) {
        if (!erreur_.empty()) return {};
        if (reste_.size() < largeur) {
            erreur_ = std::string("il manque ") + quoi + ".";
            return {};
        }
        const std::string_view champ = reste_.substr(0, largeur);
        reste_.remove_prefix(largeur);
        return champ;
    }
    int Nombre(std::size_t largeur, const char* quoi, int maximum) {
        const std::string_view champ = Champ(largeur, quoi);
        int valeur = 0;
        for (char c : champ) {
            if (c < '0' || c > '9') return Faute(quoi, champ);
            valeur = valeur * 10 + (c - '0');
        }
        if (valeur > maximum) return Faute(quoi, champ);
        return valeur;
    }
    int Minutes(const char* quoi) {
        const std::string_view champ = Champ(3, quoi);
        const auto centiemes = LireMinutes(champ);
        if (!centiemes) return Faute(quoi, champ);
        return *centiemes;
    }
    Dames::Camp Camp(const char* quoi) {
        const std::string_view champ = Champ(1, quoi);
        if (champ == std::string_view(&Noir, 1)) return Dames::Camp::Noir;
        if (champ != std::string_view(&Blanc, 1)) Faute(quoi, champ);
        return Dames::Camp::Blanc;
    }
    void Faute(std::string_view raison) {
        if (erreur_.empty()) erreur_ = std::string(raison);
    }
    int Faute(const char* quoi, std::string_view champ) {
        Faute(std::string(quoi) + " « " + TexteMontrable(champ) + " » n'est pas valable.");
        return 0;
    }
    std::string_view Reste() {
        const std::string_view reste = reste_;
        reste_ = {};
        return reste;
    }

    // The message read, or why it is none; a field too many is a fault too.
    template <typename M> std::variant<MessageDxp, std::string> Fin(M message) {
        if (erreur_.empty() && !reste_.empty()) erreur_ = "il y a des caractères en trop.";
        if (!erreur_.empty())
            return "message DXP « " + TexteMontrable(texte_.substr(0, 60)) + " » : " + erreur_;
        return MessageDxp(std::move(message));
    }

private:
    std::string_view reste_;
    std::string_view texte_;
    std::string erreur_;
};

std::string SansBlancsFinaux(std::string_view nom) {
    const auto fin = nom.find_last_not_of(' ');
    return std::string(nom.substr(0, fin == std::string_view::npos ? 0 : fin + 1));
}

std::variant<MessageDxp, std::string> LireDemande(Lecteur& lecteur) {
    DemandePartie m;
    m.version = std::string(lecteur.Champ(2, "la version"));
    m.nom = SansBlancsFinaux(lecteur.Champ(LongueurNom, "le nom"));
    m.campSuiveur = lecteur.Camp("la couleur du suiveur");
    m.centiemes = lecteur.Minutes("le temps");
    m.coups = lecteur.Nombre(3, "le nombre de coups", 999);
    const std::string_view depart = lecteur.Champ(1, "le départ");
    if (depart == std::string_view(&PositionDonnee, 1)) {
        const auto position =
            LirePosition(lecteur.Champ(LongueurPosition, "la position"), AlphabetDxp);
        if (const auto* erreur = std::get_if<std::string>(&position)) lecteur.Faute(*erreur);
        else m.depart = std::get<Dames::Position>(position);
    } else if (depart != std::string_view(&Ouverture, 1)) {
        lecteur.Faute("le départ", depart);
    }
    return lecteur.Fin(m);
}

std::variant<MessageDxp, std::string> LireCoup(Lecteur& lecteur) {
    CoupDxp m;
    m.secondes = lecteur.Nombre(4, "le temps", 9999);
    m.depart = lecteur.Nombre(2, "la case de départ", Dames::NbCasesJouables);
    m.arrivee = lecteur.Nombre(2, "la case d'arrivée", Dames::NbCasesJouables);
    const int nombre = lecteur.Nombre(2, "le nombre de prises", Dames::MaxPieces);
    for (int k = 0; k < nombre; ++k)
        m.prises.push_back(lecteur.Nombre(2, "une case prise", Dames::NbCasesJouables));
    return lecteur.Fin(m);
}

template <typename Code> Code LireCode(Lecteur& lecteur, const char* quoi, int maximum) {
    return static_cast<Code>(lecteur.Nombre(1, quoi, maximum));
}

} // namespace

std::optional<int> LireMinutes(std::string_view texte) {
    constexpr std::size_t ChiffresMax = 3, DecimalesMax = 2;
    const auto point = texte.find('.');
    const std::string_view entiers = texte.substr(0, point);
    const std::string_view decimales =
        point == std::string_view::npos ? std::string_view() : texte.substr(point + 1);
    const auto chiffres = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (entiers.size() + decimales.size() == 0 || entiers.size() > ChiffresMax ||
        decimales.size() > DecimalesMax || !chiffres(entiers) || !chiffres(decimales))
        return std::nullopt;
    int centiemes = 0;
    for (char c : entiers) centiemes = centiemes * 10 + (c - '0');
    for (std::size_t k = 0; k < DecimalesMax; ++k)
        centiemes = centiemes * 10 + (k < decimales.size() ? decimales[k] - '0' : 0);
    return centiemes;
}

std::string ChampMinutes(int centiemes) {
    constexpr int Minute = 100, MinutesMax = 999, DixMinutes = 10 * Minute;
    if (centiemes >= DixMinutes || centiemes % Minute == 0)
        return Nombre(std::min(centiemes / Minute, MinutesMax), 3);
    if (centiemes >= Minute)
        return std::to_string(centiemes / Minute) + "." + std::to_string(centiemes / 10 % 10);
    return "." + Nombre(centiemes, 2);
}

std::string EcrireMessage(const MessageDxp& message) {
    return std::visit([](const auto& m) { return Ecrire(m); }, message);
}

std::variant<MessageDxp, std::string> LireMessage(std::string_view texte) {
    if (texte.empty()) return std::string("message DXP vide.");
    Lecteur lecteur(texte);
    switch (texte.front()) {
    case 'R': return LireDemande(lecteur);
    case 'A': {
        AcceptationPartie m;
        m.nom = SansBlancsFinaux(lecteur.Champ(LongueurNom, "le nom"));
        m.code = LireCode<Acceptation>(lecteur, "le code d'acceptation", 2);
        return lecteur.Fin(m);
    }
    case 'M': return LireCoup(lecteur);
    case 'E': {
        FinPartie m;
        m.raison = LireCode<Raison>(lecteur, "la raison", 3);
        m.encore = lecteur.Nombre(1, "le code d'arrêt", 1) == 0;
        return lecteur.Fin(m);
    }
    case 'C': return lecteur.Fin(Discussion{std::string(lecteur.Reste())});
    case 'B': {
        DemandeRetour m;
        m.coup = lecteur.Nombre(3, "le numéro du coup", 999);
        m.trait = lecteur.Camp("le trait");
        return lecteur.Fin(m);
    }
    case 'K': return lecteur.Fin(RetourRepondu{LireCode<ReponseRetour>(lecteur, "la réponse", 2)});
    default: lecteur.Faute("la lettre du message est inconnue."); return lecteur.Fin(Discussion{});
    }
}

std::optional<Dames::Coup> CoupLegal(const CoupDxp& coup, const Dames::Position& position) {
    Dames::Bitboard prises = 0;
    for (int prise : coup.prises) {
        if (prise < 1) return std::nullopt;
        prises |= Dames::Bit(Dames::BitDeCase(prise));
    }
    if (Dames::Compter(prises) != static_cast<int>(coup.prises.size())) return std::nullopt;
    Dames::ListeCoups legaux;
    Dames::GenererCoups(position, Dames::Regles::Officielles, legaux);
    for (const Dames::Coup& legal : legaux)
        if (Dames::CaseDuBit(legal.depart) == coup.depart &&
            Dames::CaseDuBit(legal.arrivee) == coup.arrivee && legal.prises == prises)
            return legal;
    return std::nullopt;
}

CoupDxp VersDxp(const Dames::Coup& coup, int secondes) {
    CoupDxp dxp{std::min(secondes, 9999),
                Dames::CaseDuBit(coup.depart),
                Dames::CaseDuBit(coup.arrivee),
                {}};
    Dames::PourChaque(coup.prises, [&](int bit) { dxp.prises.push_back(Dames::CaseDuBit(bit)); });
    return dxp;
}

} // namespace Protocoles
