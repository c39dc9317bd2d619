#include "core/Settings.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    LoadStartupSettings(SystemLanguageId());
    return 0;
}
