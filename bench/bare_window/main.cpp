// The smallest Qt window program, the yardstick for the start-up benchmark: one window of the
// start window's size that ends after its first paint, as the program does for the benchmark.
// With the argument "label" it also shows one line of text, so that the cost of the font
// set-up that any window with text pays can be told apart.
#include "app/EndAfterFirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("Bare"));
    w.setFixedSize(398, 258);
    if (argc > 1 && std::strcmp(argv[1], "label") == 0)
        (new QLabel(QStringLiteral("  Bye  "), &w))->move(320, 216);
    tess::EndAfterFirstPaint end;
    w.installEventFilter(&end);
    w.show();
    return app.exec();
}
