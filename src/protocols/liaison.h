#pragma once

// A TCP connection that carries NUL-terminated messages. Every wait has a limit, so that a
// peer that goes silent never holds the program.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Protocoles {

using Millisecondes = std::chrono::milliseconds;

// Why no message came.
enum class Incident { Silence, Coupure, TropLong };

class Liaison {
public:
    explicit Liaison(int descripteur);
    ~Liaison();
    Liaison(Liaison&& autre) noexcept;
    Liaison& operator=(Liaison&&) = delete;
    Liaison(const Liaison&) = delete;

    // Sends the message and its NUL; false when the line is cut or stays full past the delay.
    bool Envoyer(std::string_view message, Millisecondes delai = Millisecondes(10000));
    // The next message without its NUL, waiting at most the delay.
    std::variant<std::string, Incident> Recevoir(Millisecondes delai);
    // A part of a message was received before the line was cut.
    bool MessageEntame() const { return !tampon_.empty(); }
    // Ends the line after what was sent. What the peer sent and nobody read is taken first, so
    // that the system does not answer it by cutting the line, the last message with it.
    void Fermer();

private:
    int descripteur_;
    std::string tampon_;
};

// A socket listening on an address of this machine; port 0 takes a free one.
class Ecoute {
public:
    ~Ecoute();
    Ecoute(Ecoute&& autre) noexcept;
    Ecoute& operator=(Ecoute&&) = delete;
    Ecoute(const Ecoute&) = delete;

    static std::variant<Ecoute, std::string> Ouvrir(const std::string& adresse, int port);
    int Port() const { return port_; }
    // The next connection, or nothing after the delay (negative: no limit) or once interrupted.
    std::optional<Liaison> Accepter(Millisecondes delai);
    // From any thread: the waits of Accepter end, this one and all to come.
    void Interrompre();
    bool Interrompue() const;

private:
    Ecoute(int descripteur, int reveil, int port)
        : descripteur_(descripteur), reveil_(reveil), port_(port) {}

    int descripteur_;
    int reveil_;
    int port_;
};

// A connection to the host and port, or the French reason why there is none.
std::variant<Liaison, std::string> Connecter(const std::string& hote, int port,
                                             Millisecondes delai);

} // namespace Protocoles
