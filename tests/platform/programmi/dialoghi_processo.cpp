// A program without a GUI application that raises boxes through the real
// dialog service, as a benchmark or a maintenance program would.
//   dialoghi_processo core|nessuna <flags>...
// "core" runs under a QCoreApplication, "nessuna" under no application at
// all. For each flags value prints the box's answer on a line of its own,
// then "input:" and what an input box gave ("-" for none).
#include "platform/ui/dialoghi.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

int main(int argc, char** argv)
{
    if (argc < 2) return 2;
    std::unique_ptr<QCoreApplication> app;
    if (std::strcmp(argv[1], "core") == 0) app = std::make_unique<QCoreApplication>(argc, argv);
    for (int i = 2; i < argc; ++i) {
        const int flags = std::atoi(argv[i]);
        const int r = platform::ui::MsgBox(QStringLiteral("Domanda numero %1: proseguire?").arg(i - 1), flags,
                                           QStringLiteral("Prova"));
        std::printf("%d\n", r);
    }
    const std::optional<QString> t = platform::ui::InputBox(QStringLiteral("Nome del file"), QString(), QStringLiteral("x"));
    std::printf("input:%s\n", t ? t->toUtf8().constData() : "-");
    return 0;
}
