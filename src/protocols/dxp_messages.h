#pragma once

// The messages of DamExchange: ASCII, fixed fields, numbers zero padded; on the line each ends
// with a NUL byte, which Liaison adds and removes. Colours are W (white) and Z (black).

#include "protocols/montrable.h"
#include "rules/position.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Protocoles {

inline constexpr std::size_t LongueurNom = 32;
inline constexpr const char* VersionDxp = "01";

// R: the initiator asks for a game, from the opening position or from the one given.
struct DemandePartie {
    std::string version = VersionDxp;
    std::string nom;
    Dames::Camp campSuiveur = Dames::Camp::Noir;
    int centiemes = 0; // the thinking time, in hundredths of a minute
    int coups = 0;
    std::optional<Dames::Position> depart;
    bool operator==(const DemandePartie&) const = default;
};

enum class Acceptation { Oui = 0, VersionInconnue = 1, PasMaintenant = 2 };
// A: the follower's answer.
struct AcceptationPartie {
    std::string nom;
    Acceptation code = Acceptation::Oui;
    bool operator==(const AcceptationPartie&) const = default;
};

// M: a move, its squares 1..50, and the seconds it took.
struct CoupDxp {
    int secondes = 0;
    int depart = 0, arrivee = 0;
    std::vector<int> prises;
    bool operator==(const CoupDxp&) const = default;
};

// The reasons of E, always from the sender's side.
enum class Raison { Inconnue = 0, JePerds = 1, Nulle = 2, JeGagne = 3 };
// E: the game is over; the other side answers with its own. encore: another game is welcome.
struct FinPartie {
    Raison raison = Raison::Inconnue;
    bool encore = true;
    bool operator==(const FinPartie&) const = default;
};

// C: a line of chat.
struct Discussion {
    std::string texte;
    bool operator==(const Discussion&) const = default;
};

// B: a request to take moves back up to a move number, that side then to move; K its answer.
struct DemandeRetour {
    int coup = 0;
    Dames::Camp trait = Dames::Camp::Blanc;
    bool operator==(const DemandeRetour&) const = default;
};
enum class ReponseRetour { Accepte = 0, NonPrevu = 1, Refuse = 2 };
struct RetourRepondu {
    ReponseRetour code = ReponseRetour::Refuse;
    bool operator==(const RetourRepondu&) const = default;
};

using MessageDxp = std::variant<DemandePartie, AcceptationPartie, CoupDxp, FinPartie, Discussion,
                                DemandeRetour, RetourRepondu>;

// A thinking time in minutes as a request or a command line writes it ("5", "2.5", ".25", no
// more than two decimals), in hundredths of a minute; nothing when the text is no such time.
std::optional<int> LireMinutes(std::string_view texte);
// A time in the request's three characters: whole minutes ("005"), tenths under ten minutes
// ("2.5") or hundredths under one (".25"); a time none of them holds is cut to one that does.
std::string ChampMinutes(int centiemes);

// The message without its final NUL.
std::string EcrireMessage(const MessageDxp& message);
// The message, or the French reason why the text is none: its letter, its length, a field.
std::variant<MessageDxp, std::string> LireMessage(std::string_view texte);

// The move of the line among the legal moves (official rules): the same start, end and pieces
// taken; or nothing.
std::optional<Dames::Coup> CoupLegal(const CoupDxp& coup, const Dames::Position& position);
CoupDxp VersDxp(const Dames::Coup& coup, int secondes);

} // namespace Protocoles
