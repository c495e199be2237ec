// Accessible names: a screen reader can name every control of every window that takes the
// focus or a click, in either language, from its visible text or from a name of its own.
#include "EveryWindow.h"
#include "app/PressLabel.h"
#include "windows/design/Canvas.h"
#include "windows/palettes/ClickLabel.h"
#include "windows/parts/PartPreview.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>

#include <gtest/gtest.h>

#include <algorithm>

namespace tess {
namespace {

// Controls that take clicks without taking the focus: buttons, scroll bars, and the program's
// own widgets that act on the mouse.
bool TakesClicks(QWidget *w)
{
    return qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractSlider *>(w) || qobject_cast<ClickLabel *>(w) ||
           qobject_cast<PressLabel *>(w) || qobject_cast<CheckMarker *>(w) || qobject_cast<CanvasWidget *>(w) ||
           qobject_cast<PictureCropView *>(w) || qobject_cast<PartPreview *>(w);
}

// A part of one of Qt's composite controls (a table's corner button, a spin box's text, a
// text box's scroll bars), which the control names, or of a window of its own (a combo box's
// list).
bool PartOfAControl(QWidget *w, QWidget *window)
{
    if (w->window() != window || w->objectName().startsWith(QLatin1String("qt_")))
        return true;
    if (const QWidget *p = w->parentWidget(); p && p->objectName().startsWith(QLatin1String("qt_scrollarea_")))
        return true;
    for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<QAbstractItemView *>(p) || qobject_cast<QComboBox *>(p) || qobject_cast<QAbstractSpinBox *>(p))
            return true;
    return false;
}

QString AccessibleName(QWidget *w)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name).trimmed() : QString();
}

// Where Qt names a combo box by its value (on Linux), a screen reader finds what it is for
// through the label it is the buddy of.
bool Labelled(QWidget *w)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    return a && !a->relations(QAccessible::Label).isEmpty();
}

bool HasJapanese(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'\u3040' && c <= u'\u30FF') || (c >= u'\u4E00' && c <= u'\u9FFF') || (c >= u'\uFF61' && c <= u'\uFF9F');
    });
}

// "objectName (class)" of every control of window, shown or not, that a screen reader
// cannot name: it has no name, or one of signs alone ("?"), or one given in Japanese
// while the language mode is English (captions are as shown), or it is a combo box that no
// label labels.
QStringList Unnamed(QWidget *window, bool japanese, int &controls)
{
    QStringList unnamed;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (PartOfAControl(w, window) || (w->focusPolicy() == Qt::NoFocus && !TakesClicks(w)))
            continue;
        ++controls;
        const QString name = AccessibleName(w);
        const bool words = std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber(); });
        const bool japaneseGiven = !japanese && HasJapanese(w->accessibleName());
        if (!words || japaneseGiven || (qobject_cast<QComboBox *>(w) && !Labelled(w)))
            unnamed << w->objectName() + QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className()) +
                           QStringLiteral("): \"") + name + u'"';
    }
    return unnamed;
}

using AccessibleNames = EveryWindow;

TEST_P(AccessibleNames, EveryControlOfEveryWindowHasOne)
{
    int controls = 0;
    forEachWindow([&](const char *what, QWidget *w) {
        const QStringList unnamed = Unnamed(w, GetParam(), controls);
        EXPECT_TRUE(unnamed.isEmpty()) << what << ": " << w->objectName().toStdString() << "\n"
                                       << unnamed.join(u'\n').toStdString();
    });
    // The walk met the controls (the Character Table alone has dozens).
    EXPECT_GT(controls, 100);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, AccessibleNames, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "Japanese" : "English"; });

} // namespace
} // namespace tess
