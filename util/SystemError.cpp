// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/SystemError.h"

#include <cerrno>

// Marks a text for lupdate; util has no Qt, and the text stays German here.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

std::string systemErrorText(int error) {
    switch (error) {
    case ENOSPC:
        return QT_TRANSLATE_NOOP("SystemError", "kein Platz mehr auf dem Gerät");
#ifdef EDQUOT // not every system has disk quotas
    case EDQUOT:
        return QT_TRANSLATE_NOOP("SystemError", "das Kontingent ist erschöpft");
#endif
    case EFBIG:
        return QT_TRANSLATE_NOOP("SystemError", "die Datei ist zu groß");
    case EIO:
        return QT_TRANSLATE_NOOP("SystemError", "Ein-/Ausgabefehler");
    case ENAMETOOLONG:
        return QT_TRANSLATE_NOOP("SystemError", "der Name ist zu lang");
    case ENOENT:
        return QT_TRANSLATE_NOOP("SystemError", "die Datei oder ihr Ordner existiert nicht");
    case ENOTDIR:
        return QT_TRANSLATE_NOOP("SystemError", "ein Teil des Pfads ist kein Ordner");
    case EISDIR:
        return QT_TRANSLATE_NOOP("SystemError", "unter diesem Namen steht ein Ordner");
    case ELOOP:
        return QT_TRANSLATE_NOOP("SystemError", "die Verweise des Pfads bilden eine Schleife");
    case EACCES:
    case EPERM:
        return QT_TRANSLATE_NOOP("SystemError", "keine Berechtigung");
    case EROFS:
        return QT_TRANSLATE_NOOP("SystemError", "das Dateisystem ist schreibgeschützt");
    case EMFILE:
    case ENFILE:
        return QT_TRANSLATE_NOOP("SystemError", "zu viele offene Dateien");
    case ENOMEM:
        return QT_TRANSLATE_NOOP("SystemError", "nicht genug Speicher");
    case ENXIO:
    case ENODEV:
        return QT_TRANSLATE_NOOP("SystemError", "das Gerät gibt es nicht");
#ifdef ETXTBSY
    case ETXTBSY:
        return QT_TRANSLATE_NOOP("SystemError", "die Datei wird gerade ausgeführt");
#endif
    default:
        return SystemErrorNumberPrefix + std::to_string(error);
    }
}
