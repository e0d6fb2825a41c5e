// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandline.h"

#include "shown.h"

#include <QCommandLineParser>

#include <algorithm>

namespace {
// The program's name as it appears in the version text and in messages about the display.
constexpr QLatin1String Program("zrcadlo");
} // namespace

// Checks run in a fixed order: parse errors, positional arguments, export, settings, then help and
// version. The first failure sets Error and returns. So a bad setting makes the action Error even
// when --help is given. Display, export and platform are stored only when nothing failed.
CommandLine::CommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Qt's own options take one dash: -platform, -display.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"v", "version"});
    // platform and display are declared so that the parser accepts them. Their values are kept for
    // the caller.
    const QCommandLineOption platform(QStringLiteral("platform"), {}, QStringLiteral("name"));
    const QCommandLineOption display(QStringLiteral("display"), {}, QStringLiteral("display"));
    parser.addOptions({help, version, platform, display});
    QList<QCommandLineOption> settings;
    // These three take a value. zvuk is declared below as a plain flag.
    for (const char *name : {"posun", "kmitocet", "zpomaleni"})
        settings << QCommandLineOption(QString::fromLatin1(name), {}, QStringLiteral("value"));
    parser.addOptions(settings);
    const QCommandLineOption exportTo(QStringLiteral("export"), {}, QStringLiteral("file"));
    parser.addOption(exportTo);
    const QCommandLineOption sound(QStringLiteral("zvuk"));
    parser.addOption(sound);

    if (!parser.parse(arguments)) {
        m_action = Action::Error;
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            // Named as typed: the argument that carries the unknown name.
            QString typed = unknown.first();
            // Looks, after the program name, for an argument whose part before '=' is the unknown
            // name with one or two dashes. The message then shows "--foo" or "-foo" as typed; if
            // none matches, the bare name remains.
            for (const QString &argument : arguments.mid(1)) {
                const QString name = argument.section(QLatin1Char('='), 0, 0);
                if (name.startsWith(QLatin1Char('-')) && QStringView(name).mid(name.startsWith(QLatin1String("--")) ? 2 : 1) == typed) {
                    typed = name;
                    break;
                }
            }
            m_error = QStringLiteral("neznámá volba %1").arg(shown(typed));
        } else {
            // The one other failure: a value-taking option at the very end.
            m_error = QStringLiteral("volba %1 potřebuje hodnotu").arg(shown(arguments.last()));
        }
        return;
    }
    if (!parser.positionalArguments().isEmpty()) {
        m_action = Action::Error;
        m_error = QStringLiteral("nečekaný argument %1").arg(shown(parser.positionalArguments().first()));
        return;
    }
    // One file, named in the system's encoding: a name that does not decode
    // would be written under another name.
    const QStringList exports = parser.values(exportTo);
    // Three failures share one test. The message picks the first that applies: repeated, empty,
    // then containing the replacement character a failed decoding leaves.
    if (exports.size() > 1 || (exports.size() == 1 && exports.first().isEmpty())
        || (exports.size() == 1 && exports.first().contains(QChar::ReplacementCharacter))) {
        m_action = Action::Error;
        m_error = exports.size() > 1 ? QStringLiteral("volba --export je zadána víckrát; obrázek se ukládá do jednoho souboru")
                  : exports.first().isEmpty()
                      ? QStringLiteral("volba --export potřebuje název souboru")
                      : QStringLiteral("název %1 není platný v kódování systému").arg(shown(exports.first()));
        return;
    }
    std::vector<std::pair<std::string, std::string>> given;
    // Every occurrence is passed, so fromPairs can report repeats. The pairs are grouped by
    // option, not kept in command-line order.
    for (const QCommandLineOption &setting : settings)
        for (const QString &value : parser.values(setting))
            given.emplace_back(setting.names().first().toStdString(), value.toStdString());
    // isSet is true however often --zvuk appears, so only one pair is added and repeating the flag
    // is not reported.
    if (parser.isSet(sound))
        given.emplace_back("zvuk", "1");
    m_settings = StartSettings::fromPairs(given);
    if (!m_settings.errors.empty()) {
        m_action = Action::Error;
        QStringList errors;
        for (const std::string &error : m_settings.errors)
            errors << QString::fromStdString(error);
        // Each later sentence starts on its own line with the program's prefix.
        m_error = errors.join(QStringLiteral("\nzrcadlo: "));
        return;
    }
    // When both are given, help wins over version.
    if (parser.isSet(help))
        m_action = Action::Help;
    else if (parser.isSet(version))
        m_action = Action::Version;
    // value returns an empty string for an option that was not given.
    m_display = parser.value(display);
    m_export = parser.value(exportTo);
    m_platform = parser.value(platform);
}

QString CommandLine::helpText()
{
    return QStringLiteral(
        "Použití: zrcadlo [VOLBA]\n"
        "Animace odrazu světla od rovinného zrcadla jako součtu přes dráhy.\n"
        "Program otevře své okno s nastavením z voleb; Start stisknete v něm.\n"
        "\n"
        "Volby:\n"
        "  --posun 0|250         posun zdroje a detektoru (výchozí 0)\n"
        "  --kmitocet 1|2        kmitočet světla (výchozí 1)\n"
        "  --zpomaleni 1..20     zpomalení animace (výchozí 1)\n"
        "                        (i ve tvaru --posun=250; stejná slova jako v odkazu\n"
        "                        na stránku: zrcadlo.html#posun=250&kmitocet=2)\n"
        "  --zvuk                okno se otevře se zapnutým zvukem (v okně klávesa Z)\n"
        "  --export SOUBOR       nakreslí celou animaci bez okna a displeje a uloží\n"
        "                        obrázek do SOUBOR.png nebo SOUBOR.svg, nebo její\n"
        "                        zvuk do SOUBOR.wav\n"
        "  -h, --help            vypíše tuto nápovědu a skončí\n"
        "  -v, --version         vypíše verzi programu a skončí\n"
        "  -platform NÁZEV       grafická platforma Qt, např. xcb nebo wayland\n"
        "  -display DISPLEJ      X displej, na kterém se okno otevře\n"
        "\n"
        "V okně: Ctrl+C zkopíruje obrázek, Ctrl+S ho uloží (PNG nebo SVG),\n"
        "Ctrl+P vytiskne celé okno; F11, F nebo dvojklik na obraz: celá\n"
        "obrazovka, Esc ji opustí. Po animaci šipky, Home a End na obrazu\n"
        "projdou elementy zrcadla (i klepnutí na element), Esc výběr zruší.\n"
        "Klávesa Z zapne a vypne zvuk.\n"
        "\n"
        "Návratové hodnoty: 0 po stisku „Konec“ nebo zavření okna,\n"
        "1 bez displeje nebo když obrázek nelze uložit, 2 při chybě v příkazové řádce.\n");
}

QString CommandLine::versionText()
{
    return QStringLiteral(
               "%1 %2\n"
               "Copyright © 2026 Velimor\n"
               "Licence GPL-3.0-or-later <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
               "Toto je svobodný software: smíte jej měnit a šířit dál.\n"
               "Není poskytována ŽÁDNÁ ZÁRUKA v rozsahu povoleném zákonem.\n")
        .arg(Program, QStringLiteral(ZRCADLO_VERSION));
}

QString CommandLine::shown(const QString &text)
{
    // Goes through std::string so that the same quoting serves every front end.
    return QString::fromStdString(Shown::quoted(text.toStdString()));
}

QString CommandLine::usageHint()
{
    return QStringLiteral("Zrcadlo se nespustilo. Nápovědu vypíše „zrcadlo --help“.\n");
}

QString CommandLine::noDisplayText(const QString &display, const QString &waylandDisplay)
{
    const QString needs = QStringLiteral("Zrcadlo je grafický program a potřebuje displej X11 nebo Wayland.");
    // When neither variable is set, the message says so; otherwise it names each variable that is
    // set, with its value.
    if (display.isEmpty() && waylandDisplay.isEmpty())
        return QStringLiteral("%1: není nastaven žádný displej (DISPLAY ani WAYLAND_DISPLAY). %2\n").arg(Program, needs);
    QStringList named;
    if (!display.isEmpty())
        named << QStringLiteral("DISPLAY=%1").arg(display);
    if (!waylandDisplay.isEmpty())
        named << QStringLiteral("WAYLAND_DISPLAY=%1").arg(waylandDisplay);
    return QStringLiteral("%1: displej nelze otevřít (%2). %3\n").arg(Program, named.join(QStringLiteral(", ")), needs);
}

QString CommandLine::startFailureText(const QString &qtMessage, const QString &platform, const QString &display,
                                      const QString &waylandDisplay)
{
    // Qt lists what it has: "Available platform plugins are: a, b, c."
    const QString listed = QStringLiteral("Available platform plugins are: ");
    const qsizetype at = qtMessage.indexOf(listed);
    // Applies only when a platform was asked for and Qt's message contains its list of plugins.
    // Otherwise the display message is given.
    if (!platform.isEmpty() && at >= 0) {
        // Splits the text after the marker on commas, trims each name and removes dots, so the
        // final "c." becomes "c".
        QStringList available = qtMessage.mid(at + listed.size()).split(QLatin1Char(','));
        for (QString &name : available)
            name = name.trimmed().remove(QLatin1Char('.'));
        // QT_QPA_PLATFORM may name several, tried in turn.
        const QStringList asked = platform.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // For example, "wayland;xcb" with "xcb" available finds a match and falls through to the
        // display message. Only when no requested name is available are they all listed.
        if (std::none_of(asked.begin(), asked.end(), [&](const QString &name) { return available.contains(name); }))
            return QStringLiteral("%1: grafická platforma „%2“ není k dispozici; jsou tyto: %3.\n")
                .arg(Program, platform, available.join(QStringLiteral(", ")));
    }
    return noDisplayText(display, waylandDisplay);
}
