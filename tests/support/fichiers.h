#pragma once

#include <filesystem>
#include <string>

// A folder of its own for one test, removed with everything in it at the end.
class DossierTemporaire {
public:
    DossierTemporaire();
    ~DossierTemporaire();
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    std::string operator/(const std::string& nom) const { return (chemin / nom).string(); }
    // The names of the files in the folder, sorted.
    std::string Contenu() const;

    std::filesystem::path chemin;
};

// The value of a variable that ctest sets for the tests; a clear failure when it is not set.
std::string VariableDeTest(const char* nom);
// A file of tests/fixtures, whose folder QUADRELLE_FIXTURES names.
std::string Fixture(const std::string& nom);

std::string LireOctets(const std::string& chemin);
void EcrireOctets(const std::string& chemin, const std::string& octets);

// While one of these lives, permissions bind this thread as they bind any user: root's right
// to read and write everything is set aside, and taken back at the end.
class SansPassePartout {
public:
    SansPassePartout();
    ~SansPassePartout();
    SansPassePartout(const SansPassePartout&) = delete;
    SansPassePartout& operator=(const SansPassePartout&) = delete;
    // False when the system would not let root's rights be set aside.
    bool PermissionsAppliquees() const;

private:
    bool retire_ = false;
};
