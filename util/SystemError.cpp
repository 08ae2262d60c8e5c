// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/SystemError.h"

#include <cerrno>

std::string SystemErrorText(int error) {
    switch (error) {
    case ENOSPC:
        return "kein Platz mehr auf dem Gerät";
#ifdef EDQUOT // not every system has disk quotas
    case EDQUOT:
        return "das Kontingent ist erschöpft";
#endif
    case EFBIG:
        return "die Datei ist zu groß";
    case EIO:
        return "Ein-/Ausgabefehler";
    case ENAMETOOLONG:
        return "der Name ist zu lang";
    case ENOENT:
        return "die Datei oder ihr Ordner existiert nicht";
    case ENOTDIR:
        return "ein Teil des Pfads ist kein Ordner";
    case EISDIR:
        return "unter diesem Namen steht ein Ordner";
    case ELOOP:
        return "die Verweise des Pfads bilden eine Schleife";
    case EACCES:
    case EPERM:
        return "keine Berechtigung";
    case EROFS:
        return "das Dateisystem ist nur lesbar";
    case EMFILE:
    case ENFILE:
        return "zu viele offene Dateien";
    case ENOMEM:
        return "nicht genug Speicher";
    case ENXIO:
    case ENODEV:
        return "das Gerät gibt es nicht";
#ifdef ETXTBSY
    case ETXTBSY:
        return "die Datei wird gerade ausgeführt";
#endif
    default:
        return "Systemfehler " + std::to_string(error);
    }
}
