// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cli/Texts.h"

#include <memory>

namespace cli {

// The application object a command needs (QCoreApplication, or QGuiApplication for painting),
// with the tool's translations installed: the texts that come from Qt code, such as the reasons
// a file cannot be written, speak through its translator.
template <class Application> std::unique_ptr<Application> startToolApplication() {
    static int argc = 1;
    static char name[] = "acht-damen-cli";
    static char* argv[] = {name, nullptr};
    auto application = std::make_unique<Application>(argc, argv);
    installTranslations();
    return application;
}

} // namespace cli
