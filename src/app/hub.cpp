#include "protocols/hub.h"
#include "analysis/commun.h"
#include "app/protocoles.h"

#include <iostream>

// quadrelle hub: the interface writes the commands, the engine answers line by line.
int CommandeHub(const std::vector<std::string>& arguments) {
    if (!LireLigne(arguments,
                   {.usage = "Usage : quadrelle hub\n"
                             "Le moteur expert parle le protocole Hub sur l'entrée et la sortie "
                             "standard : donnez ce programme, avec l'argument hub, à une "
                             "interface d'analyse de dames."}))
        return 1;
    return Protocoles::ServirHub(std::cin, std::cout);
}
