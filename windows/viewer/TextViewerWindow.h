#pragma once
// The Text File Viewer frmTextEdit: a small plain-text editor for the text of a Design,
// with a tool strip, a font size list and three fonts. Its place, size and font size are
// kept in the settings file between uses.
#include "windows/viewer/ViewerTextBox.h"

#include <QMainWindow>

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;

namespace tess {

class ProfileSnapshot;
class Session;

struct FontSizeChoice {
    const char *entry;
    double points;
};
// The entries of the font size list and the point size each applies.
inline constexpr std::array<FontSizeChoice, 8> FontSizeChoices{{
    {"3", 3}, {"5", 5.25}, {"7", 6.75}, {"9", 9}, {"11", 10.75}, {"13", 13.5}, {"15", 15}, {"17", 17.25}}};

class TextViewerWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr const char *kName = "frmTextEdit";

    // Builds the window and runs its load steps (settings read, captions set); not shown.
    explicit TextViewerWindow(Session &session, QWidget *parent = nullptr);

    // The whole text, CR LF line ends.
    QString text() const;
    // A text of its own (a file): the lines are measured against the first line's bytes.
    void setText(const QString &text);
    // A Design's text: every line should be xSize bytes. It replaces the text as one edit of
    // the box, so that the box's Undo brings back the text and touch-ups before it.
    void setDesignText(const QString &text, int xSize);

    // The text box that find and replace works on.
    ViewerTextBox *textBox() const { return Text1; }

    // The edit commands of the Edit menu.
    void undo();
    void cut();
    void copy();
    void paste();
    void selectAll();
    void chooseFontSize(int index);
    void chooseFont(const QString &family);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void replaceUndoably(const QString &text);
    void buildMenus();
    void load();
    void applyStoredRectangle(const ProfileSnapshot &settings);
    void fitOuterSize();
    void fitFrameOnce();
    void setJapaneseCaptions();
    void nameForScreenReader();
    void layoutClient();
    void writeSettings();
    void openReplace();
    void updateRuler();
    void updateMode(bool overwriting);

    Session &session_;
    QSize wantedOuter_; // the stored outer size, applied again once the frame is known
    bool frameFitted_ = false;

    QWidget *client_ = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command3 = nullptr;
    QLabel *Label1 = nullptr;
    QComboBox *Combo2 = nullptr;
    QCheckBox *Check1 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command5 = nullptr;
    ViewerTextBox *Text1 = nullptr;
    QFrame *Line1 = nullptr;
    QFrame *Line2 = nullptr;
    // The status line under the text: the caret's line, byte column and line bytes, and
    // whether typing inserts or overwrites.
    QStatusBar *StatusBar1 = nullptr;
    QLabel *lblRuler = nullptr;
    QLabel *lblMode = nullptr;

    QMenu *menuFile = nullptr;
    QAction *menuOpen = nullptr;
    QAction *menuSave = nullptr;
    QAction *menuClose = nullptr;
    QMenu *menuEdit = nullptr;
    QAction *menuUndo = nullptr;
    QAction *menuCut = nullptr;
    QAction *menuCopy = nullptr;
    QAction *menuPaste = nullptr;
    QAction *menuAll = nullptr;
    QAction *menuReplace = nullptr;
    QMenu *menuFont = nullptr;
    QAction *menuMS = nullptr;
    QAction *menuTerminal = nullptr;
    QAction *menuSystem = nullptr;
};

// Shows the viewer: loads it when it is closed, brings it forward when it is open.
TextViewerWindow *ShowViewer(Session &session);
// Shows the viewer (with the busy pointer while it loads) and replaces its whole text.
void SetViewerText(Session &session, const QString &text);
// The open viewer, or null.
TextViewerWindow *FindViewer(Session &session);

} // namespace tess
