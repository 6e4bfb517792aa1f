/*
 * Carries NUL-terminated messages over TCP, with a deadline on each wait. Connecter and
 * Ecoute::Accepter each produce a Liaison, which owns its descriptor and keeps in tampon_ the
 * bytes received but not yet handed out. The waits go through Attendre, which polls the socket
 * and, for a listener, the eventfd reveil_ that Interrompre writes to. Opening or connecting gives
 * either the object or a French sentence with the reason, while an established connection reports
 * false or an Incident.
 */
#include "protocols/liaison.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>

namespace Protocoles {

namespace {

// A chat line may be long, but no message of the protocol comes near this: past it, the
// peer is not speaking DamExchange.
constexpr std::size_t TailleMaxMessage = 4096;

using Horloge = std::chrono::steady_clock;

// Waits for the socket to be ready, within what is left of the delay (negative: no limit);
// interrupted waits go on. A wake-up on reveil (when not -1) ends the wait as a failure.
int Attendre(int descripteur, short evenement, Horloge::time_point limite, bool sansLimite,
             int reveil = -1) {
    // Returns what poll gives: positive when ready, 0 once the delay is over, negative on failure.
    while (true) {
        // Computed again on each turn, so that a signal does not start the delay afresh.
        const auto reste = std::chrono::duration_cast<Millisecondes>(limite - Horloge::now());
        // A limit already past gives 0, a single look without waiting; a negative number would
        // make poll wait for ever.
        const int attente =
            sansLimite ? -1 : static_cast<int>(std::max<long long>(0, reste.count()));
        // poll skips an entry whose descriptor is negative and leaves its revents at 0, so reveil
        // = -1 needs no separate case.
        pollfd attendus[] = {{descripteur, evenement, 0}, {reveil, POLLIN, 0}};
        const int pret = ::poll(attendus, 2, attente);
        // Tested before the socket: an interruption wins even when a connection is ready too.
        if (pret > 0 && attendus[1].revents != 0) return -1;
        if (pret >= 0 || errno != EINTR) return pret;
    }
}

// Taken from a peer before closing, at most: beyond, it is not speaking DamExchange.
constexpr std::size_t NonLusMax = 1 << 16;
// When the system has no descriptor left for a connection, for a while.
constexpr Millisecondes PauseSansDescripteur{100};

// Frees the getaddrinfo list on whichever return leaves the function; liste stays null when the
// lookup failed.
struct Adresses {
    addrinfo* liste = nullptr;
    ~Adresses() {
        if (liste) ::freeaddrinfo(liste);
    }
};

// The system's reasons in the program's language; the rare others as the system words them.
std::string Raison(int code) {
    switch (code) {
    case ECONNREFUSED: return "la connexion est refusée";
    case EADDRINUSE: return "l'adresse est déjà prise";
    case EADDRNOTAVAIL: return "l'adresse n'est pas celle de cette machine";
    case EACCES: return "l'accès est refusé";
    case ETIMEDOUT: return "pas de réponse dans le délai";
    case EHOSTUNREACH:
    case ENETUNREACH: return "la machine est injoignable";
    default: return std::strerror(code);
    }
}

} // namespace

// Takes ownership of the descriptor: the destructor or Fermer closes it, so the caller must not.
Liaison::Liaison(int descripteur) : descripteur_(descripteur) {
    const int oui = 1;
    // Each message is a whole move: it leaves at once.
    ::setsockopt(descripteur_, IPPROTO_TCP, TCP_NODELAY, &oui, sizeof oui);
}

Liaison::~Liaison() {
    if (descripteur_ >= 0) ::close(descripteur_);
}

Liaison::Liaison(Liaison&& autre) noexcept
    : descripteur_(autre.descripteur_), tampon_(std::move(autre.tampon_)) {
    // Marks the source as empty, or its destructor would close the descriptor that now belongs to
    // this object.
    autre.descripteur_ = -1;
}

bool Liaison::Envoyer(std::string_view message, Millisecondes delai) {
    std::string envoi(message);
    envoi += '\0';
    // One deadline for the whole message, however many pieces it leaves in. After a false, part of
    // it may already be on its way, so the line can no longer be relied on for another message.
    const auto limite = Horloge::now() + delai;
    for (std::size_t envoye = 0; envoye < envoi.size();) {
        if (Attendre(descripteur_, POLLOUT, limite, false) <= 0) return false;
        // MSG_DONTWAIT keeps the deadline true on accepted sockets, which are blocking, as well as
        // on those of Connecter, which are not. MSG_NOSIGNAL turns a closed peer into an error
        // instead of a SIGPIPE, which by default ends the process.
        const ssize_t n = ::send(descripteur_,
                                 envoi.data() + envoye,
                                 envoi.size() - envoye,
                                 MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) return false;
        // send may take only a part: of 11 bytes, if 4 leave, the next turn starts at offset 4
        // with 7 to go.
        envoye += static_cast<std::size_t>(n);
    }
    return true;
}

std::variant<std::string, Incident> Liaison::Recevoir(Millisecondes delai) {
    const auto limite = Horloge::now() + delai;
    while (true) {
        // Looked for before waiting, since one read may bring several messages: from "AB\0CD", AB
        // is returned and CD stays for the next call.
        if (const auto fin = tampon_.find('\0'); fin != std::string::npos) {
            std::string message = tampon_.substr(0, fin);
            tampon_.erase(0, fin + 1);
            return message;
        }
        // Only reached when the buffer holds no NUL, so it bounds an unfinished message, not
        // several short ones received together.
        if (tampon_.size() > TailleMaxMessage) return Incident::TropLong;
        const int pret = Attendre(descripteur_, POLLIN, limite, false);
        if (pret == 0) return Incident::Silence;
        if (pret < 0) return Incident::Coupure;
        char recu[1024];
        const ssize_t n = ::recv(descripteur_, recu, sizeof recu, MSG_DONTWAIT);
        // Readiness is only a hint: with nothing to read after all, wait again within the same
        // deadline.
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        // 0 means that the peer has closed its side. The bytes of an unfinished message stay in
        // tampon_, which is how MessageEntame can tell.
        if (n <= 0) return Incident::Coupure;
        tampon_.append(recu, static_cast<std::size_t>(n));
    }
}

void Liaison::Fermer() {
    if (descripteur_ < 0) return;
    ::shutdown(descripteur_, SHUT_WR);
    char recu[1024];
    // Never waits: it stops when nothing is there to read, at the peer's end of line or on an
    // error, and after about 64 KiB for a peer that keeps sending.
    for (std::size_t lus = 0; lus < NonLusMax;) {
        const ssize_t n = ::recv(descripteur_, recu, sizeof recu, MSG_DONTWAIT);
        if (n <= 0) break;
        lus += static_cast<std::size_t>(n);
    }
    ::close(descripteur_);
    // Makes a second Fermer, and the destructor, do nothing; the number may by then belong to
    // another file.
    descripteur_ = -1;
}

Ecoute::~Ecoute() {
    if (descripteur_ >= 0) ::close(descripteur_);
    if (reveil_ >= 0) ::close(reveil_);
}

Ecoute::Ecoute(Ecoute&& autre) noexcept
    : descripteur_(autre.descripteur_), reveil_(autre.reveil_), port_(autre.port_) {
    // Both descriptors change owner, so both must be cleared in the source.
    autre.descripteur_ = -1;
    autre.reveil_ = -1;
}

void Ecoute::Interrompre() {
    // An eventfd takes a 64-bit count. Nothing reads it back, so it stays readable and ends later
    // waits too.
    const std::uint64_t un = 1;
    [[maybe_unused]] const ssize_t n = ::write(reveil_, &un, sizeof un);
}

bool Ecoute::Interrompue() const {
    // A zero timeout looks without waiting, and polling leaves the count in place.
    pollfd attendu{reveil_, POLLIN, 0};
    return ::poll(&attendu, 1, 0) > 0;
}

std::variant<Ecoute, std::string> Ecoute::Ouvrir(const std::string& adresse, int port) {
    const std::string lieu = adresse + ":" + std::to_string(port);
    addrinfo voulu{};
    voulu.ai_family = AF_UNSPEC;
    voulu.ai_socktype = SOCK_STREAM;
    voulu.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    Adresses adresses;
    if (const int code =
            ::getaddrinfo(adresse.c_str(), std::to_string(port).c_str(), &voulu, &adresses.liste))
        return "Adresse « " + adresse + " » inconnue : " + ::gai_strerror(code) + ".";
    const addrinfo& a = *adresses.liste;
    const int descripteur = ::socket(a.ai_family, a.ai_socktype | SOCK_CLOEXEC, a.ai_protocol);
    if (descripteur < 0) return "Impossible d'ouvrir une liaison réseau : " + Raison(errno) + ".";
    // Owns both descriptors from here on, so the error returns below close them.
    Ecoute ecoute(descripteur, ::eventfd(0, EFD_CLOEXEC), port);
    if (ecoute.reveil_ < 0)
        return "Impossible d'ouvrir une liaison réseau : " + Raison(errno) + ".";
    // Must be set before bind: it lets a restarted program take its port again while old
    // connections linger in TIME_WAIT.
    const int oui = 1;
    ::setsockopt(descripteur, SOL_SOCKET, SO_REUSEADDR, &oui, sizeof oui);
    if (::bind(descripteur, a.ai_addr, a.ai_addrlen) < 0 || ::listen(descripteur, 4) < 0)
        return "Impossible d'écouter sur " + lieu + " : " + Raison(errno) + ".";
    // With port 0 the system chooses the port at bind; it is read back here, in network byte
    // order, so that Port() gives the real one.
    sockaddr_storage lue{};
    socklen_t taille = sizeof lue;
    ::getsockname(descripteur, reinterpret_cast<sockaddr*>(&lue), &taille);
    ecoute.port_ =
        ntohs(lue.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&lue)->sin6_port
                                        : reinterpret_cast<sockaddr_in*>(&lue)->sin_port);
    return ecoute;
}

std::optional<Liaison> Ecoute::Accepter(Millisecondes delai) {
    // The limit computed from a negative delay is already past, but Attendre ignores it when
    // sansLimite is set.
    const bool sansLimite = delai.count() < 0;
    const auto limite = Horloge::now() + delai;
    while (Attendre(descripteur_, POLLIN, limite, sansLimite, reveil_) > 0) {
        // When descriptors run out, the waiting connection keeps the socket readable; the pause
        // below therefore polls reveil_, which also lets an interruption cut it short.
        const int liaison = ::accept4(descripteur_, nullptr, nullptr, SOCK_CLOEXEC);
        if (liaison >= 0) return Liaison(liaison);
        // The connection may have gone already; a want of descriptors lasts, and is not spun on.
        if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
            Attendre(reveil_, POLLIN, Horloge::now() + PauseSansDescripteur, false);
    }
    return std::nullopt;
}

std::variant<Liaison, std::string> Connecter(const std::string& hote, int port,
                                             Millisecondes delai) {
    const std::string lieu = hote + ":" + std::to_string(port);
    addrinfo voulu{};
    voulu.ai_family = AF_UNSPEC;
    voulu.ai_socktype = SOCK_STREAM;
    voulu.ai_flags = AI_NUMERICSERV;
    Adresses adresses;
    if (const int code =
            ::getaddrinfo(hote.c_str(), std::to_string(port).c_str(), &voulu, &adresses.liste))
        return "Hôte « " + hote + " » inconnu : " + ::gai_strerror(code) + ".";
    std::string erreur = Raison(ETIMEDOUT);
    for (const addrinfo* a = adresses.liste; a; a = a->ai_next) {
        // Non-blocking, so that connect returns at once with EINPROGRESS and the delay is kept by
        // Attendre, not by the system's own timeout.
        const int descripteur =
            ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
        if (descripteur < 0) continue;
        // Owns the descriptor at once: each continue below closes it before the next address is
        // tried.
        Liaison liaison(descripteur);
        if (::connect(descripteur, a->ai_addr, a->ai_addrlen) < 0 && errno != EINPROGRESS) {
            erreur = Raison(errno);
            continue;
        }
        // The delay starts anew for each address: with 5 s and two silent addresses, the call may
        // last 10 s. The reason reported is that of the last failure noted.
        if (Attendre(descripteur, POLLOUT, Horloge::now() + delai, false) <= 0) {
            erreur = Raison(ETIMEDOUT);
            continue;
        }
        // A failed connection also makes the socket writable; only SO_ERROR tells it from a
        // successful one.
        int code = 0;
        socklen_t taille = sizeof code;
        ::getsockopt(descripteur, SOL_SOCKET, SO_ERROR, &code, &taille);
        if (code != 0) {
            erreur = Raison(code);
            continue;
        }
        return liaison;
    }
    return "Impossible de joindre " + lieu + " : " + erreur + ".";
}

} // namespace Protocoles
