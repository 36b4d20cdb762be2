// Test entry point shared by every test executable: an offscreen QApplication
// on a screen of 1024x768, the smallest the program is laid out for.
#include <QApplication>
#include <QTemporaryFile>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QTemporaryFile schermo;
    QByteArray piattaforma("offscreen");
    if (schermo.open()) {
        schermo.write(R"({"screens": [{"name": "Schermo", "x": 0, "y": 0, "width": 1024, "height": 768,
                          "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1}]})");
        schermo.close();
        piattaforma += ":configfile=" + schermo.fileName().toLocal8Bit();
    }
    qputenv("QT_QPA_PLATFORM", piattaforma);
    // Document builds leave out LibreOffice's layout of the contents unless a
    // test asks for it (TAVRO_IMPAGINAZIONE=1): it takes seconds a document.
    if (!qEnvironmentVariableIsSet("TAVRO_IMPAGINAZIONE"))
        qputenv("TAVRO_IMPAGINAZIONE", "0");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
