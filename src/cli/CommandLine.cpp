// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"

#include "Command.h"
#include "CommandList.h"
#include "TerminalOutput.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QSet>

#include <cstdio>
#include <cstring>
#include <vector>

namespace tallyvault::cli {

#define TALLYVAULT_DECLARE_COMMAND(name) std::unique_ptr<Command> make##name##Command();
TALLYVAULT_CLI_COMMANDS(TALLYVAULT_DECLARE_COMMAND)
#undef TALLYVAULT_DECLARE_COMMAND

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

std::vector<std::unique_ptr<Command>> allCommands()
{
    std::vector<std::unique_ptr<Command>> commands;
#define TALLYVAULT_MAKE_COMMAND(name) commands.push_back(make##name##Command());
    TALLYVAULT_CLI_COMMANDS(TALLYVAULT_MAKE_COMMAND)
#undef TALLYVAULT_MAKE_COMMAND
    return commands;
}

// Options QGuiApplication takes for the window, with one dash or two.
bool isWindowOption(const char* arg)
{
    static const char* const options[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
        "qwindowgeometry", "qwindowicon", "qwindowtitle", "reverse", "session", "style", "stylesheet",
        "widgetcount", "display", "geometry", "name", "title", "visual", "ncols", "cmap", "nograb", "dograb",
        "sync", "qmljsdebugger", "testability"};
    const char* name = arg + 1;
    if (*name == '-')
        ++name;
    const char* equals = std::strchr(name, '=');
    const size_t length = equals ? size_t(equals - name) : std::strlen(name);
    for (const char* option : options)
        if (std::strlen(option) == length && std::strncmp(option, name, length) == 0)
            return true;
    return std::strncmp(name, "qmljsdebugger", 13) == 0;
}

// The window's options that take the next argument as their value.
bool takesValue(const char* arg)
{
    const char* name = arg[1] == '-' ? arg + 2 : arg + 1;
    if (std::strchr(name, '='))
        return false;
    for (const char* option : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
             "qwindowicon", "qwindowtitle", "session", "style", "stylesheet", "display", "geometry", "name",
             "title", "visual", "ncols", "cmap"})
        if (std::strcmp(option, name) == 0)
            return true;
    return false;
}

} // namespace

bool wantsCommandLine(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (arg[0] == '-' && arg[1] != '\0' && isWindowOption(arg)) {
            if (takesValue(arg))
                ++i;
            continue;
        }
        return true;
    }
    return false;
}

int runCommandLine(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    installTranslations(&app);
    TerminalOutput outDevice(stdout);
    TerminalOutput errDevice(stderr);
    QTextStream out(&outDevice);
    QTextStream err(&errDevice);
    const std::vector<std::unique_ptr<Command>> commands = allCommands();

    QCommandLineParser parser;
    parser.setApplicationDescription(Texts::tr(
        "Tallyvault keeps track of the Sega games you own. With no option it opens its window; with one of "
        "the options below it does that one thing without a window and ends."));
    parser.addHelpOption();
    parser.addVersionOption();
    QSet<QString> offered;
    for (const auto& command : commands) {
        parser.addOption(command->option());
        offered.insert(command->option().names().constFirst());
    }
    for (const auto& command : commands) {
        for (const QCommandLineOption& modifier : command->modifiers()) {
            if (offered.contains(modifier.names().constFirst()))
                continue;
            parser.addOption(modifier);
            offered.insert(modifier.names().constFirst());
        }
    }
    const auto usage = [&](const QString& problem) {
        err << problem << Qt::endl
            << Texts::tr("Run \"tallyvault --help\" to see what it takes.") << Qt::endl;
        return int(BadUsage);
    };
    if (!parser.parse(app.arguments()))
        return usage(parser.errorText());
    // Help and version read nothing and write nothing: they answer even while the program runs.
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    // The parser prints the help with Qt's own window options itself, and ends.
    if (parser.isSet(QStringLiteral("help-all")))
        parser.process(app);
    if (parser.isSet(QStringLiteral("version"))) {
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion()
            << Qt::endl;
        return Done;
    }
    if (!parser.positionalArguments().isEmpty())
        return usage(Texts::tr("Unexpected argument: %1").arg(parser.positionalArguments().constFirst()));

    Command* chosen = nullptr;
    for (const auto& command : commands) {
        if (!parser.isSet(command->option().names().constFirst()))
            continue;
        if (chosen)
            return usage(
                Texts::tr("Choose one of --%1 and --%2.")
                    .arg(chosen->option().names().constFirst(), command->option().names().constFirst()));
        chosen = command.get();
    }
    if (!chosen) {
        QStringList names;
        for (const auto& command : commands)
            names << QStringLiteral("--") + command->option().names().constFirst();
        return usage(Texts::tr("Say what to do: %1.").arg(names.join(QStringLiteral(", "))));
    }
    for (const auto& command : commands) {
        if (command.get() == chosen)
            continue;
        for (const QCommandLineOption& modifier : command->modifiers()) {
            const QString name = modifier.names().constFirst();
            bool alsoChosen = false;
            for (const QCommandLineOption& own : chosen->modifiers())
                alsoChosen = alsoChosen || own.names().constFirst() == name;
            if (parser.isSet(name) && !alsoChosen)
                return usage(Texts::tr("--%1 does not go with --%2.")
                                 .arg(name, chosen->option().names().constFirst()));
        }
    }
    return chosen->run(parser, out, err);
}

} // namespace tallyvault::cli
